// The plot window: a resizable document window whose whole content is the
// spectrum canvas, and the owner of the File menu.
#pragma once

#include <QMainWindow>
#include <QWidget>

class QAction;
class QMenu;

namespace Ui {

// The canvas the renderer draws on. It is repainted whole on every paint.
class Canvas1 : public QWidget {
    Q_OBJECT
public:
    explicit Canvas1(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

class Window1 : public QMainWindow {
    Q_OBJECT
public:
    Window1();
    ~Window1() override;

    Canvas1 *canvas() const { return Canvas1_; }
    QMenu *fileMenu() const { return FileMenu; }

    // Asks for a repaint of the canvas (deferred to the event loop).
    void requestRepaint();

    // Menu handlers.
    void FilePrint_Action();
    void FileSavePlot_Action();
    void FileCheck_Action();
    void FileAbout_Action();
    void FileQuit_Action();

    // Keeps canvaswidth and canvasheight equal to the canvas and repaints.
    void Event_Resized();

    // Told by the canvas after each paint whether not all lines fitted.
    void Canvas1_Painted(bool warning);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Shows the renderer's warning once the current paint has finished; at most
    // one box at a time, so the many paints of a resize do not stack boxes.
    void scheduleWarning();

    Canvas1 *Canvas1_;
    QMenu *FileMenu;
    // The next paint was asked for by the program (a command, the slider, a
    // resize), not by the desktop re-exposing the canvas.
    bool warningArmed_ = false;
    bool warningPending_ = false;
    bool warningShowing_ = false;
};

// The application's one plot window, created hidden on first use.
Window1 &plotWindow();
// Whether the plot window exists (it is destroyed only when the program ends).
bool hasPlotWindow();

}  // namespace Ui
