// The running program: its open documents, each a plot window with the
// windows of its document, and what they share: the intro window, which is
// also the About box, and the page set-up accepted last.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "files/parameterfile.h"

namespace Ui {

class Window1;
class WindowIntro;

class Program : public QObject {
    Q_OBJECT
public:
    Program();
    ~Program() override;

    // A new document with the start-up defaults: its model and its plot
    // window, created hidden. Documents are numbered in the order they were
    // opened; the program ends when the last plot window is closed.
    Window1 &newDocument();
    // File > New Window: a new document, shown with its parameter window and
    // the AB spectrum of the defaults.
    Window1 &openNewWindow();
    // The plot windows of the open documents, oldest first.
    QList<Window1 *> documents() const;

    // Fills and shows the intro window in front (creating it if none is
    // open). Its OK starts the document of plot (the first one when null).
    WindowIntro &about(Window1 *plot = nullptr);
    WindowIntro *intro() const;

    // The page set-up accepted last in this run (Qt's page layout and printer
    // as compact JSON); empty until one was accepted.
    std::string pageSetup;

    // What the program opens with from the command line: a parameter file
    // (may be empty) and changes applied on top of it or of the defaults.
    struct StartDocument {
        QString path;
        std::function<Files::ParameterSet(Files::ParameterSet)> adjust;  // empty: none
    };
    // Opens the start document, if any, in the first document as if the intro
    // window had been dismissed.
    void openStartDocument(const StartDocument &start);

    // A plot window's document has been closed.
    void documentClosed(Window1 *plot);

private:
    std::vector<QPointer<Window1>> documents_;
    QPointer<WindowIntro> intro_;
    int opened_ = 0;
};

}  // namespace Ui
