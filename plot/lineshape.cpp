#include "plot/lineshape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

namespace Plot {

namespace {

using std::numbers::pi;

// FWHM = 2 sqrt(2 ln 2) sigma for the Gaussian.
const double kSigmaPerFwhm = 1.0 / (2.0 * std::sqrt(2.0 * std::numbers::ln2));
// exp(-x) < 1e-16 beyond this x: the Gaussian is cut there.
constexpr double kGaussianCutExponent = 36.85;

bool isFiniteLine(const SpectrumLine &line) { return std::isfinite(line.hz) && std::isfinite(line.intensity); }

// The finite lines, sorted by position.
std::vector<SpectrumLine> sortedLines(std::span<const SpectrumLine> lines)
{
    std::vector<SpectrumLine> out;
    out.reserve(lines.size());
    for (const SpectrumLine &line : lines)
        if (isFiniteLine(line) && line.intensity != 0)
            out.push_back(line);
    std::sort(out.begin(), out.end(), [](const SpectrumLine &a, const SpectrumLine &b) { return a.hz < b.hz; });
    return out;
}

// ---------------------------------------------------------------------------
// Chebyshev interpolation on [-1, 1] at the n first-kind nodes
// xi_m = cos((2m + 1) pi / 2n). The Lagrange polynomial of node m is
// S(s, xi_m) = 1/n + 2/n sum_{k=1}^{n-1} T_k(s) T_k(xi_m).

constexpr int kNodes = 12;
using NodeValues = std::array<double, kNodes>;
using NodeMatrix = std::array<NodeValues, kNodes>;

struct Chebyshev {
    NodeValues node{};
    NodeMatrix poly{};        // poly[k][m] = T_k(xi_m)
    NodeMatrix childOf[2]{};  // childOf[side][parent node][child node]: S(child node in parent, parent node)

    Chebyshev()
    {
        for (int m = 0; m < kNodes; ++m)
            node[m] = std::cos((2.0 * m + 1.0) * pi / (2.0 * kNodes));
        for (int k = 0; k < kNodes; ++k)
            for (int m = 0; m < kNodes; ++m)
                poly[k][m] = std::cos(k * (2.0 * m + 1.0) * pi / (2.0 * kNodes));
        for (int side = 0; side < 2; ++side)
            for (int m = 0; m < kNodes; ++m) {
                const double s = (node[m] + (side == 0 ? -1.0 : 1.0)) / 2.0;
                const NodeValues t = polynomials(s);
                for (int p = 0; p < kNodes; ++p) {
                    double sum = 1.0;
                    for (int k = 1; k < kNodes; ++k)
                        sum += 2.0 * t[k] * poly[k][p];
                    childOf[side][p][m] = sum / kNodes;
                }
            }
    }

    // T_0(s) .. T_{n-1}(s).
    static NodeValues polynomials(double s)
    {
        NodeValues t{};
        t[0] = 1;
        t[1] = s;
        for (int k = 2; k < kNodes; ++k)
            t[k] = 2.0 * s * t[k - 1] - t[k - 2];
        return t;
    }

    // Node values from Chebyshev moments sum_j a_j T_k(s_j): the equivalent
    // weights at the nodes.
    NodeValues weightsOfMoments(const NodeValues &moments) const
    {
        NodeValues w{};
        for (int m = 0; m < kNodes; ++m) {
            double sum = moments[0];
            for (int k = 1; k < kNodes; ++k)
                sum += 2.0 * moments[k] * poly[k][m];
            w[m] = sum / kNodes;
        }
        return w;
    }

    // The Chebyshev series coefficients of the interpolant of node values.
    NodeValues coefficientsOfValues(const NodeValues &values) const
    {
        NodeValues c{};
        for (int k = 0; k < kNodes; ++k) {
            double sum = 0;
            for (int m = 0; m < kNodes; ++m)
                sum += values[m] * poly[k][m];
            c[k] = (k == 0 ? 1.0 : 2.0) * sum / kNodes;
        }
        return c;
    }

    // sum_k c_k T_k(s) (Clenshaw).
    static double series(const NodeValues &c, double s)
    {
        double b1 = 0;
        double b2 = 0;
        for (int k = kNodes - 1; k >= 1; --k) {
            const double b = 2.0 * s * b1 - b2 + c[k];
            b2 = b1;
            b1 = b;
        }
        return s * b1 - b2 + c[0];
    }
};

const Chebyshev &chebyshev()
{
    static const Chebyshev tables;
    return tables;
}

// ---------------------------------------------------------------------------
// The Lorentzian sum sum_j a_j (g/pi) / ((x - x_j)^2 + g^2) at many targets in
// the window [lo, hi], by a one-dimensional black-box fast multipole method:
// a binary tree of cells over the window, extended by one window's width on
// either side for the lines just outside it. The field of lines in a cell
// that is at least one cell's width away from a target cell is interpolated
// on both cells at Chebyshev nodes: the kernel's poles at x_j +- i g lie at
// least a cell's width from both, so the interpolation converges like
// (3 + sqrt 8)^-n (6e-10 at n = 12). Lines in the same and the adjacent cells
// are summed exactly; lines beyond the extended range enter the window's
// interpolant directly. Passing the interpolants up and down the tree is
// exact (polynomials of the same degree).
class LorentzianField {
public:
    LorentzianField(std::span<const SpectrumLine> lines, double gamma, double lo, double hi, std::size_t targets)
        : lines_(lines), gamma_(gamma), scale_(gamma / pi), gamma2_(gamma * gamma), lo_(lo), width_(hi - lo)
    {
        if (!(width_ > 0) || !std::isfinite(width_)) {
            direct_ = true;
            return;
        }
        depth_ = chooseDepth(targets);
        build();
    }

    // Adds weight x the sum at count ascending targets, target(i), to out.
    template <typename Target>
    void add(std::size_t count, Target target, double *out, double weight) const
    {
        if (direct_) {
            for (std::size_t i = 0; i < count; ++i)
                out[i] += weight * directSum(target(i), 0, lines_.size());
            return;
        }
        const std::int64_t leaves = std::int64_t{1} << depth_;
        const double leafWidth = width_ / static_cast<double>(leaves);
        // Four targets at a time: their Clenshaw recurrences are independent,
        // so the processor overlaps them instead of waiting on one.
        constexpr std::size_t kBlock = 4;
        for (std::size_t i = 0; i < count; i += kBlock) {
            const std::size_t n = std::min(kBlock, count - i);
            std::array<double, kBlock> x{};
            std::array<double, kBlock> s{};
            std::array<const NodeValues *, kBlock> c{};
            std::array<std::int64_t, kBlock> leaf{};
            for (std::size_t b = 0; b < kBlock; ++b) {
                x[b] = target(i + std::min(b, n - 1));
                const double position = (x[b] - lo_) / leafWidth;
                leaf[b] =
                    static_cast<std::int64_t>(std::clamp(std::floor(position), 0.0, static_cast<double>(leaves - 1)));
                s[b] = 2.0 * (position - static_cast<double>(leaf[b])) - 1.0;
                c[b] = &leafCoefficients_[static_cast<std::size_t>(leaf[b])];
            }
            std::array<double, kBlock> b1{};
            std::array<double, kBlock> b2{};
            for (int k = kNodes - 1; k >= 1; --k)
                for (std::size_t b = 0; b < kBlock; ++b) {
                    const double next = 2.0 * s[b] * b1[b] - b2[b] + (*c[b])[k];
                    b2[b] = b1[b];
                    b1[b] = next;
                }
            for (std::size_t b = 0; b < n; ++b) {
                const double far = s[b] * b1[b] - b2[b] + (*c[b])[0];
                const double near = directSum(x[b], leafStart(depth_, leaf[b] - 1), leafStart(depth_, leaf[b] + 2));
                out[i + b] += weight * (far + near);
            }
        }
    }

private:
    double kernel(double t) const { return scale_ / (t * t + gamma2_); }

    double directSum(double x, std::size_t begin, std::size_t end) const
    {
        double sum = 0;
        for (std::size_t j = begin; j < end; ++j) {
            const double t = x - lines_[j].hz;
            sum += lines_[j].intensity / (t * t + gamma2_);
        }
        return sum * scale_;
    }

    // Balances the exact sums near each target (lines per leaf) against the
    // work per cell (a few n x n products).
    int chooseDepth(std::size_t targets) const
    {
        std::size_t inRange = 0;
        for (const SpectrumLine &line : lines_)
            if (line.hz >= lo_ - width_ && line.hz < lo_ + 2 * width_)
                ++inRange;
        const double work = static_cast<double>(targets) * static_cast<double>(inRange) / (8.0 * kNodes * kNodes);
        if (!(work > 1))
            return 0;
        int depth = static_cast<int>(std::lround(0.5 * std::log2(work)));
        const int byTargets =
            static_cast<int>(std::floor(std::log2(static_cast<double>(std::max<std::size_t>(targets, 1)))));
        return std::clamp(std::min(depth, byTargets), 0, kMaxDepth);
    }

    // Index of the first line at or after the left edge of cell k at the
    // level (k from -2^level, the extended range, to 2^(level+1)).
    std::size_t leafStart(int level, std::int64_t k) const
    {
        const std::int64_t cells = std::int64_t{1} << level;
        const std::int64_t shift = std::int64_t{1} << (depth_ - level);
        const std::int64_t leaf = std::clamp(k, -cells, 2 * cells) * shift;
        return starts_[static_cast<std::size_t>(leaf + (std::int64_t{1} << depth_))];
    }

    void build()
    {
        const Chebyshev &cheb = chebyshev();
        const std::int64_t leaves = std::int64_t{1} << depth_;
        const double leafWidth = width_ / static_cast<double>(leaves);
        // starts_[k + leaves]: first line at or after lo + k leafWidth, for
        // k = -leaves .. 2 leaves.
        starts_.resize(static_cast<std::size_t>(3 * leaves + 1));
        for (std::int64_t k = -leaves; k <= 2 * leaves; ++k) {
            const double edge = lo_ + static_cast<double>(k) * leafWidth;
            starts_[static_cast<std::size_t>(k + leaves)] = static_cast<std::size_t>(
                std::lower_bound(lines_.begin(), lines_.end(), edge,
                                 [](const SpectrumLine &line, double value) { return line.hz < value; }) -
                lines_.begin());
        }

        // Upward: equivalent weights at the nodes of every cell that holds
        // lines, leaves from their lines, parents from their children.
        multipoles_.assign(static_cast<std::size_t>(depth_) + 1, {});
        occupied_.assign(static_cast<std::size_t>(depth_) + 1, {});
        for (int level = depth_; level >= 0; --level) {
            const std::int64_t cells = std::int64_t{1} << level;
            auto &weights = multipoles_[static_cast<std::size_t>(level)];
            auto &used = occupied_[static_cast<std::size_t>(level)];
            weights.assign(static_cast<std::size_t>(3 * cells), NodeValues{});
            used.assign(static_cast<std::size_t>(3 * cells), 0);
            const double cellWidth = width_ / static_cast<double>(cells);
            for (std::int64_t k = -cells; k < 2 * cells; ++k) {
                const std::size_t begin = leafStart(level, k);
                const std::size_t end = leafStart(level, k + 1);
                if (begin == end)
                    continue;
                const auto index = static_cast<std::size_t>(k + cells);
                used[index] = 1;
                if (level == depth_) {
                    NodeValues moments{};
                    const double cellLo = lo_ + static_cast<double>(k) * cellWidth;
                    for (std::size_t j = begin; j < end; ++j) {
                        const double s = 2.0 * (lines_[j].hz - cellLo) / cellWidth - 1.0;
                        const NodeValues t = Chebyshev::polynomials(s);
                        for (int n = 0; n < kNodes; ++n)
                            moments[n] += lines_[j].intensity * t[n];
                    }
                    weights[index] = cheb.weightsOfMoments(moments);
                } else {
                    const auto &below = multipoles_[static_cast<std::size_t>(level) + 1];
                    const auto &belowUsed = occupied_[static_cast<std::size_t>(level) + 1];
                    for (int side = 0; side < 2; ++side) {
                        const auto child = static_cast<std::size_t>(2 * k + side + 2 * cells);
                        if (!belowUsed[child])
                            continue;
                        for (int p = 0; p < kNodes; ++p) {
                            double sum = 0;
                            for (int m = 0; m < kNodes; ++m)
                                sum += cheb.childOf[side][p][m] * below[child][m];
                            weights[index][p] += sum;
                        }
                    }
                }
            }
        }

        // Downward: the far field at the nodes of every cell of the window.
        std::vector<NodeValues> parent(1, NodeValues{});
        {
            const std::size_t farLeft = leafStart(0, -1);
            const std::size_t farRight = leafStart(0, 2);
            for (int m = 0; m < kNodes; ++m) {
                const double x = lo_ + (cheb.node[m] + 1.0) / 2.0 * width_;
                parent[0][m] = directSum(x, 0, farLeft) + directSum(x, farRight, lines_.size());
            }
        }
        for (int level = 1; level <= depth_; ++level) {
            const std::int64_t cells = std::int64_t{1} << level;
            const double cellWidth = width_ / static_cast<double>(cells);
            // The interaction matrices of this level: target node p, source
            // node m of the cell offset cells away.
            constexpr std::array<int, 4> offsets = {-3, -2, 2, 3};
            std::array<NodeMatrix, 4> interaction{};
            for (std::size_t o = 0; o < offsets.size(); ++o)
                for (int p = 0; p < kNodes; ++p)
                    for (int m = 0; m < kNodes; ++m)
                        interaction[o][p][m] = kernel((cheb.node[p] - cheb.node[m]) * cellWidth / 2.0 -
                                                      static_cast<double>(offsets[o]) * cellWidth);
            std::vector<NodeValues> local(static_cast<std::size_t>(cells), NodeValues{});
            const auto &weights = multipoles_[static_cast<std::size_t>(level)];
            const auto &used = occupied_[static_cast<std::size_t>(level)];
            for (std::int64_t k = 0; k < cells; ++k) {
                NodeValues &here = local[static_cast<std::size_t>(k)];
                const NodeValues &up = parent[static_cast<std::size_t>(k / 2)];
                const int side = static_cast<int>(k % 2);
                for (int m = 0; m < kNodes; ++m) {
                    double sum = 0;
                    for (int p = 0; p < kNodes; ++p)
                        sum += cheb.childOf[side][p][m] * up[p];
                    here[m] = sum;
                }
                for (std::size_t o = 0; o < offsets.size(); ++o) {
                    const int offset = offsets[o];
                    // A left child's far neighbours are at -2, 2, 3; a right
                    // child's at -3, -2, 2.
                    if ((side == 0 && offset == -3) || (side == 1 && offset == 3))
                        continue;
                    const std::int64_t source = k + offset;
                    if (source < -cells || source >= 2 * cells || !used[static_cast<std::size_t>(source + cells)])
                        continue;
                    const NodeValues &w = weights[static_cast<std::size_t>(source + cells)];
                    for (int p = 0; p < kNodes; ++p) {
                        double sum = 0;
                        for (int m = 0; m < kNodes; ++m)
                            sum += interaction[o][p][m] * w[m];
                        here[p] += sum;
                    }
                }
            }
            parent = std::move(local);
        }
        leafCoefficients_.resize(parent.size());
        for (std::size_t k = 0; k < parent.size(); ++k)
            leafCoefficients_[k] = cheb.coefficientsOfValues(parent[k]);
        multipoles_.clear();
        occupied_.clear();
    }

    static constexpr int kMaxDepth = 12;

    std::span<const SpectrumLine> lines_;
    double gamma_;
    double scale_;
    double gamma2_;
    double lo_;
    double width_;
    bool direct_ = false;
    int depth_ = 0;
    std::vector<std::size_t> starts_;
    std::vector<std::vector<NodeValues>> multipoles_;
    std::vector<std::vector<char>> occupied_;
    std::vector<NodeValues> leafCoefficients_;
};

// ---------------------------------------------------------------------------
// The Gaussian sum, each line cut where it falls below 1e-16 of its peak.
class GaussianField {
public:
    // lo..hi: the window the targets lie in.
    GaussianField(std::span<const SpectrumLine> lines, double sigma, double lo, double hi)
        : lines_(lines),
          sigma_(sigma),
          halfInvVariance_(1.0 / (2.0 * sigma * sigma)),
          norm_(1.0 / (sigma * std::sqrt(2.0 * pi))),
          reach_(sigma * std::sqrt(2.0 * kGaussianCutExponent)),
          lo_(lo),
          hi_(hi)
    {
    }

    // At first + i step, i = 0..count-1, step > 0.
    void addUniform(double first, double step, std::size_t count, double *out, double weight) const
    {
        if (count == 0)
            return;
        const auto stride = static_cast<std::size_t>(std::floor(sigma_ / (kCoarseSteps * step)));
        if (stride >= 2 && count > 4 * kStencil) {
            addInterpolated(first, step, count, stride, out, weight);
            return;
        }
        addRecurrence(first, step, count, out, weight);
    }

    // At ascending targets.
    void addSorted(std::span<const double> targets, double *out, double weight) const
    {
        if (targets.empty())
            return;
        if (tabulated(targets)) {
            addFromTable(targets, out, weight);
            return;
        }
        forEachInReach(targets, [&](std::size_t i, std::size_t begin, std::size_t end) {
            const double x = targets[i];
            double sum = 0;
            for (std::size_t j = begin; j < end; ++j) {
                const double t = x - lines_[j].hz;
                sum += lines_[j].intensity * std::exp(-t * t * halfInvVariance_);
            }
            out[i] += weight * norm_ * sum;
        });
    }

private:
    // For each of the ascending targets, the lines within reach of it: those
    // in [begin, end) of lines_ (sorted by position), found by one walk.
    template <typename Visit>
    void forEachInReach(std::span<const double> targets, const Visit &visit) const
    {
        std::size_t begin = 0;
        std::size_t end = 0;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const double x = targets[i];
            while (begin < lines_.size() && lines_[begin].hz < x - reach_)
                ++begin;
            end = std::max(end, begin);
            while (end < lines_.size() && lines_[end].hz <= x + reach_)
                ++end;
            visit(i, begin, end);
        }
    }

    // A grid much finer than sigma takes the sum on a grid of stride times
    // the step, at most sigma / 6, and interpolates it with the polynomial
    // of the 12 nearest coarse points (degree 11): the Gaussian's twelfth
    // derivative bounds the error to 1e-9 of the Gaussians there.
    static constexpr double kCoarseSteps = 6;
    static constexpr std::size_t kStencil = 12;

    void addInterpolated(double first, double step, std::size_t count, std::size_t stride, double *out,
                         double weight) const
    {
        const double coarseStep = static_cast<double>(stride) * step;
        const std::size_t half = kStencil / 2;
        // Coarse point k lies at first + (k - half) coarseStep, so every fine
        // point has half coarse points on either side.
        const std::size_t coarseCount = (count - 1) / stride + 2 * half + 1;
        std::vector<double> coarse(coarseCount, 0.0);
        addRecurrence(first - static_cast<double>(half) * coarseStep, coarseStep, coarseCount, coarse.data(), 1.0);
        // Lagrange weights for each of the stride offsets within a coarse
        // interval: nodes at -half+1 .. half, the point at offset r / stride.
        std::vector<std::array<double, kStencil>> weights(stride);
        for (std::size_t r = 0; r < stride; ++r) {
            const double t = static_cast<double>(r) / static_cast<double>(stride);
            for (std::size_t a = 0; a < kStencil; ++a) {
                const double na = static_cast<double>(a) - static_cast<double>(half - 1);
                double w = 1;
                for (std::size_t b = 0; b < kStencil; ++b)
                    if (b != a) {
                        const double nb = static_cast<double>(b) - static_cast<double>(half - 1);
                        w *= (t - nb) / (na - nb);
                    }
                weights[r][a] = w;
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t k = i / stride;
            const std::size_t r = i % stride;
            if (r == 0) {
                out[i] += weight * coarse[k + half];
                continue;
            }
            const double *base = coarse.data() + k + 1;
            double sum = 0;
            for (std::size_t a = 0; a < kStencil; ++a)
                sum += weights[r][a] * base[a];
            out[i] += weight * sum;
        }
    }

    // Along a grid each line's values follow from two ratios that change by
    // a constant factor, from its peak outwards (far coarser grids than
    // sigma take each value on its own).
    void addRecurrence(double first, double step, std::size_t count, double *out, double weight) const
    {
        const double last = static_cast<double>(count - 1);
        const bool recurrence = step <= sigma_;
        const double q = std::exp(-step * step * 2.0 * halfInvVariance_);
        for (const SpectrumLine &line : lines_) {
            const double lowIndex = std::max(0.0, std::ceil((line.hz - reach_ - first) / step));
            const double highIndex = std::min(last, std::floor((line.hz + reach_ - first) / step));
            if (!(lowIndex <= highIndex))
                continue;
            const auto iLow = static_cast<std::size_t>(lowIndex);
            const auto iHigh = static_cast<std::size_t>(highIndex);
            const double a = weight * line.intensity * norm_;
            if (!recurrence) {
                for (std::size_t i = iLow; i <= iHigh; ++i) {
                    const double t = first + static_cast<double>(i) * step - line.hz;
                    out[i] += a * std::exp(-t * t * halfInvVariance_);
                }
                continue;
            }
            const auto centre =
                static_cast<std::size_t>(std::clamp(std::round((line.hz - first) / step), lowIndex, highIndex));
            const double t0 = first + static_cast<double>(centre) * step - line.hz;
            const double g0 = std::exp(-t0 * t0 * halfInvVariance_);
            out[centre] += a * g0;
            double g = g0;
            double ratio = std::exp(-(2.0 * t0 * step + step * step) * halfInvVariance_);
            for (std::size_t i = centre + 1; i <= iHigh; ++i) {
                g *= ratio;
                ratio *= q;
                out[i] += a * g;
            }
            g = g0;
            ratio = std::exp((2.0 * t0 * step - step * step) * halfInvVariance_);
            for (std::size_t i = centre; i > iLow; --i) {
                g *= ratio;
                ratio *= q;
                out[i - 1] += a * g;
            }
        }
    }

    // Many targets among many overlapping lines (the extremes of a dense
    // spectrum, sought round after round): the sum is taken once on a grid of
    // sigma / 6 over the window and interpolated at each target with the
    // polynomial of its 12 nearest grid points, as addInterpolated does.
    // Whether the table serves these targets; it is made on the first call
    // whose direct sums (each target's lines within reach, an exp each) would
    // cost more than the whole table.
    bool tabulated(std::span<const double> targets) const
    {
        const double step = sigma_ / kCoarseSteps;
        const double first = lo_ - static_cast<double>(kStencil) / 2.0 * step;
        if (table_.empty()) {
            const double cells = std::ceil((hi_ - lo_) / step);
            if (!(cells >= 0 && cells <= static_cast<double>(kMaxTable)))
                return false;
            std::size_t pairs = 0;
            forEachInReach(targets, [&pairs](std::size_t, std::size_t begin, std::size_t end) { pairs += end - begin; });
            const double tableCost = cells + static_cast<double>(lines_.size()) * 2.0 * reach_ / step +
                                     2.0 * static_cast<double>(kStencil * targets.size());
            if (!(tableCost < kExpCost * kRounds * static_cast<double>(pairs)))
                return false;
            table_.assign(static_cast<std::size_t>(cells) + kStencil + 1, 0.0);
            tableFirst_ = first;
            addRecurrence(first, step, table_.size(), table_.data(), 1.0);
        }
        const double span = static_cast<double>(table_.size() - kStencil) * step;
        return targets.front() >= lo_ && targets.back() <= lo_ + span - step;
    }

    void addFromTable(std::span<const double> targets, double *out, double weight) const
    {
        const double step = sigma_ / kCoarseSteps;
        constexpr std::size_t half = kStencil / 2;
        // Nodes at -half+1 .. half about the grid point at or below the target.
        std::array<double, kStencil> denominators{};
        for (std::size_t a = 0; a < kStencil; ++a) {
            double d = 1;
            for (std::size_t b = 0; b < kStencil; ++b)
                if (b != a)
                    d *= static_cast<double>(a) - static_cast<double>(b);
            denominators[a] = d;
        }
        for (std::size_t i = 0; i < targets.size(); ++i) {
            const double u = (targets[i] - tableFirst_) / step;
            const double k = std::floor(u);
            const double t = u - k;
            const double *base = table_.data() + static_cast<std::size_t>(k) - (half - 1);
            // On a grid point (node half - 1), its value; elsewhere the
            // Lagrange form l(t) sum_a base[a] / ((t - node a) denominator a).
            if (t == 0) {
                out[i] += weight * base[half - 1];
                continue;
            }
            double whole = 1;
            double sum = 0;
            for (std::size_t a = 0; a < kStencil; ++a) {
                const double offset = t - (static_cast<double>(a) - static_cast<double>(half - 1));
                whole *= offset;
                sum += base[a] / (offset * denominators[a]);
            }
            sum *= whole;
            out[i] += weight * sum;
        }
    }

    // An exp in the direct sums against a multiply-add of the table's, as
    // measured; the calls one table serves (the extremes are sought in up to
    // eight rounds of about as many targets); the largest table (32 MB).
    static constexpr double kExpCost = 30;
    static constexpr double kRounds = 4;
    static constexpr std::size_t kMaxTable = std::size_t{1} << 22;

    std::span<const SpectrumLine> lines_;
    double sigma_;
    double halfInvVariance_;
    double norm_;
    double reach_;
    double lo_;
    double hi_;
    mutable std::vector<double> table_;
    mutable double tableFirst_ = 0;
};

// The curve of sorted lines over a window, evaluated in bulk.
class Curve {
public:
    Curve(std::span<const SpectrumLine> sorted, const LineShape &shape, double lo, double hi, std::size_t targets)
        : fraction_(shape.lorentzianFraction),
          gaussian_(sorted, shape.fwhmHz * kSigmaPerFwhm, lo, hi),
          lorentzian_(sorted, shape.fwhmHz / 2.0, lo, hi, fraction_ > 0 ? targets : 0)
    {
    }

    // At first + i step (step of either sign), i = 0..count-1, into out.
    void uniform(double first, double step, std::size_t count, double *out) const
    {
        std::fill(out, out + count, 0.0);
        if (count == 0)
            return;
        if (step < 0) {
            const double lowest = first + static_cast<double>(count - 1) * step;
            uniform(lowest, -step, count, out);
            std::reverse(out, out + count);
            return;
        }
        if (fraction_ < 1)
            gaussian_.addUniform(first, step, count, out, 1.0 - fraction_);
        if (fraction_ > 0)
            lorentzian_.add(
                count, [first, step](std::size_t i) { return first + static_cast<double>(i) * step; }, out, fraction_);
    }

    // At ascending targets, into out.
    void sorted(std::span<const double> targets, double *out) const
    {
        std::fill(out, out + targets.size(), 0.0);
        if (fraction_ < 1)
            gaussian_.addSorted(targets, out, 1.0 - fraction_);
        if (fraction_ > 0)
            lorentzian_.add(
                targets.size(), [targets](std::size_t i) { return targets[i]; }, out, fraction_);
    }

private:
    double fraction_;
    GaussianField gaussian_;
    LorentzianField lorentzian_;
};

// One local extreme among the samples, in pixel columns: the best point
// x1 and points on either side, narrowed down by parabolas through the three.
struct Extreme {
    double x0 = 0, x1 = 0, x2 = 0;
    double f0 = 0, f1 = 0, f2 = 0;
    bool maximum = false;
    bool done = false;
    double probe = 0;
};

// Successive parabolic interpolation converges faster than linearly; from a
// spacing of a fifth of a width the position is then within 1e-6 of a width,
// the value well within 1e-9.
constexpr int kParabolaSteps = 8;

}  // namespace

bool isValid(const LineShape &shape)
{
    return shape.fwhmHz >= kMinFwhmHz && shape.fwhmHz <= kMaxFwhmHz && shape.lorentzianFraction >= 0 &&
           shape.lorentzianFraction <= 1;
}

double profile(const LineShape &shape, double offsetHz)
{
    if (!isValid(shape) || std::isnan(offsetHz))
        return 0;
    const double f = shape.lorentzianFraction;
    const double gamma = shape.fwhmHz / 2.0;
    const double sigma = shape.fwhmHz * kSigmaPerFwhm;
    double value = 0;
    if (f > 0)
        value += f * gamma / (pi * (offsetHz * offsetHz + gamma * gamma));
    if (f < 1) {
        const double z = offsetHz / sigma;
        value += (1.0 - f) * std::exp(-0.5 * z * z) / (sigma * std::sqrt(2.0 * pi));
    }
    return value;
}

double peakHeight(const LineShape &shape) { return profile(shape, 0.0); }

double curveValue(std::span<const SpectrumLine> lines, const LineShape &shape, double hz)
{
    if (!isValid(shape) || !std::isfinite(hz))
        return 0;
    double sum = 0;
    for (const SpectrumLine &line : lines)
        if (isFiniteLine(line))
            sum += line.intensity * profile(shape, hz - line.hz);
    return sum;
}

std::size_t samplePointCount(const LineShape &shape, double lowHz, double highHz, std::int64_t columns)
{
    const double span = std::fabs(highHz - lowHz);
    if (!isValid(shape) || !std::isfinite(span) || !(span > 0))
        return 0;
    const double perWidth = std::ceil(5.0 * span / shape.fwhmHz) + 1.0;
    const double perColumn = static_cast<double>(std::max<std::int64_t>(columns, 0)) + 1.0;
    const double points = std::max(perWidth, perColumn);
    if (!(points < static_cast<double>(kMaxSamplePoints)))
        return kMaxSamplePoints;
    return static_cast<std::size_t>(points);
}

std::vector<double> sampleCurve(std::span<const SpectrumLine> lines, const LineShape &shape, double firstHz,
                                double lastHz, std::size_t points)
{
    if (!isValid(shape) || !std::isfinite(firstHz) || !std::isfinite(lastHz) || points == 0 ||
        points > kMaxSamplePoints || !std::isfinite(lastHz - firstHz))
        return {};
    const std::vector<SpectrumLine> sorted = sortedLines(lines);
    std::vector<double> out(points);
    const double step = points > 1 ? (lastHz - firstHz) / static_cast<double>(points - 1) : 0.0;
    const Curve curve(sorted, shape, std::min(firstHz, lastHz), std::max(firstHz, lastHz), points);
    curve.uniform(firstHz, step, points, out.data());
    return out;
}

std::vector<ColumnRange> columnRanges(std::span<const SpectrumLine> lines, const LineShape &shape, double leftHz,
                                      double rightHz, std::int64_t columns)
{
    std::vector<ColumnRange> out;
    columnRanges(lines, shape, leftHz, rightHz, columns, out);
    return out;
}

void columnRanges(std::span<const SpectrumLine> lines, const LineShape &shape, double leftHz, double rightHz,
                  std::int64_t columns, std::vector<ColumnRange> &out)
{
    out.clear();
    if (!isValid(shape) || columns < 1 || columns > kMaxColumns || !std::isfinite(leftHz) || !std::isfinite(rightHz) ||
        leftHz == rightHz || !std::isfinite(rightHz - leftHz))
        return;
    const std::vector<SpectrumLine> sorted = sortedLines(lines);
    const auto cols = static_cast<std::size_t>(columns);
    const double dCols = static_cast<double>(columns);
    const double hzPerColumn = (rightHz - leftHz) / dCols;
    const double lo = std::min(leftHz, rightHz);
    const double hi = std::max(leftHz, rightHz);
    const auto hzAt = [&](double u) { return u >= dCols ? rightHz : leftHz + u * hzPerColumn; };
    const auto columnAt = [&](double hz) { return (hz - leftHz) / hzPerColumn; };

    // Where the grid's samples lie farther apart than a fifth of the width,
    // more samples around each line: its position and 5 per width within one
    // width of it.
    std::vector<double> extra;
    const double spacing = std::fabs(hzPerColumn) / 2.0;
    const double fine = shape.fwhmHz / 5.0;
    for (const SpectrumLine &line : sorted) {
        if (spacing > fine) {
            for (int m = -5; m <= 5; ++m) {
                const double hz = line.hz + m * fine;
                if (hz >= lo && hz <= hi)
                    extra.push_back(hz);
            }
        }
    }
    std::sort(extra.begin(), extra.end());
    extra.erase(std::unique(extra.begin(), extra.end()), extra.end());

    const Curve curve(sorted, shape, lo, hi, 2 * cols + 1 + extra.size());
    // Kept from call to call: a window repaints many times a second, and
    // fresh pages of memory cost more than the work on them.
    thread_local std::vector<double> grid;
    grid.resize(2 * cols + 1);
    curve.uniform(leftHz, hzPerColumn / 2.0, grid.size(), grid.data());
    std::vector<double> extraValues(extra.size());
    curve.sorted(extra, extraValues.data());

    out.resize(cols);
    for (std::size_t c = 0; c < cols; ++c) {
        const double v = grid[2 * c + 1];
        out[c] = {std::min({grid[2 * c], v, grid[2 * c + 2]}), std::max({grid[2 * c], v, grid[2 * c + 2]}), v};
    }
    const auto note = [&](double u, double v) {
        const double k = std::floor(u);
        const auto column = static_cast<std::size_t>(std::clamp(k, 0.0, dCols - 1));
        auto widen = [&](std::size_t c) {
            out[c].low = std::min(out[c].low, v);
            out[c].high = std::max(out[c].high, v);
        };
        widen(column);
        if (k == u && column > 0 && static_cast<double>(column) == k)
            widen(column - 1);
    };

    // All samples in order from the left edge, in pixel columns: the grid's
    // and the extra ones merged. Each local extreme among them lies between
    // its two neighbours.
    struct Sample {
        double u = 0;
        double v = 0;
    };
    std::size_t nextGrid = 0;
    std::size_t nextExtra = 0;
    const auto extraAt = [&](std::size_t k) {
        const std::size_t i = hzPerColumn < 0 ? extra.size() - 1 - k : k;
        return Sample{std::clamp(columnAt(extra[i]), 0.0, dCols), extraValues[i]};
    };
    const auto next = [&](Sample &sample) {
        const double gridU = static_cast<double>(nextGrid) / 2.0;
        if (nextExtra < extra.size() && (nextGrid == grid.size() || extraAt(nextExtra).u < gridU)) {
            sample = extraAt(nextExtra++);
            note(sample.u, sample.v);
            return true;
        }
        if (nextGrid == grid.size())
            return false;
        sample = {gridU, grid[nextGrid++]};
        return true;
    };
    std::vector<Extreme> extremes;
    Sample before;
    Sample here;
    Sample after;
    if (next(before) && next(here)) {
        while (next(after)) {
            const bool maximum = here.v > before.v && here.v >= after.v;
            const bool minimum = here.v < before.v && here.v <= after.v;
            if (maximum || minimum) {
                Extreme e;
                e.x0 = before.u;
                e.x1 = here.u;
                e.x2 = after.u;
                e.f0 = before.v;
                e.f1 = here.v;
                e.f2 = after.v;
                e.maximum = maximum;
                e.done = !(e.x0 < e.x1 && e.x1 < e.x2);
                extremes.push_back(e);
            }
            before = here;
            here = after;
        }
    }

    // All extremes at once: each round evaluates one new point of every
    // extreme not yet settled, in one pass over the curve.
    std::vector<std::pair<double, std::size_t>> probes;
    std::vector<double> at;
    std::vector<double> values;
    for (int step = 0; step < kParabolaSteps; ++step) {
        probes.clear();
        for (std::size_t i = 0; i < extremes.size(); ++i) {
            Extreme &e = extremes[i];
            if (e.done)
                continue;
            const double a = (e.x1 - e.x0) * (e.f1 - e.f2);
            const double b = (e.x1 - e.x2) * (e.f1 - e.f0);
            const double denominator = a - b;
            double x = denominator != 0 ? e.x1 - 0.5 * ((e.x1 - e.x0) * a - (e.x1 - e.x2) * b) / denominator
                                        : std::numeric_limits<double>::quiet_NaN();
            // A vertex outside the bracket, or on the best point, gives way to
            // a golden section of the wider side.
            if (!(x > e.x0 && x < e.x2) || x == e.x1)
                x = e.x1 - e.x0 > e.x2 - e.x1 ? e.x1 - 0.381966 * (e.x1 - e.x0) : e.x1 + 0.381966 * (e.x2 - e.x1);
            if (!(x > e.x0 && x < e.x2) || x == e.x1 || e.x2 - e.x0 < 1e-12 * (1 + std::fabs(e.x1))) {
                e.done = true;
                continue;
            }
            e.probe = x;
            probes.emplace_back(hzAt(x), i);
        }
        if (probes.empty())
            break;
        std::sort(probes.begin(), probes.end());
        at.resize(probes.size());
        values.resize(probes.size());
        for (std::size_t i = 0; i < probes.size(); ++i)
            at[i] = probes[i].first;
        curve.sorted(at, values.data());
        for (std::size_t i = 0; i < probes.size(); ++i) {
            Extreme &e = extremes[probes[i].second];
            const double x = e.probe;
            const double f = values[i];
            note(x, f);
            const bool better = e.maximum ? f > e.f1 : f < e.f1;
            if (better) {
                if (x < e.x1) {
                    e.x2 = e.x1;
                    e.f2 = e.f1;
                } else {
                    e.x0 = e.x1;
                    e.f0 = e.f1;
                }
                e.x1 = x;
                e.f1 = f;
            } else if (x < e.x1) {
                e.x0 = x;
                e.f0 = f;
            } else {
                e.x2 = x;
                e.f2 = f;
            }
        }
    }
}

}  // namespace Plot
