/*
 * Maps a line of a closed-form line list to the nucleus it mainly belongs to. Each system has its
 * own rule in LineOrigin, and nucleusOfLine picks it through the table of systems. nucleusName
 * then gives each Nucleus a printable name.
 */
#include "simulation/lineorigins.h"

#include "simulation/systems.h"

namespace Module1 {

// NaN shifts compare false everywhere: they fall to the A side.
namespace LineOrigin {

Nucleus ab(const Parameters &p, std::int64_t line)
{
    const bool bAbove = p.CSB > p.CSA;
    if (line <= 2)
        return bAbove ? Nucleus::B : Nucleus::A;
    return bAbove ? Nucleus::A : Nucleus::B;
}

Nucleus abb(const Parameters &, std::int64_t line) { return line <= 4 ? Nucleus::A : Nucleus::B; }

Nucleus abx(const Parameters &p, std::int64_t line)
{
    const bool bAbove = p.CSB > p.CSA;
    if (line <= 4)
        return bAbove ? Nucleus::A : Nucleus::B;
    if (line <= 8)
        return bAbove ? Nucleus::B : Nucleus::A;
    return line == 13 ? Nucleus::Combination : Nucleus::X;
}

Nucleus aaxx(const Parameters &, std::int64_t line) { return line <= 10 ? Nucleus::A : Nucleus::X; }

}  // namespace LineOrigin

Nucleus nucleusOfLine(SpinSystem system, const Parameters &parameters, std::int64_t line)
{
    return systemInfo(system).nucleusOfLine(parameters, line);
}

std::string_view nucleusName(Nucleus nucleus)
{
    static constexpr std::array<std::string_view, 4> names{"A", "B", "X", "A+B\u2212X"};
    const auto index = static_cast<std::size_t>(nucleus);
    // Indexes the names in enum order; a value past the four entries gives an empty view.
    return index < names.size() ? names[index] : std::string_view();
}

}  // namespace Module1
