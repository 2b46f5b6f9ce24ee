// Changes to a document's inputs given by name, as the command line takes
// them: a system, solver inputs by name, the scan width and the line width.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "document/document.h"
#include "simulation/parameters.h"

namespace Doc {

// One solver input and its new value (single for a float input, integer for
// MHZ).
struct Assignment {
    const Module1::ParameterField *field = nullptr;
    float single = 0;
    std::int64_t integer = 0;
};

// Applied in this order: the system, each assignment, the scan width, the
// line width, the line shape, its width in Hz and its mix.
struct Edits {
    std::optional<Module1::SpinSystem> system;
    std::vector<Assignment> assignments;
    std::optional<float> scanWidth;
    std::optional<std::int64_t> lineWidth;
    std::optional<LineShape> lineShape;
    std::optional<double> widthHz;
    std::optional<double> voigtMix;

    bool empty() const
    {
        return !system && assignments.empty() && !scanWidth && !lineWidth && !lineShape && !widthHz && !voigtMix;
    }
};

// inputs with the edits applied.
Inputs applied(const Edits &edits, Inputs inputs);

}  // namespace Doc
