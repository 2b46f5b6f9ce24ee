#include "plot/export.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMainWindow>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QString>
#include <QWidget>

#include "plot/dialogs.h"
#include "plot/greypng.h"
#include "plot/renderer.h"
#include "plot/scene.h"
#include "simulation/module1.h"

namespace Plot {
namespace {

QPointer<QWidget> &plotWindow()
{
    static QPointer<QWidget> window;
    return window;
}

// The widget the plot is drawn on inside the plot window.
QWidget *canvasOf(QWidget *window)
{
    if (!window)
        return nullptr;
    if (auto *main = qobject_cast<QMainWindow *>(window); main && main->centralWidget())
        return main->centralWidget();
    if (auto *canvas = window->findChild<QWidget *>(QStringLiteral("Canvas1")))
        return canvas;
    return window;
}

void requestRepaint()
{
    if (QWidget *canvas = canvasOf(plotWindow()))
        canvas->update();
}

// The view of a surface of width x height pixels that shows what the window
// shows: the same ppm range, with pen, margin and broadening scaled by pf. A
// portrait surface keeps only its top half for the plot.
View surfaceView(const View &window, std::int64_t width, std::int64_t height, std::int64_t pf)
{
    View view = window;
    view.canvaswidth = width;
    view.canvasheight = width < height ? height / 2 : height;
    view.pf = pf;
    return view;
}

// Font pixel size round(min(canvaswidth, canvasheight) / 40); a pixel size,
// so the text has the same size on a picture of any resolution and on paper.
void setExportFont(QPainter &painter, const View &view)
{
    const double size = std::round(static_cast<double>(std::min(view.canvaswidth, view.canvasheight)) / 40.0);
    if (!(size >= 1))
        return;
    QFont font = painter.font();
    font.setPixelSize(static_cast<int>(std::min(size, 65536.0)));
    painter.setFont(font);
}

QString dateStamp(const QDateTime &when) { return QLocale().toString(when, QLocale::ShortFormat) + u' '; }

// The stamp at the left edge with its baseline one font size below the top,
// lowered further only if the font's ascent is taller than its size, so the
// whole text stands on the surface.
void drawDateStamp(QPainter &painter, const QString &stamp)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    const int pixels = painter.font().pixelSize();
    const double baseline = std::max(pixels > 0 ? static_cast<double>(pixels) : 0.0, std::ceil(metrics.ascent()));
    painter.drawText(QPointF(0, baseline), stamp);
}

// The picture resolution: 192 dpi, twice a standard screen's 96, so a program
// that honours it shows the picture at the size the plot had in its window.
constexpr int kPictureDotsPerMeter = 7559;

// Longest side of a picture saveplot writes (that of the largest plot
// window, twice); it is drawn in bands, so its size costs no memory.
constexpr std::int64_t kMaxPictureSide = 64000;

// psettings: the accepted page set-up as a compact JSON object. Only this run
// uses it, so it need not be readable by anything else.
std::string printerSettings(const QPrinter &printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QPageSize size = layout.pageSize();
    const QMarginsF margins = layout.margins();
    QJsonObject json;
    json[QStringLiteral("pageSizeId")] = static_cast<int>(size.id());
    json[QStringLiteral("pageWidth")] = size.definitionSize().width();
    json[QStringLiteral("pageHeight")] = size.definitionSize().height();
    json[QStringLiteral("pageSizeUnits")] = static_cast<int>(size.definitionUnits());
    json[QStringLiteral("pageSizeName")] = size.name();
    json[QStringLiteral("landscape")] = layout.orientation() == QPageLayout::Landscape;
    json[QStringLiteral("marginLeft")] = margins.left();
    json[QStringLiteral("marginTop")] = margins.top();
    json[QStringLiteral("marginRight")] = margins.right();
    json[QStringLiteral("marginBottom")] = margins.bottom();
    json[QStringLiteral("units")] = static_cast<int>(layout.units());
    json[QStringLiteral("fullPage")] = printer.fullPage();
    json[QStringLiteral("pdf")] = printer.outputFormat() == QPrinter::PdfFormat;
    json[QStringLiteral("printerName")] = printer.printerName();
    json[QStringLiteral("outputFileName")] = printer.outputFileName();
    return QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString();
}

// Gives printer the page set-up of psettings. Text that is not such a set-up
// (or a printer that has gone) leaves the printer's own defaults.
void applyPrinterSettings(QPrinter &printer, const std::string &settings)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(settings));
    if (!doc.isObject())
        return;
    const QJsonObject json = doc.object();

    if (json[QStringLiteral("pdf")].toBool()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        const QString name = json[QStringLiteral("printerName")].toString();
        if (!name.isEmpty() && QPrinterInfo::availablePrinterNames().contains(name))
            printer.setPrinterName(name);
    }
    if (const QString file = json[QStringLiteral("outputFileName")].toString(); !file.isEmpty())
        printer.setOutputFileName(file);
    printer.setFullPage(json[QStringLiteral("fullPage")].toBool());

    const auto id = static_cast<QPageSize::PageSizeId>(json[QStringLiteral("pageSizeId")].toInt(-1));
    QPageSize size;
    if (id >= QPageSize::PageSizeId(0) && id <= QPageSize::LastPageSize && id != QPageSize::Custom) {
        size = QPageSize(id);
    } else {
        const int unit = json[QStringLiteral("pageSizeUnits")].toInt(-1);
        if (unit < QPageSize::Millimeter || unit > QPageSize::Cicero)
            return;
        size = QPageSize(
            QSizeF(json[QStringLiteral("pageWidth")].toDouble(), json[QStringLiteral("pageHeight")].toDouble()),
            static_cast<QPageSize::Unit>(unit), json[QStringLiteral("pageSizeName")].toString(), QPageSize::ExactMatch);
    }
    const int units = json[QStringLiteral("units")].toInt(-1);
    if (!size.isValid() || units < QPageLayout::Millimeter || units > QPageLayout::Cicero)
        return;
    const auto orientation =
        json[QStringLiteral("landscape")].toBool() ? QPageLayout::Landscape : QPageLayout::Portrait;
    const QMarginsF margins(json[QStringLiteral("marginLeft")].toDouble(), json[QStringLiteral("marginTop")].toDouble(),
                            json[QStringLiteral("marginRight")].toDouble(),
                            json[QStringLiteral("marginBottom")].toDouble());
    const QPageLayout layout(size, orientation, margins, static_cast<QPageLayout::Unit>(units));
    if (!printer.setPageLayout(layout)) {
        // Margins this printer cannot print: keep the paper and orientation.
        printer.setPageSize(size);
        printer.setPageOrientation(orientation);
    }
}

}  // namespace

void setPlotWindow(QWidget *window) { plotWindow() = window; }

QString writePng(const QImage &picture, const QString &fileName)
{
    QSaveFile file(fileName);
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
    if (!file.commit())
        return file.errorString();
    return {};
}

bool askSharedPageSetup(QPrinter &printer, QWidget *parent)
{
    if (!Module1::psettings.empty())
        applyPrinterSettings(printer, Module1::psettings);
    if (!askPageSetup(printer, parent))
        return false;
    Module1::psettings = printerSettings(printer);
    return true;
}

void savePlot(QWidget *parent, const Scene &windowScene)
{
    const QDateTime now = QDateTime::currentDateTime();
    // The scene's size is the window's in device-independent pixels: on a
    // HiDPI screen the picture is still twice the size the window has on the
    // desktop.
    const std::int64_t windowWidth = windowScene.view.canvaswidth;
    const std::int64_t windowHeight = windowScene.view.canvasheight;
    if (windowWidth < 1 || windowHeight < 1)
        return;
    const std::int64_t pictureWidth = 2 * windowWidth;
    const std::int64_t pictureHeight = 2 * windowHeight;

    // The picture is described (the scene at the picture's size, the stamp)
    // before the save dialog runs its event loop, so it shows the plot as it
    // was when the user asked; it is drawn, compressed as 8-bit grey and
    // written on a worker thread, and the window answers at once.
    GreyPicture picture;
    picture.pixels = QSize(static_cast<int>(std::min<std::int64_t>(pictureWidth, kMaxPictureSide)),
                           static_cast<int>(std::min<std::int64_t>(pictureHeight, kMaxPictureSide)));
    picture.dotsPerMeter = kPictureDotsPerMeter;
    picture.colour = hasColour(windowScene);
    {
        // Twice the window's resolution: pf 2 doubles the margin, the pen and
        // the broadening with the surface, so the same ppm range shows.
        Scene scene = windowScene;
        scene.view = surfaceView(windowScene.view, pictureWidth, pictureHeight, 2);
        const QString stamp = dateStamp(now);
        picture.draw = [scene = std::move(scene), stamp](QPainter &painter) {
            setExportFont(painter, scene.view);
            drawScene(painter, scene);  // the plot window warns about lines that do not fit, once
            drawDateStamp(painter, stamp);
        };
    }
    requestRepaint();
    if (pictureWidth > kMaxPictureSide || pictureHeight > kMaxPictureSide) {
        showMessage(parent, QStringLiteral("The plot could not be saved: a picture of %1 x %2 pixels is too large. "
                                           "Make the plot window smaller.")
                                .arg(pictureWidth)
                                .arg(pictureHeight));
        return;
    }

    const QString fileName = askSaveFileName(parent, QStringLiteral("Save Plot"), QStringLiteral("NMR.png"),
                                             QStringLiteral("PNG image (*.png)"));
    if (fileName.isEmpty())
        return;
    QPointer<QWidget> owner(parent);
    saveGreyPngInBackground(fileName, std::move(picture), QCoreApplication::instance(),
                            [owner, fileName](const QString &reason) {
                                if (!reason.isEmpty())
                                    showMessage(owner, QStringLiteral("The plot could not be saved as \"%1\".\n\n%2")
                                                           .arg(QDir::toNativeSeparators(fileName), reason));
                            });
}

void printPlot(QWidget *parent, const Scene &windowScene)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("NMR"));
    const QDateTime now = QDateTime::currentDateTime();
    if (!askSharedPageSetup(printer, parent))
        return;
    if (!askPrint(printer, parent))
        return;

    QString failure;
    {
        QPainter painter;
        if (!painter.begin(&printer)) {
            failure = QStringLiteral("The plot could not be printed: the printer could not be started.");
            if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
                failure = QStringLiteral("The plot could not be printed to \"%1\": the file could not be written.")
                              .arg(QDir::toNativeSeparators(printer.outputFileName()));
        } else {
            // The printable area in whole device pixels: the top half of a
            // portrait page (pf 3) or the whole of a landscape one (pf 5),
            // showing the ppm range the window shows.
            const QRectF page = printer.pageRect(QPrinter::DevicePixel);
            const auto pageWidth = static_cast<std::int64_t>(page.width());
            const auto pageHeight = static_cast<std::int64_t>(page.height());
            Scene scene = windowScene;
            scene.view = surfaceView(windowScene.view, pageWidth, pageHeight, pageWidth < pageHeight ? 3 : 5);
            if (windowScene.view.canvaswidth >= 1)
                scene.view.zoom = shownRange(windowScene.view);
            // Scale labels beyond the plot's left edge stay off the margin, as
            // they stay off the picture and the screen.
            painter.setClipRect(QRectF(0, 0, static_cast<double>(pageWidth), static_cast<double>(pageHeight)));
            setExportFont(painter, scene.view);
            drawScene(painter, scene);  // the plot window warns about lines that do not fit, once
            drawDateStamp(painter, dateStamp(now));
            if (!painter.end())
                failure = QStringLiteral("The plot could not be printed: the printer stopped.");
        }
    }
    requestRepaint();
    if (!failure.isEmpty())
        showMessage(parent, failure);
}

}  // namespace Plot

namespace Module1 {

void saveplot() { Plot::savePlot(Plot::plotWindow(), Plot::currentScene(SpinSystem::AB)); }

void printer() { Plot::printPlot(Plot::plotWindow(), Plot::currentScene(SpinSystem::AB)); }

}  // namespace Module1
