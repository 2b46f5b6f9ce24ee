// The line list as data: a CSV table and a JSON document.
#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

#include "measured/spectrum.h"
#include "simulation/exact.h"
#include "simulation/module1.h"

namespace Files {

// The model the closed-form solvers are, as the table names it.
inline constexpr char kClosedModel[] = "closed";
inline constexpr char kExactModel[] = "exact";
inline constexpr char kMeasuredModel[] = "measured";

// The CSV table: the header "model,line,hz,ppm,intensity", then one row per
// line 1..N in the solver's order, zero intensities included:
// closed,I,x(I),x(I)/MHZ,y(I) with every float as floatText() writes it
// (ppm as ppmOf()). Lines end in "\n". N outside 0..20 is clamped.
//
// Rows of other models follow when given: the exact spectrum,
// exact,I,hz,ppm,intensity with I from 1 in order of frequency and doubles as
// doubleText() writes them; a measured spectrum, measured,I,hz,ppm,intensity
// with I from 1 in the file's order, hz = ppm x the file's observe frequency
// ("nan" where the file gives none) and the intensity as the file gives it
// after ##YFACTOR.
QByteArray lineListCsv(const Module1::LineList &lines, std::int64_t mhz, const Module1::ExactSpectrum *exact = nullptr,
                       const Measured::Spectrum *measured = nullptr);

// Writes the same table to device as it is made, a buffer at a time (a
// measured spectrum's rows are never held whole). Returns an empty text or
// the device's reason.
QString writeLineListCsv(QIODevice &device, const Module1::LineList &lines, std::int64_t mhz,
                         const Module1::ExactSpectrum *exact = nullptr, const Measured::Spectrum *measured = nullptr);

// The same as JSON: {"system": name, "parameters": {each input by name},
// "lines": [{"line", "hz", "ppm", "intensity"}, ...]}. JSON has no NaN or
// infinity: such a value is written as the text "nan", "inf" or "-inf".
//
// With the exact spectrum it also holds "exact": [{"line", "hz", "ppm",
// "intensity", "upper", "lower"}...] (upper and lower index "levels") and
// "levels": [{"level", "energy" (Hz), "m", "label"}...].
QByteArray lineListJson(Module1::SpinSystem system, const Module1::Parameters &parameters,
                        const Module1::LineList &lines, const Module1::ExactSpectrum *exact = nullptr);

// A custom system's line list as JSON: "system" its Pople name,
// "parameters" {"MHZ"}, its "spins" and "couplings" as a parameter file
// writes them, "lines" empty (there is no closed form), and "exact" and
// "levels" as above, each level with its "degeneracy". The CSV of a custom
// system is lineListCsv() of an empty line list with the exact spectrum.
QByteArray customLineListJson(const Module1::SpinModel &model, std::int64_t mhz, const Module1::ExactSpectrum &exact);

}  // namespace Files
