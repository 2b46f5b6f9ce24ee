/*
 * Turns pointer, key and wheel events on a plot canvas into readings and marks on the document
 * model. The constructor filters both the canvas's and the window's events. eventFilter passes
 * mouse events to mouseEvent, which either runs a Shift-drag measurement or treats a short plain
 * press and release as a click that toggles a line label. Every reading asks scene_ for the scene
 * as it is drawn now, so the readout and snapping follow the current zoom and canvas size without
 * cached state. The model's changed signal runs follow, which refreshes the menu items (once
 * addMenuItems has made them) and the field offer.
 */
#include "ui/plotreading.h"

#include <cmath>
#include <utility>

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include "plot/marks.h"
#include "simulation/systems.h"
#include "ui/coretexts.h"

namespace Ui {
namespace {

// How close to a line, in pixels, a click or a measured end snaps to it.
constexpr double kSnap = 6;
// A press and release closer than this are a click.
constexpr double kShortest = 4;

// Converts the std::string texts from the plot code, such as the mark text, for the labels.
QString text(const std::string &s) { return QString::fromStdString(s); }

}  // namespace

// QObject(&canvas) makes the canvas the owner of this object, and both labels are the canvas's
// children, so Qt deletes all of them with the canvas.
PlotReading::PlotReading(QWidget &window, QWidget &canvas, DocumentModel &model, std::function<Plot::Scene()> scene)
    : QObject(&canvas), window_(window), canvas_(canvas), model_(model), scene_(std::move(scene))
{
    readout_ = new QLabel(&canvas_);
    readout_->setObjectName(QStringLiteral("Readout"));
    readout_->setMargin(3);
    readout_->setAutoFillBackground(true);
    readout_->setBackgroundRole(QPalette::ToolTipBase);
    readout_->setForegroundRole(QPalette::ToolTipText);
    // Mouse events pass through the readout to the canvas, so the label never interrupts a hover
    // or drag that crosses it.
    readout_->setAttribute(Qt::WA_TransparentForMouseEvents);
    readout_->setAccessibleName(tr("Pointer position"));
    readout_->hide();
    // The measured spectrum's field, offered while it differs from the
    // document's: one click uses it.
    offer_ = new QLabel(&canvas_);
    offer_->setObjectName(QStringLiteral("FieldOffer"));
    offer_->setTextFormat(Qt::RichText);
    offer_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    offer_->setMargin(3);
    offer_->setAutoFillBackground(true);
    offer_->setBackgroundRole(QPalette::ToolTipBase);
    offer_->setForegroundRole(QPalette::ToolTipText);
    offer_->hide();
    // The link's href is not used: the slot takes no argument, so any activated link uses the
    // spectrum's field.
    connect(offer_, &QLabel::linkActivated, this, &PlotReading::useSpectrumField);
    // Without mouse tracking the canvas would get move events only while a button is held, and the
    // readout could not follow a plain hover.
    canvas_.setMouseTracking(true);
    canvas_.installEventFilter(this);
    // The window is watched only for Escape, which eventFilter uses to clear the marks.
    window_.installEventFilter(this);
    // Every document change refreshes the gain and field items and the offer, because each depends
    // on the marks and the measured trace.
    connect(&model_, &DocumentModel::changed, this, &PlotReading::follow);
}

void PlotReading::addMenuItems(QMenu &view)
{
    // Each action is connected in this object's context, and its pointer is kept so that follow
    // can enable or disable it later.
    const auto item = [&](QMenu &menu, const char *name, const QString &label, auto handler) {
        QAction *action = menu.addAction(label);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    view.addSeparator();
    // Clears both kinds of mark at once: line labels and measured spans.
    clearMarks_ = item(view, "ViewClearMarks", tr("Clear Marks"), [this] { model_.setMarks({}); });
    QMenu *gain = view.addMenu(tr("Measured Gain"));
    gain->setObjectName(QStringLiteral("ViewMeasuredGain"));
    // Scales the current gain rather than setting it; with kGainStep 1.25, Increase takes a gain
    // of 1 to 1.25 and Decrease brings it back to 1.
    const auto scaleGain = [this](double factor) {
        model_.setMeasuredGain(model_.document().overlays.measuredGain * factor);
    };
    gainUp_ = item(*gain, "ViewGainUp", tr("Increase"), [=] { scaleGain(kGainStep); });
    gainDown_ = item(*gain, "ViewGainDown", tr("Decrease"), [=] { scaleGain(1 / kGainStep); });
    // Reset sets the gain to exactly 1, whatever steps led to the current value.
    gainReset_ = item(*gain, "ViewGainReset", tr("Reset"), [this] { model_.setMeasuredGain(1); });
    useField_ =
        item(view, "ViewUseSpectrumField", tr("Use the Spectrum's Field"), [this] { useSpectrumField(); });
    // The new items start in the state of the document as it is now, not in their default enabled
    // state.
    follow();
}

// The text is kept after the label is hidden, so visibility decides: once the pointer has left the
// canvas this returns an empty string.
QString PlotReading::readout() const { return readout_->isVisible() ? readout_->text() : QString(); }

// Returning true keeps the event from the widget. Only three kinds are consumed: Escape while
// marks exist, Ctrl+wheel with a measured trace, and the events of a Shift-drag. Plain presses,
// drags and wheel turns still reach the canvas, which zooms with them.
bool PlotReading::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == &window_) {
        const bool escape = type == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
        // Escape with no marks is not consumed.
        if (escape && !model_.document().overlays.marks.empty()) {
            model_.setMarks({});
            return true;
        }
        return false;
    }
    if (type == QEvent::Leave) {
        readout_->hide();
    } else if (type == QEvent::Resize) {
        // The offer is anchored to the canvas's right edge, so every resize has to place it again.
        showOffer(offeredField());
    } else if (type == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        // One notch is 120 units. A high-resolution wheel reporting 60 gives half a notch, so the
        // gain changes by 1.25^0.5, about 1.118.
        const double notches = wheel->angleDelta().y() / 120.0;
        // A plain wheel turn, or one with no measured trace, is left to the canvas's zoom.
        if (!(wheel->modifiers() & Qt::ControlModifier) || !model_.document().overlays.measured || notches == 0)
            return false;
        model_.setMeasuredGain(model_.document().overlays.measuredGain * std::pow(kGainStep, notches));
        return true;
    } else if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease) {
        // The cast is valid because only these three event types reach it.
        return mouseEvent(type, *static_cast<QMouseEvent *>(event));
    }
    return false;
}

// A Shift press starts a measurement and is consumed, so the canvas never sees it and starts no
// zoom band. It is also not stored in pressed_, which means releasing it never labels a line.
bool PlotReading::mouseEvent(QEvent::Type type, const QMouseEvent &event)
{
    const QPointF at = event.position();
    const bool left = event.button() == Qt::LeftButton;
    if (type == QEvent::MouseButtonPress && left && (event.modifiers() & Qt::ShiftModifier)) {
        measuring_ = at;
        return true;
    }
    // A plain press is recorded for the click test but still passes on, so the canvas's own drag
    // begins with it as well.
    if (type == QEvent::MouseButtonPress && left)
        pressed_ = at;
    // Moves always update the readout. They are consumed only during a measurement, which keeps
    // the canvas from tracking them.
    if (type == QEvent::MouseMove) {
        showReadout(at.x());
        return measuring_.has_value();
    }
    if (type == QEvent::MouseButtonRelease && left && measuring_) {
        // std::exchange clears measuring_ before measure runs, so the next readout shows the
        // position again. A span narrower than 4 px measures nothing but is still consumed.
        const QPointF from = *std::exchange(measuring_, std::nullopt);
        if (std::abs(at.x() - from.x()) >= kShortest)
            measure(from.x(), at.x());
        return true;
    }
    // A plain release 4 px or more from its press counts as a drag and labels nothing. Because it
    // returns false, the canvas still gets the release and acts on the drag itself.
    if (type == QEvent::MouseButtonRelease && left && pressed_) {
        const QPointF from = *std::exchange(pressed_, std::nullopt);
        if (std::abs(at.x() - from.x()) < kShortest)
            labelLineAt(at.x());
    }
    return false;
}

void PlotReading::showReadout(double column)
{
    const Plot::Scene scene = scene_();
    QString shown = coreMessage(Plot::readoutMessage(scene, column));
    if (measuring_) {
        // A mark with a second end is a measured span; labelLineAt makes marks with no second end.
        // The span runs from the ppm under the drag's start to the ppm under the pointer, and
        // markText also gets the document's field in MHz.
        const Doc::Mark span{Plot::ppmAtColumn(scene.view, measuring_->x()), Plot::ppmAtColumn(scene.view, column)};
        shown = text(Plot::markText(span, static_cast<double>(scene.parameters.MHZ)));
    }
    readout_->setText(shown);
    readout_->adjustSize();
    // Top left: the key starts a line below, the parameter line is at the
    // right.
    readout_->move(readout_->fontMetrics().averageCharWidth(), 2);
    readout_->show();
    // Raised so that it stays above its sibling labels on the canvas.
    readout_->raise();
}

void PlotReading::labelLineAt(double column)
{
    // A click farther than 6 px from every line does nothing.
    const std::optional<double> ppm = Plot::linePpmNear(scene_(), column, kSnap);
    if (!ppm)
        return;
    std::vector<Doc::Mark> marks = model_.document().overlays.marks;
    const Doc::Mark mark{*ppm, std::nullopt};
    // A second click on a labelled line takes its label off.
    if (std::erase(marks, mark) == 0)
        marks.push_back(mark);
    model_.setMarks(std::move(marks));
}

void PlotReading::measure(double fromColumn, double toColumn)
{
    const Plot::Scene scene = scene_();
    const auto end = [&](double column) {
        // Each end snaps to a line within 6 px when there is one, and otherwise uses the ppm under
        // the column. A drag ending 3 px from a line therefore measures to the line itself.
        return Plot::linePpmNear(scene, column, kSnap).value_or(Plot::ppmAtColumn(scene.view, column));
    };
    std::vector<Doc::Mark> marks = model_.document().overlays.marks;
    // Measured spans are added after the existing marks; a new span never replaces an earlier one.
    marks.push_back({end(fromColumn), end(toColumn)});
    model_.setMarks(std::move(marks));
}

std::optional<long long> PlotReading::offeredField() const
{
    const auto &measured = model_.document().overlays.measured;
    // The field must lie in [1, 1e6) MHz. Because these are negated comparisons, a NaN field is
    // rejected as well, since every comparison with NaN is false.
    if (!measured || !(measured->spectrum.observeMHz >= 1) || !(measured->spectrum.observeMHz < 1e6))
        return std::nullopt;
    // Rounded to whole MHz. A spectrum measured at 400.13 MHz offers 400, and it offers nothing
    // when the document is already at 400.
    const long long mhz = std::llround(measured->spectrum.observeMHz);
    if (mhz == model_.document().inputs.parameters.MHZ)
        return std::nullopt;
    return mhz;
}

void PlotReading::useSpectrumField()
{
    // Checked again here because the menu item or the link can be triggered after the offer no
    // longer applies; in that case nothing runs.
    const std::optional<long long> mhz = offeredField();
    if (!mhz)
        return;
    const Doc::Inputs &inputs = model_.document().inputs;
    Module1::Parameters parameters = inputs.parameters;
    parameters.MHZ = *mhz;
    // The document's command runs again with only the field changed; the spin system, the other
    // parameters and the scan width stay as they are.
    model_.runCommand(inputs.system, parameters, inputs.scanWidth);
}

void PlotReading::follow()
{
    const Doc::Overlays &overlays = model_.document().overlays;
    const bool measured = overlays.measured != nullptr;
    const std::optional<long long> field = offeredField();
    // clearMarks_ is null until addMenuItems has run, and the menu items are updated only after
    // that. The offer is updated in either case.
    if (clearMarks_) {
        clearMarks_->setEnabled(!overlays.marks.empty());
        for (QAction *action : {gainUp_, gainDown_, gainReset_})
            action->setEnabled(measured);
        useField_->setEnabled(field.has_value());
        useField_->setText(field ? tr("Use the Spectrum's Field (%1 MHz)").arg(*field)
                                 : tr("Use the Spectrum's Field"));
    }
    showOffer(field);
}

void PlotReading::showOffer(std::optional<long long> field)
{
    if (!field) {
        offer_->hide();
        return;
    }
    // The measured field is shown to two decimals next to the rounded one that would be used.
    offer_->setText(tr("Measured at %1 MHz: <a href=\"use\">use %2 MHz</a>")
                        .arg(model_.document().overlays.measured->spectrum.observeMHz, 0, 'f', 2)
                        .arg(*field));
    offer_->adjustSize();
    const int margin = offer_->fontMetrics().averageCharWidth();
    // The label sits at the top right, two text lines down, with x clamped at 0. On an 800 px
    // canvas, with a 250 px label and a 7 px margin, x is 543; on a canvas narrower than the label
    // it sits at the left edge.
    offer_->move(std::max(0, canvas_.width() - offer_->width() - margin), 2 * offer_->fontMetrics().height());
    offer_->show();
    offer_->raise();
}

}  // namespace Ui
