#include "measured/asdf.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include "measured/textscan.h"

namespace Measured::detail {

namespace {

// What a character of a data line is. SQZ gives the sign and first digit of
// an ordinate, DIF those of a difference from the previous ordinate, DUP the
// first digit of a repeat count.
enum class Kind : std::uint8_t { Invalid, Separator, Affn, Sqz, Dif, Dup, Missing };

struct CharInfo {
    Kind kind = Kind::Invalid;
    std::int8_t digit = 0;  // SQZ and DIF: -9 to 9; DUP: 1 to 9
};

constexpr std::array<CharInfo, 256> makeTable()
{
    std::array<CharInfo, 256> table{};
    for (const char c : {' ', '\t', ',', '\f', '\v'})
        table[static_cast<unsigned char>(c)] = {Kind::Separator, 0};
    for (const char c : {'+', '-', '.', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'})
        table[static_cast<unsigned char>(c)] = {Kind::Affn, 0};
    table['?'] = {Kind::Missing, 0};
    table['@'] = {Kind::Sqz, 0};
    table['%'] = {Kind::Dif, 0};
    for (int d = 1; d <= 9; ++d) {
        table[static_cast<unsigned char>('A' + d - 1)] = {Kind::Sqz, static_cast<std::int8_t>(d)};
        table[static_cast<unsigned char>('a' + d - 1)] = {Kind::Sqz, static_cast<std::int8_t>(-d)};
        table[static_cast<unsigned char>('J' + d - 1)] = {Kind::Dif, static_cast<std::int8_t>(d)};
        table[static_cast<unsigned char>('j' + d - 1)] = {Kind::Dif, static_cast<std::int8_t>(-d)};
    }
    for (int d = 1; d <= 8; ++d)
        table[static_cast<unsigned char>('S' + d - 1)] = {Kind::Dup, static_cast<std::int8_t>(d)};
    table['s'] = {Kind::Dup, 9};
    return table;
}

constexpr std::array<CharInfo, 256> kChars = makeTable();

constexpr std::uint64_t kCountCap = std::uint64_t{1} << 62;
// 18 decimal digits always fit in 63 bits.
constexpr int kMaxDigits = 18;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::uint64_t saturatingAdd(std::uint64_t a, std::uint64_t b) { return (b >= kCountCap - a) ? kCountCap : a + b; }

// An AFFN number at s[pos]: [sign] digits [. digits] [E [sign] digits]. An
// exponent letter is taken as such only when a sign or a decimal point makes
// it one: right after an integer, "E5" is the SQZ ordinate +55.
bool readAffn(std::string_view s, std::size_t &pos, double &value)
{
    const std::size_t n = s.size();
    std::size_t i = pos;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    bool point = false;
    while (i < n && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == '.') {
        point = true;
        ++i;
        while (i < n && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        const bool sign = j < n && (s[j] == '+' || s[j] == '-');
        if (sign)
            ++j;
        if (j < n && isDigit(s[j]) && (sign || point)) {
            i = j;
            while (i < n && isDigit(s[i]))
                ++i;
        }
    }
    const char *begin = s.data() + pos + (s[pos] == '+' ? 1 : 0);
    const char *end = s.data() + i;
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return false;
    pos = i;
    return true;
}

bool sameOrdinate(double a, double b)
{
    if (a == b)
        return true;
    // Integers (all ASDF values are) must match exactly; sums of decimal AFFN
    // values may differ in their last bits.
    if (std::floor(a) == a && std::floor(b) == b)
        return false;
    return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

class Decoder {
public:
    Decoder(std::size_t expected, const XAxis &axis, std::size_t bodyBytes) : expected_(expected), axis_(axis)
    {
        // A header may promise more points than the bytes could hold; each
        // point needs at least one byte unless DUP repeats it.
        out_.values.reserve(std::min(expected, bodyBytes + 1));
    }

    bool line(std::string_view text, std::size_t number);
    Ordinates take() { return std::move(out_); }

private:
    enum class Last : std::uint8_t { None, Value, Difference };

    bool fail(std::size_t number, std::string_view what)
    {
        out_.error = "the data line " + std::to_string(number) + " " + std::string(what);
        return false;
    }
    bool badCharacter(std::size_t number, char c);
    bool checkX(double x) const;
    void append(double value)
    {
        if (out_.values.size() < expected_)
            out_.values.push_back(value);
        out_.count = saturatingAdd(out_.count, 1);
    }
    bool value(double v, std::size_t number);
    bool difference(double d, std::size_t number);
    bool repeat(std::uint64_t times, std::size_t number);

    std::size_t expected_;
    XAxis axis_;
    Ordinates out_;
    double last_ = 0;  // the last ordinate
    double lastDifference_ = 0;
    bool haveLast_ = false;
    bool checkPending_ = false;  // the line's first ordinate repeats the previous line's last
    bool endedInDifference_ = false;
    Last lastToken_ = Last::None;  // in the current line, for DUP
    bool afterRepeat_ = false;
};

bool Decoder::badCharacter(std::size_t number, char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7f)
        return fail(number, std::string("holds the character '") + c + "', which no encoding allows");
    static const char hex[] = "0123456789ABCDEF";
    return fail(number,
                std::string("holds the byte 0x") + hex[byte >> 4] + hex[byte & 15] + ", which no encoding allows");
}

bool Decoder::checkX(double x) const
{
    // The X value names the abscissa of the line's first ordinate, which is
    // the repeated one when the line opens with a Y check.
    const std::uint64_t index = checkPending_ ? out_.count - 1 : out_.count;
    const double expected = axis_.first + axis_.step * static_cast<double>(index);
    const double given = x * axis_.factor;
    // Writers round X to their factor's unit; a lost or doubled line moves it
    // by a whole line's worth of points.
    const double tolerance =
        std::fabs(axis_.step) + std::fabs(axis_.factor) + 1e-9 * std::max(std::fabs(expected), std::fabs(given));
    return std::fabs(given - expected) <= tolerance;
}

bool Decoder::value(double v, std::size_t number)
{
    if (checkPending_) {
        if (!sameOrdinate(v, last_))
            return fail(number, "fails its Y check");
        checkPending_ = false;
    } else {
        append(v);
    }
    last_ = v;
    haveLast_ = true;
    lastToken_ = Last::Value;
    afterRepeat_ = false;
    return true;
}

bool Decoder::difference(double d, std::size_t number)
{
    if (checkPending_)
        return fail(number, "fails its Y check");
    if (!haveLast_)
        return fail(number, "is damaged: a difference (DIF) with no value before it");
    last_ += d;
    if (!std::isfinite(last_))
        return fail(number, "holds a value too large to represent");
    append(last_);
    lastDifference_ = d;
    lastToken_ = Last::Difference;
    afterRepeat_ = false;
    return true;
}

bool Decoder::repeat(std::uint64_t times, std::size_t number)
{
    if (lastToken_ == Last::None)
        return fail(number, "is damaged: a repeat count (DUP) with no value before it");
    if (afterRepeat_)
        return fail(number, "is damaged: a repeat count (DUP) follows another");
    if (times == 0)
        return fail(number, "is damaged: a repeat count (DUP) of zero");
    afterRepeat_ = true;
    const std::uint64_t more = times - 1;
    // Only what is stored is computed one by one; the rest is counted, so a
    // huge count costs no time (the table then holds too many points anyway).
    const std::uint64_t room = expected_ - out_.values.size();
    const std::uint64_t stored = std::min(more, room);
    for (std::uint64_t k = 0; k < stored; ++k) {
        if (lastToken_ == Last::Difference)
            last_ += lastDifference_;
        out_.values.push_back(last_);
    }
    if (lastToken_ == Last::Difference && more > stored)
        last_ += lastDifference_ * static_cast<double>(more - stored);
    if (!std::isfinite(last_))
        return fail(number, "holds a value too large to represent");
    out_.count = saturatingAdd(out_.count, more);
    return true;
}

bool Decoder::line(std::string_view raw, std::size_t number)
{
    const std::string_view text = trim(withoutComment(raw));
    if (text.empty())
        return true;
    std::size_t pos = 0;
    double x = 0;
    if (kChars[static_cast<unsigned char>(text[0])].kind != Kind::Affn || !readAffn(text, pos, x))
        return fail(number, "does not begin with its X value");
    checkPending_ = endedInDifference_;
    if (!checkX(x))
        return fail(number, "fails its X check");
    lastToken_ = Last::None;
    afterRepeat_ = false;

    const std::size_t n = text.size();
    while (pos < n) {
        const char c = text[pos];
        const CharInfo info = kChars[static_cast<unsigned char>(c)];
        switch (info.kind) {
            case Kind::Separator:
                ++pos;
                break;
            case Kind::Affn: {
                double v = 0;
                if (!readAffn(text, pos, v) || (pos < n && text[pos] == '.'))
                    return fail(number, "holds a number that cannot be read");
                if (!value(v, number))
                    return false;
                break;
            }
            case Kind::Sqz:
            case Kind::Dif:
            case Kind::Dup: {
                std::uint64_t magnitude = static_cast<std::uint64_t>(info.digit < 0 ? -info.digit : info.digit);
                int digits = 1;
                ++pos;
                while (pos < n && isDigit(text[pos])) {
                    if (++digits > kMaxDigits)
                        return fail(number, "holds a number too long to read");
                    magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[pos] - '0');
                    ++pos;
                }
                if (pos < n && text[pos] == '.')
                    return fail(number, "is damaged: a decimal point in a compressed (ASDF) value");
                const double signedValue =
                    info.digit < 0 ? -static_cast<double>(magnitude) : static_cast<double>(magnitude);
                const bool ok = info.kind == Kind::Sqz   ? value(signedValue, number)
                                : info.kind == Kind::Dif ? difference(signedValue, number)
                                                         : repeat(magnitude, number);
                if (!ok)
                    return false;
                break;
            }
            case Kind::Missing:
                return fail(number, "has a missing value (?)");
            case Kind::Invalid:
                return badCharacter(number, c);
        }
    }
    if (checkPending_)
        return fail(number, "fails its Y check");
    if (lastToken_ != Last::None)
        endedInDifference_ = lastToken_ == Last::Difference;
    return true;
}

}  // namespace

Ordinates decodeTable(std::string_view body, std::size_t firstLine, std::size_t expected, const XAxis &axis)
{
    Decoder decoder(expected, axis, body.size());
    LineCursor lines(body, firstLine);
    Line line;
    while (lines.next(line)) {
        if (!decoder.line(line.text, line.number))
            break;
    }
    return decoder.take();
}

}  // namespace Measured::detail
