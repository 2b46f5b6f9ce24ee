// The application object and the start-up sequence.
#pragma once

#include "ui/program.h"

namespace Ui {

class Window1;

// The application's opening: the first document with its plot window,
// created hidden, and the intro window in front. Returns the plot window.
Window1 &startUp(Program &program);

// Creates the application, runs start-up, opens the start document (if any)
// and runs the event loop; returns the exit code.
int runApplication(int argc, char **argv, const Program::StartDocument &start = {});

}  // namespace Ui
