// The exact spectrum of one of the four named systems: its nuclei as the
// table of systems builds them (SystemInfo::spinModel, simulation/systems.h)
// solved by the general solver (simulation/spinsolver.h), every coupling
// strong, with the same inputs and the same assignment of shifts and
// couplings to the nuclei as the closed forms of solve(). Beside the
// spectrum it gives the energy levels and, for each line, the pair of levels
// it joins, and it measures how far a closed-form line list is from the
// exact one.
//
// Nuclei, in the order of the level labels (each its own group, so a level
// is labelled by one letter per nucleus):
//   AB      A (CSA), B (CSB); J(AB) = JCOUPLE.
//   ABB     A (the larger of CSA and CSB), B, B' (the smaller);
//           J(AB) = J(AB') = JCOUPLE, J(BB') = 0 (it does not show).
//   ABX     A (CSA), B (CSB), X (CSX); J(AB) = JCOUPLE; the one of A and
//           B at the larger shift couples to X with JCOUPLEAX, the other
//           with JCOUPLEBX (A where they are equal).
//   AAXX    A, A' (CSA), X, X' (CSX); J(AX) = J(A'X') = JCOUPLE,
//           J(AX') = J(A'X) = JCOUPLEAXPRIME, J(AA') = JCOUPLEAAPRIME,
//           J(XX') = JCOUPLEXXPRIME.
// nu_i = shift x MHZ.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "simulation/module1.h"
#include "simulation/spinsolver.h"

namespace Module1 {

struct ExactSpectrum {
    SpinSystem system = SpinSystem::AB;
    int spins = 0;  // n; 0 when the inputs are out of range
    // 2^n levels, grouped by m from +n/2 down to -n/2, each group from the
    // highest energy down.
    std::vector<EnergyLevel> levels;
    // Sorted by hz; lines below 1e-9 of the total intensity (n) are left out.
    std::vector<Transition> lines;
    // Every transition of those lines, in the order of the lines and within a
    // line by frequency; a transition below 1e-9 of the total intensity is
    // left out, so a line's transitions sum to its intensity but for those.
    std::vector<LevelTransition> transitions;
};

// The exact spectrum. Every number in it is finite. Inputs out of range give
// an empty spectrum (spins 0, no levels, no lines): a shift, coupling or MHZ
// that is not finite, MHZ <= 0, or any Larmor frequency or coupling beyond
// kExactLimitHz.
ExactSpectrum solveExact(SpinSystem system, const Parameters &parameters);

inline constexpr double kExactLimitHz = kLimitHz;

// How a closed-form line list differs from the exact spectrum. The drawn
// closed-form lines (finite position, intensity > 0) and the exact lines are
// scaled to the same total intensity and lines below 1e-5 of the total left
// out; then the lines are paired in order of frequency, a line with a line or
// with a run of lines on the other side where the exact spectrum splits a
// closed-form line (all within kSplitHz), never more than kMatchHz apart, so
// that as many lines pair up, as closely, as possible.
struct Comparison {
    enum class Cause {
        None,                 // the differences are small
        XNear,                // ABX, AA'XX': X is not far from A and B
        CombinationLine,      // ABB: the combination line the closed form leaves out
        ClosedFormUndefined,  // the closed form gives 0/0 for some intensity
    };
    double maxHz = 0;           // the largest distance of a line from its partner, Hz, of
                                // the lines of at least kLargePercent of the total and
                                // a tenth of the partner's intensity
    double maxPercent = 0;      // the largest intensity difference of a pairing, or
                                // intensity of a line left unpaired, in % of the total
    Cause cause = Cause::None;  // named when the differences are large
};

inline constexpr double kMatchHz = 2.0;        // lines farther apart are different lines
inline constexpr double kSplitHz = 0.5;        // the widest split of one line
inline constexpr double kLargeHz = 0.05;       // a difference at or above either of
inline constexpr double kLargePercent = 0.05;  // these is large: more than rounding

// The differences between `closed` (from solve() for exact.system) and
// `exact`; nothing when the exact spectrum is empty.
std::optional<Comparison> compare(const LineList &closed, const ExactSpectrum &exact);

}  // namespace Module1
