// First-order splitting trees: each group's multiplet built one coupling at a
// time, the largest first, a coupling to n equivalent nuclei splitting every
// branch into n + 1 with binomial weights. They describe the spectrum only
// where it is first order: every coupled pair of groups at least
// kFirstOrderRatio times further apart (Hz) than their coupling.
#pragma once

#include <string>
#include <vector>

#include "simulation/spinsystem.h"

namespace Module1 {

inline constexpr double kFirstOrderRatio = 10;

// One level of a tree: the branches after one more coupling, their offsets
// from the group's shift (Hz), their weights (the branches of a level add up
// to 1) and the branch of the level above each comes from.
struct TreeLevel {
    std::string partner;  // the group coupled in
    double jHz = 0;
    int partnerCount = 0;  // the nuclei of that group: n + 1 branches each
    std::vector<double> offsetHz;
    std::vector<double> weight;
    std::vector<int> parent;  // into the previous level's branches; 0 for the first level
};

struct SplittingTree {
    std::string group;
    double centreHz = 0;  // the group's shift, Hz
    int count = 1;        // its nuclei
    std::vector<TreeLevel> levels;
};

struct FirstOrderTrees {
    bool firstOrder = false;
    // Where not first order: the closest pair, "A–B: ∆ν/J = 2.3" (UTF-8).
    std::string why;
    std::vector<SplittingTree> trees;  // one per group; empty where not first order
};

// Groups at the same shift coupled alike to every other group are one group
// (B and B' of AB2); the coupling between them does not show.
SpinModel mergeEquivalent(const SpinModel &model);

// The trees of a model's groups (merged as above), or why there are none.
FirstOrderTrees splittingTrees(const SpinModel &model);

// The lines at the foot of a tree: its last level with the branches that
// coincide (within 1e-9 Hz) summed, from low to high offset. A group coupled
// to nothing gives one line of weight 1 at offset 0.
struct TreeLine {
    double offsetHz = 0;
    double weight = 0;
};
std::vector<TreeLine> treeLines(const SplittingTree &tree);

}  // namespace Module1
