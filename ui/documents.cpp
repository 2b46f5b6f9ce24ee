#include "ui/documents.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
#include "plot/dialogs.h"
#include "plot/scene.h"
#include "simulation/examples.h"
#include "simulation/systems.h"
#include "ui/window1.h"
#include "ui/windowintro.h"
#include "ui/windowlinelist.h"
#include "ui/windowparameters.h"

namespace Ui {
namespace {

constexpr int kMaxRecentFiles = 10;
const QString kRecentKey = QStringLiteral("recentFiles");
const QString kParameterFilter = QStringLiteral("Vesmarq parameters (*.vesmarq)");

QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The program's settings (the application's organisation and name).
using Settings = QSettings;

void rememberRecent(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kMaxRecentFiles)
        files.removeLast();
    Settings().setValue(kRecentKey, files);
}

// The plot as the window shows it now (its zoom, overlays and kept
// spectra included), at its canvas size.
Plot::Scene windowScene() { return plotWindow().scene(); }

// The date stamp of saved pictures: the local date and time, then a space,
// at the left edge with its baseline one font size below the top; the font
// is round(min(width, height) / 40) pixels.
Files::Decoration dateStamp(const Plot::Scene &scene)
{
    const QString stamp = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) + u' ';
    const double size =
        std::round(static_cast<double>(std::min(scene.view.canvaswidth, scene.view.canvasheight)) / 40.0);
    return [stamp, size](QPainter &painter) {
        if (!(size >= 1))
            return;
        QFont font = painter.font();
        font.setPixelSize(static_cast<int>(std::min(size, 65536.0)));
        painter.setFont(font);
        const QFontMetricsF metrics(font, painter.device());
        painter.drawText(QPointF(0, std::max(size, std::ceil(metrics.ascent()))), stamp);
    };
}

void savePicture(Files::PictureFormat format)
{
    Window1 &window = plotWindow();
    const bool svg = format == Files::PictureFormat::Svg;
    const QString fileName =
        Plot::askSaveFileName(&window, svg ? QStringLiteral("Save Plot as SVG") : QStringLiteral("Save Plot as PDF"),
                              svg ? QStringLiteral("NMR.svg") : QStringLiteral("NMR.pdf"),
                              svg ? QStringLiteral("SVG picture (*.svg)") : QStringLiteral("PDF document (*.pdf)"));
    if (fileName.isEmpty())
        return;
    const Plot::Scene scene = windowScene();
    const QString reason = Files::writePicture(fileName, format, scene, 1, dateStamp(scene));
    if (!reason.isEmpty())
        Plot::showMessage(&window, QStringLiteral("The plot could not be saved as \"%1\".\n\n%2")
                                       .arg(QDir::toNativeSeparators(fileName), reason));
}

void saveParameterSet()
{
    Window1 &window = plotWindow();
    const Files::ParameterSet set = currentParameterSet();
    if (const QString invalid = Files::checkParameterSet(set); !invalid.isEmpty()) {
        Plot::showMessage(&window, QStringLiteral("The parameters cannot be saved: %1").arg(invalid));
        return;
    }
    const QString fileName = Plot::askSaveFileName(&window, QStringLiteral("Save Parameters"),
                                                   QStringLiteral("NMR.vesmarq"), kParameterFilter);
    if (fileName.isEmpty())
        return;
    const QString reason = Files::writeFileAtomically(fileName, Files::parameterSetText(set));
    if (!reason.isEmpty()) {
        Plot::showMessage(&window, QStringLiteral("The parameters could not be saved as \"%1\".\n\n%2")
                                       .arg(QDir::toNativeSeparators(fileName), reason));
        return;
    }
    rememberRecent(fileName);
}

void openParameterSet()
{
    const QString fileName = Plot::askOpenFileName(&plotWindow(), QStringLiteral("Open Parameters"), kParameterFilter);
    if (!fileName.isEmpty())
        openParameterFile(fileName);
}

void exportLineList()
{
    Window1 &window = plotWindow();
    const QString fileName = Plot::askSaveFileName(&window, QStringLiteral("Export Line List"),
                                                   QStringLiteral("NMR.csv"), QStringLiteral("CSV table (*.csv)"));
    if (fileName.isEmpty())
        return;
    const QString reason =
        Files::writeFileAtomically(fileName, Files::lineListCsv(Module1::currentLineList(), Module1::MHZ));
    if (!reason.isEmpty())
        Plot::showMessage(&window, QStringLiteral("The line list could not be saved as \"%1\".\n\n%2")
                                       .arg(QDir::toNativeSeparators(fileName), reason));
}

// The plot as the window shows it, at the screen's resolution, and as SVG.
void copyPlot()
{
    Window1 &window = plotWindow();
    const Plot::Scene scene = windowScene();
    const double ratio = window.canvas()->devicePixelRatioF();
    QImage picture(static_cast<int>(std::lround(static_cast<double>(scene.view.canvaswidth) * ratio)),
                   static_cast<int>(std::lround(static_cast<double>(scene.view.canvasheight) * ratio)),
                   QImage::Format_RGB32);
    if (picture.isNull())
        return;
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        Plot::paintScene(painter, scene);
    }
    auto *data = new QMimeData;
    data->setImageData(picture);
    data->setData(QStringLiteral("image/svg+xml"), Files::svgPicture(scene));
    QGuiApplication::clipboard()->setMimeData(data);
}

void fillRecentMenu(QMenu *menu)
{
    menu->clear();
    const QStringList files = recentFiles();
    for (const QString &file : files) {
        QAction *action = menu->addAction(QDir::toNativeSeparators(file));
        QObject::connect(action, &QAction::triggered, menu, [file] { openParameterFile(file); });
    }
    if (files.isEmpty())
        menu->addAction(QStringLiteral("No recent files"))->setEnabled(false);
    menu->addSeparator();
    QAction *clear = menu->addAction(QStringLiteral("Clear Menu"));
    clear->setObjectName(QStringLiteral("FileOpenRecentClear"));
    clear->setEnabled(!files.isEmpty());
    QObject::connect(clear, &QAction::triggered, menu, [] { Settings().remove(kRecentKey); });
}

QMenu *examplesMenu(QWidget *parent)
{
    auto *menu = new QMenu(QStringLiteral("Examples"), parent);
    menu->setObjectName(QStringLiteral("FileExamplesMenu"));
    menu->setToolTipsVisible(true);
    for (const Module1::Example &example : Module1::kExamples) {
        // The explanation on the item itself, after a dash, so that it is
        // read before choosing.
        QAction *action = menu->addAction(utf8(example.name) + QStringLiteral(" \u2013 ") + utf8(example.explanation));
        action->setToolTip(utf8(example.explanation));
        action->setStatusTip(utf8(example.explanation));
        QObject::connect(action, &QAction::triggered, menu, [&example] {
            showParameterSet({example.system, example.parameters, example.scanWidth, example.lineWidth});
        });
    }
    return menu;
}

// Opens the files the desktop asks the program to open (macOS sends them as
// events, not arguments).
class FileOpenFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FileOpen) {
            const QString file = static_cast<QFileOpenEvent *>(event)->file();
            if (!file.isEmpty()) {
                openParameterFile(file);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

StartDocument &startDocument()
{
    static StartDocument document;
    return document;
}

QMenu *menuNamed(QMenuBar *bar, const QString &name)
{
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

Files::ParameterSet currentParameterSet()
{
    const Plot::Scene scene = plotWindow().scene();
    Files::ParameterSet set;
    set.system = scene.system;
    set.parameters = scene.parameters;
    set.scanWidth = Module1::SPECWIDTH;
    set.lineWidth = static_cast<std::int64_t>(std::lround(std::clamp(Module1::s, 0.0f, 100.0f)));
    return set;
}

void showParameterSet(const Files::ParameterSet &set)
{
    plotWindow().show();
    windowParameters().load(set.system, set.parameters, set.scanWidth, static_cast<int>(set.lineWidth));
}

bool openParameterFile(const QString &path)
{
    const Files::ParameterRead read = Files::readParameterFile(path);
    if (!read.set) {
        Plot::showMessage(
            &plotWindow(),
            QStringLiteral("\"%1\" could not be opened.\n\n%2").arg(QDir::toNativeSeparators(path), read.error));
        return false;
    }
    showParameterSet(*read.set);
    rememberRecent(path);
    return true;
}

QStringList recentFiles() { return Settings().value(kRecentKey).toStringList(); }

void setStartDocument(StartDocument document) { startDocument() = std::move(document); }

void openStartDocument()
{
    StartDocument document = std::exchange(startDocument(), {});
    if (document.path.isEmpty() && !document.adjust)
        return;
    // As if the intro window's OK had been pressed, then the set shown.
    if (WindowIntro *intro = windowIntroIfOpen())
        intro->PushButton1_Pressed();
    Files::ParameterSet set;
    if (!document.path.isEmpty()) {
        const Files::ParameterRead read = Files::readParameterFile(document.path);
        if (!read.set) {
            Plot::showMessage(&plotWindow(), QStringLiteral("\"%1\" could not be opened.\n\n%2")
                                                 .arg(QDir::toNativeSeparators(document.path), read.error));
            return;
        }
        set = *read.set;
        rememberRecent(document.path);
    }
    if (document.adjust)
        set = document.adjust(set);
    showParameterSet(set);
}

void addDocumentMenus(Window1 &window)
{
    QMenuBar *bar = window.menuBar();
    QMenu *file = window.fileMenu();
    auto *const context = &window;
    const auto add = [context](QMenu *menu, QAction *before, const char *name, const QString &text,
                               const QKeySequence &key, auto handler) {
        auto *action = new QAction(text, menu);
        action->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            action->setShortcut(key);
        QObject::connect(action, &QAction::triggered, context, handler);
        menu->insertAction(before, action);
        return action;
    };

    // The parameter set comes first: it is what the program works on.
    QAction *print = file->actions().value(0);
    add(file, print, "FileOpen", QStringLiteral("Open\u2026"), QKeySequence::Open, &openParameterSet);
    auto *recent = new QMenu(QStringLiteral("Open Recent"), file);
    recent->setObjectName(QStringLiteral("FileOpenRecentMenu"));
    QObject::connect(recent, &QMenu::aboutToShow, recent, [recent] { fillRecentMenu(recent); });
    fillRecentMenu(recent);
    file->insertMenu(print, recent);
    file->insertMenu(print, examplesMenu(file));
    add(file, print, "FileSave", QStringLiteral("Save\u2026"), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
        &saveParameterSet);
    file->insertSeparator(print);

    QAction *check = actionNamed(file, QStringLiteral("FileCheck"));
    add(file, check, "FileSaveSvg", QStringLiteral("Save Plot as SVG\u2026"), QKeySequence(),
        [] { savePicture(Files::PictureFormat::Svg); });
    add(file, check, "FileSavePdf", QStringLiteral("Save Plot as PDF\u2026"), QKeySequence(),
        [] { savePicture(Files::PictureFormat::Pdf); });
    add(file, check, "FileExportLineList", QStringLiteral("Export Line List\u2026"), QKeySequence(), &exportLineList);
    file->insertSeparator(check);

    // Edit follows File; View follows Edit.
    QMenu *edit = menuNamed(bar, QStringLiteral("EditMenu"));
    if (!edit) {
        edit = new QMenu(QStringLiteral("&Edit"), bar);
        edit->setObjectName(QStringLiteral("EditMenu"));
        const QList<QAction *> menus = bar->actions();
        bar->insertMenu(menus.size() > 1 ? menus[1] : nullptr, edit);
    }
    QAction *copy = add(edit, nullptr, "EditCopyPlot", QStringLiteral("Copy Plot"), QKeySequence::Copy, &copyPlot);
    // Only while the plot window is active: elsewhere Ctrl+C copies text.
    copy->setShortcutContext(Qt::WindowShortcut);

    QMenu *view = menuNamed(bar, QStringLiteral("ViewMenu"));
    if (!view) {
        view = new QMenu(QStringLiteral("&View"), bar);
        view->setObjectName(QStringLiteral("ViewMenu"));
        const QList<QAction *> menus = bar->actions();
        const qsizetype after = menus.indexOf(edit->menuAction()) + 1;
        bar->insertMenu(after < menus.size() ? menus[after] : nullptr, view);
    }
    QAction *lineList = add(view, nullptr, "ViewLineList", QStringLiteral("Line List"),
                            QKeySequence(QStringLiteral("Ctrl+L")), [] { showWindowLineList(); });
    lineList->setShortcutContext(Qt::ApplicationShortcut);

    static bool filtering = false;
    if (!filtering && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(new FileOpenFilter(QCoreApplication::instance()));
        filtering = true;
    }
}

}  // namespace Ui
