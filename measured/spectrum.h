#pragma once

// Measured one-dimensional ¹H NMR spectra read from files: JCAMP-DX 4.24, 5.x
// and 6.0 (##XYDATA=(X++(Y..Y)) or the real page of ##NTUPLES, in AFFN or
// ASDF) and two-column text (ppm, intensity). Plain C++: no Qt here.
//
// The readers are strict: a file that is not a ¹H spectrum, or whose data are
// damaged in any way the format can tell, is refused with one sentence that
// says why, and nothing else is returned. Memory stays bounded by the input's
// size whatever its header claims.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/message.h"

namespace Measured {

// The most points a spectrum may have (16 Mi, 2^24).
inline constexpr std::size_t kMaxPoints = std::size_t{1} << 24;
// The largest file readSpectrumFile reads (512 MiB).
inline constexpr std::size_t kMaxFileBytes = std::size_t{512} << 20;
// Compressed data repeat a value any number of times (DUP), so a few bytes
// could stand for millions of points. A file is read only when its points
// are at most kMaxPointsPerByte for each of its bytes, or at most
// kPointsAnyFile (1 Mi) whatever its size: the memory a read takes stays a
// small multiple of the file's size.
inline constexpr std::size_t kMaxPointsPerByte = 8;
inline constexpr std::size_t kPointsAnyFile = std::size_t{1} << 20;

struct Spectrum {
    std::vector<double> ppm;        // chemical shift of each point, ppm, in file order
    std::vector<double> intensity;  // after ##YFACTOR, arbitrary units, in file order
    double observeMHz = 0;          // ##.OBSERVE FREQUENCY, MHz; 0 when the file gives none
    std::string title;              // ##TITLE; empty for two-column text
};

struct ReadResult {
    std::optional<Spectrum> spectrum;  // set when the file was read
    std::string error;                 // otherwise one sentence: why it was refused
    Text::Message message{};           // the same sentence, for the windows to word in the reader's language
    bool outOfMemory = false;          // the memory ran out while reading: not the file's fault
};

// The result that refuses a file for the reason given.
inline ReadResult refusal(Text::Message reason)
{
    ReadResult result;
    result.error = reason.english();
    result.message = std::move(reason);
    return result;
}

// Reads a spectrum from a file's contents: JCAMP-DX when its first line that
// is not blank or a $$ comment begins with "##", two-column text otherwise.
// Neither function throws: when memory runs out the result says so.
ReadResult readSpectrum(std::string_view bytes);

// Reads the file at path with readSpectrum; files over kMaxFileBytes are
// refused before they are read.
ReadResult readSpectrumFile(const std::string &path);

}  // namespace Measured
