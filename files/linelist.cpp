#include "files/linelist.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "files/jsontext.h"
#include "files/numbertext.h"
#include "simulation/systems.h"

namespace Files {
namespace {

std::int64_t lineCount(const Module1::LineList &lines) { return std::clamp<std::int64_t>(lines.N, 0, 20); }

}  // namespace

QByteArray lineListCsv(const Module1::LineList &lines, std::int64_t mhz)
{
    std::string out = "model,line,hz,ppm,intensity\n";
    for (std::int64_t i = 1; i <= lineCount(lines); ++i) {
        const float hz = lines.x[static_cast<std::size_t>(i)];
        out += kClosedModel;
        out += ',' + integerText(i) + ',' + floatText(hz) + ',' + floatText(ppmOf(hz, mhz)) + ',' +
               floatText(lines.y[static_cast<std::size_t>(i)]) + '\n';
    }
    return QByteArray::fromStdString(out);
}

QByteArray lineListJson(Module1::SpinSystem system, const Module1::Parameters &parameters,
                        const Module1::LineList &lines)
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
    out += lineCount(lines) > 0 ? "\n  ]\n}\n" : "]\n}\n";
    return QByteArray::fromStdString(out);
}

}  // namespace Files
