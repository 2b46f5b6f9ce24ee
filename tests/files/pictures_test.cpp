// Pictures of the plot: the grey PNG holds exactly the pixels that the plot
// window's drawing gives (drawn in bands, at device pixel ratios 1 and 2);
// large labels from the picture cache equal Qt's own text; SVG passes
// xmllint and PDF pdfinfo with the plot's size.

#include <cerrno>
#include <cstdint>
#include <functional>
#include <utility>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "files/atomicfile.h"
#include "files/pictures.h"
#include "plot/greypng.h"
#include "plot/scene.h"
#include "plot/textcache.h"

namespace {

using Module1::SpinSystem;

Plot::Scene sceneOf(SpinSystem system, int width, int height, std::int64_t lineWidth)
{
    Doc::Document document;
    document.inputs.system = system;
    document.inputs.lineWidth = lineWidth;
    return Plot::sceneOf(document, Plot::Surface{width, height, 1});
}

// The plot drawn the way the window draws it, on one RGB32 picture.
QImage windowPicture(const Plot::Scene &scene, int ratio)
{
    // The picture has the canvas size times the ratio in real pixels: a canvas 800 wide at ratio 2
    // gives 1600 pixels across. Setting the device pixel ratio lets paintScene keep drawing in
    // canvas units.
    QImage picture(static_cast<int>(scene.view.canvaswidth) * ratio, static_cast<int>(scene.view.canvasheight) * ratio,
                   QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    // A new RGB32 QImage holds uninitialised memory. Without the white fill, pixels the scene
    // leaves unpainted would differ from run to run and spoil the comparisons.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    Plot::paintScene(painter, scene);
    return picture;
}

// The same with every text drawn by Qt itself. Switching the cache empties
// it, so the cached pictures that follow are made from Qt's text as it is
// drawn now.
QImage uncachedPicture(const Plot::Scene &scene, int ratio)
{
    // The order matters: drawing with the cache off gives Qt's own text. Turning it back on leaves
    // the cache empty for the windowPicture calls that follow.
    Plot::setTextCacheEnabled(false);
    QImage picture = windowPicture(scene, ratio);
    Plot::setTextCacheEnabled(true);
    return picture;
}

// Returns -1 when the sizes differ, so an EXPECT against 0 fails then too. Otherwise it counts the
// pixels whose whole QRgb values are unequal.
std::int64_t differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    std::int64_t count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

// One parameter set: name becomes the test's suffix, and width, height and lineWidth go to
// sceneOf. ratio is the device pixel ratio used for drawing and for the PNG.
struct Case {
    const char *name;
    SpinSystem system;
    int width;
    int height;
    float lineWidth;
    int ratio;
};

class Pictures : public ::testing::TestWithParam<Case> {
protected:
    // Qt keeps references to argc and argv for the application's lifetime, so they are static. The
    // application is made only if none exists yet and is never deleted, so later suites reuse it.
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "files_pictures_test";
        static char *argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QGuiApplication(argc, argv);
    }
};

TEST_P(Pictures, GreyPngHoldsTheWindowsPixels)
{
    const Case &c = GetParam();
    const Plot::Scene scene = sceneOf(c.system, c.width, c.height, c.lineWidth);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plot.png"));
    // writePicture returns an empty string on success and the failure's reason otherwise.
    ASSERT_TRUE(Files::writePicture(path, Files::PictureFormat::Png, scene, c.ratio).isEmpty());

    const QImage window = windowPicture(scene, c.ratio);
    const QImage saved(path);
    // The saved PNG must load as 8-bit grey and have exactly the window picture's pixel size
    // before pixels are compared.
    ASSERT_EQ(saved.format(), QImage::Format_Grayscale8);
    ASSERT_EQ(saved.size(), window.size());
    std::int64_t notGrey = 0;
    std::int64_t different = 0;
    for (int y = 0; y < window.height(); ++y) {
        // Format_RGB32 stores one 32-bit QRgb per pixel, so each scan line can be read as an array
        // of QRgb.
        const auto *rgb = reinterpret_cast<const QRgb *>(window.constScanLine(y));
        const uchar *grey = saved.constScanLine(y);
        for (int x = 0; x < window.width(); ++x) {
            // notGrey counts window pixels whose three channels are not all equal. different
            // compares the red channel with the saved grey byte. A window pixel (120,120,120) over
            // a grey 120 adds to neither count.
            notGrey += qRed(rgb[x]) != qGreen(rgb[x]) || qGreen(rgb[x]) != qBlue(rgb[x]);
            different += qRed(rgb[x]) != grey[x];
        }
    }
    EXPECT_EQ(notGrey, 0);
    EXPECT_EQ(different, 0);
}

TEST_P(Pictures, CachedLabelsAreQtsOwnText)
{
    const Case &c = GetParam();
    const Plot::Scene scene = sceneOf(c.system, c.width, c.height, c.lineWidth);
    // The reference is made first because it empties the cache. The first windowPicture then fills
    // the cache and the second draws from it; both must match Qt's text pixel for pixel.
    const QImage reference = uncachedPicture(scene, c.ratio);
    EXPECT_EQ(differingPixels(windowPicture(scene, c.ratio), reference), 0);
    EXPECT_EQ(differingPixels(windowPicture(scene, c.ratio), reference), 0);  // from the cache now
}

// Each case's name is appended to the test names, as in
// Cases/Pictures.CachedLabelsAreQtsOwnText/narrow.
INSTANTIATE_TEST_SUITE_P(Cases, Pictures,
                         ::testing::Values(Case{"designed", SpinSystem::AB, 800, 600, 0, 1},
                                           Case{"designed_hidpi", SpinSystem::ABX, 800, 600, 10, 2},
                                           Case{"large_labels", SpinSystem::AAXX, 3840, 2160, 100, 1},
                                           Case{"large_labels_hidpi", SpinSystem::ABB, 1920, 1080, 5, 2},
                                           Case{"narrow", SpinSystem::AB, 90, 700, 0, 1}),
                         [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// Waits up to 60 seconds for the tool. status becomes the exit code after a normal exit and -1
// after a crash. Standard output and error are returned together so failures can print them.
QByteArray runTool(const QString &tool, const QStringList &arguments, int *status)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(60000);
    *status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput() + process.readAllStandardError();
}

TEST_F(Pictures, SvgIsWellFormedAndPdfHasThePlotsSize)
{
    const Plot::Scene scene = sceneOf(SpinSystem::ABX, 1000, 500, 3);
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("plot.svg"));
    const QString pdf = dir.filePath(QStringLiteral("plot.pdf"));
    ASSERT_TRUE(Files::writePicture(svg, Files::PictureFormat::Svg, scene).isEmpty());
    ASSERT_TRUE(Files::writePicture(pdf, Files::PictureFormat::Pdf, scene).isEmpty());
    int status = 0;
    // With --noout, xmllint prints nothing for a well-formed file and exits with 0.
    const QByteArray lint = runTool(QStringLiteral("xmllint"), {QStringLiteral("--noout"), svg}, &status);
    EXPECT_EQ(status, 0) << lint.toStdString();
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("viewBox=\"0 0 1000 500\"")) << text.left(600).toStdString();
    // 1000 / 96 = 10.4167 inches, times 25.4 gives 264.583 mm.
    EXPECT_TRUE(text.contains("width=\"264.583mm\""));  // 1000 pixels at 96 per inch
    EXPECT_TRUE(text.contains(">ppm</text>"));
    const QByteArray info = runTool(QStringLiteral("pdfinfo"), {pdf}, &status);
    EXPECT_EQ(status, 0);
    // The PDF page measures as many points as the plot has pixels, 1000 by 500.
    EXPECT_TRUE(info.contains(" 1000 x 500 pts")) << info.toStdString();
    EXPECT_TRUE(QString::fromLatin1(info).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    EXPECT_FALSE(Files::svgPicture(scene).isEmpty());
}

TEST_F(Pictures, FailedWritesLeaveNoFile)
{
    const Plot::Scene scene = sceneOf(SpinSystem::AB, 200, 100, 0);
    QTemporaryDir dir;
    // The directory "missing" is never created, so every format's write must fail with a reason
    // and leave nothing at the path.
    for (const auto format : {Files::PictureFormat::Png, Files::PictureFormat::Svg, Files::PictureFormat::Pdf}) {
        const QString path = dir.filePath(QStringLiteral("missing/plot"));
        EXPECT_FALSE(Files::writePicture(path, format, scene).isEmpty());
        EXPECT_FALSE(QFile::exists(path));
    }
}

// A full disk at any point of a picture: the system's reason, the earlier
// file as it was, no temporary file left.
TEST_F(Pictures, AFullDiskKeepsTheEarlierPicture)
{
    const Plot::Scene scene = sceneOf(SpinSystem::ABX, 1200, 800, 3);
    // A plain white picture for writeImage, the fourth writer below.
    QImage levels(300, 200, QImage::Format_RGB32);
    levels.fill(Qt::white);
    const std::pair<const char *, std::function<QString(const QString &)>> writers[] = {
        {"png", [&](const QString &path) { return Files::writePicture(path, Files::PictureFormat::Png, scene); }},
        {"svg", [&](const QString &path) { return Files::writePicture(path, Files::PictureFormat::Svg, scene); }},
        {"pdf", [&](const QString &path) { return Files::writePicture(path, Files::PictureFormat::Pdf, scene); }},
        {"image", [&](const QString &path) { return Files::writeImage(levels, path); }},
    };
    for (const auto &[name, write] : writers) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("plot"));
        ASSERT_TRUE(write(path).isEmpty()) << name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const qint64 size = file.size();
        const QByteArray earlier = file.readAll();
        file.close();
        // Writes are cut off at the start, after 40 bytes, halfway, and one byte short of the full
        // file. A 10000-byte picture is tried at 0, 40, 5000 and 9999.
        for (const qint64 after : {qint64{0}, qint64{40}, size / 2, size - 1}) {
            Files::Testing::failWritesAfter(after, ENOSPC);
            const QString reason = write(path);
            // The failure injection is switched off before any check, so a failed expectation
            // cannot leave later writes failing too.
            Files::Testing::failWritesAfter(-1, 0);
            EXPECT_EQ(reason, QStringLiteral("No space left on device")) << name << " after " << after;
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), earlier) << name << " after " << after;
            file.close();
            // Hidden files are listed too, so a leftover temporary file starting with a dot would
            // show; only "plot" may remain.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("plot")});
        }
    }
}

TEST_F(Pictures, GreyPngRefusesNonsenseSizes)
{
    QTemporaryDir dir;
    Plot::GreyPicture picture;
    // A picture with zero width must be refused with a reason, and no file may be created.
    picture.pixels = QSize(0, 10);
    EXPECT_FALSE(Files::savePng(dir.filePath(QStringLiteral("a.png")), picture).isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a.png"))));
}

}  // namespace
