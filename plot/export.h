// Saving the plot as a PNG picture and printing it on one page.
//
// Both draw the scene the plot window shows on a larger surface, showing the
// same ppm range, and ask the plot window's canvas to repaint afterwards. No
// global changes while they draw.
// The dialogs and the failure message go through plot/dialogs.h.
#pragma once

class QImage;
class QPrinter;
class QString;
class QWidget;

namespace Module1 {

// Draws the spectrum into a white picture of twice the plot window's canvas
// size (device-independent pixels, so a HiDPI screen does not enlarge it) with
// a date stamp in the top-left corner, then asks for a file name (proposed
// "NMR.png") and writes the picture there as an 8-bit grey PNG on a worker
// thread (plot/greypng.h), returning at once. It is drawn with pf = 2, so
// margin, pen and broadening scale with it; a portrait window gives a picture
// whose top half holds the plot. The file
// is written beside the target and renamed into place, so a failed save leaves
// any existing file untouched; the failure is reported with the file name and
// the reason.
void saveplot();

// Page set-up dialog (starting from psettings, the page set-up accepted last
// in this run), then the print dialog, then the spectrum on one page with a
// date stamp: the top half of a portrait page (pf = 3) or the whole of a
// landscape one (pf = 5), showing the ppm range of the window. Cancelling the page set-up changes nothing;
// cancelling the print dialog keeps the new page set-up in psettings.
void printer();

}  // namespace Module1

namespace Plot {

// The plot window whose canvas size the export reads and which it repaints
// afterwards; set by the window (nullptr when it goes). The canvas is the
// window's central widget when it is a QMainWindow, else its child named
// "Canvas1", else the window itself. Without a window the picture is twice
// canvaswidth x canvasheight.
void setPlotWindow(QWidget *window);

struct Scene;

// saveplot() and printer() for the scene the window shows (its size in
// device-independent pixels), with dialogs and messages over parent.
void savePlot(QWidget *parent, const Scene &windowScene);
void printPlot(QWidget *parent, const Scene &windowScene);

// For the program's other pictures, so they save and print as the plot does.
// writePng writes picture to fileName as PNG through a temporary file beside
// it that replaces the target only once complete; it returns an empty text or
// the reason it failed. askSharedPageSetup starts printer from the page set-up
// accepted last in this run (psettings), shows the page set-up dialog and keeps
// the accepted choice in psettings; false when cancelled.
QString writePng(const QImage &picture, const QString &fileName);
bool askSharedPageSetup(QPrinter &printer, QWidget *parent);

}  // namespace Plot
