/*
 * Turns exact transitions into spectrum lines and draws them as a row of columns. computeManyLines
 * first takes the frame of an empty line list from computeSpectrum. sumLines then adds each line's
 * intensity into its column, spread by the view's broadening weights. Finally the row is scaled so
 * that its tallest column sets the drawn tops.
 */
#include "plot/manylines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Plot {

std::vector<SpectrumLine> linesOf(const std::vector<Module1::Transition> &lines)
{
    std::vector<SpectrumLine> out;
    // Reserving once keeps the copy to a single allocation; only each transition's hz and
    // intensity are carried over.
    out.reserve(lines.size());
    for (const Module1::Transition &line : lines)
        out.push_back({line.hz, line.intensity});
    return out;
}

namespace {

// Each line's intensity summed into its column and spread by the view's
// window; what falls outside the row is dropped.
void sumLines(std::span<const SpectrumLine> lines, double mhz, const View &view, Spectrum &out)
{
    const std::int64_t cw = view.canvaswidth;
    const std::vector<double> weight = broadeningWeights(view);
    // The weights are indexed by distance from the line's column, with weight[0] at the centre;
    // reach is how far they extend each side, 0 when there are none.
    const auto reach = std::max<std::int64_t>(0, static_cast<std::int64_t>(weight.size()) - 1);
    for (const SpectrumLine &line : lines) {
        const double column = columnOfPpm(view, line.hz / mhz);
        // The negated test also rejects a NaN column. Only a line above 0.1 raises the warning,
        // and outside[1] is set only when the column is finite.
        if (!(column >= 1 && column < static_cast<double>(cw))) {
            if (line.intensity > 0.1) {
                out.warning = true;
                out.outside[1] = out.outside[1] || std::isfinite(column);
            }
            continue;
        }
        if (!(line.intensity > 0) || !std::isfinite(line.intensity))
            continue;
        // column is at least 1 and below cw here, so truncating picks the column the line falls
        // in.
        const auto k = static_cast<std::int64_t>(column);
        if (weight.empty()) {
            out.row[static_cast<std::size_t>(k)] += static_cast<float>(line.intensity);
            continue;
        }
        // The spread is symmetric, using weight[|l|] at offset l, and is cut to columns 0..cw. For
        // example, k 3 and reach 2 add weight[2], weight[1], weight[0], weight[1], weight[2] to
        // columns 1..5.
        for (std::int64_t l = std::max(-reach, -k); l <= std::min(reach, cw - k); ++l)
            out.row[static_cast<std::size_t>(k + l)] +=
                static_cast<float>(line.intensity * weight[static_cast<std::size_t>(l < 0 ? -l : l)]);
    }
}

}  // namespace

Spectrum computeManyLines(std::span<const SpectrumLine> lines, double mhz, const View &view)
{
    // The frame of an empty line list: the baseline, the labels, an empty row.
    Spectrum out = computeSpectrum(Module1::LineList{}, 1, view);
    // !(mhz > 0) also catches NaN; a frame that can't be drawn or a field that isn't usable
    // returns the empty row.
    if (!out.drawable || !(mhz > 0) || !std::isfinite(mhz))
        return out;
    sumLines(lines, mhz, view, out);
    const std::int64_t cw = out.canvaswidth;
    float tallest = 0.0f;
    for (std::int64_t k = 1; k <= cw; ++k)
        tallest = std::max(tallest, out.row[static_cast<std::size_t>(k)]);
    out.tallest = tallest;
    // A row with nothing positive keeps its frame and avoids dividing by a zero tallest.
    if (!(tallest > 0))
        return out;
    const double baseline = out.baseline;
    // The tallest column rises 0.9 of the baseline. For example, baseline 400, tallest 2 and a
    // column of 1 give a top of 400 - 1 × 400 / 2 × 0.9 = 220.
    for (std::int64_t k = 1; k <= cw; ++k)
        out.top[static_cast<std::size_t>(k)] =
            baseline - static_cast<double>(out.row[static_cast<std::size_t>(k)]) * baseline / tallest * 0.9;
    return out;
}

}  // namespace Plot
