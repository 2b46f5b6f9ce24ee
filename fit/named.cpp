/*
 * Ties fit parameters to what they set in a spin model. For a named system, probe moves each named
 * input a little and records which group shifts and pair couplings change, so a parameter targets
 * exactly what its input feeds. For a spin model given group by group, each group's shift and each
 * listed coupling becomes a parameter directly. Both lists end with the width parameter.
 * fittedModel and fittedInputs go the other way: they match estimates by name and put their values
 * back into a model or into the named inputs.
 */
#include "fit/named.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "simulation/parameters.h"
#include "simulation/systems.h"

namespace Fit {
namespace {

// What input changes in the model: the groups whose shift and the pairs
// whose coupling differ once the input is moved a little. The system's
// spin model is the one place that says where each input goes.
Target probe(const Module1::SystemInfo &info, const Module1::Parameters &parameters, float Module1::Parameters::*input)
{
    const Module1::SpinModel model = info.spinModel(parameters);
    Module1::Parameters moved = parameters;
    // The step is a thousandth of the input's size but never below 1e-3, so an input at zero still
    // moves: 0 goes to 0.001, 250 to 250.25. Any group or pair fed by the input then differs by
    // exact comparison.
    moved.*input += std::max(std::abs(parameters.*input), 1.0f) * 1e-3f;
    const Module1::SpinModel other = info.spinModel(moved);
    Target target;
    // Only the groups both models have are compared, so groups that appear or vanish with the
    // input are left out of the target.
    const auto groups = static_cast<int>(std::min(model.groups.size(), other.groups.size()));
    for (int g = 0; g < groups; ++g)
        if (model.groups[static_cast<std::size_t>(g)].ppm != other.groups[static_cast<std::size_t>(g)].ppm)
            target.groups.push_back(g);
    for (int a = 0; a < groups; ++a)
        for (int b = a + 1; b < groups; ++b)
            if (model.coupling(a, b) != other.coupling(a, b))
                target.pairs.emplace_back(a, b);
    return target;
}

Parameter widthParameter(double widthHz)
{
    Parameter width;
    width.name = std::string(kWidthName);
    width.target.width = true;
    width.value = widthHz;
    return width;
}

}  // namespace

std::vector<Parameter> namedParameters(Module1::SpinSystem system, const Module1::Parameters &parameters,
                                       double widthHz)
{
    const Module1::SystemInfo &info = Module1::systemInfo(system);
    std::vector<Parameter> out;
    for (std::size_t i = 0; i < info.namedCount; ++i) {
        const auto input = info.named[i].input;
        const auto field = std::find_if(Module1::kParameterFields.begin(), Module1::kParameterFields.end(),
                                        [input](const Module1::ParameterField &f) { return f.single == input; });
        Target target = probe(info, parameters, input);
        // Inputs with no named field, or that move no shift or coupling at these values, are
        // dropped, so every parameter returned before WIDTH has a target.
        if (field == Module1::kParameterFields.end() || (target.groups.empty() && target.pairs.empty()))
            continue;
        out.push_back({std::string(field->name), std::move(target), static_cast<double>(parameters.*input), true});
    }
    out.push_back(widthParameter(widthHz));
    return out;
}

std::vector<Parameter> modelParameters(const Module1::SpinModel &model, double widthHz)
{
    std::vector<Parameter> out;
    for (std::size_t g = 0; g < model.groups.size(); ++g)
        out.push_back({model.groups[g].name, Target{{static_cast<int>(g)}, {}, false}, model.groups[g].ppm, true});
    for (const Module1::SpinCoupling &coupling : model.couplings) {
        const std::string name = model.groups[static_cast<std::size_t>(coupling.a)].name + "-" +
                                 model.groups[static_cast<std::size_t>(coupling.b)].name;
        out.push_back({name, Target{{}, {{coupling.a, coupling.b}}, false}, coupling.hz, true});
    }
    out.push_back(widthParameter(widthHz));
    return out;
}

Module1::SpinModel fittedModel(Module1::SpinModel model, const Result &result)
{
    // The estimates by name, the others at their values in the model; put
    // in as the fit puts in its values.
    Problem problem;
    problem.parameters = modelParameters(model, 1.0);
    // The parameters are rebuilt from the model itself, so their names match those modelParameters
    // gave the fit; a parameter with no estimate of that name keeps the model's value.
    std::vector<double> values;
    for (const Parameter &parameter : problem.parameters) {
        const auto estimate = std::find_if(result.estimates.begin(), result.estimates.end(),
                                           [&](const Estimate &e) { return e.name == parameter.name; });
        values.push_back(estimate != result.estimates.end() ? estimate->value : parameter.value);
    }
    problem.model = std::move(model);
    return modelWith(problem, values);
}

std::vector<std::string> freeOnly(std::vector<Parameter> &parameters, const std::vector<std::string> &names)
{
    std::vector<std::string> unknown;
    for (const std::string &name : names)
        if (std::none_of(parameters.begin(), parameters.end(), [&](const Parameter &p) { return p.name == name; }))
            unknown.push_back(name);
    // Every parameter is set, so one not named is locked even if it was free before; an unknown
    // name changes nothing and is only reported.
    for (Parameter &parameter : parameters)
        parameter.free = std::find(names.begin(), names.end(), parameter.name) != names.end();
    return unknown;
}

Module1::Parameters fittedInputs(Module1::Parameters parameters, const Result &result)
{
    // Estimates whose name parameterNamed does not find, or whose field has no single member,
    // leave the inputs as they are.
    for (const Estimate &estimate : result.estimates)
        if (const Module1::ParameterField *field = Module1::parameterNamed(estimate.name); field && field->single)
            parameters.*(field->single) = static_cast<float>(estimate.value);
    return parameters;
}

}  // namespace Fit
