#include "update/windowdownload.h"

namespace Update {
void showWindowDownload(QWidget *) {}
}  // namespace Update
