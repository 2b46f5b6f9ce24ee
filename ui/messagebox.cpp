#include "ui/messagebox.h"

#include <utility>

#include <QMessageBox>
#include <QString>

namespace Ui {
namespace {
std::function<void(QWidget *, const QString &)> messageHandler;
}

void showMessage(QWidget *parent, const QString &text)
{
    if (messageHandler) {
        messageHandler(parent, text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("NMR"), text, QMessageBox::Ok, parent);
    box.exec();
}

void setMessageHandler(std::function<void(QWidget *, const QString &)> handler) { messageHandler = std::move(handler); }

}  // namespace Ui
