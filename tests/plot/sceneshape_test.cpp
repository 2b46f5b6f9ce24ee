// The physical line shapes in a picture: drawn as an outline, the width in
// Hz kept under zoom, the axis of ticks under zoomed and physical views, and
// the designed full view drawn as the renderer alone draws it.

#include <cmath>
#include <memory>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "plot/renderer.h"
#include "plot/scene.h"
#include "tests/support/scenepicture.h"

namespace {

using TestSupport::dark;
using TestSupport::pictureOf;

// Ink within a pixel of (x, y).
bool inkNear(const QImage &image, int x, int y)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dark(image, x + dx, y + dy))
                return true;
    return false;
}

Doc::Document lorentzianDocument(double widthHz)
{
    Doc::Document document;
    document.inputs.lineShape = Doc::LineShape::Lorentzian;
    document.inputs.widthHz = widthHz;
    return document;
}

// The full width at half height, in columns, of the tallest peak of an
// outline (y grows downwards from the baseline).
double halfHeightColumns(const QPolygonF &outline, double baseline)
{
    double top = baseline;
    for (const QPointF &point : outline)
        top = std::min(top, point.y());
    const double half = baseline - (baseline - top) / 2;
    double left = 1e9, right = -1e9;
    for (const QPointF &point : outline)
        if (point.y() <= half) {
            left = std::min(left, point.x());
            right = std::max(right, point.x());
        }
    return right - left;
}

TEST(SceneShape, DesignedFullViewIsTheRenderersDrawing)
{
    Doc::Document document;
    document.inputs.lineWidth = 12;
    document.inputs.widthHz = 40;  // not used by the designed shape
    const Plot::Scene scene = Plot::sceneOf(document, Plot::Surface{800, 600, 1});
    ASSERT_FALSE(Plot::usesAxis(scene));
    QImage alone(800, 600, QImage::Format_RGB32);
    {
        QPainter painter(&alone);
        Plot::clearSurface(painter, scene.view);
        Plot::drawSpectrum(painter, Plot::computeSpectrum(scene.lines, scene.parameters.MHZ, scene.view));
    }
    EXPECT_EQ(pictureOf(scene), alone);
}

TEST(SceneShape, PhysicalShapeIsAnOutlineNotFilled)
{
    for (const Doc::LineShape shape :
         {Doc::LineShape::Lorentzian, Doc::LineShape::Gaussian, Doc::LineShape::PseudoVoigt}) {
        Doc::Document document = lorentzianDocument(20);
        document.inputs.lineShape = shape;
        const Plot::Scene scene = Plot::sceneOf(document, Plot::Surface{800, 600, 1});
        const QImage image = pictureOf(scene);
        const double baseline = Plot::baselineOf(600);
        double yPerUnit = 0;
        const QPolygonF outline =
            Plot::shapeOutline(scene, Plot::spectrumLines(scene.lines), scene.parameters.MHZ, baseline, yPerUnit);
        ASSERT_FALSE(outline.isEmpty());
        QPointF peak = outline.front();
        for (const QPointF &point : outline)
            if (point.y() < peak.y())
                peak = point;
        const int x = static_cast<int>(peak.x());
        EXPECT_TRUE(inkNear(image, x, static_cast<int>(peak.y()))) << static_cast<int>(shape);
        // Half way down the tallest peak the inside is paper.
        EXPECT_FALSE(dark(image, x, static_cast<int>((peak.y() + baseline) / 2))) << static_cast<int>(shape);
    }
}

TEST(SceneShape, ZoomKeepsTheWidthInHz)
{
    Doc::Document document = lorentzianDocument(4);
    Plot::Scene full = Plot::sceneOf(document, Plot::Surface{1000, 600, 1});
    const Plot::PpmRange shown = Plot::shownRange(full.view);
    // A window half as wide around the same lines: every peak twice as wide.
    const double middle = (shown.high + shown.low) / 2;
    const double quarter = (shown.high - shown.low) / 4;
    document.zoom = Plot::PpmRange{middle - quarter, middle + quarter};
    const Plot::Scene zoomed = Plot::sceneOf(document, Plot::Surface{1000, 600, 1});
    const double baseline = Plot::baselineOf(600);
    double scaleFull = 0, scaleZoomed = 0;
    const auto lines = Plot::spectrumLines(full.lines);
    const double wide = halfHeightColumns(Plot::shapeOutline(zoomed, lines, 60, baseline, scaleZoomed), baseline);
    const double narrow = halfHeightColumns(Plot::shapeOutline(full, lines, 60, baseline, scaleFull), baseline);
    ASSERT_GT(narrow, 2);
    EXPECT_NEAR(wide / narrow, 2, 0.25);
}

TEST(SceneShape, AxisTicksUnderZoomedAndPhysicalViewsOnly)
{
    const auto ticksUnderBaseline = [](const Doc::Document &document) {
        const QImage image = pictureOf(Plot::sceneOf(document, Plot::Surface{800, 600, 1}));
        const int y = static_cast<int>(Plot::baselineOf(600)) + 3;
        int runs = 0;
        for (int x = 1; x < 800; ++x)
            runs += dark(image, x, y) && !dark(image, x - 1, y);
        return runs;
    };
    Doc::Document designed;
    EXPECT_EQ(ticksUnderBaseline(designed), 0);
    Doc::Document zoomed;
    zoomed.zoom = Plot::PpmRange{0.5, 2.5};
    EXPECT_GE(ticksUnderBaseline(zoomed), 10);
    EXPECT_GE(ticksUnderBaseline(lorentzianDocument(1)), 10);
}

// In grey print the kept spectra differ by their dashes: a kept column has
// gaps along it, in each shape; the live spectrum's stroke has none.
TEST(SceneShape, KeptSpectraAreDashed)
{
    for (const Doc::LineShape shape : {Doc::LineShape::Designed, Doc::LineShape::Lorentzian}) {
        Doc::Document document;
        document.inputs.lineShape = shape;
        document.inputs.parameters.MHZ = 100;  // kept at 100 MHz, shown at 60
        Doc::keep(document, Doc::solve(document));
        document.inputs.parameters.MHZ = 60;
        const Plot::Scene scene = Plot::sceneOf(document, Plot::Surface{800, 600, 1});
        const QImage image = pictureOf(scene);
        const QRgb kept = QColor::fromRgb(Plot::keptColour(0)).rgb();
        int keptPixels = 0, gaps = 0;
        for (int x = 0; x < image.width(); ++x) {
            int first = -1, last = -1, count = 0;
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) == kept) {
                    first = first < 0 ? y : first;
                    last = y;
                    ++count;
                }
            keptPixels += count;
            gaps += count > 8 ? (last - first + 1) - count : 0;
        }
        EXPECT_GT(keptPixels, 20) << Doc::lineShapeName(shape);
        EXPECT_GT(gaps, keptPixels / 8) << Doc::lineShapeName(shape);
    }
}

// The measured trace is drawn over the lines: where a peak of it stands on a
// line, the line's column shows the trace's grey.
TEST(SceneShape, MeasuredTraceOverTheLines)
{
    Doc::Document document;
    const Module1::LineList lines = Doc::solve(document).lines;
    const double ppm = static_cast<double>(lines.x[1]) / static_cast<double>(document.inputs.parameters.MHZ);
    auto trace = std::make_shared<Doc::MeasuredTrace>();
    for (int i = -400; i <= 400; ++i) {
        trace->spectrum.ppm.push_back(ppm + i * 0.0005);
        trace->spectrum.intensity.push_back(i == 0 ? 1.0 : 0.0);
    }
    document.overlays.measured = trace;
    const Plot::Scene scene = Plot::sceneOf(document, Plot::Surface{800, 600, 1});
    const Plot::Spectrum drawn = Plot::computeSpectrum(scene.lines, scene.parameters.MHZ, scene.view);
    const QImage image = pictureOf(scene);
    const int x = static_cast<int>(drawn.column[1]);
    const int y = static_cast<int>((drawn.baseline + drawn.top[drawn.column[1]]) / 2);
    int grey = 0;
    for (int dx = -1; dx <= 1; ++dx)
        grey += (image.pixel(x + dx, y) & 0xffffffu) == Plot::kMeasuredColour;
    EXPECT_GT(grey, 0);
}

}  // namespace

int main(int argc, char **argv) { return TestSupport::runPixelTests(argc, argv); }
