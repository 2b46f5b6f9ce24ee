// The spectrum renderer. Numbers follow the program's numeric model: every
// expression is evaluated in double, left to right; a value stored in the
// column buffer, the merge position, a line's pixel position or the baseline
// is rounded to float there; the difference pos - merge position, the plain
// (unbroadened) sums and the product column value x baseline are float
// operations. The target is built with -ffp-contract=off -fno-tree-vectorize
// so that the compiler keeps every one of these roundings.
#include "plot/renderer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstddef>
#include <limits>
#include <utility>

#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

#include "plot/textcache.h"
#include "simulation/module1.h"

namespace Plot {

namespace {

// Largest pen width and font size handed to Qt; keeps absurd pixel factors and
// surface sizes from reaching the paint engine as absurd numbers.
constexpr double kMaxPenWidth = 1 << 14;
constexpr double kMaxFontPixels = 1 << 14;
constexpr double kShortestStroke = 1.0 / 64;
constexpr std::int64_t kMaxFillSide = std::int64_t{1} << 24;

// Column of a line at pixel position pos (0 < pos < canvaswidth): canvaswidth
// - pos in double, truncated toward zero. Lies in 0..canvaswidth; the clamp
// only matters when canvaswidth is near the int64 limit, where the double
// difference can round up to 2^63.
std::int64_t columnOf(std::int64_t canvaswidth, float pos)
{
    const double d = static_cast<double>(canvaswidth) - static_cast<double>(pos);
    if (!(d < 0x1p63))
        return canvaswidth;
    return std::clamp(static_cast<std::int64_t>(d), std::int64_t{0}, canvaswidth);
}

// The strokes of the columns. Column k is a line of width pf from
// (k, baseline) to (k, top[k]) with flat ends: the rectangle k - pf/2 ..
// k + pf/2 by top[k] .. baseline, filled aliased so that a stroke of width 1
// covers exactly pixel column k.
//
// They are filled as the union of those rectangles, cut into as few
// rectangles as the outline allows: first into slabs one pixel wide (each as
// tall as the tallest column covering it, which only matters when pf > 1 and
// neighbouring strokes overlap), then the slabs' outline into horizontal
// bands, each as wide as the columns that reach it. Qt fills an aliased
// rectangle by rounding each of its edges to the pixel grid, so the bands
// light exactly the pixels the single strokes would, each pixel once and row
// by row instead of column by column, which is far faster on large surfaces.
//
// Strokes shorter than 1/64 pixel (the raster engine's resolution) cover no
// area and are left out, like the columns on the baseline; Qt would draw such
// a degenerate stroke as a dot. With the baseline at or above the top edge
// (a surface without height) no stroke can be seen and none is drawn.
void fillStrokes(QPainter &painter, const Spectrum &spectrum, const QBrush &ink)
{
    const double base = spectrum.baseline;
    const std::int64_t cw = spectrum.canvaswidth;
    if (!(base > 0) || cw < 1)
        return;
    const auto width = static_cast<std::int64_t>(std::clamp(static_cast<double>(spectrum.pf), 1.0, kMaxPenWidth));
    const double halfWidth = static_cast<double>(width) / 2;

    // level[k]: where the stroke of column k ends (its top), or the baseline.
    std::vector<double> level(static_cast<std::size_t>(cw) + 1, base);
    for (std::int64_t k = 1; k <= cw; ++k) {
        const double top = spectrum.top[static_cast<std::size_t>(k)];
        if (std::isfinite(top) && base - top >= kShortestStroke)
            level[static_cast<std::size_t>(k)] = top;
    }

    // Open bands, lowest first: each reaches up to its top and began at x.
    struct Band {
        double top;
        double x;
    };
    std::vector<Band> open;
    // Closes the bands that rise above level at x; returns where a band at
    // level that continues from them begins.
    auto closeAbove = [&](double levelHere, double x) {
        double begin = x;
        while (!open.empty() && open.back().top < levelHere) {
            const Band band = open.back();
            open.pop_back();
            const double below = open.empty() ? base : open.back().top;
            painter.fillRect(QRectF(QPointF(band.x, band.top), QPointF(x, std::min(levelHere, below))), ink);
            begin = band.x;
        }
        return begin;
    };

    // Slab m spans m - width/2 .. m - width/2 + 1 and is covered by columns
    // m - width + 1 .. m; its level is the smallest of theirs (a sliding
    // minimum kept in a queue of increasing levels).
    std::vector<std::int64_t> window;
    std::size_t front = 0;
    const std::int64_t slabs = cw + width - 1;
    for (std::int64_t m = 1; m <= slabs; ++m) {
        if (m <= cw) {
            const double here = level[static_cast<std::size_t>(m)];
            while (window.size() > front && level[static_cast<std::size_t>(window.back())] >= here)
                window.pop_back();
            window.push_back(m);
        }
        while (front < window.size() && window[front] <= m - width)
            ++front;
        const double slabLevel = front < window.size() ? level[static_cast<std::size_t>(window[front])] : base;
        const double x = static_cast<double>(m) - halfWidth;
        const double begin = closeAbove(slabLevel, x);
        if (slabLevel < base && (open.empty() || open.back().top > slabLevel))
            open.push_back({slabLevel, begin});
    }
    closeAbove(base, static_cast<double>(cw) + halfWidth);
}

}  // namespace

std::string formatDigits(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "\u221e" : "-\u221e";
    const double whole = std::round(value);  // halves away from zero
    if (whole == 0)
        return {};
    // A finite double has at most 309 integer digits.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, whole, std::chars_format::fixed, 0);
    if (res.ec != std::errc{})
        return "NaN";  // cannot happen with this buffer size
    return std::string(buf, res.ptr);
}

namespace {

// Places the lines on the surface: a line's pixel position is x / MHZ in ppm
// mapped onto the surface (in the designed view shifted right by the margin
// 120 x pf), counted from the right edge. A line
// closer than pf pixels to the last line placed (in float) joins its column.
// A line of positive intensity inside the surface gets a column; a line of
// intensity above 0.1 outside it raises the warning.
void placeLines(const Module1::LineList &lines, double dMhz, const View &view, Spectrum &out)
{
    const double dCw = static_cast<double>(view.canvaswidth);
    const double dPf = static_cast<double>(view.pf);
    float merge = 0.0f;
    for (std::int64_t i = 1; i <= out.n; ++i) {
        const float xi = lines.x[static_cast<std::size_t>(i)];
        const float yi = lines.y[static_cast<std::size_t>(i)];
        float pos = view.zoom ? static_cast<float>((static_cast<double>(xi) / dMhz - view.zoom->low) * dCw /
                                                   (view.zoom->high - view.zoom->low))
                              : static_cast<float>(static_cast<double>(xi) / dMhz * dCw /
                                                       static_cast<double>(view.SPECWIDTH) +
                                                   120.0 * dPf);
        if (static_cast<double>(pos) > 0 && static_cast<double>(pos) < dCw) {
            const float diff = pos - merge;
            if (static_cast<double>(std::fabs(diff)) < dPf)
                pos = merge;
            else
                merge = pos;
            if (yi > 0)
                out.column[static_cast<std::size_t>(i)] = columnOf(view.canvaswidth, pos);
        } else if (static_cast<double>(yi) > 0.1) {
            out.warning = true;
            out.outside[static_cast<std::size_t>(i)] = std::isfinite(pos);
        }
    }
}

// Sums the placed lines into one row of columns 0..canvaswidth, each spread
// by the Gaussian window when s > 0. The window reaches 20 x pf columns to
// either side (none when pf < 0); what would fall outside the row is dropped.
// Its weights depend on |l| alone and are computed once, each exactly as
// exp(-(l*l / s / pf)). Column 0 is never summed into, only broadened into.
std::vector<float> sumAndBroaden(const Module1::LineList &lines, const View &view, const Spectrum &placed)
{
    const std::int64_t cw = view.canvaswidth;
    std::vector<float> row(static_cast<std::size_t>(cw) + 1, 0.0f);

    const std::vector<double> weight = broadeningWeights(view);
    const bool broaden = view.s > 0;
    const auto reach = static_cast<std::int64_t>(weight.size()) - 1;
    for (std::int64_t j = 1; j <= placed.n; ++j) {
        const std::int64_t k = placed.column[static_cast<std::size_t>(j)];
        if (k < 1)
            continue;  // not placed, or in column 0, which is not summed
        // A line's own buffer cell holds its intensity plus the cell's 0.
        const float v = lines.y[static_cast<std::size_t>(j)] + 0.0f;
        if (!broaden) {
            float &dst = row[static_cast<std::size_t>(k)];
            dst = v + dst;
            continue;
        }
        const std::int64_t lo = std::max(-reach, -k);
        const std::int64_t hi = std::min(reach, cw - k);
        for (std::int64_t l = lo; l <= hi; ++l) {
            float &dst = row[static_cast<std::size_t>(k + l)];
            dst = static_cast<float>(static_cast<double>(v) * weight[static_cast<std::size_t>(l < 0 ? -l : l)] +
                                     static_cast<double>(dst));
        }
    }
    return row;
}

// The tallest column (compared as floats) and the column tops: the tallest
// reaches 0.9 x baseline above the baseline. With nothing positive (tallest
// 0) every top stays on the baseline.
void columnTops(Spectrum &out)
{
    const std::int64_t cw = out.canvaswidth;
    float tallest = 0.0f;
    for (std::int64_t k = 1; k <= cw; ++k)
        if (out.row[static_cast<std::size_t>(k)] > tallest)
            tallest = out.row[static_cast<std::size_t>(k)];
    out.tallest = tallest;

    const float baseline = out.baseline;
    out.top.assign(out.row.size(), static_cast<double>(baseline));
    if (!(tallest > 0))
        return;
    for (std::int64_t k = 1; k <= cw; ++k) {
        const float product = out.row[static_cast<std::size_t>(k)] * baseline;
        out.top[static_cast<std::size_t>(k)] =
            static_cast<double>(baseline) - static_cast<double>(product) / static_cast<double>(tallest) * 0.9;
    }
}

// Scale labels, one per whole ppm, leftwards from 0 ppm. e advances by the
// truncated step; the loop stops when e passes canvaswidth (in the step's
// direction), when the next e would be NaN, infinite or beyond +-2^62 (far
// past any surface), or when the step no longer moves e (a step below one
// pixel would draw the same label at the same place forever). A moving e
// passes the surface within canvaswidth steps, so there are at most
// canvaswidth + 1 labels.
std::vector<Label> scaleLabels(const View &view, double textY)
{
    const std::int64_t cw = view.canvaswidth;
    const double dCw = static_cast<double>(cw);
    const double specwidth = view.SPECWIDTH;
    const double step = dCw / specwidth;
    std::vector<Label> labels;
    std::int64_t e = 2;
    for (;;) {
        if (step < 0 ? e < cw : e > cw)
            break;
        const double value = specwidth * static_cast<double>(e) / dCw;
        labels.push_back(
            {formatDigits(value), 0.995 * dCw - static_cast<double>(e) - 120.0 * static_cast<double>(view.pf), textY});
        const double next = static_cast<double>(e) + step;
        if (!(std::fabs(next) < 0x1p62))
            break;
        const auto nextE = static_cast<std::int64_t>(next);
        if (nextE == e)
            break;
        e = nextE;
    }
    return labels;
}

// The scale of a zoomed view: labels at every multiple of the smallest step
// of 1, 0.5, 0.1, 0.05 ... (or 5, 10, 50 ... ppm) whose labels stand at least
// four label heights apart, each written with the decimals its step needs.
// Placed like the designed labels: the text begins 0.005 x canvaswidth left
// of its ppm.
std::vector<Label> zoomLabels(const View &view, double textY)
{
    std::vector<Label> labels;
    const PpmRange range = *view.zoom;
    const double dCw = static_cast<double>(view.canvaswidth);
    const double span = range.high - range.low;
    if (!(span > 0) || !std::isfinite(span) || !(dCw >= 1))
        return labels;
    const double minGap = 4.0 * std::max(1.0, 0.04 * static_cast<double>(std::min(view.canvaswidth, view.canvasheight)));
    const double pixelsPerPpm = dCw / span;
    double step = 0;
    int decimals = 0;
    bool tooClose = false;
    for (int exponent = 3; exponent >= -6 && !tooClose; --exponent) {
        for (const double mantissa : {5.0, 1.0}) {
            const double candidate = mantissa * std::pow(10.0, exponent);
            if (candidate * pixelsPerPpm < minGap) {
                tooClose = true;
                break;
            }
            step = candidate;
            decimals = std::max(0, -exponent);
        }
    }
    if (step == 0)
        return labels;  // narrower than a millionth of a ppm across: no scale
    // The first label inside the surface, from the left edge rightwards.
    const double first = std::floor(range.high / step) * step;
    for (double k = 0; k < 1000; ++k) {
        const double value = first - k * step;
        if (value < range.low)
            break;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.*f", decimals, value == 0 ? 0.0 : value);
        labels.push_back({buf, columnOfPpm(view, value) - 0.005 * dCw, textY});
    }
    return labels;
}

}  // namespace

float baselineOf(std::int64_t canvasheight)
{
    return static_cast<float>(static_cast<double>(canvasheight) - 0.075 * static_cast<double>(canvasheight));
}

std::vector<double> broadeningWeights(const View &view)
{
    const std::int64_t cw = view.canvaswidth;
    const std::int64_t pf = view.pf;
    std::vector<double> weight;
    if (!(view.s > 0) || pf < 0 || cw < 0)
        return weight;
    const std::int64_t reach = pf > cw ? cw : std::min(20 * pf, cw);
    weight.resize(static_cast<std::size_t>(reach) + 1);
    for (std::int64_t l = 0; l <= reach; ++l) {
        const double ll = static_cast<double>(l) * static_cast<double>(l);
        weight[static_cast<std::size_t>(l)] = std::exp(-(ll / static_cast<double>(view.s) / static_cast<double>(pf)));
    }
    return weight;
}

double columnOfPpm(const View &view, double ppm)
{
    const double dCw = static_cast<double>(view.canvaswidth);
    if (view.zoom)
        return dCw - (ppm - view.zoom->low) * dCw / (view.zoom->high - view.zoom->low);
    return dCw - (ppm * dCw / static_cast<double>(view.SPECWIDTH) + 120.0 * static_cast<double>(view.pf));
}

double ppmAtColumn(const View &view, double column)
{
    const double dCw = static_cast<double>(view.canvaswidth);
    if (view.zoom)
        return view.zoom->low + (dCw - column) * (view.zoom->high - view.zoom->low) / dCw;
    return (dCw - column - 120.0 * static_cast<double>(view.pf)) * static_cast<double>(view.SPECWIDTH) / dCw;
}

PpmRange shownRange(const View &view)
{
    return {ppmAtColumn(view, static_cast<double>(view.canvaswidth)), ppmAtColumn(view, 0)};
}

Spectrum computeSpectrum(const Module1::LineList &lines, std::int64_t mhz, const View &view)
{
    Spectrum out;
    const std::int64_t cw = view.canvaswidth;
    const std::int64_t ch = view.canvasheight;
    out.canvaswidth = cw;
    out.canvasheight = ch;
    out.pf = view.pf;
    out.n = std::clamp<std::int64_t>(lines.N, 0, Module1::kMaxLines);
    out.drawable = cw >= 1 && cw <= kMaxCanvasWidth;
    out.column.fill(kNoColumn);

    placeLines(lines, static_cast<double>(mhz), view, out);
    out.baseline = baselineOf(ch);
    out.textY = 0.98 * static_cast<double>(ch);
    if (!out.drawable)
        return out;

    out.row = sumAndBroaden(lines, view, out);
    columnTops(out);
    out.labels = view.zoom ? zoomLabels(view, out.textY) : scaleLabels(view, out.textY);
    return out;
}

void clearSurface(QPainter &painter, const View &view)
{
    const std::int64_t cw = view.canvaswidth;
    const std::int64_t ch = view.canvasheight;
    if (cw > 0 && ch > 0) {
        const auto w = static_cast<int>(std::min(cw, kMaxFillSide));
        const auto h = static_cast<int>(std::min(ch, kMaxFillSide));
        painter.fillRect(QRect(0, 0, w, h), QColor(255, 255, 255));
    }
    QPen pen = painter.pen();
    pen.setColor(QColor(1, 1, 1));
    painter.setPen(pen);
    const double size = std::round(0.04 * static_cast<double>(std::min(cw, ch)));
    if (size >= 1) {
        QFont font = painter.font();
        font.setPixelSize(static_cast<int>(std::min(size, kMaxFontPixels)));
        painter.setFont(font);
    }
}

std::vector<PlacedLabel> labelsThatFit(const std::vector<Label> &labels, const QFontMetricsF &metrics, double unitLeft,
                                       std::int64_t canvaswidth)
{
    // From left to right, each label at least half a space clear of the one
    // before it and of the unit; those that would touch are left out, so a
    // scale too dense to read shows the labels that fit, not a black bar.
    // The ones kept are drawn in their own order.
    std::vector<std::size_t> order;
    order.reserve(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (!labels[i].text.empty() && std::isfinite(labels[i].x) && labels[i].x < unitLeft &&
            labels[i].x > -static_cast<double>(canvaswidth))
            order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [&labels](std::size_t a, std::size_t b) { return labels[a].x < labels[b].x; });
    const double gap = 0.5 * metrics.horizontalAdvance(QLatin1Char(' '));
    std::vector<QString> texts(labels.size());
    double free = -std::numeric_limits<double>::infinity();
    for (const std::size_t i : order) {
        if (labels[i].x < free)
            continue;
        QString text = QString::fromStdString(labels[i].text);
        const double right = labels[i].x + metrics.horizontalAdvance(text);
        if (right + gap > unitLeft)
            continue;
        texts[i] = std::move(text);
        free = right + gap;
    }
    std::vector<PlacedLabel> placed;
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (!texts[i].isNull())
            placed.push_back({labels[i].x, labels[i].y, std::move(texts[i])});
    return placed;
}

void drawSpectrum(QPainter &painter, const Spectrum &spectrum)
{
    QPen pen = painter.pen();
    pen.setWidthF(std::clamp(static_cast<double>(spectrum.pf), 0.0, kMaxPenWidth));
    painter.setPen(pen);
    if (!spectrum.drawable)
        return;

    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    fillStrokes(painter, spectrum, pen.brush());
    painter.setRenderHint(QPainter::Antialiasing, antialiased);

    // Unit, one space's width in from the right edge, then the labels.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double unitWidth = metrics.horizontalAdvance(QStringLiteral("ppm "));
    const double unitLeft = static_cast<double>(spectrum.canvaswidth) - unitWidth;
    // Only where the text row is on the picture (a band of a large picture
    // may lie wholly above it).
    if (const QPaintDevice *device = painter.device(); device && device->devType() == QInternal::Image) {
        const QRectF shown =
            painter.deviceTransform().inverted().mapRect(QRectF(0, 0, device->width(), device->height()));
        if (spectrum.textY - metrics.ascent() > shown.bottom() || spectrum.textY + metrics.descent() < shown.top())
            return;
    }
    drawLargeText(painter, QPointF(unitLeft, spectrum.textY), QStringLiteral("ppm"));
    for (const PlacedLabel &label : labelsThatFit(spectrum.labels, metrics, unitLeft, spectrum.canvaswidth))
        drawLargeText(painter, QPointF(label.x, label.y), label.text);
}

void drawColumns(QPainter &painter, const Spectrum &spectrum, const QColor &colour)
{
    if (!spectrum.drawable)
        return;
    const bool antialiased = painter.testRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::Antialiasing, false);
    fillStrokes(painter, spectrum, QBrush(colour));
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
}

}  // namespace Plot
