// What the update site sends, checked before the update window believes it:
// the version reply and the received archive. Pure functions on QtCore only,
// so that the fuzz target and the unit tests take them alone.
#pragma once

#include <QByteArrayView>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Update {

// The longest version text accepted, in characters.
constexpr int kVersionTextLimit = 100;

// The newest version as the site states it: the reply trimmed of surrounding
// white space (and a leading UTF-8 byte-order mark), when what is left is
// valid UTF-8 of at most kVersionTextLimit characters in the form of the
// program's own version, "2.02 September 7, 2025":
//   number  digits with at least one dot between digits ("2.02", "10.1.3")
//   " "     one space
//   month   one word of letters (any script, combining marks after a letter)
//   " "     one space
//   day     one or two digits, 1 to 31
//   ", "    a comma and one space
//   year    four digits
// Digits are ASCII. Anything else (empty, markup, control characters, several
// lines, other spacing) gives nothing. The result is the trimmed text, UTF-8.
std::optional<std::string> versionFromReply(QByteArrayView reply);

// Orders two version texts by their leading numbers, each dot-separated part
// read as a whole number of any length: 2.10 after 2.9, 10.00 after 2.02, 2.1
// equal to 2.01 and to 2.1.0. What follows the number (the date) does not
// count; a text without a leading number counts as 0. Returns a negative
// number, 0 or a positive number as a orders before, equal to or after b.
int compareVersions(std::string_view a, std::string_view b);

// True when data, a whole received file, is a complete zip archive as far as
// its end shows: it ends in an end-of-central-directory record whose comment
// reaches exactly to the last byte, the archive is on one disk, and its central
// directory (found through the zip64 record when the archive has one) holds at
// least one entry, lies inside the file before that record and starts with a
// central directory header.
bool isCompleteZip(const unsigned char *data, std::size_t size);

}  // namespace Update
