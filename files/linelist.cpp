#include "files/linelist.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "files/jsontext.h"
#include "files/numbertext.h"
#include "simulation/systems.h"

namespace Files {
namespace {

std::int64_t lineCount(const Module1::LineList &lines) { return std::clamp<std::int64_t>(lines.N, 0, Module1::kMaxLines); }

}  // namespace

QByteArray lineListCsv(const Module1::LineList &lines, std::int64_t mhz, const Module1::ExactSpectrum *exact,
                       const Measured::Spectrum *measured)
{
    std::string out = "model,line,hz,ppm,intensity\n";
    for (std::int64_t i = 1; i <= lineCount(lines); ++i) {
        const float hz = lines.x[static_cast<std::size_t>(i)];
        out += kClosedModel;
        out += ',' + integerText(i) + ',' + floatText(hz) + ',' + floatText(ppmOf(hz, mhz)) + ',' +
               floatText(lines.y[static_cast<std::size_t>(i)]) + '\n';
    }
    if (exact) {
        std::int64_t i = 0;
        for (const Module1::Transition &line : exact->lines)
            out += std::string(kExactModel) + ',' + integerText(++i) + ',' + doubleText(line.hz) + ',' +
                   doubleText(line.ppm) + ',' + doubleText(line.intensity) + '\n';
    }
    if (measured) {
        const std::size_t points = std::min(measured->ppm.size(), measured->intensity.size());
        const double observe = measured->observeMHz > 0 ? measured->observeMHz : std::nan("");
        for (std::size_t i = 0; i < points; ++i)
            out += std::string(kMeasuredModel) + ',' + integerText(static_cast<std::int64_t>(i) + 1) + ',' +
                   doubleText(measured->ppm[i] * observe) + ',' + doubleText(measured->ppm[i]) + ',' +
                   doubleText(measured->intensity[i]) + '\n';
    }
    return QByteArray::fromStdString(out);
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
    if (exact) {
        out += ",\n  \"exact\": [";
        for (std::size_t i = 0; i < exact->lines.size(); ++i) {
            const Module1::Transition &line = exact->lines[i];
            out += i == 0 ? "\n" : ",\n";
            out += "    {\"line\": " + integerText(static_cast<std::int64_t>(i) + 1) + ", \"hz\": " + jsonDouble(line.hz) +
                   ", \"ppm\": " + jsonDouble(line.ppm) + ", \"intensity\": " + jsonDouble(line.intensity) +
                   ", \"upper\": " + integerText(line.upper) + ", \"lower\": " + integerText(line.lower) + '}';
        }
        out += exact->lines.empty() ? "]" : "\n  ]";
        out += ",\n  \"levels\": [";
        for (std::size_t i = 0; i < exact->levels.size(); ++i) {
            const Module1::EnergyLevel &level = exact->levels[i];
            out += i == 0 ? "\n" : ",\n";
            out += "    {\"level\": " + integerText(static_cast<std::int64_t>(i)) + ", \"energy\": " +
                   jsonDouble(level.energy) + ", \"m\": " + jsonDouble(level.m) + ", \"label\": \"" + level.label + "\"}";
        }
        out += exact->levels.empty() ? "]" : "\n  ]";
    }
    out += "\n}\n";
    return QByteArray::fromStdString(out);
}

}  // namespace Files
