// The ppm axis at every zoom step of the mouse wheel from 12 ppm down to
// 0.001 ppm across the surface, at widths from 200 to 4000 pixels and at
// ranges not aligned to any step: labels apart from each other and from the
// unit, centred on major ticks, steps of 1, 2 or 5 x 10^n, texts with the
// decimals the step needs, and two labels whenever two can fit.

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "plot/axis.h"

namespace {

// A font whose digits are 0.6 of its size wide, the point and the minus
// narrower, like a sans-serif font.
Plot::TextWidth fakeFont(double size)
{
    return [size](std::string_view text) {
        double width = 0;
        for (const char c : text)
            width += (c == '.' ? 0.3 : c == '-' ? 0.35 : 0.6) * size;
        return width;
    };
}

bool isOneTwoFive(double step)
{
    const double exponent = std::floor(std::log10(step) + 1e-9);
    const double mantissa = step / std::pow(10.0, exponent);
    for (const double m : {1.0, 2.0, 5.0})
        if (std::fabs(mantissa - m) < 1e-9)
            return true;
    return false;
}

int decimalsOf(double step) { return std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9))); }

// Whether some step of 1, 2 or 5 x 10^n puts two labels inside the surface,
// minGap from its edge and the unit and from each other.
bool twoCanFit(double high, double low, double width, const Plot::TextWidth &text, double unitWidth, double gap)
{
    for (int exponent = -8; exponent <= 3; ++exponent)
        for (const int mantissa : {1, 2, 5}) {
            const double step = mantissa * std::pow(10.0, exponent);
            const int decimals = std::max(0, -exponent);
            // Closer than a pixel plus the gap, no two neighbours can fit.
            if (step * width / (high - low) < gap + 1)
                continue;
            std::vector<std::pair<double, double>> inside;  // left, right
            for (double m = std::floor(high / step); m >= std::ceil(low / step); --m) {
                char buffer[64];
                std::snprintf(buffer, sizeof buffer, "%.*f", decimals, m * step);
                const double w = m == 0 ? text("0") : text(buffer);
                const double x = (high - m * step) * width / (high - low);
                if (x - w / 2 >= gap && x + w / 2 <= width - unitWidth - gap)
                    inside.push_back({x - w / 2, x + w / 2});
                if (inside.size() > 400)
                    break;
            }
            for (std::size_t i = 0; i + 1 < inside.size(); ++i)
                if (inside[i].second + gap <= inside[i + 1].first)
                    return true;
        }
    return false;
}

void checkAxis(double high, double low, double width)
{
    const double size = std::max(10.0, 0.02 * width);
    const Plot::TextWidth text = fakeFont(size);
    const double unitWidth = text("ppm ");
    const double gap = size / 2;
    const Plot::Axis axis = Plot::layoutAxis(high, low, width, text, unitWidth, gap);
    SCOPED_TRACE(testing::Message() << "range " << high << " .. " << low << ", width " << width);
    EXPECT_DOUBLE_EQ(axis.unitLeft, width - unitWidth);
    ASSERT_GT(axis.step, 0);
    EXPECT_TRUE(isOneTwoFive(axis.step)) << axis.step;
    const int decimals = decimalsOf(axis.step);

    std::vector<const Plot::AxisTick *> majors;
    for (std::size_t i = 0; i < axis.ticks.size(); ++i) {
        const Plot::AxisTick &tick = axis.ticks[i];
        EXPECT_GE(tick.x, -1e-6);
        EXPECT_LE(tick.x, width + 1e-6);
        EXPECT_NEAR(tick.x, (high - tick.ppm) * width / (high - low), 1e-6);
        if (i > 0) {
            EXPECT_GT(tick.x, axis.ticks[i - 1].x);
        }
        if (tick.major) {
            EXPECT_NEAR(std::remainder(tick.ppm, axis.step), 0.0, 1e-9 * axis.step);
            majors.push_back(&tick);
        }
    }
    for (std::size_t i = 0; i < axis.labels.size(); ++i) {
        const Plot::AxisLabel &label = axis.labels[i];
        // Centred on a major tick, whose ppm the text gives.
        EXPECT_NEAR((label.left + label.right) / 2, label.centre, 1e-9);
        EXPECT_NEAR(label.right - label.left, text(label.text), 1e-9);
        const Plot::AxisTick *tick = nullptr;
        for (const Plot::AxisTick *major : majors)
            if (major->x == label.centre)
                tick = major;
        ASSERT_NE(tick, nullptr) << label.text;
        EXPECT_NEAR(std::stod(label.text), tick->ppm, 0.5 * std::pow(10.0, -decimals)) << label.text;
        if (tick->ppm == 0 || std::fabs(tick->ppm) < 1e-9 * axis.step) {
            EXPECT_EQ(label.text, "0");
        } else {
            const std::size_t point = label.text.find('.');
            EXPECT_EQ(point == std::string::npos ? 0 : static_cast<int>(label.text.size() - point - 1), decimals)
                << label.text;
        }
        EXPECT_NE(label.text, "-0") << label.text;
        // Inside the surface, clear of the unit and of the next label.
        EXPECT_GE(label.left, 0);
        EXPECT_LT(label.right, axis.unitLeft);
        if (i > 0) {
            EXPECT_LT(axis.labels[i - 1].right, label.left);
        }
    }
    if (twoCanFit(high, low, width, text, unitWidth, gap)) {
        EXPECT_GE(axis.labels.size(), 2u);
    }
}

TEST(Axis, EveryZoomStepAtEveryWidth)
{
    for (const double width : {200.0, 333.0, 640.0, 1000.0, 1920.0, 2560.0, 4000.0})
        for (const double centre : {5.0, 7.2519, -0.3337, 0.0004}) {
            // The mouse wheel: each step shows 0.8 of the range before.
            for (double span = 12; span >= 0.001; span *= 0.8) {
                const double offset = 0.37 * span;  // the centre is not in the middle
                checkAxis(centre + span - offset, centre - offset, width);
            }
        }
}

TEST(Axis, LabelTexts)
{
    const Plot::TextWidth text = fakeFont(12);
    // 1 ppm steps around 0: "0", never "-0"; negative values keep the sign.
    const Plot::Axis whole = Plot::layoutAxis(3.3, -2.7, 300, text, text("ppm "), 6);
    EXPECT_EQ(whole.step, 1.0);
    std::vector<std::string> texts;
    for (const Plot::AxisLabel &label : whole.labels)
        texts.push_back(label.text);
    // "-2" would come within the gap of the unit.
    EXPECT_EQ(texts, (std::vector<std::string>{"3", "2", "1", "0", "-1"}));
    // 0.05 ppm steps: two decimals.
    const Plot::Axis fine = Plot::layoutAxis(7.33, 7.18, 400, text, text("ppm "), 6);
    ASSERT_FALSE(fine.labels.empty());
    for (const Plot::AxisLabel &label : fine.labels)
        EXPECT_EQ(label.text.size(), 4u) << label.text;
    // A half: one decimal.
    const Plot::Axis half = Plot::layoutAxis(0.3, -1.3, 150, text, text("ppm "), 4);
    bool sawHalf = false;
    for (const Plot::AxisLabel &label : half.labels)
        sawHalf = sawHalf || label.text == "-0.5";
    EXPECT_TRUE(sawHalf) << half.step;
}

TEST(Axis, LabelTouchingTheUnitIsDropped)
{
    // 10 ppm over 1000 pixels: a label every 1 ppm; "0" at x = 1000 would be
    // under the unit and "1" (at x = 900) would touch a 120 pixel wide unit.
    const Plot::TextWidth text = fakeFont(40);
    const Plot::Axis axis = Plot::layoutAxis(10, 0, 1000, text, 120, 10);
    ASSERT_EQ(axis.step, 1.0);
    ASSERT_FALSE(axis.labels.empty());
    EXPECT_EQ(axis.labels.back().text, "2");
    EXPECT_EQ(axis.labels.back().centre, 800);  // not moved
    // Its tick stays.
    bool tickAtOne = false;
    for (const Plot::AxisTick &tick : axis.ticks)
        tickAtOne = tickAtOne || (tick.major && tick.ppm == 1);
    EXPECT_TRUE(tickAtOne);
}

TEST(Axis, NothingForBadInput)
{
    const Plot::TextWidth text = fakeFont(12);
    const double nan = std::nan("");
    for (const auto &[high, low, width] :
         {std::tuple{1.0, 1.0, 100.0}, std::tuple{1.0, 2.0, 100.0}, std::tuple{nan, 0.0, 100.0},
          std::tuple{1.0, 0.0, 0.0}, std::tuple{1.0, 0.0, nan}, std::tuple{1e308, -1e308, 100.0},
          std::tuple{1.0, 0.0, 1e30}}) {
        const Plot::Axis axis = Plot::layoutAxis(high, low, width, text, 30, 5);
        EXPECT_EQ(axis.step, 0);
        EXPECT_TRUE(axis.ticks.empty());
        EXPECT_TRUE(axis.labels.empty());
    }
    EXPECT_EQ(Plot::layoutAxis(1, 0, 100, {}, 30, 5).step, 0);
}

}  // namespace
