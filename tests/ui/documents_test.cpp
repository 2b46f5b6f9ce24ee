// The plot window's document items: the menus, saving and opening parameter
// sets (the lines read back to the bit), refused files, recent files, every
// example, the plot as SVG, PDF and on the clipboard, the exported line list
// and the line list window, with the dialogs answered by the test.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "files/atomicfile.h"
#include "files/linelist.h"
#include "files/spectrumcurve.h"
#include "measured/spectrum.h"
#include "files/parameterfile.h"
#include "plot/renderer.h"
#include "plot/scene.h"
#include "simulation/examples.h"
#include "simulation/parameters.h"
#include "simulation/systems.h"
#include "ui/dialogs.h"
#include "ui/documentmodel.h"
#include "ui/documents.h"
#include "ui/program.h"
#include "ui/window1.h"
#include "ui/windowlevels.h"
#include "ui/windowlinelist.h"
#include "tests/support/fifowriter.h"
#include "ui/windowparameters.h"

namespace {

// Lines 1..N to the bit.
bool sameLines(const Module1::LineList &a, const Module1::LineList &b)
{
    // The lists count from 1, so entries 1..N of x and y are compared and index 0 is skipped. The
    // && chain tests that N lies in 0..20 before either memcmp runs, so any other N returns false
    // without reading. memcmp compares bit patterns, so 0.0f and -0.0f differ here.
    const auto count = static_cast<std::size_t>(a.N);
    return a.N == b.N && a.N >= 0 && a.N <= 20 &&
           std::memcmp(a.x.data() + 1, b.x.data() + 1, count * sizeof(float)) == 0 &&
           std::memcmp(a.y.data() + 1, b.y.data() + 1, count * sizeof(float)) == 0;
}

// Each field of kParameterFields holds either a float member pointer (single) or an integer one.
// Floats are compared byte for byte, as the lines are; integers are compared with !=. The first
// difference returns false.
bool sameParameters(const Module1::Parameters &a, const Module1::Parameters &b)
{
    for (const Module1::ParameterField &field : Module1::kParameterFields)
        if (field.single ? std::memcmp(&(a.*field.single), &(b.*field.single), sizeof(float)) != 0
                         : a.*field.integer != b.*field.integer)
            return false;
    return true;
}

// The title the plot window is expected to carry for a system, e.g. "AB NMR spectrum".
QString label(Module1::SpinSystem system)
{
    const std::string_view text = Module1::systemInfo(system).label;
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())) + QStringLiteral(" NMR spectrum");
}

}  // namespace

// QTEST_MAIN makes one object of this class, and init and cleanup run around every slot. So each
// test gets a fresh Program, while dir_ and the settings last across all the tests.
class DocumentsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void menus_data();
    void menus();
    void savedSetOpensToTheSameLines();
    void refusedFileChangesNothing_data();
    void refusedFileChangesNothing();
    void examplesShowTheirSets();
    void exampleResetsTheZoomAndNotesTheSpectrum();
    void plotAsSvgAndPdf();
    void exportedLineListIsTheCurrentOne();
    void copyPlotPutsThePictureOnTheClipboard();
    void lineListWindowFollowsThePlot();
    void startDocumentOpensWithTheSet();
    void recentFilesAreCappedWhenRead();
    void aFullDiskIsNamedAndKeepsTheEarlierFile_data();
    void aFullDiskIsNamedAndKeepsTheEarlierFile();
    void aFifoIsRefusedWithoutWaiting();
    void lineShapeMenuFollowsTheDocument();
    void exportSpectrumWritesTheShownCurve();

private:
    // Owns the documents and their windows; cleanup destroys it last.
    std::unique_ptr<Ui::Program> program_;
    // Points into program_'s document; it is nulled in cleanup before program_ goes.
    Ui::Window1 *window_ = nullptr;
    // Made once for the whole run, so files from earlier tests stay in it.
    QTemporaryDir dir_;
    // The path the stubbed save dialog returns.
    QString saveAnswer_;
    // The path the stubbed open dialog returns.
    QString openAnswer_;
    // The file name the program last offered the save dialog.
    QString proposed_;
    // Every text passed to the message dialog, in order. init empties it.
    QStringList messages_;

    QAction *findAction(const QString &name) { return window_->findChild<QAction *>(name); }
    Ui::DocumentModel &model() { return window_->model(); }
    // Dereferences the solution, so it relies on the document having been solved, which init's
    // click does.
    const Module1::LineList &lines() { return model().solution()->lines; }
    const Doc::Inputs &inputs() { return model().document().inputs; }
};

void DocumentsTest::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so this run does not touch the user's own
    // files.
    QStandardPaths::setTestModeEnabled(true);  // settings of the tests' own
    QCoreApplication::setOrganizationName(QStringLiteral("Vesmarq"));
    QCoreApplication::setApplicationName(QStringLiteral("Vesmarq documents test"));
    // This runs after the organisation and application names are set, because QSettings() picks
    // its store from them. Clearing it removes recent files left by earlier runs.
    QSettings().clear();
}

void DocumentsTest::init()
{
    // A document of its own for each test, shown with the AB spectrum of the
    // defaults as after the intro window's OK.
    program_ = std::make_unique<Ui::Program>();
    // The window is shown and exposed before the OK click, as after the intro window.
    window_ = &program_->newDocument();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
    window_->parameters().PushButton1->click();
    messages_.clear();
    Ui::Dialogs dialogs;
    // Records the offered name in proposed_ and answers with saveAnswer_, so a test sets the
    // answer before it triggers an action.
    dialogs.saveFileName = [this](QWidget *, const QString &proposed, const QString &) {
        proposed_ = proposed;
        return saveAnswer_;
    };
    dialogs.openFileName = [this](QWidget *, const QString &) { return openAnswer_; };
    dialogs.message = [this](QWidget *, const QString &text) { messages_ << text; };
    // The stubs are installed after the click, so the setup's own messages are not recorded.
    Ui::setDialogs(dialogs);
}

void DocumentsTest::cleanup()
{
    // The stubs are removed first; window_ is then nulled, and only then is the program destroyed.
    Ui::setDialogs({});
    window_ = nullptr;
    program_.reset();  // and the windows of its documents
}

void DocumentsTest::menus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("Open") << "FileOpen"
                          << "FileMenu"
                          << "Open\u2026" << QKeySequence(QKeySequence::Open);
    QTest::newRow("Save") << "FileSave"
                          << "FileMenu"
                          << "Save\u2026" << QKeySequence(QStringLiteral("Ctrl+Shift+S"));
    QTest::newRow("SVG") << "FileSaveSvg"
                         << "FileMenu"
                         << "Save Plot as SVG\u2026" << QKeySequence();
    QTest::newRow("PDF") << "FileSavePdf"
                         << "FileMenu"
                         << "Save Plot as PDF\u2026" << QKeySequence();
    QTest::newRow("Export") << "FileExportLineList"
                            << "FileMenu"
                            << "Export Line List\u2026" << QKeySequence();
    QTest::newRow("Export Spectrum") << "FileExportSpectrum"
                                     << "FileMenu"
                                     << "Export Spectrum\u2026" << QKeySequence();
    QTest::newRow("Lorentzian") << "ViewLineShapeLorentzian"
                                << "ViewLineShapeMenu"
                                << "&Lorentzian" << QKeySequence();
    QTest::newRow("Copy Plot") << "EditCopyPlot"
                               << "EditMenu"
                               << "Copy Plot" << QKeySequence(QKeySequence::Copy);
    QTest::newRow("Line List") << "ViewLineList"
                               << "ViewMenu"
                               << "Line List" << QKeySequence(QStringLiteral("Ctrl+L"));
}

// Besides the row's action, each row checks the menu bar: File and then Edit first, View somewhere
// after them, one Examples item per entry of kExamples, and an Open Recent menu.
void DocumentsTest::menus()
{
    QFETCH(QString, name);
    QFETCH(QString, menu);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QAction *action = findAction(name);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), shortcut);
    // The action is counted as in the menu when that menu is among its associated objects.
    QVERIFY(action->associatedObjects().contains(window_->findChild<QMenu *>(menu)));

    QStringList titles;
    for (QAction *each : window_->menuBar()->actions())
        titles << each->menu()->objectName();
    QCOMPARE(titles.mid(0, 2), QStringList({"FileMenu", "EditMenu"}));
    QVERIFY(titles.contains("ViewMenu"));
    auto *examples = window_->findChild<QMenu *>(QStringLiteral("FileExamplesMenu"));
    QVERIFY(examples);
    QCOMPARE(examples->actions().size(), static_cast<qsizetype>(Module1::kExamples.size()));
    QVERIFY(window_->findChild<QMenu *>(QStringLiteral("FileOpenRecentMenu")));
}

void DocumentsTest::savedSetOpensToTheSameLines()
{
    Ui::WindowParameters &parameters = window_->parameters();
    Module1::Parameters p = Module1::defaultParameters();
    p.CSB = 1.3f;
    p.JCOUPLEAX = 0.1f;
    p.JCOUPLEBX = -3.7f;
    p.MHZ = 123;
    // ABX with non-default values, scan width 9.5 and line width 17, as the checks below read them
    // back.
    parameters.load({Module1::SpinSystem::ABX, p, 9.5f, 17});
    const Module1::LineList saved = lines();
    QCOMPARE(window_->windowTitle(), label(Module1::SpinSystem::ABX));
    // The float 0.1f is shown as "0.1", not with the tail of its binary value.
    QCOMPARE(parameters.TextField6->text(), QStringLiteral("0.1"));
    QCOMPARE(parameters.Slider1->value(), 17);
    QCOMPARE(inputs().lineWidth, 17);

    saveAnswer_ = dir_.filePath(QStringLiteral("abx.vesmarq"));
    findAction(QStringLiteral("FileSave"))->trigger();
    // The save dialog is offered "NMR.vesmarq" as the name.
    QCOMPARE(proposed_, QStringLiteral("NMR.vesmarq"));
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));

    // Another system gives other lines, and the slider moves off 17. Both changes are needed so
    // that the checks after opening prove the file brought the values back.
    parameters.PushButton3->click();  // another system and other lines
    QVERIFY(!sameLines(lines(), saved));
    parameters.Slider1->setValue(0);
    openAnswer_ = saveAnswer_;
    findAction(QStringLiteral("FileOpen"))->trigger();
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
    QCOMPARE(window_->windowTitle(), label(Module1::SpinSystem::ABX));
    QVERIFY(sameLines(lines(), saved));
    QVERIFY(sameParameters(inputs().parameters, p));
    QCOMPARE(inputs().scanWidth, 9.5f);
    QCOMPARE(inputs().lineWidth, 17);
    QCOMPARE(window_->parameters().Slider1->value(), 17);
    QCOMPARE(window_->parameters().textfield8->text(), QStringLiteral("1.3"));
    // An opened file goes to the front of the recent files, with its absolute path.
    QCOMPARE(Ui::recentFiles().value(0), QFileInfo(saveAnswer_).absoluteFilePath());

    // Dropped on the plot, the file opens as a parameter set too.
    parameters.PushButton1->click();
    // A file dropped on the plot opens the same way; PushButton1 first goes back to AB, so the set
    // must change the document again.
    window_->openDropped(saveAnswer_);
    QCOMPARE(window_->windowTitle(), label(Module1::SpinSystem::ABX));
    QVERIFY(sameLines(lines(), saved));
}

void DocumentsTest::refusedFileChangesNothing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("mentions");
    // JSON cut off, a version above the one read, and MHZ given as a string. The second column is
    // the text the refusal must mention.
    QTest::newRow("damaged") << QByteArray("{\"format\": ") << "damaged";
    QTest::newRow("newer") << QByteArray(R"({"format": "vesmarq-parameters", "version": 9})") << "newer";
    QTest::newRow("wrong type")
        << QByteArray(R"({"format": "vesmarq-parameters", "version": 1, "parameters": {"MHZ": "400"}})") << "\"MHZ\"";
}

// A refused file gives exactly one message and changes nothing: lines, parameters, system, widths,
// title (still AB) and recent files.
void DocumentsTest::refusedFileChangesNothing()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, mentions);
    const QString path = dir_.filePath(QStringLiteral("bad.vesmarq"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    const Module1::LineList before = lines();
    const Doc::Inputs inputsBefore = inputs();
    const QStringList recent = Ui::recentFiles();

    openAnswer_ = path;
    findAction(QStringLiteral("FileOpen"))->trigger();
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_.first().contains(mentions), qPrintable(messages_.first()));
    QVERIFY(sameLines(lines(), before));
    QVERIFY(sameParameters(inputs().parameters, inputsBefore.parameters));
    QCOMPARE(inputs().system, inputsBefore.system);
    QCOMPARE(inputs().scanWidth, inputsBefore.scanWidth);
    QCOMPARE(inputs().lineWidth, inputsBefore.lineWidth);
    QCOMPARE(window_->windowTitle(), label(Module1::SpinSystem::AB));
    QCOMPARE(Ui::recentFiles(), recent);
}

void DocumentsTest::examplesShowTheirSets()
{
    auto *menu = window_->findChild<QMenu *>(QStringLiteral("FileExamplesMenu"));
    const QList<QAction *> items = menu->actions();
    for (std::size_t k = 0; k < Module1::kExamples.size(); ++k) {
        const Module1::Example &example = Module1::kExamples[k];
        QAction *item = items.at(static_cast<qsizetype>(k));
        QVERIFY(item->text().startsWith(QString::fromUtf8(example.name.data())));
        QVERIFY(!item->toolTip().isEmpty());
        item->trigger();
        QCOMPARE(window_->windowTitle(), label(example.system));
        // The lines from the menu must equal, bit for bit, a direct solve of the example's system
        // and parameters.
        QVERIFY(sameLines(lines(), Module1::solve(example.system, example.parameters)));
        QCOMPARE(inputs().scanWidth, example.scanWidth);
        QCOMPARE(inputs().lineWidth, example.lineWidth);
        // Every example fits the designed plot: no warning.
        Plot::View view = window_->scene().view;
        // The check runs on a copy of the view with pf 1 and the designed 800 by 600 canvas, so
        // the real window's size does not change the result.
        view.pf = 1;
        view.canvaswidth = 800;
        view.canvasheight = 600;
        QVERIFY2(!Plot::computeSpectrum(lines(), inputs().parameters.MHZ, view).warning, example.name.data());
    }
}

void DocumentsTest::exampleResetsTheZoomAndNotesTheSpectrum()
{
    // Zoomed on 7-8.3 ppm with a measured spectrum behind the lines, a teacher
    // picks an example: its lines are in view, and a note says the spectrum
    // stayed.
    auto measured = std::make_shared<Doc::MeasuredTrace>();
    measured->name = "benzene.jdx";
    measured->spectrum.ppm = {7.0, 7.5, 8.0};
    measured->spectrum.intensity = {0.0, 1.0, 0.0};
    window_->model().setMeasured(measured);
    window_->model().setZoom(Doc::PpmRange{7.0, 8.3});
    auto *note = window_->findChild<QLabel *>(QStringLiteral("Note"));
    // The note label may not exist yet, so a missing label passes as well as a hidden one.
    QVERIFY(!note || !note->isVisible());

    // Item 1 is the second example in the menu.
    window_->findChild<QMenu *>(QStringLiteral("FileExamplesMenu"))->actions().at(1)->trigger();
    QVERIFY(!window_->model().document().zoom);
    note = window_->findChild<QLabel *>(QStringLiteral("Note"));
    QVERIFY(note && note->isVisible());
    QVERIFY(note->text().contains(QStringLiteral("benzene.jdx")));
    // The note lies over the canvas: the plot keeps its designed size.
    QCOMPARE(window_->canvas()->size(), QSize(800, 600));
}

void DocumentsTest::plotAsSvgAndPdf()
{
    saveAnswer_ = dir_.filePath(QStringLiteral("plot.svg"));
    findAction(QStringLiteral("FileSaveSvg"))->trigger();
    QCOMPARE(proposed_, QStringLiteral("NMR.svg"));
    saveAnswer_ = dir_.filePath(QStringLiteral("plot.pdf"));
    findAction(QStringLiteral("FileSavePdf"))->trigger();
    QCOMPARE(proposed_, QStringLiteral("NMR.pdf"));
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
    // xmllint exits with 0 only for well-formed XML; pdfinfo reports the page size, which must be
    // the 800 by 600 plot. Both tools have to be installed.
    QCOMPARE(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), dir_.filePath("plot.svg")}), 0);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {dir_.filePath(QStringLiteral("plot.pdf"))});
    QVERIFY(info.waitForFinished());
    QVERIFY(info.readAllStandardOutput().contains("800 x 600 pts"));

    // The folder does not exist, so saving fails, and the failure must give exactly one message.
    saveAnswer_ = dir_.filePath(QStringLiteral("missing/plot.svg"));
    findAction(QStringLiteral("FileSaveSvg"))->trigger();
    QCOMPARE(messages_.size(), 1);
}

void DocumentsTest::exportedLineListIsTheCurrentOne()
{
    // PushButton3 switches to a system with 20 lines, the most a line list holds, as checked
    // below.
    window_->parameters().PushButton3->click();
    saveAnswer_ = dir_.filePath(QStringLiteral("lines.csv"));
    findAction(QStringLiteral("FileExportLineList"))->trigger();
    QCOMPARE(proposed_, QStringLiteral("NMR.csv"));
    QFile file(saveAnswer_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(lines().N, 20);
    // The file must hold exactly the bytes that lineListCsv gives for the current lines at the
    // current field.
    QCOMPARE(file.readAll(), Files::lineListCsv(lines(), inputs().parameters.MHZ));
}

void DocumentsTest::copyPlotPutsThePictureOnTheClipboard()
{
    findAction(QStringLiteral("EditCopyPlot"))->trigger();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasImage());
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    const double ratio = window_->canvas()->devicePixelRatioF();
    // The clipboard picture is at device pixels; at a ratio of 2, for example, it is 1600 by 1200.
    QCOMPARE(picture.size(), (QSizeF(800, 600) * ratio).toSize());
    // A pixel near the corner must be white, the plot's background.
    QCOMPARE(QColor(picture.pixel(1, 1)), QColor(Qt::white));
    QVERIFY(data->data(QStringLiteral("image/svg+xml")).contains("<svg"));
}

void DocumentsTest::lineListWindowFollowsThePlot()
{
    findAction(QStringLiteral("ViewLineList"))->trigger();
    Ui::WindowLineList *list = window_->lineList();
    QVERIFY(list);
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->Table->rowCount(), 4);
    QCOMPARE(list->Table->item(0, 4)->text(), QStringLiteral("B"));

    // ABX: sorted by position as drawn, the formula's numbers kept; the
    // combination line of intensity 0 only when asked for; the intensities
    // add up to the number of nuclei, as the exact spectrum's.
    window_->parameters().PushButton4->click();  // ABX
    QTRY_COMPARE(list->Table->rowCount(), 14);
    // The cells of one column, read again at each call because the table changes under the test.
    const auto column = [list](int c) {
        QStringList cells;
        for (int row = 0; row < list->Table->rowCount(); ++row)
            cells << list->Table->item(row, c)->text();
        return cells;
    };
    QVERIFY(!column(0).contains(QStringLiteral("13")));
    double total = 0;
    for (int row = 0; row < list->Table->rowCount(); ++row) {
        total += column(3).at(row).toDouble();
        // Column 2 is ppm. It must not rise down the table, so the leftmost line as drawn comes
        // first.
        if (row > 0)
            QVERIFY(column(2).at(row - 1).toDouble() >= column(2).at(row).toDouble());
    }
    // The tolerance allows for intensities read back from the table's text; the sum must be the
    // three nuclei of ABX.
    QVERIFY(std::fabs(total - 3) < 1e-5);
    QCOMPARE(column(0).first(), QStringLiteral("15"));  // an X combination line: the leftmost
    QCOMPARE(column(4).first(), QStringLiteral("X"));
    list->ShowZero->setChecked(true);
    QCOMPARE(list->Table->rowCount(), 15);
    QCOMPARE(column(4).at(column(0).indexOf(QStringLiteral("13"))), QStringLiteral("A+B\u2212X"));
    list->ShowZero->setChecked(false);

    // The header plus 14 rows; empty parts are skipped, so a trailing newline adds no line.
    const QStringList all = list->tabSeparated(false).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(all.size(), 15);
    QCOMPARE(all.first(), QStringLiteral("Line\tHz\tppm\tIntensity\tNucleus"));
    QCOMPARE(all.at(1).split(u'\t').size(), 5);
    list->Table->selectRow(2);
    // A selection copies the header and the one selected row.
    QCOMPARE(list->tabSeparated(true).split(u'\n', Qt::SkipEmptyParts).size(), 2);
    // The list window is made active so Ctrl+C reaches the table and not the plot window, whose
    // Copy shortcut copies the plot.
    list->activateWindow();  // Ctrl+C in the plot window copies the plot
    QVERIFY(QTest::qWaitForWindowActive(list));
    list->CopyAllButton->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), list->tabSeparated(false));
    QTest::keyClick(list->Table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), list->tabSeparated(true));

    // With the exact spectrum shown, its lines follow the closed-form ones,
    // each with its transition, and the difference of the two is said.
    QAction *exact = findAction(QStringLiteral("ViewShowExact"));
    exact->trigger();
    const Plot::Scene scene = window_->scene();
    QVERIFY(scene.exact);
    // The exact lines are appended after the 14 closed-form rows.
    QTRY_COMPARE(list->Table->rowCount(), 14 + static_cast<int>(scene.exact->lines.size()));
    QVERIFY(list->Table->item(14, 0)->text().startsWith(QStringLiteral("exact ")));
    // The transition as the energy-levels window writes it: lower -> upper.
    const int exactRow = 14 + column(0).mid(14).indexOf(QStringLiteral("exact 1"));
    QVERIFY(Ui::describeLine(*scene.exact, 0).startsWith(list->Table->item(exactRow, 4)->text()));
    QVERIFY(list->findChild<QLabel *>(QStringLiteral("Difference"))->text().contains(QStringLiteral("Hz")));
    // Triggering the action a second time hides the exact spectrum and its rows.
    exact->trigger();
    QTRY_COMPARE(list->Table->rowCount(), 14);
}

void DocumentsTest::startDocumentOpensWithTheSet()
{
    Files::ParameterSet set;
    set.system = Module1::SpinSystem::ABB;
    set.parameters.CSA = 3.25f;
    set.lineWidth = 4;
    const QString path = dir_.filePath(QStringLiteral("start.vesmarq"));
    QVERIFY(Files::writeFileAtomically(path, Files::parameterSetText(set)).isEmpty());
    // The set read from the file is passed by value to the function, and the returned copy is
    // loaded. MHZ 90 therefore replaces the file's field, as the check below shows.
    program_->openStartDocument({path, [](Files::ParameterSet each) {
                                     each.parameters.MHZ = 90;
                                     return each;
                                 }});
    QCOMPARE(window_->windowTitle(), label(Module1::SpinSystem::ABB));
    QCOMPARE(inputs().parameters.CSA, 3.25f);
    QCOMPARE(inputs().parameters.MHZ, 90);
    QCOMPARE(inputs().lineWidth, 4);
    QCOMPARE(window_->parameters().textfield3->text(), QStringLiteral("90"));
    QCOMPARE(window_->parameters().Slider1->value(), 4);
    // The set loads into the existing document, not into a new one.
    QCOMPARE(program_->documents().size(), 1);  // in the first document
    QVERIFY(messages_.isEmpty());

    // A start file that cannot be read is said, and the document stays.
    const Doc::Inputs before = inputs();
    // A missing file with an empty function: one message naming the file, and the inputs stay as
    // they were.
    program_->openStartDocument({dir_.filePath(QStringLiteral("missing.vesmarq")), {}});
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_.first().contains(QStringLiteral("missing.vesmarq")), qPrintable(messages_.first()));
    QVERIFY(sameParameters(inputs().parameters, before.parameters));
    QCOMPARE(inputs().system, before.system);
}

// Settings may hold any number of recent files (written by hand, or by a
// faulty program): only the first ten are read, and only they are kept.
void DocumentsTest::recentFilesAreCappedWhenRead()
{
    QStringList many;
    for (int i = 0; i < 5000; ++i)
        many << dir_.filePath(QStringLiteral("set%1.vesmarq").arg(i));
    // 5000 entries written straight to the settings stand in for a list kept by hand.
    QSettings().setValue(QStringLiteral("recentFiles"), many);
    // Reading gives the first ten and also writes back only those ten.
    QCOMPARE(Ui::recentFiles(), many.mid(0, 10));
    QCOMPARE(QSettings().value(QStringLiteral("recentFiles")).toStringList(), many.mid(0, 10));
    auto *menu = window_->findChild<QMenu *>(QStringLiteral("FileOpenRecentMenu"));
    // The menu is filled when it is about to show, so the signal is sent by hand. Ten files, a
    // separator and Clear Menu make 12 items.
    emit menu->aboutToShow();
    QCOMPARE(menu->actions().size(), 10 + 2);  // the files, a separator, Clear Menu
    // Removed so the recent files of later tests do not start with these ten.
    QSettings().remove(QStringLiteral("recentFiles"));
}

// Every Save item on a disk that fills up: the system's reason in the
// message, the earlier file as it was.
void DocumentsTest::aFullDiskIsNamedAndKeepsTheEarlierFile_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::newRow("parameters") << "FileSave"
                                << "set.vesmarq";
    QTest::newRow("svg") << "FileSaveSvg"
                         << "plot.svg";
    QTest::newRow("pdf") << "FileSavePdf"
                         << "plot.pdf";
    QTest::newRow("line list") << "FileExportLineList"
                               << "lines.csv";
}

void DocumentsTest::aFullDiskIsNamedAndKeepsTheEarlierFile()
{
    QFETCH(QString, action);
    QFETCH(QString, name);
    saveAnswer_ = dir_.filePath(name);
    QFile file(saveAnswer_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("the earlier file");
    file.close();
    // The write hook is set back right after the action, before any check can end the test early,
    // so the failure does not carry into later rows.
    Files::Testing::failWritesAfter(100, ENOSPC);
    findAction(action)->trigger();
    Files::Testing::failWritesAfter(-1, 0);
    QCOMPARE(messages_.size(), 1);
    // The message must carry the system's text for ENOSPC, and the file written earlier must be
    // left byte for byte.
    QVERIFY2(messages_.first().contains(QStringLiteral("No space left on device")), qPrintable(messages_.first()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("the earlier file"));
}

// Open with a FIFO: refused at once (opening it would wait for a writer).
void DocumentsTest::aFifoIsRefusedWithoutWaiting()
{
    const QString fifo = dir_.filePath(QStringLiteral("fifo.vesmarq"));
    // A FIFO is created at the chosen path; mkfifo returns 0 on success.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // Should the reader open the FIFO and wait, a writer ends the wait.
    const TestSupport::FifoWriter writer(fifo);
    const QStringList recent = Ui::recentFiles();
    openAnswer_ = fifo;
    findAction(QStringLiteral("FileOpen"))->trigger();
    QCOMPARE(messages_.size(), 1);
    QVERIFY2(messages_.first().contains(QStringLiteral("not a regular file")), qPrintable(messages_.first()));
    QCOMPARE(window_->windowTitle(), label(Module1::SpinSystem::AB));
    QCOMPARE(Ui::recentFiles(), recent);
}

// The items of View > Line Shape set the document's shape, and their check
// marks follow the document however its shape changes (a parameter file);
// the parameter window shows the slider for the designed shape and the width
// in Hz (and the mix) for the physical ones, and its fields set them.
void DocumentsTest::lineShapeMenuFollowsTheDocument()
{
    // Names of the checked line-shape actions; exactly one is expected each time.
    const auto checked = [this] {
        QStringList names;
        for (const char *name : {"ViewLineShapeDesigned", "ViewLineShapeLorentzian", "ViewLineShapeGaussian",
                                 "ViewLineShapePseudoVoigt"})
            if (findAction(QString::fromLatin1(name))->isChecked())
                names << QString::fromLatin1(name);
        return names;
    };
    QCOMPARE(checked(), QStringList{"ViewLineShapeDesigned"});
    Ui::WindowParameters &parameters = window_->parameters();
    QVERIFY(parameters.Slider1->isVisible());
    QVERIFY(!parameters.WidthHz->isVisible());

    findAction(QStringLiteral("ViewLineShapePseudoVoigt"))->trigger();
    QCOMPARE(inputs().lineShape, Doc::LineShape::PseudoVoigt);
    QCOMPARE(checked(), QStringList{"ViewLineShapePseudoVoigt"});
    QVERIFY(!parameters.Slider1->isVisible());
    QVERIFY(parameters.WidthHz->isVisible());
    QVERIFY(parameters.VoigtMix->isVisible());
    // Label22 shows the width in Hz, 1 Hz before the field is changed.
    QVERIFY(parameters.Label22->text().contains(QStringLiteral("1 Hz")));
    parameters.WidthHz->setValue(2.5);
    parameters.VoigtMix->setValue(0.25);
    QCOMPARE(inputs().widthHz, 2.5);
    QCOMPARE(inputs().voigtMix, 0.25);
    QVERIFY(parameters.Label22->text().contains(QStringLiteral("2.5 Hz")));
    QVERIFY(window_->scene().shape.has_value());
    QCOMPARE(window_->scene().shape->fwhmHz, 2.5);

    // A parameter set of another shape moves the check mark and the fields.
    Files::ParameterSet set = inputs();
    set.lineShape = Doc::LineShape::Gaussian;
    set.widthHz = 7;
    parameters.load(set);
    QCOMPARE(checked(), QStringList{"ViewLineShapeGaussian"});
    QCOMPARE(parameters.WidthHz->value(), 7.0);
    // The mix field shows only for pseudo-Voigt, so it is hidden for Gaussian.
    QVERIFY(!parameters.VoigtMix->isVisible());

    findAction(QStringLiteral("ViewLineShapeDesigned"))->trigger();
    // The designed shape leaves the scene without a physical shape.
    QVERIFY(!window_->scene().shape);
    QVERIFY(parameters.Slider1->isVisible());
    QVERIFY(!parameters.WidthHz->isVisible());
}

// Export Spectrum writes the curve over the range the plot shows, JCAMP-DX or
// CSV after the name's suffix, which the measured-spectrum reader reads back.
void DocumentsTest::exportSpectrumWritesTheShownCurve()
{
    findAction(QStringLiteral("ViewLineShapeLorentzian"))->trigger();
    // The curve covers only the zoomed range, 0.5 to 2.5 ppm.
    model().setZoom(Doc::PpmRange{0.5, 2.5});
    saveAnswer_ = dir_.filePath(QStringLiteral("shown.jdx"));
    findAction(QStringLiteral("FileExportSpectrum"))->trigger();
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join(u' ')));
    QCOMPARE(proposed_, QStringLiteral("NMR.jdx"));
    // encodeName gives the file name in the local 8-bit encoding the reader's std::string path
    // takes.
    const Measured::ReadResult read = Measured::readSpectrumFile(QFile::encodeName(saveAnswer_).toStdString());
    QVERIFY2(read.spectrum, read.error.c_str());
    QCOMPARE(read.spectrum->ppm.size(), Files::kDefaultCurvePoints);
    // The first point is the high end, 2.5 ppm, and the last is 0.5; the tolerance allows for the
    // round trip through text.
    QVERIFY(std::fabs(read.spectrum->ppm.front() - 2.5) < 1e-9);
    QVERIFY(std::fabs(read.spectrum->ppm.back() - 0.5) < 1e-9);
    QCOMPARE(read.spectrum->observeMHz, static_cast<double>(inputs().parameters.MHZ));

    saveAnswer_ = dir_.filePath(QStringLiteral("shown.csv"));
    findAction(QStringLiteral("FileExportSpectrum"))->trigger();
    QFile csv(saveAnswer_);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // The .csv suffix picks CSV, and its first line is the header.
    QCOMPARE(csv.readLine(), QByteArray("ppm,hz,intensity\n"));

    // A folder that cannot be written is said, nothing else.
    saveAnswer_ = dir_.filePath(QStringLiteral("missing/shown.jdx"));
    findAction(QStringLiteral("FileExportSpectrum"))->trigger();
    QCOMPARE(messages_.size(), 1);
    // The message names the file that could not be written, and it is the only message.
    QVERIFY(messages_.first().contains(QStringLiteral("shown.jdx")));
}

// Q_OBJECT is in this .cpp file, so the moc output is included here to build the class's
// meta-object.
QTEST_MAIN(DocumentsTest)
#include "documents_test.moc"
