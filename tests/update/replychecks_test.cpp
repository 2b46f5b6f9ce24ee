// The checks of the version reply and of a received archive.
#include "update/replychecks.h"

#include "tests/update/testzip.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <optional>
#include <string>

using Update::compareVersions;
using Update::isCompleteZip;
using Update::versionFromReply;

namespace {

// Wraps the text in a QByteArrayView sized by the byte array, so table rows may hold embedded NUL
// bytes and the parser still sees the whole reply.
std::optional<std::string> parse(const QByteArray &reply) { return versionFromReply(QByteArrayView(reply)); }

// n letters e with acute accent, two bytes each.
QByteArray eAcute(int n) { return QByteArray(n, 'e').replace("e", "\xC3\xA9"); }

// Passes the length explicitly, so NUL bytes inside an archive never shorten what isCompleteZip is
// asked to check.
bool complete(const QByteArray &file)
{
    return isCompleteZip(reinterpret_cast<const unsigned char *>(file.constData()), std::size_t(file.size()));
}

// One accepted reply: name becomes the test's suffix through the lambda at instantiation, reply is
// the raw bytes received, and text is the exact string the parser must give back after dropping
// the byte order mark and surrounding white space.
struct Accepted {
    const char *name;
    QByteArray reply;
    std::string text;
};

class VersionAccepted : public testing::TestWithParam<Accepted> {};

// Comparing an optional with a string succeeds only when the optional holds a value equal to it,
// so a refused reply fails here as well.
TEST_P(VersionAccepted, GivesTheTrimmedText) { EXPECT_EQ(parse(GetParam().reply), GetParam().text); }

// A number with a dot, a space, a date; white space around it is the ordinary
// end of a text file.
INSTANTIATE_TEST_SUITE_P(
    Replies, VersionAccepted,
    testing::Values(Accepted{"running", "2.02 September 7, 2025", "2.02 September 7, 2025"},
                    Accepted{"line_end", "2.02 September 7, 2025\n", "2.02 September 7, 2025"},
                    Accepted{"crlf", "2.02 September 7, 2025\r\n", "2.02 September 7, 2025"},
                    Accepted{"spaces_around", " \t\r\n2.03 October 1, 2025 \t\r\n\v\f", "2.03 October 1, 2025"},
                    Accepted{"byte_order_mark",
                             "\xEF\xBB\xBF"
                             "2.03 October 1, 2025\r\n",
                             "2.03 October 1, 2025"},
                    Accepted{"two_digit_major", "10.00 January 31, 2030", "10.00 January 31, 2030"},
                    Accepted{"three_parts", "2.1.3 May 1, 2026", "2.1.3 May 1, 2026"},
                    Accepted{"day_with_zero", "2.03 May 01, 2026", "2.03 May 01, 2026"},
                    Accepted{"utf8_month", "2.03 Ao\xC3\xBBt 1, 2025", "2.03 Ao\xC3\xBBt 1, 2025"},
                    Accepted{"combining_mark", "2.03 Aou\xCC\x82t 1, 2025", "2.03 Aou\xCC\x82t 1, 2025"},
                    Accepted{"greek_month", "2.03 \xCE\x9C\xCE\xB1\xCE\x90\xCE\xBF\xCF\x85 1, 2025",
                             "2.03 \xCE\x9C\xCE\xB1\xCE\x90\xCE\xBF\xCF\x85 1, 2025"},
                    // 100 characters, 187 bytes: the limit counts characters.
                    Accepted{"hundred_characters", "2.02 " + eAcute(87) + " 7, 2025",
                             "2.02 " + eAcute(87).toStdString() + " 7, 2025"},
                    Accepted{"hundred_ascii", "2." + QByteArray(80, '9') + " September 7, 2025",
                             "2." + std::string(80, '9') + " September 7, 2025"}),
    [](const testing::TestParamInfo<Accepted> &info) { return std::string(info.param.name); });

// Refused rows need no expected text, because every one of them must give nullopt.
struct Refused {
    const char *name;
    QByteArray reply;
};

class VersionRefused : public testing::TestWithParam<Refused> {};

TEST_P(VersionRefused, GivesNothing) { EXPECT_EQ(parse(GetParam().reply), std::nullopt); }

// The limit is 100 characters, whatever their byte count. "hundred_and_one" is 2 + 81 nines + the
// 18 characters of " September 7, 2025", which makes 101. "hundred_and_one_utf8" is 5 + 88 + 8 =
// 101 characters in 189 bytes. The rows also show that white space is trimmed only at the ends. A
// line break, tab, NUL or no-break space inside the text is refused, and so is a NUL followed by
// more data. Digits must be ASCII, the bytes must be well-formed UTF-8, and only a single leading
// byte order mark is dropped.
INSTANTIATE_TEST_SUITE_P(
    Replies, VersionRefused,
    testing::Values(
        Refused{"empty", ""}, Refused{"white_space", " \r\n\t"}, Refused{"number_only", "2.02"},
        Refused{"no_dot", "2 September 7, 2025"}, Refused{"dot_last", "2. September 7, 2025"},
        Refused{"dot_first", ".02 September 7, 2025"}, Refused{"two_dots", "2..02 September 7, 2025"},
        Refused{"two_spaces", "2.02  September 7, 2025"}, Refused{"no_comma", "2.02 September 7 2025"},
        Refused{"day_zero", "2.02 September 0, 2025"}, Refused{"day_32", "2.02 September 32, 2025"},
        Refused{"day_three_digits", "2.02 September 007, 2025"}, Refused{"short_year", "2.02 September 7, 25"},
        Refused{"long_year", "2.02 September 7, 20250"}, Refused{"digit_in_month", "2.02 Sept3mber 7, 2025"},
        Refused{"no_month", "2.02 7, 2025"}, Refused{"mark_first", "2.03 \xCC\x82t 1, 2025"},
        Refused{"second_line", "2.02 September 7, 2025\nPlease also visit example.com"},
        Refused{"carriage_return_lines", "2.03 October 1, 2025\rYour computer is infected.\rCall now"},
        Refused{"carriage_return_inside", "2.03 Octo\rber 1, 2025"}, Refused{"tab_inside", "2.03\tOctober 1, 2025"},
        Refused{"nul", QByteArray("2.03 October 1, 2025\0", 21) + "x"},
        Refused{"nul_inside", QByteArray("2.03 Oct\0ber 1, 2025", 20)},
        Refused{"markup", "<html><body>Moved</body></html>"}, Refused{"markup_later", "2.03<br> October 1, 2025"},
        Refused{"invalid_utf8", "2.03 Ao\xC3t 1, 2025"}, Refused{"overlong_utf8", "2.03 Ao\xC0\xAFt 1, 2025"},
        Refused{"surrogate", "2.03 Ao\xED\xA0\x80t 1, 2025"},
        Refused{"bidi_override", "2.03 Oct\xE2\x80\xAEober 1, 2025"},
        Refused{"no_break_space", "2.03\xC2\xA0October 1, 2025"},
        Refused{"arabic_digits", "\xD9\xA2.\xD9\xA0\xD9\xA3 October 1, 2025"},
        Refused{"fullwidth_digits", "\xEF\xBC\x92.03 October 1, 2025"},
        Refused{"second_byte_order_mark",
                "\xEF\xBB\xBF\xEF\xBB\xBF"
                "2.03 October 1, 2025"},
        Refused{"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        Refused{"four_thousand", QByteArray(4000, '9')},
        Refused{"hundred_and_one", "2." + QByteArray(81, '9') + " September 7, 2025"},
        Refused{"hundred_and_one_utf8", "2.02 " + eAcute(88) + " 7, 2025"}),
    [](const testing::TestParamInfo<Refused> &info) { return std::string(info.param.name); });

// The reply carries a byte order mark, a leading space, a non-ASCII month and CRLF, so the result
// differs from the input, yet parsing that result again must give it back unchanged.
TEST(VersionReply, WhatIsAcceptedIsAcceptedAgainUnchanged)
{
    const QByteArray reply = "\xEF\xBB\xBF 2.03 Ao\xC3\xBBt 1, 2025\r\n";
    const std::optional<std::string> text = parse(reply);
    // ASSERT rather than EXPECT stops the test before the empty optional would be dereferenced
    // below.
    ASSERT_TRUE(text);
    EXPECT_EQ(parse(QByteArray::fromStdString(*text)), text);
}

// sign is the expected sign of compareVersions(a, b); any magnitude is allowed, because the test
// reduces the result to -1, 0 or 1.
struct Ordered {
    const char *a;
    const char *b;
    int sign;
};

class VersionOrder : public testing::TestWithParam<Ordered> {};

TEST_P(VersionOrder, ByNumberBothWays)
{
    const Ordered &o = GetParam();
    // For example, c = 7 gives 1 - 0 = 1, c = -3 gives 0 - 1 = -1, and c = 0 gives 0.
    auto sign = [](int c) { return (c > 0) - (c < 0); };
    EXPECT_EQ(sign(compareVersions(o.a, o.b)), o.sign) << o.a << " vs " << o.b;
    // Swapping the arguments must flip the sign, so every row also checks the reverse order, and a
    // row with 0 checks that equality holds both ways.
    EXPECT_EQ(sign(compareVersions(o.b, o.a)), -o.sign) << o.b << " vs " << o.a;
}

// The rows show that comparison is numeric per dot-separated part and ignores everything after the
// number. 2.10 beats 2.9 because 10 > 9, and 007.5 equals 7.5. Missing or empty parts count as
// zero, so 2.1 equals 2.1.0, 2. equals 2.0, and an empty text equals 0.0. A text with no number
// sorts below 0.1. The last row uses 30-digit parts, so the parts cannot be read into a
// fixed-width integer.
INSTANTIATE_TEST_SUITE_P(
    Versions, VersionOrder,
    testing::Values(Ordered{"2.10 May 1, 2026", "2.9 May 1, 2025", 1},
                    Ordered{"10.00 January 31, 2030", "2.02 September 7, 2025", 1},
                    Ordered{"2.03 October 1, 2025", "2.02 September 7, 2025", 1},
                    Ordered{"2.01 May 1, 2024", "2.02 September 7, 2025", -1},
                    Ordered{"2.02 September 7, 2025", "2.02 September 7, 2025", 0},
                    Ordered{"2.02 May 1, 2020", "2.02 September 7, 2025", 0},  // the date does not count
                    Ordered{"2.1", "2.01", 0}, Ordered{"2.1", "2.1.0", 0}, Ordered{"2.1.1", "2.1", 1},
                    Ordered{"007.5", "7.5", 0}, Ordered{"2.", "2.0", 0}, Ordered{"", "0.0", 0}, Ordered{"", "2.02", -1},
                    Ordered{"x", "0.1", -1},
                    // Longer than any integer type.
                    Ordered{"123456789012345678901234567890.1", "123456789012345678901234567889.9", 1}));

// Archives written by another program (Python's zipfile): two deflated
// entries, and the same with an archive comment that itself holds an end
// record's signature.
const QByteArray kPythonZip = QByteArray::fromBase64(
    "UEsDBBQAAAAIAHgIjV2f3z8lFAAAABcAAAAfAAAAVmVzbWFycS5hcHAvQ29udGVudHMvSW5mby5wbGlzdLMpyMksLrELSy3OTSwqtNGHcLkAUEsD"
    "BBQAAAAIAHgIjV2Ze91/LgAAACwAAAAiAAAAVmVzbWFycS5hcHAvQ29udGVudHMvTWFjT1MvVmVzbWFycat39XFjYGRiZmFlY+fg5OLm4eXjFxAU"
    "EhYRFROXkJSSlpGVk1dQVFJWUVVTBwBQSwECFAMUAAAACAB4CI1dn98/JRQAAAAXAAAAHwAAAAAAAAAAAAAAgAEAAAAAVmVzbWFycS5hcHAvQ29u"
    "dGVudHMvSW5mby5wbGlzdFBLAQIUAxQAAAAIAHgIjV2Ze91/LgAAACwAAAAiAAAAAAAAAAAAAACAAVEAAABWZXNtYXJxLmFwcC9Db250ZW50cy9N"
    "YWNPUy9WZXNtYXJxUEsFBgAAAAACAAIAnQAAAL8AAAAAAA==");
// complete is expected to be true here, so the signature bytes inside the comment must not be
// taken for the end record.
const QByteArray kPythonZipWithComment = QByteArray::fromBase64(
    "UEsDBBQAAAAIAHgIjV2f3z8lFAAAABcAAAAfAAAAVmVzbWFycS5hcHAvQ29udGVudHMvSW5mby5wbGlzdLMpyMksLrELSy3OTSwqtNGHcLkAUEsD"
    "BBQAAAAIAHgIjV2Ze91/LgAAACwAAAAiAAAAVmVzbWFycS5hcHAvQ29udGVudHMvTWFjT1MvVmVzbWFycat39XFjYGRiZmFlY+fg5OLm4eXjFxAU"
    "EhYRFROXkJSSlpGVk1dQVFJWUVVTBwBQSwECFAMUAAAACAB4CI1dn98/JRQAAAAXAAAAHwAAAAAAAAAAAAAAgAEAAAAAVmVzbWFycS5hcHAvQ29u"
    "dGVudHMvSW5mby5wbGlzdFBLAQIUAxQAAAAIAHgIjV2Ze91/LgAAACwAAAAiAAAAAAAAAAAAAACAAVEAAABWZXNtYXJxLmFwcC9Db250ZW50cy9N"
    "YWNPUy9WZXNtYXJxUEsFBgAAAAACAAIAnQAAAL8AAAAdAG1hZGUgZm9yIHRoZSB0ZXN0IFBLBQYgaW5zaWRl");
// Python's zipfile again: an archive without entries.
const QByteArray kEmptyZip = QByteArray::fromBase64("UEsFBgAAAAAAAAAAAAAAAAAAAAAAAA==");

// A one-entry stored archive from TestZip::makeZip; zip64 and comment choose the variants that the
// table and patched() work on.
QByteArray stored(bool zip64 = false, const QByteArray &comment = {})
{
    return TestZip::makeZip("Vesmarq.app/Contents/Info.plist", "<plist>Vesmarq</plist>\n", zip64, comment);
}

// Changes the little-endian field of n bytes at offset from the end.
QByteArray patched(QByteArray file, qsizetype fromEnd, int n, quint64 value)
{
    // Writes value lowest byte first. For example, patched(f, 6, 4, 1) puts 01 00 00 00 into the
    // four bytes that start six from the end. The file is taken by value, so each call changes
    // only its own copy.
    for (int i = 0; i < n; ++i)
        file[file.size() - fromEnd + i] = char((value >> (8 * i)) & 0xFF);
    return file;
}

// complete is the expected verdict; only archives expected complete are then cut and checked
// again.
struct Archive {
    const char *name;
    QByteArray file;
    bool complete;
};

class ZipCheck : public testing::TestWithParam<Archive> {};

// A complete archive cut anywhere is no longer complete.
TEST_P(ZipCheck, WholeAndCut)
{
    const QByteArray &file = GetParam().file;
    EXPECT_EQ(complete(file), GetParam().complete);
    if (!GetParam().complete)
        return;
    // Every prefix from 0 bytes up to one byte short must be refused. n = 0 checks empty input,
    // and the stream output names the failing length.
    for (qsizetype n = 0; n < file.size(); ++n)
        EXPECT_FALSE(complete(file.left(n))) << n << " of " << file.size() << " bytes";
}

// The doubled patch writes 0xFFFF into both entry counts, at 14 and 12 from the end; this marks
// the archive as zip64 though no zip64 record is present. The 56-byte zip64 end record ends with
// its directory offset, just before the 20-byte locator, which is why that field sits at 22 + 20 +
// 8 from the end. zip64_split writes 3 into the locator's total disk count, 26 bytes from the end.
INSTANTIATE_TEST_SUITE_P(
    Archives, ZipCheck,
    testing::Values(
        Archive{"python", kPythonZip, true}, Archive{"python_comment", kPythonZipWithComment, true},
        Archive{"stored", stored(), true}, Archive{"stored_comment", stored(false, "Vesmarq 2.03"), true},
        Archive{"zip64", stored(true), true}, Archive{"zip64_comment", stored(true, "Vesmarq 2.03"), true},
        Archive{"no_entries", kEmptyZip, false}, Archive{"html", "<html><body>Site maintenance</body></html>", false},
        Archive{"byte_after_end", kPythonZip + "x", false}, Archive{"data_before", "#!/bin/sh\n" + kPythonZip, false},
        // End record fields, counted from the end of a file without comment:
        // disk at 18, directory disk at 16, entries at 12, size at 10, offset at 6.
        Archive{"other_disk", patched(stored(), 18, 2, 1), false},
        Archive{"directory_on_other_disk", patched(stored(), 16, 2, 1), false},
        Archive{"directory_past_end", patched(stored(), 6, 4, 0x7FFFFFFF), false},
        Archive{"directory_too_long", patched(stored(), 10, 4, 0x1000), false},
        Archive{"directory_moved", patched(stored(), 6, 4, 1), false},
        Archive{"directory_too_short", patched(stored(), 10, 4, 45), false},
        Archive{"zip64_marks_without_record", patched(patched(stored(), 12, 2, 0xFFFF), 14, 2, 0xFFFF), false},
        // The zip64 locator's record offset at 22 + 12 from the end.
        Archive{"zip64_record_past_end", patched(stored(true), 34, 8, 0x7FFFFFFFFFFFFFFF), false},
        Archive{"zip64_record_moved", patched(stored(true), 34, 8, 1), false},
        Archive{"zip64_directory_past_end", patched(stored(true), 22 + 20 + 8, 8, 0xFFFFFFFFFFFFFFF0), false},
        Archive{"zip64_split", patched(stored(true), 22 + 4, 4, 3), false}),
    [](const testing::TestParamInfo<Archive> &info) { return std::string(info.param.name); });

// 0xFFFF, or 65535, is the largest comment length the 16-bit field can hold. Such a file is still
// complete, but one more byte leaves the stated comment length short of the file's end.
TEST(ZipCheck, LongCommentAtTheLimit)
{
    EXPECT_TRUE(complete(stored(false, QByteArray(0xFFFF, 'c'))));
    EXPECT_FALSE(complete(stored(false, QByteArray(0xFFFF, 'c')) + "c"));
}

}  // namespace
