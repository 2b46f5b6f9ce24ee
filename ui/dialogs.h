// Every file dialog, print dialog and message box of the program goes through
// this one seam, so that tests (and the benchmarks) can answer them without a
// person. An empty member uses the real Qt dialog.
#pragma once

#include <functional>

class QPrinter;
class QString;
class QWidget;

namespace Ui {

struct Dialogs {
    // Asks for a file to write. Returns the chosen path, or an empty text when
    // the user cancelled. The real dialog proposes proposedName, offers filter
    // and adds proposedName's suffix to a name typed without one (before it
    // asks about replacing an existing file).
    std::function<QString(QWidget *parent, const QString &proposedName, const QString &filter)> saveFileName;

    // Asks for an existing file to read; empty when cancelled.
    std::function<QString(QWidget *parent, const QString &filter)> openFileName;

    // Page set-up on printer; true when accepted. The real one is
    // QPageSetupDialog.
    std::function<bool(QPrinter &printer, QWidget *parent)> pageSetup;

    // Print dialog on printer; true when the user chose to print. The real one
    // is QPrintDialog.
    std::function<bool(QPrinter &printer, QWidget *parent)> printDialog;

    // Shows a message (a warning, a failure) and returns when it was
    // dismissed. The real one is a modal warning box.
    std::function<void(QWidget *parent, const QString &text)> message;
};

// Replaces the dialogs; Dialogs{} restores the real ones.
void setDialogs(Dialogs dialogs);

// The dialogs themselves, through the seam.
QString askSaveFileName(QWidget *parent, const QString &title, const QString &proposedName, const QString &filter);
QString askOpenFileName(QWidget *parent, const QString &title, const QString &filter);
bool askPageSetup(QPrinter &printer, QWidget *parent);
bool askPrint(QPrinter &printer, QWidget *parent);
void showMessage(QWidget *parent, const QString &text);

}  // namespace Ui
