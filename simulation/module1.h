// The pure core of the closed forms: the spin systems, their inputs and the
// line list a closed form gives. solve() reads nothing but its arguments, so
// several spectra can be computed side by side and on any thread.
//
// Types follow the program's numeric model: Single is float (IEEE 754
// binary32), Integer is std::int64_t. Shifts are in ppm, couplings in Hz,
// MHZ in MHz; ppm x MHz = Hz.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Module1 {

enum class SpinSystem { AB, ABB, ABX, AAXX };

// The solver inputs, named and typed as the program has always named them.
struct Parameters {
    float CSA = 0, CSB = 0, CSX = 0;  // shifts, ppm
    float JCOUPLE = 0, JCOUPLEAX = 0, JCOUPLEBX = 0;  // couplings, Hz
    float JCOUPLEAAPRIME = 0, JCOUPLEXXPRIME = 0, JCOUPLEAXPRIME = 0;  // Hz
    std::int64_t MHZ = 0;  // spectrometer frequency, MHz
};

// The most lines a closed form gives (AA'XX').
inline constexpr std::int64_t kMaxLines = 20;

// A closed-form line list: lines 1..N, element 0 unused. x in Hz from 0 ppm
// at MHZ, y relative intensities (only ratios matter; y <= 0 or NaN is not
// drawn).
struct LineList {
    std::int64_t N = 0;
    std::array<float, kMaxLines + 1> x{};  // Hz from 0 ppm
    std::array<float, kMaxLines + 1> y{};  // relative intensities
    float CSD = 0;  // |A - B| in ppm from the ABB and ABX solvers; 0 from AB and AAXX
};

// The closed-form line list of a system (its closed form in the table of
// systems, simulation/systems.h).
LineList solve(SpinSystem system, const Parameters &parameters);

// The start-up values of the solver inputs (AB at 1 and 2 ppm, J 7 Hz,
// 60 MHz; X at 6 ppm; J(AA') = J(XX') = 13, J(AX') = 12 Hz).
Parameters defaultParameters();
inline constexpr float kDefaultSpecWidth = 8.0f;  // ppm

// The line break of the program's composed texts (a carriage return), and
// the name of the application bundle the update site offers as name + ".zip".
inline constexpr std::string_view kCR = "\r";
inline constexpr std::string_view kAppName = "Vesmarq.app";

// text with the program's CR line breaks as line feeds, for the desktop.
std::string withLineFeeds(std::string text);

}  // namespace Module1
