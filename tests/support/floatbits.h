// Reading and comparing the IEEE-754 single bit patterns of the reference
// data in tests/data ("0x3f800000", or "NaN" for any NaN).
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace TestData {

inline float bitsToFloat(const std::string &hex)
{
    if (hex == "NaN")
        return std::numeric_limits<float>::quiet_NaN();
    return std::bit_cast<float>(static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16)));
}

// The value with its bit pattern, for failure messages.
inline std::string describe(float f)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.9g (0x%08x)", f, std::bit_cast<std::uint32_t>(f));
    return buf;
}

// Equal to the bit; any NaN matches any NaN.
inline bool sameBits(float got, float want)
{
    if (std::isnan(want))
        return std::isnan(got);
    return std::bit_cast<std::uint32_t>(got) == std::bit_cast<std::uint32_t>(want);
}

}  // namespace TestData
