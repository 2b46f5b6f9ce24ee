// The energy-levels window: the levels of the exact spectrum as horizontal
// bars grouped by total Fz, each labelled with its dominant product state, and
// each line as an arrow between its two levels whose thickness follows its
// intensity. One drawing routine serves the window, the saved picture and the
// printed page.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "simulation/exact.h"
#include "ui/documentmodel.h"

class QFontMetricsF;
class QLabel;
class QPainter;
class QPushButton;

namespace Ui {

// Shown instead of the diagram when the spectrum is empty.
inline const QString kNoLevelsText = QStringLiteral("No exact spectrum for these values");
// The most levels a diagram shows (six separate nuclei); more are too many to
// tell apart, and a note stands in their place.
inline constexpr std::size_t kMaxDrawnLevels = 64;
// That note for a spectrum of so many levels.
QString tooManyLevelsText(std::size_t levels);

// Where everything of a level diagram goes, in the pixels of the area it was
// laid out for.
//
// The energy runs upwards. The levels of one total Fz (m) form a group; the
// Zeeman energies set the groups far apart while the shifts and couplings
// spread each group only a little, so the axis is broken between the groups:
// a level of group m is drawn at E - m (nu_mean - G), where nu_mean is the
// mean Larmor frequency (Hz from 0 ppm) and G the offset that leaves between
// neighbouring groups a gap at least as tall as the widest group and at least
// a fixed share of the height. The scale is one within the groups and, up to
// that one constant per break, across them, so an arrow's height is its
// line's frequency less a constant: the longer arrow is the higher line. The
// levels of a group stand side by side, never covering each other where they
// are degenerate, in the order that lets the fewest arrows cross.
struct LevelLayout {
    std::vector<QLineF> bars;    // per level (index as ExactSpectrum::levels), left to right
    std::vector<QRectF> labels;  // per level: where its label is written
    // One arrow per transition; a line whose transitions coincide (degenerate
    // levels) has several.
    struct Arrow {
        QLineF shaft;      // p1 on the lower level (m), p2, the head, on the upper one (m + 1)
        double width = 0;  // pen width, 0.5 px to 4 px for the strongest transition
        int line = 0;      // index into ExactSpectrum::lines
        int upper = 0;     // index into ExactSpectrum::levels
        int lower = 0;
    };
    std::vector<Arrow> arrows;
    struct Group {
        double m = 0;
        QString text;  // "+1/2"
        QRectF rect;   // where the text is written
    };
    std::vector<Group> groups;   // from m = +n/2 down
    QRectF groupHeader;          // where "Fz" is written, above the groups
    QLineF axis;                 // the energy axis, p2 its arrow tip
    std::vector<double> breaks;  // y of the axis breaks, one per gap
    QLineF scaleBar;             // vertical, scaleHz long; null when the scale means nothing
    double scaleHz = 0;
    QString scaleText;  // "50 Hz"
    double pixelsPerHz = 0;
};

// The layout of spectrum in area for text of metrics; empty for an empty
// spectrum.
LevelLayout layoutLevels(const Module1::ExactSpectrum &spectrum, const QRectF &area, const QFontMetricsF &metrics);

// The line of the arrow that passes within tolerance pixels (plus half its
// width) of point, the nearest one; nothing when none does.
std::optional<int> lineAt(const LevelLayout &layout, const QPointF &point, double tolerance = 4.0);
// The level whose bar or label holds point.
std::optional<int> levelAt(const LevelLayout &layout, const QPointF &point, double tolerance = 3.0);

// Colours of a drawing: the window's palette on screen, black on white on a
// picture or paper.
struct LevelColors {
    QColor foreground = Qt::black;
    QColor background = Qt::white;
    QColor highlight = QColor(214, 32, 32);
};
// Colours that read on background: the highlight is a strong red, lighter on
// a dark background.
LevelColors levelColors(const QColor &foreground, const QColor &background);

// Draws the diagram of spectrum into area with the painter's font, the
// arrows of the highlighted line and their levels in the highlight colour. An empty spectrum
// gives kNoLevelsText in the middle of the area. Returns the layout drawn.
LevelLayout drawLevels(QPainter &painter, const QRectF &area, const Module1::ExactSpectrum &spectrum,
                       std::optional<int> highlighted, const LevelColors &colors);

// The exact line nearest to hz (a closed-form line's position, Hz from 0 ppm),
// of those of at least 1e-5 of the total intensity, if one lies within
// `within` Hz: how a line clicked in the plot finds its transition.
std::optional<int> lineNear(const Module1::ExactSpectrum &spectrum, double hz, double within = Module1::kMatchHz);

// One sentence about a line: "ββ → αβ  1.238 ppm (74.3 Hz), intensity 0.85".
QString describeLine(const Module1::ExactSpectrum &spectrum, int line);

// The drawing on screen. Clicking an arrow highlights its line and emits
// lineClicked; hovering shows a line's or a level's numbers.
class LevelDiagram : public QWidget {
    Q_OBJECT
public:
    explicit LevelDiagram(QWidget *parent = nullptr);

    void setSpectrum(const Module1::ExactSpectrum &spectrum);
    const Module1::ExactSpectrum &spectrum() const { return spectrum_; }
    void setHighlighted(std::optional<int> line);
    std::optional<int> highlighted() const { return highlighted_; }

    // The layout at the widget's present size and font.
    const LevelLayout &layout() const;
    // The screen's colours.
    LevelColors colors() const;

signals:
    void lineClicked(int line);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    Module1::ExactSpectrum spectrum_;
    std::optional<int> highlighted_;
    mutable std::optional<LevelLayout> layout_;  // until the spectrum, size or font changes
};

// The window "Energy Levels": the diagram, a line telling about the
// highlighted line, and Save Picture… and Print… (also Ctrl+S and Ctrl+P
// while the window is active, and in the diagram's context menu). It is
// deleted when closed.
class WindowLevels : public QWidget {
    Q_OBJECT
public:
    // The energy levels of model's document, owned by parent (its plot window).
    WindowLevels(DocumentModel &model, QWidget *parent);

    // Shows spectrum; the highlighted line stays if the spectrum still has it.
    void setSpectrum(const Module1::ExactSpectrum &spectrum);
    const Module1::ExactSpectrum &spectrum() const;

    // Highlights a line (index into spectrum().lines), or none. Does not emit
    // lineClicked.
    void highlightLine(std::optional<int> lineIndex);
    std::optional<int> highlightedLine() const;

    LevelDiagram *diagram() const { return diagram_; }

    // Twice the diagram's size, black on white with a date stamp, written as
    // PNG to a file asked for through the dialogs seam (proposed
    // "Energy Levels.png").
    void savePicture();
    // The shared page set-up, the print dialog, then the diagram on the top
    // half of a portrait page or the whole of a landscape one.
    void printPicture();

signals:
    // The user clicked the arrow of this line (index into spectrum().lines).
    void lineClicked(int lineIndex);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showHighlighted();
    void follow(DocumentModel::Changes what);

    DocumentModel &model_;
    LevelDiagram *diagram_;
    QLabel *info_;
    QPushButton *save_;
    QPushButton *print_;
};

}  // namespace Ui
