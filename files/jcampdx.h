// A simulated curve as data: a JCAMP-DX 5.01 NMR spectrum (##XYDATA in Hz,
// compressed DIFDUP or plain AFFN) and a CSV table. Plain C++: no Qt in the
// interface.
//
// JCAMP-DX: McDonald & Wilks, Appl. Spectrosc. 42 (1988) 151 (the format and
// its ASDF compression); Davies & Lampen, Appl. Spectrosc. 47 (1993) 1093
// (NMR spectra, ##.OBSERVE FREQUENCY and ##.SHIFT REFERENCE).
#pragma once

#include <cstddef>
#include <ostream>
#include <span>
#include <string>

namespace Files {

// The most points a JCAMP-DX file is written with (the reader's limit).
inline constexpr std::size_t kMaxJcampPoints = std::size_t{1} << 24;

// Equally spaced points of a curve: intensity[i] at firstHz + i (lastHz -
// firstHz) / (n - 1), Hz from 0 ppm, in either direction.
struct CurvePoints {
    std::span<const double> intensity;
    double firstHz = 0;
    double lastHz = 0;
};

// The header's texts. Line breaks and other control characters become
// spaces; each is cut to fit its line of at most 80 characters.
struct JcampHeader {
    std::string title;   // ##TITLE
    std::string date;    // ##LONG DATE, "YYYY/MM/DD HH:MM:SS"
    std::string origin;  // ##ORIGIN: the program that made the curve
    std::string owner;   // ##OWNER
};

enum class JcampForm {
    Compressed,  // DIFDUP: differences with repeat counts, a Y check on every line
    Plain,       // AFFN: the values in decimal, separated by spaces
};

struct JcampText {
    std::string text;   // the file, lines ending in "\n", when written
    std::string error;  // otherwise one sentence: why not
};

// The curve as a JCAMP-DX 5.01 NMR spectrum of ¹H at mhz MHz, X in Hz from
// high to low as NMR plots it (a curve given from low to high is turned
// round), the shift reference on its first point. X is written in whole
// units of XFACTOR, a power of ten at most a thousandth of the spacing; Y in
// whole units of YFACTOR, a billionth of the largest |intensity| (1 when all
// are 0). Read back, every point keeps its Hz to within 1e-12 relative and
// its intensity to within YFACTOR / 2. Refused, with nothing written: fewer
// than 2 or more than kMaxJcampPoints points (a spectrum needs a width), a
// bound or intensity that is not finite, equal bounds, mhz not above 0.
JcampText jcampDx(const CurvePoints &curve, double mhz, const JcampHeader &header, JcampForm form);

// The curve as CSV: the header "ppm,hz,intensity", then one row per point in
// the given order, ppm = hz / mhz, every number the shortest text that reads
// back to the same double. Written to out through a buffer. Returns false,
// writing nothing, when the curve or mhz cannot be written (as jcampDx
// refuses them, but one point is fine).
bool writeCurveCsv(std::ostream &out, const CurvePoints &curve, double mhz);

}  // namespace Files
