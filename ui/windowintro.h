// The intro window, which doubles as the About box.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>

class QLabel;
class QPixmap;
class QPushButton;

namespace Ui {

// The title picture "NMR", loaded once and kept for the rest of the run.
const QPixmap &nmrPicture();

class IntroCanvas : public QWidget {
    Q_OBJECT
public:
    explicit IntroCanvas(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class Window1;

// The intro window; its OK shows plot's document (the first document at
// start-up).
class WindowIntro : public QDialog {
    Q_OBJECT
public:
    explicit WindowIntro(Window1 *plot);
    ~WindowIntro() override;

    IntroCanvas *Canvas1;
    QLabel *Label1;
    QLabel *Label2;
    QPushButton *PushButton1;  // OK
    QPushButton *PushButton2;  // Quit
    QLabel *Label7;
    QLabel *Label3;

    void PushButton1_Pressed();
    // Writes the intro text and the copyright and version line (the version
    // line says " dark mode" while the desktop is dark).
    void fill();
    // Grows the window so that the whole intro text shows at the desktop's
    // font size.
    void fitText();
    void fitButtons();
    void PushButton2_Pressed();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Event_Opening();
    QPointer<Window1> plot_;
    bool pressedOk_ = false;
    int grownBy_ = 0;
    int widenedBy_ = 0;
};

}  // namespace Ui
