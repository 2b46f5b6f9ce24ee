// The spectrum renderer: worked examples (the default AB spectrum, line width
// 10, a 1000 x 500 surface), the line-placement rules (merging, edges, the
// warning), the cases the program decides itself (broadening at the buffer's
// edges, nothing to scale, label loops that would never end, the "##"
// pattern), robustness over extreme inputs, and the pixels of QImages drawn by
// clearSurface + drawSpectrum (offscreen platform).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>

#include <gtest/gtest.h>

#include "plot/renderer.h"
#include "simulation/module1.h"
#include "tests/support/scenepicture.h"

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr std::int64_t kI64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kI64Min = std::numeric_limits<std::int64_t>::min();

// What the renderer reads: a line list, its spectrometer frequency and the
// view it is drawn in.
struct Plotted {
    Module1::LineList lines;
    std::int64_t mhz = 0;
    Plot::View view;
};

// The start-up spectrum of a system on the designed surface.
Plotted startUp(Module1::SpinSystem system, std::int64_t width, std::int64_t height, float s)
{
    const Module1::Parameters parameters = Module1::defaultParameters();
    return {Module1::solve(system, parameters), parameters.MHZ, {Module1::kDefaultSpecWidth, s, 1, width, height, {}}};
}

// The default AB spectrum on the designed surface.
Plotted defaultAB(std::int64_t width = 800, std::int64_t height = 600, float s = 0)
{
    return startUp(Module1::SpinSystem::AB, width, height, s);
}

// A surface where pos = x + 120 (MHZ 1, 800 pixels for 800 ppm), so the
// column of a line at x is trunc(680 - x).
Plotted customLines(const std::vector<float> &xs, const std::vector<float> &ys, std::int64_t pf = 1, float s = 0)
{
    Plotted plotted{{}, 1, {800, s, pf, 800, 600, {}}};
    plotted.lines.N = static_cast<std::int64_t>(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        plotted.lines.x[i + 1] = xs[i] - 120.0f * static_cast<float>(pf - 1);
        plotted.lines.y[i + 1] = ys[i];
    }
    return plotted;
}

Plot::Spectrum computed(const Plotted &plotted)
{
    return Plot::computeSpectrum(plotted.lines, plotted.mhz, plotted.view);
}

// The whole picture: the surface cleared, then the spectrum computed and drawn
// on it.
void paintOn(QPainter &painter, const Plotted &plotted)
{
    Plot::clearSurface(painter, plotted.view);
    Plot::drawSpectrum(painter, computed(plotted));
}

QImage paint(const Plotted &plotted, int width, int height, qreal dpr = 1)
{
    QImage image(qRound(width * dpr), qRound(height * dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::red);
    QPainter painter(&image);
    paintOn(painter, plotted);
    return image;
}

bool dark(const QImage &image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// Topmost dark pixel of column x above row limit, or -1.
int topmostDark(const QImage &image, int x, int limit)
{
    for (int y = 0; y < limit; ++y)
        if (dark(image, x, y))
            return y;
    return -1;
}

std::vector<std::int64_t> placedColumns(const Plot::Spectrum &sp)
{
    std::vector<std::int64_t> cols;
    for (std::int64_t i = 1; i <= sp.n; ++i)
        cols.push_back(sp.column[static_cast<std::size_t>(i)]);
    return cols;
}

// --- worked examples -------------------------------------------------------

struct WorkedCase {
    float s;
};

class DefaultAB : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(DefaultAB, ColumnsHeightsAndLabels)
{
    const Plot::Spectrum sp = computed(defaultAB(800, 600, GetParam().s));

    EXPECT_EQ(placedColumns(sp), (std::vector<std::int64_t>{473, 485, 574, 586}));
    EXPECT_EQ(sp.baseline, 555.0f);
    EXPECT_FALSE(sp.warning);
    ASSERT_TRUE(sp.drawable);
    ASSERT_EQ(sp.top.size(), 801u);

    // The inner lines define the tallest column and reach 0.1 x baseline;
    // the outer ones stand at 159.24 (159.2430 exactly: 555 - 499.5 x the
    // intensity ratio (1 - J/D) / (1 + J/D), D = sqrt(60^2 + 7^2)).
    const double ratio = (1 - 7 / std::sqrt(3649.0)) / (1 + 7 / std::sqrt(3649.0));
    EXPECT_NEAR(sp.top[485], 55.5, 1e-4);
    EXPECT_NEAR(sp.top[574], 55.5, 1e-4);
    EXPECT_NEAR(sp.top[473], 159.24, 0.005);
    EXPECT_NEAR(sp.top[586], 159.24, 0.005);
    EXPECT_NEAR(sp.top[473], 555 - 499.5 * ratio, 1e-4);
    EXPECT_NEAR(sp.top[586], 555 - 499.5 * ratio, 1e-4);

    for (std::int64_t k = 1; k <= 800; ++k) {
        const auto ku = static_cast<std::size_t>(k);
        bool nearLine = false;
        for (std::int64_t c : {473, 485, 574, 586})
            nearLine = nearLine || std::abs(k - c) <= (GetParam().s > 0 ? 20 : 0);
        if (nearLine)
            EXPECT_GT(sp.row[ku], 0.0f) << "column " << k;
        else
            EXPECT_EQ(sp.row[ku], 0.0f) << "column " << k;
        if (!nearLine) {
            EXPECT_EQ(sp.top[ku], 555.0) << "column " << k;
        }
    }

    const std::vector<std::string> texts{"", "1", "2", "3", "4", "5", "6", "7"};
    ASSERT_EQ(sp.labels.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(sp.labels[i].text, texts[i]);
        EXPECT_EQ(sp.labels[i].x, 674.0 - 100.0 * static_cast<double>(i));
        EXPECT_EQ(sp.labels[i].y, 588.0);
    }
}

TEST_P(DefaultAB, PixelsOfTheDrawnColumns)
{
    const Plotted plotted = defaultAB(800, 600, GetParam().s);
    const Plot::Spectrum sp = computed(plotted);
    const QImage image = paint(plotted, 800, 600);

    // Every column's stroke reaches its computed top (within a pixel) and
    // stands on the baseline; nothing is drawn on or above the baseline where
    // a column does not rise, and there is no baseline stroke.
    for (int k = 1; k < 800; ++k) {
        const double top = sp.top[static_cast<std::size_t>(k)];
        const int found = topmostDark(image, k, 556);
        if (top < 554.5) {
            EXPECT_NEAR(found, top, 1.0) << "column " << k;
            EXPECT_TRUE(dark(image, k, 554)) << "column " << k;
        } else if (top > 554.5) {
            EXPECT_EQ(found, -1) << "column " << k;
        }
        EXPECT_FALSE(dark(image, k, 555)) << "column " << k;
    }
    // Exactly one pixel column per line at s = 0.
    if (GetParam().s == 0)
        for (int k : {473, 485, 574, 586}) {
            EXPECT_EQ(topmostDark(image, k - 1, 556), -1);
            EXPECT_EQ(topmostDark(image, k + 1, 556), -1);
        }
}

INSTANTIATE_TEST_SUITE_P(LineWidth, DefaultAB, ::testing::Values(WorkedCase{0}, WorkedCase{10}),
                         [](const auto &info) { return "s" + std::to_string(int(info.param.s)); });

TEST(Renderer, GaussianSpansFortyOneColumns)
{
    const Plotted plotted = defaultAB(800, 600, 10);
    const Plot::Spectrum sp = computed(plotted);
    // 586 is 12 columns from 574, so look at the outer side of each line.
    EXPECT_GT(sp.row[473 - 20], 0.0f);
    EXPECT_EQ(sp.row[473 - 21], 0.0f);
    EXPECT_GT(sp.row[586 + 20], 0.0f);
    EXPECT_EQ(sp.row[586 + 21], 0.0f);
    // The centre weight is 1 and the others exp(-l^2 / s / pf).
    const float y1 = plotted.lines.y[1];  // column 586
    EXPECT_EQ(sp.row[606], static_cast<float>(double(y1) * std::exp(-(400.0 / 10.0 / 1.0))));
}

TEST(Renderer, SurfaceOf1000By500)
{
    const Plotted plotted = defaultAB(1000, 500);
    const Plot::Spectrum sp = computed(plotted);
    EXPECT_EQ(sp.baseline, 462.5f);
    ASSERT_GE(sp.labels.size(), 2u);
    EXPECT_EQ(sp.labels[0].x, 873.0);
    EXPECT_EQ(sp.labels[0].x - sp.labels[1].x, 125.0);  // pixels per ppm
    EXPECT_EQ(sp.labels[1].text, "1");
    EXPECT_EQ(sp.labels[0].y, 490.0);

    QImage image(1000, 500, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    Plot::clearSurface(painter, plotted.view);
    EXPECT_EQ(painter.font().pixelSize(), 20);
}

// --- clearSurface ------------------------------------------------------------

TEST(Renderer, ClearSurfacePaintsWhiteAndSetsColourAndFont)
{
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    QPainter painter(&image);
    Plot::clearSurface(painter, defaultAB().view);
    EXPECT_EQ(painter.pen().color(), QColor(1, 1, 1));
    EXPECT_EQ(painter.font().pixelSize(), 24);
    painter.end();
    for (int y = 0; y < 600; y += 7)
        for (int x = 0; x < 800; x += 7)
            ASSERT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
    EXPECT_EQ(image.pixel(799, 599), qRgb(255, 255, 255));
}

TEST(Renderer, UnitAndLabelsStandBelowTheBaseline)
{
    const QImage image = paint(defaultAB(), 800, 600);
    image.save("/tmp/vesmarq-renderer-default.png");
    auto darkIn = [&](int x0, int x1, int y0, int y1) {
        int count = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, 600); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, 800); ++x)
                count += dark(image, x, y);
        return count;
    };
    QFont font;
    font.setPixelSize(24);
    const double space = QFontMetricsF(font).horizontalAdvance(QStringLiteral(" "));
    EXPECT_GT(darkIn(640, 800, 560, 600), 0) << "ppm";
    // "ppm" ends one space before the right edge.
    EXPECT_EQ(darkIn(800 - int(space) + 1, 800, 556, 600), 0);
    EXPECT_GT(darkIn(574, 600, 560, 595), 0) << "label 1";
    EXPECT_GT(darkIn(74, 100, 560, 595), 0) << "label 6";
    // The empty 0 ppm label leaves its place blank.
    EXPECT_EQ(darkIn(674, 700, 556, 600), 0);
}

// --- labels that fit --------------------------------------------------------

struct FitCase {
    const char *name;
    float scanWidth;
    std::int64_t width;
    std::int64_t height;
    std::int64_t pf;
    bool allFit;  // every label the designed scale places is drawn
};

class LabelsFit : public ::testing::TestWithParam<FitCase> {};

// Drawn labels never touch one another nor "ppm"; where nothing crowds, all
// of them are drawn as designed.
TEST_P(LabelsFit, ClearOfOneAnotherAndTheUnit)
{
    const FitCase &c = GetParam();
    const Module1::Parameters parameters = Module1::defaultParameters();
    const Plot::Spectrum spectrum =
        Plot::computeSpectrum(Module1::solve(Module1::SpinSystem::AB, parameters), parameters.MHZ,
                              {c.scanWidth, 0, c.pf, c.width, c.height, {}});
    QFont font;
    font.setPixelSize(static_cast<int>(std::round(0.04 * static_cast<double>(std::min(c.width, c.height)))));
    const QFontMetricsF metrics(font);
    const double unitLeft = static_cast<double>(c.width) - metrics.horizontalAdvance(QStringLiteral("ppm "));
    const std::vector<Plot::PlacedLabel> placed =
        Plot::labelsThatFit(spectrum.labels, metrics, unitLeft, spectrum.canvaswidth);
    ASSERT_FALSE(placed.empty());
    std::vector<std::pair<double, double>> spans;
    for (const Plot::PlacedLabel &label : placed)
        spans.emplace_back(label.x, label.x + metrics.horizontalAdvance(label.text));
    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        EXPECT_LT(spans[i].second, unitLeft) << i;
        if (i > 0)
            EXPECT_LT(spans[i - 1].second, spans[i].first) << i;
    }
    std::size_t inView = 0;
    for (const Plot::Label &label : spectrum.labels)
        inView += !label.text.empty() && label.x > -static_cast<double>(c.width) && label.x < unitLeft;
    if (c.allFit)
        EXPECT_EQ(placed.size(), inView);
    else
        EXPECT_LT(placed.size(), inView);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelsFit,
                         ::testing::Values(FitCase{"designed", 8, 800, 600, 1, true},
                                           FitCase{"wide_scan", 600, 800, 600, 1, false},
                                           FitCase{"page", 8, 3300, 2550, 1, true},
                                           FitCase{"large_picture", 8000, 8000, 8000, 1, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// --- placement -----------------------------------------------------------

struct PlacementCase {
    const char *name;
    std::vector<float> x;  // pixel position = x + 120 * pf
    std::vector<float> y;
    std::int64_t pf;
    std::vector<std::int64_t> columns;
    bool warning;
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, Columns)
{
    const auto &c = GetParam();
    const Plot::Spectrum sp = computed(customLines(c.x, c.y, c.pf));
    EXPECT_EQ(placedColumns(sp), c.columns);
    EXPECT_EQ(sp.warning, c.warning);
}

const PlacementCase kPlacement[] = {
    // 300 and 300.6 merge; 301.5 is within 1 of 300.6 but compared with the
    // merge position 300, so it stands on its own.
    {"MergeThenOwnColumn", {180, 180.6f, 181.5f}, {1, 0.5f, 0.25f}, 1, {500, 500, 498}, false},
    // 300.9 is within 1 of the merge position: merged too.
    {"MergeChain", {180, 180.6f, 180.9f}, {1, 0.5f, 0.25f}, 1, {500, 500, 500}, false},
    // With pf = 2 lines up to 2 pixels apart merge.
    {"WiderPixelFactor", {180, 181.9f, 184}, {1, 1, 1}, 2, {500, 500, 496}, false},
    // A line of intensity 0 still moves the merge position.
    {"ZeroIntensityMoves", {180, 185, 185.5f}, {1, 0, 1}, 1, {500, Plot::kNoColumn, 495}, false},
    // pos exactly 0 and exactly canvaswidth are outside.
    {"EdgesOutside", {-120, 680}, {1, 1}, 1, {Plot::kNoColumn, Plot::kNoColumn}, true},
    // First placed line below pf moves to the merge position 0: column 800.
    {"FirstBelowPf", {-119.5f}, {1}, 1, {800}, false},
    // Within a pixel of canvaswidth: column 0.
    {"ColumnZero", {679.5f}, {1}, 1, {0}, false},
    // Outside with intensity 0.1f (> 0.1 in double) warns; the float below
    // does not; nor do 0, negative and NaN.
    {"WarnAtSingle01", {-500}, {0.1f}, 1, {Plot::kNoColumn}, true},
    {"NoWarnBelow01", {-500}, {std::nextafter(0.1f, 0.0f)}, 1, {Plot::kNoColumn}, false},
    {"NoWarnZeroNegNaN", {-500, 1000, 2000}, {0, -3, kNaN}, 1, {-1, -1, -1}, false},
    {"WarnInfinite", {-500}, {kInf}, 1, {Plot::kNoColumn}, true},
};

INSTANTIATE_TEST_SUITE_P(Lines, Placement, ::testing::ValuesIn(kPlacement),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Renderer, MergedIntensitiesAdd)
{
    const Plot::Spectrum sp = computed(customLines({180, 180.6f}, {1, 0.5f}));
    EXPECT_EQ(sp.row[500], 1.5f);
    EXPECT_EQ(sp.tallest, 1.5f);
    EXPECT_EQ(sp.top[500], 55.5);
}

TEST(Renderer, LineInColumnZeroIsNotDrawn)
{
    const Plot::Spectrum sp = computed(customLines({679.5f}, {1}));
    EXPECT_EQ(sp.row[0], 0.0f);
    EXPECT_EQ(sp.tallest, 0.0f);
}

// --- the warning ---------------------------------------------------------

TEST(Renderer, WarnsWhenANoticeableLineFallsOutside)
{
    EXPECT_TRUE(computed(customLines({-500, 1000, 300}, {1, 2, 1})).warning);  // two lines outside
    EXPECT_FALSE(computed(customLines({300}, {1})).warning);

    for (float y : {0.1f, 0.05f, 0.0f, -1.0f, kNaN})
        EXPECT_EQ(computed(customLines({-500, 300}, {y, 1})).warning, y > 0.1) << y;
    EXPECT_EQ(Plot::kWarningText, "Not all peaks fit on the screen. INCREASE WIDTH!");
}

// --- the program's own choices ---------------------------------------------

TEST(Renderer, BroadeningStaysInsideTheBuffer)
{
    // Lines 2 and 798 columns in, pf 1 and 5 (windows of 20 and 100 columns):
    // each column holds exactly the contributions that fall on it; the rest
    // are dropped.
    for (std::int64_t pf : {1, 5}) {
        const Plot::Spectrum sp = computed(customLines({678, -118}, {2, 1}, pf, 100));
        ASSERT_EQ(placedColumns(sp), (std::vector<std::int64_t>{2, 798}));
        ASSERT_EQ(sp.row.size(), 801u);
        const std::int64_t reach = 20 * pf;
        for (std::int64_t k = 0; k <= 800; ++k) {
            float want = 0;
            for (auto [c, y] : {std::pair<std::int64_t, float>{2, 2.0f}, {798, 1.0f}})
                if (std::abs(k - c) <= reach) {
                    const double l = static_cast<double>(k - c);
                    want = static_cast<float>(double(y) * std::exp(-(l * l / 100.0 / double(pf))) + double(want));
                }
            EXPECT_EQ(sp.row[static_cast<std::size_t>(k)], want) << "pf " << pf << " column " << k;
        }
    }
}

TEST(Renderer, NothingRisesWhenTallestIsZero)
{
    const Plotted plotted = customLines({300, 400, -500}, {0, -1, 5});
    const Plot::Spectrum sp = computed(plotted);
    EXPECT_EQ(sp.tallest, 0.0f);
    for (double top : sp.top)
        EXPECT_EQ(top, 555.0);
    const QImage image = paint(plotted, 800, 600);
    for (int k = 0; k < 800; ++k)
        ASSERT_EQ(topmostDark(image, k, 556), -1) << "column " << k;
    EXPECT_EQ(sp.labels.size(), 799u);  // labels as usual
}

struct LabelLoopCase {
    const char *name;
    float specwidth;
    std::int64_t canvaswidth;
    std::vector<std::string> texts;  // the whole label list
};

class LabelLoop : public ::testing::TestWithParam<LabelLoopCase> {};

// The label loop ends when e passes canvaswidth in the step's direction, when
// the next e is not a finite number within +-2^62, or when the step does not
// move e (below one pixel): the label it would repeat forever is drawn once.
TEST_P(LabelLoop, Ends)
{
    const auto &c = GetParam();
    Plotted plotted = customLines({}, {});
    plotted.view.SPECWIDTH = c.specwidth;
    plotted.view.canvaswidth = c.canvaswidth;
    const Plot::Spectrum sp = computed(plotted);
    std::vector<std::string> texts;
    for (const auto &label : sp.labels)
        texts.push_back(label.text);
    EXPECT_EQ(texts, c.texts);
    if (!sp.labels.empty()) {
        EXPECT_EQ(sp.labels[0].x, 0.995 * double(c.canvaswidth) - 2 - 120);
        EXPECT_EQ(sp.labels.back().y, 0.98 * 600);
    }
}

const LabelLoopCase kLabelLoops[] = {
    {"Zero", 0, 800, {""}},                      // step infinite
    {"NaN", kNaN, 800, {"NaN"}},                 // step NaN
    {"Infinite", kInf, 800, {"\u221e"}},         // step 0
    {"MinusInfinite", -kInf, 800, {"-\u221e"}},  // step -0
    {"Negative", -8, 800, {}},                   // e = 2 < 800 at once
    {"NegativeNarrow", -8, 2, {"-8"}},           // 2 -> trunc(2 - 0.25) = 1 < 2
    {"WiderThanCanvas", 1000, 800, {"3"}},       // step 0.8: e stays 2
    {"JustOverOnePixel", 799, 800, {}},          // filled below
    {"Largest", std::numeric_limits<float>::max(), 800, {"850705866596322120014469940776009728"}},
    {"Tiniest", std::numeric_limits<float>::denorm_min(), 800, {""}},
    {"NarrowerThanMargin", 8, 100, {"", "1", "2", "3", "4", "5", "6", "7", "8"}},  // step 12.5
    {"OnePixel", 8, 1, {}},
    {"TwoPixels", 8, 2, {"8"}},  // step 0.25 stops after one
    {"WidestSurface", 8, Plot::kMaxCanvasWidth, {"", "1", "2", "3", "4", "5", "6", "7"}},
};

INSTANTIATE_TEST_SUITE_P(SpecWidth, LabelLoop, ::testing::ValuesIn([] {
                             std::vector<LabelLoopCase> cases(std::begin(kLabelLoops), std::end(kLabelLoops));
                             for (auto &c : cases) {
                                 if (std::string(c.name) == "JustOverOnePixel")
                                     // step 1.0013: e = 2, 3, ..., 800
                                     for (int e = 2; e <= 800; ++e)
                                         c.texts.push_back(Plot::formatDigits(799.0 * e / 800));
                             }
                             return cases;
                         }()),
                         [](const auto &info) { return std::string(info.param.name); });

struct DigitsCase {
    double value;
    const char *text;
};

class Digits : public ::testing::TestWithParam<DigitsCase> {};

TEST_P(Digits, Pattern) { EXPECT_EQ(Plot::formatDigits(GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(
    Values, Digits,
    ::testing::Values(DigitsCase{0, ""}, DigitsCase{-0.0, ""}, DigitsCase{0.4999, ""}, DigitsCase{-0.4, ""},
                      DigitsCase{5e-324, ""}, DigitsCase{0.5, "1"}, DigitsCase{-0.5, "-1"}, DigitsCase{1.49, "1"},
                      DigitsCase{2.5, "3"}, DigitsCase{-3.6, "-4"}, DigitsCase{7, "7"}, DigitsCase{12345.6, "12346"},
                      DigitsCase{1e15, "1000000000000000"}, DigitsCase{-1e20, "-100000000000000000000"},
                      DigitsCase{9007199254740993.0, "9007199254740992"},
                      DigitsCase{1e300,
                                 "1000000000000000052504760255204420248704468581108159154915854115511802457988908195"
                                 "7863713750804478640437044438328838781769425232353604305756447921847867069828483872"
                                 "0092657580373783023379478809005936895323497079994508111903896764088007465274278014"
                                 "2494579258788820056842838115669472196386865459400540160"},
                      DigitsCase{std::numeric_limits<double>::infinity(), "\u221e"},
                      DigitsCase{-std::numeric_limits<double>::infinity(), "-\u221e"},
                      DigitsCase{std::numeric_limits<double>::quiet_NaN(), "NaN"}));

TEST(Renderer, DigitsOfTheLargestDouble)
{
    const std::string text = Plot::formatDigits(std::numeric_limits<double>::max());
    EXPECT_EQ(text.size(), 309u);
    EXPECT_EQ(text.substr(0, 6), "179769");
    EXPECT_EQ(Plot::formatDigits(-std::numeric_limits<double>::max()), "-" + text);
}

// --- robustness ----------------------------------------------------------

// Invariants of every result: buffers sized to the surface, columns inside
// it, tops between 0.1 x baseline and the baseline, a bounded label list.
void checkInvariants(const Plotted &plotted, const Plot::Spectrum &sp)
{
    const std::int64_t cw = plotted.view.canvaswidth;
    ASSERT_EQ(sp.n, std::clamp<std::int64_t>(plotted.lines.N, 0, 20));
    if (!(cw >= 1 && cw <= Plot::kMaxCanvasWidth)) {
        EXPECT_FALSE(sp.drawable);
        EXPECT_TRUE(sp.row.empty() && sp.top.empty() && sp.labels.empty());
        return;
    }
    ASSERT_TRUE(sp.drawable);
    ASSERT_EQ(sp.row.size(), static_cast<std::size_t>(cw) + 1);
    ASSERT_EQ(sp.top.size(), static_cast<std::size_t>(cw) + 1);
    for (std::int64_t i = 1; i <= sp.n; ++i) {
        const std::int64_t c = sp.column[static_cast<std::size_t>(i)];
        EXPECT_TRUE(c == Plot::kNoColumn || (c >= 0 && c <= cw)) << c;
    }
    // Between the baseline and 0.1 x baseline (either order: a negative
    // height puts the baseline above the top edge).
    const double base = sp.baseline;
    const double lo = std::min(base, 0.1 * base) - 1e-3 * std::abs(base);
    const double hi = std::max(base, 0.1 * base) + 1e-3 * std::abs(base);
    for (double top : sp.top) {
        if (std::isfinite(top)) {
            ASSERT_TRUE(top >= lo && top <= hi) << top << " baseline " << base;
        }
    }
    EXPECT_LE(sp.labels.size(), static_cast<std::size_t>(cw) + 1);
}

TEST(Renderer, AnyInputIsSafe)
{
    std::mt19937 rng(20240611);
    const float specials[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.1f, 1e-45f, 1e30f, -1e30f, std::numeric_limits<float>::max(),
                              kInf, -kInf, kNaN};
    auto randomFloat = [&](float scale) {
        if (rng() % 4 == 0)
            return specials[rng() % std::size(specials)];
        return std::uniform_real_distribution<float>(-scale, scale)(rng);
    };
    const std::int64_t mhzs[] = {60, 0, -1, 1, kI64Max, kI64Min};
    const std::int64_t widths[] = {1, 2, 3, 119, 120, 121, 800, 8000};
    const std::int64_t ns[] = {0, 1, 20, -5, 21, kI64Max, kI64Min};
    for (std::int64_t width : widths)
        for (std::int64_t pf = 1; pf <= 5; ++pf)
            for (std::int64_t n : ns)
                for (int trial = 0; trial < 3; ++trial) {
                    Plotted plotted;
                    plotted.view.canvaswidth = width;
                    plotted.view.canvasheight = 1 + static_cast<std::int64_t>(rng() % 2000);
                    plotted.view.pf = pf;
                    plotted.lines.N = n;
                    plotted.mhz = mhzs[rng() % std::size(mhzs)];
                    plotted.view.SPECWIDTH = rng() % 2 ? randomFloat(20) : 8.0f;
                    plotted.view.s = rng() % 2 ? randomFloat(100) : static_cast<float>(rng() % 101);
                    for (std::size_t i = 0; i <= 20; ++i) {
                        plotted.lines.x[i] = randomFloat(3000);
                        plotted.lines.y[i] = randomFloat(3);
                    }
                    SCOPED_TRACE(::testing::Message()
                                 << "width " << width << " pf " << pf << " N " << n << " SPECWIDTH "
                                 << plotted.view.SPECWIDTH << " s " << plotted.view.s << " MHZ " << plotted.mhz);
                    checkInvariants(plotted, computed(plotted));
                }
}

// Every surface is safe; one whose width is outside 1..kMaxCanvasWidth gets
// no ink: no stroke, no label, no unit.
TEST(Renderer, ExtremeSurfacesAreSafeAndUndrawableOnesDrawNothing)
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    const QRgb untouched = qRgb(200, 230, 255);
    struct Surface {
        std::int64_t width, height, pf;
    };
    for (const Surface &surface :
         {Surface{0, 600, 1}, Surface{-5, 600, 1}, Surface{kI64Min, 600, 1}, Surface{kI64Max, 600, 1},
          Surface{Plot::kMaxCanvasWidth + 1, 600, 1}, Surface{800, 0, 1}, Surface{800, -600, 1},
          Surface{800, kI64Max, 1}, Surface{64, 64, 0}, Surface{64, 64, -3}, Surface{64, 64, kI64Max},
          Surface{64, 64, kI64Min}}) {
        Plotted plotted = defaultAB(surface.width, surface.height, 100);
        plotted.view.pf = surface.pf;
        SCOPED_TRACE(::testing::Message() << surface.width << " x " << surface.height << " pf " << surface.pf);
        const Plot::Spectrum sp = computed(plotted);
        checkInvariants(plotted, sp);
        if (surface.width <= 0) {
            EXPECT_TRUE(sp.warning);  // no line fits a surface without width
        }
        image.fill(untouched);
        {
            QPainter painter(&image);
            paintOn(painter, plotted);
        }
        if (!sp.drawable) {
            for (int py = 0; py < image.height(); ++py)
                for (int px = 0; px < image.width(); ++px)
                    ASSERT_FALSE(dark(image, px, py)) << "pixel " << px << ", " << py;
        }
    }
}

TEST(Renderer, NumberOfLinesIsClampedWhenRead)
{
    Plotted plotted = startUp(Module1::SpinSystem::AAXX, 800, 600, 0);
    for (std::int64_t n : {std::int64_t{25}, kI64Max}) {
        plotted.lines.N = n;
        EXPECT_EQ(computed(plotted).n, 20);
    }
    for (std::int64_t n : {std::int64_t{-1}, kI64Min}) {
        plotted.lines.N = n;
        const Plot::Spectrum sp = computed(plotted);
        EXPECT_EQ(sp.n, 0);
        EXPECT_EQ(sp.tallest, 0.0f);
    }
}

// --- drawing at device resolution ----------------------------------------

TEST(Renderer, DrawsAtDevicePixelRatioTwo)
{
    const QImage image = paint(defaultAB(), 800, 600, 2);
    ASSERT_EQ(image.width(), 1600);
    // Column 485 (top 55.5, baseline 555) covers device columns 969 and 970
    // from device row 111 (not 110 or 112, as a 1x picture scaled up would)
    // down to 1109.
    for (int dx : {969, 970}) {
        EXPECT_EQ(topmostDark(image, dx, 1111), 111) << dx;
        EXPECT_TRUE(dark(image, dx, 1109));
        EXPECT_FALSE(dark(image, dx, 1110));
    }
    EXPECT_EQ(topmostDark(image, 968, 1111), -1);
    EXPECT_EQ(topmostDark(image, 971, 1111), -1);
}

// The strokes equal, pixel for pixel, one aliased line of width pf with flat
// ends per column from the baseline to its top (the lines below 1/64 pixel,
// which cover nothing, left out), at any pixel factor, line width, baseline
// fraction and device pixel ratio.
struct StrokeCase {
    bool aaxx;
    int width, height;
    float s;
    std::int64_t pf;
    qreal dpr;
};

class Strokes : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(Strokes, EqualOneLinePerColumn)
{
    const StrokeCase &c = GetParam();
    Plotted plotted = startUp(c.aaxx ? Module1::SpinSystem::AAXX : Module1::SpinSystem::AB, c.width, c.height, c.s);
    plotted.view.pf = c.pf;
    Plot::Spectrum sp = computed(plotted);
    sp.labels.clear();

    auto blank = [&] {
        QImage image(qRound(c.width * c.dpr), qRound(c.height * c.dpr), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(c.dpr);
        image.fill(Qt::white);
        return image;
    };
    QImage got = blank();
    {
        QPainter painter(&got);
        painter.setPen(QColor(1, 1, 1));
        Plot::drawSpectrum(painter, sp);
    }
    QImage want = blank();
    {
        QPainter painter(&want);
        QPen pen(QColor(1, 1, 1));
        pen.setWidthF(static_cast<double>(c.pf));
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        const double base = sp.baseline;
        for (int k = 1; k <= c.width; ++k) {
            const double top = sp.top[static_cast<std::size_t>(k)];
            if (base - top >= 1.0 / 64)
                painter.drawLine(QLineF(k, base, k, top));
        }
    }
    // Rows down to the baseline; "ppm" stands further down.
    const int rows = std::min(got.height(), static_cast<int>(std::ceil(sp.baseline * c.dpr)) + 1);
    int strokePixels = 0, differing = 0;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < got.width(); ++x) {
            strokePixels += dark(want, x, y);
            differing += got.pixel(x, y) != want.pixel(x, y);
        }
    EXPECT_GT(strokePixels, 0);
    EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, Strokes,
                         ::testing::Values(StrokeCase{false, 800, 600, 0, 1, 1}, StrokeCase{false, 800, 600, 10, 1, 1},
                                           StrokeCase{true, 800, 600, 100, 1, 1}, StrokeCase{true, 800, 600, 100, 2, 1},
                                           StrokeCase{true, 800, 600, 37, 3, 1}, StrokeCase{true, 800, 600, 100, 4, 1},
                                           StrokeCase{true, 800, 600, 5, 5, 1}, StrokeCase{true, 1000, 500, 37, 3, 1},
                                           StrokeCase{true, 333, 217, 100, 1, 1}, StrokeCase{true, 777, 431, 10, 4, 1},
                                           StrokeCase{true, 800, 600, 100, 4, 2},
                                           StrokeCase{false, 640, 480, 10, 1, 2}),
                         [](const auto &info) {
                             const StrokeCase &c = info.param;
                             return std::string(c.aaxx ? "AAXX_" : "AB_") + std::to_string(c.width) + "x" +
                                    std::to_string(c.height) + "_s" + std::to_string(int(c.s)) + "_pf" +
                                    std::to_string(c.pf) + "_dpr" + std::to_string(int(c.dpr));
                         });

TEST(Renderer, WidePenCoversPixelFactorColumns)
{
    // pf = 4: one line, a stroke 4 pixels wide centred on its column.
    const Plotted plotted = customLines({180}, {1}, 4);
    const Plot::Spectrum sp = computed(plotted);
    ASSERT_EQ(placedColumns(sp), std::vector<std::int64_t>{500});
    const QImage image = paint(plotted, 800, 600);
    for (int k = 498; k <= 501; ++k)
        EXPECT_EQ(topmostDark(image, k, 556), 56) << k;  // top 55.5
    EXPECT_EQ(topmostDark(image, 497, 556), -1);
    EXPECT_EQ(topmostDark(image, 502, 556), -1);
}

}  // namespace

int main(int argc, char **argv) { return TestSupport::runPixelTests(argc, argv); }
