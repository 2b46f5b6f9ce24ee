// The plot window: its menu, its drawing size, the spectrum on its canvas, the
// warning box after the paint and quitting.

#include <memory>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPolygonF>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include "plot/renderer.h"
#include "plot/scene.h"
#include "simulation/module1.h"
#include "tests/support/failingalloc.h"
#include "ui/dialogs.h"
#include "ui/documentmodel.h"
#include "ui/program.h"
#include "ui/window1.h"
#include "ui/windowlevels.h"
#include "ui/windowparameters.h"

class Window1Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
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
    void spectrumWithoutMemoryIsAMessage();
    void keptSpectraUnderTheLiveOne();
    void energyLevelsFollowThePlot();
    void closingQuits();

private:
    std::unique_ptr<Ui::Program> program_;
    Ui::Window1 *window_ = nullptr;  // the program's document, hidden as at start-up
    QStringList messages_;

    Ui::DocumentModel &model() { return window_->model(); }
    // A system's command with these inputs and the designed scan width.
    void command(Module1::SpinSystem system, const Module1::Parameters &parameters)
    {
        model().runCommand(system, parameters, Module1::kDefaultSpecWidth);
    }
};

void Window1Test::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);  // settings of the tests' own
    // As the program runs: the windows decide when it ends.
    QApplication::setQuitOnLastWindowClosed(false);
}

void Window1Test::init()
{
    program_ = std::make_unique<Ui::Program>();
    window_ = &program_->newDocument();
    command(Module1::SpinSystem::AB, Module1::defaultParameters());
    messages_.clear();
    Ui::Dialogs dialogs;
    dialogs.message = [this](QWidget *, const QString &text) { messages_ << text; };
    Ui::setDialogs(dialogs);
}

void Window1Test::cleanup()
{
    Ui::setDialogs({});
    window_ = nullptr;
    program_.reset();
}

void Window1Test::designedWindow()
{
    Ui::Window1 &window = program_->newDocument();  // before any command
    QCOMPARE(window.windowTitle(), QStringLiteral("NMR (2)"));
    QCOMPARE(window_->windowTitle(), QStringLiteral("AB NMR spectrum"));
    QVERIFY(!window.isVisible());
    QCOMPARE(window.canvas()->size(), QSize(800, 600));
    QCOMPARE(window.scene().view.canvaswidth, 800);
    QCOMPARE(window.scene().view.canvasheight, 600);
    QCOMPARE(window.canvas()->focusPolicy(), Qt::NoFocus);
}

void Window1Test::fileMenu_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("New Window") << 0 << "FileNewWindow"
                                << "New Window" << QKeySequence(QKeySequence::New);
    QTest::newRow("Print") << 1 << "FilePrint"
                           << "Print" << QKeySequence(QKeySequence::Print);
    QTest::newRow("Save Plot") << 2 << "FileSavePlot"
                               << "Save Plot" << QKeySequence(QKeySequence::Save);
    QTest::newRow("Check") << 3 << "FileCheck"
                           << "Check for updates" << QKeySequence();
    QTest::newRow("About") << 4 << "FileAbout"
                           << "About this program" << QKeySequence();
    QTest::newRow("Quit") << 5 << "FileQuit"
                          << "Quit" << QKeySequence(QKeySequence::Quit);
}

void Window1Test::fileMenu()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QMenu *menu = window_->fileMenu();
    QCOMPARE(menu->title(), QStringLiteral("&File"));  // Alt+F opens it
    // The designed items, in their order, among the ones added since.
    const QStringList names = {"FileNewWindow", "FilePrint", "FileSavePlot", "FileCheck", "FileAbout", "FileQuit"};
    QList<QAction *> designed;
    for (QAction *each : menu->actions())
        if (names.contains(each->objectName()))
            designed << each;
    QCOMPARE(designed.size(), names.size());
    QCOMPARE(menu->actions().first(), designed.first());
    QCOMPARE(menu->actions().last(), designed.last());
    QAction *action = designed.at(index);
    QCOMPARE(action->objectName(), name);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), shortcut);
    // From every window of the document (its parameter window too), and
    // acting on that document only.
    QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
    QCOMPARE(window_->sharedActions().contains(action), !shortcut.isEmpty());
    QCOMPARE(window_->parameters().actions().contains(action), !shortcut.isEmpty());
    QVERIFY(!action->isSeparator());
    QVERIFY(action->isEnabled());
}

void Window1Test::resizeKeepsTheDrawingSize()
{
    Ui::Window1 &window = *window_;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int menu = window.height() - window.canvas()->height();
    window.resize(1000, 500 + menu);
    QTRY_COMPARE(window.scene().view.canvaswidth, 1000);
    QCOMPARE(window.scene().view.canvasheight, 500);
    QCOMPARE(window.canvas()->size(), QSize(1000, 500));
    // 125 pixels per ppm on the wider canvas: the 1 ppm label sits 125 px left of 0 ppm.
    const Plot::Scene scene = window.scene();
    const Plot::Spectrum spectrum = Plot::computeSpectrum(scene.lines, scene.parameters.MHZ, scene.view);
    QCOMPARE(spectrum.baseline, 462.5f);
    QCOMPARE(spectrum.labels.at(0).x - spectrum.labels.at(1).x, 125.0);
}

void Window1Test::canvasShowsTheSpectrum()
{
    Ui::Window1 &window = *window_;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.canvas()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const auto dark = [&](int x, int y) { return qGray(image.pixel(int(x * ratio), int(y * ratio))) < 100; };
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
    Ui::Window1 &window = *window_;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    messages_.clear();
    model().setScanWidth(1);  // the AB lines at 1 and 2 ppm fall outside
    for (int i = 0; i < 5; ++i)
        window.canvas()->repaint();
    QVERIFY(messages_.isEmpty());  // never inside the paint
    QTRY_COMPARE(messages_.size(), 1);
    QCOMPARE(messages_.first(), QStringLiteral("Not all peaks fit on the screen. INCREASE WIDTH!"));
}

// The box comes when a change makes lines fall outside that were inside, not
// again while the same lines stay outside; never for lines that no scan width
// can bring in, nor in a zoomed view.
void Window1Test::warningOnlyWhenLinesLeave()
{
    Ui::Window1 &window = *window_;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto paint = [&] {
        window.canvas()->repaint();
        QTest::qWait(20);
    };
    paint();
    messages_.clear();

    model().setScanWidth(1.5f);  // the lines about 1 ppm fall outside
    paint();
    QCOMPARE(messages_.size(), 1);
    // Resizing, the slider, saving: the same lines stay outside.
    window.resize(window.width() - 50, window.height());
    paint();
    model().setLineWidth(30);
    paint();
    QCOMPARE(messages_.size(), 1);
    model().setScanWidth(1);  // now the lines about 2 ppm leave too
    paint();
    QCOMPARE(messages_.size(), 2);
    model().setScanWidth(8);  // all in
    paint();
    model().setScanWidth(1);  // and out again
    paint();
    QCOMPARE(messages_.size(), 3);

    messages_.clear();
    model().setScanWidth(8);
    paint();
    Module1::Parameters p = Module1::defaultParameters();
    p.MHZ = 0;  // lines at infinite or NaN positions
    command(Module1::SpinSystem::AB, p);
    paint();
    QCOMPARE(messages_.size(), 0);

    command(Module1::SpinSystem::AB, Module1::defaultParameters());
    model().setZoom(Plot::PpmRange{1.9, 2.1});
    paint();
    QCOMPARE(messages_.size(), 0);
    model().setZoom(std::nullopt);
}

void Window1Test::zoomByDragWheelAndDoubleClick()
{
    Ui::Window1 &window = *window_;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Ui::Canvas1 *canvas = window.canvas();
    const Plot::View designed = window.scene().view;
    const auto zoom = [&] { return model().document().zoom; };

    // Dragging from column 400 to 600 shows that range.
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(400, 300));
    QTest::mouseMove(canvas, QPoint(500, 300));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(600, 300));
    QVERIFY(zoom().has_value());
    QCOMPARE(zoom()->high, Plot::ppmAtColumn(designed, 400));
    QCOMPARE(zoom()->low, Plot::ppmAtColumn(designed, 600));
    // The same ppm is at the same column in the zoomed view's own mapping.
    QCOMPARE(Plot::columnOfPpm(window.scene().view, zoom()->high), 0.0);

    // A click is not a drag.
    const auto before = *zoom();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(300, 300));
    QCOMPARE(zoom()->low, before.low);

    // The wheel zooms about the pointer: the ppm under it stays put.
    const double pointerPpm = Plot::ppmAtColumn(window.scene().view, 200);
    QWheelEvent wheel(QPointF(200, 300), canvas->mapToGlobal(QPointF(200, 300)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
    QVERIFY(zoom()->high - zoom()->low < before.high - before.low);
    QVERIFY(std::abs(Plot::ppmAtColumn(window.scene().view, 200) - pointerPpm) < 1e-9);

    // Labels of a zoomed view step so that they stay apart.
    const Plot::Scene scene = window.scene();
    const Plot::Spectrum zoomed = Plot::computeSpectrum(scene.lines, scene.parameters.MHZ, scene.view);
    QVERIFY(zoomed.labels.size() >= 2);
    QVERIFY(std::abs(zoomed.labels.at(0).x - zoomed.labels.at(1).x) > 40);

    QTest::mouseDClick(canvas, Qt::LeftButton, {}, QPoint(300, 300));
    QVERIFY(!zoom().has_value());
    model().setZoom(before);
    window.findChild<QAction *>(QStringLiteral("ViewResetZoom"))->trigger();
    QVERIFY(!zoom().has_value());
}

void Window1Test::parameterLineOnPlot()
{
    Ui::Window1 &window = *window_;
    QAction *show = window.findChild<QAction *>(QStringLiteral("ViewShowParameters"));
    QVERIFY(show && show->isCheckable());
    QVERIFY(!show->isChecked());  // off by default
    Module1::Parameters p = Module1::defaultParameters();
    p.JCOUPLEAX = 2.5f;
    command(Module1::SpinSystem::ABX, p);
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
    QVERIFY(model().document().overlays.parametersOnPlot);
    QVERIFY(inkInTopRight() > 20);
    // Remembered for the next window.
    QVERIFY(program_->newDocument().model().document().overlays.parametersOnPlot);
    show->trigger();  // leave it off for the next run
    QVERIFY(!program_->newDocument().model().document().overlays.parametersOnPlot);
}

// A dark desktop: the menu bar is dark with light titles; only the canvas
// stays black on white.
void Window1Test::menuBarFollowsADarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 44));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    dark.setColor(QPalette::Button, QColor(50, 50, 54));
    dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(235, 235, 235));
    QApplication::setPalette(dark);
    Ui::Window1 &window = program_->newDocument();  // made on the dark desktop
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
            text += QByteArray::number(ppm, 'f', 3) + ',' + QByteArray::number(std::abs(ppm - 2.0) < 0.0005 ? 100 : 1) +
                    '\n';
        }
        file.write(text);
    }
    Ui::Window1 &window = *window_;
    QAction *close = window.findChild<QAction *>(QStringLiteral("FileCloseSpectrum"));
    QAction *hide = window.findChild<QAction *>(QStringLiteral("ViewHideSpectrum"));
    QVERIFY(!close->isEnabled() && !hide->isEnabled());
    QVERIFY(window.openSpectrum(path));
    QVERIFY(messages_.isEmpty());
    QCOMPARE(model().document().overlays.measured->name, std::string("peak.csv"));
    QVERIFY(close->isEnabled() && hide->isEnabled());
    for (const std::optional<Plot::PpmRange> zoom :
         {std::optional<Plot::PpmRange>{}, std::optional(Plot::PpmRange{1.5, 2.5})}) {
        model().setZoom(zoom);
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
    model().setZoom(std::nullopt);
    hide->trigger();
    QVERIFY(hide->isChecked());
    QVERIFY(!window.scene().measured);
    hide->trigger();
    QVERIFY(window.scene().measured);
    close->trigger();
    QVERIFY(!window.scene().measured);
    QVERIFY(!model().document().overlays.measured);
    QVERIFY(!close->isEnabled() && !hide->isEnabled());
}

void Window1Test::refusedSpectrumChangesNothing()
{
    Ui::Window1 &window = *window_;
    QVERIFY(window.openSpectrum(QStringLiteral(VESMARQ_TEST_DATA_DIR "/jcamp/naphtoicAcid-1h.dx")));
    const auto before = model().document().overlays.measured;
    QVERIFY(before && before->spectrum.ppm.size() == 131072);
    QVERIFY(!window.openSpectrum(QStringLiteral(VESMARQ_TEST_DATA_DIR "/jcamp/aspirin-1h.fid.dx")));
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_.first().contains(QStringLiteral("aspirin-1h.fid.dx")), qPrintable(messages_.first()));
    QCOMPARE(model().document().overlays.measured, before);
}

// Memory that runs out while a spectrum is read (allocations made to fail on
// demand) is a message, and the spectrum shown stays.
void Window1Test::spectrumWithoutMemoryIsAMessage()
{
    Ui::Window1 &window = *window_;
    QVERIFY(window.openSpectrum(QStringLiteral(VESMARQ_TEST_DATA_DIR "/jcamp/aspirin-1h.dx")));
    const auto before = model().document().overlays.measured;
    const QString path = QStringLiteral(VESMARQ_TEST_DATA_DIR "/jcamp/naphtoicAcid-1h.dx");
    bool opened = true;
    {
        const TestSupport::LargeAllocationsFail fail(64 * 1024);
        opened = window.openSpectrum(path);
    }
    QVERIFY(!opened);
    QCOMPARE(messages_.size(), 1);
    QCOMPARE(messages_.first(), QStringLiteral("The spectrum \"naphtoicAcid-1h.dx\" could not be opened: there is not "
                                               "enough memory to read the file"));
    QCOMPARE(model().document().overlays.measured, before);
}

void Window1Test::keptSpectraUnderTheLiveOne()
{
    Ui::Window1 &window = *window_;
    QAction *keep = window.findChild<QAction *>(QStringLiteral("ViewKeep"));
    QAction *clear = window.findChild<QAction *>(QStringLiteral("ViewClearKept"));
    QVERIFY(!clear->isEnabled());
    for (std::int64_t mhz : {60, 100, 200, 300, 400}) {
        Module1::Parameters p = Module1::defaultParameters();
        p.MHZ = mhz;
        command(Module1::SpinSystem::AB, p);
        keep->trigger();
    }
    const Plot::Scene scene = window.scene();
    QCOMPARE(scene.kept.size(), Plot::kMaxKept);  // the oldest went
    QCOMPARE(scene.kept.front().parameters.MHZ, 100);
    QCOMPARE(scene.kept.back().parameters.MHZ, 400);
    QVERIFY(scene.kept.back().lines.x == scene.lines.x);
    QVERIFY(clear->isEnabled());
    clear->trigger();
    QVERIFY(window.scene().kept.empty());
    QVERIFY(!clear->isEnabled());
}

// The energy levels follow the plot, and a line chosen in the plot is the
// one highlighted among the levels, and the reverse.
void Window1Test::energyLevelsFollowThePlot()
{
    Ui::Window1 &window = *window_;
    QAction *exact = window.findChild<QAction *>(QStringLiteral("ViewShowExact"));
    if (!exact->isChecked())
        exact->trigger();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.findChild<QAction *>(QStringLiteral("ViewEnergyLevels"))->trigger();
    Ui::WindowLevels *levels = window.levels();
    QVERIFY(levels && levels->isVisible());
    QCOMPARE(window.findChild<Ui::WindowLevels *>(), levels);
    QCOMPARE(levels->spectrum().levels.size(), 4u);  // AB

    // A click on the plot at the tallest AB line.
    const Plot::Scene scene = window.scene();
    const double column = Plot::columnOfPpm(scene.view, scene.exact->lines.at(1).ppm);
    QTest::mouseClick(window.canvas(), Qt::LeftButton, {}, QPoint(static_cast<int>(column), 300));
    QCOMPARE(model().document().overlays.highlighted, std::optional<int>(1));
    QCOMPARE(levels->highlightedLine(), std::optional<int>(1));
    emit levels->lineClicked(2);
    QCOMPARE(model().document().overlays.highlighted, std::optional<int>(2));

    // A new system: the levels follow; the line chosen in the old one is gone.
    command(Module1::SpinSystem::ABX, Module1::defaultParameters());
    QCOMPARE(levels->spectrum().levels.size(), 8u);
    QCOMPARE(model().document().overlays.highlighted, std::nullopt);
    QCOMPARE(levels->highlightedLine(), std::nullopt);
    if (const QByteArray where = qgetenv("VESMARQ_SCREENSHOTS"); !where.isEmpty()) {
        window.grab().save(QString::fromLocal8Bit(where) + QStringLiteral("/plot-abx-exact.png"));
        levels->grab().save(QString::fromLocal8Bit(where) + QStringLiteral("/levels-abx.png"));
    }
    exact->trigger();  // remembered: leave it off
    levels->close();
}

// Closing the last plot window ends the program.
void Window1Test::closingQuits()
{
    Ui::Window1 &window = *window_;
    window.show();
    bool timedOut = false;
    QTimer::singleShot(0, &window, &QWidget::close);
    QTimer::singleShot(5000, [&] {
        timedOut = true;
        QApplication::exit(1);
    });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!timedOut);
    QVERIFY(program_->documents().isEmpty());
}

QTEST_MAIN(Window1Test)
#include "window1_test.moc"
