// The general exact solver (simulation/spinsolver.h) against a dense
// eigen-solve of the same system per total-Fz block, every nucleus on its
// own (no composite spins, F- as a dense matrix), in the same run.

#include <benchmark/benchmark.h>

#include <bit>
#include <cstddef>
#include <vector>

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <Eigen/Eigenvalues>

#include "bench/spinsystems.h"
#include "simulation/spinsolver.h"

namespace {

using Module1::SpinModel;

// The dense way: nuclei one by one, H of each block of fixed total Fz
// assembled from the product states, diagonalised, and <l|F-|u> between
// neighbouring blocks as two dense products. Gives the number of transitions
// of non-zero intensity.
std::size_t denseFzBlocks(const SpinModel &model)
{
    // One entry per nucleus: nu is the group's ppm times mhz, repeated count times, and groupOf
    // records the group, so a group of 3 at 1.0 ppm and 400 MHz adds three entries of 400.
    std::vector<double> nu;
    std::vector<int> groupOf;
    for (std::size_t g = 0; g < model.groups.size(); ++g)
        for (int k = 0; k < model.groups[g].count; ++k) {
            nu.push_back(model.groups[g].ppm * model.mhz);
            groupOf.push_back(static_cast<int>(g));
        }
    const auto J = Module1::couplingMatrix(model);
    const int n = static_cast<int>(nu.size());
    // Couplings are looked up by group, so two nuclei of one group use the diagonal entry J[g][g].
    auto coupling = [&](int i, int j) {
        return J[static_cast<std::size_t>(groupOf[static_cast<std::size_t>(i)])]
                [static_cast<std::size_t>(groupOf[static_cast<std::size_t>(j)])];
    };
    // A state is a bit mask with bit i set for nucleus i at +1/2; blocks[k] holds the masks with k
    // set bits, and place gives a mask's index within its block. For n = 12 that is 4096 masks,
    // the largest block (k = 6) holding 924.
    std::vector<std::vector<unsigned>> blocks(static_cast<std::size_t>(n + 1));
    std::vector<int> place(std::size_t{1} << n);
    for (unsigned s = 0; s < (1u << n); ++s) {
        auto &b = blocks[static_cast<std::size_t>(std::popcount(s))];
        place[s] = static_cast<int>(b.size());
        b.push_back(s);
    }
    std::size_t transitions = 0;
    Eigen::MatrixXd previous;
    // Blocks run from all spins up downwards, so previous holds the eigenvectors of block b + 1
    // when block b is reached; the top block has no upper neighbour and adds no transitions.
    for (int b = n; b >= 0; --b) {
        const auto &states = blocks[static_cast<std::size_t>(b)];
        const auto k = static_cast<Eigen::Index>(states.size());
        Eigen::MatrixXd H = Eigen::MatrixXd::Zero(k, k);
        for (Eigen::Index c = 0; c < k; ++c) {
            const unsigned s = states[static_cast<std::size_t>(c)];
            for (int i = 0; i < n; ++i) {
                const double mi = (s >> i & 1) ? 0.5 : -0.5;
                H(c, c) += nu[static_cast<std::size_t>(i)] * mi;
                for (int j = i + 1; j < n; ++j) {
                    const double mj = (s >> j & 1) ? 0.5 : -0.5;
                    H(c, c) += coupling(i, j) * mi * mj;
                    // Antiparallel pairs get the flip-flop term J/2, linking s to the state with
                    // both bits flipped, which stays in the same block: for s = 0b01 with i = 0, j
                    // = 1, the entry goes to row place[0b10].
                    if (mi != mj)
                        H(place[s ^ (1u << i) ^ (1u << j)], c) = coupling(i, j) / 2;
                }
            }
        }
        // Each state is visited, so every flip-flop pair writes both H(a, b) and H(b, a) and H is
        // symmetric.
        const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(H);
        const Eigen::MatrixXd vectors = solver.eigenvectors();
        if (b < n) {
            const auto &upper = blocks[static_cast<std::size_t>(b + 1)];
            // Column c has a 1 at every state reached by clearing one set bit of upper[c], mapping
            // block b + 1 into block b.
            Eigen::MatrixXd lowering = Eigen::MatrixXd::Zero(k, static_cast<Eigen::Index>(upper.size()));
            for (std::size_t c = 0; c < upper.size(); ++c)
                for (int i = 0; i < n; ++i)
                    if (upper[c] >> i & 1)
                        lowering(place[upper[c] ^ (1u << i)], static_cast<Eigen::Index>(c)) = 1;
            // T(l, u) is the lowering element between eigenstates of the two blocks; the count
            // takes every entry that is exactly non-zero.
            const Eigen::MatrixXd T = vectors.transpose() * lowering * previous;
            transitions += static_cast<std::size_t>((T.array() != 0).count());
        }
        previous = vectors;
    }
    return transitions;
}

// Argument 0 to 3 pick the systems in kNames order; any larger value gives n-heptane.
SpinModel systemOf(int which)
{
    switch (which) {
        case 0:
            return BenchSystems::separate(8);
        case 1:
            return BenchSystems::separate(10);
        case 2:
            return BenchSystems::separate(12);
        case 3:
            return BenchSystems::a3b2c2();
        default:
            return BenchSystems::heptane();
    }
}

const char *const kNames[] = {"8 separate", "10 separate", "12 separate", "A3B2C2", "n-heptane (16)"};

void BM_SpinSolver(benchmark::State &state)
{
    const SpinModel model = systemOf(static_cast<int>(state.range(0)));
    state.SetLabel(kNames[state.range(0)]);
    std::size_t lines = 0;
    for (auto _ : state) {
        const Module1::SpinSpectrum s = Module1::solveSpins(model);
        lines = s.lines.size();
        benchmark::DoNotOptimize(lines);
    }
    // The counter holds the line count of the last iteration.
    state.counters["lines"] = static_cast<double>(lines);
}

void BM_DenseFzBlocks(benchmark::State &state)
{
    const SpinModel model = systemOf(static_cast<int>(state.range(0)));
    state.SetLabel(kNames[state.range(0)]);
    // Larger systems are skipped before timing starts.
    if (model.nuclei() > 12) {
        state.SkipWithError("one Fz block of 16 separate nuclei has 12870 states (1.3 GB dense)");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(denseFzBlocks(model));
}

// Both benchmarks take the same five systems, so each appears under both names in one run.
BENCHMARK(BM_SpinSolver)->Name("spins/general")->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DenseFzBlocks)->Name("spins/dense_fz")->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
