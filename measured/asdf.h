#pragma once

// The data lines of a JCAMP-DX (X++(Y..Y)) table: each line gives its X value
// (AFFN) and then ordinates in AFFN or ASDF (SQZ, DIF, DUP, mixed freely).
//
// Checks made on every line: its X value against the abscissa of its first
// ordinate, and, after a line that ends in DIF form, that the line begins
// by repeating the previous line's last ordinate (the Y check).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "text/message.h"

namespace Measured::detail {

// The abscissa of point i is first + i * step, in the file's X unit; a line's
// X value is in units of factor (##XFACTOR).
struct XAxis {
    double first = 0;
    double step = 0;
    double factor = 1;
};

struct Ordinates {
    std::vector<double> values;  // the first `expected` ordinates, times the scale
    std::uint64_t count = 0;     // how many the table holds (saturates near 2^62)
    std::string error;           // set when a line is damaged; values and count are then partial
    Text::Message message{};     // the same sentence, for the windows to word
    bool tooLarge = false;       // a stored value times the scale is not finite
    bool inTwoParts = false;     // decoded in two parts at once (see Decoding)
};

// How a table is decoded; all give the same result, value for value and
// error for error. Fast finds the tokens of a whole block of bytes at once,
// and decodes a large table (over 1 Mi points and 1 MiB) in two parts on
// two threads; TwoParts does so for any table of two lines or more; Plain
// reads one token after the other on one thread (the tests compare them).
enum class Decoding { Fast, TwoParts, Plain };

// Decodes the table's lines; body holds them (up to the next label) and its
// first line is line firstLine of the file. At most `expected` values are
// stored, each times scale (##YFACTOR), so a table that holds more costs no
// memory beyond that. The bytes are read once, line ends and comments as
// they come. When the table is decoded in two parts, this thread runs
// meanwhile (when given) while the other part is decoded; otherwise it is
// not run at all, which the caller tells by its effects.
Ordinates decodeTable(std::string_view body, std::size_t firstLine, std::size_t expected, const XAxis &axis,
                      double scale = 1, Decoding decoding = Decoding::Fast,
                      const std::function<void()> &meanwhile = {});

}  // namespace Measured::detail
