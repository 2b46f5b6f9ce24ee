// A measured spectrum made up for the fit's tests and benchmarks: the exact
// spectrum of a spin model in a line shape, scaled so that its tallest point
// is 1, on a constant baseline, with Gaussian noise of a fixed seed. Points
// run from the high ppm down, as the spectrometers' files do.
#pragma once

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

#include "measured/spectrum.h"
#include "plot/lineshape.h"
#include "simulation/spinsolver.h"

namespace Synthetic {

struct Options {
    double highPpm = 0;
    double lowPpm = 0;
    std::size_t points = 32768;
    double noise = 0.005;    // standard deviation against the tallest point
    double baseline = 0.02;  // against the tallest point
    unsigned seed = 1;
};

inline Measured::Spectrum spectrum(const Module1::SpinModel &model, const Plot::LineShape &shape,
                                   const Options &options)
{
    const Module1::SpinSpectrum solved = Module1::solveSpins(model);
    std::vector<Plot::SpectrumLine> lines;
    for (const Module1::Transition &line : solved.lines)
        lines.push_back({line.hz, line.intensity});
    Measured::Spectrum out;
    out.observeMHz = model.mhz;
    out.intensity =
        Plot::sampleCurve(lines, shape, options.highPpm * model.mhz, options.lowPpm * model.mhz, options.points);
    const double tallest = *std::max_element(out.intensity.begin(), out.intensity.end());
    std::mt19937 random(options.seed);
    std::normal_distribution<double> noise(0.0, options.noise);
    const double step = (options.lowPpm - options.highPpm) / static_cast<double>(options.points - 1);
    for (std::size_t i = 0; i < options.points; ++i) {
        out.ppm.push_back(options.highPpm + static_cast<double>(i) * step);
        out.intensity[i] = out.intensity[i] / tallest + options.baseline + noise(random);
    }
    return out;
}

// A model of separate nuclei: shifts in ppm and couplings {a, b, Hz}.
inline Module1::SpinModel separateNuclei(double mhz, const std::vector<double> &ppm,
                                         const std::vector<Module1::SpinCoupling> &couplings)
{
    Module1::SpinModel model;
    model.mhz = mhz;
    const char *names[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
    for (std::size_t i = 0; i < ppm.size(); ++i)
        model.addGroup({names[i % 12], ppm[i], 1});
    for (const Module1::SpinCoupling &coupling : couplings)
        model.setCoupling(coupling.a, coupling.b, coupling.hz);
    return model;
}

}  // namespace Synthetic
