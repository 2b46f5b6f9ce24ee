// The plot window: a resizable document window whose whole content is the
// spectrum canvas, and the owner of the menus.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "plot/scene.h"

class QAction;
class QMenu;

namespace Ui {

// The canvas the renderer draws on. It is repainted whole on every paint.
// Dragging across it shows that ppm range, the wheel zooms about the
// pointer, a double click returns to the designed view.
class Canvas1 : public QWidget {
    Q_OBJECT
public:
    explicit Canvas1(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    std::optional<QPoint> dragStart_;
    QPoint dragNow_;
};

class Window1 : public QMainWindow {
    Q_OBJECT
public:
    Window1();
    ~Window1() override;

    Canvas1 *canvas() const { return Canvas1_; }
    QMenu *fileMenu() const { return FileMenu; }
    QMenu *viewMenu() const { return ViewMenu; }

    // Asks for a repaint of the canvas (deferred to the event loop).
    void requestRepaint();

    // What the canvas shows now: the globals' line list in the window's view.
    Plot::Scene scene() const;

    // The inputs the shown lines were solved from, told by the command that
    // solved them; until then the globals' inputs.
    void setSolved(Module1::SpinSystem system, const Module1::Parameters &parameters);

    // Whether the exact spectrum is drawn over the closed form.
    bool showsExact() const;

    // The line of the exact spectrum shown stronger (clicked in the plot, the
    // line list or the energy levels).
    void highlightExactLine(std::optional<int> line);
    std::optional<int> highlightedExactLine() const { return highlighted_; }

    // Told by the canvas of a click (not a drag) at a horizontal position.
    void Canvas1_Clicked(double x);

    // The shown ppm range; unset for the designed view.
    const std::optional<Plot::PpmRange> &zoom() const { return zoom_; }
    void setZoom(std::optional<Plot::PpmRange> zoom);

    // Menu handlers.
    void FilePrint_Action();
    void FileSavePlot_Action();
    void FileCheck_Action();
    void FileAbout_Action();
    void FileQuit_Action();
    void ViewParameters_Action();
    void ViewResetZoom_Action();
    void ViewShowParameters_Action();
    void ViewShowExact_Action();
    void FileOpenSpectrum_Action();
    void FileCloseSpectrum_Action();
    void ViewHideSpectrum_Action();
    void ViewEnergyLevels_Action();
    void ViewKeep_Action();
    void ViewClearKept_Action();

    const std::vector<Plot::KeptSpectrum> &kept() const { return kept_; }

    // Reads a measured spectrum and shows it behind the lines; a file that is
    // refused is reported and changes nothing. True when it was opened.
    bool openSpectrum(const QString &path);
    // A file dropped on the window: a measured spectrum.
    void openDropped(const QString &path);
    const std::shared_ptr<const Plot::MeasuredTrace> &measured() const { return measured_; }

    // Keeps canvaswidth and canvasheight equal to the canvas and repaints.
    void Event_Resized();

    // Told by the canvas after each paint which lines fell outside.
    void Canvas1_Painted(const Plot::Spectrum &spectrum);

signals:
    // The window has moved or been shown (the window manager placing it).
    void placed();
    // What the canvas shows has changed (a command, the slider, the zoom, the
    // view menu): windows that show the same spectrum follow it.
    void sceneChanged();
    // A line of the exact spectrum was chosen (or none).
    void exactLineHighlighted(std::optional<int> line);

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Shows the renderer's warning once the current paint has finished; at most
    // one box at a time.
    void scheduleWarning();

    Canvas1 *Canvas1_;
    QMenu *FileMenu;
    QMenu *ViewMenu;
    QAction *showParameters_ = nullptr;
    QAction *showExact_ = nullptr;
    std::optional<std::pair<Module1::SpinSystem, Module1::Parameters>> solved_;
    std::optional<int> highlighted_;
    std::vector<Plot::KeptSpectrum> kept_;
    QAction *clearKept_ = nullptr;
    std::shared_ptr<const Plot::MeasuredTrace> measured_;
    QAction *closeSpectrum_ = nullptr;
    QAction *hideSpectrum_ = nullptr;
    QPointer<class WindowLevels> levels_;
    std::optional<Plot::PpmRange> zoom_;
    // The lines outside at the last paint and the system they belonged to: the
    // box comes only when a line falls outside that was not outside before.
    std::array<bool, 21> outside_{};
    QString outsideTitle_;
    bool warningPending_ = false;
    bool warningShowing_ = false;
};

// The application's one plot window, created hidden on first use.
Window1 &plotWindow();
// Whether the plot window exists (it is destroyed only when the program ends).
bool hasPlotWindow();

// The plot window's title while it shows a system: its label followed by
// " NMR spectrum".
QString titleOf(Module1::SpinSystem system);

// The spin system the plot window shows (its title names it); AB before any
// command.
Module1::SpinSystem shownSystem();

}  // namespace Ui
