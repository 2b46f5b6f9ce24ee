// Values read off the plot: the position of a clicked line and the distance
// between two positions, written on the plot (and so into pictures and
// prints), and what the pointer reads where it rests.
#pragma once

#include <optional>
#include <string>

#include "document/document.h"

class QPainter;

namespace Plot {

struct Scene;

// The colour marks are written in.
inline constexpr unsigned kMarkColour = 0x1f4e9a;

// A mark's text at a field of mhz MHz: "1.0000 ppm\n60.00 Hz" for a position,
// "7.00 Hz = 0.0233 ppm" for a distance.
std::string markText(const Doc::Mark &mark, double mhz);

// The ppm of the line drawn nearest to a horizontal pixel position, among
// the closed-form lines and the exact spectrum's where it is shown, if one
// lies within tolerance columns.
std::optional<double> linePpmNear(const Scene &scene, double column, double tolerance);

// The spectrum's height at a horizontal pixel position, in the lines'
// intensity units: the curve's value (per Hz) in a physical shape, the
// broadened column's in the designed one.
double heightAt(const Scene &scene, double column);

// The pointer's reading: "1.2345 ppm   74.07 Hz   height 0.512".
std::string readoutText(const Scene &scene, double column);
// The same text, for a window to word in the reader's language.
Text::Message readoutMessage(const Scene &scene, double column);

// The scene's marks over the spectrum, each centred on its position, in rows
// below the top so that none overlaps another.
void drawMarks(QPainter &painter, const Scene &scene, double baseline);

}  // namespace Plot
