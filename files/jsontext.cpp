/*
 * Builds JSON fragments by hand: numbers as their shortest text, non-finite ones quoted as text
 * because a JSON number cannot hold them, strings with only quote and backslash escaped, and the
 * parameter table as one object in table order.
 */
#include "files/jsontext.h"

#include <cmath>

#include "files/numbertext.h"
#include "simulation/parameters.h"

namespace Files {

std::string jsonFloat(float value)
{
    // "-0" reads as the integer 0 in many JSON readers (Qt's among them).
    if (value == 0 && std::signbit(value))
        return "-0.0";
    if (std::isfinite(value))
        return floatText(value);
    // Infinity, for example, comes out as "inf" with its quotes: a JSON string, not a number.
    return '"' + floatText(value) + '"';
}

std::string jsonDouble(double value)
{
    if (value == 0 && std::signbit(value))
        return "-0.0";
    if (std::isfinite(value))
        return doubleText(value);
    return '"' + doubleText(value) + '"';
}

std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

std::string jsonParameters(const Module1::Parameters &parameters)
{
    std::string out = "{";
    const char *separator = "";
    for (const Module1::ParameterField &field : Module1::kParameterFields) {
        out += separator;
        out += jsonString(field.name) + ": ";
        // A field whose single member pointer is set names a float member; any other field names
        // an integer member.
        out += field.single ? jsonFloat(parameters.*field.single) : integerText(parameters.*field.integer);
        separator = ", ";
    }
    out += '}';
    return out;
}

}  // namespace Files
