// A core sentence's English: each %n filled once with its text, nested
// sentences in their English, a %n without a text left as it stands.

#include <string>

#include <gtest/gtest.h>

#include "measured/spectrum.h"
#include "text/message.h"

namespace {

// One row of the table. Its name becomes the test's name through the lambda at the end of the
// instantiation, so it must be unique and may hold only letters, digits and underscores.
struct Case {
    const char *name;
    Text::Message message;
    std::string english;
};

class English : public ::testing::TestWithParam<Case> {};

// The message is built when the table is made, and only its English is compared here.
TEST_P(English, FillsEachPlaceOnce) { EXPECT_EQ(GetParam().message.english(), GetParam().english); }

// PercentInAText shows that a text put in a place is not read again: the "%2" given for %1 stays,
// and only the sentence's own %2 takes "x". In NoTextForAPlace, "100%" has no digit after the
// sign, so it is not a place.
INSTANTIATE_TEST_SUITE_P(
    Messages, English,
    ::testing::Values(
        Case{"Plain", VESMARQ_TR("Test", "the file is empty"), "the file is empty"},
        Case{"InOrder", VESMARQ_TR("Test", "the file gives %1 points in %2").arg(std::size_t{5}).arg("##NPOINTS"),
             "the file gives 5 points in ##NPOINTS"},
        Case{"OutOfOrder", VESMARQ_TR("Test", "%2 before %1").arg("one").arg("two"), "two before one"},
        Case{"TwiceTheSame", VESMARQ_TR("Test", "%1 and %1").arg(-3), "-3 and -3"},
        Case{"PercentInAText", VESMARQ_TR("Test", "%1 then %2").arg("%2").arg("x"), "%2 then x"},
        Case{"NoTextForAPlace", VESMARQ_TR("Test", "%1 of %2 at 100%").arg("a"), "a of %2 at 100%"},
        Case{"Nested", VESMARQ_TR("Test", "\"spins\": %1").arg(VESMARQ_TR("Test", "%1 nuclei").arg(17)),
             "\"spins\": 17 nuclei"},
        Case{"UnicodeText", VESMARQ_TR("Test", "the nucleus is %1").arg("\xC2\xB9\xC2\xB3" "C"),
             "the nucleus is \xC2\xB9\xC2\xB3" "C"},
        Case{"PlainText", Text::Message::plainText("No such file or directory"), "No such file or directory"},
        Case{"Empty", Text::Message{}, ""}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

// A header with no data makes the reader refuse. The message it returns must give the same English
// as its error string, and a default Message must count as empty.
TEST(Refusal, CarriesTheSentenceTheErrorSays)
{
    const Measured::ReadResult result = Measured::readSpectrum("##TITLE= t\n##JCAMP-DX= 5.01\n");
    ASSERT_FALSE(result.spectrum);
    EXPECT_FALSE(result.message.empty());
    EXPECT_EQ(result.message.english(), result.error);
    EXPECT_TRUE(Text::Message{}.empty());
}

}  // namespace
