#include "simulation/module1.h"

#include <cstddef>

namespace Module1 {

void setDefaults()
{
    CR = "\r";
    appname = "Vesmarq.app";
    pf = 1;
    setParameters(defaultParameters());
    SPECWIDTH = kDefaultSpecWidth;
}

Parameters defaultParameters()
{
    Parameters p;
    p.CSA = 1.0f;
    p.CSB = 2.0f;
    p.CSX = 6.0f;
    p.JCOUPLE = 7.0f;
    p.JCOUPLEAAPRIME = 13.0f;
    p.JCOUPLEXXPRIME = 13.0f;
    p.JCOUPLEAXPRIME = 12.0f;
    p.JCOUPLEAX = 0.0f;
    p.JCOUPLEBX = 0.0f;
    p.MHZ = 60;
    return p;
}

void setParameters(const Parameters &p)
{
    CSA = p.CSA;
    CSB = p.CSB;
    CSX = p.CSX;
    JCOUPLE = p.JCOUPLE;
    JCOUPLEAX = p.JCOUPLEAX;
    JCOUPLEBX = p.JCOUPLEBX;
    JCOUPLEAAPRIME = p.JCOUPLEAAPRIME;
    JCOUPLEXXPRIME = p.JCOUPLEXXPRIME;
    JCOUPLEAXPRIME = p.JCOUPLEAXPRIME;
    MHZ = p.MHZ;
}

std::string withLineFeeds(std::string text)
{
    for (char &c : text)
        if (c == '\r')
            c = '\n';
    return text;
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
