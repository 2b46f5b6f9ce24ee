// Start-up and the intro window: what the user meets first, and the About box.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "simulation/module1.h"
#include "simulation/version.h"
#include "ui/app.h"
#include "ui/window1.h"
#include "ui/windowintro.h"
#include "ui/windowparameters.h"

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startUpShowsOnlyTheIntroWindow();
    void okShowsTheAbSpectrumOfTheDefaults();
    void returnPressesOk();
    void closeBoxRunsNoCommandAndEndsTheProgram();
    void aboutWhileOpenReusesTheWindow();
    void aboutFromTheMenuKeepsTheWork();
    void introTextWrapsWholeAtLargerFonts_data();
    void introTextWrapsWholeAtLargerFonts();
    void versionTextFollowsTheAppearance();
    void leftEdgeIsNeverNegative();
    void introPictureIsLoaded();
};

void StartupTest::init()
{
    Module1::N = 0;
    Ui::startUp();
}

void StartupTest::cleanup()
{
    if (auto *intro = Ui::windowIntroIfOpen())
        delete intro;
    if (Ui::hasWindowParameters())
        delete &Ui::windowParameters();
    delete &Ui::plotWindow();
    QApplication::setPalette(QPalette());
}

void StartupTest::startUpShowsOnlyTheIntroWindow()
{
    QCOMPARE(Module1::N, 0);
    QVERIFY(!Ui::plotWindow().isVisible());
    QVERIFY(!Ui::hasWindowParameters());
    QVERIFY(Ui::windowIntroIfOpen());
    QVERIFY(Ui::windowIntroIfOpen()->isVisible());
    QCOMPARE(Module1::version, std::string(Module1::kVersionText));
    QVERIFY(Module1::websource.starts_with("https://"));
    QVERIFY(Module1::websource.ends_with("/classes/programs/"));
    QCOMPARE(Module1::canvaswidth, 800);
    QCOMPARE(Module1::canvasheight, 600);
    QCOMPARE(Module1::MHZ, 60);
    QCOMPARE(Ui::windowIntroIfOpen()->windowTitle(), QStringLiteral("Vesmarq"));
    QVERIFY(Ui::windowIntroIfOpen()->Label2->text().contains(QStringLiteral("spectrum? \n\nAn AB spectrum")));
}

void StartupTest::okShowsTheAbSpectrumOfTheDefaults()
{
    QTest::mouseClick(Ui::windowIntroIfOpen()->PushButton1, Qt::LeftButton);
    QVERIFY(Ui::plotWindow().isVisible());
    QVERIFY(Ui::hasWindowParameters());
    QCOMPARE(Module1::N, 4);
    QCOMPARE(Module1::x[1], 123.703476f);
    QCOMPARE(Ui::plotWindow().windowTitle(), QStringLiteral("AB NMR spectrum"));
    QTRY_VERIFY(!Ui::windowIntroIfOpen());
}

void StartupTest::returnPressesOk()
{
    Ui::WindowIntro *intro = Ui::windowIntroIfOpen();
    QTest::keyClick(intro, Qt::Key_Return);
    QCOMPARE(Module1::N, 4);
    QVERIFY(Ui::plotWindow().isVisible());
}

void StartupTest::closeBoxRunsNoCommandAndEndsTheProgram()
{
    // Without an application menu, closing the only window ends the program:
    // the event loop returns instead of running on with nothing shown.
    bool timedOut = false;
    QTimer::singleShot(0, Ui::windowIntroIfOpen(), &QWidget::close);
    QTimer::singleShot(5000, [&] {
        timedOut = true;
        QApplication::exit(1);
    });
    QApplication::exec();
    QVERIFY(!timedOut);
    QCOMPARE(Module1::N, 0);
    QVERIFY(!Ui::plotWindow().isVisible());
    QVERIFY(!Ui::hasWindowParameters());
}

void StartupTest::aboutWhileOpenReusesTheWindow()
{
    Ui::WindowIntro *intro = Ui::windowIntroIfOpen();
    const QPoint where(intro->pos());
    Ui::plotWindow().FileAbout_Action();
    QCOMPARE(Ui::windowIntroIfOpen(), intro);
    QCOMPARE(intro->pos(), where);
    QCOMPARE(Ui::plotWindow().findChildren<Ui::WindowIntro *>().size(), 1);
}

// OK of the About box opened from the menu only closes it: the ABX spectrum,
// its fields and a closed parameter window stay as they were.
void StartupTest::aboutFromTheMenuKeepsTheWork()
{
    QTest::mouseClick(Ui::windowIntroIfOpen()->PushButton1, Qt::LeftButton);
    QTRY_VERIFY(!Ui::windowIntroIfOpen());
    Ui::WindowParameters &parameters = Ui::windowParameters();
    parameters.textfield1->setText(QStringLiteral("1.5"));
    QTest::mouseClick(parameters.PushButton4, Qt::LeftButton);  // ABX
    QCOMPARE(Module1::N, 15);
    const auto x = Module1::x;
    parameters.close();
    QTRY_VERIFY(!Ui::hasWindowParameters());

    Ui::plotWindow().FileAbout_Action();
    QTest::mouseClick(Ui::windowIntroIfOpen()->PushButton1, Qt::LeftButton);
    QTRY_VERIFY(!Ui::windowIntroIfOpen());
    QCOMPARE(Module1::N, 15);
    QVERIFY(Module1::x == x);
    QCOMPARE(Ui::plotWindow().windowTitle(), QStringLiteral("ABX NMR spectrum"));
    QVERIFY(!Ui::hasWindowParameters());

    // View > Parameters brings the parameter window back, with the fields.
    Ui::plotWindow().findChild<QAction *>(QStringLiteral("ViewParameters"))->trigger();
    QVERIFY(Ui::hasWindowParameters());
    QCOMPARE(Ui::windowParameters().textfield1->text(), QStringLiteral("1.5"));
}

void StartupTest::introTextWrapsWholeAtLargerFonts_data()
{
    QTest::addColumn<double>("points");
    QTest::newRow("9 pt") << 9.0;
    QTest::newRow("11 pt") << 11.0;
    QTest::newRow("14 pt") << 14.0;
}

// The whole intro text shows, however large the desktop's font: the window
// grows rather than cutting it off.
void StartupTest::introTextWrapsWholeAtLargerFonts()
{
    QFETCH(double, points);
    const QFont original = QApplication::font();
    QFont font = original;
    font.setPointSizeF(points);
    QApplication::setFont(font);
    delete Ui::windowIntroIfOpen();
    Module1::about();
    QApplication::setFont(original);
    Ui::WindowIntro *intro = Ui::windowIntroIfOpen();
    QLabel *text = intro->Label2;
    QVERIFY(text->heightForWidth(text->width()) <= text->height());
    QVERIFY(text->geometry().bottom() < intro->PushButton1->geometry().top());
    QVERIFY(intro->Label3->geometry().bottom() < intro->height());
    if (const QByteArray where = qgetenv("VESMARQ_SCREENSHOTS"); !where.isEmpty())
        intro->grab().save(QString::fromLocal8Bit(where) + QStringLiteral("/intro-%1pt.png").arg(points));
}

void StartupTest::versionTextFollowsTheAppearance()
{
    const QString light = Ui::windowIntroIfOpen()->Label3->text();
    QVERIFY(light.contains(QStringLiteral("\nVersion ") + QString::fromUtf8(Module1::kVersionText.data()) +
                           QStringLiteral("  (64 bit) HiDPI.\n\n.")));
    QVERIFY(light.endsWith(QStringLiteral("\n\n.")));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    Module1::about();
    QVERIFY(Ui::windowIntroIfOpen()->Label3->text().endsWith(QStringLiteral("\n\n dark mode.")));
}

void StartupTest::leftEdgeIsNeverNegative()
{
    delete Ui::windowIntroIfOpen();
    Ui::plotWindow().move(0, 0);
    Module1::about();
    QCOMPARE(Ui::windowIntroIfOpen()->x(), 175);  // 0 + 800 / 2 - 450 / 2
    delete Ui::windowIntroIfOpen();
    Ui::plotWindow().move(-300, 0);
    Module1::about();
    QCOMPARE(Ui::windowIntroIfOpen()->x(), 0);
}

void StartupTest::introPictureIsLoaded()
{
    QVERIFY(!Ui::nmrPicture().isNull());
    QCOMPARE(&Ui::nmrPicture(), &Ui::nmrPicture());
    QCOMPARE(Ui::windowIntroIfOpen()->Canvas1->size(), QSize(64, 64));
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
