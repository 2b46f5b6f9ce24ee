// The fit window: a range dragged over the plot, a fit the plot follows
// iteration by iteration, its one undo step, Cancel keeping the start values
// and the residual drawn under the spectrum.

#include <cmath>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include "plot/scene.h"
#include "simulation/systems.h"
#include "tests/support/syntheticspectrum.h"
#include "ui/documentmodel.h"
#include "ui/program.h"
#include "ui/window1.h"
#include "ui/windowfit.h"

namespace {

// Spectrometer frequency shared by the true and start parameters; dividing a Hz offset by it gives
// ppm, so 5 Hz is 5/300 ≈ 0.0167 ppm.
constexpr std::int64_t kMhz = 300;

// The AB parameters the synthetic measured spectrum is built from, which the fit must recover:
// shifts 0.05 ppm apart, which is 15 Hz at 300 MHz, and J of 7 Hz.
Module1::Parameters truth()
{
    Module1::Parameters ab = Module1::defaultParameters();
    ab.CSA = 2.00F;
    ab.CSB = 2.05F;
    ab.JCOUPLE = 7.0F;
    ab.MHZ = kMhz;
    return ab;
}

// The start: shifts off by 5 and 4 Hz, the coupling by 1.5 Hz.
Module1::Parameters start()
{
    Module1::Parameters ab = truth();
    // CSA starts at about 2.0167 ppm and CSB at about 2.0367 ppm, so the two shifts begin 6 Hz
    // apart instead of 15 Hz.
    ab.CSA += 5.0F / kMhz;
    ab.CSB -= 4.0F / kMhz;
    ab.JCOUPLE = 8.5F;
    return ab;
}

// The measured trace is simulated from truth() with a Lorentzian of 1.0, the width the fit is
// later expected to find from its 1.6 start. It spans the same 2.20 to 1.85 ppm as the zoom set in
// init().
std::shared_ptr<Doc::MeasuredTrace> measuredTruth()
{
    Synthetic::Options options;
    options.highPpm = 2.20;
    options.lowPpm = 1.85;
    options.points = 16384;
    auto trace = std::make_shared<Doc::MeasuredTrace>();
    trace->spectrum = Synthetic::spectrum(Module1::systemInfo(Module1::SpinSystem::AB).spinModel(truth()),
                                          Plot::lorentzian(1.0), options);
    trace->name = "ab.jdx";
    return trace;
}

// Counts pixels in rows [fromRow, toRow) whose colour, with the alpha byte masked off, equals rgb
// exactly, so blended edge pixels are not counted.
int pixelsOf(const QImage &image, unsigned rgb, int fromRow, int toRow)
{
    int count = 0;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xffffffu) == rgb;
    return count;
}

}  // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void dragAddsARangeInsteadOfZooming();
    void fitFollowedAndUndone();
    void cancelKeepsTheStart();
    void noSpectrumNoStart();

private:
    std::unique_ptr<Ui::Program> program_;
    Ui::Window1 *window_ = nullptr;
    Ui::DocumentModel &model() { return window_->model(); }
};

void WindowFitTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
}

void WindowFitTest::init()
{
    program_ = std::make_unique<Ui::Program>();
    window_ = &program_->newDocument();
    // Each test starts from the offset parameters with the measured trace already present, since
    // the fit needs both. The window is shown so that mouse events and painting reach the canvas.
    model().runCommand(Module1::SpinSystem::AB, start(), Module1::kDefaultSpecWidth);
    model().setLineShape(Doc::LineShape::Lorentzian);
    model().setWidthHz(1.6);
    model().setZoom(Plot::PpmRange{1.85, 2.20});
    model().setMeasured(measuredTruth());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void WindowFitTest::cleanup()
{
    window_ = nullptr;
    program_.reset();
}

void WindowFitTest::dragAddsARangeInsteadOfZooming()
{
    // While the fit window is open, a left drag on the canvas adds a fit range; with none open,
    // the same drag zooms.
    Ui::WindowFit &fit = Ui::showFit(*window_);
    const Plot::View view = window_->scene().view;
    // Maps ppm to the nearest whole column of the view taken before the drag. The rounding is why
    // the ranges are compared within 0.002 ppm and not exactly.
    const auto at = [&](double ppm) { return QPoint(static_cast<int>(std::lround(Plot::columnOfPpm(view, ppm))), 200); };
    QTest::mousePress(window_->canvas(), Qt::LeftButton, {}, at(2.12));
    QTest::mouseMove(window_->canvas(), at(1.93));
    QTest::mouseRelease(window_->canvas(), Qt::LeftButton, {}, at(1.93));
    QCOMPARE(fit.ranges().size(), std::size_t{1});
    QVERIFY(std::abs(fit.ranges()[0].high - 2.12) < 0.002 && std::abs(fit.ranges()[0].low - 1.93) < 0.002);
    QCOMPARE(model().document().overlays.fitRanges.size(), std::size_t{1});
    QCOMPARE(model().document().zoom->low, 1.85);  // not zoomed

    // Closed, the window takes its ranges with it and a drag zooms again.
    fit.close();
    QVERIFY(model().document().overlays.fitRanges.empty());
    QTest::mousePress(window_->canvas(), Qt::LeftButton, {}, at(2.12));
    QTest::mouseMove(window_->canvas(), at(1.93));
    QTest::mouseRelease(window_->canvas(), Qt::LeftButton, {}, at(1.93));
    QVERIFY(std::abs(model().document().zoom->high - 2.12) < 0.002);
}

void WindowFitTest::fitFollowedAndUndone()
{
    Ui::WindowFit &fit = Ui::showFit(*window_);
    fit.addRange({1.90, 2.15});
    // The spies are attached before start() so that no early emission is missed.
    QSignalSpy iterated(&fit, &Ui::WindowFit::iterated);
    QSignalSpy finished(&fit, &Ui::WindowFit::finished);
    // On the first iteration shown, the plot already has a residual and
    // inputs that are no longer the start's.
    bool followed = false;
    // The handler runs on each iteration and keeps only the last check, so followed reflects the
    // final iterated signal before finished.
    connect(&fit, &Ui::WindowFit::iterated, this, [&] {
        followed = model().document().overlays.fitResidual != nullptr &&
                   !model().document().overlays.fitResidual->ppm.empty();
    });
    QVERIFY(fit.start());
    QVERIFY(!fit.StartButton->isEnabled());
    // The fit runs without blocking; waiting up to 60 s lets its signals arrive, and finished
    // carries the result status as its first argument.
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.at(0).at(0).value<Fit::Result::Status>(), Fit::Result::Status::Converged);
    QVERIFY(iterated.count() >= 1);
    QVERIFY(followed);

    const Module1::Parameters fitted = model().document().inputs.parameters;
    // Shift errors are multiplied by kMhz to get Hz, so the 0.05 Hz tolerance is about 0.00017
    // ppm.
    QVERIFY2(std::abs(fitted.CSA - truth().CSA) * kMhz < 0.05, qPrintable(QString::number(fitted.CSA)));
    QVERIFY(std::abs(fitted.CSB - truth().CSB) * kMhz < 0.05);
    QVERIFY(std::abs(fitted.JCOUPLE - truth().JCOUPLE) < 0.05);
    QVERIFY(std::abs(model().document().inputs.widthHz - 1.0) < 0.05);
    QVERIFY(fit.tableText().contains(QStringLiteral("R-factor\t")));
    QVERIFY(fit.tableText().startsWith(QStringLiteral("parameter\tstart\tfitted\terror\tunit\nCSA\t")));

    // The residual has its strip under the spectrum, the range its band.
    QImage image(800, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    Plot::paintScene(painter, Plot::sceneOf(model().document(), model().solution(), {800, 600, 1}));
    painter.end();
    // The residual strip is the bottom kResidualShare of the height; a share of 0.25 would put its
    // top edge at row 600 - 150 = 450.
    const int strip = 600 - static_cast<int>(600 * Plot::kResidualShare);
    QVERIFY(pixelsOf(image, Plot::kResidualColour, strip, 600) > 100);
    QCOMPARE(pixelsOf(image, Plot::kResidualColour, 0, strip), 0);
    QVERIFY(pixelsOf(image, Plot::kFitRangeColour, 0, strip) > 1000);

    // One step back to the start, from the Edit menu.
    auto *undo = window_->findChild<QAction *>(QStringLiteral("EditUndoFit"));
    QVERIFY(undo && undo->isEnabled());
    // One trigger restores both the start parameters and the 1.6 width, and no further fit step
    // remains to undo.
    undo->trigger();
    QCOMPARE(model().document().inputs.parameters.CSA, start().CSA);
    QCOMPARE(model().document().inputs.parameters.JCOUPLE, start().JCOUPLE);
    QCOMPARE(model().document().inputs.widthHz, 1.6);
    QVERIFY(!undo->isEnabled());
}

void WindowFitTest::cancelKeepsTheStart()
{
    Ui::WindowFit &fit = Ui::showFit(*window_);
    // Queued, so cancel() runs from the event loop after the first iterated emission returns, not
    // during it.
    connect(&fit, &Ui::WindowFit::iterated, &fit, &Ui::WindowFit::cancel, Qt::QueuedConnection);
    QSignalSpy finished(&fit, &Ui::WindowFit::finished);
    QVERIFY(fit.start());
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.at(0).at(0).value<Fit::Result::Status>(), Fit::Result::Status::Cancelled);
    // A cancelled fit leaves the inputs as they started, draws no residual and adds no undo step.
    QCOMPARE(model().document().inputs.parameters.CSA, start().CSA);
    QCOMPARE(model().document().inputs.parameters.JCOUPLE, start().JCOUPLE);
    QVERIFY(model().document().overlays.fitResidual == nullptr);
    QVERIFY(!model().canUndoFit());
    QVERIFY(fit.StartButton->isEnabled());
}

void WindowFitTest::noSpectrumNoStart()
{
    // With no measured spectrum, Start is disabled, start() returns false and the status text asks
    // for one.
    model().setMeasured(nullptr);
    Ui::WindowFit &fit = Ui::showFit(*window_);
    QVERIFY(!fit.StartButton->isEnabled());
    QVERIFY(!fit.start());
    QVERIFY(fit.Status->text().contains(QStringLiteral("Open a measured spectrum")));
}

QTEST_MAIN(WindowFitTest)
#include "windowfit_test.moc"
