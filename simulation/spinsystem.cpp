#include "simulation/spinsystem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Module1 {

int SpinModel::nuclei() const
{
    std::int64_t n = 0;
    for (const SpinGroup &g : groups)
        n += std::max(g.count, 0);
    return static_cast<int>(std::min<std::int64_t>(n, 1 << 30));
}

double SpinModel::coupling(int a, int b) const
{
    for (const SpinCoupling &c : couplings)
        if ((c.a == a && c.b == b) || (c.a == b && c.b == a))
            return c.hz;
    return 0;
}

void SpinModel::setCoupling(int a, int b, double hz)
{
    for (SpinCoupling &c : couplings) {
        if ((c.a == a && c.b == b) || (c.a == b && c.b == a)) {
            c.hz = hz;
            return;
        }
    }
    couplings.push_back({a, b, hz});
}

int SpinModel::addGroup(SpinGroup group)
{
    groups.push_back(std::move(group));
    return static_cast<int>(groups.size()) - 1;
}

std::vector<std::vector<double>> couplingMatrix(const SpinModel &model)
{
    const std::size_t g = model.groups.size();
    std::vector<std::vector<double>> J(g, std::vector<double>(g, 0.0));
    for (const SpinCoupling &c : model.couplings) {
        if (c.a < 0 || c.b < 0 || static_cast<std::size_t>(c.a) >= g || static_cast<std::size_t>(c.b) >= g ||
            c.a == c.b)
            continue;
        J[static_cast<std::size_t>(c.a)][static_cast<std::size_t>(c.b)] = c.hz;
        J[static_cast<std::size_t>(c.b)][static_cast<std::size_t>(c.a)] = c.hz;
    }
    return J;
}

// The Fz blocks of a group of n spins of the highest total spin n/2 have
// one state each; those of every lower total spin are no larger, shifted by
// whole steps. So the largest block of the whole system is the largest
// coefficient of the product over the groups of (1 + x + ... + x^n).
std::size_t largestBlock(const SpinModel &model)
{
    std::vector<double> counts{1.0};
    for (const SpinGroup &g : model.groups) {
        const std::size_t n = static_cast<std::size_t>(std::clamp(g.count, 0, kMaxGroupCount));
        std::vector<double> next(counts.size() + n, 0.0);
        for (std::size_t i = 0; i < counts.size(); ++i)
            for (std::size_t k = 0; k <= n; ++k)
                next[i + k] += counts[i];
        counts = std::move(next);
    }
    const double largest = *std::max_element(counts.begin(), counts.end());
    return largest >= 1e18 ? static_cast<std::size_t>(1e18) : static_cast<std::size_t>(largest);
}

namespace {

std::string quoted(const SpinGroup &g) { return "\u201c" + g.name + "\u201d"; }

std::string groupProblem(const SpinModel &model)
{
    for (const SpinGroup &g : model.groups) {
        if (g.count < 1 || g.count > kMaxGroupCount)
            return "The group " + quoted(g) + " has " + std::to_string(g.count) + " nuclei; a group holds 1 to " +
                   std::to_string(kMaxGroupCount) + ".";
        if (!std::isfinite(g.ppm))
            return "The shift of the group " + quoted(g) + " is not a number.";
        if (!(std::fabs(g.ppm * model.mhz) <= kLimitHz))
            return "The shift of the group " + quoted(g) + " is beyond 10^12 Hz at this frequency.";
    }
    return {};
}

std::string couplingProblem(const SpinModel &model)
{
    const int g = static_cast<int>(model.groups.size());
    for (std::size_t k = 0; k < model.couplings.size(); ++k) {
        const SpinCoupling &c = model.couplings[k];
        if (c.a < 0 || c.b < 0 || c.a >= g || c.b >= g || c.a == c.b)
            return "A coupling joins groups " + std::to_string(c.a + 1) + " and " + std::to_string(c.b + 1) +
                   ": it must join two different groups of the system.";
        const std::string pair = quoted(model.groups[static_cast<std::size_t>(std::min(c.a, c.b))]) + " and " +
                                 quoted(model.groups[static_cast<std::size_t>(std::max(c.a, c.b))]);
        if (!std::isfinite(c.hz) || !(std::fabs(c.hz) <= kLimitHz))
            return "The coupling between " + pair + " is not a number or beyond 10^12 Hz.";
        for (std::size_t l = 0; l < k; ++l) {
            const SpinCoupling &d = model.couplings[l];
            if ((d.a == c.a && d.b == c.b) || (d.a == c.b && d.b == c.a))
                return "The coupling between " + pair + " is given twice.";
        }
    }
    return {};
}

std::string sizeProblem(const SpinModel &model)
{
    const int n = model.nuclei();
    if (n > kMaxNuclei)
        return "The system has " + std::to_string(n) + " nuclei; the exact solver takes at most " +
               std::to_string(kMaxNuclei) + ".";
    const std::size_t block = largestBlock(model);
    if (block > static_cast<std::size_t>(kMaxBlockStates))
        return "The system is too large for the exact solver: its largest block has " + std::to_string(block) +
               " states, and at most " + std::to_string(kMaxBlockStates) + " are solved (" +
               std::to_string(kMaxSeparateNuclei) +
               " separate nuclei; nuclei in groups of equivalent ones go further, up to " + std::to_string(kMaxNuclei) +
               ").";
    return {};
}

}  // namespace

std::string problemOf(const SpinModel &model)
{
    if (model.groups.empty())
        return "The system has no nuclei.";
    if (!std::isfinite(model.mhz) || !(model.mhz > 0))
        return "The spectrometer frequency must be above 0 MHz.";
    if (std::string p = groupProblem(model); !p.empty())
        return p;
    if (std::string p = couplingProblem(model); !p.empty())
        return p;
    return sizeProblem(model);
}

}  // namespace Module1
