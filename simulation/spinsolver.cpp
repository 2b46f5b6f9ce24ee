#include "simulation/spinsolver.h"

#include "simulation/eigensolver.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <exception>
#include <iterator>
#include <numeric>
#include <thread>
#include <utility>

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <Eigen/Eigenvalues>
#include <Eigen/SparseCore>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Module1 {

namespace {

using std::size_t;

// Between two small blocks (the four named systems have no others) F- is
// applied as a dense matrix and every transition of non-zero intensity goes
// into the merging, as the program has always done it, so their spectra stay
// the same to the last bit. Between larger blocks F- is applied sparse, and a
// transition below kKeptShare of the total (n) is not kept: a thousandth of
// the 1e-9 below which lines are left out. What that leaves out is rounding
// noise (about 1e-30) and lines far too weak to show, which would otherwise
// fill the memory of a large system (2.5 million transitions of 12 nuclei).
constexpr Eigen::Index kSmallPair = 400;  // rows x columns of F-
constexpr Eigen::Index kSmallBlock = 64;  // states
constexpr double kKeptShare = 1e-12;

// The model in Hz, group by group.
struct Problem {
    std::vector<int> count;
    std::vector<double> nu;              // Hz
    std::vector<std::vector<double>> J;  // Hz, symmetric
    int n = 0;                           // nuclei
    double mhz = 0;
};

// One choice of total spin per group: its basis states |m_1 ... m_G> are
// numbered in mixed radix, group 0 the lowest digit, digit d_g = S_g + m_g.
// For separate nuclei that is the bit pattern with bit g set where nucleus g
// is alpha.
struct Manifold {
    std::vector<int> twoS;    // 2 S_g
    std::vector<int> stride;  // of each group's digit
    double weight = 1;        // how often it occurs
    int dim = 1;
    std::vector<size_t> blockSizes;  // by b = (sum of 2 S_g) - (sum of digits): m from the top
};

double choose(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    double c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    return std::round(c);
}

// Block sizes of a manifold: the coefficients of prod_g (1 + x + ... + x^(2 S_g)).
std::vector<size_t> blockSizesOf(const std::vector<int> &twoS)
{
    std::vector<size_t> sizes{1};
    for (const int t : twoS) {
        std::vector<size_t> next(sizes.size() + static_cast<size_t>(t), 0);
        for (size_t i = 0; i < sizes.size(); ++i)
            for (size_t k = 0; k <= static_cast<size_t>(t); ++k)
                next[i + k] += sizes[i];
        sizes = std::move(next);
    }
    std::reverse(sizes.begin(), sizes.end());
    return sizes;
}

// Every manifold, the highest total spins first.
std::vector<Manifold> manifoldsOf(const Problem &p)
{
    const size_t groups = p.count.size();
    std::vector<Manifold> out;
    std::vector<int> lowered(groups, 0);  // per group: S = n/2 - lowered
    for (;;) {
        Manifold m;
        for (size_t g = 0; g < groups; ++g) {
            const int n = p.count[g];
            const int k = lowered[g];
            m.twoS.push_back(n - 2 * k);
            m.stride.push_back(m.dim);
            m.dim *= n - 2 * k + 1;
            m.weight *= choose(n, k) - choose(n, k - 1);
        }
        m.blockSizes = blockSizesOf(m.twoS);
        out.push_back(std::move(m));
        size_t g = 0;
        while (g < groups && ++lowered[g] > p.count[g] / 2)
            lowered[g++] = 0;
        if (g == groups)
            return out;
    }
}

// A manifold's states sorted into its blocks, each ascending.
struct Layout {
    std::vector<std::vector<int>> blocks;
    std::vector<int> place;  // position of a state within its block
};

int digit(const Manifold &m, int state, size_t g) { return state / m.stride[g] % (m.twoS[g] + 1); }

Layout layoutOf(const Manifold &m)
{
    Layout layout;
    layout.blocks.resize(m.blockSizes.size());
    layout.place.resize(static_cast<size_t>(m.dim));
    const int top = std::accumulate(m.twoS.begin(), m.twoS.end(), 0);
    for (int s = 0; s < m.dim; ++s) {
        int sum = 0;
        for (size_t g = 0; g < m.twoS.size(); ++g)
            sum += digit(m, s, g);
        std::vector<int> &block = layout.blocks[static_cast<size_t>(top - sum)];
        layout.place[static_cast<size_t>(s)] = static_cast<int>(block.size());
        block.push_back(s);
    }
    return layout;
}

// <S, m+1| F+ |S, m> and <S, m-1| F- |S, m> by digit d = S + m.
double raising(int twoS, int d) { return std::sqrt(static_cast<double>((twoS - d) * (d + 1))); }
double lowering(int twoS, int d) { return std::sqrt(static_cast<double>(d * (twoS - d + 1))); }

Eigen::MatrixXd hamiltonian(const Problem &p, const Manifold &m, const Layout &layout, size_t b)
{
    const std::vector<int> &states = layout.blocks[b];
    const auto k = static_cast<Eigen::Index>(states.size());
    const size_t groups = m.twoS.size();
    Eigen::MatrixXd H = Eigen::MatrixXd::Zero(k, k);
    std::vector<int> d(groups);
    std::vector<double> mz(groups);
    for (Eigen::Index c = 0; c < k; ++c) {
        const int s = states[static_cast<size_t>(c)];
        for (size_t g = 0; g < groups; ++g) {
            d[g] = digit(m, s, g);
            mz[g] = d[g] - 0.5 * m.twoS[g];
        }
        double e = 0;
        for (size_t g = 0; g < groups; ++g) {
            e += p.nu[g] * mz[g];
            for (size_t h = g + 1; h < groups; ++h)
                e += p.J[g][h] * mz[g] * mz[h];
        }
        H(c, c) = e;
        // The flip-flop part of F_g.F_h, (F+_g F-_h + F-_g F+_h) / 2.
        for (size_t g = 0; g < groups; ++g) {
            if (d[g] == m.twoS[g])
                continue;
            for (size_t h = 0; h < groups; ++h) {
                if (h == g || d[h] == 0)
                    continue;
                const int t = s + m.stride[g] - m.stride[h];
                H(layout.place[static_cast<size_t>(t)], c) =
                    p.J[g][h] * 0.5 * raising(m.twoS[g], d[g]) * lowering(m.twoS[h], d[h]);
            }
        }
    }
    return H;
}

std::string halfInteger(int twice) { return twice % 2 == 0 ? std::to_string(twice / 2) : std::to_string(twice) + "/2"; }

// The label of basis state s of the manifold.
std::string label(const Problem &p, const Manifold &m, int s)
{
    std::string text;
    for (size_t g = 0; g < m.twoS.size(); ++g) {
        const int n = p.count[g];
        const int alphas = (n - m.twoS[g]) / 2 + digit(m, s, g);
        if (n == 1) {
            text += alphas == 1 ? "\u03b1" : "\u03b2";
            continue;
        }
        text += "(";
        for (int i = 0; i < n; ++i)
            text += i < alphas ? "\u03b1" : "\u03b2";
        if (m.twoS[g] < n)
            text += " S=" + halfInteger(m.twoS[g]);
        text += ")";
    }
    return text;
}

// A block diagonalised: its eigenvectors from the highest energy down, in
// the basis of Layout::blocks, their energies, and its levels in that order
// (until they join the solution).
struct Block {
    Eigen::MatrixXd vectors;
    std::vector<double> energies;
    std::vector<EnergyLevel> levels;
};

// One transition as found, before the merging (small: a large system has
// millions).
struct RawTransition {
    double hz;
    double intensity;
    int upper;
    int lower;
};

// The transitions found as they come, and the sum of every transition's
// intensity (those too weak to keep too).
struct Transitions {
    std::vector<RawTransition> raw;
    double total = 0;
};

// The solution as it grows: levels in the order of the blocks, transitions
// as they come.
struct Work {
    std::vector<EnergyLevel> levels;
    Transitions found;
};

// Eigenvalues (ascending) and eigenvectors of a block's H: small blocks (all
// that the four named systems have) by Eigen's solver, as always, larger
// ones by the faster simulation/eigensolver.h.
bool eigen(const Eigen::MatrixXd &H, Eigen::VectorXd &values, Eigen::MatrixXd &vectors)
{
    if (H.rows() > kSmallBlock)
        return symmetricEigen(H, values, vectors);
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(H);
    values = solver.eigenvalues();
    vectors = solver.eigenvectors();
    return solver.info() == Eigen::Success;
}

bool diagonalise(const Problem &p, const Manifold &m, const Layout &layout, size_t b, Block &block)
{
    Eigen::VectorXd values;
    Eigen::MatrixXd vectors;
    if (!eigen(hamiltonian(p, m, layout, b), values, vectors))
        return false;
    // The eigenvalues come ascending; the levels run from the highest.
    block.vectors = vectors.rowwise().reverse();
    const Eigen::Index k = block.vectors.cols();
    const double mTotal = 0.5 * std::accumulate(m.twoS.begin(), m.twoS.end(), 0) - static_cast<double>(b);
    block.energies.resize(static_cast<size_t>(k));
    block.levels.reserve(static_cast<size_t>(k));
    for (Eigen::Index c = 0; c < k; ++c) {
        Eigen::Index dominant = 0;
        block.vectors.col(c).cwiseAbs2().maxCoeff(&dominant);
        const int state = layout.blocks[b][static_cast<size_t>(dominant)];
        block.energies[static_cast<size_t>(c)] = values(k - 1 - c);
        block.levels.push_back({values(k - 1 - c), mTotal, label(p, m, state), static_cast<int>(m.weight)});
    }
    return true;
}

// <lower|F-|upper> between block b (upper) and b + 1 (lower), in the
// eigenbases: F- applied as a sparse matrix, then projected. The levels of
// the two blocks are numbered from upperFirst and lowerFirst.
void addTransitions(const Problem &p, const Manifold &m, const Layout &layout, size_t b, const Block &upper,
                    const Block &lower, int upperFirst, int lowerFirst, Transitions &found)
{
    const std::vector<int> &upperStates = layout.blocks[b];
    const auto rows = static_cast<Eigen::Index>(layout.blocks[b + 1].size());
    const auto cols = static_cast<Eigen::Index>(upperStates.size());
    std::vector<Eigen::Triplet<double>> entries;
    for (Eigen::Index c = 0; c < cols; ++c) {
        const int s = upperStates[static_cast<size_t>(c)];
        for (size_t g = 0; g < m.twoS.size(); ++g)
            if (const int d = digit(m, s, g); d > 0)
                entries.emplace_back(layout.place[static_cast<size_t>(s - m.stride[g])], c, lowering(m.twoS[g], d));
    }
    Eigen::SparseMatrix<double, Eigen::RowMajor> F(rows, cols);
    F.setFromTriplets(entries.begin(), entries.end());
    const bool small = rows * cols <= kSmallPair;
    const Eigen::MatrixXd T = small ? Eigen::MatrixXd(lower.vectors.transpose() * Eigen::MatrixXd(F) * upper.vectors)
                                    : Eigen::MatrixXd(lower.vectors.transpose() * (F * upper.vectors));
    const double norm = 2.0 / std::ldexp(1.0, p.n);  // 1 / 2^(n-1)
    const double kept = small ? 0 : kKeptShare * p.n;
    for (Eigen::Index c = 0; c < cols; ++c) {
        for (Eigen::Index r = 0; r < rows; ++r) {
            const double intensity = T(r, c) * T(r, c) * norm * m.weight;
            if (!(intensity > 0))
                continue;
            found.total += intensity;
            if (intensity < kept)
                continue;
            found.raw.push_back({upper.energies[static_cast<size_t>(c)] - lower.energies[static_cast<size_t>(r)],
                                 intensity, upperFirst + static_cast<int>(c), lowerFirst + static_cast<int>(r)});
        }
    }
}

}  // namespace

namespace {

Problem problemFrom(const SpinModel &model)
{
    Problem p;
    p.J = couplingMatrix(model);
    p.mhz = model.mhz;
    for (const SpinGroup &g : model.groups) {
        p.count.push_back(g.count);
        p.nu.push_back(g.ppm * model.mhz);
        p.n += g.count;
    }
    return p;
}

// Degenerate transitions come out a rounding apart; beyond about 1e8 Hz
// that rounding outgrows the micro-hertz.
double mergeTolerance(const Problem &p)
{
    double scale = 0;
    for (size_t g = 0; g < p.nu.size(); ++g) {
        scale += std::fabs(p.nu[g]) * p.count[g];
        for (size_t h = g + 1; h < p.nu.size(); ++h)
            scale += std::fabs(p.J[g][h]) * (p.count[g] * p.count[h]);
    }
    return std::max(1e-6, 1e-14 * scale);
}

// The levels by m from the top, each m from the highest energy down; the
// transitions renumbered to match.
void sortLevels(Work &work)
{
    std::vector<int> order(work.levels.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&work](int a, int b) {
        const EnergyLevel &x = work.levels[static_cast<size_t>(a)];
        const EnergyLevel &y = work.levels[static_cast<size_t>(b)];
        return x.m != y.m ? x.m > y.m : x.energy > y.energy;
    });
    std::vector<int> renamed(order.size());
    std::vector<EnergyLevel> sorted;
    sorted.reserve(order.size());
    for (size_t k = 0; k < order.size(); ++k) {
        renamed[static_cast<size_t>(order[k])] = static_cast<int>(k);
        sorted.push_back(std::move(work.levels[static_cast<size_t>(order[k])]));
    }
    work.levels = std::move(sorted);
    for (RawTransition &t : work.found.raw) {
        t.upper = renamed[static_cast<size_t>(t.upper)];
        t.lower = renamed[static_cast<size_t>(t.lower)];
    }
}

// The transitions merged into lines within `tolerance`, the weak ones left
// out, and the transitions of each line kept.
void mergeLines(Work &work, double tolerance, SpinSpectrum &result)
{
    std::vector<RawTransition> &raw = work.found.raw;
    std::sort(raw.begin(), raw.end(), [](const RawTransition &a, const RawTransition &b) { return a.hz < b.hz; });
    double strongest = 0;
    double previous = 0;
    std::vector<int> lineOf;  // per raw transition, its line before the weak ones go
    lineOf.reserve(raw.size());
    for (const RawTransition &t : raw) {
        if (!result.lines.empty() && t.hz - previous <= tolerance) {
            Transition &line = result.lines.back();
            const double sum = line.intensity + t.intensity;
            line.hz = (line.hz * line.intensity + t.hz * t.intensity) / sum;
            line.intensity = sum;
            if (t.intensity > strongest) {
                strongest = t.intensity;
                line.upper = t.upper;
                line.lower = t.lower;
            }
        } else {
            result.lines.push_back({t.hz, 0, t.intensity, t.upper, t.lower});
            strongest = t.intensity;
        }
        lineOf.push_back(static_cast<int>(result.lines.size()) - 1);
        previous = t.hz;
    }
    const auto weak = [total = work.found.total](double intensity) { return intensity < 1e-9 * total; };
    std::vector<int> kept(result.lines.size(), -1);  // a merged line's index among the kept ones
    int keptLines = 0;
    for (size_t k = 0; k < result.lines.size(); ++k)
        if (!weak(result.lines[k].intensity))
            kept[k] = keptLines++;
    for (size_t k = 0; k < raw.size(); ++k) {
        const int line = kept[static_cast<size_t>(lineOf[k])];
        if (line >= 0 && !weak(raw[k].intensity))
            result.transitions.push_back({raw[k].upper, raw[k].lower, raw[k].intensity, line});
    }
    std::erase_if(result.lines, [&weak](const Transition &t) { return weak(t.intensity); });
}

// The work of a block of k states, for the progress: its diagonalisation
// and its share of the products with its neighbours.
double cost(size_t k) { return 3.0 * static_cast<double>(k) * static_cast<double>(k) * static_cast<double>(k); }

// From about a millisecond of work on, a second thread pays for itself.
constexpr double kTwoThreadCost = 3.0 * 100 * 100 * 100;

enum class Outcome { Solved, Cancelled, NotConverged };

// One manifold's blocks into work, its levels numbered on from those in it;
// blockDone(k) after each block of k states. Looks at stop between blocks.
template <typename Stop, typename Done>
Outcome solveManifold(const Problem &p, const Manifold &m, const Stop &stop, const Done &blockDone, Work &work)
{
    const Layout layout = layoutOf(m);
    Block upper;
    int upperFirst = 0;
    for (size_t b = 0; b < layout.blocks.size(); ++b) {
        if (stop())
            return Outcome::Cancelled;
        Block lower;
        if (!diagonalise(p, m, layout, b, lower))
            return Outcome::NotConverged;
        const int lowerFirst = static_cast<int>(work.levels.size());
        if (b > 0)
            addTransitions(p, m, layout, b - 1, upper, lower, upperFirst, lowerFirst, work.found);
        work.levels.insert(work.levels.end(), std::make_move_iterator(lower.levels.begin()),
                           std::make_move_iterator(lower.levels.end()));
        upper = std::move(lower);
        upperFirst = lowerFirst;
        blockDone(layout.blocks[b].size());
    }
    return Outcome::Solved;
}

// The manifolds one after the other, as the named systems have always been
// solved (the same sums in the same order, to the last bit).
Outcome solveInTurn(const Problem &p, const std::vector<Manifold> &manifolds, double all, const SolveControl &control,
                    Work &work)
{
    double done = 0;
    const auto stop = [&control] { return control.stop.stop_requested(); };
    const auto blockDone = [&](size_t k) {
        done += cost(k);
        if (control.progress)
            control.progress(done / all);
    };
    for (const Manifold &m : manifolds)
        if (const Outcome outcome = solveManifold(p, m, stop, blockDone, work); outcome != Outcome::Solved)
            return outcome;
    return Outcome::Solved;
}

// A manifold solved block by block, in any order: its blocks, and the
// transitions between each block and the next, numbered within the blocks.
struct Pieces {
    Layout layout;
    std::vector<Block> blocks;
    std::vector<Transitions> pairs;  // pairs[b]: from block b down to b + 1
};

// One step of the work on two threads: a block to diagonalise, or the
// transitions of a pair of blocks already diagonalised.
struct Task {
    size_t manifold;
    size_t block;
    double cost;
};

// Runs every task on two threads, the costliest first, the calling thread
// reporting its share after each of its own. Stops at the first failure or
// stop request; an exception (out of memory) reaches the caller.
template <typename Run>
Outcome runOnTwoThreads(std::vector<Task> tasks, const Run &run, const SolveControl &control, double all,
                        std::atomic<double> &done)
{
    std::stable_sort(tasks.begin(), tasks.end(), [](const Task &a, const Task &b) { return a.cost > b.cost; });
    std::atomic<size_t> next{0};
    std::atomic<int> failed{static_cast<int>(Outcome::Solved)};
    std::exception_ptr error;
    const auto work = [&](bool reports) {
        for (size_t i = next++; i < tasks.size(); i = next++) {
            if (control.stop.stop_requested() || failed.load() != static_cast<int>(Outcome::Solved))
                return;
            if (!run(tasks[i])) {
                int expected = static_cast<int>(Outcome::Solved);
                failed.compare_exchange_strong(expected, static_cast<int>(Outcome::NotConverged));
                return;
            }
            const double now = done.fetch_add(tasks[i].cost) + tasks[i].cost;
            if (reports && control.progress)
                control.progress(std::min(1.0, now / all));
        }
    };
    {
        std::jthread helper([&] {
            try {
                work(false);
            } catch (...) {  // out of memory: handed to the caller below
                error = std::current_exception();
                failed = static_cast<int>(Outcome::Cancelled);
            }
        });
        try {
            work(true);
        } catch (...) {
            failed = static_cast<int>(Outcome::Cancelled);
            throw;  // the helper stops at its next task and is joined on the way out
        }
    }
    if (error)
        std::rethrow_exception(error);
    if (control.stop.stop_requested())
        return Outcome::Cancelled;
    return static_cast<Outcome>(failed.load());
}

// Large systems on two threads, block by block: first every block of every
// manifold is diagonalised, then the transitions of each pair of
// neighbouring blocks are found, each task by either thread. The pieces are
// joined in the order solveInTurn takes them, so the levels, transitions
// and lines do not depend on which thread solved what.
Outcome solveOnTwoThreads(const Problem &p, const std::vector<Manifold> &manifolds, const SolveControl &control,
                          Work &work)
{
    std::vector<Pieces> pieces(manifolds.size());
    std::vector<Task> diagonalisations;
    std::vector<Task> products;
    for (size_t i = 0; i < manifolds.size(); ++i) {
        pieces[i].layout = layoutOf(manifolds[i]);
        const std::vector<size_t> &sizes = manifolds[i].blockSizes;
        pieces[i].blocks.resize(sizes.size());
        pieces[i].pairs.resize(sizes.size() > 0 ? sizes.size() - 1 : 0);
        for (size_t b = 0; b < sizes.size(); ++b) {
            const auto k = static_cast<double>(sizes[b]);
            diagonalisations.push_back({i, b, k * k * k});
            if (b + 1 < sizes.size()) {
                const auto l = static_cast<double>(sizes[b + 1]);
                products.push_back({i, b, k * l * (k + l)});
            }
        }
    }
    // The progress: the tasks' costs done over all of them, in both steps.
    double all = 0;
    for (const std::vector<Task> *list : {&diagonalisations, &products})
        for (const Task &t : *list)
            all += t.cost;

    std::atomic<double> done{0};
    const auto diagonaliseOne = [&](const Task &t) {
        return diagonalise(p, manifolds[t.manifold], pieces[t.manifold].layout, t.block,
                           pieces[t.manifold].blocks[t.block]);
    };
    if (const Outcome outcome = runOnTwoThreads(diagonalisations, diagonaliseOne, control, all, done);
        outcome != Outcome::Solved)
        return outcome;
    const auto multiplyOne = [&](const Task &t) {
        Pieces &m = pieces[t.manifold];
        addTransitions(p, manifolds[t.manifold], m.layout, t.block, m.blocks[t.block], m.blocks[t.block + 1], 0, 0,
                       m.pairs[t.block]);
        return true;
    };
    if (const Outcome outcome = runOnTwoThreads(products, multiplyOne, control, all, done);
        outcome != Outcome::Solved)
        return outcome;

    size_t found = work.found.raw.size();
    for (const Pieces &m : pieces)
        for (const Transitions &pair : m.pairs)
            found += pair.raw.size();
    work.found.raw.reserve(found);
    for (Pieces &m : pieces) {
        std::vector<int> first(m.blocks.size());
        for (size_t b = 0; b < m.blocks.size(); ++b) {
            first[b] = static_cast<int>(work.levels.size());
            work.levels.insert(work.levels.end(), std::make_move_iterator(m.blocks[b].levels.begin()),
                               std::make_move_iterator(m.blocks[b].levels.end()));
            m.blocks[b] = Block();
        }
        for (size_t b = 0; b < m.pairs.size(); ++b) {
            Transitions &pair = m.pairs[b];
            for (RawTransition t : pair.raw) {
                t.upper += first[b];
                t.lower += first[b + 1];
                work.found.raw.push_back(t);
            }
            work.found.total += pair.total;
            pair = Transitions();
        }
    }
    return Outcome::Solved;
}

// A large solution allocates and frees matrices of megabytes hundreds of
// times. glibc by default maps each from the kernel afresh and trims the
// freed top of its heap again, so their pages fault in anew every time: a
// 16-nucleus solution spent as long in page faults as in its arithmetic.
// Before the first large solution the process keeps up to 64 MB of freed
// memory for reuse and takes blocks below 32 MB from its heap.
void keepFreedMemory()
{
#if defined(__GLIBC__)
    static const bool kept = [] {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
        return true;
    }();
    (void)kept;
#endif
}

SpinSpectrum stopped(SpinSpectrum::Status status, std::string error)
{
    SpinSpectrum s;
    s.status = status;
    s.error = std::move(error);
    return s;
}

}  // namespace

SpinSpectrum solveSpins(const SpinModel &model, const SolveControl &control)
{
    if (std::string problem = problemOf(model); !problem.empty())
        return stopped(SpinSpectrum::Status::Refused, std::move(problem));
    const Problem p = problemFrom(model);
    const std::vector<Manifold> manifolds = manifoldsOf(p);
    double all = 0;
    for (const Manifold &m : manifolds)
        for (const size_t k : m.blockSizes)
            all += cost(k);
    if (all >= kTwoThreadCost)
        keepFreedMemory();
    Work work;
    const Outcome outcome = control.threads >= 2 && all >= kTwoThreadCost
                                ? solveOnTwoThreads(p, manifolds, control, work)
                                : solveInTurn(p, manifolds, all, control, work);
    if (outcome == Outcome::Cancelled)
        return stopped(SpinSpectrum::Status::Cancelled, "The solution was stopped.");
    if (outcome == Outcome::NotConverged)
        return stopped(SpinSpectrum::Status::Refused, "The eigenvalue solver did not converge.");
    sortLevels(work);
    SpinSpectrum result;
    mergeLines(work, mergeTolerance(p), result);
    for (Transition &t : result.lines)
        t.ppm = t.hz / p.mhz;
    result.levels = std::move(work.levels);
    result.nuclei = p.n;
    result.status = SpinSpectrum::Status::Solved;
    return result;
}

}  // namespace Module1
