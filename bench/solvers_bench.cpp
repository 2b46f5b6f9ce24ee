// Time per solver call with the start-up parameters (J(AX) 13, J(BX) 12 Hz).

#include <benchmark/benchmark.h>

#include "simulation/module1.h"
#include "simulation/systems.h"

namespace {

// Times Module1::solve on one entry of Module1::kSystems, chosen by the benchmark argument; the
// range registered below covers every index of kSystems, so each listed system gets a run of its
// own.
void BM_Solve(benchmark::State &state)
{
    const Module1::SystemInfo &info = Module1::kSystems[static_cast<std::size_t>(state.range(0))];
    Module1::Parameters p = Module1::defaultParameters();
    p.JCOUPLEAX = 13;
    p.JCOUPLEBX = 12;
    for (auto _ : state) {
        Module1::LineList lines = Module1::solve(info.system, p);
        benchmark::DoNotOptimize(lines);
    }
    // The label carries the system's name, since the run's name shows only the index.
    state.SetLabel(std::string(info.name));
}

BENCHMARK(BM_Solve)->Name("solver")->DenseRange(0, static_cast<int>(Module1::kSystems.size()) - 1);

}  // namespace
