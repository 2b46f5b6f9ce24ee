#include "ui/windowlevels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>

#include <QCoreApplication>
#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include "files/pictures.h"
#include "plot/picture.h"
#include "ui/dialogs.h"
#include "ui/plotoutput.h"

namespace Ui {
namespace {

constexpr double kPad = 6;  // px around texts
constexpr double kGap = 4;  // px between a bar and its label
constexpr double kMinWidth = 0.5;
constexpr double kMaxWidth = 4.0;
constexpr double kBarWidth = 2.0;

// A total Fz as text: "+3/2", "0", "−1".
QString fzText(double m)
{
    const long twice = std::lround(2 * m);
    const QString sign = twice > 0 ? QStringLiteral("+") : twice < 0 ? QStringLiteral("\u2212") : QString();
    const long size = std::labs(twice);
    if (size % 2 == 0)
        return sign + QString::number(size / 2);
    return sign + QString::number(size) + QStringLiteral("/2");
}

// The largest of 1, 2 and 5 times a power of ten not above x (x > 0).
double roundStep(double x)
{
    const double power = std::pow(10.0, std::floor(std::log10(x)));
    for (const double step : {5.0, 2.0, 1.0})
        if (step * power <= x)
            return step * power;
    return power;
}

QString labelOf(const Module1::EnergyLevel &level) { return QString::fromStdString(level.label); }

double distanceToSegment(const QLineF &segment, const QPointF &point)
{
    const QPointF d = segment.p2() - segment.p1();
    const double length2 = QPointF::dotProduct(d, d);
    double t = length2 > 0 ? QPointF::dotProduct(point - segment.p1(), d) / length2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF nearest = segment.p1() + t * d;
    return QLineF(nearest, point).length();
}

QColor mixed(const QColor &a, const QColor &b, double weightOfB)
{
    const auto mix = [weightOfB](double x, double y) { return x + (y - x) * weightOfB; };
    return QColor::fromRgbF(static_cast<float>(mix(a.redF(), b.redF())),
                            static_cast<float>(mix(a.greenF(), b.greenF())),
                            static_cast<float>(mix(a.blueF(), b.blueF())));
}

void drawArrow(QPainter &painter, const QLineF &arrow, double width, const QColor &color)
{
    const double length = arrow.length();
    if (!(length > 0))
        return;
    const QPointF unit = (arrow.p2() - arrow.p1()) / length;
    const QPointF across(-unit.y(), unit.x());
    const double headLength = std::min(5.0 + 2.0 * width, 0.5 * length);
    const double headHalf = 0.45 * headLength;
    // The shaft stops inside the head so that its flat end does not show
    // beside the tip.
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(arrow.p1(), arrow.p2() - 0.7 * headLength * unit);
    const QPointF base = arrow.p2() - headLength * unit;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF({arrow.p2(), base + headHalf * across, base - headHalf * across}));
    painter.setBrush(Qt::NoBrush);
}

// The screen font with its size in pixels, so a picture or a page scaled from
// the window's size shows the text as large, relative to the diagram, as the
// window does.
QFont pictureFont(const QFont &screenFont)
{
    QFont font = screenFont;
    font.setPixelSize(std::max(1, QFontInfo(screenFont).pixelSize()));
    return font;
}

// A picture or a page: the date stamp in the top-left corner, the diagram
// below it, black on white.
void drawPicture(QPainter &painter, const QRectF &area, const Module1::ExactSpectrum &spectrum,
                 std::optional<int> highlighted, const QString &stamp)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.setPen(Qt::black);
    painter.drawText(QPointF(area.left(), area.top() + metrics.ascent()), stamp);
    const double below = std::ceil(metrics.height());
    drawLevels(painter, area.adjusted(0, below, 0, 0), spectrum, highlighted, LevelColors{});
}

// The transitions to draw: the spectrum's own, or one per line where it
// lists none; only those joining existing levels of neighbouring groups to an
// existing line, with a finite intensity above 0.
std::vector<Module1::LevelTransition> transitionsOf(const Module1::ExactSpectrum &spectrum,
                                                    const std::vector<int> &groupOf)
{
    std::vector<Module1::LevelTransition> all = spectrum.transitions;
    if (all.empty())
        for (std::size_t k = 0; k < spectrum.lines.size(); ++k) {
            const Module1::Transition &line = spectrum.lines[k];
            all.push_back({line.upper, line.lower, line.intensity, static_cast<int>(k)});
        }
    const auto level = [&groupOf](int index) { return index >= 0 && static_cast<std::size_t>(index) < groupOf.size(); };
    std::erase_if(all, [&](const Module1::LevelTransition &t) {
        return !level(t.upper) || !level(t.lower) || t.line < 0 ||
               static_cast<std::size_t>(t.line) >= spectrum.lines.size() || !(t.intensity > 0) ||
               !std::isfinite(t.intensity) ||
               groupOf[static_cast<std::size_t>(t.lower)] != groupOf[static_cast<std::size_t>(t.upper)] + 1;
    });
    return all;
}

// Where the levels stand across, and how often the arrows between them cross
// as drawn, with the levels at their heights height[level] (any unit:
// crossing survives scaling), each crossing weighted by the two intensities.
struct Crossings {
    const std::vector<Module1::LevelTransition> &transitions;
    const std::vector<double> &height;
    std::vector<double> position;

    // The levels of group at their places from left to right, centred on 0.
    void place(const std::vector<int> &group)
    {
        for (std::size_t j = 0; j < group.size(); ++j)
            position[static_cast<std::size_t>(group[j])] =
                static_cast<double>(j) - 0.5 * static_cast<double>(group.size() - 1);
    }

    int side(std::size_t a, std::size_t b, std::size_t c) const
    {
        const double cross = (position[b] - position[a]) * (height[c] - height[a]) -
                             (height[b] - height[a]) * (position[c] - position[a]);
        return (cross > 0) - (cross < 0);
    }

    double count() const
    {
        double total = 0;
        for (std::size_t a = 0; a < transitions.size(); ++a)
            for (std::size_t b = a + 1; b < transitions.size(); ++b) {
                const auto p = static_cast<std::size_t>(transitions[a].upper);
                const auto q = static_cast<std::size_t>(transitions[a].lower);
                const auto r = static_cast<std::size_t>(transitions[b].upper);
                const auto t = static_cast<std::size_t>(transitions[b].lower);
                if (p == r || p == t || q == r || q == t)
                    continue;
                if (side(p, q, r) * side(p, q, t) < 0 && side(r, t, p) * side(r, t, q) < 0)
                    total += transitions[a].intensity * transitions[b].intensity;
            }
        return total;
    }
};

// Places each level of group at the intensity-weighted mean position of the
// levels it joins in the group neighbour (the barycentre heuristic of layered
// graph drawing).
void moveToBarycentres(std::vector<int> &group, int neighbour, const std::vector<int> &groupOf,
                       Crossings &crossings)
{
    std::vector<double> centre(crossings.position.size());
    for (const int level : group) {
        const auto i = static_cast<std::size_t>(level);
        double sum = 0;
        double weights = 0;
        for (const Module1::LevelTransition &t : crossings.transitions) {
            const auto upper = static_cast<std::size_t>(t.upper);
            const auto lower = static_cast<std::size_t>(t.lower);
            const std::size_t other = upper == i ? lower : lower == i ? upper : i;
            if (other != i && groupOf[other] == neighbour) {
                sum += t.intensity * crossings.position[other];
                weights += t.intensity;
            }
        }
        centre[i] = weights > 0 ? sum / weights : crossings.position[i];
    }
    std::stable_sort(group.begin(), group.end(), [&centre](int x, int y) {
        return centre[static_cast<std::size_t>(x)] < centre[static_cast<std::size_t>(y)];
    });
    crossings.place(group);
}

// Swaps neighbours while that lowers the crossings below fewest (each swap
// kept lowers the count, so this ends; the bound only caps the work).
void swapNeighbours(std::vector<std::vector<int>> &groups, Crossings &crossings, double fewest)
{
    for (int pass = 0; pass < 16 && fewest > 0; ++pass) {
        bool better = false;
        for (auto &group : groups)
            for (std::size_t j = 0; j + 1 < group.size(); ++j) {
                std::swap(group[j], group[j + 1]);
                crossings.place(group);
                if (const double now = crossings.count(); now < fewest) {
                    fewest = now;
                    better = true;
                } else {
                    std::swap(group[j], group[j + 1]);
                    crossings.place(group);
                }
            }
        if (!better)
            break;
    }
}

// Orders the levels of each group from left to right so that few arrows
// cross. It starts from the order of the labels (α before β; among equal
// labels the higher level first), sweeps down and up the groups placing each
// level at the barycentre of the levels it joins in the group just swept,
// then swaps neighbours while that helps.
void orderGroups(std::vector<std::vector<int>> &groups, const std::vector<int> &groupOf,
                 const Module1::ExactSpectrum &spectrum, const std::vector<Module1::LevelTransition> &transitions,
                 const std::vector<double> &height)
{
    const auto &levels = spectrum.levels;
    for (auto &group : groups)
        std::stable_sort(group.begin(), group.end(), [&levels](int a, int b) {
            return labelOf(levels[static_cast<std::size_t>(a)]) < labelOf(levels[static_cast<std::size_t>(b)]);
        });
    Crossings crossings{transitions, height, std::vector<double>(levels.size())};
    for (const auto &group : groups)
        crossings.place(group);
    std::vector<std::vector<int>> best = groups;
    double fewest = crossings.count();
    const auto last = static_cast<int>(groups.size()) - 1;
    for (int sweep = 0; sweep < 6 && fewest > 0; ++sweep) {
        const bool down = sweep % 2 == 0;
        for (int b = down ? 1 : last - 1; down ? b <= last : b >= 0; b += down ? 1 : -1)
            moveToBarycentres(groups[static_cast<std::size_t>(b)], down ? b - 1 : b + 1, groupOf, crossings);
        if (const double now = crossings.count(); now < fewest) {
            fewest = now;
            best = groups;
        }
    }
    groups = best;
    for (const auto &group : groups)
        crossings.place(group);
    swapNeighbours(groups, crossings, fewest);
}

// The levels by total Fz: group b holds the levels of m = n/2 - b.
struct Grouping {
    std::vector<std::vector<int>> groups;
    std::vector<int> groupOf;  // per level
};

// Nothing when a group would be empty (a spectrum that is not a whole set of
// levels).
std::optional<Grouping> groupLevels(const Module1::ExactSpectrum &spectrum)
{
    const int n = spectrum.spins;
    Grouping grouping;
    grouping.groups.resize(static_cast<std::size_t>(n) + 1);
    grouping.groupOf.resize(spectrum.levels.size());
    for (std::size_t i = 0; i < spectrum.levels.size(); ++i) {
        const long b = std::clamp(std::lround(0.5 * n - spectrum.levels[i].m), 0L, static_cast<long>(n));
        grouping.groupOf[i] = static_cast<int>(b);
        grouping.groups[static_cast<std::size_t>(b)].push_back(static_cast<int>(i));
    }
    for (const auto &group : grouping.groups)
        if (group.empty())
            return std::nullopt;
    return grouping;
}

// The heights of the levels on the broken axis, in Hz.
struct Heights {
    std::vector<double> drawn;  // per level
    double top = 0;             // of the highest level
    double span = 0;            // from the lowest level to the highest
    bool scaled = false;        // whether the scale means anything (the levels are not all equal)
};

Heights levelHeights(const Module1::ExactSpectrum &spectrum, const Grouping &grouping)
{
    const auto &levels = spectrum.levels;
    const auto &groups = grouping.groups;
    const int n = spectrum.spins;
    // The all-alpha and all-beta levels lie at +-(sum of nu)/2 plus the same
    // coupling term, so they give the mean Larmor frequency.
    const double nuMean = (levels[static_cast<std::size_t>(groups.front().front())].energy -
                           levels[static_cast<std::size_t>(groups.back().front())].energy) /
                          n;
    std::vector<double> reduced(levels.size());  // E - m nu_mean, Hz
    double largest = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        reduced[i] = levels[i].energy - levels[i].m * nuMean;
        largest = std::max(largest, std::fabs(reduced[i]));
    }
    std::vector<double> low(groups.size()), high(groups.size());
    for (std::size_t b = 0; b < groups.size(); ++b) {
        const auto [lo, hi] = std::minmax_element(groups[b].begin(), groups[b].end(), [&reduced](int x, int y) {
            return reduced[static_cast<std::size_t>(x)] < reduced[static_cast<std::size_t>(y)];
        });
        low[b] = reduced[static_cast<std::size_t>(*lo)];
        high[b] = reduced[static_cast<std::size_t>(*hi)];
    }
    // overlap: how far the offset per unit of m must lift each group to clear
    // the one below. On top of it a gap, in Hz, of a fixed share of the
    // drawn height per break and at least the widest group, so that the
    // Zeeman splitting still looks the larger.
    double overlap = -std::numeric_limits<double>::infinity();
    double widest = 0;  // the largest spread of one group, Hz
    for (std::size_t b = 0; b < groups.size(); ++b) {
        if (b + 1 < groups.size())
            overlap = std::max(overlap, high[b + 1] - low[b]);
        widest = std::max(widest, high[b] - low[b]);
    }
    const double share = std::min(0.25, 0.6 / n);
    const double spread = (high.front() - low.back()) + n * overlap;  // the height without gaps, Hz
    Heights heights;
    heights.scaled = spread > 1e-9 * (1 + largest);
    const double gap = heights.scaled ? std::max(share * spread / (1 - share * n), widest) : 1.0;
    const double offset = overlap + gap;
    heights.top = high.front() + levels[static_cast<std::size_t>(groups.front().front())].m * offset;
    heights.span = heights.top - (low.back() + levels[static_cast<std::size_t>(groups.back().front())].m * offset);
    heights.drawn.resize(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i)
        heights.drawn[i] = reduced[i] + levels[i].m * offset;
    return heights;
}

// The vertical extent of the diagram in an area.
struct Frame {
    double top = 0;
    double bottom = 0;
    double lineHeight = 0;
};

// The group names and the energy axis at the left; returns the axis's x.
double placeAxis(LevelLayout &layout, int n, const QRectF &area, const Frame &frame, const QFontMetricsF &metrics)
{
    double groupWidth = metrics.horizontalAdvance(QCoreApplication::translate("Ui::WindowLevels", "Fz"));
    for (int b = 0; b <= n; ++b) {
        LevelLayout::Group group;
        group.m = 0.5 * n - static_cast<double>(b);
        group.text = fzText(group.m);
        groupWidth = std::max(groupWidth, metrics.horizontalAdvance(group.text));
        layout.groups.push_back(group);
    }
    const double axisX = area.left() + 2.5 * kPad + groupWidth;
    layout.axis = QLineF(axisX, frame.bottom + 0.5 * frame.lineHeight, axisX, area.top() + 0.3 * frame.lineHeight);
    layout.groupHeader = QRectF(axisX - 1.5 * kPad - groupWidth, area.top(), groupWidth, frame.lineHeight);
    for (LevelLayout::Group &group : layout.groups)
        group.rect = QRectF(axisX - 1.5 * kPad - groupWidth, 0, groupWidth, frame.lineHeight);
    return axisX;
}

// The scale bar at the right, where the scale means something; returns how
// far right the bars may reach.
double placeScaleBar(LevelLayout &layout, double right, const Frame &frame, const QFontMetricsF &metrics)
{
    if (!(layout.pixelsPerHz > 0))
        return right;
    layout.scaleHz = roundStep(0.2 * (frame.bottom - frame.top) / layout.pixelsPerHz);
    layout.scaleText = QString::number(layout.scaleHz, 'g', 6) + QStringLiteral(" Hz");
    const double textWidth = metrics.horizontalAdvance(layout.scaleText);
    const double x = right - 0.5 * textWidth;
    layout.scaleBar = QLineF(x, frame.bottom, x, frame.bottom - layout.scaleHz * layout.pixelsPerHz);
    return right - textWidth - kPad;
}

// The bars and labels of each group side by side between left and right at
// the levels' heights y, and each group's name level with its middle.
void placeBars(LevelLayout &layout, const Module1::ExactSpectrum &spectrum, const Grouping &grouping,
               const std::vector<double> &y, double left, double right, const Frame &frame,
               const QFontMetricsF &metrics)
{
    const auto &levels = spectrum.levels;
    double labelWidth = 0;
    for (const auto &level : levels)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(labelOf(level)));
    std::size_t columns = 1;
    for (const auto &group : grouping.groups)
        columns = std::max(columns, group.size());
    const double middle = 0.5 * (left + right);
    // Half a label's room at either side for the outermost labels.
    const double slot = std::max(0.0, right - left - labelWidth - 2 * kPad) / static_cast<double>(columns);
    const double barLength = std::max(12.0, std::min(slot - labelWidth - kGap - 2 * kPad, 0.7 * slot));
    layout.bars.resize(levels.size());
    layout.labels.resize(levels.size());
    for (std::size_t b = 0; b < grouping.groups.size(); ++b) {
        const auto &group = grouping.groups[b];
        const double k = static_cast<double>(group.size());
        double yHigh = frame.bottom;
        double yLow = frame.top;
        for (std::size_t j = 0; j < group.size(); ++j) {
            const auto i = static_cast<std::size_t>(group[j]);
            const double centre = middle + (static_cast<double>(j) - 0.5 * (k - 1)) * slot;
            layout.bars[i] = QLineF(centre - 0.5 * barLength, y[i], centre + 0.5 * barLength, y[i]);
            // Labels on the outer side of their bar: left in the left half.
            const double width = metrics.horizontalAdvance(labelOf(levels[i])) + 2;
            const bool leftSide = 2.0 * static_cast<double>(j) < k - 1;
            const double x = leftSide ? layout.bars[i].x1() - kGap - width : layout.bars[i].x2() + kGap;
            layout.labels[i] = QRectF(x, y[i] - 0.5 * frame.lineHeight, width, frame.lineHeight);
            yHigh = std::min(yHigh, y[i]);
            yLow = std::max(yLow, y[i]);
        }
        layout.groups[b].rect.moveTop(0.5 * (yHigh + yLow) - 0.5 * frame.lineHeight);
    }
    for (std::size_t b = 0; b + 1 < grouping.groups.size(); ++b) {
        double above = frame.top;  // the lowest bar of group b
        for (const int i : grouping.groups[b])
            above = std::max(above, y[static_cast<std::size_t>(i)]);
        double below = frame.bottom;  // the highest bar of group b + 1
        for (const int i : grouping.groups[b + 1])
            below = std::min(below, y[static_cast<std::size_t>(i)]);
        layout.breaks.push_back(0.5 * (above + below));
    }
}

// The arrows: each bar shares its length out among the arrows that leave it
// upwards, and again among those that arrive from below, in the order of the
// other ends, so that arrows do not cross at their bar.
void placeArrows(LevelLayout &layout, const std::vector<Module1::LevelTransition> &transitions)
{
    const std::size_t count = layout.bars.size();
    double strongest = 0;
    for (const auto &t : transitions)
        strongest = std::max(strongest, t.intensity);
    std::vector<std::vector<int>> leaving(count), arriving(count);
    for (std::size_t a = 0; a < transitions.size(); ++a) {
        leaving[static_cast<std::size_t>(transitions[a].lower)].push_back(static_cast<int>(a));
        arriving[static_cast<std::size_t>(transitions[a].upper)].push_back(static_cast<int>(a));
    }
    const auto centreX = [&layout](int level) { return layout.bars[static_cast<std::size_t>(level)].center().x(); };
    std::vector<QPointF> from(transitions.size()), to(transitions.size());
    const auto shareOut = [&](std::size_t level, std::vector<int> &arrows, bool upwards) {
        const auto otherX = [&](int a) {
            const auto &t = transitions[static_cast<std::size_t>(a)];
            return centreX(upwards ? t.upper : t.lower);
        };
        std::stable_sort(arrows.begin(), arrows.end(), [&](int a, int b) { return otherX(a) < otherX(b); });
        const QLineF &bar = layout.bars[level];
        const double inset = std::min(4.0, 0.1 * bar.length());
        const double step = (bar.length() - 2 * inset) / static_cast<double>(arrows.size());
        for (std::size_t j = 0; j < arrows.size(); ++j) {
            const QPointF point(bar.x1() + inset + (static_cast<double>(j) + 0.5) * step, bar.y1());
            (upwards ? from : to)[static_cast<std::size_t>(arrows[j])] = point;
        }
    };
    for (std::size_t level = 0; level < count; ++level) {
        shareOut(level, leaving[level], true);
        shareOut(level, arriving[level], false);
    }
    for (std::size_t a = 0; a < transitions.size(); ++a) {
        const Module1::LevelTransition &t = transitions[a];
        layout.arrows.push_back({QLineF(from[a], to[a]), kMinWidth + (kMaxWidth - kMinWidth) * t.intensity / strongest,
                                 t.line, t.upper, t.lower});
    }
}

}  // namespace

LevelLayout layoutLevels(const Module1::ExactSpectrum &spectrum, const QRectF &area, const QFontMetricsF &metrics)
{
    LevelLayout layout;
    const int n = spectrum.spins;
    if (n <= 0 || spectrum.levels.empty() || spectrum.levels.size() > kMaxDrawnLevels || !(area.width() > 0) ||
        !(area.height() > 0))
        return layout;
    std::optional<Grouping> grouping = groupLevels(spectrum);
    if (!grouping)
        return layout;
    const std::vector<Module1::LevelTransition> transitions = transitionsOf(spectrum, grouping->groupOf);
    const Heights heights = levelHeights(spectrum, *grouping);
    orderGroups(grouping->groups, grouping->groupOf, spectrum, transitions, heights.drawn);

    Frame frame;
    frame.lineHeight = metrics.height();
    frame.top = area.top() + 1.9 * frame.lineHeight;
    frame.bottom = std::max(frame.top, area.bottom() - 0.8 * frame.lineHeight);
    layout.pixelsPerHz = heights.span > 0 ? (frame.bottom - frame.top) / heights.span : 0;
    std::vector<double> y(spectrum.levels.size());
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = frame.top + (heights.top - heights.drawn[i]) * layout.pixelsPerHz;

    // Across: group names, the energy axis, the levels, the scale bar.
    const double axisX = placeAxis(layout, n, area, frame, metrics);
    double right = area.right() - kPad;
    if (heights.scaled)
        right = placeScaleBar(layout, right, frame, metrics);
    placeBars(layout, spectrum, *grouping, y, axisX + 2 * kPad, right, frame, metrics);
    placeArrows(layout, transitions);
    return layout;
}

std::optional<int> lineAt(const LevelLayout &layout, const QPointF &point, double tolerance)
{
    std::optional<int> found;
    double nearest = std::numeric_limits<double>::infinity();
    for (const LevelLayout::Arrow &arrow : layout.arrows) {
        const double distance = distanceToSegment(arrow.shaft, point);
        if (distance <= tolerance + 0.5 * arrow.width && distance < nearest) {
            nearest = distance;
            found = arrow.line;
        }
    }
    return found;
}

std::optional<int> levelAt(const LevelLayout &layout, const QPointF &point, double tolerance)
{
    for (std::size_t i = 0; i < layout.bars.size(); ++i) {
        const QLineF &bar = layout.bars[i];
        const QRectF around(bar.x1(), bar.y1() - tolerance, bar.length(), 2 * tolerance);
        if (around.contains(point) || layout.labels[i].contains(point))
            return static_cast<int>(i);
    }
    return std::nullopt;
}

LevelColors levelColors(const QColor &foreground, const QColor &background)
{
    LevelColors colors;
    colors.foreground = foreground;
    colors.background = background;
    colors.highlight = background.lightnessF() < 0.5 ? QColor(255, 105, 97) : QColor(214, 32, 32);
    return colors;
}

namespace {

// The energy axis, broken between the groups, with the groups' names.
void drawAxis(QPainter &painter, const LevelLayout &layout, const LevelColors &colors, const QFontMetricsF &metrics)
{
    painter.setPen(QPen(colors.foreground, 1.0));
    painter.drawLine(layout.axis.p1(), layout.axis.p2() + QPointF(0, 4));
    drawArrow(painter, QLineF(layout.axis.p2() + QPointF(0, 9), layout.axis.p2()), 1.0, colors.foreground);
    const QFont font = painter.font();
    QFont italic = font;
    italic.setItalic(true);
    painter.setFont(italic);
    painter.setPen(colors.foreground);
    painter.drawText(QPointF(layout.axis.x2() + kPad, layout.axis.y2() + metrics.ascent() * 0.8), QStringLiteral("E"));
    painter.setFont(font);
    for (const double y : layout.breaks) {
        const double x = layout.axis.x1();
        painter.fillRect(QRectF(x - 3, y - 2.5, 6, 5), colors.background);
        painter.setPen(QPen(colors.foreground, 1.0));
        painter.drawLine(QPointF(x - 5, y + 0.5), QPointF(x + 5, y - 3.5));
        painter.drawLine(QPointF(x - 5, y + 3.5), QPointF(x + 5, y - 0.5));
    }
    painter.setPen(colors.foreground);
    for (const auto &group : layout.groups)
        painter.drawText(group.rect, Qt::AlignRight | Qt::AlignVCenter, group.text);
    painter.drawText(layout.groupHeader, Qt::AlignRight | Qt::AlignVCenter, QCoreApplication::translate("Ui::WindowLevels", "Fz"));
}

// The arrows, the strong ones over the weak ones, the highlighted line's on
// top. Returns which levels the highlighted line joins.
std::vector<bool> drawArrows(QPainter &painter, const LevelLayout &layout, int shown, const LevelColors &colors)
{
    std::vector<const LevelLayout::Arrow *> order;
    for (const LevelLayout::Arrow &arrow : layout.arrows)
        order.push_back(&arrow);
    std::stable_sort(order.begin(), order.end(), [shown](const LevelLayout::Arrow *a, const LevelLayout::Arrow *b) {
        return std::pair(a->line == shown, a->width) < std::pair(b->line == shown, b->width);
    });
    const QColor arrowColor = mixed(colors.foreground, colors.background, 0.2);
    std::vector<bool> marked(layout.bars.size());
    for (const LevelLayout::Arrow *arrow : order) {
        if (arrow->line == shown) {
            drawArrow(painter, arrow->shaft, std::max(arrow->width, 1.5), colors.highlight);
            marked[static_cast<std::size_t>(arrow->upper)] = true;
            marked[static_cast<std::size_t>(arrow->lower)] = true;
            continue;
        }
        // Weak transitions fade as well as thin out, so that the strong ones
        // stand out where many cross.
        QColor color = arrowColor;
        color.setAlphaF(
            static_cast<float>(0.3 + 0.7 * std::sqrt((arrow->width - kMinWidth) / (kMaxWidth - kMinWidth))));
        drawArrow(painter, arrow->shaft, arrow->width, color);
    }
    return marked;
}

// Bars and labels; a label keeps a patch of background behind it so that an
// arrow passing under it does not strike it through.
void drawBars(QPainter &painter, const LevelLayout &layout, const Module1::ExactSpectrum &spectrum,
              const std::vector<bool> &marked, const LevelColors &colors)
{
    QColor halo = colors.background;
    halo.setAlphaF(0.8f);
    for (std::size_t i = 0; i < layout.bars.size(); ++i) {
        const QColor &color = marked[i] ? colors.highlight : colors.foreground;
        painter.setPen(QPen(color, kBarWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(layout.bars[i]);
        painter.fillRect(layout.labels[i], halo);
        painter.setPen(color);
        painter.drawText(layout.labels[i], Qt::AlignCenter, labelOf(spectrum.levels[i]));
    }
}

void drawScaleBar(QPainter &painter, const LevelLayout &layout, const LevelColors &colors,
                  const QFontMetricsF &metrics)
{
    if (layout.scaleBar.isNull())
        return;
    const QLineF &bar = layout.scaleBar;
    painter.setPen(QPen(colors.foreground, 1.0));
    painter.drawLine(bar);
    painter.drawLine(QPointF(bar.x1() - 3, bar.y1()), QPointF(bar.x1() + 3, bar.y1()));
    painter.drawLine(QPointF(bar.x2() - 3, bar.y2()), QPointF(bar.x2() + 3, bar.y2()));
    const double width = metrics.horizontalAdvance(layout.scaleText) + 2;
    const QRectF text(bar.x1() - 0.5 * width, bar.y2() - 2 - metrics.height(), width, metrics.height());
    painter.drawText(text, Qt::AlignCenter, layout.scaleText);
}

}  // namespace

QString tooManyLevelsText(std::size_t levels)
{
    return QCoreApplication::translate("Ui::WindowLevels", "%1 energy levels: too many to draw one by one (at most %2). The line list gives every line "
               "with the two levels of its transition.")
        .arg(levels)
        .arg(kMaxDrawnLevels);
}

LevelLayout drawLevels(QPainter &painter, const QRectF &area, const Module1::ExactSpectrum &spectrum,
                       std::optional<int> highlighted, const LevelColors &colors)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFontMetricsF metrics(painter.font(), painter.device());
    LevelLayout layout = layoutLevels(spectrum, area, metrics);
    if (layout.bars.empty()) {
        painter.setPen(colors.foreground);
        painter.drawText(
            area, Qt::AlignCenter | Qt::TextWordWrap,
            spectrum.levels.size() > kMaxDrawnLevels ? tooManyLevelsText(spectrum.levels.size()) : kNoLevelsText);
    } else {
        drawAxis(painter, layout, colors, metrics);
        const std::vector<bool> marked = drawArrows(painter, layout, highlighted.value_or(-1), colors);
        drawBars(painter, layout, spectrum, marked, colors);
        drawScaleBar(painter, layout, colors, metrics);
    }
    painter.restore();
    return layout;
}

std::optional<int> lineNear(const Module1::ExactSpectrum &spectrum, double hz, double within)
{
    double total = 0;
    for (const Module1::Transition &t : spectrum.lines)
        total += t.intensity;
    std::optional<int> found;
    double nearest = within;
    for (std::size_t k = 0; k < spectrum.lines.size(); ++k) {
        const Module1::Transition &t = spectrum.lines[k];
        const double distance = std::fabs(t.hz - hz);
        if (t.intensity >= 1e-5 * total && distance <= nearest) {
            nearest = distance;
            found = static_cast<int>(k);
        }
    }
    return found;
}

QString describeLine(const Module1::ExactSpectrum &spectrum, int line)
{
    if (line < 0 || static_cast<std::size_t>(line) >= spectrum.lines.size())
        return {};
    const Module1::Transition &t = spectrum.lines[static_cast<std::size_t>(line)];
    const auto labelAt = [&spectrum](int level) {
        return level >= 0 && static_cast<std::size_t>(level) < spectrum.levels.size()
                   ? labelOf(spectrum.levels[static_cast<std::size_t>(level)])
                   : QStringLiteral("?");
    };
    return QCoreApplication::translate("Ui::WindowLevels", "%1 \u2192 %2  %3 ppm (%4 Hz), intensity %5")
        .arg(labelAt(t.lower), labelAt(t.upper), QString::number(t.ppm, 'f', 3), QString::number(t.hz, 'f', 1),
             QString::number(t.intensity, 'g', 2));
}

// --- LevelDiagram ----------------------------------------------------------

LevelDiagram::LevelDiagram(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LevelDiagram"));
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setMouseTracking(true);
    setMinimumSize(200, 160);
}

void LevelDiagram::setSpectrum(const Module1::ExactSpectrum &spectrum)
{
    spectrum_ = spectrum;
    layout_.reset();
    if (highlighted_ && static_cast<std::size_t>(*highlighted_) >= spectrum_.lines.size())
        highlighted_.reset();
    update();
}

void LevelDiagram::setHighlighted(std::optional<int> line)
{
    if (line && (*line < 0 || static_cast<std::size_t>(*line) >= spectrum_.lines.size()))
        line.reset();
    if (line == highlighted_)
        return;
    highlighted_ = line;
    update();
}

const LevelLayout &LevelDiagram::layout() const
{
    if (!layout_)
        layout_ = layoutLevels(spectrum_, QRectF(rect()), QFontMetricsF(font(), this));
    return *layout_;
}

void LevelDiagram::resizeEvent(QResizeEvent *event)
{
    layout_.reset();
    QWidget::resizeEvent(event);
}

void LevelDiagram::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        layout_.reset();
    QWidget::changeEvent(event);
}

LevelColors LevelDiagram::colors() const
{
    return levelColors(palette().color(QPalette::Text), palette().color(QPalette::Base));
}

void LevelDiagram::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    layout_ = drawLevels(painter, QRectF(rect()), spectrum_, highlighted_, colors());
}

void LevelDiagram::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (const std::optional<int> line = lineAt(layout(), event->position())) {
        setHighlighted(line);
        emit lineClicked(*line);
    }
}

void LevelDiagram::mouseMoveEvent(QMouseEvent *event)
{
    setCursor(lineAt(layout(), event->position()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

bool LevelDiagram::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const LevelLayout &now = layout();
        QString text;
        if (const std::optional<int> line = lineAt(now, help->pos())) {
            text = describeLine(spectrum_, *line);
        } else if (const std::optional<int> level = levelAt(now, help->pos())) {
            const Module1::EnergyLevel &l = spectrum_.levels[static_cast<std::size_t>(*level)];
            text = QCoreApplication::translate("Ui::WindowLevels", "%1  Fz = %2  E = %3 Hz")
                       .arg(labelOf(l), fzText(l.m), QString::number(l.energy, 'f', 2));
        }
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

// --- WindowLevels ----------------------------------------------------------

WindowLevels::WindowLevels(DocumentModel &model, QWidget *parent) : QWidget(parent), model_(model)
{
    setObjectName(QStringLiteral("WindowLevels"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(model_.titled(tr("Energy Levels")));
    // Owned by the plot window it stays above it, as the other floating
    // windows do; not modal.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    resize(560, 480);

    diagram_ = new LevelDiagram(this);
    info_ = new QLabel(this);
    info_->setObjectName(QStringLiteral("LevelInfo"));
    info_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    save_ = new QPushButton(tr("Save Picture\u2026"), this);
    save_->setObjectName(QStringLiteral("SavePicture"));
    save_->setAutoDefault(false);
    print_ = new QPushButton(tr("Print\u2026"), this);
    print_->setObjectName(QStringLiteral("PrintPicture"));
    print_->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(info_, 1);
    buttons->addWidget(save_);
    buttons->addWidget(print_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    layout->addWidget(diagram_, 1);
    buttons->setContentsMargins(8, 0, 8, 0);
    layout->addLayout(buttons);

    // The context menu shows the window's own shortcuts without owning them:
    // Ctrl+S and Ctrl+P are handled by the window (see event()).
    auto *saveAction = new QAction(
        tr("Save Picture\u2026\t") + QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText),
        diagram_);
    saveAction->setObjectName(QStringLiteral("LevelsSavePicture"));
    auto *printAction = new QAction(
        tr("Print\u2026\t") + QKeySequence(QKeySequence::Print).toString(QKeySequence::NativeText),
        diagram_);
    printAction->setObjectName(QStringLiteral("LevelsPrint"));
    diagram_->addAction(saveAction);
    diagram_->addAction(printAction);
    diagram_->setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(saveAction, &QAction::triggered, this, &WindowLevels::savePicture);
    connect(printAction, &QAction::triggered, this, &WindowLevels::printPicture);
    connect(save_, &QPushButton::clicked, this, &WindowLevels::savePicture);
    connect(print_, &QPushButton::clicked, this, &WindowLevels::printPicture);
    connect(diagram_, &LevelDiagram::lineClicked, this, [this](int line) {
        showHighlighted();
        emit lineClicked(line);
    });
    // It follows the document's spectrum, and a line chosen here or in the
    // plot is highlighted in both.
    connect(this, &WindowLevels::lineClicked, &model_, [this](int line) { model_.setHighlighted(line); });
    connect(&model_, &DocumentModel::changed, this, &WindowLevels::follow);
    follow(DocumentModel::Inputs | DocumentModel::Highlight);
}

void WindowLevels::follow(DocumentModel::Changes what)
{
    if (what & DocumentModel::Inputs)
        setSpectrum(model_.solution()->exact);
    if (what & (DocumentModel::Inputs | DocumentModel::Highlight))
        highlightLine(model_.document().overlays.highlighted);
}

void WindowLevels::setSpectrum(const Module1::ExactSpectrum &spectrum)
{
    diagram_->setSpectrum(spectrum);
    showHighlighted();
}

const Module1::ExactSpectrum &WindowLevels::spectrum() const { return diagram_->spectrum(); }

void WindowLevels::highlightLine(std::optional<int> lineIndex)
{
    diagram_->setHighlighted(lineIndex);
    showHighlighted();
}

std::optional<int> WindowLevels::highlightedLine() const { return diagram_->highlighted(); }

void WindowLevels::showHighlighted()
{
    const std::optional<int> line = diagram_->highlighted();
    info_->setText(line ? describeLine(diagram_->spectrum(), *line) : QString());
}

bool WindowLevels::event(QEvent *event)
{
    // Claims Ctrl+S and Ctrl+P before any application-wide shortcut sees
    // them, so that in this window they save and print the diagram.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Save) || key->matches(QKeySequence::Print)) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void WindowLevels::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Save)) {
        savePicture();
        return;
    }
    if (event->matches(QKeySequence::Print)) {
        printPicture();
        return;
    }
    // Escape closes it, as it closes the line list.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void WindowLevels::savePicture()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QSize size = diagram_->size();
    if (size.isEmpty())
        return;
    // Drawn before the dialog runs, so it shows what the window showed when
    // the user asked.
    QImage picture(2 * size, QImage::Format_RGB32);
    if (picture.isNull())
        return;
    picture.fill(Qt::white);
    picture.setDotsPerMeterX(Plot::kPictureDotsPerMeter);
    picture.setDotsPerMeterY(Plot::kPictureDotsPerMeter);
    {
        QPainter painter(&picture);
        painter.scale(2, 2);
        painter.setFont(pictureFont(diagram_->font()));
        drawPicture(painter, QRectF(QPointF(0, 0), QSizeF(size)), diagram_->spectrum(), diagram_->highlighted(),
                    Plot::dateStamp(now));
    }
    const QString fileName =
        askSaveFileName(this, tr("Save Energy Levels"), tr("Energy Levels.png"),
                              tr("PNG image (*.png)"));
    if (fileName.isEmpty())
        return;
    const QString reason = Files::writeImage(picture, fileName);
    if (!reason.isEmpty())
        showMessage(this, tr("The energy levels could not be saved as \"%1\".\n\n%2")
                                    .arg(QDir::toNativeSeparators(fileName), reason));
}

void WindowLevels::printPicture()
{
    const QString stamp = Plot::dateStamp(QDateTime::currentDateTime());
    printOnePage(model_.program(), this, tr("Energy Levels"), tr("The energy levels"),
                 [&](QPainter &painter, const QRectF &page) {
                     // Laid out at the window's width and scaled to the page,
                     // so text, pens and spacing keep the proportions they
                     // have on screen: the top half of a portrait page, the
                     // whole of a landscape one.
                     const double width = std::max(1, diagram_->width());
                     const double scale = page.width() / width;
                     const double height = page.width() < page.height() ? page.height() / 2 : page.height();
                     painter.setClipRect(QRectF(0, 0, page.width(), page.height()));
                     painter.scale(scale, scale);
                     painter.setFont(pictureFont(diagram_->font()));
                     drawPicture(painter, QRectF(0, 0, width, height / scale), diagram_->spectrum(),
                                 diagram_->highlighted(), stamp);
                 });
}

}  // namespace Ui
