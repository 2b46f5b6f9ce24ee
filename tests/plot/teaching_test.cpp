// The teaching views: the stack, the coloured sub-spectra and the splitting
// trees, drawn and as numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "plot/scene.h"
#include "plot/teaching.h"
#include "simulation/linegroups.h"
#include "simulation/splittingtree.h"
#include "simulation/systems.h"
#include "tests/support/scenepicture.h"

namespace {

QImage render(const Plot::Scene &scene) { return TestSupport::pictureOf(scene); }

bool ink(const QImage &image, int x, int y) { return TestSupport::dark(image, x, y); }

Doc::Document documentOf(Module1::SpinSystem system)
{
    Doc::Document document;
    document.inputs.system = system;
    // X coupled to A and B unequally, so both ab quartets show.
    document.inputs.parameters.JCOUPLEAX = 10;
    document.inputs.parameters.JCOUPLEBX = 4;
    return document;
}

// The column of a line list's tallest stick.
int tallestColumn(const Module1::LineList &lines, std::int64_t mhz, const Plot::View &view)
{
    const Plot::Spectrum spectrum = Plot::computeSpectrum(lines, mhz, view);
    const auto top = std::min_element(spectrum.top.begin() + 1, spectrum.top.end());
    return static_cast<int>(top - spectrum.top.begin());
}

TEST(Stack, EachSpectrumInItsOwnBandAtItsField)
{
    // AB kept at 60 and 100 MHz, live at 400 MHz: the inner pair of lines
    // moves towards the centre as the field falls, each field at its column.
    Doc::Document document = documentOf(Module1::SpinSystem::AB);
    const std::int64_t fields[] = {60, 100, 400};
    for (const std::int64_t mhz : fields) {
        document.inputs.parameters.MHZ = mhz;
        if (mhz != 400)
            Doc::keep(document, Doc::solve(document));
    }
    document.overlays.stacked = true;
    const Plot::Scene scene = Plot::sceneOf(document, Plot::Surface{800, 600, 1});
    const QImage image = render(scene);
    ASSERT_EQ(scene.kept.size(), 2U);
    // Bottom to top: the live spectrum, the newest kept, the oldest.
    const Module1::LineList *lines[] = {&scene.lines, &scene.kept[1].lines, &scene.kept[0].lines};
    const std::int64_t order[] = {400, 100, 60};
    std::vector<int> columns;
    for (std::size_t i = 0; i < 3; ++i) {
        const Plot::StackBand band = Plot::stackBand(scene.view, i, 3);
        const int x = tallestColumn(*lines[i], order[i], scene.view);
        columns.push_back(x);
        // Its tallest line rises within its band, from its baseline up.
        EXPECT_TRUE(ink(image, x, static_cast<int>(band.baseline - 0.5 * band.height))) << order[i];
        EXPECT_FALSE(ink(image, x, static_cast<int>(band.baseline - 1.05 * band.height))) << order[i];
        // In the other bands that column is blank at the same height.
        for (std::size_t j = 0; j < 3; ++j) {
            const Plot::StackBand other = Plot::stackBand(scene.view, j, 3);
            if (j != i) {
                EXPECT_FALSE(ink(image, x, static_cast<int>(other.baseline - 0.5 * other.height))) << order[i];
            }
        }
    }
    EXPECT_EQ(std::set<int>(columns.begin(), columns.end()).size(), 3U);
    // The stack is named at its left, one name per band: ink left of 10 % of
    // the width at the top of each band.
    for (std::size_t i = 0; i < 3; ++i) {
        const Plot::StackBand band = Plot::stackBand(scene.view, i, 3);
        bool named = false;
        const double top = band.baseline - band.height;
        for (int y = static_cast<int>(top - 0.1 * band.height); y < top + 0.1 * band.height; ++y)
            for (int x = 0; x < 80; ++x)
                named = named || ink(image, x, y);
        EXPECT_TRUE(named) << i;
    }
}

TEST(LineGroups, AbxSubQuartetsSitHalfTheXCouplingsApart)
{
    // The ab part of ABX is two ab quartets, one for each state of X, their
    // centres (JAX + JBX) / 2 apart; the X part holds the X transitions.
    Doc::Document document = documentOf(Module1::SpinSystem::ABX);
    const Doc::Solution solution = Doc::solve(document);
    const Module1::LineGroups groups = Module1::groupsOfNamed(Module1::SpinSystem::ABX, solution.exact);
    ASSERT_EQ(groups.ofLine.size(), solution.exact.lines.size());
    // The weak X lines (a spin of A and of B turned as X flips) aside.
    std::vector<double> hz[4];
    for (std::size_t i = 0; i < groups.ofLine.size(); ++i)
        if (solution.exact.lines[i].intensity > 0.01)
            hz[groups.ofLine[i]].push_back(solution.exact.lines[i].hz);
    ASSERT_EQ(hz[0].size(), 4U);
    ASSERT_EQ(hz[1].size(), 4U);
    const auto mean = [](const std::vector<double> &v) { return std::accumulate(v.begin(), v.end(), 0.0) / v.size(); };
    const Module1::Parameters &p = document.inputs.parameters;
    // (X at 6 ppm is not infinitely far: the exact lines sit a little off.)
    EXPECT_NEAR(std::fabs(mean(hz[0]) - mean(hz[1])), (p.JCOUPLEAX + p.JCOUPLEBX) / 2, 0.2);
    EXPECT_NEAR(mean(hz[0]) + mean(hz[1]), (p.CSA + p.CSB) * p.MHZ, 0.2);
    ASSERT_EQ(hz[2].size(), 4U);
    for (const double x : hz[2])
        EXPECT_NEAR(x / p.MHZ, p.CSX, 0.5);
    EXPECT_TRUE(hz[3].empty());  // the combination line is weak
}

TEST(LineGroups, AaxxNLinesSitJPlusJPrimeApart)
{
    // The A part's lines with the X spins parallel are the N doublet about
    // A, J(AX) + J(AX') apart; the X part mirrors it about X.
    Doc::Document document = documentOf(Module1::SpinSystem::AAXX);
    document.inputs.parameters.MHZ = 300;
    const Doc::Solution solution = Doc::solve(document);
    const Module1::LineGroups groups = Module1::groupsOfNamed(Module1::SpinSystem::AAXX, solution.exact);
    const Module1::Parameters &p = document.inputs.parameters;
    const double centre[] = {p.CSA * 300.0, p.CSX * 300.0};
    for (const int group : {0, 2}) {
        double weight[2] = {0, 0};
        double sum[2] = {0, 0};
        for (std::size_t i = 0; i < groups.ofLine.size(); ++i) {
            if (groups.ofLine[i] != group)
                continue;
            const auto &line = solution.exact.lines[i];
            const int side = line.hz > centre[group / 2] ? 1 : 0;
            weight[side] += line.intensity;
            sum[side] += line.intensity * line.hz;
        }
        ASSERT_GT(weight[0], 0);
        ASSERT_GT(weight[1], 0);
        EXPECT_NEAR(sum[1] / weight[1] - sum[0] / weight[0], p.JCOUPLE + p.JCOUPLEAXPRIME, 0.05) << group;
    }
    // The K and M lines (X spins opposed) are there too.
    EXPECT_GE(std::count(groups.ofLine.begin(), groups.ofLine.end(), 1), 4);
}

TEST(LineGroups, CustomLinesGoToTheGroupThatFlips)
{
    // A3X2 far apart: the A lines near A, the X lines near X.
    Module1::SpinModel model;
    model.addGroup({"CH3", 1.0, 3});
    model.addGroup({"CH2", 4.0, 2});
    model.setCoupling(0, 1, 7);
    const Module1::SpinSpectrum spectrum = Module1::solveSpins(model);
    const Module1::LineGroups groups = Module1::groupsByFlip(model, spectrum.levels, spectrum.lines);
    ASSERT_EQ(groups.ofLine.size(), spectrum.lines.size());
    for (std::size_t i = 0; i < spectrum.lines.size(); ++i)
        EXPECT_EQ(groups.ofLine[i], spectrum.lines[i].ppm < 2.5 ? 0 : 1) << spectrum.lines[i].ppm;
}

TEST(LineGroups, ColoursOnThePlotNameTheGroups)
{
    // ABX zoomed on its ab part: at each line standing clear of the others
    // the column just above the baseline has its sub-spectrum's colour.
    Doc::Document document = documentOf(Module1::SpinSystem::ABX);
    document.zoom = Doc::PpmRange{0.6, 2.4};
    document.overlays.colourGroups = true;
    const Plot::Scene scene = Plot::sceneOf(document, Plot::Surface{900, 500, 1});
    const QImage image = render(scene);
    const Module1::LineGroups groups = Plot::lineGroupsOf(scene);
    const auto &lines = scene.lineSource->lines;
    int checked = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double x = Plot::columnOfPpm(scene.view, lines[i].ppm);
        if (x < 1 || x >= 899)
            continue;
        bool alone = true;
        for (std::size_t j = 0; j < lines.size(); ++j)
            alone = alone && (j == i || std::fabs(Plot::columnOfPpm(scene.view, lines[j].ppm) - x) > 3);
        if (!alone)
            continue;
        const QColor want =
            QColor::fromRgb(Plot::groupColour(static_cast<std::size_t>(groups.ofLine[i]), groups.names.size(), true));
        const int y = static_cast<int>(Plot::baselineOf(500)) - 2;
        EXPECT_EQ(QColor(image.pixel(static_cast<int>(x), y)), want) << lines[i].ppm;
        ++checked;
    }
    EXPECT_GE(checked, 6);
}

TEST(ExactOverlay, AZoomKeepsItOnTheClosedFormsScale)
{
    // Zoomed on the ab part of ABX, the X lines out of view: the exact lines
    // stand as high as the closed-form ones they agree with.
    Doc::Document document = documentOf(Module1::SpinSystem::ABX);
    document.zoom = Doc::PpmRange{0.6, 2.4};
    document.overlays.exact = true;
    const Plot::Scene scene = Plot::sceneOf(document, Plot::Surface{900, 500, 1});
    const Plot::Spectrum closed = Plot::computeSpectrum(scene.lines, scene.parameters.MHZ, scene.view);
    const std::vector<double> tops = Plot::exactTops(scene, closed);
    ASSERT_EQ(tops.size(), closed.top.size());
    int compared = 0;
    for (std::size_t k = 1; k < tops.size(); ++k) {
        if (closed.baseline - closed.top[k] < 0.2 * closed.baseline)
            continue;
        // The exact line may stand a column or two away.
        const double exact =
            *std::min_element(tops.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(1, k - 3)),
                              tops.begin() + static_cast<std::ptrdiff_t>(std::min(tops.size(), k + 4)));
        EXPECT_NEAR(exact, closed.top[k], 0.05 * closed.baseline) << k;
        ++compared;
    }
    EXPECT_GE(compared, 6);
}

TEST(SplittingTree, A3X2GivesAQuartetAndATriplet)
{
    Module1::SpinModel model;
    model.mhz = 400;
    model.addGroup({"A", 1.2, 3});
    model.addGroup({"X", 3.6, 2});
    model.setCoupling(0, 1, 7);
    const Module1::FirstOrderTrees trees = Module1::splittingTrees(model);
    ASSERT_TRUE(trees.firstOrder);
    ASSERT_EQ(trees.trees.size(), 2U);
    const auto lines = [](const Module1::SplittingTree &tree) {
        std::vector<std::pair<double, double>> out;
        for (const Module1::TreeLine &line : Module1::treeLines(tree))
            out.emplace_back(line.offsetHz, line.weight);
        return out;
    };
    using Lines = std::vector<std::pair<double, double>>;
    EXPECT_EQ(lines(trees.trees[0]), (Lines{{-7, 0.25}, {0, 0.5}, {7, 0.25}}));
    EXPECT_EQ(lines(trees.trees[1]), (Lines{{-10.5, 0.125}, {-3.5, 0.375}, {3.5, 0.375}, {10.5, 0.125}}));
    EXPECT_DOUBLE_EQ(trees.trees[1].centreHz, 3.6 * 400);
}

TEST(SplittingTree, LargestCouplingFirstAndEquivalentNucleiMerged)
{
    // AMX: A's first level is its larger coupling. AB2 far apart: B and B'
    // are one group of two, so A is a triplet.
    Module1::SpinModel amx;
    amx.mhz = 500;
    for (const auto &[name, ppm] : {std::pair{"A", 1.0}, {"M", 3.0}, {"X", 6.0}})
        amx.addGroup({name, ppm, 1});
    amx.setCoupling(0, 1, 3);
    amx.setCoupling(0, 2, -10);
    amx.setCoupling(1, 2, 5);
    const Module1::FirstOrderTrees trees = Module1::splittingTrees(amx);
    ASSERT_TRUE(trees.firstOrder);
    ASSERT_EQ(trees.trees[0].levels.size(), 2U);
    EXPECT_EQ(trees.trees[0].levels[0].partner, "X");
    EXPECT_EQ(trees.trees[0].levels[1].partner, "M");
    EXPECT_EQ(trees.trees[0].levels[1].offsetHz.size(), 4U);

    Module1::Parameters p = Module1::defaultParameters();
    p.CSA = 5;
    p.CSB = 1;
    p.MHZ = 400;
    const Module1::FirstOrderTrees ab2 =
        Module1::splittingTrees(Module1::systemInfo(Module1::SpinSystem::ABB).spinModel(p));
    ASSERT_EQ(ab2.trees.size(), 2U);
    EXPECT_EQ(Module1::treeLines(ab2.trees[0]).size(), 3U);
    EXPECT_EQ(ab2.trees[1].count, 2);
}

TEST(SplittingTree, NotFirstOrderSaysWhere)
{
    // AB at 60 MHz: 1 ppm apart, J 7 Hz, ∆ν/J = 8.6.
    Module1::Parameters p = Module1::defaultParameters();
    const Module1::FirstOrderTrees trees =
        Module1::splittingTrees(Module1::systemInfo(Module1::SpinSystem::AB).spinModel(p));
    EXPECT_FALSE(trees.firstOrder);
    EXPECT_TRUE(trees.trees.empty());
    EXPECT_NE(trees.why.find("8.6"), std::string::npos) << trees.why;
    p.MHZ = 80;  // 11.4
    EXPECT_TRUE(Module1::splittingTrees(Module1::systemInfo(Module1::SpinSystem::AB).spinModel(p)).firstOrder);
}

}  // namespace

int main(int argc, char **argv) { return TestSupport::runPixelTests(argc, argv); }
