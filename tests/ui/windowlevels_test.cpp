// The energy-levels window: the layout of the diagram for each spin system,
// clicking and highlighting lines, the empty spectrum, saving, printing and the
// window's own Ctrl+S and Ctrl+P.

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "simulation/exact.h"
#include "simulation/module1.h"
#include "ui/dialogs.h"
#include "ui/documentmodel.h"
#include "ui/program.h"
#include "ui/windowlevels.h"

using Module1::ExactSpectrum;
using Module1::Parameters;
using Module1::SpinSystem;

Q_DECLARE_METATYPE(Module1::SpinSystem)
Q_DECLARE_METATYPE(Module1::Parameters)

namespace {

Parameters abx(float jax, float jbx)
{
    Parameters p = Module1::defaultParameters();
    p.JCOUPLEAX = jax;
    p.JCOUPLEBX = jbx;
    return p;
}

// AA'XX': A 1 ppm, X 6 ppm, J(AX) 7, J(AA') 13, J(XX') 13, J(AX') 12 Hz, 60 MHz.
Parameters aaxx()
{
    Parameters p = Module1::defaultParameters();
    p.CSA = 1;
    p.CSX = 6;
    p.JCOUPLE = 7;
    p.JCOUPLEAAPRIME = 13;
    p.JCOUPLEXXPRIME = 13;
    p.JCOUPLEAXPRIME = 12;
    p.MHZ = 60;
    return p;
}

const QRectF kArea(0, 0, 560, 440);

Ui::LevelLayout layoutOf(const ExactSpectrum &spectrum, const QRectF &area = kArea)
{
    return Ui::layoutLevels(spectrum, area, QFontMetricsF(QApplication::font()));
}

// A point on an arrow of line that is nearer to no arrow of another line
// than the click tolerance, or nothing.
std::optional<QPointF> clickPoint(const Ui::LevelLayout &layout, int line)
{
    for (const Ui::LevelLayout::Arrow &arrow : layout.arrows) {
        if (arrow.line != line)
            continue;
        for (double t = 0.2; t <= 0.8; t += 0.05) {
            const QPointF point = arrow.shaft.pointAt(t);
            const std::optional<int> found = Ui::lineAt(layout, point, 8.0);
            if (found == line)
                return point;
        }
    }
    return std::nullopt;
}

bool inside(const QRectF &area, const QPointF &point)
{
    return point.x() >= area.left() - 1e-9 && point.x() <= area.right() + 1e-9 && point.y() >= area.top() - 1e-9 &&
           point.y() <= area.bottom() + 1e-9;
}

}  // namespace

class WindowLevelsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void designedWindow();
    void layout_data();
    void layout();
    void abIsTheTextbookDiamond();
    void withoutTransitionsOneArrowPerLine();
    void emptySpectrum();
    void clickHighlightsItsLine_data();
    void clickHighlightsItsLine();
    void highlightColoursTheArrows();
    void highlightFromOutside();
    void darkPalette();
    void plotLinesFindTheirTransitions_data();
    void plotLinesFindTheirTransitions();
    void savePicture();
    void saveFailureIsReported();
    void windowShortcuts();
    void printOnOnePage();
    void escapeCloses();

private:
    // The document the window shows: system with parameters.
    void show(SpinSystem system, const Parameters &parameters)
    {
        model_->setInputs(Doc::Inputs{system, parameters, Module1::kDefaultSpecWidth, 0});
    }

    QStringList messages_;
    Ui::Program program_;
    QPointer<Ui::DocumentModel> model_;
};

void WindowLevelsTest::init() { model_ = new Ui::DocumentModel(program_, 1, this); }

void WindowLevelsTest::cleanup()
{
    Ui::setDialogs({});
    program_.pageSetup.clear();
    messages_.clear();
    delete model_;
}

void WindowLevelsTest::designedWindow()
{
    QPointer<Ui::WindowLevels> window = new Ui::WindowLevels(*model_, nullptr);
    QCOMPARE(window->windowTitle(), QStringLiteral("Energy Levels"));
    QCOMPARE(window->size(), QSize(560, 480));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(window->minimumSize().width() < 560 && window->maximumSize().width() > 2000);  // resizable
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("SavePicture")));
    QVERIFY(window->findChild<QWidget *>(QStringLiteral("PrintPicture")));
    QCOMPARE(window->diagram()->objectName(), QStringLiteral("LevelDiagram"));
    QCOMPARE(window->spectrum().spins, 2);  // the document's AB
    window->show();
    window->close();
    QTRY_VERIFY(window.isNull());  // closing deletes it
}

void WindowLevelsTest::layout_data()
{
    QTest::addColumn<SpinSystem>("system");
    QTest::addColumn<Parameters>("parameters");
    QTest::addColumn<QStringList>("groups");
    const QStringList three = {"+3/2", "+1/2", "\u22121/2", "\u22123/2"};
    QTest::newRow("AB") << SpinSystem::AB << Module1::defaultParameters() << QStringList{"+1", "0", "\u22121"};
    QTest::newRow("ABB") << SpinSystem::ABB << Module1::defaultParameters() << three;
    QTest::newRow("ABX") << SpinSystem::ABX << Module1::defaultParameters() << three;
    QTest::newRow("ABX coupled") << SpinSystem::ABX << abx(10, 4) << three;
    QTest::newRow("AA'XX'") << SpinSystem::AAXX << aaxx() << QStringList{"+2", "+1", "0", "\u22121", "\u22122"};
    Parameters equal = Module1::defaultParameters();
    equal.CSB = equal.CSA;  // A2: the m = 0 levels 7 Hz apart, one of them without lines
    QTest::newRow("A2") << SpinSystem::AB << equal << QStringList{"+1", "0", "\u22121"};
}

// The diagram's geometry: every level a bar inside the area, the groups one
// above the other with the axis broken between them, the labels clear of each
// other, an arrow per transition from its lower level to its upper one, as
// thick as its intensity, and the arrows' heights following the frequencies.
void WindowLevelsTest::layout()
{
    QFETCH(SpinSystem, system);
    QFETCH(Parameters, parameters);
    QFETCH(QStringList, groups);
    const ExactSpectrum s = Module1::solveExact(system, parameters);
    const Ui::LevelLayout layout = layoutOf(s);
    const auto n = static_cast<std::size_t>(s.spins);
    QCOMPARE(layout.bars.size(), std::size_t{1} << n);
    QCOMPARE(layout.labels.size(), layout.bars.size());
    QCOMPARE(layout.groups.size(), n + 1);
    for (std::size_t b = 0; b <= n; ++b)
        QCOMPARE(layout.groups[b].text, groups.at(static_cast<qsizetype>(b)));
    QCOMPARE(layout.breaks.size(), n);

    for (std::size_t i = 0; i < layout.bars.size(); ++i) {
        const QLineF &bar = layout.bars[i];
        QCOMPARE(bar.y1(), bar.y2());
        QVERIFY(bar.length() >= 12);
        QVERIFY(inside(kArea, bar.p1()) && inside(kArea, bar.p2()));
        QVERIFY(kArea.contains(layout.labels[i]));
        // Each group wholly above the next, with a clear gap.
        const double m = s.levels[i].m;
        for (std::size_t j = 0; j < layout.bars.size(); ++j) {
            if (s.levels[j].m == m - 1)
                QVERIFY2(layout.bars[j].y1() > bar.y1() + 10, qPrintable(QStringLiteral("levels %1 %2").arg(i).arg(j)));
            if (s.levels[j].m == m && j != i) {
                // Side by side, labels apart, nothing on another's bar.
                const QLineF &other = layout.bars[j];
                QVERIFY(other.x1() > bar.x2() || other.x2() < bar.x1());
                QVERIFY(!layout.labels[i].intersects(layout.labels[j]));
                QVERIFY(!layout.labels[i].intersects(QRectF(other.x1(), other.y1() - 1, other.length(), 2)));
            }
        }
    }
    for (std::size_t b = 0; b + 1 <= n; ++b) {
        const double y = layout.breaks[b];
        for (std::size_t i = 0; i < layout.bars.size(); ++i) {
            const double m = 0.5 * static_cast<double>(n) - static_cast<double>(b);
            if (s.levels[i].m >= m)
                QVERIFY(layout.bars[i].y1() < y);
            else
                QVERIFY(layout.bars[i].y1() > y);
        }
    }

    QCOMPARE(layout.arrows.size(), s.transitions.size());
    double widest = 0;
    for (std::size_t a = 0; a < layout.arrows.size(); ++a) {
        const Ui::LevelLayout::Arrow &arrow = layout.arrows[a];
        const Module1::LevelTransition &t = s.transitions[a];
        QCOMPARE(arrow.line, t.line);
        QCOMPARE(arrow.upper, t.upper);
        QCOMPARE(arrow.lower, t.lower);
        const QLineF &lower = layout.bars[static_cast<std::size_t>(t.lower)];
        const QLineF &upper = layout.bars[static_cast<std::size_t>(t.upper)];
        QCOMPARE(arrow.shaft.y1(), lower.y1());
        QCOMPARE(arrow.shaft.y2(), upper.y1());
        QVERIFY(arrow.shaft.x1() > lower.x1() && arrow.shaft.x1() < lower.x2());
        QVERIFY(arrow.shaft.x2() > upper.x1() && arrow.shaft.x2() < upper.x2());
        QVERIFY(arrow.width >= 0.5 && arrow.width <= 4.0);
        widest = std::max(widest, arrow.width);
        // Stronger transitions, thicker arrows.
        for (std::size_t b = 0; b < layout.arrows.size(); ++b)
            if (s.transitions[b].intensity > t.intensity + 1e-9)
                QVERIFY(layout.arrows[b].width > arrow.width);
        // The axis is broken by the same amount per unit of m, so an arrow's
        // height is its line's frequency less one constant.
        const Ui::LevelLayout::Arrow &first = layout.arrows.front();
        const double heights = (arrow.shaft.y1() - arrow.shaft.y2()) - (first.shaft.y1() - first.shaft.y2());
        const double hz =
            s.lines[static_cast<std::size_t>(t.line)].hz - s.lines[static_cast<std::size_t>(first.line)].hz;
        QVERIFY2(std::fabs(heights / layout.pixelsPerHz - hz) < 1e-6 * (1 + std::fabs(hz)),
                 qPrintable(QStringLiteral("%1 Hz drawn as %2 Hz").arg(hz).arg(heights / layout.pixelsPerHz)));
    }
    QCOMPARE(widest, 4.0);
    QVERIFY(!layout.scaleBar.isNull());
    QCOMPARE(layout.scaleBar.length(), layout.scaleHz * layout.pixelsPerHz);
    QCOMPARE(layout.scaleText, QString::number(layout.scaleHz) + QStringLiteral(" Hz"));
}

// AB at the start-up values: αα on top, ββ at the bottom, αβ left of βα in
// between, βα (B at 2 ppm alpha) the higher; four arrows, the inner lines
// stronger.
void WindowLevelsTest::abIsTheTextbookDiamond()
{
    const ExactSpectrum s = Module1::solveExact(SpinSystem::AB, Module1::defaultParameters());
    const Ui::LevelLayout layout = layoutOf(s);
    QCOMPARE(layout.bars.size(), 4u);
    const auto bar = [&](const char *label) {
        for (std::size_t i = 0; i < s.levels.size(); ++i)
            if (s.levels[i].label == label)
                return layout.bars[i];
        return QLineF();
    };
    const QLineF top = bar("\u03b1\u03b1"), left = bar("\u03b1\u03b2"), right = bar("\u03b2\u03b1"),
                 bottom = bar("\u03b2\u03b2");
    QVERIFY(top.y1() < right.y1() && right.y1() < left.y1() && left.y1() < bottom.y1());
    QVERIFY(left.x2() < right.x1());
    QCOMPARE(top.center().x(), bottom.center().x());
    QCOMPARE(top.center().x(), 0.5 * (left.center().x() + right.center().x()));
    QCOMPARE(layout.arrows.size(), 4u);
    QCOMPARE(layout.arrows[0].width, layout.arrows[3].width);  // outer lines
    QVERIFY(layout.arrows[1].width > layout.arrows[0].width);
}

void WindowLevelsTest::withoutTransitionsOneArrowPerLine()
{
    ExactSpectrum s = Module1::solveExact(SpinSystem::ABX, Module1::defaultParameters());
    QCOMPARE(s.lines.size(), 5u);
    QCOMPARE(layoutOf(s).arrows.size(), 12u);
    s.transitions.clear();
    const Ui::LevelLayout layout = layoutOf(s);
    QCOMPARE(layout.arrows.size(), 5u);
    for (std::size_t k = 0; k < 5; ++k) {
        QCOMPARE(layout.arrows[k].line, static_cast<int>(k));
        QCOMPARE(layout.arrows[k].upper, s.lines[k].upper);
    }
}

// No levels: the text in the middle and nothing else.
void WindowLevelsTest::emptySpectrum()
{
    Parameters p = Module1::defaultParameters();
    p.MHZ = 0;
    const ExactSpectrum s = Module1::solveExact(SpinSystem::AB, p);
    QCOMPARE(s.spins, 0);
    const Ui::LevelLayout layout = layoutOf(s);
    QVERIFY(layout.bars.empty() && layout.arrows.empty() && layout.groups.empty());

    QImage drawn(560, 440, QImage::Format_RGB32);
    QImage text(drawn.size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    text.fill(Qt::white);
    {
        QPainter painter(&drawn);
        Ui::drawLevels(painter, kArea, s, 0, Ui::LevelColors{});
    }
    {
        QPainter painter(&text);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.drawText(kArea, Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("No exact spectrum for these values"));
    }
    QCOMPARE(drawn, text);
    QImage blank(drawn.size(), QImage::Format_RGB32);
    blank.fill(Qt::white);
    QVERIFY(drawn != blank);
}

void WindowLevelsTest::clickHighlightsItsLine_data()
{
    QTest::addColumn<SpinSystem>("system");
    QTest::addColumn<Parameters>("parameters");
    QTest::newRow("AB") << SpinSystem::AB << Module1::defaultParameters();
    QTest::newRow("ABX") << SpinSystem::ABX << Module1::defaultParameters();
    QTest::newRow("ABX coupled") << SpinSystem::ABX << abx(10, 4);
    QTest::newRow("AA'XX'") << SpinSystem::AAXX << aaxx();
}

// Clicking an arrow highlights its line, tells about it and emits its index;
// clicking where no arrow is does nothing.
void WindowLevelsTest::clickHighlightsItsLine()
{
    QFETCH(SpinSystem, system);
    QFETCH(Parameters, parameters);
    Ui::WindowLevels window(*model_, nullptr);
    show(system, parameters);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(&window, &Ui::WindowLevels::lineClicked);
    const auto *info = window.findChild<QLabel *>(QStringLiteral("LevelInfo"));
    QVERIFY(info);
    const Ui::LevelLayout &layout = window.diagram()->layout();
    int tried = 0;
    for (int line = 0; line < static_cast<int>(window.spectrum().lines.size()); ++line) {
        const std::optional<QPointF> point = clickPoint(layout, line);
        if (!point)
            continue;
        ++tried;
        QTest::mouseClick(window.diagram(), Qt::LeftButton, {}, point->toPoint());
        QCOMPARE(clicked.size(), tried);
        QCOMPARE(clicked.last().at(0).toInt(), line);
        QCOMPARE(window.highlightedLine(), line);
        QCOMPARE(info->text(), Ui::describeLine(window.spectrum(), line));
    }
    QVERIFY(tried >= static_cast<int>(window.spectrum().lines.size()) * 3 / 4);
    const std::optional<int> before = window.highlightedLine();
    QTest::mouseClick(window.diagram(), Qt::LeftButton, {}, QPoint(window.diagram()->width() - 2, 2));
    QCOMPARE(clicked.size(), tried);
    QCOMPARE(window.highlightedLine(), before);
}

// The highlighted line's arrows turn red, the others stay grey.
void WindowLevelsTest::highlightColoursTheArrows()
{
    const ExactSpectrum s = Module1::solveExact(SpinSystem::ABX, abx(10, 4));
    const Ui::LevelLayout layout = layoutOf(s);
    const auto red = [](QRgb c) { return qRed(c) > 150 && qRed(c) - qGreen(c) > 80; };
    const auto grey = [](QRgb c) { return std::abs(qRed(c) - qGreen(c)) < 16 && std::abs(qGreen(c) - qBlue(c)) < 16; };
    int checked = 0;
    for (int line = 0; line < static_cast<int>(s.lines.size()); ++line) {
        const std::optional<QPointF> point = clickPoint(layout, line);
        if (!point || !(s.lines[static_cast<std::size_t>(line)].intensity > 0.1))
            continue;
        QImage picture(kArea.size().toSize(), QImage::Format_RGB32);
        for (const std::optional<int> highlighted : {std::optional<int>(line), std::optional<int>()}) {
            picture.fill(Qt::white);
            QPainter painter(&picture);
            Ui::drawLevels(painter, kArea, s, highlighted, Ui::LevelColors{});
            painter.end();
            const QRgb pixel = picture.pixel(point->toPoint());
            QVERIFY2(highlighted ? red(pixel) : grey(pixel) && qRed(pixel) < 160,
                     qPrintable(QStringLiteral("line %1: %2").arg(line).arg(pixel, 8, 16)));
        }
        ++checked;
    }
    QVERIFY(checked >= 8);
}

// highlightLine() from the plot or the line list: no signal back; the window
// follows the document's highlight, which a new spectrum clears.
void WindowLevelsTest::highlightFromOutside()
{
    Ui::WindowLevels window(*model_, nullptr);
    QSignalSpy clicked(&window, &Ui::WindowLevels::lineClicked);
    show(SpinSystem::ABX, abx(10, 4));
    const auto *info = window.findChild<QLabel *>(QStringLiteral("LevelInfo"));
    window.highlightLine(7);
    QCOMPARE(window.highlightedLine(), 7);
    QCOMPARE(info->text(), Ui::describeLine(window.spectrum(), 7));
    window.highlightLine(99);  // no such line
    QCOMPARE(window.highlightedLine(), std::nullopt);
    QCOMPARE(info->text(), QString());
    model_->setHighlighted(12);
    QCOMPARE(window.highlightedLine(), 12);
    QCOMPARE(info->text(), Ui::describeLine(window.spectrum(), 12));
    show(SpinSystem::ABX, abx(11, 4));
    QCOMPARE(window.highlightedLine(), std::nullopt);
    model_->setHighlighted(3);
    show(SpinSystem::AB, Module1::defaultParameters());  // 4 lines
    QCOMPARE(window.highlightedLine(), std::nullopt);
    window.highlightLine(std::nullopt);
    QCOMPARE(clicked.size(), 0);
    QCOMPARE(Ui::describeLine(window.spectrum(), 1),
             QStringLiteral("\u03b2\u03b1 \u2192 \u03b1\u03b1  1.055 ppm (63.3 Hz), intensity 0.56"));
}

void WindowLevelsTest::plotLinesFindTheirTransitions_data()
{
    QTest::addColumn<SpinSystem>("system");
    QTest::addColumn<Parameters>("parameters");
    QTest::addColumn<double>("apart");  // how far the closed form may lie from the exact line, Hz
    QTest::newRow("AB") << SpinSystem::AB << Module1::defaultParameters() << 1e-5;
    // The closed forms take X as far from A and B: at 60 MHz their lines lie
    // up to a third of a hertz off.
    QTest::newRow("ABX coupled") << SpinSystem::ABX << abx(10, 4) << 0.35;
    QTest::newRow("AA'XX'") << SpinSystem::AAXX << aaxx() << 0.35;
}

// Each drawn closed-form line finds the exact line it stands for; a position
// far from every line finds none.
void WindowLevelsTest::plotLinesFindTheirTransitions()
{
    QFETCH(SpinSystem, system);
    QFETCH(Parameters, parameters);
    QFETCH(double, apart);
    const ExactSpectrum s = Module1::solveExact(system, parameters);
    const Module1::LineList closed = Module1::solve(system, parameters);
    for (std::int64_t k = 1; k <= closed.N; ++k) {
        const auto x = static_cast<double>(closed.x[static_cast<std::size_t>(k)]);
        if (!(closed.y[static_cast<std::size_t>(k)] > 1e-3f))
            continue;  // not drawn (the ABX combination lines)
        const std::optional<int> line = Ui::lineNear(s, x);
        QVERIFY2(line, qPrintable(QStringLiteral("line %1 at %2 Hz").arg(k).arg(x)));
        QVERIFY(std::fabs(s.lines[static_cast<std::size_t>(*line)].hz - x) <= apart);
        QVERIFY(s.lines[static_cast<std::size_t>(*line)].intensity > 1e-3);
    }
    QCOMPARE(Ui::lineNear(s, -1000), std::nullopt);
    QCOMPARE(Ui::lineNear(s, s.lines.front().hz - 0.5, 0.4), std::nullopt);
    const auto strongest = std::max_element(s.lines.begin(), s.lines.end(),
                                            [](const auto &a, const auto &b) { return a.intensity < b.intensity; });
    QCOMPARE(Ui::lineNear(s, strongest->hz + 0.01), std::optional<int>(static_cast<int>(strongest - s.lines.begin())));
}

void WindowLevelsTest::darkPalette()
{
    Ui::LevelDiagram diagram;
    QPalette palette = diagram.palette();
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    diagram.setPalette(palette);
    const Ui::LevelColors dark = diagram.colors();
    QCOMPARE(dark.foreground, QColor(230, 230, 230));
    QCOMPARE(dark.background, QColor(30, 30, 30));
    const Ui::LevelColors light = Ui::levelColors(Qt::black, Qt::white);
    // The red keeps its contrast: lighter on the dark background.
    QVERIFY(dark.highlight.lightnessF() > 0.5 && light.highlight.lightnessF() < 0.5);
    QVERIFY(dark.highlight.red() > 2 * dark.highlight.green() && light.highlight.red() > 2 * light.highlight.green());
}

// Save Picture: twice the diagram's size, black on white, written where the
// dialog says; nothing when it is cancelled.
void WindowLevelsTest::savePicture()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("levels.png"));
    QString proposed;
    QString answer = file;
    Ui::Dialogs dialogs;
    dialogs.saveFileName = [&](QWidget *, const QString &name, const QString &) {
        proposed = name;
        return answer;
    };
    dialogs.message = [this](QWidget *, const QString &text) { messages_ << text; };
    Ui::setDialogs(dialogs);
    Ui::WindowLevels window(*model_, nullptr);
    show(SpinSystem::AAXX, aaxx());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize size = window.diagram()->size();

    answer.clear();
    window.savePicture();
    QCOMPARE(proposed, QStringLiteral("Energy Levels.png"));
    QVERIFY(!QFileInfo::exists(file));

    answer = file;
    window.savePicture();
    QVERIFY(messages_.isEmpty());
    const QImage picture(file);
    QCOMPARE(picture.size(), 2 * size);
    QCOMPARE(picture.pixel(picture.width() - 1, picture.height() - 1), qRgb(255, 255, 255));
    int dark = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            dark += qGray(picture.pixel(x, y)) < 64;
    QVERIFY(dark > 500);
}

void WindowLevelsTest::saveFailureIsReported()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("missing/levels.png"));
    Ui::Dialogs dialogs;
    dialogs.saveFileName = [&](QWidget *, const QString &, const QString &) { return file; };
    dialogs.message = [this](QWidget *, const QString &text) { messages_ << text; };
    Ui::setDialogs(dialogs);
    Ui::WindowLevels window(*model_, nullptr);
    show(SpinSystem::AB, Module1::defaultParameters());
    window.savePicture();
    QCOMPARE(messages_.size(), 1);
    QVERIFY(messages_.first().startsWith(QStringLiteral("The energy levels could not be saved as \"") +
                                         QDir::toNativeSeparators(file) + QStringLiteral("\".")));
}

// Ctrl+S and Ctrl+P save and print the diagram while its window is active,
// ahead of an application-wide shortcut on the same keys (the plot window's
// File menu), which still works elsewhere.
void WindowLevelsTest::windowShortcuts()
{
    int saves = 0;
    int pageSetups = 0;
    Ui::Dialogs dialogs;
    dialogs.saveFileName = [&](QWidget *, const QString &, const QString &) {
        ++saves;
        return QString();
    };
    dialogs.pageSetup = [&](QPrinter &, QWidget *) {
        ++pageSetups;
        return false;
    };
    Ui::setDialogs(dialogs);
    QWidget other;
    QAction appSave(&other);
    appSave.setShortcut(QKeySequence::Save);
    appSave.setShortcutContext(Qt::ApplicationShortcut);
    other.addAction(&appSave);
    QSignalSpy appSaved(&appSave, &QAction::triggered);
    other.show();  // an application shortcut counts only while its widget shows
    QVERIFY(QTest::qWaitForWindowExposed(&other));

    Ui::WindowLevels window(*model_, nullptr);
    show(SpinSystem::AB, Module1::defaultParameters());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(saves, 1);
    QTest::keyClick(window.findChild<QWidget *>(QStringLiteral("SavePicture")), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(saves, 2);  // from a child with the focus too
    QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(pageSetups, 1);
    QCOMPARE(appSaved.size(), 0);

    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(&other, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(appSaved.size(), 1);
    QCOMPARE(saves, 2);
}

// Print: the page set-up (kept for the next print, as the plot's), the print
// dialog, one page.
void WindowLevelsTest::printOnOnePage()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("levels.pdf"));
    int printDialogs = 0;
    bool acceptSetup = false;
    Ui::Dialogs dialogs;
    dialogs.pageSetup = [&](QPrinter &, QWidget *) { return acceptSetup; };
    dialogs.printDialog = [&](QPrinter &printer, QWidget *) {
        ++printDialogs;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    };
    dialogs.message = [this](QWidget *, const QString &text) { messages_ << text; };
    Ui::setDialogs(dialogs);
    Ui::WindowLevels window(*model_, nullptr);
    show(SpinSystem::ABX, abx(10, 4));

    window.printPicture();  // page set-up cancelled
    QCOMPARE(printDialogs, 0);
    QVERIFY(program_.pageSetup.empty());

    acceptSetup = true;
    window.printPicture();
    QCOMPARE(printDialogs, 1);
    QVERIFY(!program_.pageSetup.empty());
    QVERIFY(messages_.isEmpty());
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    QCOMPARE(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 1);
}

// Escape closes it, as it closes the line list.
void WindowLevelsTest::escapeCloses()
{
    QPointer<Ui::WindowLevels> window = new Ui::WindowLevels(*model_, nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(window.isNull() || !window->isVisible());
    delete window.data();
}

QTEST_MAIN(WindowLevelsTest)
#include "windowlevels_test.moc"
