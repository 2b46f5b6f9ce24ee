// The spectrum renderer: a full repaint (clearSurface, computeSpectrum and
// drawSpectrum on a QImage) and the computation alone, for the AA'XX' defaults
// (N = 20) on the designed surface and on a 4K one, with line width 0 and 100
// and pixel factor 1 and 4.
// Target: a full 3840 x 2160 repaint at s = 100 well under 2 ms.

#include <cstdint>

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "plot/renderer.h"
#include "simulation/module1.h"

namespace {

// The AA'XX' start-up line list and the view of the benchmark's arguments.
struct Plotted {
    Module1::LineList lines;
    std::int64_t mhz = 0;
    Plot::View view;
};

Plotted setUp(const benchmark::State &state)
{
    const Module1::Parameters parameters = Module1::defaultParameters();
    Plotted plotted{Module1::solve(Module1::SpinSystem::AAXX, parameters), parameters.MHZ, {}};
    plotted.view.SPECWIDTH = Module1::kDefaultSpecWidth;
    plotted.view.canvaswidth = state.range(0);
    plotted.view.canvasheight = state.range(1);
    plotted.view.s = static_cast<float>(state.range(2));
    plotted.view.pf = state.range(3);
    return plotted;
}

void BM_RendererRepaint(benchmark::State &state)
{
    const Plotted plotted = setUp(state);
    QImage image(static_cast<int>(plotted.view.canvaswidth), static_cast<int>(plotted.view.canvasheight),
                 QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        Plot::clearSurface(painter, plotted.view);
        Plot::drawSpectrum(painter, Plot::computeSpectrum(plotted.lines, plotted.mhz, plotted.view));
    }
    benchmark::DoNotOptimize(image.constBits());
}

void BM_RendererCompute(benchmark::State &state)
{
    const Plotted plotted = setUp(state);
    for (auto _ : state) {
        Plot::Spectrum spectrum = Plot::computeSpectrum(plotted.lines, plotted.mhz, plotted.view);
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
