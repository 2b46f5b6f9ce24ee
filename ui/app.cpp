#include "ui/app.h"

#include <QApplication>
#include <QIcon>

#include "plot/greypng.h"
#include "simulation/version.h"
#include "ui/program.h"
#include "ui/translations.h"
#include "ui/window1.h"
#include "ui/windowintro.h"

namespace Ui {

Window1 &startUp(Program &program)
{
    Window1 &window = program.newDocument();  // created hidden, with its menus
    program.about(&window);
    return window;
}

int runApplication(int argc, char **argv, const Program::StartDocument &start)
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
    // The windows in the desktop's language (LANGUAGE, then LC_ALL, LC_MESSAGES,
    // LANG); the command line's output, written before, stays English.
    useDesktopLanguage();
    // The intro window may be closed before the plot window was ever shown;
    // when the program ends is decided by the windows themselves.
    QApplication::setQuitOnLastWindowClosed(false);

    int code = 0;
    {
        Program program;
        startUp(program);
        program.openStartDocument(start);
        code = QApplication::exec();
    }
    Plot::waitForBackgroundSaves();
    return code;
}

}  // namespace Ui
