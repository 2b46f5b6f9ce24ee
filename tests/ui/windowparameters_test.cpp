// The parameter window: its layout, the number conversions, the four spectrum
// commands, the live input with the ratio readout, the slider and the window
// events, driven by keystrokes and clicks as a user would.

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <utility>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QAccessible>
#include <QtTest>

#include "simulation/module1.h"
#include "simulation/parameters.h"
#include "ui/dialogs.h"
#include "ui/documentmodel.h"
#include "ui/numbers.h"
#include "ui/program.h"
#include "ui/sweep.h"
#include "ui/window1.h"
#include "ui/windowparameters.h"

namespace {

// The expected reading of any text whose value overflows a double, and an input that toInteger
// must clamp to kMax rather than leave undefined.
constexpr double kInf = std::numeric_limits<double>::infinity();
// The bounds that readInteger and toInteger saturate to; kMax converted to double rounds up to
// 2^63, which is why the rows near 2^63 check the clamp edge exactly.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
// The ratio readout's prefix outside ABX; ratioText must return the prefix it is given followed by
// the number, so the expected text is built as prefix plus number.
const QString kPrefix = QStringLiteral("\u2206v/J = ");
// The readout's prefix while the document's system is ABX, where the ratio is that of the AB part.
const QString kPrefixABX = QStringLiteral("AB \u2206v/J = ");

// The nine controls that the commands show, hide and relabel.
const QStringList kSwitched = {"Label11",    "Label12",    "Label13",    "Label14",   "TextField5",
                               "TextField6", "TextField7", "textfield8", "textfield9"};

// Pairs each object name with the window's public member, so controlsAsDesigned can check that
// findChild by name and the member are the same widget; std::map::at throws for a name not listed,
// so every row of controlsAsDesigned_data needs an entry here.
std::map<QString, QWidget *> members(Ui::WindowParameters *w)
{
    return {{"Label1", w->Label1},           {"PushButton1", w->PushButton1}, {"PushButton2", w->PushButton2},
            {"Label2", w->Label2},           {"PushButton3", w->PushButton3}, {"textfield1", w->textfield1},
            {"textfield2", w->textfield2},   {"textfield3", w->textfield3},   {"Label4", w->Label4},
            {"textfield4", w->textfield4},   {"TextField5", w->TextField5},   {"Label5", w->Label5},
            {"TextField6", w->TextField6},   {"Label3", w->Label3},           {"TextField7", w->TextField7},
            {"Label6", w->Label6},           {"Label8", w->Label8},           {"Label9", w->Label9},
            {"Label10", w->Label10},         {"Label11", w->Label11},         {"Label12", w->Label12},
            {"Label14", w->Label14},         {"Label13", w->Label13},         {"Label15", w->Label15},
            {"Slider1", w->Slider1},         {"Label16", w->Label16},         {"Label17", w->Label17},
            {"Label18", w->Label18},         {"Label19", w->Label19},         {"Label20", w->Label20},
            {"PushButton4", w->PushButton4}, {"Label21", w->Label21},         {"textfield8", w->textfield8},
            {"textfield9", w->textfield9}};
}

// The value of the input named name in p.
double input(const Module1::Parameters &p, const QString &name)
{
    // Only the five inputs the live fields enter are listed; MHZ is an int64 and is widened to
    // double, so "MHZ" with p.MHZ == 120 gives 120.0.
    const std::map<QString, double> values = {
        {"CSA", p.CSA}, {"CSB", p.CSB}, {"CSX", p.CSX}, {"JCOUPLE", p.JCOUPLE}, {"MHZ", double(p.MHZ)},
    };
    // at throws std::out_of_range for any other name, which would end the test function, so
    // liveInput_data may only use these five.
    return values.at(name);
}

// Compares bit patterns instead of values: 0.0 == -0.0 is true but their bits differ, so the
// "minus zero" and "negative underflow" rows really check the sign.
bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }
// The float form, used for the single-precision inputs and for toSingle's results, where a
// rounding one step off would still compare unequal.
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// Every input to the bit.
bool sameParameters(const Module1::Parameters &a, const Module1::Parameters &b)
{
    // Each entry of kParameterFields holds either a pointer to a float member (single) or to an
    // int64 member (integer); floats are compared by bits, integers by value, and the first
    // difference returns false.
    for (const Module1::ParameterField &field : Module1::kParameterFields)
        if (field.single ? !sameBits(a.*field.single, b.*field.single) : a.*field.integer != b.*field.integer)
            return false;
    // Reached only when every listed field matched.
    return true;
}

// Every input set to value.
Module1::Parameters allSetTo(float value)
{
    // Starts from a default Parameters; each field listed in kParameterFields is then overwritten.
    Module1::Parameters p;
    // Float fields take value as it is; integer fields take it truncated toward zero, so
    // allSetTo(-1) gives MHZ == -1 and every shift and coupling -1.0f.
    for (const Module1::ParameterField &field : Module1::kParameterFields) {
        if (field.single)
            p.*field.single = value;
        else
            p.*field.integer = static_cast<std::int64_t>(value);
    }
    // commands uses the result as entries no field shows, so any -1 that survives a command proves
    // that command did not read that input.
    return p;
}

// Replaces a field's text the way a user does: select all, then type (or
// delete).
void retype(QLineEdit *field, const QString &text)
{
    // The field needs the focus so that the simulated keys reach it and its editing signals fire
    // as for a user.
    field->setFocus();
    // With everything selected, the first key typed replaces the old text instead of being
    // appended to it.
    field->selectAll();
    // keyClicks with an empty string sends no key at all and would leave the old text, so clearing
    // uses one Backspace on the selection.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

}  // namespace

// Each test function runs on a fresh Program with one document, its hidden plot window and its
// parameter window, all built in init and destroyed in cleanup.
class WindowParametersTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Ui::Program> program;
    // Owned by program; valid from init until cleanup resets program.
    Ui::Window1 *plot = nullptr;
    // The plot window's parameter window; reopen and the tests that close it replace this pointer.
    Ui::WindowParameters *window = nullptr;
    // The document model behind the plot window, holding both the applied inputs and the typed
    // entries.
    Ui::DocumentModel &model() { return plot->model(); }
    // What the last command applied: the parameters the plot is solved from.
    const Module1::Parameters &applied() { return model().document().inputs.parameters; }
    // What the fields hold as typed; live input updates these without running a command.
    const Module1::Parameters &entries() { return model().entries(); }
    // Looked up by object name, so a wrong name gives a null pointer and the next use fails the
    // test.
    QWidget *control(const QString &name) { return window->findChild<QWidget *>(name); }
    QPushButton *button(const QString &name) { return window->findChild<QPushButton *>(name); }
    QLineEdit *field(const QString &name) { return window->findChild<QLineEdit *>(name); }
    // Deletes the parameter window and builds a fresh one, so that it picks up the current
    // entries, font, palette and locale.
    void reopen();

private slots:
    // Runs once before all test functions; init and cleanup run around each function and each of
    // its data rows.
    void initTestCase();
    void init();
    void cleanup();

    // Conversions.
    void readNumber_data();
    void readNumber();
    void toSingle_data();
    void toSingle();
    void readInteger_data();
    void readInteger();
    void toInteger_data();
    void toInteger();
    void singleText_data();
    void singleText();
    void integerText();
    void ratioText_data();
    void ratioText();
    void parametersPosition_data();
    void parametersPosition();
    void besidePosition_data();
    void besidePosition();

    // The window.
    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void windowSettings();
    void tabOrder();
    void captionsFitTheFont_data();
    void captionsFitTheFont();
    void openingFillsTheFieldsQuietly();
    void commands_data();
    void commands();
    void abAfterAbxStoresTheXCouplingsAsPrimes();
    void frequencyIsTruncated_data();
    void frequencyIsTruncated();
    void returnRunsTheDefaultCommand_data();
    void returnRunsTheDefaultCommand();
    void escapeDoesNotClose();
    void slider_data();
    void slider();
    void sliderFollowsTheDrag();
    void fieldSliderSweepsTheFrequency();
    void playedSweepStopsWhereItIs();
    void repaintsAreDeferred();
    void liveInput_data();
    void liveInput();
    void frequencyFollowsEveryKeystroke();
    void closingStoresTheFields();
    void freshWindowAfterClosing();
    void hintFollowsActivation();
    void germanDesktopReadsPointAndComma();
    void fieldsMarkWhatTheyCannotRead_data();
    void fieldsMarkWhatTheyCannotRead();
    void valuesThatGiveNoSpectrumAreNamed_data();
    void valuesThatGiveNoSpectrumAreNamed();
    void shiftTooltipsNameTheNuclei();
    void screenReadersFindANameForEveryControl();
    void followsADarkPalette();
};

// Replaces the message dialog with one that does nothing for the whole run, so that no modal box
// can stop a test waiting for a click.
void WindowParametersTest::initTestCase()
{
    Ui::Dialogs dialogs;
    dialogs.message = [](QWidget *, const QString &) {};
    Ui::setDialogs(dialogs);
}

// Each row starts from the designed values, so a field changed by one test cannot leak into the
// next.
void WindowParametersTest::init()
{
    // A document of its own for each test; its plot window hidden, as at
    // start-up.
    program = std::make_unique<Ui::Program>();
    // newDocument returns the document's plot window; as the existing note says, it is not shown.
    plot = &program->newDocument();
    // parameters() opens the window when there is none, as freshWindowAfterClosing shows, and
    // returns the same one while it exists.
    window = &plot->parameters();
}

void WindowParametersTest::cleanup()
{
    // Cleared before program.reset because the reset destroys both windows and the pointers would
    // dangle.
    window = nullptr;
    plot = nullptr;
    program.reset();  // and the windows of its documents
    // germanDesktopReadsPointAndComma changes the default locale, and later tests expect
    // point-decimal C behaviour.
    QLocale::setDefault(QLocale::c());
}

// Deletes the window at once instead of closing it, so no close handling stores the fields and the
// entries stay as the test set them.
void WindowParametersTest::reopen()
{
    delete window;
    // The next parameters() call finds no window and builds one from the model's current state.
    window = &plot->parameters();
}

// --- Conversions ---------------------------------------------------------

void WindowParametersTest::readNumber_data()
{
    // Each row gives a field's text and the double readNumber must return, compared bit for bit.
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // An empty field reads as zero, not as an error.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("whole") << "60" << 60.0;
    QTest::newRow("decimal") << "7.5" << 7.5;
    QTest::newRow("leading blanks") << " \t 7.5" << 7.5;
    QTest::newRow("plus") << "+2" << 2.0;
    QTest::newRow("minus") << "-60.5" << -60.5;
    // The sign survives on zero; sameBits tells it from +0.
    QTest::newRow("minus zero") << "-0" << -0.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("minus point first") << "-.5" << -0.5;
    QTest::newRow("point last") << "5." << 5.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("signed exponent") << "2.5E-1" << 0.25;
    // An "e" without digits after it is not part of the number: reading stops before it and gives
    // the mantissa.
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits") << "1e+" << 1.0;
    QTest::newRow("trailing text") << "12abc" << 12.0;
    // A blank ends the number, so "1 2" gives 1, not 12.
    QTest::newRow("trailing blank and digits") << "1 2" << 1.0;
    // A comma is taken as the decimal mark whatever the locale.
    QTest::newRow("decimal comma") << "1,5" << 1.5;
    QTest::newRow("leading decimal comma") << ",25" << 0.25;
    // Only the first comma counts as a decimal mark; the second ends the number, as trailing text
    // does.
    QTest::newRow("second comma ends the number") << "1,5,3" << 1.5;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("lone sign") << "-" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    // Anything that does not start as a number gives 0: a doubled sign, a blank after the sign,
    // words such as inf and nan.
    QTest::newRow("double sign") << "--1" << 0.0;
    QTest::newRow("blank between sign and digits") << "- 1" << 0.0;
    // "0x10" gives 0: hexadecimal notation is not read, and the x ends any number.
    QTest::newRow("hexadecimal") << "0x10" << 0.0;
    QTest::newRow("infinity word") << "inf" << 0.0;
    QTest::newRow("nan word") << "nan" << 0.0;
    // Only ASCII digits count; digits of other scripts and full-width digits read as 0.
    QTest::newRow("arabic-indic digit") << "\u0663" << 0.0;
    QTest::newRow("fullwidth digit") << "\uff11" << 0.0;
    // The result must be the double nearest to the decimal text, bit for bit, not merely close to
    // it.
    QTest::newRow("correctly rounded") << "0.1" << 0.1;
    // Overflow gives a signed infinity instead of failing.
    QTest::newRow("overflow") << "1e400" << kInf;
    QTest::newRow("negative overflow") << "-1e400" << -kInf;
    QTest::newRow("overflow by digits") << QString("1") + QString(400, '0') << kInf;
    // An exponent too large for any integer type must still give infinity, so exponent digits
    // cannot simply be accumulated into a fixed-width integer.
    QTest::newRow("huge exponent") << "1e99999999999999999999999" << kInf;
    // Underflow gives zero with the sign kept, as the next row checks.
    QTest::newRow("underflow") << "1e-400" << 0.0;
    QTest::newRow("negative underflow") << "-1e-400" << -0.0;
    QTest::newRow("tiny exponent") << "1e-99999999999999999999999" << 0.0;
    // Four hundred leading zeros after the point push the value below the smallest subnormal, so
    // it reads as 0.
    QTest::newRow("small by leading zeros") << QString("0.") + QString(400, '0') + "1" << 0.0;
    // The smallest positive subnormal double must come back exactly, not flushed to zero.
    QTest::newRow("subnormal") << "4.9406564584124654e-324" << 4.9406564584124654e-324;
    // Zero times any power of ten is zero, not NaN or infinity.
    QTest::newRow("zero with huge exponent") << "0e999999" << 0.0;
    // Leading zeros do not count toward overflow: a thousand of them before 1.5 still give 1.5.
    QTest::newRow("many leading zeros") << QString(1000, '0') + "1.5" << 1.5;
}

void WindowParametersTest::readNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const double read = Ui::readNumber(text);
    // The failure message prints 17 significant digits, enough to tell any two doubles apart.
    QVERIFY2(sameBits(read, value), qPrintable(QString::number(read, 'g', 17)));
}

void WindowParametersTest::toSingle_data()
{
    // Each row gives a double and the float toSingle must produce: round to nearest, ties to even,
    // overflow to infinity.
    QTest::addColumn<double>("value");
    QTest::addColumn<float>("single");
    const float fmax = std::numeric_limits<float>::max();
    const float finf = std::numeric_limits<float>::infinity();
    QTest::newRow("exact") << 7.5 << 7.5f;
    QTest::newRow("nearest") << 0.1 << 0.1f;
    // 16777217 is 2^24 + 1, exactly halfway between the floats 2^24 and 2^24 + 2; the tie goes to
    // the even significand, 2^24.
    QTest::newRow("tie to even") << 16777217.0 << 16777216.0f;
    QTest::newRow("largest float") << double(fmax) << fmax;
    // Just below the point halfway between the largest float and 2^128, so it rounds down to the
    // largest float.
    QTest::newRow("just below the halfway point") << 0x1.fffffefffffffp+127 << fmax;
    // Exactly halfway between the largest float and 2^128: the tie rounds up to 2^128, which
    // overflows to infinity.
    QTest::newRow("halfway to 2^128") << 0x1.ffffffp+127 << finf;
    QTest::newRow("beyond the float range") << 1e39 << finf;
    QTest::newRow("negative beyond") << -1e300 << -finf;
    QTest::newRow("infinity") << kInf << finf;
    // Below the smallest float subnormal, so it rounds to +0.
    QTest::newRow("underflow") << 1e-50 << 0.0f;
}

void WindowParametersTest::toSingle()
{
    QFETCH(double, value);
    QFETCH(float, single);
    QVERIFY(sameBits(Ui::toSingle(value), single));
}

void WindowParametersTest::readInteger_data()
{
    // Each row gives a field's text and the int64 it yields: read as a number, truncated toward
    // zero, saturated at the int64 range.
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("value");
    QTest::newRow("whole") << "60" << qint64(60);
    QTest::newRow("truncated") << "75.9" << qint64(75);
    QTest::newRow("99.99") << "99.99" << qint64(99);
    QTest::newRow("negative truncated toward zero") << "-60.5" << qint64(-60);
    // -0.5 truncates to 0; an integer has no negative zero.
    QTest::newRow("-0.5") << "-0.5" << qint64(0);
    QTest::newRow("exponent") << "1.2e3" << qint64(1200);
    QTest::newRow("not a number") << "MHz" << qint64(0);
    // Values beyond the range clamp to kMax or kMin instead of wrapping.
    QTest::newRow("huge") << "1e300" << qint64(kMax);
    QTest::newRow("negative huge") << "-1e300" << qint64(kMin);
    QTest::newRow("overflow") << "1e400" << qint64(kMax);
    // 2^63 is one past kMax and must clamp, while -2^63 is kMin itself and converts exactly.
    QTest::newRow("2^63") << "9223372036854775808" << qint64(kMax);
    QTest::newRow("-2^63") << "-9223372036854775808" << qint64(kMin);
    // The largest double below 2^63 is 2^63 - 1024; it is in range and must convert exactly, so
    // the clamp has to begin at 2^63 and not before.
    QTest::newRow("largest double below 2^63") << "9223372036854774784" << qint64(9223372036854774784);
}

void WindowParametersTest::readInteger()
{
    QFETCH(QString, text);
    QFETCH(qint64, value);
    QCOMPARE(Ui::readInteger(text), value);
}

void WindowParametersTest::toInteger_data()
{
    // Edge cases of the double-to-int64 conversion the frequency field uses.
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("integer");
    // NaN has no sign or size to clamp to, so it gives 0.
    QTest::newRow("NaN") << std::nan("") << qint64(0);
    QTest::newRow("infinity") << kInf << qint64(kMax);
    QTest::newRow("-infinity") << -kInf << qint64(kMin);
    // The next double below -2^63 is outside the range and clamps to kMin.
    QTest::newRow("just below -2^63") << -0x1.0000000000001p63 << qint64(kMin);
    // Truncation toward zero: -0.9 gives 0, not -1.
    QTest::newRow("-0.9") << -0.9 << qint64(0);
}

void WindowParametersTest::toInteger()
{
    QFETCH(double, value);
    QFETCH(qint64, integer);
    QCOMPARE(Ui::toInteger(value), integer);
}

void WindowParametersTest::singleText_data()
{
    // Each row gives a float and the text a field shows for it.
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << 1.0f << "1";
    QTest::newRow("7.5") << 7.5f << "7.5";
    // 0.1f shows as "0.1", not its full decimal expansion: the shortest text that reads back to
    // the same float.
    QTest::newRow("0.1") << 0.1f << "0.1";
    QTest::newRow("negative") << -2.25f << "-2.25";
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("sixty") << 60.0f << "60";
    // A third needs eight significant digits to read back to the same float.
    QTest::newRow("1/3") << 1.0f / 3.0f << "0.33333334";
    // Large values are shown in exponent form.
    QTest::newRow("large") << 1e10f << "1e+10";
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << "inf";
}

void WindowParametersTest::singleText()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    QCOMPARE(Ui::singleText(value), text);
    // "inf" reads back as 0 (see readNumber), so the round trip is checked only for finite values.
    if (std::isfinite(value))  // the field reads back what it shows
        QVERIFY(sameBits(Ui::readSingle(Ui::singleText(value)), value));
}

void WindowParametersTest::integerText()
{
    QCOMPARE(Ui::integerText(60), QStringLiteral("60"));
    QCOMPARE(Ui::integerText(-5), QStringLiteral("-5"));
    // kMin has no positive counterpart in int64, so printing it in full checks the most negative
    // value separately.
    QCOMPARE(Ui::integerText(kMin), QStringLiteral("-9223372036854775808"));
}

void WindowParametersTest::ratioText_data()
{
    // Each row: the shift difference in ppm, the frequency in MHz, J in Hz, and the number after
    // the prefix, difference times MHz over J.
    QTest::addColumn<float>("csd");
    QTest::addColumn<qint64>("mhz");
    QTest::addColumn<float>("jcouple");
    QTest::addColumn<QString>("number");
    // 1 x 60 / 7 = 8.571, shown with two significant digits as 8.6.
    QTest::newRow("AB defaults") << 1.0f << qint64(60) << 7.0f << "8.6";
    // 5 x 60 / 7 = 42.86: from ten up the readout is a whole number, 43.
    QTest::newRow("AA'XX' defaults") << 5.0f << qint64(60) << 7.0f << "43";
    QTest::newRow("strongly coupled") << 0.05f << qint64(60) << 7.0f << "0.43";
    QTest::newRow("below one") << 0.1f << qint64(60) << 7.0f << "0.86";
    QTest::newRow("small") << 0.01f << qint64(60) << 7.0f << "0.086";
    // 1.162 x 60 / 7 = 9.96, which rounds to ten and is shown as "10", not "10.0".
    QTest::newRow("rounds up to ten") << 1.162f << qint64(60) << 7.0f << "10";
    // 0.1162 x 60 / 7 = 0.996 rounds to one and keeps two significant digits, "1.0".
    QTest::newRow("rounds up to one") << 0.1162f << qint64(60) << 7.0f << "1.0";
    QTest::newRow("ten and more") << 2.0f << qint64(60) << 7.0f << "17";
    QTest::newRow("equal shifts") << 0.0f << qint64(60) << 7.0f << "0";
    // The sign of J carries through to the readout.
    QTest::newRow("negative") << 1.0f << qint64(60) << -7.0f << "-8.6";
    // A zero coupling divides a nonzero product by zero and shows the infinity sign.
    QTest::newRow("zero coupling") << 1.0f << qint64(60) << 0.0f << "\u221e";
    // 0 / 0 and a NaN shift both show "NaN".
    QTest::newRow("nothing over nothing") << 0.0f << qint64(60) << 0.0f << "NaN";
    QTest::newRow("NaN shift") << std::nanf("") << qint64(60) << 7.0f << "NaN";
    // Far beyond any spectrometer: short enough for the readout.
    QTest::newRow("a shift of 1e30 ppm") << 1e30f << qint64(60) << 7.0f << "8.6e30";
    // 1e5 x 70 / 7 = 1e6, shown in exponent form with two significant digits.
    QTest::newRow("a million") << 1e5f << qint64(70) << 7.0f << "1.0e6";
}

void WindowParametersTest::ratioText()
{
    QFETCH(float, csd);
    QFETCH(qint64, mhz);
    QFETCH(float, jcouple);
    QFETCH(QString, number);
    // The same number must follow either prefix; ratioText does not depend on which prefix it is
    // given.
    QCOMPARE(Ui::ratioText(kPrefix, csd, mhz, jcouple), kPrefix + number);
    QCOMPARE(Ui::ratioText(kPrefixABX, csd, mhz, jcouple), kPrefixABX + number);
}

void WindowParametersTest::parametersPosition_data()
{
    // The plot window's frame is 802 x 630 with a menu bar ending at y + 52;
    // the parameter window's frame is 482 x 420.
    QTest::addColumn<QRect>("plot");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("position");
    // Right of the plot: 100 + 802 + 10 = 912, level with the plot's top at 40.
    QTest::newRow("room on the right") << QRect(100, 40, 802, 630) << QRect(0, 0, 1920, 1080) << QPoint(912, 40);
    // On the right 900 + 802 + 10 + 482 passes 1920, so it goes left: 900 - 10 - 482 = 408.
    QTest::newRow("room on the left only") << QRect(900, 40, 802, 630) << QRect(0, 0, 1920, 1080) << QPoint(408, 40);
    // The designed formula put it 10 px past the right edge of this screen,
    // and a window manager's later placement put it over the menu bar.
    QTest::newRow("narrow screen: below the menu bar")
        << QRect(100, 40, 802, 630) << QRect(0, 0, 1280, 1024) << QPoint(798, 102);
    // The plot's top at 0 lies above the screen's usable top at 30, so the window moves down to
    // 30.
    QTest::newRow("panel at the top") << QRect(0, 0, 802, 630) << QRect(0, 30, 1920, 1050) << QPoint(812, 30);
    // 500 + 420 passes the screen's bottom at 800, so it moves up to 800 - 420 = 380.
    QTest::newRow("kept on a short screen") << QRect(100, 500, 802, 630) << QRect(0, 0, 1920, 800) << QPoint(912, 380);
}

void WindowParametersTest::parametersPosition()
{
    QFETCH(QRect, plot);
    QFETCH(QRect, screen);
    QFETCH(QPoint, position);
    // The second argument is the menu bar's bottom edge, 52 below the plot's top as the existing
    // note gives.
    QCOMPARE(Ui::parametersPosition(plot, plot.top() + 52, QSize(482, 420), screen), position);
}

// Another window of the document (the energy levels, 582 x 480 with its
// frame) beside the plot window of 802 x 630 at 100, 40 (menu bar to y 92),
// clear of the parameter window's frame where it stands.
void WindowParametersTest::besidePosition_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("taken");
    QTest::addColumn<QPoint>("position");
    const QRect wide(0, 0, 1920, 1080);
    // Nothing taken: right of the plot at 100 + 802 + 10 = 912.
    QTest::newRow("no parameter window: right") << wide << QRect() << QPoint(912, 40);
    // The right is taken by the parameters, so left of the plot: 100 - 10 - 582 = -492, on a
    // screen that reaches that far.
    QTest::newRow("parameters on the right: left")
        << QRect(-700, 0, 2620, 1080) << QRect(912, 40, 482, 420) << QPoint(-492, 40);
    // No room on the left of a screen starting at 0, so below the parameter window: 40 + 420 + 10
    // = 470.
    QTest::newRow("no room left: below the parameters")
        << wide << QRect(912, 40, 482, 420) << QPoint(912, 470);
    // Below would end at 470 + 480 = 950 > 900 and the left lies off screen, so it falls back to
    // the parameters' own place.
    QTest::newRow("nowhere free: where the parameters would go")
        << QRect(0, 0, 1500, 900) << QRect(912, 40, 482, 420) << QPoint(912, 40);
}

void WindowParametersTest::besidePosition()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, taken);
    QFETCH(QPoint, position);
    QCOMPARE(Ui::besidePosition(QRect(100, 40, 802, 630), 92, QSize(582, 480), screen, taken), position);
}

// --- The window ----------------------------------------------------------

void WindowParametersTest::controlsAsDesigned_data()
{
    // Each row: a control's object name, designed geometry, initial text and whether it starts
    // shown.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    // The hint under a command button; it shows under the default button only, as commands and
    // hintFollowsActivation check.
    const QString hint = QStringLiteral("(keyboard = enter)");
    // QTest::newRow takes the row's tag; the name is also kept as a QString column for the
    // lookups.
    const auto row = [](const char *name, int l, int t, int w, int h, const QString &text, bool visible) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(l, t, w, h) << text << visible;
    };
    row("Label1", 10, 5, 460, 20, "Chemical shifts for proton magnetic resonance range over about 12 ppm.", true);
    row("PushButton1", 213, 272, 60, 20, "AB", true);
    row("PushButton2", 278, 272, 60, 20, "ABB", true);
    row("Label2", 0, 39, 165, 20, "Chemical shifts (ppm)?", true);
    row("PushButton3", 405, 272, 60, 20, "AA'XX'", true);
    // The fields open with the designed values: A 1, B 2, X 6 ppm, J 7 Hz, 60 MHz, scan width 8
    // ppm.
    row("textfield1", 167, 39, 80, 22, "1", true);
    row("textfield2", 252, 104, 80, 22, "7", true);
    row("textfield3", 252, 178, 80, 22, "60", true);
    row("Label4", 10, 104, 230, 20, "Coupling constant (Hz)?", true);
    row("textfield4", 252, 234, 80, 22, "8", true);
    // TextField5 and the other switched controls start hidden: the window opens in the AB
    // arrangement, where textfield8 is the only one of kSwitched shown.
    row("TextField5", 389, 62, 80, 22, "13", false);
    row("Label5", 10, 140, 457, 40,
        "Depending on the magnetic field, NMR spectrometers \noperate from 40 to 1200 MHz to achieve resonance.\n.",
        true);
    row("TextField6", 389, 85, 80, 22, "13", false);
    row("Label3", 10, 65, 340, 40,
        "Proton proton coupling constants rarely exceed 20 Hz. \nNormal H-C-C-H coupling is 7 Hz.", true);
    row("TextField7", 389, 108, 80, 22, "12", false);
    row("Label6", 10, 178, 230, 20, "Instrument Frequency (MHz)?", true);
    row("Label8", 10, 234, 230, 20, "Spectral scan width (ppm)?", true);
    row("Label9", 10, 212, 460, 20, "The width chosen should include the highest chemical shift.", true);
    row("Label10", 10, 266, 201, 40, "Press a button (or press return) \nto update the plot.", true);
    row("Label11", 351, 20, 113, 21, "Assumed large:", false);
    row("Label12", 358, 64, 30, 20, "AA'", false);
    row("Label14", 333, 110, 55, 20, "AX'=A'X", false);
    row("Label13", 358, 87, 30, 20, "XX'", false);
    // The readout at the designed values: |1 - 2| x 60 / 7 = 8.6.
    row("Label15", 371, 177, 100, 20, kPrefix + "8.6", true);
    // A slider has no text, so its row carries an empty string, which is never compared.
    row("Slider1", 151, 357, 309, 23, "", true);
    row("Label16", 20, 352, 119, 20, "Line width?", true);
    row("Label17", 189, 294, 109, 15, hint, false);
    row("Label18", 254, 294, 109, 15, hint, false);
    row("Label19", 379, 294, 109, 15, hint, false);
    row("Label20", 10, 312, 450, 40,
        "Line widths in real spectra are inversely related to the lifetime of the excited state due to the "
        "Heisenberg uncertainty principle.",
        true);
    row("PushButton4", 341, 272, 60, 20, "ABX", true);
    row("Label21", 317, 294, 109, 15, hint, false);
    row("textfield8", 262, 39, 80, 22, "2", true);
    row("textfield9", 357, 39, 80, 22, "6", false);
}

void WindowParametersTest::controlsAsDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    QWidget *widget = control(name);
    QVERIFY(widget);
    // The member and the widget found by name must be one object.
    QCOMPARE(members(window).at(name), widget);
    QCOMPARE(widget->geometry(), geometry);
    // isHidden reads the widget's own hidden flag, independent of whether its window is shown.
    QCOMPARE(!widget->isHidden(), visible);
    QVERIFY(widget->isEnabled());
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        QCOMPARE(label->text(), text);
        // Only the six caption labels are bold.
        const bool caption = QStringList{"Label2", "Label4", "Label6", "Label8", "Label11", "Label16"}.contains(name);
        QCOMPARE(label->font().bold(), caption);
        const QStringList rightAligned = {"Label2",  "Label4",  "Label6",  "Label8",
                                          "Label16", "Label12", "Label13", "Label14"};
        QCOMPARE(bool(label->alignment() & Qt::AlignRight), rightAligned.contains(name));
        // Only the keyboard hints are centred.
        QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), text == QStringLiteral("(keyboard = enter)"));
        // Label11, "Assumed large:", is the only label drawn in pure red.
        QCOMPARE(label->palette().color(QPalette::WindowText) == QColor(0xFF, 0, 0), name == "Label11");
    } else if (auto *pushButton = qobject_cast<QPushButton *>(widget)) {
        QCOMPARE(pushButton->text(), text);
        // No button becomes the default by taking the focus; the default changes only when a
        // command runs.
        QVERIFY(!pushButton->autoDefault());
        // AB is the default at start, so Return runs AB until another command runs.
        QCOMPARE(pushButton->isDefault(), name == "PushButton1");
    } else if (auto *lineEdit = qobject_cast<QLineEdit *>(widget)) {
        QCOMPARE(lineEdit->text(), text);
        QVERIFY(!lineEdit->isReadOnly());
        QVERIFY(lineEdit->hasFrame());
        // The fields keep black on white; followsADarkPalette checks that a dark desktop does not
        // change this.
        QCOMPARE(lineEdit->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(lineEdit->palette().color(QPalette::Text), QColor(Qt::black));
    }
}

void WindowParametersTest::windowSettings()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Parameters"));
    // Minimum and maximum equal to the size: the window cannot be resized.
    QCOMPARE(window->size(), QSize(480, 414));
    QCOMPARE(window->minimumSize(), window->size());
    QCOMPARE(window->maximumSize(), window->size());
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    // A child window of the plot window, so it belongs to that document.
    QCOMPARE(window->parentWidget(), plot);
    QVERIFY(window->isWindow());
    QVERIFY(!window->isModal());
    QVERIFY(window->isVisible());
    // A second parameters() call returns the same window, not another one.
    QCOMPARE(&plot->parameters(), window);  // at most one
    // The keyboard's End and Home reach the ends of the line-width range.
    window->Slider1->setFocus();
    // The line-width slider runs from 0 to 100, and each keyboard move is applied to the document
    // at once.
    QTest::keyClick(window->Slider1, Qt::Key_End);
    QCOMPARE(model().document().inputs.lineWidth, 100);
    QTest::keyClick(window->Slider1, Qt::Key_Home);
    QCOMPARE(model().document().inputs.lineWidth, 0);

    // Never over the plot window's menu bar.
    const QRect menuBar(plot->menuBar()->mapToGlobal(QPoint(0, 0)), plot->menuBar()->size());
    // The menu bar's rectangle is taken in global coordinates, as the frame geometry is.
    QVERIFY(!window->frameGeometry().intersects(menuBar));
}

void WindowParametersTest::tabOrder()
{
    // Tab goes through every focusable control once, in reading order: top
    // to bottom, left to right.
    const QStringList expected = {"textfield1",  "textfield8",  "textfield9",  "TextField5",  "TextField6",
                                  "textfield2",  "TextField7",  "textfield3",  "textfield4",  "FieldSlider",
                                  "PushButton1", "PushButton2", "PushButton4", "PushButton3", "Slider1",
                                  "WidthHz",     "VoigtMix"};  // the last two in their place in a physical line shape
    QStringList order;
    // Any control in the chain would serve as the start; the walk goes round once and stops on
    // returning to it.
    QWidget *widget = window->textfield1;
    do {
        // A spin box's own text field takes the focus for it.
        if ((widget->focusPolicy() & Qt::TabFocus) && !qobject_cast<QAbstractSpinBox *>(widget->parentWidget()))
            order << widget->objectName();
        // nextInFocusChain wraps around, so the loop ends after one full lap.
        widget = widget->nextInFocusChain();
    } while (widget != window->textfield1);
    QCOMPARE(order, expected);
}

void WindowParametersTest::captionsFitTheFont_data()
{
    QTest::addColumn<double>("points");
    QTest::newRow("9 pt") << 9.0;
    QTest::newRow("11 pt") << 11.0;
    QTest::newRow("14 pt") << 14.0;
}

void WindowParametersTest::captionsFitTheFont()
{
    // Whatever the desktop's font, no caption, hint or button text is clipped.
    QFETCH(double, points);
    // The font is changed only for building the window and restored at once, so later tests see
    // the usual font.
    const QFont original = QApplication::font();
    QFont font = original;
    font.setPointSizeF(points);
    QApplication::setFont(font);
    // The new window takes the application font current at its construction.
    reopen();
    QApplication::setFont(original);

    // A text fits when its width is within room and one line's height within the widget's height.
    const auto fits = [&](QWidget *widget, const QString &text, int room) {
        const QFontMetricsF metrics(widget->font());
        return metrics.horizontalAdvance(text) <= room && metrics.height() <= widget->height();
    };
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->wordWrap())
            continue;
        int room = label->width();
        // A label reaching past the window's right edge is clipped there; with its text centred,
        // the visible room is twice the distance from its centre to that edge.
        if (label->geometry().right() >= window->width())  // only the inside part, centred
            room = 2 * (window->width() - label->geometry().center().x() - 1);
        QVERIFY2(fits(label, label->text(), room), qPrintable(label->objectName()));
    }
    // Commands relabel Label4 with these captions, so both must fit as well as the designed one.
    for (const QString caption : {"AB Coupling Constant (Hz)", "AX Coupling Constant (Hz)"})
        QVERIFY(fits(window->Label4, caption, window->Label4->width()));
    // Four pixels are kept for the button's frame.
    for (QPushButton *pushButton : window->findChildren<QPushButton *>())
        QVERIFY2(fits(pushButton, pushButton->text(), pushButton->width() - 4), qPrintable(pushButton->objectName()));
    // Multi-line labels: the lines meant to be read (one per 20 pixels of the
    // designed height) fit.
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->wordWrap())
            continue;
        // The label's height is scaled back to the designed window height and divided by 20:
        // Label5, 40 px high, gives two lines, so only the first two of its three text lines must
        // fit.
        const int lines = static_cast<int>(std::lround(label->height() * double(Ui::WindowParameters::kDesignHeight) /
                                                       window->height())) /
                          20;
        const QString shown = label->text().split('\n').mid(0, lines).join('\n');
        const QFontMetricsF metrics(label->font());
        // A tall rectangle lets the wrapped text take all the height it needs, so used.height() is
        // what it really needs.
        const QRectF used = metrics.boundingRect(QRectF(0, 0, label->width(), 1e6), Qt::TextWordWrap, shown);
        QVERIFY2(used.height() <= label->height(), qPrintable(label->objectName()));
        // The label must not have grown to hold a third line.
        QVERIFY2(label->contentsRect().height() < 3 * metrics.lineSpacing(), qPrintable(label->objectName()));
    }
    // The text keeps the desktop's size; the window grows for it instead.
    QCOMPARE(window->font().pointSizeF(), points);
    // The window may grow for a larger font but never shrinks below its designed width.
    QVERIFY(window->width() >= Ui::WindowParameters::kDesignWidth);
    // Screenshots are written only when this environment variable names a folder.
    if (const QByteArray where = qgetenv("VESMARQ_SCREENSHOTS"); !where.isEmpty())
        window->grab().save(QString::fromLocal8Bit(where) + QStringLiteral("/parameters-%1pt.png").arg(points));
}

void WindowParametersTest::openingFillsTheFieldsQuietly()
{
    // Filling is not typing: the entries keep their values (nothing is
    // entered while the fields are filled) and the readout uses them.
    Module1::Parameters typed = entries();
    // Values the fields would not show at design, so the check shows the fields are filled from
    // the entries.
    typed.MHZ = -5;
    typed.JCOUPLE = 7.5f;
    model().setEntries(typed);
    // Any change the model signals while the window is built would count here.
    QSignalSpy changes(&model(), &Ui::DocumentModel::changed);
    reopen();
    QCOMPARE(changes.count(), 0);
    QCOMPARE(window->textfield3->text(), QStringLiteral("-5"));
    QCOMPARE(window->textfield2->text(), QStringLiteral("7.5"));
    QVERIFY(sameParameters(entries(), typed));
    QCOMPARE(window->Label15->text(), kPrefix + "-0.67");  // |1 - 2| x -5 / 7.5

    // The readout's prefix is that of the document's system.
    typed.MHZ = 60;
    typed.JCOUPLE = 7;
    // Runs ABX directly on the model with scan width 8, so the next window opens in the ABX
    // arrangement.
    model().runCommand(Module1::SpinSystem::ABX, typed, 8);
    reopen();
    QCOMPARE(window->Label15->text(), kPrefixABX + "8.6");
}

void WindowParametersTest::commands_data()
{
    // Each row: the button pushed, the plot's title, readout, hint shown, Label4's caption, the
    // switched controls shown, three captions, the number of lines and the further couplings
    // stored.
    QTest::addColumn<QString>("pushed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("coupling");  // Label4
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("captions");  // Label12, Label13, Label14
    QTest::addColumn<qint64>("lines");
    QTest::addColumn<QList<float>>("further");  // AA', XX', AX', AX, BX (-1: not read, the entry stays)

    // Hidden captions keep what the previous command (ABX, or AA'XX' before
    // ABX) left in them.
    const QStringList designCaptions = {"AA'", "XX'", "AX'=A'X"};
    const QStringList abxCaptions = {"AA'", "AX", "BX"};
    // -1 marks an input the command does not read: commands sets every entry to -1 first, and such
    // an entry stays -1.
    const QList<float> primes = {13, 13, 12, -1, -1};
    // AB reads TextField5..7 into the primed couplings, 13, 13 and 12, and gives 4 lines.
    QTest::newRow("AB") << "PushButton1"
                        << "AB NMR spectrum" << kPrefix + "8.6"
                        << "Label17"
                        << "AB Coupling Constant (Hz)" << QStringList{"textfield8"} << abxCaptions << qint64(4)
                        << primes;
    QTest::newRow("ABB") << "PushButton2"
                         << "ABB NMR spectrum" << kPrefix + "8.6"
                         << "Label18"
                         << "AB Coupling Constant (Hz)" << QStringList{"textfield8"} << abxCaptions << qint64(8)
                         << primes;
    // ABX reads TextField6 and TextField7 into AX and BX (13 and 12), leaves the primes, and gives
    // 15 lines.
    QTest::newRow("ABX") << "PushButton4"
                         << "ABX NMR spectrum" << kPrefixABX + "8.6"
                         << "Label21"
                         << "AB Coupling Constant (Hz)"
                         << QStringList{"Label11",    "Label13",    "Label14",   "TextField6",
                                        "TextField7", "textfield8", "textfield9"}
                         << abxCaptions << qint64(15) << QList<float>{-1, -1, -1, 13, 12};
    // AA'XX' compares A with X, |1 - 6| x 60 / 7 = 42.9, shown as 43, and gives 20 lines.
    QTest::newRow("AA'XX'") << "PushButton3"
                            << "AA'XX' NMR spectrum" << kPrefix + "43"
                            << "Label19"
                            << "AX Coupling Constant (Hz)"
                            << QStringList{"Label11",    "Label12",    "Label13",    "Label14",
                                           "TextField5", "TextField6", "TextField7", "textfield9"}
                            << designCaptions << qint64(20) << primes;
}

void WindowParametersTest::commands()
{
    QFETCH(QString, pushed);
    QFETCH(QString, title);
    QFETCH(QString, readout);
    QFETCH(QString, hint);
    QFETCH(QString, coupling);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, captions);
    QFETCH(qint64, lines);
    QFETCH(QList<float>, further);

    // Start from another arrangement, so that every row has something to undo,
    // and from entries and a scan width the fields do not show: the command
    // reads what the fields show.
    QTest::mouseClick(pushed == "PushButton4" ? window->PushButton3 : window->PushButton4, Qt::LeftButton);
    // Entries and scan width the fields do not show: the expected values below can come only from
    // the fields' text.
    model().setEntries(allSetTo(-1));
    model().setScanWidth(-1);

    QTest::mouseClick(button(pushed), Qt::LeftButton);

    QCOMPARE(plot->windowTitle(), title);
    const Module1::Parameters &p = applied();
    QCOMPARE(p.CSA, 1.0f);
    QCOMPARE(p.CSB, 2.0f);
    QCOMPARE(p.CSX, 6.0f);
    QCOMPARE(p.JCOUPLE, 7.0f);
    QCOMPARE(p.MHZ, 60);
    QCOMPARE(model().document().inputs.scanWidth, 8.0f);
    const QList<float> stored = {p.JCOUPLEAAPRIME, p.JCOUPLEXXPRIME, p.JCOUPLEAXPRIME, p.JCOUPLEAX, p.JCOUPLEBX};
    QCOMPARE(stored, further);
    QVERIFY(sameParameters(entries(), p));  // what was applied is what is typed now
    // The line count of the closed-form solution for the system pushed.
    QCOMPARE(model().solution()->lines.N, lines);
    QCOMPARE(window->Label15->text(), readout);
    QCOMPARE(window->Label4->text(), coupling);
    // The button pushed keeps the focus.
    QCOMPARE(window->focusWidget(), button(pushed));
    for (const char *name : {"PushButton1", "PushButton2", "PushButton3", "PushButton4"})
        QCOMPARE(button(name)->isDefault(), pushed == name);
    for (const char *name : {"Label17", "Label18", "Label19", "Label21"})
        QCOMPARE(!control(name)->isHidden(), hint == name);
    for (const QString &name : kSwitched)
        QVERIFY2(!control(name)->isHidden() == shown.contains(name), qPrintable(name));
    QCOMPARE((QStringList{window->Label12->text(), window->Label13->text(), window->Label14->text()}), captions);

    // Pressing again with unchanged fields gives the same result.
    const Module1::LineList before = model().solution()->lines;
    QTest::mouseClick(button(pushed), Qt::LeftButton);
    QVERIFY(model().solution()->lines.x == before.x);
    QVERIFY(model().solution()->lines.y == before.y);
    QCOMPARE(window->Label15->text(), readout);
}

void WindowParametersTest::abAfterAbxStoresTheXCouplingsAsPrimes()
{
    // ABX shows TextField6 and TextField7 as its AX and BX couplings.
    QTest::mouseClick(window->PushButton4, Qt::LeftButton);
    // 5 and 4.5 replace the 13 and 12 ABX applied from these two fields.
    retype(window->TextField6, "5");
    retype(window->TextField7, "4.5");
    QCOMPARE(entries().JCOUPLEAX, 13.0f);  // no live input in these fields
    QCOMPARE(applied().JCOUPLEAX, 13.0f);
    // AB reads the same two fields as XX' and AX', while AX and BX keep what ABX applied from
    // their old text.
    QTest::mouseClick(window->PushButton1, Qt::LeftButton);
    QCOMPARE(applied().JCOUPLEXXPRIME, 5.0f);
    QCOMPARE(applied().JCOUPLEAXPRIME, 4.5f);
    QCOMPARE(applied().JCOUPLEAX, 13.0f);
    QCOMPARE(applied().JCOUPLEBX, 12.0f);
}

void WindowParametersTest::frequencyIsTruncated_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("mhz");
    QTest::newRow("99.99") << "99.99" << qint64(99);
    QTest::newRow("-0.5") << "-0.5" << qint64(0);
    QTest::newRow("-60.5") << "-60.5" << qint64(-60);
    QTest::newRow("1e300") << "1e300" << qint64(kMax);
}

void WindowParametersTest::frequencyIsTruncated()
{
    QFETCH(QString, text);
    QFETCH(qint64, mhz);
    // Live input already truncates the typed frequency into the entries.
    retype(window->textfield3, text);
    QCOMPARE(entries().MHZ, mhz);
    // Entries set to 1 MHz: if the command used the entries instead of the field, the check below
    // would see 1.
    Module1::Parameters other = entries();
    other.MHZ = 1;
    model().setEntries(other);  // the command reads the field, not the entries
    QTest::mouseClick(window->PushButton1, Qt::LeftButton);
    QCOMPARE(applied().MHZ, mhz);
    // The readout carries a number after its prefix; a frequency of zero is exempt from the check.
    QVERIFY(window->Label15->text().size() > kPrefix.size() || mhz == 0);
}

void WindowParametersTest::returnRunsTheDefaultCommand_data()
{
    // Each row: the field typed in and the key pressed; both Return and the keypad's Enter must
    // run the default command.
    QTest::addColumn<QString>("typedIn");
    QTest::addColumn<int>("key");
    QTest::newRow("Return in the width field") << "textfield4" << int(Qt::Key_Return);
    QTest::newRow("Enter in the width field") << "textfield4" << int(Qt::Key_Enter);
    QTest::newRow("Return in a further coupling") << "TextField5" << int(Qt::Key_Return);
}

void WindowParametersTest::returnRunsTheDefaultCommand()
{
    QFETCH(QString, typedIn);
    QFETCH(int, key);
    // Makes ABB the default, so that Return cannot pass by running the designed default AB.
    QTest::mouseClick(window->PushButton2, Qt::LeftButton);  // ABB is the default now
    // TextField5 is hidden in ABB; it is shown so it can take the focus and the keys.
    window->TextField5->show();
    retype(field(typedIn), "12");
    // No live input in these fields: nothing applied, nothing entered.
    QCOMPARE(model().document().inputs.scanWidth, 8.0f);
    QCOMPARE(entries().JCOUPLEAAPRIME, 13.0f);
    QSignalSpy changes(&model(), &Ui::DocumentModel::changed);
    QTest::keyClick(field(typedIn), Qt::Key(key));
    // Exactly one change: the key runs the command once and nothing more.
    QCOMPARE(changes.count(), 1);  // one command
    // The change carries the Inputs flag, since the command applies inputs.
    QVERIFY(changes.at(0).at(0).value<Ui::DocumentModel::Changes>() & Ui::DocumentModel::Inputs);
    QCOMPARE(plot->windowTitle(), QStringLiteral("ABB NMR spectrum"));
    QCOMPARE(model().solution()->lines.N, 8);
    // The value typed in the field is what the command applied.
    QCOMPARE(typedIn == "textfield4" ? model().document().inputs.scanWidth : applied().JCOUPLEAAPRIME, 12.0f);
    // The focus stays in the field: the next digit typed goes there.
    QCOMPARE(window->focusWidget(), field(typedIn));
}

void WindowParametersTest::escapeDoesNotClose()
{
    // Escape in a field is delivered but leaves the window open.
    QTest::keyClick(window->textfield1, Qt::Key_Escape);
    QVERIFY(plot->hasParameters());
    QVERIFY(window->isVisible());
}

void WindowParametersTest::slider_data()
{
    // Each row: the keys pressed on the line-width slider and the width they leave, starting from
    // 0.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<qint64>("width");
    QTest::newRow("End") << QList<int>{Qt::Key_End} << qint64(100);
    QTest::newRow("End, Home") << QList<int>{Qt::Key_End, Qt::Key_Home} << qint64(0);
    // From 0, Page Up moves a page of 20 and Right a single step of 1.
    QTest::newRow("Page Up") << QList<int>{Qt::Key_PageUp} << qint64(20);
    QTest::newRow("Right") << QList<int>{Qt::Key_Right} << qint64(1);
}

// The slider sets the line width alone: it runs no command, and what is
// typed in the fields stays as typed.
void WindowParametersTest::slider()
{
    QFETCH(QList<int>, keys);
    QFETCH(qint64, width);
    QTest::mouseClick(window->PushButton1, Qt::LeftButton);
    // The solution's handle is kept to show the slider causes no new solve.
    const auto solution = model().solution();
    // Field texts a command would read or apply differently, among them one with a unit.
    retype(window->textfield1, "-7");  // a command would apply it
    retype(window->textfield2, "7 Hz");
    retype(window->textfield4, "12");
    retype(window->TextField5, "3");
    window->Slider1->setFocus();
    for (int key : keys)
        QTest::keyClick(window->Slider1, Qt::Key(key));
    QCOMPARE(model().document().inputs.lineWidth, width);
    // The same solution object: the slider changes the width the lines are drawn with but does not
    // solve again.
    QVERIFY(model().solution() == solution);
    QCOMPARE(applied().CSA, 1.0f);
    QCOMPARE(entries().CSA, -7.0f);
    QCOMPARE(model().document().inputs.scanWidth, 8.0f);
    QCOMPARE(window->textfield1->text(), QStringLiteral("-7"));
    QCOMPARE(window->textfield2->text(), QStringLiteral("7 Hz"));
    QCOMPARE(window->textfield4->text(), QStringLiteral("12"));
    QCOMPARE(window->TextField5->text(), QStringLiteral("3"));
}

void WindowParametersTest::sliderFollowsTheDrag()
{
    // The plot follows the thumb while it is held, and the width in Hz under
    // the slider with it: 2 sqrt(s ln 2) columns of 8 / 800 ppm at 60 MHz.
    QSlider *slider = window->Slider1;
    QCOMPARE(window->Label22->text(), QStringLiteral("lines drawn as sticks"));
    // Holding the thumb down makes the positions set below act as a drag.
    slider->setSliderDown(true);
    slider->setSliderPosition(60);
    QCOMPARE(model().document().inputs.lineWidth, 60);
    // s = 60: 2 sqrt(60 ln 2) = 12.9 columns of 0.01 ppm = 0.6 Hz at 60 MHz, so 7.7 Hz.
    QCOMPARE(window->Label22->text(), QStringLiteral("width at half height 7.7 Hz"));
    slider->setSliderPosition(25);
    QCOMPARE(model().document().inputs.lineWidth, 25);
    slider->setSliderDown(false);
    // s = 25 gives 8.33 columns x 0.6 Hz = 5.0 Hz, and the readout stays when the thumb is
    // released.
    QCOMPARE(window->Label22->text(), QStringLiteral("width at half height 5.0 Hz"));
    // The width is that of the lines drawn: at the frequency applied, not the
    // one typed, until a command applies it.
    retype(window->textfield3, QStringLiteral("600"));
    QCOMPARE(window->Label22->text(), QStringLiteral("width at half height 5.0 Hz"));
    QTest::mouseClick(window->PushButton1, Qt::LeftButton);
    // At 600 MHz a column is 6 Hz, so the same 8.33 columns are 50 Hz.
    QCOMPARE(window->Label22->text(), QStringLiteral("width at half height 50 Hz"));
}

void WindowParametersTest::fieldSliderSweepsTheFrequency()
{
    // The field slider runs logarithmically over 40..1200 MHz: its ends and
    // its middle (sqrt(40 x 1200) = 219 MHz).
    QCOMPARE(Ui::sweepMHz(0), 40);
    // The middle step gives the geometric mean, sqrt(40 x 1200) = 219.1, shown as 219.
    QCOMPARE(Ui::sweepMHz(Ui::kSweepSteps / 2), 219);
    QCOMPARE(Ui::sweepMHz(Ui::kSweepSteps), 1200);
    QCOMPARE(window->FieldValue->text(), QStringLiteral("60 MHz"));
    // The thumb starts at the position for the document's 60 MHz.
    QCOMPARE(Ui::sweepMHz(window->FieldSlider->value()), 60);
    // Dragged: the document's frequency follows the thumb (a frame late at
    // most), the readout and the plot with it; the last position wins.
    QSlider *slider = window->FieldSlider;
    slider->setSliderDown(true);
    slider->setSliderPosition(Ui::sweepPosition(100));
    // The first position of a drag is applied at once.
    QCOMPARE(model().document().inputs.parameters.MHZ, 100);
    slider->setSliderPosition(Ui::sweepPosition(300));
    // Positions that come faster than frames may be merged; the readout shows the last one at
    // once, and the document catches up within a frame, hence QTRY.
    slider->setSliderPosition(Ui::sweepPosition(400));
    QCOMPARE(window->FieldValue->text(), QStringLiteral("400 MHz"));
    QTRY_COMPARE(model().document().inputs.parameters.MHZ, 400);
    slider->setSliderDown(false);
    // Releasing the thumb enters the frequency into the entries and the field as well.
    QCOMPARE(model().entries().MHZ, 400);
    QCOMPARE(window->textfield3->text(), QStringLiteral("400"));
    QCOMPARE(plot->scene().parameters.MHZ, 400);
    // The lines are those solved at 400 MHz.
    Doc::Document at400 = model().document();
    // The plot shows lines solved from the document's current inputs, not stale ones.
    QCOMPARE(plot->scene().lines.x[1], Doc::solve(at400).lines.x[1]);
    // A frequency set otherwise moves the thumb.
    retype(window->textfield3, QStringLiteral("1000"));
    QTest::mouseClick(window->PushButton1, Qt::LeftButton);
    // A frequency applied by a command moves the thumb to its position.
    QCOMPARE(slider->value(), Ui::sweepPosition(1000));
    QCOMPARE(window->FieldValue->text(), QStringLiteral("1000 MHz"));
    // The widest readout fits beside the slider.
    slider->setValue(Ui::kSweepSteps);
    QVERIFY(QFontMetricsF(window->FieldValue->font()).horizontalAdvance(window->FieldValue->text()) <=
            window->FieldValue->width());
}

void WindowParametersTest::playedSweepStopsWhereItIs()
{
    // Up from 40 to 1200 MHz in half the period, down again in the other.
    QCOMPARE(Ui::playedMHz(0, 1000), 40);
    // playedMHz(t, period) climbs from 40 to 1200 MHz in half a period and returns in the other
    // half.
    QCOMPARE(Ui::playedMHz(500, 1000), 1200);
    // A quarter period gives the geometric middle, 219, in both directions, so the sweep runs
    // evenly on a log scale.
    QCOMPARE(Ui::playedMHz(250, 1000), 219);
    QCOMPARE(Ui::playedMHz(750, 1000), 219);
    Ui::FieldSweep &sweep = plot->sweep();
    sweep.play();
    QVERIFY(sweep.playing());
    // Waits until the sweep has moved well off its start at 40 MHz.
    QTRY_VERIFY(model().document().inputs.parameters.MHZ > 45);
    sweep.stop();
    const std::int64_t stopped = model().document().inputs.parameters.MHZ;
    // Three frames with no change show that stop halts the frames and does not reset the
    // frequency.
    QTest::qWait(3 * Ui::FieldSweep::kFrameMs);
    QCOMPARE(model().document().inputs.parameters.MHZ, stopped);
    QCOMPARE(window->FieldValue->text(), QStringLiteral("%1 MHz").arg(stopped));

    // The shift sweep moves B through A and back, as far on either side as
    // it stood: its separation from A, and with it the ratio, runs through 0.
    QCOMPARE(Ui::playedShift(0, 1000, 1.0, 0.5), 1.5F);
    QCOMPARE(Ui::playedShift(500, 1000, 1.0, 0.5), 0.5F);
    QVERIFY(std::fabs(Ui::playedShift(250, 1000, 1.0, 0.5) - 1.0F) < 1e-6F);
    sweep.playShift();
    QVERIFY(sweep.playingShift());
    // B starts at its designed 2 ppm; below 1.9 it has clearly moved.
    QTRY_VERIFY(model().document().inputs.parameters.CSB < 1.9F);
    sweep.stop();
    const float csb = model().document().inputs.parameters.CSB;
    // Stopping enters B where it stopped into the entries and its field, while A stays put.
    QCOMPARE(model().entries().CSB, csb);
    QCOMPARE(model().document().inputs.parameters.CSA, 1.0F);
    QCOMPARE(window->textfield8->text(), Ui::singleText(csb));
}

void WindowParametersTest::repaintsAreDeferred()
{
    // Counts the canvas's paints.
    struct PaintCounter : QObject {
        // Counts paint events on the canvas without consuming them: the filter returns false.
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    plot->show();
    QVERIFY(QTest::qWaitForWindowExposed(plot));
    // Paints already pending from showing the window are handled before counting starts.
    QCoreApplication::processEvents();
    plot->canvas()->installEventFilter(&counter);

    // Returns the paints during the action and the total once the pending events have been
    // handled.
    const auto paintsAfter = [&](const std::function<void()> &action) {
        counter.paints = 0;
        action();
        const int during = counter.paints;
        QCoreApplication::processEvents();
        return std::pair{during, counter.paints};
    };
    const auto [commandDuring, commandLater] =
        paintsAfter([&] { QTest::mouseClick(window->PushButton2, Qt::LeftButton); });
    // No paint happens inside the command itself; the canvas is only scheduled for painting.
    QCOMPARE(commandDuring, 0);
    QVERIFY(commandLater >= 1);
    const auto [sliderDuring, sliderLater] = paintsAfter([&] { window->Slider1->setValue(30); });
    QCOMPARE(sliderDuring, 0);
    QVERIFY(sliderLater >= 1);
    // Typing changes only the entries, so the canvas gets no paint at all.
    QCOMPARE(paintsAfter([&] { retype(window->textfield3, "90"); }), (std::pair{0, 0}));  // typing does not replot
    plot->canvas()->removeEventFilter(&counter);
    plot->hide();
}

void WindowParametersTest::liveInput_data()
{
    // Each row: the command run first, the field typed in, the text typed, the input it enters,
    // the value read and the readout that follows.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("typedIn");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");  // the input the field enters
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("readout");

    // The readout compares A with B, in AA'XX' with X, whichever field was
    // typed in.
    QTest::newRow("B 3") << "PushButton1"
                         << "textfield8"
                         << "3"
                         << "CSB" << 3.0 << kPrefix + "17";
    QTest::newRow("A cleared") << "PushButton1"
                               << "textfield1"
                               << ""
                               << "CSA" << 0.0 << kPrefix + "17";
    // Outside AA'XX' the readout compares A with B, so a new X leaves it at 8.6.
    QTest::newRow("X outside AA'XX'") << "PushButton1"
                                      << "textfield9"
                                      << "4"
                                      << "CSX" << 4.0 << kPrefix + "8.6";
    // In AA'XX' X counts: |1 - 4| x 60 / 7 = 25.7, shown as 26.
    QTest::newRow("X 4 in AA'XX'") << "PushButton3"
                                   << "textfield9"
                                   << "4"
                                   << "CSX" << 4.0 << kPrefix + "26";
    // |2 - 6| x 60 / 7 = 34.3, shown as 34.
    QTest::newRow("A 2 in AA'XX'") << "PushButton3"
                                   << "textfield1"
                                   << "2"
                                   << "CSA" << 2.0 << kPrefix + "34";
    // In AA'XX' B takes no part in the readout, which stays 43.
    QTest::newRow("B in AA'XX'") << "PushButton3"
                                 << "textfield8"
                                 << "4"
                                 << "CSB" << 4.0 << kPrefix + "43";
    // In ABX, 1 x 60 / 10 = 6.0 after the ABX prefix.
    QTest::newRow("coupling 10 in ABX") << "PushButton4"
                                        << "textfield2"
                                        << "10"
                                        << "JCOUPLE" << 10.0 << kPrefixABX + "6.0";
    QTest::newRow("coupling cleared") << "PushButton1"
                                      << "textfield2"
                                      << ""
                                      << "JCOUPLE" << 0.0 << kPrefix + "\u221e";
    // 1 x 120 / 7 = 17.1, shown as 17.
    QTest::newRow("frequency 120") << "PushButton1"
                                   << "textfield3"
                                   << "120"
                                   << "MHZ" << 120.0 << kPrefix + "17";
    // A text that is no number enters 0, and the readout follows: B at 0 gives |1 - 0| x 60 / 7 =
    // 8.6, a frequency of 0 gives 0.
    QTest::newRow("A not a number") << "PushButton1"
                                    << "textfield1"
                                    << "A"
                                    << "CSA" << 0.0 << kPrefix + "17";
    QTest::newRow("B not a number") << "PushButton1"
                                    << "textfield8"
                                    << "x"
                                    << "CSB" << 0.0 << kPrefix + "8.6";
    QTest::newRow("X not a number") << "PushButton3"
                                    << "textfield9"
                                    << "?"
                                    << "CSX" << 0.0 << kPrefix + "8.6";
    QTest::newRow("coupling not a number") << "PushButton1"
                                           << "textfield2"
                                           << "J"
                                           << "JCOUPLE" << 0.0 << kPrefix + "\u221e";
    QTest::newRow("frequency not a number") << "PushButton1"
                                            << "textfield3"
                                            << "Hz"
                                            << "MHZ" << 0.0 << kPrefix + "0";
}

void WindowParametersTest::liveInput()
{
    QFETCH(QString, command);
    QFETCH(QString, typedIn);
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(double, value);
    QFETCH(QString, readout);

    QTest::mouseClick(button(command), Qt::LeftButton);
    const QString title = plot->windowTitle();
    // The applied inputs and solution before typing, to show typing changes neither.
    const Doc::Inputs inputs = model().document().inputs;
    const auto solution = model().solution();
    QLineEdit *edited = field(typedIn);
    edited->show();  // the B field is hidden in AA'XX' but still read
    retype(edited, text);
    // The typed text reaches the entries at once.
    QCOMPARE(input(entries(), name), value);
    QCOMPARE(window->Label15->text(), readout);
    // The plot is unchanged until the next command.
    QCOMPARE(plot->windowTitle(), title);
    QVERIFY(model().solution() == solution);
    // The applied parameters are those from before typing, to the bit.
    QVERIFY(sameParameters(applied(), inputs.parameters));
}

void WindowParametersTest::frequencyFollowsEveryKeystroke()
{
    QTest::mouseClick(window->PushButton1, Qt::LeftButton);
    QLineEdit *frequency = window->textfield3;
    // Each keystroke enters the frequency: 6 MHz gives 1 x 6 / 7 = 0.86.
    retype(frequency, "6");
    QCOMPARE(entries().MHZ, 6);
    QCOMPARE(window->Label15->text(), kPrefix + "0.86");
    retype(frequency, "1");
    QCOMPARE(entries().MHZ, 1);
    QCOMPARE(window->Label15->text(), kPrefix + "0.14");
    // Typing 2 after the 1 makes 12 MHz, 12 / 7 = 1.7; the 0 then makes 120, 17.
    QTest::keyClick(frequency, Qt::Key_2);
    QCOMPARE(entries().MHZ, 12);
    QCOMPARE(window->Label15->text(), kPrefix + "1.7");
    QTest::keyClick(frequency, Qt::Key_0);
    QCOMPARE(entries().MHZ, 120);
    QCOMPARE(window->Label15->text(), kPrefix + "17");
    // Still the 60 MHz the AB command applied.
    QCOMPARE(applied().MHZ, 60);
}

void WindowParametersTest::closingStoresTheFields()
{
    // AA'XX', whose arrangement the closing window has to remember.
    QTest::mouseClick(window->PushButton3, Qt::LeftButton);
    // 75.9 MHz enters as the truncated 75.
    retype(window->textfield3, "75.9");
    retype(window->textfield4, "12");
    // setText, not keystrokes: the close itself must read this field.
    window->textfield2->setText(QStringLiteral("8"));
    Module1::Parameters typed = entries();
    // J zeroed in the entries, so only reading the field on close can give the 8 checked below.
    typed.JCOUPLE = 0;
    model().setEntries(typed);
    const auto solution = model().solution();
    // close returns true: the window accepts being closed.
    QVERIFY(window->close());
    // The window deletes itself on close via a posted deferred delete; this delivers it now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!plot->hasParameters());
    // J and the frequency wait in the entries for the next parameter window;
    // the scan width is applied.
    QCOMPARE(entries().MHZ, 75);
    QCOMPARE(entries().JCOUPLE, 8.0f);
    QCOMPARE(applied().MHZ, 60);
    QCOMPARE(applied().JCOUPLE, 7.0f);
    QCOMPARE(model().document().inputs.scanWidth, 12.0f);
    // Closing solves nothing again.
    QVERIFY(model().solution() == solution);
}

// A fresh window shows the document: its system's arrangement and prefix,
// its line width, and the values typed before.
void WindowParametersTest::freshWindowAfterClosing()
{
    QTest::mouseClick(window->PushButton4, Qt::LeftButton);
    // Line width 50 applies at once; frequency 90 only enters.
    window->Slider1->setValue(50);
    retype(window->textfield3, "90");
    // QPointer becomes null when the window is deleted, which shows when it is really gone.
    QPointer<Ui::WindowParameters> old = window;
    QVERIFY(window->close());
    // Closed but not yet deleted: a reference now already gets a fresh one,
    // not the window on its way out.
    QVERIFY(!plot->hasParameters());
    // While the old window waits for deletion, parameters() already builds a fresh one.
    QPointer<Ui::WindowParameters> fresh = &plot->parameters();
    QVERIFY(fresh != old);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    QVERIFY(!fresh.isNull());
    // The fresh window is closed and deleted too, so the next one shows what the document kept
    // across two closes.
    QVERIFY(fresh->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!plot->hasParameters());

    // A third window, shown, carrying the ABX arrangement, the typed 90 MHz and the width 50.
    window = &plot->parameters();
    QVERIFY(window->isVisible());
    QCOMPARE(window->textfield3->text(), QStringLiteral("90"));
    QCOMPARE(window->Slider1->value(), 50);
    QCOMPARE(model().document().inputs.lineWidth, 50);
    QVERIFY(window->PushButton4->isDefault());
    QVERIFY(!window->PushButton1->isDefault());
    QCOMPARE(window->Label4->text(), QStringLiteral("AB Coupling Constant (Hz)"));
    const QStringList abx = {"Label11", "Label13", "Label14", "TextField6", "TextField7", "textfield8", "textfield9"};
    for (const QString &name : kSwitched)
        QVERIFY2(!control(name)->isHidden() == abx.contains(name), qPrintable(name));
    QCOMPARE(window->Label15->text(), kPrefixABX + "13");  // 1 x 90 / 7
}

void WindowParametersTest::hintFollowsActivation()
{
    QWidget other;
    other.show();
    const auto hints = [&] {
        QStringList shown;
        for (const char *name : {"Label17", "Label18", "Label19", "Label21"})
            if (!control(name)->isHidden())
                shown << name;
        return shown;
    };
    // The active window shows the hint under its default button, here AB's.
    QApplication::setActiveWindow(window);
    QCOMPARE(hints(), QStringList{"Label17"});
    QApplication::setActiveWindow(&other);
    // Inactive, it shows no hint.
    QCOMPARE(hints(), QStringList{});
    // A command shows its hint even while the window is inactive.
    QTest::mouseClick(window->PushButton3, Qt::LeftButton);  // shown even while inactive
    QCOMPARE(hints(), QStringList{"Label19"});
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(window);
    // After activation the hint is the current default's, AA'XX', not the designed AB.
    QCOMPARE(hints(), QStringList{"Label19"});
}

void WindowParametersTest::germanDesktopReadsPointAndComma()
{
    // A locale that writes the decimal mark as a comma; cleanup resets it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Module1::Parameters typed = entries();
    typed.JCOUPLE = 7.5f;
    model().setEntries(typed);
    reopen();
    // The field still shows a point, not the German comma.
    QCOMPARE(window->textfield2->text(), QStringLiteral("7.5"));
    retype(window->textfield2, "3.5");
    QCOMPARE(entries().JCOUPLE, 3.5f);
    // Both marks are read, as in any locale.
    retype(window->textfield2, "3,25");
    QCOMPARE(entries().JCOUPLE, 3.25f);
    // readNumber and singleText do not follow the default locale.
    QCOMPARE(Ui::readNumber(u"7.5"), 7.5);
    QCOMPARE(Ui::singleText(7.5f), QStringLiteral("7.5"));
}

void WindowParametersTest::fieldsMarkWhatTheyCannotRead_data()
{
    QTest::addColumn<QString>("text");
    // Each row: a text typed into the J field and the tooltip note it gets; no note means no mark.
    QTest::addColumn<QString>("note");  // empty: not marked
    QTest::newRow("number") << "7"
                            << "";
    QTest::newRow("decimal comma") << "1,5"
                                   << "";
    // Blanks around a number are not marked.
    QTest::newRow("white space around") << " 7.5 "
                                        << "";
    QTest::newRow("with a unit") << "7 Hz"
                                 << "read as 7: the rest is ignored";
    QTest::newRow("two commas") << "1,5,3"
                                << "read as 1.5: the rest is ignored";
    QTest::newRow("letters") << "abc"
                             << "not a number: read as 0";
    QTest::newRow("a half") << "\u00bd"
                            << "not a number: read as 0";
    QTest::newRow("empty") << ""
                           << "empty: read as 0";
}

// A field whose text is not wholly a number is marked and says how it is
// read; the value it gives is the lenient reading, as before.
void WindowParametersTest::fieldsMarkWhatTheyCannotRead()
{
    QFETCH(QString, text);
    QFETCH(QString, note);
    QLineEdit *field = window->textfield2;
    retype(field, text);
    QCOMPARE(field->text(), text);
    // The value entered is the lenient reading, marked or not.
    QCOMPARE(entries().JCOUPLE, Ui::readSingle(text));
    // A mark is any background other than the designed white.
    QCOMPARE(field->palette().color(QPalette::Base) != QColor(Qt::white), !note.isEmpty());
    QCOMPARE(field->toolTip(), note);
    // Retyping a plain number removes the mark and the note.
    retype(field, QStringLiteral("7"));
    QCOMPARE(field->palette().color(QPalette::Base), QColor(Qt::white));
    QVERIFY(field->toolTip().isEmpty());
}

void WindowParametersTest::valuesThatGiveNoSpectrumAreNamed_data()
{
    // Each row: a field, a text for which no spectrum is drawn, the note its tooltip ends with,
    // and the message shown after the command.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("note");     // the field's tooltip
    QTest::addColumn<QString>("problem");  // under the readout once drawn
    QTest::newRow("0 MHz") << "textfield3" << "0" << "the spectrometer frequency must be above 0 MHz"
                           << "No spectrum: the spectrometer frequency must be above 0 MHz.";
    QTest::newRow("-60 MHz") << "textfield3" << "-60" << "the spectrometer frequency must be above 0 MHz"
                             << "No spectrum: the spectrometer frequency must be above 0 MHz.";
    QTest::newRow("a shift of 1e30 ppm") << "textfield1" << "1e30" << "no proton absorbs beyond 1000 ppm"
                                         << "No spectrum in view: a shift lies beyond 1000 ppm.";
}

// The designed drawing stays; the window says in words what is wrong, at the
// field as it is typed and under the readout once the command has run.
void WindowParametersTest::valuesThatGiveNoSpectrumAreNamed()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, note);
    QFETCH(QString, problem);
    auto *edit = window->findChild<QLineEdit *>(field);
    retype(edit, text);
    QVERIFY(edit->palette().color(QPalette::Base) != QColor(Qt::white));
    // The tooltip may begin with the field's own description, so only its end is compared.
    QVERIFY2(edit->toolTip().endsWith(note), qPrintable(edit->toolTip()));
    // Nothing is shown under the readout before a command has run.
    QVERIFY(window->Label23->text().isEmpty());
    QTest::mouseClick(window->PushButton1, Qt::LeftButton);
    QCOMPARE(window->Label23->text(), problem);
    // The message is drawn in a colour other than the readout's.
    QVERIFY(window->Label23->palette().color(QPalette::WindowText) !=
            window->Label15->palette().color(QPalette::WindowText));

    // A valid value again: 60 for the frequency, 1 for the shift.
    retype(edit, field == QStringLiteral("textfield3") ? QStringLiteral("60") : QStringLiteral("1"));
    QCOMPARE(edit->palette().color(QPalette::Base), QColor(Qt::white));
    QTest::mouseClick(window->PushButton1, Qt::LeftButton);
    // The next command with valid values clears the message.
    QVERIFY(window->Label23->text().isEmpty());
}

// Every field, button and slider shown has a unique, non-empty accessible
// name, for every system; the plot describes its lines.
void WindowParametersTest::screenReadersFindANameForEveryControl()
{
    // Each arrangement in turn, since each shows a different set of fields.
    for (QPushButton *system : {window->PushButton1, window->PushButton2, window->PushButton4, window->PushButton3}) {
        QTest::mouseClick(system, Qt::LeftButton);
        QStringList names;
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            // Only controls shown in the window and a user can operate are checked; labels are
            // skipped.
            if (!widget->isVisibleTo(window) ||
                !(qobject_cast<QLineEdit *>(widget) || qobject_cast<QPushButton *>(widget) ||
                  qobject_cast<QSlider *>(widget)))
                continue;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            const QString name = accessible->text(QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
            // No two controls in one arrangement share a name.
            QVERIFY2(!names.contains(name), qPrintable(name));
            names << name;
        }
        // At least nine named controls in every arrangement.
        QVERIFY(names.size() >= 9);
    }
    QTest::mouseClick(window->PushButton1, Qt::LeftButton);  // AB: four lines
    QAccessibleInterface *canvas = QAccessible::queryAccessibleInterface(plot->canvas());
    QVERIFY(!canvas->text(QAccessible::Name).isEmpty());
    const QString description = canvas->text(QAccessible::Description);
    // The plot's description names the system, frequency and line count, then lists the lines.
    QVERIFY2(description.startsWith(QStringLiteral("AB spectrum at 60 MHz, 4 lines: 2.0")), qPrintable(description));
    // One " ppm (" per line: the four AB lines.
    QCOMPARE(description.count(QStringLiteral(" ppm (")), 4);
}

void WindowParametersTest::shiftTooltipsNameTheNuclei()
{
    // ABB; A's tooltip says where the single A sits.
    QTest::mouseClick(window->PushButton2, Qt::LeftButton);  // AB2
    QVERIFY(window->textfield1->toolTip().contains(QStringLiteral("single A sits at the larger")));
    QTest::mouseClick(window->PushButton3, Qt::LeftButton);  // AA'XX'
    QCOMPARE(window->textfield1->toolTip(), QStringLiteral("Shift of A and A' (ppm)"));
    QCOMPARE(window->textfield9->toolTip(), QStringLiteral("Shift of X and X' (ppm)"));
    retype(window->textfield9, QStringLiteral("x"));
    // A note for unreadable text is added on its own line after the field's description.
    QCOMPARE(window->textfield9->toolTip(), QStringLiteral("Shift of X and X' (ppm)\nnot a number: read as 0"));
    QTest::mouseClick(window->PushButton1, Qt::LeftButton);  // AB
    QCOMPARE(window->textfield8->toolTip(), QStringLiteral("Shift of B (ppm)"));
}

// A dark desktop: the window and its texts follow it; the fields keep their
// designed black on white, a warning mark stays readable.
void WindowParametersTest::followsADarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 44));
    dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
    // Set before reopen so the new window is built under the dark palette.
    QApplication::setPalette(dark);
    reopen();
    // A marked field, so the grab includes a warning mark.
    retype(window->textfield2, QStringLiteral("7 Hz"));
    const QImage image = window->grab().toImage();
    if (const QByteArray where = qgetenv("VESMARQ_SCREENSHOTS"); !where.isEmpty())
        image.save(QString::fromLocal8Bit(where) + QStringLiteral("/parameters-dark.png"));
    // Restored at once after the grab, so later checks and tests see the usual palette.
    QApplication::setPalette(QPalette());
    // A pixel near the corner shows the window's background.
    QVERIFY(qGray(image.pixel(5, 5)) < 80);  // the window's background
    QCOMPARE(window->Label1->palette().color(QPalette::WindowText), QColor(235, 235, 235));
    // The fields keep white even under the dark palette.
    QCOMPARE(window->textfield1->palette().color(QPalette::Base), QColor(Qt::white));
    // Rebuilds the window under the restored palette.
    reopen();
}

// Creates the application object the widgets need and runs every test slot of
// WindowParametersTest.
QTEST_MAIN(WindowParametersTest)
#include "windowparameters_test.moc"
