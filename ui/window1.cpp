#include "ui/window1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

#include "plot/export.h"
#include "plot/renderer.h"
#include "simulation/module1.h"
#include "ui/messagebox.h"
#include "ui/windowintro.h"
#include "update/windowdownload.h"

namespace Ui {
namespace {

Window1 *instance = nullptr;

}  // namespace

Canvas1::Canvas1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Canvas1"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Canvas1::paintEvent(QPaintEvent *)
{
    // The whole canvas is drawn on every paint, at the device's resolution.
    QPainter painter(this);
    Module1::clearwin(painter);
    const bool warning = Module1::display(painter);
    painter.end();
    if (auto *window = qobject_cast<Window1 *>(this->window()))
        window->Canvas1_Painted(warning);
}

void Canvas1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (auto *window = qobject_cast<Window1 *>(this->window()))
        window->Event_Resized();
}

Window1::Window1()
{
    Q_ASSERT(!instance);
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(QStringLiteral("NMR"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto *menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("Menu"));
    setMenuBar(menuBar);
    FileMenu = menuBar->addMenu(QStringLiteral("File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    const auto addItem = [this](const char *name, const QString &text, QKeySequence::StandardKey key,
                                void (Window1::*handler)()) {
        auto *action = FileMenu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        if (key != QKeySequence::UnknownKey)
            action->setShortcut(QKeySequence(key));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    addItem("FilePrint", QStringLiteral("Print"), QKeySequence::Print, &Window1::FilePrint_Action);
    addItem("FileSavePlot", QStringLiteral("Save Plot"), QKeySequence::Save, &Window1::FileSavePlot_Action);
    addItem("FileCheck", QStringLiteral("Check for updates"), QKeySequence::UnknownKey, &Window1::FileCheck_Action);
    addItem("FileAbout", QStringLiteral("About this program"), QKeySequence::UnknownKey, &Window1::FileAbout_Action);
    auto *quit = addItem("FileQuit", QStringLiteral("Quit"), QKeySequence::Quit, &Window1::FileQuit_Action);
    quit->setMenuRole(QAction::QuitRole);

    Canvas1_ = new Canvas1(this);
    setCentralWidget(Canvas1_);
    // The content (below the menu bar, where there is one in the window) is
    // 800 x 600 as designed; the limits apply to the content too.
    const int menuHeight = menuBar->isNativeMenuBar() ? 0 : menuBar->sizeHint().height();
    setMinimumSize(64, 64 + menuHeight);
    setMaximumSize(32000, 32000 + menuHeight);
    resize(800, 600 + menuHeight);
    Canvas1_->resize(800, 600);

    Plot::setPlotWindow(this);
}

Window1::~Window1()
{
    Plot::setPlotWindow(nullptr);
    instance = nullptr;
}

void Window1::requestRepaint()
{
    warningArmed_ = true;
    Canvas1_->update();
}

void Window1::Canvas1_Painted(bool warning)
{
    // Only paints the program asked for warn: the desktop re-exposing the
    // canvas (as it does when the box itself is dismissed) must not bring the
    // box back.
    if (warning && warningArmed_)
        scheduleWarning();
    warningArmed_ = false;
}

void Window1::scheduleWarning()
{
    if (warningPending_ || warningShowing_)
        return;
    warningPending_ = true;
    QTimer::singleShot(0, this, [this] {
        warningPending_ = false;
        warningShowing_ = true;
        showMessage(this, QString::fromUtf8(Plot::kWarningText.data(), Plot::kWarningText.size()));
        warningShowing_ = false;
    });
}

void Window1::FilePrint_Action() { Module1::printer(); }

void Window1::FileSavePlot_Action() { Module1::saveplot(); }

void Window1::FileCheck_Action() { Update::showWindowDownload(this); }

void Window1::FileAbout_Action() { Module1::about(); }

void Window1::FileQuit_Action() { QApplication::quit(); }

void Window1::Event_Resized()
{
    Module1::canvaswidth = Canvas1_->width();
    Module1::canvasheight = Canvas1_->height();
    requestRepaint();
}

void Window1::closeEvent(QCloseEvent *event)
{
    // Closing the plot window ends the program, whatever else is open.
    event->accept();
    QApplication::quit();
}

Window1 &plotWindow()
{
    if (!instance)
        instance = new Window1;
    return *instance;
}

bool hasPlotWindow() { return instance != nullptr; }

}  // namespace Ui
