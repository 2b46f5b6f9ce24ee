// Custom systems in parameter files (version 2): the layout written, a read
// back to the bit for presets and random systems, named systems still
// written as version 1, and every kind of bad entry refused with a message
// that names it.

#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "files/customsystem.h"
#include "files/parameterfile.h"
#include "simulation/spinpresets.h"

namespace {

using Files::ParameterSet;

// Two models count as the same only if every field matches, with each double compared by its bits.
// A read that rounds a value in its last bit fails, while -0 and 0 differ. Groups and couplings
// are compared pairwise in stored order, so a read must also give back the same order.
bool sameModel(const Module1::SpinModel &a, const Module1::SpinModel &b)
{
    if (a.groups.size() != b.groups.size() || a.couplings.size() != b.couplings.size() ||
        std::bit_cast<std::uint64_t>(a.mhz) != std::bit_cast<std::uint64_t>(b.mhz))
        return false;
    for (std::size_t i = 0; i < a.groups.size(); ++i)
        if (a.groups[i].name != b.groups[i].name || a.groups[i].count != b.groups[i].count ||
            std::bit_cast<std::uint64_t>(a.groups[i].ppm) != std::bit_cast<std::uint64_t>(b.groups[i].ppm))
            return false;
    for (std::size_t k = 0; k < a.couplings.size(); ++k)
        if (a.couplings[k].a != b.couplings[k].a || a.couplings[k].b != b.couplings[k].b ||
            std::bit_cast<std::uint64_t>(a.couplings[k].hz) != std::bit_cast<std::uint64_t>(b.couplings[k].hz))
            return false;
    return true;
}

// Two groups, A (1.2 ppm, 3 nuclei) and X (3.4 ppm, 2 nuclei), coupled by 7.1 Hz. The model's
// field is set equal to parameters.MHZ, as a file read would give it.
ParameterSet ethyl()
{
    ParameterSet set;
    set.parameters.MHZ = 400;
    Module1::SpinModel model;
    model.addGroup({"A", 1.2, 3});
    model.addGroup({"X", 3.4, 2});
    model.setCoupling(0, 1, 7.1);
    model.mhz = 400;
    set.custom = model;
    return set;
}

TEST(CustomSystemFile, WritesVersion2AsDocumented)
{
    // Only MHZ is written under "parameters" for a custom system. Spins keep the order they were
    // added in, and couplings name their groups rather than giving indices. scanWidth 8 and
    // lineWidth 0 are those of a default ParameterSet.
    EXPECT_EQ(Files::parameterSetText(ethyl()).toStdString(),
              "{\n"
              "  \"format\": \"vesmarq-parameters\",\n"
              "  \"version\": 2,\n"
              "  \"system\": \"custom\",\n"
              "  \"parameters\": {\"MHZ\": 400},\n"
              "  \"spins\": [\n"
              "    {\"name\": \"A\", \"ppm\": 1.2, \"count\": 3},\n"
              "    {\"name\": \"X\", \"ppm\": 3.4, \"count\": 2}\n"
              "  ],\n"
              "  \"couplings\": [\n"
              "    {\"between\": [\"A\", \"X\"], \"hz\": 7.1}\n"
              "  ],\n"
              "  \"scanWidth\": 8,\n"
              "  \"lineWidth\": 0\n"
              "}\n");
    // With the custom model removed, the same set falls back to a version 1 file.
    ParameterSet named = ethyl();
    named.custom.reset();
    EXPECT_TRUE(Files::parameterSetText(named).contains("\"version\": 1,"));
}

TEST(CustomSystemFile, ReadsTheDocumentedExample)
{
    // The written ppm "1.20" and "3.40" must read as exactly the doubles 1.2 and 3.4 that ethyl()
    // builds.
    const Files::ParameterRead read = Files::readParameterSet(
        R"({"format": "vesmarq-parameters", "version": 2, "system": "custom",
            "parameters": {"MHZ": 400},
            "spins": [{"name": "A", "ppm": 1.20, "count": 3}, {"name": "X", "ppm": 3.40, "count": 2}],
            "couplings": [{"between": ["A", "X"], "hz": 7.1}],
            "scanWidth": 8, "lineWidth": 0})");
    ASSERT_TRUE(read.set) << read.error.toStdString();
    ASSERT_TRUE(read.set->custom);
    EXPECT_TRUE(sameModel(*read.set->custom, *ethyl().custom));
}

// Random systems of up to six groups, each written and read back: the same
// model to the bit, the field from MHZ.
TEST(CustomSystemFile, RandomSystemsReadBackToTheBit)
{
    // A fixed seed, so each run draws the same 200 systems.
    std::mt19937_64 random(21);
    std::uniform_real_distribution<double> ppm(-2, 14), hz(-20, 20);
    for (int round = 0; round < 200; ++round) {
        ParameterSet set;
        // MHZ runs from 60 to 959 and lineWidth from 0 to 100.
        set.parameters.MHZ = 60 + static_cast<std::int64_t>(random() % 900);
        set.lineWidth = static_cast<std::int64_t>(random() % 101);
        Module1::SpinModel model;
        const int groups = 1 + static_cast<int>(random() % 6);
        for (int g = 0; g < groups; ++g)
            model.addGroup({std::string(1, static_cast<char>('A' + g)) + (random() % 2 ? "'" : ""), ppm(random),
                            1 + static_cast<int>(random() % 2)});
        for (int a = 0; a < groups; ++a)
            for (int b = a + 1; b < groups; ++b)
                if (random() % 3 != 0) {
                    const bool swapped = random() % 2 != 0;
                    // The pair is handed over in either order, so the written and read couplings
                    // must agree with whatever order setCoupling stores.
                    model.setCoupling(swapped ? b : a, swapped ? a : b, hz(random));
                }
        model.mhz = static_cast<double>(set.parameters.MHZ);
        set.custom = model;
        // Checking first makes a set that cannot be written fail here with its own message, not
        // later as a failed read.
        ASSERT_TRUE(Files::checkParameterSet(set).isEmpty()) << Files::checkParameterSet(set).toStdString();
        const Files::ParameterRead read = Files::readParameterSet(Files::parameterSetText(set));
        ASSERT_TRUE(read.set && read.set->custom) << read.error.toStdString();
        EXPECT_TRUE(sameModel(*read.set->custom, model)) << Files::parameterSetText(set).toStdString();
        EXPECT_EQ(read.set->lineWidth, set.lineWidth);
    }
}

// One refused file: the test name, the entries that complete kHead, and a text the error must
// contain.
struct Refused {
    const char *name;
    std::string entries;  // after the head, up to the closing brace
    const char *mentions;
};

class CustomSystemFileRefuses : public ::testing::TestWithParam<Refused> {};

// The head ends in ", ", so each entries string starts with the next key and closes the object
// itself.
const std::string kHead = R"({"format": "vesmarq-parameters", "version": 2, "system": "custom", )";
// Two valid spins without counts, so the coupling cases fail only on their couplings.
const std::string kAX = R"("spins": [{"name": "A", "ppm": 1}, {"name": "X", "ppm": 3}], )";

TEST_P(CustomSystemFileRefuses, WithAMessageNamingTheEntry)
{
    // Head and entries together make the whole document that is read.
    const Files::ParameterRead read = Files::readParameterSet(QByteArray::fromStdString(kHead + GetParam().entries));
    EXPECT_FALSE(read.set);
    EXPECT_TRUE(read.error.contains(QString::fromUtf8(GetParam().mentions))) << read.error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CustomSystemFileRefuses,
    ::testing::Values(
        Refused{"in_version_1", R"("version": 1, "spins": [{"name": "A", "ppm": 1}]})", "\"version\" 2"},
        Refused{"no_spins", R"("scanWidth": 8})", "\"spins\""},
        Refused{"no_spin_in_spins", R"("spins": []})", "\"spins\" is empty"},
        Refused{"spins_object", R"("spins": {"A": 1}})", "\"spins\""},
        Refused{"spin_number", R"("spins": [1]})", "\"spins\" entry 1"},
        Refused{"name_missing", R"("spins": [{"ppm": 1}]})", "\"spins\" entry 1: \"name\""},
        Refused{"name_long", R"("spins": [{"name": "CH3X", "ppm": 1}]})", "\"spins\" entry 1 (\"CH3X\")"},
        Refused{"name_empty", R"("spins": [{"name": "", "ppm": 1}]})", "\"spins\" entry 1"},
        Refused{"name_sign", R"("spins": [{"name": "A-", "ppm": 1}]})", "\"A-\""},
        Refused{"name_twice", R"("spins": [{"name": "A", "ppm": 1}, {"name": "A", "ppm": 2}]})",
                "\"spins\" entry 2 (\"A\"): the name is used twice"},
        Refused{"ppm_text", R"("spins": [{"name": "A", "ppm": "1"}]})", "\"ppm\""},
        Refused{"ppm_beyond", R"("spins": [{"name": "A", "ppm": 1e400}]})", "\"ppm\""},
        Refused{"count_0", R"("spins": [{"name": "A", "ppm": 1, "count": 0}]})", "\"count\""},
        Refused{"count_13", R"("spins": [{"name": "A", "ppm": 1, "count": 13}]})", "\"count\""},
        Refused{"count_half", R"("spins": [{"name": "A", "ppm": 1, "count": 1.5}]})", "\"count\""},
        Refused{"too_many_nuclei",
                R"("spins": [{"name": "A", "ppm": 1, "count": 9}, {"name": "B", "ppm": 2, "count": 8}]})", "16"},
        Refused{"too_many_separate",
                R"("spins": [{"name": "A", "ppm": 1}, {"name": "B", "ppm": 1}, {"name": "C", "ppm": 1},
                {"name": "D", "ppm": 1}, {"name": "E", "ppm": 1}, {"name": "F", "ppm": 1}, {"name": "G", "ppm": 1},
                {"name": "H", "ppm": 1}, {"name": "I", "ppm": 1}, {"name": "J", "ppm": 1}, {"name": "K", "ppm": 1},
                {"name": "L", "ppm": 1}, {"name": "M", "ppm": 1}]})",
                "924"},
        Refused{"couplings_object", kAX + R"("couplings": {"A": 1}})", "\"couplings\""},
        Refused{"unknown_name", kAX + R"("couplings": [{"between": ["A", "B"], "hz": 7}]})",
                "\"couplings\" entry 1: \"B\""},
        Refused{"one_name", kAX + R"("couplings": [{"between": ["A"], "hz": 7}]})", "\"couplings\" entry 1"},
        Refused{"itself", kAX + R"("couplings": [{"between": ["A", "A"], "hz": 7}]})", "itself"},
        Refused{"pair_twice",
                kAX + R"("couplings": [{"between": ["A", "X"], "hz": 7}, {"between": ["X", "A"], "hz": 6}]})",
                "\"couplings\" entry 2 (\"X\", \"A\"): the pair is listed twice"},
        Refused{"hz_missing", kAX + R"("couplings": [{"between": ["A", "X"]}]})", "\"hz\""},
        Refused{"hz_beyond", kAX + R"("couplings": [{"between": ["A", "X"], "hz": -1e400}]})", "\"hz\""}),
    [](const ::testing::TestParamInfo<Refused> &info) { return std::string(info.param.name); });

// Every preset the editor offers can be saved as it loads.
TEST(CustomSystemFile, EveryPresetCanBeWritten)
{
    // Each preset is turned into a model and put into an otherwise default set, which
    // checkParameterSet must pass.
    for (const Module1::SpinPreset &preset : Module1::kSpinPresets) {
        ParameterSet set;
        set.custom = Module1::modelOf(preset);
        EXPECT_TRUE(Files::checkParameterSet(set).isEmpty()) << preset.key << ": "
                                                             << Files::checkParameterSet(set).toStdString();
    }
}

TEST(CustomSystemFile, SystemsThatCannotBeWrittenAreNamed)
{
    ParameterSet set = ethyl();
    // A five-character name fits the model but not a file, and the check quotes it.
    set.custom->groups[1].name = "CH2Br";
    EXPECT_TRUE(Files::checkParameterSet(set).contains(QStringLiteral("\"CH2Br\"")));
    set = ethyl();
    set.custom->groups[0].count = 13;
    EXPECT_TRUE(Files::checkParameterSet(set).contains(QStringLiteral("\"count\"")));
    set = ethyl();
    // A NaN coupling cannot be written, and the message names its "hz" key.
    set.custom->setCoupling(0, 1, std::nan(""));
    EXPECT_TRUE(Files::checkParameterSet(set).contains(QStringLiteral("\"hz\"")));
}

}  // namespace
