/*
 * Routes the program's file, print and message dialogs through one process-wide Dialogs value.
 * Each ask function calls the matching member when it is set and otherwise opens the Qt dialog
 * itself; setDialogs() replaces all members at once. Title is never passed to a replacement, only
 * to the real dialogs.
 */
#include "ui/dialogs.h"

#include <utility>

#include <QAbstractPrintDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>

namespace Ui {
namespace {

// A function-local static, built on first use and kept for the whole process.
Dialogs &dialogs()
{
    static Dialogs current;
    return current;
}

}  // namespace

void setDialogs(Dialogs replacement) { dialogs() = std::move(replacement); }

QString askSaveFileName(QWidget *parent, const QString &title, const QString &proposedName, const QString &filter)
{
    if (dialogs().saveFileName)
        return dialogs().saveFileName(parent, proposedName, filter);
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // For proposedName "plot.png" the suffix is "png", so a typed "spectrum" is saved as
    // "spectrum.png"; a name without a suffix adds none.
    dialog.setDefaultSuffix(QFileInfo(proposedName).suffix());
    dialog.selectFile(proposedName);
    // Cancel, or an accepted dialog with no file, both give an empty path.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString askOpenFileName(QWidget *parent, const QString &title, const QString &filter)
{
    if (dialogs().openFileName)
        return dialogs().openFileName(parent, filter);
    // Also empty when the user cancels.
    return QFileDialog::getOpenFileName(parent, title, QString(), filter);
}

bool askPageSetup(QPrinter &printer, QWidget *parent)
{
    if (dialogs().pageSetup)
        return dialogs().pageSetup(printer, parent);
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool askPrint(QPrinter &printer, QWidget *parent)
{
    if (dialogs().printDialog)
        return dialogs().printDialog(printer, parent);
    QPrintDialog dialog(&printer, parent);
    // The plot is always one page.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

void showMessage(QWidget *parent, const QString &text)
{
    if (dialogs().message) {
        dialogs().message(parent, text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("NMR"), text, QMessageBox::Ok, parent);
    // Modal: returns only after the user closes the box.
    box.exec();
}

}  // namespace Ui
