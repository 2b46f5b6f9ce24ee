// Save Plot end to end: drawing the picture at twice the window size, PNG
// encoding and writing through a temporary file renamed into place, with the
// save dialog answered by a path in a temporary folder. The default AB
// spectrum (line width 10) of a 1920 x 1080 window (a 3840 x 2160 PNG) and of
// a 3840 x 2160 one (7680 x 4320). Target: under 300 ms for the first.

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include "plot/export.h"
#include "plot/dialogs.h"
#include "simulation/module1.h"
#include "ui/window1.h"

namespace {

// Widgets need a QApplication; made once, on the offscreen platform unless one
// is chosen already. Returns false when another benchmark has already made a
// plain QGuiApplication.
bool ensureApplication()
{
    static int argc = 1;
    static char name[] = "vesmarq_bench";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static QApplication app(argc, argv);
    }
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

void BM_SavePlot(benchmark::State &state)
{
    if (!ensureApplication()) {
        state.SkipWithError("needs a QApplication");
        return;
    }
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("NMR.png"));
    QString failure;
    Plot::setDialogs({
        .saveFileName = [&](QWidget *, const QString &, const QString &) { return target; },
        .openFileName = {},
        .pageSetup = {},
        .printDialog = {},
        .message = [&](QWidget *, const QString &text) { failure = text; },
    });

    Module1::setDefaults();
    Module1::AB();
    Module1::s = 10;
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    QWidget window;  // stands in for the plot window: only its size is read
    window.resize(width, height);
    Module1::canvaswidth = width;
    Module1::canvasheight = height;
    Plot::setPlotWindow(&window);

    for (auto _ : state)
        Module1::saveplot();

    Plot::setPlotWindow(Ui::hasPlotWindow() ? &Ui::plotWindow() : nullptr);
    Plot::setDialogs({});
    if (!failure.isEmpty())
        state.SkipWithError(failure.toStdString().c_str());
    state.counters["png_bytes"] = static_cast<double>(QFileInfo(target).size());
}

BENCHMARK(BM_SavePlot)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
