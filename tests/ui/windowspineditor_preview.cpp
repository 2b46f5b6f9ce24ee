// Shows a document's plot window with its spin-system editor beside it, on a
// preset, for a look by eye:
//   ui_windowspineditor_preview [PRESET [SECONDS [zoom]]]
// PRESET is a preset's key ("ethyl", "vinyl", "mono"...); "zoom" shows the
// stretch of its shifts. Quits by itself after SECONDS (default 20).
#include <algorithm>
#include <optional>

#include <QAction>
#include <QApplication>
#include <QTimer>

#include "simulation/spinpresets.h"
#include "ui/documentmodel.h"
#include "ui/program.h"
#include "ui/window1.h"
#include "ui/windowspineditor.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vesmarq preview"));
    const QString key = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("ethyl");
    const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 20;
    const bool zoom = argc > 3 && QString::fromLocal8Bit(argv[3]) == QStringLiteral("zoom");

    Ui::Program program;
    Ui::Window1 &plot = program.newDocument();
    plot.move(20, 40);
    plot.show();
    auto *open = plot.findChild<QAction *>(QStringLiteral("EditSpinSystem"));
    if (!open)
        return 1;
    QTimer::singleShot(500, &plot, [&plot, open, key, zoom] {
        open->trigger();
        Ui::WindowSpinEditor *editor = plot.findChild<Ui::WindowSpinEditor *>();
        for (std::size_t i = 0; editor && i < Module1::kSpinPresets.size(); ++i)
            if (key.toStdString() == Module1::kSpinPresets[i].key)
                editor->loadPreset(static_cast<int>(i));
        const std::optional<Module1::SpinModel> &system = editor ? editor->typed() : std::nullopt;
        if (zoom && system) {
            auto [low, high] = std::minmax_element(system->groups.begin(), system->groups.end(),
                                                   [](const auto &a, const auto &b) { return a.ppm < b.ppm; });
            plot.model().setZoom(Doc::PpmRange{low->ppm - 0.2, high->ppm + 0.2});
        }
    });
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return QApplication::exec();
}
