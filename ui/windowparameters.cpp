#include "ui/coretexts.h"
#include "ui/windowparameters.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QScopedValueRollback>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>

#include "plot/renderer.h"
#include "plot/scene.h"
#include "simulation/exact.h"
#include "simulation/module1.h"
#include "simulation/systems.h"
#include "ui/documentmodel.h"
#include "ui/fieldcolours.h"
#include "ui/numbers.h"
#include "ui/sweep.h"
#include "ui/window1.h"

namespace Ui {
namespace {

// The simulation's captions and hints, in the reader's language.
QString text(std::string_view utf8) { return coreText(utf8); }

QString hintText() { return text(Module1::kSystems[0].hint); }
QString couplingCaption() { return QCoreApplication::translate("Ui::WindowParameters", "Coupling constant (Hz)?"); }

// Why a value read from a field gives no spectrum, or "".
QString valueNote(const QLineEdit *field, double value)
{
    const QString name = field->objectName();
    if (name == QStringLiteral("textfield3") && !(value > 0))
        return QCoreApplication::translate("Ui::WindowParameters", "the spectrometer frequency must be above 0 MHz");
    if (name == QStringLiteral("textfield4") && !(value > 0))
        return QCoreApplication::translate("Ui::WindowParameters", "the scan width must be above 0 ppm");
    const bool shift = name == QStringLiteral("textfield1") || name == QStringLiteral("textfield8") ||
                       name == QStringLiteral("textfield9");
    if (shift && std::fabs(value) > Doc::kFarShift)
        return QCoreApplication::translate("Ui::WindowParameters", "no proton absorbs beyond %1 ppm").arg(Doc::kFarShift);
    return {};
}

QString readingNote(const QLineEdit *field)
{
    const NumberReading reading = readField(field->text());
    const bool whole = field->objectName() == QStringLiteral("textfield3");
    const QString value = whole ? integerText(toInteger(reading.value)) : singleText(toSingle(reading.value));
    switch (reading.kind) {
        case NumberReading::Number:
            return valueNote(field, whole ? static_cast<double>(toInteger(reading.value))
                                          : static_cast<double>(toSingle(reading.value)));
        case NumberReading::Partial:
            return QCoreApplication::translate("Ui::WindowParameters", "read as %1: the rest is ignored").arg(value);
        case NumberReading::NotANumber:
            return QCoreApplication::translate("Ui::WindowParameters", "not a number: read as 0");
        case NumberReading::Empty:
            break;
    }
    return QCoreApplication::translate("Ui::WindowParameters", "empty: read as 0");
}

// How a label lays out its text.
enum class Kind {
    Caption,    // one line, vertically centred
    MultiLine,  // wraps, top-aligned, shows whole lines only
};

QLabel *makeLabel(QWidget *parent, const char *name, int left, int top, int width, int height, const QString &text,
                  Kind kind, Qt::Alignment horizontal = Qt::AlignLeft, bool visible = true)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(left, top, width, height);
    label->setTextFormat(Qt::PlainText);
    if (kind == Kind::MultiLine) {
        label->setWordWrap(true);
        label->setAlignment(horizontal | Qt::AlignTop);
    } else {
        label->setAlignment(horizontal | Qt::AlignVCenter);
    }
    label->setVisible(visible);
    return label;
}

QLineEdit *makeField(QWidget *parent, const char *name, int left, int top, bool visible = true)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(left, top, 80, 22);
    colourField(*field, false);
    field->setVisible(visible);
    return field;
}

// The desktop's style, with a focused button marked by a dashed frame inside
// it, so that the button the keyboard is on never looks like the default
// button (the one Return presses), which the style marks with its border.
class FocusMarkStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_PushButton || !(option->state & State_HasFocus))
            return;
        painter->save();
        QPen pen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(3.5, 3.5, -4.5, -4.5));
        painter->restore();
    }
    // A focused slider is framed in the highlight colour (Fusion marks
    // nothing on a slider, so the arrow keys' target would be unseen).
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override
    {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control != CC_Slider || !(option->state & State_HasFocus))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(option->palette.color(QPalette::Highlight), 1.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(option->rect).adjusted(1, 1, -1, -1), 3, 3);
        painter->restore();
    }
};

QPushButton *makeButton(QWidget *parent, const char *name, int left, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, 272, 60, 20);
    // Only the button a command made the default one answers Return/Enter,
    // whichever control has the focus.
    button->setAutoDefault(false);
    return button;
}

// The largest font, not above the given one, for which fits() holds, found
// in small steps downwards. The layout is fixed in pixels: a desktop whose
// default font is larger than the one the window was laid out for gets
// smaller text rather than clipped text.
QFont shrunk(QFont font, const std::function<bool(const QFont &)> &fits)
{
    for (int step = 0; step < 60 && !fits(font); ++step) {
        if (font.pixelSize() > 0) {
            if (font.pixelSize() <= 7)
                break;
            font.setPixelSize(font.pixelSize() - 1);
        } else {
            if (font.pointSizeF() <= 5.5)
                break;
            font.setPointSizeF(font.pointSizeF() - 0.25);
        }
    }
    return font;
}

QFont bolded(QFont font)
{
    font.setBold(true);
    return font;
}

// Whether texts fit their controls across (Width) and down (Height).
// A wrapping text that needs more lines than its label holds (wrap) gains
// from either.
struct Room {
    bool width = true;
    bool height = true;
    bool wrap = true;
    bool fits() const { return width && height && wrap; }
    Room &operator&=(const Room &other)
    {
        width = width && other.width;
        height = height && other.height;
        wrap = wrap && other.wrap;
        return *this;
    }
};

// One line in a label: every caption it can show fits its width and height.
Room captionRoom(const QLabel *label, const QFont &font, std::initializer_list<QString> captions)
{
    const QFontMetricsF metrics(font);
    const QRect area = label->contentsRect();
    return {std::all_of(captions.begin(), captions.end(),
                        [&](const QString &text) { return metrics.horizontalAdvance(text) <= area.width(); }),
            metrics.height() <= area.height()};
}

// The lines of a multi-line label meant to be read: one per 20 pixels of its
// designed height. What lies below them (a trailing line of Label5) stays
// unseen however tall the label grows.
int linesShown(const QLabel *label, double down)
{
    return std::max(1, static_cast<int>(std::lround(label->height() / down)) / 20);
}

// The text meant to be read: its designed lines.
QString shownText(const QLabel *label, double down)
{
    return label->text().split(QLatin1Char('\n')).mid(0, linesShown(label, down)).join(QLatin1Char('\n'));
}

// The lines meant to be read fit the label's height, however they wrap.
Room multiLineRoom(const QLabel *label, const QFont &font, double down)
{
    const QFontMetricsF metrics(font);
    const QRectF used = metrics.boundingRect(QRectF(0, 0, label->width(), 1e6),
                                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, shownText(label, down));
    if (used.height() <= label->height())
        return {};
    // Wrapped into more lines than designed: wider or taller; else taller.
    if (std::floor(used.height() / metrics.lineSpacing() + 0.5) > linesShown(label, down))
        return {true, true, false};
    return {true, false, true};
}

// A multi-line label draws its lines meant to be read, whole: its contents
// end below the last of them that fits completely, and anything further is
// clipped away.
void showWholeLines(QLabel *label, double down)
{
    const int spacing = std::max(1, label->fontMetrics().lineSpacing());
    const QRect used = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 1 << 20),
                                                          Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                                          shownText(label, down));
    const int whole = std::clamp(label->height() / spacing, 1, std::max(1, (used.height() + spacing / 2) / spacing));
    label->setContentsMargins(0, 0, 0, std::max(0, label->height() - whole * spacing));
}

Room buttonRoom(const QPushButton *button, const QFont &font)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // A menu button draws its arrow inside the contents.
    const int arrow = button->menu() ? button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button) : 0;
    const QRect area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QFontMetricsF metrics(font);
    return {metrics.horizontalAdvance(button->text()) <= area.width() - 2 - arrow, metrics.height() <= area.height()};
}

Room fieldRoom(const QLineEdit *field, const QFont &font)
{
    const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
    return {true, QFontMetricsF(font).height() + 2 + 2 * frame <= field->height()};
}

// The hints' font: 8 pt beside the designed 9 pt text, as much smaller
// beside a larger one.
QFont hintFont(QFont font)
{
    if (font.pointSizeF() > 9)
        font.setPointSizeF(font.pointSizeF() * 8 / 9);
    else if (font.pointSizeF() > 8)
        font.setPointSizeF(8);
    else if (font.pixelSize() > 12)
        font.setPixelSize(font.pixelSize() * 8 / 9);
    else if (font.pixelSize() > 11)
        font.setPixelSize(11);
    return font;
}

}  // namespace

QPoint parametersPosition(const QRect &plotFrame, int menuBarBottom, const QSize &ownFrame, const QRect &screen)
{
    constexpr int gap = 10;
    const int top = std::clamp(plotFrame.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - ownFrame.height()));
    if (plotFrame.right() + 1 + gap + ownFrame.width() <= screen.right() + 1)
        return {plotFrame.right() + 1 + gap, top};
    if (plotFrame.left() - gap - ownFrame.width() >= screen.left())
        return {plotFrame.left() - gap - ownFrame.width(), top};
    // No room beside it: over the plot's right part, below its menu bar.
    const int left = std::max(screen.left(), screen.right() + 1 - ownFrame.width());
    return {left, std::max(top, menuBarBottom + gap)};
}

QPoint besidePosition(const QRect &plotFrame, int menuBarBottom, const QSize &ownFrame, const QRect &screen,
                      const QRect &taken)
{
    constexpr int gap = 10;
    const QPoint first = parametersPosition(plotFrame, menuBarBottom, ownFrame, screen);
    if (taken.isNull() || !QRect(first, ownFrame).intersects(taken))
        return first;
    const QPoint left(plotFrame.left() - gap - ownFrame.width(), first.y());
    const QPoint right(plotFrame.right() + 1 + gap, first.y());
    for (const QPoint &side : {left, right})
        if (screen.contains(QRect(side, ownFrame)) && !QRect(side, ownFrame).intersects(taken))
            return side;
    const QPoint below(taken.left(), taken.bottom() + 1 + gap);
    if (screen.contains(QRect(below, ownFrame)))
        return below;
    return first;
}

WindowParameters::WindowParameters(Window1 &plot) : QDialog(&plot), plot_(plot), model_(plot.model())
{
    setObjectName(QStringLiteral("WindowParameters"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(model_.titled(tr("Parameters")));
    // A dialog owned by the plot window stays above it; it is not modal.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setModal(false);
    setFixedSize(kDesignWidth, kDesignHeight);

    makeUpperControls();
    makeLowerControls();
    makeShapeControls();
    makeFieldControls();
    makeMenuButton();
    styleControls();
    connectHandlers();
    Event_Opening();
}

// The controls at their designed places, in the order of the keyboard focus.
void WindowParameters::makeUpperControls()
{
    Label1 = makeLabel(this, "Label1", 10, 5, 460, 20,
                       tr("Chemical shifts for proton magnetic resonance range over about 12 ppm."),
                       Kind::MultiLine);
    PushButton1 = makeButton(this, "PushButton1", 213, QStringLiteral("AB"));
    PushButton1->setDefault(true);
    PushButton2 = makeButton(this, "PushButton2", 278, QStringLiteral("ABB"));
    Label2 = makeLabel(this, "Label2", 0, 39, 165, 20, tr("Chemical shifts (ppm)?"), Kind::Caption,
                       Qt::AlignRight);
    PushButton3 = makeButton(this, "PushButton3", 405, QStringLiteral("AA'XX'"));
    textfield1 = makeField(this, "textfield1", 167, 39);
    textfield2 = makeField(this, "textfield2", 252, 104);
    textfield3 = makeField(this, "textfield3", 252, 178);
    Label4 = makeLabel(this, "Label4", 10, 104, 230, 20, couplingCaption(), Kind::Caption, Qt::AlignRight);
    textfield4 = makeField(this, "textfield4", 252, 234);
    TextField5 = makeField(this, "TextField5", 389, 62, false);
    Label5 = makeLabel(this, "Label5", 10, 140, 457, 40,
                       tr("Depending on the magnetic field, NMR spectrometers \n"
                                      "operate from 40 to 1200 MHz to achieve resonance.\n."),
                       Kind::MultiLine);
    TextField6 = makeField(this, "TextField6", 389, 85, false);
    Label3 = makeLabel(this, "Label3", 10, 65, 340, 40,
                       tr("Proton proton coupling constants rarely exceed 20 Hz. \n"
                                      "Normal H-C-C-H coupling is 7 Hz."),
                       Kind::MultiLine);
    TextField7 = makeField(this, "TextField7", 389, 108, false);
    Label6 = makeLabel(this, "Label6", 10, 178, 230, 20, tr("Instrument Frequency (MHz)?"), Kind::Caption,
                       Qt::AlignRight);
    Label8 = makeLabel(this, "Label8", 10, 234, 230, 20, tr("Spectral scan width (ppm)?"), Kind::Caption,
                       Qt::AlignRight);
    Label9 = makeLabel(this, "Label9", 10, 212, 460, 20,
                       tr("The width chosen should include the highest chemical shift."), Kind::MultiLine);
    Label10 = makeLabel(this, "Label10", 10, 266, 201, 40,
                        tr("Press a button (or press return) \nto update the plot."), Kind::MultiLine);
    Label11 = makeLabel(this, "Label11", 351, 20, 113, 21, tr("Assumed large:"), Kind::Caption,
                        Qt::AlignLeft, false);
    Label12 = makeLabel(this, "Label12", 358, 64, 30, 20, QStringLiteral("AA'"), Kind::Caption, Qt::AlignRight, false);
    Label14 =
        makeLabel(this, "Label14", 333, 110, 55, 20, QStringLiteral("AX'=A'X"), Kind::Caption, Qt::AlignRight, false);
    Label13 = makeLabel(this, "Label13", 358, 87, 30, 20, QStringLiteral("XX'"), Kind::Caption, Qt::AlignRight, false);
    Label15 = makeLabel(this, "Label15", 371, 177, 100, 20, QStringLiteral("\u2206v/J ="), Kind::Caption);
}

void WindowParameters::makeLowerControls()
{
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setGeometry(151, 357, 309, 23);
    Slider1->setRange(0, 100);
    Slider1->setValue(0);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(20);
    Slider1->setTickPosition(QSlider::NoTicks);
    Slider1->setTracking(true);  // the plot follows the thumb while it is dragged
    Label16 =
        makeLabel(this, "Label16", 20, 352, 119, 20, tr("Line width?"), Kind::Caption, Qt::AlignRight);
    Label17 = makeLabel(this, "Label17", 189, 294, 109, 15, hintText(), Kind::Caption, Qt::AlignHCenter, false);
    Label18 = makeLabel(this, "Label18", 254, 294, 109, 15, hintText(), Kind::Caption, Qt::AlignHCenter, false);
    Label19 = makeLabel(this, "Label19", 379, 294, 109, 15, hintText(), Kind::Caption, Qt::AlignHCenter, false);
    Label20 = makeLabel(this, "Label20", 10, 312, 450, 40,
                        tr("Line widths in real spectra are inversely related to the lifetime of the "
                                       "excited state due to the Heisenberg uncertainty principle."),
                        Kind::MultiLine);
    PushButton4 = makeButton(this, "PushButton4", 341, QStringLiteral("ABX"));
    Label21 = makeLabel(this, "Label21", 317, 294, 109, 15, hintText(), Kind::Caption, Qt::AlignHCenter, false);
    textfield8 = makeField(this, "textfield8", 262, 39);
    textfield9 = makeField(this, "textfield9", 357, 39, false);
    Label22 = makeLabel(this, "Label22", 151, 380, 309, 16, QString(), Kind::Caption, Qt::AlignHCenter);
    Label23 = makeLabel(this, "Label23", 10, 396, 460, 16, QString(), Kind::Caption, Qt::AlignHCenter);

}

void WindowParameters::makeFieldControls()
{
    FieldSlider = new QSlider(Qt::Horizontal, this);
    FieldSlider->setObjectName(QStringLiteral("FieldSlider"));
    FieldSlider->setGeometry(338, 235, 76, 20);
    FieldSlider->setRange(0, kSweepSteps);
    FieldSlider->setSingleStep(5);
    FieldSlider->setPageStep(100);
    FieldSlider->setTracking(true);
    FieldSlider->setToolTip(tr("Sweep the field: %1 to %2 MHz").arg(kSweepLowMHz).arg(kSweepHighMHz));
    FieldValue = makeLabel(this, "FieldValue", 416, 235, 62, 20, QString(), Kind::Caption);
    FieldSlider->setValue(sweepPosition(model_.document().inputs.parameters.MHZ));
    FieldValue->setText(QStringLiteral("%1 MHz").arg(model_.document().inputs.parameters.MHZ));
}

void WindowParameters::makeMenuButton()
{
    // Out of the Tab chain, as a menu bar is; it keeps the designed layout.
    MenuButton = new QPushButton(tr("&Menu"), this);
    MenuButton->setObjectName(QStringLiteral("MenuButton"));
    MenuButton->setGeometry(10, 377, 72, 19);
    MenuButton->setAutoDefault(false);
    MenuButton->setFocusPolicy(Qt::NoFocus);
    MenuButton->setMenu(plot_.documentMenu(MenuButton));
    MenuButton->setToolTip(tr("The plot window's menus (Alt+F, Alt+E, Alt+V, Alt+T)"));
    plot_.shareMenus(*this, MenuButton);
}

void WindowParameters::showField()
{
    // The thumb the user holds stays where it is held: the document follows
    // it a frame late.
    const std::int64_t mhz = model_.document().inputs.parameters.MHZ;
    if (FieldSlider->isSliderDown() || sweepMHz(FieldSlider->value()) == mhz)
        return;
    const QSignalBlocker blocker(FieldSlider);
    FieldSlider->setValue(sweepPosition(mhz));
    FieldValue->setText(QStringLiteral("%1 MHz").arg(mhz));
}

void WindowParameters::makeShapeControls()
{
    WidthHz = new QDoubleSpinBox(this);
    WidthHz->setObjectName(QStringLiteral("WidthHz"));
    WidthHz->setGeometry(151, 355, 110, 24);
    WidthHz->setRange(Doc::kMinWidthHz, Doc::kMaxWidthHz);
    WidthHz->setDecimals(2);
    WidthHz->setSingleStep(0.1);
    WidthHz->setSuffix(QStringLiteral(" Hz"));
    WidthHz->setKeyboardTracking(false);  // the plot follows a finished number, not each digit
    WidthHz->setToolTip(tr("Full width at half height, 0.01 to 100 Hz"));
    Label24 = makeLabel(this, "Label24", 270, 357, 60, 20, tr("L. mix?"), Kind::Caption, Qt::AlignRight);
    VoigtMix = new QDoubleSpinBox(this);
    VoigtMix->setObjectName(QStringLiteral("VoigtMix"));
    VoigtMix->setGeometry(335, 355, 80, 24);
    VoigtMix->setRange(0, 1);
    VoigtMix->setDecimals(2);
    VoigtMix->setSingleStep(0.05);
    VoigtMix->setKeyboardTracking(false);
    VoigtMix->setToolTip(tr("The Lorentzian fraction of the pseudo-Voigt, 0 to 1"));
    for (QWidget *widget : std::initializer_list<QWidget *>{WidthHz, Label24, VoigtMix})
        widget->hide();
}

void WindowParameters::showLineShape()
{
    const Doc::Inputs &inputs = model_.document().inputs;
    const bool physical = inputs.lineShape != Doc::LineShape::Designed;
    const bool voigt = inputs.lineShape == Doc::LineShape::PseudoVoigt;
    {
        const QSignalBlocker widthBlocker(WidthHz);
        const QSignalBlocker mixBlocker(VoigtMix);
        WidthHz->setValue(inputs.widthHz);
        VoigtMix->setValue(inputs.voigtMix);
    }
    Slider1->setVisible(!physical);
    WidthHz->setVisible(physical);
    Label24->setVisible(voigt);
    VoigtMix->setVisible(voigt);
    Label16->setText(physical ? tr("Width (Hz)?") : tr("Line width?"));
}

void WindowParameters::styleControls()
{
    auto *focusStyle = new FocusMarkStyle(QApplication::style()->name());
    focusStyle->setParent(this);
    for (QPushButton *button : {PushButton1, PushButton2, PushButton3, PushButton4})
        button->setStyle(focusStyle);
    Slider1->setStyle(focusStyle);
    FieldSlider->setStyle(focusStyle);
    if (darkDesktop()) {
        // Fusion outlines the groove and the handle in shades darker than
        // the window: on a dark desktop they would all but vanish.
        for (QSlider *slider : {Slider1, FieldSlider}) {
            QPalette palette = slider->palette();
            palette.setColor(QPalette::Window, palette.color(QPalette::Window).lighter(260));
            palette.setColor(QPalette::Button, palette.color(QPalette::Button).lighter(220));
            slider->setPalette(palette);
        }
    }

    // Indexed by Module1::SpinSystem.
    systemControls_ = {{{PushButton1, Label17}, {PushButton2, Label18}, {PushButton4, Label21}, {PushButton3, Label19}}};

    QPalette red = Label11->palette();
    red.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    Label11->setPalette(red);
    for (QObject *child : children())
        if (auto *widget = qobject_cast<QWidget *>(child))
            designGeometry_.emplace_back(widget, widget->geometry());
    fitFonts();

    // The keyboard goes through the controls in reading order: top to
    // bottom, left to right.
    const QList<QWidget *> focusOrder = {textfield1,  textfield8,  textfield9,  TextField5,  TextField6,
                                         textfield2,  TextField7,  textfield3,  textfield4,  FieldSlider,
                                         PushButton1, PushButton2, PushButton4, PushButton3, Slider1,
                                         WidthHz,     VoigtMix};
    for (qsizetype k = 1; k < focusOrder.size(); ++k)
        setTabOrder(focusOrder[k - 1], focusOrder[k]);

}

void WindowParameters::connectHandlers()
{
    connect(PushButton1, &QPushButton::clicked, this, &WindowParameters::PushButton1_Pressed);
    connect(textfield1, &QLineEdit::textChanged, this, &WindowParameters::textfield1_TextChanged);
    connect(PushButton2, &QPushButton::clicked, this, &WindowParameters::PushButton2_Pressed);
    connect(textfield3, &QLineEdit::textChanged, this, &WindowParameters::textfield3_TextChanged);
    connect(textfield2, &QLineEdit::textChanged, this, &WindowParameters::textfield2_TextChanged);
    connect(PushButton3, &QPushButton::clicked, this, &WindowParameters::PushButton3_Pressed);
    connect(Slider1, &QSlider::valueChanged, this, &WindowParameters::Slider1_ValueChanged);
    connect(FieldSlider, &QSlider::valueChanged, this, [this](int position) {
        FieldValue->setText(QStringLiteral("%1 MHz").arg(sweepMHz(position)));
        plot_.sweep().request(sweepMHz(position));
    });
    connect(WidthHz, &QDoubleSpinBox::valueChanged, &model_, &DocumentModel::setWidthHz);
    connect(VoigtMix, &QDoubleSpinBox::valueChanged, &model_, &DocumentModel::setVoigtMix);
    connect(PushButton4, &QPushButton::clicked, this, &WindowParameters::PushButton4_Pressed);
    connect(textfield8, &QLineEdit::textChanged, this, &WindowParameters::textfield8_TextChanged);
    connect(textfield9, &QLineEdit::textChanged, this, &WindowParameters::textfield9_TextChanged);
    for (QLineEdit *field : {textfield1, textfield8, textfield9, textfield2, textfield3, textfield4, TextField5,
                             TextField6, TextField7})
        connect(field, &QLineEdit::textChanged, this, [this, field] { checkField(field); });

    connect(&model_, &DocumentModel::changed, this, &WindowParameters::follow);
    connect(&plot_, &Window1::canvasResized, this, &WindowParameters::updateLineWidth);
    connect(&plot_, &Window1::placed, this, [this] {
        // A window manager places the plot window only once it is shown, and
        // may move it then: follow it until the user has had a moment with
        // both.
        if (followPlotUntil_.isValid() && followPlotUntil_.elapsed() < 3000)
            placeBesidePlot();
    });
}

WindowParameters::~WindowParameters() = default;

QSizeF parametersScale(const QSizeF &wanted, const QSize &design, const QSize &frame, const QRect &screen)
{
    // The frame around the window, and a little room, stay on the screen.
    const double across = (screen.width() - frame.width()) / static_cast<double>(design.width());
    const double down = (screen.height() - frame.height()) / static_cast<double>(design.height());
    return {std::max(1.0, std::min(wanted.width(), across)), std::max(1.0, std::min(wanted.height(), down))};
}

void WindowParameters::scaleLayout(const QSizeF &scale)
{
    const auto across = [&scale](int v) { return static_cast<int>(std::lround(v * scale.width())); };
    const auto down = [&scale](int v) { return static_cast<int>(std::lround(v * scale.height())); };
    for (const auto &[widget, design] : designGeometry_)
        widget->setGeometry(across(design.x()), down(design.y()), across(design.width()), down(design.height()));
    setFixedSize(across(kDesignWidth), down(kDesignHeight));
    scale_ = scale;
}

void WindowParameters::fitFonts()
{
    // One font for the whole window (bold for the row captions): the
    // desktop's. Where some text does not fit its control at the designed
    // size, the window grows, across or down as the text needs, in steps of
    // 5 %, until every text fits; only past twice the size, or past the
    // screen, does the text shrink.
    const QList<QLabel *> captions = {Label2, Label6, Label8, Label16, Label11};
    const QList<QLabel *> multiLine = {Label1, Label3, Label5, Label9, Label10, Label20};
    const QList<QPushButton *> buttons = {PushButton1, PushButton2, PushButton3, PushButton4, MenuButton};
    const QList<QLineEdit *> fields = {textfield1, textfield2, textfield3, textfield4, TextField5,
                                       TextField6, TextField7, textfield8, textfield9};
    // The hint under the rightmost button reaches past the window's right
    // edge, so the text must fit, centred, in the part of it inside the window.
    const auto hintRoom = [this](const QFont &font) {
        const QFontMetricsF metrics(font);
        const QRect area = Label19->geometry();
        const int inside = 2 * std::min(area.width() / 2, width() - area.center().x() - 1);
        return Room{metrics.horizontalAdvance(hintText()) <= inside, metrics.height() <= area.height()};
    };
    const auto room = [&](const QFont &font) {
        const QFont bold = bolded(font);
        Room all;
        for (QLabel *label : captions)
            all &= captionRoom(label, bold, {label->text()});
        all &= captionRoom(Label4, bold,
                           {couplingCaption(), text(Module1::systemInfo(Module1::SpinSystem::AB).couplingCaption),
                            text(Module1::systemInfo(Module1::SpinSystem::AAXX).couplingCaption)});
        all &= captionRoom(Label12, font, {QStringLiteral("AA'")});
        all &= captionRoom(Label13, font, {QStringLiteral("XX'"), QStringLiteral("AX")});
        all &= captionRoom(Label14, font, {QStringLiteral("AX'=A'X"), QStringLiteral("BX")});
        all &= captionRoom(Label15, font,
                           {text(Module1::systemInfo(Module1::SpinSystem::ABX).ratioPrefix) + QStringLiteral("99")});
        for (QLabel *label : multiLine)
            all &= multiLineRoom(label, font, scale_.height());
        for (QPushButton *button : buttons)
            all &= buttonRoom(button, font);
        for (QLineEdit *field : fields)
            all &= fieldRoom(field, font);
        // The hint's height; its width is made to fit by a smaller hint.
        all.height = all.height && hintRoom(hintFont(font)).height;
        return all;
    };
    // Wrapping text grows the window the way the screen has more room.
    const QScreen *screen = plot_.screen() ? plot_.screen() : QGuiApplication::primaryScreen();
    const QSize frame(16, 2 * QFontMetrics(font()).height() + 24);
    const QSizeF most = screen ? parametersScale(QSizeF(2, 2), QSize(kDesignWidth, kDesignHeight), frame,
                                                 screen->availableGeometry())
                               : QSizeF(2, 2);
    QSizeF scale(1.0, 1.0);
    scaleLayout(scale);
    for (Room now = room(font()); !now.fits(); now = room(font())) {
        bool across = !now.width && scale.width() < 2.0;
        bool down = !now.height && scale.height() < 2.0;
        if (!now.wrap && !across && !down) {
            const bool wider = most.width() / scale.width() >= most.height() / scale.height();
            across = (wider || scale.height() >= 2.0) && scale.width() < 2.0;
            down = !across && scale.height() < 2.0;
        }
        if (!across && !down)
            break;
        scale += QSizeF(across ? 0.05 : 0, down ? 0.05 : 0);
        scaleLayout(scale);
    }
    // Never larger than the screen: there the text gets smaller instead.
    if (const QSizeF capped = QSizeF(std::min(scale.width(), most.width()), std::min(scale.height(), most.height()));
        capped != scale)
        scaleLayout(capped);
    const QFont plain = shrunk(font(), [&](const QFont &font) { return room(font).fits(); });
    setFont(plain);
    for (QLabel *label : captions)
        label->setFont(bolded(plain));
    Label4->setFont(bolded(plain));

    // The hints and readouts are smaller.
    const QFont hint = shrunk(hintFont(plain), [&](const QFont &font) { return hintRoom(font).fits(); });
    for (QLabel *label : {Label17, Label18, Label19, Label21, Label22, Label23})
        label->setFont(hint);

    for (QLabel *label : multiLine)
        showWholeLines(label, scale_.height());
}

void WindowParameters::checkField(QLineEdit *field)
{
    const QString note = readingNote(field);
    colourField(*field, !note.isEmpty());

    const Module1::SystemInfo &info = Module1::systemInfo(model_.document().inputs.system);
    QString role;
    if (field == textfield1)
        role = text(info.shiftA);
    else if (field == textfield8)
        role = text(info.shiftB);
    else if (field == textfield9)
        role = text(info.shiftX);
    if (!role.isEmpty() && !note.isEmpty())
        role += QLatin1Char('\n');
    field->setToolTip(role + note);
}

void WindowParameters::checkFields()
{
    for (QLineEdit *field : {textfield1, textfield8, textfield9, textfield2, textfield3, textfield4, TextField5,
                             TextField6, TextField7})
        checkField(field);
}

// --- Spectrum commands ---------------------------------------------------

Module1::Parameters WindowParameters::fieldsFor(Module1::SpinSystem system) const
{
    // Every field is read whether it is shown or not; the extra coupling
    // fields hold what the system's table says.
    const Module1::SystemInfo &info = Module1::systemInfo(system);
    Module1::Parameters p = model_.entries();
    p.CSA = readSingle(textfield1->text());
    p.CSB = readSingle(textfield8->text());
    p.CSX = readSingle(textfield9->text());
    p.JCOUPLE = readSingle(textfield2->text());
    p.MHZ = readInteger(textfield3->text());
    const std::array<QLineEdit *, 3> extra = {TextField5, TextField6, TextField7};
    for (std::size_t i = 0; i < extra.size(); ++i)
        if (info.extraInputs[i])
            p.*info.extraInputs[i] = readSingle(extra[i]->text());
    return p;
}

void WindowParameters::runCommand(Module1::SpinSystem system)
{
    {
        const QScopedValueRollback<bool> own(commanding_, true);
        model_.runCommand(system, fieldsFor(system), readSingle(textfield4->text()));
    }
    // A button pressed takes the focus; Return or Enter in a field leaves it
    // there, so the next digit typed goes where the user was typing.
    if (!qobject_cast<QLineEdit *>(focusWidget()))
        controlsOf(system).first->setFocus(Qt::OtherFocusReason);
}

void WindowParameters::nameControls()
{
    // What a screen reader says for each control: a short, unique name and
    // what the field holds for the system shown.
    const Module1::SystemInfo &info = Module1::systemInfo(model_.document().inputs.system);
    const auto name = [](QWidget *widget, const QString &title, std::string_view role) {
        widget->setAccessibleName(title);
        widget->setAccessibleDescription(text(role));
    };
    name(textfield1, tr("Shift of A (ppm)"), info.shiftA);
    name(textfield8, tr("Shift of B (ppm)"), info.shiftB);
    name(textfield9, tr("Shift of X (ppm)"), info.shiftX);
    name(textfield2, text(info.couplingCaption), {});
    name(textfield3, tr("Instrument frequency (MHz)"), {});
    name(textfield4, tr("Spectral scan width (ppm)"), {});
    const std::array<QLineEdit *, 3> extra = {TextField5, TextField6, TextField7};
    for (std::size_t i = 0; i < extra.size(); ++i) {
        const QString caption = text(info.extraCaptions[i]);
        name(extra[i],
             caption.isEmpty() ? tr("Further coupling %1 (Hz)").arg(i + 1)
                               : tr("Coupling constant J(%1) (Hz)").arg(caption),
             {});
    }
    name(Slider1, tr("Line width"), {});
    name(FieldSlider, tr("Field sweep (MHz)"), {});
    Label2->setBuddy(textfield1);
    Label4->setBuddy(textfield2);
    Label6->setBuddy(textfield3);
    Label8->setBuddy(textfield4);
}

void WindowParameters::arrange()
{
    // Until the first command the window keeps its designed arrangement.
    if (!model_.commanded())
        return;
    const Module1::SystemInfo &info = Module1::systemInfo(model_.document().inputs.system);
    Label4->setText(text(info.couplingCaption));
    // The system's button is the default one, with its hint; a custom system
    // has none of them.
    const bool custom = model_.document().inputs.custom.has_value();
    for (const Module1::SystemInfo &each : Module1::kSystems) {
        const auto [button, hint] = controlsOf(each.system);
        button->setDefault(!custom && each.system == info.system);
        hint->setVisible(!custom && each.system == info.system);
    }
    // A custom system's shifts and couplings are the editor's: the fields of
    // the named system stay as typed, greyed, and say where to go.
    const QString elsewhere =
        custom ? tr("The spectrum is of a spin system of your own: its shifts and couplings are set in the "
                    "Spin System Editor (Ctrl+E). A system's button here returns to that system.")
               : QString();
    const QList<QLineEdit *> named = {textfield1, textfield8, textfield9, textfield2, TextField5, TextField6, TextField7};
    for (QLineEdit *field : named)
        field->setEnabled(!custom);
    // The fields and captions of the system; a hidden caption keeps its text.
    Label11->setVisible(info.usesX);
    const std::array<QLabel *, 3> captions = {Label12, Label13, Label14};
    const std::array<QLineEdit *, 3> extra = {TextField5, TextField6, TextField7};
    for (std::size_t i = 0; i < extra.size(); ++i) {
        captions[i]->setVisible(info.extraShown[i]);
        if (info.extraShown[i])
            captions[i]->setText(text(info.extraCaptions[i]));
        extra[i]->setVisible(info.extraShown[i]);
    }
    textfield8->setVisible(info.usesB);
    textfield9->setVisible(info.usesX);
    checkFields();  // the shift fields' tooltips name the system's nuclei
    if (custom)
        for (QLineEdit *field : named)
            field->setToolTip(elsewhere);
}

std::pair<QPushButton *, QLabel *> WindowParameters::controlsOf(Module1::SpinSystem system) const
{
    return systemControls_[static_cast<std::size_t>(system)];
}

void WindowParameters::fillFields()
{
    // Filling the fields is not typing: the text-changed handlers stay quiet.
    const Module1::Parameters &p = model_.entries();
    const Module1::SystemInfo &info = Module1::systemInfo(model_.document().inputs.system);
    const QList<QLineEdit *> fields = {textfield1, textfield8, textfield9, textfield2, textfield3,
                                       textfield4, TextField5, TextField6, TextField7};
    std::vector<QSignalBlocker> blockers(fields.begin(), fields.end());
    textfield1->setText(singleText(p.CSA));
    textfield8->setText(singleText(p.CSB));
    textfield9->setText(singleText(p.CSX));
    textfield2->setText(singleText(p.JCOUPLE));
    textfield3->setText(integerText(p.MHZ));
    textfield4->setText(singleText(model_.document().inputs.scanWidth));
    // The extra fields show what the system reads from them, or J(AA'),
    // J(XX') and J(AX') where it reads nothing.
    const std::array<QLineEdit *, 3> extra = {TextField5, TextField6, TextField7};
    const std::array<float Module1::Parameters::*, 3> primes = {
        &Module1::Parameters::JCOUPLEAAPRIME, &Module1::Parameters::JCOUPLEXXPRIME,
        &Module1::Parameters::JCOUPLEAXPRIME};
    for (std::size_t i = 0; i < extra.size(); ++i)
        extra[i]->setText(singleText(p.*(info.extraInputs[i] ? info.extraInputs[i] : primes[i])));
    blockers.clear();
    checkFields();
}

void WindowParameters::load(const Files::ParameterSet &set) { model_.setInputs(set); }

void WindowParameters::follow(DocumentModel::Changes what)
{
    if (what & DocumentModel::Inputs) {
        // A parameter set shown, an example or a file (inputs and entries
        // replaced together): the fields show it. A command of this window
        // leaves them as typed, and so does a new line width or scan width
        // alone: what is typed and not yet applied stays.
        if (what.testFlags(DocumentModel::Inputs | DocumentModel::Entries) && !commanding_)
            fillFields();
        {
            const QSignalBlocker blocker(Slider1);
            Slider1->setValue(static_cast<int>(std::clamp<std::int64_t>(model_.document().inputs.lineWidth, 0, 100)));
        }
        showLineShape();
        showField();
        arrange();
    }
    if (what & (DocumentModel::Inputs | DocumentModel::Entries))
        Label15->setText(model_.ratioText());
    if (what & (DocumentModel::Inputs | DocumentModel::View))
        updateLineWidth();
    if (what & DocumentModel::Inputs)
        nameControls();
    if (what & (DocumentModel::Inputs | DocumentModel::Overlays))
        updateExactReadout();
}

void WindowParameters::PushButton1_Pressed() { runCommand(Module1::SpinSystem::AB); }
void WindowParameters::PushButton2_Pressed() { runCommand(Module1::SpinSystem::ABB); }
void WindowParameters::PushButton3_Pressed() { runCommand(Module1::SpinSystem::AAXX); }
void WindowParameters::PushButton4_Pressed() { runCommand(Module1::SpinSystem::ABX); }

void WindowParameters::Slider1_ValueChanged() { model_.setLineWidth(Slider1->value()); }

// --- Live input ----------------------------------------------------------
// The shift, coupling and frequency fields keep the entries and the ratio
// readout in step with every change of their text. Nothing is recomputed or
// redrawn until a command runs.

void WindowParameters::enter(float Module1::Parameters::*input, const QLineEdit *field)
{
    Module1::Parameters entries = model_.entries();
    entries.*input = readSingle(field->text());
    model_.setEntries(entries);
}

void WindowParameters::textfield1_TextChanged() { enter(&Module1::Parameters::CSA, textfield1); }
void WindowParameters::textfield8_TextChanged() { enter(&Module1::Parameters::CSB, textfield8); }
void WindowParameters::textfield9_TextChanged() { enter(&Module1::Parameters::CSX, textfield9); }
void WindowParameters::textfield2_TextChanged() { enter(&Module1::Parameters::JCOUPLE, textfield2); }

void WindowParameters::textfield3_TextChanged()
{
    Module1::Parameters entries = model_.entries();
    entries.MHZ = readInteger(textfield3->text());
    model_.setEntries(entries);
}

// --- Window events -------------------------------------------------------

void WindowParameters::Event_Opening()
{
    fillFields();
    follow(DocumentModel::Inputs | DocumentModel::Entries | DocumentModel::Overlays);
    placeBesidePlot();
    followPlotUntil_.start();
}

void WindowParameters::placeBesidePlot()
{
    // Beside the plot window's frame, ten pixels apart, tops aligned; where
    // the screen has no room on either side, over its right part but below
    // its menu bar.
    const QScreen *screen = plot_.screen() ? plot_.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 15, 1 << 15);
    const int menuBottom = plot_.mapToGlobal(QPoint(0, plot_.centralWidget()->y())).y();
    const QSize frameExtra = frameGeometry().size() - size();
    move(parametersPosition(plot_.frameGeometry(), menuBottom, size() + frameExtra, area));
}

namespace {

// What keeps the document's inputs from a spectrum, in words; "" when
// nothing does.
QString problemText(const Doc::Inputs &inputs)
{
    switch (Doc::problemOf(inputs)) {
        case Doc::Problem::None:
            break;
        case Doc::Problem::FrequencyNotAbove0:
            return QCoreApplication::translate("Ui::WindowParameters", "No spectrum: the spectrometer frequency must be above 0 MHz.");
        case Doc::Problem::ValueNotFinite:
            return QCoreApplication::translate("Ui::WindowParameters", "No spectrum: a shift or coupling is not a finite number.");
        case Doc::Problem::ShiftFarOutside:
            return QCoreApplication::translate("Ui::WindowParameters", "No spectrum in view: a shift lies beyond %1 ppm.").arg(Doc::kFarShift);
        case Doc::Problem::ScanWidthNotAbove0:
            return QCoreApplication::translate("Ui::WindowParameters", "No spectrum: the scan width must be above 0 ppm.");
        case Doc::Problem::SystemNotSolvable:
            return QCoreApplication::translate("Ui::WindowParameters", "No spectrum: %1")
                .arg(coreMessage(Doc::systemProblemMessage(inputs)));
    }
    return {};
}

}  // namespace

void WindowParameters::updateExactReadout()
{
    // A problem of the inputs comes first, in the warning colour.
    const QString problem = problemText(model_.document().inputs);
    QPalette palette = Label23->palette();
    palette.setColor(QPalette::WindowText, problem.isEmpty() ? Label15->palette().color(QPalette::WindowText)
                                                             : problemText());
    Label23->setPalette(palette);
    if (!problem.isEmpty()) {
        Label23->setText(problem);
        return;
    }
    if (!model_.document().overlays.exact) {
        Label23->clear();
        return;
    }
    const std::optional<Module1::Comparison> &comparison = model_.solution()->comparison;
    if (model_.document().inputs.custom) {
        Label23->setText(tr("the spectrum is the exact one"));  // there is no closed form
        return;
    }
    if (!comparison) {
        Label23->setText(tr("no exact spectrum for these values"));
        return;
    }
    static constexpr std::array<const char *, 4> causes = {"", QT_TR_NOOP(": X is not far from A and B"),
                                                           QT_TR_NOOP(": the AB2 combination line"),
                                                           QT_TR_NOOP(": the closed form is 0/0 here")};
    const auto cause = static_cast<std::size_t>(comparison->cause);
    Label23->setText(tr("exact differs by up to %1 Hz, %2 %%3")
                         .arg(ratioNumber(comparison->maxHz), ratioNumber(comparison->maxPercent),
                              cause < causes.size() && *causes[cause] ? tr(causes[cause]) : QString()));
}

void WindowParameters::updateLineWidth()
{
    const Doc::Inputs &inputs = model_.document().inputs;
    if (inputs.lineShape != Doc::LineShape::Designed) {
        static constexpr std::array<const char *, 4> names = {"", QT_TR_NOOP("Lorentzian"), QT_TR_NOOP("Gaussian"),
                                                               QT_TR_NOOP("pseudo-Voigt")};
        Label22->setText(tr("%1, width at half height %2 Hz")
                             .arg(tr(names[static_cast<std::size_t>(inputs.lineShape)]),
                                  QString::number(inputs.widthHz, 'g', 4)));
        return;
    }
    // The drawn Gaussian exp(-l^2 / s) (l in columns) is at half height at
    // l^2 = s ln 2: its full width is 2 sqrt(s ln 2) columns on the screen.
    const Plot::View view = plot_.scene().view;
    const Plot::PpmRange shown = Plot::shownRange(view);
    const double columns = 2 * std::sqrt(std::max(0.0f, view.s) * std::log(2.0));
    const double hz = columns * (shown.high - shown.low) /
                      static_cast<double>(std::max<std::int64_t>(1, view.canvaswidth)) *
                      static_cast<double>(model_.document().inputs.parameters.MHZ);
    Label22->setText(!(columns > 0) || !std::isfinite(hz)
                         ? tr("lines drawn as sticks")
                         : tr("width at half height %1 Hz").arg(ratioNumber(std::fabs(hz))));
    Slider1->setAccessibleDescription(Label22->text());
}

void WindowParameters::Event_Closing()
{
    // What was typed stays for the next parameter window; the scan width
    // takes effect at once.
    Module1::Parameters entries = model_.entries();
    entries.JCOUPLE = readSingle(textfield2->text());
    entries.MHZ = readInteger(textfield3->text());
    model_.setEntries(entries);
    model_.setScanWidth(readSingle(textfield4->text()));
}

void WindowParameters::Event_Activated()
{
    Label17->setVisible(PushButton1->isDefault());
    Label18->setVisible(PushButton2->isDefault());
    Label19->setVisible(PushButton3->isDefault());
    Label21->setVisible(PushButton4->isDefault());
}

void WindowParameters::Event_Deactivated()
{
    for (QLabel *hint : {Label17, Label18, Label19, Label21})
        hint->hide();
}

void WindowParameters::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            Event_Activated();
        else
            Event_Deactivated();
    }
    QDialog::changeEvent(event);
}

void WindowParameters::closeEvent(QCloseEvent *event)
{
    // Not QDialog's closing, which would reject the dialog: closing this
    // window is not a cancel. It is deleted; the next reference makes a
    // fresh one.
    Event_Closing();
    closed_ = true;
    event->accept();
}

void WindowParameters::keyPressEvent(QKeyEvent *event)
{
    // There is no cancel button: Escape does nothing. Return and Enter press
    // the default button (QDialog), from any field; with a custom system
    // shown they apply the field and the scan width to it, and the system
    // stays (a system's button still replaces it).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && model_.document().inputs.custom &&
        (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier)) {
        const QScopedValueRollback<bool> own(commanding_, true);
        model_.applyToCustomSystem(readInteger(textfield3->text()), readSingle(textfield4->text()));
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace Ui
