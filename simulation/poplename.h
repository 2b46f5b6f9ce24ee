// The Pople name of a spin system, derived from its shifts, couplings and
// frequency: "AB", "A3X2", "AA'XX'", "ABC" or, at a higher field, "AMX".
//
// - Groups of one shift whose couplings to every other group are the same
//   are magnetically equivalent: one letter, their nuclei counted as its
//   subscript (A3). Groups of one shift that couple differently to some
//   third group are chemically but not magnetically equivalent: one letter
//   with primes (A, A', A'').
// - Letters follow the shifts upwards: A is the lowest shift.
// - Two shifts are close when their distance in Hz at the model's frequency
//   is below 10 |J| between their groups (the largest where there are
//   several); close shifts, and whatever lies between them, take neighbouring
//   letters (A, B, C...). The runs of close shifts are spread over the
//   alphabet: A and X for two, A, M and X for three, A, M, R and X for four,
//   evenly beyond. So the name follows the field: AMX at 600 MHz may be ABC
//   at 60.
#pragma once

#include <string>
#include <vector>

#include "simulation/spinsystem.h"

namespace Module1 {

// One letter of a name: "A", "A'", "A3", "X'2"...
struct PopleLetter {
    char letter = 'A';
    int primes = 0;  // 0 for A, 1 for A', 2 for A''
    int count = 1;   // nuclei it stands for; a subscript where above 1
};

struct PopleName {
    std::string text;                  // plain text, subscripts as digits: "A3M2X2", "AA'BB'"
    std::vector<PopleLetter> letters;  // in the order of the name
    std::vector<int> letterOfGroup;    // per group of the model: its index in letters
};

PopleName popleName(const SpinModel &model);

// The plain text of one letter: "A", "A'", "A3", "A'2" (primes before the subscript).
std::string letterText(const PopleLetter &letter);

}  // namespace Module1
