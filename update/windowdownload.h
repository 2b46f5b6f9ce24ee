// The update window: checks the update site for a newer version and offers
// to download it to the desktop.
#pragma once

class QWidget;

namespace Update {

// The "Check for updates" command: shows the update window placed beside
// plotWindow. An open window is only brought to the front.
void showWindowDownload(QWidget *plotWindow);

}  // namespace Update
