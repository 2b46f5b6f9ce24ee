/*
 * Holds the program's open documents and the intro window they share. newDocument makes a model
 * and its plot window. documents_ tracks the windows through QPointer, so a deleted window reads
 * as null and drops out of documents(). documentClosed prunes the list and quits once it is empty,
 * and openStartDocument applies the command-line file and adjustments to the first document.
 */
#include "ui/program.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QPushButton>

#include "ui/coretexts.h"
#include "ui/dialogs.h"
#include "ui/documentmodel.h"
#include "ui/documents.h"
#include "ui/window1.h"
#include "ui/windowintro.h"
#include "ui/windowparameters.h"

namespace Ui {

Program::Program() = default;

Program::~Program()
{
    // The intro and the remaining windows are deleted here. A QPointer reads null for a window
    // already deleted, and deleting null does nothing.
    delete intro_;
    for (const QPointer<Window1> &window : std::exchange(documents_, {}))
        delete window.data();
}

Window1 &Program::newDocument()
{
    // Documents are numbered from 1 and numbers are never reused after a close. The model has no
    // parent until the Window1 constructor makes the window its owner.
    auto *model = new DocumentModel(*this, ++opened_);
    auto *window = new Window1(*model);
    documents_.emplace_back(window);
    return *window;
}

Window1 &Program::openNewWindow()
{
    Window1 &window = newDocument();
    // Beside the window it was asked from, a little lower and to the right.
    const QList<Window1 *> open = documents();
    // The new window is last in the list, so the entry before it is the most recently opened of
    // the other documents.
    if (open.size() > 1) {
        const Window1 *previous = open[open.size() - 2];
        window.move(previous->pos() + QPoint(40, 40));
    }
    window.show();
    window.parameters().PushButton1->click();
    return window;
}

QList<Window1 *> Program::documents() const
{
    QList<Window1 *> open;
    for (const QPointer<Window1> &window : documents_)
        if (window)
            open << window.data();
    return open;
}

WindowIntro &Program::about(Window1 *plot)
{
    // With no plot given, the first open document is used; this is still null when no document is
    // open.
    if (!plot)
        plot = documents().value(0);
    // The intro is created only once and parented to the plot current at that time; later calls
    // reuse it for any plot until it is deleted, when the QPointer reads null.
    if (!intro_)
        intro_ = new WindowIntro(plot);
    intro_->fill();
    intro_->show();
    intro_->raise();
    intro_->activateWindow();
    return *intro_;
}

WindowIntro *Program::intro() const { return intro_.data(); }

void Program::openStartDocument(const StartDocument &start)
{
    // With neither a path nor adjustments, the documents stay as the start-up made them.
    if (start.path.isEmpty() && !start.adjust)
        return;
    Window1 *plot = documents().value(0);
    if (!plot)
        plot = &newDocument();
    // As if the intro window's OK had been pressed, then the set shown.
    if (intro_)
        intro_->PushButton1_Pressed();
    // A measured spectrum (the desktop opens JCAMP-DX files with the program
    // too) is shown behind the start-up spectrum.
    const bool spectrum = !start.path.isEmpty() && !isParameterFile(start.path);
    Files::ParameterSet set;
    if (!start.path.isEmpty() && !spectrum) {
        const Files::ParameterRead read = Files::readParameterFile(start.path);
        // When the parameter file cannot be read, the error is reported and nothing else changes;
        // the start adjustments are not applied.
        if (!read.set) {
            showMessage(plot, QCoreApplication::translate("Program", "\"%1\" could not be opened.\n\n%2")
                                  .arg(QDir::toNativeSeparators(start.path),
                                       coreMessage(read.message, read.error.toStdString())));
            return;
        }
        set = *read.set;
        rememberRecent(start.path);
    }
    // The adjustments apply to the file's set or, without a parameter file, to a
    // default-constructed set.
    if (start.adjust)
        set = start.adjust(set);
    showParameterSet(*plot, set);
    if (spectrum)
        plot->openSpectrum(start.path);
}

void Program::documentClosed(Window1 *plot)
{
    // Entries for windows that are already deleted are removed too, so the empty test counts only
    // live documents.
    std::erase_if(documents_, [plot](const QPointer<Window1> &window) { return !window || window == plot; });
    if (documents_.empty())
        QApplication::quit();
}

}  // namespace Ui
