// The parameters a fit can free, by the names the user gives them, for the
// four named systems and for a spin model given group by group. This is the
// one place that ties the names to the model: a named system's inputs
// (simulation/parameters.h: CSA, JCOUPLE, ...) and a model's groups ("A")
// and couplings ("A-X").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fit/fit.h"
#include "simulation/module1.h"
#include "simulation/spinsystem.h"

namespace Fit {

// The name of the line width (FWHM, Hz) among the parameters.
inline constexpr std::string_view kWidthName = "WIDTH";

// Each shift and coupling the named system reads, as the input's name (CSA,
// JCOUPLE, ...) bound to what it sets in the system's spin model
// (Module1::SystemInfo::spinModel of parameters), then WIDTH at widthHz. All
// free.
std::vector<Parameter> namedParameters(Module1::SpinSystem system, const Module1::Parameters &parameters,
                                       double widthHz);

// Each group's shift by the group's name ("A"), each listed coupling by the
// two names joined by a hyphen ("A-X"), then WIDTH at widthHz. All free.
std::vector<Parameter> modelParameters(const Module1::SpinModel &model, double widthHz);

// The model with the fit's estimates of its groups' shifts and its
// couplings put in (the names modelParameters gives them).
Module1::SpinModel fittedModel(Module1::SpinModel model, const Result &result);

// Frees the parameters named and locks the others; gives the names that
// are not among the parameters (empty: all known).
std::vector<std::string> freeOnly(std::vector<Parameter> &parameters, const std::vector<std::string> &names);

// The named system's inputs with the values of the fit's estimates that
// name an input (rounded to the inputs' single precision).
Module1::Parameters fittedInputs(Module1::Parameters parameters, const Result &result);

}  // namespace Fit
