// Saving the plot as a PNG picture and printing it on one page.
#pragma once

class QWidget;

namespace Module1 {

// Draws the spectrum at twice the plot window's size with a date stamp and
// saves it as PNG through a save dialog.
void saveplot();

// Page set-up dialog, print dialog, then the spectrum on one page.
void printer();

}  // namespace Module1

namespace Plot {

// The plot window whose size the export reads and which it repaints
// afterwards; set once by the window.
void setPlotWindow(QWidget *window);

}  // namespace Plot
