// Everything one plot shows, as a value: the line list in its view and what
// is drawn with it. The plot window, saved and printed pictures and the
// command line all draw a scene through drawScene(), so they show the same.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/document.h"
#include "measured/spectrum.h"
#include "plot/lineshape.h"
#include "plot/renderer.h"
#include "simulation/exact.h"
#include "simulation/module1.h"

#include <QPolygonF>

class QPainter;

namespace Plot {

using KeptSpectrum = Doc::KeptSpectrum;
using MeasuredTrace = Doc::MeasuredTrace;
inline constexpr std::size_t kMaxKept = Doc::kMaxKept;

class TraceCache;

struct Scene {
    Module1::SpinSystem system = Module1::SpinSystem::AB;
    // Unset: each line broadened over pixel columns by the slider (the
    // designed drawing). Set: each line a profile of that width in Hz, drawn
    // as an outline, the width kept whatever the zoom.
    std::optional<LineShape> shape;
    Module1::Parameters parameters;  // the inputs the lines were solved from (MHZ divides their Hz)
    Module1::LineList lines;         // the closed-form lines
    View view;
    // One line at the top naming the system, MHz and the inputs in use.
    bool showParameters = false;
    // The exact spectrum, drawn over the closed-form lines in a second colour,
    // broadened and scaled the same way; highlightedExact is the index of a
    // line of it drawn stronger still.
    std::shared_ptr<const Module1::ExactSpectrum> exact;
    std::optional<int> highlightedExact;
    // At most kMaxKept spectra kept from before, oldest first.
    std::vector<KeptSpectrum> kept;
    // A measured spectrum drawn in grey behind everything, on the same ppm
    // axis, its tallest point in view as high as the tallest line.
    std::shared_ptr<const MeasuredTrace> measured;
    double measuredGain = 1;  // the trace's height over that
    // Values read off the plot, written on it (plot/marks.h).
    std::vector<Doc::Mark> marks;
    // The teaching views (see Doc::Overlays). lineSource: the exact
    // spectrum the coloured lines and the names of the lines come from,
    // whether or not the exact spectrum itself is drawn.
    bool stacked = false;
    bool colourGroups = false;
    bool splittingTrees = false;
    std::shared_ptr<const Module1::ExactSpectrum> lineSource;
    // A fit's ranges, shaded, and its residual, drawn in a strip of its own
    // under the spectrum on the measured trace's scale (Doc::Overlays).
    std::vector<Doc::PpmRange> fitRanges;
    std::shared_ptr<const Measured::Spectrum> fitResidual;
    // Where a window keeps the measured trace of the view it showed last;
    // null: worked out on every drawing.
    std::shared_ptr<class TraceCache> traceCache;
    // A custom system (its field set): its exact lines are its spectrum,
    // drawn in place of `lines` (empty then), and its Pople name names it.
    std::optional<Module1::SpinModel> custom;
    std::shared_ptr<const Module1::ExactSpectrum> customSpectrum;
};

// A drawing surface: its size in pixels and the pixel factor that scales the
// pen, the margin and the broadening with it (1 on the screen).
struct Surface {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t pf = 1;
};

// The scene of a document on a surface: what the plot window, Save Plot,
// Copy, Print and the command line all draw. solution must be what
// Doc::solve() gives for the document; the second form solves it.
Scene sceneOf(const Doc::Document &document, const std::shared_ptr<const Doc::Solution> &solution,
              const Surface &surface);
Scene sceneOf(const Doc::Document &document, const Surface &surface);

// The closed form's lines behind the coloured sub-spectra.
inline constexpr unsigned kClosedBehindColours = 0xc8c8c8;
// The grey of the measured spectrum.
inline constexpr unsigned kMeasuredColour = 0x9a9a9a;
// A fit's ranges (a pale blue that prints as a light grey) and its residual;
// the residual's strip takes this share of the height, on surfaces at least
// kResidualLeastHeight pixels high.
inline constexpr unsigned kFitRangeColour = 0xe8f0fa;
inline constexpr unsigned kResidualColour = 0x1f5fbf;
inline constexpr double kResidualShare = 0.2;
inline constexpr std::int64_t kResidualLeastHeight = 120;

// The measured spectrum's trace in the scene's view: per column the lowest
// and highest y it reaches (decimated: one vertical stroke per column, joined
// to its neighbours), or the points themselves where they are fewer than
// the columns. Empty without a measured spectrum or with nothing in view.
QPolygonF measuredTrace(const Scene &scene, double baseline);

// The measured trace of the last view it was asked for: a window repaints the
// same view again and again, and working it out walks every point of the
// spectrum. Safe on any thread.
class TraceCache {
public:
    QPolygonF trace(const Scene &scene, double baseline);

private:
    std::mutex mutex_;
    std::weak_ptr<const MeasuredTrace> measured_;
    View view_;
    double baseline_ = 0;
    double gain_ = 1;
    QPolygonF polygon_;
};

// Whether the scene's scale is the axis of ticks and centred labels (a zoomed
// view, or a physical line shape) rather than the designed labels.
inline bool usesAxis(const Scene &scene) { return scene.view.zoom.has_value() || scene.shape.has_value(); }

// The physical shape of a document's inputs, unset for the designed one.
std::optional<LineShape> physicalShape(const Doc::Inputs &inputs);

// The lines 1..N of a line list with finite positions and intensities, for
// the line-shape curves.
std::vector<SpectrumLine> spectrumLines(const Module1::LineList &lines);

// The lines of the scene's own spectrum (a custom system's exact lines, or
// the closed form's), for the line-shape curves, and that spectrum as the
// designed drawing computes it.
std::vector<SpectrumLine> ownLines(const Scene &scene);
Spectrum ownSpectrum(const Scene &scene);

// The outline of a physical shape's curve in the scene's view, per pixel
// column a vertical stroke from its lowest to its highest value joined to its
// neighbours: y = baseline - value x yPerUnit. yPerUnit 0: the tallest column
// reaches 0.9 x baseline above it, and *yPerUnit becomes that scale.
QPolygonF shapeOutline(const Scene &scene, std::span<const SpectrumLine> lines, std::int64_t mhz, double baseline,
                       double &yPerUnit);

// The axis under a zoomed or physical view: a line along the baseline, major
// and minor ticks, the labels centred under the major ones and "ppm" at the
// lower right, in the painter's colour and font.
void drawAxis(QPainter &painter, const View &view, double baseline, double textY);

// Whether the scene draws anything in colour (the exact or kept spectra);
// otherwise it is all grey.
inline bool hasColour(const Scene &scene) { return scene.exact != nullptr || !scene.kept.empty(); }

// The light colour of the kept spectrum at that index.
unsigned keptColour(std::size_t index);

// Its dash pattern (in pen widths, as QPen takes it), so that kept spectra
// are told apart in grey print too; the exact spectrum's is kExactDashes and
// the live spectrum is solid.
QList<qreal> keptDashes(std::size_t index);
inline const QList<qreal> kExactDashes = {4, 3};

// The colour of the exact spectrum: a red that stays darker than the paper
// and lighter than the ink in grey-scale.
inline constexpr unsigned kExactColour = 0xd02020;

// The column tops of the exact spectrum in the scene's view, on the scale of
// the closed-form spectrum (the same total intensity of the lines in view,
// the same tallest column), columns 0..canvaswidth; empty without an exact
// spectrum. drawn: the lines to draw (all when null); the others still count
// for the scale.
std::vector<double> exactTops(const Scene &scene, const Spectrum &closed, const std::vector<bool> *drawn = nullptr);

// The index of the exact line nearest to a horizontal pixel position, if one
// lies within a few pixels.
std::optional<int> exactLineAt(const Scene &scene, double column);

// That line: "ABX  60 MHz  A 1 ppm  B 2 ppm  X 6 ppm  J(AB) 7 Hz ...".
std::string parameterLine(const Scene &scene);

// Draws the scene with the painter's current colour and font on a surface
// already cleared. Returns the computed spectrum of the lines, which tells
// whether (and which) lines fall outside the plotted range.
Spectrum drawScene(QPainter &painter, const Scene &scene);

// The plot as the window shows it: clearSurface(), then drawScene().
Spectrum paintScene(QPainter &painter, const Scene &scene);

}  // namespace Plot
