/*
 * Handles the plot window's output: the page set-up, printing one page, saving the plot as a PNG
 * and printing it. The accepted page set-up is kept in the Program object as compact JSON.
 * askSharedPageSetup applies that set-up before the dialog and stores the result after it, so each
 * print starts from the last accepted set-up. printOnePage runs the set-up dialog and then the
 * print dialog, and hands a painter and the page rectangle to a drawing callback. Saving describes
 * the picture first, then writes the PNG in the background and reports a failure through a
 * callback.
 */
#include "ui/plotoutput.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>

#include "files/pictures.h"
#include "plot/greypng.h"
#include "plot/picture.h"
#include "plot/scene.h"
#include "ui/dialogs.h"
#include "ui/program.h"
#include "ui/window1.h"

namespace Ui {
namespace {

// The accepted page set-up as a compact JSON object. Only this run uses it,
// so it need not be readable by anything else.
std::string printerSettings(const QPrinter &printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QPageSize size = layout.pageSize();
    const QMarginsF margins = layout.margins();
    QJsonObject json;
    // The size id is stored together with the definition size, units and name, so a custom size
    // that has no id can be rebuilt when read back.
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
    // For PDF output the flag is stored in place of a printer choice; applyPrinterSettings then
    // skips the printer name.
    json[QStringLiteral("pdf")] = printer.outputFormat() == QPrinter::PdfFormat;
    json[QStringLiteral("printerName")] = printer.printerName();
    json[QStringLiteral("outputFileName")] = printer.outputFileName();
    return QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString();
}

// Gives printer the page set-up of settings. Text that is not such a set-up
// (or a printer that has gone) leaves the printer's own defaults.
void applyPrinterSettings(QPrinter &printer, const std::string &settings)
{
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(settings));
    // Text that does not parse, or JSON that is not an object, returns before anything is changed.
    if (!doc.isObject())
        return;
    const QJsonObject json = doc.object();

    if (json[QStringLiteral("pdf")].toBool()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        const QString name = json[QStringLiteral("printerName")].toString();
        // The name is applied only if that printer is still listed, so a set-up saved for a
        // removed printer keeps the default printer.
        if (!name.isEmpty() && QPrinterInfo::availablePrinterNames().contains(name))
            printer.setPrinterName(name);
    }
    if (const QString file = json[QStringLiteral("outputFileName")].toString(); !file.isEmpty())
        printer.setOutputFileName(file);
    printer.setFullPage(json[QStringLiteral("fullPage")].toBool());

    // A missing id reads as -1 and falls outside the range below, as Custom does, so the size is
    // rebuilt from its stored dimensions.
    const auto id = static_cast<QPageSize::PageSizeId>(json[QStringLiteral("pageSizeId")].toInt(-1));
    QPageSize size;
    if (id >= QPageSize::PageSizeId(0) && id <= QPageSize::LastPageSize && id != QPageSize::Custom) {
        size = QPageSize(id);
    } else {
        const int unit = json[QStringLiteral("pageSizeUnits")].toInt(-1);
        // Units outside Millimeter to Cicero, including the -1 of a missing key, abandon the page
        // size and layout but keep the output format, file and full-page settings already applied.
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

bool askSharedPageSetup(Program &program, QPrinter &printer, QWidget *parent)
{
    // An empty string means no set-up has been accepted yet this run, so the printer keeps its
    // defaults, such as the landscape set by printOnePage.
    if (!program.pageSetup.empty())
        applyPrinterSettings(printer, program.pageSetup);
    if (!askPageSetup(printer, parent))
        return false;
    // Only an accepted dialog replaces the stored set-up; a cancelled one leaves the previous
    // set-up in place.
    program.pageSetup = printerSettings(printer);
    return true;
}

void printOnePage(Program &program, QWidget *parent, const QString &docName, const QString &what,
                  const std::function<void(QPainter &painter, const QRectF &page)> &draw, bool landscape)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(docName);
    // Landscape is only the starting point; a stored set-up that gets applied replaces the
    // orientation.
    if (landscape)
        printer.setPageOrientation(QPageLayout::Landscape);
    // Cancelling either dialog returns quietly; the page set-up stays stored even when the print
    // dialog is then cancelled.
    if (!askSharedPageSetup(program, printer, parent) || !askPrint(printer, parent))
        return;
    QString failure;
    {
        QPainter painter;
        if (!painter.begin(&printer)) {
            failure = QCoreApplication::translate("PlotOutput", "%1 could not be printed: the printer could not be started.").arg(what);
            // For PDF output with a file name, a failed start is reported as a file that could not
            // be written, naming that file.
            if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
                failure = QCoreApplication::translate("PlotOutput", "%1 could not be printed to \"%2\": the file could not be written.")
                              .arg(what, QDir::toNativeSeparators(printer.outputFileName()));
        } else {
            // The page rectangle is in device pixels, the printable area at the printer's high
            // resolution.
            draw(painter, printer.pageRect(QPrinter::DevicePixel));
            if (!painter.end())
                failure = QCoreApplication::translate("PlotOutput", "%1 could not be printed: the printer stopped.").arg(what);
        }
    }
    if (!failure.isEmpty())
        showMessage(parent, failure);
}

void savePlot(Window1 &window)
{
    // The picture is described (the scene at the picture's size, the stamp)
    // before the save dialog runs its event loop, so it shows the plot as it
    // was when the user asked.
    const Plot::Scene scene = window.scene();
    Plot::GreyPicture picture = Plot::plotPicture(scene, Plot::dateStamp(QDateTime::currentDateTime()));
    // An empty picture returns silently, with nothing to save.
    if (picture.pixels.isEmpty())
        return;
    // The size is checked before any file name is asked for; the message names twice the view's
    // canvas width and height.
    if (picture.pixels.width() > Plot::kMaxPictureSide || picture.pixels.height() > Plot::kMaxPictureSide) {
        showMessage(&window, QCoreApplication::translate("PlotOutput", "The plot could not be saved: a picture of %1 x %2 pixels is too large. "
                                            "Make the plot window smaller.")
                                 .arg(2 * scene.view.canvaswidth)
                                 .arg(2 * scene.view.canvasheight));
        return;
    }
    const QString fileName = askSaveFileName(&window, QCoreApplication::translate("PlotOutput", "Save Plot"), QStringLiteral("NMR.png"),
                                             QCoreApplication::translate("PlotOutput", "PNG image (*.png)"));
    if (fileName.isEmpty())
        return;
    // The save finishes later in the background; if the window has been destroyed by then, the
    // QPointer is null and the message box gets no parent.
    QPointer<QWidget> owner(&window);
    // The picture is moved into the background save; an empty reason passed to the callback means
    // the file was written.
    Files::savePngInBackground(fileName, std::move(picture), QCoreApplication::instance(),
                               [owner, fileName](const QString &reason) {
                                   if (!reason.isEmpty())
                                       showMessage(owner, QCoreApplication::translate("PlotOutput", "The plot could not be saved as \"%1\".\n\n%2")
                                                              .arg(QDir::toNativeSeparators(fileName), reason));
                               });
}

void printPlot(Window1 &window)
{
    // Scene and stamp are taken before the dialogs run, so the printed plot and date match the
    // moment Print was chosen. The lambda holds them by reference, which works because
    // printOnePage calls it before it returns.
    const Plot::Scene scene = window.scene();
    const QString stamp = Plot::dateStamp(QDateTime::currentDateTime());
    // A plot is wider than high: landscape until a page set-up is chosen.
    printOnePage(
        window.model().program(), &window, QStringLiteral("NMR"), QCoreApplication::translate("PlotOutput", "The plot"),
        [&](QPainter &painter, const QRectF &page) {
            // The printable area in whole device pixels.
            Plot::drawPage(painter, scene, static_cast<std::int64_t>(page.width()),
                           static_cast<std::int64_t>(page.height()), stamp);
        },
        true);
}

}  // namespace Ui
