#include "plot/scene.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <mutex>

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QString>

#include "plot/manylines.h"
#include "plot/marks.h"
#include "plot/teaching.h"
#include "plot/textcache.h"
#include "simulation/poplename.h"
#include "simulation/systems.h"

namespace Plot {
namespace {

// The shortest text that reads back as the same float.
std::string shortest(float value)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// The font of the parameter line and the key: 0.6 x the label font.
QFont noteFont(QFont font)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(0.6 * font.pixelSize()))));
    return font;
}

// The parameter line in the top right corner, in the note font.
void drawParameterLine(QPainter &painter, const Scene &scene)
{
    const QString text = QString::fromStdString(parameterLine(scene));
    const QFont font = noteFont(painter.font());
    const double cw = static_cast<double>(scene.view.canvaswidth);
    painter.save();
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const double margin = metrics.averageCharWidth();
    const double x = std::max(0.0, cw - margin - metrics.horizontalAdvance(text));
    drawLargeText(painter, QPointF(x, margin + metrics.ascent()), text);
    painter.restore();
}

// A line's column as the renderer places it: truncated distance from the
// right edge.
std::optional<std::int64_t> columnOfLine(const View &view, double ppm)
{
    const double column = columnOfPpm(view, ppm);
    if (!(column >= 0) || !(column <= static_cast<double>(view.canvaswidth)))
        return std::nullopt;
    return static_cast<std::int64_t>(column);
}

void drawExact(QPainter &painter, const Scene &scene, const Spectrum &closed)
{
    const std::vector<double> tops = exactTops(scene, closed);
    if (tops.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double width = std::max(1.0, static_cast<double>(scene.view.pf) * 0.75);
    QPen pen(QColor::fromRgb(kExactColour), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The outline of the exact spectrum, dashed: along the column tops, so a
    // stick spectrum shows as thin spikes and a broadened one as its
    // envelope. Where it agrees with the closed form the ink shows between
    // the dashes; the baseline itself is left to the paper.
    pen.setStyle(Qt::CustomDashLine);
    pen.setDashPattern({4, 3});
    painter.setPen(pen);
    const double base = closed.baseline;
    const auto raised = [&](std::size_t k) { return k < tops.size() && base - tops[k] >= 0.5; };
    for (std::size_t k = 1; k < tops.size(); ++k) {
        if (!raised(k))
            continue;
        QPolygonF run;
        run << QPointF(static_cast<double>(k) - 1, base);
        for (; raised(k); ++k)
            run << QPointF(static_cast<double>(k), tops[k]);
        run << QPointF(static_cast<double>(k), base);
        painter.drawPolyline(run);
    }
    if (scene.highlightedExact && *scene.highlightedExact >= 0 &&
        *scene.highlightedExact < static_cast<int>(scene.exact->lines.size())) {
        const auto &line = scene.exact->lines[static_cast<std::size_t>(*scene.highlightedExact)];
        if (const auto column = columnOfLine(scene.view, line.ppm)) {
            QPen strong(QColor::fromRgb(kExactColour), 3 * width, Qt::DashLine);
            painter.setPen(strong);
            const double x = static_cast<double>(*column);
            painter.drawLine(QPointF(x, closed.baseline),
                             QPointF(x, std::min(tops[static_cast<std::size_t>(*column)], 0.1 * closed.baseline)));
        }
    }
    painter.restore();
}

// One entry of the key in the top left corner.
struct KeyEntry {
    QColor colour;
    QList<qreal> dashes;  // empty: solid
    QString text;
};

// The key, from the second line down (a saved or printed picture has its date
// stamp on the first), in the note font.
void drawKey(QPainter &painter, const std::vector<KeyEntry> &entries)
{
    if (entries.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFont font = noteFont(painter.font());
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const double margin = metrics.averageCharWidth();
    double y = margin + metrics.ascent() + metrics.lineSpacing();
    for (const KeyEntry &entry : entries) {
        QPen pen(entry.colour, std::max(1.0, metrics.height() / 8));
        if (!entry.dashes.isEmpty()) {
            pen.setStyle(Qt::CustomDashLine);
            pen.setDashPattern(entry.dashes);
        }
        painter.setPen(pen);
        const double mid = y - metrics.ascent() / 3;
        painter.drawLine(QPointF(margin, mid), QPointF(margin + 2 * metrics.height(), mid));
        painter.setPen(QColor(1, 1, 1));
        drawLargeText(painter, QPointF(margin * 2 + 2 * metrics.height(), y), entry.text);
        y += metrics.lineSpacing();
    }
    painter.restore();
}

QString describe(Module1::SpinSystem system, const Module1::Parameters &parameters,
                 const std::optional<Module1::SpinModel> &custom)
{
    const std::string label =
        custom ? Module1::popleName(*custom).text : std::string(Module1::systemInfo(system).label);
    return QString::fromStdString(label) + QStringLiteral(" %1 MHz").arg(parameters.MHZ);
}

// The shortest text that reads back as the same double.
std::string shortest(double value)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// The parameter line of a custom system: "A3X2  400 MHz  CH3 1.2 ppm x3
// CH2 3.4 ppm x2  J(CH3,CH2) 7.1 Hz", the couplings not 0 in their order.
std::string customParameterLine(const Scene &scene)
{
    const Module1::SpinModel &model = *scene.custom;
    std::string line = Module1::popleName(model).text + "  " + std::to_string(scene.parameters.MHZ) + " MHz";
    for (const Module1::SpinGroup &group : model.groups)
        line += "  " + group.name + " " + shortest(group.ppm) + " ppm" +
                (group.count > 1 ? " x" + std::to_string(group.count) : std::string());
    const auto nameOf = [&model](int g) {
        return g >= 0 && static_cast<std::size_t>(g) < model.groups.size()
                   ? model.groups[static_cast<std::size_t>(g)].name
                   : std::string("?");
    };
    for (const Module1::SpinCoupling &coupling : model.couplings)
        if (coupling.hz != 0)
            line += "  J(" + nameOf(coupling.a) + "," + nameOf(coupling.b) + ") " + shortest(coupling.hz) + " Hz";
    return line;
}

// The lines of a kept spectrum, for the line-shape curves.
std::vector<SpectrumLine> keptLines(const KeptSpectrum &kept)
{
    return kept.custom ? linesOf(kept.customLines) : spectrumLines(kept.lines);
}

}  // namespace

std::vector<SpectrumLine> ownLines(const Scene &scene)
{
    return scene.customSpectrum ? linesOf(scene.customSpectrum->lines) : spectrumLines(scene.lines);
}

Spectrum ownSpectrum(const Scene &scene)
{
    return scene.customSpectrum
               ? computeManyLines(ownLines(scene), static_cast<double>(scene.parameters.MHZ), scene.view)
               : computeSpectrum(scene.lines, scene.parameters.MHZ, scene.view);
}

namespace {

// Per column, the lowest and highest intensity of the points in view, and the
// tallest of them; columnOfPpm as one affine map, worked out once for the
// many points.
struct ColumnExtremes {
    std::vector<double> low, high;  // NaN where no point falls
    double tallest = 0;
    std::size_t inView = 0;
    double origin = 0;  // the column of 0 ppm
    double perPpm = 0;
};

ColumnExtremes columnExtremes(const Measured::Spectrum &spectrum, const View &view)
{
    ColumnExtremes out;
    const std::int64_t cw = view.canvaswidth;
    const double dCw = static_cast<double>(cw);
    out.origin = columnOfPpm(view, 0.0);
    out.perPpm = columnOfPpm(view, 1.0) - out.origin;
    if (!std::isfinite(out.origin) || !std::isfinite(out.perPpm))
        return out;
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    out.low.assign(static_cast<std::size_t>(cw) + 1, none);
    out.high.assign(static_cast<std::size_t>(cw) + 1, none);
    const std::size_t points = std::min(spectrum.ppm.size(), spectrum.intensity.size());
    for (std::size_t i = 0; i < points; ++i) {
        const double column = out.origin + out.perPpm * spectrum.ppm[i];
        const double v = spectrum.intensity[i];
        if (!(column >= 0 && column <= dCw) || !std::isfinite(v))
            continue;
        ++out.inView;
        out.tallest = std::max(out.tallest, v);
        const auto k = static_cast<std::size_t>(column);
        out.low[k] = std::isnan(out.low[k]) ? v : std::min(out.low[k], v);
        out.high[k] = std::isnan(out.high[k]) ? v : std::max(out.high[k], v);
    }
    return out;
}

// Decimated: a stroke per column from its lowest to its highest point,
// reaching over to where its neighbour's ends, so the strokes join.
QPolygonF columnStrokes(const ColumnExtremes &extremes, const std::function<double(double)> &yOf)
{
    QPolygonF trace;
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    double previousLow = none;
    double previousHigh = none;
    for (std::size_t k = 0; k < extremes.low.size(); ++k) {
        const double low = extremes.low[k];
        const double high = extremes.high[k];
        if (std::isnan(low)) {
            previousLow = previousHigh = none;
            continue;
        }
        const double lo = std::isnan(previousHigh) ? low : std::min(low, previousHigh);
        const double hi = std::isnan(previousLow) ? high : std::max(high, previousLow);
        const double x = static_cast<double>(k) + 0.5;
        trace << QPointF(x, yOf(lo)) << QPointF(x, yOf(hi));
        previousLow = low;
        previousHigh = high;
    }
    return trace;
}

}  // namespace

QPolygonF measuredTrace(const Scene &scene, double baseline)
{
    QPolygonF trace;
    const View &view = scene.view;
    const std::int64_t cw = view.canvaswidth;
    if (!scene.measured || cw < 1 || cw > kMaxCanvasWidth || !(baseline > 0))
        return trace;
    const Measured::Spectrum &spectrum = scene.measured->spectrum;
    const ColumnExtremes extremes = columnExtremes(spectrum, view);
    if (extremes.inView == 0 || !(extremes.tallest > 0))
        return trace;
    const double gain = std::isfinite(scene.measuredGain) && scene.measuredGain > 0 ? scene.measuredGain : 1.0;
    const double yPerUnit = 0.9 * baseline / extremes.tallest * gain;
    const auto yOf = [&](double v) { return baseline - v * yPerUnit; };
    if (extremes.inView >= 2 * static_cast<std::size_t>(cw))
        return columnStrokes(extremes, yOf);
    // Fewer points than columns: the points themselves, joined, with the
    // points beyond the edges so the line runs to them.
    const double dCw = static_cast<double>(cw);
    for (std::size_t i = 0; i < std::min(spectrum.ppm.size(), spectrum.intensity.size()); ++i) {
        const double column = extremes.origin + extremes.perPpm * spectrum.ppm[i];
        if (column >= -dCw && column <= 2 * dCw && std::isfinite(spectrum.intensity[i]))
            trace << QPointF(column, yOf(spectrum.intensity[i]));
    }
    return trace;
}

QPolygonF TraceCache::trace(const Scene &scene, double baseline)
{
    const std::lock_guard lock(mutex_);
    const View &view = scene.view;
    const bool same = scene.measured && measured_.lock() == scene.measured && baseline_ == baseline &&
                      gain_ == scene.measuredGain && view_.SPECWIDTH == view.SPECWIDTH && view_.pf == view.pf &&
                      view_.canvaswidth == view.canvaswidth && view_.zoom.has_value() == view.zoom.has_value() &&
                      (!view.zoom || (view_.zoom->low == view.zoom->low && view_.zoom->high == view.zoom->high));
    if (!same) {
        polygon_ = measuredTrace(scene, baseline);
        measured_ = scene.measured;
        view_ = view;
        baseline_ = baseline;
        gain_ = scene.measuredGain;
    }
    return polygon_;
}

unsigned keptColour(std::size_t index)
{
    static constexpr unsigned colours[] = {0x7fa8e0, 0x86c686, 0xeba865, 0xb89be0};
    return colours[index % std::size(colours)];
}

QList<qreal> keptDashes(std::size_t index)
{
    static const QList<qreal> dashes[] = {{6, 2}, {1, 2}, {6, 2, 1, 2}, {3, 4}};
    return dashes[index % std::size(dashes)];
}

std::vector<double> exactTops(const Scene &scene, const Spectrum &closed, const std::vector<bool> *drawn)
{
    const View &view = scene.view;
    if (!scene.exact || !closed.drawable || scene.exact->lines.empty())
        return {};
    const std::int64_t cw = view.canvaswidth;
    // The exact intensities on the closed form's scale: the same total over
    // the lines each draws.
    double closedTotal = 0;
    for (std::int64_t i = 1; i <= closed.n; ++i)
        if (closed.column[static_cast<std::size_t>(i)] != kNoColumn)
            closedTotal += scene.lines.y[static_cast<std::size_t>(i)];
    // ... and of the exact lines in view alone, as the closed form counts
    // only those it draws (a zoom leaves the others out).
    double exactTotal = 0;
    for (const auto &line : scene.exact->lines)
        if (const auto k = columnOfLine(view, line.ppm); k && *k >= 1)
            exactTotal += line.intensity;
    const double scale = closedTotal > 0 && std::isfinite(closedTotal) && exactTotal > 0 ? closedTotal / exactTotal : 1;

    std::vector<double> row(static_cast<std::size_t>(cw) + 1, 0.0);
    // Broadened by the window that broadens the closed form, sticks where it
    // has none.
    std::vector<double> weight = broadeningWeights(view);
    if (weight.empty())
        weight.push_back(1.0);
    const auto reach = static_cast<std::int64_t>(weight.size()) - 1;
    for (std::size_t i = 0; i < scene.exact->lines.size(); ++i) {
        const auto &line = scene.exact->lines[i];
        const auto k = columnOfLine(view, line.ppm);
        if (!k || *k < 1 || (drawn && (i >= drawn->size() || !(*drawn)[i])))
            continue;
        const double v = line.intensity * scale;
        for (std::int64_t l = std::max(-reach, -*k); l <= std::min(reach, cw - *k); ++l)
            row[static_cast<std::size_t>(*k + l)] += v * weight[static_cast<std::size_t>(l < 0 ? -l : l)];
    }
    double tallest = closed.tallest;
    if (!(tallest > 0) || !std::isfinite(tallest))
        tallest = *std::max_element(row.begin() + 1, row.end());
    const double baseline = closed.baseline;
    std::vector<double> tops(row.size(), baseline);
    if (!(tallest > 0))
        return tops;
    for (std::size_t k = 1; k < row.size(); ++k)
        tops[k] = baseline - row[k] * baseline / tallest * 0.9;
    return tops;
}

std::optional<int> exactLineAt(const Scene &scene, double column)
{
    if (!scene.exact)
        return std::nullopt;
    std::optional<int> best;
    double bestDistance = 4.0 * std::max<double>(1.0, static_cast<double>(scene.view.pf));
    for (std::size_t i = 0; i < scene.exact->lines.size(); ++i) {
        const double distance = std::fabs(columnOfPpm(scene.view, scene.exact->lines[i].ppm) - column);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

std::string parameterLine(const Scene &scene)
{
    if (scene.custom)
        return customParameterLine(scene);
    const Module1::SystemInfo &info = Module1::systemInfo(scene.system);
    std::string line = std::string(info.label) + "  " + std::to_string(scene.parameters.MHZ) + " MHz";
    for (std::size_t i = 0; i < info.namedCount; ++i) {
        const Module1::NamedInput &input = info.named[i];
        line += "  " + std::string(input.name) + " " + shortest(scene.parameters.*input.input) + " " +
                std::string(input.unit);
    }
    return line;
}

Scene sceneOf(const Doc::Document &document, const std::shared_ptr<const Doc::Solution> &solution,
              const Surface &surface)
{
    const Doc::Inputs &inputs = document.inputs;
    const Doc::Overlays &overlays = document.overlays;
    Scene scene;
    scene.system = inputs.system;
    scene.shape = physicalShape(inputs);
    scene.parameters = inputs.parameters;
    if (solution)
        scene.lines = solution->lines;
    scene.view.SPECWIDTH = inputs.scanWidth;
    scene.view.s = static_cast<float>(inputs.lineWidth);
    scene.view.pf = surface.pf;
    scene.view.canvaswidth = surface.width;
    scene.view.canvasheight = surface.height;
    scene.view.zoom = document.zoom;
    scene.showParameters = overlays.parametersOnPlot;
    if (overlays.exact && solution) {
        scene.exact = std::shared_ptr<const Module1::ExactSpectrum>(solution, &solution->exact);
        scene.highlightedExact = overlays.highlighted;
    }
    if (inputs.custom && solution) {
        scene.custom = Doc::customModel(inputs);
        scene.customSpectrum = std::shared_ptr<const Module1::ExactSpectrum>(solution, &solution->exact);
    }
    scene.kept = overlays.kept;
    scene.stacked = overlays.stacked;
    scene.colourGroups = overlays.colourGroups;
    scene.splittingTrees = overlays.splittingTrees;
    if (overlays.colourGroups && solution)
        scene.lineSource = std::shared_ptr<const Module1::ExactSpectrum>(solution, &solution->exact);
    if (!overlays.measuredHidden)
        scene.measured = overlays.measured;
    scene.measuredGain = overlays.measuredGain;
    scene.marks = overlays.marks;
    scene.fitRanges = overlays.fitRanges;
    scene.fitResidual = overlays.fitResidual;
    return scene;
}

Scene sceneOf(const Doc::Document &document, const Surface &surface)
{
    return sceneOf(document, std::make_shared<const Doc::Solution>(Doc::solve(document)), surface);
}

namespace {

// An outline in the painter's colour or another, smoothed.
void drawOutline(QPainter &painter, const QPolygonF &outline, const QColor &colour, std::int64_t pf,
                 const QList<qreal> &dashes)
{
    if (outline.isEmpty())
        return;
    painter.save();
    // Aliased, like the measured trace: a stroke per column needs no
    // smoothing, and the raster engine draws aliased lines many times faster.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(colour);
    pen.setWidthF(pf > 1 ? static_cast<double>(pf) : 0.0);  // 0: one device pixel
    if (!dashes.isEmpty()) {
        pen.setStyle(Qt::CustomDashLine);
        pen.setDashPattern(dashes);
    }
    painter.setPen(pen);
    painter.drawPolyline(outline);
    painter.restore();
}

// The exact spectrum in a physical shape: its lines in Hz at the scene's
// MHz, with the closed form's total intensity, on the closed form's scale.
QPolygonF exactOutline(const Scene &scene, double baseline, double yPerUnit)
{
    std::vector<SpectrumLine> lines;
    double exactTotal = 0;
    for (const auto &line : scene.exact->lines) {
        lines.push_back({line.hz, line.intensity});
        exactTotal += line.intensity;
    }
    double closedTotal = 0;
    for (const SpectrumLine &line : spectrumLines(scene.lines))
        closedTotal += line.intensity;
    if (exactTotal > 0 && closedTotal > 0)
        for (SpectrumLine &line : lines)
            line.intensity *= closedTotal / exactTotal;
    return shapeOutline(scene, lines, scene.parameters.MHZ, baseline, yPerUnit);
}

// The scene's spectra in its physical shape: the kept ones in their colours,
// each on its own scale, then the lines, then the exact spectrum dashed.
void drawPhysical(QPainter &painter, const Scene &scene, const Spectrum &spectrum)
{
    const double baseline = spectrum.baseline;
    for (std::size_t i = 0; i < scene.kept.size() && i < kMaxKept; ++i) {
        double keptScale = 0;
        const KeptSpectrum &kept = scene.kept[i];
        drawOutline(painter, shapeOutline(scene, keptLines(kept), kept.parameters.MHZ, baseline, keptScale),
                    QColor::fromRgb(keptColour(i)), scene.view.pf, keptDashes(i));
    }
    double yPerUnit = 0;
    const QPolygonF outline = shapeOutline(scene, ownLines(scene), scene.parameters.MHZ, baseline, yPerUnit);
    drawOutline(painter, outline, painter.pen().color(), scene.view.pf, {});
    if (scene.exact && yPerUnit > 0)
        drawOutline(painter, exactOutline(scene, baseline, yPerUnit), QColor::fromRgb(kExactColour), scene.view.pf,
                    kExactDashes);
}

// A spectrum's columns as strokes up from the baseline in a dash pattern.
void drawDashedColumns(QPainter &painter, const Spectrum &spectrum, const QColor &colour, const QList<qreal> &dashes)
{
    if (!spectrum.drawable)
        return;
    QVector<QLineF> strokes;
    const double baseline = spectrum.baseline;
    for (std::size_t k = 1; k < spectrum.top.size(); ++k)
        if (spectrum.top[k] < baseline)
            strokes.append(QLineF(static_cast<double>(k), baseline, static_cast<double>(k), spectrum.top[k]));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(colour, static_cast<double>(std::max<std::int64_t>(1, spectrum.pf)));
    pen.setCapStyle(Qt::FlatCap);
    pen.setStyle(Qt::CustomDashLine);
    pen.setDashPattern(dashes);
    painter.setPen(pen);
    painter.drawLines(strokes);
    painter.restore();
}

// The designed columns of the lines (and of the kept spectra) with the
// scale their view has.
void drawDesigned(QPainter &painter, const Scene &scene, const Spectrum &spectrum)
{
    for (std::size_t i = 0; i < scene.kept.size() && i < kMaxKept; ++i) {
        const KeptSpectrum &kept = scene.kept[i];
        drawDashedColumns(painter,
                          kept.custom ? computeManyLines(linesOf(kept.customLines), kept.parameters.MHZ, scene.view)
                                      : computeSpectrum(kept.lines, kept.parameters.MHZ, scene.view),
                          QColor::fromRgb(keptColour(i)), keptDashes(i));
    }
    if (!usesAxis(scene)) {
        drawSpectrum(painter, spectrum);
        return;
    }
    QPen pen = painter.pen();
    pen.setWidthF(static_cast<double>(std::max<std::int64_t>(0, scene.view.pf)));
    painter.setPen(pen);
    drawColumns(painter, spectrum, pen.color());
}

// The measured trace as an outline over the simulated lines, which never
// hide it.
void drawMeasured(QPainter &painter, const Scene &scene)
{
    const float baseline = baselineOf(scene.view.canvasheight);
    const QPolygonF trace =
        scene.traceCache ? scene.traceCache->trace(scene, baseline) : measuredTrace(scene, baseline);
    if (trace.isEmpty())
        return;
    painter.save();
    painter.setClipRect(
        QRectF(0, 0, static_cast<double>(scene.view.canvaswidth), static_cast<double>(scene.view.canvasheight)));
    // Aliased: one stroke per column needs no smoothing, and the raster
    // engine draws aliased lines many times faster.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor::fromRgb(kMeasuredColour));
    pen.setWidthF(scene.view.pf > 1 ? static_cast<double>(scene.view.pf) : 0.0);  // 0: one device pixel
    painter.setPen(pen);
    painter.drawPolyline(trace);
    painter.restore();
}

// The fit's ranges as pale bands from top down to bottom, behind everything
// else.
void drawFitRanges(QPainter &painter, const Scene &scene, double top, double bottom)
{
    const View &view = scene.view;
    for (const Doc::PpmRange &range : scene.fitRanges) {
        const double left = std::clamp(columnOfPpm(view, range.high), 0.0, static_cast<double>(view.canvaswidth));
        const double right = std::clamp(columnOfPpm(view, range.low), 0.0, static_cast<double>(view.canvaswidth));
        if (right > left && bottom > top)
            painter.fillRect(QRectF(left, top, right - left, bottom - top), QColor::fromRgb(kFitRangeColour));
    }
}

// The residual's points in the view as polylines, one per run of points
// that lie close together (the ranges are drawn apart), or a stroke per
// column where the points outnumber the columns.
std::vector<QPolygonF> residualTrace(const Scene &scene, double zero, double yPerUnit)
{
    const Measured::Spectrum &residual = *scene.fitResidual;
    const View &view = scene.view;
    const auto yOf = [&](double v) { return zero - v * yPerUnit; };
    const ColumnExtremes extremes = columnExtremes(residual, view);
    if (extremes.inView >= 2 * static_cast<std::size_t>(view.canvaswidth))
        return {columnStrokes(extremes, yOf)};
    std::vector<QPolygonF> out;
    double lastColumn = std::numeric_limits<double>::quiet_NaN();
    double lastStep = std::numeric_limits<double>::infinity();
    const double dCw = static_cast<double>(view.canvaswidth);
    for (std::size_t i = 0; i < std::min(residual.ppm.size(), residual.intensity.size()); ++i) {
        const double column = extremes.origin + extremes.perPpm * residual.ppm[i];
        if (!(column >= -dCw && column <= 2 * dCw) || !std::isfinite(residual.intensity[i]))
            continue;
        const double step = std::abs(column - lastColumn);
        if (out.empty() || !(step <= 3 * lastStep || step <= 2))
            out.emplace_back();
        lastStep = out.back().isEmpty() ? std::numeric_limits<double>::infinity() : step;
        lastColumn = column;
        out.back() << QPointF(column, yOf(residual.intensity[i]));
    }
    return out;
}

// The scene above a strip with the fit's residual: measured - simulated on
// the measured trace's scale, about a dotted zero line.
Spectrum drawWithResidual(QPainter &painter, const Scene &scene, Spectrum (*drawAbove)(QPainter &, const Scene &))
{
    const View &view = scene.view;
    const auto strip = static_cast<std::int64_t>(std::floor(static_cast<double>(view.canvasheight) * kResidualShare));
    Scene upper = scene;
    upper.fitResidual.reset();
    upper.view.canvasheight = view.canvasheight - strip;
    // The ranges over the spectrum and again over the strip, not over the
    // scale between them.
    drawFitRanges(painter, scene, 0, baselineOf(upper.view.canvasheight));
    drawFitRanges(painter, scene, static_cast<double>(upper.view.canvasheight), static_cast<double>(view.canvasheight));
    Spectrum spectrum = drawAbove(painter, upper);

    const double gain = std::isfinite(scene.measuredGain) && scene.measuredGain > 0 ? scene.measuredGain : 1.0;
    const double tallest = columnExtremes(scene.measured->spectrum, upper.view).tallest;
    if (!(tallest > 0))
        return spectrum;
    const double yPerUnit = 0.9 * baselineOf(upper.view.canvasheight) / tallest * gain;
    const double top = static_cast<double>(upper.view.canvasheight);
    const double zero = top + 0.5 * static_cast<double>(strip);
    const double pf = static_cast<double>(std::max<std::int64_t>(view.pf, 1));
    painter.save();
    painter.setClipRect(QRectF(0, top, static_cast<double>(view.canvaswidth), static_cast<double>(strip)));
    QPen zeroPen(QColor::fromRgb(kMeasuredColour));
    zeroPen.setWidthF(pf);
    zeroPen.setStyle(Qt::DotLine);
    painter.setPen(zeroPen);
    painter.drawLine(QPointF(0, zero), QPointF(static_cast<double>(view.canvaswidth), zero));
    QPen pen(QColor::fromRgb(kResidualColour));
    pen.setWidthF(pf);
    painter.setPen(pen);
    for (const QPolygonF &run : residualTrace(scene, zero, yPerUnit))
        painter.drawPolyline(run);
    const QFont font = noteFont(painter.font());
    painter.setFont(font);
    painter.drawText(QPointF(6 * pf, top + QFontMetricsF(font).ascent() + 2 * pf),
                     QCoreApplication::translate("Scene", "residual (measured \u2212 simulated)"));
    painter.restore();
    return spectrum;
}

Spectrum drawSceneAbove(QPainter &painter, const Scene &scene);

}  // namespace

Spectrum drawScene(QPainter &painter, const Scene &scene)
{
    if (scene.fitResidual && scene.measured && !scene.stacked && scene.view.canvasheight >= kResidualLeastHeight)
        return drawWithResidual(painter, scene, &drawSceneAbove);
    if (!scene.stacked)
        drawFitRanges(painter, scene, 0, baselineOf(scene.view.canvasheight));
    return drawSceneAbove(painter, scene);
}

namespace {

Spectrum drawSceneAbove(QPainter &painter, const Scene &scene)
{
    if (scene.stacked) {
        Spectrum live = drawStacked(painter, scene);
        if (scene.showParameters && live.drawable)
            drawParameterLine(painter, scene);
        return live;
    }
    std::vector<KeyEntry> key;
    if (scene.measured) {
        QString text = QString::fromStdString(scene.measured->name);
        if (scene.measured->spectrum.observeMHz > 0)
            text += QCoreApplication::translate("Scene", ", %1 MHz").arg(scene.measured->spectrum.observeMHz, 0, 'f', 2);
        key.push_back({QColor::fromRgb(kMeasuredColour), {}, text});
    }
    for (std::size_t i = 0; i < scene.kept.size() && i < kMaxKept; ++i)
        key.push_back({QColor::fromRgb(keptColour(i)), keptDashes(i),
                       describe(scene.kept[i].system, scene.kept[i].parameters, scene.kept[i].custom)});
    if (!key.empty())
        key.push_back({painter.pen().color(), {}, describe(scene.system, scene.parameters, scene.custom)});

    Spectrum spectrum = ownSpectrum(scene);
    if (scene.splittingTrees)
        lowerForTrees(scene, spectrum);
    // Coloured by sub-spectrum, the exact lines carry the colours in front;
    // the closed form's own lines stay behind them in a light grey, where a
    // line of one lies a pixel beside the other's.
    const bool behindColours = scene.colourGroups && scene.lineSource;
    if (scene.shape && spectrum.drawable) {
        painter.save();
        if (behindColours)
            painter.setPen(QPen(QColor::fromRgb(kClosedBehindColours), painter.pen().widthF()));
        drawPhysical(painter, scene, spectrum);
        painter.restore();
    } else {
        drawDesigned(painter, scene, spectrum);
        if (behindColours)
            drawColumns(painter, spectrum, QColor::fromRgb(kClosedBehindColours));
    }
    drawMeasured(painter, scene);
    if (usesAxis(scene) && spectrum.drawable)
        drawAxis(painter, scene.view, spectrum.baseline, spectrum.textY);
    if (scene.exact && spectrum.drawable) {
        if (!scene.shape)
            drawExact(painter, scene, spectrum);
        key.push_back({QColor::fromRgb(kExactColour), kExactDashes, QCoreApplication::translate("Scene", "exact (full quantum mechanics)")});
    }
    if (scene.colourGroups && spectrum.drawable)
        for (const auto &[colour, name] : drawGroups(painter, scene, spectrum))
            key.push_back({QColor::fromRgb(colour), {}, name});
    if (scene.splittingTrees && spectrum.drawable)
        drawTrees(painter, scene, spectrum);
    if (spectrum.drawable)
        drawKey(painter, key);
    if (scene.showParameters && spectrum.drawable)
        drawParameterLine(painter, scene);
    if (spectrum.drawable)
        drawMarks(painter, scene, spectrum.baseline);
    return spectrum;
}

}  // namespace

Spectrum paintScene(QPainter &painter, const Scene &scene)
{
    clearSurface(painter, scene.view);
    return drawScene(painter, scene);
}

}  // namespace Plot
