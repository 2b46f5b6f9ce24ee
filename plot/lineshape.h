// Physical line shapes: a spectrum's lines broadened by a Lorentzian, a
// Gaussian or a pseudo-Voigt profile of a full width at half height in Hz,
// sampled on a grid of Hz, per pixel column, or at one position. Plain C++: no
// Qt here.
//
// Each profile has unit area, so a line's area equals its intensity and the
// curve's integral is the sum of the intensities. With the FWHM w:
//   Lorentzian  L(t) = (w / 2) / (pi (t^2 + w^2 / 4)),  peak 2 / (pi w)
//   Gaussian    G(t) = exp(-4 ln2 t^2 / w^2) 2 sqrt(ln2 / pi) / w,
//               peak 2 sqrt(ln2 / pi) / w
//   pseudo-Voigt  f L(t) + (1 - f) G(t) with both of the same w,
//               f the Lorentzian fraction 0..1
// (Günther, NMR Spectroscopy, 3rd ed., ch. 1; Ida, Ando & Toraya, J. Appl.
// Cryst. 33 (2000) 1311 for the pseudo-Voigt.)
//
// Accuracy: every value the curve functions return is the sum of the
// profiles to within 1e-7 of the curve of the lines' absolute intensities at
// that position or 1e-9 of the tallest line's peak, whichever is larger (in
// practice near 1e-9 for the Lorentzian), far out in the tails as at the
// peaks; the Gaussian is left out where it is below 1e-16 of its peak. So
// the area and the peak heights are kept to far better than 1e-6.
// Sums over many lines use a fast multipole method for the Lorentzian tails
// (Chebyshev interpolation of the far field, Fong & Darve, J. Comput. Phys.
// 228 (2009) 8712) and a recurrence for the Gaussian on uniform grids.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Plot {

// One line of a spectrum: its position in Hz from 0 ppm and its intensity,
// which becomes its area.
struct SpectrumLine {
    double hz = 0;
    double intensity = 0;
};

// Narrowest and widest line width, FWHM in Hz.
inline constexpr double kMinFwhmHz = 0.01;
inline constexpr double kMaxFwhmHz = 100;

struct LineShape {
    double fwhmHz = 1;              // full width at half height, Hz
    double lorentzianFraction = 1;  // 1 Lorentzian, 0 Gaussian, between: pseudo-Voigt
};

inline LineShape lorentzian(double fwhmHz) { return {fwhmHz, 1}; }
inline LineShape gaussian(double fwhmHz) { return {fwhmHz, 0}; }
inline LineShape pseudoVoigt(double fwhmHz, double lorentzianFraction) { return {fwhmHz, lorentzianFraction}; }

// Whether the width lies in kMinFwhmHz..kMaxFwhmHz and the fraction in 0..1.
// Every curve function gives nothing (an empty result, or 0) for a shape that
// is not valid.
bool isValid(const LineShape &shape);

// The profile of a line of unit area, offsetHz from its centre (1/Hz).
double profile(const LineShape &shape, double offsetHz);

// The height of that profile at its centre (1/Hz).
double peakHeight(const LineShape &shape);

// The curve at one position: the sum of every line's profile times its
// intensity. Lines that are not finite are left out, here and below.
double curveValue(std::span<const SpectrumLine> lines, const LineShape &shape, double hz);

// The most points sampleCurve() gives and samplePointCount() asks for.
inline constexpr std::size_t kMaxSamplePoints = std::size_t{1} << 23;

// How many points sample the window lowHz..highHz finely enough: at least 5
// per line width and at least one per pixel column (columns + 1, so that the
// columns' edges can be points), at most kMaxSamplePoints; 0 for a shape that
// is not valid or a window that is empty or not finite.
std::size_t samplePointCount(const LineShape &shape, double lowHz, double highHz, std::int64_t columns);

// The curve at firstHz + i (lastHz - firstHz) / (points - 1), i = 0..points-1
// (either direction; one point: at firstHz). Empty for an invalid shape, a
// bound that is not finite, or more than kMaxSamplePoints points.
std::vector<double> sampleCurve(std::span<const SpectrumLine> lines, const LineShape &shape, double firstHz,
                                double lastHz, std::size_t points);

// The curve within one pixel column.
struct ColumnRange {
    double low = 0;     // its lowest value within the column
    double high = 0;    // its highest value within the column
    double centre = 0;  // its value at the column's centre
};

// The widest surface columnRanges() reduces to, in columns.
inline constexpr std::int64_t kMaxColumns = std::int64_t{1} << 20;

// The curve per pixel column: column c (0..columns-1) spans leftHz + (c ..
// c + 1) (rightHz - leftHz) / columns, so an NMR plot passes the high Hz at
// its left edge. Drawn as one vertical stroke from low to high per column,
// joined to the neighbours, the outline shows every peak at its height and
// every valley at its depth, however narrow the lines are against the
// columns: the curve is sampled at the columns' edges and centres, at every
// line's position and at 5 points per width around each line, and each local
// maximum and minimum among the samples is refined to the true extreme.
// (Beyond half a width from every line each profile is convex, so the curve
// there has no other extremes.) Dips shallower than 1e-4 of the curve
// between lines closer than about one width may be missed. Empty for an
// invalid shape, columns outside 1..kMaxColumns, or bounds that are equal or
// not finite.
std::vector<ColumnRange> columnRanges(std::span<const SpectrumLine> lines, const LineShape &shape, double leftHz,
                                      double rightHz, std::int64_t columns);

// The same into out, whose memory is reused from call to call (for a window
// that repaints).
void columnRanges(std::span<const SpectrumLine> lines, const LineShape &shape, double leftHz, double rightHz,
                  std::int64_t columns, std::vector<ColumnRange> &out);

}  // namespace Plot
