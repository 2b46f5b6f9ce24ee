// The field sweep: the spectrometer frequency of a document moved along a
// logarithmic scale from kSweepLowMHz to kSweepHighMHz, by the parameter
// window's field slider or played as an animation, the plot redrawn at each
// step. The steps are applied at most once a frame: a slider dragged faster
// than the display redraws changes the document only at the frame rate.
#pragma once

#include <cstdint>
#include <optional>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace Ui {

class DocumentModel;

inline constexpr std::int64_t kSweepLowMHz = 40;
inline constexpr std::int64_t kSweepHighMHz = 1200;
// The field slider's positions: 0 at kSweepLowMHz, kSweepSteps at kSweepHighMHz.
inline constexpr int kSweepSteps = 1000;

// The frequency at a slider position (clamped to the range), rounded to whole MHz.
std::int64_t sweepMHz(int position);
// The slider position nearest to a frequency (clamped to the range).
int sweepPosition(std::int64_t mhz);
// The frequency the played sweep shows at a time (ms from its start): up from
// kSweepLowMHz to kSweepHighMHz in periodMs / 2, down again in the other half.
std::int64_t playedMHz(std::int64_t elapsedMs, std::int64_t periodMs);

// The shift the played shift sweep shows at a time: the moving nucleus from
// centre + distance through the centre to centre - distance and back, a
// cosine of period periodMs, so that its separation from the other (and
// with it ∆v/J) runs through 0.
float playedShift(std::int64_t elapsedMs, std::int64_t periodMs, double centre, double distance);

class FieldSweep : public QObject {
    Q_OBJECT
public:
    explicit FieldSweep(DocumentModel &model, QObject *parent = nullptr);

    // A frequency for the document: applied now, or at the next frame when
    // one was applied less than a frame ago (only the last of several).
    void request(std::int64_t mhz);

    // The animation, round and round until stopped; stopping leaves the
    // document at the frequency it shows.
    void play();
    // The shift sweep: B (X in AA'XX') moved through A and back, as far on
    // the other side as it stands now (at least kLeastShiftDistance ppm).
    void playShift();
    void stop();
    bool playing() const { return animation_.isActive(); }
    bool playingShift() const { return playing() && shiftCentre_.has_value(); }
    static constexpr double kLeastShiftDistance = 0.2;

    static constexpr int kFrameMs = 16;
    static constexpr std::int64_t kPeriodMs = 12000;

signals:
    void playingChanged(bool playing);

private:
    void applyPending();

    DocumentModel &model_;
    QTimer frame_;      // the frame in which no other step is applied
    QTimer animation_;  // the played sweep's ticks
    QElapsedTimer clock_;
    std::int64_t pending_ = 0;           // 0: nothing waiting
    std::optional<double> shiftCentre_;  // set while the shift sweep plays
    double shiftDistance_ = 0;
};

}  // namespace Ui
