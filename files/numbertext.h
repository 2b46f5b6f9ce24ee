// Numbers as the data files write them: independent of any locale, and floats
// as the shortest text that reads back to the same float.
#pragma once

#include <cstdint>
#include <string>

namespace Files {

// The shortest decimal text that reads back (correctly rounded, as strtod or
// std::from_chars read it) to exactly value: "1", "7.5", "0.1", "1e+10",
// "-0". Every NaN is written "nan", infinities "inf" and "-inf".
std::string floatText(float value);

// The same for a double: the shortest text that reads back to it.
std::string doubleText(double value);

// Plain decimal digits, with a leading "-" if negative.
std::string integerText(std::int64_t value);

// A line's position in ppm: hz / mhz evaluated in double and rounded to a
// float, as the program stores such a quotient.
float ppmOf(float hz, std::int64_t mhz);

}  // namespace Files
