// The closed-form solvers against exact diagonalisation of the spin
// Hamiltonian. The reference knows nothing of the closed forms: it builds
//   H = sum_i nu_i Iz_i + sum_{i<j} J_ij I_i.I_j        (in Hz)
// in the product basis of up to four spin-1/2 nuclei, diagonalises it and
// lists every transition with intensity |<a|F-|b>|^2 at E_b - E_a. For the
// "X far away" systems (ABX, AA'XX') the A-X couplings keep only their secular
// part J Iz Iz, which is the limit the closed forms solve exactly; couplings
// within the A group and within the X group stay full I.I.
// Background: Pople, Schneider & Bernstein, High-resolution NMR (1959),
// ch. 6; Günther, NMR Spectroscopy, 3rd ed., ch. 4.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iomanip>
#include <limits>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <Eigen/Dense>

#include "simulation/module1.h"

namespace {

struct Line {
    double x;  // Hz
    double y;  // intensity
};
using Spectrum = std::vector<Line>;

// ---------------------------------------------------------------------------
// Reference: exact diagonalisation.

struct Coupling {
    int i, j;
    double J;          // Hz
    bool secularOnly;  // J Iz_i Iz_j instead of J I_i.I_j
};

// Sorts by position and pools lines closer than a micro-hertz-scale gap
// (degenerate transitions), intensity-weighted.
Spectrum pooled(Spectrum lines)
{
    std::sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) { return a.x < b.x; });
    Spectrum out;
    for (const Line &l : lines) {
        if (!out.empty() && l.x - out.back().x <= 1e-6 + 1e-9 * std::fabs(l.x)) {
            Line &p = out.back();
            const double w = p.y + l.y;
            p.x = (p.x * p.y + l.x * l.y) / w;
            p.y = w;
        } else {
            out.push_back(l);
        }
    }
    return out;
}

// All transitions of the spin system whose Larmor frequencies (Hz) are `nu`.
// F- sums I-_i over the nuclei whose bit is set in `observed`. Basis state s
// has spin i up (m = +1/2) when bit i of s is set. With H = +nu Iz a lone spin
// gives one line at +nu: higher shift, larger x, as on the solvers' axis.
Spectrum exactSpectrum(const std::vector<double> &nu, const std::vector<Coupling> &couplings, unsigned observed)
{
    const int n = static_cast<int>(nu.size());
    const int dim = 1 << n;
    auto m = [](int s, int i) { return (s >> i & 1) ? 0.5 : -0.5; };

    Eigen::MatrixXd H = Eigen::MatrixXd::Zero(dim, dim);
    for (int s = 0; s < dim; ++s) {
        for (int i = 0; i < n; ++i)
            H(s, s) += nu[i] * m(s, i);
        for (const Coupling &c : couplings) {
            H(s, s) += c.J * m(s, c.i) * m(s, c.j);
            // Flip-flop part of I_i.I_j: (I+_i I-_j + I-_i I+_j) / 2.
            if (!c.secularOnly && ((s >> c.i & 1) != (s >> c.j & 1)))
                H(s ^ (1 << c.i) ^ (1 << c.j), s) += c.J / 2;
        }
    }

    // H conserves the total Fz: diagonalise each block of fixed m on its own,
    // so that no eigenvector mixes blocks even where energies coincide.
    Eigen::MatrixXd V = Eigen::MatrixXd::Zero(dim, dim);
    Eigen::VectorXd E(dim);
    std::vector<int> block(dim);
    int column = 0;
    for (int up = 0; up <= n; ++up) {
        std::vector<int> states;
        for (int s = 0; s < dim; ++s)
            if (std::popcount(static_cast<unsigned>(s)) == up)
                states.push_back(s);
        const int k = static_cast<int>(states.size());
        Eigen::MatrixXd Hk(k, k);
        for (int a = 0; a < k; ++a)
            for (int b = 0; b < k; ++b)
                Hk(a, b) = H(states[a], states[b]);
        Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> es(Hk);
        for (int c = 0; c < k; ++c, ++column) {
            E(column) = es.eigenvalues()(c);
            block[column] = up;
            for (int a = 0; a < k; ++a)
                V(states[a], column) = es.eigenvectors()(a, c);
        }
    }

    Eigen::MatrixXd Fminus = Eigen::MatrixXd::Zero(dim, dim);
    for (int s = 0; s < dim; ++s)
        for (int i = 0; i < n; ++i)
            if ((observed >> i & 1) && (s >> i & 1))
                Fminus(s ^ (1 << i), s) = 1;
    const Eigen::MatrixXd T = V.transpose() * Fminus * V;

    Spectrum lines;
    for (int a = 0; a < dim; ++a)
        for (int b = 0; b < dim; ++b)
            if (block[b] == block[a] + 1 && T(a, b) * T(a, b) > 1e-9)
                lines.push_back({E(b) - E(a), T(a, b) * T(a, b)});
    return pooled(lines);
}

// ---------------------------------------------------------------------------
// Comparison.

// Positions are floats of magnitude up to ~10^4 Hz, rounded a few times.
double positionTolerance(double x) { return 1e-6 * std::fabs(x) + 1e-3; }

constexpr double kNegligible = 1e-6;  // lines at or below this are not compared

std::string listing(const Spectrum &lines)
{
    std::ostringstream out;
    out << std::setprecision(10);
    for (const Line &l : lines)
        out << "  (" << l.x << ", " << l.y << ")\n";
    return out.str();
}

// Compares two line lists as multisets of (position, intensity), after
// scaling `want` to the total of `got`. Both lists are laid on one axis and
// neighbours within the position tolerance are pooled together, so lines that
// coincide on one side and nearly coincide on the other compare alike. Each
// pool must carry the same intensity on both sides (1e-4 relative) and, where
// it has lines on both sides, the same mean position.
::testing::AssertionResult sameSpectrum(Spectrum got, Spectrum want)
{
    for (const Line &l : got)
        if (!std::isfinite(l.x) || !std::isfinite(l.y))
            return ::testing::AssertionFailure() << "non-finite solver line\n" << listing(got);

    auto dropWeak = [](Spectrum &s) {
        s.erase(std::remove_if(s.begin(), s.end(), [](const Line &l) { return l.y <= kNegligible; }), s.end());
    };
    dropWeak(got);
    dropWeak(want);
    if (got.empty() || want.empty())
        return ::testing::AssertionFailure() << "empty line list";

    double totalGot = 0, totalWant = 0;
    for (const Line &l : got)
        totalGot += l.y;
    for (const Line &l : want)
        totalWant += l.y;
    for (Line &l : want)
        l.y *= totalGot / totalWant;
    const double typical = totalGot / static_cast<double>(got.size());

    struct Tagged {
        Line line;
        bool fromSolver;
    };
    std::vector<Tagged> all;
    for (const Line &l : got)
        all.push_back({l, true});
    for (const Line &l : want)
        all.push_back({l, false});
    std::sort(all.begin(), all.end(), [](const Tagged &a, const Tagged &b) { return a.line.x < b.line.x; });

    std::ostringstream problems;
    problems << std::setprecision(10);
    for (std::size_t first = 0; first < all.size();) {
        std::size_t last = first + 1;
        while (last < all.size() && all[last].line.x - all[last - 1].line.x <= positionTolerance(all[last].line.x))
            ++last;
        double yGot = 0, yWant = 0, xyGot = 0, xyWant = 0;
        for (std::size_t k = first; k < last; ++k) {
            const Line &l = all[k].line;
            (all[k].fromSolver ? yGot : yWant) += l.y;
            (all[k].fromSolver ? xyGot : xyWant) += l.x * l.y;
        }
        const double here = all[first].line.x;
        if (std::fabs(yGot - yWant) > 1e-4 * std::max(yGot, yWant) + 1e-5 * typical)
            problems << "at " << here << " Hz: intensity " << yGot << ", expected " << yWant << '\n';
        else if (yGot > 0 && yWant > 0 && std::fabs(xyGot / yGot - xyWant / yWant) > positionTolerance(here))
            problems << "at " << here << " Hz: position " << xyGot / yGot << ", expected " << xyWant / yWant << '\n';
        first = last;
    }
    if (problems.str().empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << problems.str() << "solver lines:\n"
                                         << listing(got) << "exact lines (scaled):\n"
                                         << listing(want);
}

// ---------------------------------------------------------------------------
// Cases and the solver side.

struct Case {
    std::string name;
    float csa = 0, csb = 0, csx = 0;   // ppm
    float j = 0;                       // J(AB); J(AX) in AA'XX'
    float jax = 0, jbx = 0;            // ABX
    float jaa = 0, jxx = 0, jaxp = 0;  // AA'XX'
    float jbb = 0;                     // J(BB') of AB2: reference only, no solver input
    std::int64_t mhz = 60;
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << std::setprecision(std::numeric_limits<float>::max_digits10) << c.name << ": CSA=" << c.csa
        << " CSB=" << c.csb << " CSX=" << c.csx << " JCOUPLE=" << c.j << " JAX=" << c.jax << " JBX=" << c.jbx
        << " JAA'=" << c.jaa << " JXX'=" << c.jxx << " JAX'=" << c.jaxp << " JBB'=" << c.jbb << " MHZ=" << c.mhz;
}

std::string describe(const Case &c)
{
    std::ostringstream os;
    PrintTo(c, &os);
    return os.str();
}

Module1::LineList solved(Module1::SpinSystem system, const Case &c)
{
    Module1::Parameters p;
    p.CSA = c.csa;
    p.CSB = c.csb;
    p.CSX = c.csx;
    p.JCOUPLE = c.j;
    p.JCOUPLEAX = c.jax;
    p.JCOUPLEBX = c.jbx;
    p.JCOUPLEAAPRIME = c.jaa;
    p.JCOUPLEXXPRIME = c.jxx;
    p.JCOUPLEAXPRIME = c.jaxp;
    p.MHZ = c.mhz;
    return Module1::solve(system, p);
}

Spectrum solverLines(const Module1::LineList &solution, std::initializer_list<int> indices)
{
    Spectrum lines;
    for (int i : indices)
        lines.push_back({solution.x[static_cast<std::size_t>(i)], solution.y[static_cast<std::size_t>(i)]});
    return lines;
}

double hz(float ppm, std::int64_t mhz) { return static_cast<double>(ppm) * static_cast<double>(mhz); }

// ---------------------------------------------------------------------------
// The four systems.

::testing::AssertionResult checkAB(const Case &c)
{
    const Module1::LineList solution = solved(Module1::SpinSystem::AB, c);
    if (solution.N != 4)
        return ::testing::AssertionFailure() << "N = " << solution.N;
    const Spectrum want = exactSpectrum({hz(c.csa, c.mhz), hz(c.csb, c.mhz)}, {{0, 1, c.j, false}}, 0b11);
    return sameSpectrum(solverLines(solution, {1, 2, 3, 4}), want);
}

// The single A nucleus sits at the larger of CSA and CSB, the B pair at the
// smaller. The solver leaves out the weak combination line (the one exact line
// it has no counterpart for); everything else must match.
::testing::AssertionResult checkABB(const Case &c, double *combination = nullptr)
{
    const Module1::LineList solution = solved(Module1::SpinSystem::ABB, c);
    if (solution.N != 8)
        return ::testing::AssertionFailure() << "N = " << solution.N;
    const double a = hz(std::max(c.csa, c.csb), c.mhz);
    const double b = hz(std::min(c.csa, c.csb), c.mhz);
    Spectrum want = exactSpectrum({a, b, b}, {{0, 1, c.j, false}, {0, 2, c.j, false}, {1, 2, c.jbb, false}}, 0b111);
    const Spectrum got = solverLines(solution, {1, 2, 3, 4, 5, 6, 7, 8});

    double total = 0;
    for (const Line &l : want)
        total += l.y;
    Spectrum unmatched;
    std::erase_if(want, [&](const Line &w) {
        if (w.y <= kNegligible)
            return false;
        for (const Line &g : got)
            if (g.y > kNegligible && std::fabs(g.x - w.x) <= positionTolerance(w.x))
                return false;
        unmatched.push_back(w);
        return true;
    });
    if (unmatched.size() > 1 || (unmatched.size() == 1 && unmatched[0].y >= 0.1 * total))
        return ::testing::AssertionFailure() << "exact lines without a solver line:\n"
                                             << listing(unmatched) << "solver lines:\n"
                                             << listing(got);
    if (combination)
        *combination = unmatched.empty() ? 0.0 : unmatched[0].y / total;
    return sameSpectrum(got, want);
}

// The nucleus at the larger of CSA and CSB couples to X with JCOUPLEAX, the
// other with JCOUPLEBX. Line 13 (A + B - X) has zero intensity in this limit.
::testing::AssertionResult checkABX(const Case &c)
{
    const Module1::LineList solution = solved(Module1::SpinSystem::ABX, c);
    if (solution.N != 15)
        return ::testing::AssertionFailure() << "N = " << solution.N;
    if (solution.y[13] != 0.0f)
        return ::testing::AssertionFailure() << "y(13) = " << solution.y[13];
    const double a = hz(std::max(c.csa, c.csb), c.mhz);
    const double b = hz(std::min(c.csa, c.csb), c.mhz);
    const Spectrum want =
        exactSpectrum({a, b, hz(c.csx, c.mhz)}, {{0, 1, c.j, false}, {0, 2, c.jax, true}, {1, 2, c.jbx, true}}, 0b111);
    return sameSpectrum(solverLines(solution, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}), want);
}

// Spins A, A', X, X'. Each half is compared with the lines of its own nuclei.
::testing::AssertionResult checkAAXX(const Case &c)
{
    const Module1::LineList solution = solved(Module1::SpinSystem::AAXX, c);
    if (solution.N != 20)
        return ::testing::AssertionFailure() << "N = " << solution.N;
    const double a = hz(c.csa, c.mhz);
    const double x = hz(c.csx, c.mhz);
    const std::vector<double> nu{a, a, x, x};
    const std::vector<Coupling> couplings{
        {0, 1, c.jaa, false}, {2, 3, c.jxx, false},  // AA', XX'
        {0, 2, c.j, true},    {1, 3, c.j, true},     // AX, A'X'
        {0, 3, c.jaxp, true}, {1, 2, c.jaxp, true},  // AX', A'X
    };
    const ::testing::AssertionResult aHalf =
        sameSpectrum(solverLines(solution, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), exactSpectrum(nu, couplings, 0b0011));
    if (!aHalf)
        return ::testing::AssertionFailure() << "A half:\n" << aHalf.message();
    const ::testing::AssertionResult xHalf = sameSpectrum(
        solverLines(solution, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}), exactSpectrum(nu, couplings, 0b1100));
    if (!xHalf)
        return ::testing::AssertionFailure() << "X half:\n" << xHalf.message();
    return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------------------
// Fixed-seed random parameters within teaching ranges.

std::vector<Case> randomCases(unsigned seed, int count)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> shift(0.0f, 10.0f);
    std::uniform_real_distribution<float> coupling(-20.0f, 20.0f);
    std::uniform_int_distribution<std::int64_t> field(40, 900);
    std::vector<Case> cases;
    for (int k = 0; k < count; ++k) {
        Case c;
        c.name = "random_" + std::to_string(k);
        c.csa = shift(rng);
        c.csb = shift(rng);
        c.csx = shift(rng);
        c.j = coupling(rng);
        c.jax = coupling(rng);
        c.jbx = coupling(rng);
        c.jaa = coupling(rng);
        c.jxx = coupling(rng);
        c.jaxp = coupling(rng);
        c.jbb = coupling(rng);
        c.mhz = field(rng);
        cases.push_back(c);
    }
    return cases;
}

constexpr int kRandomCases = 50;

std::string caseName(const ::testing::TestParamInfo<Case> &info) { return info.param.name; }

// ---------------------------------------------------------------------------
// AB

class AbOracle : public ::testing::TestWithParam<Case> {};

TEST_P(AbOracle, MatchesExactDiagonalisation) { EXPECT_TRUE(checkAB(GetParam())); }

INSTANTIATE_TEST_SUITE_P(
    Cases, AbOracle,
    ::testing::Values(Case{.name = "teaching", .csa = 1, .csb = 2, .j = 7, .mhz = 60},
                      Case{.name = "a_above_b", .csa = 2, .csb = 1, .j = 7, .mhz = 60},
                      Case{.name = "negative_j", .csa = 1.5f, .csb = 1.7f, .j = -12, .mhz = 100},
                      Case{.name = "zero_j", .csa = 3, .csb = 4, .j = 0, .mhz = 300},
                      Case{.name = "strongly_coupled", .csa = 1.0f, .csb = 1.01f, .j = 10, .mhz = 60},
                      Case{.name = "high_field", .csa = 7.31f, .csb = 7.26f, .j = 8.5f, .mhz = 900}),
    caseName);

TEST(AbOracleSweep, RandomParameters)
{
    for (const Case &c : randomCases(20240601u, kRandomCases))
        EXPECT_TRUE(checkAB(c)) << describe(c);
}

// ---------------------------------------------------------------------------
// AB2

class AbbOracle : public ::testing::TestWithParam<Case> {};

TEST_P(AbbOracle, MatchesExactDiagonalisation) { EXPECT_TRUE(checkABB(GetParam())); }

INSTANTIATE_TEST_SUITE_P(
    Cases, AbbOracle,
    ::testing::Values(Case{.name = "teaching", .csa = 1, .csb = 2, .j = 7, .mhz = 60},
                      Case{.name = "teaching_jbb", .csa = 1, .csb = 2, .j = 7, .jbb = 5, .mhz = 60},
                      Case{.name = "a_field_larger", .csa = 2, .csb = 1, .j = 7, .jbb = -3, .mhz = 60},
                      Case{.name = "negative_j", .csa = 3, .csb = 3.2f, .j = -9, .mhz = 90},
                      Case{.name = "strongly_coupled", .csa = 1, .csb = 1.05f, .j = 10, .mhz = 60},
                      Case{.name = "first_order", .csa = 1, .csb = 5, .j = 6, .mhz = 400},
                      Case{.name = "zero_j", .csa = 2, .csb = 4, .j = 0, .mhz = 100}),
    caseName);

// The combination line is weak: a fraction of a per cent of the total in the
// strongly coupled case and nothing at J = 0.
TEST(AbbOracleSweep, CombinationLineIsWeak)
{
    double share = -1;
    ASSERT_TRUE(checkABB(Case{.name = "strong", .csa = 1, .csb = 1.05f, .j = 10, .mhz = 60}, &share));
    EXPECT_GT(share, 1e-4);
    EXPECT_LT(share, 0.01);
    ASSERT_TRUE(checkABB(Case{.name = "zero_j", .csa = 2, .csb = 4, .j = 0, .mhz = 100}, &share));
    EXPECT_EQ(share, 0.0);
}

TEST(AbbOracleSweep, RandomParameters)
{
    for (const Case &c : randomCases(20240602u, kRandomCases))
        EXPECT_TRUE(checkABB(c)) << describe(c);
}

// ---------------------------------------------------------------------------
// ABX

class AbxOracle : public ::testing::TestWithParam<Case> {};

TEST_P(AbxOracle, MatchesExactDiagonalisation) { EXPECT_TRUE(checkABX(GetParam())); }

INSTANTIATE_TEST_SUITE_P(
    Cases, AbxOracle,
    ::testing::Values(
        Case{.name = "teaching", .csa = 1, .csb = 2, .csx = 6, .j = 7, .jax = 12, .jbx = 3, .mhz = 60},
        Case{.name = "a_field_smaller", .csa = 2, .csb = 1, .csx = 6, .j = 7, .jax = 12, .jbx = 3, .mhz = 60},
        Case{.name = "mixed_signs", .csa = 1, .csb = 2, .csx = 6, .j = -15, .jax = 10, .jbx = -4, .mhz = 60},
        Case{.name = "strong_ab", .csa = 1, .csb = 1.05f, .csx = 6, .j = 12, .jax = 6, .jbx = 2, .mhz = 60},
        Case{.name = "first_order", .csa = 1, .csb = 4, .csx = 8, .j = 5, .jax = 8, .jbx = 1, .mhz = 300},
        Case{.name = "equal_x_couplings", .csa = 3, .csb = 3.3f, .csx = 8, .j = 9, .jax = 7, .jbx = 7, .mhz = 90},
        Case{.name = "x_below", .csa = 6, .csb = 6.4f, .csx = 1, .j = 16, .jax = -5, .jbx = 11, .mhz = 100}),
    caseName);

// Random cases, including those where |J(AX) - J(BX)| / 2 exceeds the A-B
// separation in Hz and one ab sub-spectrum is reversed.
TEST(AbxOracleSweep, RandomParameters)
{
    for (const Case &c : randomCases(20240603u, 2 * kRandomCases))
        EXPECT_TRUE(checkABX(c)) << describe(c);
}

// One ab sub-spectrum reversed: the doubled mixing angle of that half lies
// beyond 90 degrees, which decides the weights of the X lines.
class AbxOracleReversedSubspectrum : public ::testing::TestWithParam<Case> {};

TEST_P(AbxOracleReversedSubspectrum, MatchesExactDiagonalisation) { EXPECT_TRUE(checkABX(GetParam())); }

INSTANTIATE_TEST_SUITE_P(
    Cases, AbxOracleReversedSubspectrum,
    ::testing::Values(
        Case{.name = "teaching", .csa = 1, .csb = 1.05f, .csx = 6, .j = 12, .jax = 10, .jbx = -2, .mhz = 60},
        Case{.name = "a_field_smaller", .csa = 1.05f, .csb = 1, .csx = 6, .j = 12, .jax = 10, .jbx = -2, .mhz = 60},
        Case{.name = "low_field",
             .csa = 5.25f,
             .csb = 5.1f,
             .csx = 1.85f,
             .j = 17.2f,
             .jax = 19.5f,
             .jbx = -5.1f,
             .mhz = 43},
        Case{.name = "negative_j", .csa = 1, .csb = 1.05f, .csx = 6, .j = -12, .jax = 10, .jbx = -2, .mhz = 60},
        Case{.name = "equal_shifts", .csa = 1, .csb = 1, .csx = 6, .j = 7, .jax = 13, .jbx = 12, .mhz = 60},
        Case{
            .name = "both_reversed_order", .csa = 1.05f, .csb = 1, .csx = 6, .j = 12, .jax = -2, .jbx = 10, .mhz = 60}),
    caseName);

// ---------------------------------------------------------------------------
// AA'XX'

class AaxxOracle : public ::testing::TestWithParam<Case> {};

TEST_P(AaxxOracle, MatchesExactDiagonalisation) { EXPECT_TRUE(checkAAXX(GetParam())); }

INSTANTIATE_TEST_SUITE_P(
    Cases, AaxxOracle,
    ::testing::Values(
        Case{.name = "teaching", .csa = 1, .csx = 6, .j = 7, .jaa = 13, .jxx = 13, .jaxp = 12, .mhz = 60},
        // A2X2: every A-X coupling equal, a 1:2:1 triplet in each half.
        Case{.name = "a2x2", .csa = 1, .csx = 6, .j = 7, .jaa = 0, .jxx = 0, .jaxp = 7, .mhz = 60},
        Case{.name = "a2x2_coupled_pairs", .csa = 1, .csx = 6, .j = 7, .jaa = 10, .jxx = -4, .jaxp = 7, .mhz = 60},
        Case{.name = "unequal_pairs", .csa = 1, .csx = 6, .j = 7, .jaa = 13, .jxx = 9, .jaxp = 2, .mhz = 60},
        Case{.name = "negative", .csa = 2, .csx = 7, .j = -8, .jaa = -12, .jxx = 15, .jaxp = 3, .mhz = 200},
        Case{.name = "x_below", .csa = 7.3f, .csx = 2.1f, .j = 9, .jaa = 2, .jxx = 16, .jaxp = -1.5f, .mhz = 500}),
    caseName);

// Independent of the solver: the A2X2 half is the first-order triplet 1:2:1.
TEST(AaxxOracleSweep, A2X2ReferenceIsTriplet)
{
    const std::vector<Coupling> couplings{{0, 1, 0, false}, {2, 3, 0, false}, {0, 2, 7, true},
                                          {1, 3, 7, true},  {0, 3, 7, true},  {1, 2, 7, true}};
    const Spectrum half = exactSpectrum({60, 60, 360, 360}, couplings, 0b0011);
    ASSERT_EQ(half.size(), 3u);
    EXPECT_NEAR(half[0].x, 53, 1e-9);
    EXPECT_NEAR(half[1].x, 60, 1e-9);
    EXPECT_NEAR(half[2].x, 67, 1e-9);
    EXPECT_NEAR(half[0].y, 4, 1e-9);
    EXPECT_NEAR(half[1].y, 8, 1e-9);
    EXPECT_NEAR(half[2].y, 4, 1e-9);
}

TEST(AaxxOracleSweep, RandomParameters)
{
    for (const Case &c : randomCases(20240604u, kRandomCases))
        EXPECT_TRUE(checkAAXX(c)) << describe(c);
}

// The reference's own sign: a lone spin absorbs at +nu, and in AX the A
// doublet sits at nu_A +- J/2 with equal lines.
TEST(OracleSelfCheck, SignConvention)
{
    const Spectrum one = exactSpectrum({120}, {}, 0b1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NEAR(one[0].x, 120, 1e-9);
    EXPECT_NEAR(one[0].y, 1, 1e-12);

    const Spectrum ax = exactSpectrum({100, 500}, {{0, 1, 8, true}}, 0b01);
    ASSERT_EQ(ax.size(), 2u);
    EXPECT_NEAR(ax[0].x, 96, 1e-9);
    EXPECT_NEAR(ax[1].x, 104, 1e-9);
    EXPECT_NEAR(ax[0].y, ax[1].y, 1e-12);
}

}  // namespace
