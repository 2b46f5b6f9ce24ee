/*
 * Writes a computed line list as CSV or JSON. CSV rows pass through TextBuffer, which fills a 64
 * KiB array and hands it whole to a sink: either appending to a QByteArray or writing to a
 * QIODevice. Rows come in three blocks, closed-form lines, exact transitions, then measured
 * points, each numbered from 1 under its model name. JSON is built as one std::string in fixed key
 * order, with the exact spectrum's lines and levels following the closed-form lines.
 */
#include "files/linelist.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include <QCoreApplication>
#include <QIODevice>

#include "files/customsystem.h"
#include "files/jsontext.h"
#include "files/numbertext.h"
#include "simulation/poplename.h"
#include "simulation/systems.h"

namespace Files {
namespace {

// Lines are read from index 1 to N; a negative N gives no lines and an N above kMaxLines is held
// to it.
std::int64_t lineCount(const Module1::LineList &lines) { return std::clamp<std::int64_t>(lines.N, 0, Module1::kMaxLines); }

// Text gathered in a fixed buffer and handed on whole buffers at a time.
class TextBuffer {
public:
    using Sink = std::function<bool(const char *data, std::size_t size)>;
    explicit TextBuffer(Sink sink) : sink_(std::move(sink)) {}

    // Room for a row of up to kRowBytes; false once the sink has failed.
    bool makeRoom() { return used_ + kRowBytes <= buffer_.size() || flush(); }
    bool flush()
    {
        // Once a write fails, the sink is not called again and each later buffer is dropped, so
        // the result stays false.
        ok_ = ok_ && (used_ == 0 || sink_(buffer_.data(), used_));
        used_ = 0;
        return ok_;
    }
    void text(std::string_view text)
    {
        // Nothing checks room here: callers call makeRoom() before each row.
        std::memcpy(buffer_.data() + used_, text.data(), text.size());
        used_ += text.size();
    }
    void put(char c) { buffer_[used_++] = c; }
    template <class Number>
    void number(Number value)
    {
        // As floatText() and doubleText(): every NaN is "nan".
        if constexpr (std::is_floating_point_v<Number>) {
            // to_chars could write "-nan" for a NaN with its sign bit set; both signs become
            // "nan".
            if (std::isnan(value))
                return text("nan");
        }
        char *const at = buffer_.data() + used_;
        used_ = static_cast<std::size_t>(std::to_chars(at, at + kNumberBytes, value).ptr - buffer_.data());
    }

    // A row: a model's name, then numbers separated by commas.
    static constexpr std::size_t kNumberBytes = 32;  // the longest shortest double is 24
    // 16 bytes for the model name and the newline, then four numbers (line, hz, ppm, intensity),
    // each after a comma.
    static constexpr std::size_t kRowBytes = 16 + 4 * (kNumberBytes + 1);

private:
    Sink sink_;
    std::array<char, std::size_t{1} << 16> buffer_{};
    std::size_t used_ = 0;
    bool ok_ = true;
};

template <class Number>
bool csvRow(TextBuffer &out, std::string_view model, std::int64_t line, Number hz, Number ppm, Number intensity)
{
    if (!out.makeRoom())
        return false;
    out.text(model);
    out.put(',');
    out.number(line);
    // hz, ppm and intensity share the row's Number type, float for closed-form lines and the
    // Transition's types for exact ones; the line number is always an integer.
    for (const Number value : {hz, ppm, intensity}) {
        out.put(',');
        out.number(value);
    }
    out.put('\n');
    return true;
}

bool csvRows(TextBuffer &out, const Module1::LineList &lines, std::int64_t mhz, const Module1::ExactSpectrum *exact,
             const Measured::Spectrum *measured)
{
    out.text("model,line,hz,ppm,intensity\n");
    for (std::int64_t i = 1; i <= lineCount(lines); ++i) {
        const float hz = lines.x[static_cast<std::size_t>(i)];
        if (!csvRow(out, kClosedModel, i, hz, ppmOf(hz, mhz), lines.y[static_cast<std::size_t>(i)]))
            return false;
    }
    // Exact rows are numbered in their own sequence from 1, apart from the closed-form lines.
    std::int64_t row = 0;
    if (exact)
        for (const Module1::Transition &line : exact->lines)
            if (!csvRow(out, kExactModel, ++row, line.hz, line.ppm, line.intensity))
                return false;
    if (measured) {
        // With ppm and intensity of unequal length, only the pairs both hold are written.
        const std::size_t points = std::min(measured->ppm.size(), measured->intensity.size());
        // With no observe frequency above 0, hz becomes NaN and prints as "nan" rather than a
        // value from a made-up frequency.
        const double observe = measured->observeMHz > 0 ? measured->observeMHz : std::nan("");
        for (std::size_t i = 0; i < points; ++i)
            if (!csvRow(out, kMeasuredModel, static_cast<std::int64_t>(i) + 1, measured->ppm[i] * observe,
                        measured->ppm[i], measured->intensity[i]))
                return false;
    }
    // Writes the last partial buffer; false when this or any earlier write failed.
    return out.flush();
}

// The "exact" and "levels" entries of the exact spectrum, each after ",\n";
// a level's "degeneracy" where asked for.
std::string exactJson(const Module1::ExactSpectrum &exact, bool withDegeneracy)
{
    // Each entry begins with ",\n" so that it can follow the "lines" array directly.
    std::string out = ",\n  \"exact\": [";
    for (std::size_t i = 0; i < exact.lines.size(); ++i) {
        const Module1::Transition &line = exact.lines[i];
        out += i == 0 ? "\n" : ",\n";
        out += "    {\"line\": " + integerText(static_cast<std::int64_t>(i) + 1) + ", \"hz\": " + jsonDouble(line.hz) +
               ", \"ppm\": " + jsonDouble(line.ppm) + ", \"intensity\": " + jsonDouble(line.intensity) +
               ", \"upper\": " + integerText(line.upper) + ", \"lower\": " + integerText(line.lower) + '}';
    }
    // An empty array closes as "[]"; otherwise the closing bracket gets a line of its own.
    out += exact.lines.empty() ? "]" : "\n  ]";
    out += ",\n  \"levels\": [";
    for (std::size_t i = 0; i < exact.levels.size(); ++i) {
        const Module1::EnergyLevel &level = exact.levels[i];
        out += i == 0 ? "\n" : ",\n";
        // Levels are numbered from 0, whereas lines are numbered from 1.
        out += "    {\"level\": " + integerText(static_cast<std::int64_t>(i)) +
               ", \"energy\": " + jsonDouble(level.energy) + ", \"m\": " + jsonDouble(level.m) + ", \"label\": \"" +
               level.label + "\"";
        out += withDegeneracy ? ", \"degeneracy\": " + integerText(level.degeneracy) + "}" : std::string("}");
    }
    out += exact.levels.empty() ? "]" : "\n  ]";
    return out;
}

}  // namespace

QByteArray lineListCsv(const Module1::LineList &lines, std::int64_t mhz, const Module1::ExactSpectrum *exact,
                       const Measured::Spectrum *measured)
{
    QByteArray text;
    TextBuffer out([&text](const char *data, std::size_t size) {
        text.append(data, static_cast<qsizetype>(size));
        return true;
    });
    // The result of csvRows is not used because this sink never fails.
    csvRows(out, lines, mhz, exact, measured);
    return text;
}

QString writeLineListCsv(QIODevice &device, const Module1::LineList &lines, std::int64_t mhz,
                         const Module1::ExactSpectrum *exact, const Measured::Spectrum *measured)
{
    TextBuffer out([&device](const char *data, std::size_t size) {
        return device.write(data, static_cast<qint64>(size)) == static_cast<qint64>(size);
    });
    if (csvRows(out, lines, mhz, exact, measured))
        return {};
    // A device that fails without an error string still yields a sentence.
    return device.errorString().isEmpty() ? QCoreApplication::translate("Files", "The file could not be written.") : device.errorString();
}

QByteArray lineListJson(Module1::SpinSystem system, const Module1::Parameters &parameters,
                        const Module1::LineList &lines, const Module1::ExactSpectrum *exact)
{
    std::string out = "{\n  \"system\": " + jsonString(Module1::systemInfo(system).name) + ",\n";
    out += "  \"parameters\": " + jsonParameters(parameters) + ",\n";
    out += "  \"lines\": [";
    for (std::int64_t i = 1; i <= lineCount(lines); ++i) {
        const float hz = lines.x[static_cast<std::size_t>(i)];
        out += i == 1 ? "\n" : ",\n";
        out += "    {\"line\": " + integerText(i) + ", \"hz\": " + jsonFloat(hz) +
               ", \"ppm\": " + jsonFloat(ppmOf(hz, parameters.MHZ)) +
               ", \"intensity\": " + jsonFloat(lines.y[static_cast<std::size_t>(i)]) + '}';
    }
    out += lineCount(lines) > 0 ? "\n  ]" : "]";
    if (exact)
        out += exactJson(*exact, false);
    out += "\n}\n";
    return QByteArray::fromStdString(out);
}

QByteArray customLineListJson(const Module1::SpinModel &model, std::int64_t mhz, const Module1::ExactSpectrum &exact)
{
    std::string out = "{\n  \"system\": " + jsonString(Module1::popleName(model).text) + ",\n";
    out += "  \"parameters\": {\"MHZ\": " + integerText(mhz) + "},\n";
    // customSystemJson writes "spins" and "couplings" joined by ",\n" and this indent, so both
    // line up with the other keys.
    out += "  " + customSystemJson(model, "  ") + ",\n";
    // A custom system has no closed-form lines; its lines are all in "exact", whose levels carry
    // their degeneracy.
    out += "  \"lines\": []";
    out += exactJson(exact, true);
    out += "\n}\n";
    return QByteArray::fromStdString(out);
}

}  // namespace Files
