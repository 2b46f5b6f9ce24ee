// The plot window's document items: parameter sets opened from and saved to
// .vesmarq files, recently used files, the examples, the plot saved as SVG
// or PDF or copied, and the line list exported or shown. Each acts on the
// document of the plot window it belongs to.
#pragma once

#include <QString>
#include <QStringList>

#include "files/parameterfile.h"

namespace Ui {

class Window1;

// Adds the items to the plot window's menus: to File, Open... (Ctrl+O), Open
// Recent, Examples and Save... (Ctrl+Shift+S) at the top, and Save Plot as
// SVG..., Save Plot as PDF... and Export Line List... after Save Plot; Edit
// with Copy Plot (Ctrl+C); Line List (Ctrl+L) in View (made if missing).
// Also opens the files the desktop hands the program (macOS double click).
void addDocumentMenus(Window1 &window);

// The parameter set the plot shows: its system, the solver inputs its lines
// were solved from, the scan width and the line width.
Files::ParameterSet currentParameterSet(const Window1 &window);

// Shows a parameter set: the plot window is shown and its parameter window
// (opened if needed) is filled from it and runs its system's command.
void showParameterSet(Window1 &window, const Files::ParameterSet &set);

// Reads the parameter file at path and shows it in the window's document,
// adding it to the recent files; a file that cannot be used is reported in a
// message box and changes nothing. Returns whether it was shown.
bool openParameterFile(Window1 &window, const QString &path);

// Whether path names a parameter file (.vesmarq); anything else the program
// is given to open is read as a measured spectrum.
bool isParameterFile(const QString &path);

// The recent files, newest first (at most 10), kept in the user's settings.
QStringList recentFiles();
void rememberRecent(const QString &path);

}  // namespace Ui
