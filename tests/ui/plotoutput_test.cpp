// Save Plot and Print through a real plot window (offscreen platform, device
// pixel ratio 2 as on a HiDPI screen), with the dialogs answered by the test:
// the saved PNG read back pixel by pixel, failed saves, and printing to PDF
// files checked with poppler's pdfinfo and pdftoppm.

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <optional>

#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "plot/greypng.h"
#include "plot/renderer.h"
#include "plot/scene.h"
#include "simulation/module1.h"
#include "ui/dialogs.h"
#include "ui/documentmodel.h"
#include "ui/plotoutput.h"
#include "ui/program.h"
#include "ui/window1.h"

namespace {

bool isWhite(QRgb pixel) { return (pixel & 0xffffff) == 0xffffff; }
bool isDark(QRgb pixel) { return qGray(pixel) < 128; }

// The scene of the document on a surface of the given geometry.
Plot::Scene sceneAt(const Ui::Window1 &window, std::int64_t cw, std::int64_t ch, std::int64_t pf)
{
    return Plot::sceneOf(window.model().document(), window.model().solution(), Plot::Surface{cw, ch, pf});
}

// What the renderer draws of the window's lines on a white picture with the
// given geometry and font.
QImage rendererPicture(const Ui::Window1 &window, QSize size, std::int64_t cw, std::int64_t ch, std::int64_t pf,
                       int fontPixels)
{
    const Plot::Scene scene = sceneAt(window, cw, ch, pf);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        QFont font = painter.font();
        font.setPixelSize(fontPixels);
        painter.setFont(font);
        Plot::drawSpectrum(painter, Plot::computeSpectrum(scene.lines, scene.parameters.MHZ, scene.view));
    }
    return picture;
}

// The spectrum of the window's lines computed for the given geometry and the
// column that rises highest in it.
std::pair<Plot::Spectrum, std::int64_t> tallestColumn(const Ui::Window1 &window, std::int64_t cw, std::int64_t ch,
                                                      std::int64_t pf,
                                                      std::optional<Plot::PpmRange> zoom = std::nullopt)
{
    Plot::Scene scene = sceneAt(window, cw, ch, pf);
    scene.view.zoom = zoom;
    Plot::Spectrum spectrum = Plot::computeSpectrum(scene.lines, scene.parameters.MHZ, scene.view);
    const auto tallest = std::min_element(spectrum.top.begin() + 1, spectrum.top.end()) - spectrum.top.begin();
    return {std::move(spectrum), static_cast<std::int64_t>(tallest)};
}

// Runs a poppler tool and returns its standard output.
QByteArray runTool(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

// Keeps files written by this process below limit bytes while it lives, as a
// full disk would (unlike permission bits, this also stops root).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace

class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void savesTwiceTheWindowSize_data();
    void savesTwiceTheWindowSize();
    void savedPictureKeepsWhatTheWindowShows();
    void savedPictureKeepsTheZoom();
    void cancelledSaveWritesNothing();
    void failedSaveIsReportedAndKeepsTheFiles_data();
    void failedSaveIsReportedAndKeepsTheFiles();
    void printsThePlotOnOnePage();
    void landscapeUntilAPageSetupIsChosen();
    void nextPrintStartsFromTheAcceptedPageSetup_data();
    void nextPrintStartsFromTheAcceptedPageSetup();
    void cancelledPageSetupChangesNothing();
    void printerThatCannotStartIsReported();

private:
    // Resizes the plot window so that its canvas is width x height.
    void setCanvasSize(int width, int height);
    Ui::Window1 &plotWindow() { return *window_; }

    Ui::Program program_;
    Ui::Window1 *window_ = nullptr;

    QTemporaryDir dir_;
    QString saveAnswer_;  // what the save dialog returns ("" = cancel)
    QString proposedName_;
    QString filter_;
    QWidget *dialogParent_ = nullptr;
    QStringList messages_;
    std::function<bool(QPrinter &)> pageSetupAnswer_;
    int pageSetups_ = 0;
    int printDialogs_ = 0;
    bool printAnswer_ = true;
    QString pdfPath_;
};

void ExportTest::initTestCase()
{
    window_ = &program_.newDocument();
    Ui::Window1 &window = *window_;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.canvas()->devicePixelRatioF(), 2.0);


    Ui::setDialogs({
        .saveFileName =
            [this](QWidget *parent, const QString &proposedName, const QString &filter) {
                dialogParent_ = parent;
                proposedName_ = proposedName;
                filter_ = filter;
                return saveAnswer_;
            },
        .openFileName = {},
        .pageSetup =
            [this](QPrinter &printer, QWidget *) {
                ++pageSetups_;
                return pageSetupAnswer_(printer);
            },
        .printDialog =
            [this](QPrinter &printer, QWidget *) {
                ++printDialogs_;
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdfPath_);
                return printAnswer_;
            },
        .message = [this](QWidget *, const QString &text) { messages_ << text; },
    });
}

void ExportTest::init()
{
    QVERIFY(dir_.isValid());
    plotWindow().model().setInputs(Doc::Inputs{});
    plotWindow().model().setZoom(std::nullopt);
    program_.pageSetup.clear();
    saveAnswer_ = dir_.filePath(QStringLiteral("NMR.png"));
    pdfPath_ = dir_.filePath(QStringLiteral("plot.pdf"));
    printAnswer_ = true;
    pageSetups_ = printDialogs_ = 0;
    pageSetupAnswer_ = [](QPrinter &printer) {
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                          QPageLayout::Millimeter));
        return true;
    };
    messages_.clear();
    setCanvasSize(800, 600);
}

void ExportTest::cleanup()
{
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(dir_.path());
}

void ExportTest::setCanvasSize(int width, int height)
{
    Ui::Window1 &plot = plotWindow();
    plot.resize(plot.size() + QSize(width, height) - plot.canvas()->size());
    QTRY_COMPARE(plot.canvas()->size(), QSize(width, height));
    const Plot::Scene scene = plot.scene();
    QCOMPARE(scene.view.canvaswidth, width);
    QCOMPARE(scene.view.canvasheight, height);
    // Serve the repaints of the resize now, so that later paints are the
    // export's own.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void ExportTest::savesTwiceTheWindowSize_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QSize>("plot");  // canvaswidth x canvasheight while drawing
    QTest::addColumn<int>("pf");
    QTest::addColumn<int>("fontPixels");
    // pf 2: margin, pen and broadening twice the window's, like the picture.
    QTest::newRow("designed 800 x 600") << QSize(800, 600) << QSize(1600, 1200) << 2 << 30;
    QTest::newRow("portrait 600 x 800") << QSize(600, 800) << QSize(1200, 800) << 2 << 20;
    QTest::newRow("wide 1001 x 333") << QSize(1001, 333) << QSize(2002, 666) << 2 << 17;
}

void ExportTest::savesTwiceTheWindowSize()
{
    QFETCH(QSize, window);
    QFETCH(QSize, plot);
    QFETCH(int, pf);
    QFETCH(int, fontPixels);
    setCanvasSize(window.width(), window.height());
    if (QTest::currentTestFailed())
        return;

    Ui::savePlot(plotWindow());
    Plot::waitForBackgroundSaves();
    QCoreApplication::processEvents();
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));

    QImage saved(saveAnswer_, "png");
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.format(), QImage::Format_Grayscale8);  // an 8-bit grey PNG
    QCOMPARE(saved.size(), window * 2);
    saved = saved.convertToFormat(QImage::Format_RGB32);

    // The tallest column is dark from its top down to the baseline, pf pixels
    // wide, with white above it.
    const auto [spectrum, k] = tallestColumn(plotWindow(), plot.width(), plot.height(), pf);
    const double top = spectrum.top[static_cast<std::size_t>(k)];
    const int x = static_cast<int>(k);
    for (int y = static_cast<int>(std::ceil(top)) + 1; y < static_cast<int>(spectrum.baseline) - 1; ++y)
        QVERIFY2(isDark(saved.pixel(x, y)), qPrintable(QStringLiteral("column %1, y %2").arg(x).arg(y)));
    QVERIFY(isWhite(saved.pixel(x, static_cast<int>(std::floor(top)) - 2)));
    const int middle = static_cast<int>((top + spectrum.baseline) / 2);
    int left = x, right = x;
    while (left > 0 && isDark(saved.pixel(left - 1, middle)))
        --left;
    while (right + 1 < saved.width() && isDark(saved.pixel(right + 1, middle)))
        ++right;
    QCOMPARE(right - left + 1, pf);

    // White corners, and nothing at all below the plot (the bottom half of a
    // portrait picture).
    for (const QPoint corner : {QPoint(0, 0), QPoint(saved.width() - 1, 0), QPoint(0, saved.height() - 1),
                                QPoint(saved.width() - 1, saved.height() - 1)})
        QVERIFY(isWhite(saved.pixel(corner)));
    for (int y = plot.height(); y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x)
            QVERIFY(isWhite(saved.pixel(x, y)));

    // Below the date stamp the picture is exactly what the renderer draws on
    // white with this geometry, pixel factor and font size.
    const QImage expected = rendererPicture(plotWindow(), saved.size(), plot.width(), plot.height(), pf, fontPixels);
    const int stampBand = 2 * fontPixels;
    QVERIFY(top > stampBand);
    QCOMPARE(saved.copy(0, stampBand, saved.width(), saved.height() - stampBand),
             expected.copy(0, stampBand, saved.width(), saved.height() - stampBand));

    // The date stamp: text of this font size at the left edge, its baseline one
    // font size below the top, wholly inside the picture.
    int minY = stampBand, maxY = -1, minX = saved.width();
    for (int y = 0; y < stampBand; ++y)
        for (int x = 0; x < saved.width(); ++x)
            if (isDark(saved.pixel(x, y))) {
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
                minX = std::min(minX, x);
            }
    QVERIFY2(maxY >= 0, "no date stamp");
    QVERIFY(minY >= 1);
    QVERIFY(minY <= fontPixels * 4 / 10);
    QVERIFY(maxY >= fontPixels - 2 && maxY <= fontPixels + fontPixels / 3);
    QVERIFY(minX <= fontPixels / 2);
}

// ABX with the start-up values: the X lines at 6 ppm stand 80 pixels from
// the window's left edge; the picture must have them too (drawn with pf 4
// they fell off its left edge), and no box comes over the save dialog.
void ExportTest::savedPictureKeepsWhatTheWindowShows()
{
    setCanvasSize(800, 600);
    Doc::Inputs abx;
    abx.system = Module1::SpinSystem::ABX;
    plotWindow().model().setInputs(abx);
    plotWindow().canvas()->repaint();
    QCoreApplication::processEvents();
    messages_.clear();
    Ui::savePlot(plotWindow());
    Plot::waitForBackgroundSaves();  // the file is written on a worker thread
    QCoreApplication::processEvents();
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
    const QImage saved = QImage(saveAnswer_, "png").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!saved.isNull());

    const Plot::Scene scene = plotWindow().scene();
    const Plot::Spectrum shown = Plot::computeSpectrum(scene.lines, scene.parameters.MHZ, scene.view);
    const auto [picture, tallest] = tallestColumn(plotWindow(), 1600, 1200, 2);
    for (std::size_t i = 1; i <= 15; ++i) {
        if (shown.column[i] == Plot::kNoColumn)
            continue;
        // The same line, at twice the window's column (give or take the
        // rounding of its position), rising above the baseline.
        QVERIFY(std::abs(picture.column[i] - 2 * shown.column[i]) <= 1);
        bool inked = false;
        const int x = static_cast<int>(picture.column[i]);
        for (int y = 0; y < static_cast<int>(picture.baseline) - 2; ++y)
            inked = inked || isDark(saved.pixel(x, y));
        QVERIFY2(inked, qPrintable(QStringLiteral("line %1 at column %2").arg(i).arg(x)));
    }
    QVERIFY(shown.column[9] != Plot::kNoColumn);  // an X line is in the window
}

void ExportTest::savedPictureKeepsTheZoom()
{
    setCanvasSize(800, 600);
    plotWindow().model().setZoom(Plot::PpmRange{1.5, 2.5});
    plotWindow().FileSavePlot_Action();
    plotWindow().model().setZoom(std::nullopt);
    Plot::waitForBackgroundSaves();
    const QImage saved = QImage(saveAnswer_, "png").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!saved.isNull());
    // The AB lines near 2 ppm sit in the middle of the 1.5 to 2.5 ppm
    // picture.
    const auto [spectrum, k] = tallestColumn(plotWindow(), 1600, 1200, 2, Plot::PpmRange{1.5, 2.5});
    QVERIFY(k > 600 && k < 1000);
    QVERIFY(isDark(saved.pixel(static_cast<int>(k), static_cast<int>(spectrum.baseline) - 20)));
}

void ExportTest::cancelledSaveWritesNothing()
{
    saveAnswer_.clear();
    Ui::savePlot(plotWindow());
    Plot::waitForBackgroundSaves();
    QCOMPARE(proposedName_, QStringLiteral("NMR.png"));
    QCOMPARE(filter_, QStringLiteral("PNG image (*.png)"));
    QCOMPARE(dialogParent_, &plotWindow());
    QVERIFY(messages_.isEmpty());
    QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

void ExportTest::failedSaveIsReportedAndKeepsTheFiles_data()
{
    QTest::addColumn<QString>("target");    // relative to the temporary folder
    QTest::addColumn<QString>("existing");  // what the folder holds beforehand
    QTest::addColumn<QString>("fullDisk");  // "yes": writes stop after 1 KB
    QTest::newRow("folder does not exist") << "missing/NMR.png"
                                           << ""
                                           << "";
    QTest::newRow("target is a folder") << "NMR.png"
                                        << "folder NMR.png"
                                        << "";
    QTest::newRow("disk full over a good file") << "NMR.png"
                                                << "picture NMR.png"
                                                << "yes";
}

void ExportTest::failedSaveIsReportedAndKeepsTheFiles()
{
    QFETCH(QString, target);
    QFETCH(QString, existing);
    QFETCH(QString, fullDisk);
    QDir folder(dir_.path());
    QByteArray goodBytes;
    if (existing == QStringLiteral("folder NMR.png")) {
        QVERIFY(folder.mkdir(QStringLiteral("NMR.png")));
    } else if (existing == QStringLiteral("picture NMR.png")) {
        QImage good(40, 30, QImage::Format_RGB32);
        good.fill(Qt::blue);
        QVERIFY(good.save(folder.filePath(QStringLiteral("NMR.png")), "png"));
        QFile file(folder.filePath(QStringLiteral("NMR.png")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        goodBytes = file.readAll();
    }
    const QStringList before = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    saveAnswer_ = folder.filePath(target);

    {
        std::optional<FileSizeLimit> limit;
        if (fullDisk == QStringLiteral("yes"))
            limit.emplace(1024);
        Ui::savePlot(plotWindow());
        // The file is written on a worker thread; its failure is reported
        // through the event loop.
        Plot::waitForBackgroundSaves();
    }
    QCoreApplication::processEvents();
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_.first().contains(QDir::toNativeSeparators(saveAnswer_)), qPrintable(messages_.first()));
    QVERIFY2(!messages_.first().contains(QStringLiteral("Unknown error")), qPrintable(messages_.first()));
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
    if (!goodBytes.isEmpty()) {
        QFile file(saveAnswer_);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), goodBytes);
    }
}

void ExportTest::printsThePlotOnOnePage()
{
    plotWindow().model().setLineWidth(10);  // broad lines, solid enough to see at 50 dpi
    Ui::printPlot(plotWindow());
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
    QCOMPARE(pageSetups_, 1);
    QCOMPARE(printDialogs_, 1);

    const QByteArray info = runTool(QStringLiteral("pdfinfo"), {pdfPath_});
    QVERIFY2(info.contains("Pages:"), "pdfinfo failed");
    QVERIFY(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")).match(QString::fromLatin1(info)).hasMatch());

    const QString prefix = dir_.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"),
                                         QStringLiteral("-singlefile"), pdfPath_, prefix});
    const QImage page = QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!page.isNull(), "pdftoppm failed");

    // A4 at 1200 dpi: the 190 x 277 mm printable area is 8976 x 13086 pixels;
    // the plot fills it with pf 3 and font size 224.
    const double dot = 50.0 / 1200.0;      // one printer pixel in page pixels
    const double margin = 10 / 25.4 * 50;  // 10 mm in page pixels
    // The page shows the ppm range the 800-pixel window shows.
    const Plot::View shown = sceneAt(plotWindow(), 800, 600, 1).view;
    const auto [spectrum, k] = tallestColumn(plotWindow(), 8976, 13086, 3, Plot::shownRange(shown));
    const int columnX = static_cast<int>(margin + static_cast<double>(k) * dot);
    const int columnY =
        static_cast<int>(margin + (spectrum.top[static_cast<std::size_t>(k)] + spectrum.baseline) / 2 * dot);
    QVERIFY(isDark(page.pixel(columnX, columnY)));

    // Nothing outside the printable area; the date stamp at its top-left
    // within one font size; the labels near its bottom.
    const int top = static_cast<int>(margin);
    const int stampBottom = static_cast<int>(std::ceil(margin + 224 * 1.3 * dot));
    int stampPixels = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            if (y < top || x < top || y > static_cast<int>(margin + 13086 * dot) + 2)
                QVERIFY2(isWhite(pixel), qPrintable(QStringLiteral("x %1, y %2").arg(x).arg(y)));
            else if (y <= stampBottom && x < page.width() / 3 && qGray(pixel) < 200)
                ++stampPixels;
        }
    QVERIFY(stampPixels > 20);
    int labelPixels = 0;
    for (int y = static_cast<int>(margin + 12400 * dot); y < static_cast<int>(margin + 13086 * dot); ++y)
        for (int x = 0; x < page.width(); ++x)
            labelPixels += qGray(page.pixel(x, y)) < 200;
    QVERIFY(labelPixels > 20);
}

// Until a page set-up is accepted the plot is offered a landscape page.
void ExportTest::landscapeUntilAPageSetupIsChosen()
{
    std::optional<QPageLayout::Orientation> offered;
    pageSetupAnswer_ = [&](QPrinter &printer) {
        offered = printer.pageLayout().orientation();
        return false;
    };
    Ui::printPlot(plotWindow());
    QCOMPARE(offered, std::optional(QPageLayout::Landscape));
}

void ExportTest::nextPrintStartsFromTheAcceptedPageSetup_data()
{
    QTest::addColumn<QPageLayout>("layout");
    QTest::addColumn<bool>("printed");  // whether the first print dialog was accepted
    QTest::newRow("A5 landscape, printed") << QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape,
                                                          QMarginsF(10, 12, 14, 16), QPageLayout::Millimeter)
                                           << true;
    QTest::newRow("custom card, print dialog cancelled")
        << QPageLayout(
               QPageSize(QSizeF(100, 150), QPageSize::Millimeter, QStringLiteral("Card"), QPageSize::ExactMatch),
               QPageLayout::Portrait, QMarginsF(20, 30, 40, 50), QPageLayout::Point)
        << false;
}

void ExportTest::nextPrintStartsFromTheAcceptedPageSetup()
{
    QFETCH(QPageLayout, layout);
    QFETCH(bool, printed);
    pageSetupAnswer_ = [&](QPrinter &printer) { return printer.setPageLayout(layout); };
    printAnswer_ = printed;
    Ui::printPlot(plotWindow());
    QVERIFY(!program_.pageSetup.empty());
    QCOMPARE(QFile::exists(pdfPath_), printed);
    if (printed) {
        // The page of the PDF is the landscape one chosen.
        const QString info = QString::fromLatin1(runTool(QStringLiteral("pdfinfo"), {pdfPath_}));
        const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());
    }

    std::optional<QPageLayout> received;
    pageSetupAnswer_ = [&](QPrinter &printer) {
        received = printer.pageLayout();
        return false;
    };
    Ui::printPlot(plotWindow());
    QCOMPARE(pageSetups_, 2);
    QVERIFY(received);
    QVERIFY(received->pageSize().isEquivalentTo(layout.pageSize()));
    QCOMPARE(received->orientation(), layout.orientation());
    QCOMPARE(received->units(), layout.units());
    QCOMPARE(received->margins(), layout.margins());
    QVERIFY(messages_.isEmpty());
}

void ExportTest::cancelledPageSetupChangesNothing()
{
    program_.pageSetup = "earlier set-up";
    pageSetupAnswer_ = [](QPrinter &) { return false; };
    Ui::printPlot(plotWindow());
    QCOMPARE(program_.pageSetup, std::string("earlier set-up"));
    QCOMPARE(printDialogs_, 0);
    QVERIFY(!QFile::exists(pdfPath_));
    QVERIFY(messages_.isEmpty());
}

void ExportTest::printerThatCannotStartIsReported()
{
    pdfPath_ = dir_.filePath(QStringLiteral("missing/plot.pdf"));
    Ui::printPlot(plotWindow());
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_.first().contains(QDir::toNativeSeparators(pdfPath_)), qPrintable(messages_.first()));
}

int main(int argc, char **argv)
{
    // As on a HiDPI screen: two device pixels per window pixel.
    qputenv("QT_SCALE_FACTOR", "2");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ExportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "plotoutput_test.moc"
