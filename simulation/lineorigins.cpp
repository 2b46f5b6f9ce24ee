#include "simulation/lineorigins.h"

namespace Module1 {

Nucleus nucleusOfLine(SpinSystem system, const Parameters &p, std::int64_t line)
{
    // NaN shifts compare false everywhere: they fall to the A side.
    const bool bAbove = p.CSB > p.CSA;
    switch (system) {
        case SpinSystem::AB:
            if (line <= 2)
                return bAbove ? Nucleus::B : Nucleus::A;
            return bAbove ? Nucleus::A : Nucleus::B;
        case SpinSystem::ABB:
            return line <= 4 ? Nucleus::A : Nucleus::B;
        case SpinSystem::ABX:
            if (line <= 4)
                return bAbove ? Nucleus::A : Nucleus::B;
            if (line <= 8)
                return bAbove ? Nucleus::B : Nucleus::A;
            return line == 13 ? Nucleus::Combination : Nucleus::X;
        case SpinSystem::AAXX:
            return line <= 10 ? Nucleus::A : Nucleus::X;
    }
    return Nucleus::A;
}

std::string_view nucleusName(Nucleus nucleus)
{
    switch (nucleus) {
        case Nucleus::A:
            return "A";
        case Nucleus::B:
            return "B";
        case Nucleus::X:
            return "X";
        case Nucleus::Combination:
            return "A+B\u2212X";
    }
    return "";
}

}  // namespace Module1
