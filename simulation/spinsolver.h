// The exact spectrum of a spin system (simulation/spinsystem.h): the spin
// Hamiltonian
//   H = sum_g nu_g Fz_g + sum_{g<h} J_gh F_g.F_h        (Hz)
// diagonalised in double precision, every coupling strong.
//
// A group of n magnetically equivalent spin-1/2 nuclei is one composite
// spin: its states split into total spins S = n/2, n/2 - 1, ... (down to 0
// or 1/2), S occurring C(n, n/2 - S) - C(n, n/2 - S - 1) times. H keeps each
// group's S and the total Fz, and F- keeps every S, so the solver takes one
// choice of S per group (a manifold, counted as often as it occurs) and
// within it one total Fz at a time. A3B2C2 thus needs blocks of at most 10
// states where its seven nuclei taken one by one would need 35.
//
// A lone nucleus absorbs at +nu: its alpha state (m = +1/2) has the energy
// +nu/2. Background: Pople, Schneider & Bernstein, High-resolution NMR
// (1959), ch. 6 and 10; Corio, Structure of High-Resolution NMR Spectra
// (1966), ch. 5 (composite particles).
#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <vector>

#include "simulation/spinsystem.h"

namespace Module1 {

// One eigenstate of H; `degeneracy` copies of it where a group's total spin
// occurs several times.
struct EnergyLevel {
    double energy = 0;  // Hz
    double m = 0;       // total Fz: +n/2 (all alpha) down to -n/2
    // The basis state with the largest weight, group by group in the model's
    // order, UTF-8: a lone nucleus "α" or "β"; a group of several its
    // alphas and betas in brackets, "(ααβ)", with its total spin where that
    // is not the highest, "(αβ S=0)". Separate nuclei read "αβα".
    std::string label;
    int degeneracy = 1;
};

// One line: the transition from level `upper` (total Fz m + 1) to level
// `lower` (m), at hz = energy(upper) - energy(lower). Transitions closer than
// 1e-6 Hz are one line at their intensity-weighted position, carrying the
// summed intensity and the level pair of the strongest among them.
struct Transition {
    double hz = 0;         // Hz from 0 ppm
    double ppm = 0;        // hz / MHz
    double intensity = 0;  // degeneracy x |<lower|F-|upper>|^2 / 2^(n-1): a lone nucleus gives 1
    int upper = 0;         // index into the levels
    int lower = 0;         // index into the levels
};

// One transition between two levels. A line gathers the transitions closer
// than 1e-6 Hz, several where levels or level differences coincide.
struct LevelTransition {
    int upper = 0;         // index into the levels (m + 1)
    int lower = 0;         // index into the levels (m)
    double intensity = 0;  // as Transition::intensity
    int line = 0;          // index into the lines
};

struct SpinSpectrum {
    enum class Status { Solved, Refused, Cancelled };
    Status status = Status::Refused;
    std::string error;  // why it was refused or cancelled; empty when solved
    int nuclei = 0;     // n; 0 unless solved
    // Grouped by m from +n/2 down to -n/2, each group from the highest energy
    // down; their degeneracies add up to 2^n.
    std::vector<EnergyLevel> levels;
    // Sorted by hz; lines below 1e-9 of the total intensity (n) are left out.
    std::vector<Transition> lines;
    // Every transition of those lines, in the order of the lines and within a
    // line by frequency; a transition below 1e-9 of the total intensity is
    // left out, so a line's transitions sum to its intensity but for those.
    std::vector<LevelTransition> transitions;
};

// How a long solution is followed and stopped. Both are looked at between
// two blocks, from the thread that runs the solver.
struct SolveControl {
    std::stop_token stop;                  // a stop request ends the solution (Status::Cancelled)
    std::function<void(double)> progress;  // the share done, 0..1, after each block; may be empty
    // A large system is solved on up to this many threads (1 or 2); the
    // result is the same either way.
    int threads = 2;
};

// The exact spectrum of the model, or a refusal naming what is wrong
// (problemOf) with nothing else in it. Reads nothing but its arguments; any
// number of solutions may run at once on different threads.
SpinSpectrum solveSpins(const SpinModel &model, const SolveControl &control = {});

}  // namespace Module1
