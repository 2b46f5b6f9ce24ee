#include "ui/windowintro.h"

#include <cmath>

#include <QCoreApplication>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "simulation/module1.h"
#include "simulation/version.h"
#include "simulation/systems.h"
#include "ui/window1.h"
#include "ui/windowparameters.h"
#include "update/updateseams.h"
#include "update/windowdownload.h"

// The resources live in a static library, so they are registered by hand.
static void initResources() { Q_INIT_RESOURCE(resources); }

namespace Ui {
namespace {

// "AB, ABB, ABX, and AA'XX'", in the reader's language.
QString systemList()
{
    return QString::fromStdString(Module1::systemList(
        &Module1::SystemInfo::label, ", ", WindowIntro::tr(", and ", "before the last of a list").toStdString()));
}

QFont fontOfSize(const QWidget *widget, int points, bool bold = false)
{
    QFont font = widget->font();
    if (points > 0)
        font.setPointSize(points);
    font.setBold(bold);
    return font;
}

}  // namespace

const QPixmap &nmrPicture()
{
    static const QPixmap picture = [] {
        initResources();
        return QPixmap(QStringLiteral(":/NMR"));
    }();
    return picture;
}

IntroCanvas::IntroCanvas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Canvas1"));
    setAttribute(Qt::WA_TranslucentBackground);
}

void IntroCanvas::paintEvent(QPaintEvent *)
{
    const QPixmap &picture = nmrPicture();
    if (picture.isNull())
        return;  // nothing to show rather than a broken image
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is larger than the canvas, so it stays sharp on HiDPI screens.
    painter.drawPixmap(rect(), picture, picture.rect());
}

WindowIntro::WindowIntro(Window1 *plot) : QDialog(plot), plot_(plot)
{
    setObjectName(QStringLiteral("WindowIntro"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vesmarq"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(450, 400);

    Canvas1 = new IntroCanvas(this);
    Canvas1->setGeometry(45, 15, 64, 64);

    Label1 = new QLabel(tr("%1 \nNMR Coupling").arg(systemList()), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(125, 29, 213, 50);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(fontOfSize(this, 0, true));

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(14, 85, 418, 230);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2->setWordWrap(true);

    PushButton1 = new QPushButton(QStringLiteral("OK"), this);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setGeometry(299, 319, 70, 20);
    PushButton1->setAutoDefault(false);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &WindowIntro::PushButton1_Pressed);

    PushButton2 = new QPushButton(tr("Quit"), this);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setGeometry(383, 319, 50, 20);
    PushButton2->setAutoDefault(false);
    connect(PushButton2, &QPushButton::clicked, this, &WindowIntro::PushButton2_Pressed);

    Label7 = new QLabel(tr("(keyboard = enter)"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setGeometry(280, 340, 109, 15);
    Label7->setAlignment(Qt::AlignCenter);
    Label7->setFont(fontOfSize(this, 8));
    Label7->hide();

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(0, 359, 450, 38);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3->setFont(fontOfSize(this, 9));

    fitButtons();
    Event_Opening();
}

WindowIntro::~WindowIntro() = default;

void WindowIntro::Event_Opening()
{
    // Centred on the plot window (hidden or not), never left of the screen's
    // edge; vertically centred on the screen.
    const double left = plot_ ? plot_->x() + plot_->width() / 2.0 - width() / 2.0 : 0.0;
    const int x = static_cast<int>(std::max(left, 0.0));
    int y = 0;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        y = screen->availableGeometry().y() + std::max(0, (screen->availableGeometry().height() - height()) / 2);
    move(x, y);
}

void WindowIntro::PushButton1_Pressed()
{
    pressedOk_ = true;
    // At start-up OK opens the program; shown as the About box from the menu
    // it only closes, and the spectrum, fields and windows stay as they are.
    if (plot_ && !plot_->isVisible()) {
        plot_->show();
        plot_->parameters().PushButton1->click();
    }
    close();
}

void WindowIntro::fitButtons()
{
    // A translation longer than the designed Quit button widens it to the
    // left (OK moves with it) and its hint about OK's centre; the English
    // texts fit the designed places and keep them.
    const int quitWidth = std::max(50, PushButton2->fontMetrics().horizontalAdvance(PushButton2->text()) + 16);
    const int grow = quitWidth - 50;
    PushButton2->setGeometry(383 - grow, PushButton2->y(), quitWidth, PushButton2->height());
    PushButton1->move(299 - grow, PushButton1->y());
    const int hintWidth = std::max(109, Label7->fontMetrics().horizontalAdvance(Label7->text()) + 2);
    Label7->setGeometry(PushButton1->geometry().center().x() + 1 - hintWidth / 2, Label7->y(), hintWidth,
                        Label7->height());
}

void WindowIntro::fitText()
{
    // The designed 230 pixels hold the text at the designed font size; a
    // larger desktop font makes the window taller rather than cut the text.
    constexpr int designedHeight = 230;
    // The title widens into the room on its right when the font needs it.
    const int titleWidth = std::clamp(Label1->sizeHint().width(), 213, width() - Label1->x() - 10);
    Label1->resize(titleWidth, std::max(50, Label1->heightForWidth(titleWidth)));
    // Where the screen is too short for that, the window widens first.
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 15, 1 << 15);
    const int textWidth = Label2->width() - widenedBy_;
    const int roomDown = area.height() - 2 * fontMetrics().height() - 24 - 400;
    int widen = 0;
    while (Label2->heightForWidth(textWidth + widen) - designedHeight > roomDown && 450 + widen + 40 <= area.width())
        widen += 30;
    const int extra = std::max(0, Label2->heightForWidth(textWidth + widen) - designedHeight);
    if (extra == grownBy_ && widen == widenedBy_)
        return;
    const int shift = extra - grownBy_;
    grownBy_ = extra;
    widenedBy_ = widen;
    Label2->resize(textWidth + widen, designedHeight + extra);
    for (QWidget *below : {static_cast<QWidget *>(PushButton1), static_cast<QWidget *>(PushButton2),
                           static_cast<QWidget *>(Label7), static_cast<QWidget *>(Label3)})
        below->move(below->x(), below->y() + shift);
    setFixedSize(450 + widen, 400 + extra);
    Event_Opening();  // centred again at its new size
}

void WindowIntro::PushButton2_Pressed() { QApplication::quit(); }

void WindowIntro::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange)
        Label7->setVisible(isActiveWindow());
    QDialog::changeEvent(event);
}

void WindowIntro::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    // Desktops without an application menu would be left with no window and
    // no way back: closing the intro window there ends the program when
    // nothing else is shown.
    if (!pressedOk_ && event->isAccepted() && plot_ && !plot_->isVisible() && !plot_->hasParameters() &&
        !plot_->menuBar()->isNativeMenuBar())
        QApplication::quit();
}

void WindowIntro::keyPressEvent(QKeyEvent *event)
{
    // Escape is the close box (QDialog's would only hide the window, and at
    // start-up leave the program running with nothing shown).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace Ui

namespace Ui {

void WindowIntro::fill()
{
    const QString list = systemList();
    Label2->setText(
        tr("This program plots NMR line spectra for type %1 coupling. "
           "Vary the chemical shift difference, coupling constant, line widths and "
           "instrument frequency to find the conditions necessary for first-order spectra "
           "(1:1 doublets, 1:2:1 triplets). For example, what should the relative sizes "
           "of the coupling constant and the chemical shift difference be?  Does a "
           "higher frequency instrument give a more first-order spectrum? \n\n"
           "An AB spectrum is that for two protons with different chemical shifts. "
           "An ABB spectrum is that for three protons where two have the same chemical shift. "
           "An ABX spectrum has two protons strongly coupled to each other and weakly coupled to a third. "
           "An AA'XX' spectrum lacks magnetic equivalence due to different spatial relations between "
           "set members so there can be additional coupling.")
            .arg(list));
    Label3->setText(tr("Copyright \u00a9 2025 the Vesmarq developers\nVersion %1  (64 bit) HiDPI.\n\n%2.")
                        .arg(QString::fromUtf8(Module1::kVersionText.data(),
                                               static_cast<qsizetype>(Module1::kVersionText.size())),
                             Update::desktopIsDark() ? tr(" dark mode") : QString()));
    fitText();
}

}  // namespace Ui
