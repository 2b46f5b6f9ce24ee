/*
 * Keeps a spin model's groups and couplings and decides whether the exact solver can take it. The
 * model's methods count nuclei, append groups and read, replace or append couplings by pair in
 * either order. couplingMatrix and largestBlock derive from the same lists the solver's coupling
 * matrix and the size of its largest block. problemMessage tries its checks in a fixed order
 * (empty model, frequency, groups, couplings, then size) and returns the first message that
 * applies, empty when none does.
 */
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
    // Negative counts add nothing, and the 64-bit sum is capped at 2^30 so it fits an int and
    // still exceeds kMaxNuclei.
    return static_cast<int>(std::min<std::int64_t>(n, 1 << 30));
}

double SpinModel::coupling(int a, int b) const
{
    // Either order matches, so coupling(1, 0) finds a coupling stored as {0, 1}; the first listed
    // match wins.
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
    // Appended as given; the indices are not checked here but by problemMessage.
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
        // Both cells are written to keep the matrix symmetric; a pair listed twice ends with its
        // later value.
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
        // Clamped so an unchecked count cannot make the vectors huge; a count of 0 leaves the
        // product unchanged.
        const std::size_t n = static_cast<std::size_t>(std::clamp(g.count, 0, kMaxGroupCount));
        // Multiplying by (1 + ... + x^n) adds n to the degree: two single nuclei take [1] to [1,
        // 1] to [1, 2, 1], largest block 2.
        std::vector<double> next(counts.size() + n, 0.0);
        for (std::size_t i = 0; i < counts.size(); ++i)
            for (std::size_t k = 0; k <= n; ++k)
                next[i + k] += counts[i];
        counts = std::move(next);
    }
    const double largest = *std::max_element(counts.begin(), counts.end());
    // Capped at 1e18 before converting; an empty model keeps [1] and gives 1.
    return largest >= 1e18 ? static_cast<std::size_t>(1e18) : static_cast<std::size_t>(largest);
}

namespace {

std::string quoted(const SpinGroup &g) { return "\u201c" + g.name + "\u201d"; }

Text::Message groupProblem(const SpinModel &model)
{
    for (const SpinGroup &g : model.groups) {
        if (g.count < 1 || g.count > kMaxGroupCount)
            return VESMARQ_TR("Module1", "The group %1 has %2 nuclei; a group holds 1 to %3.")
                .arg(quoted(g))
                .arg(g.count)
                .arg(kMaxGroupCount);
        if (!std::isfinite(g.ppm))
            return VESMARQ_TR("Module1", "The shift of the group %1 is not a number.").arg(quoted(g));
        // Written as !(x <= limit) so a NaN product is refused too; at 400 MHz a shift of 1e10 ppm
        // is 4e12 Hz and refused.
        if (!(std::fabs(g.ppm * model.mhz) <= kLimitHz))
            return VESMARQ_TR("Module1", "The shift of the group %1 is beyond 10^12 Hz at this frequency.")
                .arg(quoted(g));
    }
    return {};
}

Text::Message couplingProblem(const SpinModel &model)
{
    const int g = static_cast<int>(model.groups.size());
    for (std::size_t k = 0; k < model.couplings.size(); ++k) {
        const SpinCoupling &c = model.couplings[k];
        if (c.a < 0 || c.b < 0 || c.a >= g || c.b >= g || c.a == c.b)
            return VESMARQ_TR("Module1",
                              "A coupling joins groups %1 and %2: it must join two different groups of the system.")
                .arg(c.a + 1)
                .arg(c.b + 1);
        // The lower index is named first, so a pair reads the same whichever order it was stored
        // in.
        const std::string first = quoted(model.groups[static_cast<std::size_t>(std::min(c.a, c.b))]);
        const std::string second = quoted(model.groups[static_cast<std::size_t>(std::max(c.a, c.b))]);
        if (!std::isfinite(c.hz) || !(std::fabs(c.hz) <= kLimitHz))
            return VESMARQ_TR("Module1", "The coupling between %1 and %2 is not a number or beyond 10^12 Hz.")
                .arg(first)
                .arg(second);
        // Compared with every earlier coupling in either order, so the second listing of a pair is
        // the one reported.
        for (std::size_t l = 0; l < k; ++l) {
            const SpinCoupling &d = model.couplings[l];
            if ((d.a == c.a && d.b == c.b) || (d.a == c.b && d.b == c.a))
                return VESMARQ_TR("Module1", "The coupling between %1 and %2 is given twice.").arg(first).arg(second);
        }
    }
    return {};
}

Text::Message sizeProblem(const SpinModel &model)
{
    const int n = model.nuclei();
    if (n > kMaxNuclei)
        return VESMARQ_TR("Module1", "The system has %1 nuclei; the exact solver takes at most %2.")
            .arg(n)
            .arg(kMaxNuclei);
    // Needed beside the nuclei limit: twelve separate nuclei reach 924 states, while sixteen in
    // two groups of eight give a largest block of only 9.
    const std::size_t block = largestBlock(model);
    if (block > static_cast<std::size_t>(kMaxBlockStates))
        return VESMARQ_TR(
                   "Module1",
                   "The system is too large for the exact solver: its largest block has %1 states, and at most %2 are "
                   "solved (%3 separate nuclei; nuclei in groups of equivalent ones go further, up to %4).")
            .arg(block)
            .arg(kMaxBlockStates)
            .arg(kMaxSeparateNuclei)
            .arg(kMaxNuclei);
    return {};
}

}  // namespace

Text::Message problemMessage(const SpinModel &model)
{
    if (model.groups.empty())
        return VESMARQ_TR("Module1", "The system has no nuclei.");
    if (!std::isfinite(model.mhz) || !(model.mhz > 0))
        return VESMARQ_TR("Module1", "The spectrometer frequency must be above 0 MHz.");
    // Only the first problem is reported: a bad group hides any bad coupling.
    if (Text::Message p = groupProblem(model); !p.empty())
        return p;
    if (Text::Message p = couplingProblem(model); !p.empty())
        return p;
    return sizeProblem(model);
}

std::string problemOf(const SpinModel &model) { return problemMessage(model).english(); }

}  // namespace Module1
