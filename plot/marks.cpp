/*
 * Reads values off the plot and writes marks onto it. markText formats a position or a distance.
 * drawMarks shrinks the font and hands each mark to drawMark, which places it in the first free
 * row found by freeRow and records it in a list shared across the loop, so earlier marks take the
 * upper rows. For the pointer, linePpmNear finds the nearest positive line in pixel columns and
 * heightAt reads the curve or the broadened column; readoutMessage formats both with the position.
 */
#include "plot/marks.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QStringList>

#include "plot/scene.h"
#include "plot/textcache.h"

namespace Plot {
namespace {

std::string formatted(const char *format, double a, double b)
{
    // snprintf cuts output longer than the buffer short rather than writing past it.
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

std::string formatted(const char *format, double a)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a);
    return buffer;
}

double fieldOf(const Scene &scene) { return static_cast<double>(scene.parameters.MHZ); }

// Where a mark sits: its columns (left <= right) and the row it was given.
struct Placed {
    double left = 0;
    double right = 0;
    int row = 0;
};

// The first row in which left..right overlaps no mark placed before.
int freeRow(const std::vector<Placed> &placed, double left, double right)
{
    // The loop always ends: each placed mark blocks at most one row, so some row up to
    // placed.size() is free. Spans that only touch at an edge do not overlap.
    for (int row = 0;; ++row) {
        bool taken = false;
        for (const Placed &other : placed)
            taken = taken || (other.row == row && left < other.right && other.left < right);
        if (!taken)
            return row;
    }
}

void drawMark(QPainter &painter, const Scene &scene, const Doc::Mark &mark, const QFontMetricsF &metrics,
              std::vector<Placed> &placed)
{
    const double from = columnOfPpm(scene.view, mark.ppm);
    const double to = mark.toPpm ? columnOfPpm(scene.view, *mark.toPpm) : from;
    const double cw = static_cast<double>(scene.view.canvaswidth);
    // A mark is skipped when an end can't be placed or when both ends lie beyond the same side of
    // the surface; a mark with only one end in view is still drawn.
    if (!std::isfinite(from) || !std::isfinite(to) || std::max(from, to) < 0 || std::min(from, to) > cw)
        return;
    const QStringList lines = QString::fromStdString(markText(mark, fieldOf(scene))).split(QLatin1Char('\n'));
    double textWidth = 0;
    for (const QString &line : lines)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
    const double centre = (from + to) / 2;
    const double gap = metrics.averageCharWidth();
    // The claimed span covers the centred text and both ends, with one average character's width
    // spare on each side.
    const double left = std::min({centre - textWidth / 2, from, to}) - gap;
    const double right = std::max({centre + textWidth / 2, from, to}) + gap;
    const int row = freeRow(placed, left, right);
    placed.push_back({left, right, row});
    // Rows as high as the tallest mark (two lines and its ticks), so that a
    // one-line distance in the row below clears a position above it.
    const double rowHeight = (static_cast<double>(std::max<qsizetype>(lines.size(), 2)) + 0.8) * metrics.lineSpacing();
    const double top = 3 * metrics.lineSpacing() + row * rowHeight;
    // On a light backing, so that a line passing under the text leaves it
    // readable.
    const double boxHeight = static_cast<double>(lines.size()) * metrics.lineSpacing();
    painter.fillRect(QRectF(centre - textWidth / 2 - gap / 2, top, textWidth + gap, boxHeight),
                     QColor(255, 255, 255, 210));
    double y = top + metrics.ascent();
    for (const QString &line : lines) {
        drawLargeText(painter, QPointF(centre - metrics.horizontalAdvance(line) / 2, y), line);
        y += metrics.lineSpacing();
    }
    // A tick down to each end; a distance joined between its ends.
    const double tickTop = y - metrics.ascent() + metrics.descent();
    const double tickBottom = tickTop + 0.6 * metrics.lineSpacing();
    painter.drawLine(QPointF(from, tickTop), QPointF(from, tickBottom));
    if (mark.toPpm) {
        painter.drawLine(QPointF(to, tickTop), QPointF(to, tickBottom));
        painter.drawLine(QPointF(from, tickBottom), QPointF(to, tickBottom));
    }
}

}  // namespace

std::string markText(const Doc::Mark &mark, double mhz)
{
    if (mark.toPpm) {
        // ppm here is the distance between the ends and is never negative. For example, ends 0.05
        // ppm apart at 400 MHz give "20.00 Hz = 0.0500 ppm".
        const double ppm = std::abs(*mark.toPpm - mark.ppm);
        return formatted("%.2f Hz = %.4f ppm", ppm * mhz, ppm);
    }
    return formatted("%.4f ppm\n%.2f Hz", mark.ppm, mark.ppm * mhz);
}

std::optional<double> linePpmNear(const Scene &scene, double column, double tolerance)
{
    std::optional<double> nearest;
    // Starting the best distance at tolerance makes it the limit for acceptance. The <= lets a
    // later line at an equal distance replace an earlier one, so exact lines win ties against the
    // own lines checked first.
    double nearestDistance = tolerance;
    const auto consider = [&](double hz, double intensity) {
        const double ppm = hz / fieldOf(scene);
        const double distance = std::abs(columnOfPpm(scene.view, ppm) - column);
        // A NaN distance fails the comparison, so such a line is never chosen.
        if (intensity > 0 && std::isfinite(ppm) && distance <= nearestDistance) {
            nearest = ppm;
            nearestDistance = distance;
        }
    };
    for (const SpectrumLine &line : ownLines(scene))
        consider(line.hz, line.intensity);
    if (scene.exact)
        for (const auto &line : scene.exact->lines)
            consider(line.hz, line.intensity);
    return nearest;
}

double heightAt(const Scene &scene, double column)
{
    const double ppm = ppmAtColumn(scene.view, column);
    // With a physical shape, the height is the curve at this column's Hz. Otherwise it is the
    // designed row at the truncated column, or 0 off the row or for a NaN column.
    if (scene.shape) {
        const std::vector<SpectrumLine> lines = ownLines(scene);
        return curveValue(lines, *scene.shape, ppm * fieldOf(scene));
    }
    const Spectrum spectrum = ownSpectrum(scene);
    if (!(column >= 0) || !(column < static_cast<double>(spectrum.row.size())))
        return 0;
    return spectrum.row[static_cast<std::size_t>(column)];
}

Text::Message readoutMessage(const Scene &scene, double column)
{
    const double ppm = ppmAtColumn(scene.view, column);
    char height[32];
    // %.4g keeps four significant digits for heights of any size.
    std::snprintf(height, sizeof height, "%.4g", heightAt(scene, column));
    return VESMARQ_TR("Plot", "%1 ppm   %2 Hz   height %3")
        .arg(formatted("%.4f", ppm))
        .arg(formatted("%.2f", ppm * fieldOf(scene)))
        .arg(std::string(height));
}

std::string readoutText(const Scene &scene, double column) { return readoutMessage(scene, column).english(); }

void drawMarks(QPainter &painter, const Scene &scene, double baseline)
{
    // !(baseline > 0) also returns for a NaN baseline.
    if (scene.marks.empty() || !(baseline > 0))
        return;
    // save and restore keep the font, pen and antialiasing set here out of later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    QFont font = painter.font();
    // pixelSize() is not positive for a font sized in points, and such a font keeps its size; a
    // pixel-sized font drops to 0.6 of its size, but never below 1 pixel.
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(0.6 * font.pixelSize()))));
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    // The pen grows with the view's pf and is at least 1 pixel wide.
    painter.setPen(QPen(QColor::fromRgb(kMarkColour), std::max(1.0, static_cast<double>(scene.view.pf))));
    std::vector<Placed> placed;
    for (const Doc::Mark &mark : scene.marks)
        drawMark(painter, scene, mark, metrics, placed);
    painter.restore();
}

}  // namespace Plot
