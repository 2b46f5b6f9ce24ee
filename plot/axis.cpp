#include "plot/axis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Plot {

namespace {

constexpr double kMinMinorSpacing = 4;
// Far more labels than any surface shows; a step that would give more is
// too small to consider.
constexpr double kMaxLabels = 1e5;
// The widest surface laid out, in pixels (as many labels as that could hold
// are still few enough to lay out at once).
constexpr double kMaxWidth = 1 << 24;

// m x mantissa x 10^exponent with the decimals the step needs (none from 1
// up); zero is "0", never "-0" or "0.0".
std::string labelText(double m, int mantissa, int exponent)
{
    if (m == 0)
        return "0";
    const int decimals = std::max(0, -exponent);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, m * mantissa * std::pow(10.0, exponent));
    return buffer;
}

struct Candidate {
    int mantissa = 1;
    int exponent = 0;
    double step() const { return mantissa * std::pow(10.0, exponent); }
};

}  // namespace

Axis layoutAxis(double highPpm, double lowPpm, double width, const TextWidth &textWidth, double unitWidth,
                double minGap)
{
    Axis axis;
    axis.unitLeft = width - unitWidth;
    const double span = highPpm - lowPpm;
    if (!std::isfinite(highPpm) || !std::isfinite(lowPpm) || !(span > 0) || !std::isfinite(span) || !(width > 0) ||
        !(width <= kMaxWidth) || !textWidth)
        return axis;
    const double gap = std::isfinite(minGap) ? std::max(minGap, 0.0) : 0.0;
    const double pixelsPerPpm = width / span;
    const auto xOf = [&](double ppm) { return (highPpm - ppm) * pixelsPerPpm; };
    const double leftLimit = gap;
    const double rightLimit = axis.unitLeft - gap;

    // The labels a step gives inside the limits, or none if two of them
    // come closer than the gap.
    const auto labelsOf = [&](const Candidate &c, std::vector<AxisLabel> &labels) {
        labels.clear();
        const double step = c.step();
        const double first = std::ceil(lowPpm / step);
        const double last = std::floor(highPpm / step);
        for (double m = last; m >= first; --m) {
            AxisLabel label;
            label.text = labelText(m, c.mantissa, c.exponent);
            label.centre = xOf(m * step);
            const double half = textWidth(label.text) / 2;
            label.left = label.centre - half;
            label.right = label.centre + half;
            if (label.left < leftLimit || label.right > rightLimit)
                continue;
            if (!labels.empty() && labels.back().right + gap > label.left)
                return false;
            labels.push_back(std::move(label));
        }
        return true;
    };

    std::vector<Candidate> candidates;
    const int smallest = static_cast<int>(std::floor(std::log10(span / kMaxLabels)));
    const int largest = static_cast<int>(std::ceil(std::log10(span))) + 1;
    for (int exponent = smallest; exponent <= largest; ++exponent)
        for (const int mantissa : {1, 2, 5})
            candidates.push_back({mantissa, exponent});

    std::vector<AxisLabel> labels;
    bool found = false;
    Candidate chosen;
    for (const Candidate &c : candidates) {
        // Too close for even the narrowest label.
        if (c.step() * pixelsPerPpm < gap + 1)
            continue;
        if (!labelsOf(c, labels))
            continue;
        if (!found) {
            found = true;
            chosen = c;
            axis.labels = labels;
        }
        if (axis.labels.size() >= 2)
            break;
        if (labels.size() >= 2) {
            chosen = c;
            axis.labels = labels;
            break;
        }
    }
    if (!found)
        return axis;
    axis.step = chosen.step();

    const int parts = chosen.mantissa == 2 ? 4 : 5;
    const double minor = axis.step / parts;
    const bool withMinor = minor * pixelsPerPpm >= kMinMinorSpacing;
    const double unit = withMinor ? minor : axis.step;
    const double first = std::ceil(lowPpm / unit);
    const double last = std::floor(highPpm / unit);
    for (double m = last; m >= first; --m) {
        const bool major = !withMinor || std::fmod(m, parts) == 0;
        // A major tick at exactly its label's ppm.
        const double ppm = major && withMinor ? (m / parts) * axis.step : m * unit;
        axis.ticks.push_back({ppm, xOf(ppm), major});
    }
    return axis;
}

}  // namespace Plot
