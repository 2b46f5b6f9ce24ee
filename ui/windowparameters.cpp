#include "ui/windowparameters.h"

#include <QPointer>
#include <QPushButton>

#include "plot/renderer.h"
#include "simulation/module1.h"
#include "ui/window1.h"

namespace Ui {
namespace {
QPointer<WindowParameters> instance;
}

WindowParameters::WindowParameters() : QDialog(&plotWindow())
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Parameters"));
    setFixedSize(480, 380);
    PushButton1 = new QPushButton(QStringLiteral("AB"), this);
    PushButton1->setGeometry(213, 272, 60, 20);
    connect(PushButton1, &QPushButton::clicked, this, [] {
        plotWindow().setWindowTitle(QStringLiteral("AB NMR spectrum"));
        Module1::AB();
        plotWindow().requestRepaint();
    });
}

WindowParameters::~WindowParameters() = default;

WindowParameters &windowParameters()
{
    if (!instance) {
        instance = new WindowParameters;
        instance->show();
    }
    return *instance;
}

bool hasWindowParameters() { return !instance.isNull(); }

}  // namespace Ui
