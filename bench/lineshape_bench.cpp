// Physical line shapes on a 3840 x 2160 surface: the curve reduced per pixel
// column (plot/lineshape.h) and drawn as an outline, one vertex pair per
// column (aliased, a one-pixel pen), against a plain white fill of the same
// QImage, the two alternating in one run so both see the same load. The
// counter ratio is (fill + curve + outline) / fill, the repaint of a plot
// that shows only the curve; curve_ratio is the curve and outline alone over
// the fill. Targets: ratio at most 1.5 for the AA'XX' defaults (20 lines), at
// most 3 for a synthetic 2000-line system.
//
// Also the writers of a 65 536-point curve: JCAMP-DX compressed and plain,
// and CSV.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <sstream>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <benchmark/benchmark.h>

#include "files/jcampdx.h"
#include "plot/lineshape.h"
#include "plot/renderer.h"
#include "simulation/module1.h"

namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

std::vector<Plot::SpectrumLine> aaxxLines()
{
    const Module1::Parameters p = Module1::defaultParameters();
    const Module1::LineList list = Module1::solve(Module1::SpinSystem::AAXX, p);
    std::vector<Plot::SpectrumLine> lines;
    for (std::int64_t i = 1; i <= list.N; ++i)
        lines.push_back({list.x[static_cast<std::size_t>(i)], list.y[static_cast<std::size_t>(i)]});
    return lines;
}

// 2000 lines spread over 0.5 to 7.5 ppm at 60 MHz.
std::vector<Plot::SpectrumLine> syntheticLines()
{
    std::mt19937 random(2000);
    std::vector<Plot::SpectrumLine> lines;
    for (int i = 0; i < 2000; ++i)
        lines.push_back(
            {std::uniform_real_distribution<>(30, 450)(random), std::uniform_real_distribution<>(0.1, 1)(random)});
    return lines;
}

Plot::LineShape shapeOf(std::int64_t kind)
{
    switch (kind) {
        case 0:
            return Plot::lorentzian(1);
        case 1:
            return Plot::gaussian(1);
        default:
            return Plot::pseudoVoigt(1, 0.5);
    }
}

// The designed view of the surface: 8 ppm, 0 ppm 120 pixels in from the
// right edge.
Plot::PpmRange designedRange()
{
    const Plot::View view{Module1::kDefaultSpecWidth, 0, 1, kWidth, kHeight, std::nullopt};
    return Plot::shownRange(view);
}

void drawCurve(QPainter &painter, const std::vector<Plot::ColumnRange> &columns, QPolygonF &outline)
{
    double tallest = 0;
    for (const Plot::ColumnRange &c : columns)
        tallest = std::max(tallest, c.high);
    const double baseline = kHeight - 0.075 * kHeight;
    const double perUnit = tallest > 0 ? 0.9 * baseline / tallest : 0;
    // One vertex pair per column; a run of columns that stays within half a
    // pixel of one height (the baseline, mostly) is one horizontal segment.
    outline.clear();
    double previous = baseline;
    double runEnd = -1;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const double x = static_cast<double>(c) + 0.5;
        const double low = baseline - columns[c].low * perUnit;
        const double high = baseline - columns[c].high * perUnit;
        if (!outline.isEmpty() && std::fabs(low - previous) < 0.5 && std::fabs(high - previous) < 0.5) {
            runEnd = x;
            continue;
        }
        if (runEnd >= 0) {
            outline << QPointF(runEnd, previous);
            runEnd = -1;
        }
        // The end nearer the previous column's last vertex first.
        const bool lowFirst = std::fabs(low - previous) <= std::fabs(high - previous);
        outline << QPointF(x, lowFirst ? low : high) << QPointF(x, lowFirst ? high : low);
        previous = lowFirst ? high : low;
    }
    if (runEnd >= 0)
        outline << QPointF(runEnd, previous);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(1, 1, 1), 0));
    painter.drawPolyline(outline);
}

// Arguments: 0 the AA'XX' defaults, 1 the 2000-line system; the shape (0
// Lorentzian, 1 Gaussian, 2 pseudo-Voigt half and half), FWHM 1 Hz.
void BM_LineShapeOverFill(benchmark::State &state)
{
    const std::vector<Plot::SpectrumLine> lines = state.range(0) == 0 ? aaxxLines() : syntheticLines();
    const Plot::LineShape shape = shapeOf(state.range(1));
    const Plot::PpmRange range = designedRange();
    const double mhz = static_cast<double>(Module1::defaultParameters().MHZ);
    QImage surface(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    std::vector<Plot::ColumnRange> columns;
    QPolygonF outline;
    double fill = 0;
    double curve = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            QPainter painter(&surface);
            painter.fillRect(QRect(0, 0, kWidth, kHeight), QColor(255, 255, 255));
        }
        const auto middle = std::chrono::steady_clock::now();
        {
            Plot::columnRanges(lines, shape, range.high * mhz, range.low * mhz, kWidth, columns);
            QPainter painter(&surface);
            drawCurve(painter, columns, outline);
        }
        const auto end = std::chrono::steady_clock::now();
        fill += std::chrono::duration<double>(middle - start).count();
        curve += std::chrono::duration<double>(end - middle).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["fill_ms"] = fill * 1e3 / n;
    state.counters["curve_ms"] = curve * 1e3 / n;
    state.counters["ratio"] = (fill + curve) / fill;
    state.counters["curve_ratio"] = curve / fill;
    benchmark::DoNotOptimize(surface.constBits());
}

// The curve alone, without drawing.
void BM_LineShapeColumns(benchmark::State &state)
{
    const std::vector<Plot::SpectrumLine> lines = state.range(0) == 0 ? aaxxLines() : syntheticLines();
    const Plot::LineShape shape = shapeOf(state.range(1));
    const Plot::PpmRange range = designedRange();
    const double mhz = static_cast<double>(Module1::defaultParameters().MHZ);
    std::vector<Plot::ColumnRange> columns;
    for (auto _ : state) {
        Plot::columnRanges(lines, shape, range.high * mhz, range.low * mhz, kWidth, columns);
        benchmark::DoNotOptimize(columns.data());
    }
}

void shapes(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"lines2000", "shape"});
    for (int system : {0, 1})
        for (int shape : {0, 1, 2})
            b->Args({system, shape});
    b->Unit(benchmark::kMillisecond);
}

// A 65 536-point AA'XX' curve (Lorentzian, 1 Hz) over the designed range.
std::vector<double> curve65536()
{
    const Plot::PpmRange range = designedRange();
    return Plot::sampleCurve(aaxxLines(), Plot::lorentzian(1), range.high * 60, range.low * 60, 65536);
}

void BM_JcampDx65536(benchmark::State &state)
{
    const std::vector<double> y = curve65536();
    const Plot::PpmRange range = designedRange();
    const Files::JcampHeader header{"AA'XX'", "2026/12/13 10:00:00", "Vesmarq", ""};
    const auto form = state.range(0) == 0 ? Files::JcampForm::Compressed : Files::JcampForm::Plain;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const Files::JcampText text = Files::jcampDx({y, range.high * 60, range.low * 60}, 60, header, form);
        bytes = text.text.size();
        benchmark::DoNotOptimize(text.text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_CurveCsv65536(benchmark::State &state)
{
    const std::vector<double> y = curve65536();
    const Plot::PpmRange range = designedRange();
    for (auto _ : state) {
        std::ostringstream out;
        Files::writeCurveCsv(out, {y, range.high * 60, range.low * 60}, 60);
        benchmark::DoNotOptimize(out.str().data());
    }
}

void BM_SampleCurve65536(benchmark::State &state)
{
    const Plot::PpmRange range = designedRange();
    const std::vector<Plot::SpectrumLine> lines = state.range(0) == 0 ? aaxxLines() : syntheticLines();
    for (auto _ : state) {
        std::vector<double> y = Plot::sampleCurve(lines, Plot::lorentzian(1), range.high * 60, range.low * 60, 65536);
        benchmark::DoNotOptimize(y.data());
    }
}

BENCHMARK(BM_LineShapeOverFill)->Apply(shapes);
BENCHMARK(BM_LineShapeColumns)->Apply(shapes);
BENCHMARK(BM_SampleCurve65536)->ArgName("lines2000")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JcampDx65536)->ArgName("plain")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveCsv65536)->Unit(benchmark::kMillisecond);

}  // namespace
