// The fit against spectra made from known spin systems (Lorentzian lines,
// 0.5 % noise, 32768 points), started several hertz away: the shifts and
// couplings must come back within 0.05 Hz and lie within 3 standard errors
// of the truth. Then what the data cannot determine, a measured spectrum,
// the broadening of the measured points, refusals and cancelling.

#include <algorithm>
#include <cmath>
#include <stop_token>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/document.h"
#include "fit/documentfit.h"
#include "fit/fit.h"
#include "fit/named.h"
#include "fit/points.h"
#include "simulation/module1.h"
#include "simulation/parameters.h"
#include "simulation/spinsolver.h"
#include "simulation/systems.h"
#include "tests/support/syntheticspectrum.h"

namespace {

using Module1::SpinModel;

constexpr double kTrueWidthHz = 1.0;
constexpr double kStartWidthHz = 1.6;

// The span of a model's lines, ppm.
std::pair<double, double> lineSpan(const SpinModel &model)
{
    const Module1::SpinSpectrum solved = Module1::solveSpins(model);
    double low = solved.lines.front().hz;
    double high = solved.lines.back().hz;
    return {low / model.mhz, high / model.mhz};
}

// A spectrum of the model from 25 Hz beyond its highest line down to 25 Hz
// below its lowest.
Measured::Spectrum spectrumOf(const SpinModel &model, unsigned seed = 1)
{
    const auto [low, high] = lineSpan(model);
    Synthetic::Options options;
    options.highPpm = high + 25 / model.mhz;
    options.lowPpm = low - 25 / model.mhz;
    options.seed = seed;
    return Synthetic::spectrum(model, Plot::lorentzian(kTrueWidthHz), options);
}

// Every free shift and coupling within 0.05 Hz of the truth and within 3
// standard errors of it; the width too.
void expectRecovered(const Fit::Result &result, const std::vector<Fit::Parameter> &truth, double mhz)
{
    ASSERT_EQ(result.status, Fit::Result::Status::Converged) << result.reason;
    ASSERT_EQ(result.estimates.size(), truth.size());
    for (std::size_t i = 0; i < truth.size(); ++i) {
        const Fit::Estimate &estimate = result.estimates[i];
        const double hzPer = std::string(estimate.unit) == "ppm" ? mhz : 1.0;
        const double offHz = (estimate.value - truth[i].value) * hzPer;
        SCOPED_TRACE(estimate.name);
        ASSERT_TRUE(estimate.determined);
        EXPECT_LT(std::abs(offHz), 0.05);
        EXPECT_LT(std::abs(offHz), 3 * estimate.error * hzPer);
    }
    EXPECT_TRUE(result.undetermined.empty());
    EXPECT_LT(result.rFactor, 5.0);
}

struct NamedCase {
    const char *name;
    Module1::SpinSystem system;
    Module1::Parameters truth;
    std::vector<double> offsetsHz;      // of the start, per parameter but the width
    std::vector<Fit::PpmRange> ranges;  // empty: the whole spectrum
    // Two parameters that can be interchanged without changing the spectrum.
    std::pair<std::size_t, std::size_t> interchangeable{0, 0};
};

Module1::Parameters inputs(float csa, float csb, float csx, float j, float jax, float jbx, float jaa, float jxx,
                           float jaxp)
{
    Module1::Parameters p;
    p.CSA = csa, p.CSB = csb, p.CSX = csx, p.JCOUPLE = j, p.JCOUPLEAX = jax, p.JCOUPLEBX = jbx;
    p.JCOUPLEAAPRIME = jaa, p.JCOUPLEXXPRIME = jxx, p.JCOUPLEAXPRIME = jaxp;
    p.MHZ = 300;
    return p;
}

class NamedSystems : public testing::TestWithParam<NamedCase> {};

TEST_P(NamedSystems, RecoveredFromStartsSeveralHertzOff)
{
    const NamedCase &c = GetParam();
    const Module1::SystemInfo &info = Module1::systemInfo(c.system);
    const SpinModel truthModel = info.spinModel(c.truth);
    const Measured::Spectrum measured = spectrumOf(truthModel);
    const std::vector<Fit::Parameter> truth = Fit::namedParameters(c.system, c.truth, kTrueWidthHz);
    ASSERT_EQ(truth.size(), c.offsetsHz.size() + 1);

    Fit::Problem problem;
    problem.model = truthModel;
    problem.shape = Plot::lorentzian(kStartWidthHz);
    problem.parameters = truth;
    for (std::size_t i = 0; i < c.offsetsHz.size(); ++i)
        problem.parameters[i].value += c.offsetsHz[i] / (std::string(Fit::unitOf(truth[i])) == "ppm" ? 300.0 : 1.0);
    problem.parameters.back().value = kStartWidthHz;
    problem.ranges =
        c.ranges.empty() ? std::vector<Fit::PpmRange>{{measured.ppm.back(), measured.ppm.front()}} : c.ranges;
    const Fit::Result result = Fit::fit(problem, measured);
    std::vector<Fit::Parameter> expected = truth;
    const auto [a, b] = c.interchangeable;
    if (a != b && result.estimates.size() == truth.size() &&
        std::abs(result.estimates[a].value - truth[b].value) < std::abs(result.estimates[a].value - truth[a].value))
        std::swap(expected[a].value, expected[b].value);
    expectRecovered(result, expected, 300);
}

// AA'XX' gives the same spectrum with J(AA') and J(XX') interchanged, and
// with J(AX) and J(AX') interchanged: either order of the first pair is
// right, and the start stays on the truth's side of the second.
INSTANTIATE_TEST_SUITE_P(
    Fit, NamedSystems,
    testing::Values(
        NamedCase{"AB", Module1::SpinSystem::AB, inputs(3.10f, 3.0f, 0, 7, 0, 0, 0, 0, 0), {10, -6, -3}, {}},
        NamedCase{"ABX",
                  Module1::SpinSystem::ABX,
                  inputs(3.10f, 2.95f, 4.20f, 14, 6, 9, 0, 0, 0),
                  {10, -7, 10, -3, 3, -2},
                  {{2.80, 3.25}, {4.10, 4.30}}},
        NamedCase{"AAXX",
                  Module1::SpinSystem::AAXX,
                  inputs(7.30f, 0, 7.0f, 8.5f, 0, 0, 2.8f, 1.6f, 0.4f),
                  {10, -10, -3, 2, -1, 1},
                  {},
                  {3, 4}}),
    [](const testing::TestParamInfo<NamedCase> &info) { return std::string(info.param.name); });

TEST(Fit, SixNucleiGivenGroupByGroupRecovered)
{
    const SpinModel truthModel = Synthetic::separateNuclei(
        400, {7.60, 7.45, 7.30, 7.10, 6.95, 6.80},
        {{0, 1, 7.8}, {1, 2, 7.4}, {0, 2, 1.2}, {2, 3, 8.0}, {1, 3, 0.8}, {3, 4, 1.5}, {4, 5, 10.5}});
    const Measured::Spectrum measured = spectrumOf(truthModel, 7);
    const std::vector<Fit::Parameter> truth = Fit::modelParameters(truthModel, kTrueWidthHz);
    const std::vector<double> offsetsHz{10, -8, 6, -10, 7, -5, 3, -2, 1, -3, 2, 0.5, -3};
    Fit::Problem problem;
    problem.model = truthModel;
    problem.shape = Plot::lorentzian(kStartWidthHz);
    problem.parameters = truth;
    for (std::size_t i = 0; i < offsetsHz.size(); ++i)
        problem.parameters[i].value += offsetsHz[i] / (i < 6 ? 400.0 : 1.0);
    problem.parameters.back().value = kStartWidthHz;
    problem.ranges = {{measured.ppm.back(), measured.ppm.front()}};
    expectRecovered(Fit::fit(problem, measured), truth, 400);
}

// A custom document is fitted group by group: its shifts by their names,
// its couplings as "A-X"; the fitted values go back into its model.
TEST(Fit, CustomDocumentFittedByGroupNames)
{
    SpinModel truth;
    truth.mhz = 300;
    truth.addGroup({"A", 3.10, 3});
    truth.addGroup({"X", 3.00, 2});
    truth.setCoupling(0, 1, 7.1);
    const Measured::Spectrum measured = spectrumOf(truth);
    Doc::Inputs inputs;
    inputs.parameters.MHZ = 300;
    inputs.custom = truth;
    inputs.custom->groups[0].ppm += 3.0 / 300;
    inputs.custom->groups[1].ppm -= 2.0 / 300;
    inputs.custom->setCoupling(0, 1, 8.5);

    EXPECT_NE(Fit::documentProblem(inputs, Plot::lorentzian(kStartWidthHz), {}, {"CSA"}).error.find(
                  "custom system has no parameter CSA"),
              std::string::npos);
    const Fit::DocumentProblem posed =
        Fit::documentProblem(inputs, Plot::lorentzian(kStartWidthHz), {}, {"A", "X", "A-X", "WIDTH"});
    ASSERT_TRUE(posed.error.empty()) << posed.error;
    const Fit::Result result = Fit::fit(posed.problem, measured);
    ASSERT_EQ(result.status, Fit::Result::Status::Converged) << result.reason;
    const Doc::Inputs fitted = Fit::fittedInputs(inputs, result);
    EXPECT_LT(std::abs(fitted.custom->groups[0].ppm - 3.10) * 300, 0.05);
    EXPECT_LT(std::abs(fitted.custom->groups[1].ppm - 3.00) * 300, 0.05);
    EXPECT_LT(std::abs(fitted.custom->coupling(0, 1) - 7.1), 0.05);
    EXPECT_LT(std::abs(fitted.widthHz - kTrueWidthHz), 0.05);
}

}  // namespace

namespace {

// Aspirin's four aromatic protons at 300 MHz in CDCl3 (tests/data/jcamp),
// an ABCD system near first order. Start: shifts read off the multiplets'
// centres, couplings of ortho, meta and para protons from the textbooks
// (Pretsch, Structure Determination of Organic Compounds, ch. 5: 7-8, 1-2,
// under 1 Hz). Each multiplet is a range of its own, so the impurity at
// 8.25 ppm stays out.
TEST(Fit, MeasuredAromaticRegionFitsWell)
{
    const Measured::ReadResult read = Measured::readSpectrumFile(VESMARQ_TEST_DATA_DIR "/jcamp/aspirin-1h.dx");
    ASSERT_TRUE(read.spectrum) << read.error;
    const Measured::Spectrum &measured = *read.spectrum;
    const SpinModel start =
        Synthetic::separateNuclei(measured.observeMHz, {8.037, 7.527, 7.280, 7.066},
                                  {{3, 1, 8.0}, {1, 2, 7.5}, {2, 0, 7.5}, {3, 2, 1.0}, {1, 0, 1.5}, {3, 0, 0.5}});
    Fit::Problem problem;
    problem.model = start;
    problem.shape = Plot::lorentzian(1.0);
    problem.parameters = Fit::modelParameters(start, 1.0);
    problem.ranges = {{8.00, 8.08}, {7.48, 7.58}, {7.235, 7.325}, {7.035, 7.10}};
    const Fit::Result result = Fit::fit(problem, measured);
    ASSERT_EQ(result.status, Fit::Result::Status::Converged) << result.reason;
    EXPECT_LT(result.rFactor, 10.0);
    EXPECT_TRUE(result.undetermined.empty());
    // The three ortho couplings (the first three listed).
    for (std::size_t i = 4; i < 7; ++i) {
        EXPECT_GT(result.estimates[i].value, 7.0) << result.estimates[i].name;
        EXPECT_LT(result.estimates[i].value, 8.5) << result.estimates[i].name;
    }
}

// AA'XX' with J(AX) = J(AX') is A2X2: A and A' are magnetically equivalent,
// so J(AA') and J(XX') do not show in the spectrum at all. The fit names
// them instead of giving them errors, and still gives the others theirs.
TEST(Fit, CouplingsThatDoNotShowAreNamed)
{
    Module1::Parameters truth = inputs(7.30f, 0, 7.0f, 7.0f, 0, 0, 2.0f, 1.0f, 7.0f);
    const SpinModel model = Module1::systemInfo(Module1::SpinSystem::AAXX).spinModel(truth);
    const Measured::Spectrum measured = spectrumOf(model);
    Fit::Problem problem;
    problem.model = model;
    problem.shape = Plot::lorentzian(kTrueWidthHz);
    problem.parameters = Fit::namedParameters(Module1::SpinSystem::AAXX, truth, kTrueWidthHz);
    EXPECT_TRUE(Fit::freeOnly(problem.parameters, {"CSA", "CSX", "JCOUPLEAAPRIME", "JCOUPLEXXPRIME", "WIDTH"}).empty());
    problem.broadeningHz.clear();
    problem.ranges = {{measured.ppm.back(), measured.ppm.front()}};
    const Fit::Result result = Fit::fit(problem, measured);
    ASSERT_EQ(result.status, Fit::Result::Status::Converged) << result.reason;
    EXPECT_EQ(result.undetermined, (std::vector<std::string>{"JCOUPLEAAPRIME", "JCOUPLEXXPRIME"}));
    for (const Fit::Estimate &estimate : result.estimates) {
        SCOPED_TRACE(estimate.name);
        const bool named = estimate.name == "JCOUPLEAAPRIME" || estimate.name == "JCOUPLEXXPRIME";
        const bool errorGiven = estimate.free && !named;
        EXPECT_EQ(estimate.determined, !named);
        EXPECT_EQ(std::isfinite(estimate.error), errorGiven);
    }
    EXPECT_EQ(result.correlated, (std::vector<std::string>{"CSA", "CSX", "WIDTH"}));
    ASSERT_EQ(result.correlation.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(result.correlation[i][i], 1.0, 1e-12);
}

// Broadening the measured points by a Lorentzian of b Hz turns Lorentzian
// lines of w Hz into lines of w + b Hz, as the fit widens the simulated ones.
TEST(Fit, BroadenedPointsAreWiderLorentzians)
{
    const SpinModel model = Synthetic::separateNuclei(400, {2.0}, {});
    Synthetic::Options options;
    options.highPpm = 2.25;
    options.lowPpm = 1.75;
    options.noise = 0;
    options.baseline = 0;
    const Measured::Spectrum narrow = Synthetic::spectrum(model, Plot::lorentzian(1.0), options);
    const Measured::Spectrum wide = Synthetic::spectrum(model, Plot::lorentzian(3.0), options);
    const Fit::detail::Points points = Fit::detail::selectPoints(narrow, {{1.9, 2.1}}, 400);
    const std::vector<double> broadened = Fit::detail::measuredValues(narrow, points, 2.0);
    const std::vector<double> expected = Fit::detail::measuredValues(wide, points, 0);
    ASSERT_EQ(broadened.size(), expected.size());
    const double peak = *std::max_element(expected.begin(), expected.end());
    // Both are scaled to their tallest point: compare shapes.
    const double tallest = *std::max_element(broadened.begin(), broadened.end());
    for (std::size_t i = 0; i < expected.size(); i += 97)
        EXPECT_NEAR(broadened[i] / tallest, expected[i] / peak, 0.01) << i;
}

TEST(Fit, CancelKeepsTheStartValues)
{
    const SpinModel model = Synthetic::separateNuclei(300, {3.1, 3.0}, {{0, 1, 7}});
    const Measured::Spectrum measured = spectrumOf(model);
    Fit::Problem problem;
    problem.model = model;
    problem.shape = Plot::lorentzian(kStartWidthHz);
    problem.parameters = Fit::modelParameters(model, kStartWidthHz);
    problem.parameters[0].value += 0.02;
    problem.ranges = {{measured.ppm.back(), measured.ppm.front()}};
    std::stop_source stop;
    Fit::Control control{stop.get_token(), [&](const Fit::Iteration &iteration) {
                             EXPECT_EQ(iteration.values.size(), problem.parameters.size());
                             stop.request_stop();
                         }};
    const Fit::Result result = Fit::fit(problem, measured, control);
    EXPECT_EQ(result.status, Fit::Result::Status::Cancelled);
    EXPECT_EQ(result.iterations, 1);
    for (std::size_t i = 0; i < problem.parameters.size(); ++i)
        EXPECT_EQ(result.estimates[i].value, problem.parameters[i].value);
}

TEST(Fit, RunningOutOfIterationsIsNotConvergence)
{
    const SpinModel model = Synthetic::separateNuclei(300, {3.1, 3.0}, {{0, 1, 7}});
    const Measured::Spectrum measured = spectrumOf(model);
    Fit::Problem problem;
    problem.model = model;
    problem.shape = Plot::lorentzian(kStartWidthHz);
    problem.parameters = Fit::modelParameters(model, kStartWidthHz);
    problem.parameters[0].value += 0.02;
    problem.ranges = {{measured.ppm.back(), measured.ppm.front()}};
    problem.maxIterations = 1;
    const Fit::Result result = Fit::fit(problem, measured);
    EXPECT_EQ(result.status, Fit::Result::Status::NotConverged);
    EXPECT_NE(result.reason.find("1 iterations"), std::string::npos) << result.reason;
}

struct RefusalCase {
    const char *name;
    void (*spoil)(Fit::Problem &);
};

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NothingIsFitted)
{
    const SpinModel model = Synthetic::separateNuclei(300, {3.1, 3.0}, {{0, 1, 7}});
    const Measured::Spectrum measured = spectrumOf(model);
    Fit::Problem problem;
    problem.model = model;
    problem.shape = Plot::lorentzian(1.0);
    problem.parameters = Fit::modelParameters(model, 1.0);
    problem.ranges = {{measured.ppm.back(), measured.ppm.front()}};
    GetParam().spoil(problem);
    const Fit::Result result = Fit::fit(problem, measured);
    EXPECT_EQ(result.status, Fit::Result::Status::Refused);
    EXPECT_FALSE(result.reason.empty());
    EXPECT_EQ(result.iterations, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fit, Refusals,
    testing::Values(RefusalCase{"NoRange", [](Fit::Problem &p) { p.ranges.clear(); }},
                    RefusalCase{"RangeWithoutPoints",
                                [](Fit::Problem &p) {
                                    p.ranges = {{9.0, 9.5}};
                                }},
                    RefusalCase{"GroupOutsideModel", [](Fit::Problem &p) { p.parameters[0].target.groups = {2}; }},
                    RefusalCase{"PairOfOneGroup",
                                [](Fit::Problem &p) {
                                    p.parameters[2].target.pairs = {{1, 1}};
                                }},
                    RefusalCase{"TargetOfNothing", [](Fit::Problem &p) { p.parameters[0].target = {}; }},
                    RefusalCase{"StartNotANumber", [](Fit::Problem &p) { p.parameters[1].value = std::nan(""); }},
                    RefusalCase{"WidthOutOfRange", [](Fit::Problem &p) { p.shape.fwhmHz = 0; }},
                    RefusalCase{"FrequencyZero", [](Fit::Problem &p) { p.model.mhz = 0; }}),
    [](const testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

}  // namespace
