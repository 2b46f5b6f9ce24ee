// Reading values off a plot window's spectrum: the pointer's position (ppm,
// Hz) and the spectrum's height under it, a label on a clicked line, the
// distance between two points dragged with Shift, Escape to clear the
// labels; and the measured trace's gain (Ctrl + wheel) and field.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QEvent>
#include <QObject>
#include <QPointF>

#include "plot/scene.h"
#include "ui/documentmodel.h"

class QAction;
class QLabel;
class QMenu;
class QMouseEvent;
class QWidget;

namespace Ui {

class PlotReading : public QObject {
    Q_OBJECT

public:
    // Reads canvas's pointer for model's document; scene gives what the
    // canvas shows now.
    PlotReading(QWidget &window, QWidget &canvas, DocumentModel &model, std::function<Plot::Scene()> scene);

    // Adds the items for marks and the measured trace's gain and field.
    void addMenuItems(QMenu &view);

    // The pointer's reading as the readout shows it (empty while hidden).
    QString readout() const;

    // The gain's step for one wheel notch or menu item.
    static constexpr double kGainStep = 1.25;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool mouseEvent(QEvent::Type type, const QMouseEvent &event);
    void showReadout(double column);
    void labelLineAt(double column);
    void measure(double fromColumn, double toColumn);
    void useSpectrumField();
    void follow();
    void showOffer(std::optional<long long> field);
    std::optional<long long> offeredField() const;

    QWidget &window_;
    QWidget &canvas_;
    DocumentModel &model_;
    std::function<Plot::Scene()> scene_;
    QLabel *readout_ = nullptr;
    QLabel *offer_ = nullptr;
    std::optional<QPointF> measuring_;  // where a Shift-drag began
    std::optional<QPointF> pressed_;    // where a plain press began
    QAction *clearMarks_ = nullptr;
    QAction *gainUp_ = nullptr;
    QAction *gainDown_ = nullptr;
    QAction *gainReset_ = nullptr;
    QAction *useField_ = nullptr;
};

}  // namespace Ui
