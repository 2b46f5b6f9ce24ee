// Textbook cases the File menu offers under Examples: each a whole parameter
// set with a one-line explanation of what it shows.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "simulation/module1.h"

namespace Module1 {

struct Example {
    std::string_view name;         // the menu item's text
    std::string_view explanation;  // one line: what to look at (UTF-8)
    SpinSystem system;
    Parameters parameters;   // every input; those the system does not use keep the start-up values
    float scanWidth;         // ppm
    std::int64_t lineWidth;  // slider steps 0..100
};

namespace detail {

// The start-up parameters with the shifts, couplings and frequency given.
constexpr Parameters withValues(float csa, float csb, float csx, float j, float jax, float jbx, float jaa, float jxx,
                                float jaxPrime, std::int64_t mhz)
{
    Parameters p;
    p.CSA = csa;
    p.CSB = csb;
    p.CSX = csx;
    p.JCOUPLE = j;
    p.JCOUPLEAX = jax;
    p.JCOUPLEBX = jbx;
    p.JCOUPLEAAPRIME = jaa;
    p.JCOUPLEXXPRIME = jxx;
    p.JCOUPLEAXPRIME = jaxPrime;
    p.MHZ = mhz;
    return p;
}

}  // namespace detail

// Shifts in ppm, couplings in Hz. Every example fits the designed 800 x 600
// plot: its lines lie inside the scan width.
inline constexpr std::array<Example, 6> kExamples{{
    {"AB at 60 MHz", "\u2206v/J \u2248 1.7: a roofed quartet whose inner lines are the tallest", SpinSystem::AB,
     detail::withValues(1.0f, 1.2f, 6, 7, 0, 0, 13, 13, 12, 60), 2, 0},
    {"AB at 400 MHz", "the same two protons at \u2206v/J \u2248 11: nearly two first-order doublets", SpinSystem::AB,
     detail::withValues(1.0f, 1.2f, 6, 7, 0, 0, 13, 13, 12, 400), 2, 0},
    {"AB2 at 60 MHz", "one proton A and two equivalent protons B at \u2206v/J \u2248 1.7: eight lines", SpinSystem::ABB,
     detail::withValues(1.2f, 1.0f, 6, 7, 0, 0, 13, 13, 12, 60), 2, 0},
    {"ABX with a reversed sub-spectrum",
     "|J(AX) \u2212 J(BX)|/2 exceeds the A\u2013B separation: one ab quartet is reversed", SpinSystem::ABX,
     detail::withValues(1.0f, 1.05f, 6, 12, 10, -2, 13, 13, 12, 60), 8, 0},
    {"para-Disubstituted benzene", "AA'XX' (ortho 8.8, meta 2.3, para 0.4 Hz): two doublets with fine structure",
     SpinSystem::AAXX, detail::withValues(6.9f, 2, 8.2f, 8.8f, 0, 0, 2.3f, 2.3f, 0.4f, 60), 10, 0},
    {"A2X2 limit", "AA'XX' with J(AX) = J(AX'): two 1:2:1 triplets, as in X\u2013CH2\u2013CH2\u2013Y", SpinSystem::AAXX,
     detail::withValues(1.5f, 2, 4.0f, 7, 0, 0, 13, 13, 7, 60), 8, 0},
}};

}  // namespace Module1
