// The fit (fit/fit.h): a four-nucleus system (AA'XX' at 400 MHz) fitted over
// 65 536 measured points from a start 10 Hz off in the shifts and up to 3 Hz
// in the couplings, the whole process with its broadening stages; and one
// sampling of the curve at those points, the unit the fit repeats.

#include <benchmark/benchmark.h>

#include <vector>

#include "fit/fit.h"
#include "fit/named.h"
#include "plot/lineshape.h"
#include "simulation/spinsolver.h"
#include "simulation/systems.h"
#include "tests/support/syntheticspectrum.h"

namespace {

Module1::Parameters aaxxTruth()
{
    Module1::Parameters p;
    p.CSA = 7.30f;
    p.CSX = 7.0f;
    p.JCOUPLE = 8.5f;
    p.JCOUPLEAAPRIME = 2.8f;
    p.JCOUPLEXXPRIME = 1.6f;
    p.JCOUPLEAXPRIME = 0.4f;
    p.MHZ = 400;
    return p;
}

struct Setup {
    Fit::Problem problem;
    Measured::Spectrum measured;
};

Setup fourNuclei(std::size_t points)
{
    const Module1::Parameters truth = aaxxTruth();
    Setup setup;
    setup.problem.model = Module1::systemInfo(Module1::SpinSystem::AAXX).spinModel(truth);
    Synthetic::Options options;
    options.highPpm = 7.40;
    options.lowPpm = 6.90;
    options.points = points;
    setup.measured = Synthetic::spectrum(setup.problem.model, Plot::lorentzian(1.0), options);
    setup.problem.shape = Plot::lorentzian(1.6);
    setup.problem.parameters = Fit::namedParameters(Module1::SpinSystem::AAXX, truth, 1.6);
    const double offsets[] = {10 / 400.0, -10 / 400.0, -3, 2, -1, 1};
    for (std::size_t i = 0; i < 6; ++i)
        setup.problem.parameters[i].value += offsets[i];
    setup.problem.ranges = {{options.lowPpm, options.highPpm}};
    return setup;
}

void BM_FitFourNuclei(benchmark::State &state)
{
    const Setup setup = fourNuclei(static_cast<std::size_t>(state.range(0)));
    Fit::Result result;
    for (auto _ : state) {
        result = Fit::fit(setup.problem, setup.measured);
        benchmark::DoNotOptimize(result);
    }
    state.counters["iterations"] = result.iterations;
    state.counters["R_percent"] = result.rFactor;
    state.counters["converged"] = result.status == Fit::Result::Status::Converged;
}
BENCHMARK(BM_FitFourNuclei)->Arg(65536)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FitCurveSample(benchmark::State &state)
{
    const Setup setup = fourNuclei(65536);
    const Module1::SpinSpectrum solved = Module1::solveSpins(setup.problem.model);
    std::vector<Plot::SpectrumLine> lines;
    for (const Module1::Transition &line : solved.lines)
        lines.push_back({line.hz, line.intensity});
    for (auto _ : state)
        benchmark::DoNotOptimize(Plot::sampleCurve(lines, Plot::lorentzian(1.0), 7.4 * 400, 6.9 * 400, 65536));
    state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_FitCurveSample)->Unit(benchmark::kMicrosecond);

}  // namespace
