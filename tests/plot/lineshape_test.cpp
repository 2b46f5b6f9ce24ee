// Physical line shapes: areas against the analytic integral of each profile,
// peak heights and half heights against the textbook formulas, the fast sums
// against a long double sum line by line, the width in Hz kept under zoom,
// and every peak and valley seen in the per-column reduction.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "plot/lineshape.h"

namespace {

using Plot::ColumnRange;
using Plot::LineShape;
using Plot::SpectrumLine;

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Each profile written out in long double from its definition by the FWHM.
long double lorentzianOracle(long double fwhm, long double t)
{
    const long double g = fwhm / 2;
    return g / (kPi * (t * t + g * g));
}

long double gaussianOracle(long double fwhm, long double t)
{
    const long double sigma = fwhm / (2 * std::sqrt(2 * std::log(2.0L)));
    return std::exp(-t * t / (2 * sigma * sigma)) / (sigma * std::sqrt(2 * kPi));
}

long double oracle(const std::vector<SpectrumLine> &lines, const LineShape &shape, long double x, bool absolute = false)
{
    long double sum = 0;
    for (const SpectrumLine &line : lines) {
        const long double t = x - line.hz;
        const long double a = absolute ? std::fabs(line.intensity) : line.intensity;
        sum += a * (shape.lorentzianFraction * lorentzianOracle(shape.fwhmHz, t) +
                    (1 - shape.lorentzianFraction) * gaussianOracle(shape.fwhmHz, t));
    }
    return sum;
}

// The integral of a unit line's profile from -r to r.
double areaWithin(const LineShape &shape, double r)
{
    const double g = shape.fwhmHz / 2;
    const double sigma = shape.fwhmHz / (2 * std::sqrt(2 * std::numbers::ln2));
    return shape.lorentzianFraction * 2 / std::numbers::pi * std::atan(r / g) +
           (1 - shape.lorentzianFraction) * std::erf(r / (sigma * std::sqrt(2.0)));
}

const LineShape kShapes[] = {Plot::lorentzian(1), Plot::gaussian(1), Plot::pseudoVoigt(1, 0.3)};

TEST(LineShape, AreaEqualsIntensity)
{
    // Simpson's rule over +-40 widths at 64 points per width, against the
    // analytic integral of the profile over the same window; the Lorentzian's
    // tails beyond it are the analytic remainder, so the whole area follows.
    for (const double fwhm : {0.01, 1.0, 100.0})
        for (const double fraction : {1.0, 0.0, 0.3}) {
            const LineShape shape{fwhm, fraction};
            const std::vector<SpectrumLine> lines = {{100.0, 2.5}};
            const double r = 40 * fwhm;
            const std::size_t intervals = 2 * 40 * 64;
            const std::vector<double> y = Plot::sampleCurve(lines, shape, 100 - r, 100 + r, intervals + 1);
            ASSERT_EQ(y.size(), intervals + 1);
            const double h = 2 * r / intervals;
            double sum = y.front() + y.back();
            for (std::size_t i = 1; i < intervals; ++i)
                sum += (i % 2 ? 4 : 2) * y[i];
            const double area = sum * h / 3;
            EXPECT_NEAR(area / (2.5 * areaWithin(shape, r)), 1.0, 1e-7) << fwhm << " " << fraction;
        }
    // Several lines: the area is the sum of the intensities (here 1 + 2 + 3 =
    // the six protons of an AA'XX'-like pattern doubled), Gaussians of 2 Hz,
    // whose tails are negligible 40 Hz out.
    const std::vector<SpectrumLine> lines = {{-3, 1}, {0, 2}, {4, 3}};
    const std::vector<double> y = Plot::sampleCurve(lines, Plot::gaussian(2), -60, 60, 4801);
    double sum = 0;
    for (std::size_t i = 0; i + 1 < y.size(); ++i)
        sum += (y[i] + y[i + 1]) / 2 * (120.0 / 4800);
    EXPECT_NEAR(sum, 6.0, 1e-9);
}

TEST(LineShape, PeakAndHalfHeights)
{
    const double intensity = 3;
    for (const double fwhm : {0.01, 0.7, 100.0}) {
        const std::vector<SpectrumLine> lines = {{250, intensity}};
        const double lorentzPeak = 2 / (std::numbers::pi * fwhm) * intensity;
        const double gaussPeak = 2 * std::sqrt(std::numbers::ln2 / std::numbers::pi) / fwhm * intensity;
        EXPECT_NEAR(Plot::curveValue(lines, Plot::lorentzian(fwhm), 250), lorentzPeak, 1e-12 * lorentzPeak);
        EXPECT_NEAR(Plot::curveValue(lines, Plot::gaussian(fwhm), 250), gaussPeak, 1e-12 * gaussPeak);
        EXPECT_NEAR(Plot::peakHeight(Plot::lorentzian(fwhm)) * intensity, lorentzPeak, 1e-12 * lorentzPeak);
        // Sampled: the middle of 3 points lies on the line; the outer two at
        // half the width on either side, at half the height.
        for (const LineShape &shape : {Plot::lorentzian(fwhm), Plot::gaussian(fwhm)}) {
            const std::vector<double> y = Plot::sampleCurve(lines, shape, 250 - fwhm / 2, 250 + fwhm / 2, 3);
            const double peak = shape.lorentzianFraction == 1 ? lorentzPeak : gaussPeak;
            ASSERT_EQ(y.size(), 3u);
            EXPECT_NEAR(y[1], peak, 1e-9 * peak);
            EXPECT_NEAR(y[0], peak / 2, 1e-9 * peak);
            EXPECT_NEAR(y[2], peak / 2, 1e-9 * peak);
        }
    }
}

TEST(LineShape, PseudoVoigtMixesTheTwoShapes)
{
    std::mt19937 random(7);
    std::vector<SpectrumLine> lines;
    for (int i = 0; i < 40; ++i)
        lines.push_back(
            {std::uniform_real_distribution<>(0, 300)(random), std::uniform_real_distribution<>(0.1, 2)(random)});
    const auto l = Plot::sampleCurve(lines, Plot::lorentzian(2), 300, 0, 3001);
    const auto g = Plot::sampleCurve(lines, Plot::gaussian(2), 300, 0, 3001);
    // The ends of the mix are the pure shapes, to the bit.
    EXPECT_EQ(Plot::sampleCurve(lines, Plot::pseudoVoigt(2, 1), 300, 0, 3001), l);
    EXPECT_EQ(Plot::sampleCurve(lines, Plot::pseudoVoigt(2, 0), 300, 0, 3001), g);
    const auto v = Plot::sampleCurve(lines, Plot::pseudoVoigt(2, 0.25), 300, 0, 3001);
    ASSERT_EQ(v.size(), l.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        EXPECT_NEAR(v[i], 0.25 * l[i] + 0.75 * g[i], 1e-12 * (l[i] + g[i])) << i;
}

// The fast sums against a long double sum line by line, for many lines in
// and around the window (some far outside, whose tails reach in), at every
// sampled point: within 1e-7 of the curve of the absolute intensities there
// or 1e-9 of the tallest line's peak.
TEST(LineShape, FastSumsMatchTheSumLineByLine)
{
    std::mt19937 random(11);
    for (const int count : {3, 60, 2000})
        for (const double fwhm : {0.01, 0.5, 30.0})
            for (const double fraction : {1.0, 0.6, 0.0}) {
                std::vector<SpectrumLine> lines;
                for (int i = 0; i < count; ++i)
                    lines.push_back({std::uniform_real_distribution<>(-700, 1200)(random),
                                     std::uniform_real_distribution<>(-0.2, 2)(random)});
                lines.push_back({1e6, 5});  // far beyond the window
                const LineShape shape{fwhm, fraction};
                const std::size_t points = 4097;
                const double first = 480;
                const double last = -5;
                const std::vector<double> y = Plot::sampleCurve(lines, shape, first, last, points);
                ASSERT_EQ(y.size(), points);
                const double floor = 1e-9 * 5 * Plot::peakHeight(shape);
                const std::size_t stride = count > 100 ? 31 : 3;
                for (std::size_t i = 0; i < points; i += stride) {
                    const long double x = first + (last - first) * static_cast<long double>(i) / (points - 1);
                    const double exact = static_cast<double>(oracle(lines, shape, x));
                    const double scale = static_cast<double>(oracle(lines, shape, x, true));
                    ASSERT_NEAR(y[i], exact, std::max(1e-7 * scale, floor))
                        << count << " lines, FWHM " << fwhm << ", fraction " << fraction << ", point " << i;
                }
            }
}

// The half-height width, in points, of the one peak of a sampled curve.
double widthInPoints(const std::vector<double> &y)
{
    const auto top = std::max_element(y.begin(), y.end());
    const double half = *top / 2;
    auto crossing = [&](std::ptrdiff_t from, std::ptrdiff_t direction) {
        std::ptrdiff_t i = from;
        while (y[static_cast<std::size_t>(i + direction)] > half)
            i += direction;
        const double a = y[static_cast<std::size_t>(i)];
        const double b = y[static_cast<std::size_t>(i + direction)];
        return static_cast<double>(i) + static_cast<double>(direction) * (a - half) / (a - b);
    };
    const auto peak = top - y.begin();
    return crossing(peak, 1) - crossing(peak, -1);
}

TEST(LineShape, WidthInHzIsKeptUnderZoom)
{
    // The same line over a window and over one ten times narrower, with the
    // same number of points: ten times as many points across its width.
    for (const LineShape &shape : kShapes) {
        const std::vector<SpectrumLine> lines = {{120, 1}};
        const double wide = widthInPoints(Plot::sampleCurve(lines, shape, 220, 20, 2001));
        const double narrow = widthInPoints(Plot::sampleCurve(lines, shape, 130, 110, 2001));
        EXPECT_NEAR(wide, 10.0, 0.02);  // 1 Hz at 10 points per Hz
        EXPECT_NEAR(narrow / wide, 10.0, 0.01);
    }
}

TEST(LineShape, SamplePointCount)
{
    // At least 5 per width and one per column (plus the far edge).
    EXPECT_EQ(Plot::samplePointCount(Plot::lorentzian(1), 0, 480, 3840), 3841u);
    EXPECT_EQ(Plot::samplePointCount(Plot::lorentzian(0.1), 0, 480, 3840), 24001u);
    EXPECT_EQ(Plot::samplePointCount(Plot::gaussian(0.01), 0, 4000, 800), 2000001u);
    EXPECT_EQ(Plot::samplePointCount(Plot::gaussian(0.01), 0, 1e9, 800), Plot::kMaxSamplePoints);
    EXPECT_EQ(Plot::samplePointCount(Plot::gaussian(0.01), 5, 5, 800), 0u);
    EXPECT_EQ(Plot::samplePointCount(LineShape{0.001, 1}, 0, 10, 800), 0u);
}

// The lowest and highest value of the curve within each column, found by
// brute force: 400 points per column, and 401 points over two widths around
// each line's position (where merged peaks of narrow lines have their tops),
// the best of them then narrowed down by ternary search.
std::vector<ColumnRange> bruteColumns(const std::vector<SpectrumLine> &lines, const LineShape &shape, double left,
                                      double right, int columns)
{
    std::vector<ColumnRange> out(static_cast<std::size_t>(columns));
    const double perColumn = (right - left) / columns;
    const auto value = [&](double hz) { return static_cast<double>(oracle(lines, shape, hz)); };
    for (int c = 0; c < columns; ++c) {
        ColumnRange &r = out[static_cast<std::size_t>(c)];
        const double a = left + c * perColumn;
        const double b = left + (c + 1) * perColumn;
        std::vector<double> at;
        for (int k = 0; k <= 400; ++k)
            at.push_back(a + k / 400.0 * (b - a));
        for (const SpectrumLine &line : lines)
            for (int k = -200; k <= 200; ++k) {
                const double hz = line.hz + k * shape.fwhmHz / 200;
                if ((hz - a) * (hz - b) <= 0)
                    at.push_back(hz);
            }
        std::sort(at.begin(), at.end());
        std::vector<double> v(at.size());
        for (std::size_t i = 0; i < at.size(); ++i)
            v[i] = value(at[i]);
        const auto refine = [&](bool highest) {
            std::size_t best = 0;
            for (std::size_t i = 0; i < at.size(); ++i)
                if (highest ? v[i] > v[best] : v[i] < v[best])
                    best = i;
            double lo = at[best == 0 ? 0 : best - 1];
            double hi = at[std::min(best + 1, at.size() - 1)];
            double extreme = v[best];
            for (int step = 0; step < 100; ++step) {
                const double m1 = lo + (hi - lo) / 3;
                const double m2 = hi - (hi - lo) / 3;
                const double f1 = value(m1);
                const double f2 = value(m2);
                extreme = highest ? std::max({extreme, f1, f2}) : std::min({extreme, f1, f2});
                if (highest ? f1 < f2 : f1 > f2)
                    lo = m1;
                else
                    hi = m2;
            }
            return extreme;
        };
        r.high = refine(true);
        r.low = refine(false);
        r.centre = value(left + (c + 0.5) * perColumn);
    }
    return out;
}

TEST(LineShape, EveryPeakIsSeenInTheColumns)
{
    // Two lines 0.01 Hz wide, 1 Hz apart, in a 4000 Hz window at 800 pixels
    // (5 Hz per column): across a column edge, each column shows its own
    // peak's full height; inside one column, the column reaches from the
    // valley between them (nearly the baseline) to the taller peak.
    const LineShape shape = Plot::lorentzian(0.01);
    const double peak = Plot::peakHeight(shape);
    {
        // Column 399 spans 2005..2000 Hz, column 400 2000..1995 Hz.
        const std::vector<SpectrumLine> lines = {{2000.5, 1}, {1999.5, 0.5}};
        const std::vector<ColumnRange> c = Plot::columnRanges(lines, shape, 4000, 0, 800);
        ASSERT_EQ(c.size(), 800u);
        EXPECT_NEAR(c[399].high, static_cast<double>(oracle(lines, shape, 2000.5)), 1e-6 * peak);
        EXPECT_NEAR(c[400].high, static_cast<double>(oracle(lines, shape, 1999.5)), 1e-6 * peak);
        EXPECT_GT(c[399].high, 0.99 * peak);
        EXPECT_GT(c[400].high, 0.49 * peak);
    }
    {
        const std::vector<SpectrumLine> lines = {{2002.0, 1}, {2003.0, 0.5}};
        const std::vector<ColumnRange> c = Plot::columnRanges(lines, shape, 4000, 0, 800);
        const ColumnRange &both = c[399];
        EXPECT_NEAR(both.high, static_cast<double>(oracle(lines, shape, 2002.0)), 1e-6 * peak);
        EXPECT_LT(both.low, 1e-3 * peak);
        // The centre (2002.5 Hz) lies in the valley.
        EXPECT_NEAR(both.centre, static_cast<double>(oracle(lines, shape, 2002.5)), 1e-7 * peak);
    }
}

TEST(LineShape, ColumnsMatchBruteForce)
{
    std::mt19937 random(5);
    for (const LineShape &shape :
         {Plot::lorentzian(0.3), Plot::gaussian(0.05), Plot::pseudoVoigt(2, 0.5), Plot::lorentzian(0.01)}) {
        std::vector<SpectrumLine> lines;
        for (int i = 0; i < 25; ++i)
            lines.push_back(
                {std::uniform_real_distribution<>(50, 70)(random), std::uniform_real_distribution<>(0.2, 1)(random)});
        const int columns = 120;
        const std::vector<ColumnRange> fast = Plot::columnRanges(lines, shape, 72, 48, columns);
        const std::vector<ColumnRange> brute = bruteColumns(lines, shape, 72, 48, columns);
        ASSERT_EQ(fast.size(), brute.size());
        const double scale = Plot::peakHeight(shape);
        for (int c = 0; c < columns; ++c) {
            const ColumnRange &f = fast[static_cast<std::size_t>(c)];
            const ColumnRange &b = brute[static_cast<std::size_t>(c)];
            // Both find the extremes to far better than a pixel of the
            // tallest peak.
            EXPECT_NEAR(f.high, b.high, 1e-7 * scale) << "column " << c << " FWHM " << shape.fwhmHz;
            EXPECT_NEAR(f.low, b.low, 1e-7 * scale) << "column " << c << " FWHM " << shape.fwhmHz;
            EXPECT_NEAR(f.centre, b.centre, 1e-7 * b.high + 1e-12) << "column " << c;
        }
    }
}

// Many overlapping Gaussians: their extremes are sought on a table of the
// sum rather than line by line, and still land where brute force finds them.
TEST(LineShape, DenseGaussianColumnsMatchBruteForce)
{
    std::mt19937 random(7);
    for (const LineShape &shape : {Plot::gaussian(1.0), Plot::pseudoVoigt(1.0, 0.3)}) {
        std::vector<SpectrumLine> lines;
        for (int i = 0; i < 80; ++i)
            lines.push_back(
                {std::uniform_real_distribution<>(56, 64)(random), std::uniform_real_distribution<>(0.2, 1)(random)});
        const int columns = 60;
        const std::vector<ColumnRange> fast = Plot::columnRanges(lines, shape, 68, 52, columns);
        const std::vector<ColumnRange> brute = bruteColumns(lines, shape, 68, 52, columns);
        ASSERT_EQ(fast.size(), brute.size());
        const double scale = Plot::peakHeight(shape) * 10;
        for (int c = 0; c < columns; ++c) {
            const ColumnRange &f = fast[static_cast<std::size_t>(c)];
            const ColumnRange &b = brute[static_cast<std::size_t>(c)];
            EXPECT_NEAR(f.high, b.high, 1e-7 * scale) << "column " << c;
            EXPECT_NEAR(f.low, b.low, 1e-7 * scale) << "column " << c;
            EXPECT_NEAR(f.centre, b.centre, 1e-7 * scale) << "column " << c;
        }
    }
}

TEST(LineShape, ColumnsInEitherDirection)
{
    const std::vector<SpectrumLine> lines = {{10, 1}, {13, 2}, {30, 0.5}};
    const auto down = Plot::columnRanges(lines, Plot::lorentzian(1), 40, 0, 100);
    auto up = Plot::columnRanges(lines, Plot::lorentzian(1), 0, 40, 100);
    ASSERT_EQ(down.size(), up.size());
    std::reverse(up.begin(), up.end());
    for (std::size_t c = 0; c < up.size(); ++c) {
        EXPECT_NEAR(down[c].high, up[c].high, 1e-9 * down[c].high);
        EXPECT_NEAR(down[c].low, up[c].low, 1e-9 * down[c].high);
    }
}

TEST(LineShape, RefusedInputsGiveNothing)
{
    const std::vector<SpectrumLine> lines = {{1, 1}};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const LineShape &bad : {LineShape{0.001, 1}, LineShape{101, 1}, LineShape{1, -0.1}, LineShape{1, 1.5},
                                 LineShape{nan, 1}, LineShape{1, nan}}) {
        EXPECT_FALSE(Plot::isValid(bad));
        EXPECT_TRUE(Plot::sampleCurve(lines, bad, 0, 10, 10).empty());
        EXPECT_TRUE(Plot::columnRanges(lines, bad, 10, 0, 10).empty());
        EXPECT_EQ(Plot::curveValue(lines, bad, 1), 0);
    }
    const LineShape ok = Plot::lorentzian(1);
    EXPECT_TRUE(Plot::sampleCurve(lines, ok, 0, inf, 10).empty());
    EXPECT_TRUE(Plot::sampleCurve(lines, ok, -1e308, 1e308, 10).empty());
    EXPECT_TRUE(Plot::sampleCurve(lines, ok, 0, 10, Plot::kMaxSamplePoints + 1).empty());
    EXPECT_TRUE(Plot::columnRanges(lines, ok, 5, 5, 10).empty());
    EXPECT_TRUE(Plot::columnRanges(lines, ok, 10, 0, 0).empty());
    EXPECT_TRUE(Plot::columnRanges(lines, ok, 10, 0, Plot::kMaxColumns + 1).empty());
    // Lines that are not finite are left out; no lines give a flat zero.
    const std::vector<SpectrumLine> odd = {{nan, 1}, {inf, 1}, {3, nan}, {1, 1}};
    EXPECT_EQ(Plot::sampleCurve(odd, ok, 0, 10, 11), Plot::sampleCurve(lines, ok, 0, 10, 11));
    EXPECT_EQ(Plot::sampleCurve({}, ok, 0, 10, 3), std::vector<double>(3, 0.0));
    EXPECT_EQ(Plot::sampleCurve(lines, ok, 2, 2, 1).size(), 1u);
    EXPECT_NEAR(Plot::sampleCurve(lines, ok, 2, 2, 1)[0], Plot::curveValue(lines, ok, 2), 1e-15);
}

}  // namespace
