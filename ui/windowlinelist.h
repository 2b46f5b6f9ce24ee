// The line list window: the current lines as a table (line, Hz, ppm,
// intensity and the nucleus each belongs to), kept in step with the plot,
// with copying as tab-separated text for a spreadsheet.
#pragma once

#include <QDialog>
#include <QString>

#include "simulation/module1.h"

class QPushButton;
class QLabel;
class QTableWidget;

namespace Ui {

class WindowLineList : public QDialog {
    Q_OBJECT
public:
    WindowLineList();
    ~WindowLineList() override;

    QTableWidget *Table;
    QPushButton *CopyButton;     // the selected rows
    QPushButton *CopyAllButton;  // every row

    // The rows as tab-separated text with a header line, lines ending in
    // "\n": the selected rows, or all of them.
    QString tabSeparated(bool selectedOnly) const;

    // Fills the table from the lines the plot shows, if they changed (on
    // every change of the plot's scene).
    void refresh();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void copy(bool selectedOnly) const;
    Module1::SpinSystem shownSystem_ = Module1::SpinSystem::AB;
    Module1::Parameters shownParameters_;
    Module1::LineList shownLines_;
    bool filled_ = false;
    std::size_t shownExactLines_ = 0;
    QLabel *Difference = nullptr;  // how far the closed form is from the exact lines
};

// Shows the line list window in front, creating it if none is open.
WindowLineList &showWindowLineList();
// The open line list window, or nullptr.
WindowLineList *windowLineListIfOpen();

}  // namespace Ui
