// Fitting a spin system to a measured spectrum: least squares of the
// simulated curve (the exact spectrum of simulation/spinsolver.h in a
// physical line shape, plot/lineshape.h) against the measured points inside
// one or more ppm ranges. Plain C++: no Qt here; one fit reads nothing but its
// arguments, so it can run on any thread.
//
// The model at the measured point i is  s f(x_i; p) + c : f the curve of the
// spin system with the parameters p (shifts, couplings, the line width), s
// the intensity scale and c a constant baseline. s and c are solved linearly
// for every p (variable projection), so only p is searched, by
// Levenberg-Marquardt (Marquardt, J. Soc. Ind. Appl. Math. 11 (1963) 431)
// with derivatives by central differences. The Jacobian is projected off the
// span of f and 1 (Kaufman, BIT 15 (1975) 49), so the step and the errors of
// p allow for s and c being fitted too.
//
// For a wide capture range the fit runs in stages: both spectra broadened by
// a few hertz (the measured one by a Lorentzian convolution, the simulated
// one by widening its lines), then by less, each stage starting where the
// last ended; the last stage is not broadened.
#pragma once

#include <cstddef>
#include <functional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "measured/spectrum.h"
#include "plot/lineshape.h"
#include "simulation/spinsystem.h"

namespace Fit {

// What one parameter sets in the model: the shift of some groups, the
// coupling of some pairs of groups, or the line width. One parameter may set
// several (the shift of A and A' in AA'XX').
struct Target {
    std::vector<int> groups;                 // indices into SpinModel::groups
    std::vector<std::pair<int, int>> pairs;  // pairs of group indices
    bool width = false;                      // the FWHM of the line shape
};

struct Parameter {
    std::string name;  // as the user names it: "CSA", "JCOUPLE", "A-X", "WIDTH"
    Target target;
    double value = 0;  // shift: ppm; coupling and width: Hz
    bool free = true;  // false: locked at value
};

// A stretch of the ppm axis; the ends are included.
struct PpmRange {
    double low = 0;
    double high = 0;
};

struct Problem {
    Module1::SpinModel model;  // the start; what no parameter sets stays as it is
    Plot::LineShape shape;     // its fwhmHz is the width unless a parameter sets it
    std::vector<Parameter> parameters;
    std::vector<PpmRange> ranges;                       // the measured points fitted
    std::vector<double> broadeningHz{4, 2, 1, 0.5, 0};  // extra FWHM of each stage, Hz
    int maxIterations = 100;                            // per stage
};

// The state after one iteration of one stage, for a window that follows the
// fit.
struct Iteration {
    std::size_t stage = 0;
    double extraHz = 0;          // that stage's broadening
    int iteration = 0;           // counted over all stages
    std::vector<double> values;  // every parameter, as Parameter::value
    double rFactor = 0;          // of this stage's (broadened) spectra, %
};

struct Control {
    std::stop_token stop;                                // a stop request ends the fit: Status::Cancelled
    std::function<void(const Iteration &)> onIteration;  // may be empty
};

struct Estimate {
    std::string name;
    double value = 0;       // as Parameter::value
    double error = 0;       // standard error; NaN where locked or not determined
    const char *unit = "";  // "ppm" or "Hz"
    bool free = true;
    bool determined = true;  // false: the data cannot tell its value
};

struct Result {
    enum class Status { Converged, NotConverged, Cancelled, Refused };
    Status status = Status::Refused;
    std::string reason;  // why not converged, cancelled or refused: one sentence
    Text::Message message{};  // the same sentence, for a window to word in the reader's language

    std::vector<Estimate> estimates;        // one per parameter, in the problem's order
    std::vector<std::string> undetermined;  // the free parameters the data cannot tell apart or fix
    // The correlation matrix of the free, determined parameters, in order.
    std::vector<std::string> correlated;
    std::vector<std::vector<double>> correlation;

    Module1::SpinModel model;  // the fitted model
    double widthHz = 0;        // the fitted FWHM
    double scale = 0;          // s: measured units per unit of the simulated curve
    double baseline = 0;       // c, measured units
    double rFactor = 0;        // 100 sqrt(RSS / sum y^2), %, of the unbroadened spectra
    int iterations = 0;        // over all stages
    double seconds = 0;        // wall time of the whole fit
    std::size_t points = 0;    // measured points fitted
};

// The unit a parameter's value is given in: "ppm" for a shift, "Hz" otherwise.
const char *unitOf(const Parameter &parameter);

// Fits the problem to the measured spectrum. Refused (nothing fitted) for a
// model the solver cannot take, a shape that is not valid, no ranges or fewer
// measured points in them than free parameters + 3, a parameter with no
// target or a target out of the model. Cancelled leaves the estimates at the
// start values.
Result fit(const Problem &problem, const Measured::Spectrum &measured, const Control &control = {});

// The measured points inside the problem's ranges with what the curve for
// these values leaves of them: measured - (s f + c), s and c solved as the
// fit solves them; for a window that draws the residual. Empty where the
// solver refuses the model or no point lies in the ranges.
Measured::Spectrum residualOf(const Problem &problem, const std::vector<double> &values,
                              const Measured::Spectrum &measured);

// The model with the parameters' values put in, and the width they set (or
// the shape's when none does).
Module1::SpinModel modelWith(const Problem &problem, const std::vector<double> &values, double *widthHz = nullptr);

}  // namespace Fit
