// The general exact solver against references built another way:
// - the full 2^n x 2^n Hamiltonian of every nucleus on its own, assembled
//   from Kronecker products of the one-spin operators and diagonalised
//   whole, without Fz blocks or composite spins;
// - first-order multiplets in the weak-coupling limit (shifts 10^8 Hz
//   apart): binomial patterns from equivalent neighbours.
// Positions must agree to 1e-6 Hz and intensities to 1e-9 of the total.
// Then its limits, its stopping and progress, and the named systems.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <Eigen/Dense>
#include <nlohmann/json.hpp>

#include "simulation/exact.h"
#include "tests/support/wholematrix.h"
#include "simulation/module1.h"
#include "simulation/parameters.h"
#include "simulation/poplename.h"
#include "simulation/spinpresets.h"
#include "simulation/spinsolver.h"
#include "simulation/spinsystem.h"
#include "simulation/systems.h"
#include "tests/support/floatbits.h"

namespace {

using Module1::SpinGroup;
using Module1::SpinModel;
using Module1::SpinSpectrum;

using Oracle::Line;
using Oracle::Lines;
using Oracle::merged;
using Oracle::Nuclei;
using Oracle::Reference;
using Oracle::sameLines;
using Oracle::wholeMatrix;

Lines linesOf(const SpinSpectrum &s)
{
    Lines out;
    for (const Module1::Transition &t : s.lines)
        out.push_back({t.hz, t.intensity});
    return out;
}

// ---------------------------------------------------------------------------
// The reference: every nucleus on its own, the whole matrix.

// The model's nuclei one by one; within a group, the coupling `inner`.
Nuclei nucleiOf(const SpinModel &model, double inner)
{
    Nuclei n;
    std::vector<int> groupOf;
    for (std::size_t g = 0; g < model.groups.size(); ++g)
        for (int k = 0; k < model.groups[g].count; ++k) {
            n.nu.push_back(model.groups[g].ppm * model.mhz);
            groupOf.push_back(static_cast<int>(g));
        }
    const std::vector<std::vector<double>> J = Module1::couplingMatrix(model);
    n.J.assign(n.nu.size(), std::vector<double>(n.nu.size(), 0));
    for (std::size_t i = 0; i < n.nu.size(); ++i)
        for (std::size_t j = 0; j < n.nu.size(); ++j)
            if (i != j)
                n.J[i][j] = groupOf[i] == groupOf[j]
                                ? inner
                                : J[static_cast<std::size_t>(groupOf[i])][static_cast<std::size_t>(groupOf[j])];
    return n;
}

// Energies with their degeneracies written out, ascending.
std::vector<double> energiesOf(const SpinSpectrum &s)
{
    std::vector<double> out;
    for (const Module1::EnergyLevel &l : s.levels)
        out.insert(out.end(), static_cast<std::size_t>(l.degeneracy), l.energy);
    std::sort(out.begin(), out.end());
    return out;
}

// The spectrum equals the whole matrix's; the levels too, where the nuclei
// of a group are not coupled among themselves (a coupling inside a group
// moves levels but no line).
::testing::AssertionResult matchesWholeMatrix(const SpinModel &model)
{
    const SpinSpectrum s = Module1::solveSpins(model);
    if (s.status != SpinSpectrum::Status::Solved)
        return ::testing::AssertionFailure() << "not solved: " << s.error;
    const Reference uncoupled = wholeMatrix(nucleiOf(model, 0));
    const std::vector<double> energies = energiesOf(s);
    if (energies.size() != uncoupled.energies.size())
        return ::testing::AssertionFailure() << energies.size() << " levels, reference " << uncoupled.energies.size();
    for (std::size_t k = 0; k < energies.size(); ++k)
        if (std::fabs(energies[k] - uncoupled.energies[k]) > 1e-6)
            return ::testing::AssertionFailure() << "energy " << energies[k] << ", reference " << uncoupled.energies[k];
    if (auto same = sameLines(linesOf(s), uncoupled.lines, 1e-6, 1e-9); !same)
        return same;
    if (model.nuclei() == static_cast<int>(model.groups.size()))
        return ::testing::AssertionSuccess();
    return sameLines(linesOf(s), wholeMatrix(nucleiOf(model, 11.5)).lines, 1e-6, 1e-9);
}

std::string numbered(const char *prefix, std::size_t number)
{
    std::string name = prefix;
    name += std::to_string(number);
    return name;
}

// A random system of `nuclei` nuclei in groups of at most `largest`, with
// shifts within 3 ppm at 60 to 600 MHz and couplings up to 20 Hz, some
// pairs uncoupled.
SpinModel randomModel(std::mt19937 &rng, int nuclei, int largest)
{
    std::uniform_real_distribution<double> shift(0.0, 3.0), coupling(-20.0, 20.0), unit(0.0, 1.0);
    SpinModel model;
    model.mhz = std::uniform_int_distribution<int>(60, 600)(rng);
    for (int left = nuclei; left > 0;) {
        const int count = std::uniform_int_distribution<int>(1, std::min(left, largest))(rng);
        model.addGroup({numbered("G", model.groups.size()), shift(rng), count});
        left -= count;
    }
    const int g = static_cast<int>(model.groups.size());
    for (int a = 0; a < g; ++a)
        for (int b = a + 1; b < g; ++b)
            if (unit(rng) < 0.8)
                model.setCoupling(a, b, coupling(rng));
    return model;
}

std::string describe(const SpinModel &model)
{
    std::ostringstream out;
    out << std::setprecision(17) << model.mhz << " MHz:";
    for (const SpinGroup &g : model.groups)
        out << " " << g.name << "(" << g.count << ") " << g.ppm;
    for (const Module1::SpinCoupling &c : model.couplings)
        out << " J" << c.a << c.b << "=" << c.hz;
    return out.str();
}

TEST(SpinSolverOracle, SeparateNucleiMatchWholeMatrix)
{
    std::mt19937 rng(20250101u);
    for (int n = 2; n <= 8; ++n)
        for (int k = 0; k < (n < 8 ? 10 : 2); ++k) {
            const SpinModel model = randomModel(rng, n, 1);
            EXPECT_TRUE(matchesWholeMatrix(model)) << describe(model);
        }
}

TEST(SpinSolverOracle, EquivalentGroupsMatchWholeMatrix)
{
    std::mt19937 rng(20250102u);
    for (int n = 2; n <= 8; ++n)
        for (int k = 0; k < (n < 8 ? 10 : 2); ++k) {
            const SpinModel model = randomModel(rng, n, 4);
            EXPECT_TRUE(matchesWholeMatrix(model)) << describe(model);
        }
}

// Degenerate ones: equal shifts across groups, no couplings at all, and a
// group of eight (its total spins 4, 3, 2, 1, 0 occur 1, 7, 20, 28 and 14
// times) alone and, as six, with a neighbour.
TEST(SpinSolverOracle, DegenerateSystemsMatchWholeMatrix)
{
    SpinModel same;
    same.mhz = 100;
    same.addGroup({"A", 1.0, 2});
    same.addGroup({"B", 1.0, 1});
    same.addGroup({"C", 1.2, 3});
    same.setCoupling(0, 1, 5);
    same.setCoupling(0, 2, -3);
    EXPECT_TRUE(matchesWholeMatrix(same)) << describe(same);

    SpinModel uncoupled = same;
    uncoupled.couplings.clear();
    EXPECT_TRUE(matchesWholeMatrix(uncoupled)) << describe(uncoupled);

    SpinModel eight;
    eight.mhz = 60;
    eight.addGroup({"A", 1.0, 8});
    EXPECT_TRUE(matchesWholeMatrix(eight)) << describe(eight);
    eight.groups[0].count = 6;
    eight.addGroup({"X", 1.1, 1});
    eight.setCoupling(0, 1, 7);
    EXPECT_TRUE(matchesWholeMatrix(eight)) << describe(eight);
}

// ---------------------------------------------------------------------------
// First order: each group's line split by every other group h into
// count_h + 1 lines J_gh apart, in the binomial ratios.

Lines firstOrder(const SpinModel &model)
{
    const std::vector<std::vector<double>> J = Module1::couplingMatrix(model);
    Lines raw;
    for (std::size_t g = 0; g < model.groups.size(); ++g) {
        Lines multiplet{{model.groups[g].ppm * model.mhz, static_cast<double>(model.groups[g].count)}};
        for (std::size_t h = 0; h < model.groups.size(); ++h) {
            if (h == g)
                continue;
            const int n = model.groups[h].count;
            Lines split;
            for (const Line &l : multiplet)
                for (int k = 0; k <= n; ++k)
                    split.push_back({l.hz + J[g][h] * (k - 0.5 * n), l.y * std::tgamma(n + 1) /
                                                                         (std::tgamma(k + 1) * std::tgamma(n - k + 1)) /
                                                                         std::ldexp(1.0, n)});
            multiplet = split;
        }
        raw.insert(raw.end(), multiplet.begin(), multiplet.end());
    }
    return merged(raw);
}

constexpr double kFar = 1e8;  // MHz: 1 ppm = 10^8 Hz; second-order shifts J^2 / 10^8 Hz

SpinModel chain(std::vector<int> counts, std::vector<double> j)
{
    SpinModel model;
    model.mhz = kFar;
    for (std::size_t g = 0; g < counts.size(); ++g)
        model.addGroup({std::string(1, static_cast<char>('A' + g)), 1.0 + static_cast<double>(g), counts[g]});
    for (std::size_t g = 0; g + 1 < counts.size(); ++g)
        model.setCoupling(static_cast<int>(g), static_cast<int>(g + 1), j[g]);
    return model;
}

TEST(SpinSolverFirstOrder, BinomialMultiplets)
{
    const SpinModel cases[] = {
        chain({3, 2}, {7}),             // A3X2: triplet and quartet
        chain({6, 1}, {6.6}),           // A6X: doublet and septet
        chain({3, 2, 2}, {7.3, -6.8}),  // A3M2X2: triplet, quartet of triplets, triplet
        chain({4, 1, 5}, {3, 9}),       // a quintet, a sextet and a doublet of them
    };
    for (const SpinModel &model : cases) {
        const SpinSpectrum s = Module1::solveSpins(model);
        EXPECT_TRUE(sameLines(linesOf(s), firstOrder(model), 1e-5, 1e-6)) << describe(model);
    }
}

// A3X2 by hand: the A triplet 1:2:1 and the X quartet 1:3:3:1, three and
// two nuclei' worth of intensity.
TEST(SpinSolverFirstOrder, A3X2ByHand)
{
    const SpinSpectrum s = Module1::solveSpins(chain({3, 2}, {7}));
    ASSERT_EQ(s.lines.size(), 7u);
    const double hz[] = {1e8 - 7, 1e8, 1e8 + 7, 2e8 - 10.5, 2e8 - 3.5, 2e8 + 3.5, 2e8 + 10.5};
    const double y[] = {0.75, 1.5, 0.75, 0.25, 0.75, 0.75, 0.25};
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_NEAR(s.lines[k].hz, hz[k], 1e-5);
        EXPECT_NEAR(s.lines[k].intensity, y[k], 1e-6);
    }
}

// ---------------------------------------------------------------------------
// The levels of composite spins.

// Ethyl: CH3 (S = 3/2 once, 1/2 twice) and CH2 (S = 1 once, 0 once): 4 x 3 +
// 2 x 3 + 4 x 1 + 2 x 1 = 24 levels, of degeneracies adding up to 2^5, m
// from +5/2 down, labelled by the groups' alphas and betas.
TEST(SpinSolverLevels, CompositeLevelsAndLabels)
{
    const SpinSpectrum s = Module1::solveSpins(Module1::modelOf(*Module1::presetNamed("ethyl")));
    ASSERT_EQ(s.status, SpinSpectrum::Status::Solved);
    ASSERT_EQ(s.levels.size(), 24u);
    int states = 0;
    for (std::size_t k = 0; k < s.levels.size(); ++k) {
        states += s.levels[k].degeneracy;
        if (k > 0) {
            EXPECT_TRUE(s.levels[k - 1].m > s.levels[k].m ||
                        (s.levels[k - 1].m == s.levels[k].m && s.levels[k - 1].energy >= s.levels[k].energy));
        }
    }
    EXPECT_EQ(states, 32);
    EXPECT_EQ(s.levels.front().label, "(\u03b1\u03b1\u03b1)(\u03b1\u03b1)");
    EXPECT_EQ(s.levels.front().m, 2.5);
    EXPECT_EQ(s.levels.back().label, "(\u03b2\u03b2\u03b2)(\u03b2\u03b2)");
    const auto singlet = std::find_if(s.levels.begin(), s.levels.end(), [](const Module1::EnergyLevel &l) {
        return l.label == "(\u03b1\u03b1\u03b1)(\u03b1\u03b2 S=0)";
    });
    ASSERT_NE(singlet, s.levels.end());
    EXPECT_EQ(singlet->degeneracy, 1);
    const auto doublet = std::find_if(s.levels.begin(), s.levels.end(), [](const Module1::EnergyLevel &l) {
        return l.label == "(\u03b1\u03b1\u03b2 S=1/2)(\u03b1\u03b1)";
    });
    ASSERT_NE(doublet, s.levels.end());
    EXPECT_EQ(doublet->degeneracy, 2);
}

// ---------------------------------------------------------------------------
// The named systems.

constexpr std::uint64_t kNamedSpectraHash = 6630120804860219956ull;

std::vector<Module1::Parameters> referenceParameters()
{
    std::ifstream in(VESMARQ_TEST_DATA_DIR "/line-lists.jsonl");
    std::vector<Module1::Parameters> out;
    for (std::string line; std::getline(in, line);) {
        if (line.empty())
            continue;
        const nlohmann::json p = nlohmann::json::parse(line)["params"];
        Module1::Parameters parameters;
        for (const Module1::ParameterField &field : Module1::kParameterFields) {
            if (field.single)
                parameters.*field.single = TestData::bitsToFloat(p[std::string(field.name)]);
            else
                parameters.*field.integer = p[std::string(field.name)].get<std::int64_t>();
        }
        out.push_back(parameters);
    }
    return out;
}

// Every bit of the exact spectra of the four named systems for the 800
// reference parameter sets, folded into one number (FNV-1a). The number was
// taken from the solver these spectra had before the general solver took
// them over, which the general one matches bit for bit, then once more when
// ABX's nuclei took the names typed (A before B also when A < B: the level
// labels and the rounding of those sets changed, the lines agree to 1e-9 Hz
// with the shifts exchanged); a change here means a named system's exact
// spectrum changed in some bit.
TEST(SpinSolverNamed, ExactSpectraUnchangedToTheBit)
{
    std::uint64_t hash = 14695981039346656037ull;
    const auto fold = [&hash](const void *data, std::size_t size) {
        const auto *bytes = static_cast<const unsigned char *>(data);
        for (std::size_t i = 0; i < size; ++i)
            hash = (hash ^ bytes[i]) * 1099511628211ull;
    };
    for (const Module1::Parameters &p : referenceParameters()) {
        for (const Module1::SystemInfo &info : Module1::kSystems) {
            const Module1::ExactSpectrum s = Module1::solveExact(info.system, p);
            fold(&s.spins, sizeof s.spins);
            for (const Module1::EnergyLevel &l : s.levels) {
                fold(&l.energy, sizeof l.energy);
                fold(&l.m, sizeof l.m);
                fold(l.label.data(), l.label.size());
            }
            for (const Module1::Transition &t : s.lines) {
                const double numbers[] = {t.hz, t.ppm, t.intensity};
                const int levels[] = {t.upper, t.lower};
                fold(numbers, sizeof numbers);
                fold(levels, sizeof levels);
            }
            for (const Module1::LevelTransition &t : s.transitions) {
                const int levels[] = {t.upper, t.lower, t.line};
                fold(&t.intensity, sizeof t.intensity);
                fold(levels, sizeof levels);
            }
        }
    }
    EXPECT_EQ(hash, kNamedSpectraHash);
}

// The named presets, with AB2's two B as one group of two, solved by the
// general solver give the named systems' exact spectra at the start-up values.
TEST(SpinSolverNamed, PresetsGiveTheNamedSpectra)
{
    const std::pair<const char *, Module1::SpinSystem> named[] = {{"AB", Module1::SpinSystem::AB},
                                                                  {"AB2", Module1::SpinSystem::ABB},
                                                                  {"ABX", Module1::SpinSystem::ABX},
                                                                  {"AAXX", Module1::SpinSystem::AAXX}};
    for (const auto &[key, system] : named) {
        const SpinSpectrum s = Module1::solveSpins(Module1::modelOf(*Module1::presetNamed(key)));
        Lines exact;
        for (const Module1::Transition &t : Module1::solveExact(system, Module1::defaultParameters()).lines)
            exact.push_back({t.hz, t.intensity});
        EXPECT_TRUE(sameLines(linesOf(s), exact, 1e-6, 1e-9)) << key;
    }
}

// ---------------------------------------------------------------------------
// Pople names: derived from the shifts and couplings at the field.

struct Named {
    const char *preset;
    const char *at60;
    const char *at600;
};

TEST(PopleName, PresetsAt60And600MHz)
{
    const Named cases[] = {
        {"AB", "AB", "AX"},
        {"AB2", "A2B", "A2X"},  // A is the lowest shift: the two B of AB2
        {"ABX", "ABX", "AMX"},
        {"AAXX", "AA'XX'", "AA'XX'"},
        {"ethyl", "A3X2", "A3X2"},
        {"isopropyl", "A6X", "A6X"},
        {"propyl", "A3B2X2", "A3M2X2"},  // CH3 and CH2 51 Hz apart at 60 MHz, J 7.3 Hz
        {"vinyl", "ABC", "AMX"},
        {"ortho", "AA'BB'", "AA'XX'"},
        {"para", "AA'BB'", "AA'XX'"},
        {"mono", "AA'BCC'", "AA'MXX'"},  // meta, para, ortho
    };
    for (const Named &c : cases) {
        SpinModel model = Module1::modelOf(*Module1::presetNamed(c.preset));
        model.mhz = 60;
        EXPECT_EQ(Module1::popleName(model).text, c.at60) << c.preset;
        model.mhz = 600;
        EXPECT_EQ(Module1::popleName(model).text, c.at600) << c.preset;
    }
}

// Equal shifts with equal couplings to everything else are one letter
// (the B and B' of the named AB2 are B2); unequal couplings make primes.
TEST(PopleName, MagneticEquivalence)
{
    Module1::Parameters p = Module1::defaultParameters();
    EXPECT_EQ(Module1::popleName(Module1::NamedModel::abb(p)).text, "A2B");
    p.JCOUPLEAXPRIME = p.JCOUPLE;  // J(AX) = J(AX'): A2X2
    EXPECT_EQ(Module1::popleName(Module1::NamedModel::aaxx(p)).text, "A2X2");
    p.CSB = p.CSA;  // AB of equal shifts
    EXPECT_EQ(Module1::popleName(Module1::NamedModel::ab(p)).text, "A2");

    const Module1::PopleName name = Module1::popleName(Module1::modelOf(*Module1::presetNamed("mono")));
    ASSERT_EQ(name.letters.size(), 5u);
    // H2 to H6 of nitrobenzene at 300 MHz, AA'BXX': meta A and A', para B, ortho X and X'.
    EXPECT_EQ(name.letterOfGroup, (std::vector<int>{3, 0, 2, 1, 4}));
    EXPECT_EQ(Module1::letterText(name.letters[1]), "A'");
}

// A shift that is not a number is a letter of its own, after the others.
TEST(PopleName, ShiftNotANumber)
{
    SpinModel model;
    for (const double ppm : {2.0, std::nan(""), 1.0, std::nan(""), 1.0})
        model.addGroup({"G", ppm, 1});
    const Module1::PopleName name = Module1::popleName(model);
    EXPECT_EQ(name.text, "A2MRX");
    EXPECT_EQ(name.letterOfGroup, (std::vector<int>{1, 2, 0, 3, 0}));
}

// Five runs of far shifts spread over the alphabet; a long run still ends by Z.
TEST(PopleName, LettersSpreadOverTheAlphabet)
{
    SpinModel far;
    far.mhz = 400;
    for (int g = 0; g < 5; ++g)
        far.addGroup({"G", static_cast<double>(g), 1});
    EXPECT_EQ(Module1::popleName(far).text, "AGMRX");
    SpinModel tail;
    tail.mhz = 400;
    tail.addGroup({"A", 0, 1});
    for (int g = 0; g < 5; ++g)
        tail.addGroup({"B", 5 + 0.01 * g, 1});
    for (int g = 1; g < 5; ++g)
        tail.setCoupling(g, g + 1, 7);
    EXPECT_EQ(Module1::popleName(tail).text, "AVWXYZ");
}

// ---------------------------------------------------------------------------
// Limits: a result with the reason, never an exception.

SpinModel separate(int n)
{
    SpinModel model;
    for (int i = 0; i < n; ++i)
        model.addGroup({numbered("H", static_cast<std::size_t>(i) + 1), 1.0 + 0.1 * i, 1});
    return model;
}

SpinModel grouped(std::vector<int> counts)
{
    SpinModel model;
    for (std::size_t g = 0; g < counts.size(); ++g)
        model.addGroup({numbered("G", g + 1), 1.0 + 0.1 * static_cast<double>(g), counts[g]});
    return model;
}

TEST(SpinSolverLimits, RefusedWithTheReason)
{
    SpinModel nan = separate(2);
    nan.groups[1].ppm = std::nan("");
    SpinModel twice = separate(3);
    twice.couplings = {{0, 1, 7}, {1, 0, 6}};
    SpinModel self = separate(2);
    self.couplings = {{1, 1, 7}};
    SpinModel zeroField = separate(2);
    zeroField.mhz = 0;
    const std::pair<SpinModel, const char *> refused[] = {
        {separate(13), "its largest block has 1716 states, and at most 924 are solved (12 separate nuclei"},
        {grouped({3, 2, 2, 2, 2, 2, 2, 2}), "The system has 17 nuclei; the exact solver takes at most 16."},
        {grouped({2, 2, 2, 2, 2, 2, 2, 2}), "its largest block has 1107 states"},
        {grouped({13}), "The group \u201cG1\u201d has 13 nuclei; a group holds 1 to 12."},
        {grouped({0, 1}), "The group \u201cG1\u201d has 0 nuclei"},
        {SpinModel{}, "The system has no nuclei."},
        {nan, "The shift of the group \u201cH2\u201d is not a number."},
        {twice, "The coupling between \u201cH1\u201d and \u201cH2\u201d is given twice."},
        {self, "it must join two different groups"},
        {zeroField, "The spectrometer frequency must be above 0 MHz."},
    };
    for (const auto &[model, reason] : refused) {
        const SpinSpectrum s = Module1::solveSpins(model);
        EXPECT_EQ(s.status, SpinSpectrum::Status::Refused) << reason;
        EXPECT_NE(s.error.find(reason), std::string::npos) << s.error;
        EXPECT_TRUE(s.levels.empty() && s.lines.empty() && s.transitions.empty() && s.nuclei == 0);
    }
    // At the limits: 12 separate nuclei, 16 as n-heptane's groups, a group of 12.
    EXPECT_EQ(Module1::problemOf(separate(12)), "");
    EXPECT_EQ(Module1::largestBlock(separate(12)), 924u);
    EXPECT_EQ(Module1::problemOf(grouped({3, 2, 2, 2, 2, 2, 3})), "");
    EXPECT_EQ(Module1::problemOf(grouped({12, 1, 3})), "");
}

// ---------------------------------------------------------------------------
// Stopping, progress, threads.

TEST(SpinSolverControl, StopsBetweenBlocksAndReportsProgress)
{
    const SpinModel model = Module1::modelOf(*Module1::presetNamed("mono"));
    std::vector<double> shares;
    Module1::SolveControl control;
    control.progress = [&shares](double share) { shares.push_back(share); };
    ASSERT_EQ(Module1::solveSpins(model, control).status, SpinSpectrum::Status::Solved);
    ASSERT_EQ(shares.size(), 6u);  // one block per m of five nuclei
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_GT(shares.front(), 0);
    EXPECT_DOUBLE_EQ(shares.back(), 1);

    std::stop_source source;
    Module1::SolveControl stopping;
    stopping.stop = source.get_token();
    int calls = 0;
    stopping.progress = [&](double) {
        if (++calls == 2)
            source.request_stop();
    };
    const SpinSpectrum s = Module1::solveSpins(model, stopping);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(s.status, SpinSpectrum::Status::Cancelled);
    EXPECT_FALSE(s.error.empty());
    EXPECT_TRUE(s.levels.empty() && s.lines.empty());
}

// A large system is solved on two threads, block by block: the same lines,
// transitions and levels as on one, to the bit, whether its blocks come from
// many manifolds (equivalent groups) or from one (separate nuclei); stopping
// still stops it.
TEST(SpinSolverControl, TwoThreadsGiveWhatOneGives)
{
    SpinModel pairs;
    pairs.mhz = 300;
    const char *names[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};
    for (int g = 0; g < 6; ++g)
        pairs.addGroup({names[g], 1.20 + 0.01 * g, 2});
    for (int g = 0; g + 1 < 6; ++g)
        pairs.setCoupling(g, g + 1, 7.0 - 0.3 * g);
    pairs.setCoupling(0, 2, 1.5);
    SpinModel separate;
    separate.mhz = 60;
    for (int g = 0; g < 9; ++g)
        separate.addGroup({names[g], 2.0 + 0.03 * g, 1});
    for (int g = 0; g < 9; ++g)
        for (int h = g + 1; h < 9; ++h)
            separate.setCoupling(g, h, 1.0 + 0.7 * ((g * 5 + h * 3) % 11));

    for (const SpinModel &model : {pairs, separate}) {
        Module1::SolveControl one;
        one.threads = 1;
        const SpinSpectrum alone = Module1::solveSpins(model, one);
        std::vector<double> shares;
        Module1::SolveControl two;
        two.progress = [&shares](double share) { shares.push_back(share); };
        const SpinSpectrum both = Module1::solveSpins(model, two);
        ASSERT_EQ(both.status, SpinSpectrum::Status::Solved);
        ASSERT_GT(alone.lines.size(), 1000u);
        EXPECT_TRUE(sameLines(linesOf(both), linesOf(alone), 0, 0));
        ASSERT_EQ(both.transitions.size(), alone.transitions.size());
        for (std::size_t i = 0; i < both.transitions.size(); ++i) {
            EXPECT_EQ(both.transitions[i].upper, alone.transitions[i].upper);
            EXPECT_EQ(both.transitions[i].lower, alone.transitions[i].lower);
        }
        ASSERT_EQ(both.levels.size(), alone.levels.size());
        for (std::size_t i = 0; i < both.levels.size(); ++i) {
            EXPECT_EQ(both.levels[i].energy, alone.levels[i].energy);
            EXPECT_EQ(both.levels[i].label, alone.levels[i].label);
        }
        ASSERT_FALSE(shares.empty());
        EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
        EXPECT_LE(shares.back(), 1.0);

        std::stop_source source;
        Module1::SolveControl stopping;
        stopping.stop = source.get_token();
        stopping.progress = [&](double) { source.request_stop(); };
        EXPECT_EQ(Module1::solveSpins(model, stopping).status, SpinSpectrum::Status::Cancelled);
    }
}

TEST(SpinSolverControl, SolutionsSideBySideAgree)
{
    const SpinModel model = Module1::modelOf(*Module1::presetNamed("propyl"));
    const Lines alone = linesOf(Module1::solveSpins(model));
    std::vector<Lines> results(4);
    {
        std::vector<std::jthread> threads;
        for (Lines &r : results)
            threads.emplace_back([&model, &r] { r = linesOf(Module1::solveSpins(model)); });
    }
    for (const Lines &r : results)
        EXPECT_TRUE(sameLines(r, alone, 0, 0));
}

}  // namespace
