// Reading the command line: what each option gives, and a table of refused
// argument lists with the one line that says what is wrong.

#include <string>

#include <QStringList>

#include <gtest/gtest.h>

#include "cli/arguments.h"

namespace {

using Cli::OutputKind;
using Cli::Request;

// Puts a program name in front of the test's arguments, as the first entry of a real command line,
// so each test lists only what a user would type after it.
Cli::Parsed parse(const QStringList &arguments) { return Cli::parseArguments(QStringList{"vesmarq"} + arguments); }

TEST(Arguments, NothingOpensTheWindow)
{
    // With no arguments the parser asks for the window, with no file and no parameter changed.
    const Cli::Parsed parsed = parse({});
    ASSERT_TRUE(parsed.request);
    EXPECT_EQ(parsed.request->mode, Request::Mode::Window);
    EXPECT_TRUE(parsed.request->input.isEmpty());
    EXPECT_TRUE(parsed.request->changes.empty());
}

TEST(Arguments, AFileOpensTheWindowWithIt)
{
    // Qt's own options after the file (-platform offscreen, -style Fusion, -reverse) are let
    // through: they are neither refused nor taken as a second file, which the two_files case
    // refuses.
    const Cli::Parsed parsed = parse({"set.vesmarq", "-platform", "offscreen", "-style", "Fusion", "-reverse"});
    // Streaming the error prints the parser's sentence when no request came back, so the failure
    // says what was refused.
    ASSERT_TRUE(parsed.request) << parsed.error.toStdString();
    EXPECT_EQ(parsed.request->mode, Request::Mode::Window);
    EXPECT_EQ(parsed.request->input, QStringLiteral("set.vesmarq"));
}

TEST(Arguments, EveryOptionOfTheOutputMode)
{
    // Every output-mode option at once, in valid but uncommon spellings: an upper-case extension,
    // a plus sign on the scan width and an exponent in JCOUPLEBX.
    const Cli::Parsed parsed =
        parse({"--output",     "out/plot.PNG", "--system", "ABX",       "--input",        "in.vesmarq",   "--set",
               "CSA=1.5",      "--set",        "MHZ=400",  "--set",     "JCOUPLEBX=-2e0", "--scan-width", "+10",
               "--line-width", "100",          "--size",   "1920x1080", "--scale",        "1.5"});
    ASSERT_TRUE(parsed.request) << parsed.error.toStdString();
    const Request &r = *parsed.request;
    EXPECT_EQ(r.mode, Request::Mode::Output);
    EXPECT_EQ(r.output, QStringLiteral("out/plot.PNG"));
    EXPECT_EQ(r.kind, OutputKind::Png);
    EXPECT_EQ(r.input, QStringLiteral("in.vesmarq"));
    // --size 1920x1080 splits at the x into width 1920 and height 1080.
    EXPECT_EQ(r.width, 1920);
    EXPECT_EQ(r.height, 1080);
    EXPECT_EQ(r.scale, 1.5);
    // Applying the changes to {} leaves every parameter not named at its default, as CSB shows,
    // and +10 reads as 10.
    const Files::ParameterSet set = Doc::applied(r.changes, {});
    EXPECT_EQ(set.system, Module1::SpinSystem::ABX);
    EXPECT_EQ(set.parameters.CSA, 1.5f);
    EXPECT_EQ(set.parameters.MHZ, 400);
    EXPECT_EQ(set.parameters.JCOUPLEBX, -2.0f);
    EXPECT_EQ(set.parameters.CSB, Module1::defaultParameters().CSB);
    EXPECT_EQ(set.scanWidth, 10.0f);
    EXPECT_EQ(set.lineWidth, 100);
}

TEST(Arguments, LineShapeAndCurveOptions)
{
    // The range is written HIGH:LOW, so 7.5:-1e-1 gives high 7.5 and low -0.1; voigt selects the
    // pseudo-Voigt shape.
    const Cli::Parsed parsed = parse({"-o", "c.csv", "--curve", "--line-shape", "voigt", "--width-hz", "0.01",
                                      "--voigt-mix", "1", "--range", "7.5:-1e-1", "--points", "2"});
    ASSERT_TRUE(parsed.request) << parsed.error.toStdString();
    const Request &r = *parsed.request;
    EXPECT_TRUE(r.curve);
    // range is optional and stays empty unless --range is given.
    ASSERT_TRUE(r.range);
    EXPECT_EQ(r.range->high, 7.5);
    EXPECT_EQ(r.range->low, -0.1);
    // The points count is unsigned; the default, checked below, is 65536.
    EXPECT_EQ(r.points, 2u);
    const Files::ParameterSet set = Doc::applied(r.changes, {});
    EXPECT_EQ(set.lineShape, Doc::LineShape::PseudoVoigt);
    EXPECT_EQ(set.widthHz, 0.01);
    EXPECT_EQ(set.voigtMix, 1.0);
    // The defaults: the designed shape, 65536 points, the designed view.
    const Cli::Parsed plain = parse({"-o", "c.jdx"});
    ASSERT_TRUE(plain.request);
    EXPECT_EQ(plain.request->kind, OutputKind::Jcamp);
    EXPECT_EQ(plain.request->points, 65536u);
    EXPECT_FALSE(plain.request->range);
    EXPECT_EQ(Doc::applied(plain.request->changes, {}).lineShape, Doc::LineShape::Designed);
    // The window takes the shape too.
    const Cli::Parsed window = parse({"--line-shape", "gaussian"});
    ASSERT_TRUE(window.request);
    // The shape is kept in the changes with no output at all, unlike --range, --size and --stack,
    // which are refused without --output.
    EXPECT_EQ(window.request->changes.lineShape, Doc::LineShape::Gaussian);
}

TEST(Arguments, DefaultsOfTheOutputMode)
{
    // A bare line-list output shows the defaults: an 800 by 600 size at scale 1, system AB, scan
    // width 8 and line width 0.
    const Cli::Parsed parsed = parse({"-o", "lines.csv"});
    ASSERT_TRUE(parsed.request);
    EXPECT_EQ(parsed.request->kind, OutputKind::Csv);
    EXPECT_EQ(parsed.request->width, 800);
    EXPECT_EQ(parsed.request->height, 600);
    EXPECT_EQ(parsed.request->scale, 1.0);
    const Files::ParameterSet set = Doc::applied(parsed.request->changes, {});
    EXPECT_EQ(set.system, Module1::SpinSystem::AB);
    EXPECT_EQ(set.scanWidth, 8.0f);
    EXPECT_EQ(set.lineWidth, 0);
}

TEST(Arguments, KindsFollowTheExtension)
{
    // Extensions match in any case (.JSON, .DX), and .jdx and .dx both give JCAMP.
    const std::pair<const char *, OutputKind> cases[] = {
        {"a.png", OutputKind::Png}, {"a.svg", OutputKind::Svg},   {"a.pdf", OutputKind::Pdf},
        {"a.csv", OutputKind::Csv}, {"a.JSON", OutputKind::Json}, {"a.vesmarq", OutputKind::Parameters},
        {"a.jdx", OutputKind::Jcamp}, {"a.DX", OutputKind::Jcamp}};
    for (const auto &[name, kind] : cases) {
        // The streamed name tells which case failed; ASSERT_TRUE stops the whole test there, so
        // the remaining cases are not run after a refused one.
        const Cli::Parsed parsed = parse({"--output", name});
        ASSERT_TRUE(parsed.request) << name;
        EXPECT_EQ(parsed.request->kind, kind) << name;
    }
}

TEST(Arguments, HelpAndVersion)
{
    // -h is the short form of --help.
    EXPECT_EQ(parse({"--help"}).request->mode, Request::Mode::Help);
    EXPECT_EQ(parse({"-h"}).request->mode, Request::Mode::Help);
    EXPECT_EQ(parse({"--version"}).request->mode, Request::Mode::Version);
    const QString help = Cli::helpText();
    // The help text must name every option, the parameter names JCOUPLEAXPRIME and WIDTH, and the
    // .jdx extension, so dropping any of these from the help fails here.
    for (const char *option : {"--output", "--system", "--input", "--set", "--scan-width", "--line-width", "--size",
                               "--scale", "--help", "--version", "JCOUPLEAXPRIME", "--line-shape", "--width-hz",
                               "--voigt-mix", "--range", "--points", "--curve", ".jdx", "--fit", "--fit-range",
                               "--free", "WIDTH", "--stack"})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    // Each example from helpExamples must appear in the help exactly as typed, after the program
    // name and joined by spaces, and must also parse, so the help shows no example the parser
    // would refuse.
    for (const QStringList &example : Cli::helpExamples()) {
        EXPECT_TRUE(help.contains(QStringLiteral("vesmarq ") + example.join(u' ')));
        EXPECT_TRUE(parse(example).request) << example.join(u' ').toStdString();
    }
}

TEST(Arguments, FitOptions)
{
    // --fit-range and --free may each repeat: the ranges pile up in the order given, and the
    // comma-separated names of both --free options join into one list, CSA, CSX, JCOUPLE, WIDTH.
    const Cli::Parsed parsed =
        parse({"--fit", "--spectrum", "m.jdx", "-o", "fitted.vesmarq", "--fit-range", "7.6:6.8", "--fit-range", "3:2.5",
               "--free", "CSA,CSX", "--free", "JCOUPLE,WIDTH", "--line-shape", "lorentzian"});
    ASSERT_TRUE(parsed.request) << parsed.error.toStdString();
    const Request &r = *parsed.request;
    EXPECT_TRUE(r.fit);
    EXPECT_EQ(r.spectrum, QStringLiteral("m.jdx"));
    ASSERT_EQ(r.fitRanges.size(), 2u);
    // Fit ranges are HIGH:LOW like --range, so 7.6:6.8 gives high 7.6.
    EXPECT_EQ(r.fitRanges[0].high, 7.6);
    EXPECT_EQ(r.fitRanges[0].low, 6.8);
    EXPECT_EQ(r.fitRanges[1].high, 3.0);
    EXPECT_EQ(r.freeNames, (QStringList{"CSA", "CSX", "JCOUPLE", "WIDTH"}));
    // A fit needs only --spectrum and a .vesmarq output; with no ranges or free names given, both
    // lists stay empty.
    const Cli::Parsed plain = parse({"--fit", "--spectrum", "m.jdx", "-o", "f.vesmarq"});
    ASSERT_TRUE(plain.request);
    EXPECT_TRUE(plain.request->fitRanges.empty());
    EXPECT_TRUE(plain.request->freeNames.isEmpty());
}

// One refused command line: name becomes the test's name, arguments follow the program name, and
// mentions is text the error must contain, mostly the offending value itself.
struct Refused {
    const char *name;
    QStringList arguments;
    const char *mentions;
};

// Runs the same check over every entry of the table below.
class ArgumentsRefused : public ::testing::TestWithParam<Refused> {};

TEST_P(ArgumentsRefused, WithOneLineNamingTheProblem)
{
    const Cli::Parsed parsed = parse(GetParam().arguments);
    EXPECT_FALSE(parsed.request);
    EXPECT_TRUE(parsed.error.contains(QString::fromUtf8(GetParam().mentions))) << parsed.error.toStdString();
    // The message must stay on one line; the last two cases show that a line break typed in an
    // option or a value appears as '?' in it, as in bad?option and 1?2.
    EXPECT_FALSE(parsed.error.contains(u'\n'));
}

// Cases cover options that need others (fit options need --fit, --fit needs --spectrum and a
// .vesmarq output, and --size, --range and --stack need --output), numbers in wrong forms (a
// decimal comma, hexadecimal, inf, nan, values past float or double), limits on sizes, widths,
// points and stack fields, and a second positional file; the closing lambda turns each case's name
// into its test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArgumentsRefused,
    ::testing::Values(Refused{"unknown_option", {"--colour", "red"}, "colour"},
                      Refused{"fit_without_output", {"--fit", "--spectrum", "m.jdx"}, "--output"},
        Refused{"fit_to_a_picture", {"--fit", "--spectrum", "m.jdx", "-o", "a.png"}, ".vesmarq"},
        Refused{"fit_without_spectrum", {"--fit", "-o", "a.vesmarq"}, "--spectrum"},
        Refused{"fit_range_without_fit", {"-o", "a.vesmarq", "--fit-range", "8:7"}, "needs --fit"},
        Refused{"free_without_fit", {"-o", "a.vesmarq", "--free", "CSA"}, "needs --fit"},
        Refused{
            "fit_range_backwards", {"--fit", "--spectrum", "m.jdx", "-o", "a.vesmarq", "--fit-range", "7:8"}, "7:8"},
        Refused{"fit_range_not_a_range",
                {"--fit", "--spectrum", "m.jdx", "-o", "a.vesmarq", "--fit-range", "7"},
                "HIGH:LOW"},
        Refused{
            "free_empty_name", {"--fit", "--spectrum", "m.jdx", "-o", "a.vesmarq", "--free", "CSA,,CSB"}, "CSA,,CSB"},
        Refused{"free_named_twice", {"--fit", "--spectrum", "m.jdx", "-o", "a.vesmarq", "--free", "CSA,CSA"}, "twice"},
                      Refused{"missing_value", {"--output"}, "output"},
                      Refused{"unknown_extension", {"--output", "a.txt"}, "a.txt"},
                      Refused{"no_extension", {"--output", "plot"}, "plot"},
                      Refused{"unknown_system", {"-o", "a.csv", "--system", "AX"}, "AX"},
                      Refused{"lower_case_system", {"-o", "a.csv", "--system", "abx"}, "abx"},
                      Refused{"unknown_name", {"-o", "a.csv", "--set", "CSQ=1"}, "CSQ"},
                      Refused{"no_equals", {"-o", "a.csv", "--set", "CSA"}, "NAME=VALUE"},
                      Refused{"not_a_number", {"-o", "a.csv", "--set", "CSA=one"}, "one"},
                      Refused{"empty_value", {"-o", "a.csv", "--set", "CSA="}, "CSA"},
                      Refused{"trailing_text", {"-o", "a.csv", "--set", "CSA=1.5ppm"}, "1.5ppm"},
                      Refused{"decimal_comma", {"-o", "a.csv", "--set", "CSA=1,5"}, "1,5"},
                      Refused{"infinity", {"-o", "a.csv", "--set", "CSA=inf"}, "inf"},
                      Refused{"nan", {"-o", "a.csv", "--set", "JCOUPLE=nan"}, "nan"},
                      Refused{"hexadecimal", {"-o", "a.csv", "--set", "CSA=0x10"}, "0x10"},
                      Refused{"beyond_float", {"-o", "a.csv", "--set", "CSB=1e39"}, "out of range"},
                      Refused{"beyond_double", {"-o", "a.csv", "--set", "CSB=1e400"}, "out of range"},
                      Refused{"fractional_mhz", {"-o", "a.csv", "--set", "MHZ=60.5"}, "whole"},
                      Refused{"huge_mhz", {"-o", "a.csv", "--set", "MHZ=99999999999999999999"}, "MHZ"},
                      Refused{"scan_width_text", {"-o", "a.csv", "--scan-width", "wide"}, "wide"},
                      Refused{"line_width_over", {"-o", "a.csv", "--line-width", "101"}, "101"},
                      Refused{"line_width_fraction", {"-o", "a.csv", "--line-width", "2.5"}, "2.5"},
                      Refused{"line_width_negative", {"-o", "a.csv", "--line-width", "-1"}, "-1"},
                      Refused{"stack_empty_field", {"-o", "a.png", "--stack", "60,,400"}, "60,,400"},
                      Refused{"stack_zero", {"-o", "a.png", "--stack", "0,100"}, "0,100"},
                      Refused{"stack_fraction", {"-o", "a.png", "--stack", "60.5"}, "60.5"},
                      Refused{"stack_six_fields", {"-o", "a.png", "--stack", "1,2,3,4,5,6"}, "more than 5"},
                      Refused{"stack_line_list", {"-o", "a.csv", "--stack", "60,100"}, ".png"},
                      Refused{"stack_window", {"--stack", "60,100"}, "--output"},
                      Refused{"size_zero", {"-o", "a.png", "--size", "0x600"}, "0x600"},
                      Refused{"size_too_large", {"-o", "a.png", "--size", "32001x10"}, "32001x10"},
                      Refused{"size_one_side", {"-o", "a.png", "--size", "800"}, "800"},
                      Refused{"size_fraction", {"-o", "a.png", "--size", "800.5x600"}, "800.5x600"},
                      Refused{"scale_zero", {"-o", "a.png", "--scale", "0"}, "0"},
                      Refused{"scale_negative", {"-o", "a.png", "--scale", "-2"}, "-2"},
                      Refused{"scaled_too_large", {"-o", "a.png", "--size", "20000x10", "--scale", "2"}, "32000"},
                      Refused{"size_without_output", {"--size", "10x10"}, "--size needs --output"},
                      Refused{"unknown_shape", {"-o", "a.png", "--line-shape", "cauchy"}, "cauchy"},
                      Refused{"width_zero", {"-o", "a.jdx", "--width-hz", "0"}, "--width-hz"},
                      Refused{"width_over", {"-o", "a.jdx", "--width-hz", "100.5"}, "100.5"},
                      Refused{"width_nan", {"-o", "a.jdx", "--width-hz", "nan"}, "nan"},
                      Refused{"mix_over", {"-o", "a.jdx", "--voigt-mix", "1.01"}, "1.01"},
                      Refused{"range_one_end", {"-o", "a.jdx", "--range", "3"}, "HIGH:LOW"},
                      Refused{"range_equal", {"-o", "a.png", "--range", "2:2"}, "2:2"},
                      Refused{"range_huge", {"-o", "a.png", "--range", "1e308:-1e308"}, "HIGH:LOW"},
                      Refused{"points_over", {"-o", "a.jdx", "--points", "16777217"}, "16777217"},
                      Refused{"points_line_list", {"-o", "a.csv", "--points", "10"}, "--points needs"},
                      Refused{"curve_json", {"-o", "a.json", "--curve"}, "--curve needs"},
                      Refused{"range_without_output", {"--range", "3:1"}, "--range needs --output"},
                      Refused{"two_files", {"a.vesmarq", "b.vesmarq"}, "b.vesmarq"},
                      Refused{"file_and_output", {"-o", "a.csv", "b.vesmarq"}, "b.vesmarq"},
                      Refused{"empty_output", {"--output", ""}, "empty"},
                      Refused{"line_break_in_option", {"-o", "a.csv", "--bad\noption"}, "bad?option"},
                      Refused{"line_break_in_value", {"-o", "a.csv", "--set", "CSA=1\n2"}, "1?2"}),
    [](const ::testing::TestParamInfo<Refused> &info) { return std::string(info.param.name); });

}  // namespace
