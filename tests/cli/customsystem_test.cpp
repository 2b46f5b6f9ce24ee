// Custom spin systems on the command line, the real program without a
// display: the CSV rows are the solver's exact lines to the last digit, the
// JSON names the system by its Pople name and holds its levels, a saved
// version 2 set gives the same lines, and each kind of bad --spin or
// --coupling is refused with status 2, one line and no file.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "files/numbertext.h"
#include "simulation/spinsolver.h"

namespace {

struct Result {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Starts the built program in folder with the display variables removed, so it must run without a
// display, and waits up to 120 s. A timeout gives the default Result with status -1, and so does a
// crash, because only a normal exit reports its exit code.
Result run(const QStringList &arguments, const QString &folder)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(VESMARQ_PROGRAM), arguments);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1, process.readAllStandardOutput(),
            process.readAllStandardError()};
}

// An unreadable or absent file reads as empty bytes, so a missing output fails the comparison
// instead of stopping the test.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts 3, 2 and 2 make seven nuclei. The last element is "MHZ=90", which the JSON test
// overwrites through last(), so the field strength must stay at the end.
const QStringList kPropyl = {"--spin",     "A=1.03x3", "--spin",     "M=1.88x2", "--spin", "X=3.39x2",
                             "--coupling", "A,M=7.3",  "--coupling", "X,M=6.8",  "--set",  "MHZ=90"};

// Builds in code the same system as kPropyl for the in-process solver. Group indices follow the
// addGroup order (0 is A, 1 is M, 2 is X), so setCoupling(0, 1) is A,M and setCoupling(2, 1) is
// X,M.
Module1::SpinModel propyl()
{
    Module1::SpinModel model;
    model.addGroup({"A", 1.03, 3});
    model.addGroup({"M", 1.88, 2});
    model.addGroup({"X", 3.39, 2});
    model.setCoupling(0, 1, 7.3);
    model.setCoupling(2, 1, 6.8);
    model.mhz = 90;
    return model;
}

TEST(CustomSystemProgram, CsvRowsAreTheExactLinesToTheLastDigit)
{
    QTemporaryDir dir;
    const Result result = run(QStringList{"--output", "p.csv"} + kPropyl, dir.path());
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const Module1::SpinSpectrum spectrum = Module1::solveSpins(propyl());
    // The program must print each exact line in this form: numbered from 1 and formatted with
    // Files::doubleText. The comparison is byte for byte, so any other number text fails it.
    QByteArray expected = "model,line,hz,ppm,intensity\n";
    for (std::size_t i = 0; i < spectrum.lines.size(); ++i) {
        const Module1::Transition &line = spectrum.lines[i];
        expected +=
            QByteArray::fromStdString("exact," + std::to_string(i + 1) + "," + Files::doubleText(line.hz) + "," +
                                      Files::doubleText(line.ppm) + "," + Files::doubleText(line.intensity) + "\n");
    }
    // Guards against a near-empty spectrum, which would make the byte comparison pass with almost
    // nothing checked.
    EXPECT_GT(spectrum.lines.size(), 20U);
    EXPECT_EQ(contents(dir.filePath("p.csv")), expected);
}

TEST(CustomSystemProgram, JsonNamesTheSystemAndGivesItsLevels)
{
    QTemporaryDir dir;
    // The same shifts and couplings are run at 90 MHz and at 20 MHz, and each field strength must
    // give its own Pople name.
    for (const auto &[mhz, name] : {std::pair{"MHZ=90", "A3M2X2"}, std::pair{"MHZ=20", "A3B2C2"}}) {
        QStringList arguments = QStringList{"--output", "p.json"} + kPropyl;
        arguments.last() = QString::fromLatin1(mhz);
        const Result result = run(arguments, dir.path());
        ASSERT_EQ(result.status, 0) << result.err.toStdString();
        const QJsonObject json = QJsonDocument::fromJson(contents(dir.filePath("p.json"))).object();
        EXPECT_EQ(json.value("system").toString(), QString::fromLatin1(name));
        EXPECT_EQ(json.value("spins").toArray().size(), 3);
        EXPECT_EQ(json.value("couplings").toArray().size(), 2);
        // For a custom system the "lines" array is empty; the solved transitions are checked
        // through "exact" below.
        EXPECT_TRUE(json.value("lines").toArray().isEmpty());
        const QJsonArray levels = json.value("levels").toArray();
        ASSERT_FALSE(levels.isEmpty());
        int states = 0;
        for (const QJsonValue &level : levels)
            states += level.toObject().value("degeneracy").toInt();
        // The seven comes from kPropyl's counts, 3 + 2 + 2, so the degeneracies must add up to 2^7
        // = 128.
        EXPECT_EQ(states, 1 << 7);  // every state of seven nuclei, once
        EXPECT_FALSE(json.value("exact").toArray().isEmpty());
    }
}

// Saved as a version 2 set and read back, with and without a coupling
// changed on the command line.
TEST(CustomSystemProgram, ASavedSetGivesTheSameLines)
{
    QTemporaryDir dir;
    ASSERT_EQ(run(QStringList{"--output", "p.csv"} + kPropyl, dir.path()).status, 0);
    ASSERT_EQ(run(QStringList{"--output", "p.vesmarq"} + kPropyl, dir.path()).status, 0);
    // A plain text match on the saved JSON, so it also depends on the writer's spacing after the
    // colon.
    EXPECT_TRUE(contents(dir.filePath("p.vesmarq")).contains("\"version\": 2"));
    ASSERT_EQ(run({"--output", "q.csv", "--input", "p.vesmarq"}, dir.path()).status, 0);
    EXPECT_EQ(contents(dir.filePath("q.csv")), contents(dir.filePath("p.csv")));

    QStringList changed = kPropyl;
    // Changes only the X,M coupling. indexOf finds the exact argument text, so this relies on
    // kPropyl holding "X,M=6.8".
    changed[changed.indexOf("X,M=6.8")] = "X,M=5";
    ASSERT_EQ(run(QStringList{"--output", "r.csv"} + changed, dir.path()).status, 0);
    // The override names the pair in reverse order, M,X. Matching r.csv shows that a coupling
    // given on the command line replaces the saved X,M value whichever way round it is written.
    ASSERT_EQ(run({"--output", "s.csv", "--input", "p.vesmarq", "--coupling", "M,X=5"}, dir.path()).status, 0);
    EXPECT_EQ(contents(dir.filePath("s.csv")), contents(dir.filePath("r.csv")));
    // Shows that the override really changed the lines, so the equality above is not between two
    // unchanged files.
    EXPECT_NE(contents(dir.filePath("s.csv")), contents(dir.filePath("p.csv")));
}

// name becomes the test's name and arguments follow "--output FILE"; mentions is a substring the
// error line must contain.
struct Bad {
    const char *name;
    QStringList arguments;
    const char *mentions;
};

class CustomSystemRefused : public ::testing::TestWithParam<Bad> {};

TEST_P(CustomSystemRefused, WithStatus2AndOneLineAndNoFile)
{
    QTemporaryDir dir;
    // A version 1 set that names its system instead of listing spins. It exists for the
    // coupling_of_named case, where --coupling must be refused because there is no --spin.
    QFile named(dir.filePath(QStringLiteral("ab.vesmarq")));
    ASSERT_TRUE(named.open(QIODevice::WriteOnly));
    named.write(R"({"format": "vesmarq-parameters", "version": 1, "system": "AB"})");
    named.close();
    // Taken after ab.vesmarq is written, so the later comparison finds any file the refused run
    // leaves behind.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // Each bad input is tried with a CSV, a PNG and a parameter file as output, so the refusal
    // must come before any writer, whatever the format.
    for (const char *output : {"a.csv", "a.png", "a.vesmarq"}) {
        const Result result = run(QStringList{"--output", output} + GetParam().arguments, dir.path());
        EXPECT_EQ(result.status, 2) << output;
        EXPECT_TRUE(result.err.startsWith("vesmarq: ")) << result.err.toStdString();
        // A single newline in the error output means exactly one line.
        EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(GetParam().mentions)) << result.err.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }
}

// Counts must lie from 1 to 12 and the nuclei together at most 16, so 12 + 5 = 17 is refused. A
// second x in a spin is refused with the count message, and so is a ppm or Hz value too large for
// a double.
INSTANTIATE_TEST_SUITE_P(
    Cases, CustomSystemRefused,
    ::testing::Values(
        Bad{"no_value", {"--spin", "A"}, "NAME=PPM"}, Bad{"long_name", {"--spin", "ABCD=1"}, "1 to 3 characters"},
        Bad{"odd_name", {"--spin", "A-1=1"}, "\"A-1=1\""}, Bad{"ppm_text", {"--spin", "A=one"}, "\"one\""},
        Bad{"ppm_beyond", {"--spin", "A=1e400"}, "1e400"}, Bad{"count_13", {"--spin", "A=1x13"}, "from 1 to 12"},
        Bad{"count_0", {"--spin", "A=1x0"}, "from 1 to 12"}, Bad{"two_counts", {"--spin", "A=1x2x3"}, "from 1 to 12"},
        Bad{"name_twice", {"--spin", "A=1", "--spin", "A=2"}, "given twice"},
        Bad{"with_system", {"--spin", "A=1", "--system", "ABX"}, "--system"},
        Bad{"unknown_spin", {"--spin", "A=1", "--coupling", "A,B=7"}, "\"B\""},
        Bad{"itself", {"--spin", "A=1", "--spin", "B=2", "--coupling", "A,A=7"}, "itself"},
        Bad{"pair_twice",
            {"--spin", "A=1", "--spin", "B=2", "--coupling", "A,B=7", "--coupling", "B,A=6"},
            "given twice"},
        Bad{"hz_infinite", {"--spin", "A=1", "--spin", "B=2", "--coupling", "A,B=1e999"}, "1e999"},
        Bad{"coupling_form", {"--spin", "A=1", "--coupling", "A=7"}, "NAME,NAME=HZ"},
        Bad{"coupling_alone", {"--coupling", "A,B=7"}, "--spin"},
        Bad{"coupling_of_named", {"--input", "ab.vesmarq", "--coupling", "A,B=7"}, "--spin"},
        Bad{"too_many_nuclei", {"--spin", "A=1x12", "--spin", "B=2x5"}, "at most 16"},
        Bad{"mhz_zero", {"--spin", "A=1", "--set", "MHZ=0"}, "above 0 MHz"}),
    [](const ::testing::TestParamInfo<Bad> &info) { return std::string(info.param.name); });

}  // namespace
