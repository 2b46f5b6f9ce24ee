// Start-up and the intro window: what the user meets first, and the About box.

#include <memory>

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
#include "ui/documentmodel.h"
#include "ui/program.h"
#include "ui/window1.h"
#include "ui/windowintro.h"
#include "ui/windowparameters.h"
#include "update/updateseams.h"

// Each test starts from a fresh Program run through Ui::startUp, so the intro window and one
// hidden plot window exist before any slot runs; cleanup deletes both.
class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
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

private:
    // Owns every window of the run; resetting it in cleanup deletes them, so no window of one test
    // survives into the next.
    std::unique_ptr<Ui::Program> program_;
    Ui::Window1 *plot_ = nullptr;  // the first document's plot window
    // The tests read a null result as "the intro window is gone", as after its OK button.
    Ui::WindowIntro *intro() const { return program_->intro(); }
    Ui::DocumentModel &model() const { return plot_->model(); }
};

void StartupTest::initTestCase()
{
    // As the program runs: the windows decide when it ends.
    QApplication::setQuitOnLastWindowClosed(false);
}

void StartupTest::init()
{
    program_ = std::make_unique<Ui::Program>();
    // startUp returns the first document's plot window; model() reaches the document through it.
    plot_ = &Ui::startUp(*program_);
}

void StartupTest::cleanup()
{
    plot_ = nullptr;
    program_.reset();  // the intro window and the windows of every document
    // A test may have installed a dark palette; the default is put back so later tests see the
    // light appearance.
    QApplication::setPalette(QPalette());
}

void StartupTest::startUpShowsOnlyTheIntroWindow()
{
    // Exactly one document exists, and it is the one startUp returned.
    QCOMPARE(program_->documents(), QList<Ui::Window1 *>{plot_});
    QVERIFY(!model().commanded());  // no command has run
    QCOMPARE(plot_->windowTitle(), QStringLiteral("NMR"));
    QVERIFY(!plot_->isVisible());
    QVERIFY(!plot_->hasParameters());
    QVERIFY(intro());
    QVERIFY(intro()->isVisible());
    QCOMPARE(Update::services().runningVersion, std::string(Module1::kVersionText));
    QVERIFY(Update::services().websource.starts_with("https://"));
    QVERIFY(Update::services().websource.ends_with("/classes/programs/"));
    QCOMPARE(plot_->scene().view.canvaswidth, 800);
    QCOMPARE(plot_->scene().view.canvasheight, 600);
    // Before any command the field still holds the default of 60 MHz.
    QCOMPARE(model().document().inputs.parameters.MHZ, 60);
    QCOMPARE(intro()->windowTitle(), QStringLiteral("Vesmarq"));
    QVERIFY(intro()->Label2->text().contains(QStringLiteral("spectrum? \n\nAn AB spectrum")));
}

void StartupTest::okShowsTheAbSpectrumOfTheDefaults()
{
    // OK runs the AB command with the default parameters, giving four lines; QCOMPARE compares the
    // float position fuzzily.
    QTest::mouseClick(intro()->PushButton1, Qt::LeftButton);
    QVERIFY(plot_->isVisible());
    QVERIFY(plot_->hasParameters());
    QVERIFY(plot_->parameters().isVisible());
    QCOMPARE(model().solution()->lines.N, 4);
    QCOMPARE(model().solution()->lines.x[1], 123.703476f);
    QCOMPARE(plot_->windowTitle(), QStringLiteral("AB NMR spectrum"));
    // The intro goes away only after the click is handled, so the check retries until it does or
    // times out.
    QTRY_VERIFY(!intro());
}

void StartupTest::returnPressesOk()
{
    // Return on the intro acts like OK: the command runs and the plot window appears.
    QTest::keyClick(intro(), Qt::Key_Return);
    QVERIFY(model().commanded());
    QCOMPARE(model().solution()->lines.N, 4);
    QVERIFY(plot_->isVisible());
}

void StartupTest::closeBoxRunsNoCommandAndEndsTheProgram()
{
    // Without an application menu, closing the only window ends the program:
    // the event loop returns instead of running on with nothing shown.
    bool timedOut = false;
    // The close is queued so that it runs inside the event loop started below.
    QTimer::singleShot(0, intro(), &QWidget::close);
    // A guard: if closing the intro never ends the loop, this exits with 1 after five seconds and
    // the test fails instead of hanging.
    QTimer::singleShot(5000, [&] {
        timedOut = true;
        QApplication::exit(1);
    });
    QApplication::exec();
    QVERIFY(!timedOut);
    QVERIFY(!model().commanded());
    QVERIFY(!plot_->isVisible());
    QVERIFY(!plot_->hasParameters());
}

void StartupTest::aboutWhileOpenReusesTheWindow()
{
    // The open window and its place are kept so that About can be shown not to make a second one
    // or move it.
    Ui::WindowIntro *open = intro();
    const QPoint where(open->pos());
    plot_->FileAbout_Action();
    QCOMPARE(intro(), open);
    QCOMPARE(open->pos(), where);
    QCOMPARE(plot_->findChildren<Ui::WindowIntro *>().size(), 1);
}

// OK of the About box opened from the menu only closes it: the ABX spectrum,
// its fields and a closed parameter window stay as they were.
void StartupTest::aboutFromTheMenuKeepsTheWork()
{
    // Dismiss the start-up intro first; only then is there a parameter window to use.
    QTest::mouseClick(intro()->PushButton1, Qt::LeftButton);
    QTRY_VERIFY(!intro());
    Ui::WindowParameters &parameters = plot_->parameters();
    parameters.textfield1->setText(QStringLiteral("1.5"));
    // ABX with 1.5 in the first field gives 15 lines.
    QTest::mouseClick(parameters.PushButton4, Qt::LeftButton);  // ABX
    QCOMPARE(model().solution()->lines.N, 15);
    // Compared with == after the About box's OK, so the very same solution must still be in place.
    const auto solution = model().solution();
    parameters.close();
    QTRY_VERIFY(!plot_->hasParameters());

    plot_->FileAbout_Action();
    QTest::mouseClick(intro()->PushButton1, Qt::LeftButton);
    QTRY_VERIFY(!intro());
    QVERIFY(model().solution() == solution);
    QCOMPARE(plot_->windowTitle(), QStringLiteral("ABX NMR spectrum"));
    QVERIFY(!plot_->hasParameters());

    // View > Parameters brings the parameter window back, with the fields.
    plot_->findChild<QAction *>(QStringLiteral("ViewParameters"))->trigger();
    QVERIFY(plot_->hasParameters());
    QCOMPARE(plot_->parameters().textfield1->text(), QStringLiteral("1.5"));
    // ABX stays the default button, the one Return would press.
    QVERIFY(plot_->parameters().PushButton4->isDefault());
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
    // The old intro is deleted so that about() builds a new one while the larger font is
    // installed; the font is restored only after it is built.
    delete intro();
    program_->about();
    QApplication::setFont(original);
    QLabel *text = intro()->Label2;
    // The label's wrapped text needs no more height than the label has, so no line is cut off.
    QVERIFY(text->heightForWidth(text->width()) <= text->height());
    // The text ends above the OK button and the version label inside the window.
    QVERIFY(text->geometry().bottom() < intro()->PushButton1->geometry().top());
    QVERIFY(intro()->Label3->geometry().bottom() < intro()->height());
    if (const QByteArray where = qgetenv("VESMARQ_SCREENSHOTS"); !where.isEmpty())
        intro()->grab().save(QString::fromLocal8Bit(where) + QStringLiteral("/intro-%1pt.png").arg(points));
}

void StartupTest::versionTextFollowsTheAppearance()
{
    const QString light = intro()->Label3->text();
    // The light appearance adds nothing after the version line but the closing "\n\n.".
    QVERIFY(light.contains(QStringLiteral("\nVersion ") + QString::fromUtf8(Module1::kVersionText.data()) +
                           QStringLiteral("  (64 bit) HiDPI.\n\n.")));
    QVERIFY(light.endsWith(QStringLiteral("\n\n.")));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    // With the dark palette installed, about() is called again while the intro is still open, and
    // its version text must follow the new appearance.
    QApplication::setPalette(dark);
    program_->about();
    QVERIFY(intro()->Label3->text().endsWith(QStringLiteral("\n\n dark mode.")));
}

void StartupTest::leftEdgeIsNeverNegative()
{
    delete intro();
    plot_->move(0, 0);
    program_->about();
    QCOMPARE(intro()->x(), 175);  // 0 + 800 / 2 - 450 / 2
    delete intro();
    plot_->move(-300, 0);
    program_->about();
    // 300 pixels further left the centre would give -300 + 400 - 225 = -125, so the left edge is
    // clamped to 0.
    QCOMPARE(intro()->x(), 0);
}

void StartupTest::introPictureIsLoaded()
{
    QVERIFY(!Ui::nmrPicture().isNull());
    // Both calls return the same object, so the picture is loaded once and then shared.
    QCOMPARE(&Ui::nmrPicture(), &Ui::nmrPicture());
    QCOMPARE(intro()->Canvas1->size(), QSize(64, 64));
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
