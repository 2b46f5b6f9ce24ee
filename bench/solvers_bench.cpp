// Time per solver call with the start-up parameters.

#include <benchmark/benchmark.h>

#include "simulation/module1.h"

namespace {

template <void (*Solver)()>
void BM_Solver(benchmark::State &state)
{
    Module1::setDefaults();
    Module1::JCOUPLEAX = 13;
    Module1::JCOUPLEBX = 12;
    for (auto _ : state) {
        Solver();
        benchmark::DoNotOptimize(Module1::x);
        benchmark::DoNotOptimize(Module1::y);
    }
}

BENCHMARK(BM_Solver<Module1::AB>)->Name("solver/AB");
BENCHMARK(BM_Solver<Module1::ABB>)->Name("solver/ABB");
BENCHMARK(BM_Solver<Module1::ABX>)->Name("solver/ABX");
BENCHMARK(BM_Solver<Module1::AAXX>)->Name("solver/AAXX");

}  // namespace
