// The renderer's computation against the reference cases (fixed probes of the
// merge chain, the edges, the warning threshold and column truncation, then
// random teaching and bit-level cases), compared bit for bit: line columns,
// baseline, tallest, the non-zero columns of the summed row, every column top
// above the baseline, the warning and the scale labels with their positions.
//
// Where a case carries a flag naming a part that the program decides itself,
// that part is relaxed only as far as the flag allows:
//  - label_tie: a label whose value lies exactly halfway between two whole
//    numbers may be rounded either way; its position is still compared;
//  - label_loop_degenerate, label_loop_capped, label_e_overflow: the label list
//    is not compared (how an endless loop ends is the program's choice);
//  - broadening_out_of_buffer, tallest_zero: compared in full, because the
//    program makes the same choice as the reference (contributions beyond
//    columns 0..canvaswidth are dropped; nothing rises when tallest is 0).

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "plot/renderer.h"
#include "simulation/module1.h"
#include "tests/support/floatbits.h"

namespace {

using nlohmann::json;

using TestData::bitsToFloat;
using TestData::describe;
using TestData::sameBits;

bool sameDouble(double got, double want) { return (std::isnan(got) && std::isnan(want)) || got == want; }

double decimal(const std::string &text) { return std::strtod(text.c_str(), nullptr); }

std::vector<json> loadCases()
{
    std::ifstream in(VESMARQ_TEST_DATA_DIR "/render-cases.jsonl");
    std::vector<json> cases;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            cases.push_back(json::parse(line));
    return cases;
}

// A case's line list, frequency and view, as values: the computation reads
// nothing else.
struct CaseInput {
    Module1::LineList lines;
    std::int64_t mhz = 0;
    Plot::View view;
};

CaseInput inputOf(const json &c)
{
    CaseInput in;
    in.mhz = c["MHZ"].get<std::int64_t>();
    in.view.SPECWIDTH = bitsToFloat(c["SPECWIDTH"]);
    in.view.s = bitsToFloat(c["s"]);
    in.view.pf = c["pf"].get<std::int64_t>();
    in.view.canvaswidth = c["canvaswidth"].get<std::int64_t>();
    in.view.canvasheight = c["canvasheight"].get<std::int64_t>();
    in.lines.N = c["N"].get<std::int64_t>();
    for (std::size_t i = 0; i < c["x"].size(); ++i) {
        in.lines.x[i + 1] = bitsToFloat(c["x"][i]);
        in.lines.y[i + 1] = bitsToFloat(c["y"][i]);
    }
    return in;
}

const std::vector<json> &cases()
{
    static const std::vector<json> all = loadCases();
    return all;
}

std::vector<int> caseIndices()
{
    std::vector<int> indices(cases().size());
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<int>(i);
    return indices;
}

class RenderCase : public ::testing::TestWithParam<int> {};

TEST(RenderCases, DataPresent) { ASSERT_FALSE(cases().empty()) << "test data missing"; }

TEST_P(RenderCase, MatchesReference)
{
    const int index = GetParam();
    const json &c = cases()[static_cast<std::size_t>(index)];
    std::set<std::string> flags;
    for (const auto &f : c["flags"])
        flags.insert(f.get<std::string>());
    SCOPED_TRACE("case " + std::to_string(index) + " " + c["tags"].dump());

    const CaseInput in = inputOf(c);
    const Plot::Spectrum sp = Plot::computeSpectrum(in.lines, in.mhz, in.view);

    EXPECT_EQ(sp.warning, c["warning"].get<bool>());
    EXPECT_TRUE(sameBits(sp.baseline, bitsToFloat(c["baseline"]))) << "baseline " << describe(sp.baseline);
    EXPECT_TRUE(sameBits(sp.tallest, bitsToFloat(c["tallest"]))) << "tallest " << describe(sp.tallest);

    const json &columns = c["columns"];
    ASSERT_EQ(static_cast<std::int64_t>(columns.size()), sp.n);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::int64_t want = columns[i].is_null() ? Plot::kNoColumn : columns[i].get<std::int64_t>();
        EXPECT_EQ(sp.column[i + 1], want) << "column of line " << i + 1;
    }

    ASSERT_TRUE(sp.drawable);
    ASSERT_EQ(sp.row.size(), static_cast<std::size_t>(sp.canvaswidth) + 1);
    std::map<std::int64_t, float> wantRow;
    for (const auto &[k, v] : c["row0_nonzero"].items())
        wantRow[std::stoll(k)] = bitsToFloat(v.get<std::string>());
    for (std::size_t k = 0; k < sp.row.size(); ++k) {
        const auto it = wantRow.find(static_cast<std::int64_t>(k));
        const float want = it == wantRow.end() ? 0.0f : it->second;
        // Zero of either sign counts as zero.
        const bool ok = want == 0 ? sp.row[k] == 0 : sameBits(sp.row[k], want);
        EXPECT_TRUE(ok) << "row 0, column " << k << ": " << describe(sp.row[k]) << " want " << describe(want);
    }

    std::map<std::int64_t, double> wantTop;
    for (const auto &[k, v] : c["tops_not_baseline"].items())
        wantTop[std::stoll(k)] = decimal(v.get<std::string>());
    for (std::int64_t k = 1; k <= sp.canvaswidth; ++k) {
        const double top = sp.top[static_cast<std::size_t>(k)];
        const auto it = wantTop.find(k);
        if (it == wantTop.end())
            EXPECT_EQ(top, static_cast<double>(sp.baseline)) << "column " << k << " rises";
        else
            EXPECT_TRUE(sameDouble(top, it->second)) << "top of column " << k << ": " << top << " want " << it->second;
    }

    if (flags.count("label_loop_degenerate") || flags.count("label_loop_capped") || flags.count("label_e_overflow"))
        return;
    const json &labels = c["labels"];
    ASSERT_EQ(sp.labels.size(), labels.size());
    const bool tieFree = !flags.count("label_tie");
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::string wantText = labels[i][0].get<std::string>();
        const Plot::Label &got = sp.labels[i];
        EXPECT_EQ(got.x, decimal(labels[i][1])) << "label " << i << " x";
        EXPECT_EQ(got.y, decimal(labels[i][2])) << "label " << i << " y";
        if (got.text == wantText)
            continue;
        // A tie may round the other way: the label's value (recovered from
        // its e) lies exactly halfway and the texts name its two neighbours.
        const double e =
            std::round(0.995 * static_cast<double>(sp.canvaswidth) - 120.0 * static_cast<double>(sp.pf) - got.x);
        const double value = static_cast<double>(in.view.SPECWIDTH) * e / static_cast<double>(sp.canvaswidth);
        const bool half = std::fabs(value - std::trunc(value)) == 0.5;
        const std::set<std::string> neighbours{Plot::formatDigits(std::floor(value)),
                                               Plot::formatDigits(std::ceil(value))};
        const bool tie = !tieFree && half && neighbours.count(got.text) && neighbours.count(wantText);
        EXPECT_TRUE(tie) << "label " << i << " text \"" << got.text << "\" want \"" << wantText << "\"";
    }
}

// The computation shares no state: the same cases on two threads at once give
// the same numbers.
TEST(RenderCases, PureOnTwoThreads)
{
    const auto run = [] {
        std::vector<Plot::Spectrum> out;
        for (const json &c : cases()) {
            const CaseInput in = inputOf(c);
            out.push_back(Plot::computeSpectrum(in.lines, in.mhz, in.view));
        }
        return out;
    };
    std::vector<Plot::Spectrum> first;
    std::vector<Plot::Spectrum> second;
    std::thread other([&] { second = run(); });
    first = run();
    other.join();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(std::memcmp(first[i].row.data(), second[i].row.data(), first[i].row.size() * sizeof(float)), 0)
            << "case " << i;
        EXPECT_EQ(first[i].column, second[i].column) << "case " << i;
        EXPECT_EQ(first[i].labels.size(), second[i].labels.size()) << "case " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(All, RenderCase, ::testing::ValuesIn(caseIndices()),
                         [](const ::testing::TestParamInfo<int> &info) { return "case" + std::to_string(info.param); });

}  // namespace
