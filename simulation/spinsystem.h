// A general system of spin-1/2 nuclei: groups of magnetically equivalent
// nuclei, each with a chemical shift and a count, the couplings between the
// groups and the spectrometer frequency. The exact solver
// (simulation/spinsolver.h) takes it, the Pople name (simulation/poplename.h)
// is derived from it, and the presets (simulation/spinpresets.h) are
// written in it.
//
// A group's nuclei are magnetically equivalent: one shift and the same
// coupling to every other nucleus. The coupling between the nuclei of one
// group does not show in the spectrum and is not part of the model.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "text/message.h"

namespace Module1 {

struct SpinGroup {
    std::string name;  // what the user calls it: "CH3", "H4", "A"
    double ppm = 0;    // chemical shift
    int count = 1;     // magnetically equivalent nuclei in it, 1..kMaxGroupCount
};

// The coupling between groups a and b (indices into SpinModel::groups), Hz.
struct SpinCoupling {
    int a = 0;
    int b = 0;
    double hz = 0;
};

struct SpinModel {
    std::vector<SpinGroup> groups;
    std::vector<SpinCoupling> couplings;  // each pair at most once; a pair not listed is not coupled
    double mhz = 60;                      // spectrometer frequency, MHz; ppm x MHz = Hz

    int nuclei() const;
    // The coupling between groups a and b, 0 where none is listed.
    double coupling(int a, int b) const;
    // Sets the coupling between groups a and b (a != b), replacing one listed.
    void setCoupling(int a, int b, double hz);
    // Appends a group and gives its index.
    int addGroup(SpinGroup group);
};

// What the exact solver takes.
inline constexpr int kMaxGroupCount = 12;      // nuclei in one group
inline constexpr int kMaxNuclei = 16;          // nuclei in all
inline constexpr int kMaxSeparateNuclei = 12;  // when each nucleus is a group of its own
inline constexpr int kMaxBlockStates = 924;    // the largest block of 12 separate nuclei (12 choose 6)
inline constexpr double kLimitHz = 1e12;       // the largest Larmor frequency or coupling

// Why the solver cannot take the model, as a sentence for the user; empty
// when it can. Checks the groups (count, finite shift), the couplings (pairs
// of distinct groups, each once, finite), the frequency (above 0), the
// Larmor frequencies and couplings against kLimitHz, and the size: at most
// kMaxNuclei nuclei and no block larger than kMaxBlockStates.
std::string problemOf(const SpinModel &model);
// The same sentence, for a window to word in the reader's language.
Text::Message problemMessage(const SpinModel &model);

// The number of states of the largest block the solver diagonalises: one
// total spin per group and one total Fz. 2^n for n nuclei at most, often far
// fewer when nuclei are grouped.
std::size_t largestBlock(const SpinModel &model);

// The couplings as a symmetric matrix over the groups, Hz (diagonal 0).
std::vector<std::vector<double>> couplingMatrix(const SpinModel &model);

}  // namespace Module1
