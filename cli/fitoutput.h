// The command line's --fit: the parameter set fitted to a measured spectrum,
// written to the .vesmarq --output, and the table of the fitted values.
#pragma once

#include <QString>

#include "cli/arguments.h"
#include "fit/fit.h"

namespace Cli {

// Fits the request's set to its --spectrum and writes the fitted set. Prints
// the table on standard output, or one line on standard error; returns the
// exit status: 0 written, 2 bad input, 3 the fit did not converge (nothing
// written), 1 the file could not be written or memory ran out.
int writeFitOutput(const Request &request);

// The table of a fit: a row per parameter (name, value, standard error,
// unit; "locked" or "undetermined" in place of an error), then the
// R-factor, the points, the iterations and the time.
QString fitTable(const Fit::Result &result);

}  // namespace Cli
