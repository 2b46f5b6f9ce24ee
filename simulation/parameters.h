// The solver inputs by name: one table that the command line, the parameter
// files, the tests and the tools read, so a new input is added here once.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "simulation/module1.h"

namespace Module1 {

// One solver input: its name (that of its global) and where it lives in
// Parameters. Exactly one of single and integer is set.
struct ParameterField {
    std::string_view name;
    float Parameters::*single;
    std::int64_t Parameters::*integer;
    std::string_view unit;  // "ppm", "Hz" or "MHz"
};

inline constexpr std::array<ParameterField, 10> kParameterFields{{
    {"CSA", &Parameters::CSA, nullptr, "ppm"},
    {"CSB", &Parameters::CSB, nullptr, "ppm"},
    {"CSX", &Parameters::CSX, nullptr, "ppm"},
    {"JCOUPLE", &Parameters::JCOUPLE, nullptr, "Hz"},
    {"JCOUPLEAX", &Parameters::JCOUPLEAX, nullptr, "Hz"},
    {"JCOUPLEBX", &Parameters::JCOUPLEBX, nullptr, "Hz"},
    {"JCOUPLEAAPRIME", &Parameters::JCOUPLEAAPRIME, nullptr, "Hz"},
    {"JCOUPLEXXPRIME", &Parameters::JCOUPLEXXPRIME, nullptr, "Hz"},
    {"JCOUPLEAXPRIME", &Parameters::JCOUPLEAXPRIME, nullptr, "Hz"},
    {"MHZ", nullptr, &Parameters::MHZ, "MHz"},
}};

// The input of that name, or nullptr.
inline constexpr const ParameterField *parameterNamed(std::string_view name)
{
    for (const ParameterField &field : kParameterFields)
        if (field.name == name)
            return &field;
    return nullptr;
}

}  // namespace Module1
