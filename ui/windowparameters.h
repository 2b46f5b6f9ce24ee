// The parameter window: shifts, couplings, frequency, scan width and line
// width, the four spectrum commands and the live ratio readout.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <QDialog>
#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>

#include "files/parameterfile.h"
#include "simulation/module1.h"
#include "simulation/systems.h"
#include "ui/documentmodel.h"

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

namespace Ui {

// Where the parameter window's frame (ownFrame) goes: 10 pixels right of the
// plot window's frame, else 10 pixels left of it, tops aligned, inside the
// screen's available area; where neither side has room, at the screen's
// right edge and below the plot window's menu bar (menuBarBottom, global y).
QPoint parametersPosition(const QRect &plotFrame, int menuBarBottom, const QSize &ownFrame, const QRect &screen);

// Where another window of the document goes: as parametersPosition(), but
// where that would cover the frame taken (the parameter window's), on the
// plot window's other side, else below taken, else where
// parametersPosition() puts it.
QPoint besidePosition(const QRect &plotFrame, int menuBarBottom, const QSize &ownFrame, const QRect &screen,
                      const QRect &taken);

// How much the parameter window's layout grows (across, down) for a font
// that wants `wanted`: at least the designed size, and with its frame (frame:
// the frame's extra width and height) at most the screen's available area.
QSizeF parametersScale(const QSizeF &wanted, const QSize &design, const QSize &frame, const QRect &screen);

class Window1;

// The parameter window of a document, owned by its plot window.
class WindowParameters : public QDialog {
    Q_OBJECT
public:
    explicit WindowParameters(Window1 &plot);
    ~WindowParameters() override;

    // Controls, named as designed and in the order of the keyboard focus.
    QLabel *Label1;
    QPushButton *PushButton1;  // AB
    QPushButton *PushButton2;  // ABB
    QLabel *Label2;
    QPushButton *PushButton3;  // AA'XX'
    QLineEdit *textfield1;     // shift of A, ppm
    QLineEdit *textfield2;     // main coupling, Hz
    QLineEdit *textfield3;     // spectrometer frequency, MHz
    QLabel *Label4;
    QLineEdit *textfield4;  // scan width, ppm
    QLineEdit *TextField5;  // J(AA')
    QLabel *Label5;
    QLineEdit *TextField6;  // J(XX'); J(AX) in ABX
    QLabel *Label3;
    QLineEdit *TextField7;  // J(AX') = J(A'X); J(BX) in ABX
    QLabel *Label6;
    QLabel *Label8;
    QLabel *Label9;
    QLabel *Label10;
    QLabel *Label11;
    QLabel *Label12;
    QLabel *Label14;
    QLabel *Label13;
    QLabel *Label15;   // the ratio readout
    QSlider *Slider1;  // line width
    QLabel *Label16;
    QLabel *Label17;  // hint under PushButton1
    QLabel *Label18;  // hint under PushButton2
    QLabel *Label19;  // hint under PushButton3
    QLabel *Label20;
    QPushButton *PushButton4;  // ABX
    QLabel *Label21;           // hint under PushButton4
    QLineEdit *textfield8;     // shift of B, ppm
    QLineEdit *textfield9;     // shift of X, ppm
    QLabel *Label22;           // the line width in Hz, under the slider
    QLabel *Label23;           // how far the closed form is from the exact spectrum
    // In a physical line shape, in the slider's place: the width at half
    // height in Hz and, for the pseudo-Voigt, its Lorentzian fraction.
    QDoubleSpinBox *WidthHz;
    QLabel *Label24;  // "mix"
    QDoubleSpinBox *VoigtMix;
    // The field sweep, right of the scan width: a logarithmic slider over
    // 40..1200 MHz that sets the document's frequency as it moves, and the
    // frequency beside it.
    QSlider *FieldSlider;
    QLabel *FieldValue;
    // Under the line width's caption: the plot window's menus, for the
    // keyboard (Alt+M, and each menu's own Alt key) as for the mouse.
    QPushButton *MenuButton;

    // The designed size; the window grows from it when the desktop's font is
    // too large for it.
    static constexpr int kDesignWidth = 480;
    static constexpr int kDesignHeight = 414;

    // Beside the plot window, never over its menu bar.
    void placeBesidePlot();
    // The width at half height of a drawn line, in Hz.
    void updateLineWidth();
    // The slider for the designed shape, the width in Hz (and mix) for the
    // physical ones, showing the document's values.
    void showLineShape();
    // While the plot shows the exact spectrum: the largest difference of the
    // closed form from it, and its cause when large.
    void updateExactReadout();

    // Shows a whole parameter set: the document takes it, and every field
    // its values (the extra coupling fields those the system uses), the
    // slider its line width.
    void load(const Files::ParameterSet &set);

    // Handlers.
    void PushButton1_Pressed();
    void textfield1_TextChanged();
    void PushButton2_Pressed();
    void textfield3_TextChanged();
    void textfield2_TextChanged();
    void PushButton3_Pressed();
    void Slider1_ValueChanged();
    void PushButton4_Pressed();
    void textfield8_TextChanged();
    void textfield9_TextChanged();
    void Event_Opening();
    void Event_Closing();
    // Closed by the user and about to be deleted.
    bool isClosed() const { return closed_; }
    void Event_Activated();
    void Event_Deactivated();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool closed_ = false;  // closed by the user, about to be deleted
    void makeUpperControls();
    void nameControls();
    void makeLowerControls();
    void makeShapeControls();
    void makeFieldControls();
    void makeMenuButton();
    void showField();
    void styleControls();
    void connectHandlers();
    // Follows the document: fields, arrangement and readouts.
    void follow(DocumentModel::Changes what);
    // The inputs a system's command reads from the fields.
    Module1::Parameters fieldsFor(Module1::SpinSystem system) const;
    void runCommand(Module1::SpinSystem system);
    // Shows and captions the fields of the document's system.
    void arrange();
    void fillFields();
    void enter(float Module1::Parameters::*input, const QLineEdit *field);
    // The button of a system and the hint under it.
    std::pair<QPushButton *, QLabel *> controlsOf(Module1::SpinSystem system) const;
    std::array<std::pair<QPushButton *, QLabel *>, 4> systemControls_{};
    // Marks a field whose text is not wholly a number, and names in each
    // shift field's tooltip the nucleus it holds.
    void checkField(QLineEdit *field);
    void checkFields();
    void fitFonts();
    void scaleLayout(const QSizeF &scale);
    QSizeF scale_{1.0, 1.0};  // the layout's, across and down

    Window1 &plot_;
    DocumentModel &model_;
    bool commanding_ = false;  // a command of this window is changing the document
    std::vector<std::pair<QPointer<QWidget>, QRect>> designGeometry_;
    QElapsedTimer followPlotUntil_;
};

}  // namespace Ui
