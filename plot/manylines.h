// A spectrum of any number of lines (a custom system's exact lines, which
// are its spectrum) drawn like a closed-form line list: each line summed into
// the column it falls in, broadened by the slider's window, the tallest
// column 0.9 x baseline high, with the view's scale labels.
#pragma once

#include <span>
#include <vector>

#include "plot/lineshape.h"
#include "plot/renderer.h"
#include "simulation/spinsolver.h"

namespace Plot {

// The lines of an exact spectrum for the line-shape curves and for
// computeManyLines().
std::vector<SpectrumLine> linesOf(const std::vector<Module1::Transition> &lines);

// The spectrum of lines (Hz at mhz MHz) in view. A line above 0.1 in
// intensity that falls outside the surface raises the warning; as the lines
// have no numbers, element 1 of `outside` stands for all of them. Safe for
// every value of its arguments and on any thread.
Spectrum computeManyLines(std::span<const SpectrumLine> lines, double mhz, const View &view);

}  // namespace Plot
