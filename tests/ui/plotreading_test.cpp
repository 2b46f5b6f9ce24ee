// Reading values off the plot window: the pointer's readout, labels on
// clicked lines, Shift-drag distances, Escape, the measured trace's gain and
// field, and the marks in pictures.

#include <cmath>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStandardPaths>
#include <QWheelEvent>
#include <QtTest>

#include "plot/marks.h"
#include "plot/scene.h"
#include "simulation/module1.h"
#include "ui/documentmodel.h"
#include "ui/plotreading.h"
#include "ui/program.h"
#include "ui/window1.h"

namespace {

// Where the closed-form line i is drawn.
double columnOfLine(const Plot::Scene &scene, int i)
{
    return Plot::columnOfPpm(scene.view,
                             scene.lines.x[static_cast<std::size_t>(i)] / static_cast<double>(scene.parameters.MHZ));
}

int pixelsOf(const QImage &image, unsigned rgb)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xffffffu) == rgb;
    return count;
}

}  // namespace

class PlotReadingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pointerReadout();
    void clickLabelsALineInPictures();
    void shiftDragMeasuresASpacing();
    void measuredGainAndField();

private:
    std::unique_ptr<Ui::Program> program_;
    Ui::Window1 *window_ = nullptr;
    Ui::DocumentModel &model() { return window_->model(); }
};

void PlotReadingTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
}

void PlotReadingTest::init()
{
    program_ = std::make_unique<Ui::Program>();
    window_ = &program_->newDocument();
    Module1::Parameters ab = Module1::defaultParameters();
    ab.MHZ = 300;
    model().runCommand(Module1::SpinSystem::AB, ab, Module1::kDefaultSpecWidth);
    // Lines 1.900-2.100 ppm across the canvas: a few pixels per Hz.
    model().setZoom(Plot::PpmRange{1.96, 2.06});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void PlotReadingTest::cleanup()
{
    window_ = nullptr;
    program_.reset();
}

void PlotReadingTest::pointerReadout()
{
    const Plot::Scene scene = window_->scene();
    const Plot::Spectrum drawn = Plot::computeSpectrum(scene.lines, scene.parameters.MHZ, scene.view);
    const auto column = static_cast<double>(drawn.column[1]);
    QTest::mouseMove(window_->canvas(), QPoint(static_cast<int>(column), 200));
    const double ppm = Plot::ppmAtColumn(scene.view, column);
    const QString expected = QString::asprintf("%.4f ppm   %.2f Hz   height ", ppm, ppm * 300);
    QVERIFY2(window_->reading().readout().startsWith(expected), qPrintable(window_->reading().readout() + " vs " + expected));
    // Sticks: the height on a line's column is that line's intensity (or
    // more, where two share it); between the lines it is 0.
    QVERIFY(Plot::heightAt(scene, column) >= scene.lines.y[1] * (1 - 1e-6));
    QCOMPARE(Plot::heightAt(scene, 5), 0.0);
    // A physical shape reads the curve: the Lorentzian's peak is
    // intensity x 2 / (pi x width) plus the other lines' tails.
    model().setLineShape(Doc::LineShape::Lorentzian);
    model().setWidthHz(0.5);
    const Plot::Scene shaped = window_->scene();
    const double peak = Plot::heightAt(shaped, Plot::columnOfPpm(shaped.view, shaped.lines.x[1] / 300.0));
    QVERIFY(std::abs(peak - shaped.lines.y[1] * 2 / (M_PI * 0.5)) < 0.02 * peak);
}

void PlotReadingTest::clickLabelsALineInPictures()
{
    const Plot::Scene scene = window_->scene();
    const double column = columnOfLine(scene, 2);
    // A click a few pixels beside a line labels the line at its position.
    QTest::mouseClick(window_->canvas(), Qt::LeftButton, {}, QPoint(static_cast<int>(column) + 3, 200));
    QCOMPARE(model().document().overlays.marks.size(), std::size_t{1});
    const Doc::Mark mark = model().document().overlays.marks.front();
    QCOMPARE(mark.ppm, static_cast<double>(scene.lines.x[2]) / 300.0);
    QCOMPARE(Plot::markText(mark, 300), QString::asprintf("%.4f ppm\n%.2f Hz", mark.ppm, mark.ppm * 300).toStdString());
    QVERIFY(model().document().zoom.has_value());  // a click is not a zoom

    // Pictures show the mark: the same scene painted with and without it.
    const Plot::Scene picture = Plot::sceneOf(model().document(), Plot::Surface{800, 600, 1});
    QCOMPARE(picture.marks.size(), std::size_t{1});
    QImage with(800, 600, QImage::Format_RGB32);
    QImage without = with;
    Plot::paintScene(*std::make_unique<QPainter>(&with), picture);
    Plot::Scene bare = picture;
    bare.marks.clear();
    Plot::paintScene(*std::make_unique<QPainter>(&without), bare);
    QVERIFY(pixelsOf(with, Plot::kMarkColour) > 50);
    QCOMPARE(pixelsOf(without, Plot::kMarkColour), 0);

    // A second click takes the label off; far from every line nothing comes.
    QTest::mouseClick(window_->canvas(), Qt::LeftButton, {}, QPoint(static_cast<int>(column), 200));
    QVERIFY(model().document().overlays.marks.empty());
    QTest::mouseClick(window_->canvas(), Qt::LeftButton, {}, QPoint(5, 200));
    QVERIFY(model().document().overlays.marks.empty());
}

void PlotReadingTest::shiftDragMeasuresASpacing()
{
    const Plot::Scene scene = window_->scene();
    const std::optional<Doc::PpmRange> zoom = model().document().zoom;
    const auto at = [&](int i, int off) { return QPoint(static_cast<int>(columnOfLine(scene, i)) + off, 300); };
    QTest::mousePress(window_->canvas(), Qt::LeftButton, Qt::ShiftModifier, at(1, 2));
    QTest::mouseMove(window_->canvas(), at(2, 0));
    QVERIFY(window_->reading().readout().contains(QStringLiteral(" Hz = ")));
    QTest::mouseRelease(window_->canvas(), Qt::LeftButton, Qt::ShiftModifier, at(2, -2));
    QCOMPARE(model().document().zoom->low, zoom->low);  // measured, not zoomed
    QCOMPARE(model().document().overlays.marks.size(), std::size_t{1});
    // Both ends snap to the lines: the distance is the line list's.
    const Doc::Mark mark = model().document().overlays.marks.front();
    const double listed = std::abs(static_cast<double>(scene.lines.x[2]) - scene.lines.x[1]);
    QVERIFY(std::abs(std::abs(*mark.toPpm - mark.ppm) * 300 - listed) < 1e-9);
    QCOMPARE(Plot::markText(mark, 300), QString::asprintf("%.2f Hz = %.4f ppm", listed, listed / 300).toStdString());

    // Escape in the plot window clears the marks.
    QTest::keyClick(window_, Qt::Key_Escape);
    QVERIFY(model().document().overlays.marks.empty());
}

void PlotReadingTest::measuredGainAndField()
{
    auto trace = std::make_shared<Doc::MeasuredTrace>();
    for (int i = 0; i <= 2000; ++i) {
        trace->spectrum.ppm.push_back(2.1 - i * 0.0001);
        trace->spectrum.intensity.push_back(i == 1000 ? 100.0 : 1.0 + (i % 7));
    }
    trace->spectrum.observeMHz = 400.13;
    trace->name = "m.jdx";
    model().setMeasured(trace);
    QAction *useField = window_->findChild<QAction *>(QStringLiteral("ViewUseSpectrumField"));
    QVERIFY(useField->isEnabled());
    QCOMPARE(useField->text(), QStringLiteral("Use the Spectrum's Field (400 MHz)"));
    // The plot offers it too, without a box: one click on the offer's link.
    auto *offer = window_->canvas()->findChild<QLabel *>(QStringLiteral("FieldOffer"));
    QVERIFY(offer && offer->isVisible());
    QVERIFY(offer->text().contains(QStringLiteral("400.13 MHz")));

    // Ctrl + wheel raises the trace: its lowest point (highest y) rises.
    const auto lowest = [&] {
        const QPolygonF polygon = Plot::measuredTrace(window_->scene(), 500);
        double low = 0;
        for (const QPointF &point : polygon)
            low = std::max(low, point.y());
        return low;
    };
    const double before = lowest();
    QWheelEvent wheel(QPointF(200, 300), window_->canvas()->mapToGlobal(QPointF(200, 300)), QPoint(), QPoint(0, 240),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window_->canvas(), &wheel);
    QCOMPARE(model().document().overlays.measuredGain, Ui::PlotReading::kGainStep * Ui::PlotReading::kGainStep);
    QVERIFY(lowest() < before - 1);
    window_->findChild<QAction *>(QStringLiteral("ViewGainReset"))->trigger();
    QCOMPARE(model().document().overlays.measuredGain, 1.0);

    emit offer->linkActivated(QStringLiteral("use"));
    QCOMPARE(model().document().inputs.parameters.MHZ, std::int64_t{400});
    QVERIFY(!useField->isEnabled());
    QVERIFY(!offer->isVisible());
}

QTEST_MAIN(PlotReadingTest)
#include "plotreading_test.moc"
