// Large text drawn from cached pictures. Qt's raster engine keeps glyphs in
// its cache only up to 64 device pixels; larger ones (the scale labels of a
// 4K plot) it turns into outlines and fills them again on every paint. Here
// each such text is rasterised once, at its place, as the pen colour times
// its coverage (premultiplied alpha), and later paints blend that picture
// over the surface: the same sum Qt forms for the text itself, so the pixels
// are exactly those drawText() gives.
#pragma once

#include <QPointF>
#include <QString>

class QPainter;

namespace Plot {

// Draws text with its baseline starting at position (logical coordinates),
// in the painter's pen colour and font, like painter.drawText(position,
// text). Uses the cache when the painter draws on a raster surface with at
// most a translation and a uniform scale, with an opaque pen and the
// SourceOver composition, and the text is taller than Qt's glyph cache holds;
// otherwise it calls drawText(). Safe on any thread.
void drawLargeText(QPainter &painter, const QPointF &position, const QString &text);

// Switches the cache off (every text through drawText()) or on again, for
// comparisons; on by default. Either way it empties the cache: Qt's own
// outline of a large glyph is not rasterised quite the same at all times (it
// changes after other sizes of the font were drawn), so a comparison must
// make its pictures anew.
void setTextCacheEnabled(bool enabled);

}  // namespace Plot
