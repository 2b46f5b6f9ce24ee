#include "plot/renderer.h"

#include <utility>

#include <QPainter>

#include "simulation/module1.h"

namespace Plot {
namespace {
std::function<void()> warningHandler;
}
void setWarningHandler(std::function<void()> handler) { warningHandler = std::move(handler); }
}  // namespace Plot

namespace Module1 {
void clearwin(QPainter &painter)
{
    painter.fillRect(0, 0, int(canvaswidth), int(canvasheight), Qt::white);
}
void display(QPainter &) {}
}  // namespace Module1
