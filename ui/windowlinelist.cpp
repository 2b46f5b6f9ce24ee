/*
 * Fills a non-modal dialog's table with the document's lines: the closed-form lines, their
 * intensities scaled to add up to the number of nuclei, followed by the exact transitions when the
 * exact overlay is on or the system is custom. Each group is sorted by ppm on its own before it is
 * appended, so exact rows always come after the closed-form ones rather than among them. refresh
 * rebuilds every row when the model reports changed inputs or overlays, or when the zero-intensity
 * box toggles. Copying reads the cells' texts back as tab-separated text, and an event filter
 * routes Ctrl+C on the table to copying the selected rows.
 */
#include "ui/windowlinelist.h"

#include <algorithm>
#include <cmath>
#include <bit>
#include <cstdint>

#include <QCoreApplication>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "files/numbertext.h"
#include "plot/scene.h"
#include "simulation/exact.h"
#include "simulation/lineorigins.h"
#include "simulation/parameters.h"
#include "ui/documentmodel.h"

namespace Ui {
namespace {

// The columns' headings, in the reader's language.
QStringList headers()
{
    // Five headings; their order matches the five cells refresh writes per row and the header line
    // of tabSeparated.
    return {QCoreApplication::translate("Ui::WindowLineList", "Line"), QCoreApplication::translate("Ui::WindowLineList", "Hz"),
            QStringLiteral("ppm"), QCoreApplication::translate("Ui::WindowLineList", "Intensity"),
            QCoreApplication::translate("Ui::WindowLineList", "Nucleus")};
}

QString text(const std::string &plain) { return QString::fromStdString(plain); }

// One row of the table.
struct Row {
    // The numeric sort key; the text columns are for display only.
    double ppm = 0;  // where it is drawn
    QString line;    // the formula's number of the line, or "exact k"
    QString hz;
    QString ppmText;
    QString intensity;  // on the scale of the exact spectrum: the total is the number of nuclei
    QString origin;     // the nucleus, or the transition from the lower level to the upper
};

// Left to right as drawn: the largest shift first.
void sortByPosition(std::vector<Row> &rows)
{
    // Stable, so rows at equal ppm keep the order they were built in: closed-form rows by line
    // number, exact rows by k.
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.ppm > b.ppm; });
}

// The closed-form lines, their intensities scaled so that they add up to the
// number of nuclei as the exact spectrum's do; lines of intensity 0 only when
// asked for.
std::vector<Row> closedFormRows(const Doc::Document &document, const Doc::Solution &solution, bool withZero)
{
    const Module1::Parameters &parameters = document.inputs.parameters;
    const Module1::LineList &lines = solution.lines;
    // Lines are read from index 1 to count inclusive, so x and y are used one-based; a negative N
    // gives no rows, and an N beyond kMaxLines is cut to kMaxLines.
    const auto count = static_cast<std::size_t>(std::clamp<std::int64_t>(lines.N, 0, Module1::kMaxLines));
    const double scale = Doc::closedFormScale(solution);
    std::vector<Row> rows;
    for (std::size_t i = 1; i <= count; ++i) {
        // Only an intensity of exactly 0 is hidden; tiny non-zero intensities always stay.
        if (lines.y[i] == 0 && !withZero)
            continue;
        const auto line = static_cast<std::int64_t>(i);
        // The ppm is computed in float from the Hz position and the spectrometer MHz, then widened
        // to double in the row.
        const float ppm = Files::ppmOf(lines.x[i], parameters.MHZ);
        rows.push_back({ppm, QString::number(line), text(Files::floatText(lines.x[i])), text(Files::floatText(ppm)),
                        text(Files::floatText(static_cast<float>(static_cast<double>(lines.y[i]) * scale))),
                        QString::fromUtf8(Module1::nucleusName(
                                              Module1::nucleusOfLine(document.inputs.system, parameters, line))
                                              .data())});
    }
    sortByPosition(rows);
    return rows;
}

std::vector<Row> exactRows(const Module1::ExactSpectrum &exact)
{
    // A level index outside levels prints "?" instead of indexing past the vector.
    const auto label = [&exact](int level) {
        return level >= 0 && static_cast<std::size_t>(level) < exact.levels.size()
                   ? QString::fromStdString(exact.levels[static_cast<std::size_t>(level)].label)
                   : QStringLiteral("?");
    };
    std::vector<Row> rows;
    for (std::size_t k = 0; k < exact.lines.size(); ++k) {
        const Module1::Transition &line = exact.lines[k];
        // Exact lines are numbered from 1 in spectrum order ("exact 1" is lines[0]), before
        // sorting.
        rows.push_back({line.ppm, QCoreApplication::translate("Ui::WindowLineList", "exact %1").arg(k + 1), text(Files::doubleText(line.hz)),
                        text(Files::doubleText(line.ppm)), text(Files::doubleText(line.intensity)),
                        label(line.lower) + QStringLiteral(" \u2192 ") + label(line.upper)});
    }
    // Sorts the exact rows only among themselves; the caller appends them after the closed-form
    // rows.
    sortByPosition(rows);
    return rows;
}

// The desktop's style, with a focused table framed in the highlight colour:
// Fusion draws a table's frame alike with and without the focus.
class TableFocusStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        // The style's own frame is drawn first, then a 2 px rectangle inset by 1 px so the pen
        // stays inside the frame's rect; only a focused shaped frame gets it.
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element != CE_ShapedFrame || !(option->state & State_HasFocus))
            return;
        // Saving and restoring keeps the pen and brush set here out of whatever the style draws
        // next.
        painter->save();
        painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
};

}  // namespace

WindowLineList::WindowLineList(DocumentModel &model, QWidget *plot) : QDialog(plot), model_(model)
{
    setObjectName(QStringLiteral("WindowLineList"));
    // Closing destroys the dialog, so the plot window must make a new one to show the list again.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(model_.titled(tr("Line List")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);

    // The column count comes from headers(), so the table and its header labels always agree.
    Table = new QTableWidget(0, static_cast<int>(headers().size()), this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setHorizontalHeaderLabels(headers());
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Table->setWordWrap(false);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->horizontalHeader()->setStretchLastSection(true);

    CopyButton = new QPushButton(tr("Copy"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    // A button that is not auto-default does not become the default button when it takes focus.
    CopyButton->setAutoDefault(false);
    CopyAllButton = new QPushButton(tr("Copy All"), this);
    CopyAllButton->setObjectName(QStringLiteral("CopyAllButton"));
    CopyAllButton->setAutoDefault(false);
    // Copy copies the selected rows, or every row when nothing is selected; Copy All always copies
    // every row.
    connect(CopyButton, &QPushButton::clicked, this, [this] { copy(true); });
    connect(CopyAllButton, &QPushButton::clicked, this, [this] { copy(false); });

    ShowZero = new QCheckBox(tr("Show lines of intensity 0"), this);
    ShowZero->setObjectName(QStringLiteral("ShowZero"));
    // Toggling rebuilds the table with or without the intensity-0 rows.
    connect(ShowZero, &QCheckBox::toggled, this, &WindowLineList::refresh);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ShowZero);
    buttons->addStretch();
    buttons->addWidget(CopyButton);
    buttons->addWidget(CopyAllButton);
    Scale = new QLabel(this);
    Scale->setObjectName(QStringLiteral("Scale"));
    Scale->setWordWrap(true);
    Difference = new QLabel(this);
    Difference->setObjectName(QStringLiteral("Difference"));
    Difference->setWordWrap(true);
    // Hidden until refresh finds a comparison to report.
    Difference->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Table);
    layout->addWidget(Scale);
    layout->addWidget(Difference);
    layout->addLayout(buttons);
    resize(480, 560);

    // The filter repaints the focus frame and takes Ctrl+C for the table.
    Table->installEventFilter(this);
    // The proxy wraps a new instance of the application's style by name and is parented to the
    // table, so it is deleted with it.
    auto *focusStyle = new TableFocusStyle(QApplication::style()->name());
    focusStyle->setParent(Table);
    Table->setStyle(focusStyle);
    // Only input or overlay changes rebuild the table; other changes leave the rows as they are.
    connect(&model_, &DocumentModel::changed, this, [this](DocumentModel::Changes what) {
        if (what & (DocumentModel::Inputs | DocumentModel::Overlays))
            refresh();
    });
    refresh();
    // Offset 40 px right and down from the plot window's position.
    if (plot)
        move(plot->x() + 40, plot->y() + 40);
}

WindowLineList::~WindowLineList() = default;

void WindowLineList::refresh()
{
    const Doc::Document &document = model_.document();
    const Doc::Solution &solution = *model_.solution();
    std::vector<Row> rows = closedFormRows(document, solution, ShowZero->isChecked());
    // A custom system has no closed form: its exact lines are its lines.
    const bool exact = document.overlays.exact || document.inputs.custom;
    if (exact) {
        const std::vector<Row> more = exactRows(solution.exact);
        // Exact rows follow the closed-form rows as one sorted block.
        rows.insert(rows.end(), more.begin(), more.end());
    }
    // Setting the row count then filling each cell replaces all earlier items; the table owns the
    // new ones.
    Table->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Row &r = rows[row];
        const QStringList cells = {r.line, r.hz, r.ppmText, r.intensity, r.origin};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            // Column 4, the nucleus or transition, is centred; the numbers are right-aligned.
            item->setTextAlignment(column == 4 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            Table->setItem(static_cast<int>(row), column, item);
        }
    }
    // The note on the Line column is left out for a custom system; spins is the number of nuclei
    // the intensities add up to.
    Scale->setText((document.inputs.custom ? tr("Sorted by position, largest shift first. ")
                                           : tr("Sorted by position, largest shift first; the Line column "
                                                            "keeps each line's number in the formula. ")) +
                   tr("Intensities add up to the number of nuclei (%1), as in the exact spectrum; "
                                  "transitions go from the lower level to the upper.")
                       .arg(solution.exact.spins));
    // The difference is reported only when exact rows are in the table.
    const std::optional<Module1::Comparison> comparison = exact ? solution.comparison : std::nullopt;
    Difference->setVisible(comparison.has_value());
    if (comparison)
        Difference->setText(tr("The exact lines differ from the closed form by up to %1 Hz in position "
                                           "and %2 % of the total intensity.")
                                .arg(QString::fromStdString(Files::doubleText(std::round(comparison->maxHz * 1e4) / 1e4)),
                                     QString::fromStdString(
                                         Files::doubleText(std::round(comparison->maxPercent * 1e3) / 1e3))));
}

QString WindowLineList::tabSeparated(bool selectedOnly) const
{
    // The header line is always written, even when no row is copied.
    QString out = headers().join(u'\t') + u'\n';
    for (int row = 0; row < Table->rowCount(); ++row) {
        // Rows are tested against the root index, as table rows have no parent.
        if (selectedOnly && !Table->selectionModel()->isRowSelected(row, {}))
            continue;
        QStringList cells;
        // Every cell has an item, because refresh fills all of them.
        for (int column = 0; column < Table->columnCount(); ++column)
            cells << Table->item(row, column)->text();
        out += cells.join(u'\t') + u'\n';
    }
    return out;
}

void WindowLineList::copy(bool selectedOnly) const
{
    // Selected-only is honoured only when a selection exists, so Copy or Ctrl+C with nothing
    // selected copies every row.
    QGuiApplication::clipboard()->setText(tabSeparated(selectedOnly && Table->selectionModel()->hasSelection()));
}

void WindowLineList::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+C reaching the dialog rather than the table also copies the selected rows.
    if (event->matches(QKeySequence::Copy)) {
        copy(true);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool WindowLineList::eventFilter(QObject *watched, QEvent *event)
{
    // The frame shows where the focus is.
    if (watched == Table && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        Table->update();
    // Ctrl+C is the table's (no menu shortcut takes it, Copy Plot neither),
    // and copies the selected rows rather than the current cell alone.
    if (watched == Table && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        // Accepting the override stops Ctrl+C from firing as a shortcut, so it reaches the table
        // as a key press and is handled below.
        event->accept();
        return true;
    }
    if (watched == Table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        // Returning true keeps the table from running its own copy of the current cell alone.
        copy(true);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace Ui
