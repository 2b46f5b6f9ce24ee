// The line list as CSV and JSON: the layout, every float read back to the
// bit on a random sweep of all four systems, non-finite values, and the
// nucleus of each line.

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "files/linelist.h"
#include "files/numbertext.h"
#include "simulation/exact.h"
#include "simulation/lineorigins.h"
#include "simulation/parameters.h"
#include "simulation/systems.h"

namespace {

using Module1::SpinSystem;

// The whole text must parse as one float.
float parseFloat(const std::string &text)
{
    float value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    return value;
}

// Every NaN maps to one value, whatever its sign or payload, so any NaN matches any NaN. Other
// values keep their bits, so -0 and 0 differ.
std::uint32_t bitsOf(float value) { return std::isnan(value) ? 0x7fc00000u : std::bit_cast<std::uint32_t>(value); }

// Splits lines, then commas, with no quoting, which is enough while no field holds a comma.
std::vector<std::vector<std::string>> rows(const QByteArray &csv)
{
    std::vector<std::vector<std::string>> out;
    std::istringstream lines(csv.toStdString());
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> cells;
        std::istringstream parts(line);
        std::string cell;
        while (std::getline(parts, cell, ','))
            cells.push_back(cell);
        out.push_back(cells);
    }
    return out;
}

TEST(LineList, CsvOfTheDefaultAB)
{
    // The solver's lines run from index 1 to N. The ppm column is Hz divided by the 60 passed in.
    const Module1::LineList lines = Module1::solve(SpinSystem::AB, Module1::defaultParameters());
    EXPECT_EQ(Files::lineListCsv(lines, 60).toStdString(),
              "model,line,hz,ppm,intensity\n"
              "closed,1," +
                  Files::floatText(lines.x[1]) + "," + Files::floatText(lines.x[1] / 60.0) + "," +
                  Files::floatText(lines.y[1]) + "\n" + "closed,2," + Files::floatText(lines.x[2]) + "," +
                  Files::floatText(lines.x[2] / 60.0) + "," + Files::floatText(lines.y[2]) + "\n" + "closed,3," +
                  Files::floatText(lines.x[3]) + "," + Files::floatText(lines.x[3] / 60.0) + "," +
                  Files::floatText(lines.y[3]) + "\n" + "closed,4," + Files::floatText(lines.x[4]) + "," +
                  Files::floatText(lines.x[4] / 60.0) + "," + Files::floatText(lines.y[4]) + "\n");
}

TEST(LineList, FloatTextIsShortestAndNamesNonFiniteValues)
{
    // The shortest text that reads back as the same float: 0.1f gives "0.1" and not its long
    // decimal form, and an integral value has no decimal point.
    EXPECT_EQ(Files::floatText(0.1f), "0.1");
    EXPECT_EQ(Files::floatText(7.0f), "7");
    EXPECT_EQ(Files::floatText(-0.0f), "-0");
    EXPECT_EQ(Files::floatText(1e10f), "1e+10");
    EXPECT_EQ(Files::floatText(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(Files::floatText(-std::numeric_limits<float>::infinity()), "-inf");
    // NaN is written "nan" whatever its sign.
    EXPECT_EQ(Files::floatText(std::numeric_limits<float>::quiet_NaN()), "nan");
    EXPECT_EQ(Files::floatText(-std::numeric_limits<float>::quiet_NaN()), "nan");
}

// Random parameters of every system (typical ones and any finite bits, MHZ 0
// included, which gives infinite and NaN ppm): every line in the solver's
// order, zero intensities included, and each number the solver's to the bit.
TEST(LineList, CsvAndJsonHoldTheSolversLinesToTheBit)
{
    std::mt19937 random(424242u);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_real_distribution<float> typical(-15, 15);
    for (int k = 0; k < 4000; ++k) {
        // Cycles through the four systems in turn.
        const SpinSystem system = Module1::kSystems[static_cast<std::size_t>(k % 4)].system;
        Module1::Parameters p;
        for (const Module1::ParameterField &field : Module1::kParameterFields)
            if (field.single)
                p.*field.single = k % 3 == 2 ? std::bit_cast<float>(bits(random)) : typical(random);
        // Every fiftieth set has MHZ 0, making ppm an infinity or NaN. The others draw from -1000
        // to 1000, negative fields included.
        p.MHZ = k % 50 == 0 ? 0 : std::uniform_int_distribution<std::int64_t>(-1000, 1000)(random);
        const Module1::LineList lines = Module1::solve(system, p);

        const auto table = rows(Files::lineListCsv(lines, p.MHZ));
        // One header row plus one row per line, zero-intensity lines included.
        ASSERT_EQ(table.size(), static_cast<std::size_t>(lines.N) + 1);
        for (std::size_t i = 1; i <= static_cast<std::size_t>(lines.N); ++i) {
            ASSERT_EQ(table[i].size(), 5u);
            EXPECT_EQ(table[i][0], "closed");
            EXPECT_EQ(table[i][1], std::to_string(i));
            EXPECT_EQ(bitsOf(parseFloat(table[i][2])), bitsOf(lines.x[i]));
            // The expected ppm comes from the same ppmOf the writer uses, so the two agree to the
            // bit.
            EXPECT_EQ(bitsOf(parseFloat(table[i][3])), bitsOf(Files::ppmOf(lines.x[i], p.MHZ)));
            EXPECT_EQ(bitsOf(parseFloat(table[i][4])), bitsOf(lines.y[i]));
        }

        const QJsonObject json = QJsonDocument::fromJson(Files::lineListJson(system, p, lines)).object();
        ASSERT_EQ(json[QStringLiteral("system")].toString().toStdString(), Module1::systemInfo(system).name);
        const QJsonArray list = json[QStringLiteral("lines")].toArray();
        ASSERT_EQ(list.size(), lines.N);
        for (std::size_t i = 1; i <= static_cast<std::size_t>(lines.N); ++i) {
            const QJsonObject line = list[static_cast<qsizetype>(i - 1)].toObject();
            const auto floatOf = [&](const char *key) {
                const QJsonValue value = line[QLatin1String(key)];
                // A value written as a JSON string is parsed as float text. A number is narrowed
                // from the double that Qt reads.
                return value.isString() ? parseFloat(value.toString().toStdString())
                                        : static_cast<float>(value.toDouble());
            };
            EXPECT_EQ(line[QStringLiteral("line")].toInt(), static_cast<int>(i));
            // Qt's JSON reader drops the sign of zero; the text keeps it.
            if (lines.x[i] == 0 || lines.y[i] == 0)
                continue;
            EXPECT_EQ(bitsOf(floatOf("hz")), bitsOf(lines.x[i]));
            EXPECT_EQ(bitsOf(floatOf("intensity")), bitsOf(lines.y[i]));
        }
    }
}

TEST(LineList, EveryLineBelongsToANucleus)
{
    Module1::Parameters p = Module1::defaultParameters();  // A at 1, B at 2 ppm
    const auto names = [&](SpinSystem system) {
        std::string out;
        for (std::int64_t i = 1; i <= Module1::solve(system, p).N; ++i)
            out += std::string(Module1::nucleusName(Module1::nucleusOfLine(system, p, i))) + ' ';
        return out;
    };
    // With A at 1 and B at 2 ppm, the first AB pair belongs to B. Swapping the shifts below swaps
    // the names.
    EXPECT_EQ(names(SpinSystem::AB), "B B A A ");
    EXPECT_EQ(names(SpinSystem::ABB), "A A A A B B B B ");
    // ABX has a line named with a combination of nuclei, written with the Unicode minus sign.
    EXPECT_EQ(names(SpinSystem::ABX), "A A A A B B B B X X X X A+B\u2212X X X ");
    EXPECT_EQ(names(SpinSystem::AAXX), "A A A A A A A A A A X X X X X X X X X X ");
    std::swap(p.CSA, p.CSB);
    EXPECT_EQ(names(SpinSystem::AB), "A A B B ");
    EXPECT_EQ(names(SpinSystem::ABX), "B B B B A A A A X X X X A+B\u2212X X X ");
}

// The upper pair of AB lines does lie at the larger shift, and the ABX
// lines given to A lie nearer A than B when the two are far apart.
TEST(LineList, NucleiMatchThePositions)
{
    Module1::Parameters p = Module1::defaultParameters();
    // 1 and 3 ppm at 400 MHz lie 800 Hz apart. A line at 1.01 ppm is 0.01 from A and 1.99 from B,
    // so it must belong to A.
    p.CSA = 1;
    p.CSB = 3;
    p.MHZ = 400;
    for (const SpinSystem system : {SpinSystem::AB, SpinSystem::ABX}) {
        const Module1::LineList lines = Module1::solve(system, p);
        // The first four AB lines and the first eight ABX lines are the ones given to A or B.
        for (std::int64_t i = 1; i <= (system == SpinSystem::AB ? 4 : 8); ++i) {
            const double ppm = lines.x[static_cast<std::size_t>(i)] / 400.0;
            const Module1::Nucleus nucleus = Module1::nucleusOfLine(system, p, i);
            EXPECT_EQ(nucleus,
                      std::fabs(ppm - p.CSA) < std::fabs(ppm - p.CSB) ? Module1::Nucleus::A : Module1::Nucleus::B)
                << "line " << i;
        }
    }
}

// Every row as its fields' texts joined, the way the table is documented;
// the table is written through a fixed buffer, so it is long enough here to
// cross its edge many times, and through a device it is the same bytes.
TEST(LineList, CsvWithExactAndMeasuredRowsIsTheDocumentedText)
{
    const Module1::Parameters parameters = Module1::defaultParameters();
    const Module1::LineList lines = Module1::solve(SpinSystem::AAXX, parameters);
    const Module1::ExactSpectrum exact = Module1::solveExact(SpinSystem::AAXX, parameters);
    Measured::Spectrum measured;
    measured.observeMHz = 400.13;
    // Negative zero, NaN, minus infinity, a huge value and the smallest subnormal fill the first
    // five ppm. The intensities get them in reverse order.
    const double specials[] = {-0.0, std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity(),
                               1e300, 5e-324};
    std::mt19937_64 random(7);
    for (int i = 0; i < 30000; ++i) {
        measured.ppm.push_back(i < 5 ? specials[i] : std::uniform_real_distribution<double>(-2, 14)(random));
        measured.intensity.push_back(i < 5 ? specials[4 - i]
                                           : std::uniform_real_distribution<double>(-1e6, 1e6)(random));
    }
    std::string expected = "model,line,hz,ppm,intensity\n";
    for (std::int64_t i = 1; i <= lines.N; ++i)
        expected += "closed," + std::to_string(i) + ',' + Files::floatText(lines.x[i]) + ',' +
                    Files::floatText(Files::ppmOf(lines.x[i], parameters.MHZ)) + ',' + Files::floatText(lines.y[i]) +
                    '\n';
    for (std::size_t i = 0; i < exact.lines.size(); ++i)
        expected += "exact," + std::to_string(i + 1) + ',' + Files::doubleText(exact.lines[i].hz) + ',' +
                    Files::doubleText(exact.lines[i].ppm) + ',' + Files::doubleText(exact.lines[i].intensity) + '\n';
    for (std::size_t i = 0; i < measured.ppm.size(); ++i)
        expected += "measured," + std::to_string(i + 1) + ',' + Files::doubleText(measured.ppm[i] * 400.13) + ',' +
                    Files::doubleText(measured.ppm[i]) + ',' + Files::doubleText(measured.intensity[i]) + '\n';
    // More than 2^20 bytes.
    ASSERT_GT(expected.size(), std::size_t{1} << 20);

    const QByteArray text = Files::lineListCsv(lines, parameters.MHZ, &exact, &measured);
    // EXPECT_TRUE keeps a failure from printing both megabyte texts.
    EXPECT_TRUE(text.toStdString() == expected);
    QBuffer device;
    ASSERT_TRUE(device.open(QIODevice::WriteOnly));
    // An empty message means the write succeeded.
    EXPECT_TRUE(Files::writeLineListCsv(device, lines, parameters.MHZ, &exact, &measured).isEmpty());
    EXPECT_TRUE(device.data() == text);
}

}  // namespace
