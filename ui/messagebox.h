// Modal message boxes go through the program's one dialog seam
// (plot/dialogs.h), so that tests can answer them without a person.
#pragma once

class QString;
class QWidget;

namespace Ui {

// Shows text in a modal information box over parent and returns when the user
// has dismissed it.
void showMessage(QWidget *parent, const QString &text);

}  // namespace Ui
