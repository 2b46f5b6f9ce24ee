#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "simulation/systems.h"

namespace Module1::NamedModel {

namespace {

// A model of the given nuclei at MHZ, each a group of its own, uncoupled.
SpinModel nuclei(const Parameters &p, std::initializer_list<std::pair<const char *, float>> shifts)
{
    SpinModel model;
    model.mhz = static_cast<double>(p.MHZ);
    for (const auto &[name, ppm] : shifts)
        model.addGroup({name, static_cast<double>(ppm), 1});
    return model;
}

// The larger and the smaller of CSA and CSB; neither finite where one is
// not (std::max and std::min would pass a NaN by).
std::pair<float, float> largerSmaller(const Parameters &p)
{
    if (!std::isfinite(p.CSA) || !std::isfinite(p.CSB))
        return {p.CSA + p.CSB, p.CSA + p.CSB};
    return {std::max(p.CSA, p.CSB), std::min(p.CSA, p.CSB)};
}

}  // namespace

SpinModel ab(const Parameters &p)
{
    SpinModel model = nuclei(p, {{"A", p.CSA}, {"B", p.CSB}});
    model.setCoupling(0, 1, p.JCOUPLE);
    return model;
}

SpinModel abb(const Parameters &p)
{
    const auto [a, b] = largerSmaller(p);
    SpinModel model = nuclei(p, {{"A", a}, {"B", b}, {"B'", b}});
    model.setCoupling(0, 1, p.JCOUPLE);
    model.setCoupling(0, 2, p.JCOUPLE);
    return model;
}

SpinModel abx(const Parameters &p)
{
    // A and B as typed, so that the level labels name the nuclei as the line
    // list does; of the two, the one at the larger shift couples to X with
    // J(AX), as in the closed form (NaN shifts fall to the A side).
    SpinModel model = nuclei(p, {{"A", p.CSA}, {"B", p.CSB}, {"X", p.CSX}});
    const bool bAbove = p.CSB > p.CSA;
    model.setCoupling(0, 1, p.JCOUPLE);
    model.setCoupling(0, 2, bAbove ? p.JCOUPLEBX : p.JCOUPLEAX);
    model.setCoupling(1, 2, bAbove ? p.JCOUPLEAX : p.JCOUPLEBX);
    return model;
}

SpinModel aaxx(const Parameters &p)
{
    SpinModel model = nuclei(p, {{"A", p.CSA}, {"A'", p.CSA}, {"X", p.CSX}, {"X'", p.CSX}});
    model.setCoupling(0, 1, p.JCOUPLEAAPRIME);
    model.setCoupling(2, 3, p.JCOUPLEXXPRIME);
    model.setCoupling(0, 2, p.JCOUPLE);
    model.setCoupling(1, 3, p.JCOUPLE);
    model.setCoupling(0, 3, p.JCOUPLEAXPRIME);
    model.setCoupling(1, 2, p.JCOUPLEAXPRIME);
    return model;
}

}  // namespace Module1::NamedModel
