/*
 * Adds a document's file, edit, view and tools commands to its plot window and carries out the
 * file-level actions behind them: saving and opening parameter sets, exporting plots and line
 * lists, copying the plot and listing recent files. addDocumentMenus() runs once per window; its
 * items are placed before actions the window already names ("FileOpenSpectrum", "FileCheck") or
 * into menus found or made by object name, and each item calls its handler with its own window.
 * The recent list lives in QSettings under one key, newest first, trimmed to ten on every read and
 * write. One FileOpenFilter per program sends desktop open requests to the first document.
 */
#include "ui/documents.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QSettings>

#include "files/linelist.h"
#include "files/pictures.h"
#include "plot/picture.h"
#include "plot/scene.h"
#include "simulation/examples.h"
#include "simulation/systems.h"
#include "ui/coretexts.h"
#include "ui/dialogs.h"
#include "ui/lineshapemenu.h"
#include "ui/program.h"
#include "ui/window1.h"
#include "ui/windowfit.h"
#include "ui/windowlinelist.h"
#include "ui/windowparameters.h"
#include "ui/windowspineditor.h"

namespace Ui {
namespace {

// The cap that rememberRecent() and recentFiles() both trim the list to.
constexpr int kMaxRecentFiles = 10;
const QString kRecentKey = QStringLiteral("recentFiles");
// A function rather than a constant, so the translation is looked up each time a dialog opens.
QString parameterFilter() { return QCoreApplication::translate("Documents", "Vesmarq parameters (*.vesmarq)"); }


// The program's settings (the application's organisation and name).
using Settings = QSettings;

// The date stamp of saved pictures, drawn over the plot.
Files::Decoration dateStamp(const Plot::Scene &scene)
{
    // The stamp text is fixed when the decoration is made; the lambda holds its own copy of the
    // view, so it needs nothing more from the scene.
    const QString stamp = Plot::dateStamp(QDateTime::currentDateTime());
    return [stamp, view = scene.view](QPainter &painter) { Plot::drawDateStamp(painter, view, stamp); };
}

void savePicture(Window1 &window, Files::PictureFormat format)
{
    const bool svg = format == Files::PictureFormat::Svg;
    // One dialog serves both formats, with title, default name and filter chosen by the format.
    const QString fileName =
        askSaveFileName(&window, svg ? QCoreApplication::translate("Documents", "Save Plot as SVG") : QCoreApplication::translate("Documents", "Save Plot as PDF"),
                              svg ? QStringLiteral("NMR.svg") : QStringLiteral("NMR.pdf"),
                              svg ? QCoreApplication::translate("Documents", "SVG picture (*.svg)") : QCoreApplication::translate("Documents", "PDF document (*.pdf)"));
    // An empty name ends the command without writing anything.
    if (fileName.isEmpty())
        return;
    const Plot::Scene scene = window.scene();
    const QString reason = Files::writePicture(fileName, format, scene, 1, dateStamp(scene));
    // A non-empty reason is the failure text to show; empty means the picture was written.
    if (!reason.isEmpty())
        showMessage(&window, QCoreApplication::translate("Documents", "The plot could not be saved as \"%1\".\n\n%2")
                                       .arg(QDir::toNativeSeparators(fileName), reason));
}

void saveParameterSet(Window1 &window)
{
    const Files::ParameterSet set = currentParameterSet(window);
    // Checked before asking for a name, so a set that cannot be written is refused without a file
    // dialog.
    if (const Text::Message invalid = Files::parameterSetProblem(set); !invalid.empty()) {
        showMessage(
            &window,
            QCoreApplication::translate("Documents", "The parameters cannot be saved: %1").arg(coreMessage(invalid)));
        return;
    }
    const QString fileName = askSaveFileName(&window, QCoreApplication::translate("Documents", "Save Parameters"),
                                                   QStringLiteral("NMR.vesmarq"), parameterFilter());
    if (fileName.isEmpty())
        return;
    const QString reason = Files::writeFileAtomically(fileName, Files::parameterSetText(set));
    // On failure the message is shown and the file stays out of the recent list.
    if (!reason.isEmpty()) {
        showMessage(&window, QCoreApplication::translate("Documents", "The parameters could not be saved as \"%1\".\n\n%2")
                                       .arg(QDir::toNativeSeparators(fileName), reason));
        return;
    }
    // Recorded only after a successful write.
    rememberRecent(fileName);
}

void openParameterSet(Window1 &window)
{
    const QString fileName = askOpenFileName(&window, QCoreApplication::translate("Documents", "Open Parameters"), parameterFilter());
    if (!fileName.isEmpty())
        openParameterFile(window, fileName);
}

void exportLineList(Window1 &window)
{
    const QString fileName = askSaveFileName(&window, QCoreApplication::translate("Documents", "Export Line List"),
                                                   QStringLiteral("NMR.csv"), QCoreApplication::translate("Documents", "CSV table (*.csv)"));
    if (fileName.isEmpty())
        return;
    // Positions use the document's applied MHZ, not the typed entries.
    const QString reason =
        Files::writeFileAtomically(fileName, Files::lineListCsv(window.model().solution()->lines,
                                                          window.model().document().inputs.parameters.MHZ));
    if (!reason.isEmpty())
        showMessage(&window, QCoreApplication::translate("Documents", "The line list could not be saved as \"%1\".\n\n%2")
                                       .arg(QDir::toNativeSeparators(fileName), reason));
}

// The plot as the window shows it, at the screen's resolution, and as SVG.
void copyPlot(Window1 &window)
{
    const Plot::Scene scene = window.scene();
    const double ratio = window.canvas()->devicePixelRatioF();
    // Size in device pixels: a 600 by 400 canvas at ratio 2 gives 1200 by 800; setDevicePixelRatio
    // then lets the scene paint in its logical units.
    QImage picture(static_cast<int>(std::lround(static_cast<double>(scene.view.canvaswidth) * ratio)),
                   static_cast<int>(std::lround(static_cast<double>(scene.view.canvasheight) * ratio)),
                   QImage::Format_RGB32);
    // A zero size or a failed allocation gives a null image, and nothing is copied.
    if (picture.isNull())
        return;
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    {
        // The painter lives in its own block so it finishes before the image goes to the
        // clipboard.
        QPainter painter(&picture);
        Plot::paintScene(painter, scene);
    }
    // The clipboard takes ownership of the mime data; a raster image and an SVG are both offered,
    // so the target picks the form it reads.
    auto *data = new QMimeData;
    data->setImageData(picture);
    data->setData(QStringLiteral("image/svg+xml"), Files::svgPicture(scene));
    QGuiApplication::clipboard()->setMimeData(data);
}

void fillRecentMenu(Window1 &window, QMenu *menu)
{
    // Rebuilt from the settings each time, so files saved from any window appear.
    menu->clear();
    const QStringList files = recentFiles();
    for (const QString &file : files) {
        QAction *action = menu->addAction(QDir::toNativeSeparators(file));
        // The path is captured by value, since files is a local list.
        QObject::connect(action, &QAction::triggered, menu, [&window, file] { openParameterFile(window, file); });
    }
    if (files.isEmpty())
        menu->addAction(QCoreApplication::translate("Documents", "No recent files"))->setEnabled(false);
    menu->addSeparator();
    QAction *clear = menu->addAction(QCoreApplication::translate("Documents", "Clear Menu"));
    clear->setObjectName(QStringLiteral("FileOpenRecentClear"));
    clear->setEnabled(!files.isEmpty());
    // Removing the key is enough: the next fill reads an empty list and shows the disabled
    // placeholder.
    QObject::connect(clear, &QAction::triggered, menu, [] { Settings().remove(kRecentKey); });
}

QMenu *examplesMenu(Window1 &window, QWidget *parent)
{
    auto *menu = new QMenu(QCoreApplication::translate("Documents", "Examples"), parent);
    menu->setObjectName(QStringLiteral("FileExamplesMenu"));
    menu->setToolTipsVisible(true);
    for (const Module1::Example &example : Module1::kExamples) {
        // The explanation on the item itself, after a dash, so that it is
        // read before choosing.
        QAction *action = menu->addAction(coreText(example.name) + QStringLiteral(" \u2013 ") + coreText(example.explanation));
        action->setToolTip(coreText(example.explanation));
        action->setStatusTip(coreText(example.explanation));
        QObject::connect(action, &QAction::triggered, menu, [&window, &example] {
            // An example becomes a parameter set from its system, parameters, scan width and line
            // width, loaded as a file would be but not added to the recent list.
            showParameterSet(window, {example.system, example.parameters, example.scanWidth, example.lineWidth});
        });
    }
    return menu;
}

// Opens the files the desktop asks the program to open (macOS sends them as
// events, not arguments).
class FileOpenFilter : public QObject {
public:
    // Parented to the program, so it goes away with it, and addDocumentMenus() finds it among the
    // program's children.
    explicit FileOpenFilter(Program &program) : QObject(&program), program_(program) {}

private:
    Program &program_;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FileOpen) {
            const QString file = static_cast<QFileOpenEvent *>(event)->file();
            // Taken only when a first document exists and the event names a file; otherwise the
            // event goes on to the default handling.
            if (Window1 *window = program_.documents().value(0); window && !file.isEmpty()) {
                window->openDropped(file);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

QMenu *menuNamed(QMenuBar *bar, const QString &name)
{
    // A linear search of the bar's top-level menus by object name; null when none matches.
    for (QAction *action : bar->actions())
        if (QMenu *menu = action->menu(); menu && menu->objectName() == name)
            return menu;
    return nullptr;
}

QAction *actionNamed(QMenu *menu, const QString &name)
{
    for (QAction *action : menu->actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

}  // namespace

void rememberRecent(const QString &path)
{
    // Made absolute so one file reached by different relative paths is one entry. With ten entries
    // and this path fifth, it is removed and prepended, still ten; a new path makes eleven and the
    // oldest is dropped.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kMaxRecentFiles)
        files.removeLast();
    Settings().setValue(kRecentKey, files);
}

// The applied inputs, not the parameter window's entries, so typed but unapplied values are not
// saved.
Files::ParameterSet currentParameterSet(const Window1 &window) { return window.model().document().inputs; }

void showParameterSet(Window1 &window, const Files::ParameterSet &set)
{
    window.show();
    window.parameters().load(set);
    // A measured trace is not cleared by a new set; the note tells the user how to remove it.
    if (const auto &measured = window.model().document().overlays.measured)
        window.showNote(
            QCoreApplication::translate("Documents", "The measured spectrum \"%1\" stays behind the new lines (File > Close Spectrum removes it).")
                .arg(QString::fromStdString(measured->name)));
}

bool openParameterFile(Window1 &window, const QString &path)
{
    const Files::ParameterRead read = Files::readParameterFile(path);
    // A read without a set is a failure; the message joins the read's message and its error text.
    if (!read.set) {
        showMessage(&window,
                    QCoreApplication::translate("Documents", "\"%1\" could not be opened.\n\n%2")
                        .arg(QDir::toNativeSeparators(path), coreMessage(read.message, read.error.toStdString())));
        return false;
    }
    showParameterSet(window, *read.set);
    // Recorded only on success; the result tells the caller whether the set was loaded.
    rememberRecent(path);
    return true;
}

QStringList recentFiles()
{
    // Only the first entries are read: settings written by hand or by a
    // faulty program may hold any number of them.
    Settings settings;
    QStringList files = settings.value(kRecentKey).toStringList();
    // The trimmed list is written back, so the stored settings shrink as well.
    if (files.size() > kMaxRecentFiles) {
        files.resize(kMaxRecentFiles);
        settings.setValue(kRecentKey, files);
    }
    return files;
}

bool isParameterFile(const QString &path)
{
    // Compares the suffix alone, ignoring case.
    return QFileInfo(path).suffix().compare(QLatin1String(Files::kParameterSuffix), Qt::CaseInsensitive) == 0;
}

namespace {

// A menu item of the window's document, inserted before `before` (at the
// end when null).
QAction *addItem(Window1 &window, QMenu *menu, QAction *before, const char *name, const QString &text,
                 const QKeySequence &key, void (*handler)(Window1 &))
{
    // The menu owns the action.
    auto *action = new QAction(text, menu);
    action->setObjectName(QString::fromLatin1(name));
    if (!key.isEmpty())
        action->setShortcut(key);
    Window1 *const context = &window;
    // The window is the connection's context, so the connection ends when the window is destroyed.
    QObject::connect(action, &QAction::triggered, context, [context, handler] { handler(*context); });
    // A null before appends the action at the end.
    menu->insertAction(before, action);
    return action;
}

// The menu of that name in the bar, made (before the menu at index `at`, or
// last) if missing.
QMenu *menuOf(QMenuBar *bar, const char *name, const QString &text, qsizetype at)
{
    // An existing menu is reused, so repeated calls never make a second one.
    if (QMenu *menu = menuNamed(bar, QString::fromLatin1(name)))
        return menu;
    auto *menu = new QMenu(text, bar);
    menu->setObjectName(QString::fromLatin1(name));
    const QList<QAction *> menus = bar->actions();
    // An index out of range, -1 included, gives null and the menu is appended; at 1 on a bar
    // holding only File it goes last.
    bar->insertMenu(at >= 0 && at < menus.size() ? menus[at] : nullptr, menu);
    return menu;
}

void addFileItems(Window1 &window)
{
    QMenu *file = window.fileMenu();
    // The parameter set comes first: it is what the program works on.
    QAction *spectrum = actionNamed(file, QStringLiteral("FileOpenSpectrum"));
    // Without a "FileOpenSpectrum" item, spectrum is null and these items are appended at the end.
    addItem(window, file, spectrum, "FileOpen", QCoreApplication::translate("Documents", "Open\u2026"), QKeySequence::Open, &openParameterSet);
    auto *recent = new QMenu(QCoreApplication::translate("Documents", "Open Recent"), file);
    recent->setObjectName(QStringLiteral("FileOpenRecentMenu"));
    Window1 *const context = &window;
    // Refilled on every opening and filled once now, so the submenu already holds its items before
    // it is first shown.
    QObject::connect(recent, &QMenu::aboutToShow, recent, [context, recent] { fillRecentMenu(*context, recent); });
    fillRecentMenu(window, recent);
    file->insertMenu(spectrum, recent);
    file->insertMenu(spectrum, examplesMenu(window, file));
    addItem(window, file, spectrum, "FileSave", QCoreApplication::translate("Documents", "Save\u2026"),
            QKeySequence(QStringLiteral("Ctrl+Shift+S")), &saveParameterSet);
    file->insertSeparator(spectrum);

    QAction *check = actionNamed(file, QStringLiteral("FileCheck"));
    // The exports go before "FileCheck", in order SVG, PDF, line list, then a separator.
    addItem(window, file, check, "FileSaveSvg", QCoreApplication::translate("Documents", "Save Plot as SVG\u2026"), QKeySequence(),
            [](Window1 &plot) { savePicture(plot, Files::PictureFormat::Svg); });
    addItem(window, file, check, "FileSavePdf", QCoreApplication::translate("Documents", "Save Plot as PDF\u2026"), QKeySequence(),
            [](Window1 &plot) { savePicture(plot, Files::PictureFormat::Pdf); });
    addItem(window, file, check, "FileExportLineList", QCoreApplication::translate("Documents", "Export Line List\u2026"), QKeySequence(),
            &exportLineList);
    file->insertSeparator(check);
}

}  // namespace

void addDocumentMenus(Window1 &window)
{
    addFileItems(window);
    // Edit follows File; View follows Edit.
    QMenuBar *bar = window.menuBar();
    // Index 1 places a new Edit menu right after File.
    QMenu *edit = menuOf(bar, "EditMenu", QCoreApplication::translate("Documents", "&Edit"), 1);
    // Only while the plot window is active (a window shortcut that the other
    // windows do not share): elsewhere Ctrl+C copies text.
    addItem(window, edit, nullptr, "EditCopyPlot", QCoreApplication::translate("Documents", "Copy Plot"), QKeySequence::Copy, &copyPlot);
    edit->addSeparator();
    addItem(window, edit, nullptr, "EditSpinSystem", QCoreApplication::translate("Documents", "Spin System Editor\u2026"),
            QKeySequence(QStringLiteral("Ctrl+E")), [](Window1 &plot) { showSpinEditor(plot); });
    // Edit's index plus one places View right after it; Tools below follows View the same way.
    QMenu *view = menuOf(bar, "ViewMenu", QCoreApplication::translate("Documents", "&View"), bar->actions().indexOf(edit->menuAction()) + 1);
    addItem(window, view, nullptr, "ViewLineList", QCoreApplication::translate("Documents", "Line List"), QKeySequence(QStringLiteral("Ctrl+L")),
            [](Window1 &plot) { plot.showLineList(); });
    addLineShapeItems(window);

    // The fit: Tools follows View; its undo goes first in Edit.
    QMenu *tools = menuOf(bar, "ToolsMenu", QCoreApplication::translate("Documents", "&Tools"), bar->actions().indexOf(view->menuAction()) + 1);
    addItem(window, tools, nullptr, "ToolsFit", QCoreApplication::translate("Documents", "Fit to Measured Spectrum\u2026"), QKeySequence(),
            [](Window1 &plot) { showFit(plot); });
    // Inserted before Edit's current first action, so Undo Fit heads the menu; with Edit empty,
    // null appends it.
    QAction *undoFit = addItem(window, edit, edit->actions().isEmpty() ? nullptr : edit->actions().constFirst(),
                               "EditUndoFit", QCoreApplication::translate("Documents", "Undo Fit"), QKeySequence::Undo,
                               [](Window1 &plot) { plot.model().undoFit(); });
    // Starts disabled; each changed() signal reads canUndoFit() again.
    undoFit->setEnabled(false);
    DocumentModel *const model = &window.model();
    QObject::connect(model, &DocumentModel::changed, undoFit, [undoFit, model] { undoFit->setEnabled(model->canUndoFit()); });

    // The files the desktop asks the program to open go to its first document.
    Program &program = window.model().program();
    // findChild searches the program's children, where the filter is parented, so it is installed
    // once however many documents call this; nothing is installed without an application object.
    if (!program.findChild<FileOpenFilter *>() && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(new FileOpenFilter(program));
}

}  // namespace Ui
