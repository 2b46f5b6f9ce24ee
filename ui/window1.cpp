#include "ui/window1.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QTimer>
#include <QWheelEvent>

#include "measured/spectrum.h"
#include "plot/dialogs.h"
#include "plot/export.h"
#include "plot/renderer.h"
#include "simulation/exact.h"
#include "simulation/module1.h"
#include "simulation/systems.h"
#include "files/parameterfile.h"
#include "ui/documents.h"
#include "ui/messagebox.h"
#include "ui/windowintro.h"
#include "ui/windowlevels.h"
#include "ui/windowparameters.h"
#include "update/windowdownload.h"

namespace Ui {
namespace {

Window1 *instance = nullptr;

const QString kShowParametersKey = QStringLiteral("view/showParametersOnPlot");
const QString kShowExactKey = QStringLiteral("view/showExactSpectrum");

// A drag shorter than this many pixels is a click, not a range.
constexpr int kShortestDrag = 4;
// Zoom limits, ppm across the surface.
constexpr double kNarrowestRange = 1e-4;
constexpr double kWidestRange = 1e4;

// A range of at least kNarrowestRange and at most kWidestRange ppm, or none.
std::optional<Plot::PpmRange> sensible(double a, double b)
{
    const double low = std::min(a, b);
    const double high = std::max(a, b);
    if (!std::isfinite(low) || !std::isfinite(high) || high - low < kNarrowestRange || high - low > kWidestRange)
        return std::nullopt;
    return Plot::PpmRange{low, high};
}

}  // namespace

QString titleOf(Module1::SpinSystem system)
{
    const std::string_view label = Module1::systemInfo(system).label;
    return QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())) +
           QString::fromUtf8(Module1::kTitleSuffix.data(), static_cast<qsizetype>(Module1::kTitleSuffix.size()));
}

Module1::SpinSystem shownSystem()
{
    if (!hasPlotWindow())
        return Module1::SpinSystem::AB;
    const QString title = plotWindow().windowTitle();
    for (const Module1::SystemInfo &info : Module1::kSystems)
        if (title == titleOf(info.system))
            return info.system;
    return Module1::SpinSystem::AB;
}

Canvas1::Canvas1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Canvas1"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void Canvas1::paintEvent(QPaintEvent *)
{
    // The whole canvas is drawn on every paint, at the device's resolution.
    auto *window = qobject_cast<Window1 *>(this->window());
    QPainter painter(this);
    const Plot::Scene scene = window ? window->scene() : Plot::currentScene(Module1::SpinSystem::AB);
    const Plot::Spectrum spectrum = Plot::paintScene(painter, scene);
    if (dragStart_) {
        // The range being chosen, as a translucent band.
        const int left = std::min(dragStart_->x(), dragNow_.x());
        const int right = std::max(dragStart_->x(), dragNow_.x());
        painter.fillRect(QRect(left, 0, right - left, height()), QColor(40, 110, 220, 60));
    }
    painter.end();
    if (window)
        window->Canvas1_Painted(spectrum);
}

void Canvas1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (auto *window = qobject_cast<Window1 *>(this->window()))
        window->Event_Resized();
}

void Canvas1::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    dragStart_ = event->position().toPoint();
    dragNow_ = *dragStart_;
}

void Canvas1::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragStart_)
        return QWidget::mouseMoveEvent(event);
    dragNow_ = event->position().toPoint();
    update();
}

void Canvas1::mouseReleaseEvent(QMouseEvent *event)
{
    if (!dragStart_ || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const QPoint start = *dragStart_;
    dragStart_.reset();
    update();
    auto *window = qobject_cast<Window1 *>(this->window());
    const int end = event->position().toPoint().x();
    if (!window)
        return;
    if (std::abs(end - start.x()) < kShortestDrag) {
        window->Canvas1_Clicked(event->position().x());
        return;
    }
    const Plot::View view = window->scene().view;
    if (const auto range = sensible(Plot::ppmAtColumn(view, start.x()), Plot::ppmAtColumn(view, end)))
        window->setZoom(range);
}

void Canvas1::mouseDoubleClickEvent(QMouseEvent *event)
{
    dragStart_.reset();
    if (auto *window = qobject_cast<Window1 *>(this->window()); window && event->button() == Qt::LeftButton)
        window->setZoom(std::nullopt);
}

void Canvas1::wheelEvent(QWheelEvent *event)
{
    auto *window = qobject_cast<Window1 *>(this->window());
    const double notches = event->angleDelta().y() / 120.0;
    if (!window || notches == 0)
        return QWidget::wheelEvent(event);
    // Each notch away from the user shows 0.8 of the range, about the ppm
    // under the pointer.
    const Plot::View view = window->scene().view;
    const Plot::PpmRange shown = Plot::shownRange(view);
    const double pointer = Plot::ppmAtColumn(view, event->position().x());
    const double factor = std::pow(0.8, notches);
    if (const auto range =
            sensible(pointer - (pointer - shown.low) * factor, pointer + (shown.high - pointer) * factor))
        window->setZoom(range);
    event->accept();
}

Window1::Window1()
{
    Q_ASSERT(!instance);
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(QStringLiteral("NMR"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);

    auto *menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("Menu"));
    setMenuBar(menuBar);
    // The menus' shortcuts work from every window of the program, the
    // parameter window above all, where the keyboard focus usually is.
    const auto addItem = [this](QMenu *menu, const char *name, const QString &text, const QKeySequence &key,
                                void (Window1::*handler)()) {
        auto *action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::ApplicationShortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    FileMenu = menuBar->addMenu(QStringLiteral("&File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    addItem(FileMenu, "FileOpenSpectrum", QStringLiteral("Open Spectrum\u2026"), {}, &Window1::FileOpenSpectrum_Action);
    closeSpectrum_ = addItem(FileMenu, "FileCloseSpectrum", QStringLiteral("Close Spectrum"), {},
                             &Window1::FileCloseSpectrum_Action);
    closeSpectrum_->setEnabled(false);
    FileMenu->addSeparator();
    addItem(FileMenu, "FilePrint", QStringLiteral("Print"), QKeySequence::Print, &Window1::FilePrint_Action);
    addItem(FileMenu, "FileSavePlot", QStringLiteral("Save Plot"), QKeySequence::Save, &Window1::FileSavePlot_Action);
    addItem(FileMenu, "FileCheck", QStringLiteral("Check for updates"), {}, &Window1::FileCheck_Action);
    addItem(FileMenu, "FileAbout", QStringLiteral("About this program"), {}, &Window1::FileAbout_Action);
    auto *quit = addItem(FileMenu, "FileQuit", QStringLiteral("Quit"), QKeySequence::Quit, &Window1::FileQuit_Action);
    quit->setMenuRole(QAction::QuitRole);

    ViewMenu = menuBar->addMenu(QStringLiteral("&View"));
    ViewMenu->setObjectName(QStringLiteral("ViewMenu"));
    addItem(ViewMenu, "ViewParameters", QStringLiteral("Parameters"), QKeySequence(QStringLiteral("Ctrl+Shift+P")),
            &Window1::ViewParameters_Action);
    addItem(ViewMenu, "ViewResetZoom", QStringLiteral("Reset Zoom"), QKeySequence(QStringLiteral("Ctrl+0")),
            &Window1::ViewResetZoom_Action);
    showParameters_ = addItem(ViewMenu, "ViewShowParameters", QStringLiteral("Show Parameters on Plot"), {},
                              &Window1::ViewShowParameters_Action);
    showParameters_->setCheckable(true);
    showParameters_->setChecked(QSettings().value(kShowParametersKey, false).toBool());
    showExact_ = addItem(ViewMenu, "ViewShowExact", QStringLiteral("Show Exact Spectrum"), {},
                         &Window1::ViewShowExact_Action);
    showExact_->setCheckable(true);
    showExact_->setChecked(QSettings().value(kShowExactKey, false).toBool());
    addItem(ViewMenu, "ViewEnergyLevels", QStringLiteral("Energy Levels"), {}, &Window1::ViewEnergyLevels_Action);
    hideSpectrum_ = addItem(ViewMenu, "ViewHideSpectrum", QStringLiteral("Hide Spectrum"), {},
                            &Window1::ViewHideSpectrum_Action);
    hideSpectrum_->setCheckable(true);
    hideSpectrum_->setEnabled(false);
    ViewMenu->addSeparator();
    addItem(ViewMenu, "ViewKeep", QStringLiteral("Keep This Spectrum"), QKeySequence(QStringLiteral("Ctrl+K")),
            &Window1::ViewKeep_Action);
    clearKept_ = addItem(ViewMenu, "ViewClearKept", QStringLiteral("Clear Kept"), {}, &Window1::ViewClearKept_Action);
    clearKept_->setEnabled(false);

    Canvas1_ = new Canvas1(this);
    setCentralWidget(Canvas1_);
    // The content (below the menu bar, where there is one in the window) is
    // 800 x 600 as designed; the limits apply to the content too.
    const int menuHeight = menuBar->isNativeMenuBar() ? 0 : menuBar->sizeHint().height();
    setMinimumSize(64, 64 + menuHeight);
    setMaximumSize(32000, 32000 + menuHeight);
    resize(800, 600 + menuHeight);
    Canvas1_->resize(800, 600);

    setAcceptDrops(true);
    Plot::setPlotWindow(this);
    addDocumentMenus(*this);
}

Window1::~Window1()
{
    Plot::setPlotWindow(nullptr);
    instance = nullptr;
}

void Window1::requestRepaint()
{
    Canvas1_->update();
    emit sceneChanged();
}

Plot::Scene Window1::scene() const
{
    Plot::Scene scene = Plot::currentScene(shownSystem());
    if (solved_ && solved_->first == scene.system)
        scene.parameters = solved_->second;
    scene.view.zoom = zoom_;
    scene.showParameters = showParameters_->isChecked();
    scene.kept = kept_;
    if (!hideSpectrum_->isChecked())
        scene.measured = measured_;
    if (showExact_->isChecked()) {
        scene.exact = Module1::solveExact(scene.system, scene.parameters);
        scene.highlightedExact = highlighted_;
    }
    return scene;
}

void Window1::setSolved(Module1::SpinSystem system, const Module1::Parameters &parameters)
{
    solved_ = std::pair(system, parameters);
    highlightExactLine(std::nullopt);
}

bool Window1::showsExact() const { return showExact_->isChecked(); }

void Window1::highlightExactLine(std::optional<int> line)
{
    if (line == highlighted_)
        return;
    highlighted_ = line;
    Canvas1_->update();
    emit exactLineHighlighted(line);
}

void Window1::Canvas1_Clicked(double x)
{
    if (!showsExact())
        return;
    highlightExactLine(Plot::exactLineAt(scene(), x));
}

void Window1::setZoom(std::optional<Plot::PpmRange> zoom)
{
    zoom_ = zoom;
    requestRepaint();
    if (hasWindowParameters())
        windowParameters().updateLineWidth();
}

void Window1::Canvas1_Painted(const Plot::Spectrum &spectrum)
{
    // A zoomed view shows part of the spectrum on purpose.
    if (zoom_)
        return;
    if (windowTitle() != outsideTitle_) {
        outsideTitle_ = windowTitle();
        outside_ = {};
    }
    bool newlyOutside = false;
    for (std::size_t i = 1; i < outside_.size(); ++i)
        newlyOutside = newlyOutside || (spectrum.outside[i] && !outside_[i]);
    outside_ = spectrum.outside;
    if (newlyOutside)
        scheduleWarning();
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

void Window1::FilePrint_Action() { Plot::printPlot(this, scene()); }

void Window1::FileSavePlot_Action() { Plot::savePlot(this, scene()); }

void Window1::FileCheck_Action() { Update::showWindowDownload(this); }

void Window1::FileAbout_Action() { Module1::about(); }

void Window1::FileQuit_Action() { QApplication::quit(); }

void Window1::ViewParameters_Action()
{
    WindowParameters &parameters = windowParameters();
    parameters.show();
    parameters.raise();
    parameters.activateWindow();
}

void Window1::ViewResetZoom_Action() { setZoom(std::nullopt); }

bool Window1::openSpectrum(const QString &path)
{
    Measured::ReadResult result = Measured::readSpectrumFile(QFile::encodeName(path).toStdString());
    if (!result.spectrum) {
        showMessage(this, QStringLiteral("The spectrum \"%1\" could not be opened: %2")
                              .arg(QFileInfo(path).fileName(), QString::fromStdString(result.error)));
        return false;
    }
    auto trace = std::make_shared<Plot::MeasuredTrace>();
    trace->spectrum = std::move(*result.spectrum);
    trace->name = QFileInfo(path).fileName().toStdString();
    measured_ = std::move(trace);
    closeSpectrum_->setEnabled(true);
    hideSpectrum_->setEnabled(true);
    hideSpectrum_->setChecked(false);
    requestRepaint();
    return true;
}

void Window1::openDropped(const QString &path)
{
    // A parameter set dropped on the plot opens as if chosen with File > Open.
    if (QFileInfo(path).suffix().compare(QLatin1String(Files::kParameterSuffix), Qt::CaseInsensitive) == 0)
        openParameterFile(path);
    else
        openSpectrum(path);
}

void Window1::FileOpenSpectrum_Action()
{
    const QString path = Plot::askOpenFileName(
        this, QStringLiteral("Open Spectrum"),
        QStringLiteral("Spectra (*.dx *.jdx *.jcamp *.csv *.txt *.tsv *.dat);;All files (*)"));
    if (!path.isEmpty())
        openSpectrum(path);
}

void Window1::FileCloseSpectrum_Action()
{
    measured_.reset();
    closeSpectrum_->setEnabled(false);
    hideSpectrum_->setChecked(false);
    hideSpectrum_->setEnabled(false);
    requestRepaint();
}

void Window1::ViewHideSpectrum_Action() { requestRepaint(); }

void Window1::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void Window1::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    // Dropped while the drag's own event loop runs: open it afterwards.
    const QString path = urls.first().toLocalFile();
    QTimer::singleShot(0, this, [this, path] { openDropped(path); });
}

void Window1::ViewEnergyLevels_Action()
{
    if (!levels_) {
        levels_ = new WindowLevels(this);
        // It follows every change of the plot, and a line chosen in either
        // is highlighted in both.
        const auto follow = [this] {
            const Plot::Scene now = scene();
            levels_->showSystem(now.system, now.parameters);
            levels_->highlightLine(highlighted_);
        };
        connect(this, &Window1::sceneChanged, levels_, follow);
        connect(this, &Window1::exactLineHighlighted, levels_,
                [this](std::optional<int> line) { levels_->highlightLine(line); });
        connect(levels_, &WindowLevels::lineClicked, this, [this](int line) { highlightExactLine(line); });
        follow();
    }
    levels_->show();
    levels_->raise();
    levels_->activateWindow();
}

void Window1::ViewKeep_Action()
{
    // The spectrum as shown, pinned under the live one; the oldest goes when
    // a fifth is kept.
    const Plot::Scene now = scene();
    kept_.push_back({now.system, now.parameters, now.lines});
    if (kept_.size() > Plot::kMaxKept)
        kept_.erase(kept_.begin());
    clearKept_->setEnabled(true);
    requestRepaint();
}

void Window1::ViewClearKept_Action()
{
    kept_.clear();
    clearKept_->setEnabled(false);
    requestRepaint();
}

void Window1::ViewShowExact_Action()
{
    QSettings().setValue(kShowExactKey, showExact_->isChecked());
    requestRepaint();
}

void Window1::ViewShowParameters_Action()
{
    QSettings().setValue(kShowParametersKey, showParameters_->isChecked());
    requestRepaint();
}

void Window1::Event_Resized()
{
    Module1::canvaswidth = Canvas1_->width();
    Module1::canvasheight = Canvas1_->height();
    requestRepaint();
    if (hasWindowParameters())
        windowParameters().updateLineWidth();
}

void Window1::closeEvent(QCloseEvent *event)
{
    // Closing the plot window ends the program, whatever else is open.
    event->accept();
    QApplication::quit();
}

void Window1::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    emit placed();
}

void Window1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    emit placed();
}

Window1 &plotWindow()
{
    if (!instance)
        instance = new Window1;
    return *instance;
}

bool hasPlotWindow() { return instance != nullptr; }

}  // namespace Ui
