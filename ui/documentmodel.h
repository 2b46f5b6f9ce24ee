// The model of one document: it owns the document's value and what is solved
// from it, and tells its windows what changed. The plot, parameter, line
// list and energy-levels windows of a document take its model in their
// constructors and draw what it holds; nothing is read back from a widget's
// text or a window's title.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QFlags>
#include <QObject>
#include <QString>

#include "document/document.h"
#include "simulation/module1.h"
#include "simulation/spinsystem.h"

namespace Ui {

class BackgroundSolve;
class Program;

class DocumentModel : public QObject {
    Q_OBJECT
public:
    enum Change : unsigned {
        Inputs = 1,     // the system, its inputs, the scan width or the line width (and so the solution)
        View = 2,       // the zoom
        Overlays = 4,   // the exact, measured or kept spectra, the parameter line
        Highlight = 8,  // the highlighted line of the exact spectrum
        Entries = 16,   // the values typed in the parameter window, not yet applied
    };
    Q_DECLARE_FLAGS(Changes, Change)

    // The document numbered number (1 for the first one opened) of program,
    // with the start-up defaults.
    DocumentModel(Program &program, int number, QObject *parent = nullptr);
    ~DocumentModel() override;

    Program &program() const { return program_; }
    int number() const { return number_; }

    const Doc::Document &document() const { return document_; }
    // What Doc::solve() gives for the document now; solved once per change of
    // its inputs.
    const std::shared_ptr<const Doc::Solution> &solution() const { return solution_; }
    // A custom system too large to solve at once is solved on this worker;
    // until its solution arrives (changed(Inputs) again) solution() holds that
    // of the inputs before, and the worker's signals tell how far it is.
    BackgroundSolve &background() const { return *background_; }
    bool solving() const;

    // The parameter window's values as typed (the shifts, the main coupling and
    // the frequency follow each keystroke; the others are read by a command);
    // applied to the document only by a command.
    const Module1::Parameters &entries() const { return entries_; }

    // Whether a system's command has run (or a parameter set was shown): until
    // then the plot window has its designed title.
    bool commanded() const { return commanded_; }

    // A system's command: the system and its inputs (which become the entries
    // too) and the scan width. A command for another system than the one
    // shown returns to the designed view.
    void runCommand(Module1::SpinSystem system, const Module1::Parameters &parameters, float scanWidth);
    // A whole parameter set (an example, a file): inputs and entries alike,
    // shown in the designed view.
    void setInputs(const Doc::Inputs &inputs);
    // A custom system in place of the named one, at the document's field
    // (MHZ; the model's mhz is not read). From a named system it starts in
    // the designed view; a custom system edited keeps the zoom. A system's
    // command (runCommand) or clearCustomSystem() returns to the named system.
    void setCustomSystem(const Module1::SpinModel &model);
    void clearCustomSystem();
    // What the parameter window applies to a custom system (its shifts and
    // couplings are the editor's): the field and the scan width, the system
    // and the zoom kept.
    void applyToCustomSystem(std::int64_t mhz, float scanWidth);
    void setEntries(const Module1::Parameters &entries);
    void setScanWidth(float scanWidth);
    void setLineWidth(std::int64_t lineWidth);
    // The spectrometer frequency of the document and of the entries alone
    // (a sweep): the other entries stay as typed. Values below 1 are not taken.
    void setFrequency(std::int64_t mhz);
    // The line shape, and the width (FWHM, Hz) and mix of the physical ones;
    // a width or mix out of its range is not taken.
    // The shift of the nucleus the shift sweep moves (B; X in AA'XX') in the
    // document and the entries alone; shiftPair(): the shift it moves
    // about (A) and its own.
    void setMovingShift(float ppm);
    std::pair<double, double> shiftPair() const;
    void setLineShape(Doc::LineShape shape);
    void setWidthHz(double widthHz);
    void setVoigtMix(double mix);

    void setZoom(std::optional<Doc::PpmRange> zoom);

    void setShowExact(bool show);
    void setParametersOnPlot(bool show);
    void setMeasured(std::shared_ptr<const Doc::MeasuredTrace> measured);
    void setMeasuredHidden(bool hidden);
    void keep();
    void clearKept();
    void setStacked(bool on);
    void setColourGroups(bool on);
    void setSplittingTrees(bool on);

    // The values written on the plot; the measured trace's gain, clamped to
    // Doc::kMinGain..kMaxGain (NaN leaves it as it is).
    void setMarks(std::vector<Doc::Mark> marks);
    void setMeasuredGain(double gain);

    // A fit to the measured spectrum: the ranges it compares and what the
    // simulated curve leaves of the measured points there (null: none).
    void setFitRanges(std::vector<Doc::PpmRange> ranges);
    void setFitResidual(std::shared_ptr<const Measured::Spectrum> residual);
    // One step of a running fit: its inputs shown, the zoom kept; no undo.
    void showFitStep(const Doc::Inputs &inputs);
    // The fit's result: its inputs shown, and the inputs it started from
    // kept for undoFit() until the inputs change again.
    void applyFit(const Doc::Inputs &start, const Doc::Inputs &fitted);
    bool canUndoFit() const;
    void undoFit();

    // A line of the exact spectrum to draw stronger, or none.
    void setHighlighted(std::optional<int> line);

    // The windows' titles: "AB NMR spectrum" ("NMR" before the first
    // command; a custom system's Pople name, "A3X2 NMR spectrum"),
    // "Parameters"; from the second document on each ends in its number,
    // "AB NMR spectrum (2)".
    QString plotTitle() const;
    QString titled(const QString &title) const;

    // The ratio readout: the system's prefix and |A - B| (|A - X| in AA'XX')
    // x MHz / J of the entries.
    QString ratioText() const;
    // The spectrum in words, for a screen reader: the system, the field and
    // each line drawn (position and intensity), left to right.
    QString linesDescription() const;

signals:
    void changed(Ui::DocumentModel::Changes what);

private:
    void solve();
    void replaceInputs(const Doc::Inputs &inputs, bool resetZoom);

    Program &program_;
    int number_;
    Doc::Document document_;
    std::shared_ptr<const Doc::Solution> solution_;
    Doc::Inputs solvedInputs_;  // what solution_ was solved from
    BackgroundSolve *background_;
    Module1::Parameters entries_;
    bool commanded_ = false;
    // Counts the changes of the inputs (not the arrival of a solution); the
    // fit can be undone while it is still that of the fit.
    std::uint64_t inputsGeneration_ = 0;
    bool delivering_ = false;
    std::optional<Doc::Inputs> beforeFit_;
    std::uint64_t fitGeneration_ = 0;
};

// The ratio readout: prefix followed by R = csd x mhz / jcouple (double
// precision, the product first), to two significant digits below 10 ("0.43",
// "4.3", "0.086"), as a whole number from 10 up ("17"), "0" below 0.0001, and
// "∞", "-∞" or "NaN" where the quotient is not finite.
QString ratioNumber(double ratio);
QString ratioText(const QString &prefix, float csd, std::int64_t mhz, float jcouple);

// The plot window's title while it shows a system: its label followed by
// " NMR spectrum".
QString titleOf(Module1::SpinSystem system);
QString titleOf(const Doc::Inputs &inputs);

}  // namespace Ui

Q_DECLARE_OPERATORS_FOR_FLAGS(Ui::DocumentModel::Changes)
