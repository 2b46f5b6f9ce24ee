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

JcampText jcampDx(const CurvePoints &curve, double mhz, const JcampHeader &header, JcampForm form)
{
    if (std::string error = checkCurve(curve, mhz, 2); !error.empty())
        return {{}, std::move(error)};
    const std::size_t n = curve.intensity.size();
    // From high Hz to low.
    const bool reversed = curve.lastHz > curve.firstHz;
    const double firstX = reversed ? curve.lastHz : curve.firstHz;
    const double lastX = reversed ? curve.firstHz : curve.lastHz;
    const auto yAt = [&](std::size_t i) { return curve.intensity[reversed ? n - 1 - i : i]; };
    const double deltaX = (lastX - firstX) / static_cast<double>(n - 1);

    const double xFactor = std::pow(10.0, std::floor(std::log10(std::fabs(deltaX) / 1000.0)));
    if (!(xFactor > 0) || !std::isfinite(xFactor) ||
        !(std::max(std::fabs(firstX), std::fabs(lastX)) / xFactor < kMaxWholeX))
        return {{}, "the curve's points lie too close together for their frequency to be written"};
    double largest = 0;
    for (const double y : curve.intensity)
        largest = std::max(largest, std::fabs(y));
    const double yFactor = largest > 0 ? largest / kYSteps : 1.0;
    if (!(yFactor > 0) || !std::isfinite(yFactor))
        return {{}, "the curve's intensities are too small to be written"};
    std::vector<std::int64_t> y(n);
    for (std::size_t i = 0; i < n; ++i)
        y[i] = std::llround(yAt(i) / yFactor);
    const auto [minY, maxY] = std::minmax_element(y.begin(), y.end());
    const auto wholeX = [&](std::size_t i) {
        const double x = i + 1 == n ? lastX : firstX + deltaX * static_cast<double>(i);
        return static_cast<std::int64_t>(std::llround(x / xFactor));
    };

    std::string out;
    out.reserve(1024 + n * (form == JcampForm::Compressed ? 4 : 12));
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
    {
        std::string reference = "INTERNAL, TMS, 1, ";
        appendDouble(reference, firstX / mhz);
        appendRecord(out, ".SHIFT REFERENCE", reference);
    }
    appendRecord(out, "XUNITS", "HZ");
    appendRecord(out, "YUNITS", "ARBITRARY UNITS");
    appendNumberRecord(out, "FIRSTX", firstX);
    appendNumberRecord(out, "LASTX", lastX);
    appendNumberRecord(out, "DELTAX", deltaX);
    appendNumberRecord(out, "XFACTOR", xFactor);
    appendNumberRecord(out, "YFACTOR", yFactor);
    appendNumberRecord(out, "FIRSTY", static_cast<double>(y[0]) * yFactor);
    appendNumberRecord(out, "MAXY", static_cast<double>(*maxY) * yFactor);
    appendNumberRecord(out, "MINY", static_cast<double>(*minY) * yFactor);
    out += "##NPOINTS=";
    appendInteger(out, static_cast<std::int64_t>(n));
    out += "\n##XYDATA=(X++(Y..Y))\n";

    std::string line;
    std::string token;
    if (form == JcampForm::Plain) {
        for (std::size_t i = 0; i < n;) {
            line.clear();
            appendInteger(line, wholeX(i));
            do {
                token.assign(1, ' ');
                appendInteger(token, y[i]);
                if (line.size() + token.size() > kMaxLine)
                    break;
                line += token;
                ++i;
            } while (i < n);
            out += line;
            out += '\n';
        }
    } else {
        // Each line opens with a value (SQZ), then differences (DIF) with
        // repeat counts (DUP). After a line that ends in a difference, the
        // next one opens with that line's last point again: the Y check.
        bool check = false;
        for (std::size_t i = 0; i < n;) {
            line.clear();
            const std::size_t opening = check ? i - 1 : i;
            appendInteger(line, wholeX(opening));
            appendSqz(line, y[opening]);
            if (!check)
                ++i;
            bool endsInDifference = false;
            while (i < n) {
                const std::int64_t difference = y[i] - y[i - 1];
                std::size_t run = 1;
                while (i + run < n && y[i + run] - y[i + run - 1] == difference)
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
            check = endsInDifference;
            out += line;
            out += '\n';
        }
    }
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
