#include "files/jcampdx.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Files {

namespace {

constexpr std::size_t kMaxLine = 80;
// Y is written in whole units of the largest |intensity| / kYSteps.
constexpr double kYSteps = 1e9;
// Whole X values stay below 2^53, where doubles still count every unit.
constexpr double kMaxWholeX = 9e15;

void appendDouble(std::string &out, double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendInteger(std::string &out, std::int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// An ASDF token: the sign and first digit of value as one letter of the
// form (SQZ '@', 'A'..'I', 'a'..'i'; DIF '%', 'J'..'R', 'j'..'r'), then the
// other digits.
void appendAsdf(std::string &out, std::int64_t value, char zero, char positive, char negative)
{
    char digits[24];
    const std::uint64_t magnitude =
        value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const int first = digits[0] - '0';
    if (first == 0)
        out += zero;
    else
        out += static_cast<char>((value < 0 ? negative : positive) + first - 1);
    out.append(digits + 1, end);
}

void appendSqz(std::string &out, std::int64_t value) { appendAsdf(out, value, '@', 'A', 'a'); }
void appendDif(std::string &out, std::int64_t value) { appendAsdf(out, value, '%', 'J', 'j'); }

// A repeat count (DUP, count >= 2): 'S'..'Z' for 1..8, 's' for 9 first.
void appendDup(std::string &out, std::int64_t count)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    const int first = digits[0] - '0';
    out += first == 9 ? 's' : static_cast<char>('S' + first - 1);
    out.append(digits + 1, end);
}

// The text of a header value: control characters as spaces, cut (at a
// character boundary of UTF-8) to room bytes.
std::string headerText(std::string_view text, std::size_t room)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out += byte < 0x20 || byte == 0x7f ? ' ' : c;
    }
    if (out.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xc0) == 0x80)
            --cut;
        out.resize(cut);
    }
    // "$$" begins a comment: the rest would not be read.
    for (std::size_t at = out.find("$$"); at != std::string::npos; at = out.find("$$", at))
        out[at + 1] = ' ';
    return out;
}

void appendRecord(std::string &out, std::string_view label, std::string_view value)
{
    out += "##";
    out += label;
    out += '=';
    out += headerText(value, kMaxLine - 3 - label.size());
    out += '\n';
}

void appendNumberRecord(std::string &out, std::string_view label, double value)
{
    out += "##";
    out += label;
    out += '=';
    appendDouble(out, value);
    out += '\n';
}

std::string checkCurve(const CurvePoints &curve, double mhz, std::size_t fewest)
{
    const std::size_t n = curve.intensity.size();
    if (n < fewest)
        return fewest > 1 ? "a JCAMP-DX spectrum needs at least two points" : "the curve has no points";
    if (n > kMaxJcampPoints)
        return "the curve has more points than a spectrum file may hold";
    if (!std::isfinite(curve.firstHz) || !std::isfinite(curve.lastHz) || !std::isfinite(curve.lastHz - curve.firstHz))
        return "the curve's frequency range is not finite";
    if (n > 1 && curve.firstHz == curve.lastHz)
        return "the curve's frequency range has no width";
    if (!std::isfinite(mhz) || !(mhz > 0))
        return "the spectrometer frequency must be above 0 MHz";
    for (const double y : curve.intensity)
        if (!std::isfinite(y))
            return "the curve holds an intensity that is not finite";
    return {};
}

// The Hz of point i of n from first to last.
double hzAt(const CurvePoints &curve, std::size_t i, std::size_t n)
{
    if (i + 1 == n)
        return curve.lastHz;
    return curve.firstHz + (curve.lastHz - curve.firstHz) * static_cast<double>(i) / static_cast<double>(n - 1);
}

}  // namespace

namespace {

// The curve as whole numbers on the file's scales, from high Hz to low.
struct Scaled {
    double firstX = 0;
    double lastX = 0;
    double deltaX = 0;
    double xFactor = 0;
    double yFactor = 0;
    std::vector<std::int64_t> y;

    std::int64_t wholeX(std::size_t i) const
    {
        const double x = i + 1 == y.size() ? lastX : firstX + deltaX * static_cast<double>(i);
        return static_cast<std::int64_t>(std::llround(x / xFactor));
    }
};

// The scaled curve, or why it cannot be written.
std::string scale(const CurvePoints &curve, Scaled &scaled)
{
    const std::size_t n = curve.intensity.size();
    const bool reversed = curve.lastHz > curve.firstHz;
    scaled.firstX = reversed ? curve.lastHz : curve.firstHz;
    scaled.lastX = reversed ? curve.firstHz : curve.lastHz;
    scaled.deltaX = (scaled.lastX - scaled.firstX) / static_cast<double>(n - 1);
    scaled.xFactor = std::pow(10.0, std::floor(std::log10(std::fabs(scaled.deltaX) / 1000.0)));
    if (!(scaled.xFactor > 0) || !std::isfinite(scaled.xFactor) ||
        !(std::max(std::fabs(scaled.firstX), std::fabs(scaled.lastX)) / scaled.xFactor < kMaxWholeX))
        return "the curve's points lie too close together for their frequency to be written";
    double largest = 0;
    for (const double y : curve.intensity)
        largest = std::max(largest, std::fabs(y));
    scaled.yFactor = largest > 0 ? largest / kYSteps : 1.0;
    if (!(scaled.yFactor > 0) || !std::isfinite(scaled.yFactor))
        return "the curve's intensities are too small to be written";
    scaled.y.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        scaled.y[i] = std::llround(curve.intensity[reversed ? n - 1 - i : i] / scaled.yFactor);
    return {};
}

void appendHeader(std::string &out, const Scaled &scaled, double mhz, const JcampHeader &header)
{
    const auto [minY, maxY] = std::minmax_element(scaled.y.begin(), scaled.y.end());
    appendRecord(out, "TITLE", header.title);
    appendRecord(out, "JCAMP-DX", "5.01");
    appendRecord(out, "DATA TYPE", "NMR SPECTRUM");
    appendRecord(out, "DATA CLASS", "XYDATA");
    appendRecord(out, "ORIGIN", header.origin);
    appendRecord(out, "OWNER", header.owner);
    if (!header.date.empty())
        appendRecord(out, "LONG DATE", header.date);
    appendNumberRecord(out, ".OBSERVE FREQUENCY", mhz);
    appendRecord(out, ".OBSERVE NUCLEUS", "^1H");
    std::string reference = "INTERNAL, TMS, 1, ";
    appendDouble(reference, scaled.firstX / mhz);
    appendRecord(out, ".SHIFT REFERENCE", reference);
    appendRecord(out, "XUNITS", "HZ");
    appendRecord(out, "YUNITS", "ARBITRARY UNITS");
    appendNumberRecord(out, "FIRSTX", scaled.firstX);
    appendNumberRecord(out, "LASTX", scaled.lastX);
    appendNumberRecord(out, "DELTAX", scaled.deltaX);
    appendNumberRecord(out, "XFACTOR", scaled.xFactor);
    appendNumberRecord(out, "YFACTOR", scaled.yFactor);
    appendNumberRecord(out, "FIRSTY", static_cast<double>(scaled.y[0]) * scaled.yFactor);
    appendNumberRecord(out, "MAXY", static_cast<double>(*maxY) * scaled.yFactor);
    appendNumberRecord(out, "MINY", static_cast<double>(*minY) * scaled.yFactor);
    out += "##NPOINTS=";
    appendInteger(out, static_cast<std::int64_t>(scaled.y.size()));
    out += "\n##XYDATA=(X++(Y..Y))\n";
}

// The values as plain numbers, as many on a line as fit.
void appendPlainData(std::string &out, const Scaled &scaled)
{
    const std::size_t n = scaled.y.size();
    std::string line;
    std::string token;
    for (std::size_t i = 0; i < n;) {
        line.clear();
        appendInteger(line, scaled.wholeX(i));
        do {
            token.assign(1, ' ');
            appendInteger(token, scaled.y[i]);
            if (line.size() + token.size() > kMaxLine)
                break;
            line += token;
            ++i;
        } while (i < n);
        out += line;
        out += '\n';
    }
}

// The differences from point i on that fit on line (DIF), runs of equal
// differences with repeat counts (DUP); i moves past them. Whether the line
// ends in a difference.
bool appendDifferences(std::string &line, const std::vector<std::int64_t> &y, std::size_t &i)
{
    std::string token;
    bool endsInDifference = false;
    while (i < y.size()) {
        const std::int64_t difference = y[i] - y[i - 1];
        std::size_t run = 1;
        while (i + run < y.size() && y[i + run] - y[i + run - 1] == difference)
            ++run;
        token.clear();
        appendDif(token, difference);
        if (line.size() + token.size() > kMaxLine)
            break;
        // As many of the run as the line has room for.
        std::size_t taken = run;
        while (taken >= 2) {
            std::string dup;
            appendDup(dup, static_cast<std::int64_t>(taken));
            if (line.size() + token.size() + dup.size() <= kMaxLine) {
                token += dup;
                break;
            }
            taken = taken > 10 ? taken / 10 : 1;
        }
        line += token;
        i += taken;
        endsInDifference = true;
    }
    return endsInDifference;
}

// Each line opens with a value (SQZ), then differences. After a line that
// ends in a difference, the next one opens with that line's last point
// again: the Y check.
void appendCompressedData(std::string &out, const Scaled &scaled)
{
    std::string line;
    bool check = false;
    for (std::size_t i = 0; i < scaled.y.size();) {
        line.clear();
        const std::size_t opening = check ? i - 1 : i;
        appendInteger(line, scaled.wholeX(opening));
        appendSqz(line, scaled.y[opening]);
        if (!check)
            ++i;
        check = appendDifferences(line, scaled.y, i);
        out += line;
        out += '\n';
    }
}

}  // namespace

JcampText jcampDx(const CurvePoints &curve, double mhz, const JcampHeader &header, JcampForm form)
{
    if (std::string error = checkCurve(curve, mhz, 2); !error.empty())
        return {{}, std::move(error)};
    Scaled scaled;
    if (std::string error = scale(curve, scaled); !error.empty())
        return {{}, std::move(error)};
    std::string out;
    out.reserve(1024 + scaled.y.size() * (form == JcampForm::Compressed ? 4 : 12));
    appendHeader(out, scaled, mhz, header);
    if (form == JcampForm::Plain)
        appendPlainData(out, scaled);
    else
        appendCompressedData(out, scaled);
    out += "##END=\n";
    return {std::move(out), {}};
}

bool writeCurveCsv(std::ostream &out, const CurvePoints &curve, double mhz)
{
    if (!checkCurve(curve, mhz, 1).empty())
        return false;
    const std::size_t n = curve.intensity.size();
    constexpr std::size_t kBuffer = std::size_t{1} << 16;
    // Three shortest doubles (at most 24 characters each) and the separators.
    constexpr std::size_t kRow = 3 * 25 + 3;
    std::vector<char> buffer(kBuffer);
    std::size_t used = 0;
    const auto flush = [&] {
        out.write(buffer.data(), static_cast<std::streamsize>(used));
        used = 0;
    };
    const auto put = [&](double value, char after) {
        char *const begin = buffer.data() + used;
        char *const end = std::to_chars(begin, buffer.data() + kBuffer, value).ptr;
        *end = after;
        used += static_cast<std::size_t>(end - begin) + 1;
    };
    constexpr std::string_view header = "ppm,hz,intensity\n";
    std::copy(header.begin(), header.end(), buffer.data());
    used = header.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (kBuffer - used < kRow)
            flush();
        const double hz = hzAt(curve, i, n);
        put(hz / mhz, ',');
        put(hz, ',');
        put(curve.intensity[i], '\n');
    }
    flush();
    return static_cast<bool>(out);
}

}  // namespace Files
