// The spin-system editor: presets, typing (a decimal comma too) applied at
// each keystroke with the document and its plot window following, the
// symmetric couplings, adding and removing groups, bad entries marked
// without changing anything, and large systems solved in the background,
// a newer edit stopping the solution of an older one.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

#include "simulation/spinpresets.h"
#include "simulation/spinsolver.h"
#include "ui/backgroundsolve.h"
#include "ui/documentmodel.h"
#include "ui/program.h"
#include "ui/window1.h"
#include "ui/windowspineditor.h"

using Module1::SpinModel;
using Ui::WindowSpinEditor;

// Lets a QVariant hold a SpinModel, so the spies' recorded arguments can be read back with
// value<SpinModel>().
Q_DECLARE_METATYPE(Module1::SpinModel)

namespace {

// marked compares a cell's background with exactly this color, so a cell with any other
// background, or none, reads as unmarked.
const QColor kWarning(255, 214, 214);

bool marked(const QTableWidgetItem *item) { return item->background().color() == kWarning; }

// Linear search of the preset list by key, returning the first match; an unknown key gives -1.
int presetIndex(std::string_view key)
{
    for (std::size_t i = 0; i < Module1::kSpinPresets.size(); ++i)
        if (Module1::kSpinPresets[i].key == key)
            return static_cast<int>(i);
    return -1;
}

// Types into a cell as a user does: the cell's editor opened, its text
// replaced key by key.
void typeInto(QTableWidget *table, int row, int column, const QString &typed)
{
    // Making the cell current first lets currentIndex() below name the cell whose editor editItem
    // opens.
    table->setCurrentCell(row, column);
    table->editItem(table->item(row, column));
    // The open editor is looked up as the index widget of the current cell; a failed QVERIFY here
    // returns from this helper only, but still fails the test.
    auto *line = qobject_cast<QLineEdit *>(table->indexWidget(table->currentIndex()));
    QVERIFY(line);
    line->selectAll();
    // Clearing the selected text first means each typed character is a separate edit: "1,9" gives
    // three, as typingAppliesEachKeystroke counts.
    QTest::keyClick(line, Qt::Key_Delete);
    QTest::keyClicks(line, typed);
}

// Twelve separate, strongly coupled nuclei: seconds of solving.
SpinModel twelveNuclei()
{
    // All twelve groups lie 0.05 ppm apart, from 1.0 to 1.55 ppm, which is 3 Hz apart at 60 MHz,
    // while every pair is coupled by 1 to 11 Hz.
    SpinModel model;
    model.mhz = 60;
    for (int i = 0; i < 12; ++i) {
        std::string name = "H";
        name += std::to_string(i + 1);
        model.addGroup({name, 1.0 + 0.05 * i, 1});
    }
    for (int a = 0; a < 12; ++a)
        for (int b = a + 1; b < 12; ++b)
            model.setCoupling(a, b, 1.0 + (a * 7 + b * 3) % 11);
    return model;
}

}  // namespace

// Each slot starts from a new document with its plot window shown and its editor opened, and
// cleanup deletes them again.
class WindowSpinEditorTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void presetLoads_data();
    void presetLoads();
    void typingAppliesEachKeystroke();
    void couplingsAreSymmetric();
    void addAndRemoveGroups();
    void badEntryIsMarkedAndChangesNothing_data();
    void badEntryIsMarkedAndChangesNothing();
    void escapeCloses();
    void menuItemOpensOneEditorPerDocument();
    void editingAShiftResolvesAndThePlotFollows();
    void theEditorFollowsTheDocument();
    void aNewerEditStopsAnOlderSolution();
    void aSmallEditDropsALargeSolutionUnderWay();
    void keepingWhileSolvingKeepsWhatIsShown();

private:
    // Lives for the whole test object, so every init adds one more document to the same program.
    Ui::Program program_;
    // A guarded pointer, so it turns null if the window is destroyed elsewhere.
    QPointer<Ui::Window1> plot_;
    // Belongs to the plot window, so it is only valid between init and cleanup.
    Ui::DocumentModel *model_ = nullptr;
    // Turns null once the editor window is destroyed, which escapeCloses waits for.
    QPointer<WindowSpinEditor> editor_;
};

// Opens the editor through the window's EditSpinSystem action, as a user would, then finds it
// among the plot window's children.
void WindowSpinEditorTest::init()
{
    plot_ = &program_.newDocument();
    plot_->show();
    model_ = &plot_->model();
    plot_->findChild<QAction *>(QStringLiteral("EditSpinSystem"))->trigger();
    editor_ = plot_->findChild<WindowSpinEditor *>();
    QVERIFY(editor_);
    // Waiting for the editor to be exposed lets key clicks sent to it be delivered.
    QVERIFY(QTest::qWaitForWindowExposed(editor_));
}

// Deleting the plot window also takes its child editor, so no window outlives the slot.
void WindowSpinEditorTest::cleanup() { delete plot_; }

void WindowSpinEditorTest::presetLoads_data()
{
    // Each row names a preset key, the group names expected in the name column, and the Pople
    // name.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("pople");
    QTest::newRow("ethyl") << "ethyl" << QStringList{"CH3", "CH2"} << "A3X2";
    QTest::newRow("isopropyl") << "isopropyl" << QStringList{"CH3", "CH"} << "A6X";
    QTest::newRow("vinyl") << "vinyl" << QStringList{"Ha", "Hc", "Ht"} << "AMX";
    // The key has no primes, but the Pople name shown for it does.
    QTest::newRow("AA'XX'") << "AAXX" << QStringList{"A", "A'", "X", "X'"} << "AA'XX'";
}

void WindowSpinEditorTest::presetLoads()
{
    QFETCH(QString, key);
    QFETCH(QStringList, names);
    QFETCH(QString, pople);
    QSignalSpy edited(editor_.data(), &WindowSpinEditor::edited);
    const int index = presetIndex(key.toStdString());
    // Setting the index does not emit activated, so the signal is emitted by hand; the combo's
    // rows run one ahead of the preset list.
    editor_->Presets->setCurrentIndex(index + 1);
    emit editor_->Presets->activated(index + 1);

    QCOMPARE(edited.size(), 1);
    // The first recorded emission's first argument is the system the editor applied.
    const auto system = edited.first().first().value<SpinModel>();
    // The expected system is built straight from the preset, without the editor.
    const SpinModel expected = Module1::modelOf(Module1::kSpinPresets[static_cast<std::size_t>(index)]);
    QCOMPARE(system.groups.size(), expected.groups.size());
    QCOMPARE(system.mhz, expected.mhz);
    QCOMPARE(editor_->Groups->rowCount(), names.size());
    for (int row = 0; row < names.size(); ++row) {
        QCOMPARE(editor_->Groups->item(row, WindowSpinEditor::NameColumn)->text(), names[row]);
        QCOMPARE(system.groups[static_cast<std::size_t>(row)].ppm, expected.groups[static_cast<std::size_t>(row)].ppm);
        for (int other = 0; other < names.size(); ++other)
            QCOMPARE(system.coupling(row, other), expected.coupling(row, other));
    }
    QCOMPARE(editor_->Couplings->columnCount(), names.size());
    // The designed view spans every shift.
    for (const Module1::SpinGroup &group : system.groups)
        QVERIFY(group.ppm * 1.2 < model_->document().inputs.scanWidth);
    QCOMPARE(editor_->PopleName->accessibleName(), QStringLiteral("Pople name: ") + pople);
    QVERIFY(editor_->problem().isEmpty());
}

void WindowSpinEditorTest::typingAppliesEachKeystroke()
{
    // The spy is made after loading, so the preset's own emission is not counted.
    editor_->loadPreset(presetIndex("ethyl"));
    QSignalSpy edited(editor_.data(), &WindowSpinEditor::edited);
    typeInto(editor_->Groups, 1, WindowSpinEditor::ShiftColumn, QStringLiteral("1,9"));
    // "1", "1," and "1,9" each give a system, a comma read as the decimal point.
    QCOMPARE(edited.size(), 3);
    QCOMPARE(edited.at(0).first().value<SpinModel>().groups[1].ppm, 1.0);
    QCOMPARE(edited.at(2).first().value<SpinModel>().groups[1].ppm, 1.9);
    // At 300 MHz 0.23 ppm is 69 Hz, under ten times 7.3 Hz: close shifts.
    QCOMPARE(editor_->PopleName->accessibleName(), QStringLiteral("Pople name: A3B2"));
    // The second group's letter column shows its letter with its count.
    QCOMPARE(editor_->Groups->item(1, WindowSpinEditor::LetterColumn)->text(), QStringLiteral("B2"));
}

void WindowSpinEditorTest::couplingsAreSymmetric()
{
    editor_->loadPreset(presetIndex("vinyl"));
    QSignalSpy edited(editor_.data(), &WindowSpinEditor::edited);
    // Editing one half of the symmetric table copies the value to the mirror cell, yet only one
    // edited emission follows.
    editor_->Couplings->item(2, 1)->setText(QStringLiteral("2.5"));
    QCOMPARE(editor_->Couplings->item(1, 2)->text(), QStringLiteral("2.5"));
    QCOMPARE(edited.size(), 1);
    QCOMPARE(edited.first().first().value<SpinModel>().coupling(1, 2), 2.5);
    // An empty cell is no coupling.
    editor_->Couplings->item(0, 1)->setText(QString());
    QCOMPARE(edited.size(), 2);
    QCOMPARE(edited.last().first().value<SpinModel>().coupling(0, 1), 0.0);
    QVERIFY(!marked(editor_->Couplings->item(0, 1)));
    // A group's coupling with itself, on the diagonal, cannot be edited.
    QVERIFY(!(editor_->Couplings->item(1, 1)->flags() & Qt::ItemIsEditable));
}

void WindowSpinEditorTest::addAndRemoveGroups()
{
    editor_->loadPreset(presetIndex("ethyl"));
    QSignalSpy edited(editor_.data(), &WindowSpinEditor::edited);
    // A decimal comma is read in couplings too, giving the 7.5 checked below.
    editor_->Couplings->item(0, 1)->setText(QStringLiteral("7,5"));
    // A new group is named "A" and enters both tables, with no coupling to the others.
    editor_->AddGroup->click();
    QCOMPARE(editor_->Groups->rowCount(), 3);
    QCOMPARE(editor_->Couplings->rowCount(), 3);
    QCOMPARE(editor_->Couplings->columnCount(), 3);
    SpinModel system = edited.last().first().value<SpinModel>();
    QCOMPARE(system.groups.size(), 3u);
    QCOMPARE(system.groups[2].name, std::string("A"));
    QCOMPARE(system.coupling(0, 1), 7.5);  // the typed couplings stay
    QCOMPARE(system.coupling(0, 2), 0.0);
    QCOMPARE(editor_->Couplings->horizontalHeaderItem(2)->text(), QStringLiteral("A"));

    // The current row's group goes, with its row and column of couplings.
    editor_->Groups->setCurrentCell(0, WindowSpinEditor::ShiftColumn);
    editor_->RemoveGroup->click();
    system = edited.last().first().value<SpinModel>();
    QCOMPARE(system.groups.size(), 2u);
    // Removing row 0, CH3, leaves CH2 as the first group.
    QCOMPARE(system.groups[0].name, std::string("CH2"));
    QCOMPARE(editor_->Couplings->rowCount(), 2);
    // The last group stays.
    editor_->RemoveGroup->click();
    QVERIFY(!editor_->RemoveGroup->isEnabled());
    // click() on a disabled button does nothing, so one row remains.
    editor_->RemoveGroup->click();
    QCOMPARE(editor_->Groups->rowCount(), 1);
}

void WindowSpinEditorTest::badEntryIsMarkedAndChangesNothing_data()
{
    // In the groups table, column 0 is the name, 1 the shift and 2 the count; "why" is text the
    // problem message must contain.
    QTest::addColumn<int>("table");  // 0 groups, 1 couplings
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("why");
    QTest::newRow("letters for a shift") << 0 << 1 << 1 << "abc"
                                         << "not a number";
    QTest::newRow("no shift") << 0 << 0 << 1 << ""
                              << "empty";
    QTest::newRow("a unit after a shift") << 0 << 0 << 1 << "1.2 ppm"
                                          << "followed by other text";
    QTest::newRow("a shift far off") << 0 << 0 << 1 << "2000"
                                     << "1000 ppm";
    QTest::newRow("no nuclei") << 0 << 0 << 2 << "0"
                               << "from 1 to 12";
    QTest::newRow("half a nucleus") << 0 << 0 << 2 << "2.5"
                                    << "from 1 to 12";
    QTest::newRow("thirteen nuclei") << 0 << 0 << 2 << "13"
                                     << "from 1 to 12";
    QTest::newRow("no name") << 0 << 1 << 0 << " "
                             << "needs a name";
    QTest::newRow("a name twice") << 0 << 1 << 0 << "H3"
                                  << "another group";
    QTest::newRow("letters for a coupling") << 1 << 0 << 1 << "J"
                                            << "not a number";
    // Raising the second group to 12 nuclei makes the system's total 16, over the limit, which the
    // message names.
    QTest::newRow("too many nuclei") << 0 << 1 << 2 << "12"
                                     << "16";
}

void WindowSpinEditorTest::badEntryIsMarkedAndChangesNothing()
{
    QFETCH(int, table);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, why);
    editor_->loadPreset(presetIndex("propyl"));  // 7 nuclei: 12 more are too many
    QSignalSpy edited(editor_.data(), &WindowSpinEditor::edited);
    // Holding the solution pointer lets the check below see that no new solution replaced it.
    const std::shared_ptr<const Doc::Solution> before = model_->solution();
    const SpinModel system = Doc::customModel(model_->document().inputs);
    QTableWidget *cells = table == 0 ? editor_->Groups : editor_->Couplings;
    cells->item(row, column)->setText(typed);

    QVERIFY(edited.isEmpty());
    // The document's system stays equal to the one from before the bad entry.
    QVERIFY(Ui::sameSystem(Doc::customModel(model_->document().inputs), system));
    QCOMPARE(model_->solution(), before);
    QVERIFY(!editor_->typed());
    // The problem text is printed if the check fails.
    QVERIFY2(editor_->problem().contains(why), qPrintable(editor_->problem()));
    QVERIFY(editor_->Status->text().startsWith(QStringLiteral("Not applied")));
    if (!why.contains(QStringLiteral("16"))) {  // the size is the whole system's fault, no entry's
        QVERIFY(marked(cells->item(row, column)));
        QVERIFY(cells->item(row, column)->toolTip().contains(why));
    }
    // Mended, it applies again and the mark goes.
    cells->item(row, column)
        ->setText(editor_->Groups == cells && column == 0 ? QStringLiteral("CH9")
                  : column == 2                           ? QStringLiteral("3")
                                                          : QStringLiteral("1.5"));
    // Exactly one system is applied once the entry is valid.
    QCOMPARE(edited.size(), 1);
    QVERIFY(!marked(cells->item(row, column)));
}

void WindowSpinEditorTest::escapeCloses()
{
    QTest::keyClick(editor_, Qt::Key_Escape);
    // Polls until the editor has been destroyed, since closing need not delete it at once.
    QTRY_VERIFY(editor_.isNull());
}

void WindowSpinEditorTest::menuItemOpensOneEditorPerDocument()
{
    // The document's AB to start from, and the item brings the same window back.
    QCOMPARE(editor_->Groups->rowCount(), 2);
    QCOMPARE(editor_->PopleName->accessibleName(), QStringLiteral("Pople name: AB"));
    // The editor's title comes from the document's titled().
    QCOMPARE(editor_->windowTitle(), model_->titled(QStringLiteral("Spin System")));
    plot_->findChild<QAction *>(QStringLiteral("EditSpinSystem"))->trigger();
    // Triggering the action again reuses the open editor instead of making a second one.
    QCOMPARE(plot_->findChildren<WindowSpinEditor *>().size(), 1);
    // Its shortcut works from the editor too, as the other windows' do.
    QVERIFY(editor_->actions().contains(plot_->findChild<QAction *>(QStringLiteral("EditSpinSystem"))));
}

void WindowSpinEditorTest::editingAShiftResolvesAndThePlotFollows()
{
    // Loading a preset makes the document's system a custom one and sets the field to the
    // preset's.
    editor_->loadPreset(presetIndex("ethyl"));
    QVERIFY(model_->document().inputs.custom);
    QCOMPARE(model_->document().inputs.parameters.MHZ, 300);  // the preset's field
    QCOMPARE(plot_->windowTitle(), model_->titled(QStringLiteral("A3X2 NMR spectrum")));
    // Ethyl's groups of three and two nuclei give five spins.
    QCOMPARE(model_->solution()->exact.spins, 5);

    typeInto(editor_->Groups, 1, WindowSpinEditor::ShiftColumn, QStringLiteral("1,9"));
    const SpinModel typed = Doc::customModel(model_->document().inputs);
    QCOMPARE(typed.groups[1].ppm, 1.9);
    QVERIFY(!model_->solving());  // five nuclei: solved at once
    // The same system solved directly here must give the same line frequencies as the document's
    // solution.
    const Module1::SpinSpectrum expected = Module1::solveSpins(typed);
    const std::vector<Module1::Transition> &lines = model_->solution()->exact.lines;
    QCOMPARE(lines.size(), expected.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        QCOMPARE(lines[i].hz, expected.lines[i].hz);
    QCOMPARE(plot_->windowTitle(), model_->titled(QStringLiteral("A3B2 NMR spectrum")));
    // The status line reports how many lines were found.
    QVERIFY(editor_->Status->text().contains(QStringLiteral("%1 lines").arg(lines.size())));

    // Another field for the same system: the document's frequency follows.
    editor_->Frequency->setText(QStringLiteral("60"));
    // setText does not emit textEdited, so the signal is emitted by hand as typing would.
    emit editor_->Frequency->textEdited(editor_->Frequency->text());
    QCOMPARE(model_->document().inputs.parameters.MHZ, 60);
    // The entries shown follow the document, not only its inputs.
    QCOMPARE(model_->entries().MHZ, 60);
}

void WindowSpinEditorTest::theEditorFollowsTheDocument()
{
    // Starting from vinyl's three groups makes the change to isopropyl's two visible.
    editor_->loadPreset(presetIndex("vinyl"));
    // A file or the command line gives the document another system.
    SpinModel other = Module1::modelOf(*Module1::presetNamed("isopropyl"));
    model_->setCustomSystem(other);
    QCOMPARE(editor_->Groups->rowCount(), 2);
    // Isopropyl's first group holds six nuclei.
    QCOMPARE(editor_->Groups->item(0, WindowSpinEditor::CountColumn)->text(), QStringLiteral("6"));
    // A named system's command: the editor shows it as groups.
    model_->runCommand(Module1::SpinSystem::ABX, Module1::defaultParameters(), Module1::kDefaultSpecWidth);
    QCOMPARE(editor_->Groups->rowCount(), 3);
    // The frequency field shows the field from the command's parameters.
    QCOMPARE(editor_->Frequency->text(), QStringLiteral("60"));
}

void WindowSpinEditorTest::aNewerEditStopsAnOlderSolution()
{
    const SpinModel twelve = twelveNuclei();
    QSignalSpy progress(&model_->background(), &Ui::BackgroundSolve::progress);
    QSignalSpy delivered(&model_->background(), &Ui::BackgroundSolve::delivered);
    // Showing the system only fills the editor; the edit on the next line applies it and starts a
    // background solution.
    editor_->showSystem(twelve);
    editor_->Groups->item(11, WindowSpinEditor::ShiftColumn)->setText(QStringLiteral("1.6"));
    QCOMPARE(model_->document().inputs.custom->groups.size(), 12u);
    QVERIFY(model_->solving());
    QVERIFY(editor_->Status->text().contains(QStringLiteral("solving")));
    // A progress signal, waited for up to a minute, shows the solution is under way.
    QVERIFY(progress.wait(60000));  // under way
    QVERIFY(editor_->Status->text().contains(QStringLiteral("% done")));

    // The next keystroke while it solves.
    editor_->Groups->item(11, WindowSpinEditor::ShiftColumn)->setText(QStringLiteral("1.65"));
    // The wait is long because a twelve-spin solution takes seconds.
    QVERIFY(delivered.wait(120000));
    // A short extra wait gives the older solution time to arrive if it were not stopped.
    QTest::qWait(50);
    QCOMPARE(delivered.size(), 1);  // the first solution never came
    // Each delivery carries a number, and the one delivered matches latest(), that of the newest
    // edit.
    QCOMPARE(delivered.first().first().value<std::uint64_t>(), model_->background().latest());
    QVERIFY(!model_->solving());
    QCOMPARE(model_->solution()->exact.spins, 12);
    QVERIFY(!model_->solution()->exact.lines.empty());
    // Once solved, the status ends with the line count.
    QVERIFY(editor_->Status->text().endsWith(QStringLiteral(" lines.")));
}

void WindowSpinEditorTest::aSmallEditDropsALargeSolutionUnderWay()
{
    QSignalSpy progress(&model_->background(), &Ui::BackgroundSolve::progress);
    QSignalSpy delivered(&model_->background(), &Ui::BackgroundSolve::delivered);
    editor_->showSystem(twelveNuclei());
    editor_->Groups->item(0, WindowSpinEditor::ShiftColumn)->setText(QStringLiteral("0.9"));
    QVERIFY(progress.wait(60000));
    // Ethyl's five spins are solved at once, so loading it both replaces the solution and ends the
    // pending one.
    editor_->loadPreset(presetIndex("ethyl"));
    QVERIFY(!model_->solving());
    QCOMPARE(model_->solution()->exact.spins, 5);
    // Waits long enough for a late large solution to show if it were still delivered.
    QTest::qWait(300);
    QVERIFY(delivered.isEmpty());
    QCOMPARE(model_->solution()->exact.spins, 5);
}

// Keep This Spectrum while a large system is still being solved keeps the
// spectrum on the plot with the inputs it came from, not the new inputs with
// the old lines.
void WindowSpinEditorTest::keepingWhileSolvingKeepsWhatIsShown()
{
    QSignalSpy delivered(&model_->background(), &Ui::BackgroundSolve::delivered);
    // The fresh document's AB spectrum is on the plot until the twelve-nucleus solution arrives.
    editor_->showSystem(twelveNuclei());
    editor_->Groups->item(0, WindowSpinEditor::ShiftColumn)->setText(QStringLiteral("0.9"));
    QVERIFY(model_->solving());
    model_->keep();
    const Doc::KeptSpectrum &early = model_->document().overlays.kept.back();
    QVERIFY(!early.custom);  // the AB spectrum still on the plot
    QCOMPARE(early.system, Module1::SpinSystem::AB);
    // The kept spectrum has as many lines as the solution still shown, so both come from the old
    // inputs.
    QCOMPARE(early.lines.N, model_->solution()->lines.N);

    QVERIFY(delivered.wait(120000));
    // Keeping again after delivery keeps the new custom system.
    model_->keep();
    QCOMPARE(model_->document().overlays.kept.back().custom->groups.size(), 12u);
}

// Creates the application and runs each private slot in turn, calling init before and cleanup
// after each, and running each data-driven slot once per row.
QTEST_MAIN(WindowSpinEditorTest)
#include "windowspineditor_test.moc"
