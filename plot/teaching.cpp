/*
 * Draws the teaching views of a scene: kept spectra stacked over the live one, the exact lines
 * coloured by sub-spectrum, and first-order splitting trees over the multiplets. drawStacked
 * divides the canvas into bands with stackBand and draws each trace through drawTrace, which
 * rescales the painter so the usual whole-canvas drawing lands in its band. drawGroups and
 * lineNameAt each work on a copy of the scene whose exact lines are its line source, so exactTops
 * and exactLineAt read those lines, and both use lineGroupsOf for the group of each line. treesOf
 * feeds both lowerForTrees, which shrinks the columns to leave room above them, and drawTrees,
 * which sets each tree over its multiplet with placeTree.
 */
#include "plot/teaching.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include "plot/textcache.h"
#include "simulation/systems.h"

namespace Plot {
namespace {

QString utf8(const std::string &text) { return QString::fromStdString(text); }

// The font of the names and notes: 0.6 x the label font, as the key's.
QFont smallFont(QFont font)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(0.6 * font.pixelSize()))));
    return font;
}

// One trace of the stack, drawn in the painter's ink into its band.
void drawTrace(QPainter &painter, const Scene &scene, const Module1::LineList &lines, std::int64_t mhz,
               const StackBand &band)
{
    const double base = baselineOf(scene.view.canvasheight);
    // The trace is drawn as for the whole canvas and then squeezed: the scale k and the shift map
    // y = base onto band.baseline, so with base 400 and a band height of 90, k is 0.25 and the
    // tallest column (y 40) lands 90 above the band's baseline.
    const double k = band.height / (0.9 * base);  // the tallest column reaches 0.9 x base above it
    painter.save();
    painter.translate(0, band.baseline - base * k);
    painter.scale(1, k);
    if (scene.shape) {
        // Zero makes shapeOutline scale each trace to its own tallest column.
        double yPerUnit = 0;
        QPen pen(painter.pen().color());
        // A cosmetic pen keeps the line width unaffected by the vertical scale k.
        pen.setCosmetic(true);
        pen.setWidthF(static_cast<double>(std::max<std::int64_t>(1, scene.view.pf)));
        painter.setPen(pen);
        painter.drawPolyline(shapeOutline(scene, spectrumLines(lines), mhz, base, yPerUnit));
    } else {
        drawColumns(painter, computeSpectrum(lines, mhz, scene.view), painter.pen().color());
    }
    painter.restore();
}

}  // namespace

StackBand stackBand(const View &view, std::size_t index, std::size_t count)
{
    const double base = baselineOf(view.canvasheight);
    const double top = 0.04 * static_cast<double>(view.canvasheight);
    const double band = (base - top) / static_cast<double>(std::max<std::size_t>(1, count));
    return {base - static_cast<double>(index) * band, 0.9 * band};
}

QString stackLabel(Module1::SpinSystem system, const Module1::Parameters &parameters)
{
    const std::string_view label = Module1::systemInfo(system).label;
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())) +
           QStringLiteral(" %1 MHz").arg(parameters.MHZ);
}

Spectrum drawStacked(QPainter &painter, const Scene &scene)
{
    // The live spectrum is computed for the whole surface; when it cannot be drawn it is returned
    // at once and nothing is drawn.
    Spectrum live = computeSpectrum(scene.lines, scene.parameters.MHZ, scene.view);
    if (!live.drawable)
        return live;
    // The scale alone: the live spectrum with nothing rising.
    Spectrum scale = live;
    // With every top at the baseline, drawSpectrum draws only the scale and no columns.
    std::fill(scale.top.begin(), scale.top.end(), static_cast<double>(live.baseline));
    if (usesAxis(scene))
        drawAxis(painter, scene.view, live.baseline, live.textY);
    else
        drawSpectrum(painter, scale);

    // At most kMaxKept kept traces are stacked; the count adds one for the live trace.
    const std::size_t kept = std::min(scene.kept.size(), kMaxKept);
    const std::size_t count = kept + 1;
    painter.save();
    const QFont font = smallFont(painter.font());
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const double margin = metrics.averageCharWidth();
    for (std::size_t i = 0; i < count; ++i) {
        // Trace 0 (the bottom) is the live spectrum; above it the kept ones,
        // the newest lowest.
        const bool isLive = i == 0;
        // Trace i reads kept[kept - i]: with three kept, trace 1 uses the last element and trace
        // 3, the top one, uses element 0.
        const KeptSpectrum *k = isLive ? nullptr : &scene.kept[kept - i];
        const StackBand band = stackBand(scene.view, i, count);
        drawTrace(painter, scene, isLive ? scene.lines : k->lines, isLive ? scene.parameters.MHZ : k->parameters.MHZ,
                  band);
        const QString name = isLive ? stackLabel(scene.system, scene.parameters) : stackLabel(k->system, k->parameters);
        // In the gap over the band's tallest line, where the band above ends.
        drawLargeText(painter, QPointF(margin, band.baseline - band.height + metrics.ascent() / 2), name);
    }
    painter.restore();
    return live;
}

// Without a line source there are no groups; a custom system groups its lines by flip from its
// levels, a named system by its own groups.
Module1::LineGroups lineGroupsOf(const Scene &scene)
{
    if (!scene.lineSource)
        return {};
    if (scene.custom)
        return Module1::groupsByFlip(*scene.custom, scene.lineSource->levels, scene.lineSource->lines);
    return Module1::groupsOfNamed(scene.system, *scene.lineSource);
}

unsigned groupColour(std::size_t index, std::size_t count, bool lastIsCombination)
{
    // Six colours in turn: the seventh group reuses the first; with a combination the last group
    // is grey whatever its index.
    static constexpr unsigned colours[] = {0x1f63c6, 0xd9480f, 0x2b8a3e, 0x9c36b5, 0xc2255c, 0x0b7285};
    if (lastIsCombination && index + 1 == count)
        return 0x8a8a8a;
    return colours[index % std::size(colours)];
}

std::vector<std::vector<double>> groupTops(const Scene &scene, const Spectrum &closed,
                                           const Module1::LineGroups &groups)
{
    // One vector per group name, each from exactTops with a mask of the group's lines; lines
    // beyond ofLine stay masked out. Empty without a line source or a drawable spectrum.
    std::vector<std::vector<double>> tops;
    if (!scene.lineSource || !closed.drawable)
        return tops;
    // Each sub-spectrum alone, as the exact spectrum is drawn, on the scale
    // of all of them.
    Scene withExact = scene;
    // The copy's exact lines are the line source, leaving the caller's scene untouched.
    withExact.exact = scene.lineSource;
    for (std::size_t g = 0; g < groups.names.size(); ++g) {
        std::vector<bool> drawn(scene.lineSource->lines.size(), false);
        for (std::size_t i = 0; i < drawn.size() && i < groups.ofLine.size(); ++i)
            drawn[i] = groups.ofLine[i] == static_cast<int>(g);
        tops.push_back(exactTops(withExact, closed, &drawn));
    }
    return tops;
}

std::vector<std::pair<unsigned, QString>> drawGroups(QPainter &painter, const Scene &scene, const Spectrum &closed)
{
    const Module1::LineGroups groups = lineGroupsOf(scene);
    const std::vector<std::vector<double>> tops = groupTops(scene, closed, groups);
    std::vector<std::pair<unsigned, QString>> key;
    if (tops.empty())
        return key;
    // Only ABX and AAXX have a last combination group drawn grey.
    const bool combination = scene.system == Module1::SpinSystem::ABX || scene.system == Module1::SpinSystem::AAXX;
    const std::size_t count = groups.names.size();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const double width = static_cast<double>(std::max<std::int64_t>(1, scene.view.pf));
    const double base = closed.baseline;
    std::vector<bool> drawn(count, false);
    std::vector<std::size_t> order(count);
    // Column 0 is skipped. Sorting by top y puts the smallest y, the tallest column, first, so
    // shorter columns are painted over it.
    for (std::size_t k = 1; k < tops.front().size(); ++k) {
        // The tallest first, so a shorter column of another group shows in front.
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return tops[a][k] < tops[b][k]; });
        for (const std::size_t g : order) {
            // A column under half a pixel high is not drawn and does not put its group in the key.
            if (base - tops[g][k] < 0.5)
                continue;
            drawn[g] = true;
            // Centres a bar of the pen's width on column k: a width of 3 starts at k - 1.
            const double x = static_cast<double>(k) - 0.5 * (width - 1);
            painter.fillRect(QRectF(x, tops[g][k], width, base - tops[g][k]),
                             QColor::fromRgb(groupColour(g, count, combination)));
        }
    }
    painter.restore();
    for (std::size_t g = 0; g < count; ++g)
        if (drawn[g])
            key.emplace_back(groupColour(g, count, combination), utf8(groups.names[g]));
    // Key entries follow group order, only for groups with a visible column.
    return key;
}

QString lineNameAt(const Scene &scene, double column)
{
    if (!scene.lineSource)
        return {};
    // The probe's exact lines are the line source, so exactLineAt searches them.
    Scene probe = scene;
    probe.exact = scene.lineSource;
    const std::optional<int> line = exactLineAt(probe, column);
    if (!line)
        return {};
    const auto index = static_cast<std::size_t>(*line);
    const Module1::LineGroups groups = lineGroupsOf(scene);
    const auto &exact = *scene.lineSource;
    QString text;
    // The group prefix is added only when the line has a group; the ppm follows with four
    // decimals.
    if (index < groups.ofLine.size())
        text = utf8(groups.names[static_cast<std::size_t>(groups.ofLine[index])]) + QStringLiteral(": ");
    return text + utf8(Module1::transitionName(exact.levels, exact.lines, index)) +
           QStringLiteral("  %1 ppm").arg(exact.lines[index].ppm, 0, 'f', 4);
}

}  // namespace Plot

namespace Plot {
namespace {

// Where a tree stands: the column of each branch, its foot above the
// multiplet's tallest column and the height of one level.
struct TreePlace {
    // The y where the tree's lowest level ends its drop.
    double foot = 0;
    // The height of one level of the tree.
    double step = 0;
};

// Gives nothing when all the tree's lines fall left of column 0 or right of the canvas (or the
// columns are NaN). The foot sits 2% of the canvas height above the tallest column within 3
// columns of the lines; the levels plus the name row share the height between foot and 12% of the
// canvas, each step capped at 7% of the canvas and at least 4. With height 500, foot 300 and two
// levels: (300 - 60) / 3 = 80, capped to 35.
std::optional<TreePlace> placeTree(const Scene &scene, const Spectrum &closed, const Module1::SplittingTree &tree)
{
    const double mhz = static_cast<double>(scene.parameters.MHZ);
    double low = INFINITY;
    double high = -INFINITY;
    for (const Module1::TreeLine &line : Module1::treeLines(tree)) {
        const double x = columnOfPpm(scene.view, (tree.centreHz + line.offsetHz) / mhz);
        low = std::min(low, x);
        high = std::max(high, x);
    }
    const double cw = static_cast<double>(scene.view.canvaswidth);
    if (!(high >= 0) || !(low <= cw))
        return std::nullopt;
    double tallest = closed.baseline;
    const auto first = static_cast<std::size_t>(std::clamp(low - 3, 1.0, cw));
    const auto last = static_cast<std::size_t>(std::clamp(high + 3, 1.0, cw));
    for (std::size_t k = first; k <= last && k < closed.top.size(); ++k)
        tallest = std::min(tallest, closed.top[k]);
    const double ch = static_cast<double>(scene.view.canvasheight);
    const double foot = tallest - 0.02 * ch;
    const double levels = static_cast<double>(tree.levels.size()) + 1;
    return TreePlace{foot, std::max(4.0, std::min(0.07 * ch, (foot - 0.12 * ch) / levels))};
}

void drawTree(QPainter &painter, const Scene &scene, const Module1::SplittingTree &tree, const TreePlace &place)
{
    const double mhz = static_cast<double>(scene.parameters.MHZ);
    const auto column = [&](double offsetHz) { return columnOfPpm(scene.view, (tree.centreHz + offsetHz) / mhz); };
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double levels = static_cast<double>(tree.levels.size());
    // Starting levels + 0.5 steps above the foot, a half-step stem carries the name; each level
    // drops half a step diagonally and half vertically, ending half a step above the foot.
    double y = place.foot - (levels + 0.5) * place.step;
    std::vector<double> above = {column(0)};
    painter.drawLine(QPointF(above[0], y - 0.5 * place.step), QPointF(above[0], y));
    // A group of letters takes its count as Pople writes it (B2); a name
    // ending in a digit (CH3) says it in words, not as "CH33".
    const QString group = utf8(tree.group);
    const bool digitLast = !group.isEmpty() && group.back().isDigit();
    // "CH3" with 3 gives "CH3 (3H)", "B" with 2 gives "B2"; a count of 1 adds nothing.
    const QString count = digitLast ? QStringLiteral(" (%1H)").arg(tree.count) : QString::number(tree.count);
    const QString name = group + (tree.count > 1 ? count : QString());
    drawLargeText(painter, QPointF(above[0] - metrics.horizontalAdvance(name) / 2, y - 0.5 * place.step - 3), name);
    for (const Module1::TreeLevel &level : tree.levels) {
        std::vector<double> below;
        double right = -INFINITY;
        for (std::size_t b = 0; b < level.offsetHz.size(); ++b) {
            const double x = column(level.offsetHz[b]);
            // parent[b] indexes the previous level's branch columns, so each level must list
            // parents from the level above.
            const double from = above[static_cast<std::size_t>(level.parent[b])];
            painter.drawLine(QPointF(from, y), QPointF(x, y + 0.5 * place.step));
            painter.drawLine(QPointF(x, y + 0.5 * place.step), QPointF(x, y + place.step));
            below.push_back(x);
            right = std::max(right, x);
        }
        const QString j = QStringLiteral("J(%1) %2 Hz").arg(utf8(level.partner)).arg(level.jHz);
        // The coupling's label sits 4 units right of the rightmost branch, at mid-level.
        drawLargeText(painter, QPointF(right + 4, y + 0.5 * place.step + metrics.ascent() / 2), j);
        above = std::move(below);
        y += place.step;
    }
}

}  // namespace

Module1::FirstOrderTrees treesOf(const Scene &scene)
{
    // A custom system gives its own model; a named one builds its model from the scene's
    // parameters.
    if (scene.custom)
        return Module1::splittingTrees(*scene.custom);
    return Module1::splittingTrees(Module1::systemInfo(scene.system).spinModel(scene.parameters));
}

void lowerForTrees(const Scene &scene, Spectrum &spectrum)
{
    // Only the designed drawing of a first-order system is lowered. Each column rises kTreeRoom of
    // its height: base 400 and top 100 rise 165, to 235.
    if (!spectrum.drawable || scene.shape || !treesOf(scene).firstOrder)
        return;
    const double base = spectrum.baseline;
    for (double &top : spectrum.top)
        top = base - (base - top) * kTreeRoom;
    spectrum.tallest = static_cast<float>(spectrum.tallest / kTreeRoom);
}

void drawTrees(QPainter &painter, const Scene &scene, const Spectrum &closed)
{
    const Module1::FirstOrderTrees trees = treesOf(scene);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFont font = smallFont(painter.font());
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    QPen pen(painter.pen().color(), std::max<double>(1.0, static_cast<double>(scene.view.pf)));
    painter.setPen(pen);
    if (!trees.firstOrder) {
        // The notice is centred on the canvas, held at the left edge when too wide, at 12% of the
        // height; any trees given are still drawn below.
        const QString text = QCoreApplication::translate("Teaching", "Not first order (%1, not above %2): no splitting tree")
                                 .arg(utf8(trees.why))
                                 .arg(Module1::kFirstOrderRatio);
        const double x = (static_cast<double>(scene.view.canvaswidth) - metrics.horizontalAdvance(text)) / 2;
        drawLargeText(painter, QPointF(std::max(0.0, x), 0.12 * static_cast<double>(scene.view.canvasheight)), text);
    }
    for (const Module1::SplittingTree &tree : trees.trees)
        if (const std::optional<TreePlace> place = placeTree(scene, closed, tree))
            drawTree(painter, scene, tree, *place);
    painter.restore();
}

}  // namespace Plot
