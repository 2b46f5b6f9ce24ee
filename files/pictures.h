// The plot as a picture file: PNG (8-bit grey), SVG or PDF, drawn through
// Plot::paintScene() exactly as the plot window draws it at the scene's
// size, on white.
#pragma once

#include <functional>

#include <QString>

#include "plot/greypng.h"
#include "plot/scene.h"

class QImage;
class QObject;
class QPainter;

namespace Files {

enum class PictureFormat { Png, Svg, Pdf };

// Extra drawing on top of the plot (a date stamp), in the scene's
// coordinates; it must draw from values it owns.
using Decoration = std::function<void(QPainter &painter)>;

// Writes the scene's plot (view.canvaswidth x view.canvasheight logical
// pixels) to path atomically (files/atomicfile.h). A PNG has
// scale device pixels per logical pixel (its size rounded to whole pixels);
// SVG and PDF are vector pictures of that size in pixels (1 px = 1 pt in the
// PDF). Returns an empty text or the reason it failed.
QString writePicture(const QString &path, PictureFormat format, const Plot::Scene &scene, double scale = 1,
                     const Decoration &decoration = {});

// Writes picture (any image, such as the energy levels) to path as PNG,
// atomically. Returns an empty text or the reason it failed.
QString writeImage(const QImage &picture, const QString &path);

// Writes the grey picture to path as PNG, atomically. Returns an empty text
// or the reason it failed.
QString savePng(const QString &path, const Plot::GreyPicture &picture);

// The same on a worker thread (Plot::saveInBackground): done gets the
// reason on the calling thread, unless context has gone by then.
void savePngInBackground(const QString &path, Plot::GreyPicture picture, QObject *context,
                         std::function<void(const QString &reason)> done);

// The picture as an SVG document (for the clipboard).
QByteArray svgPicture(const Plot::Scene &scene);

}  // namespace Files
