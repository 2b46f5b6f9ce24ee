// Two-column text (ppm, intensity): separators, header lines, comments and
// line ends, and the lines and sizes that are refused.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "measured/spectrum.h"
#include "measured/twocolumn.h"

namespace {

// One text that must be read, with every ppm and intensity expected in order.
struct TextCase {
    const char *name;
    std::string text;
    std::vector<double> ppm;
    std::vector<double> intensity;
};

class TwoColumns : public testing::TestWithParam<TextCase> {};

// Vectors of double are compared exactly, so each number must parse to the same double as its
// literal; text carries no frequency or title, so those stay 0 and empty.
TEST_P(TwoColumns, ReadsEveryPoint)
{
    const TextCase &c = GetParam();
    const Measured::ReadResult result = Measured::readSpectrum(c.text);
    ASSERT_TRUE(result.spectrum) << result.error;
    EXPECT_EQ(result.spectrum->ppm, c.ppm);
    EXPECT_EQ(result.spectrum->intensity, c.intensity);
    EXPECT_EQ(result.spectrum->observeMHz, 0);
    EXPECT_EQ(result.spectrum->title, "");
}

// Separators may be blanks, tabs, commas or semicolons with spaces around them; lines may end in
// LF, CR LF or CR alone; one header line before the data, lines beginning with #, and blank lines
// are skipped; a leading byte order mark and a closing DOS end-of-file mark are ignored.
INSTANTIATE_TEST_SUITE_P(
    Text, TwoColumns,
    testing::Values(
        TextCase{"Blanks", "7.26 100\n7.25\t-20.5\n  7.24   3e2  \n", {7.26, 7.25, 7.24}, {100, -20.5, 300}},
        TextCase{"Csv", "7.26,100\n7.25, -20.5\n7.24 ,300", {7.26, 7.25, 7.24}, {100, -20.5, 300}},
        TextCase{"Semicolons", "7.26;100\r\n7.25; -20.5\r\n", {7.26, 7.25}, {100, -20.5}},
        TextCase{"Header", "ppm,intensity\n7.26,100\n7.25,-20.5\n", {7.26, 7.25}, {100, -20.5}},
        TextCase{"QuotedHeader", "\"ppm\";\"intensity\"\n1;2\n3;4\n", {1, 3}, {2, 4}},
        TextCase{"CommentsAndBlankLines",
                 "# exported\n\n# ppm intensity\nppm intensity\n1 2\n\n# mid\n3 4\n\n",
                 {1, 3},
                 {2, 4}},
        TextCase{"SignsAndExponents", "+1.5E-1 -2\n-0.5 +4.25e+02", {0.15, -0.5}, {-2, 425}},
        TextCase{"DosEndOfFile", "1 2\r\n3 4\r\n\x1A", {1, 3}, {2, 4}},
        TextCase{"CarriageReturnsOnly", "1 2\r3 4\r", {1, 3}, {2, 4}},
        TextCase{"ByteOrderMark", "\xEF\xBB\xBFppm\tint\n1\t2\n3\t4", {1, 3}, {2, 4}}),
    [](const testing::TestParamInfo<TextCase> &info) { return std::string(info.param.name); });

struct BadTextCase {
    const char *name;
    std::string text;
    std::string error;
};

class BadText : public testing::TestWithParam<BadTextCase> {};

// A refused text must return no spectrum and exactly this sentence.
TEST_P(BadText, IsRefusedWithItsReason)
{
    const Measured::ReadResult result = Measured::readSpectrum(GetParam().text);
    EXPECT_FALSE(result.spectrum);
    EXPECT_EQ(result.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Text, BadText,
    testing::Values(
        BadTextCase{"SecondHeader", "ppm,int\nshift,height\n1,2\n",
                    "the line 2 is not a pair of numbers (ppm, intensity)"},
        BadTextCase{"HeaderAfterData", "1 2\nppm int\n", "the line 2 is not a pair of numbers (ppm, intensity)"},
        BadTextCase{"ThreeColumns", "1 2\n3 4 5\n", "the line 2 is not a pair of numbers (ppm, intensity)"},
        BadTextCase{"OneColumn", "1 2\n3\n", "the line 2 is not a pair of numbers (ppm, intensity)"},
        BadTextCase{"TwoSeparators", "1 2\n3,,4\n", "the line 2 is not a pair of numbers (ppm, intensity)"},
        BadTextCase{"DecimalCommas", "1,5;2,5\n3,5;4,5\n", "the line 2 is not a pair of numbers (ppm, intensity)"},
        BadTextCase{"NotFinite", "1 2\n3 inf\n", "the line 2 is not a pair of numbers (ppm, intensity)"},
        BadTextCase{"NotANumber", "1 2\nnan 4\n", "the line 2 is not a pair of numbers (ppm, intensity)"},
        BadTextCase{"Overflow", "1 2\n3 1e999\n", "the line 2 is not a pair of numbers (ppm, intensity)"},
        BadTextCase{"Prose", "Dear reader,\nthis is a letter.\n",
                    "the line 2 is not a pair of numbers (ppm, intensity)"},
        BadTextCase{"OnlyAHeader", "ppm intensity\n",
                    "not a spectrum: the text holds no lines of two numbers (ppm, intensity)"},
        BadTextCase{"OnlyComments", "# nothing\n# here\n",
                    "not a spectrum: the text holds no lines of two numbers (ppm, intensity)"},
        BadTextCase{"OnePoint", "ppm intensity\n7.26 1\n", "the text holds only one point"}),
    [](const testing::TestParamInfo<BadTextCase> &info) { return std::string(info.param.name); });

// The limit is 16 Mi points; the same code refuses one point more than any
// limit, shown here on a small one so the test stays quick.
static_assert(Measured::kMaxPoints == 16777216);

// readTwoColumns takes the limit as its second argument; at 3 the three-point text is read, while
// a fourth point is refused with the limit given in the sentence.
TEST(TwoColumnsLimit, OnePointMoreThanTheLimitIsRefused)
{
    const std::string text = "1 1\n2 2\n3 3\n";
    EXPECT_TRUE(Measured::detail::readTwoColumns(text, 3).spectrum);
    const Measured::ReadResult result = Measured::detail::readTwoColumns(text + "4 4\n", 3);
    EXPECT_FALSE(result.spectrum);
    EXPECT_EQ(result.error, "the text holds more than the 3 points that can be read");
}

}  // namespace
