// Worked examples, invariances and degenerate inputs of the four solvers.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "simulation/module1.h"

namespace {

using Lines = std::vector<std::pair<float, float>>;  // (x, y) of lines 1..N

using System = Module1::SpinSystem;

// Defaults of every solver input. A designated initializer such as {.mhz = 300} overrides only the
// fields it names, so each example lists only what differs. Shifts are scaled by mhz: the defaults
// put 1 and 2 at 60 and 120 Hz.
struct Params {
    float csa = 1, csb = 2, csx = 6, j = 7;
    float jax = 0, jbx = 0;               // ABX
    float jaa = 13, jxx = 13, jaxp = 12;  // AA'XX'
    // Signed 64-bit, so the extreme-input test can pass both ends of the int64 range.
    std::int64_t mhz = 60;
};

// Copies each Params field into its own Module1::Parameters field and returns the solver's whole
// LineList, so tests can also read CSD as well as the lines.
Module1::LineList solved(System system, const Params &p)
{
    Module1::Parameters parameters;
    parameters.CSA = p.csa;
    parameters.CSB = p.csb;
    parameters.CSX = p.csx;
    parameters.JCOUPLE = p.j;
    parameters.JCOUPLEAX = p.jax;
    parameters.JCOUPLEBX = p.jbx;
    parameters.JCOUPLEAAPRIME = p.jaa;
    parameters.JCOUPLEXXPRIME = p.jxx;
    parameters.JCOUPLEAXPRIME = p.jaxp;
    parameters.MHZ = p.mhz;
    return Module1::solve(system, parameters);
}

// The LineList is 1-based: entries 1 through N are read and slot 0 is skipped. Element i of the
// result is therefore line i + 1.
Lines run(System system, const Params &p)
{
    const Module1::LineList solution = solved(system, p);
    Lines lines;
    for (std::size_t i = 1; i <= static_cast<std::size_t>(solution.N); ++i)
        lines.emplace_back(solution.x[i], solution.y[i]);
    return lines;
}

// Worked examples, given to four decimals; the whole and half numbers among
// them are exact in float and are compared exactly.
struct Example {
    // Used only to build the gtest name of the instantiated case.
    const char *name;
    System system;
    Params params;
    // Expected positions and intensities in line order, one entry per line.
    std::vector<double> x, y;
    std::vector<std::size_t> roundedY = {};  // lines whose y only rounds to a whole number
    bool wholeNumbersExact = true;           // false where an input such as 2.2 is not exact in float
};

// The AB, ABB, ABX and AA'XX' cases have 4, 8, 15 and 20 lines; the extreme-input test expects the
// same counts.
const Example kExamples[] = {
    {"AB defaults", System::AB, {}, {123.7035, 116.7035, 63.2965, 56.2965}, {0.8841, 1.1159, 1.1159, 0.8841}},
    {"AB at 300 MHz",
     System::AB,
     {.mhz = 300},
     {603.5408, 596.5408, 303.4592, 296.4592},
     {0.9767, 1.0233, 1.0233, 0.9767}},
    {"AB strongly coupled",
     System::AB,
     {.csa = 1.5f, .csb = 1.6f, .j = 10, .mhz = 100},
     {167.0711, 157.0711, 152.9289, 142.9289},
     {0.2929, 1.7071, 1.7071, 0.2929}},
    {"AB equal shifts", System::AB, {.csa = 1, .csb = 1}, {67, 60, 60, 53}, {0, 2, 2, 0}},
    {"ABB defaults",
     System::ABB,
     {},
     {127.3835, 120.8139, 120, 113.4304, 63.4532, 63.1165, 56.5468, 56.0696},
     {0.7881, 0.9603, 1, 1.2516, 2.2515, 2.2119, 1.7881, 1.7484}},
    {"ABB equal shifts",
     System::ABB,
     {.csa = 1, .csb = 1},
     {70.5, 70.5, 60, 60, 60, 60, 60, 49.5},
     {0, 0, 1, 3, 4, 3, 1, 0}},
    {"ABX textbook",
     System::ABX,
     {.jax = 13, .jbx = 12},
     {50.2948, 62.2982, 57.2948, 69.2982, 110.2052, 123.2018, 117.2052, 130.2018, 347.5, 360.4966, 359.5034, 372.5,
      -180, 299.5930, 420.4070},
     {0.8832, 0.8851, 1.1168, 1.1149, 1.1168, 1.1149, 0.8832, 0.8851, 1, 1.0000, 1.0000, 1, 0, 0.0000, 0.0000},
     {10, 11, 14, 15}},
    {"ABX strongly coupled",
     System::ABX,
     {.csa = 2.2f, .csb = 2, .j = 10, .jax = 6, .jbx = 3},
     {111.5, 114.8498, 121.5, 124.8498, 126, 131.6501, 136, 141.6501, 355.5, 361.1501, 358.8499, 364.5, -108, 344.3499,
      375.6501},
     {0.3103, 0.4048, 1.6897, 1.5952, 1.6897, 1.5952, 0.3103, 0.4048, 1, 0.9962, 0.9962, 1, 0, 0.0038, 0.0038},
     {},
     false},
    // The two N lines of each half carry intensity 4 (twice the K and M pairs).
    {"AA'XX' textbook",
     System::AAXX,
     {},
     {69.5,  50.5,  86.2382,  60.2382,  59.7618,  33.7618,  62.5,  62.5,  57.5,  57.5,
      369.5, 350.5, 386.2382, 360.2382, 359.7618, 333.7618, 362.5, 362.5, 357.5, 357.5},
     {4, 4, 0.0180, 1.9820, 1.9820, 0.0180, 1, 1, 1, 1, 4, 4, 0.0180, 1.9820, 1.9820, 0.0180, 1, 1, 1, 1}},
    {"AA'XX' unequal J(AA') and J(XX')",
     System::AAXX,
     {.csa = 2, .jaa = 13, .jxx = 9, .jaxp = 2},
     {124.5, 115.5, 142.2805, 120.2805, 119.7195, 97.7195,  125.2016, 121.2016, 118.7984, 114.7984,
      364.5, 355.5, 382.2805, 360.2805, 359.7195, 337.7195, 365.2016, 361.2016, 358.7984, 354.7984},
     {4, 4, 0.0249, 1.9751, 1.9751, 0.0249, 0.3753, 1.6247, 1.6247, 0.3753,
      4, 4, 0.0249, 1.9751, 1.9751, 0.0249, 0.3753, 1.6247, 1.6247, 0.3753}},
    {"AA'XX' K = L = 0 guard",
     System::AAXX,
     {.csa = 2, .jaa = 5, .jxx = -5, .jaxp = 7},
     {127, 113, 120, 120, 120, 120, 130, 120, 120, 110, 367, 353, 360, 360, 360, 360, 370, 360, 360, 350},
     {4, 4, 1, 1, 1, 1, 0, 2, 2, 0, 4, 4, 1, 1, 1, 1, 0, 2, 2, 0}},
};

// An empty fixture; TEST_P and INSTANTIATE_TEST_SUITE_P need a TestWithParam type.
class WorkedExample : public testing::TestWithParam<Example> {};

TEST_P(WorkedExample, MatchesToTheGivenDecimals)
{
    const Example &e = GetParam();
    const Lines lines = run(e.system, e.params);
    ASSERT_EQ(lines.size(), e.x.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        // roundedY holds 1-based line numbers, so the 0-based index is shifted by one.
        const bool roundedY = std::count(e.roundedY.begin(), e.roundedY.end(), i + 1) > 0;
        // True only for whole and half numbers. For 70.5, round(141) / 2 = 70.5 holds; for
        // 123.7035, round(247.407) / 2 = 123.5 fails.
        const auto isHalfInteger = [](double v) { return v == std::round(v * 2) / 2; };
        // An exact float comparison is made only when every input of the example is exact in
        // float.
        if (e.wholeNumbersExact && isHalfInteger(e.x[i])) {
            EXPECT_EQ(lines[i].first, static_cast<float>(e.x[i]));
        }
        if (e.wholeNumbersExact && isHalfInteger(e.y[i]) && !roundedY) {
            EXPECT_EQ(lines[i].second, static_cast<float>(e.y[i]));
        }
        // The tolerance is half a unit in the fourth decimal plus a relative part for float
        // rounding. At x = 603.5408 it is 0.5e-4 + 6.035e-4 = 6.535e-4.
        EXPECT_NEAR(lines[i].first, e.x[i], 0.5e-4 + 1e-6 * std::fabs(e.x[i]));
        // The intensities stay at most 4, so no relative term is added.
        EXPECT_NEAR(lines[i].second, e.y[i], 0.5e-4);
    }
}

// Each case is named from Example::name, with every non-alphanumeric character turned into '_';
// gtest accepts only letters, digits and underscores. "AA'XX' textbook" becomes "AA_XX__textbook".
INSTANTIATE_TEST_SUITE_P(Solvers, WorkedExample, testing::ValuesIn(kExamples),
                         [](const testing::TestParamInfo<Example> &info) {
                             std::string name = info.param.name;
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

TEST(AB, SeparationAndIntensitySum)
{
    const Lines lines = run(System::AB, {});
    // C = sqrt(60^2 + 7^2) rounded to float: 60.40695.
    EXPECT_NEAR(lines[0].first - lines[2].first, 60.40695f, 2e-5f);
    // The four intensities add up to 4.
    EXPECT_NEAR(lines[0].second + lines[1].second + lines[2].second + lines[3].second, 4.0f, 1e-6f);
}

TEST(AB, FirstOrderLimitsAndZeroCoupling)
{
    // J = 0: two lines of intensity 2, each pair coinciding.
    const Lines lines = run(System::AB, {.j = 0});
    EXPECT_EQ(lines[0].first, lines[1].first);
    EXPECT_EQ(lines[2].first, lines[3].first);
    // Both positions are the shifts times mhz, 2 x 60 and 1 x 60, and are exact in float.
    EXPECT_EQ(lines[0].first, 120.0f);
    EXPECT_EQ(lines[2].first, 60.0f);
    for (const auto &l : lines)
        EXPECT_EQ(l.second, 1.0f);
}

// Only |A - B| and the mean enter: exchanging A and B changes nothing.
TEST(Solvers, ExchangingAAndBGivesTheSameList)
{
    // AA'XX' is left out: csb has no influence there (see ShiftOfBHasNoInfluence), so the swap
    // would move A alone.
    for (System s : {System::AB, System::ABB, System::ABX}) {
        const Params p{.csa = 1.37f, .csb = 2.91f, .j = 6.3f, .jax = 11.2f, .jbx = 4.1f, .mhz = 90};
        Params q = p;
        std::swap(q.csa, q.csb);
        // Vector equality compares each float pair exactly, so the two lists must agree to the
        // bit.
        EXPECT_EQ(run(s, p), run(s, q)) << "system " << static_cast<int>(s);
        EXPECT_EQ(solved(s, p).CSD, solved(s, q).CSD) << "system " << static_cast<int>(s);
    }
}

// The sign of J permutes the lines but keeps the set of (position, intensity).
TEST(Solvers, SignOfJKeepsTheSetOfLines)
{
    for (System s : {System::AB, System::ABB}) {
        Lines plus = run(s, {.j = 7});
        Lines minus = run(s, {.j = -7});
        // Pairs sort by position, then by intensity, so lines listed in a different order still
        // pair up.
        std::sort(plus.begin(), plus.end());
        std::sort(minus.begin(), minus.end());
        ASSERT_EQ(plus.size(), minus.size());
        for (std::size_t i = 0; i < plus.size(); ++i) {
            EXPECT_NEAR(plus[i].first, minus[i].first, 1e-4);
            EXPECT_NEAR(plus[i].second, minus[i].second, 1e-5);
        }
    }
    const Lines minus = run(System::ABB, {.j = -7});
    EXPECT_NEAR(minus[0].first, 113.4304, 1e-4);
    EXPECT_NEAR(minus[0].second, 1.2516, 1e-4);
    EXPECT_NEAR(minus[3].first, 127.3835, 1e-4);
    EXPECT_NEAR(minus[3].second, 0.7881, 1e-4);
}

// CSD is |A - B| from ABB and ABX, the separation their closed forms use; AB
// and AA'XX' give 0.
TEST(Solvers, CsdComesFromAbbAndAbx)
{
    // 3 - 1.25 = 1.75 is exact in float, so CSD is compared exactly. The last check gives the
    // shifts in the other order.
    const Params p{.csa = 3, .csb = 1.25f};
    EXPECT_EQ(solved(System::AB, p).CSD, 0.0f);
    EXPECT_EQ(solved(System::AAXX, p).CSD, 0.0f);
    EXPECT_EQ(solved(System::ABB, p).CSD, 1.75f);
    EXPECT_EQ(solved(System::ABX, p).CSD, 1.75f);
    EXPECT_EQ(solved(System::ABB, {.csa = 1.25f, .csb = 3}).CSD, 1.75f);
}

TEST(ABB, ZeroCouplingGivesFirstOrderLines)
{
    const Lines lines = run(System::ABB, {.j = 0});
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].first, 120.0f);
        EXPECT_EQ(lines[i].second, 1.0f);
        EXPECT_EQ(lines[i + 4].first, 60.0f);
        EXPECT_EQ(lines[i + 4].second, 2.0f);
    }
}

// With mhz = 0, both shifts scale to 0 Hz and only J is left. The result is the "ABB equal shifts"
// pattern moved down by 60: 70.5 becomes 10.5 and 49.5 becomes -10.5.
TEST(ABB, ZeroFrequencyGivesTheEqualShiftPatternAboutZero)
{
    const Lines lines = run(System::ABB, {.mhz = 0});
    const float want[] = {10.5f, 10.5f, 0, 0, 0, 0, 0, -10.5f};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(lines[i].first, want[i]) << i;
}

TEST(ABX, ZeroCouplingAB)
{
    const Lines lines = run(System::ABX, {.j = 0, .jax = 13, .jbx = 12});
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(lines[i].second, 1.0f) << i;
    EXPECT_EQ(lines[9].second, 1.0f);
    EXPECT_EQ(lines[10].second, 1.0f);
    EXPECT_EQ(lines[13].second, 0.0f);
    EXPECT_EQ(lines[14].second, 0.0f);
}

// With equal shifts CSD is 0, yet the AB-part intensities stop at 0.0025 and 1.9975 rather than
// reaching 0 and 2.
TEST(ABX, EqualShiftsCollapseTowardsTheCommonShift)
{
    const Params p{.csa = 1, .csb = 1, .jax = 13, .jbx = 12};
    const Lines lines = run(System::ABX, p);
    EXPECT_EQ(solved(System::ABX, p).CSD, 0.0f);
    std::vector<float> ab;
    for (int i = 0; i < 8; ++i)
        ab.push_back(lines[i].second);
    EXPECT_NEAR(*std::min_element(ab.begin(), ab.end()), 0.0025, 1e-4);
    EXPECT_NEAR(*std::max_element(ab.begin(), ab.end()), 1.9975, 1e-4);
}

TEST(ABX, IntensitySums)
{
    const Lines lines = run(System::ABX, {.csa = 2.2f, .csb = 2, .j = 10, .jax = 6, .jbx = 3});
    double ab = 0, xpart = 0;
    for (int i = 0; i < 8; ++i)
        ab += lines[i].second;
    for (int i = 8; i < 15; ++i)
        xpart += lines[i].second;
    // From that example: 0.3103 + 0.4048 + 1.6897 + 1.5952, taken twice, is 8. The X lines give 1
    // + 0.9962 + 0.9962 + 1 + 0 + 0.0038 + 0.0038 = 4.
    EXPECT_NEAR(ab, 8, 1e-5);
    EXPECT_NEAR(xpart, 4, 1e-5);
}

TEST(AAXX, HalvesAreTheSameOffsetsAboutEachShift)
{
    const Lines lines =
        run(System::AAXX, {.csa = 1.3f, .csx = 7.1f, .j = 6, .jaa = -2, .jxx = 8, .jaxp = 1.5f, .mhz = 400});
    double half = 0;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(lines[i].second, lines[i + 10].second);
        // Near 2840 Hz, adjacent floats are about 2.4e-4 apart, hence the 1e-3 tolerance.
        EXPECT_NEAR(lines[i + 10].first - lines[i].first, (7.1f - 1.3f) * 400.0, 1e-3);
        half += lines[i].second;
    }
    EXPECT_NEAR(half, 16, 1e-5);
}

TEST(AAXX, A2X2LimitIsATriplet)
{
    // All four A-X couplings equal, no AA' or XX' coupling: a 1:2:1 triplet.
    const Lines lines = run(System::AAXX, {.csa = 2, .j = 7, .jaa = 0, .jxx = 0, .jaxp = 7});
    double centre = 0, outer = 0;
    for (int i = 0; i < 10; ++i) {
        // Lines of zero intensity do not count towards either total.
        if (lines[i].second <= 0)
            continue;
        // 120 Hz is the A shift, 2 x 60, and is exact in float.
        if (lines[i].first == 120.0f)
            centre += lines[i].second;
        else
            outer += lines[i].second;
    }
    // The outer lines lie at 120 +- J.
    EXPECT_EQ(lines[0].first, 127.0f);
    EXPECT_EQ(lines[1].first, 113.0f);
    // The double sums are compared exactly: 8 in the centre and 4 + 4 outside.
    EXPECT_EQ(centre, 8);
    EXPECT_EQ(outer, 8);
}

TEST(AAXX, ShiftOfBHasNoInfluence)
{
    const Lines a = run(System::AAXX, {.csb = 2});
    const Lines b = run(System::AAXX, {.csb = -300});
    // The two lists must be equal to the bit.
    EXPECT_EQ(a, b);
}

TEST(Solvers, SameInputSameList)
{
    for (System s : {System::AB, System::ABB, System::ABX, System::AAXX}) {
        const Params p{.csa = 3.3f, .csb = 3.1f, .csx = 0.4f, .j = -8.5f, .jax = 2, .jbx = 9, .mhz = 250};
        // Two calls with one input must give bit-identical lists.
        EXPECT_EQ(run(s, p), run(s, p));
    }
}

// 0/0 cases: the affected intensities are NaN, nothing traps.
TEST(Degenerate, ZeroOverZeroGivesNaNIntensities)
{
    // With equal shifts and J = 0, all four AB lines fall at 60 Hz and each intensity is NaN.
    Lines l = run(System::AB, {.csa = 1, .csb = 1, .j = 0});
    for (const auto &[x, y] : l) {
        EXPECT_EQ(x, 60.0f);
        EXPECT_TRUE(std::isnan(y));
    }
    l = run(System::ABB, {.csa = 1, .csb = 1, .j = 0});
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(l[i].first, 60.0f);
        if (i == 2) {
            EXPECT_EQ(l[i].second, 1.0f);
        } else {
            EXPECT_TRUE(std::isnan(l[i].second)) << i;
        }
    }
    // ABX with J = 0 and CSD x MHZ = h: D+ = 0 (h = (JA - JB) / 2 = -60).
    l = run(System::ABX, {.csa = 1, .csb = 2, .j = 0, .jax = 0, .jbx = 120});
    // Line numbers are 1-based, hence i - 1.
    for (int i : {2, 4, 6, 8, 10, 11, 14, 15})
        EXPECT_TRUE(std::isnan(l[i - 1].second)) << i;
    for (int i : {1, 3, 5, 7})
        EXPECT_EQ(l[i - 1].second, 1.0f) << i;
}

// Runs 9 values x 5 frequencies x 4 systems = 180 times and checks only the line count, not the
// values. The inputs include signed zeros, values near the float maximum, the smallest denormal,
// infinities and NaN.
TEST(Degenerate, ExtremeInputsAlwaysGiveALineList)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float values[] = {0.0f, -0.0f, -7.0f, 3.4e38f, -3.4e38f, 1e-45f, inf, -inf, nan};
    const std::int64_t freqs[] = {0, -60, 1, std::numeric_limits<std::int64_t>::max(),
                                  std::numeric_limits<std::int64_t>::min()};
    for (float v : values)
        for (std::int64_t f : freqs)
            for (System s : {System::AB, System::ABB, System::ABX, System::AAXX}) {
                Params p{
                    .csa = v, .csb = 1, .csx = v, .j = v, .jax = v, .jbx = -v, .jaa = v, .jxx = 1, .jaxp = v, .mhz = f};
                const Lines lines = run(s, p);
                EXPECT_EQ(lines.size(), std::size_t{s == System::AB    ? 4u
                                                    : s == System::ABB ? 8u
                                                    : s == System::ABX ? 15u
                                                                       : 20u});
            }
}

}  // namespace
