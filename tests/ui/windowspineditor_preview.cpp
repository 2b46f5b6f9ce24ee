// Shows a document's plot window with its spin-system editor beside it, on a
// preset, for a look by eye:
//   ui_windowspineditor_preview [PRESET [SECONDS]]
// PRESET is a preset's key ("ethyl", "vinyl", "mono"...). Quits by itself
// after SECONDS (default 20).
#include <QAction>
#include <QApplication>
#include <QTimer>

#include "simulation/spinpresets.h"
#include "ui/program.h"
#include "ui/window1.h"
#include "ui/windowspineditor.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vesmarq preview"));
    const QString key = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("ethyl");
    const int seconds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 20;

    Ui::Program program;
    Ui::Window1 &plot = program.newDocument();
    plot.move(20, 40);
    plot.show();
    auto *open = plot.findChild<QAction *>(QStringLiteral("EditSpinSystem"));
    if (!open)
        return 1;
    QTimer::singleShot(500, &plot, [&plot, open, key] {
        open->trigger();
        Ui::WindowSpinEditor *editor = plot.findChild<Ui::WindowSpinEditor *>();
        for (std::size_t i = 0; editor && i < Module1::kSpinPresets.size(); ++i)
            if (key.toStdString() == Module1::kSpinPresets[i].key)
                editor->loadPreset(static_cast<int>(i));
    });
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return QApplication::exec();
}
