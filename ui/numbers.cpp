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

// The number at the start of a text, gathered as plain ASCII for
// std::from_chars, which reads it in the "C" conventions whatever the
// process locale is.
struct Scan {
    QStringView text;
    qsizetype i = 0;
    std::string number;
    std::int64_t integerDigits = 0;
    std::int64_t digitCount = 0;
    std::int64_t firstNonZero = -1;  // index among all mantissa digits
    std::int64_t exponent = 0;

    char16_t at(qsizetype k) const { return k < text.size() ? text[k].unicode() : u'\0'; }

    void takeDigit(char16_t c)
    {
        if (c != u'0' && firstNonZero < 0)
            firstNonZero = digitCount;
        ++digitCount;
        number.push_back(static_cast<char>(c));
    }

    // Digits with a decimal point or comma among them; false when there are
    // no digits.
    bool mantissa()
    {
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
        return digitCount > 0;
    }

    // An exponent, if one follows: e or E, an optional sign, digits.
    void exponentPart()
    {
        if (at(i) != u'e' && at(i) != u'E')
            return;
        qsizetype k = i + 1;
        const bool negativeExponent = at(k) == u'-';
        if (at(k) == u'+' || at(k) == u'-')
            ++k;
        if (!isDigit(at(k)))
            return;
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

    double value() const
    {
        double read = 0.0;
        const auto result = std::from_chars(number.data(), number.data() + number.size(), read);
        if (result.ec == std::errc::result_out_of_range) {
            // Out of the double range: the decimal exponent of the leading
            // digit tells an overflow (at least 1) from an underflow.
            const std::int64_t leading = integerDigits - 1 - firstNonZero + exponent;
            return leading >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
        return result.ec == std::errc() ? read : 0.0;  // the prefix always has the form above
    }
};

// The lenient reading; end is set to where the number read ends (0 when there
// is none).
double readPrefix(QStringView text, qsizetype &end)
{
    end = 0;
    Scan scan{text};
    while (scan.i < text.size() && isBlank(scan.at(scan.i)))
        ++scan.i;
    const bool negative = scan.at(scan.i) == u'-';
    if (scan.at(scan.i) == u'+' || negative)
        ++scan.i;
    if (!scan.mantissa())
        return 0.0;
    scan.exponentPart();
    end = scan.i;
    const double value = scan.value();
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
