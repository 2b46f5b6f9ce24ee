/*
 * Selects the measured points a fit reads and prepares both sides of the comparison at them. The
 * ranges are joined, and the finite points inside them are grouped into runs of consecutive
 * indices; each run is marked as a uniform grid (kept as its end frequencies) or not (kept point
 * by point in Hz). Broadened stages may thin uniform runs, broaden the measured intensities at
 * full resolution and then pick the kept points. The simulated curve is sampled run after run in
 * the same order, so measured and simulated values line up index by index.
 */
#include "fit/points.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <utility>

#include <unsupported/Eigen/FFT>

namespace Fit::detail {
namespace {

// The ranges in ascending order, overlapping ones joined.
std::vector<PpmRange> joined(std::vector<PpmRange> ranges)
{
    for (PpmRange &range : ranges)
        if (range.low > range.high)
            std::swap(range.low, range.high);
    // After sorting by low end, a range starting at or before the last kept range's high end
    // extends it: [1,3], [2,5], [6,7] become [1,5], [6,7]. Ranges that only touch are joined too.
    std::sort(ranges.begin(), ranges.end(), [](const PpmRange &a, const PpmRange &b) { return a.low < b.low; });
    std::vector<PpmRange> out;
    for (const PpmRange &range : ranges) {
        if (!out.empty() && range.low <= out.back().high)
            out.back().high = std::max(out.back().high, range.high);
        else
            out.push_back(range);
    }
    return out;
}

bool inside(const std::vector<PpmRange> &ranges, double ppm)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [ppm](const PpmRange &range) { return ppm >= range.low && ppm <= range.high; });
}

// Whether the run's points lie on a grid to within a thousandth of its step;
// sets its Hz either way.
void placeRun(const Measured::Spectrum &measured, double mhz, Run &run)
{
    const std::span<const double> ppm(measured.ppm.data() + run.first, run.count);
    run.firstHz = ppm.front() * mhz;
    run.lastHz = ppm.back() * mhz;
    // A one-point run has step 0; its only check compares 0 with 0, so it stays uniform. A
    // descending ppm axis gives a negative step, which the abs handles.
    const double step = run.count > 1 ? (ppm.back() - ppm.front()) / static_cast<double>(run.count - 1) : 0.0;
    for (std::size_t i = 0; i < run.count && run.uniform; ++i)
        run.uniform = std::abs(ppm[i] - (ppm.front() + static_cast<double>(i) * step)) <= 1e-3 * std::abs(step);
    // Uniform runs keep only their end frequencies, which sampleAt and thinned use as a grid;
    // other runs store every point's Hz.
    if (!run.uniform)
        for (const double value : ppm)
            run.hz.push_back(value * mhz);
}

// The Lorentzian of FWHM widthHz on the grid of step stepHz, offsets -half..half,
// summing to 1 (the far tails left out).
std::vector<double> lorentzKernel(double widthHz, double stepHz, std::size_t half)
{
    const Plot::LineShape shape = Plot::lorentzian(widthHz);
    std::vector<double> kernel(2 * half + 1);
    double sum = 0;
    for (std::size_t k = 0; k < kernel.size(); ++k) {
        const double offset = (static_cast<double>(k) - static_cast<double>(half)) * stepHz;
        kernel[k] = Plot::profile(shape, offset);
        sum += kernel[k];
    }
    // Dividing by the kernel's own sum, rather than the area of the full Lorentzian, keeps a flat
    // spectrum flat even though the tails are cut.
    for (double &value : kernel)
        value /= sum;
    return kernel;
}

// One uniform run convolved with the Lorentzian by FFT, using the measured
// points beyond its ends (the end values repeated past the spectrum's ends).
std::vector<double> broadenRun(const Measured::Spectrum &measured, const Run &run, double extraHz)
{
    // A one-point run gets a 1 Hz step so that the kernel's width in points stays finite.
    const double stepHz = run.count > 1 ? std::abs(run.lastHz - run.firstHz) / static_cast<double>(run.count - 1) : 1.0;
    // 50 widths each side keep all but 0.6 % of the Lorentzian's area; no
    // more than the run's length, so that a finely sampled run costs no more
    // than a few transforms of its own size.
    const auto half =
        static_cast<std::size_t>(std::min(std::ceil(50 * extraHz / stepHz), static_cast<double>(run.count)));
    const std::vector<double> kernel = lorentzKernel(extraHz, stepHz, half);
    const std::size_t extended = run.count + 2 * half;
    std::size_t size = 1;
    // The linear convolution of extended points with 2·half+1 taps spans extended + 2·half values,
    // so a transform this large does not wrap around into the kept part. For example, count 300
    // and half 300 give extended 900, a need of 1500, and a size of 2048.
    while (size < extended + 2 * half)
        size *= 2;
    std::vector<double> data(size, 0.0);
    std::vector<double> taps(size, 0.0);
    const auto last = static_cast<std::ptrdiff_t>(measured.intensity.size()) - 1;
    for (std::size_t j = 0; j < extended; ++j) {
        // Points before the spectrum's start take its first intensity and points past its end take
        // its last, so runs at the edges are broadened without zeros.
        const std::ptrdiff_t index = static_cast<std::ptrdiff_t>(run.first + j) - static_cast<std::ptrdiff_t>(half);
        data[j] = measured.intensity[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(index, 0, last))];
    }
    std::copy(kernel.begin(), kernel.end(), taps.begin());
    Eigen::FFT<double> fft;
    std::vector<std::complex<double>> a;
    std::vector<std::complex<double>> b;
    fft.fwd(a, data);
    fft.fwd(b, taps);
    for (std::size_t k = 0; k < a.size(); ++k)
        a[k] *= b[k];
    std::vector<double> convolved;
    fft.inv(convolved, a);
    // With the kernel at taps 0..2·half, output 2·half + i is centred on data[half + i], which is
    // point i of the run.
    return {convolved.begin() + static_cast<std::ptrdiff_t>(2 * half),
            convolved.begin() + static_cast<std::ptrdiff_t>(2 * half + run.count)};
}

// A run that is not uniform, convolved point by point over its own points
// within kUnevenReach of each (trapezoid weights), the kernel renormalised at
// each point.
constexpr std::size_t kUnevenReach = 2000;

std::vector<double> broadenUneven(const Measured::Spectrum &measured, const Run &run, double extraHz)
{
    const Plot::LineShape shape = Plot::lorentzian(extraHz);
    std::vector<double> out(run.count);
    for (std::size_t i = 0; i < run.count; ++i) {
        double sum = 0;
        double weights = 0;
        const std::size_t end = std::min(run.count, i + kUnevenReach + 1);
        // Only points within kUnevenReach indices on either side contribute, which bounds the cost
        // to about 4001 terms per point.
        for (std::size_t k = i > kUnevenReach ? i - kUnevenReach : 0; k < end; ++k) {
            // Trapezoid weights: half the Hz spacing between a point's neighbours, where an end
            // point stands in for its missing neighbour. Hz values 0, 1, 3 give weights 0.5, 1.5
            // and 1.
            const double lo = run.hz[k == 0 ? 0 : k - 1];
            const double hi = run.hz[k + 1 == run.count ? k : k + 1];
            const double weight = Plot::profile(shape, run.hz[i] - run.hz[k]) * std::abs(hi - lo) / 2;
            sum += weight * measured.intensity[run.first + k];
            weights += weight;
        }
        // Where all weights vanish, the point keeps its own intensity.
        out[i] = weights > 0 ? sum / weights : measured.intensity[run.first + i];
    }
    return out;
}

}  // namespace

Points selectPoints(const Measured::Spectrum &measured, const std::vector<PpmRange> &ranges, double mhz)
{
    const std::vector<PpmRange> sorted = joined(ranges);
    Points points;
    // Only indices that both arrays hold are read.
    const std::size_t n = std::min(measured.ppm.size(), measured.intensity.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!inside(sorted, measured.ppm[i]) || !std::isfinite(measured.intensity[i]))
            continue;
        // A new run starts wherever an index does not follow the last run, so a point outside the
        // ranges or with a non-finite intensity splits a run.
        if (points.runs.empty() || points.runs.back().first + points.runs.back().count != i) {
            points.runs.emplace_back();
            points.runs.back().first = i;
        }
        ++points.runs.back().count;
        ++points.size;
    }
    for (Run &run : points.runs)
        placeRun(measured, mhz, run);
    return points;
}

std::vector<double> measuredValues(const Measured::Spectrum &measured, const Points &points, double extraHz)
{
    std::vector<double> out;
    out.reserve(points.size);
    for (const Run &run : points.runs) {
        // The run's consecutive points, of which every stride-th is kept.
        Run whole = run;
        // A thinned run is broadened over every measured point it spans and only afterwards
        // picked: a run with count 4 and stride 3 covers 10 points, of which 0, 3, 6 and 9 are
        // kept.
        whole.count = (run.count - 1) * run.stride + 1;
        whole.stride = 1;
        std::vector<double> values(measured.intensity.begin() + static_cast<std::ptrdiff_t>(whole.first),
                                   measured.intensity.begin() + static_cast<std::ptrdiff_t>(whole.first + whole.count));
        if (extraHz > 0)
            values = run.uniform ? broadenRun(measured, whole, extraHz) : broadenUneven(measured, whole, extraHz);
        for (std::size_t i = 0; i < run.count; ++i)
            out.push_back(values[i * run.stride]);
    }
    return out;
}

Points thinned(const Points &points, std::size_t stride)
{
    Points out;
    for (const Run &run : points.runs) {
        Run kept = run;
        // Non-uniform and one-point runs are kept whole.
        if (run.uniform && stride > 1 && run.count > 1) {
            kept.stride = stride;
            // A run of 10 points with stride 3 keeps indices 0, 3, 6 and 9, its last point
            // included. With 11 points it keeps the same four and drops index 10, so lastHz is
            // recomputed from the kept index.
            kept.count = (run.count - 1) / stride + 1;
            const double stepHz = (run.lastHz - run.firstHz) / static_cast<double>(run.count - 1);
            kept.lastHz = run.firstHz + static_cast<double>((kept.count - 1) * stride) * stepHz;
        }
        out.size += kept.count;
        out.runs.push_back(std::move(kept));
    }
    return out;
}

bool sampleAt(const Points &points, std::span<const Plot::SpectrumLine> lines, const Plot::LineShape &shape,
              double *out)
{
    // An invalid shape returns before anything is written to out.
    if (!Plot::isValid(shape))
        return false;
    for (const Run &run : points.runs) {
        if (run.uniform) {
            const std::vector<double> curve = Plot::sampleCurve(lines, shape, run.firstHz, run.lastHz, run.count);
            // A curve of any other length than the run's would misalign all later values, so it
            // counts as failure.
            if (curve.size() != run.count)
                return false;
            out = std::copy(curve.begin(), curve.end(), out);
            continue;
        }
        for (const double hz : run.hz)
            *out++ = Plot::curveValue(lines, shape, hz);
    }
    return true;
}

}  // namespace Fit::detail
