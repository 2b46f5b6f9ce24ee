/*
 * Picks the colours of entry fields and table cells from the application palette. A window colour
 * with lightness under 128 counts as a dark desktop; there the palette's own colours replace the
 * fixed white, black and light grey.
 */
#include "ui/fieldcolours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace Ui {

namespace {

const QColor kFieldWarning(255, 214, 214);
const QColor kDarkFieldWarning(110, 28, 28);

}  // namespace

// Lightness runs from 0 to 255, so 128 splits it in half: a window colour of lightness 40 makes
// every colour below take its dark branch.
bool darkDesktop() { return QApplication::palette().color(QPalette::Window).lightness() < 128; }

QColor fieldBase(bool warning)
{
    if (darkDesktop())
        return warning ? kDarkFieldWarning : QApplication::palette().color(QPalette::Base);
    return warning ? kFieldWarning : QColor(Qt::white);
}

QColor fieldText() { return darkDesktop() ? QApplication::palette().color(QPalette::Text) : QColor(Qt::black); }

QColor problemText() { return darkDesktop() ? QColor(255, 120, 120) : QColor(0xC0, 0x00, 0x00); }

void colourField(QWidget &field, bool warning)
{
    QPalette palette = field.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, fieldBase(warning));
        palette.setColor(group, QPalette::Text, fieldText());
    }
    const QPalette &desktop = QApplication::palette();
    // A disabled field gets the desktop's disabled window colour as its background instead of the
    // warning or white base, so a greyed field never shows a warning.
    palette.setColor(QPalette::Disabled, QPalette::Base, desktop.color(QPalette::Disabled, QPalette::Window));
    palette.setColor(QPalette::Disabled, QPalette::Text, desktop.color(QPalette::Disabled, QPalette::Text));
    field.setPalette(palette);
}

QColor inertCell()
{
    if (darkDesktop())
        return QApplication::palette().color(QPalette::Window);
    return {0xEE, 0xEE, 0xEE};
}

}  // namespace Ui
