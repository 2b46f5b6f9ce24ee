// Runs a solver by the name the reference data and the test tools use.
#pragma once

#include <string_view>

#include "simulation/module1.h"

namespace TestData {

// "AB", "ABB", "ABX" or "AAXX"; false (and nothing run) for any other name.
inline bool runSolver(std::string_view system)
{
    if (system == "AB")
        Module1::AB();
    else if (system == "ABB")
        Module1::ABB();
    else if (system == "ABX")
        Module1::ABX();
    else if (system == "AAXX")
        Module1::AAXX();
    else
        return false;
    return true;
}

}  // namespace TestData
