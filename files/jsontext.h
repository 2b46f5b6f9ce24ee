// Pieces of hand-written JSON, so that keys keep their order and floats are
// written as their shortest round-trip text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "simulation/module1.h"

namespace Files {

// A float as a JSON number (negative zero as "-0.0", which JSON readers
// keep apart from 0), or as the text "nan", "inf" or "-inf".
std::string jsonFloat(float value);

// The same for a double.
std::string jsonDouble(double value);

// A JSON string of plain printable ASCII (names and keys): quoted, with "
// and \ escaped.
std::string jsonString(std::string_view text);

// {"CSA": ..., ..., "MHZ": ...}, in the order of the parameter table.
std::string jsonParameters(const Module1::Parameters &parameters);

}  // namespace Files
