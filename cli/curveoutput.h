// The command line's curve outputs: --output FILE.jdx, and --curve with a
// .csv.
#pragma once

#include <QString>

#include "cli/arguments.h"
#include "document/document.h"

namespace Cli {

// Whether the request writes the document's curve rather than its lines.
inline bool writesCurve(const Request &request) { return request.kind == OutputKind::Jcamp || request.curve; }

// Writes the curve of the document (its zoom, or the designed view of the
// request's size) to request.output. Returns an empty text or why not.
QString writeCurveOutput(const Request &request, const Doc::Document &document, const Doc::Solution &solution);

}  // namespace Cli
