#pragma once

// JCAMP-DX 4.24, 5.x and 6.0 one-dimensional NMR spectra, simple or compound
// (##DATA TYPE=LINK). The first block that holds a one-dimensional ¹H
// spectrum is read; when there is none, the refusal names the most telling
// reason found (an FID, a 2D spectrum, another nucleus, a peak table, another
// kind of spectrum).

#include <string_view>

#include "measured/spectrum.h"

namespace Measured::detail {

ReadResult readJcamp(std::string_view bytes);

}  // namespace Measured::detail
