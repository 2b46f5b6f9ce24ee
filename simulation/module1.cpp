#include "simulation/module1.h"

#include <cstddef>

namespace Module1 {

void setDefaults()
{
    CR = "\r";
    appname = "Vesmarq.app";
    pf = 1;
    CSA = 1.0f;
    CSB = 2.0f;
    CSX = 6.0f;
    JCOUPLE = 7.0f;
    JCOUPLEAAPRIME = 13.0f;
    JCOUPLEXXPRIME = 13.0f;
    JCOUPLEAXPRIME = 12.0f;
    JCOUPLEAX = 0.0f;
    JCOUPLEBX = 0.0f;
    MHZ = 60;
    SPECWIDTH = 8.0f;
}

Parameters currentParameters()
{
    return {CSA, CSB, CSX, JCOUPLE, JCOUPLEAX, JCOUPLEBX, JCOUPLEAAPRIME, JCOUPLEXXPRIME, JCOUPLEAXPRIME, MHZ};
}

LineList currentLineList() { return {N, x, y, CSD}; }

namespace {

// Runs a solver on the globals and stores what it gives, exactly what the
// routine of that name has always written.
void solveGlobals(SpinSystem system, bool writesCSD)
{
    const LineList lines = solve(system, currentParameters());
    for (std::int64_t i = 1; i <= lines.N; ++i) {
        x[static_cast<std::size_t>(i)] = lines.x[static_cast<std::size_t>(i)];
        y[static_cast<std::size_t>(i)] = lines.y[static_cast<std::size_t>(i)];
    }
    N = lines.N;
    if (writesCSD)
        CSD = lines.CSD;
}

}  // namespace

void AB() { solveGlobals(SpinSystem::AB, false); }
void ABB() { solveGlobals(SpinSystem::ABB, true); }
void ABX() { solveGlobals(SpinSystem::ABX, true); }
void AAXX() { solveGlobals(SpinSystem::AAXX, false); }

}  // namespace Module1
