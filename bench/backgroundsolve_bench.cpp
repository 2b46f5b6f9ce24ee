// The editor's solving: how long a solution takes on the GUI thread for the
// sizes an editor meets (what decides which are solved at once), what going
// through the background worker adds to a small one, and a burst of edits
// (one per keystroke) through the latest-wins worker against solving each
// edit at once.

#include <benchmark/benchmark.h>

#include <memory>

#include <QCoreApplication>
#include <QEventLoop>

#include "bench/spinsystems.h"
#include "simulation/spinpresets.h"
#include "simulation/spinsolver.h"
#include "ui/backgroundsolve.h"

namespace {

using Module1::SpinModel;

SpinModel sized(int which)
{
    switch (which) {
        case 0:
            return Module1::modelOf(*Module1::presetNamed("ethyl"));
        case 1:
            return Module1::modelOf(*Module1::presetNamed("mono"));
        default:
            return BenchSystems::separate(which + 4);  // 6, 7, 8, 9, 10 nuclei
    }
}

void BM_SolveAtOnce(benchmark::State &state)
{
    const SpinModel model = sized(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Module1::solveSpins(model));
    state.counters["block"] = static_cast<double>(Module1::largestBlock(model));
    state.counters["nuclei"] = model.nuclei();
}

// Solves model in the background and waits in the event loop for the
// solution to arrive.
void throughWorker(Ui::BackgroundSolve &solver, const SpinModel &model, int requests)
{
    QEventLoop loop;
    QObject::connect(&solver, &Ui::BackgroundSolve::delivered, &loop, &QEventLoop::quit);
    for (int i = 0; i < requests; ++i) {
        SpinModel edited = model;
        edited.groups[0].ppm += 0.001 * i;  // one keystroke each
        solver.request([edited](const Module1::SolveControl &control) {
            auto spectrum = std::make_shared<const Module1::SpinSpectrum>(Module1::solveSpins(edited, control));
            return Ui::BackgroundSolve::Delivery([spectrum] { benchmark::DoNotOptimize(spectrum->lines.size()); });
        });
    }
    loop.exec();
}

void BM_ThroughWorker(benchmark::State &state)
{
    const SpinModel model = sized(static_cast<int>(state.range(0)));
    Ui::BackgroundSolve solver;
    for (auto _ : state)
        throughWorker(solver, model, 1);
}

// Ten edits in a row: the worker stops each older solution for the newer.
void BM_BurstThroughWorker(benchmark::State &state)
{
    const SpinModel model = sized(static_cast<int>(state.range(0)));
    Ui::BackgroundSolve solver;
    for (auto _ : state)
        throughWorker(solver, model, 10);
}

void BM_BurstAtOnce(benchmark::State &state)
{
    const SpinModel model = sized(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (int i = 0; i < 10; ++i) {
            SpinModel edited = model;
            edited.groups[0].ppm += 0.001 * i;
            benchmark::DoNotOptimize(Module1::solveSpins(edited));
        }
}

}  // namespace

BENCHMARK(BM_SolveAtOnce)->Name("editor/solve_at_once")->DenseRange(0, 6)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ThroughWorker)
    ->Name("editor/through_worker")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_BurstThroughWorker)->Name("editor/burst10_worker")->Arg(6)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BurstAtOnce)->Name("editor/burst10_at_once")->Arg(6)->Unit(benchmark::kMillisecond)->UseRealTime();
