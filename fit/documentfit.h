// A fit of a document's spin system: the problem its inputs pose, and the
// inputs the result gives. Plain C++: the command line and the window's
// worker thread both build their fits here.
#pragma once

#include <string>
#include <vector>

#include "document/document.h"
#include "fit/fit.h"
#include "plot/lineshape.h"

namespace Fit {

struct DocumentProblem {
    Problem problem;    // when error is empty
    std::string error;  // otherwise one sentence: why the document cannot be fitted
    Text::Message message{};  // the same sentence, for a window to word in the reader's language
};

// The document's system and the parameters a fit of it has (named as in
// named.h, at their start values), without ranges: what the window lists
// before a fit. Refused for inputs the solver cannot take.
DocumentProblem documentParameters(const Doc::Inputs &inputs, const Plot::LineShape &shape);

// The fit of the document's system from its inputs in shape (whose FWHM is
// the start width) over ranges (none: around the start's lines), freeing
// the parameters named (by the names of named.h; none: all). Refused for
// names the system does not have, and for inputs the solver cannot take.
DocumentProblem documentProblem(const Doc::Inputs &inputs, const Plot::LineShape &shape, std::vector<PpmRange> ranges,
                                const std::vector<std::string> &freeNames);

// The inputs with the fitted values of the result put in: the named inputs
// and the width in Hz.
Doc::Inputs fittedInputs(Doc::Inputs inputs, const Result &result);

}  // namespace Fit
