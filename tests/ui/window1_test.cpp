// The plot window: its menu, its drawing size, the spectrum on its canvas, the
// warning box after the paint and quitting.

#include <QAction>
#include <QFile>
#include <QPolygonF>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QPalette>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include "plot/dialogs.h"
#include "plot/renderer.h"
#include "plot/scene.h"
#include "simulation/module1.h"
#include "ui/messagebox.h"
#include "ui/window1.h"
#include "ui/windowlevels.h"

class Window1Test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void designedWindow();
    void fileMenu_data();
    void fileMenu();
    void resizeKeepsTheDrawingSize();
    void canvasShowsTheSpectrum();
    void warningComesAfterThePaintOnce();
    void warningOnlyWhenLinesLeave();
    void zoomByDragWheelAndDoubleClick();
    void parameterLineOnPlot();
    void menuBarFollowsADarkPalette();
    void measuredSpectrumBehindTheLines();
    void refusedSpectrumChangesNothing();
    void keptSpectraUnderTheLiveOne();
    void energyLevelsFollowThePlot();
    void closingQuits();

private:
    QStringList messages_;
};

void Window1Test::init()
{
    QStandardPaths::setTestModeEnabled(true);  // settings of the tests' own
    Module1::setDefaults();
    Module1::s = 0;
    Ui::Window1 &window = Ui::plotWindow();
    Module1::canvaswidth = window.canvas()->width();
    Module1::canvasheight = window.canvas()->height();
    Module1::AB();
    messages_.clear();
    Plot::setDialogs({.message = [this](QWidget *, const QString &text) { messages_ << text; }});
}

void Window1Test::cleanup()
{
    Plot::setDialogs({});
    delete &Ui::plotWindow();
}

void Window1Test::designedWindow()
{
    Ui::Window1 &window = Ui::plotWindow();
    QCOMPARE(window.windowTitle(), QStringLiteral("NMR"));
    QVERIFY(!window.isVisible());
    QCOMPARE(window.canvas()->size(), QSize(800, 600));
    QCOMPARE(Module1::canvaswidth, 800);
    QCOMPARE(Module1::canvasheight, 600);
    QCOMPARE(window.canvas()->focusPolicy(), Qt::NoFocus);
}

void Window1Test::fileMenu_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("Print") << 0 << "FilePrint" << "Print" << QKeySequence(QKeySequence::Print);
    QTest::newRow("Save Plot") << 1 << "FileSavePlot" << "Save Plot" << QKeySequence(QKeySequence::Save);
    QTest::newRow("Check") << 2 << "FileCheck" << "Check for updates" << QKeySequence();
    QTest::newRow("About") << 3 << "FileAbout" << "About this program" << QKeySequence();
    QTest::newRow("Quit") << 4 << "FileQuit" << "Quit" << QKeySequence(QKeySequence::Quit);
}

void Window1Test::fileMenu()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QMenu *menu = Ui::plotWindow().fileMenu();
    QCOMPARE(menu->title(), QStringLiteral("&File"));  // Alt+F opens it
    // The designed items, in their order, after the ones added since.
    QList<QAction *> designed;
    for (QAction *each : menu->actions())
        if (QStringList{"FilePrint", "FileSavePlot", "FileCheck", "FileAbout", "FileQuit"}.contains(each->objectName()))
            designed << each;
    QCOMPARE(designed.size(), 5);
    QCOMPARE(menu->actions().last(), designed.last());
    QAction *action = designed.at(index);
    QCOMPARE(action->objectName(), name);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), shortcut);
    // From every window of the program, not only the plot window.
    QCOMPARE(action->shortcutContext(), Qt::ApplicationShortcut);
    QVERIFY(!action->isSeparator());
    QVERIFY(action->isEnabled());
}

void Window1Test::resizeKeepsTheDrawingSize()
{
    Ui::Window1 &window = Ui::plotWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int menu = window.height() - window.canvas()->height();
    window.resize(1000, 500 + menu);
    QTRY_COMPARE(Module1::canvaswidth, 1000);
    QCOMPARE(Module1::canvasheight, 500);
    QCOMPARE(window.canvas()->size(), QSize(1000, 500));
    // 125 pixels per ppm on the wider canvas: the 1 ppm label sits 125 px left of 0 ppm.
    const Plot::Spectrum spectrum = Plot::computeSpectrum(Module1::currentLineList(), Module1::MHZ, Plot::currentView());
    QCOMPARE(spectrum.baseline, 462.5f);
    QCOMPARE(spectrum.labels.at(0).x - spectrum.labels.at(1).x, 125.0);
}

void Window1Test::canvasShowsTheSpectrum()
{
    Ui::Window1 &window = Ui::plotWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.canvas()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const auto dark = [&](int x, int y) {
        return qGray(image.pixel(int(x * ratio), int(y * ratio))) < 100;
    };
    // The inner AB lines (columns 485 and 574) rise to y = 55.5, the outer
    // ones (473, 586) to y = 159.24; the baseline is at 555.
    for (int column : {485, 574}) {
        QVERIFY(dark(column, 57));
        QVERIFY(!dark(column, 53));
    }
    for (int column : {473, 586}) {
        QVERIFY(dark(column, 161));
        QVERIFY(!dark(column, 157));
    }
    QVERIFY(!dark(300, 300));
    QVERIFY(!dark(700, 100));
}

void Window1Test::warningComesAfterThePaintOnce()
{
    Ui::Window1 &window = Ui::plotWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    messages_.clear();
    Module1::SPECWIDTH = 1;  // the AB lines at 1 and 2 ppm fall outside
    for (int i = 0; i < 5; ++i) {
        window.requestRepaint();
        window.canvas()->repaint();
    }
    QVERIFY(messages_.isEmpty());  // never inside the paint
    QTRY_COMPARE(messages_.size(), 1);
    QCOMPARE(messages_.first(), QStringLiteral("Not all peaks fit on the screen. INCREASE WIDTH!"));
}

// The box comes when a change makes lines fall outside that were inside, not
// again while the same lines stay outside; never for lines that no scan width
// can bring in, nor in a zoomed view.
void Window1Test::warningOnlyWhenLinesLeave()
{
    Ui::Window1 &window = Ui::plotWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto paint = [&] {
        window.requestRepaint();
        window.canvas()->repaint();
        QTest::qWait(20);
    };
    paint();
    messages_.clear();

    Module1::SPECWIDTH = 1.5f;  // the lines about 1 ppm fall outside
    paint();
    QCOMPARE(messages_.size(), 1);
    // Resizing, the slider, saving: the same lines stay outside.
    window.resize(window.width() - 50, window.height());
    paint();
    Module1::s = 30;
    paint();
    QCOMPARE(messages_.size(), 1);
    Module1::SPECWIDTH = 1;  // now the lines about 2 ppm leave too
    paint();
    QCOMPARE(messages_.size(), 2);
    Module1::SPECWIDTH = 8;  // all in
    paint();
    Module1::SPECWIDTH = 1;  // and out again
    paint();
    QCOMPARE(messages_.size(), 3);

    messages_.clear();
    Module1::SPECWIDTH = 8;
    paint();
    Module1::MHZ = 0;  // lines at infinite or NaN positions
    Module1::AB();
    paint();
    QCOMPARE(messages_.size(), 0);

    Module1::MHZ = 60;
    Module1::AB();
    window.setZoom(Plot::PpmRange{1.9, 2.1});
    paint();
    QCOMPARE(messages_.size(), 0);
    window.setZoom(std::nullopt);
}

void Window1Test::zoomByDragWheelAndDoubleClick()
{
    Ui::Window1 &window = Ui::plotWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Ui::Canvas1 *canvas = window.canvas();
    const Plot::View designed = window.scene().view;

    // Dragging from column 400 to 600 shows that range.
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(400, 300));
    QTest::mouseMove(canvas, QPoint(500, 300));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(600, 300));
    QVERIFY(window.zoom().has_value());
    QCOMPARE(window.zoom()->high, Plot::ppmAtColumn(designed, 400));
    QCOMPARE(window.zoom()->low, Plot::ppmAtColumn(designed, 600));
    // The same ppm is at the same column in the zoomed view's own mapping.
    QCOMPARE(Plot::columnOfPpm(window.scene().view, window.zoom()->high), 0.0);

    // A click is not a drag.
    const auto before = *window.zoom();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(300, 300));
    QCOMPARE(window.zoom()->low, before.low);

    // The wheel zooms about the pointer: the ppm under it stays put.
    const double pointerPpm = Plot::ppmAtColumn(window.scene().view, 200);
    QWheelEvent wheel(QPointF(200, 300), canvas->mapToGlobal(QPointF(200, 300)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
    QVERIFY(window.zoom()->high - window.zoom()->low < before.high - before.low);
    QVERIFY(std::abs(Plot::ppmAtColumn(window.scene().view, 200) - pointerPpm) < 1e-9);

    // Labels of a zoomed view step so that they stay apart.
    const Plot::Spectrum zoomed =
        Plot::computeSpectrum(Module1::currentLineList(), Module1::MHZ, window.scene().view);
    QVERIFY(zoomed.labels.size() >= 2);
    QVERIFY(std::abs(zoomed.labels.at(0).x - zoomed.labels.at(1).x) > 40);

    QTest::mouseDClick(canvas, Qt::LeftButton, {}, QPoint(300, 300));
    QVERIFY(!window.zoom().has_value());
    window.setZoom(before);
    window.findChild<QAction *>(QStringLiteral("ViewResetZoom"))->trigger();
    QVERIFY(!window.zoom().has_value());
}

void Window1Test::parameterLineOnPlot()
{
    Ui::Window1 &window = Ui::plotWindow();
    QAction *show = window.findChild<QAction *>(QStringLiteral("ViewShowParameters"));
    QVERIFY(show && show->isCheckable());
    QVERIFY(!show->isChecked());  // off by default
    window.setWindowTitle(QStringLiteral("ABX NMR spectrum"));
    Module1::JCOUPLEAX = 2.5f;
    QCOMPARE(Plot::parameterLine(window.scene()),
             std::string("ABX  60 MHz  A 1 ppm  B 2 ppm  X 6 ppm  J(AB) 7 Hz  J(AX) 2.5 Hz  J(BX) 0 Hz"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto inkInTopRight = [&] {
        const QImage image = window.canvas()->grab().toImage();
        int dark = 0;
        for (int y = 0; y < int(30 * image.devicePixelRatio()); ++y)
            for (int x = image.width() / 2; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        return dark;
    };
    QCOMPARE(inkInTopRight(), 0);
    show->trigger();
    QVERIFY(inkInTopRight() > 20);
    show->trigger();  // remembered: leave it off for the next run
}

// A dark desktop: the menu bar is dark with light titles; only the canvas
// stays black on white.
void Window1Test::menuBarFollowsADarkPalette()
{
    delete &Ui::plotWindow();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 44));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    dark.setColor(QPalette::Button, QColor(50, 50, 54));
    dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(235, 235, 235));
    QApplication::setPalette(dark);
    Ui::Window1 &window = Ui::plotWindow();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage bar = window.menuBar()->grab().toImage();
    if (const QByteArray where = qgetenv("VESMARQ_SCREENSHOTS"); !where.isEmpty())
        window.grab().save(QString::fromLocal8Bit(where) + QStringLiteral("/plot-dark.png"));
    QApplication::setPalette(QPalette());
    // The bar's background is dark and its titles are light: some pixels of
    // each, and none of the white the plot window once forced on it.
    int darkPixels = 0;
    int lightPixels = 0;
    for (int y = 0; y < bar.height(); ++y)
        for (int x = 0; x < bar.width(); ++x) {
            const int grey = qGray(bar.pixel(x, y));
            darkPixels += grey < 80;
            lightPixels += grey > 180;
        }
    QVERIFY(darkPixels > bar.width() * bar.height() / 2);
    QVERIFY(lightPixels > 10);
    const QImage canvas = window.canvas()->grab().toImage();
    QCOMPARE(qGray(canvas.pixel(10, 10)), 255);
}

// A measured spectrum with one peak at 2.0 ppm: drawn on the same column as
// a line at 2.0 ppm, in the designed view and zoomed; hidden and closed.
void Window1Test::measuredSpectrumBehindTheLines()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("peak.csv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray text = "ppm,intensity\n";
        for (int i = 0; i <= 8000; ++i) {
            const double ppm = 8.0 - i * 0.001;
            text += QByteArray::number(ppm, 'f', 3) + ',' + QByteArray::number(std::abs(ppm - 2.0) < 0.0005 ? 100 : 1) + '\n';
        }
        file.write(text);
    }
    Ui::Window1 &window = Ui::plotWindow();
    QVERIFY(window.openSpectrum(path));
    QVERIFY(messages_.isEmpty());
    for (const std::optional<Plot::PpmRange> zoom : {std::optional<Plot::PpmRange>{}, std::optional(Plot::PpmRange{1.5, 2.5})}) {
        window.setZoom(zoom);
        const Plot::Scene scene = window.scene();
        QVERIFY(scene.measured);
        const QPolygonF trace = Plot::measuredTrace(scene, 555);
        QVERIFY(!trace.isEmpty());
        // The highest point of the trace (smallest y) is the peak.
        const auto top = std::min_element(trace.begin(), trace.end(),
                                          [](const QPointF &a, const QPointF &b) { return a.y() < b.y(); });
        QVERIFY(std::abs(top->y() - 55.5) < 1e-9);  // as high as the tallest line
        QVERIFY2(std::abs(top->x() - Plot::columnOfPpm(scene.view, 2.0)) <= 1.0,
                 qPrintable(QStringLiteral("%1 vs %2").arg(top->x()).arg(Plot::columnOfPpm(scene.view, 2.0))));
    }
    window.setZoom(std::nullopt);
    QAction *hide = window.findChild<QAction *>(QStringLiteral("ViewHideSpectrum"));
    hide->trigger();
    QVERIFY(!window.scene().measured);
    hide->trigger();
    QVERIFY(window.scene().measured);
    window.findChild<QAction *>(QStringLiteral("FileCloseSpectrum"))->trigger();
    QVERIFY(!window.scene().measured);
    QVERIFY(!window.measured());
}

void Window1Test::refusedSpectrumChangesNothing()
{
    Ui::Window1 &window = Ui::plotWindow();
    QVERIFY(window.openSpectrum(QStringLiteral(VESMARQ_TEST_DATA_DIR "/jcamp/naphtoicAcid-1h.dx")));
    const auto before = window.measured();
    QVERIFY(before && before->spectrum.ppm.size() == 131072);
    QVERIFY(!window.openSpectrum(QStringLiteral(VESMARQ_TEST_DATA_DIR "/jcamp/aspirin-1h.fid.dx")));
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_.first().contains(QStringLiteral("aspirin-1h.fid.dx")), qPrintable(messages_.first()));
    QCOMPARE(window.measured(), before);
    window.FileCloseSpectrum_Action();
}

void Window1Test::keptSpectraUnderTheLiveOne()
{
    Ui::Window1 &window = Ui::plotWindow();
    for (std::int64_t mhz : {60, 100, 200, 300, 400}) {
        Module1::MHZ = mhz;
        Module1::AB();
        window.ViewKeep_Action();
    }
    const Plot::Scene scene = window.scene();
    QCOMPARE(scene.kept.size(), Plot::kMaxKept);  // the oldest went
    QCOMPARE(scene.kept.front().parameters.MHZ, 100);
    QCOMPARE(scene.kept.back().parameters.MHZ, 400);
    window.ViewClearKept_Action();
    QVERIFY(window.scene().kept.empty());
}

// The energy levels follow the plot, and a line chosen in the plot is the
// one highlighted among the levels, and the reverse.
void Window1Test::energyLevelsFollowThePlot()
{
    Ui::Window1 &window = Ui::plotWindow();
    QAction *exact = window.findChild<QAction *>(QStringLiteral("ViewShowExact"));
    if (!exact->isChecked())
        exact->trigger();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QAction *>(QStringLiteral("ViewEnergyLevels"))->trigger();
    auto *levels = window.findChild<Ui::WindowLevels *>();
    QVERIFY(levels && levels->isVisible());
    QCOMPARE(levels->spectrum().levels.size(), 4u);  // AB

    // A click on the plot at the tallest AB line.
    const Plot::Scene scene = window.scene();
    const double column = Plot::columnOfPpm(scene.view, scene.exact->lines.at(1).ppm);
    QTest::mouseClick(window.canvas(), Qt::LeftButton, {}, QPoint(static_cast<int>(column), 300));
    QCOMPARE(window.highlightedExactLine(), std::optional<int>(1));
    QCOMPARE(levels->highlightedLine(), std::optional<int>(1));
    emit levels->lineClicked(2);
    QCOMPARE(window.highlightedExactLine(), std::optional<int>(2));

    // A new system: the levels follow.
    window.setWindowTitle(QStringLiteral("ABX NMR spectrum"));
    Module1::ABX();
    window.requestRepaint();
    QCOMPARE(levels->spectrum().levels.size(), 8u);
    if (const QByteArray where = qgetenv("VESMARQ_SCREENSHOTS"); !where.isEmpty()) {
        window.grab().save(QString::fromLocal8Bit(where) + QStringLiteral("/plot-abx-exact.png"));
        levels->grab().save(QString::fromLocal8Bit(where) + QStringLiteral("/levels-abx.png"));
    }
    exact->trigger();  // remembered: leave it off
    levels->close();
}

void Window1Test::closingQuits()
{
    Ui::Window1 &window = Ui::plotWindow();
    window.show();
    bool timedOut = false;
    QTimer::singleShot(0, &window, &QWidget::close);
    QTimer::singleShot(5000, [&] {
        timedOut = true;
        QApplication::exit(1);
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!timedOut);
}

QTEST_MAIN(Window1Test)
#include "window1_test.moc"
