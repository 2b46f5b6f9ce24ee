// The four spin systems, each described once: how it is named where a user
// types or reads it, which inputs it takes and how the parameter window
// captions them. The parameter window, the command line, the data files, the
// tests and the tools all read this table.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "simulation/module1.h"

namespace Module1 {

struct SystemInfo {
    SpinSystem system;
    std::string_view name;   // as typed and stored: "AB", "ABB", "ABX", "AAXX"
    std::string_view label;  // as shown: the plot window's title is label + " NMR spectrum"
    void (*routine)();       // its solver over the globals (the pure one is solve())
    std::int64_t lines;      // N of its line list
    bool writesCSD;          // whether its solver sets CSD

    // Inputs it takes besides CSA, JCOUPLE and MHZ.
    bool usesB;            // CSB
    bool usesX;            // CSX
    bool usesAXCouplings;  // JCOUPLEAX and JCOUPLEBX
    bool usesPrimes;       // JCOUPLEAAPRIME, JCOUPLEXXPRIME and JCOUPLEAXPRIME

    // The parameter window's texts for it (UTF-8).
    std::string_view couplingCaption;  // the caption of JCOUPLE
    std::string_view secondCaption;    // beside the second extra coupling field ("" when hidden)
    std::string_view thirdCaption;     // beside the third extra coupling field ("" when hidden)
    std::string_view ratioPrefix;      // the ratio readout's prefix
    std::string_view hint;             // shown under its button while it is the default one
    // What each shift field holds, for its tooltip ("" when the field is hidden).
    std::string_view shiftA;  // CSA
    std::string_view shiftB;  // CSB
    std::string_view shiftX;  // CSX
};

inline constexpr std::string_view kTitleSuffix = " NMR spectrum";

inline constexpr std::array<SystemInfo, 4> kSystems{{
    {SpinSystem::AB, "AB", "AB", AB, 4, false, true, false, false, false, "AB Coupling Constant (Hz)", "", "",
     "\u2206v/J = ", "(keyboard = enter)", "Shift of A (ppm)", "Shift of B (ppm)", ""},
    {SpinSystem::ABB, "ABB", "ABB", ABB, 8, true, true, false, false, false, "AB Coupling Constant (Hz)", "", "",
     "\u2206v/J = ", "(keyboard = enter)",
     "Shift of A or of the two B (ppm): the single A sits at the larger of the two shifts",
     "Shift of A or of the two B (ppm): the single A sits at the larger of the two shifts", ""},
    {SpinSystem::ABX, "ABX", "ABX", ABX, 15, true, true, true, true, false, "AB Coupling Constant (Hz)", "AX", "BX",
     "AB \u2206v/J = ", "(keyboard = enter)",
     "Shift of A (ppm): of A and B, the one at the larger shift couples to X with J(AX)",
     "Shift of B (ppm): of A and B, the one at the larger shift couples to X with J(AX)", "Shift of X (ppm)"},
    {SpinSystem::AAXX, "AAXX", "AA'XX'", AAXX, 20, false, false, true, false, true, "AX Coupling Constant (Hz)", "XX'",
     "AX'=A'X", "\u2206v/J = ", "(keyboard = enter)", "Shift of A and A' (ppm)", "", "Shift of X and X' (ppm)"},
}};

inline constexpr const SystemInfo &systemInfo(SpinSystem system)
{
    return kSystems[static_cast<std::size_t>(system)];
}

// The system of that name (as typed: "AB", "ABB", "ABX", "AAXX"), if any.
inline constexpr std::optional<SpinSystem> systemNamed(std::string_view name)
{
    for (const SystemInfo &info : kSystems)
        if (info.name == name)
            return info.system;
    return std::nullopt;
}

}  // namespace Module1
