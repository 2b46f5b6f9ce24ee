// The data-line decoder of JCAMP-DX tables: each encoding (AFFN, PAC, SQZ,
// DIF, DUP) and their mixtures, the X and Y checks, the count that goes on
// past the stored points, and every way a line can be damaged.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "measured/asdf.h"

namespace {

using Measured::detail::decodeTable;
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

}  // namespace
