// A document of a custom spin system in its windows: the plot draws its
// exact lines and names it by its Pople name, the line list lists them and
// follows each change, a kept custom spectrum keeps its name, a system's
// command returns to the named system, and the energy levels give a note
// where there are too many levels to draw.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QStandardPaths>
#include <QTableWidget>
#include <QtTest>

#include "plot/scene.h"
#include "simulation/spinpresets.h"
#include "simulation/spinsolver.h"
#include "ui/documentmodel.h"
#include "ui/program.h"
#include "ui/window1.h"
#include "ui/windowlevels.h"
#include "ui/windowlinelist.h"
#include "ui/windowparameters.h"

namespace {

// Columns with ink between two ppm values of a scene's picture.
int inkedColumns(const Plot::Scene &scene, double highPpm, double lowPpm)
{
    QImage picture(static_cast<int>(scene.view.canvaswidth), static_cast<int>(scene.view.canvasheight),
                   QImage::Format_RGB32);
    QPainter painter(&picture);
    Plot::paintScene(painter, scene);
    painter.end();
    int inked = 0;
    const int from = std::max(0, static_cast<int>(Plot::columnOfPpm(scene.view, highPpm)));
    const int to = std::min(picture.width() - 1, static_cast<int>(Plot::columnOfPpm(scene.view, lowPpm)));
    const int baseline = static_cast<int>(Plot::baselineOf(scene.view.canvasheight)) - 3;
    for (int x = from; x <= to; ++x)
        for (int y = 0; y < baseline; ++y)
            if (qGray(picture.pixel(x, y)) < 128) {
                ++inked;
                break;
            }
    return inked;
}

}  // namespace

class CustomSystemWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void plotAndLineListFollow();
    void tooManyLevelsGiveANote();
    void parameterWindowKeepsTheSystem();
};

void CustomSystemWindowTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setQuitOnLastWindowClosed(false);
}

void CustomSystemWindowTest::plotAndLineListFollow()
{
    Ui::Program program;
    Ui::Window1 &window = program.newDocument();
    Ui::DocumentModel &model = window.model();
    Ui::WindowLineList &list = window.showLineList();
    QCOMPARE(list.Table->rowCount(), 4);  // AB

    Module1::SpinModel ethyl = Module1::modelOf(*Module1::presetNamed("ethyl"));
    model.setCustomSystem(ethyl);
    QCOMPARE(window.windowTitle(), QStringLiteral("A3X2 NMR spectrum"));  // at the document's 60 MHz
    ethyl.mhz = 60;
    const Module1::SpinSpectrum solved = Module1::solveSpins(ethyl);
    QCOMPARE(list.Table->rowCount(), static_cast<int>(solved.lines.size()));
    const Plot::Scene scene = window.scene();
    QVERIFY(scene.customSpectrum);
    QVERIFY(QString::fromStdString(Plot::parameterLine(scene)).startsWith(QStringLiteral("A3X2  60 MHz  CH3 1.67")));
    // The quartet near 3.43 ppm and the triplet near 1.67 ppm are drawn,
    // nothing between them.
    QVERIFY(inkedColumns(scene, 3.8, 3.1) > 0);
    QVERIFY(inkedColumns(scene, 2.0, 1.3) > 0);
    QCOMPARE(inkedColumns(scene, 3.0, 2.1), 0);

    // Each edit follows; the spectrum kept keeps its name and its lines.
    model.keep();
    ethyl.setCoupling(0, 1, 0);
    model.setCustomSystem(ethyl);
    QCOMPARE(list.Table->rowCount(), 2);  // uncoupled: a line per group
    QVERIFY(window.scene().kept.front().custom);
    QCOMPARE(window.scene().kept.front().customLines.size(), solved.lines.size());

    model.setParametersOnPlot(true);
    model.runCommand(Module1::SpinSystem::AB, Module1::defaultParameters(), Module1::kDefaultSpecWidth);
    QCOMPARE(window.windowTitle(), QStringLiteral("AB NMR spectrum"));
    QCOMPARE(list.Table->rowCount(), 4);
    QVERIFY(!window.scene().customSpectrum);
}

void CustomSystemWindowTest::tooManyLevelsGiveANote()
{
    Module1::SpinModel model = Module1::modelOf(*Module1::presetNamed("mono"));  // 5 nuclei, 32 levels
    model.addGroup({"H7", 4.0, 1});
    model.addGroup({"H8", 3.0, 1});  // 7 nuclei, 128 levels
    Module1::SpinSpectrum solved = Module1::solveSpins(model);
    Module1::ExactSpectrum spectrum;
    spectrum.spins = solved.nuclei;
    spectrum.levels = solved.levels;
    spectrum.lines = solved.lines;
    spectrum.transitions = solved.transitions;
    QImage picture(600, 400, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    const Ui::LevelLayout many = Ui::drawLevels(painter, QRectF(0, 0, 600, 400), spectrum, std::nullopt, {});
    QVERIFY(many.bars.empty());
    QVERIFY(Ui::tooManyLevelsText(spectrum.levels.size()).startsWith(QStringLiteral("128 energy levels")));

    model.groups.resize(5);
    solved = Module1::solveSpins(model);
    spectrum.spins = solved.nuclei;
    spectrum.levels = solved.levels;
    spectrum.lines = solved.lines;
    spectrum.transitions = solved.transitions;
    const Ui::LevelLayout drawn = Ui::drawLevels(painter, QRectF(0, 0, 600, 400), spectrum, std::nullopt, {});
    QCOMPARE(drawn.bars.size(), std::size_t{32});
}

// Return in the parameter window applies its field and scan width to a
// custom system and keeps it (it once replaced the system with AB, the
// default button); the named system's fields are greyed, the readout names
// the system; a system's button still returns to a named system.
void CustomSystemWindowTest::parameterWindowKeepsTheSystem()
{
    Ui::Program program;
    Ui::Window1 &window = program.newDocument();
    Ui::DocumentModel &model = window.model();
    Ui::WindowParameters &parameters = window.parameters();
    parameters.show();
    model.setCustomSystem(Module1::modelOf(*Module1::presetNamed("ethyl")));
    model.setZoom(Doc::PpmRange{3.8, 3.1});
    QVERIFY(!parameters.textfield1->isEnabled() && !parameters.textfield2->isEnabled());
    QVERIFY(!parameters.PushButton1->isDefault());
    QCOMPARE(parameters.Label15->text(), QStringLiteral("A3X2"));

    parameters.textfield3->setText(QStringLiteral("400"));
    parameters.textfield4->setText(QStringLiteral("6"));
    parameters.textfield3->setFocus();
    QTest::keyClick(parameters.textfield3, Qt::Key_Return);
    const Doc::Inputs &inputs = model.document().inputs;
    QVERIFY(inputs.custom);
    QCOMPARE(inputs.parameters.MHZ, std::int64_t{400});
    QCOMPARE(inputs.scanWidth, 6.0f);
    QVERIFY(model.document().zoom);
    QCOMPARE(window.windowTitle(), QStringLiteral("A3X2 NMR spectrum"));
    QCOMPARE(parameters.textfield3->text(), QStringLiteral("400"));

    parameters.PushButton1->click();
    QVERIFY(!model.document().inputs.custom);
    QCOMPARE(window.windowTitle(), QStringLiteral("AB NMR spectrum"));
    QVERIFY(parameters.textfield1->isEnabled() && parameters.PushButton1->isDefault());
}

QTEST_MAIN(CustomSystemWindowTest)
#include "customsystem_test.moc"
