// The parameter window: shifts, couplings, frequency, scan width and line
// width, and the four spectrum commands.
#pragma once

#include <QDialog>

class QPushButton;

namespace Ui {

class WindowParameters : public QDialog {
    Q_OBJECT
public:
    WindowParameters();
    ~WindowParameters() override;

    QPushButton *PushButton1 = nullptr;  // the AB command
};

// The one parameter window: created (and shown) on first reference and after
// the user has closed the previous one.
WindowParameters &windowParameters();
bool hasWindowParameters();

}  // namespace Ui
