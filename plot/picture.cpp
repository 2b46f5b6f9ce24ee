/*
 * Builds the views and fonts for pictures and printed pages. surfaceView copies the window's view
 * onto a new surface size and pixel factor, setPictureFont sizes the text to that surface, and
 * drawDateStamp writes the stamp at the top left. plotPicture returns a picture, drawn later at
 * twice the window's size, that holds its own copy of the scene. drawPage draws straight onto a
 * painter at the printable area's size.
 */
#include "plot/picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QRectF>

#include "plot/scene.h"

namespace Plot {

View surfaceView(const View &window, std::int64_t width, std::int64_t height, std::int64_t pf)
{
    View view = window;
    view.canvaswidth = width;
    // A surface taller than it is wide gets half its height as canvas height; for example, 800 ×
    // 1200 gives 600.
    view.canvasheight = width < height ? height / 2 : height;
    view.pf = pf;
    return view;
}

QString dateStamp(const QDateTime &when) { return QLocale().toString(when, QLocale::ShortFormat) + u' '; }

void setPictureFont(QPainter &painter, const View &view)
{
    // The size is one fortieth of the shorter side, rounded. For example, 1600 × 900 gives 22.5,
    // which becomes 23 pixels; below 1, or for NaN, the font is left unchanged.
    const double size = std::round(static_cast<double>(std::min(view.canvaswidth, view.canvasheight)) / 40.0);
    if (!(size >= 1))
        return;
    QFont font = painter.font();
    // The cap keeps the conversion to int in range.
    font.setPixelSize(static_cast<int>(std::min(size, 65536.0)));
    painter.setFont(font);
}

void drawDateStamp(QPainter &painter, const View &view, const QString &stamp)
{
    setPictureFont(painter, view);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const int pixels = painter.font().pixelSize();
    // The baseline is at least the pixel size and the rounded-up ascent, so the stamp's top stays
    // inside the surface.
    const double baseline = std::max(pixels > 0 ? static_cast<double>(pixels) : 0.0, std::ceil(metrics.ascent()));
    painter.drawText(QPointF(0, baseline), stamp);
}

GreyPicture plotPicture(const Scene &windowScene, const QString &stamp)
{
    const std::int64_t width = 2 * windowScene.view.canvaswidth;
    const std::int64_t height = 2 * windowScene.view.canvasheight;
    GreyPicture picture;
    if (width < 2 || height < 2)
        return picture;
    // Each side in pixels is capped at kMaxPictureSide + 1.
    picture.pixels = QSize(static_cast<int>(std::min(width, kMaxPictureSide + 1)),
                           static_cast<int>(std::min(height, kMaxPictureSide + 1)));
    picture.dotsPerMeter = kPictureDotsPerMeter;
    picture.colour = hasColour(windowScene);
    Scene scene = windowScene;
    scene.view = surfaceView(windowScene.view, width, height, 2);
    // The lambda owns its scene and stamp, so the picture can be drawn after the window's scene
    // has changed.
    picture.draw = [scene = std::move(scene), stamp](QPainter &painter) {
        setPictureFont(painter, scene.view);
        drawScene(painter, scene);
        drawDateStamp(painter, scene.view, stamp);
    };
    return picture;
}

void drawPage(QPainter &painter, const Scene &windowScene, std::int64_t width, std::int64_t height,
              const QString &stamp)
{
    // The whole printable area, portrait or landscape.
    Scene scene = windowScene;
    // Portrait pages get a pixel factor of 3 and landscape pages 5. The next line then gives back
    // the whole page height that surfaceView halved for portrait.
    scene.view = surfaceView(windowScene.view, width, height, width < height ? 3 : 5);
    scene.view.canvasheight = height;
    // The window's shown range becomes the zoom, so the page shows the same span; this is skipped
    // for a window with no width.
    if (windowScene.view.canvaswidth >= 1)
        scene.view.zoom = shownRange(windowScene.view);
    // Scale labels beyond the plot's left edge stay off the margin, as they
    // stay off the picture and the screen.
    painter.setClipRect(QRectF(0, 0, static_cast<double>(width), static_cast<double>(height)));
    setPictureFont(painter, scene.view);
    drawScene(painter, scene);
    drawDateStamp(painter, scene.view, stamp);
}

}  // namespace Plot
