// The measured points a fit reads: those inside its ppm ranges, as runs of
// consecutive points, and the curves sampled at them. Internal to the fit.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "fit/fit.h"
#include "measured/spectrum.h"
#include "plot/lineshape.h"

namespace Fit::detail {

// Consecutive measured points inside a range.
struct Run {
    std::size_t first = 0;  // index of its first point in the measured spectrum
    std::size_t count = 0;
    std::size_t stride = 1;  // every stride-th measured point from first (uniform runs only)
    bool uniform = true;     // equally spaced: sampled as a grid from firstHz to lastHz
    double firstHz = 0;      // Hz from 0 ppm at the model's MHz
    double lastHz = 0;
    std::vector<double> hz;  // each point's Hz where not uniform
};

struct Points {
    std::vector<Run> runs;
    std::size_t size = 0;  // points over all runs
};

// The measured points inside any of the ranges (overlaps counted once), at
// mhz MHz.
Points selectPoints(const Measured::Spectrum &measured, const std::vector<PpmRange> &ranges, double mhz);

// Every stride-th point of each uniform run (its first and, where the
// stride divides the run, its last): for broadened stages, whose curves vary
// slowly against the spacing of the points.
Points thinned(const Points &points, std::size_t stride);

// The measured intensities at the points, broadened by a Lorentzian of FWHM
// extraHz (none for 0), run after run.
std::vector<double> measuredValues(const Measured::Spectrum &measured, const Points &points, double extraHz);

// The curve of the lines in the shape at the points, run after run, into out
// (points.size values). False where the shape is not valid.
bool sampleAt(const Points &points, std::span<const Plot::SpectrumLine> lines, const Plot::LineShape &shape,
              double *out);

}  // namespace Fit::detail
