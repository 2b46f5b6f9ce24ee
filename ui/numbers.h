// Conversions between the texts of the parameter fields and the numbers of
// Module1. Both directions ignore the desktop's locale: a field shows a
// decimal point and reads a decimal point or a decimal comma, whatever the
// desktop's language.
#pragma once

#include <cstdint>

#include <QString>
#include <QStringView>

namespace Ui {

// The lenient reading of a field: leading white space is skipped, then the
// longest prefix of the form
//     [+|-] (digits [(.|,) [digits]] | (.|,) digits) [(e|E) [+|-] digits]
// is read as a decimal number in double precision (correctly rounded; too
// large a magnitude gives an infinity, too small a zero of the same sign).
// Empty text, or text that does not begin with such a number (letters, a
// lone sign or point, "inf", "0x..." reads as 0 followed by letters), reads
// as 0. Never fails.
double readNumber(QStringView text);

// The same reading, telling whether the whole text was a number.
struct NumberReading {
    double value = 0;
    enum Kind {
        Number,      // the whole text (white space aside) is the number
        Partial,     // a number followed by other text ("7 Hz"): the rest is ignored
        NotANumber,  // text that does not begin with a number: read as 0
        Empty,       // nothing, or only white space: read as 0
    } kind = Number;
};
NumberReading readField(QStringView text);

// A double as a Single global: rounded to the nearest float; a magnitude
// beyond the float range becomes an infinity of its sign.
float toSingle(double value);

// A double as the Integer global MHZ: truncated toward zero, NaN gives 0 and
// values beyond the range of std::int64_t saturate at its limits.
std::int64_t toInteger(double value);

inline float readSingle(QStringView text) { return toSingle(readNumber(text)); }
inline std::int64_t readInteger(QStringView text) { return toInteger(readNumber(text)); }

// A Single global as field text: the shortest decimal text that reads back as
// the same float ("1", "7.5", "0.1", "1e+10"); whole numbers carry no point.
// Infinities and NaN are written "inf", "-inf" and "nan" (they read back as
// 0).
QString singleText(float value);

// An Integer global as field text: plain decimal digits with a leading "-" if
// negative.
QString integerText(std::int64_t value);

}  // namespace Ui
