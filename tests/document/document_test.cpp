// The document as a value: solve() gives what the closed form and the exact
// solver give for its inputs, keep() holds at most four spectra, the edits
// apply in their order, and two documents solved and drawn on two threads at
// once each get their own picture, the same as drawn alone.

#include <array>
#include <cstring>
#include <thread>

#include <QImage>
#include <QPainter>
#include <QtTest>

#include "document/document.h"
#include "document/edits.h"
#include "plot/scene.h"
#include "simulation/parameters.h"
#include "simulation/spinpresets.h"
#include "simulation/spinsolver.h"

namespace {

Doc::Document documentOf(Module1::SpinSystem system, std::int64_t mhz, std::int64_t lineWidth)
{
    Doc::Document document;
    document.inputs.system = system;
    document.inputs.parameters.MHZ = mhz;
    document.inputs.lineWidth = lineWidth;
    document.overlays.exact = true;
    return document;
}

QImage pictureOf(const Doc::Document &document)
{
    const Plot::Scene scene = Plot::sceneOf(document, Plot::Surface{640, 480, 1});
    QImage picture(640, 480, QImage::Format_RGB32);
    QPainter painter(&picture);
    Plot::paintScene(painter, scene);
    return picture;
}

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

class DocumentTest : public QObject {
    Q_OBJECT

private slots:
    void solveGivesTheSolvers_data();
    void solveGivesTheSolvers();
    void keepHoldsTheLastFour();
    void editsApplyInOrder();
    void twoDocumentsOnTwoThreads();
    void customSystemIsItsExactSpectrum();
    void customSystemProblems_data();
    void customSystemProblems();
};

void DocumentTest::solveGivesTheSolvers_data()
{
    QTest::addColumn<int>("system");
    for (const Module1::SpinSystem system :
         {Module1::SpinSystem::AB, Module1::SpinSystem::ABB, Module1::SpinSystem::ABX, Module1::SpinSystem::AAXX})
        QTest::newRow(std::to_string(static_cast<int>(system)).c_str()) << static_cast<int>(system);
}

void DocumentTest::solveGivesTheSolvers()
{
    QFETCH(int, system);
    Doc::Document document = documentOf(static_cast<Module1::SpinSystem>(system), 90, 0);
    document.inputs.parameters.CSX = 2.5f;  // X near A and B: the closed form differs from the exact one
    const Doc::Solution solution = Doc::solve(document);
    const Module1::LineList lines = Module1::solve(document.inputs.system, document.inputs.parameters);
    QCOMPARE(solution.lines.N, lines.N);
    for (std::size_t i = 0; i < lines.x.size(); ++i)
        QVERIFY(sameBits(solution.lines.x[i], lines.x[i]) && sameBits(solution.lines.y[i], lines.y[i]));
    const Module1::ExactSpectrum exact = Module1::solveExact(document.inputs.system, document.inputs.parameters);
    QCOMPARE(solution.exact.lines.size(), exact.lines.size());
    for (std::size_t k = 0; k < exact.lines.size(); ++k)
        QCOMPARE(solution.exact.lines[k].hz, exact.lines[k].hz);
    QVERIFY(solution.comparison.has_value());
    QCOMPARE(solution.comparison->maxHz, Module1::compare(lines, exact)->maxHz);
}

void DocumentTest::keepHoldsTheLastFour()
{
    Doc::Document document;
    for (std::int64_t mhz = 60; mhz <= 360; mhz += 60) {
        document.inputs.parameters.MHZ = mhz;
        Doc::keep(document, Doc::solve(document));
    }
    const std::vector<Doc::KeptSpectrum> &kept = document.overlays.kept;
    QCOMPARE(kept.size(), Doc::kMaxKept);
    QCOMPARE(kept.front().parameters.MHZ, 180);  // the oldest two went
    QCOMPARE(kept.back().parameters.MHZ, 360);
    QCOMPARE(kept.back().lines.N, 4);
}

void DocumentTest::editsApplyInOrder()
{
    Doc::Edits edits;
    edits.system = Module1::SpinSystem::ABX;
    edits.assignments.push_back({Module1::parameterNamed("CSX"), 5.5f, 0});
    edits.assignments.push_back({Module1::parameterNamed("CSX"), 4.5f, 0});  // the later one holds
    edits.assignments.push_back({Module1::parameterNamed("MHZ"), 0, 400});
    edits.scanWidth = 3;
    edits.lineWidth = 20;
    edits.lineShape = Doc::LineShape::PseudoVoigt;
    edits.widthHz = 2.5;
    edits.voigtMix = 0.75;
    const Doc::Inputs inputs = Doc::applied(edits, Doc::Inputs{});
    QCOMPARE(inputs.system, Module1::SpinSystem::ABX);
    QCOMPARE(inputs.parameters.CSX, 4.5f);
    QCOMPARE(inputs.parameters.MHZ, 400);
    QCOMPARE(inputs.parameters.CSA, 1.0f);  // untouched: the start-up value
    QCOMPARE(inputs.scanWidth, 3.0f);
    QCOMPARE(inputs.lineWidth, 20);
    QCOMPARE(inputs.lineShape, Doc::LineShape::PseudoVoigt);
    QCOMPARE(inputs.widthHz, 2.5);
    QCOMPARE(inputs.voigtMix, 0.75);
    QVERIFY(Doc::Edits{}.empty());
    QCOMPARE(Doc::Inputs{}.lineShape, Doc::LineShape::Designed);  // the start-up shape
    for (const Doc::LineShape shape :
         {Doc::LineShape::Designed, Doc::LineShape::Lorentzian, Doc::LineShape::Gaussian, Doc::LineShape::PseudoVoigt})
        QCOMPARE(Doc::lineShapeNamed(Doc::lineShapeName(shape)), std::optional(shape));
    QVERIFY(!Doc::lineShapeNamed("Lorentzian"));
}

// Two documents that differ in every input, each solved and drawn many times
// on its own thread while the other is: every picture is the one drawn alone.
void DocumentTest::twoDocumentsOnTwoThreads()
{
    const std::array<Doc::Document, 2> documents = {documentOf(Module1::SpinSystem::AB, 60, 0),
                                                    documentOf(Module1::SpinSystem::AAXX, 400, 30)};
    const std::array<QImage, 2> alone = {pictureOf(documents[0]), pictureOf(documents[1])};
    QVERIFY(alone[0] != alone[1]);
    std::array<int, 2> different = {0, 0};
    std::array<std::thread, 2> threads;
    for (std::size_t t = 0; t < 2; ++t)
        threads[t] = std::thread([&, t] {
            for (int round = 0; round < 20; ++round)
                if (pictureOf(documents[t]) != alone[t])
                    ++different[t];
        });
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(different[0], 0);
    QCOMPARE(different[1], 0);
}

// A custom system is solved by the general solver at the document's field
// (not the model's own), has no closed form, is kept with its lines, and a
// named system chosen by an edit replaces it.
void DocumentTest::customSystemIsItsExactSpectrum()
{
    Doc::Document document;
    Module1::SpinModel model = Module1::modelOf(*Module1::presetNamed("propyl"));
    model.mhz = 60;  // not read: the field is MHZ
    document.inputs.custom = model;
    document.inputs.parameters.MHZ = 400;
    const Doc::Solution solution = Doc::solve(document);
    model.mhz = 400;
    const Module1::SpinSpectrum expected = Module1::solveSpins(model);
    QCOMPARE(solution.lines.N, 0);
    QVERIFY(!solution.comparison);
    QCOMPARE(solution.exact.spins, 7);
    QCOMPARE(solution.exact.lines.size(), expected.lines.size());
    QVERIFY(expected.lines.size() > 20);  // more than a closed form's line list holds
    for (std::size_t k = 0; k < expected.lines.size(); ++k) {
        QCOMPARE(solution.exact.lines[k].hz, expected.lines[k].hz);
        QCOMPARE(solution.exact.lines[k].intensity, expected.lines[k].intensity);
    }
    QCOMPARE(solution.exact.levels.size(), expected.levels.size());
    QCOMPARE(solution.exact.transitions.size(), expected.transitions.size());

    Doc::keep(document, solution);
    QCOMPARE(document.overlays.kept.back().customLines.size(), expected.lines.size());
    QCOMPARE(document.overlays.kept.back().custom->mhz, 400.0);

    Doc::Edits edits;
    edits.system = Module1::SpinSystem::ABX;
    QVERIFY(!Doc::applied(edits, document.inputs).custom);
    QVERIFY(Doc::applied(Doc::Edits{}, document.inputs).custom);
}

void DocumentTest::customSystemProblems_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("problem");
    const auto row = [](const char *name, int change, Doc::Problem problem) {
        QTest::newRow(name) << change << static_cast<int>(problem);
    };
    row("as it is", 0, Doc::Problem::None);
    row("MHZ 0", 1, Doc::Problem::FrequencyNotAbove0);
    row("13 in a group", 2, Doc::Problem::SystemNotSolvable);
    row("coupling NaN", 3, Doc::Problem::SystemNotSolvable);
    row("shift 2000 ppm", 4, Doc::Problem::ShiftFarOutside);
    row("no groups", 5, Doc::Problem::SystemNotSolvable);
    row("scan width 0", 6, Doc::Problem::ScanWidthNotAbove0);
}

void DocumentTest::customSystemProblems()
{
    QFETCH(int, change);
    QFETCH(int, problem);
    Doc::Inputs inputs;
    inputs.custom = Module1::modelOf(*Module1::presetNamed("ethyl"));
    inputs.parameters.CSA = NAN;  // a named system's input: not read for a custom one
    switch (change) {
        case 1:
            inputs.parameters.MHZ = 0;
            break;
        case 2:
            inputs.custom->groups[0].count = 13;
            break;
        case 3:
            inputs.custom->setCoupling(0, 1, NAN);
            break;
        case 4:
            inputs.custom->groups[1].ppm = 2000;
            break;
        case 5:
            inputs.custom->groups.clear();
            inputs.custom->couplings.clear();
            break;
        case 6:
            inputs.scanWidth = 0;
            break;
        default:
            break;
    }
    QCOMPARE(static_cast<int>(Doc::problemOf(inputs)), problem);
    const std::string why = Doc::systemProblem(inputs);
    QCOMPARE(why.empty(), problem != static_cast<int>(Doc::Problem::SystemNotSolvable) && change != 1);
    QCOMPARE(why, Module1::problemOf(Doc::customModel(inputs)));
    QCOMPARE(Doc::solve(Doc::Document{inputs, {}, {}}).exact.spins > 0, why.empty());
}

QTEST_MAIN(DocumentTest)
#include "document_test.moc"
