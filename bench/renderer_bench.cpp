// The spectrum renderer: a full repaint (clearwin + display on a QImage) and
// the computation alone, for the AA'XX' defaults (N = 20) on the designed
// surface and on a 4K one, with line width 0 and 100 and pixel factor 1 and 4.
// Target: a full 3840 x 2160 repaint at s = 100 well under 2 ms.

#include <cstdint>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "plot/renderer.h"
#include "simulation/module1.h"

namespace {

void setUp(const benchmark::State &state)
{
    Module1::setDefaults();
    Module1::AAXX();
    Module1::canvaswidth = state.range(0);
    Module1::canvasheight = state.range(1);
    Module1::s = static_cast<float>(state.range(2));
    Module1::pf = state.range(3);
}

void BM_RendererRepaint(benchmark::State &state)
{
    setUp(state);
    QImage image(static_cast<int>(Module1::canvaswidth), static_cast<int>(Module1::canvasheight),
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        Module1::clearwin(painter);
        Module1::display(painter);
    }
    benchmark::DoNotOptimize(image.constBits());
}

void BM_RendererCompute(benchmark::State &state)
{
    setUp(state);
    const Module1::LineList lines = Module1::currentLineList();
    const Plot::View view = Plot::currentView();
    for (auto _ : state) {
        Plot::Spectrum spectrum = Plot::computeSpectrum(lines, Module1::MHZ, view);
        benchmark::DoNotOptimize(spectrum);
    }
}

void surfaces(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"w", "h", "s", "pf"});
    for (auto [w, h] : {std::pair<int, int>{800, 600}, {3840, 2160}})
        for (int s : {0, 100})
            for (int pf : {1, 4})
                b->Args({w, h, s, pf});
    b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_RendererRepaint)->Apply(surfaces);
BENCHMARK(BM_RendererCompute)->Apply(surfaces);

}  // namespace
