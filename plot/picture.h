// The plot on surfaces other than the window's: what a saved picture or a
// printed page shows of it, the font it is lettered in, and the date stamp
// in its top-left corner. The window's menu items (ui/) use these.
#pragma once

#include <cstdint>

#include <QString>

#include "plot/greypng.h"
#include "plot/renderer.h"

class QDateTime;
class QPainter;

namespace Plot {

struct Scene;

// The view of a surface of width x height pixels that shows what the window's
// view shows: the same ppm range, with pen, margin and broadening scaled by
// pf. A portrait surface keeps only its top half for the plot.
View surfaceView(const View &window, std::int64_t width, std::int64_t height, std::int64_t pf);

// The date stamp's text: the local date and time in the desktop's short
// format, then a space.
QString dateStamp(const QDateTime &when);

// The font of a picture or a page: round(min(canvaswidth, canvasheight) / 40)
// pixels, so the text has the same size on a picture of any resolution and on
// paper. Leaves the font as it is on a surface without size.
void setPictureFont(QPainter &painter, const View &view);

// The stamp at the left edge in the picture font of view, with its baseline
// one font size below the top, lowered further only if the font's ascent is
// taller than its size, so the whole text stands on the surface.
void drawDateStamp(QPainter &painter, const View &view, const QString &stamp);

// The resolution recorded in pictures: 192 dpi, twice a standard screen's 96,
// so a program that honours it shows a picture at the size the plot had in
// its window.
inline constexpr int kPictureDotsPerMeter = 7559;

// Longest side of a saved plot picture (that of the largest plot window,
// twice); it is drawn in bands, so its size costs no memory.
inline constexpr std::int64_t kMaxPictureSide = 64000;

// Save Plot's picture of the scene the window shows (its size in
// device-independent pixels): twice that size, drawn with pf = 2 so the same
// ppm range shows with margin, pen and broadening doubled, with the stamp. It
// draws from values it owns, on any thread. Empty pixels when the window has
// no size; larger than kMaxPictureSide on a side when it is too large.
GreyPicture plotPicture(const Scene &windowScene, const QString &stamp);

// Draws the scene the window shows on a printer page of width x height
// device pixels, filling it (pf 3 on a portrait page, 5 on a landscape one),
// showing the window's ppm range, with the stamp.
void drawPage(QPainter &painter, const Scene &windowScene, std::int64_t width, std::int64_t height,
              const QString &stamp);

}  // namespace Plot
