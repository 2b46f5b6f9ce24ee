#include "simulation/exact.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <utility>

// GCC 12 reports uninitialised storage inside Eigen's eigensolver on
// fixed-capacity matrices; a false alarm: the solver fills the whole matrix
// (the upper triangle with zeros) before reading it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <Eigen/Eigenvalues>

namespace Module1 {

namespace {

constexpr int kMaxSpins = 4;
constexpr int kMaxStates = 1 << kMaxSpins;
constexpr int kMaxBlock = 6;  // states with two of four spins up

// H conserves the total Fz, so it is diagonalised one block of fixed m at a
// time. The blocks are at most 6 x 6 and live on the stack.
using BlockMatrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::ColMajor, kMaxBlock, kMaxBlock>;

struct SpinModel {
    int n = 0;
    std::array<double, kMaxSpins> nu{};                         // Hz
    std::array<std::array<double, kMaxSpins>, kMaxSpins> J{};  // Hz, symmetric
};

bool finite(std::initializer_list<float> values)
{
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// The nuclei of a system, or nothing when an input it reads is out of range.
std::optional<SpinModel> spinModel(SpinSystem system, const Parameters &p)
{
    if (p.MHZ <= 0)
        return std::nullopt;
    const double mhz = static_cast<double>(p.MHZ);
    SpinModel model;
    auto couple = [&model](int i, int j, float J) { model.J[i][j] = model.J[j][i] = J; };
    switch (system) {
        case SpinSystem::AB:
            if (!finite({p.CSA, p.CSB, p.JCOUPLE}))
                return std::nullopt;
            model.n = 2;
            model.nu = {p.CSA * mhz, p.CSB * mhz};
            couple(0, 1, p.JCOUPLE);
            break;
        case SpinSystem::ABB:
            if (!finite({p.CSA, p.CSB, p.JCOUPLE}))
                return std::nullopt;
            model.n = 3;
            model.nu = {std::max(p.CSA, p.CSB) * mhz, std::min(p.CSA, p.CSB) * mhz, std::min(p.CSA, p.CSB) * mhz};
            couple(0, 1, p.JCOUPLE);
            couple(0, 2, p.JCOUPLE);
            break;
        case SpinSystem::ABX:
            if (!finite({p.CSA, p.CSB, p.CSX, p.JCOUPLE, p.JCOUPLEAX, p.JCOUPLEBX}))
                return std::nullopt;
            model.n = 3;
            model.nu = {std::max(p.CSA, p.CSB) * mhz, std::min(p.CSA, p.CSB) * mhz, p.CSX * mhz};
            couple(0, 1, p.JCOUPLE);
            couple(0, 2, p.JCOUPLEAX);
            couple(1, 2, p.JCOUPLEBX);
            break;
        case SpinSystem::AAXX:
            if (!finite({p.CSA, p.CSX, p.JCOUPLE, p.JCOUPLEAXPRIME, p.JCOUPLEAAPRIME, p.JCOUPLEXXPRIME}))
                return std::nullopt;
            model.n = 4;
            model.nu = {p.CSA * mhz, p.CSA * mhz, p.CSX * mhz, p.CSX * mhz};
            couple(0, 1, p.JCOUPLEAAPRIME);
            couple(2, 3, p.JCOUPLEXXPRIME);
            couple(0, 2, p.JCOUPLE);
            couple(1, 3, p.JCOUPLE);
            couple(0, 3, p.JCOUPLEAXPRIME);
            couple(1, 2, p.JCOUPLEAXPRIME);
            break;
        default:
            return std::nullopt;
    }
    for (int i = 0; i < model.n; ++i) {
        if (!(std::fabs(model.nu[i]) <= kExactLimitHz))
            return std::nullopt;
        for (int j = 0; j < model.n; ++j)
            if (!(std::fabs(model.J[i][j]) <= kExactLimitHz))
                return std::nullopt;
    }
    return model;
}

// Product state s has spin i up (alpha, m = +1/2) where bit i is set.
double mz(int s, int i) { return (s >> i & 1) ? 0.5 : -0.5; }

std::string label(int s, int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += (s >> i & 1) ? "\u03b1" : "\u03b2";
    return text;
}

// <t|H|s> for product states t and s.
double element(const SpinModel &model, int t, int s)
{
    if (t == s) {
        double e = 0;
        for (int i = 0; i < model.n; ++i) {
            e += model.nu[i] * mz(s, i);
            for (int j = i + 1; j < model.n; ++j)
                e += model.J[i][j] * mz(s, i) * mz(s, j);
        }
        return e;
    }
    // The flip-flop part of I_i.I_j, (I+_i I-_j + I-_i I+_j) / 2, joins
    // states that differ by swapping two opposite spins.
    const int flipped = t ^ s;
    if (std::popcount(static_cast<unsigned>(flipped)) != 2 ||
        std::popcount(static_cast<unsigned>(t)) != std::popcount(static_cast<unsigned>(s)))
        return 0;
    const int i = std::countr_zero(static_cast<unsigned>(flipped));
    const int j = std::countr_zero(static_cast<unsigned>(flipped & (flipped - 1)));
    return model.J[i][j] / 2;
}

struct Block {
    int size = 0;
    std::array<int, kMaxBlock> states{};  // product states, ascending
    BlockMatrix vectors;                  // column c: level firstLevel + c
    int firstLevel = 0;
};

}  // namespace

ExactSpectrum solveExact(SpinSystem system, const Parameters &parameters)
{
    ExactSpectrum result;
    result.system = system;
    const std::optional<SpinModel> found = spinModel(system, parameters);
    if (!found)
        return result;
    const SpinModel &model = *found;
    const int n = model.n;
    const int dim = 1 << n;

    // Block b holds the states with n - b spins up (m = n/2 - b).
    std::array<Block, kMaxSpins + 1> blocks;
    std::array<int, kMaxStates> place{};  // index of a product state within its block
    for (int s = 0; s < dim; ++s) {
        Block &block = blocks[static_cast<std::size_t>(n - std::popcount(static_cast<unsigned>(s)))];
        place[static_cast<std::size_t>(s)] = block.size;
        block.states[static_cast<std::size_t>(block.size++)] = s;
    }

    result.levels.reserve(static_cast<std::size_t>(dim));
    for (int b = 0; b <= n; ++b) {
        Block &block = blocks[static_cast<std::size_t>(b)];
        const int k = block.size;
        BlockMatrix H(k, k);
        for (int r = 0; r < k; ++r)
            for (int c = 0; c < k; ++c)
                H(r, c) = element(model, block.states[static_cast<std::size_t>(r)],
                                  block.states[static_cast<std::size_t>(c)]);
        const Eigen::SelfAdjointEigenSolver<BlockMatrix> solver(H);
        if (solver.info() != Eigen::Success)
            return ExactSpectrum{system, 0, {}, {}, {}};
        // Eigen gives ascending energies; the levels run from the highest.
        block.vectors = solver.eigenvectors().rowwise().reverse();
        block.firstLevel = static_cast<int>(result.levels.size());
        for (int c = 0; c < k; ++c) {
            int dominant = 0;
            block.vectors.col(c).cwiseAbs2().maxCoeff(&dominant);
            result.levels.push_back({solver.eigenvalues()(k - 1 - c), 0.5 * n - b,
                                     label(block.states[static_cast<std::size_t>(dominant)], n)});
        }
    }

    // <lower|F-|upper> between neighbouring blocks, in the eigenbases.
    std::vector<Transition> raw;
    raw.reserve(64);
    double total = 0;
    const double norm = 2.0 / static_cast<double>(dim);  // 1 / 2^(n-1)
    for (int b = 0; b < n; ++b) {
        const auto index = static_cast<std::size_t>(b);
        const Block &upper = blocks[index];
        const Block &lower = blocks[index + 1];
        BlockMatrix lowering = BlockMatrix::Zero(lower.size, upper.size);
        for (int c = 0; c < upper.size; ++c) {
            const int s = upper.states[static_cast<std::size_t>(c)];
            for (int i = 0; i < n; ++i)
                if (s >> i & 1)
                    lowering(place[static_cast<std::size_t>(s ^ (1 << i))], c) = 1;
        }
        const BlockMatrix T = lower.vectors.transpose() * lowering * upper.vectors;
        for (int c = 0; c < upper.size; ++c) {
            for (int r = 0; r < lower.size; ++r) {
                const double intensity = T(r, c) * T(r, c) * norm;
                if (!(intensity > 0))
                    continue;
                const int u = upper.firstLevel + c;
                const int l = lower.firstLevel + r;
                raw.push_back({result.levels[static_cast<std::size_t>(u)].energy -
                                   result.levels[static_cast<std::size_t>(l)].energy,
                               0, intensity, u, l});
                total += intensity;
            }
        }
    }
    std::sort(raw.begin(), raw.end(), [](const Transition &a, const Transition &b) { return a.hz < b.hz; });

    // Degenerate transitions come out a rounding apart; beyond about 1e8 Hz
    // that rounding outgrows the micro-hertz.
    double scale = 0;
    for (int i = 0; i < n; ++i) {
        scale += std::fabs(model.nu[i]);
        for (int j = i + 1; j < n; ++j)
            scale += std::fabs(model.J[i][j]);
    }
    const double tolerance = std::max(1e-6, 1e-14 * scale);

    double strongest = 0;
    double previous = 0;
    std::vector<int> lineOf;  // per raw transition, its line before the weak ones go
    lineOf.reserve(raw.size());
    for (const Transition &t : raw) {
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
            result.lines.push_back(t);
            strongest = t.intensity;
        }
        lineOf.push_back(static_cast<int>(result.lines.size()) - 1);
        previous = t.hz;
    }
    const auto weak = [total](double intensity) { return intensity < 1e-9 * total; };
    std::vector<int> kept(result.lines.size(), -1);  // a merged line's index among the kept ones
    int keptLines = 0;
    for (std::size_t k = 0; k < result.lines.size(); ++k)
        if (!weak(result.lines[k].intensity))
            kept[k] = keptLines++;
    result.transitions.reserve(raw.size());
    for (std::size_t k = 0; k < raw.size(); ++k) {
        const int line = kept[static_cast<std::size_t>(lineOf[k])];
        if (line >= 0 && !weak(raw[k].intensity))
            result.transitions.push_back({raw[k].upper, raw[k].lower, raw[k].intensity, line});
    }
    std::erase_if(result.lines, [&weak](const Transition &t) { return weak(t.intensity); });
    const double mhz = static_cast<double>(parameters.MHZ);
    for (Transition &t : result.lines)
        t.ppm = t.hz / mhz;
    result.spins = n;
    return result;
}

namespace {

struct Peak {
    double hz;
    double y;
};

// Sorts by position and pools neighbours closer than the rounding of a
// float position, intensity-weighted.
std::vector<Peak> pooled(std::vector<Peak> peaks)
{
    std::sort(peaks.begin(), peaks.end(), [](const Peak &a, const Peak &b) { return a.hz < b.hz; });
    std::vector<Peak> out;
    double previous = 0;
    for (const Peak &p : peaks) {
        if (!out.empty() && p.hz - previous <= 1e-3 + 1e-6 * std::fabs(p.hz)) {
            Peak &q = out.back();
            const double sum = q.y + p.y;
            q.hz = (q.hz * q.y + p.hz * p.y) / sum;
            q.y = sum;
        } else {
            out.push_back(p);
        }
        previous = p.hz;
    }
    return out;
}

// Scales the intensities to fractions of `total` and leaves out the lines
// too weak to matter.
void normalise(std::vector<Peak> &peaks, double total)
{
    for (Peak &p : peaks)
        p.y /= total;
    std::erase_if(peaks, [](const Peak &p) { return p.y < 1e-5; });
}

struct Differences {
    double maxHz = 0;  // the largest distance of a line from its partner
    double maxY = 0;   // the largest intensity difference of a pairing, or unpaired intensity
};

// A pairing of one line with one line within kMatchHz, or with a run of lines
// within kSplitHz (the exact spectrum splits some closed-form lines in two a
// fraction of a hertz apart, and puts weak lines beside strong ones).
struct Group {
    double farthest = 0;  // Hz, of the lines that count for position
    double dy = 0;        // |intensity of the one - summed intensity of the run|
    bool admissible = false;
};

Group group(const Peak &one, const std::vector<Peak> &run, std::size_t first, std::size_t last)
{
    Group g;
    double sum = 0;
    double span = 0;
    for (std::size_t k = first; k < last; ++k) {
        const double distance = std::fabs(run[k].hz - one.hz);
        span = std::max(span, distance);
        // A line too weak to see, or weaker than a tenth of its partner, moves
        // no visible line: it counts for intensity only.
        if (run[k].y >= std::max(0.1 * one.y, kLargePercent / 100))
            g.farthest = std::max(g.farthest, distance);
        sum += run[k].y;
    }
    g.dy = std::fabs(one.y - sum);
    g.admissible = span <= (last - first == 1 ? kMatchHz : kSplitHz);
    return g;
}

// Pairs the closed-form lines `a` with the exact lines `b` (both sorted) in
// order of frequency, no two pairings crossing, each pairing one line with
// one line or with a run of lines. The pairing minimises the summed spans in
// units of kMatchHz plus the intensity differences, where leaving a line
// unpaired costs 1 plus its intensity, so that every admissible pairing is
// cheaper than leaving its lines unpaired.
Differences align(const std::vector<Peak> &a, const std::vector<Peak> &b)
{
    const std::size_t p = a.size();
    const std::size_t q = b.size();
    const std::size_t width = q + 1;
    struct Cell {
        double cost = 0;
        std::size_t di = 0, dj = 0;  // the step that reached it: lines taken from a and from b
    };
    std::vector<Cell> cells((p + 1) * width);
    auto at = [&cells, width](std::size_t i, std::size_t j) -> Cell & { return cells[i * width + j]; };
    for (std::size_t i = 0; i <= p; ++i) {
        for (std::size_t j = 0; j <= q; ++j) {
            if (i == 0 && j == 0)
                continue;
            Cell best{std::numeric_limits<double>::infinity(), 0, 0};
            auto consider = [&best](double cost, std::size_t di, std::size_t dj) {
                if (cost < best.cost)
                    best = {cost, di, dj};
            };
            if (i > 0)
                consider(at(i - 1, j).cost + 1 + a[i - 1].y, 1, 0);
            if (j > 0)
                consider(at(i, j - 1).cost + 1 + b[j - 1].y, 0, 1);
            for (std::size_t k = 1; i > 0 && k <= j; ++k) {
                const Group g = group(a[i - 1], b, j - k, j);
                if (!g.admissible)
                    break;  // a longer run only reaches farther
                consider(at(i - 1, j - k).cost + g.farthest / kMatchHz + g.dy, 1, k);
            }
            for (std::size_t k = 2; j > 0 && k <= i; ++k) {
                const Group g = group(b[j - 1], a, i - k, i);
                if (!g.admissible)
                    break;
                consider(at(i - k, j - 1).cost + g.farthest / kMatchHz + g.dy, k, 1);
            }
            at(i, j) = best;
        }
    }

    Differences d;
    for (std::size_t i = p, j = q; i > 0 || j > 0;) {
        const Cell &cell = at(i, j);
        if (cell.dj == 0) {
            d.maxY = std::max(d.maxY, a[i - 1].y);
        } else if (cell.di == 0) {
            d.maxY = std::max(d.maxY, b[j - 1].y);
        } else {
            const Group g = cell.di == 1 ? group(a[i - 1], b, j - cell.dj, j) : group(b[j - 1], a, i - cell.di, i);
            d.maxHz = std::max(d.maxHz, g.farthest);
            d.maxY = std::max(d.maxY, g.dy);
        }
        i -= cell.di;
        j -= cell.dj;
    }
    return d;
}

}  // namespace

std::optional<Comparison> compare(const LineList &closed, const ExactSpectrum &exact)
{
    if (exact.lines.empty())
        return std::nullopt;

    bool undefined = false;
    std::vector<Peak> a;  // closed form
    double closedTotal = 0;
    const std::int64_t count = std::clamp<std::int64_t>(closed.N, 0, static_cast<std::int64_t>(closed.x.size()) - 1);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i) {
        const double x = closed.x[i];
        const double y = closed.y[i];
        undefined = undefined || std::isnan(y);
        if (std::isfinite(x) && std::isfinite(y) && y > 0) {
            a.push_back({x, y});
            closedTotal += y;
        }
    }
    std::vector<Peak> b;  // exact
    double exactTotal = 0;
    for (const Transition &t : exact.lines) {
        b.push_back({t.hz, t.intensity});
        exactTotal += t.intensity;
    }
    a = pooled(std::move(a));
    b = pooled(std::move(b));
    if (std::isfinite(closedTotal) && closedTotal > 0)
        normalise(a, closedTotal);
    else
        a.clear();
    normalise(b, exactTotal);

    const Differences d = align(a, b);
    Comparison result;
    result.maxHz = d.maxHz;
    result.maxPercent = 100 * d.maxY;

    if (result.maxHz >= kLargeHz || result.maxPercent >= kLargePercent) {
        if (undefined)
            result.cause = Comparison::Cause::ClosedFormUndefined;
        else if (exact.system == SpinSystem::ABB)
            result.cause = Comparison::Cause::CombinationLine;
        else if (exact.system == SpinSystem::ABX || exact.system == SpinSystem::AAXX)
            result.cause = Comparison::Cause::XNear;
    }
    return result;
}

}  // namespace Module1
