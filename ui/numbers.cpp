#include "ui/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

namespace Ui {
namespace {

bool isBlank(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Exponents are summed with the digit counts, so they are kept well inside
// the int64 range; anything this large is out of every floating range anyway.
constexpr std::int64_t kExponentCap = std::int64_t{1} << 40;

}  // namespace

namespace {

// The lenient reading; end is set to where the number read ends (0 when there
// is none).
double readPrefix(QStringView text, qsizetype &end)
{
    end = 0;
    const qsizetype n = text.size();
    const auto at = [&](qsizetype k) -> char16_t { return k < n ? text[k].unicode() : u'\0'; };

    qsizetype i = 0;
    while (i < n && isBlank(at(i)))
        ++i;
    bool negative = false;
    if (at(i) == u'+' || at(i) == u'-') {
        negative = at(i) == u'-';
        ++i;
    }

    // The unsigned number, as plain ASCII for std::from_chars, which reads it
    // in the "C" conventions whatever the process locale is.
    std::string number;
    std::int64_t integerDigits = 0;
    std::int64_t digitCount = 0;
    std::int64_t firstNonZero = -1;  // index among all mantissa digits
    const auto takeDigit = [&](char16_t c) {
        if (c != u'0' && firstNonZero < 0)
            firstNonZero = digitCount;
        ++digitCount;
        number.push_back(static_cast<char>(c));
    };
    while (isDigit(at(i))) {
        takeDigit(at(i++));
        ++integerDigits;
    }
    const bool point = at(i) == u'.' || at(i) == u',';
    if (point && (integerDigits > 0 || isDigit(at(i + 1)))) {
        number.push_back('.');
        ++i;
        while (isDigit(at(i)))
            takeDigit(at(i++));
    }
    if (digitCount == 0)
        return 0.0;

    std::int64_t exponent = 0;
    if (at(i) == u'e' || at(i) == u'E') {
        qsizetype k = i + 1;
        bool negativeExponent = false;
        if (at(k) == u'+' || at(k) == u'-') {
            negativeExponent = at(k) == u'-';
            ++k;
        }
        if (isDigit(at(k))) {
            number.push_back('e');
            if (negativeExponent)
                number.push_back('-');
            while (isDigit(at(k))) {
                number.push_back(static_cast<char>(at(k)));
                exponent = std::min(exponent * 10 + (at(k) - u'0'), kExponentCap);
                ++k;
            }
            if (negativeExponent)
                exponent = -exponent;
            i = k;
        }
    }
    end = i;

    double value = 0.0;
    const auto [last, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Out of the double range: the decimal exponent of the leading digit
        // tells an overflow (at least 1) from an underflow.
        const std::int64_t leading = integerDigits - 1 - firstNonZero + exponent;
        value = leading >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc()) {
        value = 0.0;  // not reached: the prefix always has the form above
    }
    (void)last;
    return negative ? -value : value;
}

}  // namespace

double readNumber(QStringView text)
{
    qsizetype end = 0;
    return readPrefix(text, end);
}

NumberReading readField(QStringView text)
{
    NumberReading reading;
    qsizetype end = 0;
    reading.value = readPrefix(text, end);
    qsizetype rest = end;
    while (rest < text.size() && isBlank(text[rest].unicode()))
        ++rest;
    if (text.trimmed().isEmpty())
        reading.kind = NumberReading::Empty;
    else if (end == 0)
        reading.kind = NumberReading::NotANumber;
    else if (rest < text.size())
        reading.kind = NumberReading::Partial;
    return reading;
}

float toSingle(double value)
{
    // Halfway between the largest float and 2^128: from here on the nearest
    // float (ties to even) is the infinity, and the conversion is done by
    // hand so that it never leaves the float range.
    constexpr double kOverflow = 0x1.ffffffp+127;
    if (value >= kOverflow)
        return std::numeric_limits<float>::infinity();
    if (value <= -kOverflow)
        return -std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

std::int64_t toInteger(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 0x1p63)
        return std::numeric_limits<std::int64_t>::max();
    if (value < -0x1p63)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);  // truncates toward zero
}

QString singleText(float value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QString integerText(std::int64_t value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

}  // namespace Ui
