/*
 * Runs each request's job on one worker thread while the GUI thread only posts work and receives
 * results. request() and cancel() run in the GUI thread: they raise latest_, replace or clear
 * pending_ and stop running_ under mutex_, then wake the worker. work() takes pending_ under the
 * same lock, installs a fresh stop source as running_, runs the job unlocked and queues finish()
 * back to the GUI thread. finish() compares the job's ticket with latest_ there, so a job
 * overtaken by request() or cancel() never delivers.
 */
#include "ui/backgroundsolve.h"

#include <utility>

#include <QMetaObject>

namespace Ui {

BackgroundSolve::BackgroundSolve(QObject *parent)
    : QObject(parent), worker_([this](const std::stop_token &quit) { work(quit); })
{
}

BackgroundSolve::~BackgroundSolve()
{
    {
        // Under the lock, so that the worker can take no further job and the running one sees its
        // stop at its next check.
        const std::lock_guard lock(mutex_);
        pending_.reset();
        running_.request_stop();
    }
    // Stopping quit ends the worker's wait with false so work() returns; join() then also waits
    // out a job still running until it notices its stop.
    worker_.request_stop();
    wake_.notify_all();
    worker_.join();
}

std::uint64_t BackgroundSolve::request(Job job)
{
    // Counted in the GUI thread only: the first request gets 1, the next 2, and so on.
    const std::uint64_t ticket = ++latest_;
    {
        const std::lock_guard lock(mutex_);
        pending_ = Request{ticket, std::move(job)};
        // The running job stops early; even if it finishes first, its ticket is no longer latest_
        // and finish() drops it.
        running_.request_stop();
    }
    wake_.notify_all();
    setBusy(true);
    return ticket;
}

void BackgroundSolve::cancel()
{
    // A later ticket than any request: whatever is under way is stale.
    ++latest_;
    {
        const std::lock_guard lock(mutex_);
        pending_.reset();
        running_.request_stop();
    }
    setBusy(false);
}

void BackgroundSolve::work(const std::stop_token &quit)
{
    for (;;) {
        Request request;
        std::stop_source stop;
        {
            std::unique_lock lock(mutex_);
            // With quit as the stop token, wait() returns false only when quit was requested and
            // nothing is pending.
            if (!wake_.wait(lock, quit, [this] { return pending_.has_value(); }))
                return;
            request = std::move(*pending_);
            pending_.reset();
            // A copy that shares stop's state, so request(), cancel() or the destructor can stop
            // this very job.
            running_ = stop;
        }
        const std::uint64_t ticket = request.ticket;
        Module1::SolveControl control;
        control.stop = stop.get_token();
        control.progress = [this, ticket](double share) {
            QMetaObject::invokeMethod(
                this,
                [this, ticket, share] {
                    // Runs queued in the GUI thread, where latest_ lives; reports of an overtaken
                    // job are dropped.
                    if (ticket == latest_)
                        emit progress(ticket, share);
                },
                Qt::QueuedConnection);
        };
        Delivery delivery = request.job(control);
        if (stop.stop_requested())
            delivery = nullptr;
        // Queued to this object: dropped with it if it is destroyed first.
        QMetaObject::invokeMethod(
            this, [this, ticket, delivery = std::move(delivery)] { finish(ticket, delivery); }, Qt::QueuedConnection);
    }
}

void BackgroundSolve::finish(std::uint64_t ticket, const Delivery &delivery)
{
    // Stale: a newer request or a cancel came after this ticket was issued.
    if (ticket != latest_)
        return;
    // Not busy while it is delivered: what the solution's receivers ask
    // finds it in place. A delivery may make a new request.
    busy_ = false;
    if (delivery)
        delivery();
    // If the delivery called request(), setBusy(true) has already announced busy, so no false is
    // sent.
    if (!busy_)
        emit busyChanged(false);
    emit delivered(ticket);
}

void BackgroundSolve::setBusy(bool busy)
{
    // busyChanged is emitted only on a real change.
    if (busy == busy_)
        return;
    busy_ = busy;
    emit busyChanged(busy);
}

}  // namespace Ui
