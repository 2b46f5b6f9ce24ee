/*
 * Saves a plot scene as a PNG, SVG or PDF file, or returns it as SVG bytes. Every format draws
 * with paint(), which paints the scene first and then the optional decoration on top. PNG goes
 * through a grey picture, written by Plot::writeGreyPng at a chosen scale. SVG and PDF are drawn
 * straight onto the device that saveAtomically hands over; its callback returns empty text or the
 * reason for a failure.
 */
#include "files/pictures.h"

#include <cmath>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "files/atomicfile.h"
#include "plot/greypng.h"

namespace Files {
namespace {

QSize logicalSize(const Plot::Scene &scene)
{
    // The canvas size is truncated to whole pixels, so a width of 640.7 gives 640.
    return QSize(static_cast<int>(scene.view.canvaswidth), static_cast<int>(scene.view.canvasheight));
}

void paint(QPainter &painter, const Plot::Scene &scene, const Decoration &decoration)
{
    Plot::paintScene(painter, scene);
    if (decoration)
        decoration(painter);
}

void writeSvg(QIODevice &device, const Plot::Scene &scene, const Decoration &decoration)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(logicalSize(scene));
    generator.setViewBox(QRect(QPoint(0, 0), logicalSize(scene)));
    // At 96 dots per inch, which matches the CSS pixel, one scene unit is one SVG pixel.
    generator.setResolution(96);  // a pixel is a CSS pixel
    generator.setTitle(QStringLiteral("NMR spectrum"));
    generator.setDescription(QStringLiteral("Drawn by Vesmarq"));
    QPainter painter(&generator);
    paint(painter, scene, decoration);
}

bool writePdf(QIODevice &device, const Plot::Scene &scene, const Decoration &decoration)
{
    QPdfWriter writer(&device);
    writer.setCreator(QStringLiteral("Vesmarq"));
    writer.setTitle(QStringLiteral("NMR spectrum"));
    // One point per pixel: a page of exactly the plot's size.
    writer.setResolution(72);
    writer.setPageLayout(
        QPageLayout(QPageSize(QSizeF(logicalSize(scene)), QPageSize::Point, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    QPainter painter;
    // begin fails when the writer cannot draw on the device, and that failure is reported to the
    // caller.
    if (!painter.begin(&writer))
        return false;
    paint(painter, scene, decoration);
    // end finishes the document, and its result tells whether that worked.
    return painter.end();
}

}  // namespace

QString writePicture(const QString &path, PictureFormat format, const Plot::Scene &scene, double scale,
                     const Decoration &decoration)
{
    const QSize size = logicalSize(scene);
    if (format == PictureFormat::Png) {
        Plot::GreyPicture picture;
        // The pixel size is the logical size times scale, rounded: 800 by 600 at scale 2 gives
        // 1600 by 1200.
        picture.pixels = QSize(static_cast<int>(std::lround(size.width() * scale)),
                               static_cast<int>(std::lround(size.height() * scale)));
        picture.devicePixelRatio = scale;
        // 96 dots per inch divided by 0.0254 metres per inch, times scale, gives about 3780 dots
        // per metre at scale 1 and 7559 at scale 2.
        picture.dotsPerMeter = static_cast<int>(std::lround(96.0 / 0.0254 * scale));
        picture.colour = Plot::hasColour(scene);
        // scene and decoration are copied into the drawing callback, so it does not depend on the
        // caller's objects staying alive.
        picture.draw = [scene, decoration](QPainter &painter) { paint(painter, scene, decoration); };
        return savePng(path, picture);
    }
    // SVG writing reports no failure; only a PDF that cannot begin drawing returns a reason.
    return saveAtomically(path, [&](QIODevice &file) {
        if (format == PictureFormat::Svg)
            writeSvg(file, scene, decoration);
        else if (!writePdf(file, scene, decoration))
            return QCoreApplication::translate("Files", "The picture could not be drawn.");
        return QString();
    });
}

QString writeImage(const QImage &picture, const QString &path)
{
    return saveAtomically(path, [&picture](QIODevice &file) {
        QImageWriter writer(&file, "png");
        return writer.write(picture) ? QString() : writer.errorString();
    });
}

QString savePng(const QString &path, const Plot::GreyPicture &picture)
{
    return saveAtomically(path, [&picture](QIODevice &file) { return Plot::writeGreyPng(file, picture); });
}

void savePngInBackground(const QString &path, Plot::GreyPicture picture, QObject *context,
                         std::function<void(const QString &reason)> done)
{
    // The path and the moved picture are captured into the task, and done receives the reason that
    // savePng returns.
    Plot::saveInBackground([path, picture = std::move(picture)] { return savePng(path, picture); }, context,
                           std::move(done));
}

QByteArray svgPicture(const Plot::Scene &scene)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Draws the scene alone, with no decoration, into a memory buffer whose bytes are returned.
    writeSvg(buffer, scene, {});
    return buffer.data();
}

}  // namespace Files
