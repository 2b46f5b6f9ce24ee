/*
 * Lets the user choose ppm ranges by dragging on the plot, tick the parameters a fit may change,
 * and fit the document's inputs to its measured spectrum on a worker thread. The constructor
 * installs a range picker on the plot window and loads the ranges kept in the document's overlays.
 * start poses the problem from a copy of the inputs and launches a jthread. Its progress reports
 * are merged under a mutex and delivered to the window's thread by queued calls, where
 * showIteration previews each step and finish applies or discards the result. cancel and close
 * stop and join the worker first, and showFit keeps one window per plot window while it is open.
 */
#include "ui/windowfit.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <QCoreApplication>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "files/spectrumcurve.h"
#include "fit/documentfit.h"
#include "ui/coretexts.h"
#include "ui/documentmodel.h"
#include "ui/window1.h"

namespace Ui {
namespace {

// The table's column order; the Name column holds each parameter's name and its tick, under the
// header Free.
enum Column { Name, Start, Fitted, Error, Unit };

QString fromStd(const std::string &text) { return QString::fromStdString(text); }

// Values in ppm get six decimals and any other unit four, e.g. 1.5 ppm gives "1.500000" and 1.5 Hz
// gives "1.5000".
QString valueText(double value, const char *unit)
{
    return QString::number(value, 'f', std::string(unit) == "ppm" ? 6 : 4);
}

// The high end comes first, to three decimals: high 7.25 and low 7.1 give "7.250 to 7.100 ppm".
// The explicit context is the class's, because this free function has no tr.
QString rangeText(const Doc::PpmRange &range)
{
    return QCoreApplication::translate("Ui::WindowFit", "%1 to %2 ppm").arg(range.high, 0, 'f', 3).arg(range.low, 0, 'f', 3);
}

// A cell the user can select and copy but not edit, so results and start values cannot be typed
// over.
QTableWidgetItem *cell(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

}  // namespace

// Parented to the plot window but flagged Qt::Window, so it is a separate top-level window that
// the plot window owns.
WindowFit::WindowFit(Window1 &plot) : QDialog(&plot, Qt::Window), plot_(plot), model_(plot.model())
{
    setObjectName(QStringLiteral("WindowFit"));
    setWindowTitle(model_.titled(tr("Fit to Measured Spectrum")));

    auto *hint = new QLabel(tr("Drag over the plot to add a range the fit compares (the wheel still "
                                           "zooms). Without a range it compares the region of the lines."),
                            this);
    hint->setWordWrap(true);
    Ranges = new QListWidget(this);
    Ranges->setObjectName(QStringLiteral("FitRanges"));
    Ranges->setAccessibleName(tr("Ranges fitted"));
    Ranges->setMaximumHeight(Ranges->fontMetrics().height() * 4 + 8);
    RemoveRangeButton = new QPushButton(tr("&Remove Range"), this);
    RemoveRangeButton->setObjectName(QStringLiteral("FitRemoveRange"));

    Table = new QTableWidget(0, 5, this);
    Table->setObjectName(QStringLiteral("FitTable"));
    Table->setAccessibleName(tr("Parameters: tick those the fit may change"));
    Table->setHorizontalHeaderLabels({tr("Free"), tr("Start"), tr("Fitted"),
                                      tr("Error"), tr("Unit")});
    Table->verticalHeader()->hide();
    Table->verticalHeader()->setDefaultSectionSize(Table->fontMetrics().height() + 8);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->horizontalHeader()->setStretchLastSection(true);

    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("FitStatus"));
    Status->setWordWrap(true);
    Status->setTextInteractionFlags(Qt::TextSelectableByMouse);

    StartButton = new QPushButton(tr("&Start"), this);
    StartButton->setObjectName(QStringLiteral("FitStart"));
    StartButton->setDefault(true);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("FitCancel"));
    CopyButton = new QPushButton(tr("&Copy Table"), this);
    CopyButton->setObjectName(QStringLiteral("FitCopy"));
    auto *close = new QPushButton(tr("Close"), this);

    auto *rangeRow = new QHBoxLayout;
    rangeRow->addWidget(Ranges, 1);
    rangeRow->addWidget(RemoveRangeButton, 0, Qt::AlignTop);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(StartButton);
    buttons->addWidget(CancelButton);
    buttons->addStretch(1);
    buttons->addWidget(CopyButton);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(hint);
    layout->addLayout(rangeRow);
    layout->addWidget(Table, 1);
    layout->addWidget(Status);
    layout->addLayout(buttons);

    // currentRow is -1 with nothing selected. When no range exists, row 0 is the placeholder "(the
    // region of the lines)", and the size check keeps it from erasing anything.
    connect(RemoveRangeButton, &QPushButton::clicked, this, [this] {
        const int row = Ranges->currentRow();
        if (row < 0 || static_cast<std::size_t>(row) >= ranges_.size())
            return;
        ranges_.erase(ranges_.begin() + row);
        showRanges();
    });
    connect(StartButton, &QPushButton::clicked, this, [this] { start(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { cancel(); });
    connect(CopyButton, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(tableText()); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(&model_, &DocumentModel::changed, this, [this](DocumentModel::Changes what) {
        // Other inputs (an undone fit, a command): the start is theirs now.
        if (!running_ && (what & DocumentModel::Inputs)) {
            // fillParameters keeps the ticks by name, so the user's choice of free parameters
            // survives the refill.
            Status->clear();
            fillParameters();
        }
    });

    // From here on, a drag over the plot adds a range here instead of zooming, until closeEvent
    // clears the picker.
    plot_.setRangePicker([this](const Doc::PpmRange &range) { addRange(range); });
    // The ranges live in the document's overlays, so a reopened window starts with the ones chosen
    // before.
    ranges_ = model_.document().overlays.fitRanges;
    showRanges();
    fillParameters();
    setRunning(false);
    // Tall enough for every row of a four-nucleus system without scrolling.
    Table->setMinimumHeight(Table->verticalHeader()->defaultSectionSize() * 11 +
                            Table->horizontalHeader()->sizeHint().height() + 4);
    // Wide enough for every column, at a large font too, without scrolling.
    const QMargins margins = layout->contentsMargins();
    const int columns = Table->horizontalHeader()->length() + Table->verticalScrollBar()->sizeHint().width() +
                        2 * Table->frameWidth() + margins.left() + margins.right();
    // At least 460 pixels wide even when the columns need less.
    resize(sizeHint().expandedTo(QSize(std::max(460, columns), 0)));
}

// Stops and joins the worker, whose lambda captures this, before any member it uses is destroyed.
WindowFit::~WindowFit() { stopWorker(); }

// request_stop sets the token that start hands to the fit through control.stop. join then waits
// until the worker thread has returned.
void WindowFit::stopWorker()
{
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
}

void WindowFit::addRange(const Doc::PpmRange &range)
{
    // Ignored while a fit runs, and for empty or inverted ranges: high must exceed low, so a
    // click-sized range of 7.2 to 7.2 is dropped.
    if (running_ || !(range.high > range.low))
        return;
    ranges_.push_back(range);
    showRanges();
}

void WindowFit::showRanges()
{
    // Rebuilt whole each time, and written back to the document so the overlays always match the
    // list.
    Ranges->clear();
    for (const Doc::PpmRange &range : ranges_)
        Ranges->addItem(rangeText(range));
    if (ranges_.empty())
        Ranges->addItem(tr("(the region of the lines)"));
    RemoveRangeButton->setEnabled(!ranges_.empty() && !running_);
    model_.setFitRanges(ranges_);
}

// The rows of the document's parameters as a fit names them, with their
// start values; the ticks of the names kept where they were.
void WindowFit::fillParameters()
{
    // Unticked names are remembered, not ticked ones, so a parameter new to the refilled table
    // starts ticked.
    std::vector<QString> unticked;
    for (int row = 0; row < Table->rowCount(); ++row)
        if (Table->item(row, Name)->checkState() != Qt::Checked)
            unticked.push_back(Table->item(row, Name)->text());
    const Doc::Inputs &inputs = model_.document().inputs;
    const Fit::DocumentProblem posed = Fit::documentParameters(inputs, Files::curveShape(inputs));
    const std::vector<Fit::Parameter> &parameters = posed.problem.parameters;
    // When the parameters cannot be posed, the table is emptied and the status shows the reason
    // instead.
    Table->setRowCount(posed.error.empty() ? static_cast<int>(parameters.size()) : 0);
    for (std::size_t i = 0; posed.error.empty() && i < parameters.size(); ++i) {
        const int row = static_cast<int>(i);
        const QString name = fromStd(parameters[i].name);
        auto *free = new QTableWidgetItem(name);
        free->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        free->setCheckState(std::find(unticked.begin(), unticked.end(), name) == unticked.end() ? Qt::Checked
                                                                                               : Qt::Unchecked);
        Table->setItem(row, Name, free);
        const char *unit = Fit::unitOf(parameters[i]);
        Table->setItem(row, Start, cell(valueText(parameters[i].value, unit)));
        Table->setItem(row, Fitted, cell({}));
        Table->setItem(row, Error, cell({}));
        Table->setItem(row, Unit, cell(QString::fromLatin1(unit)));
    }
    if (!posed.error.empty())
        Status->setText(coreMessage(posed.message, posed.error));
}

// Start needs both an idle window and a measured spectrum; the table is locked during a run so
// ticks cannot change under it.
void WindowFit::setRunning(bool running)
{
    running_ = running;
    const bool spectrum = model_.document().overlays.measured != nullptr;
    StartButton->setEnabled(!running && spectrum);
    CancelButton->setEnabled(running);
    RemoveRangeButton->setEnabled(!running && !ranges_.empty());
    Table->setEnabled(!running);
    if (!running && !spectrum)
        Status->setText(tr("Open a measured spectrum (File > Open Spectrum) to fit to."));
}

bool WindowFit::start()
{
    // Returns true only when a worker has been launched; every refusal leaves the previous state
    // in place.
    if (running_)
        return false;
    const std::shared_ptr<const Doc::MeasuredTrace> measured = model_.document().overlays.measured;
    if (!measured) {
        setRunning(false);
        return false;
    }
    // The free parameters are passed to the fit by the names shown in the ticked rows.
    std::vector<std::string> free;
    for (int row = 0; row < Table->rowCount(); ++row)
        if (Table->item(row, Name)->checkState() == Qt::Checked)
            free.push_back(Table->item(row, Name)->text().toStdString());
    if (free.empty()) {
        Status->setText(tr("Tick at least one parameter for the fit to change."));
        return false;
    }
    // The fit compares a physical curve: a document drawn in the designed
    // shape is fitted, and then shown, as Lorentzian lines.
    Doc::Inputs start = model_.document().inputs;
    // The shape is taken before the switch to Lorentzian, from the inputs as drawn.
    const Plot::LineShape shape = Files::curveShape(start);
    if (start.lineShape == Doc::LineShape::Designed)
        start.lineShape = Doc::LineShape::Lorentzian;
    // Converted to the fit's own range type, low end first.
    std::vector<Fit::PpmRange> ranges;
    for (const Doc::PpmRange &range : ranges_)
        ranges.push_back({range.low, range.high});
    Fit::DocumentProblem posed = Fit::documentProblem(start, shape, ranges, free);
    if (!posed.error.empty()) {
        Status->setText(coreMessage(posed.message, posed.error));
        return false;
    }
    // start_ keeps the inputs unchanged, designed shape included. inputsWith builds each step on
    // them, and a failed or cancelled fit shows them again.
    start_ = model_.document().inputs;
    problem_ = std::move(posed.problem);
    measured_ = measured;
    // Clears what an earlier run left, both the result and the pending report shared with the
    // worker.
    result_.reset();
    {
        const std::lock_guard lock(mutex_);
        latest_.reset();
        posted_ = false;
    }
    // Without user ranges, the plot shows the ranges the problem chose while the fit runs; finish
    // clears them again.
    if (ranges_.empty()) {
        std::vector<Doc::PpmRange> shown;
        for (const Fit::PpmRange &range : problem_.ranges)
            shown.push_back({range.low, range.high});
        model_.setFitRanges(shown);
    }
    for (int row = 0; row < Table->rowCount(); ++row) {
        Table->item(row, Fitted)->setText({});
        Table->item(row, Error)->setText({});
    }
    setRunning(true);
    Status->setText(tr("Fitting\u2026"));
    // The worker reads its own copies; what it reports comes back to this
    // window's thread, where the document is changed.
    const std::uint64_t run = ++run_;
    worker_ = std::jthread([this, run, problem = problem_, measured](std::stop_token stop) {
        Fit::Control control;
        control.stop = stop;
        // Only the latest iteration is kept, and at most one showIteration is queued until it
        // runs. If iterations 3, 4 and 5 arrive before the window's thread gets to it, only 5 is
        // shown.
        control.onIteration = [this](const Fit::Iteration &iteration) {
            const std::lock_guard lock(mutex_);
            latest_ = iteration;
            if (!posted_) {
                posted_ = true;
                QMetaObject::invokeMethod(this, [this] { showIteration(); }, Qt::QueuedConnection);
            }
        };
        Fit::Result result = Fit::fit(problem, measured->spectrum, control);
        // A stopped worker posts nothing; cancel finishes the run itself with a Cancelled result.
        if (stop.stop_requested())
            return;
        QMetaObject::invokeMethod(
            this,
            [this, run, result = std::move(result)] {
                // Dropped after a cancel, or when a newer run has started since this worker was
                // launched.
                if (running_ && run == run_)
                    finish(result);
            },
            Qt::QueuedConnection);
    });
    return true;
}

Doc::Inputs WindowFit::inputsWith(const std::vector<double> &values) const
{
    // Pairs the values with the problem's parameter names in order, stopping at the shorter list,
    // with error 0. The values are then applied onto start_.
    Fit::Result stepped;
    for (std::size_t i = 0; i < values.size() && i < problem_.parameters.size(); ++i)
        stepped.estimates.push_back({problem_.parameters[i].name, values[i], 0, Fit::unitOf(problem_.parameters[i])});
    Doc::Inputs inputs = Fit::fittedInputs(start_, stepped);
    if (inputs.lineShape == Doc::LineShape::Designed)
        inputs.lineShape = Doc::LineShape::Lorentzian;
    return inputs;
}

// The measured spectrum less the fitted curve at values, under the plot.
void WindowFit::showResidual(const std::vector<double> &values)
{
    // Computed on the window's thread for every step shown and for a converged result.
    model_.setFitResidual(
        std::make_shared<const Measured::Spectrum>(Fit::residualOf(problem_, values, measured_->spectrum)));
}

void WindowFit::showIteration()
{
    std::optional<Fit::Iteration> iteration;
    {
        // Taking the report and clearing posted_ under the lock lets the worker queue the next
        // call.
        const std::lock_guard lock(mutex_);
        iteration = std::move(latest_);
        latest_.reset();
        posted_ = false;
    }
    // A call still queued after finish or cancel finds running_ false and changes nothing.
    if (!running_ || !iteration)
        return;
    model_.showFitStep(inputsWith(iteration->values));
    showResidual(iteration->values);
    const std::size_t stages = problem_.broadeningHz.size();
    // A positive extraHz means a broadening stage is still in progress; otherwise the fit is at
    // the last stage, and the message counts the stages in problem_.broadeningHz.
    Status->setText(iteration->extraHz > 0
                        ? tr("Iteration %1, both spectra broadened by %2 Hz: R-factor %3 %")
                              .arg(iteration->iteration)
                              .arg(iteration->extraHz)
                              .arg(iteration->rFactor, 0, 'f', 2)
                        : tr("Iteration %1, last stage (%2 stages): R-factor %3 %")
                              .arg(iteration->iteration)
                              .arg(static_cast<qulonglong>(stages))
                              .arg(iteration->rFactor, 0, 'f', 2));
    emit iterated(iteration->iteration);
}

void WindowFit::finish(const Fit::Result &result)
{
    // On the normal path the worker posts this call as its last act, so the join returns promptly.
    // After cancel the worker is already joined and is no longer joinable.
    if (worker_.joinable())
        worker_.join();
    result_ = result;
    // The document first, while the window still counts as running: its
    // change would otherwise refill the table with the new start values.
    QString text;
    switch (result.status) {
        case Fit::Result::Status::Converged: {
            std::vector<double> values;
            for (const Fit::Estimate &estimate : result.estimates)
                values.push_back(estimate.value);
            // applyFit receives both the start and the fitted inputs; the message below points to
            // Edit > Undo Fit for the way back.
            model_.applyFit(start_, inputsWith(values));
            showResidual(values);
            text = tr("Converged in %1 iterations, %2 s: R-factor %3 % over %4 points.")
                       .arg(result.iterations)
                       .arg(result.seconds, 0, 'f', 2)
                       .arg(result.rFactor, 0, 'f', 2)
                       .arg(static_cast<qulonglong>(result.points));
            if (!result.undetermined.empty()) {
                QStringList names;
                for (const std::string &name : result.undetermined)
                    names << fromStd(name);
                text += tr(" The data cannot determine %1.").arg(names.join(QStringLiteral(", ")));
            }
            text += tr(" Edit > Undo Fit returns to the start.");
            break;
        }
        case Fit::Result::Status::Cancelled:
            // The document shows the start values again and the residual under the plot is
            // removed.
            model_.showFitStep(start_);
            model_.setFitResidual(nullptr);
            text = tr("Cancelled: the start values are kept.");
            break;
        case Fit::Result::Status::NotConverged:
        case Fit::Result::Status::Refused:
            model_.showFitStep(start_);
            model_.setFitResidual(nullptr);
            text = coreMessage(result.message, result.reason) + tr(" The start values are kept.");
            break;
    }
    // Removes the ranges shown during the run when the user had chosen none.
    if (ranges_.empty())
        model_.setFitRanges({});
    setRunning(false);
    Status->setText(text);
    const bool converged = result.status == Fit::Result::Status::Converged;
    // Fills at most as many rows as both the estimates and the table have. A Cancelled result
    // carries no estimates, so the cells cleared by start stay empty.
    for (std::size_t i = 0; i < result.estimates.size() && static_cast<int>(i) < Table->rowCount(); ++i) {
        const Fit::Estimate &estimate = result.estimates[i];
        const int row = static_cast<int>(i);
        Table->item(row, Fitted)->setText(converged ? valueText(estimate.value, estimate.unit) : QString());
        // The error is shown to two significant digits, e.g. 0.001234 becomes "0.0012"; locked and
        // undetermined parameters show a word instead.
        Table->item(row, Error)
            ->setText(!converged             ? QString()
                      : !estimate.free       ? tr("locked", "a parameter the fit does not change")
                      : !estimate.determined ? tr("undetermined", "a parameter the data cannot fix")
                                             : QString::number(estimate.error, 'g', 2));
    }
    emit finished(result.status);
}

void WindowFit::cancel()
{
    // Does nothing when idle, so closeEvent may call it at any time.
    if (!running_)
        return;
    // The worker is joined before finish, so no second finish can arrive from it.
    stopWorker();
    Fit::Result cancelled;
    cancelled.status = Fit::Result::Status::Cancelled;
    finish(cancelled);
}

QString WindowFit::tableText() const
{
    // Tab-separated with a header row, ready to paste into a spreadsheet; the R-factor and
    // correlation matrix follow only after a converged fit.
    QString text = QStringLiteral("parameter\tstart\tfitted\terror\tunit\n");
    for (int row = 0; row < Table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < Table->columnCount(); ++column)
            cells << Table->item(row, column)->text();
        text += cells.join(u'\t') + u'\n';
    }
    if (result_ && result_->status == Fit::Result::Status::Converged) {
        text += QStringLiteral("R-factor\t%1\t%\n").arg(result_->rFactor, 0, 'f', 2);
        if (!result_->correlated.empty()) {
            text += QStringLiteral("correlation");
            for (const std::string &name : result_->correlated)
                text += u'\t' + fromStd(name);
            text += u'\n';
            // Bounded by both lists, so a correlation matrix shorter than its names adds no row
            // past its end.
            for (std::size_t i = 0; i < result_->correlated.size() && i < result_->correlation.size(); ++i) {
                text += fromStd(result_->correlated[i]);
                for (const double value : result_->correlation[i])
                    text += u'\t' + QString::number(value, 'f', 3);
                text += u'\n';
            }
        }
    }
    return text;
}

// Escape ends up in closeEvent, like the close box.
void WindowFit::reject() { close(); }

void WindowFit::closeEvent(QCloseEvent *event)
{
    // Any running fit is cancelled before the overlays are cleared, so a step shown by it cannot
    // linger.
    cancel();
    // Drags over the plot zoom again.
    plot_.setRangePicker({});
    model_.setFitResidual(nullptr);
    model_.setFitRanges({});
    // Not QDialog's, which rejects (and so closes again, in vain): Escape
    // and the close box both end here.
    event->accept();
}

WindowFit &showFit(Window1 &plot)
{
    // Reuses the open window; only when none is open is a new one made.
    QPointer<WindowFit> &window = plot.fitWindow();
    if (!window) {
        window = new WindowFit(plot);
        // Deleted on close, which nulls the QPointer, so the next call builds a fresh window with
        // the document's current ranges.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->addActions(plot.sharedActions());
        plot.shareMenus(*window);
        plot.placeBeside(*window);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

}  // namespace Ui
