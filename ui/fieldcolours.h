#pragma once

// The colours of the entry fields and table cells the user types into, the
// same in every window: white as designed, or the dark desktop's own colours;
// a warning colour under an entry the program cannot use.

#include <QColor>

class QWidget;

namespace Ui {

// Whether the desktop's windows are dark (its palette's window colour).
bool darkDesktop();

// A field's background: the designed white, or the dark desktop's own; the
// warning colour for an entry that is marked.
QColor fieldBase(bool warning);

// A field's text: the designed black, or the dark desktop's own.
QColor fieldText();

// Gives a field its colours (warning or not); a disabled field keeps the
// desktop's greyed ones.
void colourField(QWidget &field, bool warning);

// The words that say why there is no spectrum: the designed dark red, or a
// light red that stands out on a dark desktop.
QColor problemText();

// A table cell that takes no entry (a group's coupling with itself).
QColor inertCell();

}  // namespace Ui
