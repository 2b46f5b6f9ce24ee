// Save Plot end to end: drawing the picture at twice the window size, PNG
// encoding and writing through a temporary file renamed into place, with the
// save dialog answered by a path in a temporary folder. The default AB
// spectrum (line width 10) of a 1920 x 1080 window (a 3840 x 2160 PNG) and of
// a 3840 x 2160 one (7680 x 4320).
//
// BM_SavePlot is the program's way: the picture is described on the GUI
// thread and drawn, compressed as 8-bit grey and written on a worker; the
// time is until the file is written, and gui_ms the longest time Save Plot
// held the GUI thread. BM_SavePlotRgb32Sync is the earlier way, kept as the
// baseline: an RGB32 picture drawn and written as PNG on the GUI thread.
// Targets: BM_SavePlot at most a third of the baseline, gui_ms under 10.

#include <algorithm>
#include <chrono>
#include <cmath>

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "plot/greypng.h"
#include "plot/renderer.h"
#include "simulation/module1.h"
#include "ui/dialogs.h"
#include "ui/documentmodel.h"
#include "ui/plotoutput.h"
#include "ui/program.h"
#include "ui/window1.h"

namespace {

void BM_SavePlot(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("NMR.png"));
    QString failure;
    Ui::setDialogs({
        .saveFileName = [&](QWidget *, const QString &, const QString &) { return target; },
        .openFileName = {},
        .pageSetup = {},
        .printDialog = {},
        .message = [&](QWidget *, const QString &text) { failure = text; },
    });

    Ui::Program program;
    Ui::Window1 &window = program.newDocument();
    window.model().setLineWidth(10);
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    window.canvas()->resize(width, height);

    double longestGui = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Ui::savePlot(window);
        longestGui = std::max(longestGui, std::chrono::duration<double, std::milli>(
                                              std::chrono::steady_clock::now() - start).count());
        Plot::waitForBackgroundSaves();
        QCoreApplication::processEvents();
    }
    state.counters["gui_ms"] = longestGui;

    Ui::setDialogs({});
    if (!failure.isEmpty())
        state.SkipWithError(failure.toStdString().c_str());
    state.counters["png_bytes"] = static_cast<double>(QFileInfo(target).size());
}

BENCHMARK(BM_SavePlot)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->UseRealTime();

// The earlier Save Plot, step for step: an RGB32 picture at twice the window
// size drawn by the renderer on the calling thread, then written as PNG at the
// default quality through a temporary file.
void BM_SavePlotRgb32Sync(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("NMR.png"));
    const Module1::Parameters parameters = Module1::defaultParameters();
    const Module1::LineList lines = Module1::solve(Module1::SpinSystem::AB, parameters);
    const int width = 2 * static_cast<int>(state.range(0));
    const int height = 2 * static_cast<int>(state.range(1));
    const Plot::View view{Module1::kDefaultSpecWidth, 10, 4, width, height, std::nullopt};
    for (auto _ : state) {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            QFont font = painter.font();
            font.setPixelSize(static_cast<int>(std::round(std::min(width, height) / 40.0)));
            painter.setFont(font);
            Plot::drawSpectrum(painter, Plot::computeSpectrum(lines, parameters.MHZ, view));
            painter.drawText(QPointF(0, font.pixelSize()), QStringLiteral("12/13/26 1:00 AM "));
        }
        QSaveFile file(target);
        file.open(QIODevice::WriteOnly);
        QImageWriter writer(&file, "png");
        writer.write(picture);
        file.commit();
    }
    state.counters["png_bytes"] = static_cast<double>(QFileInfo(target).size());
}

BENCHMARK(BM_SavePlotRgb32Sync)->Args({1920, 1080})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
