// JCAMP-DX spectra: the shared Bruker NTUPLES files (aspirin and 1-naphthoic
// acid ¹H) checked point for point against a reference decoder written apart
// from the reader and against the files' own checks (##FIRST, ##LAST, ##MIN,
// ##MAX of the real part, the X value of every data line, Bruker's ##$OFFSET);
// then small files of each other form the standard allows: ##XYDATA in AFFN,
// PAC, SQZ, DIF and DUP, X in ppm or Hz with and without a shift reference,
// the factors, comments, line ends, compound (LINK) files and NTUPLES pages.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "measured/spectrum.h"

namespace {

std::string fileBytes(const std::string &name)
{
    std::ifstream in(std::string(VESMARQ_TEST_DATA_DIR) + "/jcamp/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

std::vector<std::string> linesOf(const std::string &bytes)
{
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The text with the first `from` replaced.
std::string replaced(std::string text, const std::string &from, const std::string &to)
{
    const std::size_t at = text.find(from);
    return at == std::string::npos ? "(test error: '" + from + "' not found)" : text.replace(at, from.size(), to);
}

std::string replaceAll(const std::string &text, const std::string &from, const std::string &to)
{
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out += to;
        start = at + from.size();
    }
    out.append(text, start);
    return out;
}

// The comma-separated values of "##LABEL=" in the header (first occurrence).
std::vector<double> headerList(const std::vector<std::string> &lines, const std::string &label)
{
    for (const std::string &line : lines) {
        if (line.rfind(label, 0) != 0)
            continue;
        std::vector<double> values;
        std::string rest = line.substr(label.size());
        rest = rest.substr(0, rest.find("$$"));
        std::istringstream in(replaceAll(rest, ",", " "));
        std::string word;
        while (in >> word) {
            try {
                values.push_back(std::stod(word));
            } catch (const std::exception &) {
                values.push_back(NAN);  // "INTERNAL", "CDCl3"
            }
        }
        return values;
    }
    return {};
}

// Reference decoder, written apart from the reader: every ASDF pseudo-digit
// is rewritten as a tagged token (value "V-1", difference "D+3", repeat
// "U4") in front of the digits that follow it, and the line is then read
// word by word from a string stream.
struct ReferenceLine {
    double x;                // the line's X value, in units of the X factor
    std::size_t firstIndex;  // the point its X value names
};
struct ReferencePage {
    std::vector<long long> y;
    std::vector<ReferenceLine> lines;
    int checksFailed = 0;
};

std::string tagged(const std::string &line)
{
    std::string out;
    for (const char c : line.substr(0, line.find("$$"))) {
        if (c == '@')
            out += " V+0";
        else if (c >= 'A' && c <= 'I')
            out += std::string(" V+") + static_cast<char>('1' + (c - 'A'));
        else if (c >= 'a' && c <= 'i')
            out += std::string(" V-") + static_cast<char>('1' + (c - 'a'));
        else if (c == '%')
            out += " D+0";
        else if (c >= 'J' && c <= 'R')
            out += std::string(" D+") + static_cast<char>('1' + (c - 'J'));
        else if (c >= 'j' && c <= 'r')
            out += std::string(" D-") + static_cast<char>('1' + (c - 'j'));
        else if (c >= 'S' && c <= 'Z')
            out += std::string(" U") + static_cast<char>('1' + (c - 'S'));
        else if (c == 's')
            out += " U9";
        else
            out += c;
    }
    return out;
}

ReferencePage referenceDecode(const std::vector<std::string> &table)
{
    ReferencePage page;
    bool endedInDifference = false;
    for (const std::string &line : table) {
        std::istringstream in(tagged(line));
        std::string word;
        if (!(in >> word))
            continue;
        bool check = endedInDifference;
        page.lines.push_back({std::stod(word), check ? page.y.size() - 1 : page.y.size()});
        char previous = 0;
        long long difference = 0;
        while (in >> word) {
            const long long v = std::stoll(word.substr(1));
            if (word[0] == 'V' && check) {
                page.checksFailed += v != page.y.back();
                check = false;
                previous = 'V';
            } else if (word[0] == 'V') {
                page.y.push_back(v);
                previous = 'V';
            } else if (word[0] == 'D') {
                difference = v;
                page.y.push_back(page.y.back() + v);
                previous = 'D';
            } else {
                for (long long k = 1; k < v; ++k)
                    page.y.push_back(previous == 'D' ? page.y.back() + difference : page.y.back());
            }
        }
        endedInDifference = previous == 'D';
    }
    return page;
}

// The data lines of the page whose ##DATA TABLE names the symbol.
std::vector<std::string> tableLines(const std::vector<std::string> &lines, const std::string &symbol)
{
    const std::string head = "##DATA TABLE= (X++(" + symbol + ".." + symbol + ")), XYDATA";
    std::vector<std::string> table;
    auto at = std::find(lines.begin(), lines.end(), head);
    if (at == lines.end())
        return table;
    for (++at; at != lines.end() && at->rfind("##", 0) != 0; ++at)
        table.push_back(*at);
    return table;
}

struct SharedCase {
    const char *file;
    std::size_t points;
    const char *title;
};

class SharedSpectrum : public testing::TestWithParam<SharedCase> {};

TEST_P(SharedSpectrum, MatchesTheReferenceDecoderAndTheFilesOwnChecks)
{
    const SharedCase &c = GetParam();
    const std::string bytes = fileBytes(c.file);
    ASSERT_FALSE(bytes.empty()) << c.file;
    const Measured::ReadResult result = Measured::readSpectrum(bytes);
    ASSERT_TRUE(result.spectrum) << result.error;
    const Measured::Spectrum &s = *result.spectrum;
    EXPECT_EQ(s.title, c.title);
    ASSERT_EQ(s.ppm.size(), c.points);
    ASSERT_EQ(s.intensity.size(), c.points);

    const std::vector<std::string> lines = linesOf(bytes);
    const ReferencePage real = referenceDecode(tableLines(lines, "R"));
    const ReferencePage imaginary = referenceDecode(tableLines(lines, "I"));
    EXPECT_EQ(real.checksFailed, 0);
    EXPECT_EQ(imaginary.checksFailed, 0);
    ASSERT_EQ(real.y.size(), c.points);
    ASSERT_EQ(imaginary.y.size(), c.points);

    // The reference decoder agrees with the header on both pages...
    const std::vector<double> first = headerList(lines, "##FIRST=");
    const std::vector<double> last = headerList(lines, "##LAST=");
    const std::vector<double> min = headerList(lines, "##MIN=");
    const std::vector<double> max = headerList(lines, "##MAX=");
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(real.y.front(), first[1]);
    EXPECT_EQ(real.y.back(), last[1]);
    EXPECT_EQ(*std::min_element(real.y.begin(), real.y.end()), min[1]);
    EXPECT_EQ(*std::max_element(real.y.begin(), real.y.end()), max[1]);
    EXPECT_EQ(imaginary.y.front(), first[2]);
    EXPECT_EQ(imaginary.y.back(), last[2]);

    // ...and the reader gives the real page, point for point.
    std::size_t differences = 0;
    for (std::size_t i = 0; i < c.points; ++i)
        differences += s.intensity[i] != static_cast<double>(real.y[i]);
    EXPECT_EQ(differences, 0u);
    EXPECT_EQ(s.intensity.front(), first[1]);
    EXPECT_EQ(s.intensity.back(), last[1]);
    EXPECT_EQ(*std::min_element(s.intensity.begin(), s.intensity.end()), min[1]);
    EXPECT_EQ(*std::max_element(s.intensity.begin(), s.intensity.end()), max[1]);

    // The axis: Hz from the spectrum's edge, placed by the shift reference
    // (point 1 at ##$OFFSET ppm), each line's X value at its first point.
    const double mhz = headerList(lines, "##.OBSERVE FREQUENCY=").at(0);
    const std::vector<double> reference = headerList(lines, "##.SHIFT REFERENCE=");
    const double offset = headerList(lines, "##$OFFSET=").at(0);
    const double factor = headerList(lines, "##FACTOR=").at(0);
    ASSERT_EQ(reference.size(), 4u);
    EXPECT_EQ(reference[2], 1);
    EXPECT_EQ(s.observeMHz, mhz);
    EXPECT_EQ(s.ppm.front(), offset);
    EXPECT_EQ(s.ppm.front(), reference[3]);
    std::size_t misplaced = 0;
    for (const ReferenceLine &line : real.lines) {
        const double expected = reference[3] + (line.x * factor - first[0]) / mhz;
        misplaced += !(std::fabs(s.ppm.at(line.firstIndex) - expected) < 1e-9);
    }
    EXPECT_EQ(misplaced, 0u);
    EXPECT_NEAR(s.ppm.back(), offset - first[0] / mhz, 1e-9);
    EXPECT_TRUE(std::is_sorted(s.ppm.rbegin(), s.ppm.rend()));
}

TEST_P(SharedSpectrum, ReadsTheSameWithAnyLineEnd)
{
    const std::string crlf = fileBytes(GetParam().file);
    const Measured::ReadResult original = Measured::readSpectrum(crlf);
    ASSERT_TRUE(original.spectrum) << original.error;
    for (const std::string &end : {std::string("\n"), std::string("\r")}) {
        const Measured::ReadResult other = Measured::readSpectrum(replaceAll(crlf, "\r\n", end));
        ASSERT_TRUE(other.spectrum) << other.error;
        EXPECT_EQ(other.spectrum->ppm, original.spectrum->ppm);
        EXPECT_EQ(other.spectrum->intensity, original.spectrum->intensity);
    }
}

TEST_P(SharedSpectrum, ReadsFromTheFile)
{
    const Measured::ReadResult fromFile =
        Measured::readSpectrumFile(std::string(VESMARQ_TEST_DATA_DIR) + "/jcamp/" + GetParam().file);
    const Measured::ReadResult fromBytes = Measured::readSpectrum(fileBytes(GetParam().file));
    ASSERT_TRUE(fromFile.spectrum) << fromFile.error;
    EXPECT_EQ(fromFile.spectrum->intensity, fromBytes.spectrum->intensity);
}

INSTANTIATE_TEST_SUITE_P(Bruker, SharedSpectrum,
                         testing::Values(SharedCase{"aspirin-1h.dx", 32768, "1H BBI"},
                                         SharedCase{"naphtoicAcid-1h.dx", 131072, "1H BBI in Aceton"}),
                         [](const testing::TestParamInfo<SharedCase> &info) {
                             return info.index == 0 ? std::string("aspirin") : std::string("naphthoicAcid");
                         });

// ---------------------------------------------------------------------------
// Small files of the other forms.

struct FormCase {
    const char *name;
    std::string text;
    std::vector<double> ppm;
    std::vector<double> intensity;
    double observeMHz;
    const char *title;
};

// ppm 10 down to 3 in steps of 1; X in hundredths of a ppm.
const char *const kPpmHeader = "##XUNITS= PPM\n##XFACTOR= 0.01\n##FIRSTX= 10\n##LASTX= 3\n##NPOINTS= 8";
const std::vector<double> kPpm = {10, 9, 8, 7, 6, 5, 4, 3};

std::string simple(const char *version, const char *header, std::initializer_list<const char *> data,
                   const char *extra = "")
{
    std::string text = std::string("##TITLE= form\n##JCAMP-DX= ") + version +
                       "\n##DATA TYPE= NMR SPECTRUM\n##.OBSERVE NUCLEUS= ^1H\n" + header + "\n" + extra +
                       "##XYDATA= (X++(Y..Y))\n";
    for (const char *line : data)
        text += std::string(line) + "\n";
    return text + "##END=\n";
}

std::vector<FormCase> formCases()
{
    const std::vector<double> rising = {1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<FormCase> cases = {
        {"Affn424", simple("4.24", kPpmHeader, {"1000 1 2 3 4", "600 5 6 7 8"}), kPpm, rising, 0, "form"},
        {"AffnCommasAndExponents", simple("4.24", kPpmHeader, {"1000, 1.0E+00, 2 ,3.0e0 4.e0", "600 5 6.0E0 7 0.8E+1"}),
         kPpm, rising, 0, "form"},
        {"Pac",
         simple("4.24", kPpmHeader, {"1000+1+2+3+4", "+600-5-6-7-8"}),
         kPpm,
         {1, 2, 3, 4, -5, -6, -7, -8},
         0,
         "form"},
        {"Sqz",
         simple("5.01", kPpmHeader, {"1000@A1B2a3", "600E5e5I9i9"}),
         kPpm,
         {0, 11, 22, -13, 55, -55, 99, -99},
         0,
         "form"},
        // DIF with a Y check on each line, DUP of values and of differences.
        {"DifDup",
         simple("5.01", kPpmHeader, {"1000AJJ%", "700CJT", "500EU"}),
         kPpm,
         {1, 2, 3, 3, 4, 5, 5, 5},
         0,
         "form"},
        {"DifDupLastLineOnlyTheCheck",
         simple("6.0", kPpmHeader, {"1000@JJJJJJJ", "300G"}),
         kPpm,
         {0, 1, 2, 3, 4, 5, 6, 7},
         0,
         "form"},
        {"Factors",
         simple("5.01", "##XUNITS= PPM\n##XFACTOR= 1\n##YFACTOR= 0.5\n##FIRSTX= 10\n##LASTX= 3\n##NPOINTS= 8",
                {"10 2 4 6 8", "6 10 12 14 16"}),
         kPpm, rising, 0, "form"},
        {"Comments",
         "$$ written by hand\n" +
             simple("5.01",
                    "##XUNITS= PPM $$ parts per million\n##XFACTOR= 0.01\n##FIRSTX= 10\n##LASTX= 3\n"
                    "##NPOINTS= 8 $$ eight",
                    {"$$ first line", "1000 1 2 3 4 $$ four", "", "$$ second line", "600 5 6 7 8"}),
         kPpm, rising, 0, "form"},
        // Hz from 0 ppm at 400 MHz: 3600 Hz is 9 ppm.
        {"HzFromZero",
         simple("5.01", "##XUNITS= HZ\n##.OBSERVE FREQUENCY= 400\n##FIRSTX= 3600\n##LASTX= 800\n##NPOINTS= 8",
                {"3600 1 2 3 4", "2000 5 6 7 8"}),
         {9, 8, 7, 6, 5, 4, 3, 2},
         rising,
         400,
         "form"},
        // Hz from the spectrum's edge, as Bruker writes them, placed by the
        // shift reference: point 8 is at -1 ppm.
        {"HzShiftReference",
         simple("6.0",
                "##XUNITS= HZ\n##.OBSERVE FREQUENCY= 400\n##XFACTOR= 400\n##FIRSTX= 2800\n##LASTX= 0\n"
                "##NPOINTS= 8\n##.SHIFT REFERENCE= INTERNAL, TMS, 8, -1.0",
                {"7 1 2 3 4", "3 5 6 7 8"}),
         {6, 5, 4, 3, 2, 1, 0, -1},
         rising,
         400,
         "form"},
        // Old NMR files give the real and imaginary parts as two tables.
        {"RealAndImaginaryTables",
         "##TITLE= parts\n##JCAMP-DX= 5.0\n##DATA TYPE= NMR SPECTRUM\n" + std::string(kPpmHeader) +
             "\n##XYDATA= (X++(I..I))\n1000 9 9 9 9\n600 9 9 9 9\n##XYDATA= (X++(R..R))\n1000 1 2 3 4\n600 5 6 7 8\n"
             "##END=\n",
         kPpm, rising, 0, "parts"},
        {"ByteOrderMarkAndBlankStart",
         "\xEF\xBB\xBF\n  \n" + simple("4.24", kPpmHeader, {"1000 1 2 3 4", "600 5 6 7 8"}), kPpm, rising, 0, "form"},
        {"LabelsSpelledLoosely",
         "##TITLE= loose\n##JCAMPDX= 5.01\n##data_type= NMR SPECTRUM\n##x units= PPM\n##X-FACTOR= 0.01\n"
         "##first_x= 10\n##Last X= 3\n##n points= 8\n##XY_DATA= (X++(Y..Y))\n1000 1 2 3 4\n600 5 6 7 8\n##END=",
         kPpm, rising, 0, "loose"},
        // A compound file: a structure, a ¹³C spectrum, then the ¹H one.
        {"Link",
         "##TITLE= aspirin, all\n##JCAMP-DX= 5.01\n##DATA TYPE= LINK\n##BLOCKS= 3\n"
         "##TITLE= aspirin structure\n##JCAMP-CS= 3.7\n##BLOCK_ID= 1\n##MOLFORM= C 9 H 8 O 4\n##END=\n"
         "##TITLE= aspirin 13C\n##JCAMP-DX= 5.01\n##DATA TYPE= NMR SPECTRUM\n##BLOCK_ID= 2\n"
         "##.OBSERVE NUCLEUS= ^13C\n##.OBSERVE FREQUENCY= 100\n" +
             std::string(kPpmHeader) + "\n##XYDATA= (X++(Y..Y))\n1000 8 8 8 8\n600 8 8 8 8\n##END=\n" +
             "##TITLE= aspirin 1H\n##JCAMP-DX= 5.01\n##DATA TYPE= NMR SPECTRUM\n##BLOCK_ID= 3\n"
             "##.OBSERVE NUCLEUS= ^1H\n##.OBSERVE FREQUENCY= 400.13\n" +
             kPpmHeader + "\n##XYDATA= (X++(Y..Y))\n1000 1 2 3 4\n600 5 6 7 8\n##END=\n##END=\n",
         kPpm, rising, 400.13, "aspirin 1H"},
        // NTUPLES with the imaginary page first: the real one is chosen by
        // its name; the page gives its own count.
        {"NtuplesImaginaryFirst",
         "##TITLE= tuples\n##JCAMP-DX= 6.00\n##DATA TYPE= NMR SPECTRUM\n##DATA CLASS= NTUPLES\n"
         "##.OBSERVE FREQUENCY= 400\n##.OBSERVE NUCLEUS= ^1H\n##NTUPLES= NMR SPECTRUM\n"
         "##VAR_NAME= FREQUENCY, SPECTRUM/IMAG, SPECTRUM/REAL\n##SYMBOL= X, I, R\n"
         "##VAR_TYPE= INDEPENDENT, DEPENDENT, DEPENDENT\n##VAR_FORM= AFFN, ASDF, ASDF\n##VAR_DIM= 8, 8, 8\n"
         "##UNITS= PPM, ARBITRARY UNITS, ARBITRARY UNITS\n##FACTOR= 0.5, 1, 2\n"
         "##FIRST= 10, 0, 0\n##LAST= 3, 0, 8\n"
         "##PAGE= N=2\n##DATA TABLE= (X++(I..I)), XYDATA\n20@Z\n##PAGE= N=1\n##NPOINTS= 8\n"
         "##DATA TABLE= (X++(R..R)), XYDATA $$ real\n20@JJJ\n14C\n12CTDT\n##END NTUPLES= NMR SPECTRUM\n##END=\n",
         kPpm,
         {0, 2, 4, 6, 6, 6, 8, 8},
         400,
         "tuples"},
    };
    // Lists of the page stand before those of the NTUPLES header.
    cases.push_back({"NtuplesPageLists",
                     replaced(replaced(cases.back().text, "##FIRST= 10, 0, 0\n##LAST= 3, 0, 8\n",
                                       "##FIRST= 99, 0, 0\n##LAST= 99, 0, 8\n"),
                              "##NPOINTS= 8\n", "##NPOINTS= 8\n##FIRST= 10, 0, 0\n##LAST= 3, 0, 8\n"),
                     kPpm,
                     {0, 2, 4, 6, 6, 6, 8, 8},
                     400,
                     "tuples"});
    // Symbols compare without case and blanks, and the first of equal ones
    // counts: R is the real part here, not the imaginary one after it.
    const std::string tuples = cases[cases.size() - 2].text;
    cases.push_back({"NtuplesSymbolsLooselyAndTwice",
                     replaced(tuples, "##VAR_NAME= FREQUENCY, SPECTRUM/IMAG, SPECTRUM/REAL\n##SYMBOL= X, I, R\n",
                              "##VAR_NAME= FREQUENCY, SPECTRUM/IMAG, SPECTRUM/REAL, SPECTRUM/IMAG\n"
                              "##SYMBOL= x, I, r , R\n"),
                     kPpm,
                     {0, 2, 4, 6, 6, 6, 8, 8},
                     400,
                     "tuples"});
    // Lists of 65 536 items, the most that are read.
    cases.push_back(
        {"NtuplesLongestLists",
         replaced(replaced(tuples, "##SYMBOL= X, I, R\n", "##SYMBOL= X, I, R" + std::string(65533, ',') + "\n"),
                  "DEPENDENT, DEPENDENT\n", "DEPENDENT, DEPENDENT,\n" + std::string(65532, ',') + "\n"),
         kPpm,
         {0, 2, 4, 6, 6, 6, 8, 8},
         400,
         "tuples"});
    cases.push_back({"NucleusLeftEmpty", replaced(cases[0].text, "^1H", ""), kPpm, rising, 0, "form"});
    cases.push_back({"CrLf", replaceAll(cases[0].text, "\n", "\r\n"), kPpm, rising, 0, "form"});
    return cases;
}

class Form : public testing::TestWithParam<FormCase> {};

TEST_P(Form, ReadsEveryPoint)
{
    const FormCase &c = GetParam();
    const Measured::ReadResult result = Measured::readSpectrum(c.text);
    ASSERT_TRUE(result.spectrum) << result.error;
    EXPECT_EQ(result.spectrum->intensity, c.intensity);
    ASSERT_EQ(result.spectrum->ppm.size(), c.ppm.size());
    for (std::size_t i = 0; i < c.ppm.size(); ++i)
        EXPECT_NEAR(result.spectrum->ppm[i], c.ppm[i], 1e-12) << i;
    EXPECT_EQ(result.spectrum->observeMHz, c.observeMHz);
    EXPECT_EQ(result.spectrum->title, c.title);
}

INSTANTIATE_TEST_SUITE_P(Jcamp, Form, testing::ValuesIn(formCases()),
                         [](const testing::TestParamInfo<FormCase> &info) { return std::string(info.param.name); });

// A table large enough to be decoded in two parts on two threads (over
// 1 Mi points and 1 MiB), its shifts made meanwhile: every point as written,
// in ppm and in Hz from the spectrum's edge; and a Y check that fails in the
// last line, which only the first part can tell.
TEST(LargeTable, ReadsEveryPointInTwoParts)
{
    constexpr std::size_t kPoints = (std::size_t{1} << 20) + 1000;
    const auto valueOf = [](std::size_t i) { return static_cast<long long>((i * 7919) % 20011) - 10005; };
    // An ASDF token: the first digit as a letter from one (or minus one).
    const auto token = [](char zero, char one, char minusOne, long long value) {
        const std::string digits = std::to_string(value < 0 ? -value : value);
        const char first =
            digits[0] == '0' ? zero : static_cast<char>((value < 0 ? minusOne : one) + (digits[0] - '1'));
        return first + digits.substr(1);
    };
    std::string body;
    body.reserve(kPoints * 6);
    std::size_t lastLineStart = 0;
    std::string lastX;
    for (std::size_t start = 0; start + 1 < kPoints; start += 15) {
        lastLineStart = body.size();
        lastX = std::to_string(start);
        body += std::to_string(start);
        body += token('@', 'A', 'a', valueOf(start));
        for (std::size_t i = start + 1; i <= std::min(start + 15, kPoints - 1); ++i)
            body += token('%', 'J', 'j', valueOf(i) - valueOf(i - 1));
        body += '\n';
    }
    const std::string header = "##TITLE= large\n##JCAMP-DX= 5.01\n##DATA TYPE= NMR SPECTRUM\n"
                               "##.OBSERVE FREQUENCY= 400\n##.OBSERVE NUCLEUS= ^1H\n##XUNITS= PPM\n"
                               "##XFACTOR= 1\n##YFACTOR= 0.5\n##FIRSTX= 0\n##LASTX= " +
                               std::to_string(kPoints - 1) + "\n##NPOINTS= " + std::to_string(kPoints) +
                               "\n##XYDATA= (X++(Y..Y))\n";
    const std::string text = header + body + "##END=\n";
    ASSERT_GT(body.size(), std::size_t{1} << 20);
    const Measured::ReadResult result = Measured::readSpectrum(text);
    ASSERT_TRUE(result.spectrum) << result.error;
    ASSERT_EQ(result.spectrum->intensity.size(), kPoints);
    ASSERT_EQ(result.spectrum->ppm.size(), kPoints);
    for (std::size_t i = 0; i < kPoints; ++i) {
        if (result.spectrum->intensity[i] != 0.5 * static_cast<double>(valueOf(i)) ||
            result.spectrum->ppm[i] != static_cast<double>(i)) {
            ADD_FAILURE() << "point " << i << ": " << result.spectrum->ppm[i] << " ppm, "
                          << result.spectrum->intensity[i];
            break;
        }
    }
    // In Hz from the edge, placed by the shift reference.
    const Measured::ReadResult hz = Measured::readSpectrum(
        replaced(replaced(text, "##XUNITS= PPM", "##XUNITS= HZ\n##.SHIFT REFERENCE= INTERNAL, TMS, 1, 10"),
                 "##YFACTOR= 0.5", "##YFACTOR= 1"));
    ASSERT_TRUE(hz.spectrum) << hz.error;
    EXPECT_EQ(hz.spectrum->ppm[0], 10);
    EXPECT_EQ(hz.spectrum->ppm.back(), 10 + static_cast<double>(kPoints - 1) / 400);
    EXPECT_EQ(hz.spectrum->intensity.back(), static_cast<double>(valueOf(kPoints - 1)));
    // The last line's Y check made wrong.
    std::string damaged = text;
    const std::size_t check = header.size() + lastLineStart + lastX.size();
    damaged[check] = damaged[check] == 'B' ? 'C' : 'B';
    const auto line = 12 + std::count(body.begin(), body.end(), '\n');
    EXPECT_EQ(Measured::readSpectrum(damaged).error, "the data line " + std::to_string(line) + " fails its Y check");
}

}  // namespace
