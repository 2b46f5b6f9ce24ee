// The keyboard across a document's windows: every menu and shortcut of the
// document from each of them, and Escape closing each secondary window.

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTimer>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>
#include <QtTest>

#include "ui/dialogs.h"
#include "ui/program.h"
#include "ui/window1.h"
#include "ui/windowfit.h"
#include "ui/windowintro.h"
#include "ui/windowlevels.h"
#include "ui/windowlinelist.h"
#include "ui/windowparameters.h"
#include "ui/windowspineditor.h"
#include "update/updateseams.h"
#include "update/windowdownload.h"

using Opener = std::function<QWidget *(Ui::Window1 &)>;
// Registers Opener with the meta-type system so that QTest data rows can carry a function that
// opens one window of the given document and returns it.
Q_DECLARE_METATYPE(Opener)

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void parameterWindowOpensEveryMenu_data();
    void parameterWindowOpensEveryMenu();
    void menuButtonHoldsEveryMenu();
    void everyShortcutInEveryWindow_data();
    void everyShortcutInEveryWindow();
    void openAndSaveKeysInTheParameterWindow();
    void escapeClosesEverySecondaryWindow_data();
    void escapeClosesEverySecondaryWindow();
    void focusIsVisible_data();
    void focusIsVisible();

private:
    // Owns every document of the test; resetting it in cleanup destroys the windows, so plot_ is
    // valid only between init and cleanup.
    std::unique_ptr<Ui::Program> program_;
    Ui::Window1 *plot_ = nullptr;
    // Counts calls of the replaced open and save dialogs since the last init;
    // openAndSaveKeysInTheParameterWindow reads it after each key.
    int opened_ = 0;
};

namespace {

// Each opener shows one window of the plot's document and returns it; a null return fails the
// calling test's QVERIFY.
QWidget *lineList(Ui::Window1 &plot) { return &plot.showLineList(); }
QWidget *levels(Ui::Window1 &plot)
{
    // The energy-level window is made through the menu action's slot, and levels() is read
    // afterwards.
    plot.ViewEnergyLevels_Action();
    return plot.levels();
}
QWidget *editor(Ui::Window1 &plot) { return &Ui::showSpinEditor(plot); }
QWidget *fit(Ui::Window1 &plot) { return &Ui::showFit(plot); }
QWidget *parameters(Ui::Window1 &plot) { return &plot.parameters(); }

// Shows the window and waits until it is active, so that key clicks and its shortcuts reach it; a
// failed QVERIFY here returns from this helper only.
void activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

}  // namespace

void KeyboardTest::initTestCase()
{
    // Closing windows, as the Escape tests do, must not end the application while later tests
    // still run.
    QApplication::setQuitOnLastWindowClosed(false);
    // The update code sees no network in any test.
    Update::services().networkPresent = [] { return false; };
}

void KeyboardTest::init()
{
    // QtTest calls init before each test and each data row, so every row starts from a fresh
    // program with one shown document.
    program_ = std::make_unique<Ui::Program>();
    plot_ = &program_->newDocument();
    plot_->show();
    opened_ = 0;
    Ui::Dialogs dialogs;
    // Messages are swallowed and both file dialogs return an empty name without showing anything;
    // only the count records that they were asked.
    dialogs.message = [](QWidget *, const QString &) {};
    dialogs.openFileName = [this](QWidget *, const QString &) {
        ++opened_;
        return QString();
    };
    dialogs.saveFileName = [this](QWidget *, const QString &, const QString &) {
        ++opened_;
        return QString();
    };
    Ui::setDialogs(dialogs);
}

void KeyboardTest::cleanup()
{
    // A menu opened by a test can still be up when it ends; it is closed before the program and
    // its windows are destroyed.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    plot_ = nullptr;
    program_.reset();
}

void KeyboardTest::parameterWindowOpensEveryMenu_data()
{
    // Each row pairs the object name of a menu in the plot window's menu bar with the letter that
    // opens it.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("key");
    QTest::newRow("File") << "FileMenu" << int(Qt::Key_F);
    QTest::newRow("Edit") << "EditMenu" << int(Qt::Key_E);
    QTest::newRow("View") << "ViewMenu" << int(Qt::Key_V);
    QTest::newRow("Tools") << "ToolsMenu" << int(Qt::Key_T);
}

// Alt and the menu's letter open the plot window's menu over the parameter
// window, as the menu bar does in the plot window.
void KeyboardTest::parameterWindowOpensEveryMenu()
{
    QFETCH(QString, menu);
    QFETCH(int, key);
    Ui::WindowParameters &window = plot_->parameters();
    activate(&window);
    // The key goes to a text field, so Alt with the letter must be caught by the window although
    // an editor holds the focus.
    QTest::keyClick(window.textfield1, Qt::Key(key), Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), plot_->menuBar()->findChild<QMenu *>(menu));
    // The menu opens at the window's menu button.
    const QPoint button = window.MenuButton->mapToGlobal(QPoint(0, 0));
    // The popup's left edge must lie within 40 pixels of the button's left edge on screen.
    QVERIFY(std::abs(QApplication::activePopupWidget()->x() - button.x()) < 40);
}

void KeyboardTest::menuButtonHoldsEveryMenu()
{
    Ui::WindowParameters &window = plot_->parameters();
    QVERIFY(window.MenuButton->isVisible());
    QVERIFY(window.MenuButton->menu());
    // The button's menu must hold the same QMenu objects as the menu bar, in the same order, and
    // there must be exactly four of them.
    QList<QMenu *> bar;
    for (QAction *item : plot_->menuBar()->actions())
        bar << item->menu();
    QList<QMenu *> held;
    for (QAction *item : window.MenuButton->menu()->actions())
        held << item->menu();
    QCOMPARE(held, bar);
    QCOMPARE(bar.size(), 4);
    // Out of the Tab chain, reached with Alt+M.
    QCOMPARE(window.MenuButton->focusPolicy(), Qt::NoFocus);
    activate(&window);
    QSignalSpy shown(window.MenuButton->menu(), &QMenu::aboutToShow);
    // The button's menu blocks in its own event loop; every 20 ms the timer closes any open popup,
    // so keyClick can return.
    QTimer closer;  // the button's menu runs its own loop: closed once open
    connect(&closer, &QTimer::timeout, &window, [] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    });
    closer.start(20);
    QTest::keyClick(window.textfield1, Qt::Key_M, Qt::AltModifier);
    QTRY_COMPARE(shown.count(), 1);
}

void KeyboardTest::everyShortcutInEveryWindow_data()
{
    QTest::addColumn<Opener>("open");
    QTest::newRow("parameters") << Opener(parameters);
    QTest::newRow("line list") << Opener(lineList);
    QTest::newRow("energy levels") << Opener(levels);
    QTest::newRow("spin system editor") << Opener(editor);
    QTest::newRow("fit") << Opener(fit);
}

// Each window of the document answers every shortcut of the document's menus
// (Copy Plot aside: Ctrl+C copies the window's own text) and opens each menu.
void KeyboardTest::everyShortcutInEveryWindow()
{
    QFETCH(Opener, open);
    QWidget *window = open(*plot_);
    QVERIFY(window);
    // Every shortcut action of the plot window, EditCopyPlot aside, must also be an action of this
    // window.
    const QList<QAction *> own = window->actions();
    int shortcuts = 0;
    for (QAction *action : plot_->findChildren<QAction *>()) {
        if (action->shortcut().isEmpty() || action->objectName() == QLatin1String("EditCopyPlot"))
            continue;
        ++shortcuts;
        QVERIFY2(own.contains(action), qPrintable(action->objectName()));
    }
    // At least ten, so that a plot window without shortcut actions cannot pass the loop above
    // vacuously.
    QVERIFY(shortcuts >= 10);
    QStringList keys;
    // The window's own QShortcut objects, sorted, must be exactly the four Alt letters of the
    // menus.
    for (QShortcut *shortcut : window->findChildren<QShortcut *>())
        keys << shortcut->key().toString();
    keys.sort();
    QCOMPARE(keys, (QStringList{"Alt+E", "Alt+F", "Alt+T", "Alt+V"}));
}

// Ctrl+O, Ctrl+Shift+S and Ctrl+L typed in a field of the parameter window.
void KeyboardTest::openAndSaveKeysInTheParameterWindow()
{
    Ui::WindowParameters &window = plot_->parameters();
    activate(&window);
    // Each of Ctrl+O and Ctrl+Shift+S must ask the replaced dialog exactly once; Ctrl+L must leave
    // a line list in the document.
    QTest::keyClick(window.textfield1, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(opened_, 1);
    QTest::keyClick(window.textfield1, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(opened_, 2);
    QTest::keyClick(window.textfield1, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(plot_->lineList());
}

void KeyboardTest::escapeClosesEverySecondaryWindow_data()
{
    QTest::addColumn<Opener>("open");
    QTest::newRow("line list") << Opener(lineList);
    QTest::newRow("energy levels") << Opener(levels);
    QTest::newRow("spin system editor") << Opener(editor);
    QTest::newRow("fit") << Opener(fit);
    // The intro row captures this because the intro window belongs to the program, not to the plot
    // window.
    QTest::newRow("intro") << Opener([this](Ui::Window1 &plot) -> QWidget * {
        program_->about(&plot);
        return program_->intro();
    });
    QTest::newRow("update") << Opener([](Ui::Window1 &plot) -> QWidget * {
        Update::showWindowDownload(&plot);
        return Update::WindowDownload::current();
    });
}

void KeyboardTest::escapeClosesEverySecondaryWindow()
{
    QFETCH(Opener, open);
    // The QPointer turns null once the window is deleted, which tells a closed window from one
    // that is only hidden.
    QPointer<QWidget> window = open(*plot_);
    QVERIFY(window);
    activate(window);
    // Escape goes to the focused control when there is one, so a field that swallowed the key
    // would fail the row.
    QWidget *focus = window->focusWidget() ? window->focusWidget() : window.data();
    QTest::keyClick(focus, Qt::Key_Escape);
    // Hiding and deletion can both come after the key click returns, hence the waiting checks.
    QTRY_VERIFY(!window || !window->isVisible());
    QVERIFY(plot_->isVisible());  // the document stays
    QTRY_VERIFY(!window);          // closed, not only hidden
}

void KeyboardTest::focusIsVisible_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("control");
    // Two styles times five controls make ten rows, named as in "Fusion Slider1".
    for (const QString style : {"Fusion", "Windows"})
        for (const QString control : {"PushButton2", "textfield2", "Slider1", "FieldSlider", "Table"})
            QTest::newRow(qPrintable(style + ' ' + control)) << style << control;
}

// A control with the keyboard focus looks different from the same control
// without it, in each of the styles.
void KeyboardTest::focusIsVisible()
{
    QFETCH(QString, style);
    QFETCH(QString, control);
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive))
        QSKIP("style not available");
    // The style is set for the whole application and restored before the pixel checks, so a failed
    // check does not leave it changed.
    const QString original = QApplication::style()->name();
    QApplication::setStyle(style);
    // A second document is made under the new style; plot_ from init is not used here.
    Ui::Window1 &plot = program_->newDocument();
    plot.show();
    plot.parameters().PushButton1->click();  // lines in the line list
    QWidget *window = control == QLatin1String("Table") ? static_cast<QWidget *>(&plot.showLineList())
                                                        : &plot.parameters();
    activate(window);
    QWidget *widget = window->findChild<QWidget *>(control);
    QVERIFY(widget);
    window->setFocus();
    // The table gets a current cell at row 1, column 1, which needs at least two rows and two
    // columns of lines.
    if (auto *table = qobject_cast<QTableWidget *>(widget))
        table->setCurrentCell(1, 1);
    // The focus elsewhere in the window first.
    window->findChild<QPushButton *>(control == QLatin1String("Table") ? "CopyButton" : "PushButton1")->setFocus();
    const QImage without = widget->grab().toImage();
    widget->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(widget->hasFocus());
    const QImage with = widget->grab().toImage();
    // When VESMARQ_SCREENSHOTS names a directory, the focused image is saved there as
    // focus-<style>-<control>.png.
    if (const QByteArray where = qgetenv("VESMARQ_SCREENSHOTS"); !where.isEmpty())
        with.save(QString::fromLocal8Bit(where) + QStringLiteral("/focus-%1-%2.png").arg(style, control));
    QApplication::setStyle(original);
    // Some pixels change markedly, not only the text cursor's column.
    int changed = 0;
    // A pixel counts as changed when its grey level moves by more than 40 of 255.
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            changed += std::abs(qGray(with.pixel(x, y)) - qGray(without.pixel(x, y))) > 40;
    // A one-pixel text cursor changes at most one column of pixels, that is no more than the
    // height; a 24-pixel-high field must therefore change at least 29 pixels.
    QVERIFY2(changed > with.height() + 4, qPrintable(QString::number(changed)));
}

// Creates the QApplication and runs every private slot, each data row once, between init and
// cleanup.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
