#include "measured/asdf.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "measured/pages.h"
#include "measured/textscan.h"

namespace Measured::detail {

namespace {

// What a character of a data line is. SQZ gives the sign and first digit of
// an ordinate, DIF those of a difference from the previous ordinate, DUP the
// first digit of a repeat count.
enum class Kind : std::uint8_t { Invalid, Separator, Affn, Sqz, Dif, Dup, Missing, LineEnd, Comment };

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
    table['\n'] = {Kind::LineEnd, 0};
    table['\r'] = {Kind::LineEnd, 0};
    table['$'] = {Kind::Comment, 0};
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

bool isLineEnd(char c) { return c == '\n' || c == '\r'; }

// Past the line end at pos (CR LF is one), or pos itself at the end of s.
std::size_t pastLineEnd(std::string_view s, std::size_t pos)
{
    if (pos < s.size()) {
        if (s[pos] == '\r' && pos + 1 < s.size() && s[pos + 1] == '\n')
            ++pos;
        ++pos;
    }
    return pos;
}

// The line end (or the end of s) at or after pos.
std::size_t lineEndFrom(std::string_view s, std::size_t pos)
{
    while (pos < s.size() && !isLineEnd(s[pos]))
        ++pos;
    return pos;
}

// A "$$" comment begins at pos.
bool commentAt(std::string_view s, std::size_t pos) { return s[pos] == '$' && pos + 1 < s.size() && s[pos + 1] == '$'; }

std::uint64_t saturatingAdd(std::uint64_t a, std::uint64_t b) { return (b >= kCountCap - a) ? kCountCap : a + b; }

constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// How many of the eight bytes of w, in their order in memory (little
// endian), are decimal digits before the first that is not.
int leadingDigits(std::uint64_t w)
{
    const std::uint64_t high = (w & 0xF0F0F0F0F0F0F0F0u) ^ 0x3030303030303030u;  // 0 where 0x3_
    const std::uint64_t low =
        ((w & 0x0F0F0F0F0F0F0F0Fu) + 0x0606060606060606u) & 0x1010101010101010u;  // 0 where _0.._9
    const std::uint64_t other = high | low;                                       // a byte not 0 where it is no digit
    const std::uint64_t marks = (((other & 0x7F7F7F7F7F7F7F7Fu) + 0x7F7F7F7F7F7F7F7Fu) | other) & 0x8080808080808080u;
    return marks == 0 ? 8 : std::countr_zero(marks) / 8;
}

// The number the first `length` bytes of w (all digits, length below 8)
// write, by pairs, fours and eights of digits.
std::uint64_t digitsValue(std::uint64_t w, int length)
{
    if (length == 0)
        return 0;
    std::uint64_t v = (w & 0x0F0F0F0F0F0F0F0Fu) << (8 * (8 - length));
    v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFu;
    v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFu;
    return (v * 10000 + (v >> 32)) & 0x00000000FFFFFFFFu;
}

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
    if (!point && digits <= 19 && i - pos - digits <= 1) {
        // A whole number without exponent: converting the integer rounds
        // as from_chars does, and is faster.
        std::uint64_t whole = 0;
        for (std::size_t k = i - digits; k < i; ++k)
            whole = whole * 10 + static_cast<std::uint64_t>(s[k] - '0');
        value = s[pos] == '-' ? -static_cast<double>(whole) : static_cast<double>(whole);
        pos = i;
        return true;
    }
    const char *begin = s.data() + pos + (s[pos] == '+' ? 1 : 0);
    const char *end = s.data() + i;
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return false;
    pos = i;
    return true;
}

// Whether a line's X value x names the abscissa of point index.
bool xMatches(const XAxis &axis, std::uint64_t index, double x)
{
    const double expected = axis.first + axis.step * static_cast<double>(index);
    const double given = x * axis.factor;
    // Writers round X to their factor's unit; a lost or doubled line moves it
    // by a whole line's worth of points.
    const double tolerance =
        std::fabs(axis.step) + std::fabs(axis.factor) + 1e-9 * std::max(std::fabs(expected), std::fabs(given));
    return std::fabs(given - expected) <= tolerance;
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
    Decoder(std::size_t expected, const XAxis &axis, double scale, std::size_t bodyBytes, bool fastPaths)
        : expected_(expected), axis_(axis), scale_(scale), fastPaths_(fastPaths)
    {
        // A header may promise more points than the bytes could hold; each
        // point needs at least one byte unless DUP repeats it.
        out_.values.reserve(std::min(expected, bodyBytes + 1));
        prepareForWriting(out_.values.data(), out_.values.capacity() * sizeof(double));
    }

    // Decodes the line that begins at body[pos] and moves pos past its end.
    // With fast paths a run of differences may go on over the following
    // lines; number is then moved to the line where it ends.
    bool line(std::string_view body, std::size_t &pos, std::size_t &number);
    // Decodes the lines from body[pos] on, the first of them line number;
    // stops at the first damaged one. Leaves number at the line after the
    // last one decoded.
    void lines(std::string_view body, std::size_t &pos, std::size_t &number)
    {
        for (; pos < body.size(); ++number) {
            if (!line(body, pos, number))
                return;
        }
    }
    Ordinates take() { return std::move(out_); }

    // Whether the head of a table, decoded without fault, leaves the state
    // its tail took: as many points, its ending in a difference, and the
    // first Y check's value.
    bool continuesInto(const Decoder &tail) const
    {
        return out_.error.empty() && out_.count == tail.startCount_ &&
               endedInDifference_ == tail.startedChecked_ &&
               (!tail.startedChecked_ || (!tail.unknownLast_ && sameOrdinate(tail.startCheck_, last_)));
    }
    // For the tail of a table decoded apart: the points before it are
    // taken to be `before`; with check, the line before it to end in a
    // difference whose sum is not known here, so the first Y check keeps
    // the value it finds (for continuesInto) instead of comparing it.
    void setStart(std::uint64_t before, bool check)
    {
        startCount_ = before;
        startedChecked_ = check;
        out_.count = before;
        endedInDifference_ = check;
        haveLast_ = check;
        unknownLast_ = check;
    }
    const Ordinates &result() const { return out_; }
    Ordinates &result() { return out_; }

private:
    enum class Last : std::uint8_t { None, Value, Difference };

    // what is a sentence whose %1 is the line's number and %2, if any, the
    // detail.
    bool fail(std::size_t number, Text::Message what, std::string detail = {})
    {
        out_.message = std::move(what).arg(number);
        if (!detail.empty())
            out_.message = std::move(out_.message).arg(std::move(detail));
        out_.error = out_.message.english();
        return false;
    }
    bool badCharacter(std::size_t number, char c);
    bool checkX(double x) const;
    void store(double value)
    {
        const double scaled = value * scale_;
        out_.tooLarge |= !std::isfinite(scaled);
        out_.values.push_back(scaled);
    }
    void append(double value)
    {
        if (out_.values.size() < expected_)
            store(value);
        out_.count = saturatingAdd(out_.count, 1);
    }
    bool compressed(std::string_view s, std::size_t &pos, CharInfo info, std::size_t number);
    bool differences(std::string_view s, std::size_t &pos, std::size_t &number);
    bool value(double v, std::size_t number);
    bool difference(double d, std::size_t number);
    bool repeat(std::uint64_t times, std::size_t number);
    bool endLine(std::size_t number);

    std::size_t expected_;
    XAxis axis_;
    double scale_;
    bool fastPaths_;
    Ordinates out_;
    double last_ = 0;  // the last ordinate
    double lastDifference_ = 0;
    bool haveLast_ = false;
    bool checkPending_ = false;  // the line's first ordinate repeats the previous line's last
    bool endedInDifference_ = false;
    Last lastToken_ = Last::None;  // in the current line, for DUP
    bool afterRepeat_ = false;
    // The tail of a table decoded apart (see setStart).
    bool unknownLast_ = false;
    double startCheck_ = 0;
    std::uint64_t startCount_ = 0;
    bool startedChecked_ = false;
};

bool Decoder::badCharacter(std::size_t number, char c)
{
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7f)
        return fail(number,
                    VESMARQ_TR("Measured", "the data line %1 holds the character '%2', which no encoding allows"),
                    std::string(1, c));
    static const char hex[] = "0123456789ABCDEF";
    return fail(number, VESMARQ_TR("Measured", "the data line %1 holds the byte 0x%2, which no encoding allows"),
                std::string{hex[byte >> 4], hex[byte & 15]});
}

bool Decoder::checkX(double x) const
{
    // The X value names the abscissa of the line's first ordinate, which is
    // the repeated one when the line opens with a Y check.
    return xMatches(axis_, checkPending_ ? out_.count - 1 : out_.count, x);
}

bool Decoder::value(double v, std::size_t number)
{
    if (checkPending_) {
        if (unknownLast_) {
            startCheck_ = v;
            unknownLast_ = false;
        } else if (!sameOrdinate(v, last_)) {
            return fail(number, VESMARQ_TR("Measured", "the data line %1 fails its Y check"));
        }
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
        return fail(number, VESMARQ_TR("Measured", "the data line %1 fails its Y check"));
    if (!haveLast_)
        return fail(number,
                    VESMARQ_TR("Measured", "the data line %1 is damaged: a difference (DIF) with no value before it"));
    last_ += d;
    if (!std::isfinite(last_))
        return fail(number, VESMARQ_TR("Measured", "the data line %1 holds a value too large to represent"));
    append(last_);
    lastDifference_ = d;
    lastToken_ = Last::Difference;
    afterRepeat_ = false;
    return true;
}

bool Decoder::repeat(std::uint64_t times, std::size_t number)
{
    if (lastToken_ == Last::None)
        return fail(number, VESMARQ_TR("Measured",
                                       "the data line %1 is damaged: a repeat count (DUP) with no value before it"));
    if (afterRepeat_)
        return fail(number,
                    VESMARQ_TR("Measured", "the data line %1 is damaged: a repeat count (DUP) follows another"));
    if (times == 0)
        return fail(number, VESMARQ_TR("Measured", "the data line %1 is damaged: a repeat count (DUP) of zero"));
    afterRepeat_ = true;
    const std::uint64_t more = times - 1;
    // Only what is stored is computed one by one; the rest is counted, so a
    // huge count costs no time (the table then holds too many points anyway).
    const std::uint64_t room = expected_ - out_.values.size();
    const std::uint64_t stored = std::min(more, room);
    for (std::uint64_t k = 0; k < stored; ++k) {
        if (lastToken_ == Last::Difference)
            last_ += lastDifference_;
        store(last_);
    }
    if (lastToken_ == Last::Difference && more > stored)
        last_ += lastDifference_ * static_cast<double>(more - stored);
    if (!std::isfinite(last_))
        return fail(number, VESMARQ_TR("Measured", "the data line %1 holds a value too large to represent"));
    out_.count = saturatingAdd(out_.count, more);
    return true;
}

bool isDifLetter(char c) { return kChars[static_cast<unsigned char>(c)].kind == Kind::Dif; }

// The running state of a run of differences, kept in registers.
struct DifferenceRun {
    const char *p;
    const char *limit;  // the last place where a token and 8 bytes after its letter fit
    double last;
    double difference;
};

// Reads up to kBatch DIF tokens at run.p into batch (each sum, times scale),
// while each is a letter and at most seven digits and its sum stays finite.
// No calls inside, so the state never leaves the registers. Returns how
// many it read, with tooLarge told whether a scaled sum was not finite.
constexpr int kBatch = 64;

[[gnu::noinline]] int readDifferences(DifferenceRun &run, double scale, double *batch, bool &tooLarge)
{
    const char *p = run.p;
    double last = run.last;
    double lastDifference = run.difference;
    int n = 0;
    bool large = false;
    while (n < kBatch && p <= run.limit) {
        const CharInfo info = kChars[static_cast<unsigned char>(*p)];
        std::uint64_t w = 0;
        std::memcpy(&w, p + 1, sizeof w);
        const int length = leadingDigits(w);
        if (info.kind != Kind::Dif || length == 8 || p[1 + length] == '.')
            break;
        const std::uint64_t magnitude =
            static_cast<std::uint64_t>(info.digit < 0 ? -info.digit : info.digit) * kPowersOfTen[length] +
            digitsValue(w, length);
        const double difference = info.digit < 0 ? -static_cast<double>(magnitude) : static_cast<double>(magnitude);
        const double sum = last + difference;
        if (!std::isfinite(sum))
            break;
        last = sum;
        lastDifference = difference;
        const double scaled = sum * scale;
        large |= !std::isfinite(scaled);
        batch[n++] = scaled;
        p += 1 + length;
    }
    run.p = p;
    run.last = last;
    run.difference = lastDifference;
    tooLarge |= large;
    return n;
}

// Blocks of kWindow bytes: the tokens of a block are found at once, from a
// mask of the bytes that are not digits (each such byte begins a token), so
// finding one token no longer waits for the length of the one before. Each
// block needs kWindow + 8 bytes (the digits after the last letter are read
// 8 bytes at a time).
constexpr std::size_t kWindow = 64;
constexpr std::size_t kWindowBytes = kWindow + 8;

// Bit i set when p[i] is not a decimal digit, for the 64 bytes at p.
std::uint64_t nonDigits(const char *p)
{
#if defined(__SSE2__)
    // A digit plus 0x50 is one of the ten smallest signed bytes.
    const __m128i shift = _mm_set1_epi8(0x50);
    const __m128i bound = _mm_set1_epi8(-118);
    std::uint64_t digits = 0;
    for (int k = 0; k < 4; ++k) {
        __m128i bytes;
        std::memcpy(&bytes, p + 16 * k, sizeof bytes);
        const __m128i isDigit = _mm_cmplt_epi8(_mm_add_epi8(bytes, shift), bound);
        digits |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(isDigit))) << (16 * k);
    }
    return ~digits;
#else
    std::uint64_t mask = 0;
    for (std::size_t i = 0; i < kWindow; ++i)
        mask |= static_cast<std::uint64_t>(!isDigit(p[i])) << i;
    return mask;
#endif
}

// Integers of magnitude below 2^53 add exactly in doubles; a block's
// differences (at most 64 of at most 8 digits) move a sum by less than 2^33.
constexpr double kExactBound = 9007199254740992.0 - 8589934592.0;  // 2^53 - 2^33

bool exactInteger(double v) { return std::fabs(v) < kExactBound && std::floor(v) == v; }

// The state of a run of differences from one block to the next.
struct BlockRun {
    double last;
    double difference;
    bool large;             // a scaled sum was not finite
    bool stop;              // a token that ends the run was met
    std::uint64_t count;    // the points before the block
    const XAxis *axis;
    std::size_t lines = 0;  // line ends passed
    bool onValue = false;   // the last token read is a line's Y check value, not a difference
};

// The number the `length` digits at p write (at most 15; p + 16 readable).
std::uint64_t longDigitsValue(const char *p, int length)
{
    std::uint64_t w = 0;
    std::memcpy(&w, p, sizeof w);
    if (length <= 8)
        return digitsValue(w, length);
    std::uint64_t rest = 0;
    std::memcpy(&rest, p + 8, sizeof rest);
    return digitsValue(w, 8) * kPowersOfTen[length - 8] + digitsValue(rest, length - 8);
}

// Where the run of differences goes on past a line end at p[at] (the next
// token at p[next], rest the bits of the tokens after it): the next line is
// its X value (digits alone), then its Y check (an SQZ value equal to the
// run's sum), then a DIF letter, all within the block, and its X names the
// point of the check. Then returns the offset of that DIF letter, with rest
// moved on; 0 when the line is left to be read token by token.
int nextLine(const char *p, int at, int next, std::uint64_t &rest, double last, const BlockRun &run)
{
    const int xLength = next - at - 1;
    if (p[at] != '\n' || xLength < 1 || xLength > 15 || run.onValue || run.count >= kCountCap / 2)
        return 0;
    const CharInfo check = kChars[static_cast<unsigned char>(p[next])];
    const std::uint64_t afterCheck = rest & (rest - 1);
    if (check.kind != Kind::Sqz || afterCheck == 0)
        return 0;
    const int dif = std::countr_zero(afterCheck);
    const int checkLength = dif - next - 1;
    if (checkLength > 7 || !isDifLetter(p[dif]))
        return 0;
    std::uint64_t w = 0;
    std::memcpy(&w, p + next + 1, sizeof w);
    const std::uint64_t magnitude =
        static_cast<std::uint64_t>(check.digit < 0 ? -check.digit : check.digit) * kPowersOfTen[checkLength] +
        digitsValue(w, checkLength);
    const double value = check.digit < 0 ? -static_cast<double>(magnitude) : static_cast<double>(magnitude);
    const auto x = static_cast<double>(longDigitsValue(p + at + 1, xLength));
    if (value != last || !xMatches(*run.axis, run.count - 1, x))
        return 0;
    rest = afterCheck;
    return dif;
}

// Reads the complete DIF tokens of the block at p, whose bytes that are not
// digits are the bits of starts (bit 0, the first letter, is set), into
// batch, each sum times scale; returns how many, with at the offset of the
// first token not read. A token ends the run (run.stop) when it is not a DIF
// letter with at most seven digits and no decimal point after them, or when
// its sum would not be finite. With Exact (the run's sum an integer below
// kExactBound) the sums are made in integers, which gives the very doubles
// the sums of doubles give, without waiting on a double addition.
template <bool Exact>
int readBlock(const char *p, std::uint64_t starts, double scale, double *batch, BlockRun &run, int &at)
{
    std::int64_t whole = Exact ? static_cast<std::int64_t>(run.last) : 0;
    double last = run.last;
    double lastDifference = run.difference;
    bool large = false;
    double *out = batch;
    int here = 0;
    while (true) {
        const std::uint64_t rest = starts & (starts - 1);
        if (rest == 0)
            break;  // the token's end is past the block
        const int next = std::countr_zero(rest);
        const int length = next - here - 1;
        const CharInfo info = kChars[static_cast<unsigned char>(p[here])];
        if (info.kind != Kind::Dif || length > 7 || p[next] == '.') {
            run.stop = true;
            break;
        }
        std::uint64_t w = 0;
        std::memcpy(&w, p + here + 1, sizeof w);
        const auto rest10 = static_cast<std::int64_t>(digitsValue(w, length));
        const auto lead = static_cast<std::int64_t>(info.digit) * static_cast<std::int64_t>(kPowersOfTen[length]);
        const std::int64_t difference = info.digit < 0 ? lead - rest10 : lead + rest10;
        double sum = 0;
        if constexpr (Exact) {
            whole += difference;
            sum = static_cast<double>(whole);
        } else {
            sum = last + static_cast<double>(difference);
            if (!std::isfinite(sum)) {
                run.stop = true;
                break;
            }
        }
        last = sum;
        lastDifference = static_cast<double>(difference);
        const double scaled = sum * scale;
        large |= !std::isfinite(scaled);
        *out++ = scaled;
        starts = rest;
        here = next;
    }
    run.last = last;
    run.difference = lastDifference;
    run.large |= large;
    at = here;
    return static_cast<int>(out - batch);
}

// The DIF tokens from run.p on, block by block, appended to values (while
// they hold fewer than expected), and on over the lines that follow as long
// as nextLine lets it; stops before the first token that ends the run (see
// readBlock) or whose block would pass run.limit (here the last place where
// a block fits). Returns how many it read.
[[gnu::noinline]] std::uint64_t readDifferenceBlocks(DifferenceRun &run, double scale, std::vector<double> &values,
                                                     std::size_t expected, BlockRun &state)
{
    const char *p = run.p;
    std::uint64_t total = 0;
    double batch[kWindow];
    while (p <= run.limit) {
        const std::uint64_t starts = nonDigits(p);
        int at = 0;
        const int n = exactInteger(state.last) ? readBlock<true>(p, starts, scale, batch, state, at)
                                               : readBlock<false>(p, starts, scale, batch, state, at);
        const std::size_t room = expected - values.size();
        values.insert(values.end(), batch, batch + std::min(static_cast<std::size_t>(n), room));
        total += static_cast<std::uint64_t>(n);
        state.count += static_cast<std::uint64_t>(n);
        if (n > 0)
            state.onValue = false;
        p += at;
        if (state.stop) {
            // Lines of differences follow one another: past a line end the
            // next line's X value and Y check are checked here.
            if (*p != '\n' || p > run.limit)
                break;
            std::uint64_t rest = nonDigits(p);
            rest &= rest - 1;
            if (rest == 0)
                break;
            const int dif = nextLine(p, 0, std::countr_zero(rest), rest, state.last, state);
            if (dif == 0)
                break;
            ++state.lines;
            state.onValue = true;
            state.stop = false;
            p += dif;
            continue;
        }
        if (at == 0)
            break;
    }
    run.p = p;
    run.last = state.last;
    run.difference = state.difference;
    return total;
}

// Reads the DIF tokens from s[pos] on, the bulk of compressed data, as
// difference() would, in batches. Returns whether it read any; what it
// leaves (a long number, too few bytes left, every fault) is read token by
// token.
bool Decoder::differences(std::string_view s, std::size_t &pos, std::size_t &number)
{
    if constexpr (std::endian::native != std::endian::little)
        return false;
    if (s.size() - pos < 9)
        return false;
    bool any = false;
    bool onValue = false;
    DifferenceRun run{s.data() + pos, nullptr, last_, lastDifference_};
    if (s.size() - pos >= kWindowBytes && fastPaths_) {
        run.limit = s.data() + s.size() - kWindowBytes;
        BlockRun state{last_, lastDifference_, false, false, out_.count, &axis_};
        const std::uint64_t n = readDifferenceBlocks(run, scale_, out_.values, expected_, state);
        out_.count = saturatingAdd(out_.count, n);
        out_.tooLarge |= state.large;
        any = run.p != s.data() + pos;
        onValue = state.onValue;
        if (state.lines > 0) {
            // Each line passed ended in a difference.
            number += state.lines;
            endedInDifference_ = true;
        }
    }
    run.limit = s.data() + s.size() - 9;
    double batch[kBatch];
    while (true) {
        const int n = readDifferences(run, scale_, batch, out_.tooLarge);
        if (n == 0)
            break;
        any = true;
        onValue = false;
        const std::size_t room = expected_ - out_.values.size();
        out_.values.insert(out_.values.end(), batch, batch + std::min<std::size_t>(static_cast<std::size_t>(n), room));
        out_.count = saturatingAdd(out_.count, static_cast<std::uint64_t>(n));
        if (n < kBatch)
            break;
    }
    if (!any)
        return false;
    last_ = run.last;
    lastDifference_ = run.difference;
    lastToken_ = onValue ? Last::Value : Last::Difference;
    afterRepeat_ = false;
    pos = static_cast<std::size_t>(run.p - s.data());
    return true;
}

// An SQZ, DIF or DUP token at s[pos]: its letter, then digits.
bool Decoder::compressed(std::string_view s, std::size_t &pos, CharInfo info, std::size_t number)
{
    const std::size_t n = s.size();
    std::uint64_t magnitude = static_cast<std::uint64_t>(info.digit < 0 ? -info.digit : info.digit);
    int digits = 1;
    ++pos;
    while (pos < n && isDigit(s[pos])) {
        if (++digits > kMaxDigits)
            return fail(number, VESMARQ_TR("Measured", "the data line %1 holds a number too long to read"));
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(s[pos] - '0');
        ++pos;
    }
    if (pos < n && s[pos] == '.')
        return fail(number, VESMARQ_TR("Measured",
                                       "the data line %1 is damaged: a decimal point in a compressed (ASDF) value"));
    const double signedValue = info.digit < 0 ? -static_cast<double>(magnitude) : static_cast<double>(magnitude);
    return info.kind == Kind::Sqz   ? value(signedValue, number)
           : info.kind == Kind::Dif ? difference(signedValue, number)
                                    : repeat(magnitude, number);
}

bool Decoder::endLine(std::size_t number)
{
    if (checkPending_)
        return fail(number, VESMARQ_TR("Measured", "the data line %1 fails its Y check"));
    if (lastToken_ != Last::None)
        endedInDifference_ = lastToken_ == Last::Difference;
    return true;
}

// The line's blanks and "$$" comment are skipped as it is read; a line that
// holds nothing else is no data line.
bool Decoder::line(std::string_view s, std::size_t &pos, std::size_t &number)
{
    const std::size_t n = s.size();
    while (pos < n && isBlank(s[pos]))
        ++pos;
    if (pos == n || isLineEnd(s[pos]) || commentAt(s, pos)) {
        pos = pastLineEnd(s, lineEndFrom(s, pos));
        return true;
    }
    double x = 0;
    if (kChars[static_cast<unsigned char>(s[pos])].kind != Kind::Affn || !readAffn(s, pos, x))
        return fail(number, VESMARQ_TR("Measured", "the data line %1 does not begin with its X value"));
    checkPending_ = endedInDifference_;
    if (!checkX(x))
        return fail(number, VESMARQ_TR("Measured", "the data line %1 fails its X check"));
    lastToken_ = Last::None;
    afterRepeat_ = false;
    while (pos < n) {
        const char c = s[pos];
        const CharInfo info = kChars[static_cast<unsigned char>(c)];
        switch (info.kind) {
            case Kind::Separator:
                ++pos;
                continue;
            case Kind::Affn: {
                double v = 0;
                if (!readAffn(s, pos, v) || (pos < n && s[pos] == '.'))
                    return fail(number, VESMARQ_TR("Measured", "the data line %1 holds a number that cannot be read"));
                if (!value(v, number))
                    return false;
                continue;
            }
            case Kind::Dif:
                // Runs of differences are most of compressed data.
                if (!checkPending_ && haveLast_ && differences(s, pos, number))
                    continue;
                [[fallthrough]];
            case Kind::Sqz:
            case Kind::Dup:
                if (!compressed(s, pos, info, number))
                    return false;
                continue;
            case Kind::LineEnd:
                break;
            case Kind::Comment:
                if (!commentAt(s, pos))
                    return badCharacter(number, c);
                pos = lineEndFrom(s, pos);
                break;
            case Kind::Missing:
                return fail(number, VESMARQ_TR("Measured", "the data line %1 has a missing value (?)"));
            case Kind::Invalid:
                return badCharacter(number, c);
        }
        break;
    }
    pos = pastLineEnd(s, pos);
    return endLine(number);
}

// Where a table of so many points and bytes is decoded in two parts at
// once (the second on a thread of its own).
constexpr std::size_t kTwoPartsPoints = std::size_t{1} << 20;
constexpr std::size_t kTwoPartsBytes = std::size_t{1} << 20;

// The start of the line after body[at]; 0 when there is none.
std::size_t lineAfter(std::string_view body, std::size_t at)
{
    const std::size_t end = lineEndFrom(body, at);
    return end == body.size() ? 0 : pastLineEnd(body, end);
}

// Whether the line that ends before body[at] seems to end in a difference
// (a DIF token, maybe repeated by DUP), as the lines of DIF data do. Only a
// guess: the parts are checked against each other afterwards.
bool seemsToEndInDifference(std::string_view body, std::size_t at)
{
    std::size_t i = at;
    if (i > 0 && body[i - 1] == '\n')
        --i;
    if (i > 0 && body[i - 1] == '\r')
        --i;
    const auto letterBefore = [&body](std::size_t &k) {
        while (k > 0 && isDigit(body[k - 1]))
            --k;
        return k > 0 ? body[--k] : '\0';
    };
    const char last = letterBefore(i);
    if (kChars[static_cast<unsigned char>(last)].kind == Kind::Dup)
        return isDifLetter(letterBefore(i));
    return isDifLetter(last);
}

// How many points come before the line at body[at], as its X value tells
// (with check, it repeats the last of them); false when it cannot tell.
bool pointsBefore(std::string_view body, std::size_t at, const XAxis &axis, bool check, std::uint64_t &before)
{
    while (at < body.size() && isBlank(body[at]))
        ++at;
    double x = 0;
    if (at == body.size() || kChars[static_cast<unsigned char>(body[at])].kind != Kind::Affn || !readAffn(body, at, x))
        return false;
    const double index = std::round((x * axis.factor - axis.first) / axis.step);
    if (!(index >= 0 && index < 1e15))
        return false;
    before = static_cast<std::uint64_t>(index) + (check ? 1 : 0);
    return true;
}

// The head of the lines (the first three fifths) decoded on a thread of its
// own while this one decodes the tail and then does `meanwhile`; the tail's
// start (how many points come before it, whether it opens with a Y check)
// is guessed from its text and checked once both are done. When the guess
// was wrong, or either part is damaged, the head's decoder goes on over the
// tail as if there had been no split, so every value and message is what a
// decode from start to end gives. The tail is the smaller part, as it is
// the one copied after the head.
std::optional<Ordinates> decodeInTwoParts(std::string_view body, std::size_t firstLine, std::size_t expected,
                                        const XAxis &axis, double scale, const std::function<void()> &meanwhile)
{
    const std::size_t split = lineAfter(body, body.size() / 5 * 3);
    if (split == 0 || !(axis.step != 0))
        return std::nullopt;
    const bool check = seemsToEndInDifference(body, split);
    std::uint64_t before = 0;
    if (!pointsBefore(body, split, axis, check, before))
        return std::nullopt;
    const std::string_view rest = body.substr(split);
    const std::size_t restExpected = before < expected ? expected - static_cast<std::size_t>(before) : 0;
    std::optional<Decoder> head;
    std::size_t pos = 0;
    std::size_t number = firstLine;
    std::exception_ptr failed;
    std::jthread apart;
    try {
        apart = std::jthread([&] {
            try {
                head.emplace(expected, axis, scale, body.size(), true);
                head->lines(body.substr(0, split), pos, number);
            } catch (...) {
                failed = std::current_exception();
            }
        });
    } catch (const std::system_error &) {
        return std::nullopt;
    }
    std::optional<Decoder> tail(std::in_place, restExpected, axis, scale, rest.size(), true);
    tail->setStart(before, check);
    std::size_t tailPos = 0;
    std::size_t tailNumber = 1;
    tail->lines(rest, tailPos, tailNumber);
    if (meanwhile)
        meanwhile();
    apart.join();
    if (failed)
        std::rethrow_exception(failed);
    if (tail->result().error.empty() && head->continuesInto(*tail)) {
        Ordinates joined = head->take();
        Ordinates &after = tail->result();
        joined.values.insert(joined.values.end(), after.values.begin(), after.values.end());
        joined.count = after.count;
        joined.tooLarge |= after.tooLarge;
        joined.inTwoParts = true;
        return joined;
    }
    tail.reset();
    if (head->result().error.empty())
        head->lines(body, pos, number);
    return head->take();
}

}  // namespace

Ordinates decodeTable(std::string_view body, std::size_t firstLine, std::size_t expected, const XAxis &axis,
                      double scale, Decoding decoding, const std::function<void()> &meanwhile)
{
    if (decoding == Decoding::TwoParts || (decoding == Decoding::Fast && expected > kTwoPartsPoints &&
                                         body.size() > kTwoPartsBytes)) {
        if (std::optional<Ordinates> parts = decodeInTwoParts(body, firstLine, expected, axis, scale, meanwhile))
            return std::move(*parts);
    }
    Decoder decoder(expected, axis, scale, body.size(), decoding != Decoding::Plain);
    std::size_t pos = 0;
    std::size_t number = firstLine;
    decoder.lines(body, pos, number);
    return decoder.take();
}

}  // namespace Measured::detail
