// The plot window: its menu, its drawing size, the spectrum on its canvas, the
// warning box after the paint and quitting.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>

#include "plot/dialogs.h"
#include "plot/renderer.h"
#include "simulation/module1.h"
#include "ui/messagebox.h"
#include "ui/window1.h"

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
    void closingQuits();

private:
    QStringList messages_;
};

void Window1Test::init()
{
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
    QCOMPARE(menu->title(), QStringLiteral("File"));
    QCOMPARE(Ui::plotWindow().menuBar()->actions().size(), 1);
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 5);
    QAction *action = actions.at(index);
    QCOMPARE(action->objectName(), name);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), shortcut);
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
    QTest::qWait(50);
    QCOMPARE(messages_.size(), 1);
    // A new plot that still does not fit warns again.
    window.requestRepaint();
    QTRY_COMPARE(messages_.size(), 2);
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
