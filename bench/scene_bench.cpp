// The plot with what is drawn beside the lines: a 3840 x 2160 repaint of the
// AA'XX' start-up spectrum at line width 100 over the measured naphthoic-acid
// spectrum (131 072 points), with the exact spectrum and four kept spectra,
// against a plain white fill of the same surface in the same run.
// Target: the repaint with the measured spectrum under 3 ms.

#include <chrono>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "measured/spectrum.h"
#include "plot/scene.h"
#include "simulation/module1.h"

namespace {

Plot::Scene fourKScene()
{
    Plot::Scene scene;
    scene.system = Module1::SpinSystem::AAXX;
    scene.parameters = Module1::defaultParameters();
    scene.lines = Module1::solve(scene.system, scene.parameters);
    scene.view = {Module1::kDefaultSpecWidth, 100, 1, 3840, 2160, std::nullopt};
    return scene;
}

std::shared_ptr<const Plot::MeasuredTrace> naphthoicAcid()
{
    static const auto trace = [] {
        auto result = Measured::readSpectrumFile(VESMARQ_TEST_DATA_DIR "/jcamp/naphtoicAcid-1h.dx");
        auto made = std::make_shared<Plot::MeasuredTrace>();
        if (result.spectrum)
            made->spectrum = std::move(*result.spectrum);
        made->name = "naphtoicAcid-1h.dx";
        return made;
    }();
    return trace;
}

void BM_PlainFill(benchmark::State &state)
{
    QImage image(3840, 2160, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(QRect(0, 0, 3840, 2160), Qt::white);
    }
    benchmark::DoNotOptimize(image.constBits());
}

void BM_SceneRepaint(benchmark::State &state)
{
    Plot::Scene scene = fourKScene();
    if (state.range(0) >= 1)
        scene.measured = naphthoicAcid();
    if (state.range(0) >= 2) {
        scene.exact = std::make_shared<const Module1::ExactSpectrum>(Module1::solveExact(scene.system, scene.parameters));
        for (int i = 0; i < 4; ++i)
            scene.kept.push_back({scene.system, scene.parameters, scene.lines});
    }
    if (scene.measured && scene.measured->spectrum.ppm.empty())
        state.SkipWithError("the test data could not be read");
    QImage image(3840, 2160, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        Plot::paintScene(painter, scene);
    }
    benchmark::DoNotOptimize(image.constBits());
}

// A repaint against a plain white fill of the same surface, alternating in
// one run so that both see the same load.
template <typename Paint>
void overFill(benchmark::State &state, QImage &surface, Paint paint)
{
    double fill = 0;
    double repaint = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            QPainter painter(&surface);
            painter.fillRect(surface.rect(), Qt::white);
        }
        const auto middle = std::chrono::steady_clock::now();
        {
            QPainter painter(&surface);
            paint(painter);
        }
        const auto end = std::chrono::steady_clock::now();
        fill += std::chrono::duration<double>(middle - start).count();
        repaint += std::chrono::duration<double>(end - middle).count();
    }
    state.counters["fill_ms"] = fill * 1e3 / static_cast<double>(state.iterations());
    state.counters["repaint_ms"] = repaint * 1e3 / static_cast<double>(state.iterations());
    state.counters["ratio"] = repaint / fill;
}

// The window's repaint of an 800 x 600 plot over the measured spectrum, with
// the trace worked out anew (0) or kept from the last paint of the same view
// (1), as the window keeps it.
void BM_MeasuredOverFill(benchmark::State &state)
{
    Plot::Scene scene = fourKScene();
    scene.view.canvaswidth = 800;
    scene.view.canvasheight = 600;
    scene.measured = naphthoicAcid();
    if (state.range(0) != 0)
        scene.traceCache = std::make_shared<Plot::TraceCache>();
    QImage surface(800, 600, QImage::Format_RGB32);
    overFill(state, surface, [&](QPainter &painter) { Plot::paintScene(painter, scene); });
}

// 7680 x 4320 with four kept spectra: the key's large texts.
void BM_KeyOverFill(benchmark::State &state)
{
    Plot::Scene scene = fourKScene();
    scene.view.canvaswidth = 7680;
    scene.view.canvasheight = 4320;
    for (int i = 0; i < 4; ++i)
        scene.kept.push_back({scene.system, scene.parameters, scene.lines});
    QImage surface(7680, 4320, QImage::Format_RGB32);
    overFill(state, surface, [&](QPainter &painter) { Plot::paintScene(painter, scene); });
}

BENCHMARK(BM_MeasuredOverFill)->Name("scene/measured over fill 800x600")->ArgName("kept")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeyOverFill)->Name("scene/four kept over fill 7680x4320")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFill)->Name("scene/plain fill 3840x2160")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneRepaint)
    ->Name("scene/repaint 3840x2160 s=100")
    ->ArgName("with")  // 0 lines only, 1 measured, 2 measured + exact + four kept
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
