// A latest-wins solver in the background: the windows ask for a solution on
// each edit and carry on; one worker thread solves the newest request, a
// newer request stops the one running (between two blocks of the solver),
// and only the newest solution reaches the GUI thread. Requests made before
// it are dropped unsolved or their solutions thrown away, so solutions
// arrive in the order asked for and never an old one after a newer one.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include <QObject>

#include "simulation/spinsolver.h"

namespace Ui {

class BackgroundSolve : public QObject {
    Q_OBJECT
public:
    // What a request runs on the worker thread: it solves, looking at the
    // control's stop token and telling its progress, and gives back what to
    // do with the solution in the GUI thread (called only if no newer request
    // came meanwhile and it was not stopped). It must read nothing that the
    // GUI thread changes: copy what it needs into it.
    using Delivery = std::function<void()>;
    using Job = std::function<Delivery(const Module1::SolveControl &control)>;

    explicit BackgroundSolve(QObject *parent = nullptr);
    // Stops the running job and waits for the worker; nothing is delivered.
    ~BackgroundSolve() override;

    // Asks for job to run; any older request is dropped, or stopped if it is
    // running. Gives the request's ticket, larger than every earlier one.
    std::uint64_t request(Job job);
    // Drops the pending request and stops the running one: nothing is
    // delivered until the next request.
    void cancel();

    // The ticket of the newest request; 0 before the first.
    std::uint64_t latest() const { return latest_; }
    // Whether the newest request has neither been delivered nor cancelled.
    bool busy() const { return busy_; }

signals:
    // The share of the newest request done, 0..1, as the solver tells it.
    void progress(std::uint64_t ticket, double share);
    // The newest request's solution has been delivered.
    void delivered(std::uint64_t ticket);
    // busy() has changed.
    void busyChanged(bool busy);

private:
    struct Request {
        std::uint64_t ticket = 0;
        Job job;
    };
    void work(const std::stop_token &quit);
    // In the GUI thread: the worker has finished ticket (delivery empty when
    // it was stopped).
    void finish(std::uint64_t ticket, const Delivery &delivery);
    void setBusy(bool busy);

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<Request> pending_;  // guarded by mutex_
    std::stop_source running_;        // the running job's; guarded by mutex_
    std::uint64_t latest_ = 0;        // GUI thread only
    bool busy_ = false;               // GUI thread only
    std::jthread worker_;             // last: started after the rest exists, joined first
};

}  // namespace Ui
