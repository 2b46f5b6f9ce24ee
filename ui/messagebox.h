// Modal message boxes go through one function, so that tests can answer them
// without a person.
#pragma once

#include <functional>

class QString;
class QWidget;

namespace Ui {

// Shows text in a modal information box over parent and returns when the user
// has dismissed it.
void showMessage(QWidget *parent, const QString &text);

// Replaces the box by handler (tests); an empty function restores the box.
void setMessageHandler(std::function<void(QWidget *parent, const QString &text)> handler);

}  // namespace Ui
