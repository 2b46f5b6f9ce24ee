// One document of the program as a value: the spin system and inputs the
// spectrum is solved from, the stretch of the ppm axis shown, and what is
// drawn with the spectrum. A window shows one document; two windows show two
// documents that share nothing. Plain C++: no Qt here, so a document can be
// copied to any thread and solved there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "measured/spectrum.h"
#include "simulation/exact.h"
#include "simulation/module1.h"
#include "simulation/spinsolver.h"
#include "simulation/spinsystem.h"

namespace Doc {

// A stretch of the ppm axis: low at the right edge of a surface, high at its
// left edge.
struct PpmRange {
    double low = 0;
    double high = 0;
};

// How each line is drawn: Designed, the slider's broadening in pixel
// columns as the program always drew it, or a physical profile of a full
// width at half height in Hz, each line's area equal to its intensity.
enum class LineShape { Designed, Lorentzian, Gaussian, PseudoVoigt };

// The physical width's range (FWHM, Hz), the start-up width and mix.
inline constexpr double kMinWidthHz = 0.01;
inline constexpr double kMaxWidthHz = 100;
inline constexpr double kDefaultWidthHz = 1.0;
inline constexpr double kDefaultVoigtMix = 0.5;

// Whether a width in Hz lies in kMinWidthHz..kMaxWidthHz, and a mix in 0..1
// (both false for NaN).
inline bool widthHzValid(double widthHz) { return widthHz >= kMinWidthHz && widthHz <= kMaxWidthHz; }
inline bool voigtMixValid(double mix) { return mix >= 0 && mix <= 1; }

// What the spectrum is solved and drawn from.
struct Inputs {
    Module1::SpinSystem system = Module1::SpinSystem::AB;
    Module1::Parameters parameters = Module1::defaultParameters();
    float scanWidth = Module1::kDefaultSpecWidth;  // ppm across the designed view
    std::int64_t lineWidth = 0;                    // slider steps 0..100 (the designed shape)
    LineShape lineShape = LineShape::Designed;
    double widthHz = kDefaultWidthHz;    // FWHM of the physical shapes, Hz
    double voigtMix = kDefaultVoigtMix;  // pseudo-Voigt: the Lorentzian fraction 0..1
    // A system of any groups and couplings, shown instead of `system` when
    // set. Its field is parameters.MHZ like a named system's: the model's
    // own mhz is not read (customModel() sets it). The other solver inputs
    // stay as they were, for a return to the named system.
    std::optional<Module1::SpinModel> custom = std::nullopt;
};

// The custom system of inputs with its field set to parameters.MHZ; an empty
// model where there is none.
Module1::SpinModel customModel(const Inputs &inputs);

// The names of the shapes as files and the command line write them:
// "designed", "lorentzian", "gaussian", "voigt".
std::string_view lineShapeName(LineShape shape);
std::optional<LineShape> lineShapeNamed(std::string_view name);

// A simulated spectrum kept for comparison, drawn in a light colour under the
// live one.
struct KeptSpectrum {
    Module1::SpinSystem system = Module1::SpinSystem::AB;
    Module1::Parameters parameters;
    Module1::LineList lines;
    // A custom system's model (its field set) and its exact lines, which are
    // its spectrum; lines is then empty.
    std::optional<Module1::SpinModel> custom = std::nullopt;
    std::vector<Module1::Transition> customLines = {};
};

inline constexpr std::size_t kMaxKept = 4;

// A measured spectrum shown behind the lines, with the name of its file.
struct MeasuredTrace {
    Measured::Spectrum spectrum;
    std::string name;
};

// A value read off the plot and written on it: a position (a clicked line),
// or the distance between two positions when toPpm is set.
struct Mark {
    double ppm = 0;
    std::optional<double> toPpm;
    bool operator==(const Mark &) const = default;
};

// The measured trace's gain: 1 fits its tallest point in the view.
inline constexpr double kMinGain = 1.0 / 16;
inline constexpr double kMaxGain = 4096;

// What is drawn with the spectrum.
struct Overlays {
    bool exact = false;             // the exact spectrum over the closed form
    bool parametersOnPlot = false;  // a line naming the system and its inputs
    std::shared_ptr<const MeasuredTrace> measured;  // shared: it can be large and never changes
    bool measuredHidden = false;
    std::vector<KeptSpectrum> kept;  // at most kMaxKept, oldest first
    std::optional<int> highlighted;  // a line of the exact spectrum, drawn stronger
    std::vector<Mark> marks;         // oldest first
    double measuredGain = 1;         // kMinGain..kMaxGain
    // The teaching views, all off at start-up: the kept spectra and the live
    // one stacked one above the other, the lines coloured by the part of the
    // system they come from, the first-order splitting trees.
    bool stacked = false;
    bool colourGroups = false;
    bool splittingTrees = false;
    // A fit to the measured spectrum: the ppm ranges it compares, shaded,
    // and what the simulated curve leaves of the measured points there
    // (measured - simulated, in the measured units), drawn under the spectrum.
    std::vector<PpmRange> fitRanges;
    std::shared_ptr<const Measured::Spectrum> fitResidual;
};

struct Document {
    Inputs inputs;
    std::optional<PpmRange> zoom;  // unset: the designed view
    Overlays overlays;
};

// The line list, the exact spectrum and how far apart the two are.
// A custom system has no closed form: its exact spectrum is the spectrum,
// lines is empty (N = 0) and there is no comparison.
struct Solution {
    Module1::LineList lines;
    Module1::ExactSpectrum exact;  // empty (no spins) where the inputs are out of its range
    std::optional<Module1::Comparison> comparison;
};

// What makes inputs unusable for a spectrum, worst first; the windows and the
// command line word it.
enum class Problem {
    None,
    FrequencyNotAbove0,  // MHZ <= 0: no line can be placed (0) or the axis runs backwards
    ValueNotFinite,      // a shift or coupling is infinite or not a number
    ShiftFarOutside,     // a shift beyond +-kFarShift ppm: no proton absorbs there
    ScanWidthNotAbove0,  // nothing to draw across
    SystemNotSolvable,   // a custom system the solver refuses (systemProblem() says why)
};
inline constexpr double kFarShift = 1000;  // ppm

// The first problem of the inputs, or Problem::None. A custom system's
// shifts and couplings are checked by the solver (SystemNotSolvable), its
// shifts then against kFarShift.
Problem problemOf(const Inputs &inputs);

// Why the solver refuses the custom system of inputs, as a sentence for the
// user (Module1::problemOf); empty for a named system or one it takes.
std::string systemProblem(const Inputs &inputs);
// The same sentence, for a window to word in the reader's language.
Text::Message systemProblemMessage(const Inputs &inputs);

// Solves the document's inputs. Reads nothing but its arguments: safe on any
// thread, for any values. A custom system's solution looks at control
// between blocks and is empty when stopped.
Solution solve(const Document &document, const Module1::SolveControl &control = {});

// The factor that puts the closed form's intensities on the exact spectrum's
// scale, where they add up to the number of nuclei; 1 where either total is
// unknown.
double closedFormScale(const Solution &solution);

// A kept copy of what the document shows now; the oldest goes when more than
// kMaxKept would be kept.
void keep(Document &document, const Solution &solution);

}  // namespace Doc
