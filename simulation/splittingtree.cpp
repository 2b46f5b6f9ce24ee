/*
 * Builds first-order multiplets as trees. splittingTrees merges equivalent groups with
 * mergeEquivalent and finds the coupled pair with the smallest shift difference over coupling.
 * Only when even that ratio is above kFirstOrderRatio does it build one tree per merged group with
 * treeOf, each level made by split from the one above. treeLines folds a tree's last level into
 * sorted lines.
 */
#include "simulation/splittingtree.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Module1 {
namespace {

double binomial(int n, int k)
{
    double value = 1;
    // Multiplicative form in doubles: for n 4 and k 2 it goes 1·3/1 = 3, then 3·4/2 = 6.
    for (int i = 1; i <= k; ++i)
        value = value * (n - k + i) / i;
    return value;
}

bool equivalent(const SpinModel &model, std::size_t a, std::size_t b)
{
    // Shifts must be exactly equal and couplings to every third group alike; the coupling between
    // a and b themselves is not compared.
    if (model.groups[a].ppm != model.groups[b].ppm)
        return false;
    for (std::size_t c = 0; c < model.groups.size(); ++c)
        if (c != a && c != b &&
            model.coupling(static_cast<int>(a), static_cast<int>(c)) !=
                model.coupling(static_cast<int>(b), static_cast<int>(c)))
            return false;
    return true;
}

// The next level: every branch of the last split by a coupling to n nuclei.
TreeLevel split(const TreeLevel *above, const std::string &partner, double j, int n)
{
    TreeLevel level{partner, j, n, {}, {}, {}};
    const std::size_t branches = above ? above->offsetHz.size() : 1;
    for (std::size_t b = 0; b < branches; ++b) {
        const double offset = above ? above->offsetHz[b] : 0.0;
        const double weight = above ? above->weight[b] : 1.0;
        for (int k = 0; k <= n; ++k) {
            // Offsets are centred on the branch above: n 2 with J 7 Hz gives -7, 0 and +7.
            level.offsetHz.push_back(offset + j * (k - n / 2.0));
            // Weights are 1/4, 1/2 and 1/4 for n 2, so each level sums to the weight of the level
            // above.
            level.weight.push_back(weight * binomial(n, k) / std::pow(2.0, n));
            level.parent.push_back(static_cast<int>(b));
        }
    }
    return level;
}

SplittingTree treeOf(const SpinModel &model, std::size_t g)
{
    SplittingTree tree{model.groups[g].name, model.groups[g].ppm * model.mhz, model.groups[g].count, {}};
    std::vector<std::size_t> partners;
    for (std::size_t h = 0; h < model.groups.size(); ++h)
        if (h != g && model.coupling(static_cast<int>(g), static_cast<int>(h)) != 0)
            partners.push_back(h);
    const auto j = [&](std::size_t h) { return model.coupling(static_cast<int>(g), static_cast<int>(h)); };
    std::stable_sort(partners.begin(), partners.end(),
                     [&](std::size_t a, std::size_t b) { return std::fabs(j(a)) > std::fabs(j(b)); });
    for (const std::size_t h : partners)
        tree.levels.push_back(split(tree.levels.empty() ? nullptr : &tree.levels.back(), model.groups[h].name, j(h),
                                    model.groups[h].count));
    return tree;
}

}  // namespace

SpinModel mergeEquivalent(const SpinModel &model)
{
    SpinModel merged;
    merged.mhz = model.mhz;
    std::vector<int> into(model.groups.size(), -1);
    for (std::size_t a = 0; a < model.groups.size(); ++a) {
        // The first earlier group found equivalent decides, and a goes wherever that group went.
        for (std::size_t b = 0; b < a && into[a] < 0; ++b)
            if (equivalent(model, a, b))
                into[a] = into[b];
        if (into[a] >= 0)
            merged.groups[static_cast<std::size_t>(into[a])].count += model.groups[a].count;
        else
            into[a] = merged.addGroup(model.groups[a]);
    }
    for (const SpinCoupling &c : model.couplings) {
        const int a = into[static_cast<std::size_t>(c.a)];
        const int b = into[static_cast<std::size_t>(c.b)];
        // Couplings inside one merged group are dropped; setCoupling lets a later coupling onto
        // the same merged pair overwrite an earlier one.
        if (a != b)
            merged.setCoupling(a, b, c.hz);
    }
    return merged;
}

FirstOrderTrees splittingTrees(const SpinModel &original)
{
    const SpinModel model = mergeEquivalent(original);
    FirstOrderTrees out;
    double worst = INFINITY;
    for (const SpinCoupling &c : model.couplings) {
        if (c.hz == 0)
            continue;
        const auto &a = model.groups[static_cast<std::size_t>(c.a)];
        const auto &b = model.groups[static_cast<std::size_t>(c.b)];
        // A at 7.0 ppm and B at 6.9 ppm, at 60 MHz with J 7 Hz, give 0.1·60/7, printed as 0.86.
        const double ratio = std::fabs((a.ppm - b.ppm) * model.mhz / c.hz);
        // Negated so that a NaN ratio is taken too; on a tie the first pair listed stays.
        if (!(ratio >= worst)) {
            worst = ratio;
            char number[32];
            std::snprintf(number, sizeof number, "%.2g", ratio);
            out.why = a.name + "\u2013" + b.name + ": \u2206\u03bd/J = " + number;
        }
    }
    out.firstOrder = worst > kFirstOrderRatio;  // no coupling: infinitely far
    if (out.firstOrder) {
        out.why.clear();
        for (std::size_t g = 0; g < model.groups.size(); ++g)
            out.trees.push_back(treeOf(model, g));
    }
    return out;
}

std::vector<TreeLine> treeLines(const SplittingTree &tree)
{
    if (tree.levels.empty())
        return {{0.0, 1.0}};
    const TreeLevel &last = tree.levels.back();
    std::vector<TreeLine> lines;
    for (std::size_t b = 0; b < last.offsetHz.size(); ++b)
        lines.push_back({last.offsetHz[b], last.weight[b]});
    std::sort(lines.begin(), lines.end(), [](const TreeLine &x, const TreeLine &y) { return x.offsetHz < y.offsetHz; });
    std::vector<TreeLine> merged;
    for (const TreeLine &line : lines) {
        // Compared with the last merged line, so two 7 Hz couplings giving -7, 0, 0 and +7 at 1/4
        // each become three lines, the middle one 1/2.
        if (!merged.empty() && std::fabs(merged.back().offsetHz - line.offsetHz) <= 1e-9)
            merged.back().weight += line.weight;
        else
            merged.push_back(line);
    }
    return merged;
}

}  // namespace Module1
