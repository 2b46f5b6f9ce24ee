// What reading a spectrum costs in memory: a file whose compressed data
// repeat a value into millions of points is refused unless its size allows
// them, and memory that runs out while reading is a refusal that says so,
// never an exception.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "measured/spectrum.h"
#include "tests/support/failingalloc.h"

namespace {

std::string dataFile(const std::string &name) { return std::string(VESMARQ_TEST_DATA_DIR) + "/jcamp/" + name; }

std::string fileBytes(const std::string &name)
{
    std::ifstream in(dataFile(name), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A spectrum of `points` points from 10 to 3 ppm whose one data line gives
// the value 1 and repeats it (DUP) to the end, after a comment of `padding`
// bytes.
std::string repeated(std::size_t points, std::size_t padding)
{
    const std::string count = std::to_string(points);
    return "##TITLE= repeated\n##JCAMP-DX= 5.01\n##DATA TYPE= NMR SPECTRUM\n##.OBSERVE NUCLEUS= ^1H\n"
           "##XUNITS= PPM\n##XFACTOR= 0.01\n##YFACTOR= 1\n##FIRSTX= 10\n##LASTX= 3\n##NPOINTS= " +
           count + "\n$$ " + std::string(padding, '.') + "\n##XYDATA= (X++(Y..Y))\n1000 1" +
           static_cast<char>(count[0] == '9' ? 's' : 'S' + (count[0] - '1')) + count.substr(1) + "\n##END=\n";
}

struct RepeatCase {
    const char *name;
    std::size_t points;
    std::size_t padding;
    bool read;
};

class Repeated : public testing::TestWithParam<RepeatCase> {};

TEST_P(Repeated, IsReadOnlyWhenTheFileIsLargeEnough)
{
    const RepeatCase &c = GetParam();
    const std::string text = repeated(c.points, c.padding);
    const Measured::ReadResult result = Measured::readSpectrum(text);
    if (c.read) {
        ASSERT_TRUE(result.spectrum) << result.error;
        EXPECT_EQ(result.spectrum->intensity.size(), c.points);
        EXPECT_EQ(result.spectrum->intensity.back(), 1.0);
        return;
    }
    EXPECT_FALSE(result.spectrum);
    const std::size_t allowed = std::max(Measured::kPointsAnyFile, Measured::kMaxPointsPerByte * text.size());
    EXPECT_EQ(result.error, "the file's data expand to " + std::to_string(c.points) + " points, more than the " +
                                std::to_string(allowed) + " a file of " + std::to_string(text.size()) +
                                " bytes may hold");
    EXPECT_FALSE(result.outOfMemory);
}

INSTANTIATE_TEST_SUITE_P(Dup, Repeated,
                         testing::Values(
                             // 16 Mi points from a line of 14 bytes: 128 MiB of ordinates.
                             RepeatCase{"SixteenMiFromAFewBytes", std::size_t{1} << 24, 0, false},
                             RepeatCase{"OneMiFromAFewBytes", std::size_t{1} << 20, 0, true},
                             RepeatCase{"OneMoreThanOneMi", (std::size_t{1} << 20) + 1, 0, false},
                             // 8 points for each of about 300 000 bytes.
                             RepeatCase{"EightPerByte", 2'400'000, 300'000, true},
                             RepeatCase{"MoreThanEightPerByte", 2'500'000, 300'000, false}),
                         [](const testing::TestParamInfo<RepeatCase> &info) { return std::string(info.param.name); });

const std::string kOutOfMemory = "there is not enough memory to read the file";

// Whatever large allocation fails, the reader answers with a refusal that
// says so. The limits run from a kilobyte (the sentence itself still fits) to
// under the 256 KiB of each array of the aspirin file's 32 768 points.
TEST(OutOfMemory, IsARefusalThatSaysSo)
{
    const std::string aspirin = fileBytes("aspirin-1h.dx");
    const std::string path = dataFile("aspirin-1h.dx");
    for (const std::size_t limit : {std::size_t{1024}, std::size_t{4096}, std::size_t{65536}, std::size_t{200'000}}) {
        const std::size_t before = TestSupport::LargeAllocationsFail::refused();
        Measured::ReadResult fromBytes;
        Measured::ReadResult fromFile;
        {
            const TestSupport::LargeAllocationsFail fail(limit);
            EXPECT_NO_THROW(fromBytes = Measured::readSpectrum(aspirin)) << limit;
            EXPECT_NO_THROW(fromFile = Measured::readSpectrumFile(path)) << limit;
        }
        EXPECT_GT(TestSupport::LargeAllocationsFail::refused(), before) << limit;
        for (const Measured::ReadResult *result : {&fromBytes, &fromFile}) {
            EXPECT_FALSE(result->spectrum) << limit;
            EXPECT_EQ(result->error, kOutOfMemory) << limit;
            EXPECT_TRUE(result->outOfMemory) << limit;
        }
    }
    const Measured::ReadResult afterwards = Measured::readSpectrum(aspirin);
    ASSERT_TRUE(afterwards.spectrum) << afterwards.error;
    EXPECT_FALSE(afterwards.outOfMemory);
}

}  // namespace
