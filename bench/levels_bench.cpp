// The energy-level diagram: its layout alone (grouping, the broken axis, the
// crossing-reducing order of the levels, the arrows) and a whole paint on a
// QImage of the window's default diagram size, for AB, ABX and AA'XX' at the
// textbook values. The layout runs on every resize and every new spectrum.
// Target: the AA'XX' paint under 2 ms.

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include "simulation/exact.h"
#include "simulation/module1.h"
#include "ui/windowlevels.h"

namespace {

Module1::Parameters textbook(Module1::SpinSystem system)
{
    Module1::Parameters p = Module1::defaultParameters();
    if (system == Module1::SpinSystem::ABX) {
        p.JCOUPLEAX = 10;
        p.JCOUPLEBX = 4;
    }
    return p;  // AA'XX': A 1, X 6 ppm, J 7, 13, 13, 12 Hz, 60 MHz
}

const QRectF kArea(0, 0, 560, 440);

template <Module1::SpinSystem system>
void BM_LevelLayout(benchmark::State &state)
{
    const Module1::ExactSpectrum spectrum = Module1::solveExact(system, textbook(system));
    const QFontMetricsF metrics(QGuiApplication::font());
    for (auto _ : state)
        benchmark::DoNotOptimize(Ui::layoutLevels(spectrum, kArea, metrics));
}

template <Module1::SpinSystem system>
void BM_LevelPaint(benchmark::State &state)
{
    const Module1::ExactSpectrum spectrum = Module1::solveExact(system, textbook(system));
    QImage image(kArea.size().toSize(), QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        benchmark::DoNotOptimize(Ui::drawLevels(painter, kArea, spectrum, 3, Ui::LevelColors{}));
    }
}

}  // namespace

BENCHMARK(BM_LevelLayout<Module1::SpinSystem::AB>)->Name("levels/layout/AB")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelLayout<Module1::SpinSystem::ABX>)->Name("levels/layout/ABX")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelLayout<Module1::SpinSystem::AAXX>)->Name("levels/layout/AAXX")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelPaint<Module1::SpinSystem::AB>)->Name("levels/paint/AB")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelPaint<Module1::SpinSystem::AAXX>)->Name("levels/paint/AAXX")->Unit(benchmark::kMicrosecond);
