#pragma once

// Two-column text: one point a line, ppm then intensity, separated by blanks,
// a comma or a semicolon. Blank lines and lines that begin with '#' are
// skipped; the first other line may be a header (anything that is not two
// numbers). Every further line must be exactly two numbers.

#include <cstddef>
#include <string_view>

#include "measured/spectrum.h"

namespace Measured::detail {

// More than maxPoints points are refused (kMaxPoints but in tests).
ReadResult readTwoColumns(std::string_view bytes, std::size_t maxPoints = kMaxPoints);

}  // namespace Measured::detail
