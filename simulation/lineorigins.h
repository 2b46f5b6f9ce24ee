// Which nucleus each line of a closed-form line list belongs to, for tables
// that show the lines one by one.
#pragma once

#include <cstdint>
#include <string_view>

#include "simulation/module1.h"

namespace Module1 {

enum class Nucleus {
    A,
    B,
    X,
    Combination,  // a combination line of all three nuclei (ABX line 13)
};

// The nucleus line i (1..N of solve(system, parameters)) mainly belongs to,
// from the place the closed form gives it:
// - AB: lines 1, 2 (the upper pair) belong to the nucleus of the larger
//   shift, lines 3, 4 to the other; A when the shifts are equal.
// - ABB: lines 1..4 to the single nucleus A (placed at the larger shift),
//   5..8 to the pair B.
// - ABX: lines 1..4 (below the A-B centre) to the nucleus of the smaller of
//   CSA and CSB, 5..8 to the other (A 5..8 when equal); 9..12, 14 and 15 to
//   X; 13 is the combination line at A + B - X.
// - AA'XX': lines 1..10 to A, 11..20 to X.
Nucleus nucleusOfLine(SpinSystem system, const Parameters &parameters, std::int64_t line);

// "A", "B", "X" or "A+B\u2212X" (UTF-8).
std::string_view nucleusName(Nucleus nucleus);

}  // namespace Module1
