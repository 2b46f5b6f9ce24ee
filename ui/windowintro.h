// The intro window, which doubles as the About box.
#pragma once

#include <QDialog>
#include <QWidget>

class QLabel;
class QPixmap;
class QPushButton;

namespace Module1 {

// Sets version and websource, fills the intro window (creating it if none is
// open) and shows it in front.
void about();

}  // namespace Module1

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

class WindowIntro : public QDialog {
    Q_OBJECT
public:
    WindowIntro();
    ~WindowIntro() override;

    IntroCanvas *Canvas1;
    QLabel *Label1;
    QLabel *Label2;
    QPushButton *PushButton1;  // OK
    QPushButton *PushButton2;  // Quit
    QLabel *Label7;
    QLabel *Label3;

    void PushButton1_Pressed();
    // Grows the window so that the whole intro text shows at the desktop's
    // font size.
    void fitText();
    void PushButton2_Pressed();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Event_Opening();
    bool pressedOk_ = false;
    int grownBy_ = 0;
};

// The open intro window, or nullptr.
WindowIntro *windowIntroIfOpen();
// The intro window, created on first reference and after it was closed.
WindowIntro &windowIntro();

}  // namespace Ui
