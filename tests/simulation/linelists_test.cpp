// The four solvers against 800 line lists from an independent implementation
// of the same numeric rules, compared bit for bit. Most cases sit where float
// rounding, cancellation or overflow decides the last bit, so this guards the
// rounding points that a handful of worked examples (to four decimals) cannot.

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "simulation/module1.h"
#include "tests/support/floatbits.h"
#include "tests/support/solvers.h"

namespace {

using TestData::bitsToFloat;
using TestData::describe;
using TestData::sameBits;

// Whether CSD x MHZ -+ (JCOUPLEAX - JCOUPLEBX) / 2 is negative for the current
// ABX parameters, formed as the solver forms it.
bool abxSubspectrumReversed()
{
    const float csd = std::fabs(Module1::CSA - Module1::CSB);
    const float diffJ = Module1::JCOUPLEAX - Module1::JCOUPLEBX;
    const double h = static_cast<double>(diffJ) / 2;
    const double separation = static_cast<double>(csd) * static_cast<double>(Module1::MHZ);
    return separation + h < 0 || separation - h < 0;
}

std::vector<nlohmann::json> loadCases()
{
    std::ifstream in(VESMARQ_TEST_DATA_DIR "/line-lists.jsonl");
    std::vector<nlohmann::json> cases;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            cases.push_back(nlohmann::json::parse(line));
    return cases;
}

TEST(LineLists, MatchReferenceBitForBit)
{
    const auto cases = loadCases();
    ASSERT_EQ(cases.size(), 800u) << "test data missing or truncated";

    int failures = 0;
    int reversedCases = 0;
    for (const auto &c : cases) {
        const auto &p = c["params"];
        Module1::CSA = bitsToFloat(p["CSA"]);
        Module1::CSB = bitsToFloat(p["CSB"]);
        Module1::CSX = bitsToFloat(p["CSX"]);
        Module1::JCOUPLE = bitsToFloat(p["JCOUPLE"]);
        Module1::JCOUPLEAX = bitsToFloat(p["JCOUPLEAX"]);
        Module1::JCOUPLEBX = bitsToFloat(p["JCOUPLEBX"]);
        Module1::JCOUPLEAAPRIME = bitsToFloat(p["JCOUPLEAAPRIME"]);
        Module1::JCOUPLEXXPRIME = bitsToFloat(p["JCOUPLEXXPRIME"]);
        Module1::JCOUPLEAXPRIME = bitsToFloat(p["JCOUPLEAXPRIME"]);
        Module1::MHZ = p["MHZ"].get<std::int64_t>();
        // A sentinel shows whether a solver that must leave CSD alone does.
        const float sentinel = -12345.5f;
        Module1::CSD = sentinel;

        const std::string system = c["system"];
        ASSERT_TRUE(TestData::runSolver(system)) << "unknown system " << system;

        const std::string where = "case " + std::to_string(c["case"].get<int>()) + " " + system;
        const auto n = c["N"].get<std::int64_t>();
        if (Module1::N != n) {
            ADD_FAILURE() << where << ": N = " << Module1::N << ", want " << n;
            ++failures;
            continue;
        }
        const float wantCsd = c["CSD"].is_null() ? sentinel : bitsToFloat(c["CSD"]);
        bool ok = sameBits(Module1::CSD, wantCsd);
        if (!ok)
            ADD_FAILURE() << where << ": CSD = " << describe(Module1::CSD) << ", want " << describe(wantCsd);
        // The reference takes the X mixing angles of ABX from an arcsine alone,
        // which gives lines 10, 11, 14 and 15 wrong weights where an ab
        // sub-spectrum is reversed; the program uses the full angle there
        // (checked against exact diagonalisation in the oracle test).
        const bool reversedAbx = system == "ABX" && abxSubspectrumReversed();
        reversedCases += reversedAbx;
        for (std::int64_t i = 1; i <= n; ++i) {
            const float wx = bitsToFloat(c["x"][i - 1]);
            const float wy = bitsToFloat(c["y"][i - 1]);
            if (reversedAbx && (i == 10 || i == 11 || i == 14 || i == 15)) {
                if (!sameBits(Module1::x[i], wx)) {
                    ADD_FAILURE() << where << ": x(" << i << ") = " << describe(Module1::x[i]) << ", want "
                                  << describe(wx);
                    ok = false;
                }
                continue;
            }
            if (!sameBits(Module1::x[i], wx)) {
                ADD_FAILURE() << where << ": x(" << i << ") = " << describe(Module1::x[i]) << ", want " << describe(wx);
                ok = false;
            }
            if (!sameBits(Module1::y[i], wy)) {
                ADD_FAILURE() << where << ": y(" << i << ") = " << describe(Module1::y[i]) << ", want " << describe(wy);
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

}  // namespace
