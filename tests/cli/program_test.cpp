// The real vesmarq program on the command line, without a display: every
// example of --help, the line list to the bit on a random sweep, a saved
// parameter set giving the same lines, and each kind of bad input refused
// with status 2, one line on standard error and no file.

#include <dirent.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "cli/arguments.h"
#include "measured/spectrum.h"
#include "simulation/exact.h"
#include "files/numbertext.h"
#include "files/parameterfile.h"
#include "simulation/parameters.h"
#include "simulation/systems.h"

namespace {

struct Result {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Like the run in the custom system test, but the program can be replaced: the output name test
// starts /bin/sh instead, which then execs the built program.
Result run(const QStringList &arguments, const QString &folder,
           const QString &program = QStringLiteral(VESMARQ_PROGRAM))
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs an outside checker for up to 60 s and returns its exit code, or -1 if it did not exit
// normally.
int runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(60000);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Compares floats by their bits, so 0 and -0 differ. Every NaN maps to one pattern, so any NaN
// equals any other NaN whatever its sign or payload.
std::uint32_t bitsOf(float value) { return std::isnan(value) ? 0x7fc00000u : std::bit_cast<std::uint32_t>(value); }

TEST(Program, HelpListsEveryOption)
{
    QTemporaryDir dir;
    const Result help = run({QStringLiteral("--help")}, dir.path());
    EXPECT_EQ(help.status, 0);
    // The help output must equal Cli::helpText() exactly, so help text and program cannot drift
    // apart.
    EXPECT_EQ(QString::fromLocal8Bit(help.out), Cli::helpText());
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();
    const Result version = run({QStringLiteral("--version")}, dir.path());
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("vesmarq "));
}

TEST(Program, EveryHelpExampleWorksWithoutADisplay)
{
    QTemporaryDir dir;
    for (const QStringList &example : Cli::helpExamples()) {
        const Result result = run(example, dir.path());
        EXPECT_EQ(result.status, 0) << example.join(u' ').toStdString() << ": " << result.err.toStdString();
        EXPECT_TRUE(result.err.isEmpty()) << result.err.toStdString();
        // Element 1 of each example is taken as the output name, so every example must begin with
        // the output option and its file.
        const QString output = dir.filePath(example[1]);
        EXPECT_GT(QFileInfo(output).size(), 0) << output.toStdString();
        // xmllint --noout only parses the SVG and fails on malformed XML; pdfinfo must be able to
        // open the PDF. Both tools must be installed where the test runs.
        if (output.endsWith(QLatin1String(".svg")))
            EXPECT_EQ(runTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), output}), 0);
        if (output.endsWith(QLatin1String(".pdf")))
            EXPECT_EQ(runTool(QStringLiteral("pdfinfo"), {output}), 0);
    }
    // Besides having a size, the PNG example must begin with the PNG signature.
    EXPECT_TRUE(contents(dir.filePath(QStringLiteral("ab.png"))).startsWith("\x89PNG"));
}

// Random systems and parameters, given as shortest float text: the CSV rows
// are the solver's lines to the bit.
TEST(Program, CsvLinesAreTheSolversToTheBit)
{
    QTemporaryDir dir;
    // A fixed seed makes the random sweep the same on every run.
    std::mt19937 random(777u);
    std::uniform_real_distribution<float> typical(-12, 12);
    std::uniform_int_distribution<std::int64_t> mhz(20, 1200);
    for (int k = 0; k < 24; ++k) {
        // k % 4 cycles through the first four systems, so the 24 runs give each of them six
        // parameter draws.
        const Module1::SystemInfo &info = Module1::kSystems[static_cast<std::size_t>(k % 4)];
        Module1::Parameters p = Module1::defaultParameters();
        QStringList arguments = {QStringLiteral("--output"), QStringLiteral("lines.csv"), QStringLiteral("--system"),
                                 QString::fromLatin1(info.name.data(), static_cast<qsizetype>(info.name.size()))};
        // Each field is set both in p, through its member pointer, and on the command line, so the
        // in-process solve and the program start from the same values.
        for (const Module1::ParameterField &field : Module1::kParameterFields) {
            std::string value;
            if (field.single) {
                p.*field.single = typical(random);
                // Shortest float text reads back as the same float, so the program parses exactly
                // the bits stored in p.
                value = Files::floatText(p.*field.single);
            } else {
                p.*field.integer = mhz(random);
                value = Files::integerText(p.*field.integer);
            }
            arguments << QStringLiteral("--set")
                      << QString::fromLatin1(field.name.data(), static_cast<qsizetype>(field.name.size())) + u'=' +
                             QString::fromStdString(value);
        }
        const Result result = run(arguments, dir.path());
        ASSERT_EQ(result.status, 0) << result.err.toStdString();
        const Module1::LineList lines = Module1::solve(info.system, p);
        const QList<QByteArray> rows = contents(dir.filePath(QStringLiteral("lines.csv"))).split('\n');
        // With N = 10, for example, the split gives 12 pieces: the header, ten rows and the empty
        // piece after the final line break.
        ASSERT_EQ(rows.size(), lines.N + 2);  // header, the lines, the empty text after the last "\n"
        EXPECT_EQ(rows[0], QByteArray("model,line,hz,ppm,intensity"));
        // Row i is compared with element i of x and y, so the line arrays are read from index 1 up
        // to N.
        for (std::int64_t i = 1; i <= lines.N; ++i) {
            const QList<QByteArray> cells = rows[i].split(',');
            ASSERT_EQ(cells.size(), 5);
            // If from_chars fails, value stays 0, so a bad cell shows up as a mismatch rather than
            // as an error.
            const auto floatOf = [](const QByteArray &cell) {
                float value = 0;
                std::from_chars(cell.constData(), cell.constData() + cell.size(), value);
                return value;
            };
            // Only hz (cell 2) and intensity (cell 4) are checked here; the ppm cell is not
            // compared.
            EXPECT_EQ(bitsOf(floatOf(cells[2])), bitsOf(lines.x[static_cast<std::size_t>(i)]));
            EXPECT_EQ(bitsOf(floatOf(cells[4])), bitsOf(lines.y[static_cast<std::size_t>(i)]));
        }
    }
}

// --exact adds the exact spectrum's rows, to the last bit of each double;
// --spectrum the measured points, in the file's order.
TEST(Program, ExactAndMeasuredRows)
{
    QTemporaryDir dir;
    // Runs every system with --exact and the default parameters, the same parameters the
    // in-process solveExact receives.
    for (const Module1::SystemInfo &info : Module1::kSystems) {
        const Result result = run({QStringLiteral("--output"), QStringLiteral("lines.csv"), QStringLiteral("--system"),
                                   QString::fromLatin1(info.name.data(), static_cast<qsizetype>(info.name.size())),
                                   QStringLiteral("--exact")},
                                  dir.path());
        ASSERT_EQ(result.status, 0) << result.err.toStdString();
        const Module1::ExactSpectrum exact = Module1::solveExact(info.system, Module1::defaultParameters());
        QList<QByteArray> rows;
        // Keeps only the exact rows, so any other rows in the file do not affect the count or the
        // order.
        for (const QByteArray &row : contents(dir.filePath(QStringLiteral("lines.csv"))).split('\n'))
            if (row.startsWith("exact,"))
                rows << row;
        ASSERT_EQ(static_cast<std::size_t>(rows.size()), exact.lines.size()) << info.name;
        for (std::size_t i = 0; i < exact.lines.size(); ++i) {
            const QList<QByteArray> cells = rows[static_cast<qsizetype>(i)].split(',');
            ASSERT_EQ(cells.size(), 5);
            EXPECT_EQ(cells[1].toLongLong(), static_cast<qlonglong>(i) + 1);
            const auto doubleOf = [](const QByteArray &cell) {
                double value = 0;
                std::from_chars(cell.constData(), cell.constData() + cell.size(), value);
                return value;
            };
            // Exact equality of doubles: the program's number text must read back to the very same
            // value.
            EXPECT_EQ(doubleOf(cells[2]), exact.lines[i].hz);
            EXPECT_EQ(doubleOf(cells[3]), exact.lines[i].ppm);
            EXPECT_EQ(doubleOf(cells[4]), exact.lines[i].intensity);
        }
    }

    const Result result = run({QStringLiteral("--output"), QStringLiteral("measured.csv"), QStringLiteral("--spectrum"),
                               QStringLiteral(VESMARQ_TEST_DATA_DIR "/jcamp/aspirin-1h.dx")},
                              dir.path());
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const auto spectrum = Measured::readSpectrumFile(VESMARQ_TEST_DATA_DIR "/jcamp/aspirin-1h.dx").spectrum;
    ASSERT_TRUE(spectrum);
    const QList<QByteArray> rows = contents(dir.filePath(QStringLiteral("measured.csv"))).split('\n');
    QList<QByteArray> measured;
    for (const QByteArray &row : rows)
        if (row.startsWith("measured,"))
            measured << row;
    ASSERT_EQ(static_cast<std::size_t>(measured.size()), spectrum->ppm.size());
    const QList<QByteArray> first = measured.first().split(',');
    // Only the first measured row is checked. Its hz cell must equal ppm times the observe
    // frequency, computed here with the same multiplication so that it can match exactly.
    EXPECT_EQ(first[3].toDouble(), spectrum->ppm.front());
    EXPECT_EQ(first[2].toDouble(), spectrum->ppm.front() * spectrum->observeMHz);
    EXPECT_EQ(first[4].toDouble(), spectrum->intensity.front());
}

TEST(Program, ASavedParameterSetGivesTheSameLines)
{
    QTemporaryDir dir;
    const QStringList changes = {
        QStringLiteral("--system"), QStringLiteral("AAXX"),         QStringLiteral("--set"),
        QStringLiteral("CSA=1.1"),  QStringLiteral("--set"),        QStringLiteral("JCOUPLE=0.3"),
        QStringLiteral("--set"),    QStringLiteral("MHZ=250"),      QStringLiteral("--scan-width"),
        QStringLiteral("9.5"),      QStringLiteral("--line-width"), QStringLiteral("7")};
    // The set, the direct CSV and the CSV read from the set all start from the same options, so
    // the two CSVs must match byte for byte.
    ASSERT_EQ(run(QStringList{QStringLiteral("-o"), QStringLiteral("set.vesmarq")} + changes, dir.path()).status, 0);
    ASSERT_EQ(run(QStringList{QStringLiteral("-o"), QStringLiteral("direct.csv")} + changes, dir.path()).status, 0);
    ASSERT_EQ(
        run({QStringLiteral("-o"), QStringLiteral("read.csv"), QStringLiteral("-i"), QStringLiteral("set.vesmarq")},
            dir.path())
            .status,
        0);
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("read.csv"))), contents(dir.filePath(QStringLiteral("direct.csv"))));
    ASSERT_EQ(run({QStringLiteral("-o"), QStringLiteral("again.vesmarq"), QStringLiteral("-i"),
                   QStringLiteral("set.vesmarq")},
                  dir.path())
                  .status,
              0);
    // Saving again from a loaded set must give the same file, so writing and reading together lose
    // and add nothing.
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("again.vesmarq"))),
              contents(dir.filePath(QStringLiteral("set.vesmarq"))));
    // The options override the file's values.
    ASSERT_EQ(run({QStringLiteral("-o"), QStringLiteral("abx.csv"), QStringLiteral("-i"), QStringLiteral("set.vesmarq"),
                   QStringLiteral("--system"), QStringLiteral("ABX")},
                  dir.path())
                  .status,
              0);
    // --system ABX given after -i replaces the saved AAXX system, and the CSV has 16 line breaks:
    // the header and 15 rows.
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("abx.csv"))).count('\n'), 16);
}

// --fit from a start several hertz off, against a curve the program wrote
// of an AB system (its closed form is exact): the fitted set comes back
// within 0.01 Hz, and the table names every parameter with its error.
TEST(Program, FitWritesTheFittedSetAndPrintsTheTable)
{
    QTemporaryDir dir;
    // The target is an AB system at 300 MHz with shifts 3.1 and 3.0 ppm, that is 930 and 900 Hz, J
    // 7 Hz and a 1 Hz Lorentzian width, sampled at 32768 points.
    ASSERT_EQ(
        run({"--output", "measured.jdx", "--system", "AB",        "--set",        "MHZ=300",    "--set",      "CSA=3.1",
             "--set",    "CSB=3.0",      "--set",    "JCOUPLE=7", "--line-shape", "lorentzian", "--width-hz", "1",
             "--range",  "3.3:2.8",      "--points", "32768"},
            dir.path())
            .status,
        0);
    // The start is off by 0.03 ppm × 300 = 9 Hz and 0.02 ppm × 300 = 6 Hz on the shifts, 2 Hz on J
    // and 0.5 Hz on the width.
    ASSERT_EQ(run({"--output", "start.vesmarq", "--system", "AB", "--set", "MHZ=300", "--set", "CSA=3.13", "--set",
                   "CSB=2.98", "--set", "JCOUPLE=5", "--line-shape", "lorentzian", "--width-hz", "1.5"},
                  dir.path())
                  .status,
              0);
    const Result result = run({"--fit", "--input", "start.vesmarq", "--spectrum", "measured.jdx", "--fit-range",
                               "3.3:2.8", "--output", "fitted.vesmarq"},
                              dir.path());
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty());
    const QList<QByteArray> rows = result.out.trimmed().split('\n');
    // Six rows: the header, CSA, CSB, JCOUPLE, WIDTH and the R-factor line.
    ASSERT_EQ(rows.size(), 6) << result.out.toStdString();
    EXPECT_TRUE(rows[0].startsWith("parameter"));
    for (const char *name : {"CSA", "CSB", "JCOUPLE", "WIDTH"})
        EXPECT_TRUE(result.out.contains(QByteArray("\n") + name + ' ')) << name;
    EXPECT_TRUE(rows[5].startsWith("R-factor"));
    const Files::ParameterRead read = Files::readParameterFile(dir.filePath(QStringLiteral("fitted.vesmarq")));
    ASSERT_TRUE(read.set) << read.error.toStdString();
    // The ppm values are multiplied by 300 so that the 0.01 tolerance is in hertz.
    EXPECT_NEAR(read.set->parameters.CSA * 300.0, 930, 0.01);
    EXPECT_NEAR(read.set->parameters.CSB * 300.0, 900, 0.01);
    EXPECT_NEAR(read.set->parameters.JCOUPLE, 7, 0.01);
    EXPECT_NEAR(read.set->widthHz, 1, 0.01);
    EXPECT_EQ(read.set->lineShape, Doc::LineShape::Lorentzian);
}

// The curve as JCAMP-DX reads back with the program's own reader: the same
// points over the range, the frequency, and the curve's values; as CSV the
// same curve row by row.
TEST(Program, CurveReadsBackWithTheMeasuredReader)
{
    QTemporaryDir dir;
    const QStringList common = {QStringLiteral("--system"),     QStringLiteral("ABX"),     QStringLiteral("--set"),
                                QStringLiteral("MHZ=90"),       QStringLiteral("--line-shape"),
                                QStringLiteral("voigt"),        QStringLiteral("--width-hz"),
                                QStringLiteral("1.5"),          QStringLiteral("--range"), QStringLiteral("7:-0.5"),
                                QStringLiteral("--points"),     QStringLiteral("3001")};
    ASSERT_EQ(run(QStringList{QStringLiteral("-o"), QStringLiteral("c.jdx")} + common, dir.path()).status, 0);
    ASSERT_EQ(run(QStringList{QStringLiteral("-o"), QStringLiteral("c.csv"), QStringLiteral("--curve")} + common,
                  dir.path())
                  .status,
              0);
    const Measured::ReadResult read =
        Measured::readSpectrumFile(QFile::encodeName(dir.filePath(QStringLiteral("c.jdx"))).toStdString());
    ASSERT_TRUE(read.spectrum) << read.error;
    const Measured::Spectrum &spectrum = *read.spectrum;
    EXPECT_EQ(spectrum.observeMHz, 90);
    ASSERT_EQ(spectrum.ppm.size(), 3001u);
    // The range is given from 7 down to -0.5, and the file must keep that order, from first point
    // to last.
    EXPECT_NEAR(spectrum.ppm.front(), 7, 1e-9);
    EXPECT_NEAR(spectrum.ppm.back(), -0.5, 1e-9);
    const QList<QByteArray> rows = contents(dir.filePath(QStringLiteral("c.csv"))).split('\n');
    // 3001 points give the header, 3001 rows and the empty piece after the last line break.
    ASSERT_EQ(rows.size(), 3003);  // the header, the rows, the empty text after the last line break
    EXPECT_EQ(rows.front(), "ppm,hz,intensity");
    double tallest = 0;
    for (const double value : spectrum.intensity)
        tallest = std::max(tallest, value);
    ASSERT_GT(tallest, 0);
    // Checks every seventh point. The intensity tolerance is 1e-8 of the tallest value, so it
    // scales with the curve.
    for (std::size_t i = 0; i < 3001; i += 7) {
        const QList<QByteArray> cells = rows[static_cast<qsizetype>(i) + 1].split(',');
        ASSERT_EQ(cells.size(), 3);
        EXPECT_NEAR(cells[0].toDouble(), spectrum.ppm[i], 1e-9);
        EXPECT_NEAR(cells[2].toDouble(), spectrum.intensity[i], 1e-8 * tallest) << i;
    }
}

struct Bad {
    const char *name;
    QStringList arguments;
    const char *mentions;
};

class ProgramRefuses : public ::testing::TestWithParam<Bad> {};

TEST_P(ProgramRefuses, WithStatus2AndOneLineAndNoFile)
{
    QTemporaryDir dir;
    // CSA holds text instead of a number. The file is used by damaged_input, whose error must name
    // "CSA", and by spectrum_not_a_spectrum, which reads it as a spectrum.
    QFile damaged(dir.filePath(QStringLiteral("damaged.vesmarq")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(R"({"format": "vesmarq-parameters", "version": 1, "parameters": {"CSA": "one"}})");
    damaged.close();
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    // Here the arguments are passed as they are, so each case gives its own output, or --fit,
    // itself.
    const Result result = run(GetParam().arguments, dir.path());
    EXPECT_EQ(result.status, 2);
    // Unlike the custom system test, standard output must also stay empty when the program
    // refuses.
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_TRUE(result.err.startsWith("vesmarq: ")) << result.err.toStdString();
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(GetParam().mentions)) << result.err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

// fit_range_without_points asks for 30 to 20 ppm, where the measured file has too few points.
// points_for_a_picture and curve_for_a_picture refuse options that only apply to curve outputs.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramRefuses,
    ::testing::Values(Bad{"unknown_option", {"--output", "a.png", "--colour"}, "colour"},
                      Bad{"unknown_system", {"--output", "a.png", "--system", "ABC"}, "ABC"},
                      Bad{"unknown_name", {"--output", "a.csv", "--set", "JAB=7"}, "JAB"},
                      Bad{"not_a_number", {"--output", "a.svg", "--set", "CSA=1.5.2"}, "1.5.2"},
                      Bad{"out_of_range", {"--output", "a.pdf", "--set", "JCOUPLE=1e40"}, "out of range"},
                      Bad{"mhz_not_whole", {"--output", "a.csv", "--set", "MHZ=90.5"}, "whole"},
                      Bad{"mhz_zero", {"--output", "a.csv", "--set", "MHZ=0"}, "above 0 MHz"},
                      Bad{"mhz_negative", {"--output", "a.png", "--set", "MHZ=-60"}, "above 0 MHz"},
                      Bad{"line_width", {"--output", "a.png", "--line-width", "200"}, "200"},
                      Bad{"line_shape", {"--output", "a.jdx", "--line-shape", "lorentz"}, "lorentz"},
                      Bad{"width_hz", {"--output", "a.jdx", "--width-hz", "0.001"}, "0.001"},
                      Bad{"voigt_mix", {"--output", "a.png", "--voigt-mix", "2"}, "--voigt-mix"},
                      Bad{"range_backwards", {"--output", "a.jdx", "--range", "1:3"}, "1:3"},
                      Bad{"points_one", {"--output", "a.jdx", "--points", "1"}, "--points"},
                      Bad{"points_for_a_picture", {"--output", "a.png", "--points", "100"}, "--points"},
                      Bad{"curve_for_a_picture", {"--output", "a.png", "--curve"}, "--curve"},
                      Bad{"size", {"--output", "a.png", "--size", "40000x600"}, "40000x600"},
                      Bad{"scale", {"--output", "a.png", "--scale", "zero"}, "zero"},
                      Bad{"missing_input", {"--output", "a.csv", "--input", "none.vesmarq"}, "none.vesmarq"},
                      Bad{"damaged_input", {"--output", "a.png", "--input", "damaged.vesmarq"}, "\"CSA\""},
                      Bad{"missing_folder", {"--output", "no/such/folder/a.csv"}, "does not exist"},
                      Bad{"unknown_extension", {"--output", "a.gif"}, "a.gif"},
                      Bad{"missing_spectrum", {"--output", "a.csv", "--spectrum", "none.dx"}, "none.dx"},
                      Bad{"spectrum_is_an_fid",
                          {"--output", "a.png", "--spectrum", VESMARQ_TEST_DATA_DIR "/jcamp/aspirin-1h.fid.dx"},
                          "free induction decay"},
                      Bad{"spectrum_not_a_spectrum", {"--output", "a.csv", "--spectrum", "damaged.vesmarq"},
                          "damaged.vesmarq"},
                      Bad{"fit_unknown_parameter",
            {"--fit", "--output", "a.vesmarq", "--spectrum", VESMARQ_TEST_DATA_DIR "/jcamp/aspirin-1h.dx", "--free",
             "CSA,CSX"},
            "CSX"},
        Bad{"fit_range_without_points",
            {"--fit", "--output", "a.vesmarq", "--spectrum", VESMARQ_TEST_DATA_DIR "/jcamp/aspirin-1h.dx",
             "--fit-range", "30:20"},
            "too few"}),
    [](const ::testing::TestParamInfo<Bad> &info) { return std::string(info.param.name); });

// Outputs that must not be replaced and inputs that are not regular files:
// status 2, one line, and every file as it was (a FIFO still a FIFO).
struct Kept {
    // Like Bad, but the fixture also checks that existing files, links and FIFOs are left
    // untouched.
    const char *name;
    QStringList arguments;
    const char *mentions;
};

class ProgramKeeps : public ::testing::TestWithParam<Kept> {};

TEST_P(ProgramKeeps, EveryFileAsItWas)
{
    QTemporaryDir dir;
    const QByteArray set = R"({"format": "vesmarq-parameters", "version": 1, "system": "ABX"})";
    QFile file(dir.filePath(QStringLiteral("set.vesmarq")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(set);
    file.close();
    // A measured spectrum under a name the program could write.
    ASSERT_TRUE(QFile::copy(QStringLiteral(VESMARQ_TEST_DATA_DIR "/jcamp/aspirin-1h.dx"), dir.filePath("m.csv")));
    const QByteArray spectrum = contents(dir.filePath(QStringLiteral("m.csv")));
    // The link's target "m.csv" is relative to the link's own folder, so link.csv resolves to the
    // spectrum file. The output_links_to_the_spectrum case must be refused through the link.
    ASSERT_TRUE(QFile::link(QStringLiteral("m.csv"), dir.filePath(QStringLiteral("link.csv"))));
    // Two FIFOs: one for an output that must not be replaced and one for inputs that must be
    // refused as not regular files. Opening a FIFO to read would block until a writer appears.
    for (const char *fifo : {"fifo.csv", "fifo.vesmarq"})
        ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QString::fromLatin1(fifo))).constData(), 0644), 0);
    // Hidden and System entries are listed too, so FIFOs and any hidden temporary file left behind
    // are counted.
    const QStringList before =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    const Result result = run(GetParam().arguments, dir.path());
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.err.startsWith("vesmarq: ")) << result.err.toStdString();
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(GetParam().mentions)) << result.err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              before);
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("set.vesmarq"))), set);
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("m.csv"))), spectrum);
    // lstat does not follow links, so this checks that fifo.csv itself is still a FIFO and was not
    // replaced by a regular file.
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(dir.filePath(QStringLiteral("fifo.csv"))).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramKeeps,
    ::testing::Values(Kept{"output_is_a_fifo", {"--output", "fifo.csv"}, "fifo.csv"},
                      Kept{"output_is_the_input", {"-o", "set.vesmarq", "-i", "set.vesmarq"}, "--input"},
                      Kept{"output_is_the_spectrum", {"-o", "m.csv", "--spectrum", "m.csv"}, "--spectrum"},
                      Kept{"output_links_to_the_spectrum", {"-o", "link.csv", "--spectrum", "m.csv"}, "--spectrum"},
                      Kept{"input_is_a_fifo", {"-o", "a.csv", "-i", "fifo.vesmarq"}, "not a regular file"},
                      Kept{"input_is_a_device", {"-o", "a.csv", "-i", "/dev/zero"}, "not a regular file"},
                      Kept{"spectrum_is_a_fifo", {"-o", "a.csv", "--spectrum", "fifo.csv"}, "fifo.csv"}),
    [](const ::testing::TestParamInfo<Kept> &info) { return std::string(info.param.name); });

// A file system with 8 kB left (a 64 kB tmpfs filled up; mounting it needs
// root), so that a write is cut short: status 1 with the system's reason,
// the earlier file as it was, nothing else left.
TEST(Program, AFullDiskKeepsTheEarlierFile)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    // Mounting a tmpfs usually needs root, so without it the test is skipped rather than failed.
    if (::mount("vesmarq-test", folder.constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a small tmpfs is not permitted here";
    const QStringList spectrum = {QStringLiteral("--spectrum"),
                                  QStringLiteral(VESMARQ_TEST_DATA_DIR "/jcamp/aspirin-1h.dx")};
    const QStringList cases[] = {
        QStringList{QStringLiteral("-o"), QStringLiteral("plot.svg")} + spectrum,
        QStringList{QStringLiteral("-o"), QStringLiteral("plot.pdf")} + spectrum,
        QStringList{QStringLiteral("-o"), QStringLiteral("plot.png"), QStringLiteral("--size"),
                    QStringLiteral("3200x2400")} +
            spectrum,
        QStringList{QStringLiteral("-o"), QStringLiteral("lines.csv")} + spectrum,
    };
    // The earlier output of 20000 bytes already sits in the 64 kB file system before the filler is
    // written.
    const QByteArray earlier(20000, 'e');
    for (const QStringList &arguments : cases) {
        QFile file(dir.filePath(arguments[1]));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(earlier), earlier.size());
        file.close();
        QFile filler(dir.filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        // Writes 4 kB pages until one comes up short or 32 have been written, 128 kB, which is
        // more than the file system holds.
        for (int page = 0; page < 32 && filler.write(QByteArray(4096, 'f')) == 4096; ++page) {
        }
        // Shrinking the filler by 8192 bytes leaves about 8 kB free, enough to start the output
        // but too little to finish it.
        ASSERT_TRUE(filler.resize(filler.size() - 8192));
        filler.close();
        const Result result = run(arguments, dir.path());
        EXPECT_EQ(result.status, 1) << arguments.join(u' ').toStdString();
        EXPECT_TRUE(result.err.contains("No space left on device")) << result.err.toStdString();
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        // The failed write must leave the earlier output's 20000 bytes exactly as they were.
        EXPECT_EQ(contents(dir.filePath(arguments[1])), earlier) << arguments.join(u' ').toStdString();
        QStringList expected = {arguments[1], QStringLiteral("filler")};
        expected.sort();
        // Only the earlier output and the filler may remain: no partial or temporary file, hidden
        // ones included.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), expected);
        // Both files are removed so that the next case starts on an empty file system.
        filler.remove();
        file.remove();
    }
    ::umount(folder.constData());
}

// A name that is not valid UTF-8 either names the file with its very bytes
// or is refused with status 2; it never names another file.
TEST(Program, AnOutputNameKeepsItsBytesOrIsRefused)
{
    QTemporaryDir dir;
    const Result result =
        run({QStringLiteral("-c"), QStringLiteral("exec \"$0\" --output \"$(printf 'caf\\351.csv')\""),
             QStringLiteral(VESMARQ_PROGRAM)},
            dir.path(), QStringLiteral("/bin/sh"));
    std::vector<std::string> names;
    // readdir returns names as raw bytes, so the check does not go through Qt's decoding of file
    // names.
    if (DIR *folder = ::opendir(QFile::encodeName(dir.path()).constData())) {
        while (const dirent *entry = ::readdir(folder))
            if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                names.emplace_back(entry->d_name);
        ::closedir(folder);
    }
    // Either outcome is allowed. Success must have created exactly the file with those bytes;
    // refusal must leave the folder empty.
    if (result.status == 0) {
        EXPECT_EQ(names, std::vector<std::string>{"caf\xe9.csv"});
    } else {
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        EXPECT_TRUE(names.empty()) << names.front();
    }
}

}  // namespace
