// Where each line of an exact spectrum comes from, read from the pair of
// levels its strongest transition joins: which group of nuclei flips in it,
// and, for the named systems, the sub-spectrum it belongs to (the two ab
// sub-quartets and the X part of ABX, the line groups of AA'XX', the nucleus
// of AB and AB2). A level is known by its basis state of largest weight, so
// where the coupling mixes states strongly a line is put with the group its
// main basis states name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "simulation/exact.h"
#include "simulation/module1.h"
#include "simulation/spinsolver.h"

namespace Module1 {

// How many nuclei of each group are alpha in a level's label (see
// EnergyLevel::label), group by group in the model's order.
std::vector<int> alphaCounts(std::string_view label);

struct LineGroups {
    std::vector<std::string> names;  // the sub-spectra, in the order of the key
    std::vector<int> ofLine;         // per line of the spectrum: an index into names
};

// The lines of a spectrum of any spin system by the group whose nuclei flip
// most in each (the first of them where several flip as much).
LineGroups groupsByFlip(const SpinModel &model, const std::vector<EnergyLevel> &levels,
                        const std::vector<Transition> &lines);

// The lines of a named system's exact spectrum by sub-spectrum:
// - AB: A, B;   AB2: A, B (B and B' together);
// - ABX: "ab (X α)", "ab (X β)" (the two ab sub-quartets), "X", and
//   "combination" for a line where more than one nucleus flips;
// - AA'XX': "A (X αα, ββ)" and "X (A αα, ββ)" (the N lines and their
//   partners), "A (X αβ)" and "X (A αβ)" (the K and M sub-quartets), and
//   "combination".
LineGroups groupsOfNamed(SpinSystem system, const ExactSpectrum &exact);

// A line's transition as the line list names it: "ααβ → αββ", the lower
// level first; empty for a line index out of range.
std::string transitionName(const std::vector<EnergyLevel> &levels, const std::vector<Transition> &lines,
                           std::size_t line);

}  // namespace Module1
