#include "plot/export.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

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
#include "plot/renderer.h"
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

// Remembers the screen's drawing size while a picture or a page is drawn. On
// leaving its scope, by whatever path, it puts canvaswidth and canvasheight
// back, sets pf = 1 and asks the plot window to repaint.
class ExportGeometry {
public:
    ExportGeometry() : width_(Module1::canvaswidth), height_(Module1::canvasheight) {}
    ExportGeometry(const ExportGeometry &) = delete;
    ExportGeometry &operator=(const ExportGeometry &) = delete;
    ~ExportGeometry()
    {
        Module1::canvaswidth = width_;
        Module1::canvasheight = height_;
        Module1::pf = 1;
        requestRepaint();
    }

private:
    std::int64_t width_;
    std::int64_t height_;
};

// The renderer's geometry for a surface of width x height pixels: a portrait
// surface keeps only its top half for the plot and gets the smaller pixel
// factor.
void useSurface(std::int64_t width, std::int64_t height, std::int64_t pfPortrait, std::int64_t pfLandscape)
{
    Module1::canvaswidth = width;
    Module1::canvasheight = height;
    if (width < height) {
        Module1::canvasheight = height / 2;
        Module1::pf = pfPortrait;
    } else {
        Module1::pf = pfLandscape;
    }
}

// Font pixel size round(min(canvaswidth, canvasheight) / 40); a pixel size,
// so the text has the same size on a picture of any resolution and on paper.
void setExportFont(QPainter &painter)
{
    const double size = std::round(static_cast<double>(std::min(Module1::canvaswidth, Module1::canvasheight)) / 40.0);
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


// Writes the picture as PNG through a temporary file beside the target that
// replaces it only once complete. Returns an empty text or the reason.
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

// The picture resolution: 192 dpi, twice a standard screen's 96, so a program
// that honours it shows the picture at the size the plot had in its window.
constexpr int kPictureDotsPerMeter = 7559;

// Largest picture saveplot creates (bytes); a larger window is reported
// instead of exhausting the memory.
constexpr std::int64_t kMaxPictureBytes = std::int64_t{1} << 31;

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

}  // namespace Plot

namespace Module1 {

void saveplot()
{
    const QDateTime now = QDateTime::currentDateTime();
    QWidget *const window = Plot::plotWindow();
    const QWidget *const canvas = Plot::canvasOf(window);
    // QWidget sizes are device-independent: on a HiDPI screen the picture is
    // still twice the size the window has on the desktop.
    const std::int64_t windowWidth = canvas ? canvas->width() : canvaswidth;
    const std::int64_t windowHeight = canvas ? canvas->height() : canvasheight;
    if (windowWidth < 1 || windowHeight < 1)
        return;
    const std::int64_t pictureWidth = 2 * windowWidth;
    const std::int64_t pictureHeight = 2 * windowHeight;

    // The picture is drawn, and the geometry restored, before the save dialog
    // runs its event loop: the plot window never paints with the picture's
    // geometry, and a resize during the dialog is kept.
    // RGB32: opaque with 8 bits per channel (a 16-bit 565 picture would band
    // the grey edges of the text), the paint engine's fastest format, and
    // written as a PNG without an alpha channel.
    QImage picture;
    if (pictureWidth * pictureHeight <= Plot::kMaxPictureBytes / 4)
        picture = QImage(static_cast<int>(pictureWidth), static_cast<int>(pictureHeight), QImage::Format_RGB32);
    if (!picture.isNull()) {
        Plot::ExportGeometry geometry;
        Plot::useSurface(pictureWidth, pictureHeight, 2, 4);
        picture.fill(Qt::white);
        picture.setDotsPerMeterX(Plot::kPictureDotsPerMeter);
        picture.setDotsPerMeterY(Plot::kPictureDotsPerMeter);
        QPainter painter(&picture);
        Plot::setExportFont(painter);
        display(painter);  // the plot window warns about lines that do not fit, once
        Plot::drawDateStamp(painter, Plot::dateStamp(now));
    }
    if (picture.isNull()) {
        Plot::showMessage(window, QStringLiteral("The plot could not be saved: a picture of %1 x %2 pixels does not fit "
                                            "in memory. Make the plot window smaller.")
                                 .arg(pictureWidth)
                                 .arg(pictureHeight));
        return;
    }

    const QString fileName = Plot::askSaveFileName(window, QStringLiteral("Save Plot"), QStringLiteral("NMR.png"),
                                                    QStringLiteral("PNG image (*.png)"));
    if (fileName.isEmpty())
        return;
    const QString reason = Plot::writePng(picture, fileName);
    if (!reason.isEmpty())
        Plot::showMessage(window, QStringLiteral("The plot could not be saved as \"%1\".\n\n%2")
                                 .arg(QDir::toNativeSeparators(fileName), reason));
}

void printer()
{
    QWidget *const window = Plot::plotWindow();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("NMR"));
    const QDateTime now = QDateTime::currentDateTime();
    if (!psettings.empty())
        Plot::applyPrinterSettings(printer, psettings);
    if (!Plot::askPageSetup(printer, window))
        return;
    psettings = Plot::printerSettings(printer);
    if (!Plot::askPrint(printer, window))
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
            Plot::ExportGeometry geometry;
            // The printable area in whole device pixels.
            const QRectF page = printer.pageRect(QPrinter::DevicePixel);
            const auto pageWidth = static_cast<std::int64_t>(page.width());
            const auto pageHeight = static_cast<std::int64_t>(page.height());
            Plot::useSurface(pageWidth, pageHeight, 3, 5);
            // Scale labels beyond the plot's left edge stay off the margin, as
            // they stay off the picture and the screen.
            painter.setClipRect(QRectF(0, 0, static_cast<double>(pageWidth), static_cast<double>(pageHeight)));
            Plot::setExportFont(painter);
            display(painter);  // the plot window warns about lines that do not fit, once
            Plot::drawDateStamp(painter, Plot::dateStamp(now));
            if (!painter.end())
                failure = QStringLiteral("The plot could not be printed: the printer stopped.");
        }
    }
    if (!failure.isEmpty())
        Plot::showMessage(window, failure);
}

}  // namespace Module1
