#include "files/pictures.h"

#include <cmath>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "plot/greypng.h"

namespace Files {
namespace {

QSize logicalSize(const Plot::Scene &scene)
{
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
    if (!painter.begin(&writer))
        return false;
    paint(painter, scene, decoration);
    return painter.end();
}

}  // namespace

QString writePicture(const QString &path, PictureFormat format, const Plot::Scene &scene, double scale,
                     const Decoration &decoration)
{
    const QSize size = logicalSize(scene);
    if (format == PictureFormat::Png) {
        Plot::GreyPicture picture;
        picture.pixels = QSize(static_cast<int>(std::lround(size.width() * scale)),
                               static_cast<int>(std::lround(size.height() * scale)));
        picture.devicePixelRatio = scale;
        picture.dotsPerMeter = static_cast<int>(std::lround(96.0 / 0.0254 * scale));
        picture.colour = Plot::hasColour(scene);
        picture.draw = [scene, decoration](QPainter &painter) { paint(painter, scene, decoration); };
        return Plot::saveGreyPng(path, picture);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    bool drawn = true;
    if (format == PictureFormat::Svg)
        writeSvg(file, scene, decoration);
    else
        drawn = writePdf(file, scene, decoration);
    const QString flushReason = Plot::flushSaveFile(file);
    if (!drawn || !flushReason.isEmpty() || file.error() != QFileDevice::NoError) {
        QString reason = !flushReason.isEmpty()                 ? flushReason
                         : file.error() != QFileDevice::NoError ? file.errorString()
                                                                : QStringLiteral("The picture could not be drawn.");
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString writeImage(const QImage &picture, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, "png");
    if (!writer.write(picture)) {
        if (file.error() == QFileDevice::NoError) {
            file.cancelWriting();
            return writer.errorString();
        }
        // The file failed (a full disk, say). commit() then discards the
        // temporary file and only now gives the system's reason.
        file.commit();
        return file.errorString();
    }
    if (QString reason = Plot::flushSaveFile(file); !reason.isEmpty()) {
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QByteArray svgPicture(const Plot::Scene &scene)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeSvg(buffer, scene, {});
    return buffer.data();
}

}  // namespace Files
