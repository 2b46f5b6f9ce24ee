/*
 * Holds one document's value, its solved spectrum and the parameter window's entries, and reports
 * each edit through changed() with flags for what moved. Edits that make a new spectrum go through
 * replaceInputs(), which resets the highlight and, when asked, the zoom, then solves again and
 * signals. Setters of display state only store their value and signal. solve() works at once for
 * named and small custom systems and hands large custom ones to BackgroundSolve, whose delivery
 * later swaps in solution_ and solvedInputs_. A generation counter, raised by every Inputs change
 * except deliveries, decides whether a fit can still be undone.
 */
#include "ui/documentmodel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include "plot/renderer.h"
#include "simulation/poplename.h"
#include "simulation/systems.h"
#include "ui/backgroundsolve.h"

namespace Ui {
namespace {

// Copies exactly size() bytes, so the view needs no terminating null.
QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace

QString titleOf(Module1::SpinSystem system)
{
    // The title reads "<system> NMR spectrum" (Module1::kTitleSuffix) in English.
    return QCoreApplication::translate("Ui::DocumentModel", "%1 NMR spectrum").arg(text(Module1::systemInfo(system).label));
}

// Named systems take their label; custom ones take the Pople name of the model built from the
// inputs.
QString titleOf(const Doc::Inputs &inputs)
{
    if (!inputs.custom)
        return titleOf(inputs.system);
    return QCoreApplication::translate("Ui::DocumentModel", "%1 NMR spectrum")
        .arg(QString::fromStdString(Module1::popleName(Doc::customModel(inputs)).text));
}

// Picks one of four forms: scientific for finite magnitudes from a million up, Plot::formatDigits
// for non-finite values and from 10 up, "0" below 0.0001, and otherwise fixed notation with two
// significant digits.
QString ratioNumber(double ratio)
{
    const double size = std::fabs(ratio);
    if (std::isfinite(ratio) && size >= 1e6) {
        // Far beyond any spectrometer: two significant digits and a power of
        // ten ("8.6e30"), short enough for the readout.
        char buffer[32];
        // std::to_chars writes a signed exponent of at least two digits, as in 8.6e+30 or 1.0e+06;
        // the steps below drop the '+' and the exponent's leading zeros, so 1.0e+06 becomes 1.0e6.
        // At this magnitude the exponent is never negative.
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, ratio, std::chars_format::scientific, 1).ptr;
        std::string number(buffer, end);
        const std::size_t e = number.find('e');
        std::size_t digits = e + 1;
        if (number[digits] == '+')
            number.erase(digits, 1);
        while (number.size() > digits + 1 && number[digits] == '0')
            number.erase(digits, 1);
        return QString::fromStdString(number);
    }
    if (!std::isfinite(ratio) || size >= 10)
        return QString::fromStdString(Plot::formatDigits(ratio));
    if (size < 0.0001)
        return QStringLiteral("0");
    // Two significant digits, as many decimals as that takes; std::to_chars
    // writes a point whatever the desktop's language.
    int leading = static_cast<int>(std::floor(std::log10(size)));
    // leading is the decimal exponent of the first digit; this check catches values that round up
    // into the next power. For 0.0864 floor(log10) is -2 and 86.4 rounds to 86, so 1 - (-2) = 3
    // decimals give "0.086"; for 9.96 the rounded 99.6 reaches 100, leading becomes 1 and the
    // value goes to formatDigits.
    if (std::round(size / std::pow(10.0, leading - 1)) >= 100)
        ++leading;  // 0.996 rounds up to 1.0
    if (leading >= 1)
        return QString::fromStdString(Plot::formatDigits(ratio));
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, ratio, std::chars_format::fixed, 1 - leading).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

QString ratioText(const QString &prefix, float csd, std::int64_t mhz, float jcouple)
{
    // A shift difference in ppm times MHz is a difference in Hz, divided by J: 0.05 ppm at 400 MHz
    // with J 7 gives 20 / 7 ≈ 2.857, shown as "2.9".
    const double ratio = double(csd) * double(mhz) / double(jcouple);
    return prefix + ratioNumber(ratio);
}

// document_ is declared before entries_, so entries_ starts as a copy of the default parameters;
// background_ is a Qt child and is deleted with this object.
DocumentModel::DocumentModel(Program &program, int number, QObject *parent)
    : QObject(parent),
      program_(program),
      number_(number),
      background_(new BackgroundSolve(this)),
      entries_(document_.inputs.parameters)
{
    // Connected here, before any window connects, so Qt runs it first on each emission and later
    // slots already see the new count in canUndoFit(). A background delivery sets delivering_ and
    // is not counted, since the inputs did not change.
    connect(this, &DocumentModel::changed, this, [this](Changes what) {
        if ((what & Inputs) && !delivering_)
            ++inputsGeneration_;
    });
    // The first solution exists before any window reads solution().
    solve();
}

DocumentModel::~DocumentModel() = default;

bool DocumentModel::solving() const { return background_->busy(); }

void DocumentModel::solve()
{
    // Up to blocks of 35 states (seven separate nuclei, a few milliseconds) a
    // custom system is solved at once; a larger one on the worker, where each
    // edit stops the solution of the one before.
    constexpr std::size_t kSolveAtOnce = 35;
    const Doc::Inputs &inputs = document_.inputs;
    // Inputs with a problem never go to the worker; they take the immediate branch below.
    if (inputs.custom && Doc::problemOf(inputs) == Doc::Problem::None &&
        Module1::largestBlock(Doc::customModel(inputs)) > kSolveAtOnce) {
        // The job holds its own copy of the inputs, with empty overlays and zoom, so later edits
        // of document_ cannot reach a solve already running.
        background_->request([this, document = Doc::Document{inputs, {}, {}}](const Module1::SolveControl &control) {
            auto solution = std::make_shared<const Doc::Solution>(Doc::solve(document, control));
            // The delivery records which inputs the solution belongs to; keep() pairs the solution
            // with those.
            return BackgroundSolve::Delivery([this, solution, solved = document.inputs] {
                solution_ = solution;
                solvedInputs_ = solved;
                delivering_ = true;
                emit changed(Inputs);
                delivering_ = false;
            });
        });
        return;
    }
    // Cancelling first stops a pending large-system solution from arriving later and overwriting
    // this newer one.
    background_->cancel();
    solution_ = std::make_shared<const Doc::Solution>(Doc::solve(document_));
    solvedInputs_ = document_.inputs;
}

void DocumentModel::runCommand(Module1::SpinSystem system, const Module1::Parameters &parameters, float scanWidth)
{
    // Any custom system is dropped, so a command always returns to a named system; the zoom is
    // reset for another system, when leaving a custom one, or on the first command.
    Doc::Inputs inputs = document_.inputs;
    inputs.system = system;
    inputs.parameters = parameters;
    inputs.scanWidth = scanWidth;
    inputs.custom.reset();
    // Another system is another spectrum: the zoom on the old one would show
    // nothing of it, or the wrong part.
    replaceInputs(inputs, system != document_.inputs.system || document_.inputs.custom || !commanded_);
}

void DocumentModel::setCustomSystem(const Module1::SpinModel &model)
{
    Doc::Inputs inputs = document_.inputs;
    inputs.custom = model;
    // The document's field replaces whatever the model carried, so the frequency stays the
    // document's.
    inputs.custom->mhz = static_cast<double>(inputs.parameters.MHZ);
    // Only a switch from a named system, or the first use, resets the zoom; editing a custom
    // system keeps it.
    replaceInputs(inputs, !document_.inputs.custom || !commanded_);
}

void DocumentModel::applyToCustomSystem(std::int64_t mhz, float scanWidth)
{
    // Without a custom system there is nothing to apply to.
    if (!document_.inputs.custom)
        return;
    Doc::Inputs inputs = document_.inputs;
    inputs.parameters.MHZ = mhz;
    inputs.scanWidth = scanWidth;
    replaceInputs(inputs, false);
}

void DocumentModel::clearCustomSystem()
{
    if (!document_.inputs.custom)
        return;
    Doc::Inputs inputs = document_.inputs;
    inputs.custom.reset();
    replaceInputs(inputs, true);
}

void DocumentModel::setInputs(const Doc::Inputs &inputs) { replaceInputs(inputs, true); }

void DocumentModel::replaceInputs(const Doc::Inputs &inputs, bool resetZoom)
{
    // A new system or new inputs make a new spectrum: the line chosen in the
    // old one means nothing in it.
    document_.inputs = inputs;
    // Entries are overwritten, so values typed but not applied are lost.
    entries_ = inputs.parameters;
    // From here on plotTitle() names the system instead of "NMR".
    commanded_ = true;
    document_.overlays.highlighted.reset();
    Changes what = Inputs | Entries | Highlight;
    if (resetZoom && document_.zoom) {
        document_.zoom.reset();
        what |= View;
    }
    // Solved before the signal so that slots read the new solution; for a large custom system they
    // still read the old one until its delivery.
    solve();
    emit changed(what);
}

void DocumentModel::setEntries(const Module1::Parameters &entries)
{
    entries_ = entries;
    emit changed(Entries);
}

void DocumentModel::setScanWidth(float scanWidth)
{
    document_.inputs.scanWidth = scanWidth;
    emit changed(Inputs);
}

void DocumentModel::setLineWidth(std::int64_t lineWidth)
{
    document_.inputs.lineWidth = lineWidth;
    emit changed(Inputs);
}

void DocumentModel::setFrequency(std::int64_t mhz)
{
    // Returns only when both the document and the entries already hold mhz. If only the entries
    // differ, say 500 typed while the document is at 400 and the sweep sets 400, it goes on and
    // brings the entries back in line.
    if (mhz < 1 || (mhz == document_.inputs.parameters.MHZ && mhz == entries_.MHZ))
        return;
    document_.inputs.parameters.MHZ = mhz;
    entries_.MHZ = mhz;
    // The lines move: the one chosen may now be another.
    document_.overlays.highlighted.reset();
    solve();
    emit changed(Inputs | Entries | Highlight);
}

namespace {

// A pointer to the member the shift sweep moves: CSX for AA'XX', CSB for every other system.
float Module1::Parameters::*movingShift(Module1::SpinSystem system)
{
    return system == Module1::SpinSystem::AAXX ? &Module1::Parameters::CSX : &Module1::Parameters::CSB;
}

}  // namespace

std::pair<double, double> DocumentModel::shiftPair() const
{
    const Module1::Parameters &p = document_.inputs.parameters;
    // The first of the pair is always CSA.
    return {p.CSA, p.*movingShift(document_.inputs.system)};
}

void DocumentModel::setMovingShift(float ppm)
{
    const auto member = movingShift(document_.inputs.system);
    // The same member is written in the document and in the entries, leaving the other typed
    // values alone.
    document_.inputs.parameters.*member = ppm;
    entries_.*member = ppm;
    document_.overlays.highlighted.reset();
    solve();
    emit changed(Inputs | Entries | Highlight);
}

void DocumentModel::setLineShape(Doc::LineShape shape)
{
    if (shape == document_.inputs.lineShape)
        return;
    document_.inputs.lineShape = shape;
    emit changed(Inputs);
}

void DocumentModel::setWidthHz(double widthHz)
{
    // Out-of-range or unchanged widths are dropped without a signal.
    if (!Doc::widthHzValid(widthHz) || widthHz == document_.inputs.widthHz)
        return;
    document_.inputs.widthHz = widthHz;
    emit changed(Inputs);
}

void DocumentModel::setVoigtMix(double mix)
{
    if (!Doc::voigtMixValid(mix) || mix == document_.inputs.voigtMix)
        return;
    document_.inputs.voigtMix = mix;
    emit changed(Inputs);
}

void DocumentModel::setZoom(std::optional<Doc::PpmRange> zoom)
{
    document_.zoom = zoom;
    emit changed(View);
}

void DocumentModel::setShowExact(bool show)
{
    document_.overlays.exact = show;
    emit changed(Overlays);
}

void DocumentModel::setParametersOnPlot(bool show)
{
    document_.overlays.parametersOnPlot = show;
    emit changed(Overlays);
}

void DocumentModel::setMeasured(std::shared_ptr<const Doc::MeasuredTrace> measured)
{
    document_.overlays.measured = std::move(measured);
    document_.overlays.fitResidual.reset();  // it was of the spectrum before
    document_.overlays.measuredHidden = false;
    // A new trace starts visible and at unit gain.
    document_.overlays.measuredGain = 1;
    emit changed(Overlays);
}

void DocumentModel::setMeasuredHidden(bool hidden)
{
    document_.overlays.measuredHidden = hidden;
    emit changed(Overlays);
}

void DocumentModel::keep()
{
    // While a large system is still being solved, the solution at hand is
    // that of the inputs before: it is kept with those.
    Doc::Document solved = document_;
    solved.inputs = solvedInputs_;
    // Doc::keep adds to the copy's kept list; only that list is moved back, so the rest of
    // document_ is untouched.
    Doc::keep(solved, *solution_);
    document_.overlays.kept = std::move(solved.overlays.kept);
    emit changed(Overlays);
}

void DocumentModel::clearKept()
{
    document_.overlays.kept.clear();
    emit changed(Overlays);
}

void DocumentModel::setMarks(std::vector<Doc::Mark> marks)
{
    if (marks == document_.overlays.marks)
        return;
    document_.overlays.marks = std::move(marks);
    emit changed(Overlays);
}

void DocumentModel::setMeasuredGain(double gain)
{
    // std::clamp would pass NaN through, since every comparison with it is false; infinities are
    // clamped to the bounds.
    if (std::isnan(gain))
        return;
    gain = std::clamp(gain, Doc::kMinGain, Doc::kMaxGain);
    if (gain == document_.overlays.measuredGain)
        return;
    document_.overlays.measuredGain = gain;
    emit changed(Overlays);
}

void DocumentModel::setStacked(bool on)
{
    document_.overlays.stacked = on;
    emit changed(Overlays);
}

void DocumentModel::setColourGroups(bool on)
{
    document_.overlays.colourGroups = on;
    emit changed(Overlays);
}

void DocumentModel::setSplittingTrees(bool on)
{
    document_.overlays.splittingTrees = on;
    emit changed(Overlays);
}

void DocumentModel::setHighlighted(std::optional<int> line)
{
    if (line == document_.overlays.highlighted)
        return;
    document_.overlays.highlighted = line;
    emit changed(Highlight);
}

QString DocumentModel::titled(const QString &title) const
{
    // The first document stays unnumbered; the third gets "Parameters (3)".
    return number_ > 1 ? QStringLiteral("%1 (%2)").arg(title).arg(number_) : title;
}

QString DocumentModel::plotTitle() const
{
    return titled(commanded_ ? titleOf(document_.inputs) : QStringLiteral("NMR"));
}

QString DocumentModel::linesDescription() const
{
    const Module1::LineList &lines = solution_->lines;
    // Clamped so a negative or oversized N never indexes outside the arrays, which are read from
    // index 1 through count.
    const auto count = static_cast<std::size_t>(std::clamp<std::int64_t>(lines.N, 0, Module1::kMaxLines));
    // Intensities as the line list gives them: adding up to the number of
    // nuclei.
    const double scale = Doc::closedFormScale(*solution_);
    std::vector<std::pair<double, double>> shown;  // ppm, intensity
    const std::int64_t mhz = document_.inputs.parameters.MHZ;
    // Silent lines are skipped, and so is every line at a zero field, which would divide by zero;
    // x in Hz over MHz gives ppm, so 1200 Hz at 400 MHz is 3.000 ppm.
    for (std::size_t i = 1; i <= count; ++i)
        if (lines.y[i] != 0 && mhz != 0)
            shown.emplace_back(static_cast<double>(lines.x[i]) / static_cast<double>(mhz), lines.y[i] * scale);
    // Custom systems add their exact transitions, already in ppm and not scaled.
    for (const Module1::Transition &line :
         document_.inputs.custom ? solution_->exact.lines : std::vector<Module1::Transition>{})
        shown.emplace_back(line.ppm, line.intensity);
    // Descending ppm is the left-to-right order of an NMR axis; the stable sort keeps lines of
    // equal ppm in the order added.
    std::stable_sort(shown.begin(), shown.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList parts;
    for (const auto &[ppm, intensity] : shown)
        parts << QStringLiteral("%1 ppm (%2)").arg(QString::number(ppm, 'f', 3), QString::number(intensity, 'g', 3));
    const QString system = document_.inputs.custom
                               ? QString::fromStdString(Module1::popleName(Doc::customModel(document_.inputs)).text)
                               : text(Module1::systemInfo(document_.inputs.system).label);
    if (parts.isEmpty())
        return QCoreApplication::translate("DocumentModel", "%1 spectrum at %2 MHz: no lines").arg(system).arg(mhz);
    return QCoreApplication::translate("DocumentModel", "%1 spectrum at %2 MHz, %3 lines: %4").arg(system).arg(mhz).arg(parts.size()).arg(
        parts.join(QStringLiteral(", ")));
}

QString DocumentModel::ratioText() const
{
    // A system of the user's own has no one ratio: its Pople name stands
    // there.
    if (document_.inputs.custom)
        return QString::fromStdString(Module1::popleName(Doc::customModel(document_.inputs)).text);
    const Module1::SystemInfo &info = Module1::systemInfo(document_.inputs.system);
    // The difference is taken in double and then narrowed to float for ratioText's parameter.
    const float difference =
        static_cast<float>(std::fabs(static_cast<double>(entries_.CSA) - static_cast<double>(entries_.*info.comparedShift)));
    // Reads the entries, not the document, so the readout follows each keystroke before it is
    // applied.
    return Ui::ratioText(text(info.ratioPrefix), difference, entries_.MHZ, entries_.JCOUPLE);
}

void DocumentModel::setFitRanges(std::vector<Doc::PpmRange> ranges)
{
    document_.overlays.fitRanges = std::move(ranges);
    emit changed(Overlays);
}

void DocumentModel::setFitResidual(std::shared_ptr<const Measured::Spectrum> residual)
{
    document_.overlays.fitResidual = std::move(residual);
    emit changed(Overlays);
}

void DocumentModel::showFitStep(const Doc::Inputs &inputs) { replaceInputs(inputs, false); }

void DocumentModel::applyFit(const Doc::Inputs &start, const Doc::Inputs &fitted)
{
    // replaceInputs() emits Inputs and raises the generation; the fit's generation is taken after,
    // so any later input change makes canUndoFit() false.
    replaceInputs(fitted, false);
    beforeFit_ = start;
    fitGeneration_ = inputsGeneration_;
}

bool DocumentModel::canUndoFit() const { return beforeFit_ && inputsGeneration_ == fitGeneration_; }

void DocumentModel::undoFit()
{
    if (!canUndoFit())
        return;
    // Copied before the reset, which destroys the value beforeFit_ holds.
    const Doc::Inputs start = *beforeFit_;
    beforeFit_.reset();
    document_.overlays.fitResidual.reset();
    replaceInputs(start, false);
}

}  // namespace Ui
