#include "simulation/poplename.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numeric>

namespace Module1 {

namespace {

using std::size_t;

constexpr double kSameHz = 1e-6;  // couplings closer than this are the same

// Disjoint sets over 0..n-1.
struct Sets {
    std::vector<size_t> parent;
    explicit Sets(size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), size_t{0}); }
    size_t root(size_t i)
    {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    }
    void join(size_t a, size_t b) { parent[root(a)] = root(b); }
};

// The groups of one shift, split into the elements of the name (lists of
// groups), in the order of their first groups.
using Element = std::vector<size_t>;
struct ShiftClass {
    double ppm = 0;
    std::vector<Element> elements;
};

bool magneticallyEquivalent(const std::vector<std::vector<double>> &J, size_t g, size_t h)
{
    for (size_t k = 0; k < J.size(); ++k)
        if (k != g && k != h && !(std::fabs(J[g][k] - J[h][k]) <= kSameHz))
            return false;
    return true;
}

std::vector<Element> elementsOf(const std::vector<size_t> &members, const std::vector<std::vector<double>> &J)
{
    Sets sets(members.size());
    for (size_t a = 0; a < members.size(); ++a)
        for (size_t b = a + 1; b < members.size(); ++b)
            if (magneticallyEquivalent(J, members[a], members[b]))
                sets.join(a, b);
    std::vector<Element> elements;
    std::vector<int> elementOfRoot(members.size(), -1);
    for (size_t a = 0; a < members.size(); ++a) {
        int &e = elementOfRoot[sets.root(a)];
        if (e < 0) {
            e = static_cast<int>(elements.size());
            elements.emplace_back();
        }
        elements[static_cast<size_t>(e)].push_back(members[a]);
    }
    return elements;
}

// The classes of equal shift, by rising shift.
std::vector<ShiftClass> shiftClasses(const SpinModel &model, const std::vector<std::vector<double>> &J)
{
    std::vector<size_t> order(model.groups.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // A shift that is not a number goes last, so that the order stays strict.
    const auto key = [&model](size_t g) {
        const double ppm = model.groups[g].ppm;
        return std::isnan(ppm) ? std::numeric_limits<double>::infinity() : ppm;
    };
    std::stable_sort(order.begin(), order.end(), [&key](size_t a, size_t b) { return key(a) < key(b); });
    std::vector<ShiftClass> classes;
    for (size_t i = 0; i < order.size();) {
        std::vector<size_t> members{order[i]};
        size_t j = i + 1;
        while (j < order.size() && model.groups[order[j]].ppm == model.groups[order[i]].ppm)
            members.push_back(order[j++]);
        std::sort(members.begin(), members.end());
        classes.push_back({model.groups[order[i]].ppm, elementsOf(members, J)});
        i = j;
    }
    return classes;
}

bool close(const ShiftClass &a, const ShiftClass &b, const std::vector<std::vector<double>> &J, double mhz)
{
    double strongest = 0;
    for (const Element &x : a.elements)
        for (const Element &y : b.elements)
            for (const size_t g : x)
                for (const size_t h : y)
                    strongest = std::max(strongest, std::fabs(J[g][h]));
    return std::fabs(a.ppm - b.ppm) * mhz < 10 * strongest;
}

// The runs of neighbouring letters: per run the number of classes in it.
// Close classes share a run, and so does every class between them.
std::vector<int> runsOf(const std::vector<ShiftClass> &classes, const std::vector<std::vector<double>> &J, double mhz)
{
    const size_t c = classes.size();
    Sets sets(c);
    for (size_t i = 0; i < c; ++i)
        for (size_t j = i + 1; j < c; ++j)
            if (close(classes[i], classes[j], J, mhz))
                sets.join(i, j);
    std::vector<size_t> reach(c, 0);  // per set, its highest class
    for (size_t i = 0; i < c; ++i)
        reach[sets.root(i)] = i;
    std::vector<int> runs;
    for (size_t i = 0; i < c;) {
        size_t end = reach[sets.root(i)];
        size_t j = i;
        for (; j <= end; ++j)
            end = std::max(end, reach[sets.root(j)]);
        runs.push_back(static_cast<int>(j - i));
        i = j;
    }
    return runs;
}

// The first letter of each run (0 for A): the runs spread over A to X with
// at least one letter left out between two runs, the last ending by Z;
// where the alphabet is too short for the gaps, one run after the other.
std::vector<int> letterStarts(const std::vector<int> &sizes)
{
    const int runs = static_cast<int>(sizes.size());
    std::vector<int> start(sizes.size(), 0);
    const int letters = std::accumulate(sizes.begin(), sizes.end(), 0);
    if (letters + runs - 1 > 26) {
        for (size_t r = 1; r < sizes.size(); ++r)
            start[r] = start[r - 1] + sizes[r - 1];
        return start;
    }
    static constexpr int kFour[] = {0, 12, 17, 23};  // A M R X
    for (int r = 0; r < runs; ++r)
        start[static_cast<size_t>(r)] = runs == 4   ? kFour[r]
                                        : runs == 1 ? 0
                                                    : (r * 23 * 2 + runs - 1) / (2 * (runs - 1));
    for (size_t r = 1; r < sizes.size(); ++r)
        start[r] = std::max(start[r], start[r - 1] + sizes[r - 1] + 1);
    for (size_t r = sizes.size(); r-- > 0;) {
        const int limit = r + 1 == sizes.size() ? 26 : start[r + 1] - 1;
        start[r] = std::min(start[r], limit - sizes[r]);
    }
    return start;
}

}  // namespace

std::string letterText(const PopleLetter &letter)
{
    std::string text(1, letter.letter);
    text.append(static_cast<size_t>(std::max(letter.primes, 0)), '\'');
    if (letter.count > 1)
        text += std::to_string(letter.count);
    return text;
}

PopleName popleName(const SpinModel &model)
{
    PopleName name;
    name.letterOfGroup.assign(model.groups.size(), 0);
    const std::vector<std::vector<double>> J = couplingMatrix(model);
    const std::vector<ShiftClass> classes = shiftClasses(model, J);
    const std::vector<int> runs = runsOf(classes, J, model.mhz);
    const std::vector<int> starts = letterStarts(runs);
    size_t c = 0;
    for (size_t r = 0; r < runs.size(); ++r) {
        for (int k = 0; k < runs[r]; ++k, ++c) {
            const char letter = static_cast<char>('A' + std::min(starts[r] + k, 25));
            int primes = 0;
            for (const Element &element : classes[c].elements) {
                int count = 0;
                for (const size_t g : element) {
                    count += model.groups[g].count;
                    name.letterOfGroup[g] = static_cast<int>(name.letters.size());
                }
                name.letters.push_back({letter, primes++, count});
                name.text += letterText(name.letters.back());
            }
        }
    }
    return name;
}

}  // namespace Module1
