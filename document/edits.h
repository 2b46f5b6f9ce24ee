// Changes to a document's inputs given by name, as the command line takes
// them: a system, solver inputs by name, the scan width and the line width.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/document.h"
#include "simulation/parameters.h"
#include "simulation/spinsystem.h"

namespace Doc {

// One solver input and its new value (single for a float input, integer for
// MHZ).
struct Assignment {
    const Module1::ParameterField *field = nullptr;
    float single = 0;
    std::int64_t integer = 0;
};

// A coupling between two groups of a custom system given by their names.
struct NamedCoupling {
    std::string a;
    std::string b;
    double hz = 0;
};

// Applied in this order: the system, a custom system of the spins given,
// each coupling by name, each assignment, the scan width, the line width,
// the line shape, its width in Hz and its mix.
struct Edits {
    std::optional<Module1::SpinSystem> system;
    // Not empty: a custom system of these groups, uncoupled, in place of the
    // system the inputs had.
    std::vector<Module1::SpinGroup> spins;
    // Each sets the coupling of two groups of the custom system, by name; one
    // naming a group the system does not have is left out
    // (unknownCoupling() finds it first).
    std::vector<NamedCoupling> couplings;
    std::vector<Assignment> assignments;
    std::optional<float> scanWidth;
    std::optional<std::int64_t> lineWidth;
    std::optional<LineShape> lineShape;
    std::optional<double> widthHz;
    std::optional<double> voigtMix;

    bool empty() const
    {
        return !system && spins.empty() && couplings.empty() && assignments.empty() && !scanWidth && !lineWidth &&
               !lineShape && !widthHz && !voigtMix;
    }
};

// inputs with the edits applied.
Inputs applied(const Edits &edits, Inputs inputs);

// The first of the edits' couplings that names a group the custom system
// they are applied to lacks (or that has no custom system), or nullptr.
const NamedCoupling *unknownCoupling(const Edits &edits, const Inputs &inputs);

}  // namespace Doc
