// The dialogs and the message box of saving and printing, behind one seam so
// that tests (and the benchmark) can answer them without a person. An empty
// member uses the real Qt dialog.
#pragma once

#include <functional>

class QPrinter;
class QString;
class QWidget;

namespace Plot {

struct ExportDialogs {
    // Asks for the file to save the picture in. Returns the chosen path, or an
    // empty text when the user cancelled. The default is a save dialog that
    // proposes proposedName, offers filter and adds the suffix ".png" to a name
    // typed without one (before it asks about replacing an existing file).
    std::function<QString(QWidget *parent, const QString &proposedName, const QString &filter)> saveFileName;

    // Page set-up on printer; true when accepted. The default is
    // QPageSetupDialog.
    std::function<bool(QPrinter &printer, QWidget *parent)> pageSetup;

    // Print dialog on printer; true when the user chose to print. The default
    // is QPrintDialog.
    std::function<bool(QPrinter &printer, QWidget *parent)> printDialog;

    // Reports a failure (a file that could not be written, a printer that
    // could not be started). The default is a modal warning box.
    std::function<void(QWidget *parent, const QString &text)> message;
};

// Replaces the dialogs; ExportDialogs{} restores the real ones.
void setExportDialogs(ExportDialogs dialogs);

}  // namespace Plot
