/*
 * Forwards message boxes unchanged to the plot module's dialog function.
 */
#include "ui/messagebox.h"

#include "plot/dialogs.h"

namespace Ui {

void showMessage(QWidget *parent, const QString &text) { Plot::showMessage(parent, text); }

}  // namespace Ui
