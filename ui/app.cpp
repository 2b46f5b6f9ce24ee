#include "ui/app.h"

#include <QApplication>
#include <QIcon>

#include "simulation/module1.h"
#include "simulation/version.h"
#include "ui/documents.h"
#include "ui/window1.h"
#include "ui/windowintro.h"

namespace Ui {

void startUp()
{
    Window1 &window = plotWindow();  // created hidden, with its menu
    Module1::setDefaults();
    Module1::canvaswidth = window.canvas()->width();
    Module1::canvasheight = window.canvas()->height();
    window.requestRepaint();
    Module1::about();
}

int runApplication(int argc, char **argv)
{
    // Draw at the screen's true resolution on fractional scale factors too.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vesmarq"));
    QApplication::setOrganizationName(QStringLiteral("Vesmarq"));
    QApplication::setApplicationVersion(
        QString::fromUtf8(Module1::kVersionNumber.data(), static_cast<qsizetype>(Module1::kVersionNumber.size())));
    QApplication::setDesktopFileName(QStringLiteral("org.vesmarq.Vesmarq"));
    QApplication::setWindowIcon(QIcon(nmrPicture()));
    // The intro window may be closed before the plot window was ever shown;
    // when the program ends is decided by the windows themselves.
    QApplication::setQuitOnLastWindowClosed(false);

    startUp();
    openStartDocument();
    const int code = QApplication::exec();
    delete &plotWindow();
    return code;
}

}  // namespace Ui
