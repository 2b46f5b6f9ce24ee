// The line list as data: a CSV table and a JSON document.
#pragma once

#include <QByteArray>

#include "simulation/module1.h"

namespace Files {

// The model the closed-form solvers are, as the table names it.
inline constexpr char kClosedModel[] = "closed";

// The CSV table: the header "model,line,hz,ppm,intensity", then one row per
// line 1..N in the solver's order, zero intensities included:
// closed,I,x(I),x(I)/MHZ,y(I) with every float as floatText() writes it
// (ppm as ppmOf()). Lines end in "\n". N outside 0..20 is clamped.
QByteArray lineListCsv(const Module1::LineList &lines, std::int64_t mhz);

// The same as JSON: {"system": name, "parameters": {each input by name},
// "lines": [{"line", "hz", "ppm", "intensity"}, ...]}. JSON has no NaN or
// infinity: such a value is written as the text "nan", "inf" or "-inf".
QByteArray lineListJson(Module1::SpinSystem system, const Module1::Parameters &parameters,
                        const Module1::LineList &lines);

}  // namespace Files
