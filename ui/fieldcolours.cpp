#include "ui/fieldcolours.h"

#include <QApplication>
#include <QPalette>

namespace Ui {

namespace {

const QColor kFieldWarning(255, 214, 214);
const QColor kDarkFieldWarning(110, 28, 28);

}  // namespace

bool darkDesktop() { return QApplication::palette().color(QPalette::Window).lightness() < 128; }

QColor fieldBase(bool warning)
{
    if (darkDesktop())
        return warning ? kDarkFieldWarning : QApplication::palette().color(QPalette::Base);
    return warning ? kFieldWarning : QColor(Qt::white);
}

QColor fieldText() { return darkDesktop() ? QApplication::palette().color(QPalette::Text) : QColor(Qt::black); }

QColor problemText() { return darkDesktop() ? QColor(255, 120, 120) : QColor(0xC0, 0x00, 0x00); }

QColor inertCell()
{
    if (darkDesktop())
        return QApplication::palette().color(QPalette::Window);
    return {0xEE, 0xEE, 0xEE};
}

}  // namespace Ui
