#include "plot/export.h"

#include <QWidget>

namespace Plot {
namespace {
QWidget *plotWindow = nullptr;
}
void setPlotWindow(QWidget *window) { plotWindow = window; }
}  // namespace Plot

namespace Module1 {
void saveplot() {}
void printer() {}
}  // namespace Module1
