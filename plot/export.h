// Saving the plot as a PNG picture and printing it on one page.
//
// Both draw with the renderer (Module1::display) on a larger surface. For that
// they replace canvaswidth, canvasheight and pf while they draw, and put them
// back (pf = 1) and ask the plot window's canvas to repaint on every way out.
// The dialogs and the failure message go through plot/dialogs.h.
#pragma once

class QWidget;

namespace Module1 {

// Draws the spectrum into a white picture of twice the plot window's canvas
// size (device-independent pixels, so a HiDPI screen does not enlarge it) with
// a date stamp in the top-left corner, then asks for a file name (proposed
// "NMR.png") and writes the picture there as PNG. A portrait window gives a
// picture whose top half holds the plot (pf = 2); otherwise pf = 4. The file
// is written beside the target and renamed into place, so a failed save leaves
// any existing file untouched; the failure is reported with the file name and
// the reason.
void saveplot();

// Page set-up dialog (starting from psettings, the page set-up accepted last
// in this run), then the print dialog, then the spectrum on one page with a
// date stamp: the top half of a portrait page (pf = 3) or the whole of a
// landscape one (pf = 5). Cancelling the page set-up changes nothing;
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

}  // namespace Plot
