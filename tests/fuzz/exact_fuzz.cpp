// libFuzzer target: arbitrary bytes become a spin system and its parameters;
// the exact solver and its comparison with the closed form must neither
// crash, hang nor touch memory outside their buffers (built with
// AddressSanitizer and UndefinedBehaviorSanitizer), and what they return must
// hold together: finite numbers, 2^n levels, lines and transitions joining
// existing levels one m apart, the lines in order of frequency.
//
// Input layout (short inputs are padded with zeros): system selector (1 byte),
// the nine float parameters CSA, CSB, CSX, JCOUPLE, JCOUPLEAX, JCOUPLEBX,
// JCOUPLEAAPRIME, JCOUPLEXXPRIME, JCOUPLEAXPRIME (4 bytes each, raw IEEE
// bits), MHZ (8 bytes), all little-endian.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "simulation/exact.h"
#include "simulation/module1.h"
#include "tests/fuzz/bytereader.h"

namespace {

void check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Fuzz::ByteReader in(data, size);
    const auto system = static_cast<Module1::SpinSystem>(in.take<std::uint8_t>() % 4);
    Module1::Parameters p;
    p.CSA = in.take<float>();
    p.CSB = in.take<float>();
    p.CSX = in.take<float>();
    p.JCOUPLE = in.take<float>();
    p.JCOUPLEAX = in.take<float>();
    p.JCOUPLEBX = in.take<float>();
    p.JCOUPLEAAPRIME = in.take<float>();
    p.JCOUPLEXXPRIME = in.take<float>();
    p.JCOUPLEAXPRIME = in.take<float>();
    p.MHZ = in.take<std::int64_t>();

    const Module1::ExactSpectrum exact = Module1::solveExact(system, p);
    check(exact.levels.size() == (exact.spins == 0 ? 0u : std::size_t{1} << exact.spins));
    for (const Module1::EnergyLevel &level : exact.levels)
        check(std::isfinite(level.energy) && level.label.size() == 2 * static_cast<std::size_t>(exact.spins));
    for (std::size_t k = 0; k < exact.lines.size(); ++k) {
        const Module1::Transition &t = exact.lines[k];
        check(std::isfinite(t.hz) && std::isfinite(t.ppm) && std::isfinite(t.intensity) && t.intensity > 0);
        check(k == 0 || exact.lines[k - 1].hz < t.hz);
        check(t.upper >= 0 && t.lower >= 0 && static_cast<std::size_t>(t.upper) < exact.levels.size() &&
              static_cast<std::size_t>(t.lower) < exact.levels.size());
        check(exact.levels[static_cast<std::size_t>(t.upper)].m == exact.levels[static_cast<std::size_t>(t.lower)].m + 1);
    }
    for (std::size_t k = 0; k < exact.transitions.size(); ++k) {
        const Module1::LevelTransition &t = exact.transitions[k];
        check(std::isfinite(t.intensity) && t.intensity > 0);
        check(t.line >= 0 && static_cast<std::size_t>(t.line) < exact.lines.size() &&
              (k == 0 || exact.transitions[k - 1].line <= t.line));
        check(t.upper >= 0 && t.lower >= 0 && static_cast<std::size_t>(t.upper) < exact.levels.size() &&
              static_cast<std::size_t>(t.lower) < exact.levels.size());
        check(exact.levels[static_cast<std::size_t>(t.upper)].m == exact.levels[static_cast<std::size_t>(t.lower)].m + 1);
    }

    const std::optional<Module1::Comparison> c = Module1::compare(Module1::solve(system, p), exact);
    check(c.has_value() == !exact.lines.empty());
    if (c)
        check(std::isfinite(c->maxHz) && c->maxHz >= 0 && c->maxHz <= Module1::kMatchHz && c->maxPercent >= 0 &&
              c->maxPercent <= 100 + 1e-9);  // 100 % and a rounding
    return 0;
}
