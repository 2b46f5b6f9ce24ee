// The spin-system editor: a document's custom spin system as a table of
// groups (name, shift, number of equivalent nuclei, and the letter of the
// derived Pople name), a symmetric matrix of couplings, buttons to add and
// remove groups and a choice of presets to start from. Each edit that leaves
// every entry good gives the document the system at once; a bad entry is
// marked, as the parameter window marks its fields, and changes nothing.
#pragma once

#include <optional>

#include <QDialog>
#include <QString>

#include "document/document.h"
#include "simulation/spinsystem.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace Ui {

class DocumentModel;

class WindowSpinEditor : public QDialog {
    Q_OBJECT
public:
    // The columns of the groups table.
    enum Column { NameColumn, ShiftColumn, CountColumn, LetterColumn };

    // The editor of model's custom system, owned by the plot window plot.
    WindowSpinEditor(DocumentModel &model, QWidget *plot);
    ~WindowSpinEditor() override;

    QComboBox *Presets;
    QLineEdit *Frequency;  // MHz
    QTableWidget *Groups;
    QTableWidget *Couplings;
    QPushButton *AddGroup;
    QPushButton *RemoveGroup;
    QLabel *PopleName;
    QLabel *Status;  // what is wrong with the entries, or how the solution stands

    // Shows a system in the tables, replacing every entry (nothing is
    // applied: it is what the document holds, or is about to).
    void showSystem(const Module1::SpinModel &system);
    // The system as typed when every entry is good and the solver takes it;
    // otherwise nothing.
    const std::optional<Module1::SpinModel> &typed() const { return typed_; }
    // Why the entries give no system ("" when they do): the first marked
    // entry's note or the solver's refusal.
    QString problem() const { return problem_; }

    // Loads the preset at index into Module1::kSpinPresets and applies it.
    void loadPreset(int index);
    // Appends a group (a free letter, 2 ppm, one nucleus, uncoupled) and
    // applies the system; removes the group of the current row.
    void addGroup();
    void removeGroup();

    // Shows the state of the document's solution: solving (with the share
    // done, or none when not known), or solved.
    void showSolving(std::optional<double> share);
    void showSolved();

signals:
    // The entries give a good system that differs from the last one given.
    void edited(const Module1::SpinModel &system);

private:
    // Gives the document the system typed, at the frequency typed.
    void apply(const Module1::SpinModel &system);
    // The document has changed: a system it shows that is not the one typed
    // replaces the entries; the state of its solution is shown.
    void follow();
    void makeTables();
    void makeControls();
    void layOut();
    // Rewrites the couplings matrix for the groups now in the table.
    void fillCouplings(const Module1::SpinModel &system);
    // An entry has changed: the marks, the Pople name and, if all is good,
    // the system given.
    void entryChanged(QTableWidgetItem *item);
    void recheck();
    QString checkGroups(Module1::SpinModel &system);
    QString checkCouplings(Module1::SpinModel &system);
    void nameHeaders();
    void showName();
    void showProblem();

    DocumentModel &model_;
    std::optional<Module1::SpinModel> typed_;
    QString problem_;
    bool filling_ = false;  // the tables are being filled: no entry is an edit
};

class Window1;

// The spin-system editor of plot's document, shown in front and created
// (beside the plot window) if none is open.
WindowSpinEditor &showSpinEditor(Window1 &plot);

// The system a document shows: its custom system, or the named system as
// groups and couplings; at the document's frequency.
Module1::SpinModel systemOf(const Doc::Inputs &inputs);

// Whether two systems are the same: the same groups in the same order, the
// same couplings (a coupling of 0 is none) and the same frequency.
bool sameSystem(const Module1::SpinModel &a, const Module1::SpinModel &b);

// A Pople name as rich text, counts as subscripts: "A<sub>3</sub>X<sub>2</sub>".
QString popleRichText(const Module1::SpinModel &system);

}  // namespace Ui
