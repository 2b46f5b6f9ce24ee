/*
 * Maps the field slider to the spectrometer frequency on a logarithmic scale and drives the two
 * played sweeps. request and applyPending throttle frequency changes. The first change is applied
 * at once and starts the single-shot frame_ timer; later ones within that 16 ms wait in pending_,
 * and only the last is applied when the timer fires. The animation_ timer ticks once per frame and
 * feeds either request, for the field sweep, or the model's moving shift directly, for the shift
 * sweep.
 */
#include "ui/sweep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ui/documentmodel.h"

namespace Ui {
namespace {

// ln(1200/40) = ln 30, about 3.401.
const double kLogRange = std::log(static_cast<double>(kSweepHighMHz) / static_cast<double>(kSweepLowMHz));

// The frequency a fraction 0..1 of the way along the logarithmic scale.
std::int64_t mhzAt(double fraction)
{
    // A fraction of 0.5 gives 40 × √30, about 219 MHz. The second clamp keeps rounding inside the
    // range.
    const double mhz = static_cast<double>(kSweepLowMHz) * std::exp(std::clamp(fraction, 0.0, 1.0) * kLogRange);
    return std::clamp<std::int64_t>(std::llround(mhz), kSweepLowMHz, kSweepHighMHz);
}

}  // namespace

// Position 0 gives 40 MHz, 500 gives 219 and 1000 gives 1200; positions past either end clamp to
// it.
std::int64_t sweepMHz(int position) { return mhzAt(static_cast<double>(position) / kSweepSteps); }

int sweepPosition(std::int64_t mhz)
{
    // The inverse of sweepMHz: 219 MHz gives ln(219/40) / ln 30 × 1000, which rounds to 500.
    const double clamped = static_cast<double>(std::clamp(mhz, kSweepLowMHz, kSweepHighMHz));
    return static_cast<int>(
        std::lround(std::log(clamped / static_cast<double>(kSweepLowMHz)) / kLogRange * kSweepSteps));
}

std::int64_t playedMHz(std::int64_t elapsedMs, std::int64_t periodMs)
{
    // Periods under 2 ms stay at the low end instead of dividing by a tiny or zero period.
    if (periodMs < 2)
        return kSweepLowMHz;
    const double phase = static_cast<double>(elapsedMs % periodMs) / static_cast<double>(periodMs);
    // A triangle wave. With a period of 12000 ms, 3000 ms gives phase 0.25 and fraction 0.5 (about
    // 219 MHz) on the way up, and 9000 ms gives the same fraction on the way down.
    return mhzAt(phase < 0.5 ? 2 * phase : 2 - 2 * phase);
}

float playedShift(std::int64_t elapsedMs, std::int64_t periodMs, double centre, double distance)
{
    // Phase 0 gives centre + distance and phase 0.5 gives centre − distance. A period of 0 or less
    // stays at phase 0.
    const double phase = periodMs > 0 ? static_cast<double>(elapsedMs % periodMs) / static_cast<double>(periodMs) : 0;
    return static_cast<float>(centre + distance * std::cos(2 * std::numbers::pi * phase));
}

FieldSweep::FieldSweep(DocumentModel &model, QObject *parent) : QObject(parent), model_(model)
{
    frame_.setSingleShot(true);
    frame_.setInterval(kFrameMs);
    connect(&frame_, &QTimer::timeout, this, &FieldSweep::applyPending);
    animation_.setInterval(kFrameMs);
    // The tick reads the elapsed time afresh each time, so late ticks skip ahead rather than slow
    // the sweep.
    connect(&animation_, &QTimer::timeout, this, [this] {
        if (shiftCentre_)
            model_.setMovingShift(playedShift(clock_.elapsed(), kPeriodMs, *shiftCentre_, shiftDistance_));
        else
            request(playedMHz(clock_.elapsed(), kPeriodMs));
    });
}

void FieldSweep::request(std::int64_t mhz)
{
    // pending_ uses 0 to mean that nothing is waiting, so a request for 0 MHz is never applied.
    pending_ = mhz;
    if (!frame_.isActive())
        applyPending();
}

void FieldSweep::applyPending()
{
    // When the frame ends with nothing waiting, the timer is not restarted, so the next request is
    // applied at once.
    if (pending_ == 0)
        return;
    const std::int64_t mhz = pending_;
    pending_ = 0;
    frame_.start();
    model_.setFrequency(mhz);
}

void FieldSweep::play()
{
    if (playing())
        return;
    // Clearing shiftCentre_ makes the ticks drive the frequency rather than the shift. The sweep
    // starts at the low end at once.
    shiftCentre_.reset();
    clock_.start();
    animation_.start();
    request(kSweepLowMHz);
    emit playingChanged(true);
}

void FieldSweep::playShift()
{
    if (playing())
        return;
    const auto [fixed, moving] = model_.shiftPair();
    shiftCentre_ = fixed;
    // The distance is at least 0.2 ppm. With a fixed shift of 2.0 and a moving one of 2.1 it is
    // 0.2; with a moving one of 3.0 the moving shift swings from 3.0 to 1.0 and back.
    shiftDistance_ = std::max(kLeastShiftDistance, std::fabs(moving - fixed));
    // A shift that is not finite starts nothing and emits no signal, so the caller's check mark
    // has to be reset from playingShift.
    if (!std::isfinite(shiftDistance_) || !std::isfinite(fixed)) {
        shiftCentre_.reset();
        return;
    }
    clock_.start();
    animation_.start();
    emit playingChanged(true);
}

void FieldSweep::stop()
{
    if (!playing())
        return;
    animation_.stop();
    // What is shown stays: a step still waiting for its frame is dropped.
    pending_ = 0;
    emit playingChanged(false);
}

}  // namespace Ui
