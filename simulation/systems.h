// The four spin systems, each described once: how it is named where a user
// types or reads it, its closed form, which nucleus each of its lines belongs
// to, which inputs it takes and how the parameter window shows them. Every
// part of the program that treats the systems differently reads this table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "simulation/lineorigins.h"
#include "simulation/module1.h"
#include "simulation/spinsystem.h"

namespace Module1 {

// The closed forms (simulation/solvers.cpp) and the nuclei of their lines
// (simulation/lineorigins.cpp), one per system.
namespace ClosedForm {
LineList ab(const Parameters &p);    // 4 lines
LineList abb(const Parameters &p);   // 8 lines; sets CSD
LineList abx(const Parameters &p);   // 15 lines; sets CSD
LineList aaxx(const Parameters &p);  // 20 lines: the A half, then the same half about CSX
}  // namespace ClosedForm
namespace LineOrigin {
Nucleus ab(const Parameters &p, std::int64_t line);
Nucleus abb(const Parameters &p, std::int64_t line);
Nucleus abx(const Parameters &p, std::int64_t line);
Nucleus aaxx(const Parameters &p, std::int64_t line);
}  // namespace LineOrigin
// The nuclei of each system for the exact solver (simulation/systemmodels.cpp),
// each nucleus a group of its own (simulation/exact.h lists them): only the
// inputs the system reads go in.
namespace NamedModel {
SpinModel ab(const Parameters &p);
SpinModel abb(const Parameters &p);
SpinModel abx(const Parameters &p);
SpinModel aaxx(const Parameters &p);
}  // namespace NamedModel

// One input named on the plot's parameter line: "J(AB) 7 Hz".
struct NamedInput {
    std::string_view name;
    float Parameters::*input;
    std::string_view unit;
};

// Why a closed form may lie far from the exact spectrum.
enum class FarFromExact {
    Never,            // it is exact (AB)
    CombinationLine,  // the AB2 combination line
    XNear,            // the X part is not far from the others
};

struct SystemInfo {
    SpinSystem system;
    std::string_view name;   // as typed and stored: "AB", "ABB", "ABX", "AAXX"
    std::string_view label;  // as shown: the plot window's title is label + " NMR spectrum"
    LineList (*closedForm)(const Parameters &);
    // The nucleus line 1..N of the closed form mainly belongs to.
    Nucleus (*nucleusOfLine)(const Parameters &, std::int64_t line);
    std::int64_t lines;  // N of its line list
    // Its nuclei, shifts and couplings for the exact solver (simulation/exact.h).
    SpinModel (*spinModel)(const Parameters &);

    // Inputs it takes besides CSA, JCOUPLE and MHZ.
    bool usesB;  // CSB
    bool usesX;  // CSX
    // The shift the ratio readout compares CSA with: |CSA - it| x MHZ / JCOUPLE.
    float Parameters::*comparedShift;
    // The parameter window's three extra coupling fields: the input each one
    // holds (stored at the system's command; nullptr: not read by it) and
    // whether it is shown.
    std::array<float Parameters::*, 3> extraInputs;
    std::array<bool, 3> extraShown;

    // The parameter window's texts for it (UTF-8).
    std::string_view couplingCaption;               // the caption of JCOUPLE
    std::array<std::string_view, 3> extraCaptions;  // beside the extra fields ("" when hidden)
    std::string_view ratioPrefix;                   // the ratio readout's prefix
    std::string_view hint;                          // shown under its button while it is the default one
    // What each shift field holds, for its tooltip ("" when the field is hidden).
    std::string_view shiftA;  // CSA
    std::string_view shiftB;  // CSB
    std::string_view shiftX;  // CSX

    // The inputs the plot's parameter line names, in order.
    std::array<NamedInput, 6> named;
    std::size_t namedCount;

    // Where its closed form may lie far from the exact spectrum.
    FarFromExact farFromExact;
};

inline constexpr std::string_view kTitleSuffix = " NMR spectrum";

namespace detail {
using P = Parameters;
inline constexpr std::array<float P::*, 3> kPrimes{&P::JCOUPLEAAPRIME, &P::JCOUPLEXXPRIME, &P::JCOUPLEAXPRIME};
inline constexpr std::string_view kEnter = "(keyboard = enter)";
inline constexpr std::string_view kAbPrefix = "\u2206v/J = ";
}  // namespace detail

inline constexpr std::array<SystemInfo, 4> kSystems{{
    {SpinSystem::AB,
     "AB",
     "AB",
     ClosedForm::ab,
     LineOrigin::ab,
     4,
     NamedModel::ab,
     true,
     false,
     &detail::P::CSB,
     detail::kPrimes,
     {false, false, false},
     "AB Coupling Constant (Hz)",
     {"", "", ""},
     detail::kAbPrefix,
     detail::kEnter,
     "Shift of A (ppm)",
     "Shift of B (ppm)",
     "",
     {{{"A", &detail::P::CSA, "ppm"}, {"B", &detail::P::CSB, "ppm"}, {"J(AB)", &detail::P::JCOUPLE, "Hz"}}},
     3,
     FarFromExact::Never},
    {SpinSystem::ABB,
     "ABB",
     "ABB",
     ClosedForm::abb,
     LineOrigin::abb,
     8,
     NamedModel::abb,
     true,
     false,
     &detail::P::CSB,
     detail::kPrimes,
     {false, false, false},
     "AB Coupling Constant (Hz)",
     {"", "", ""},
     detail::kAbPrefix,
     detail::kEnter,
     "Shift of A or of the two B (ppm): the single A sits at the larger of the two shifts",
     "Shift of A or of the two B (ppm): the single A sits at the larger of the two shifts",
     "",
     {{{"A", &detail::P::CSA, "ppm"}, {"B", &detail::P::CSB, "ppm"}, {"J(AB)", &detail::P::JCOUPLE, "Hz"}}},
     3,
     FarFromExact::CombinationLine},
    {SpinSystem::ABX,
     "ABX",
     "ABX",
     ClosedForm::abx,
     LineOrigin::abx,
     15,
     NamedModel::abx,
     true,
     true,
     &detail::P::CSB,
     {nullptr, &detail::P::JCOUPLEAX, &detail::P::JCOUPLEBX},
     {false, true, true},
     "AB Coupling Constant (Hz)",
     {"", "AX", "BX"},
     "AB \u2206v/J = ",
     detail::kEnter,
     "Shift of A (ppm): of A and B, the one at the larger shift couples to X with J(AX)",
     "Shift of B (ppm): of A and B, the one at the larger shift couples to X with J(AX)",
     "Shift of X (ppm)",
     {{{"A", &detail::P::CSA, "ppm"},
       {"B", &detail::P::CSB, "ppm"},
       {"X", &detail::P::CSX, "ppm"},
       {"J(AB)", &detail::P::JCOUPLE, "Hz"},
       {"J(AX)", &detail::P::JCOUPLEAX, "Hz"},
       {"J(BX)", &detail::P::JCOUPLEBX, "Hz"}}},
     6,
     FarFromExact::XNear},
    {SpinSystem::AAXX,
     "AAXX",
     "AA'XX'",
     ClosedForm::aaxx,
     LineOrigin::aaxx,
     20,
     NamedModel::aaxx,
     false,
     true,
     &detail::P::CSX,
     detail::kPrimes,
     {true, true, true},
     "AX Coupling Constant (Hz)",
     {"AA'", "XX'", "AX'=A'X"},
     detail::kAbPrefix,
     detail::kEnter,
     "Shift of A and A' (ppm)",
     "",
     "Shift of X and X' (ppm)",
     {{{"A", &detail::P::CSA, "ppm"},
       {"X", &detail::P::CSX, "ppm"},
       {"J(AX)", &detail::P::JCOUPLE, "Hz"},
       {"J(AA')", &detail::P::JCOUPLEAAPRIME, "Hz"},
       {"J(XX')", &detail::P::JCOUPLEXXPRIME, "Hz"},
       {"J(AX')", &detail::P::JCOUPLEAXPRIME, "Hz"}}},
     6,
     FarFromExact::XNear},
}};

// The entry of a system; a value outside the enumeration gets the first.
inline constexpr const SystemInfo &systemInfo(SpinSystem system)
{
    const auto index = static_cast<std::size_t>(system);
    return kSystems[index < kSystems.size() ? index : 0];
}

// The system of that name (as typed: "AB", "ABB", "ABX", "AAXX"), if any.
inline constexpr std::optional<SpinSystem> systemNamed(std::string_view name)
{
    for (const SystemInfo &info : kSystems)
        if (info.name == name)
            return info.system;
    return std::nullopt;
}

// Every system's name or label in the table's order, joined: separator
// between them and lastSeparator before the last ("AB, ABB, ABX or AAXX").
std::string systemList(std::string_view SystemInfo::*text, std::string_view separator, std::string_view lastSeparator);

}  // namespace Module1
