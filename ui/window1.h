// The plot window: a resizable document window whose whole content is the
// spectrum canvas, and the owner of its document's menus and windows.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <QMainWindow>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "plot/scene.h"
#include "ui/documentmodel.h"

class QAction;
class QMenu;

class QLabel;
class QTimer;

namespace Ui {

class FieldSweep;
class WindowLevels;
class WindowLineList;
class WindowParameters;
class WindowFit;
class PlotReading;

// The canvas the renderer draws on. It is repainted whole on every paint.
// Dragging across it shows that ppm range, the wheel zooms about the
// pointer, a double click returns to the designed view.
class Canvas1 : public QWidget {
    Q_OBJECT
public:
    explicit Canvas1(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::optional<QPoint> dragStart_;
    QPoint dragNow_;
};

// The size a window of that size keeps on a screen whose available area is
// `available`: each side only as large as the area leaves room for it with
// its frame (frame: the frame's extra width and height), never below 64.
QSize fittedSize(const QSize &size, const QSize &frame, const QRect &available);

// Shrinks a window that, with its frame, would not fit its screen's
// available area (a large font, a high scale factor, a small screen), and
// moves it inside; a window that fits stays as it is.
void fitOnScreen(QWidget &window);

class Window1 : public QMainWindow {
    Q_OBJECT
public:
    // The plot window of model's document; it takes ownership of the model
    // and closes the document's other windows when it closes.
    explicit Window1(DocumentModel &model);
    ~Window1() override;

    DocumentModel &model() const { return model_; }
    Canvas1 *canvas() const { return Canvas1_; }
    QMenu *fileMenu() const { return FileMenu; }
    QMenu *viewMenu() const { return ViewMenu; }
    PlotReading &reading() const { return *reading_; }

    // What the canvas shows now: the document on the canvas.
    Plot::Scene scene() const;

    // The document's parameter window: created (and shown) on first
    // reference and after the user has closed the previous one.
    WindowParameters &parameters();
    bool hasParameters() const;
    // The document's line list window, shown in front, created if none is
    // open; the open one or nullptr.
    WindowLineList &showLineList();
    WindowLineList *lineList() const;
    // The document's energy-levels window, or nullptr.
    WindowLevels *levels() const;
    // While a picker is set, a drag over the plot hands it the ppm range
    // dragged instead of zooming (the fit window's ranges); empty: zoom.
    void setRangePicker(std::function<void(const Doc::PpmRange &)> picker) { rangePicker_ = std::move(picker); }
    const std::function<void(const Doc::PpmRange &)> &rangePicker() const { return rangePicker_; }
    // The document's fit window while it is open.
    QPointer<WindowFit> &fitWindow() { return fit_; }

    // The document's field sweep (the parameter window's slider, View > Play Sweep).
    FieldSweep &sweep() const { return *sweep_; }
    // A note that needs no answer, shown over the top of the plot for a few
    // seconds (it leaves the canvas and the pictures as they are).
    void showNote(const QString &text);

    // The menu items the document's other windows answer too: every one with
    // a shortcut but Copy Plot.
    QList<QAction *> sharedActions() const;
    // Gives another window of the document the plot window's menus: each
    // opens there with its Alt key (Alt+F for File...), below anchor (the
    // window's top left corner when null).
    void shareMenus(QWidget &window, QWidget *anchor = nullptr) const;
    // A menu holding the menu bar's menus, for a window without a bar.
    QMenu *documentMenu(QWidget *parent) const;

    // Moves a window of the document beside the plot window.
    void placeBeside(QWidget &window) const;

    // Told by the canvas of a click (not a drag) at a horizontal position.
    void Canvas1_Clicked(double x);

    // Menu handlers.
    void FileNewWindow_Action();
    void FilePrint_Action();
    void FileSavePlot_Action();
    void FileCheck_Action();
    void FileAbout_Action();
    void FileQuit_Action();
    void ViewParameters_Action();
    void ViewResetZoom_Action();
    void FileOpenSpectrum_Action();
    void FileCloseSpectrum_Action();
    void ViewEnergyLevels_Action();

    // Reads a measured spectrum and shows it behind the lines; a file that is
    // refused is reported and changes nothing. True when it was opened.
    bool openSpectrum(const QString &path);
    // A file dropped on the window: a parameter set or a measured spectrum.
    void openDropped(const QString &path);

    // Told by the canvas after each paint which lines fell outside.
    void Canvas1_Painted(const Plot::Spectrum &spectrum);

signals:
    // The window has moved or been shown (the window manager placing it).
    void placed();
    // The canvas has a new size (what a pixel of the plot spans changes).
    void canvasResized();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void follow(DocumentModel::Changes what);
    // Shows the renderer's warning once the current paint has finished; at most
    // one box at a time.
    void scheduleWarning();
    QAction *addItem(QMenu *menu, const char *name, const QString &text, const QKeySequence &key,
                     void (Window1::*handler)());
    void makeMenus();
    void makeTeachingItems();

    DocumentModel &model_;
    Canvas1 *Canvas1_;
    QMenu *FileMenu;
    QMenu *ViewMenu;
    QAction *showParameters_ = nullptr;
    QAction *showExact_ = nullptr;
    QAction *clearKept_ = nullptr;
    QAction *closeSpectrum_ = nullptr;
    QAction *hideSpectrum_ = nullptr;
    QAction *playSweep_ = nullptr;
    QAction *playShift_ = nullptr;
    QAction *stacked_ = nullptr;
    QAction *colourGroups_ = nullptr;
    QAction *splittingTrees_ = nullptr;
    FieldSweep *sweep_ = nullptr;
    QPointer<WindowParameters> parameters_;
    QPointer<WindowLineList> lineList_;
    QPointer<WindowLevels> levels_;
    QPointer<WindowFit> fit_;
    std::function<void(const Doc::PpmRange &)> rangePicker_;
    PlotReading *reading_ = nullptr;
    QLabel *note_ = nullptr;
    QTimer *noteTimer_ = nullptr;
    std::shared_ptr<Plot::TraceCache> traceCache_ = std::make_shared<Plot::TraceCache>();
    // The lines outside at the last paint and the system they belonged to: the
    // box comes only when a line falls outside that was not outside before.
    std::array<bool, Module1::kMaxLines + 1> outside_{};
    std::optional<Module1::SpinSystem> outsideSystem_;
    bool warningPending_ = false;
    bool warningShowing_ = false;
};

}  // namespace Ui
