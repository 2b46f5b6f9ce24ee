// The line list window: the current lines as a table (line, Hz, ppm,
// intensity and the nucleus each belongs to), kept in step with the plot,
// with copying as tab-separated text for a spreadsheet.
#pragma once

#include <QDialog>
#include <QString>

#include "simulation/module1.h"

class QCheckBox;
class QPushButton;
class QLabel;
class QTableWidget;

namespace Ui {

class DocumentModel;

// The line list of a document, owned by its plot window.
class WindowLineList : public QDialog {
    Q_OBJECT
public:
    WindowLineList(DocumentModel &model, QWidget *plot);
    ~WindowLineList() override;

    QTableWidget *Table;
    QPushButton *CopyButton;     // the selected rows
    QPushButton *CopyAllButton;  // every row
    QCheckBox *ShowZero;         // lines of intensity 0 too (hidden by default)

    // The rows as tab-separated text with a header line, lines ending in
    // "\n": the selected rows, or all of them.
    QString tabSeparated(bool selectedOnly) const;

    // Fills the table from the lines the document shows.
    void refresh();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void copy(bool selectedOnly) const;
    DocumentModel &model_;
    QLabel *Scale = nullptr;       // what the intensities are relative to
    QLabel *Difference = nullptr;  // how far the closed form is from the exact lines
};

}  // namespace Ui
