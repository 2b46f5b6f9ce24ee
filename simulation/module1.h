// The program's shared state: every parameter of the spin system, the line
// list that a solver writes and the renderer reads, the geometry of the
// current drawing surface and a few texts. Windows and routines read and write
// these globals directly; nothing else is shared between them.
//
// Types follow the program's numeric model: Single is float (IEEE 754
// binary32), Integer is std::int64_t, String is std::string. Shifts and the
// scan width are in ppm, couplings in Hz, MHZ in MHz; ppm x MHz = Hz.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Module1 {

// Spin-system parameters.
inline float CSA = 0;             // shift of A, ppm
inline float CSB = 0;             // shift of B, ppm
inline float CSX = 0;             // shift of X, ppm
inline float CSD = 0;             // |A - B| (AA'XX': |A - X|), ppm
inline float JCOUPLE = 0;         // J(AB); J(AX) in AA'XX', Hz
inline float JCOUPLEAX = 0;       // J(AX) of ABX, Hz
inline float JCOUPLEBX = 0;       // J(BX) of ABX, Hz
inline float JCOUPLEAAPRIME = 0;  // J(AA') of AA'XX', Hz
inline float JCOUPLEXXPRIME = 0;  // J(XX') of AA'XX', Hz
inline float JCOUPLEAXPRIME = 0;  // J(AX') = J(A'X) of AA'XX', Hz
inline std::int64_t MHZ = 0;      // spectrometer frequency, MHz
inline float SPECWIDTH = 0;       // scan width spanning the drawing width, ppm
inline float s = 0;               // line width, slider steps 0..100

// Line list: lines 1..N, element 0 unused. x in Hz from 0 ppm at MHZ,
// y relative intensities (only ratios matter; y <= 0 or NaN is not drawn).
inline std::int64_t N = 0;
inline std::array<float, 21> x{};
inline std::array<float, 21> y{};

// Drawing state.
inline std::int64_t canvaswidth = 0;   // pixels
inline std::int64_t canvasheight = 0;  // pixels
inline std::int64_t pf = 0;            // pixel factor: 1 on screen
inline std::string psettings;          // printer set-up of this run

// Texts.
inline std::string CR;         // line break of composed texts (a carriage return)
inline std::string appname;    // "Vesmarq.app"
inline std::string version;    // set by about()
inline std::string websource;  // set by about()

// --- The pure core --------------------------------------------------------
// Spectra as values: solve() reads nothing but its arguments and writes no
// global, so several spectra can be computed side by side and on any thread.

enum class SpinSystem { AB, ABB, ABX, AAXX };

// The solver inputs, named and typed as the globals they are read from.
struct Parameters {
    float CSA = 0, CSB = 0, CSX = 0;  // shifts, ppm
    float JCOUPLE = 0, JCOUPLEAX = 0, JCOUPLEBX = 0;  // couplings, Hz
    float JCOUPLEAAPRIME = 0, JCOUPLEXXPRIME = 0, JCOUPLEAXPRIME = 0;  // Hz
    std::int64_t MHZ = 0;  // spectrometer frequency, MHz
};

// A closed-form line list: lines 1..N, element 0 unused, as in the globals.
struct LineList {
    std::int64_t N = 0;
    std::array<float, 21> x{};  // Hz from 0 ppm
    std::array<float, 21> y{};  // relative intensities
    float CSD = 0;  // |A - B| in ppm from the ABB and ABX solvers; 0 from AB and AAXX
};

// The closed-form line list of a system, to the bit what the global solvers
// below give for the same inputs.
LineList solve(SpinSystem system, const Parameters &parameters);

// The solver inputs as the globals hold them now, and storing a set of them
// in the globals.
Parameters currentParameters();
void setParameters(const Parameters &parameters);

// The start-up values of the solver inputs (AB at 1 and 2 ppm, J 7 Hz,
// 60 MHz; X at 6 ppm; J(AA') = J(XX') = 13, J(AX') = 12 Hz).
Parameters defaultParameters();
inline constexpr float kDefaultSpecWidth = 8.0f;  // ppm

// The line list as the globals hold it now (N as stored, CSD included).
LineList currentLineList();

// --- The globals' routines ----------------------------------------------

// text with the program's CR line breaks as line feeds, for the desktop.
std::string withLineFeeds(std::string text);

// Sets every start-up default (the opening handler's assignments): CR,
// appname, pf and the spin-system parameters. The drawing size, version and
// websource are set by their owners.
void setDefaults();

// The solvers over the globals: each reads the parameters above, writes
// x(1..N), y(1..N) and N (and CSD where noted) from solve(), and touches no
// element above N or element 0.
void AB();    // 4 lines
void ABB();   // 8 lines; writes CSD
void ABX();   // 15 lines; writes CSD
void AAXX();  // 20 lines: the A half, then the same half about CSX

}  // namespace Module1
