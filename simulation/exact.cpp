#include "simulation/exact.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "simulation/systems.h"

namespace Module1 {

ExactSpectrum solveExact(SpinSystem system, const Parameters &parameters)
{
    ExactSpectrum result;
    result.system = system;
    if (static_cast<std::size_t>(system) >= kSystems.size())
        return result;
    SpinSpectrum s = solveSpins(systemInfo(system).spinModel(parameters));
    if (s.status != SpinSpectrum::Status::Solved)
        return result;
    result.spins = s.nuclei;
    result.levels = std::move(s.levels);
    result.lines = std::move(s.lines);
    result.transitions = std::move(s.transitions);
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
        else if (systemInfo(exact.system).farFromExact == FarFromExact::CombinationLine)
            result.cause = Comparison::Cause::CombinationLine;
        else if (systemInfo(exact.system).farFromExact == FarFromExact::XNear)
            result.cause = Comparison::Cause::XNear;
    }
    return result;
}

}  // namespace Module1
