// The ppm axis of a plot at any zoom: ticks at steps of 1, 2 or 5 x 10^n ppm
// with a label centred on each major one, labels that never touch each other
// or the unit. Plain C++: the width of a text comes from a function, so the
// window passes its font's metrics and the tests a fake.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Plot {

struct AxisTick {
    double ppm = 0;
    double x = 0;  // pixels from the surface's left edge
    bool major = false;
};

struct AxisLabel {
    std::string text;   // "7.25", "-0.5", "0": the decimals the step needs
    double centre = 0;  // x of its tick
    double left = 0;    // centre - half its width
    double right = 0;   // centre + half its width
};

struct Axis {
    double step = 0;                // ppm between major ticks; 0 when there is no scale
    std::vector<AxisTick> ticks;    // from the left edge rightwards
    std::vector<AxisLabel> labels;  // from the left edge rightwards
    double unitLeft = 0;            // x where the unit's text begins
};

using TextWidth = std::function<double(std::string_view)>;

// The axis of a surface width pixels wide showing highPpm at its left edge
// down to lowPpm at its right edge, with the unit (unitWidth pixels wide,
// "ppm" and any space after it) flush with the right edge. The step is the
// smallest of 1, 2, 5 x 10^n ppm whose labels stand at least minGap pixels
// apart, and at least minGap from the surface's left edge and from the unit;
// a label that would come closer to an edge or the unit is left out (its
// tick stays). When that leaves fewer than two labels, the smallest larger
// step that gives two is taken, if any does. Minor ticks divide each step
// into 5 (steps 1 and 5) or 4 (step 2) where they stand at least 4 pixels
// apart. An empty axis (step 0, no ticks) for a range or width that is not
// finite and positive, or a width above 2^24.
Axis layoutAxis(double highPpm, double lowPpm, double width, const TextWidth &textWidth, double unitWidth,
                double minGap);

}  // namespace Plot
