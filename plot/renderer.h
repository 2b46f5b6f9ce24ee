// The spectrum renderer: draws a line list as a broadened spectrum with a
// ppm scale on any QPainter (the plot canvas, a QImage, a printer page).
//
// It is split in two: Plot::computeSpectrum() turns a line list and a view
// into numbers (line columns, the summed row, column tops, baseline, scale
// labels, the warning) without touching a painter, and Plot::drawSpectrum()
// puts such a result on a painter.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "document/document.h"
#include "simulation/module1.h"

class QColor;
class QFontMetricsF;
class QPainter;

namespace Plot {

// The text of the warning that not every line fits.
inline constexpr std::string_view kWarningText = "Not all peaks fit on the screen. INCREASE WIDTH!";

// Widest drawing surface the renderer draws on, in pixels. A canvaswidth
// outside 1..kMaxCanvasWidth draws nothing (the lines are still placed, so
// the warning is still raised); it keeps the per-call buffers bounded.
inline constexpr std::int64_t kMaxCanvasWidth = std::int64_t{1} << 20;

// The number written with the digit pattern "##": rounded to the nearest whole
// number (halves away from zero), no decimal point, no leading zeros; a value
// that rounds to 0 (either sign) gives the empty text. Values of any size are
// written out in full whole-number digits (1e300 gives its 301 digits), a
// negative one with a leading "-". Infinities give "∞" and "-∞", NaN gives
// "NaN" (UTF-8). Never fails.
std::string formatDigits(double value);

// One scale label: its text and the left end of its baseline.
struct Label {
    std::string text;
    double x = 0;
    double y = 0;
};

inline constexpr std::int64_t kNoColumn = -1;

using PpmRange = Doc::PpmRange;

// What is drawn and how: the scan width spanning the surface, the line
// width, the pixel factor and the surface's size.
struct View {
    float SPECWIDTH = 0;  // ppm across canvaswidth
    float s = 0;          // line width, slider steps 0..100
    std::int64_t pf = 0;  // pixel factor: 1 on screen
    std::int64_t canvaswidth = 0;   // pixels
    std::int64_t canvasheight = 0;  // pixels
    // Set: the surface shows exactly this range, with scale labels at steps
    // of 1, 0.5, 0.1, 0.05 ... ppm that keep them apart. Unset: the designed
    // view, SPECWIDTH ppm from 0 ppm at 120 x pf pixels in from the right,
    // with a label at every whole ppm.
    std::optional<PpmRange> zoom;
};

// The horizontal pixel position (a column, not truncated) at which ppm lies
// in view; the lines, the scale and every overlay use it.
double columnOfPpm(const View &view, double ppm);

// The ppm shown at a horizontal pixel position, the inverse of columnOfPpm.
double ppmAtColumn(const View &view, double column);

// The range of the ppm axis view shows, edge to edge.
PpmRange shownRange(const View &view);

// Everything display() draws.
struct Spectrum {
    // Drawing size and pixel factor the result was computed for.
    std::int64_t canvaswidth = 0;
    std::int64_t canvasheight = 0;
    std::int64_t pf = 0;
    // N as read (clamped to 0..kMaxLines).
    std::int64_t n = 0;

    // false when canvaswidth is outside 1..kMaxCanvasWidth: then row, top and
    // labels are empty and nothing is drawn.
    bool drawable = false;

    // column[i]: the buffer column that line i (1..n) was stored in, or
    // kNoColumn (outside, or not a positive intensity). Element 0 unused.
    std::array<std::int64_t, Module1::kMaxLines + 1> column{};

    // Row 0 of the column buffer after summing and broadening, columns
    // 0..canvaswidth (column 0 is never summed into, only broadened into).
    std::vector<float> row;

    // top[k]: y of the upper end of the stroke of column k, 1..canvaswidth;
    // equal to the baseline where nothing rises. top[0] is the baseline.
    std::vector<double> top;

    float baseline = 0;  // canvasheight - 0.075 x canvasheight
    float tallest = 0;   // largest row value over columns 1..canvaswidth
    // A line of intensity above 0.1 falls outside the plotted range.
    bool warning = false;
    // outside[i]: line i is such a line and has a finite position, so a wider
    // scan width could bring it in (a line at an infinite or NaN position, as
    // with MHZ 0, cannot be). Element 0 unused.
    std::array<bool, Module1::kMaxLines + 1> outside{};

    // Baseline y of the unit "ppm" and of the labels: 0.98 x canvasheight.
    double textY = 0;

    // Scale labels in drawing order.
    std::vector<Label> labels;
};

// The baseline of a surface canvasheight pixels high: canvasheight - 0.075 x
// canvasheight, rounded to float.
float baselineOf(std::int64_t canvasheight);

// The broadening window of a view: weight[l] = exp(-(l^2 / s / pf)) for a
// line l = 0..reach columns away (reach 20 x pf, at most canvaswidth); empty
// when the view draws sticks (s <= 0) or pf is negative.
std::vector<double> broadeningWeights(const View &view);

// Computes the spectrum of a line list (x in Hz at mhz MHz) in a view. Reads
// and changes no global; safe for every value of its arguments and on any
// thread.
Spectrum computeSpectrum(const Module1::LineList &lines, std::int64_t mhz, const View &view);

// Paints the surface of view white, then sets the near-black drawing colour
// and the label font (0.04 x the smaller side, in pixels) for what follows.
void clearSurface(QPainter &painter, const View &view);

// Draws a computed spectrum with the painter's current colour and font: one
// stroke of pen width pf per column 1..canvaswidth (aliased, flat ends, at
// integer x), "ppm" at the lower right and the scale labels. Does not warn.
void drawSpectrum(QPainter &painter, const Spectrum &spectrum);

// A scale label where it is drawn.
struct PlacedLabel {
    double x = 0;
    double y = 0;
    QString text;
};

// The labels drawSpectrum() draws, in their order: those clear of the one
// before them and of the unit ("ppm", which begins at unitLeft) in the
// painter's font; the others are left out.
std::vector<PlacedLabel> labelsThatFit(const std::vector<Label> &labels, const QFontMetricsF &metrics, double unitLeft,
                                       std::int64_t canvaswidth);

// The column strokes of a computed spectrum alone, in colour: no unit, no
// labels (a spectrum drawn under or over another one).
void drawColumns(QPainter &painter, const Spectrum &spectrum, const QColor &colour);

}  // namespace Plot
