#include "ui/windowlinelist.h"

#include <algorithm>
#include <cmath>
#include <bit>
#include <cstdint>

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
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

const QStringList kHeaders = {QStringLiteral("Line"), QStringLiteral("Hz"), QStringLiteral("ppm"),
                              QStringLiteral("Intensity"), QStringLiteral("Nucleus")};

QString text(const std::string &plain) { return QString::fromStdString(plain); }

}  // namespace

WindowLineList::WindowLineList(DocumentModel &model, QWidget *plot) : QDialog(plot), model_(model)
{
    setObjectName(QStringLiteral("WindowLineList"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(model_.titled(QStringLiteral("Line List")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);

    Table = new QTableWidget(0, static_cast<int>(kHeaders.size()), this);
    Table->setObjectName(QStringLiteral("Table"));
    Table->setHorizontalHeaderLabels(kHeaders);
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Table->setWordWrap(false);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->horizontalHeader()->setStretchLastSection(true);

    CopyButton = new QPushButton(QStringLiteral("Copy"), this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CopyButton->setAutoDefault(false);
    CopyAllButton = new QPushButton(QStringLiteral("Copy All"), this);
    CopyAllButton->setObjectName(QStringLiteral("CopyAllButton"));
    CopyAllButton->setAutoDefault(false);
    connect(CopyButton, &QPushButton::clicked, this, [this] { copy(true); });
    connect(CopyAllButton, &QPushButton::clicked, this, [this] { copy(false); });

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CopyButton);
    buttons->addWidget(CopyAllButton);
    Difference = new QLabel(this);
    Difference->setObjectName(QStringLiteral("Difference"));
    Difference->setWordWrap(true);
    Difference->hide();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Table);
    layout->addWidget(Difference);
    layout->addLayout(buttons);
    resize(480, 560);

    Table->installEventFilter(this);
    connect(&model_, &DocumentModel::changed, this, [this](DocumentModel::Changes what) {
        if (what & (DocumentModel::Inputs | DocumentModel::Overlays))
            refresh();
    });
    refresh();
    if (plot)
        move(plot->x() + 40, plot->y() + 40);
}

WindowLineList::~WindowLineList() = default;

void WindowLineList::refresh()
{
    const Doc::Document &document = model_.document();
    const Doc::Solution &solution = *model_.solution();
    const Module1::SpinSystem system = document.inputs.system;
    const Module1::Parameters &parameters = document.inputs.parameters;
    const Module1::LineList &lines = solution.lines;
    const Module1::ExactSpectrum *exact = document.overlays.exact ? &solution.exact : nullptr;
    const std::size_t exactLines = exact ? exact->lines.size() : 0;

    const int count = static_cast<int>(std::clamp<std::int64_t>(lines.N, 0, Module1::kMaxLines));
    Table->setRowCount(count + static_cast<int>(exactLines));
    for (int row = 0; row < count; ++row) {
        const auto i = static_cast<std::size_t>(row) + 1;
        const QStringList cells = {
            QString::number(row + 1),
            text(Files::floatText(lines.x[i])),
            text(Files::floatText(Files::ppmOf(lines.x[i], parameters.MHZ))),
            text(Files::floatText(lines.y[i])),
            QString::fromUtf8(Module1::nucleusName(Module1::nucleusOfLine(system, parameters, row + 1)).data()),
        };
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(column == 4 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            Table->setItem(row, column, item);
        }
    }
    // The exact lines below the closed-form ones, in order of frequency, and
    // how far the two are apart.
    for (std::size_t k = 0; k < exactLines; ++k) {
        const Module1::Transition &line = exact->lines[k];
        const QStringList cells = {
            QStringLiteral("exact %1").arg(k + 1),
            text(Files::doubleText(line.hz)),
            text(Files::doubleText(line.ppm)),
            text(Files::doubleText(line.intensity)),
            QString::fromUtf8(exact->levels[static_cast<std::size_t>(line.upper)].label.c_str()) +
                QStringLiteral(" \u2192 ") +
                QString::fromUtf8(exact->levels[static_cast<std::size_t>(line.lower)].label.c_str()),
        };
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(column == 4 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            Table->setItem(count + static_cast<int>(k), column, item);
        }
    }
    const std::optional<Module1::Comparison> comparison = exact ? solution.comparison : std::nullopt;
    Difference->setVisible(comparison.has_value());
    if (comparison)
        Difference->setText(QStringLiteral("The exact lines differ from the closed form by up to %1 Hz in position "
                                           "and %2 % of the total intensity.")
                                .arg(QString::fromStdString(Files::doubleText(std::round(comparison->maxHz * 1e4) / 1e4)),
                                     QString::fromStdString(
                                         Files::doubleText(std::round(comparison->maxPercent * 1e3) / 1e3))));
}

QString WindowLineList::tabSeparated(bool selectedOnly) const
{
    QString out = kHeaders.join(u'\t') + u'\n';
    for (int row = 0; row < Table->rowCount(); ++row) {
        if (selectedOnly && !Table->selectionModel()->isRowSelected(row, {}))
            continue;
        QStringList cells;
        for (int column = 0; column < Table->columnCount(); ++column)
            cells << Table->item(row, column)->text();
        out += cells.join(u'\t') + u'\n';
    }
    return out;
}

void WindowLineList::copy(bool selectedOnly) const
{
    QGuiApplication::clipboard()->setText(tabSeparated(selectedOnly && Table->selectionModel()->hasSelection()));
}

void WindowLineList::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy(true);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool WindowLineList::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl+C is the table's (no menu shortcut takes it, Copy Plot neither),
    // and copies the selected rows rather than the current cell alone.
    if (watched == Table && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    if (watched == Table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        copy(true);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace Ui
