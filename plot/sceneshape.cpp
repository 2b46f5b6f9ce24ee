// The physical line shapes as outlines, and the axis of zoomed and physical
// views.
#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QString>

#include "plot/axis.h"
#include "plot/scene.h"
#include "plot/textcache.h"

namespace Plot {

// Maps the document's line shape to a shape built from widthHz (and voigtMix for pseudo-Voigt);
// Designed falls through to an empty result, and callers such as drawTrace then draw plain columns
// instead of an outline.
std::optional<LineShape> physicalShape(const Doc::Inputs &inputs)
{
    switch (inputs.lineShape) {
        case Doc::LineShape::Lorentzian:
            return lorentzian(inputs.widthHz);
        case Doc::LineShape::Gaussian:
            return gaussian(inputs.widthHz);
        case Doc::LineShape::PseudoVoigt:
            return pseudoVoigt(inputs.widthHz, inputs.voigtMix);
        case Doc::LineShape::Designed:
            break;
    }
    return std::nullopt;
}

// Entries are read from index 1 to N, never index 0, with N clamped to 0..kMaxLines so a negative
// count gives no lines; a line whose frequency or intensity is not finite is dropped, so N = 3
// with y[2] NaN gives two lines.
std::vector<SpectrumLine> spectrumLines(const Module1::LineList &lines)
{
    std::vector<SpectrumLine> out;
    const std::int64_t n = std::clamp<std::int64_t>(lines.N, 0, Module1::kMaxLines);
    for (std::int64_t i = 1; i <= n; ++i) {
        const double hz = lines.x[static_cast<std::size_t>(i)];
        const double intensity = lines.y[static_cast<std::size_t>(i)];
        if (std::isfinite(hz) && std::isfinite(intensity))
            out.push_back({hz, intensity});
    }
    return out;
}

// Gives an empty outline without a shape, with canvaswidth outside 1..kMaxCanvasWidth, or with mhz
// not positive. yPerUnit is in and out: when not positive on entry it is set so the tallest column
// reaches 0.9 x baseline above the baseline (baseline 500, tallest 2.0 gives 225, the peak at y
// 50), and the caller may pass it back to keep one scale.
QPolygonF shapeOutline(const Scene &scene, std::span<const SpectrumLine> lines, std::int64_t mhz, double baseline,
                       double &yPerUnit)
{
    QPolygonF outline;
    const View &view = scene.view;
    if (!scene.shape || view.canvaswidth < 1 || view.canvaswidth > kMaxCanvasWidth || !(mhz > 0))
        return outline;
    const PpmRange range = shownRange(view);
    const auto dMhz = static_cast<double>(mhz);
    // The shown ppm range times the field in MHz gives the Hz bounds, high then low, split into
    // canvaswidth columns.
    const std::vector<ColumnRange> columns =
        columnRanges(lines, *scene.shape, range.high * dMhz, range.low * dMhz, view.canvaswidth);
    if (columns.empty())
        return outline;
    if (!(yPerUnit > 0)) {
        double tallest = 0;
        for (const ColumnRange &column : columns)
            tallest = std::max(tallest, column.high);
        // A zero or non-finite tallest leaves the scale at 0, so the whole outline lies on the
        // baseline.
        yPerUnit = tallest > 0 && std::isfinite(tallest) ? 0.9 * baseline / tallest : 0;
    }
    // Each column entered from the side nearer its neighbour: a rising curve
    // from its low to its high, a falling one the other way round.
    outline.reserve(2 * static_cast<qsizetype>(columns.size()));
    // Starting from the first column's own centre makes the first column count as rising.
    double previous = columns.front().centre;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const ColumnRange &column = columns[c];
        // Each point stands at the middle of its column.
        const double x = static_cast<double>(c) + 0.5;
        const bool rising = column.centre >= previous;
        const double first = rising ? column.low : column.high;
        const double second = rising ? column.high : column.low;
        // A flat run (the baseline far from the lines) is one segment.
        const QPointF point(x, baseline - first * yPerUnit);
        const qsizetype n = outline.size();
        // When a flat column continues two points at the same height, the last point is moved
        // instead of appending, so three flat columns at one height keep just the points at x 0.5
        // and 2.5.
        if (second == first && n >= 2 && outline[n - 1].y() == point.y() && outline[n - 2].y() == point.y())
            outline[n - 1] = point;
        else
            outline << point;
        if (second != first)
            outline << QPointF(x, baseline - second * yPerUnit);
        previous = column.centre;
    }
    return outline;
}

namespace {

// Whether the painter's device shows the text row at all (a band of a large
// picture may lie wholly above it).
bool textRowShown(const QPainter &painter, const QFontMetricsF &metrics, double textY)
{
    const QPaintDevice *device = painter.device();
    if (!device || device->devType() != QInternal::Image)
        return true;
    // The device's full rectangle mapped back through the inverted device transform gives the
    // logical area the image covers; devices other than images are taken to show everything.
    const QRectF shown = painter.deviceTransform().inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
    // The text row spans from ascent above textY to descent below it; any overlap with the shown
    // area counts.
    return textY - metrics.ascent() <= shown.bottom() && textY + metrics.descent() >= shown.top();
}

}  // namespace

// The layout gets Qt's text widths through the lambda; the baseline and ticks are drawn
// unantialiased with a flat-capped pen at least one unit wide, and the labels are skipped when the
// text row lies off the picture.
void drawAxis(QPainter &painter, const View &view, double baseline, double textY)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    // Measured with a trailing space so the unit keeps a gap from the next label.
    const double unitWidth = metrics.horizontalAdvance(QStringLiteral("ppm "));
    const auto cw = static_cast<double>(view.canvaswidth);
    const PpmRange range = shownRange(view);
    const Axis axis = layoutAxis(
        range.high, range.low, cw,
        [&metrics](std::string_view text) {
            return metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        },
        unitWidth, metrics.height());
    // The saved state keeps the pen and antialiasing changes away from the labels drawn
    // afterwards.
    painter.save();
    QPen pen = painter.pen();
    pen.setWidthF(std::max(1.0, static_cast<double>(view.pf)));
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawLine(QPointF(0, baseline), QPointF(cw, baseline));
    // Tick lengths follow the font: an ascent of 20 gives 7 for major and 3.6 for minor ticks.
    const double major = 0.35 * metrics.ascent();
    const double minor = 0.18 * metrics.ascent();
    for (const AxisTick &tick : axis.ticks)
        painter.drawLine(QPointF(tick.x, baseline), QPointF(tick.x, baseline + (tick.major ? major : minor)));
    painter.restore();
    if (!textRowShown(painter, metrics, textY))
        return;
    // With no positive step the layout gives no unit position, so the unit is set flush against
    // the right edge.
    drawLargeText(painter, QPointF(axis.step > 0 ? axis.unitLeft : cw - unitWidth, textY), QStringLiteral("ppm"));
    for (const AxisLabel &label : axis.labels)
        drawLargeText(painter, QPointF(label.left, textY), QString::fromStdString(label.text));
}

}  // namespace Plot
