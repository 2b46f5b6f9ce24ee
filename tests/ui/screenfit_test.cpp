// Large fonts and small or scaled screens: every window of a document fits
// the screen, the designed window stays as designed where it fits, and no
// text is cut off.

#include <memory>

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QtTest>

#include "ui/program.h"
#include "ui/window1.h"
#include "ui/windowintro.h"
#include "ui/windowparameters.h"
#include "ui/windowspineditor.h"

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void fittedSize_data();
    void fittedSize();
    void parametersScale_data();
    void parametersScale();
    void parameterWindowAt16Points();
    void plotWindowShrinksToAShortScreen();
    void fieldsAndSlidersFollowADarkDesktop();
    void introFitsAt16Points();
};

void ScreenFitTest::fittedSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("fitted");
    // The plot window (800 x 600 canvas and its menu bar) on a 1366 x 768
    // laptop, and at scale 2 on 1920 x 1080 (960 x 540 logical, less a panel).
    QTest::newRow("1366x768") << QSize(800, 625) << QRect(0, 0, 1366, 740) << QSize(800, 625);
    QTest::newRow("960x540") << QSize(800, 625) << QRect(0, 0, 960, 512) << QSize(800, 482);
    QTest::newRow("narrow") << QSize(800, 625) << QRect(0, 0, 640, 800) << QSize(640, 625);
    QTest::newRow("tiny") << QSize(800, 625) << QRect(0, 0, 40, 40) << QSize(64, 64);
}

void ScreenFitTest::fittedSize()
{
    QFETCH(QSize, size);
    QFETCH(QRect, available);
    QFETCH(QSize, fitted);
    QCOMPARE(Ui::fittedSize(size, QSize(0, 30), available), fitted);
}

void ScreenFitTest::parametersScale_data()
{
    QTest::addColumn<QSizeF>("wanted");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSizeF>("scale");
    // The designed size stays; a larger font grows the window up to the
    // screen (its frame 16 x 60 included), never below the design.
    QTest::newRow("designed") << QSizeF(1, 1) << QRect(0, 0, 960, 512) << QSizeF(1, 1);
    QTest::newRow("16 pt, 1366x768") << QSizeF(1.7, 1.5) << QRect(0, 0, 1366, 740) << QSizeF(1.7, 1.5);
    QTest::newRow("16 pt, 960x540") << QSizeF(1.7, 1.5) << QRect(0, 0, 960, 512) << QSizeF(1.7, 452.0 / 414);
    QTest::newRow("smaller than designed") << QSizeF(1, 1) << QRect(0, 0, 400, 300) << QSizeF(1, 1);
}

void ScreenFitTest::parametersScale()
{
    QFETCH(QSizeF, wanted);
    QFETCH(QRect, available);
    QFETCH(QSizeF, scale);
    const QSizeF got = Ui::parametersScale(wanted, QSize(480, 414), QSize(16, 60), available);
    QVERIFY2(qFuzzyCompare(got.width(), scale.width()) && qFuzzyCompare(got.height(), scale.height()),
             qPrintable(QStringLiteral("%1 x %2").arg(got.width()).arg(got.height())));
}

// At 16 pt the parameter window keeps the font where the screen has room,
// fits a 1366 x 768 screen,
// and shows every text whole; the stray line under the MHz text stays away.
void ScreenFitTest::parameterWindowAt16Points()
{
    const QFont original = QApplication::font();
    QFont font = original;
    font.setPointSizeF(16);
    QApplication::setFont(font);
    Ui::Program program;
    Ui::WindowParameters &window = program.newDocument().parameters();
    QApplication::setFont(original);
    // The test's screen (800 pixels wide) holds all but the last quarter
    // point; a 1366 x 768 one holds 16 pt whole.
    const QRect area = window.screen()->availableGeometry();
    QVERIFY(window.font().pointSizeF() >= (area.width() >= 1366 ? 16.0 : 15.0));
    QVERIFY2(window.width() + 16 <= area.width() && window.height() + 60 <= area.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
    // The hints follow the font: smaller than the text, larger than 8 pt.
    QVERIFY(window.Label17->font().pointSizeF() > 10);
    QVERIFY(window.Label17->font().pointSizeF() < 16);
    // Label5 shows its two lines, not the third.
    const QFontMetricsF metrics(window.Label5->font());
    QVERIFY(window.Label5->contentsRect().height() >= 2 * metrics.lineSpacing() - 1);
    QVERIFY(window.Label5->contentsRect().height() < 3 * metrics.lineSpacing());
    for (QPushButton *button : window.findChildren<QPushButton *>())
        QVERIFY2(QFontMetricsF(button->font()).horizontalAdvance(button->text()) <= button->width() - 4,
                 qPrintable(button->objectName()));
    for (QLineEdit *field : window.findChildren<QLineEdit *>())
        QVERIFY2(QFontMetricsF(field->font()).height() <= field->height(), qPrintable(field->objectName()));
    if (const QByteArray where = qgetenv("VESMARQ_SCREENSHOTS"); !where.isEmpty())
        window.grab().save(QString::fromLocal8Bit(where) + QStringLiteral("/parameters-16pt.png"));
}

// A plot window taller than its screen is made to fit it when shown; one
// that fits keeps the designed size.
void ScreenFitTest::plotWindowShrinksToAShortScreen()
{
    Ui::Program program;
    Ui::Window1 &plot = program.newDocument();
    const QSize designed = plot.size();
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QCOMPARE(plot.size(), designed);
    plot.hide();
    const QRect area = plot.screen()->availableGeometry();
    plot.resize(designed.width(), area.height() + 200);
    Ui::fitOnScreen(plot);
    QVERIFY(plot.frameGeometry().height() <= area.height());
    QVERIFY(area.contains(plot.frameGeometry().topLeft()));

    // One that fits but was placed past the bottom right corner (beside
    // another window) moves onto the screen, keeping its size.
    plot.resize(designed);
    plot.move(area.right() - designed.width() / 2, area.bottom() - designed.height() / 3);
    Ui::fitOnScreen(plot);
    QCOMPARE(plot.size(), designed);
    QVERIFY(area.contains(QRect(plot.pos(), plot.size())));
}

// On a dark desktop the fields (of the spin-system editor too) take its colours (a warning mark stays
// readable, dark red) and the sliders' handles stand out; the plot stays
// black on white.
void ScreenFitTest::fieldsAndSlidersFollowADarkDesktop()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(55, 55, 58));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    Ui::Program program;
    Ui::Window1 &plot = program.newDocument();
    Ui::WindowParameters &window = plot.parameters();
    window.textfield2->setText(QStringLiteral("x"));
    const QImage slider = window.Slider1->grab().toImage();
    const QPointer<Ui::WindowSpinEditor> editor = &Ui::showSpinEditor(plot);
    plot.show();
    const QImage canvas = plot.canvas()->grab().toImage();
    QApplication::setPalette(QPalette());
    QCOMPARE(window.textfield1->palette().color(QPalette::Base), QColor(30, 30, 32));
    QCOMPARE(window.textfield1->palette().color(QPalette::Text), QColor(230, 230, 230));
    QVERIFY(window.textfield2->palette().color(QPalette::Base).lightness() < 128);
    QVERIFY(window.textfield2->palette().color(QPalette::Base) != QColor(30, 30, 32));
    QCOMPARE(editor->Frequency->palette().color(QPalette::Base), QColor(30, 30, 32));
    QCOMPARE(editor->Frequency->palette().color(QPalette::Text), QColor(230, 230, 230));
    int light = 0;
    for (int y = 0; y < slider.height(); ++y)
        for (int x = 0; x < slider.width(); ++x)
            light += qGray(slider.pixel(x, y)) > 110;
    QVERIFY2(light > 40, qPrintable(QString::number(light)));
    QCOMPARE(qGray(canvas.pixel(10, 10)), 255);
}

// The intro window shows its whole text at 16 pt and stays on the screen,
// centred.
void ScreenFitTest::introFitsAt16Points()
{
    const QFont original = QApplication::font();
    QFont font = original;
    font.setPointSizeF(16);
    QApplication::setFont(font);
    Ui::Program program;
    Ui::WindowIntro &intro = program.about(&program.newDocument());
    QApplication::setFont(original);
    const QRect area = intro.screen()->availableGeometry();
    QVERIFY(intro.height() > 400);
    QVERIFY(intro.Label2->heightForWidth(intro.Label2->width()) <= intro.Label2->height());
    QVERIFY(area.contains(QRect(intro.pos(), intro.size())));
}

QTEST_MAIN(ScreenFitTest)
#include "screenfit_test.moc"
