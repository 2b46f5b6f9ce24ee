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

// Sets every start-up default (the opening handler's assignments): CR,
// appname, pf and the spin-system parameters. The drawing size, version and
// websource are set by their owners.
void setDefaults();

// The solvers. Each reads the parameters above, writes x(1..N), y(1..N) and
// N, and touches no element above N or element 0.
void AB();    // 4 lines
void ABB();   // 8 lines; writes CSD
void ABX();   // 15 lines; writes CSD
void AAXX();  // 20 lines: the A half, then the same half about CSX

}  // namespace Module1
