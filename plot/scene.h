// Everything one plot shows, as a value: the line list in its view and what
// is drawn with it. The plot window, saved and printed pictures and the
// command line all draw a scene through drawScene(), so they show the same.
#pragma once

#include <cstdint>
#include <string>

#include "plot/renderer.h"
#include "simulation/module1.h"

class QPainter;

namespace Plot {

struct Scene {
    Module1::SpinSystem system = Module1::SpinSystem::AB;
    Module1::Parameters parameters;  // the inputs the lines were solved from
    Module1::LineList lines;         // the closed-form lines
    std::int64_t mhz = 0;            // MHz the lines' Hz are divided by
    View view;
    // One line at the top naming the system, MHz and the inputs in use.
    bool showParameters = false;
};

// That line: "ABX  60 MHz  A 1 ppm  B 2 ppm  X 6 ppm  J(AB) 7 Hz ...".
std::string parameterLine(const Scene &scene);

// The scene of the globals: their line list, MHZ and view.
Scene currentScene(Module1::SpinSystem system);

// Draws the scene with the painter's current colour and font on a surface
// already cleared. Returns the computed spectrum of the lines, which tells
// whether (and which) lines fall outside the plotted range.
Spectrum drawScene(QPainter &painter, const Scene &scene);

// The plot as the window shows it: clearSurface(), then drawScene().
Spectrum paintScene(QPainter &painter, const Scene &scene);

}  // namespace Plot
