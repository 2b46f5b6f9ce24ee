// The command line's entry: help, version, writing one file, or the window.
#pragma once

#include <cstdio>
#include <optional>

#include <QString>

#include "cli/arguments.h"
#include "document/document.h"
#include "measured/spectrum.h"

namespace Cli {

// What the window mode opens with: a parameter file (may be empty) and the
// changes of the options to apply on top of it (or of the defaults).
struct WindowStart {
    QString document;
    Changes changes;
};

// Handles the command line. Returns the exit status when the program is
// done (help or version printed, a file written, or an error reported on
// standard error: status 2 for bad input, 1 when writing failed or memory
// ran out); nothing when the windows are to open, with start filled in.
std::optional<int> handle(int argc, char **argv, WindowStart &start);

// Writes the requested file (Mode::Output). Returns an empty text or why it
// failed, with *badInput telling refused input (a missing folder, an
// unreadable --input) from a failed write or memory that ran out while
// reading --spectrum.
QString writeOutput(const Request &request, bool *badInput = nullptr);

// Why the request cannot be carried out, and whether that is bad input
// (status 2) or a failure of this run (status 1).
struct Refusal {
    QString reason;
    bool badInput = true;
};

// The document the request describes, and the measured spectrum it names.
std::optional<Refusal> readRequest(const Request &request, Doc::Document &document, Measured::ReadResult &measured);

// Why --output cannot be written: its folder is missing, it is a folder, a
// device or a pipe, or it is one of the files read. Empty when it can.
QString outputProblem(const Request &request);

// Writes text to the stream in the system's encoding, at once.
void print(std::FILE *stream, const QString &text);

}  // namespace Cli
