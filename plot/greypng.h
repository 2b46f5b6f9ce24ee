// Pictures of the plot as 8-bit grey PNG files. The plot is drawn in grey
// alone (white, near-black and the grey edges of antialiased text), so one
// byte per pixel holds it exactly: a third of the data of RGB, about half
// the file size, and much faster to compress.
//
// The picture is drawn band by band into a small grey image and each band's
// rows are compressed as they come, so even a 32000 x 32000 picture needs
// only a few megabytes, and no large buffer is ever touched for the first
// time (page faults dominate large fresh buffers).
#pragma once

#include <functional>

#include <QSize>
#include <QString>

class QIODevice;
class QObject;
class QPainter;
class QWidget;

namespace Plot {

// Draws the whole picture on painter, in logical coordinates (device pixels
// divided by the device pixel ratio). It is called once per band with the
// painter translated and clipped to that band, possibly on a worker thread,
// so it must draw from values it owns (a Scene, a text), not from globals.
using PictureDrawing = std::function<void(QPainter &painter)>;

struct GreyPicture {
    QSize pixels;                 // the PNG's size in pixels, each side 1..65536
    double devicePixelRatio = 1;  // device pixels per logical unit of the drawing
    int dotsPerMeter = 3780;      // the resolution recorded in the file (3780: 96 dpi)
    // The drawing has colour (an overlay of the exact or kept spectra): the
    // PNG is then 8-bit RGB instead of grey, written the same way.
    bool colour = false;
    PictureDrawing draw;
};

// Writes the picture as an 8-bit grey PNG to device (open for writing).
// Returns an empty text or the reason it failed.
QString writeGreyPng(QIODevice &device, const GreyPicture &picture);

// Runs save (which writes a picture and returns an empty text or the reason
// it failed) on a worker thread and returns at once. When it has finished,
// done is called on the thread that called this one with save's text,
// unless context has gone by then. Files::savePngInBackground writes a
// GreyPicture this way.
void saveInBackground(std::function<QString()> save, QObject *context, std::function<void(const QString &reason)> done);

// Waits until every picture saved in the background is written (the program
// calls it before it ends; tests and benchmarks before they read the file).
// Does not deliver their done calls: those need the event loop.
void waitForBackgroundSaves();

}  // namespace Plot
