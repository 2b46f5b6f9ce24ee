/*
 * The spin-system editor: a table of groups of equivalent nuclei (name, shift, count, Pople
 * letter), a symmetric coupling matrix, a frequency field and presets, all turned into a
 * Module1::SpinModel for the document. showSystem fills the tables with filling_ set, so their
 * itemChanged signals do nothing. Each user edit goes through entryChanged to recheck, which reads
 * every entry, marks the bad ones and sets typed_ only when all are good. Only then is edited
 * emitted and apply hands the system to the DocumentModel. Document changes come back through
 * follow, which redraws the tables only when the document's system is not the one typed.
 */
#include "ui/coretexts.h"
#include "ui/windowspineditor.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include <QCoreApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "document/document.h"
#include "files/numbertext.h"
#include "simulation/poplename.h"
#include "simulation/spinpresets.h"
#include "simulation/systems.h"
#include "ui/backgroundsolve.h"
#include "ui/documentmodel.h"
#include "ui/fieldcolours.h"
#include "ui/numbers.h"
#include "ui/window1.h"
#include "ui/windowparameters.h"

namespace Ui {
namespace {

// Text of a double as Files::doubleText writes it; every number the editor shows goes through
// this.
QString number(double value) { return QString::fromStdString(Files::doubleText(value)); }

// A number typed in a cell, or why it is none.
struct Entry {
    double value = 0;
    QString note;  // empty when the text is a number
};

// Maps readField's kinds to a value and a note. Empty gives the note "empty", or value 0 with no
// note when emptyIsZero, as for coupling cells where empty means no coupling.
Entry readEntry(const QString &typed, bool emptyIsZero)
{
    const NumberReading reading = readField(typed);
    switch (reading.kind) {
        case NumberReading::Number:
            // A number read as infinite or NaN is refused like text.
            if (!std::isfinite(reading.value))
                return {0, QCoreApplication::translate("Ui::WindowSpinEditor", "too large a number")};
            return {reading.value, {}};
        case NumberReading::Partial:
            return {0, QCoreApplication::translate("Ui::WindowSpinEditor", "a number followed by other text")};
        case NumberReading::NotANumber:
            return {0, QCoreApplication::translate("Ui::WindowSpinEditor", "not a number")};
        case NumberReading::Empty:
            break;
    }
    return {0, emptyIsZero ? QString() : QStringLiteral("empty")};
}

// Marks an entry as the parameter window marks a field: a warning colour and
// a tooltip saying what is wrong, under what the entry is.
void mark(QTableWidgetItem *item, const QString &note)
{
    // A default brush clears an earlier warning colour when the entry becomes good.
    item->setBackground(note.isEmpty() ? QBrush() : QBrush(fieldBase(true)));
    // The role text comes from nameHeaders, so it must run before marking for the tooltip to name
    // the cell; the note follows on a second line.
    const QString role = item->data(Qt::AccessibleTextRole).toString();
    item->setToolTip(note.isEmpty() ? role : role + QLatin1Char('\n') + note);
    item->setData(Qt::AccessibleDescriptionRole, note);
}

// The same marking for a line edit, with its accessible name as the tooltip's first line.
void markField(QLineEdit *field, const QString &note)
{
    colourField(*field, !note.isEmpty());
    field->setToolTip(note.isEmpty() ? field->accessibleName() : field->accessibleName() + QLatin1Char('\n') + note);
    field->setAccessibleDescription(note);
}

// Typing over a cell, F2, a double click or a click on the current cell edit it;
// moving about does not.
constexpr QAbstractItemView::EditTriggers kEditTriggers =
    QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
    QAbstractItemView::SelectedClicked;

// Numbers sit right-aligned; clearing ItemIsEditable keeps a cell from being typed in.
QTableWidgetItem *cell(const QString &shown, bool editable)
{
    auto *item = new QTableWidgetItem(shown);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!editable)
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QTableWidgetItem *nameCell(const QString &name)
{
    QTableWidgetItem *item = cell(name, true);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

QTableWidgetItem *letterCell()
{
    // The letter column is filled only by showName, never by typing.
    QTableWidgetItem *item = cell({}, false);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// A group with itself: no coupling to type.
QTableWidgetItem *diagonalCell()
{
    // An em dash on the inert background, read-only; checkCouplings never reads the diagonal.
    QTableWidgetItem *item = cell(QStringLiteral("\u2014"), false);
    item->setTextAlignment(Qt::AlignCenter);
    item->setBackground(inertCell());
    return item;
}

QString cellText(const QTableWidget *table, int row, int column)
{
    // A missing item reads as empty text, so readEntry treats it as an empty entry.
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

// Cells that hand each keystroke to the table, so that the spectrum follows
// the typing and not only the Return key.
class LiveDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The default editor for text is a QLineEdit. Committing on every textEdited writes the text
    // into the item, so itemChanged reaches entryChanged per keystroke. const_cast is needed
    // because createEditor is const but commitData is a signal of the delegate. The accessible
    // name copies the cell's role text, so the editor is announced as the cell is.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->setAccessibleName(index.data(Qt::AccessibleTextRole).toString());
            auto *self = const_cast<LiveDelegate *>(this);
            connect(line, &QLineEdit::textEdited, self, [self, line] { emit self->commitData(line); });
        }
        return editor;
    }
};

// A name for a new group: the first capital letter no group has.
QString freeName(const QTableWidget *groups)
{
    // Names are compared after trimming; with all 26 letters taken the name is H and the row count
    // plus one, e.g. 26 rows give "H27".
    std::set<QString> taken;
    for (int row = 0; row < groups->rowCount(); ++row)
        taken.insert(cellText(groups, row, WindowSpinEditor::NameColumn).trimmed());
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (!taken.contains(QString(QLatin1Char(letter))))
            return QString(QLatin1Char(letter));
    return QStringLiteral("H%1").arg(groups->rowCount() + 1);
}

}  // namespace

WindowSpinEditor &showSpinEditor(Window1 &plot)
{
    // One editor per plot window: an empty name matches any direct child of that type.
    // WA_DeleteOnClose removes it on closing, so the next call builds a fresh one.
    auto *editor = plot.findChild<WindowSpinEditor *>(QString(), Qt::FindDirectChildrenOnly);
    if (!editor) {
        editor = new WindowSpinEditor(plot.model(), &plot);
        editor->addActions(plot.sharedActions());
        plot.shareMenus(*editor);
        // Beside the plot window, clear of the parameter window where it can be.
        const QScreen *screen = plot.screen() ? plot.screen() : QGuiApplication::primaryScreen();
        // With no screen at all, a 32768-pixel square, so placement still yields a point.
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 15, 1 << 15);
        // The central widget's top in global coordinates, which is where the menu bar ends.
        const int menuBottom = plot.mapToGlobal(QPoint(0, plot.centralWidget()->y())).y();
        const WindowParameters *parameters = plot.hasParameters() ? &plot.parameters() : nullptr;
        // An empty rectangle when no parameter window is visible, so besidePosition has nothing to
        // keep clear of.
        const QRect taken = parameters && parameters->isVisible() ? parameters->frameGeometry() : QRect();
        editor->move(besidePosition(plot.frameGeometry(), menuBottom, editor->size(), area, taken));
        fitOnScreen(*editor);
    }
    // Also run for an existing editor, which brings it to the front and gives it focus.
    editor->show();
    editor->raise();
    editor->activateWindow();
    return *editor;
}

// Each letter with its primes, and the count as a subscript when above 1: letter A, no primes,
// count 2 gives "A<sub>2</sub>". PopleName shows it as rich text.
QString popleRichText(const Module1::SpinModel &system)
{
    const Module1::PopleName name = Module1::popleName(system);
    QString rich;
    for (const Module1::PopleLetter &letter : name.letters) {
        rich += QLatin1Char(letter.letter) + QString(letter.primes, QLatin1Char('\''));
        if (letter.count > 1)
            rich += QStringLiteral("<sub>%1</sub>").arg(letter.count);
    }
    return rich;
}

// Tables and controls are built before layOut, which measures the group headers. The document's
// system is shown before the signals are connected.
WindowSpinEditor::WindowSpinEditor(DocumentModel &model, QWidget *plot) : QDialog(plot), model_(model)
{
    setObjectName(QStringLiteral("WindowSpinEditor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(model_.titled(tr("Spin System")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    makeTables();
    makeControls();
    layOut();
    // The document's system, to start from.
    showSystem(systemOf(model_.document().inputs));
    // Every good edit, and each loaded preset, goes to the document through apply.
    connect(this, &WindowSpinEditor::edited, this, &WindowSpinEditor::apply);
    connect(&model_, &DocumentModel::changed, this, [this](DocumentModel::Changes what) {
        if (what & DocumentModel::Inputs)
            follow();
    });
    const BackgroundSolve *worker = &model_.background();
    // Busy shows "solving" without a share; progress then adds the share done.
    connect(worker, &BackgroundSolve::busyChanged, this, [this](bool busy) {
        if (busy)
            showSolving(std::nullopt);
    });
    connect(worker, &BackgroundSolve::progress, this, [this](std::uint64_t, double share) { showSolving(share); });
}

// At the document's frequency, only the custom system changes. Otherwise the frequency and the
// system go in one setInputs, e.g. 500 typed while the document has 400. recheck allows only whole
// numbers from 1 to 1e9, so the cast to std::int64_t is exact.
void WindowSpinEditor::apply(const Module1::SpinModel &system)
{
    const Doc::Inputs &inputs = model_.document().inputs;
    if (system.mhz == static_cast<double>(inputs.parameters.MHZ)) {
        model_.setCustomSystem(system);
        return;
    }
    // Another field: the document's frequency too, as if typed in the
    // parameter window.
    Doc::Inputs changed = inputs;
    changed.parameters.MHZ = static_cast<std::int64_t>(system.mhz);
    changed.custom = system;
    model_.setInputs(changed);
}

// When typed_ matches the document, the tables stay as typed. While an entry is bad, a document
// with no custom system leaves the bad entry in place. A custom one came from elsewhere and
// replaces the tables.
void WindowSpinEditor::follow()
{
    const Module1::SpinModel shown = systemOf(model_.document().inputs);
    if (!typed_ || !sameSystem(shown, *typed_)) {
        // Only a good system is ever given to the document: one shown while
        // an entry is bad came from elsewhere (a file, a command).
        if (typed_ || model_.document().inputs.custom)
            showSystem(shown);
    }
    // The status line follows the solver either way.
    if (model_.solving())
        showSolving(std::nullopt);
    else
        showSolved();
}

// The custom model when the document has one, else the built-in system's model at the document's
// parameters.
Module1::SpinModel systemOf(const Doc::Inputs &inputs)
{
    return inputs.custom ? Doc::customModel(inputs) : Module1::systemInfo(inputs.system).spinModel(inputs.parameters);
}

// Exact comparison of frequency, group count, names, shifts, counts and couplings. Only pairs with
// g below h are compared, because the coupling matrix is symmetric.
bool sameSystem(const Module1::SpinModel &a, const Module1::SpinModel &b)
{
    if (a.mhz != b.mhz || a.groups.size() != b.groups.size())
        return false;
    const int n = static_cast<int>(a.groups.size());
    for (int g = 0; g < n; ++g) {
        const Module1::SpinGroup &x = a.groups[static_cast<std::size_t>(g)];
        const Module1::SpinGroup &y = b.groups[static_cast<std::size_t>(g)];
        if (x.name != y.name || x.ppm != y.ppm || x.count != y.count)
            return false;
        for (int h = g + 1; h < n; ++h)
            if (a.coupling(g, h) != b.coupling(g, h))
                return false;
    }
    return true;
}

WindowSpinEditor::~WindowSpinEditor() = default;

void WindowSpinEditor::makeTables()
{
    // No rows yet: showSystem and addGroup make them.
    Groups = new QTableWidget(0, 4, this);
    Groups->setObjectName(QStringLiteral("Groups"));
    Groups->setAccessibleName(tr("Groups"));
    Groups->setAccessibleDescription(
        tr("One row per group of equivalent nuclei: name, shift in ppm, "
                       "number of nuclei and its letter in the Pople name"));
    Groups->setHorizontalHeaderLabels(
        {tr("Name"), tr("Shift (ppm)"), tr("Nuclei"), tr("Letter")});
    Groups->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Groups->verticalHeader()->hide();
    Groups->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without tab navigation, Tab leaves the table for the next control instead of walking its
    // cells.
    Groups->setTabKeyNavigation(false);
    Groups->setEditTriggers(kEditTriggers);
    Groups->setItemDelegate(new LiveDelegate(Groups));

    // 0 by 0 until fillCouplings makes it n by n. nameHeaders names both headers after the groups.
    Couplings = new QTableWidget(0, 0, this);
    Couplings->setObjectName(QStringLiteral("Couplings"));
    Couplings->setAccessibleName(tr("Couplings"));
    Couplings->setAccessibleDescription(
        tr("The coupling between each two groups in Hz; the matrix is "
                       "symmetric and an empty cell means no coupling"));
    Couplings->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Couplings->setSelectionMode(QAbstractItemView::SingleSelection);
    Couplings->setTabKeyNavigation(false);
    Couplings->setEditTriggers(kEditTriggers);
    Couplings->setItemDelegate(new LiveDelegate(Couplings));

    // Both tables feed entryChanged. Item changes made while filling_ is set, including recheck's
    // marking, are ignored.
    connect(Groups, &QTableWidget::itemChanged, this, &WindowSpinEditor::entryChanged);
    connect(Couplings, &QTableWidget::itemChanged, this, &WindowSpinEditor::entryChanged);
}

void WindowSpinEditor::makeControls()
{
    // Index 0 is "Custom"; preset i sits at index i+1, and any edit sets the box back to 0.
    Presets = new QComboBox(this);
    Presets->setObjectName(QStringLiteral("Presets"));
    Presets->setAccessibleName(tr("Preset"));
    Presets->addItem(tr("Custom"));
    for (const Module1::SpinPreset &preset : Module1::kSpinPresets)
        Presets->addItem(coreText(preset.title));
    // activated comes only from the user's choice, so setCurrentIndex elsewhere never reloads a
    // preset.
    connect(Presets, &QComboBox::activated, this, [this](int index) {
        if (index > 0)
            loadPreset(index - 1);
    });

    Frequency = new QLineEdit(this);
    Frequency->setObjectName(QStringLiteral("Frequency"));
    Frequency->setAccessibleName(tr("Spectrometer frequency in MHz"));
    // No item, so entryChanged has no mirror cell to update.
    connect(Frequency, &QLineEdit::textEdited, this, [this] { entryChanged(nullptr); });

    AddGroup = new QPushButton(tr("&Add Group"), this);
    AddGroup->setObjectName(QStringLiteral("AddGroup"));
    AddGroup->setAccessibleName(tr("Add group"));
    // In a dialog, an auto-default button would be pressed by Return typed in a cell.
    AddGroup->setAutoDefault(false);
    connect(AddGroup, &QPushButton::clicked, this, &WindowSpinEditor::addGroup);
    RemoveGroup = new QPushButton(tr("&Remove Group"), this);
    RemoveGroup->setObjectName(QStringLiteral("RemoveGroup"));
    RemoveGroup->setAccessibleName(tr("Remove group"));
    RemoveGroup->setAutoDefault(false);
    connect(RemoveGroup, &QPushButton::clicked, this, &WindowSpinEditor::removeGroup);

    PopleName = new QLabel(this);
    PopleName->setObjectName(QStringLiteral("PopleName"));
    PopleName->setTextFormat(Qt::RichText);
    QFont large = PopleName->font();
    // The name is shown 1.6 times the label font's size, in bold.
    large.setPointSizeF(large.pointSizeF() * 1.6);
    large.setBold(true);
    PopleName->setFont(large);
    Status = new QLabel(this);
    Status->setObjectName(QStringLiteral("Status"));
    Status->setAccessibleName(tr("State of the spectrum"));
    // Problem messages can be long; wrapping keeps the window's width.
    Status->setWordWrap(true);
}

void WindowSpinEditor::layOut()
{
    auto *top = new QFormLayout;
    top->addRow(tr("&Start from:"), Presets);
    top->addRow(tr("Spectrometer (&MHz):"), Frequency);
    auto *name = new QHBoxLayout;
    auto *nameCaption = new QLabel(tr("Pople name:"), this);
    name->addWidget(nameCaption);
    name->addWidget(PopleName);
    name->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(AddGroup);
    buttons->addWidget(RemoveGroup);
    buttons->addStretch();
    auto *groupsCaption = new QLabel(tr("&Groups of equivalent nuclei:"), this);
    // The buddies let the Alt mnemonics of the captions focus the tables.
    groupsCaption->setBuddy(Groups);
    auto *couplingsCaption = new QLabel(tr("&Couplings (Hz):"), this);
    couplingsCaption->setBuddy(Couplings);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(name);
    layout->addWidget(groupsCaption);
    layout->addWidget(Groups, 1);
    layout->addLayout(buttons);
    layout->addWidget(couplingsCaption);
    layout->addWidget(Couplings, 1);
    layout->addWidget(Status);
    // Wide enough for every heading of the groups in full, at a large font
    // and in every language too.
    int widest = 0;
    for (int c = 0; c < Groups->columnCount(); ++c)
        widest = std::max(widest, Groups->horizontalHeader()->fontMetrics().horizontalAdvance(
                                      Groups->horizontalHeaderItem(c)->text()));
    const QMargins margins = layout->contentsMargins();
    const int headings = Groups->columnCount() * (widest + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 8) +
                         2 * Groups->frameWidth() + margins.left() + margins.right();
    resize(std::max(520, headings), 600);
}

// filling_ keeps setItem from running entryChanged. Setting the rows to 0 first drops every old
// item, so none survives into the new rows. recheck then marks the cells, names the headers and
// sets typed_.
void WindowSpinEditor::showSystem(const Module1::SpinModel &system)
{
    filling_ = true;
    Frequency->setText(number(system.mhz));
    Groups->setRowCount(0);
    Groups->setRowCount(static_cast<int>(system.groups.size()));
    for (int row = 0; row < Groups->rowCount(); ++row) {
        const Module1::SpinGroup &group = system.groups[static_cast<std::size_t>(row)];
        Groups->setItem(row, NameColumn, nameCell(QString::fromStdString(group.name)));
        Groups->setItem(row, ShiftColumn, cell(number(group.ppm), true));
        Groups->setItem(row, CountColumn, cell(QString::number(group.count), true));
        Groups->setItem(row, LetterColumn, letterCell());
    }
    fillCouplings(system);
    filling_ = false;
    recheck();
}

// A zero coupling shows as an empty cell, which reads back as no coupling.
void WindowSpinEditor::fillCouplings(const Module1::SpinModel &system)
{
    const int n = static_cast<int>(system.groups.size());
    Couplings->setRowCount(0);
    Couplings->setColumnCount(0);
    Couplings->setRowCount(n);
    Couplings->setColumnCount(n);
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            const double hz = system.coupling(row, column);
            Couplings->setItem(row, column,
                               row == column ? diagonalCell() : cell(hz == 0 ? QString() : number(hz), true));
        }
}

// Items changed while filling are the editor's own and are skipped.
void WindowSpinEditor::entryChanged(QTableWidgetItem *item)
{
    if (filling_)
        return;
    // The matrix is symmetric: an entry is its mirror's too.
    if (item && item->tableWidget() == Couplings && item->row() != item->column()) {
        QTableWidgetItem *mirror = Couplings->item(item->column(), item->row());
        if (mirror && mirror->text() != item->text()) {
            filling_ = true;
            mirror->setText(item->text());
            filling_ = false;
        }
    }
    // Any edit makes the system custom.
    Presets->setCurrentIndex(0);
    recheck();
    if (typed_)
        emit edited(*typed_);
}

// Problems are reported in order: groups, couplings, frequency, then Module1::problemMessage.
// typed_ is set only when there is none.
void WindowSpinEditor::recheck()
{
    // Marking changes the items: no entry changes meanwhile.
    const bool filling = std::exchange(filling_, true);
    nameHeaders();
    Module1::SpinModel system;
    QString note = checkGroups(system);
    const QString couplings = checkCouplings(system);
    if (note.isEmpty())
        note = couplings;
    const Entry mhz = readEntry(Frequency->text(), false);
    QString mhzNote = mhz.note;
    // "!(v >= 1)" also catches NaN. "400.5" fails the whole-number test, "0" fails the lower bound
    // and "2e9" exceeds 1e9.
    if (mhzNote.isEmpty() && (!(mhz.value >= 1) || mhz.value != std::floor(mhz.value) || mhz.value > 1e9))
        mhzNote = tr("the spectrometer frequency must be a whole number of MHz above 0");
    markField(Frequency, mhzNote);
    system.mhz = mhz.value;
    if (note.isEmpty() && !mhzNote.isEmpty())
        note = tr("Spectrometer frequency: ") + mhzNote;
    // The model's own check runs only when every entry is good.
    if (note.isEmpty())
        note = coreMessage(Module1::problemMessage(system));
    problem_ = note;
    typed_.reset();
    if (note.isEmpty())
        typed_ = system;
    showName();
    showProblem();
    // At least one row must stay, and rows stop at Module1::kMaxNuclei.
    RemoveGroup->setEnabled(Groups->rowCount() > 1);
    AddGroup->setEnabled(Groups->rowCount() < Module1::kMaxNuclei);
    filling_ = filling;
}

// The lambda marks each cell, clearing the mark when why is empty, and keeps the first problem as
// "Group N: why". A group is pushed for every row, even a bad one, so checkCouplings' indices
// match the rows. Names are compared after trimming, so "A" and "a" are distinct. A bad count is
// stored as 1; the system is not used then anyway.
QString WindowSpinEditor::checkGroups(Module1::SpinModel &system)
{
    QString first;
    const auto note = [&first](QTableWidgetItem *item, const QString &what, const QString &why) {
        mark(item, why);
        if (first.isEmpty() && !why.isEmpty())
            first = what + QStringLiteral(": ") + why;
    };
    std::set<QString> seen;
    for (int row = 0; row < Groups->rowCount(); ++row) {
        Module1::SpinGroup group;
        const QString name = cellText(Groups, row, NameColumn).trimmed();
        group.name = name.toStdString();
        QString why;
        if (name.isEmpty())
            why = tr("a group needs a name");
        else if (!seen.insert(name).second)
            why = tr("another group has this name");
        const QString what = tr("Group %1").arg(row + 1);
        note(Groups->item(row, NameColumn), what, why);

        const Entry shift = readEntry(cellText(Groups, row, ShiftColumn), false);
        why = shift.note;
        if (why.isEmpty() && std::fabs(shift.value) > Doc::kFarShift)
            why = tr("no proton absorbs beyond %1 ppm").arg(Doc::kFarShift);
        group.ppm = shift.value;
        note(Groups->item(row, ShiftColumn), what, why);

        const Entry count = readEntry(cellText(Groups, row, CountColumn), false);
        why = count.note;
        if (why.isEmpty() &&
            (count.value != std::floor(count.value) || count.value < 1 || count.value > Module1::kMaxGroupCount))
            why =
                tr("the number of nuclei must be a whole number from 1 to %1").arg(Module1::kMaxGroupCount);
        group.count = why.isEmpty() ? static_cast<int>(count.value) : 1;
        note(Groups->item(row, CountColumn), what, why);
        system.groups.push_back(std::move(group));
    }
    return first;
}

// Reads only cells above the diagonal, empty meaning zero, and marks a cell and its mirror alike.
// Only nonzero couplings are set. The first problem names the cell by its role text, e.g.
// "Coupling A–B in Hz: too large a coupling", so nameHeaders must run first.
QString WindowSpinEditor::checkCouplings(Module1::SpinModel &system)
{
    QString first;
    const int n = Couplings->rowCount();
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b) {
            const Entry hz = readEntry(cellText(Couplings, a, b), true);
            QString why = hz.note;
            if (why.isEmpty() && std::fabs(hz.value) > Module1::kLimitHz)
                why = tr("too large a coupling");
            mark(Couplings->item(a, b), why);
            mark(Couplings->item(b, a), why);
            if (why.isEmpty() && hz.value != 0)
                system.setCoupling(a, b, hz.value);
            if (first.isEmpty() && !why.isEmpty())
                first = Couplings->item(a, b)->data(Qt::AccessibleTextRole).toString() + QStringLiteral(": ") + why;
        }
    return first;
}

// Unnamed groups head the matrix as "group N", so every row and column has a heading.
void WindowSpinEditor::nameHeaders()
{
    // The groups' names head the matrix and name each cell for a screen reader.
    QStringList names;
    for (int row = 0; row < Groups->rowCount(); ++row) {
        QString name = cellText(Groups, row, NameColumn).trimmed();
        names << (name.isEmpty() ? tr("group %1").arg(row + 1) : name);
    }
    Couplings->setHorizontalHeaderLabels(names);
    Couplings->setVerticalHeaderLabels(names);
    for (int row = 0; row < Groups->rowCount(); ++row) {
        const QString &name = names[row];
        const auto role = [this, row](int column, const QString &said) {
            if (QTableWidgetItem *item = Groups->item(row, column))
                item->setData(Qt::AccessibleTextRole, said);
        };
        role(NameColumn, tr("Name of group %1").arg(row + 1));
        role(ShiftColumn, tr("Shift of %1 in ppm").arg(name));
        role(CountColumn, tr("Number of nuclei in %1").arg(name));
        role(LetterColumn, tr("Letter of %1 in the Pople name").arg(name));
        for (int column = 0; column < Couplings->columnCount(); ++column)
            if (QTableWidgetItem *item = Couplings->item(row, column))
                item->setData(Qt::AccessibleTextRole,
                              row == column ? tr("%1 with itself").arg(name)
                                            : tr("Coupling %1\u2013%2 in Hz").arg(name, names[column]));
    }
}

// With no good system, a dash and empty letters. Otherwise letterOfGroup gives each row's index
// into letters.
void WindowSpinEditor::showName()
{
    if (!typed_) {
        PopleName->setText(QStringLiteral("\u2014"));
        PopleName->setAccessibleName(tr("Pople name: none"));
        for (int row = 0; row < Groups->rowCount(); ++row)
            if (QTableWidgetItem *item = Groups->item(row, LetterColumn))
                item->setText({});
        return;
    }
    const Module1::PopleName name = Module1::popleName(*typed_);
    PopleName->setText(popleRichText(*typed_));
    PopleName->setAccessibleName(tr("Pople name: ") + QString::fromStdString(name.text));
    for (int row = 0; row < Groups->rowCount(); ++row) {
        const auto letter = static_cast<std::size_t>(name.letterOfGroup[static_cast<std::size_t>(row)]);
        if (QTableWidgetItem *item = Groups->item(row, LetterColumn))
            item->setText(QString::fromStdString(Module1::letterText(name.letters[letter])));
    }
}

// The problem colour while a problem stands, else the name label's text colour.
void WindowSpinEditor::showProblem()
{
    QPalette palette = Status->palette();
    palette.setColor(QPalette::WindowText,
                     problem_.isEmpty() ? PopleName->palette().color(QPalette::WindowText) : problemText());
    Status->setPalette(palette);
    if (!problem_.isEmpty())
        Status->setText(tr("Not applied: ") + problem_);
    else if (typed_)
        Status->setText(tr("%1 nuclei in %2 groups.").arg(typed_->nuclei()).arg(typed_->groups.size()));
}

// Progress never replaces a "Not applied" message. A share of 0.374 shows as "37 % done".
void WindowSpinEditor::showSolving(std::optional<double> share)
{
    if (!problem_.isEmpty() || !typed_)
        return;
    const QString nuclei = tr("%1 nuclei in %2 groups").arg(typed_->nuclei()).arg(typed_->groups.size());
    Status->setText(share ? tr("%1: solving, %2 % done\u2026").arg(nuclei).arg(std::lround(*share * 100))
                          : tr("%1: solving\u2026").arg(nuclei));
}

// The line count is shown only when the document's spectrum is of the custom system.
void WindowSpinEditor::showSolved()
{
    showProblem();
    if (problem_.isEmpty() && typed_ && model_.document().inputs.custom) {
        const std::size_t lines = model_.solution()->exact.lines.size();
        Status->setText(tr("%1 nuclei in %2 groups: %3 lines.")
                            .arg(typed_->nuclei())
                            .arg(typed_->groups.size())
                            .arg(lines));
    }
}

// showSystem does not touch the preset box, so it is set afterwards. edited is emitted here
// because showSystem emits nothing.
void WindowSpinEditor::loadPreset(int index)
{
    if (index < 0 || index >= static_cast<int>(Module1::kSpinPresets.size()))
        return;
    showSystem(Module1::modelOf(Module1::kSpinPresets[static_cast<std::size_t>(index)]));
    Presets->setCurrentIndex(index + 1);
    if (!typed_)
        return;
    emit edited(*typed_);
    // A preset shows all its lines: the designed view spans a little more
    // than the largest shift (0 ppm sits in from the right edge).
    double largest = 0;
    for (const Module1::SpinGroup &group : typed_->groups)
        largest = std::max(largest, group.ppm);
    const auto wanted = static_cast<float>(std::ceil(largest * 1.25));
    if (model_.document().inputs.scanWidth < wanted)
        model_.setScanWidth(wanted);
}

// A new group gets a free name, 2 ppm and one nucleus. A coupling row and column are inserted at
// the same index, with empty cells meaning no coupling.
void WindowSpinEditor::addGroup()
{
    filling_ = true;
    const int row = Groups->rowCount();
    Groups->insertRow(row);
    Groups->setItem(row, NameColumn, nameCell(freeName(Groups)));
    Groups->setItem(row, ShiftColumn, cell(QStringLiteral("2"), true));
    Groups->setItem(row, CountColumn, cell(QStringLiteral("1"), true));
    Groups->setItem(row, LetterColumn, letterCell());
    Couplings->insertRow(row);
    Couplings->insertColumn(row);
    for (int other = 0; other <= row; ++other) {
        Couplings->setItem(row, other, other == row ? diagonalCell() : cell({}, true));
        if (other != row)
            Couplings->setItem(other, row, cell({}, true));
    }
    filling_ = false;
    // The name cell becomes current for typing; entryChanged then rechecks and applies.
    Groups->setCurrentCell(row, NameColumn);
    entryChanged(nullptr);
}

// Removes the current row, else the last, from the groups and at the same index from both of the
// matrix's dimensions, so the tables stay aligned. It refuses to remove the only group.
void WindowSpinEditor::removeGroup()
{
    const int row = Groups->currentRow() >= 0 ? Groups->currentRow() : Groups->rowCount() - 1;
    if (Groups->rowCount() <= 1 || row < 0)
        return;
    filling_ = true;
    Groups->removeRow(row);
    Couplings->removeRow(row);
    Couplings->removeColumn(row);
    filling_ = false;
    entryChanged(nullptr);
}

}  // namespace Ui
