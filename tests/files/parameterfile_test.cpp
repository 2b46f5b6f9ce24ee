// Parameter files: what is written, reading it back to the bit, the sign of
// zero, the defaults for missing entries, every kind of refused file naming
// its key, and paths that are not regular files.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "files/parameterfile.h"
#include "simulation/examples.h"
#include "simulation/parameters.h"
#include "simulation/systems.h"
#include "tests/support/fifowriter.h"

namespace {

using Files::ParameterSet;
using Module1::SpinSystem;

// Compares every saved field: system, lineWidth, lineShape, the doubles widthHz and voigtMix, and
// scanWidth, each number by its bits. Each float parameter is compared by bits through its member
// pointer, and each integer by value. The custom model is not compared.
bool sameBits(const ParameterSet &a, const ParameterSet &b)
{
    if (a.system != b.system || a.lineWidth != b.lineWidth || a.lineShape != b.lineShape ||
        std::bit_cast<std::uint64_t>(a.widthHz) != std::bit_cast<std::uint64_t>(b.widthHz) ||
        std::bit_cast<std::uint64_t>(a.voigtMix) != std::bit_cast<std::uint64_t>(b.voigtMix) ||
        std::bit_cast<std::uint32_t>(a.scanWidth) != std::bit_cast<std::uint32_t>(b.scanWidth))
        return false;
    for (const Module1::ParameterField &field : Module1::kParameterFields) {
        if (field.single && std::bit_cast<std::uint32_t>(a.parameters.*field.single) !=
                                std::bit_cast<std::uint32_t>(b.parameters.*field.single))
            return false;
        if (field.integer && a.parameters.*field.integer != b.parameters.*field.integer)
            return false;
    }
    return true;
}

// Two solutions match if they have the same count and every position and intensity from 1 to N has
// the same bits.
bool sameLines(const Module1::LineList &a, const Module1::LineList &b)
{
    if (a.N != b.N)
        return false;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(a.N); ++i)
        if (std::bit_cast<std::uint32_t>(a.x[i]) != std::bit_cast<std::uint32_t>(b.x[i]) ||
            std::bit_cast<std::uint32_t>(a.y[i]) != std::bit_cast<std::uint32_t>(b.y[i]))
            return false;
    return true;
}

TEST(ParameterFile, WritesTheDocumentedLayout)
{
    ParameterSet set;
    set.system = SpinSystem::ABX;
    set.parameters.CSA = 1.5f;
    set.parameters.CSB = 0.1f;
    set.parameters.MHZ = 100;
    set.scanWidth = 8;
    set.lineWidth = 12;
    // Every parameter is written, the unset ones with their defaults, in a fixed order. The file
    // is version 1. 0.1f is written as "0.1", the shortest text for that float.
    EXPECT_EQ(Files::parameterSetText(set).toStdString(),
              "{\n"
              "  \"format\": \"vesmarq-parameters\",\n"
              "  \"version\": 1,\n"
              "  \"system\": \"ABX\",\n"
              "  \"parameters\": {\"CSA\": 1.5, \"CSB\": 0.1, \"CSX\": 6, \"JCOUPLE\": 7, \"JCOUPLEAX\": 0, "
              "\"JCOUPLEBX\": 0, \"JCOUPLEAAPRIME\": 13, \"JCOUPLEXXPRIME\": 13, \"JCOUPLEAXPRIME\": 12, "
              "\"MHZ\": 100},\n"
              "  \"scanWidth\": 8,\n"
              "  \"lineWidth\": 12\n"
              "}\n");
}

// A physical line shape adds its three keys after the others; the designed
// shape writes what files held before there were shapes, whatever width in Hz
// the set carries, and a file without the keys reads as the designed shape.
TEST(ParameterFile, LineShapeKeysOnlyForAPhysicalShape)
{
    ParameterSet set;
    set.lineShape = Doc::LineShape::PseudoVoigt;
    set.widthHz = 2.5;
    set.voigtMix = 0.25;
    const std::string text = Files::parameterSetText(set).toStdString();
    // PseudoVoigt is written as "voigt", after lineWidth.
    EXPECT_NE(text.find("  \"lineWidth\": 0,\n  \"lineShape\": \"voigt\",\n  \"widthHz\": 2.5,\n"
                        "  \"voigtMix\": 0.25\n}\n"),
              std::string::npos)
        << text;
    const Files::ParameterRead read = Files::readParameterSet(QByteArray::fromStdString(text));
    ASSERT_TRUE(read.set) << read.error.toStdString();
    EXPECT_TRUE(sameBits(*read.set, set));

    ParameterSet designed;
    designed.widthHz = 7;
    designed.voigtMix = 1;
    // A designed shape drops widthHz and voigtMix, so its text equals that of a default set. Read
    // back, it gets the default width.
    EXPECT_EQ(Files::parameterSetText(designed), Files::parameterSetText(ParameterSet{}));
    EXPECT_EQ(Files::parameterSetText(designed).indexOf("lineShape"), -1);
    const Files::ParameterRead old = Files::readParameterSet(Files::parameterSetText(designed));
    ASSERT_TRUE(old.set);
    EXPECT_EQ(old.set->lineShape, Doc::LineShape::Designed);
    EXPECT_EQ(old.set->widthHz, Doc::kDefaultWidthHz);
}

// Random sets of every system, floats drawn from all finite bit patterns:
// written and read back, they are the same to the bit and give the same
// lines.
TEST(ParameterFile, RandomSetsReadBackToTheBit)
{
    std::mt19937 random(20261213u);
    std::uniform_int_distribution<std::uint32_t> bits;
    // Draws bit patterns until one is finite. Only patterns with every exponent bit set are not
    // finite, about 1 in 256, so the loop ends quickly.
    const auto anyFinite = [&] {
        for (;;) {
            const auto value = std::bit_cast<float>(bits(random));
            if (std::isfinite(value))
                return value;
        }
    };
    std::uniform_real_distribution<float> typical(-20, 20);
    for (int k = 0; k < 2000; ++k) {
        ParameterSet set;
        set.system = Module1::kSystems[static_cast<std::size_t>(k % 4)].system;
        for (const Module1::ParameterField &field : Module1::kParameterFields)
            if (field.single)
                set.parameters.*field.single = k % 2 ? anyFinite() : typical(random);
        // MHZ spans the whole range a file may hold, both signs included.
        set.parameters.MHZ = std::uniform_int_distribution<std::int64_t>(-Files::kMaxMhz, Files::kMaxMhz)(random);
        set.scanWidth = anyFinite();
        set.lineWidth = k % 101;
        // k % 4 steps through the shape enumerators 0 to 3.
        set.lineShape = static_cast<Doc::LineShape>(k % 4);
        if (set.lineShape != Doc::LineShape::Designed) {
            // Width and mix are drawn only for a physical shape. A designed shape does not write
            // them, so other values would not read back and sameBits would fail.
            set.widthHz = std::uniform_real_distribution<double>(Doc::kMinWidthHz, Doc::kMaxWidthHz)(random);
            set.voigtMix = std::uniform_real_distribution<double>(0, 1)(random);
        }
        ASSERT_TRUE(Files::checkParameterSet(set).isEmpty());
        const Files::ParameterRead read = Files::readParameterSet(Files::parameterSetText(set));
        ASSERT_TRUE(read.set) << read.error.toStdString();
        EXPECT_TRUE(sameBits(*read.set, set)) << Files::parameterSetText(set).toStdString();
        // A read-back set must also give the solver the same lines.
        EXPECT_TRUE(sameLines(Module1::solve(read.set->system, read.set->parameters),
                              Module1::solve(set.system, set.parameters)));
    }
}

const std::string kHeadZero = R"({"format": "vesmarq-parameters", "version": 1, )";

TEST(ParameterFile, NegativeZeroKeepsItsSign)
{
    ParameterSet set;
    set.parameters.JCOUPLE = -0.0f;
    set.parameters.CSA = -0.0f;
    set.scanWidth = -0.0f;
    const QByteArray text = Files::parameterSetText(set);
    // The negative zero is written with its sign as "-0.0".
    EXPECT_TRUE(text.contains("\"JCOUPLE\": -0.0"));
    const Files::ParameterRead read = Files::readParameterSet(text);
    ASSERT_TRUE(read.set);
    EXPECT_TRUE(sameBits(*read.set, set));
    // A plain 0 reads as positive zero.
    EXPECT_FALSE(std::signbit(
        Files::readParameterSet(R"({"format": "vesmarq-parameters", "version": 1, "parameters": {"CSB": 0}})")
            .set->parameters.CSB));
}

// The sign of a zero is the one written in the value that is read: not in
// another object's key of the same name, whatever the escapes of the key,
// and the last of repeated keys, as for every other value.
struct SignedZero {
    // The name of the test, the whole file text, and whether the zero read must be negative.
    const char *name;
    std::string text;
    bool negative;
};

class ParameterFileZero : public ::testing::TestWithParam<SignedZero> {};

TEST_P(ParameterFileZero, TakesTheSignOfTheValueRead)
{
    const Files::ParameterRead read = Files::readParameterSet(QByteArray::fromStdString(GetParam().text));
    ASSERT_TRUE(read.set) << read.error.toStdString();
    // A file holding a "scanWidth": key anywhere is judged by the top-level scanWidth, and any
    // other by CSA.
    const bool scanWidth = GetParam().text.find("\"scanWidth\":") != std::string::npos;
    const float value = scanWidth ? read.set->scanWidth : read.set->parameters.CSA;
    EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(std::signbit(value), GetParam().negative);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterFileZero,
    ::testing::Values(
        SignedZero{"plain_minus", kHeadZero + R"("parameters": {"CSA": -0}})", true},
        SignedZero{"minus_float", kHeadZero + R"("parameters": {"CSA": -0.0e5}})", true},
        SignedZero{"plain", kHeadZero + R"("parameters": {"CSA": 0}})", false},
        SignedZero{"other_object", kHeadZero + R"("note": {"CSA": -0}, "parameters": {"CSA": 0}})", false},
        SignedZero{"in_a_string", kHeadZero + R"("note": "\"CSA\": -0", "parameters": {"CSA": 0}})", false},
        SignedZero{"escaped_key", kHeadZero + R"("parameters": {"C\u0053A": -0.0}})", true},
        SignedZero{"repeated_key", kHeadZero + R"("parameters": {"CSA": -0, "CSA": 0}})", false},
        SignedZero{"repeated_key_last_negative", kHeadZero + R"("parameters": {"CSA": 0, "CSA": -0}})", true},
        SignedZero{"repeated_object", kHeadZero + R"("parameters": {"CSA": -0}, "parameters": {"CSA": 0}})", false},
        SignedZero{"scan_width_elsewhere", kHeadZero + R"("parameters": {"scanWidth": -0}, "scanWidth": 0})", false},
        SignedZero{"scan_width", kHeadZero + R"("scanWidth": -0})", true}),
    [](const ::testing::TestParamInfo<SignedZero> &info) { return std::string(info.param.name); });

TEST(ParameterFile, MissingEntriesTakeTheDefaultsAndUnknownKeysAreIgnored)
{
    // Unknown keys, at the top and inside "parameters", are skipped. Every key not given keeps its
    // default, so only CSX differs from a default set.
    const Files::ParameterRead read = Files::readParameterSet(
        R"({"format": "vesmarq-parameters", "version": 1, "parameters": {"CSX": 4.5, "later": [1, 2]},
            "comment": "from a newer program", "colour": {"r": 1}})");
    ASSERT_TRUE(read.set) << read.error.toStdString();
    ParameterSet expected;
    expected.parameters.CSX = 4.5f;
    EXPECT_TRUE(sameBits(*read.set, expected));
}

TEST(ParameterFile, ExamplesAreValidSets)
{
    for (const Module1::Example &example : Module1::kExamples) {
        // The set is filled in the order system, parameters, scanWidth, lineWidth, and the rest
        // stay at their defaults.
        const ParameterSet set{example.system, example.parameters, example.scanWidth, example.lineWidth};
        EXPECT_TRUE(Files::checkParameterSet(set).isEmpty()) << example.name;
    }
}

struct Refused {
    const char *name;
    std::string text;
    const char *mentions;  // the key or reason the message names
};

class ParameterFileRefuses : public ::testing::TestWithParam<Refused> {};

TEST_P(ParameterFileRefuses, WithAMessageNamingTheKey)
{
    const Files::ParameterRead read = Files::readParameterSet(QByteArray::fromStdString(GetParam().text));
    EXPECT_FALSE(read.set);
    EXPECT_TRUE(read.error.contains(QString::fromUtf8(GetParam().mentions))) << read.error.toStdString();
}

const std::string kHead = R"({"format": "vesmarq-parameters", "version": 1, )";

INSTANTIATE_TEST_SUITE_P(
    Cases, ParameterFileRefuses,
    ::testing::Values(Refused{"damaged", R"({"format": "vesmarq-parameters", "version": 1,)", "damaged"},
                      Refused{"empty", "", "damaged"}, Refused{"not_an_object", "[1, 2]", "not a parameter file"},
                      Refused{"no_format", R"({"version": 1})", "\"format\""},
                      Refused{"other_format", R"({"format": "png", "version": 1})", "\"format\""},
                      Refused{"newer_version", R"({"format": "vesmarq-parameters", "version": 3})", "newer"},
                      Refused{"no_version", R"({"format": "vesmarq-parameters"})", "\"version\""},
                      Refused{"version_text", R"({"format": "vesmarq-parameters", "version": "1"})", "\"version\""},
                      Refused{"unknown_system", kHead + R"("system": "AX"})", "\"system\""},
                      Refused{"system_number", kHead + R"("system": 3})", "\"system\""},
                      Refused{"parameters_list", kHead + R"("parameters": [1]})", "\"parameters\""},
                      Refused{"text_value", kHead + R"("parameters": {"CSA": "1.5"}})", "\"CSA\""},
                      Refused{"null_value", kHead + R"("parameters": {"JCOUPLE": null}})", "\"JCOUPLE\""},
                      Refused{"beyond_float", kHead + R"("parameters": {"CSB": 1e39}})", "\"CSB\""},
                      Refused{"beyond_double", kHead + R"("parameters": {"CSX": 1e400}})", "\"CSX\""},
                      Refused{"fractional_mhz", kHead + R"("parameters": {"MHZ": 60.5}})", "\"MHZ\""},
                      Refused{"huge_mhz", kHead + R"("parameters": {"MHZ": 1e300}})", "\"MHZ\""},
                      Refused{"scan_width_text", kHead + R"("scanWidth": "8"})", "\"scanWidth\""},
                      Refused{"line_width_over", kHead + R"("lineWidth": 101})", "\"lineWidth\""},
                      Refused{"line_width_fraction", kHead + R"("lineWidth": 2.5})", "\"lineWidth\""},
                      Refused{"line_width_negative", kHead + R"("lineWidth": -1})", "\"lineWidth\""},
                      Refused{"unknown_shape", kHead + R"("lineShape": "lorentz"})", "\"lineShape\""},
                      Refused{"shape_number", kHead + R"("lineShape": 1})", "\"lineShape\""},
                      Refused{"width_zero", kHead + R"("lineShape": "gaussian", "widthHz": 0})", "\"widthHz\""},
                      Refused{"width_over", kHead + R"("widthHz": 100.5})", "\"widthHz\""},
                      Refused{"width_text", kHead + R"("widthHz": "1"})", "\"widthHz\""},
                      Refused{"mix_over", kHead + R"("voigtMix": 1.5})", "\"voigtMix\""},
                      Refused{"mix_negative", kHead + R"("voigtMix": -0.1})", "\"voigtMix\""}),
    [](const ::testing::TestParamInfo<Refused> &info) { return std::string(info.param.name); });

TEST(ParameterFile, RefusesTooLargeAndMissingFiles)
{
    // A buffer one byte over the size limit is refused.
    EXPECT_FALSE(Files::readParameterSet(QByteArray(Files::kMaxParameterFileBytes + 1, ' ')).set);
    const Files::ParameterRead missing = Files::readParameterFile(QStringLiteral("/nonexistent/set.vesmarq"));
    EXPECT_FALSE(missing.set);
    // The error for a missing file names its path.
    EXPECT_TRUE(missing.error.contains(QStringLiteral("/nonexistent/set.vesmarq")));
}

// What is not a regular file is refused before it is opened: a FIFO would
// otherwise wait for a writer for ever.
TEST(ParameterFile, RefusesWhatIsNotARegularFileWithoutOpeningIt)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.vesmarq"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString link = dir.filePath(QStringLiteral("link.vesmarq"));
    // A symbolic link to the FIFO must be refused as well.
    ASSERT_TRUE(QFile::link(fifo, link));
    // Should the reader open the FIFO and wait, a writer ends the wait.
    const TestSupport::FifoWriter writer(fifo);
    // A FIFO, a link to it, a character device and a directory. Each error names its path, and the
    // directory is named as a folder.
    for (const QString &path : {fifo, link, QStringLiteral("/dev/zero"), dir.path()}) {
        const Files::ParameterRead read = Files::readParameterFile(path);
        EXPECT_FALSE(read.set);
        EXPECT_TRUE(read.error.contains(path)) << read.error.toStdString();
        EXPECT_TRUE(read.error.contains(QStringLiteral("not a regular file")) ||
                    read.error.contains(QStringLiteral("folder")))
            << read.error.toStdString();
    }
}

TEST(ParameterFile, SetsThatCannotBeWrittenAreNamed)
{
    ParameterSet set;
    // An infinite float cannot be written, and its key is named.
    set.parameters.JCOUPLEBX = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(Files::checkParameterSet(set).contains(QStringLiteral("\"JCOUPLEBX\"")));
    set = {};
    set.scanWidth = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(Files::checkParameterSet(set).contains(QStringLiteral("\"scanWidth\"")));
    set = {};
    set.lineWidth = 101;
    EXPECT_TRUE(Files::checkParameterSet(set).contains(QStringLiteral("\"lineWidth\"")));
    set = {};
    set.lineShape = Doc::LineShape::Lorentzian;
    set.widthHz = 0;
    EXPECT_TRUE(Files::checkParameterSet(set).contains(QStringLiteral("\"widthHz\"")));
    // The width is set valid so that only the NaN mix is refused.
    set.widthHz = 1;
    set.voigtMix = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(Files::checkParameterSet(set).contains(QStringLiteral("\"voigtMix\"")));
}

TEST(ParameterFile, WritesAtomically)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("set.vesmarq"));
    // An empty message means success.
    ASSERT_TRUE(Files::writeFileAtomically(path, "first").isEmpty());
    // Writing into a directory that does not exist fails, and the directory is not created.
    EXPECT_FALSE(Files::writeFileAtomically(dir.filePath(QStringLiteral("missing/set.vesmarq")), "x").isEmpty());
    // The error quotes the path and adds the system's text for a missing file.
    EXPECT_EQ(Files::readParameterFile(dir.filePath(QStringLiteral("missing/set.vesmarq"))).error,
              QStringLiteral("\"%1\" cannot be read: No such file or directory")
                  .arg(dir.filePath(QStringLiteral("missing/set.vesmarq"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing"))));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The written bytes are exactly those that were given.
    EXPECT_EQ(file.readAll(), QByteArray("first"));
}

}  // namespace
