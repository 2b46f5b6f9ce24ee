// Time of one exact solution (diagonalisation, levels, merged lines) and of
// one comparison with the closed form, for the textbook case of each system.

#include <benchmark/benchmark.h>

#include "simulation/exact.h"

namespace {

using Module1::Parameters;
using Module1::SpinSystem;

Parameters textbook(SpinSystem system)
{
    switch (system) {
        case SpinSystem::AB:
            return {1, 2, 0, 7, 0, 0, 0, 0, 0, 60};
        case SpinSystem::ABB:
            return {1, 1.2f, 0, 7, 0, 0, 0, 0, 0, 60};
        case SpinSystem::ABX:
            return {1, 1.05f, 6, 12, 10, -2, 0, 0, 0, 60};
        case SpinSystem::AAXX:
            return {7, 0, 7.5f, 8, 0, 0, 2, 2, 0.5f, 300};
    }
    // Reached only for a value outside the four cases above, and returns value-initialised
    // parameters.
    return {};
}

template <SpinSystem System>
void BM_SolveExact(benchmark::State &state)
{
    Parameters p = textbook(System);
    for (auto _ : state) {
        // Marking p as used on every pass keeps the compiler from treating the inputs as constant
        // and hoisting the solve out of the timed loop.
        benchmark::DoNotOptimize(p);
        // Each pass does a whole exact solve, so the time covers diagonalisation, levels and
        // merged lines together.
        Module1::ExactSpectrum s = Module1::solveExact(System, p);
        benchmark::DoNotOptimize(s);
    }
}

template <SpinSystem System>
void BM_Compare(benchmark::State &state)
{
    // The closed form and the exact solution are both computed once, outside the loop, so the
    // timing covers only the comparison between them.
    const Parameters p = textbook(System);
    const Module1::LineList closed = Module1::solve(System, p);
    const Module1::ExactSpectrum exact = Module1::solveExact(System, p);
    for (auto _ : state) {
        auto c = Module1::compare(closed, exact);
        benchmark::DoNotOptimize(c);
    }
}

BENCHMARK(BM_SolveExact<SpinSystem::AB>)->Name("exact/AB")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveExact<SpinSystem::ABB>)->Name("exact/ABB")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveExact<SpinSystem::ABX>)->Name("exact/ABX")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolveExact<SpinSystem::AAXX>)->Name("exact/AAXX")->Unit(benchmark::kMicrosecond);
// Comparison is registered for three systems only; AB is timed for the exact solve alone.
BENCHMARK(BM_Compare<SpinSystem::ABB>)->Name("exact/compare/ABB")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Compare<SpinSystem::ABX>)->Name("exact/compare/ABX")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Compare<SpinSystem::AAXX>)->Name("exact/compare/AAXX")->Unit(benchmark::kMicrosecond);

}  // namespace
