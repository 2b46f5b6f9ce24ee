// The plot window's document items: parameter sets opened from and saved to
// .vesmarq files, recently used files, the examples, the plot saved as SVG
// or PDF or copied, and the line list exported or shown.
#pragma once

#include <functional>

#include <QString>

#include "files/parameterfile.h"
#include "simulation/module1.h"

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
Files::ParameterSet currentParameterSet();

// Shows a parameter set: the parameter window (opened if needed) is filled
// from it and runs its system's command.
void showParameterSet(const Files::ParameterSet &set);

// Reads the parameter file at path and shows it, adding it to the recent
// files; a file that cannot be used is reported in a message box and
// changes nothing. Returns whether it was shown.
bool openParameterFile(const QString &path);

// The recent files, newest first (at most 10), kept in the user's settings.
QStringList recentFiles();

// What the program opens with (from the command line): a parameter file
// (may be empty) and changes applied on top of it or of the defaults.
struct StartDocument {
    QString path;
    std::function<Files::ParameterSet(Files::ParameterSet)> adjust;  // empty: none
};
void setStartDocument(StartDocument document);
// Called once the windows are up: opens the start document, if any, as if
// the intro window had been dismissed.
void openStartDocument();

}  // namespace Ui
