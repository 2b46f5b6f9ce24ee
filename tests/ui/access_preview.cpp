// Shows a document's plot and parameter windows as after the intro's OK, at
// a chosen font size and palette, for a look by eye on a real screen:
//   ui_access_preview [POINTS [dark|light [SECONDS [all]]]]
// POINTS 0 keeps the desktop's font; "dark" sets a dark palette (the Fusion
// style's, as a dark desktop gives); "all" opens every other window of the
// document too, and the About box. Quits by itself after SECONDS (default 20).
// The windows speak the desktop's language (LANGUAGE, LANG), as the program's.
#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>

#include "ui/program.h"
#include "ui/translations.h"
#include "ui/window1.h"
#include "ui/windowfit.h"
#include "ui/windowspineditor.h"
#include "ui/windowparameters.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vesmarq preview"));
    const double points = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble() : 0;
    const bool dark = argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("dark");
    const int seconds = argc > 3 ? QString::fromLocal8Bit(argv[3]).toInt() : 20;
    const bool all = argc > 4 && QString::fromLocal8Bit(argv[4]) == QStringLiteral("all");
    if (points > 0) {
        QFont font = QApplication::font();
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette palette;
        palette.setColor(QPalette::Window, QColor(45, 45, 48));
        palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
        palette.setColor(QPalette::Base, QColor(30, 30, 32));
        palette.setColor(QPalette::AlternateBase, QColor(45, 45, 48));
        palette.setColor(QPalette::Text, QColor(230, 230, 230));
        palette.setColor(QPalette::Button, QColor(55, 55, 58));
        palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
        palette.setColor(QPalette::HighlightedText, Qt::white);
        palette.setColor(QPalette::ToolTipBase, QColor(55, 55, 58));
        palette.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
        // A dark desktop greys what is disabled, as a light one does.
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(QPalette::Disabled, role, QColor(120, 120, 124));
        QApplication::setPalette(palette);
    }

    Ui::useDesktopLanguage();
    Ui::Program program;
    Ui::Window1 &plot = program.newDocument();
    plot.show();
    plot.parameters().PushButton1->click();
    if (all)
        QTimer::singleShot(1000, &plot, [&plot, &program] {
            plot.showLineList();
            plot.ViewEnergyLevels_Action();
            Ui::showSpinEditor(plot);
            Ui::showFit(plot);
            program.about(&plot);
        });
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return QApplication::exec();
}
