/*
 * Turns numbers into locale-independent text with std::to_chars, whose plain form gives the
 * shortest text that reads back to the same value, and converts line positions from hertz to ppm.
 */
#include "files/numbertext.h"

#include <charconv>
#include <cmath>

namespace Files {

std::string floatText(float value)
{
    if (std::isnan(value))
        return "nan";  // to_chars would keep the sign bit ("-nan")
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string doubleText(double value)
{
    if (std::isnan(value))
        return "nan";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string integerText(std::int64_t value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

float ppmOf(float hz, std::int64_t mhz)
{
    // Both operands become doubles first, so the quotient is rounded to a float only once.
    return static_cast<float>(static_cast<double>(hz) / static_cast<double>(mhz));
}

}  // namespace Files
