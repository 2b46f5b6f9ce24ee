// The plot window's pictures and pages: Save Plot, Print, and the one print
// flow that every printed page of the program goes through.
#pragma once

#include <functional>
#include <string>

#include <QRectF>
#include <QString>

class QPainter;
class QPrinter;
class QWidget;

namespace Ui {

class Program;
class Window1;

// Save Plot: the plot the window shows, twice its size (device-independent
// pixels, so a HiDPI screen does not enlarge it) with a date stamp, written
// to a file asked for (proposed "NMR.png") as an 8-bit grey PNG (RGB where it
// has colour) on a worker thread; the window answers at once. The file is
// written beside the target and renamed into place, so a failed save leaves
// any existing file untouched; the failure is reported with the file name and
// the reason.
void savePlot(Window1 &window);

// Print: the plot the window shows on one page (landscape by default), filling
// it, with a date stamp, showing the window's ppm range.
void printPlot(Window1 &window);

// The page set-up dialog, starting from the set-up accepted last in this run
// (program.pageSetup), which keeps the accepted one; false when cancelled.
bool askSharedPageSetup(Program &program, QPrinter &printer, QWidget *parent);

// Every printed page: the shared page set-up (landscape, where none was
// accepted yet in this run, when asked), the print dialog, then draw on one
// page (given its printable area in device pixels) named docName. A failure
// is reported as "<what> could not be printed: <reason>". Cancelling either
// dialog prints nothing.
void printOnePage(Program &program, QWidget *parent, const QString &docName, const QString &what,
                  const std::function<void(QPainter &painter, const QRectF &page)> &draw, bool landscape = false);

}  // namespace Ui
