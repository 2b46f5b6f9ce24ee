// The data-line decoder of JCAMP-DX tables: each encoding (AFFN, PAC, SQZ,
// DIF, DUP) and their mixtures, the X and Y checks, the count that goes on
// past the stored points, and every way a line can be damaged.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "measured/asdf.h"

namespace {

using Measured::detail::decodeTable;
using Measured::detail::Decoding;
using Measured::detail::Ordinates;
using Measured::detail::XAxis;

struct DecodeCase {
    const char *name;
    std::string body;
    std::vector<double> values;
    std::uint64_t count;
    std::size_t expected = 1000;
    XAxis axis = {0, 1, 1};  // X of point i is i
};

class Decode : public testing::TestWithParam<DecodeCase> {};

TEST_P(Decode, GivesTheOrdinates)
{
    const DecodeCase &c = GetParam();
    const Measured::detail::Ordinates got = decodeTable(c.body, 1, c.expected, c.axis);
    EXPECT_EQ(got.error, "");
    EXPECT_EQ(got.values, c.values);
    EXPECT_EQ(got.count, c.count);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, Decode,
    testing::Values(DecodeCase{"Affn", "0 1 2 3\n3 4 5", {1, 2, 3, 4, 5}, 5},
                    DecodeCase{"AffnCommasAndTabs", "0,1,\t2 ,3", {1, 2, 3}, 3},
                    DecodeCase{"Pac", "0+1-2+3\n3-4", {1, -2, 3, -4}, 4},
                    DecodeCase{"Decimals", "0 1.5 -.25 +2. 0.125", {1.5, -0.25, 2, 0.125}, 4},
                    DecodeCase{"Exponents", "0 1.5E+02 2.5e-1 1.5e2 7E-1 2.E1", {150, 0.25, 150, 0.7, 20}, 5},
                    // Right after an integer, E5 is the SQZ value +55.
                    DecodeCase{"IntegerThenSqz", "0 10E5", {10, 55}, 2},
                    DecodeCase{"Sqz", "0@A1a12I", {0, 11, -112, 9}, 4},
                    DecodeCase{"DifWithYCheck", "0A1J2j3%\n3A0J", {11, 23, 10, 10, 11}, 5},
                    DecodeCase{"DupOfValue", "0A1UB", {11, 11, 11, 2}, 4},
                    DecodeCase{"DupOfDifference", "0@JU", {0, 1, 2, 3}, 4},
                    DecodeCase{"DupOfManyDigits", "0@S2", std::vector<double>(12, 0), 12},
                    DecodeCase{"DupOfTheCheckValue", "0@J\n1AU", {0, 1, 1, 1}, 4},
                    DecodeCase{"LastLineWithoutCheck", "0@JJ", {0, 1, 2}, 3},
                    DecodeCase{"MixedOnOneLine", "0 5 A1J 2 j", {5, 11, 12, 2, 1}, 5},
                    DecodeCase{"CommentsAndBlankLines", "$$ c\n0 1 2 $$ x\n\n  \r\n2 3", {1, 2, 3}, 3},
                    DecodeCase{"LineEndsCrLfAndCr", "0 1 2\r\n2 3\r3 4", {1, 2, 3, 4}, 4},
                    // X in units of the factor 10, falling 10 per point.
                    DecodeCase{"XFactorAndFallingAxis", "10 1 2\n8 3", {1, 2, 3}, 3, 1000, {100, -10, 10}},
                    // Beyond the expected points only the count goes on, even
                    // for a repeat count in the hundreds of millions.
                    DecodeCase{"MoreThanExpected", "0 1 2 3 4 5", {1, 2, 3}, 5, 3},
                    DecodeCase{"HugeRepeatCount", "0@s99999999", {0, 0, 0, 0}, 999999999, 4}),
    [](const testing::TestParamInfo<DecodeCase> &info) { return std::string(info.param.name); });

struct DamageCase {
    const char *name;
    std::string body;
    std::string error;
};

class Damaged : public testing::TestWithParam<DamageCase> {};

TEST_P(Damaged, NamesTheLineAndTheFault)
{
    const Measured::detail::Ordinates got = decodeTable(GetParam().body, 1, 1000, XAxis{0, 1, 1});
    EXPECT_EQ(got.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Damaged,
    testing::Values(
        DamageCase{"LostLine", "0 1 2\n5 3", "the data line 2 fails its X check"},
        DamageCase{"CheckOfTheWrongPoint", "0@JJJJ\n1E", "the data line 2 fails its X check"},
        DamageCase{"YCheckDiffers", "0@J\n1B", "the data line 2 fails its Y check"},
        DamageCase{"YCheckMissing", "0@J\n2J", "the data line 2 fails its Y check"},
        DamageCase{"LineWithOnlyItsX", "0@J\n1", "the data line 2 fails its Y check"},
        DamageCase{"ForeignLetter", "0 1 2 u", "the data line 1 holds the character 'u', which no encoding allows"},
        DamageCase{"Semicolon", "0 1;2", "the data line 1 holds the character ';', which no encoding allows"},
        DamageCase{"ForeignByte", "0 1 \x80", "the data line 1 holds the byte 0x80, which no encoding allows"},
        DamageCase{"MissingValue", "0 1 ?", "the data line 1 has a missing value (?)"},
        DamageCase{"DifFirst", "0J1", "the data line 1 is damaged: a difference (DIF) with no value before it"},
        DamageCase{"DupFirst", "0 1\n1S3", "the data line 2 is damaged: a repeat count (DUP) with no value before it"},
        DamageCase{"DupAfterDup", "0A1S3S2", "the data line 1 is damaged: a repeat count (DUP) follows another"},
        DamageCase{"DecimalInSqz", "0A1.5", "the data line 1 is damaged: a decimal point in a compressed (ASDF) value"},
        DamageCase{"NumberTooLong", "0A1234567890123456789", "the data line 1 holds a number too long to read"},
        DamageCase{"NoX", "A1 2 3", "the data line 1 does not begin with its X value"},
        DamageCase{"TwoDecimalPoints", "0 1.2.3", "the data line 1 holds a number that cannot be read"},
        DamageCase{"LoneSign", "0 - 1", "the data line 1 holds a number that cannot be read"},
        DamageCase{"Overflow", "0 1E+999", "the data line 1 holds a number that cannot be read"}),
    [](const testing::TestParamInfo<DamageCase> &info) { return std::string(info.param.name); });

TEST(Decode, StopsAtTheFirstDamagedLine)
{
    const Measured::detail::Ordinates got = decodeTable("0 1 2\n2 3 u\n4 5 6", 10, 1000, XAxis{0, 1, 1});
    EXPECT_EQ(got.error, "the data line 11 holds the character 'u', which no encoding allows");
    EXPECT_EQ(got.count, 3u);
}

// A header may promise millions of points; what is reserved for them is
// bounded by the bytes of the table.
TEST(Decode, ReservesNoMoreThanTheBytesAllow)
{
    const Measured::detail::Ordinates got = decodeTable("0 1", 1, std::size_t{1} << 24, XAxis{0, 1, 1});
    EXPECT_EQ(got.count, 1u);
    EXPECT_LE(got.values.capacity(), 4u);
}

// The fast decode (the tokens of a block found at once, sums in integers
// where they are exact) and the one in two parts on two threads against
// the plain one, token after token, on the same bytes: the same values bit
// for bit, the same count, the same error. Returns whether the parts were
// decoded apart (not undone for a wrong guess or a fault).
bool expectSameAsPlain(const std::string &body, std::size_t expected, double scale)
{
    const Ordinates plain = decodeTable(body, 1, expected, XAxis{0, 1, 1}, scale, Decoding::Plain);
    bool inTwoParts = false;
    for (const Decoding decoding : {Decoding::Fast, Decoding::TwoParts}) {
        const Ordinates fast = decodeTable(body, 1, expected, XAxis{0, 1, 1}, scale, decoding);
        SCOPED_TRACE(decoding == Decoding::Fast ? "fast" : "in two parts");
        inTwoParts |= fast.inTwoParts;
        EXPECT_EQ(fast.error, plain.error);
        EXPECT_EQ(fast.count, plain.count);
        EXPECT_EQ(fast.tooLarge, plain.tooLarge);
        EXPECT_EQ(fast.values.size(), plain.values.size());
        for (std::size_t i = 0; i < std::min(fast.values.size(), plain.values.size()); ++i) {
            if (std::memcmp(&fast.values[i], &plain.values[i], sizeof(double)) != 0) {
                ADD_FAILURE() << "point " << i << ": " << fast.values[i] << " against " << plain.values[i];
                break;
            }
        }
    }
    return inTwoParts;
}

// An ASDF token: the value's first digit as a letter (zero, one to nine,
// minus one to minus nine), then its other digits.
std::string asdf(char zero, char one, char minusOne, long long value)
{
    const std::string digits = std::to_string(value < 0 ? -value : value);
    const char first = digits[0] == '0' ? zero : static_cast<char>((value < 0 ? minusOne : one) + (digits[0] - '1'));
    return first + digits.substr(1);
}

// A repeat count: S to Z for one to eight, s for nine, then the other digits.
std::string dup(long long count)
{
    const std::string digits = std::to_string(count);
    return (digits[0] == '9' ? 's' : static_cast<char>('S' + (digits[0] - '1'))) + digits.substr(1);
}

enum class Values { Small, PastTwoTo53, Decimals, Mixed };

// Lines of DIF tokens as the writers give them, each line repeating the
// previous one's last value (the Y check), with repeats (DUP) now and then.
std::string difTable(Values kind, std::size_t points, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::string body;
    // The last value as the decoder sums it, in doubles (past 2^53 they round).
    double last = kind == Values::PastTwoTo53 ? 9007199254740992.0 - 300000000.0 : 1000;
    std::size_t count = 0;
    bool check = false;
    while (count < points) {
        body += std::to_string(check ? count - 1 : count);
        if (kind == Values::Decimals && !check) {
            body += " 1.25";
            ++count;
        } else {
            body += asdf('@', 'A', 'a', static_cast<long long>(last));
            if (!check)
                ++count;
        }
        const std::size_t length = 4 + random() % 20;
        bool decimal = kind == Values::Decimals && !check;
        for (std::size_t k = 0; k < length && count < points; ++k) {
            const long long step = kind == Values::PastTwoTo53   ? static_cast<long long>(random() % 9999999)
                                   : kind == Values::Mixed && k == 0 ? static_cast<long long>(random() % 99999999) - 49999999
                                                                     : static_cast<long long>(random() % 20001) - 10000;
            body += asdf('%', 'J', 'j', step);
            last += static_cast<double>(step);
            ++count;
            if (random() % 8 == 0 && count + 3 < points) {
                const long long times = 2 + static_cast<long long>(random() % 3);
                body += dup(times);
                for (long long t = 1; t < times; ++t)
                    last += static_cast<double>(step);
                count += static_cast<std::size_t>(times - 1);
            }
        }
        // A decimal start leaves sums that are no integers: such lines end
        // in a value, so no check follows.
        if (decimal) {
            body += " 7\n";
            ++count;
            last = 7;
            check = false;
            continue;
        }
        body += random() % 2 ? "\n" : "\r\n";
        check = true;
    }
    return body;
}

TEST(FastDecode, GivesThePlainDecodesValues)
{
    for (const Values kind : {Values::Small, Values::PastTwoTo53, Values::Decimals, Values::Mixed}) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            const std::string body = difTable(kind, 5000, seed);
            SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << " seed " << seed);
            EXPECT_TRUE(expectSameAsPlain(body, 6000, 1));
            expectSameAsPlain(body, 6000, 0.3);
            expectSameAsPlain(body, 1234, 1);  // fewer stored than the table holds
            expectSameAsPlain(body, 6000, 1e305);  // scaled values too large
        }
    }
}

// The sums leave the range where integers add exactly in doubles: past 2^53
// they round, and the fast decode must round as the plain one does.
TEST(FastDecode, SumsPastTwoTo53)
{
    const std::string body = difTable(Values::PastTwoTo53, 3000, 7);
    const Ordinates plain = decodeTable(body, 1, 4000, XAxis{0, 1, 1}, 1, Decoding::Plain);
    ASSERT_EQ(plain.error, "");
    EXPECT_GT(plain.values.back(), 9007199254740992.0);
    EXPECT_TRUE(expectSameAsPlain(body, 4000, 1));
}

// Every byte of a table damaged in turn, or a DIF letter turned into a DUP
// or a value: the same error, on the same line, after the same points.
TEST(FastDecode, DamageAnywhere)
{
    const std::string body = difTable(Values::Mixed, 600, 11);
    std::mt19937_64 random(3);
    const char bad[] = {'u', '.', '?', 'S', 'A', '\n', ' ', '9', 'J', '$', '\x80', '%'};
    for (std::size_t at = 0; at < body.size(); at += 1 + random() % 3) {
        std::string damaged = body;
        damaged[at] = bad[random() % sizeof bad];
        SCOPED_TRACE(testing::Message() << "byte " << at << " is " << damaged[at]);
        expectSameAsPlain(damaged, 700, 1);
    }
}

// Long numbers and runs that end at every place of a block: a line of DIF
// tokens of every length from one letter to eighteen digits.
TEST(FastDecode, TokensOfEveryLength)
{
    std::string body = "0@";
    long long count = 1;
    for (int round = 0; round < 3; ++round) {
        for (int digits = 0; digits < 18; ++digits) {
            body += 'J' + std::string(static_cast<std::size_t>(digits), '1');
            ++count;
        }
    }
    expectSameAsPlain(body, 100, 1);
    expectSameAsPlain(body + "\n" + std::to_string(count) + "A", 100, 1);
}

// The line that begins the tail of a table decoded in two parts (the line
// after three fifths of its bytes) damaged in each way that only the head
// could tell, or that the tail's guess of its start gets wrong: the decode
// goes on from the head as if there had been no split.
TEST(TwoPartDecode, DamageAtTheSplit)
{
    const std::string body = difTable(Values::Small, 400, 5);
    const std::size_t end = body.find('\n', body.size() / 5 * 3);
    ASSERT_NE(end, std::string::npos);
    const std::size_t split = end + 1;
    std::size_t x = split;
    while (body[x] >= '0' && body[x] <= '9')
        ++x;  // past the X value, at the Y check
    const std::string head = body.substr(0, x);
    std::size_t tokenEnd = x + 1;
    while (body[tokenEnd] >= '0' && body[tokenEnd] <= '9')
        ++tokenEnd;
    const std::string tail = body.substr(tokenEnd);
    const std::string check = body.substr(x, tokenEnd - x);
    const std::string otherCheck = std::string(1, check[0] == 'A' ? 'B' : 'A') + check.substr(1);
    struct Case {
        const char *name;
        std::string body;
        bool inTwoParts;
    };
    const std::vector<Case> cases = {
        {"Intact", body, true},
        {"YCheckFails", head + otherCheck + tail, false},
        {"YCheckMissing", head + tail, false},
        {"DupFirst", head + "S3" + tail, false},
        {"DupAfterTheCheck", head + check + "T" + tail, true},
        {"LineOfItsXAlone", head + "\n" + body.substr(split), false},
        {"XOfTheWrongPoint", body.substr(0, split) + "1" + body.substr(split), false},
        {"BlankLineFirst", body.substr(0, split) + "\n" + body.substr(split), false},
        {"CommentLineFirst", body.substr(0, split) + "$$ note\n" + body.substr(split), false},
        {"ValueBeforeTheSplit", body.substr(0, end) + "A1\n" + body.substr(split), false},
        {"DamagedLineBefore", body.substr(0, end) + "u\n" + body.substr(split), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(expectSameAsPlain(c.body, 1000, 1), c.inTwoParts);
    }
    // The tail one line, whose checks only the head can make:
    // its Y check fails; its X value is off by one point, which the X
    // check allows but the tail's guess of its start gets wrong.
    EXPECT_TRUE(expectSameAsPlain("0@JJJJJJJJJJ\n10A0J\n", 100, 1));
    EXPECT_FALSE(expectSameAsPlain("0@JJJJJJJJJJ\n10A1J\n", 100, 1));
    EXPECT_FALSE(expectSameAsPlain("0@JJJJJJJJJJ\n11A0J\n", 100, 1));
}

// Tables whose parts cannot be told apart from their text: AFFN values,
// one line, lines ending in values.
TEST(TwoPartDecode, OtherForms)
{
    std::string affn;
    for (int line = 0; line < 50; ++line) {
        affn += std::to_string(line * 4);
        for (int k = 0; k < 4; ++k) {
            affn += ' ';
            affn += std::to_string(line * 7 + k);
            affn += ".5";
        }
        affn += "\n";
    }
    EXPECT_TRUE(expectSameAsPlain(affn, 1000, 1));
    expectSameAsPlain("0@JJJJ", 1000, 1);
    expectSameAsPlain(difTable(Values::Decimals, 600, 2), 1000, 1);
    expectSameAsPlain(difTable(Values::Decimals, 600, 2), 100, 1);
}

}  // namespace
