#pragma once

// JCAMP-DX 4.24, 5.x and 6.0 one-dimensional NMR spectra, simple or compound
// (##DATA TYPE=LINK). The first block that holds a one-dimensional ¹H
// spectrum is read; when there is none, the refusal names the most telling
// reason found (an FID, a 2D spectrum, another nucleus, a peak table, another
// kind of spectrum).

#include <cstddef>
#include <string_view>
#include <vector>

#include "measured/spectrum.h"

namespace Measured::detail {

// hashes, when given, holds the offset of every '#' in bytes, in order, as
// found while the file was read; otherwise they are searched for.
ReadResult readJcamp(std::string_view bytes, const std::vector<std::size_t> *hashes = nullptr);

}  // namespace Measured::detail
