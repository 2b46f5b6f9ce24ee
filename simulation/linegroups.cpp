#include "simulation/linegroups.h"

#include <initializer_list>

#include "simulation/systems.h"

namespace Module1 {
namespace {

constexpr std::string_view kAlpha = "\u03b1";
constexpr std::string_view kBeta = "\u03b2";

// Per group, alpha count of upper minus alpha count of lower; empty where the
// labels do not name the same number of groups.
std::vector<int> flips(const std::vector<EnergyLevel> &levels, const Transition &line)
{
    const auto valid = [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < levels.size(); };
    if (!valid(line.upper) || !valid(line.lower))
        return {};
    const std::vector<int> upper = alphaCounts(levels[static_cast<std::size_t>(line.upper)].label);
    const std::vector<int> lower = alphaCounts(levels[static_cast<std::size_t>(line.lower)].label);
    if (upper.size() != lower.size())
        return {};
    std::vector<int> delta(upper.size());
    for (std::size_t g = 0; g < upper.size(); ++g)
        delta[g] = upper[g] - lower[g];
    return delta;
}

// The change of the alpha count of a set of nuclei (mixing within the set
// leaves it alone: where two nuclei mix strongly, a label may name either).
int flipOf(const std::vector<int> &delta, std::initializer_list<std::size_t> nuclei)
{
    int sum = 0;
    for (const std::size_t g : nuclei)
        sum += g < delta.size() ? delta[g] : 0;
    return sum;
}

// The sub-spectrum of an ABX line: the ab part by X's state, or the X part.
int abxGroup(const std::vector<int> &delta, const std::vector<int> &lower)
{
    if (lower.size() != 3)
        return 3;
    const int ab = flipOf(delta, {0, 1});
    const int x = flipOf(delta, {2});
    if (ab == 1 && x == 0)
        return lower[2] == 1 ? 0 : 1;
    return ab == 0 && x == 1 ? 2 : 3;
}

// The sub-spectrum of an AA'XX' line: A or X part, the other pair's spins
// parallel (the N lines) or opposed (the K and M sub-quartets).
int aaxxGroup(const std::vector<int> &delta, const std::vector<int> &lower)
{
    if (lower.size() != 4)
        return 4;
    const int a = flipOf(delta, {0, 1});
    const int x = flipOf(delta, {2, 3});
    if (a == 1 && x == 0)
        return lower[2] + lower[3] == 1 ? 1 : 0;
    if (a == 0 && x == 1)
        return lower[0] + lower[1] == 1 ? 3 : 2;
    return 4;
}

}  // namespace

std::vector<int> alphaCounts(std::string_view label)
{
    std::vector<int> counts;
    bool inGroup = false;
    for (std::size_t i = 0; i < label.size();) {
        const std::string_view rest = label.substr(i);
        if (rest.front() == '(') {
            inGroup = true;
            counts.push_back(0);
            ++i;
        } else if (rest.front() == ')') {
            inGroup = false;
            ++i;
        } else if (rest.starts_with(kAlpha) || rest.starts_with(kBeta)) {
            const bool alpha = rest.starts_with(kAlpha);
            if (!inGroup)
                counts.push_back(0);
            counts.back() += alpha ? 1 : 0;
            i += kAlpha.size();
        } else {
            ++i;  // " S=0" and the like
        }
    }
    return counts;
}

LineGroups groupsByFlip(const SpinModel &model, const std::vector<EnergyLevel> &levels,
                        const std::vector<Transition> &lines)
{
    LineGroups out;
    for (const SpinGroup &group : model.groups)
        out.names.push_back(group.name);
    for (const Transition &line : lines) {
        const std::vector<int> delta = flips(levels, line);
        int best = 0;
        for (std::size_t g = 1; g < delta.size() && g < out.names.size(); ++g)
            if (delta[g] > delta[static_cast<std::size_t>(best)])
                best = static_cast<int>(g);
        out.ofLine.push_back(best);
    }
    return out;
}

LineGroups groupsOfNamed(SpinSystem system, const ExactSpectrum &exact)
{
    LineGroups out;
    switch (system) {
        case SpinSystem::AB:
        case SpinSystem::ABB:
            out.names = {"A", "B"};
            break;
        case SpinSystem::ABX:
            out.names = {"ab (X \u03b1)", "ab (X \u03b2)", "X", "combination"};
            break;
        case SpinSystem::AAXX:
            out.names = {"A (X \u03b1\u03b1, \u03b2\u03b2)", "A (X \u03b1\u03b2)", "X (A \u03b1\u03b1, \u03b2\u03b2)",
                         "X (A \u03b1\u03b2)", "combination"};
            break;
    }
    for (const Transition &line : exact.lines) {
        const std::vector<int> delta = flips(exact.levels, line);
        const std::vector<int> lower =
            delta.empty() ? std::vector<int>{} : alphaCounts(exact.levels[static_cast<std::size_t>(line.lower)].label);
        int group = 0;
        if (system == SpinSystem::ABX)
            group = abxGroup(delta, lower);
        else if (system == SpinSystem::AAXX)
            group = aaxxGroup(delta, lower);
        else  // AB, AB2: the nucleus or the pair whose spins flip most (A where as much)
            group = flipOf(delta, {0}) >= flipOf(delta, {1, 2}) ? 0 : 1;
        out.ofLine.push_back(group);
    }
    return out;
}

std::string transitionName(const std::vector<EnergyLevel> &levels, const std::vector<Transition> &lines,
                           std::size_t line)
{
    if (line >= lines.size())
        return {};
    const auto label = [&levels](int level) {
        return level >= 0 && static_cast<std::size_t>(level) < levels.size()
                   ? levels[static_cast<std::size_t>(level)].label
                   : std::string("?");
    };
    return label(lines[line].lower) + " \u2192 " + label(lines[line].upper);
}

}  // namespace Module1
