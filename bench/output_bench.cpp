// The output paths: a 3840 x 2160 repaint at line width 100 beside a plain
// white fill of the same surface (target: the repaint at most 1.3 times the
// fill), and the command line writing a line list from start to exit
// (target: under 150 ms). BM_SceneRepaint/100/0 draws the labels without
// the cache, as Qt does.

#include <chrono>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "plot/scene.h"
#include "plot/textcache.h"
#include "simulation/module1.h"

namespace {

constexpr int kWidth = 3840;
constexpr int kHeight = 2160;

// The plot window's surface: ARGB32 premultiplied, as the backing store.
void BM_FillOnly(benchmark::State &state)
{
    QImage surface(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&surface);
        painter.fillRect(QRect(0, 0, kWidth, kHeight), QColor(255, 255, 255));
    }
    benchmark::DoNotOptimize(surface.constBits());
}

void BM_SceneRepaint(benchmark::State &state)
{
    Plot::Scene scene;
    scene.system = Module1::SpinSystem::AAXX;
    scene.parameters = Module1::defaultParameters();
    scene.lines = Module1::solve(scene.system, scene.parameters);
    scene.view = {Module1::kDefaultSpecWidth, static_cast<float>(state.range(0)), 1, kWidth, kHeight, {}};
    QImage surface(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    Plot::setTextCacheEnabled(state.range(1) != 0);
    for (auto _ : state) {
        QPainter painter(&surface);
        Plot::paintScene(painter, scene);
    }
    Plot::setTextCacheEnabled(true);
    benchmark::DoNotOptimize(surface.constBits());
}

// The two alternating, each timed on its own, so that both see the same load:
// the counter ratio is repaint time over fill time (target: at most 1.3).
// Argument: 0 the AB defaults (4 lines), 1 the AA'XX' defaults (20 lines).
void BM_RepaintOverFill(benchmark::State &state)
{
    Plot::Scene scene;
    scene.system = state.range(0) != 0 ? Module1::SpinSystem::AAXX : Module1::SpinSystem::AB;
    scene.parameters = Module1::defaultParameters();
    scene.lines = Module1::solve(scene.system, scene.parameters);
    scene.view = {Module1::kDefaultSpecWidth, 100, 1, kWidth, kHeight, {}};
    QImage surface(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    double fill = 0;
    double repaint = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        {
            QPainter painter(&surface);
            painter.fillRect(QRect(0, 0, kWidth, kHeight), QColor(255, 255, 255));
        }
        auto middle = std::chrono::steady_clock::now();
        {
            QPainter painter(&surface);
            Plot::paintScene(painter, scene);
        }
        auto end = std::chrono::steady_clock::now();
        fill += std::chrono::duration<double>(middle - start).count();
        repaint += std::chrono::duration<double>(end - middle).count();
    }
    state.counters["fill_ms"] = fill * 1e3 / static_cast<double>(state.iterations());
    state.counters["repaint_ms"] = repaint * 1e3 / static_cast<double>(state.iterations());
    state.counters["ratio"] = repaint / fill;
}

void BM_CommandLineCsv(benchmark::State &state)
{
    QTemporaryDir dir;
    const QStringList arguments = {QStringLiteral("--output"), dir.filePath(QStringLiteral("x.csv"))};
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral(VESMARQ_PROGRAM), arguments);
        if (!process.waitForFinished(10000) || process.exitCode() != 0) {
            state.SkipWithError("vesmarq --output x.csv failed");
            return;
        }
    }
}

// The simulated curve as JCAMP-DX from the command line, 65 536 points (the
// default), start to exit; argument 0..2: Lorentzian, Gaussian, pseudo-Voigt.
void BM_CommandLineJcamp(benchmark::State &state)
{
    static const char *const shapes[] = {"lorentzian", "gaussian", "voigt"};
    QTemporaryDir dir;
    const QStringList arguments = {QStringLiteral("--output"), dir.filePath(QStringLiteral("x.jdx")),
                                   QStringLiteral("--line-shape"), QString::fromLatin1(shapes[state.range(0)])};
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral(VESMARQ_PROGRAM), arguments);
        if (!process.waitForFinished(10000) || process.exitCode() != 0) {
            state.SkipWithError("vesmarq --output x.jdx failed");
            return;
        }
    }
}

// An 8000 x 8000 PNG from the command line with a scan width of 8000 ppm (a
// label per column, most of them left out) beside the same picture at the
// designed 8 ppm, alternating; the counter ratio is the dense scale's time
// over the designed one's (target: a few times at most; it took 15 minutes
// when every label was drawn in every band).
void BM_DenseScaleOverDesigned(benchmark::State &state)
{
    QTemporaryDir dir;
    const auto run = [&dir](const char *scanWidth) {
        QProcess process;
        const auto start = std::chrono::steady_clock::now();
        process.start(QStringLiteral(VESMARQ_PROGRAM),
                      {QStringLiteral("--output"), dir.filePath(QStringLiteral("x.png")), QStringLiteral("--size"),
                       QStringLiteral("8000x8000"), QStringLiteral("--scan-width"), QString::fromLatin1(scanWidth)});
        const bool ok = process.waitForFinished(600000) && process.exitCode() == 0;
        return ok ? std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() : -1.0;
    };
    double dense = 0;
    double designed = 0;
    for (auto _ : state) {
        const double a = run("8000");
        const double b = run("8");
        if (a < 0 || b < 0) {
            state.SkipWithError("vesmarq --output x.png --size 8000x8000 failed");
            return;
        }
        dense += a;
        designed += b;
    }
    state.counters["ratio"] = dense / designed;
}

}  // namespace

BENCHMARK(BM_FillOnly)->Unit(benchmark::kMillisecond);
// Arguments: the line width, and whether large labels come from the cache.
BENCHMARK(BM_SceneRepaint)->Args({0, 1})->Args({100, 1})->Args({100, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintOverFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommandLineCsv)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CommandLineJcamp)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DenseScaleOverDesigned)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
