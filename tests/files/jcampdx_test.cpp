// The JCAMP-DX writer read back through the program's own reader (compressed
// and plain, 2 to 65 536 points, either direction, flat runs and steps), its
// header records and line lengths, its refusals; the CSV of a curve read
// back to the bit.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "files/jcampdx.h"
#include "measured/spectrum.h"

namespace {

// The four texts show up in HeaderRecords as the TITLE, LONG DATE, ORIGIN and OWNER records.
const Files::JcampHeader kHeader{"AA'XX' at 60 MHz, Lorentzian 1 Hz", "2026/12/13 10:20:30", "Vesmarq 2.02",
                                 "a student"};

// The seed depends on n and kind, so every curve is the same on each run and differs between
// sizes.
std::vector<double> curveOf(std::size_t n, int kind)
{
    std::mt19937 random(static_cast<unsigned>(n) + static_cast<unsigned>(kind));
    std::vector<double> y(n);
    for (std::size_t i = 0; i < n; ++i) {
        // t runs from 0 to 1. The max guards the division when n is 1, leaving t at 0.
        const double t = static_cast<double>(i) / static_cast<double>(std::max<std::size_t>(n - 1, 1));
        switch (kind) {
            case 0:  // peaks on a flat baseline (long repeats)
                // A triangle of half-width 0.01 around t = 0.3, with 1.0 at its top and 0.5 at t =
                // 0.305, and exact zeros elsewhere.
                y[i] = std::fabs(t - 0.3) < 0.01 ? 100 * (0.01 - std::fabs(t - 0.3)) : 0.0;
                break;
            case 1:  // smooth, of both signs
                // Values run between about -2.5e-3 and 4.5e-3 and cross zero.
                y[i] = std::sin(40 * t) * 3.5e-3 + 1e-3;
                break;
            default:  // noise
                y[i] = std::uniform_real_distribution<>(-1, 1)(random) * 1e6;
        }
    }
    return y;
}

// Writes the curve, checks the line lengths, reads the file back with the program's own spectrum
// reader, and compares the field, the title and every point.
void expectReadsBack(const std::vector<double> &y, double firstHz, double lastHz, double mhz, Files::JcampForm form)
{
    const Files::JcampText written = Files::jcampDx({y, firstHz, lastHz}, mhz, kHeader, form);
    ASSERT_TRUE(written.error.empty()) << written.error;
    // Every line at most 80 characters.
    std::istringstream lines(written.text);
    std::string line;
    while (std::getline(lines, line))
        ASSERT_LE(line.size(), 80u) << line;

    const Measured::ReadResult read = Measured::readSpectrum(written.text);
    ASSERT_TRUE(read.spectrum) << read.error;
    const Measured::Spectrum &s = *read.spectrum;
    EXPECT_EQ(s.observeMHz, mhz);
    EXPECT_EQ(s.title, kHeader.title);
    const std::size_t n = y.size();
    ASSERT_EQ(s.ppm.size(), n);
    ASSERT_EQ(s.intensity.size(), n);
    double largest = 0;
    for (const double v : y)
        largest = std::max(largest, std::fabs(v));
    // The test expects values stored in integer units of the largest magnitude divided by 1e9, so
    // a point may be off by half a unit. For noise up to 1e6 that unit is 1e-3 and the tolerance
    // 5e-4. The factor 1e-9 leaves room for rounding, and an all-zero curve uses a unit of 1.
    const double yFactor = largest > 0 ? largest / 1e9 : 1;
    // The file runs from high Hz to low.
    const bool reversed = lastHz > firstHz;
    const double scale = std::max(std::fabs(firstHz), std::fabs(lastHz)) / mhz;
    for (std::size_t k = 0; k < n; ++k) {
        // For a low-to-high input, the k-th point read is point n-1-k of y.
        const std::size_t i = reversed ? n - 1 - k : k;
        // The last point takes lastHz itself, as the writer is expected to, so interpolation
        // rounding at the end does not matter.
        const double hz =
            i + 1 == n ? lastHz : firstHz + (lastHz - firstHz) * static_cast<double>(i) / static_cast<double>(n - 1);
        // The ppm tolerance scales with the largest shift, e.g. 480 / 60 = 8 ppm gives 8e-12.
        ASSERT_NEAR(s.ppm[k], hz / mhz, 1e-12 * scale + 1e-15) << "point " << k << " of " << n;
        ASSERT_NEAR(s.intensity[k], y[i], 0.5 * yFactor * (1 + 1e-9)) << "point " << k << " of " << n;
    }
}

TEST(JcampDx, ReadsBackThroughTheReader)
{
    for (const Files::JcampForm form : {Files::JcampForm::Compressed, Files::JcampForm::Plain})
        for (const std::size_t n :
             {std::size_t{2}, std::size_t{3}, std::size_t{17}, std::size_t{1000}, std::size_t{65536}})
            for (const int kind : {0, 1, 2}) {
                SCOPED_TRACE(testing::Message() << n << " points, kind " << kind << ", form "
                                                << (form == Files::JcampForm::Plain ? "plain" : "compressed"));
                const std::vector<double> y = curveOf(n, kind);
                expectReadsBack(y, 480.0, -0.125, 60, form);        // high to low, as plotted
                expectReadsBack(y, 1999.5, 4000.25, 400.13, form);  // low to high: turned round
            }
}

// All zeros make the largest value 0, so the unit is 1. In the tiny case the largest magnitude is
// 3e-300, giving a unit of 3e-309, below the normal range of double.
TEST(JcampDx, AllZeroAndTinyValues)
{
    for (const Files::JcampForm form : {Files::JcampForm::Compressed, Files::JcampForm::Plain}) {
        expectReadsBack(std::vector<double>(5000, 0.0), 100, 0, 90, form);
        std::vector<double> tiny(300, 1e-300);
        tiny[7] = -3e-300;
        expectReadsBack(tiny, 1, 0, 500, form);
    }
}

TEST(JcampDx, HeaderRecords)
{
    const std::vector<double> y = curveOf(100, 1);
    const std::string text = Files::jcampDx(
                                 {
                                     y,
                                     480,
                                     0,
                                 },
                                 60, kHeader, Files::JcampForm::Compressed)
                                 .text;
    // Records with a newline must match whole. The factor and extreme records are matched by key
    // only, since their values depend on number formatting.
    for (const char *record : {"##TITLE=AA'XX' at 60 MHz, Lorentzian 1 Hz\n",
                               "##JCAMP-DX=5.01\n",
                               "##DATA TYPE=NMR SPECTRUM\n",
                               "##DATA CLASS=XYDATA\n",
                               "##ORIGIN=Vesmarq 2.02\n",
                               "##OWNER=a student\n",
                               "##LONG DATE=2026/12/13 10:20:30\n",
                               "##.OBSERVE FREQUENCY=60\n",
                               "##.OBSERVE NUCLEUS=^1H\n",
                               "##.SHIFT REFERENCE=INTERNAL, TMS, 1, 8\n",
                               "##XUNITS=HZ\n",
                               "##YUNITS=ARBITRARY UNITS\n",
                               "##FIRSTX=480\n",
                               "##LASTX=0\n",
                               "##XFACTOR=",
                               "##YFACTOR=",
                               "##FIRSTY=",
                               "##MAXY=",
                               "##MINY=",
                               "##NPOINTS=100\n",
                               "##XYDATA=(X++(Y..Y))\n"})
        EXPECT_NE(text.find(record), std::string::npos) << record;
    EXPECT_EQ(text.substr(0, 8), "##TITLE=");
    EXPECT_EQ(text.substr(text.size() - 7), "##END=\n");
    // Compressed is far smaller than plain for a smooth curve.
    const std::string plain = Files::jcampDx({y, 480, 0}, 60, kHeader, Files::JcampForm::Plain).text;
    EXPECT_LT(text.size(), plain.size());
}

TEST(JcampDx, HeaderTextsStayOnTheirLine)
{
    Files::JcampHeader header = kHeader;
    // The title holds a newline, a "$$" and 200 more characters than fit on a line.
    header.title = "two\nlines $$ and a comment " + std::string(200, 'x');
    const std::vector<double> y = curveOf(10, 1);
    const Files::JcampText written = Files::jcampDx({y, 10, 0}, 60, header, Files::JcampForm::Compressed);
    const Measured::ReadResult read = Measured::readSpectrum(written.text);
    ASSERT_TRUE(read.spectrum) << read.error;
    // The reader returns the newline and the second $ each as a space, so the title neither breaks
    // its record nor opens a comment.
    EXPECT_EQ(read.spectrum->title.substr(0, 30), "two lines $  and a comment xxx");
    std::istringstream lines(written.text);
    std::string line;
    while (std::getline(lines, line))
        EXPECT_LE(line.size(), 80u);
}

TEST(JcampDx, Refusals)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> one = {1.0};
    const std::vector<double> two = {1.0, 2.0};
    const std::vector<double> bad = {1.0, nan};
    struct Case {
        Files::CurvePoints curve;
        double mhz;
    };
    // One point, none, equal first and last Hz, a NaN Hz, a field of zero, negative or NaN, and a
    // NaN intensity are refused. So is a Hz range of 1e308 to -1e308, whose width overflows to
    // infinity.
    for (const Case &c : {Case{{one, 10, 0}, 60}, Case{{{}, 10, 0}, 60}, Case{{two, 10, 10}, 60},
                          Case{{two, nan, 0}, 60}, Case{{two, 10, 0}, 0}, Case{{two, 10, 0}, -5},
                          Case{{two, 10, 0}, nan}, Case{{bad, 10, 0}, 60}, Case{{two, 1e308, -1e308}, 60}}) {
        const Files::JcampText written = Files::jcampDx(c.curve, c.mhz, kHeader, Files::JcampForm::Compressed);
        EXPECT_TRUE(written.text.empty());
        EXPECT_FALSE(written.error.empty());
        // An error is always a single line.
        EXPECT_EQ(written.error.find('\n'), std::string::npos);
    }
    EXPECT_EQ(Files::jcampDx({one, 10, 0}, 60, kHeader, Files::JcampForm::Plain).error,
              "a JCAMP-DX spectrum needs at least two points");
}

// The whole text must be one number, so trailing characters fail the test.
double parse(const std::string &text)
{
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ptr, text.data() + text.size()) << text;
    return value;
}

TEST(CurveCsv, RowsReadBackToTheBit)
{
    // One point is allowed in CSV, unlike JCAMP-DX. It takes lastHz, since i + 1 == n for i = 0.
    for (const std::size_t n : {std::size_t{1}, std::size_t{2}, std::size_t{40000}}) {
        const std::vector<double> y = curveOf(n, 2);
        std::ostringstream out;
        ASSERT_TRUE(Files::writeCurveCsv(out, {y, 480.5, -3.25}, 60));
        std::istringstream in(out.str());
        std::string row;
        ASSERT_TRUE(std::getline(in, row));
        EXPECT_EQ(row, "ppm,hz,intensity");
        std::size_t i = 0;
        while (std::getline(in, row)) {
            ASSERT_LT(i, n);
            const std::size_t a = row.find(',');
            const std::size_t b = row.find(',', a + 1);
            const double hz =
                i + 1 == n ? -3.25 : 480.5 + (-3.25 - 480.5) * static_cast<double>(i) / static_cast<double>(n - 1);
            // Exact equality requires each value to be written with enough digits to read back the
            // same double, and Hz to be computed the way this test computes it.
            EXPECT_EQ(parse(row.substr(0, a)), hz / 60);
            EXPECT_EQ(parse(row.substr(a + 1, b - a - 1)), hz);
            EXPECT_EQ(parse(row.substr(b + 1)), y[i]);
            ++i;
        }
        EXPECT_EQ(i, n);
        EXPECT_EQ(out.str().back(), '\n');
    }
    std::ostringstream none;
    // An empty curve and a zero field are refused, and nothing reaches the stream.
    EXPECT_FALSE(Files::writeCurveCsv(none, {{}, 0, 1}, 60));
    EXPECT_FALSE(Files::writeCurveCsv(none, {std::vector<double>{1.0, 2.0}, 0, 1}, 0));
    EXPECT_TRUE(none.str().empty());
}

}  // namespace
