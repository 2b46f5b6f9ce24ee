// The solvers against 800 line lists from an independent implementation of the
// same numeric rules, compared bit for bit. Most cases sit where float
// rounding, cancellation or overflow decides the last bit, so this guards the
// rounding points that a handful of worked examples (to four decimals) cannot.
// solve() is compared with the reference, and on two threads at once with
// itself.

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "simulation/module1.h"
#include "simulation/parameters.h"
#include "simulation/systems.h"
#include "tests/support/floatbits.h"

namespace {

using Module1::LineList;
using Module1::Parameters;
using Module1::SpinSystem;
using TestData::bitsToFloat;
using TestData::describe;
using TestData::sameBits;

struct Case {
    SpinSystem system;
    Parameters parameters;
    nlohmann::json reference;
};

std::vector<Case> loadCases()
{
    std::ifstream in(VESMARQ_TEST_DATA_DIR "/line-lists.jsonl");
    std::vector<Case> cases;
    for (std::string line; std::getline(in, line);) {
        if (line.empty())
            continue;
        Case c;
        c.reference = nlohmann::json::parse(line);
        c.system = Module1::systemNamed(c.reference["system"].get<std::string>()).value();
        const auto &p = c.reference["params"];
        for (const Module1::ParameterField &field : Module1::kParameterFields) {
            if (field.single)
                c.parameters.*field.single = bitsToFloat(p[std::string(field.name)]);
            else
                c.parameters.*field.integer = p[std::string(field.name)].get<std::int64_t>();
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

const std::vector<Case> &cases()
{
    static const std::vector<Case> all = loadCases();
    return all;
}

// Whether CSD x MHZ -+ (JCOUPLEAX - JCOUPLEBX) / 2 is negative for these ABX
// parameters, formed as the solver forms it.
bool abxSubspectrumReversed(const Parameters &p)
{
    const float csd = std::fabs(p.CSA - p.CSB);
    const float diffJ = p.JCOUPLEAX - p.JCOUPLEBX;
    const double h = static_cast<double>(diffJ) / 2;
    const double separation = static_cast<double>(csd) * static_cast<double>(p.MHZ);
    return separation + h < 0 || separation - h < 0;
}

bool identical(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// Lines 1..N, N and CSD: the same bits.
bool identical(const LineList &a, const LineList &b)
{
    if (a.N != b.N || !identical(a.CSD, b.CSD))
        return false;
    for (std::int64_t i = 1; i <= a.N; ++i)
        if (!identical(a.x[i], b.x[i]) || !identical(a.y[i], b.y[i]))
            return false;
    return true;
}

TEST(LineLists, MatchReferenceBitForBit)
{
    ASSERT_FALSE(cases().empty()) << "test data missing";

    int failures = 0;
    int reversedCases = 0;
    for (const Case &c : cases()) {
        const nlohmann::json &ref = c.reference;
        const Module1::SystemInfo &info = Module1::systemInfo(c.system);
        const LineList got = Module1::solve(c.system, c.parameters);

        const std::string where = "case " + std::to_string(ref["case"].get<int>()) + " " + std::string(info.name);
        const auto n = ref["N"].get<std::int64_t>();
        if (got.N != n) {
            ADD_FAILURE() << where << ": N = " << got.N << ", want " << n;
            ++failures;
            continue;
        }
        // ABB and ABX give |A - B| with their lines; AB and AA'XX' give 0.
        const bool setsCSD = c.system == Module1::SpinSystem::ABB || c.system == Module1::SpinSystem::ABX;
        bool ok = setsCSD == !ref["CSD"].is_null();
        if (!ok)
            ADD_FAILURE() << where << ": whether the solver sets CSD";
        if (!setsCSD && got.CSD != 0.0f) {
            ADD_FAILURE() << where << ": CSD = " << describe(got.CSD) << ", want 0";
            ok = false;
        }
        if (setsCSD && !sameBits(got.CSD, bitsToFloat(ref["CSD"]))) {
            ADD_FAILURE() << where << ": CSD = " << describe(got.CSD) << ", want " << describe(bitsToFloat(ref["CSD"]));
            ok = false;
        }
        // The reference takes the X mixing angles of ABX from an arcsine alone,
        // which gives lines 10, 11, 14 and 15 wrong weights where an ab
        // sub-spectrum is reversed; the program uses the full angle there
        // (checked against exact diagonalisation in the oracle test).
        const bool reversedAbx = c.system == SpinSystem::ABX && abxSubspectrumReversed(c.parameters);
        reversedCases += reversedAbx;
        for (std::int64_t i = 1; i <= n; ++i) {
            const float wx = bitsToFloat(ref["x"][i - 1]);
            const float wy = bitsToFloat(ref["y"][i - 1]);
            if (!sameBits(got.x[i], wx)) {
                ADD_FAILURE() << where << ": x(" << i << ") = " << describe(got.x[i]) << ", want " << describe(wx);
                ok = false;
            }
            const bool mended = reversedAbx && (i == 10 || i == 11 || i == 14 || i == 15);
            if (!mended && !sameBits(got.y[i], wy)) {
                ADD_FAILURE() << where << ": y(" << i << ") = " << describe(got.y[i]) << ", want " << describe(wy);
                ok = false;
            }
        }
        if (!ok && ++failures >= 20) {
            ADD_FAILURE() << "stopping after 20 failing cases";
            return;
        }
    }
    RecordProperty("abx_reversed_cases", reversedCases);
}

// solve() shares no state: two threads solving every case at once get the
// serial answers.
TEST(LineLists, SolveOnTwoThreadsGivesTheSerialAnswers)
{
    std::vector<LineList> serial;
    for (const Case &c : cases())
        serial.push_back(Module1::solve(c.system, c.parameters));

    const auto run = [] {
        std::vector<LineList> out;
        for (int round = 0; round < 20; ++round) {
            out.clear();
            for (const Case &c : cases())
                out.push_back(Module1::solve(c.system, c.parameters));
        }
        return out;
    };
    std::vector<LineList> first;
    std::vector<LineList> second;
    std::thread other([&] { second = run(); });
    first = run();
    other.join();
    for (std::size_t i = 0; i < serial.size(); ++i) {
        EXPECT_TRUE(identical(first[i], serial[i])) << "case " << i;
        EXPECT_TRUE(identical(second[i], serial[i])) << "case " << i;
    }
}

}  // namespace
