// Everything the readers refuse, each with the sentence that says why: an
// FID, a 2D spectrum, another nucleus, a count of points that does not match
// the header, damaged data lines (Y check, X check, a foreign character), a
// truncated, empty or binary file, more than 16 Mi points, headers that lie
// about the size (bounded memory, no long loops), and the files that cannot be
// read at all.

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "measured/spectrum.h"

namespace {

// Folder of the JCAMP-DX sample files, taken from a macro the build defines; the trailing slash
// lets a bare file name be appended.
std::string dataDir() { return std::string(VESMARQ_TEST_DATA_DIR) + "/jcamp/"; }

// Whole contents of a sample file, byte for byte; the cases below edit these bytes with
// replaced(), so their search texts must match the file exactly, CR LF line ends included.
std::string fileBytes(const std::string &name)
{
    // Binary mode, so that no line end is translated on any platform.
    std::ifstream in(dataDir() + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Replaces only the first occurrence of from; when from is absent the result is a marker text,
// which the reader refuses with some other sentence, so the case fails instead of quietly testing
// the unchanged text.
std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    const std::size_t at = text.find(from);
    if (at == std::string::npos)
        return "(test error: '" + from + "' not found)";
    return text.replace(at, from.size(), to);
}

// The 1-based number of the line that begins with `start`.
std::size_t lineOf(const std::string &text, const std::string &start)
{
    // getline splits on LF only, so lines of a CR LF file keep their CR; the prefix test below is
    // not affected by it.
    std::istringstream in(text);
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        // rfind from position 0 can match only at the start, so this is a prefix test.
        if (line.rfind(start, 0) == 0)
            return number;
    }
    return 0;
}

// Eight points, 10 ppm down to 3, intensities 0 to 7 in DIF form with Y
// checks; the cases below change one thing each.
const std::string kBase =
    "##TITLE= base\n##JCAMP-DX= 5.01\n##DATA TYPE= NMR SPECTRUM\n##.OBSERVE FREQUENCY= 400\n"
    "##.OBSERVE NUCLEUS= ^1H\n##XUNITS= PPM\n##YUNITS= ARBITRARY UNITS\n##XFACTOR= 0.01\n##YFACTOR= 1\n"
    "##FIRSTX= 10\n##LASTX= 3\n##NPOINTS= 8\n##XYDATA= (X++(Y..Y))\n1000@JJJ\n700CJJJJ\n300G\n##END=\n";

// A 2D page that marks its dimension three ways: ##NUM DIM= 2, the nD data type and two
// INDEPENDENT variables; TwoDByVariables removes the first two and keeps the third.
const std::string kTwoD =
    "##TITLE= cosy\n##JCAMP-DX= 6.0\n##DATA TYPE= nD NMR SPECTRUM\n##DATA CLASS= NTUPLES\n##NUM DIM= 2\n"
    "##.OBSERVE FREQUENCY= 400\n##.OBSERVE NUCLEUS= ^1H\n##NTUPLES= nD NMR SPECTRUM\n"
    "##VAR_NAME= FREQUENCY1, FREQUENCY2, SPECTRUM\n##SYMBOL= F1, F2, Y\n"
    "##VAR_TYPE= INDEPENDENT, INDEPENDENT, DEPENDENT\n##VAR_DIM= 4, 4, 16\n##UNITS= HZ, HZ, ARBITRARY UNITS\n"
    "##PAGE= F1=1000\n##DATA TABLE= (F2++(Y..Y)), PROFILE\n1000 1 2 3 4\n##END NTUPLES= nD NMR SPECTRUM\n##END=\n";

const std::string kTuples =
    "##TITLE= tuples\n##JCAMP-DX= 6.00\n##DATA TYPE= NMR SPECTRUM\n##DATA CLASS= NTUPLES\n"
    "##.OBSERVE FREQUENCY= 400\n##NTUPLES= NMR SPECTRUM\n##VAR_NAME= FREQUENCY, SPECTRUM/REAL\n##SYMBOL= X, R\n"
    "##VAR_TYPE= INDEPENDENT, DEPENDENT\n##VAR_DIM= 4, 4\n##UNITS= PPM, ARBITRARY UNITS\n##FIRST= 4, 0\n"
    "##LAST= 1, 3\n##PAGE= N=1\n##DATA TABLE= (X++(R..R)), XYDATA\n4@JJJ\n1C\n##END NTUPLES= NMR SPECTRUM\n##END=\n";

std::string link(const std::string &first, const std::string &second)
{
    return "##TITLE= all\n##JCAMP-DX= 5.01\n##DATA TYPE= LINK\n##BLOCKS= 2\n" + first + second + "##END=\n";
}

// Each refusal case changes one thing in these texts, so they must be read as they stand: 8 points
// for kBase, 4 for kTuples.
TEST(Refusal, TheBaseCasesAreReadWhenUnchanged)
{
    for (const std::string &text : {kBase, kTuples}) {
        const Measured::ReadResult result = Measured::readSpectrum(text);
        ASSERT_TRUE(result.spectrum) << result.error;
        EXPECT_EQ(result.spectrum->intensity.size(), text == kBase ? 8u : 4u);
    }
}

// name becomes the gtest case name, so it must be unique and made only of letters, digits or
// underscores.
struct RefusalCase {
    const char *name;
    std::string text;
    std::string error;
};

class Refused : public testing::TestWithParam<RefusalCase> {};

// The reason is compared as an exact sentence, so any change of wording in the readers must be
// made here too.
TEST_P(Refused, SaysWhy)
{
    const Measured::ReadResult result = Measured::readSpectrum(GetParam().text);
    EXPECT_FALSE(result.spectrum);
    EXPECT_EQ(result.error, GetParam().error);
}

// Built once while the suite is registered; the cases that start from aspirin-1h.dx depend on its
// exact text, and a sample whose text no longer matches turns them into failures through
// replaced().
std::vector<RefusalCase> jcampCases()
{
    const std::string aspirin = fileBytes("aspirin-1h.dx");
    // One sentence for every FID, whether known by its data type, its X units, a shared sample or
    // a block inside a LINK.
    const std::string fid = "not a spectrum: this is a free induction decay (FID)";
    const std::string carbon = replaced(kBase, "^1H", "^13C");
    // The second data line of the real page repeats -113453 as its Y check.
    const std::string badCheck = replaced(aspirin, "32749a13453", "32749a13454");
    // The same values followed by a 'u', a character no JCAMP-DX encoding uses, reported with the
    // line that holds it.
    const std::string badCharacter = replaced(aspirin, "32749a13453", "32749a13453u");
    // A 2D spectrum that says so only by its two independent variables.
    std::string twoDByVariables = replaced(kTwoD, "##NUM DIM= 2\n", "");
    // Each call changes only the first remaining occurrence, so these two calls rename ##DATA TYPE
    // and ##NTUPLES and leave the ##END NTUPLES line as it was.
    twoDByVariables = replaced(twoDByVariables, "nD NMR SPECTRUM", "NMR SPECTRUM");
    twoDByVariables = replaced(twoDByVariables, "nD NMR SPECTRUM", "NMR SPECTRUM");
    // The whole data line goes with its CR LF, so the line that followed now comes straight after
    // the one before the gap, and its X value fails the check there.
    const std::string lostLine =
        replaced(aspirin, "32749a13453j273M19J319l34j589J58K227J382m52k11N33p63j958j31K262J317\r\n", "");
    // 65 535 commas on continuation lines of 1000 each, after the two items.
    std::string longLines;
    // 65 lines of 1000 commas and one of 535 give 65 535 commas, which with the comma in "X, R"
    // make 65 536 separators and 65 537 items.
    for (int i = 0; i < 65; ++i)
        longLines += std::string(1000, ',') + "\n";
    longLines += std::string(535, ',') + "\n";
    return {
        // Not a ¹H spectrum.
        {"SharedFid", fileBytes("aspirin-1h.fid.dx"), fid},
        {"FidByType", replaced(kBase, "NMR SPECTRUM", "NMR FID"), fid},
        {"FidByUnits", replaced(kBase, "##XUNITS= PPM", "##XUNITS= SECONDS"), fid},
        {"TwoD", kTwoD, "not a one-dimensional spectrum: this is a 2D spectrum"},
        {"TwoDByVariables", twoDByVariables, "not a one-dimensional spectrum: this is a 2D spectrum"},
        {"Carbon", carbon, "not a ¹H spectrum: the nucleus is 13C"},
        {"NucleusInTuples", replaced(kTuples, "##NTUPLES", "##.NUCLEUS= 19F\n##NTUPLES"),
         "not a ¹H spectrum: the nucleus is 19F"},
        {"Infrared", replaced(kBase, "NMR SPECTRUM", "INFRARED SPECTRUM"),
         "not an NMR spectrum: ##DATA TYPE is INFRARED SPECTRUM"},
        {"NoDataType", replaced(kBase, "##DATA TYPE= NMR SPECTRUM\n", ""),
         "not an NMR spectrum: the file gives no ##DATA TYPE"},
        {"PeakTable",
         replaced(kBase, "##XYDATA= (X++(Y..Y))\n1000@JJJ\n700CJJJJ\n300G", "##PEAK TABLE= (XY..XY)\n7.26, 100"),
         "not a spectrum: the file holds only a peak table"},
        {"NoData", replaced(kBase, "##XYDATA= (X++(Y..Y))\n1000@JJJ\n700CJJJJ\n300G\n", ""),
         "the file holds no spectrum data (no ##XYDATA or ##NTUPLES)"},
        // Compound files: the most telling reason among the blocks.
        {"LinkOfCarbonAndFid", link(carbon, replaced(kBase, "NMR SPECTRUM", "NMR FID")), fid},
        {"LinkOfStructureAndCarbon", link("##TITLE= structure\n##JCAMP-CS= 3.7\n##END=\n", carbon),
         "not a ¹H spectrum: the nucleus is 13C"},
        {"EmptyLink", "##TITLE= all\n##DATA TYPE= LINK\n##END=\n", "the file holds no spectrum"},
        // Counts that do not match.
        {"FewerPoints", replaced(kBase, "700CJJJJ\n300G", "700CJJJ\n400F"),
         "the file gives 8 points in ##NPOINTS but holds 7"},
        {"MorePoints", replaced(kBase, "300G", "300GJ"), "the file gives 8 points in ##NPOINTS but holds 9"},
        {"SharedVarDim",
         replaced(aspirin, "##VAR_DIM=   32768,         32768,           32768",
                  "##VAR_DIM=   32768,         32767,           32768"),
         "the file gives 32767 points in ##VAR_DIM but holds 32768"},
        {"PageNpoints", replaced(kTuples, "##DATA TABLE", "##NPOINTS= 5\n##DATA TABLE"),
         "the file gives 5 points in ##NPOINTS but holds 4"},
        // Damaged data lines.
        {"SharedYCheck", badCheck,
         "the data line " + std::to_string(lineOf(badCheck, "32749a13454")) + " fails its Y check"},
        {"SharedForeignCharacter", badCharacter,
         "the data line " + std::to_string(lineOf(badCharacter, "32749a13453u")) +
             " holds the character 'u', which no encoding allows"},
        {"SharedLostLine", lostLine,
         "the data line " + std::to_string(lineOf(lostLine, "32733a10547")) + " fails its X check"},
        // Truncated, and the size limit.
        {"SharedTruncated", aspirin.substr(0, aspirin.size() / 2), "the file is truncated: it ends before ##END="},
        {"TruncatedInLink", link(kBase, "##TITLE= second\n##DATA TYPE= NMR SPECTRUM\n"),
         "the file is truncated: it ends before ##END="},
        {"TooManyPoints", replaced(kBase, "##NPOINTS= 8", "##NPOINTS= 16777217"),
         "the file gives 16777217 points in ##NPOINTS, more than the 16777216 that can be read"},
        {"TooManyPointsInTuples", replaced(kTuples, "##VAR_DIM= 4, 4", "##VAR_DIM= 4, 1E12"),
         "the file gives 1E12 points in ##VAR_DIM, more than the 16777216 that can be read"},
        // Headers that cannot be used.
        {"NotTitleFirst", "##JCAMP-DX= 5.01\n" + kBase, "not a JCAMP-DX file: it does not begin with ##TITLE="},
        {"StrayEnd", kBase + "##END=\n", "the file is damaged: the ##END= on line 18 closes no block"},
        {"NestedTooDeeply", link(link(kBase, ""), ""),
         "the file nests blocks more deeply than JCAMP-DX allows (line 9)"},
        {"Wavenumbers", replaced(kBase, "##XUNITS= PPM", "##XUNITS= 1/CM"), "the X axis is in 1/CM, not in Hz or ppm"},
        {"HzWithoutFrequency",
         replaced(replaced(kBase, "##XUNITS= PPM", "##XUNITS= HZ"), "##.OBSERVE FREQUENCY= 400\n", ""),
         "the file gives X in Hz but no ##.OBSERVE FREQUENCY to turn it into ppm"},
        {"BadFrequency", replaced(kBase, "FREQUENCY= 400", "FREQUENCY= -400"),
         "##.OBSERVE FREQUENCY is not a frequency in MHz"},
        {"NoUnits", replaced(kBase, "##XUNITS= PPM\n", ""), "the file gives no ##XUNITS"},
        {"NoCount", replaced(kBase, "##NPOINTS= 8\n", ""), "the file gives no ##NPOINTS"},
        {"CountNotACount", replaced(kBase, "##NPOINTS= 8", "##NPOINTS= 8.5"), "##NPOINTS is not a count of points"},
        {"OnePoint", replaced(kBase, "##NPOINTS= 8", "##NPOINTS= 1"),
         "the file gives fewer than two points in ##NPOINTS"},
        {"NoFirstX", replaced(kBase, "##FIRSTX= 10\n", ""), "the file gives no ##FIRSTX"},
        {"FirstXNotANumber", replaced(kBase, "##FIRSTX= 10", "##FIRSTX= ten"), "##FIRSTX is not a number"},
        {"NoWidth", replaced(kBase, "##LASTX= 3", "##LASTX= 10"),
         "the X axis has no width: the first and last points have the same X"},
        {"ShiftReferenceOutside",
         replaced(replaced(kBase, "##XUNITS= PPM", "##XUNITS= HZ\n##.SHIFT REFERENCE= INTERNAL, TMS, 9, 0"),
                  "##XFACTOR= 0.01", "##XFACTOR= 4"),
         "##.SHIFT REFERENCE names point 9, outside the spectrum's 8 points"},
        {"ShiftReferenceUnreadable",
         replaced(kBase, "##XUNITS= PPM", "##XUNITS= HZ\n##.SHIFT REFERENCE= INTERNAL, TMS"),
         "##.SHIFT REFERENCE cannot be read: it should give the kind, the compound, a point and its ppm"},
        {"PointsForm", replaced(kBase, "(X++(Y..Y))", "(XY..XY)"), "the data form (XY..XY) of ##XYDATA is not read"},
        {"OnlyImaginary", replaced(kBase, "(X++(Y..Y))", "(X++(I..I))"),
         "the file holds only the imaginary part of the spectrum"},
        {"TuplesWithoutSymbols", replaced(kTuples, "##SYMBOL= X, R\n", ""), "the file's ##NTUPLES gives no ##SYMBOL"},
        {"TuplesUnknownSymbol", replaced(kTuples, "(X++(R..R))", "(X++(Q..Q))"),
         "the data table on line 15 names a variable that ##SYMBOL does not list"},
        {"TuplesOtherForm", replaced(kTuples, "(X++(R..R)), XYDATA", "(XYM), PEAKS"),
         "the data table form (XYM), PEAKS is not read"},
        {"TuplesOnlyImaginary", replaced(kTuples, "SPECTRUM/REAL", "SPECTRUM/IMAG"),
         "the file's ##NTUPLES holds no page with the spectrum's real part"},
        {"TuplesNoFirst", replaced(kTuples, "##FIRST= 4, 0\n", ""), "the file gives no ##FIRST and ##LAST for X"},
        {"TuplesNoUnits", replaced(kTuples, "##UNITS= PPM, ARBITRARY UNITS\n", ""), "the file gives no ##UNITS for X"},
        {"TuplesNoDim", replaced(kTuples, "##VAR_DIM= 4, 4\n", ""), "the file gives no ##VAR_DIM for R"},
        // Lists longer than any spectrum file's, refused before their items
        // take memory: one item more than the 65 536 read.
        {"LongVarType", replaced(kTuples, "##VAR_TYPE= ", "##VAR_TYPE= " + std::string(65535, ',')),
         "##VAR_TYPE lists more than 65536 items, more than a spectrum file has"},
        {"LongSymbolOverLines", replaced(kTuples, "##SYMBOL= X, R\n", "##SYMBOL= X, R\n" + longLines),
         "##SYMBOL lists more than 65536 items, more than a spectrum file has"},
        {"LongPageUnits",
         replaced(kTuples, "##DATA TABLE", "##UNITS= PPM" + std::string(65536, ',') + "\n##DATA TABLE"),
         "##UNITS lists more than 65536 items, more than a spectrum file has"},
        {"LongNucleus", replaced(kBase, "^1H", "^1H" + std::string(65536, ',')),
         "##.OBSERVE NUCLEUS lists more than 65536 items, more than a spectrum file has"},
        {"LongShiftReference",
         replaced(replaced(kBase, "##XUNITS= PPM",
                           "##XUNITS= HZ\n##.SHIFT REFERENCE= INTERNAL, TMS, 1, 0" + std::string(65533, ',')),
                  "##XFACTOR= 0.01", "##XFACTOR= 4"),
         "##.SHIFT REFERENCE lists more than 65536 items, more than a spectrum file has"},
        // A repeat count of a billion is counted, not unrolled.
        {"HugeRepeat", replaced(kBase, "1000@JJJ\n700CJJJJ\n300G", "1000@s99999999"),
         "the file gives 8 points in ##NPOINTS but holds 999999999"},
    };
}

// ValuesIn copies the vector that jcampCases returns at registration; the generator names each
// case by its name field, as in Jcamp/Refused.SaysWhy/Carbon.
INSTANTIATE_TEST_SUITE_P(Jcamp, Refused, testing::ValuesIn(jcampCases()),
                         [](const testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

// Texts holding a NUL byte are built with an explicit length of 16, since a literal would end at
// its first NUL. Whitespace, a byte order mark, or a DOS end-of-file mark at the very end count as
// empty; the same mark with text after it, a NUL or another control byte count as binary.
INSTANTIATE_TEST_SUITE_P(
    Bytes, Refused,
    testing::Values(RefusalCase{"Empty", "", "the file is empty"},
                    RefusalCase{"Blank", " \r\n\t\n\n", "the file is empty"},
                    RefusalCase{"OnlyByteOrderMark", "\xEF\xBB\xBF\n", "the file is empty"},
                    RefusalCase{"OnlyDosEndOfFileMark", "\n\x1A", "the file is empty"},
                    RefusalCase{"DosEndOfFileMarkInside", "1 2\n\x1A\n3 4\n", "the file is binary, not text"},
                    RefusalCase{"Png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
                                "the file is binary, not text"},
                    RefusalCase{"Utf16", std::string("#\0#\0T\0I\0T\0L\0E\0=\0", 16), "the file is binary, not text"},
                    RefusalCase{"ControlByte", kBase + "\x01", "the file is binary, not text"}),
    [](const testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

// A header that promises 16 Mi points over one line of data (the decoder's
// test shows that no memory is reserved for them).
TEST(Refusal, LyingHeader)
{
    // 16777216 is exactly the limit, so this header passes the check that TooManyPoints trips and
    // is refused only for its count, after one data line with a single point.
    const std::string lying =
        replaced(replaced(kBase, "##NPOINTS= 8", "##NPOINTS= 16777216"), "1000@JJJ\n700CJJJJ\n300G", "1000@");
    EXPECT_EQ(Measured::readSpectrum(lying).error, "the file gives 16777216 points in ##NPOINTS but holds 1");
}

// Millions of empty labels: refused before their records take memory.
TEST(Refusal, TooManyRecords)
{
    // One title followed by 1 << 20 = 1 048 576 empty ##A= records.
    std::string text = "##TITLE= many\n";
    for (int i = 0; i < (1 << 20); ++i)
        text += "##A=\n";
    EXPECT_EQ(Measured::readSpectrum(text).error,
              "the file holds more than 1048576 labelled data records, more than a spectrum file has");
}

// Each test gets its own folder under the system temporary folder, named with a random number and
// the test name so that concurrent runs do not share it; TearDown removes it with everything in
// it.
class RefusedFile : public testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() /
               ("measured_refusal_" + std::to_string(std::random_device{}()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(RefusedFile, Missing)
{
    // A name that does not exist, inside a folder that does.
    EXPECT_EQ(Measured::readSpectrumFile((dir_ / "none.dx").string()).error, "the file does not exist");
}

TEST_F(RefusedFile, Folder)
{
    // The fixture's folder itself is passed as the file.
    EXPECT_EQ(Measured::readSpectrumFile(dir_.string()).error,
              "not a file that can be read: it is a folder or a device");
}

TEST_F(RefusedFile, LargerThan512MBIsNotRead)
{
    const std::filesystem::path big = dir_ / "big.txt";
    // The temporary stream is closed at the end of this statement, so its four bytes are on disk
    // before the size changes.
    std::ofstream(big) << "1 2\n";
    // Sparse: no disk space is used.
    std::filesystem::resize_file(big, Measured::kMaxFileBytes + 1);
    // One byte over kMaxFileBytes; the expected sentence calls that limit 512 MB.
    EXPECT_EQ(Measured::readSpectrumFile(big.string()).error, "the file is larger than 512 MB");
}

TEST_F(RefusedFile, EmptyFile)
{
    const std::filesystem::path empty = dir_ / "empty.dx";
    // Braces make this a temporary that creates a zero-byte file and closes it at once; with
    // parentheses the line would declare a stream named empty.
    std::ofstream{empty};
    EXPECT_EQ(Measured::readSpectrumFile(empty.string()).error, "the file is empty");
}

// A file is checked for control bytes, and its '#' bytes are found, piece by
// piece as it is read: the same verdict as for the same bytes in memory,
// wherever a control byte lies (at the edges of the 256 KiB pieces too), for
// DOS end-of-file marks at the end, inside, and in a run across two pieces,
// with a byte order mark, and with more '#' than are listed (2 Mi).
TEST_F(RefusedFile, ChecksWhileReadingAsInMemory)
{
    // 262 144 bytes; it must equal the piece size the reader uses for the offsets below to sit on
    // piece edges.
    constexpr std::size_t kPiece = std::size_t{256} << 10;
    // A $$ comment of three pieces of dots before ##XYDATA, so the header lines, the data and the
    // end fall in different pieces.
    const std::string padded = replaced(kBase, "##XYDATA", "$$ " + std::string(3 * kPiece, '.') + "\n##XYDATA");
    // A mark inside, a mark alone, two marks at the end, a control byte at the end, and after the
    // padding one mark, a piece-long run of marks that crosses into the next piece, and that run
    // followed by a line end.
    std::vector<std::string> texts = {"1 2\n\x1A\n3 4\n", "\n\x1A", "1 2\n3 4\n\x1A\x1A", kBase + "\x01",
                                      padded + "\x1A", padded + std::string(kPiece, '\x1A'),
                                      padded + std::string(kPiece, '\x1A') + "\n"};
    // (1 << 21) + 5 = 2 097 157 '#' bytes in one comment, five more than 2 Mi.
    const std::string manyHashes = replaced(kBase, "##XYDATA", "$$ " + std::string((1 << 21) + 5, '#') + "\n##XYDATA");
    // Each base text with a byte order mark, with a stray ##END=, with both, and with a count that
    // does not match its data.
    for (const std::string &text : {kBase, padded, manyHashes}) {
        texts.push_back("\xEF\xBB\xBF" + text);
        texts.push_back(text + "##END=\n");
        texts.push_back("\xEF\xBB\xBF" + text + "\n##END=\n");
        texts.push_back(replaced(text, "##NPOINTS= 8", "##NPOINTS= 9"));
    }
    // Offsets 200 in the first piece, the last byte of the first piece and the first of the
    // second, one inside the third, and the second-to-last byte of the file.
    for (const std::size_t at : {std::size_t{200}, kPiece - 1, kPiece, 2 * kPiece + 5, padded.size() - 2}) {
        // 0x01, the DOS end-of-file mark, DEL and 0x0E, each written over one byte of padded.
        for (const char c : {'\x01', '\x1A', '\x7F', '\x0E'}) {
            std::string damaged = padded;
            damaged[at] = c;
            texts.push_back(damaged);
        }
    }
    // Each text is read from a file and from memory, and the two verdicts must agree in sentence
    // and in whether a spectrum came back; the index i marks the text that differed.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::filesystem::path path = dir_ / ("text" + std::to_string(i) + ".dx");
        // Binary mode keeps the bytes as they are in memory, and the temporary stream is closed
        // before the read.
        std::ofstream(path, std::ios::binary) << texts[i];
        const Measured::ReadResult fromFile = Measured::readSpectrumFile(path.string());
        const Measured::ReadResult fromBytes = Measured::readSpectrum(texts[i]);
        EXPECT_EQ(fromFile.error, fromBytes.error) << i;
        EXPECT_EQ(fromFile.spectrum.has_value(), fromBytes.spectrum.has_value()) << i;
    }
}

}  // namespace
