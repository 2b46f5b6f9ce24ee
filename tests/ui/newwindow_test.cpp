// Two documents side by side: File > New Window opens a second one with
// windows of its own, and every menu item, shortcut and dialog of a window
// acts on the document of that window only.

#include <functional>
#include <memory>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPageLayout>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "files/linelist.h"
#include "files/parameterfile.h"
#include "files/pictures.h"
#include "plot/greypng.h"
#include "plot/picture.h"
#include "plot/scene.h"
#include "simulation/module1.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "ui/documentmodel.h"
#include "ui/program.h"
#include "ui/window1.h"
#include "ui/windowintro.h"
#include "ui/windowparameters.h"

namespace {

QImage canvasPixels(Ui::Window1 &window)
{
    window.canvas()->repaint();
    return window.canvas()->grab().toImage();
}

// Brings a window to the front as the user's click would, so that the
// shortcuts of its document answer.
bool activate(QWidget &window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

}  // namespace

class NewWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void ctrlNOpensASecondDocument();
    void savePlotSavesItsOwnDocument();
    void fileItemsActOnTheirOwnDocument();
    void pageSetUpIsShared();

private:
    std::unique_ptr<Ui::Program> program_;
    QTemporaryDir dir_;
    QString saveAnswer_;
    QString openAnswer_;
    QList<QWidget *> askedFrom_;  // the parent of each file dialog
    QStringList messages_;
    // The two documents: the first shows AB, the second ABX.
    Ui::Window1 *first_ = nullptr;
    Ui::Window1 *second_ = nullptr;
    void openTwoDocuments();
};

void NewWindowTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);  // settings of the tests' own
    // As the program runs: the windows decide when it ends.
    QApplication::setQuitOnLastWindowClosed(false);
}

void NewWindowTest::init()
{
    program_ = std::make_unique<Ui::Program>();
    messages_.clear();
    askedFrom_.clear();
    Ui::Dialogs dialogs;
    dialogs.saveFileName = [this](QWidget *parent, const QString &, const QString &) {
        askedFrom_ << parent;
        return saveAnswer_;
    };
    dialogs.openFileName = [this](QWidget *parent, const QString &) {
        askedFrom_ << parent;
        return openAnswer_;
    };
    dialogs.message = [this](QWidget *, const QString &text) { messages_ << text; };
    Ui::setDialogs(dialogs);
}

void NewWindowTest::cleanup()
{
    Ui::setDialogs({});
    first_ = second_ = nullptr;
    program_.reset();
}

void NewWindowTest::openTwoDocuments()
{
    first_ = &program_->newDocument();
    first_->show();
    first_->parameters().PushButton1->click();
    second_ = &program_->openNewWindow();
    second_->parameters().PushButton4->click();
    QCOMPARE(program_->documents(), (QList<Ui::Window1 *>{first_, second_}));
    QCOMPARE(second_->windowTitle(), QStringLiteral("ABX NMR spectrum (2)"));
}

// Ctrl+N in the plot window opens a second document; ABX there leaves the
// first one's AB spectrum as it was; closing the second closes its windows
// and leaves the first, and the program runs on.
void NewWindowTest::ctrlNOpensASecondDocument()
{
    Ui::Window1 &first = Ui::startUp(*program_);
    QTest::mouseClick(program_->intro()->PushButton1, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    QCOMPARE(first.windowTitle(), QStringLiteral("AB NMR spectrum"));
    const QImage before = canvasPixels(first);

    QVERIFY(activate(first));
    QTest::keyClick(&first, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(program_->documents().size(), 2);
    Ui::Window1 &second = *program_->documents().at(1);
    QVERIFY(&second != &first);
    QVERIFY(&second.model() != &first.model());
    QVERIFY(second.isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QCOMPARE(second.windowTitle(), QStringLiteral("AB NMR spectrum (2)"));
    QVERIFY(second.hasParameters());
    Ui::WindowParameters &secondParameters = second.parameters();
    QVERIFY(&secondParameters != &first.parameters());
    QVERIFY(secondParameters.isVisible());
    QCOMPARE(secondParameters.windowTitle(), QStringLiteral("Parameters (2)"));

    QTest::mouseClick(secondParameters.PushButton4, Qt::LeftButton);
    QCOMPARE(second.windowTitle(), QStringLiteral("ABX NMR spectrum (2)"));
    QCOMPARE(second.model().solution()->lines.N, 15);
    QVERIFY(secondParameters.PushButton4->isDefault());

    // The first document shows and draws AB as before.
    QCOMPARE(first.windowTitle(), QStringLiteral("AB NMR spectrum"));
    QCOMPARE(first.model().document().inputs.system, Module1::SpinSystem::AB);
    QCOMPARE(first.model().solution()->lines.N, 4);
    QVERIFY(first.parameters().PushButton1->isDefault());
    QVERIFY(!first.parameters().PushButton4->isDefault());
    QCOMPARE(canvasPixels(first), before);
    QVERIFY(canvasPixels(second) != before);

    // Closing the second plot window closes its parameter window; the first
    // document stays, and the program does not end.
    QPointer<Ui::Window1> closing(&second);
    QPointer<Ui::WindowParameters> closingParameters(&secondParameters);
    QTimer::singleShot(0, &second, &QWidget::close);
    QTimer::singleShot(200, [] { QApplication::exit(7); });
    QCOMPARE(QApplication::exec(), 7);
    QTRY_VERIFY(closing.isNull());
    QVERIFY(closingParameters.isNull());
    QCOMPARE(program_->documents(), QList<Ui::Window1 *>{&first});
    QVERIFY(first.isVisible());
    QVERIFY(first.parameters().isVisible());
    QCOMPARE(first.windowTitle(), QStringLiteral("AB NMR spectrum"));
    QCOMPARE(canvasPixels(first), before);
}

// Save Plot from the second window, by its menu and by Ctrl+S in its
// parameter window, writes the second document's picture.
void NewWindowTest::savePlotSavesItsOwnDocument()
{
    openTwoDocuments();
    const auto saveFrom = [&](const std::function<void()> &ask, const QString &name) {
        saveAnswer_ = dir_.filePath(name);
        const QString stampBefore = Plot::dateStamp(QDateTime::currentDateTime());
        ask();
        const QString stampAfter = Plot::dateStamp(QDateTime::currentDateTime());
        Plot::waitForBackgroundSaves();
        QCoreApplication::processEvents();  // the save's report
        return std::pair{stampBefore, stampAfter};
    };
    // The picture Save Plot makes of a window's scene with a stamp.
    const auto pictureOf = [&](const Ui::Window1 &window, const QString &stamp) {
        const QString path = dir_.filePath(QStringLiteral("expected.png"));
        if (!Files::savePng(path, Plot::plotPicture(window.scene(), stamp)).isEmpty())
            return QImage();
        return QImage(path);
    };
    const auto savedIsSecond = [&](const QString &name, const std::pair<QString, QString> &stamps) {
        const QImage saved(dir_.filePath(name));
        return !saved.isNull() &&
               saved.size() == QSize(2 * second_->canvas()->width(), 2 * second_->canvas()->height()) &&
               (saved == pictureOf(*second_, stamps.first) || saved == pictureOf(*second_, stamps.second)) &&
               saved != pictureOf(*first_, stamps.first) && saved != pictureOf(*first_, stamps.second);
    };

    const auto menu = saveFrom([&] { second_->findChild<QAction *>(QStringLiteral("FileSavePlot"))->trigger(); },
                               QStringLiteral("menu.png"));
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
    QCOMPARE(askedFrom_, QList<QWidget *>{second_});
    QVERIFY(savedIsSecond(QStringLiteral("menu.png"), menu));

    Ui::WindowParameters &parameters = second_->parameters();
    QVERIFY(activate(parameters));
    const auto key =
        saveFrom([&] { QTest::keyClick(&parameters, Qt::Key_S, Qt::ControlModifier); }, QStringLiteral("key.png"));
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
    QCOMPARE(askedFrom_, (QList<QWidget *>{second_, second_}));
    QVERIFY(savedIsSecond(QStringLiteral("key.png"), key));
}

// The file items read and change the document of their window: the line list
// exported and the parameter set saved are its own, a set opened or an example
// chosen changes it alone.
void NewWindowTest::fileItemsActOnTheirOwnDocument()
{
    openTwoDocuments();
    const auto item = [](Ui::Window1 *window, const char *name) {
        return window->findChild<QAction *>(QString::fromLatin1(name));
    };

    saveAnswer_ = dir_.filePath(QStringLiteral("first.csv"));
    item(first_, "FileExportLineList")->trigger();
    QFile lines(saveAnswer_);
    QVERIFY(lines.open(QIODevice::ReadOnly));
    QCOMPARE(lines.readAll(),
             Files::lineListCsv(first_->model().solution()->lines, first_->model().document().inputs.parameters.MHZ));
    QCOMPARE(askedFrom_.last(), static_cast<QWidget *>(first_));

    saveAnswer_ = dir_.filePath(QStringLiteral("second.vesmarq"));
    item(second_, "FileSave")->trigger();
    QCOMPARE(askedFrom_.last(), static_cast<QWidget *>(second_));
    const Files::ParameterRead read = Files::readParameterFile(saveAnswer_);
    QVERIFY(read.set);
    QCOMPARE(read.set->system, Module1::SpinSystem::ABX);

    // The second document's set opened in the first: the second is untouched.
    const auto secondSolution = second_->model().solution();
    openAnswer_ = saveAnswer_;
    item(first_, "FileOpen")->trigger();
    QCOMPARE(askedFrom_.last(), static_cast<QWidget *>(first_));
    QCOMPARE(first_->windowTitle(), QStringLiteral("ABX NMR spectrum"));
    QVERIFY(first_->parameters().PushButton4->isDefault());
    QVERIFY(second_->model().solution() == secondSolution);

    // An example chosen in the second window changes the second document.
    const auto firstSolution = first_->model().solution();
    second_->findChild<QMenu *>(QStringLiteral("FileExamplesMenu"))->actions().first()->trigger();
    QVERIFY(second_->model().solution() != secondSolution);
    QVERIFY(first_->model().solution() == firstSolution);
    QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('\n')));
}

// The page set-up accepted in one window is where Print starts in every
// window: one set-up per run, not per document.
void NewWindowTest::pageSetUpIsShared()
{
    openTwoDocuments();
    QList<QWidget *> printedFrom;
    QList<QPageLayout::Orientation> offered;  // what each page set-up started from
    Ui::Dialogs dialogs;
    dialogs.pageSetup = [&](QPrinter &printer, QWidget *parent) {
        printedFrom << parent;
        offered << printer.pageLayout().orientation();
        printer.setPageOrientation(QPageLayout::Portrait);
        return true;
    };
    dialogs.printDialog = [](QPrinter &, QWidget *) { return false; };  // cancelled: nothing printed
    dialogs.message = [this](QWidget *, const QString &text) { messages_ << text; };
    Ui::setDialogs(dialogs);

    second_->findChild<QAction *>(QStringLiteral("FilePrint"))->trigger();
    first_->findChild<QAction *>(QStringLiteral("FilePrint"))->trigger();
    // The plot prints landscape until a page set-up is chosen; the one chosen
    // in the second window is what the first one offers next.
    QCOMPARE(offered, (QList{QPageLayout::Landscape, QPageLayout::Portrait}));
    QCOMPARE(printedFrom, (QList<QWidget *>{second_, first_}));
    QVERIFY(messages_.isEmpty());
}

QTEST_MAIN(NewWindowTest)
#include "newwindow_test.moc"
