/*
 * Builds a fit Problem from a document's inputs and writes a fit Result back into inputs.
 * documentParameters picks the spin model and its parameter list. documentProblem builds on that,
 * restricts the free parameters to the names given and sets the ranges. fittedInputs copies the
 * fitted values and the width back. The problem counts only while error is empty.
 */
#include "fit/documentfit.h"

#include <algorithm>

#include "fit/named.h"
#include "simulation/spinsolver.h"
#include "simulation/systems.h"

namespace Fit {
namespace {

// From 20 Hz and ten widths above the highest line of the start down to as
// far below its lowest.
std::vector<PpmRange> aroundLines(const Module1::SpinModel &model, double widthHz)
{
    const Module1::SpinSpectrum solved = Module1::solveSpins(model);
    // No lines or no usable MHz gives no ranges, and the fit then refuses for want of a range.
    if (solved.lines.empty() || !(model.mhz > 0))
        return {};
    // Lines at 400 and 1200 Hz with a 1 Hz width at 400 MHz give a 30 Hz margin and 0.925 to 3.075
    // ppm.
    const double margin = 20 + 10 * widthHz;
    return {{(solved.lines.front().hz - margin) / model.mhz, (solved.lines.back().hz + margin) / model.mhz}};
}

std::string joined(const std::vector<Parameter> &parameters)
{
    std::string out;
    for (const Parameter &parameter : parameters)
        out += (out.empty() ? "" : ", ") + parameter.name;
    return out;
}

}  // namespace

DocumentProblem documentParameters(const Doc::Inputs &inputs, const Plot::LineShape &shape)
{
    DocumentProblem out;
    Problem &problem = out.problem;
    // A custom system is fitted group by group (A, A-X), a named one by its
    // inputs (CSA, JCOUPLE).
    problem.model =
        inputs.custom ? Doc::customModel(inputs) : Module1::systemInfo(inputs.system).spinModel(inputs.parameters);
    problem.shape = shape;
    // The model is refused before any parameters are listed, so problem.parameters stays empty on
    // error.
    if (Text::Message why = Module1::problemMessage(problem.model); !why.empty()) {
        out.error = why.english();
        out.message = std::move(why);
        return out;
    }
    problem.parameters = inputs.custom ? modelParameters(problem.model, shape.fwhmHz)
                                       : namedParameters(inputs.system, inputs.parameters, shape.fwhmHz);
    return out;
}

DocumentProblem documentProblem(const Doc::Inputs &inputs, const Plot::LineShape &shape, std::vector<PpmRange> ranges,
                                const std::vector<std::string> &freeNames)
{
    DocumentProblem out = documentParameters(inputs, shape);
    if (!out.error.empty())
        return out;
    Problem &problem = out.problem;
    if (!freeNames.empty()) {
        const std::vector<std::string> unknown = freeOnly(problem.parameters, freeNames);
        if (!unknown.empty()) {
            // The named message gets the label first, so the next two args fill the name and the
            // list in both wordings.
            out.message = inputs.custom ? VESMARQ_TR("Fit", "The custom system has no parameter %1 (it has %2).")
                                        : VESMARQ_TR("Fit", "The %1 system has no parameter %2 (it has %3).")
                                              .arg(std::string(Module1::systemInfo(inputs.system).label));
            out.message = std::move(out.message).arg(unknown.front()).arg(joined(problem.parameters));
            out.error = out.message.english();
            return out;
        }
    }
    // Given ranges are used as they are; only an empty list is replaced.
    problem.ranges = ranges.empty() ? aroundLines(problem.model, shape.fwhmHz) : std::move(ranges);
    return out;
}

Doc::Inputs fittedInputs(Doc::Inputs inputs, const Result &result)
{
    if (inputs.custom)
        *inputs.custom = fittedModel(*inputs.custom, result);
    else
        inputs.parameters = fittedInputs(inputs.parameters, result);
    const auto width = std::find_if(result.estimates.begin(), result.estimates.end(),
                                    [](const Estimate &estimate) { return estimate.name == kWidthName; });
    // Without a fitted width estimate the document's width is kept, and a fitted one is clamped to
    // the document's limits.
    if (width != result.estimates.end())
        inputs.widthHz = std::clamp(width->value, Doc::kMinWidthHz, Doc::kMaxWidthHz);
    return inputs;
}

}  // namespace Fit
