// The teaching views of a scene: the kept spectra stacked above the live one,
// the lines coloured by the sub-spectrum they come from, and the first-order
// splitting trees over the multiplets. drawScene() calls them when the scene
// asks for them; pictures and prints go through it, so they show them too.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QString>

#include "plot/scene.h"
#include "simulation/linegroups.h"
#include "simulation/splittingtree.h"

class QPainter;

namespace Plot {

// The kept spectra (oldest at the top) and the live one (at the bottom) one
// above the other, each in its own band and on its own scale, each named at
// its left ("ABX 60 MHz"), all in the painter's ink; the scale under them.
// Returns the live spectrum as computed for the whole surface.
Spectrum drawStacked(QPainter &painter, const Scene &scene);

// The baseline of trace i of n in the stack (0 the live one, at the bottom)
// and the height its tallest column reaches above it.
struct StackBand {
    double baseline = 0;
    double height = 0;
};
StackBand stackBand(const View &view, std::size_t index, std::size_t count);

// The name of a trace in the stack: "ABX 60 MHz".
QString stackLabel(Module1::SpinSystem system, const Module1::Parameters &parameters);

// The sub-spectra of the scene's exact lines (its system's, see
// Module1::groupsOfNamed); empty without them.
Module1::LineGroups lineGroupsOf(const Scene &scene);

// The colour of sub-spectrum i; the last name of a named system
// ("combination") is grey.
unsigned groupColour(std::size_t index, std::size_t count, bool lastIsCombination);

// Per sub-spectrum, the column tops of its lines, broadened and scaled as
// the exact spectrum is drawn (exactTops), columns 0..canvaswidth.
std::vector<std::vector<double>> groupTops(const Scene &scene, const Spectrum &closed,
                                           const Module1::LineGroups &groups);

// Draws each column of each sub-spectrum in its colour, the tallest first,
// and gives the key's entries: colour and name of the sub-spectra drawn.
std::vector<std::pair<unsigned, QString>> drawGroups(QPainter &painter, const Scene &scene, const Spectrum &closed);

// What hovering at a horizontal position names: the exact line nearest to
// it within a few pixels, "ab (X α): αβα → ββα  1.234 ppm"; empty where none.
QString lineNameAt(const Scene &scene, double column);

// The first-order trees of the scene's system at its field (its nuclei as
// the exact solver takes them).
Module1::FirstOrderTrees treesOf(const Scene &scene);

// With the trees shown and the system first order, the lines rise only
// kTreeRoom of their height, leaving the upper part of the plot to the
// trees (the designed drawing; a physical shape keeps its height).
inline constexpr double kTreeRoom = 0.55;
void lowerForTrees(const Scene &scene, Spectrum &spectrum);

// Draws a tree over each multiplet, its foot above the multiplet's tallest
// column, one level per coupling; where the system is not first order, says
// so at the top of the plot.
void drawTrees(QPainter &painter, const Scene &scene, const Spectrum &closed);

}  // namespace Plot
