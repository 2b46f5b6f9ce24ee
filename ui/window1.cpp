/*
 * Builds the plot window around its DocumentModel. Canvas1 paints the scene that Window1::scene()
 * gives and turns drags, double-clicks and wheel turns into zoom changes, while PlotReading
 * filters the same canvas for readouts and marks. The menus are made once in the constructor;
 * follow runs on every model change to set their checks and enabled states and to repaint. The
 * helper windows are created on first use, held through QPointer, and given the shortcut actions
 * and menu mnemonics so they act on this document. The placement helpers keep windows within the
 * screen's available area.
 */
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
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QGuiApplication>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <QWheelEvent>

#include "files/parameterfile.h"
#include "measured/spectrum.h"
#include "plot/renderer.h"
#include "plot/teaching.h"
#include "ui/coretexts.h"
#include "ui/dialogs.h"
#include "ui/documents.h"
#include "ui/plotoutput.h"
#include "ui/plotreading.h"
#include "ui/program.h"
#include "ui/sweep.h"
#include "ui/windowlevels.h"
#include "ui/windowlinelist.h"
#include "ui/windowparameters.h"
#include "update/windowdownload.h"

namespace Ui {
namespace {

// These QSettings keys are shared by every plot window: each new window starts with the last
// choice made in any window.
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

// The canvas's top-level window, or null when that window is not a Window1.
Window1 *plotOf(QWidget *canvas) { return qobject_cast<Window1 *>(canvas->window()); }

}  // namespace

QSize fittedSize(const QSize &size, const QSize &frame, const QRect &available)
{
    // The size is capped to the area minus the frame, with a floor of 64. An 800 × 600 window with
    // a 30 px title bar on a 1280 × 600 area becomes 800 × 570.
    return {std::max(64, std::min(size.width(), available.width() - frame.width())),
            std::max(64, std::min(size.height(), available.height() - frame.height()))};
}

void fitOnScreen(QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The title bar counts; a thin border may reach past the screen's edge.
    QSize frame(0, window.frameGeometry().height() - window.height());
    // Before the window manager has framed the window, a title bar's worth.
    if (frame.height() <= 0)
        frame.setHeight(window.fontMetrics().height() + 16);
    // The window is resized only when it is too large, and the result still respects its minimum
    // and maximum sizes.
    if (window.width() > area.width() || window.height() + frame.height() > area.height()) {
        const QSize fitted = fittedSize(window.size(), frame, area);
        if (fitted != window.size())
            window.resize(fitted.boundedTo(window.maximumSize()).expandedTo(window.minimumSize()));
    }
    // A window that fits may still have been placed past an edge (beside
    // another near the screen's bottom or right): it moves onto the screen.
    const QSize outer = window.size() + frame;
    if (area.contains(QRect(window.pos(), outer)))
        return;
    // The max keeps the clamp's lower bound no higher than its upper bound, so a window wider than
    // the area goes to the left edge. With an area from 0 to 1279 and a window 400 wide at x =
    // 1100, x becomes 880.
    window.move(std::clamp(window.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())),
                std::clamp(window.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
}

Canvas1::Canvas1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Canvas1"));
    // The canvas never takes focus, so keys go to the window and its shortcuts.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
}

void Canvas1::paintEvent(QPaintEvent *)
{
    // The whole canvas is drawn on every paint, at the device's resolution.
    Window1 *window = plotOf(this);
    if (!window)
        return;
    QPainter painter(this);
    // paintScene returns the drawn spectrum, which Canvas1_Painted checks for lines outside the
    // view.
    const Plot::Spectrum spectrum = Plot::paintScene(painter, window->scene());
    if (dragStart_) {
        // The range being chosen, as a translucent band.
        const int left = std::min(dragStart_->x(), dragNow_.x());
        const int right = std::max(dragStart_->x(), dragNow_.x());
        // The band covers the canvas's full height, with an alpha of 60 out of 255.
        painter.fillRect(QRect(left, 0, right - left, height()), QColor(40, 110, 220, 60));
    }
    // The painter is ended before Canvas1_Painted runs, because that call may lead to a message
    // box.
    painter.end();
    window->Canvas1_Painted(spectrum);
}

void Canvas1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The window's signal is emitted from here, because only the canvas receives the resize.
    if (Window1 *window = plotOf(this))
        emit window->canvasResized();
}

void Canvas1::mousePressEvent(QMouseEvent *event)
{
    // Only the left button starts a drag; other buttons get the default handling.
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    dragStart_ = event->position().toPoint();
    dragNow_ = *dragStart_;
}

void Canvas1::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragStart_) {
        // With the sub-spectra coloured, the line under the pointer is named.
        if (Window1 *window = plotOf(this); window && window->model().document().overlays.colourGroups) {
            const QString name = Plot::lineNameAt(window->scene(), event->position().x());
            if (name.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(event->globalPosition().toPoint(), name, this);
        }
        return QWidget::mouseMoveEvent(event);
    }
    dragNow_ = event->position().toPoint();
    // Repaints so that the band follows the pointer.
    update();
}

void Canvas1::mouseReleaseEvent(QMouseEvent *event)
{
    if (!dragStart_ || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    const QPoint start = *dragStart_;
    // The drag is cleared before the repaint so that the band disappears.
    dragStart_.reset();
    update();
    Window1 *window = plotOf(this);
    const int end = event->position().toPoint().x();
    if (!window)
        return;
    // A release within 4 px of the press is a click, which only highlights an exact line.
    if (std::abs(end - start.x()) < kShortestDrag) {
        window->Canvas1_Clicked(event->position().x());
        return;
    }
    const Plot::View view = window->scene().view;
    if (const auto range = sensible(Plot::ppmAtColumn(view, start.x()), Plot::ppmAtColumn(view, end))) {
        // A set range picker takes the range instead of zooming. A range that sensible rejects
        // does neither.
        if (window->rangePicker())
            window->rangePicker()(*range);
        else
            window->model().setZoom(range);
    }
}

void Canvas1::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The drag state is cleared and a left double-click shows the whole spectrum again.
    dragStart_.reset();
    if (Window1 *window = plotOf(this); window && event->button() == Qt::LeftButton)
        window->model().setZoom(std::nullopt);
}

void Canvas1::wheelEvent(QWheelEvent *event)
{
    Window1 *window = plotOf(this);
    const double notches = event->angleDelta().y() / 120.0;
    if (!window || notches == 0)
        return QWidget::wheelEvent(event);
    // Each notch away from the user shows 0.8 of the range, about the ppm
    // under the pointer.
    const Plot::View view = window->scene().view;
    const Plot::PpmRange shown = Plot::shownRange(view);
    const double pointer = Plot::ppmAtColumn(view, event->position().x());
    // Shown 0 to 10 ppm with the pointer at 8, one notch away from the user gives factor 0.8 and a
    // view from 1.6 to 9.6 ppm, with 8 ppm still under the pointer; a notch toward the user widens
    // the view by 1.25.
    const double factor = std::pow(0.8, notches);
    if (const auto range =
            sensible(pointer - (pointer - shown.low) * factor, pointer + (shown.high - pointer) * factor))
        window->model().setZoom(range);
    // Accepted even when the new range is rejected, so the turn does not reach the parent.
    event->accept();
}

Window1::Window1(DocumentModel &model) : model_(model)
{
    // The window owns its model; with WA_DeleteOnClose both are deleted after the window closes.
    model_.setParent(this);
    setObjectName(QStringLiteral("Window1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    model_.setShowExact(QSettings().value(kShowExactKey, false).toBool());
    model_.setParametersOnPlot(QSettings().value(kShowParametersKey, false).toBool());
    makeMenus();

    Canvas1_ = new Canvas1(this);
    setCentralWidget(Canvas1_);
    // The canvas (below the menu bar, where there is one in the window) is
    // 800 x 600 as designed; the limits apply to it too.
    const int extra = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
    setMinimumSize(64, 64 + extra);
    setMaximumSize(32000, 32000 + extra);
    resize(800, 600 + extra);
    Canvas1_->resize(800, 600);

    // The scene callback always reads the canvas's current size. The reading object is the
    // canvas's child.
    reading_ = new PlotReading(*this, *Canvas1_, model_, [this] { return scene(); });
    // Called after makeMenus, so the marks and gain items come at the end of the View menu.
    reading_->addMenuItems(*ViewMenu);

    setAcceptDrops(true);
    addDocumentMenus(*this);
    connect(&model_, &DocumentModel::changed, this, &Window1::follow);
    // The first follow also sets the canvas's accessible texts, which later change only with the
    // inputs.
    follow(DocumentModel::Inputs | DocumentModel::Overlays);
}

Window1::~Window1() = default;

void Window1::showNote(const QString &text)
{
    // The label and its timer are created once and reused for every note.
    if (!note_) {
        note_ = new QLabel(Canvas1_);
        note_->setObjectName(QStringLiteral("Note"));
        note_->setWordWrap(true);
        note_->setMargin(6);
        note_->setAutoFillBackground(true);
        note_->setFrameShape(QFrame::StyledPanel);
        note_->setBackgroundRole(QPalette::ToolTipBase);
        note_->setForegroundRole(QPalette::ToolTipText);
        noteTimer_ = new QTimer(this);
        noteTimer_->setSingleShot(true);
        connect(noteTimer_, &QTimer::timeout, note_, &QWidget::hide);
    }
    note_->setText(text);
    // The note is up to 520 px wide but never wider than the canvas less 16 px, with a floor of
    // 64. It is centred horizontally, 8 px from the top.
    const int width = std::min(Canvas1_->width() - 16, 520);
    note_->setFixedWidth(std::max(width, 64));
    note_->adjustSize();
    note_->move((Canvas1_->width() - note_->width()) / 2, 8);
    note_->show();
    note_->raise();
    // Restarting the timer means the note hides 10 s after the latest text, not the first.
    noteTimer_->start(10000);
}

QAction *Window1::addItem(QMenu *menu, const char *name, const QString &text, const QKeySequence &key,
                          void (Window1::*handler)())
{
    auto *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    // Each document's windows share its shortcuts (see sharedActions()), so
    // they act on the document of the window the user works in.
    action->setShortcutContext(Qt::WindowShortcut);
    // A null handler lets the caller make its own connection, such as a checkable item's
    // triggered(bool).
    if (handler)
        connect(action, &QAction::triggered, this, handler);
    return action;
}

void Window1::makeMenus()
{
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("Menu"));
    setMenuBar(bar);
    FileMenu = bar->addMenu(tr("&File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    addItem(FileMenu, "FileNewWindow", tr("New Window"), QKeySequence::New, &Window1::FileNewWindow_Action);
    FileMenu->addSeparator();
    addItem(FileMenu, "FileOpenSpectrum", tr("Open Spectrum\u2026"), {}, &Window1::FileOpenSpectrum_Action);
    closeSpectrum_ = addItem(FileMenu, "FileCloseSpectrum", tr("Close Spectrum"), {},
                             &Window1::FileCloseSpectrum_Action);
    FileMenu->addSeparator();
    addItem(FileMenu, "FilePrint", tr("Print"), QKeySequence::Print, &Window1::FilePrint_Action);
    addItem(FileMenu, "FileSavePlot", tr("Save Plot"), QKeySequence::Save, &Window1::FileSavePlot_Action);
    addItem(FileMenu, "FileCheck", tr("Check for updates"), {}, &Window1::FileCheck_Action);
    addItem(FileMenu, "FileAbout", tr("About this program"), {}, &Window1::FileAbout_Action);
    addItem(FileMenu, "FileQuit", tr("Quit"), QKeySequence::Quit, &Window1::FileQuit_Action)
        ->setMenuRole(QAction::QuitRole);

    ViewMenu = bar->addMenu(tr("&View"));
    ViewMenu->setObjectName(QStringLiteral("ViewMenu"));
    addItem(ViewMenu, "ViewParameters", tr("Parameters"), QKeySequence(QStringLiteral("Ctrl+Shift+P")),
            &Window1::ViewParameters_Action);
    addItem(ViewMenu, "ViewResetZoom", tr("Reset Zoom"), QKeySequence(QStringLiteral("Ctrl+0")),
            &Window1::ViewResetZoom_Action);
    showParameters_ = addItem(ViewMenu, "ViewShowParameters", tr("Show Parameters on Plot"), {}, nullptr);
    showParameters_->setCheckable(true);
    connect(showParameters_, &QAction::triggered, this, [this](bool on) {
        QSettings().setValue(kShowParametersKey, on);
        model_.setParametersOnPlot(on);
    });
    showExact_ = addItem(ViewMenu, "ViewShowExact", tr("Show Exact Spectrum"), {}, nullptr);
    showExact_->setCheckable(true);
    connect(showExact_, &QAction::triggered, this, [this](bool on) {
        QSettings().setValue(kShowExactKey, on);
        model_.setShowExact(on);
    });
    addItem(ViewMenu, "ViewEnergyLevels", tr("Energy Levels"), {}, &Window1::ViewEnergyLevels_Action);
    hideSpectrum_ = addItem(ViewMenu, "ViewHideSpectrum", tr("Hide Spectrum"), {}, nullptr);
    hideSpectrum_->setCheckable(true);
    connect(hideSpectrum_, &QAction::triggered, this, [this](bool on) { model_.setMeasuredHidden(on); });
    ViewMenu->addSeparator();
    addItem(ViewMenu, "ViewKeep", tr("Keep This Spectrum"), QKeySequence(QStringLiteral("Ctrl+K")),
            nullptr);
    // constLast is the Keep action just added, connected to the model's slot directly.
    connect(ViewMenu->actions().constLast(), &QAction::triggered, &model_, &DocumentModel::keep);
    clearKept_ = addItem(ViewMenu, "ViewClearKept", tr("Clear Kept"), {}, nullptr);
    connect(clearKept_, &QAction::triggered, &model_, &DocumentModel::clearKept);
    makeTeachingItems();
}

void Window1::makeTeachingItems()
{
    ViewMenu->addSeparator();
    // The sweep is a child of the window and is deleted with it.
    sweep_ = new FieldSweep(model_, this);
    playSweep_ = addItem(ViewMenu, "ViewPlaySweep", tr("Play Sweep"), {}, nullptr);
    playSweep_->setCheckable(true);
    connect(playSweep_, &QAction::triggered, this, [this](bool on) { on ? sweep_->play() : sweep_->stop(); });
    playShift_ = addItem(ViewMenu, "ViewPlayShiftSweep", tr("Play Shift Sweep"), {}, nullptr);
    playShift_->setCheckable(true);
    connect(playShift_, &QAction::triggered, this, [this](bool on) {
        on ? sweep_->playShift() : sweep_->stop();
        playShift_->setChecked(sweep_->playingShift());  // shifts that are not numbers play nothing
    });
    // Each played mode disables the other's item, and its own item's text becomes Stop.
    connect(sweep_, &FieldSweep::playingChanged, this, [this] {
        const bool shift = sweep_->playingShift();
        const bool field = sweep_->playing() && !shift;
        playSweep_->setChecked(field);
        playSweep_->setText(field ? tr("Stop Sweep") : tr("Play Sweep"));
        playShift_->setChecked(shift);
        playShift_->setText(shift ? tr("Stop Shift Sweep") : tr("Play Shift Sweep"));
        playShift_->setEnabled(!field);
        playSweep_->setEnabled(!shift);
    });
    // Each toggle sends triggered(bool) straight to the model setter; follow keeps the check mark
    // in step with the document.
    const auto toggle = [this](const char *name, const QString &text, void (DocumentModel::*set)(bool)) {
        QAction *action = addItem(ViewMenu, name, text, {}, nullptr);
        action->setCheckable(true);
        connect(action, &QAction::triggered, &model_, set);
        return action;
    };
    stacked_ = toggle("ViewStackKept", tr("Stack Kept Spectra"), &DocumentModel::setStacked);
    colourGroups_ = toggle("ViewColourGroups", tr("Colour Sub-spectra"), &DocumentModel::setColourGroups);
    splittingTrees_ = toggle("ViewSplittingTree", tr("Splitting Tree"), &DocumentModel::setSplittingTrees);
}

void Window1::follow(DocumentModel::Changes what)
{
    // The title and the check marks say what the document holds.
    const Doc::Overlays &overlays = model_.document().overlays;
    setWindowTitle(model_.plotTitle());
    showParameters_->setChecked(overlays.parametersOnPlot);
    showExact_->setChecked(overlays.exact);
    closeSpectrum_->setEnabled(overlays.measured != nullptr);
    hideSpectrum_->setEnabled(overlays.measured != nullptr);
    hideSpectrum_->setChecked(overlays.measured && overlays.measuredHidden);
    clearKept_->setEnabled(!overlays.kept.empty());
    stacked_->setChecked(overlays.stacked);
    colourGroups_->setChecked(overlays.colourGroups);
    splittingTrees_->setChecked(overlays.splittingTrees);
    // The description of the lines is rebuilt only when the inputs change.
    if (what & DocumentModel::Inputs) {
        Canvas1_->setAccessibleName(tr("Spectrum plot"));
        Canvas1_->setAccessibleDescription(model_.linesDescription());
    }
    // A change of entries alone does not repaint the canvas.
    if (what != DocumentModel::Entries)
        Canvas1_->update();
}

Plot::Scene Window1::scene() const
{
    // The surface is the canvas's size at scale 1. The window's trace cache is handed to every
    // scene.
    Plot::Scene scene =
        Plot::sceneOf(model_.document(), model_.solution(), Plot::Surface{Canvas1_->width(), Canvas1_->height(), 1});
    scene.traceCache = traceCache_;
    return scene;
}

// False when the parameter window was never made, is deleted, or has been closed.
bool Window1::hasParameters() const { return !parameters_.isNull() && !parameters_->isClosed(); }

WindowParameters &Window1::parameters()
{
    // A closed parameter window is replaced by a new one, which gets the shared actions and is
    // shown at once.
    if (!parameters_ || parameters_->isClosed()) {
        parameters_ = new WindowParameters(*this);
        parameters_->addActions(sharedActions());
        parameters_->show();
    }
    return *parameters_;
}

QList<QAction *> Window1::sharedActions() const
{
    // Every item with a shortcut but Copy Plot: in the other windows Ctrl+C
    // copies their text.
    QList<QAction *> shared;
    // The search is recursive, so it finds actions owned by the menus as well as the window's own.
    for (QAction *action : findChildren<QAction *>())
        if (!action->shortcut().isEmpty() && action->objectName() != QLatin1String("EditCopyPlot"))
            shared << action;
    return shared;
}

void Window1::shareMenus(QWidget &window, QWidget *anchor) const
{
    // The menus stay the plot window's own: opened from another window they
    // act on the same document. A window without a window manager, or whose
    // plot window lies hidden behind others, reaches every item this way.
    for (QAction *item : menuBar()->actions()) {
        QMenu *menu = item->menu();
        // The mnemonic of "&File" is Alt+F; menus without one get no shortcut.
        const QKeySequence key = QKeySequence::mnemonic(item->text());
        if (!menu || key.isEmpty())
            continue;
        auto *shortcut = new QShortcut(key, &window);
        shortcut->setObjectName(menu->objectName() + QStringLiteral("Key"));
        shortcut->setContext(Qt::WindowShortcut);
        // Held as a QPointer, so a shortcut firing after its anchor is gone does nothing.
        const QPointer<QWidget> at(anchor ? anchor : &window);
        connect(shortcut, &QShortcut::activated, menu, [menu, at] {
            if (at)
                menu->popup(at->mapToGlobal(QPoint(0, at == at->window() ? 0 : at->height())));
        });
    }
}

QMenu *Window1::documentMenu(QWidget *parent) const
{
    auto *menu = new QMenu(parent);
    // The plot window's own menus are added, not copies, so every item stays connected to this
    // document.
    for (QAction *item : menuBar()->actions())
        if (item->menu())
            menu->addMenu(item->menu());
    return menu;
}

WindowLineList &Window1::showLineList()
{
    // Made once, then only shown and raised on later calls.
    if (!lineList_) {
        lineList_ = new WindowLineList(model_, this);
        lineList_->addActions(sharedActions());
        shareMenus(*lineList_);
        fitOnScreen(*lineList_);
    }
    lineList_->show();
    lineList_->raise();
    lineList_->activateWindow();
    return *lineList_;
}

WindowLineList *Window1::lineList() const { return lineList_.data(); }

WindowLevels *Window1::levels() const { return levels_.data(); }

void Window1::Canvas1_Clicked(double x)
{
    // Clicks highlight only while the exact spectrum is shown.
    if (!model_.document().overlays.exact)
        return;
    model_.setHighlighted(Plot::exactLineAt(scene(), x));
}

void Window1::Canvas1_Painted(const Plot::Spectrum &spectrum)
{
    // A zoomed view shows part of the spectrum on purpose.
    if (model_.document().zoom)
        return;
    const Module1::SpinSystem system = model_.document().inputs.system;
    if (outsideSystem_ != system) {
        outsideSystem_ = system;
        // After a change of spin system outside_ is empty, so the first paint only records the
        // flags and warns of nothing.
        outside_ = {};
    }
    bool newlyOutside = false;
    // Only a flag that has just turned on warns, and index 0 is not compared.
    for (std::size_t i = 1; i < outside_.size(); ++i)
        newlyOutside = newlyOutside || (spectrum.outside[i] && !outside_[i]);
    outside_ = spectrum.outside;
    if (newlyOutside)
        scheduleWarning();
}

void Window1::scheduleWarning()
{
    // One warning at a time: a repaint during the message, or a second flag before it appears,
    // adds none.
    if (warningPending_ || warningShowing_)
        return;
    warningPending_ = true;
    // Deferred to the event loop, so the message is shown outside the paint event.
    QTimer::singleShot(0, this, [this] {
        warningPending_ = false;
        warningShowing_ = true;
        showMessage(this, QString::fromUtf8(Plot::kWarningText.data(), Plot::kWarningText.size()));
        warningShowing_ = false;
    });
}

void Window1::FileNewWindow_Action() { model_.program().openNewWindow(); }

void Window1::FilePrint_Action() { printPlot(*this); }

void Window1::FileSavePlot_Action() { savePlot(*this); }

void Window1::FileCheck_Action() { Update::showWindowDownload(this); }

void Window1::FileAbout_Action() { model_.program().about(this); }

void Window1::FileQuit_Action() { QApplication::quit(); }

void Window1::ViewParameters_Action()
{
    WindowParameters &window = parameters();
    window.show();
    window.raise();
    window.activateWindow();
}

void Window1::ViewResetZoom_Action() { model_.setZoom(std::nullopt); }

bool Window1::openSpectrum(const QString &path)
{
    // The path is encoded in the file system's local encoding for the reader.
    Measured::ReadResult result = Measured::readSpectrumFile(QFile::encodeName(path).toStdString());
    if (!result.spectrum) {
        showMessage(this, tr("The spectrum \"%1\" could not be opened: %2")
                              .arg(QFileInfo(path).fileName(), coreMessage(result.message, result.error)));
        return false;
    }
    auto trace = std::make_shared<Doc::MeasuredTrace>();
    trace->spectrum = std::move(*result.spectrum);
    trace->name = QFileInfo(path).fileName().toStdString();
    // The model gets the trace as a shared pointer, and it replaces any earlier measured spectrum.
    model_.setMeasured(std::move(trace));
    return true;
}

void Window1::openDropped(const QString &path)
{
    // A parameter set dropped on the plot opens as if chosen with File > Open.
    if (isParameterFile(path))
        openParameterFile(*this, path);
    else
        openSpectrum(path);
}

void Window1::FileOpenSpectrum_Action()
{
    const QString path =
        askOpenFileName(this, tr("Open Spectrum"),
                        tr("Spectra (*.dx *.jdx *.jcamp *.csv *.txt *.tsv *.dat);;All files (*)"));
    if (!path.isEmpty())
        openSpectrum(path);
}

void Window1::FileCloseSpectrum_Action() { model_.setMeasured(nullptr); }

void Window1::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only a single local file is accepted; anything else shows no drop.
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
    // The path is copied into the lambda.
    QTimer::singleShot(0, this, [this, path] { openDropped(path); });
}

void Window1::ViewEnergyLevels_Action()
{
    if (!levels_) {
        levels_ = new WindowLevels(model_, this);
        levels_->addActions(sharedActions());
        shareMenus(*levels_);
        levels_->adjustSize();
        placeBeside(*levels_);
    }
    levels_->show();
    levels_->raise();
    levels_->activateWindow();
}

void Window1::placeBeside(QWidget &window) const
{
    // As the parameter window is placed: beside the plot window's frame; on
    // the other side, or below it, when the parameter window stands there.
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // With no screen at all, a large fallback area means nothing is moved for lack of room.
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 15, 1 << 15);
    // The global y of the central widget's top, below any menu bar inside the window.
    const int menuBottom = mapToGlobal(QPoint(0, centralWidget()->y())).y();
    const QSize own = window.frameGeometry().size().expandedTo(window.size());
    // An empty rectangle when the parameter window is absent or hidden, so it takes no room.
    const QRect taken = parameters_ && parameters_->isVisible() ? parameters_->frameGeometry() : QRect();
    window.move(besidePosition(frameGeometry(), menuBottom, own, area, taken));
    fitOnScreen(window);
}

void Window1::closeEvent(QCloseEvent *event)
{
    // Closing the plot window closes its document; the program ends with the
    // last one.
    event->accept();
    // documentClosed removes this window and quits with the last one; WA_DeleteOnClose then
    // deletes it.
    model_.program().documentClosed(this);
}

void Window1::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    emit placed();
}

void Window1::showEvent(QShowEvent *event)
{
    // Only a show the program asks for is fitted; a spontaneous one, such as a restore by the
    // window system, keeps its place.
    if (!event->spontaneous())
        fitOnScreen(*this);
    QMainWindow::showEvent(event);
    // Emitted on every show and move, so that anything placed beside this window can follow it.
    emit placed();
}

}  // namespace Ui
