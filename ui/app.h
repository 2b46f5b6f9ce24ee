// The application object and the start-up sequence.
#pragma once

namespace Ui {

// The application's opening handler: sets every default, records the hidden
// plot window's size, asks it to repaint and shows the intro window.
void startUp();

// Creates the application, runs start-up and the event loop; returns the exit
// code.
int runApplication(int argc, char **argv);

}  // namespace Ui
