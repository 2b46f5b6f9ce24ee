/*
 * Turns a document's inputs into a spectrum and edits those inputs. problemOf checks the inputs
 * worst first. solve takes one of two paths: a named system gets the closed-form line list, the
 * exact spectrum and their comparison, while a custom system held in Inputs::custom goes to the
 * spin solver alone. customModel gives the custom model its field, so checks, solves and kept
 * copies all read parameters.MHZ. applied puts edits into inputs in a fixed order, and
 * unknownCoupling runs the same spin step first to find couplings that would be dropped.
 */
#include "document/document.h"

#include <algorithm>

#include "document/edits.h"

#include <array>
#include <cmath>
#include <utility>

#include "simulation/spinsolver.h"

namespace Doc {

// For a named system value_or yields a default model, which then carries only the field.
Module1::SpinModel customModel(const Inputs &inputs)
{
    Module1::SpinModel model = inputs.custom.value_or(Module1::SpinModel{});
    model.mhz = static_cast<double>(inputs.parameters.MHZ);
    return model;
}

std::string systemProblem(const Inputs &inputs) { return systemProblemMessage(inputs).english(); }

Text::Message systemProblemMessage(const Inputs &inputs)
{
    return inputs.custom ? Module1::problemMessage(customModel(inputs)) : Text::Message{};
}

namespace {

// Called only when inputs.custom is set, since the loop dereferences it. The solver's refusal
// outranks the shift check, so an unsolvable system with a far shift reports SystemNotSolvable.
Problem customProblemOf(const Inputs &inputs)
{
    if (!systemProblem(inputs).empty())
        return Problem::SystemNotSolvable;
    for (const Module1::SpinGroup &group : inputs.custom->groups)
        if (std::fabs(group.ppm) > kFarShift)
            return Problem::ShiftFarOutside;
    // Written as a negation so a NaN width, for which every comparison is false, is refused too.
    if (!(inputs.scanWidth > 0))
        return Problem::ScanWidthNotAbove0;
    return Problem::None;
}

// A custom system's exact spectrum in the form the named systems' takes;
// empty where the solver refuses it.
Module1::ExactSpectrum customSpectrum(const Inputs &inputs, const Module1::SolveControl &control)
{
    // Any status other than Solved, such as a stop through control, leaves a default
    // ExactSpectrum.
    Module1::SpinSpectrum solved = Module1::solveSpins(customModel(inputs), control);
    Module1::ExactSpectrum exact;
    if (solved.status != Module1::SpinSpectrum::Status::Solved)
        return exact;
    exact.spins = solved.nuclei;
    exact.levels = std::move(solved.levels);
    exact.lines = std::move(solved.lines);
    exact.transitions = std::move(solved.transitions);
    return exact;
}

}  // namespace

Problem problemOf(const Inputs &inputs)
{
    const Module1::Parameters &p = inputs.parameters;
    // Checked before the custom branch, so a custom system with a bad field reports
    // FrequencyNotAbove0 first.
    if (p.MHZ <= 0)
        return Problem::FrequencyNotAbove0;
    if (inputs.custom)
        return customProblemOf(inputs);
    const std::array<float, 9> values = {p.CSA,       p.CSB,       p.CSX,           p.JCOUPLE,       p.JCOUPLEAX,
                                         p.JCOUPLEBX, p.JCOUPLEAAPRIME, p.JCOUPLEXXPRIME, p.JCOUPLEAXPRIME};
    for (const float value : values)
        if (!std::isfinite(value))
            return Problem::ValueNotFinite;
    for (const float shift : {p.CSA, p.CSB, p.CSX})
        if (std::fabs(shift) > kFarShift)
            return Problem::ShiftFarOutside;
    if (!(inputs.scanWidth > 0))
        return Problem::ScanWidthNotAbove0;
    return Problem::None;
}

Solution solve(const Document &document, const Module1::SolveControl &control)
{
    const Inputs &inputs = document.inputs;
    Solution solution;
    if (inputs.custom) {
        solution.exact = customSpectrum(inputs, control);
        return solution;
    }
    solution.lines = Module1::solve(inputs.system, inputs.parameters);
    solution.exact = Module1::solveExact(inputs.system, inputs.parameters);
    solution.comparison = Module1::compare(solution.lines, solution.exact);
    return solution;
}

std::string_view lineShapeName(LineShape shape)
{
    switch (shape) {
        case LineShape::Lorentzian:
            return "lorentzian";
        case LineShape::Gaussian:
            return "gaussian";
        case LineShape::PseudoVoigt:
            return "voigt";
        case LineShape::Designed:
            // Designed breaks out to the shared return, which also gives "designed" for a value
            // outside the enumerators.
            break;
    }
    return "designed";
}

std::optional<LineShape> lineShapeNamed(std::string_view name)
{
    // The reverse of lineShapeName, found by trying each shape; the match is exact and
    // case-sensitive, so "Voigt" gives nullopt.
    for (const LineShape shape :
         {LineShape::Designed, LineShape::Lorentzian, LineShape::Gaussian, LineShape::PseudoVoigt})
        if (lineShapeName(shape) == name)
            return shape;
    return std::nullopt;
}

double closedFormScale(const Solution &solution)
{
    const Module1::LineList &lines = solution.lines;
    // N is clamped to 0..kMaxLines so a negative or oversized count cannot index past y, which is
    // read from index 1 to N.
    const auto count = static_cast<std::size_t>(std::clamp<std::int64_t>(lines.N, 0, Module1::kMaxLines));
    double total = 0;
    for (std::size_t i = 1; i <= count; ++i)
        total += lines.y[i];
    const int nuclei = solution.exact.spins;
    // Example: two nuclei and intensities summing to 4 give 0.5. No spins, or a zero or non-finite
    // total, give 1, so a custom system (N = 0) is left unscaled.
    return nuclei > 0 && total > 0 && std::isfinite(total) ? nuclei / total : 1.0;
}

void keep(Document &document, const Solution &solution)
{
    std::vector<KeptSpectrum> &kept = document.overlays.kept;
    KeptSpectrum spectrum{document.inputs.system, document.inputs.parameters, solution.lines, {}, {}};
    if (document.inputs.custom) {
        spectrum.custom = customModel(document.inputs);
        spectrum.customLines = solution.exact.lines;
    }
    kept.push_back(std::move(spectrum));
    // After one push the size is at most kMaxKept + 1, so this drops the single oldest entry from
    // the front.
    if (kept.size() > kMaxKept)
        kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(kMaxKept));
}

namespace {

// The index of the group of model named name, or -1.
int groupNamed(const Module1::SpinModel &model, const std::string &name)
{
    for (std::size_t i = 0; i < model.groups.size(); ++i)
        if (model.groups[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// The custom system of inputs with the edits' spins and couplings.
void applyCustom(const Edits &edits, Inputs &inputs)
{
    // Any spins replace the whole custom system with a fresh one, discarding earlier groups and
    // couplings.
    if (!edits.spins.empty()) {
        inputs.custom = Module1::SpinModel{};
        inputs.custom->groups = edits.spins;
    }
    for (const NamedCoupling &coupling : edits.couplings) {
        // Without a custom system both lookups give -1, so the coupling is dropped; a coupling of
        // a group with itself (a == b) is dropped too.
        const int a = inputs.custom ? groupNamed(*inputs.custom, coupling.a) : -1;
        const int b = inputs.custom ? groupNamed(*inputs.custom, coupling.b) : -1;
        if (a >= 0 && b >= 0 && a != b)
            inputs.custom->setCoupling(a, b, coupling.hz);
    }
}

}  // namespace

const NamedCoupling *unknownCoupling(const Edits &edits, const Inputs &inputs)
{
    // Only the spins are applied, and to a copy, so each coupling is checked against the groups it
    // will meet in applied() while inputs stays unchanged.
    Inputs edited = inputs;
    Edits spins;
    spins.spins = edits.spins;
    applyCustom(spins, edited);
    for (const NamedCoupling &coupling : edits.couplings)
        if (!edited.custom || groupNamed(*edited.custom, coupling.a) < 0 || groupNamed(*edited.custom, coupling.b) < 0)
            return &coupling;
    return nullptr;
}

Inputs applied(const Edits &edits, Inputs inputs)
{
    // Choosing a named system drops any custom one; spins given in the same edits then build a new
    // custom system.
    if (edits.system) {
        inputs.system = *edits.system;
        inputs.custom.reset();
    }
    applyCustom(edits, inputs);
    for (const Assignment &assignment : edits.assignments) {
        // The field holds a pointer to a float member in single or, when that is null, to the
        // integer member; the value is written through whichever is set.
        if (assignment.field->single)
            inputs.parameters.*assignment.field->single = assignment.single;
        else
            inputs.parameters.*assignment.field->integer = assignment.integer;
    }
    if (edits.scanWidth)
        inputs.scanWidth = *edits.scanWidth;
    if (edits.lineWidth)
        inputs.lineWidth = *edits.lineWidth;
    if (edits.lineShape)
        inputs.lineShape = *edits.lineShape;
    if (edits.widthHz)
        inputs.widthHz = *edits.widthHz;
    if (edits.voigtMix)
        inputs.voigtMix = *edits.voigtMix;
    // Done last because an assignment above may have changed MHZ.
    if (inputs.custom)
        inputs.custom->mhz = static_cast<double>(inputs.parameters.MHZ);
    return inputs;
}

}  // namespace Doc
