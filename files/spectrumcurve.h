// A document's spectrum as a curve of equally spaced points, and that curve
// as a file (JCAMP-DX or CSV): what File > Export Spectrum and the command
// line's --output FILE.jdx and --curve write.
#pragma once

#include <cstddef>
#include <vector>

#include <QByteArray>
#include <QString>

#include "document/document.h"
#include "files/jcampdx.h"
#include "plot/lineshape.h"

namespace Files {

// The points of an exported curve unless told otherwise.
inline constexpr std::size_t kDefaultCurvePoints = 65536;

// The shape a curve is sampled in: the document's physical shape, or for
// the designed one (a broadening over pixel columns, not a line shape) the
// Lorentzian of the document's width in Hz.
Plot::LineShape curveShape(const Doc::Inputs &inputs);

// The document's lines in that shape at points points from range.high down
// to range.low (ppm), as Hz from 0 ppm at the document's MHz.
struct Curve {
    std::vector<double> intensity;
    double firstHz = 0;
    double lastHz = 0;
    double mhz = 0;
};

enum class CurveFormat { Jcamp, Csv };

struct CurveFile {
    QByteArray bytes;  // the file, when it can be written
    QString error;     // otherwise one sentence: why not
};

// The file of the document's curve over range with points points (2 to
// kMaxJcampPoints): refused with a reason for a frequency not above 0 MHz, a
// range that is empty or not finite, a width or mix out of its range, or
// points out of range.
CurveFile spectrumCurveFile(const Doc::Document &document, const Doc::Solution &solution, Doc::PpmRange range,
                            std::size_t points, CurveFormat format);

}  // namespace Files
