/*
 * Builds the View > Line Shape submenu, whose exclusive checkable items set the document model's
 * line shape and follow it back, and adds File > Export Spectrum, which writes the solved curve
 * over the range the plot shows. The submenu is parented to the View menu and the action to the
 * File menu, so they go when those menus go.
 */
#include "ui/lineshapemenu.h"

#include <array>

#include <QCoreApplication>
#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "files/parameterfile.h"
#include "files/spectrumcurve.h"
#include "plot/scene.h"
#include "ui/dialogs.h"
#include "ui/documentmodel.h"
#include "ui/window1.h"

namespace Ui {
namespace {

struct ShapeItem {
    Doc::LineShape shape;
    const char *name;
    const char *text;
};

// One row per shape: the action's object name, and the untranslated text that is later translated
// under the same context.
constexpr std::array<ShapeItem, 4> kShapeItems = {{
    {Doc::LineShape::Designed, "ViewLineShapeDesigned", QT_TRANSLATE_NOOP("LineShapeMenu", "&Designed")},
    {Doc::LineShape::Lorentzian, "ViewLineShapeLorentzian", QT_TRANSLATE_NOOP("LineShapeMenu", "&Lorentzian")},
    {Doc::LineShape::Gaussian, "ViewLineShapeGaussian", QT_TRANSLATE_NOOP("LineShapeMenu", "&Gaussian")},
    {Doc::LineShape::PseudoVoigt, "ViewLineShapePseudoVoigt", QT_TRANSLATE_NOOP("LineShapeMenu", "&Pseudo-Voigt")},
}};

QMenu *lineShapeMenu(Window1 &window)
{
    auto *menu = new QMenu(QCoreApplication::translate("LineShapeMenu", "Line &Shape"), window.viewMenu());
    menu->setObjectName(QStringLiteral("ViewLineShapeMenu"));
    auto *group = new QActionGroup(menu);
    group->setExclusive(true);
    DocumentModel &model = window.model();
    std::array<QAction *, kShapeItems.size()> actions{};
    for (std::size_t i = 0; i < kShapeItems.size(); ++i) {
        QAction *action = menu->addAction(QCoreApplication::translate("LineShapeMenu", kShapeItems[i].text));
        action->setObjectName(QString::fromLatin1(kShapeItems[i].name));
        action->setCheckable(true);
        group->addAction(action);
        const Doc::LineShape shape = kShapeItems[i].shape;
        // The model is captured by reference; because the model is the connection's context, the
        // connection ends when the model is destroyed.
        QObject::connect(action, &QAction::triggered, &model, [&model, shape] { model.setLineShape(shape); });
        actions[i] = action;
    }
    // The check marks show the document's shape, however it was chosen.
    const auto follow = [&model, actions] {
        for (std::size_t i = 0; i < kShapeItems.size(); ++i)
            actions[i]->setChecked(kShapeItems[i].shape == model.document().inputs.lineShape);
    };
    // Only changes flagged Inputs can alter the line shape, so other changes leave the check marks
    // alone.
    QObject::connect(&model, &DocumentModel::changed, menu, [follow](DocumentModel::Changes what) {
        if (what & DocumentModel::Inputs)
            follow();
    });
    // Sets the first check marks, since no change signal has come yet for the menu to follow.
    follow();
    return menu;
}

}  // namespace

void exportSpectrum(Window1 &window)
{
    const QString fileName = askSaveFileName(&window, QCoreApplication::translate("LineShapeMenu", "Export Spectrum"), QStringLiteral("NMR.jdx"),
                                             QCoreApplication::translate("LineShapeMenu", "JCAMP-DX spectrum (*.jdx *.dx);;CSV curve (*.csv)"));
    if (fileName.isEmpty())
        return;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    // Any suffix other than csv, including none, is written as JCAMP-DX.
    const Files::CurveFormat format =
        suffix == QLatin1String("csv") ? Files::CurveFormat::Csv : Files::CurveFormat::Jcamp;
    const DocumentModel &model = window.model();
    const Files::CurveFile file = Files::spectrumCurveFile(
        model.document(), *model.solution(), Plot::shownRange(window.scene().view), Files::kDefaultCurvePoints, format);
    // An error from building the curve skips the write; otherwise the write's own result is the
    // reason, and an empty reason means success.
    const QString reason = file.error.isEmpty() ? Files::writeFileAtomically(fileName, file.bytes) : file.error;
    if (!reason.isEmpty())
        showMessage(&window, QCoreApplication::translate("LineShapeMenu", "The spectrum could not be exported as \"%1\".\n\n%2")
                                 .arg(QDir::toNativeSeparators(fileName), reason));
}

void addLineShapeItems(Window1 &window)
{
    QMenu *view = window.viewMenu();
    view->addSeparator();
    view->addMenu(lineShapeMenu(window));

    QMenu *file = window.fileMenu();
    QAction *before = nullptr;
    const QList<QAction *> items = file->actions();
    // before becomes the action after Export Line List; when that item is missing or last, before
    // stays null and insertAction appends at the end.
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i]->objectName() == QLatin1String("FileExportLineList") && i + 1 < items.size())
            before = items[i + 1];
    auto *action = new QAction(QCoreApplication::translate("LineShapeMenu", "Export Spectrum\u2026"), file);
    action->setObjectName(QStringLiteral("FileExportSpectrum"));
    Window1 *const context = &window;
    // With the window as context, the action stops reaching exportSpectrum once the window is
    // destroyed.
    QObject::connect(action, &QAction::triggered, context, [context] { exportSpectrum(*context); });
    file->insertAction(before, action);
}

}  // namespace Ui
