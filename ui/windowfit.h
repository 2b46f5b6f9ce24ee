// The fit window of a document: fits its spin system to the measured
// spectrum behind the lines over ranges dragged on the plot. The fit runs on
// a worker thread; the plot shows the simulated curve and the residual of
// each iteration as it comes. Cancel keeps the start values; a fit that
// converged is one step that Edit > Undo Fit takes back.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include <QDialog>
#include <QString>

#include "document/document.h"
#include "fit/fit.h"

class QCloseEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace Ui {

class DocumentModel;
class Window1;

class WindowFit : public QDialog {
    Q_OBJECT
public:
    explicit WindowFit(Window1 &plot);
    // Stops a running fit and waits for its thread.
    ~WindowFit() override;

    QListWidget *Ranges;
    QPushButton *RemoveRangeButton;
    QTableWidget *Table;  // one row per parameter: free (checked), start, fitted, error, unit
    QLabel *Status;
    QPushButton *StartButton;
    QPushButton *CancelButton;
    QPushButton *CopyButton;

    // A ppm range the fit compares (dragged over the plot).
    void addRange(const Doc::PpmRange &range);
    std::vector<Doc::PpmRange> ranges() const { return ranges_; }

    // Starts a fit of the document as it is now with the ticked parameters
    // free; false (and the reason in Status) where it cannot be posed.
    bool start();
    // Stops a running fit; the document returns to its start values.
    void cancel();
    bool running() const { return running_; }

    // The parameters' rows, the R-factor and the correlations of the last
    // result as tab-separated text, lines ending in "\n".
    QString tableText() const;

signals:
    // After the plot has shown an iteration of the running fit.
    void iterated(int iteration);
    // After a fit has ended and the document shows its outcome.
    void finished(Fit::Result::Status status);

protected:
    void closeEvent(QCloseEvent *event) override;
    // Escape closes the window as Close does.
    void reject() override;

private:
    void fillParameters();
    void showRanges();
    void showResidual(const std::vector<double> &values);
    void showIteration();
    void finish(const Fit::Result &result);
    void setRunning(bool running);
    Doc::Inputs inputsWith(const std::vector<double> &values) const;
    void stopWorker();

    Window1 &plot_;
    DocumentModel &model_;
    std::vector<Doc::PpmRange> ranges_;
    bool running_ = false;
    std::uint64_t run_ = 0;  // counts the fits started: a late report of an old one is dropped
    // The running fit: what it started from, what it poses, on which spectrum.
    Doc::Inputs start_;
    Fit::Problem problem_;
    std::shared_ptr<const Doc::MeasuredTrace> measured_;
    std::optional<Fit::Result> result_;
    // The worker's latest iteration, handed over under the mutex; posted
    // says a call to showIteration() is on its way.
    std::mutex mutex_;
    std::optional<Fit::Iteration> latest_;
    bool posted_ = false;
    std::jthread worker_;
};

// The document's fit window, shown in front (created if none is open).
WindowFit &showFit(Window1 &plot);

}  // namespace Ui
