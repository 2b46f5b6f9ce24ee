// The exact solver against references built another way:
// - the full 2^n x 2^n Hamiltonian assembled from Kronecker products of the
//   one-spin operators and diagonalised whole, without the Fz blocks;
// - first-order multiplets in the weak-coupling limit (shifts 10^8 Hz apart);
// - the closed forms where they are exact (AB always, AB2 but for its
//   combination line).
// Positions must agree to 1e-6 Hz and intensities to 1e-9 of the total.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <Eigen/Dense>

#include "simulation/exact.h"
#include "simulation/module1.h"
#include "tests/support/wholematrix.h"

namespace {

using Module1::ExactSpectrum;
using Module1::Parameters;
using Module1::SpinSystem;
using Cause = Module1::Comparison::Cause;

using Oracle::Line;
using Oracle::Lines;
using Oracle::merged;
using Oracle::Nuclei;
using Oracle::Reference;
using Oracle::sameLines;
using Oracle::wholeMatrix;

// ---------------------------------------------------------------------------
// The nuclei of each system, as the closed forms place them.


Nuclei nuclei(SpinSystem system, const Parameters &p)
{
    const auto hz = [&p](float ppm) { return static_cast<double>(ppm) * static_cast<double>(p.MHZ); };
    const double a = hz(std::max(p.CSA, p.CSB));
    const double b = hz(std::min(p.CSA, p.CSB));
    Nuclei n;
    auto sized = [&n](std::vector<double> nu) {
        n.J.assign(nu.size(), std::vector<double>(nu.size(), 0));
        n.nu = std::move(nu);
    };
    auto couple = [&n](int i, int j, double J) { n.J[i][j] = n.J[j][i] = J; };
    switch (system) {
        case SpinSystem::AB:
            sized({hz(p.CSA), hz(p.CSB)});
            couple(0, 1, p.JCOUPLE);
            break;
        case SpinSystem::ABB:
            sized({a, b, b});
            couple(0, 1, p.JCOUPLE);
            couple(0, 2, p.JCOUPLE);
            n.equivalent = {{1, 2}};
            break;
        case SpinSystem::ABX:
            sized({a, b, hz(p.CSX)});
            couple(0, 1, p.JCOUPLE);
            couple(0, 2, p.JCOUPLEAX);
            couple(1, 2, p.JCOUPLEBX);
            break;
        case SpinSystem::AAXX:
            sized({hz(p.CSA), hz(p.CSA), hz(p.CSX), hz(p.CSX)});
            couple(0, 1, p.JCOUPLEAAPRIME);
            couple(2, 3, p.JCOUPLEXXPRIME);
            couple(0, 2, p.JCOUPLE);
            couple(1, 3, p.JCOUPLE);
            couple(0, 3, p.JCOUPLEAXPRIME);
            couple(1, 2, p.JCOUPLEAXPRIME);
            n.equivalent = {{0, 1}, {2, 3}};
            break;
    }
    return n;
}

// Reference 1: the whole Hamiltonian from Kronecker products
// (tests/support/wholematrix.h).

// ---------------------------------------------------------------------------
// Reference 2: first order. Nucleus i gives a line at nu_i + sum_j J_ij m_j
// for each setting of the others' m, of intensity 1 / 2^(n-1).

Lines firstOrder(const Nuclei &nuclei)
{
    const int n = static_cast<int>(nuclei.nu.size());
    auto shows = [&nuclei](int i, int j) {
        return std::find(nuclei.equivalent.begin(), nuclei.equivalent.end(), std::pair{std::min(i, j), std::max(i, j)}) ==
               nuclei.equivalent.end();
    };
    Lines raw;
    for (int i = 0; i < n; ++i) {
        for (int s = 0; s < (1 << n); ++s) {
            if (s >> i & 1)
                continue;
            double hz = nuclei.nu[i];
            for (int j = 0; j < n; ++j)
                if (j != i && shows(i, j))
                    hz += nuclei.J[i][j] * ((s >> j & 1) ? 0.5 : -0.5);
            raw.push_back({hz, 1.0 / (1 << (n - 1))});
        }
    }
    return merged(raw);
}

// ---------------------------------------------------------------------------
// Comparison.

Lines linesOf(const ExactSpectrum &s)
{
    Lines out;
    for (const Module1::Transition &t : s.lines)
        out.push_back({t.hz, t.intensity});
    return out;
}

// What every spectrum must satisfy: 2^n levels grouped by m from the top,
// each group by falling energy; each line joins levels one m apart at their
// energy difference; the lines sorted, at hz / MHZ ppm, summing to n.
::testing::AssertionResult wellFormed(const ExactSpectrum &s, const Parameters &p)
{
    const int n = s.spins;
    if (s.levels.size() != std::size_t{1} << n)
        return ::testing::AssertionFailure() << s.levels.size() << " levels for " << n << " spins";
    for (std::size_t k = 1; k < s.levels.size(); ++k) {
        const Module1::EnergyLevel &a = s.levels[k - 1];
        const Module1::EnergyLevel &b = s.levels[k];
        if (!(a.m > b.m || (a.m == b.m && a.energy >= b.energy)))
            return ::testing::AssertionFailure() << "levels " << k - 1 << " and " << k << " out of order";
    }
    double total = 0;
    for (std::size_t k = 0; k < s.lines.size(); ++k) {
        const Module1::Transition &t = s.lines[k];
        const Module1::EnergyLevel &upper = s.levels.at(static_cast<std::size_t>(t.upper));
        const Module1::EnergyLevel &lower = s.levels.at(static_cast<std::size_t>(t.lower));
        if (upper.m != lower.m + 1)
            return ::testing::AssertionFailure() << "line " << k << " joins m " << upper.m << " and " << lower.m;
        if (std::fabs(upper.energy - lower.energy - t.hz) > 1e-6 + 1e-12 * std::fabs(upper.energy))
            return ::testing::AssertionFailure() << "line " << k << " at " << t.hz << " Hz, levels "
                                                 << upper.energy - lower.energy << " Hz apart";
        if (k > 0 && !(s.lines[k - 1].hz < t.hz))
            return ::testing::AssertionFailure() << "lines " << k - 1 << " and " << k << " out of order";
        if (t.ppm != t.hz / static_cast<double>(p.MHZ) || !(t.intensity > 0))
            return ::testing::AssertionFailure() << "line " << k << ": ppm " << t.ppm << ", intensity " << t.intensity;
        total += t.intensity;
    }
    if (std::fabs(total - n) > 1e-6)
        return ::testing::AssertionFailure() << "total intensity " << total << " for " << n << " spins";
    // The transitions: by line, each one m apart within a micro-hertz of its
    // line, summing to the line's intensity; the line's own pair among them.
    std::vector<double> sums(s.lines.size());
    std::vector<bool> ownPair(s.lines.size());
    for (std::size_t k = 0; k < s.transitions.size(); ++k) {
        const Module1::LevelTransition &t = s.transitions[k];
        if (t.line < 0 || static_cast<std::size_t>(t.line) >= s.lines.size() ||
            (k > 0 && s.transitions[k - 1].line > t.line))
            return ::testing::AssertionFailure() << "transition " << k << " of line " << t.line;
        const Module1::Transition &line = s.lines[static_cast<std::size_t>(t.line)];
        const Module1::EnergyLevel &upper = s.levels.at(static_cast<std::size_t>(t.upper));
        const Module1::EnergyLevel &lower = s.levels.at(static_cast<std::size_t>(t.lower));
        if (upper.m != lower.m + 1 ||
            std::fabs(upper.energy - lower.energy - line.hz) > 1e-6 + 1e-12 * std::fabs(upper.energy) ||
            !(t.intensity >= 1e-9 * n))
            return ::testing::AssertionFailure() << "transition " << k << " at " << upper.energy - lower.energy
                                                 << " Hz, intensity " << t.intensity << ", line at " << line.hz;
        sums[static_cast<std::size_t>(t.line)] += t.intensity;
        if (t.upper == line.upper && t.lower == line.lower)
            ownPair[static_cast<std::size_t>(t.line)] = true;
    }
    for (std::size_t k = 0; k < s.lines.size(); ++k)
        if (std::fabs(sums[k] - s.lines[k].intensity) > 1e-9 * n || !ownPair[k])
            return ::testing::AssertionFailure() << "line " << k << ": intensity " << s.lines[k].intensity
                                                 << ", its transitions " << sums[k];
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult matchesWholeMatrix(SpinSystem system, const Parameters &p)
{
    const ExactSpectrum s = Module1::solveExact(system, p);
    if (const auto ok = wellFormed(s, p); !ok)
        return ok;
    const Reference ref = wholeMatrix(nuclei(system, p));
    std::vector<double> energies;
    for (const Module1::EnergyLevel &l : s.levels)
        energies.push_back(l.energy);
    std::sort(energies.begin(), energies.end());
    for (std::size_t k = 0; k < energies.size(); ++k)
        if (std::fabs(energies[k] - ref.energies[k]) > 1e-6)
            return ::testing::AssertionFailure() << "energy " << energies[k] << ", reference " << ref.energies[k];
    return sameLines(linesOf(s), ref.lines, 1e-6, 1e-9);
}

// ---------------------------------------------------------------------------
// Cases.

struct Case {
    std::string name;
    SpinSystem system;
    Parameters p;
};

void PrintTo(const Case &c, std::ostream *os)
{
    const Parameters &p = c.p;
    *os << std::setprecision(std::numeric_limits<float>::max_digits10) << c.name << ": CSA=" << p.CSA
        << " CSB=" << p.CSB << " CSX=" << p.CSX << " J=" << p.JCOUPLE << " JAX=" << p.JCOUPLEAX
        << " JBX=" << p.JCOUPLEBX << " JAA'=" << p.JCOUPLEAAPRIME << " JXX'=" << p.JCOUPLEXXPRIME
        << " JAX'=" << p.JCOUPLEAXPRIME << " MHZ=" << p.MHZ;
}

std::string caseName(const ::testing::TestParamInfo<Case> &info) { return info.param.name; }

Parameters ab(float csa, float csb, float j, std::int64_t mhz) { return {csa, csb, 0, j, 0, 0, 0, 0, 0, mhz}; }
Parameters abx(float csa, float csb, float csx, float j, float jax, float jbx, std::int64_t mhz)
{
    return {csa, csb, csx, j, jax, jbx, 0, 0, 0, mhz};
}
Parameters aaxx(float csa, float csx, float jax, float jaxp, float jaa, float jxx, std::int64_t mhz)
{
    return {csa, 0, csx, jax, 0, 0, jaa, jxx, jaxp, mhz};
}

// Textbook cases and the degenerate ones (equal shifts, zero couplings, X on
// top of A), where levels of one m coincide.
const std::vector<Case> kNamed = {
    {"ab_60", SpinSystem::AB, ab(1, 2, 7, 60)},
    {"ab_400", SpinSystem::AB, ab(1, 2, 7, 400)},
    {"ab_equal_shifts", SpinSystem::AB, ab(1, 1, 7, 60)},
    {"ab_zero_j", SpinSystem::AB, ab(1, 2, 0, 60)},
    {"ab_nothing", SpinSystem::AB, ab(1, 1, 0, 60)},
    {"abb", SpinSystem::ABB, ab(1, 1.2f, 7, 60)},
    {"abb_a_field_larger", SpinSystem::ABB, ab(2, 1, -7, 60)},
    {"abb_equal_shifts", SpinSystem::ABB, ab(1, 1, 7, 60)},
    {"abx_reversed", SpinSystem::ABX, abx(1, 1.05f, 6, 12, 10, -2, 60)},
    {"abx_defaults", SpinSystem::ABX, abx(1, 2, 6, 7, 13, 12, 60)},
    {"abx_x_between", SpinSystem::ABX, abx(1, 2, 1.5f, 7, 13, 12, 60)},
    {"abx_all_equal", SpinSystem::ABX, abx(1, 1, 1, 7, 7, 7, 60)},
    {"aaxx_benzene", SpinSystem::AAXX, aaxx(7, 7.5f, 8, 0.5f, 2, 2, 300)},
    {"aaxx_defaults", SpinSystem::AAXX, aaxx(1, 6, 7, 12, 13, 13, 60)},
    {"a2x2", SpinSystem::AAXX, aaxx(1, 6, 7, 7, 0, 0, 60)},
    {"aaxx_x_on_a", SpinSystem::AAXX, aaxx(1, 1, 7, 2, 13, 9, 60)},
    {"aaxx_uncoupled", SpinSystem::AAXX, aaxx(1, 6, 0, 0, 0, 0, 60)},
};

std::vector<Case> randomCases(unsigned seed, int count)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> shift(0.0f, 10.0f);
    std::uniform_real_distribution<float> coupling(-20.0f, 20.0f);
    std::uniform_int_distribution<std::int64_t> field(40, 900);
    std::vector<Case> cases;
    for (int k = 0; k < count; ++k) {
        const auto system = static_cast<SpinSystem>(k % 4);
        Parameters p;
        p.CSA = shift(rng);
        p.CSB = shift(rng);
        p.CSX = shift(rng);
        p.JCOUPLE = coupling(rng);
        p.JCOUPLEAX = coupling(rng);
        p.JCOUPLEBX = coupling(rng);
        p.JCOUPLEAAPRIME = coupling(rng);
        p.JCOUPLEXXPRIME = coupling(rng);
        p.JCOUPLEAXPRIME = coupling(rng);
        p.MHZ = field(rng);
        cases.push_back({"random_" + std::to_string(k), system, p});
    }
    return cases;
}

// ---------------------------------------------------------------------------

class ExactNamed : public ::testing::TestWithParam<Case> {};

TEST_P(ExactNamed, MatchesWholeMatrix) { EXPECT_TRUE(matchesWholeMatrix(GetParam().system, GetParam().p)); }

INSTANTIATE_TEST_SUITE_P(Cases, ExactNamed, ::testing::ValuesIn(kNamed), caseName);

TEST(ExactSweep, MatchesWholeMatrix)
{
    for (const Case &c : randomCases(20240701u, 200))
        EXPECT_TRUE(matchesWholeMatrix(c.system, c.p)) << ::testing::PrintToString(c);
}

// Shifts 10^8 Hz apart: second-order shifts are J^2 / 10^8 Hz, below
// 1e-5 Hz, and the intensities first order to J / 10^8.
class ExactFirstOrder : public ::testing::TestWithParam<Case> {};

TEST_P(ExactFirstOrder, GivesFirstOrderMultiplets)
{
    const Case &c = GetParam();
    const ExactSpectrum s = Module1::solveExact(c.system, c.p);
    EXPECT_TRUE(wellFormed(s, c.p));
    EXPECT_TRUE(sameLines(linesOf(s), firstOrder(nuclei(c.system, c.p)), 1e-5, 1e-6));
}

constexpr std::int64_t kFar = 100'000'000;  // MHz: 1 ppm = 10^8 Hz

INSTANTIATE_TEST_SUITE_P(
    Cases, ExactFirstOrder,
    ::testing::Values(Case{"ab_doublets", SpinSystem::AB, ab(1, 2, 7, kFar)},
                      Case{"abb_triplet_doublet", SpinSystem::ABB, ab(1, 2, 7, kFar)},
                      Case{"abb_swapped", SpinSystem::ABB, ab(2, 1, -9, kFar)},
                      Case{"abx_doublets_of_doublets", SpinSystem::ABX, abx(1, 2, 3, 7, 13, -4, kFar)},
                      Case{"abx_x_below", SpinSystem::ABX, abx(3, 2, 1, -12, 5, 9, kFar)},
                      Case{"a2x2_triplets", SpinSystem::AAXX, aaxx(1, 2, 7, 7, 13, -9, kFar)}),
    caseName);

// A first-order multiplet needs no mixing: the A2X2 triplet 1:2:1 by hand.
TEST(ExactFirstOrder, A2X2TripletByHand)
{
    const ExactSpectrum s = Module1::solveExact(SpinSystem::AAXX, aaxx(1, 2, 7, 7, 13, -9, kFar));
    ASSERT_EQ(s.lines.size(), 6u);
    const double hz[] = {1e8 - 7, 1e8, 1e8 + 7, 2e8 - 7, 2e8, 2e8 + 7};
    const double y[] = {0.5, 1, 0.5, 0.5, 1, 0.5};
    for (std::size_t k = 0; k < 6; ++k) {
        EXPECT_NEAR(s.lines[k].hz, hz[k], 1e-5);
        EXPECT_NEAR(s.lines[k].intensity, y[k], 1e-6);
    }
}

// The level labels, their order and the pair of levels of each line, for AX:
// A (CSA, the first letter) 300 Hz above B.
TEST(ExactLevels, AXLabelsAndTransitions)
{
    const ExactSpectrum s = Module1::solveExact(SpinSystem::AB, ab(2, 1, 8, 300));
    ASSERT_EQ(s.spins, 2);
    ASSERT_EQ(s.levels.size(), 4u);
    const char *labels[] = {"\u03b1\u03b1", "\u03b1\u03b2", "\u03b2\u03b1", "\u03b2\u03b2"};
    const double m[] = {1, 0, 0, -1};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(s.levels[k].label, labels[k]);
        EXPECT_EQ(s.levels[k].m, m[k]);
    }
    EXPECT_NEAR(s.levels[0].energy, 450 + 2, 1e-12);
    EXPECT_NEAR(s.levels[3].energy, -450 + 2, 1e-12);
    // B lines: alpha-alpha -> alpha-beta and beta-alpha -> beta-beta.
    ASSERT_EQ(s.lines.size(), 4u);
    EXPECT_EQ(s.lines[0].upper, 2);
    EXPECT_EQ(s.lines[0].lower, 3);
    EXPECT_EQ(s.lines[1].upper, 0);
    EXPECT_EQ(s.lines[1].lower, 1);
    EXPECT_NEAR(s.lines[0].ppm, 1 - 4.0 / 300, 1e-3);
}

// ABX with X uncoupled (the start-up values): each AB line is two transitions
// (X alpha and X beta) and the X line four, one per AB level, each flipping
// only the X spin (the last letter).
TEST(ExactLevels, DegenerateLinesKeepTheirTransitions)
{
    const ExactSpectrum s = Module1::solveExact(SpinSystem::ABX, abx(1, 2, 6, 7, 0, 0, 60));
    ASSERT_EQ(s.lines.size(), 5u);
    ASSERT_EQ(s.transitions.size(), 12u);
    std::vector<int> perLine(s.lines.size());
    for (const Module1::LevelTransition &t : s.transitions)
        ++perLine[static_cast<std::size_t>(t.line)];
    EXPECT_EQ(perLine, (std::vector<int>{2, 2, 2, 2, 4}));
    for (const Module1::LevelTransition &t : s.transitions) {
        if (t.line != 4)
            continue;
        EXPECT_NEAR(t.intensity, 0.25, 1e-12);
        const std::string &upper = s.levels[static_cast<std::size_t>(t.upper)].label;
        const std::string &lower = s.levels[static_cast<std::size_t>(t.lower)].label;
        EXPECT_EQ(upper.substr(0, 4), lower.substr(0, 4));
        EXPECT_EQ(upper.substr(4), "\u03b1");
        EXPECT_EQ(lower.substr(4), "\u03b2");
    }
    EXPECT_TRUE(wellFormed(s, abx(1, 2, 6, 7, 0, 0, 60)));
}

// The nucleus coupled by JCOUPLEAX sits at the larger of CSA and CSB, and the
// single A of AB2 likewise: exchanging the two shifts changes nothing (in
// ABX the nuclei keep their names, so the matrix is solved in another order:
// the same to rounding).
TEST(ExactLevels, SwappingCsaAndCsbChangesNothing)
{
    for (const Case &c : randomCases(20240702u, 40)) {
        if (c.system != SpinSystem::ABB && c.system != SpinSystem::ABX)
            continue;
        Parameters swapped = c.p;
        std::swap(swapped.CSA, swapped.CSB);
        EXPECT_TRUE(sameLines(linesOf(Module1::solveExact(c.system, swapped)),
                              linesOf(Module1::solveExact(c.system, c.p)), 1e-9, 1e-12))
            << ::testing::PrintToString(c);
    }
}

// ---------------------------------------------------------------------------
// Hostile inputs: an empty spectrum or a well-formed one, never a trap.

struct Hostile {
    std::string name;
    SpinSystem system;
    Parameters p;
    bool empty;
};

void PrintTo(const Hostile &h, std::ostream *os) { *os << h.name; }

class ExactHostile : public ::testing::TestWithParam<Hostile> {};

TEST_P(ExactHostile, EmptyOrWellFormed)
{
    const Hostile &h = GetParam();
    const ExactSpectrum s = Module1::solveExact(h.system, h.p);
    if (h.empty) {
        EXPECT_EQ(s.spins, 0);
        EXPECT_TRUE(s.levels.empty());
        EXPECT_TRUE(s.lines.empty());
        EXPECT_FALSE(Module1::compare(Module1::solve(h.system, h.p), s).has_value());
    } else {
        EXPECT_TRUE(wellFormed(s, h.p));
        for (const Module1::Transition &t : s.lines)
            EXPECT_TRUE(std::isfinite(t.hz) && std::isfinite(t.ppm) && std::isfinite(t.intensity));
        const auto c = Module1::compare(Module1::solve(h.system, h.p), s);
        ASSERT_TRUE(c.has_value());
        EXPECT_TRUE(std::isfinite(c->maxHz) && std::isfinite(c->maxPercent));
    }
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMaxFloat = std::numeric_limits<float>::max();
constexpr float kDenormal = std::numeric_limits<float>::denorm_min();
constexpr std::int64_t kMaxMHz = std::numeric_limits<std::int64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Cases, ExactHostile,
    ::testing::Values(Hostile{"nan_shift", SpinSystem::AB, ab(kNaN, 2, 7, 60), true},
                      Hostile{"nan_shift_abb", SpinSystem::ABB, ab(1, kNaN, 7, 60), true},
                      Hostile{"nan_coupling", SpinSystem::ABX, abx(1, 2, 6, 7, kNaN, 3, 60), true},
                      Hostile{"inf_shift", SpinSystem::AAXX, aaxx(kInf, 6, 7, 2, 13, 9, 60), true},
                      Hostile{"minus_inf_coupling", SpinSystem::AAXX, aaxx(1, 6, 7, 2, -kInf, 9, 60), true},
                      Hostile{"max_float", SpinSystem::ABX, abx(kMaxFloat, 2, 6, 7, 13, 12, 60), true},
                      Hostile{"huge_field", SpinSystem::AB, ab(1, 2, 7, kMaxMHz), true},
                      Hostile{"beyond_limit", SpinSystem::AB, ab(1, 2, 2e12f, 60), true},
                      Hostile{"zero_field", SpinSystem::ABB, ab(1, 2, 7, 0), true},
                      Hostile{"negative_field", SpinSystem::AB, ab(1, 2, 7, -60), true},
                      Hostile{"unused_nan", SpinSystem::AB, {1, 2, kNaN, 7, kNaN, kInf, kNaN, kNaN, kNaN, 60}, false},
                      Hostile{"at_limit", SpinSystem::AAXX, aaxx(1e4f, -1e4f, 1e11f, -1e11f, 1e11f, 1e11f, 100'000'000),
                              false},
                      Hostile{"denormals", SpinSystem::AAXX, aaxx(kDenormal, kDenormal, kDenormal, 0, kDenormal, 0, 1),
                              false},
                      Hostile{"all_zero", SpinSystem::AAXX, aaxx(0, 0, 0, 0, 0, 0, 60), false},
                      Hostile{"all_equal", SpinSystem::ABX, abx(1, 1, 1, 0, 0, 0, 60), false},
                      Hostile{"tiny_field", SpinSystem::ABX, abx(1, 2, 6, 7, 13, 12, 1), false}),
    [](const ::testing::TestParamInfo<Hostile> &info) { return info.param.name; });

// ---------------------------------------------------------------------------
// The comparison with the closed forms.

Module1::Comparison compared(SpinSystem system, const Parameters &p)
{
    const auto c = Module1::compare(Module1::solve(system, p), Module1::solveExact(system, p));
    EXPECT_TRUE(c.has_value());
    return c.value_or(Module1::Comparison{});
}

// The closed AB quartet is exact: only the float rounding of its positions
// and intensities remains.
TEST(ExactCompare, AbClosedFormIsExact)
{
    for (const Case &c : randomCases(20240703u, 120)) {
        if (c.system != SpinSystem::AB)
            continue;
        const Module1::Comparison d = compared(SpinSystem::AB, c.p);
        EXPECT_LT(d.maxHz, 2e-3) << ::testing::PrintToString(c);
        EXPECT_LT(d.maxPercent, 1e-4) << ::testing::PrintToString(c);
        EXPECT_EQ(d.cause, Cause::None) << ::testing::PrintToString(c);
    }
}

// The closed AB2 lines are exact; what differs is the combination line, in
// intensity and nowhere in position.
TEST(ExactCompare, AbbDiffersByTheCombinationLine)
{
    for (const Case &c : randomCases(20240704u, 120)) {
        if (c.system != SpinSystem::ABB)
            continue;
        const Module1::Comparison d = compared(SpinSystem::ABB, c.p);
        EXPECT_LT(d.maxHz, 2e-3) << ::testing::PrintToString(c);
        const bool large = d.maxHz >= Module1::kLargeHz || d.maxPercent >= Module1::kLargePercent;
        EXPECT_EQ(d.cause, large ? Cause::CombinationLine : Cause::None)
            << ::testing::PrintToString(c);
    }
}

struct Expected {
    std::string name;
    SpinSystem system;
    Parameters p;
    double maxHz, maxPercent;  // to 2 %
    Cause cause;
};

void PrintTo(const Expected &e, std::ostream *os) { *os << e.name; }

class ExactCompareCases : public ::testing::TestWithParam<Expected> {};

TEST_P(ExactCompareCases, DifferencesAndCause)
{
    const Expected &e = GetParam();
    const Module1::Comparison d = compared(e.system, e.p);
    EXPECT_NEAR(d.maxHz, e.maxHz, 0.02 * e.maxHz + 0.01);
    EXPECT_NEAR(d.maxPercent, e.maxPercent, 0.02 * e.maxPercent + 1e-3);
    EXPECT_EQ(d.cause, e.cause);
}

// Figures of this solver, recorded once and kept; the X-far cases put X
// 10^5 Hz away.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExactCompareCases,
    ::testing::Values(
        Expected{"abb", SpinSystem::ABB, ab(1, 1.2f, 7, 60), 0, 0.0665, Cause::CombinationLine},
        Expected{"abb_strongest", SpinSystem::ABB, ab(1, 1.1f, 7, 60), 0, 0.1217, Cause::CombinationLine},
        Expected{"abb_weak", SpinSystem::ABB, ab(1, 2, 7, 60), 0, 0.0001, Cause::None},
        Expected{"abb_tight", SpinSystem::ABB, ab(1, 1.005f, 7, 60), 0, 0.0014, Cause::None},
        Expected{"abx_reversed", SpinSystem::ABX, abx(1, 1.05f, 6, 12, 10, -2, 60), 0.1516, 0.3104, Cause::XNear},
        Expected{"abx_x_far", SpinSystem::ABX, abx(1, 1.05f, 2000, 12, 10, -2, 60), 0, 0.00079, Cause::None},
        Expected{"abx_reversed_400", SpinSystem::ABX, abx(1, 1.05f, 6, 12, 10, -2, 400), 0.0227, 0.0468, Cause::None},
        Expected{"aaxx_benzene", SpinSystem::AAXX, aaxx(7, 7.5f, 8, 0.5f, 2, 2, 300), 0.1255, 0.7112, Cause::XNear},
        Expected{"a2x2", SpinSystem::AAXX, aaxx(1, 6, 7, 7, 0, 0, 60), 0.1709, 0.5934, Cause::XNear},
        Expected{"aaxx_x_far", SpinSystem::AAXX, aaxx(1, 2000, 7, 12, 13, 13, 60), 0, 0.00198, Cause::None},
        Expected{"a2x2_400", SpinSystem::AAXX, aaxx(1, 6, 7, 7, 0, 0, 400), 0.0245, 0.0877, Cause::XNear},
        Expected{"ab_undefined", SpinSystem::AB, ab(1, 1, 0, 60), 0, 100, Cause::ClosedFormUndefined}),
    [](const ::testing::TestParamInfo<Expected> &info) { return info.param.name; });

// The pairing, on hand-made lists: a closed-form line split in two by the
// exact spectrum, a line moved, a line the closed form lacks, and a line too
// far away to pair.
TEST(ExactCompare, Pairing)
{
    Module1::LineList closed;
    closed.N = 3;
    closed.x = {0, 100, 110, 150};
    closed.y = {0, 2, 1, 1};
    ExactSpectrum exact;
    exact.system = SpinSystem::ABX;
    exact.spins = 3;
    auto line = [](double hz, double y) { return Module1::Transition{hz, 0, y, 0, 0}; };
    // Closed total 4, exact total 5: the closed lines count 1.25 times.
    exact.lines = {line(99.9, 1.25), line(100.2, 1.25), line(110.4, 1.25), line(130, 0.25), line(153, 1.0)};
    const auto c = Module1::compare(closed, exact);
    ASSERT_TRUE(c.has_value());
    EXPECT_NEAR(c->maxHz, 0.4, 1e-9);
    // 150 and 153 Hz are beyond kMatchHz: each is left unpaired.
    EXPECT_NEAR(c->maxPercent, 100 * 1.25 / 5, 1e-9);
    EXPECT_EQ(c->cause, Cause::XNear);

    exact.lines.back() = line(151.5, 1.25);
    exact.lines[3] = line(130, 0.5);
    const auto d = Module1::compare(closed, exact);
    ASSERT_TRUE(d.has_value());
    EXPECT_NEAR(d->maxHz, 1.5, 1e-9);
    EXPECT_NEAR(d->maxPercent, 100 * 0.5 / 5.5, 1e-9);

    exact.lines.clear();
    EXPECT_FALSE(Module1::compare(closed, exact).has_value());
}

}  // namespace
