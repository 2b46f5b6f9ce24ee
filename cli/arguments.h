// The command line, read into a request without touching anything else: a
// pure function of the argument list, so that every argument list can be
// tried (tests/fuzz) without a display or a file.
//
//   vesmarq [FILE.vesmarq]                      the window, with that set
//   vesmarq --output OUT [--system AB|ABB|ABX|AAXX] [--input FILE.vesmarq]
//           [--set NAME=VALUE]... [--scan-width PPM] [--line-width S]
//           [--size WxH] [--scale F] [--exact] [--spectrum FILE]
//           [--line-shape designed|lorentzian|gaussian|voigt] [--width-hz W]
//           [--voigt-mix M] [--range HIGH:LOW] [--points N] [--curve]
//           [--spin NAME=PPM[xCOUNT]]... [--coupling NAME,NAME=HZ]...
//           [--stack MHZ,MHZ,...]
//                                               one file written, no window
//   vesmarq --fit --spectrum FILE --output OUT.vesmarq [--input FILE.vesmarq]
//           [--fit-range HIGH:LOW]... [--free NAME,NAME...] [--line-shape ...]
//                                               the set fitted to a spectrum
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "document/document.h"
#include "document/edits.h"
#include "files/parameterfile.h"
#include "files/spectrumcurve.h"
#include "simulation/module1.h"
#include "simulation/parameters.h"

namespace Cli {

enum class OutputKind { Png, Svg, Pdf, Csv, Json, Parameters, Jcamp };

using Assignment = Doc::Assignment;
using Changes = Doc::Edits;

struct Request {
    enum class Mode { Window, Output, Help, Version };
    Mode mode = Mode::Window;

    QString output;  // --output
    OutputKind kind = OutputKind::Csv;
    QString input;  // --input, or FILE in the window mode
    Changes changes;
    int width = 800;  // --size, logical pixels
    int height = 600;
    double scale = 1;  // --scale, device pixels per logical pixel of a PNG
    bool exact = false;  // --exact: the exact spectrum too
    QString spectrum;    // --spectrum: a measured spectrum behind the lines
    // --range: the ppm window a picture or a curve shows, as a zoom does;
    // unset: the designed view of --size.
    std::optional<Doc::PpmRange> range;
    std::size_t points = Files::kDefaultCurvePoints;  // --points: of a curve
    bool curve = false;  // --curve: a .csv holds the curve, not the line list
    // --fit: the set fitted to --spectrum is written; --fit-range: the ppm
    // fitted (none: around the lines); --free: the parameters fitted (none: all).
    bool fit = false;
    std::vector<Doc::PpmRange> fitRanges;
    QStringList freeNames;
    // --stack: a picture of the spectrum at each of these fields, one above
    // the other (the last at the bottom); empty: one spectrum.
    std::vector<std::int64_t> stack;
};

// A request, or why the arguments were refused (one line, without the
// program's name).
struct Parsed {
    std::optional<Request> request;
    QString error;
};

// Reads the arguments (arguments[0] is the program). Qt's own options
// (-platform, -style, ...) are accepted and left to Qt.
Parsed parseArguments(const QStringList &arguments);

// text with every control character (a line break typed into an argument)
// shown as "?", so that a message stays on one line.
QString oneLine(QString text);

// The text --help prints: usage, every option, and examples.
QString helpText();

// The example command lines of the help text, without the program's name.
QList<QStringList> helpExamples();

// Longest side of --size, and of a PNG once scaled.
inline constexpr int kMaxSide = 32000;

// Most fields --stack takes: the kept spectra and the live one.
inline constexpr std::size_t kMaxStacked = Doc::kMaxKept + 1;

}  // namespace Cli
