/*
 * Turns the program's command-line arguments into a Request, or into one line saying why they were
 * refused. parseArguments registers every option the program knows plus Qt's own, lets
 * QCommandLineParser split the arguments, then runs a chain of read steps in a fixed order. Each
 * step fills part of the Request or its Changes and returns an error text, and the first non-empty
 * text ends the chain. Later steps depend on earlier ones: readCurve, readFit and readStack test
 * request.kind set by readOutput, and readFit tests request.spectrum set by readFiles. All numbers
 * go through decimalOf and wholeOf, and the help text is built from the same system and parameter
 * tables the checks use.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include "files/customsystem.h"
#include "simulation/systems.h"

namespace Cli {
namespace {

// Qt's own command-line options, which QGuiApplication reads and removes.
const QStringList kQtValueOptions = {QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
                                     QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
                                     QStringLiteral("qwindowgeometry"), QStringLiteral("qwindowicon"),
                                     QStringLiteral("qwindowtitle"),    QStringLiteral("session"),
                                     QStringLiteral("display"),         QStringLiteral("name"),
                                     QStringLiteral("title"),           QStringLiteral("visual"),
                                     QStringLiteral("geometry"),        QStringLiteral("style"),
                                     QStringLiteral("stylesheet"),      QStringLiteral("dialogs"),
                                     QStringLiteral("qmljsdebugger")};
// These take no value. Both lists are registered with the parser so that an argument such as
// -platform left in the list does not make parse fail as an unknown option; no read step looks at
// them afterwards.
const QStringList kQtFlagOptions = {QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                                    QStringLiteral("dograb"), QStringLiteral("sync")};

// Converts with the view's explicit length, so the characters need no terminating null.
QString names(std::string_view first)
{
    return QString::fromLatin1(first.data(), static_cast<qsizetype>(first.size()));
}

// The known system names joined with ", ", for error messages that list the valid choices.
QString systemNames()
{
    QStringList list;
    for (const Module1::SystemInfo &info : Module1::kSystems)
        list << names(info.name);
    return list.join(QStringLiteral(", "));
}

// The same for the parameter names accepted by --set, in table order.
QString parameterNames()
{
    QStringList list;
    for (const Module1::ParameterField &field : Module1::kParameterFields)
        list << names(field.name);
    return list.join(QStringLiteral(", "));
}

// A number in the C locale: optional sign, digits with an optional decimal
// point, an optional exponent; nothing else (no spaces, no "inf" or "nan",
// no hexadecimal). Empty when text is not such a number.
std::optional<double> decimalOf(const QString &text)
{
    // The 400-character cap keeps absurd arguments out of from_chars; any real number fits well
    // within it.
    std::string plain = text.toStdString();
    if (plain.empty() || plain.size() > 400)
        return std::nullopt;
    // A character filter runs first, so letters such as "inf", "nan", "x" or a space are refused
    // before parsing.
    for (const char c : plain)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
            return std::nullopt;
    // from_chars rejects a leading '+', so one is stepped over here; "+1.5" parses "1.5".
    std::size_t start = plain[0] == '+' ? 1 : 0;
    // After stepping over '+', from_chars would accept a following '-', so "+-2" is refused here.
    if (start == 1 && plain.size() > 1 && plain[1] == '-')
        return std::nullopt;
    double value = 0;
    const char *begin = plain.data() + start;
    const char *end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
    // stop short of end catches trailing text the filter let through, such as "1e" or "1.5-", and
    // begin equal to end catches a lone "+".
    if (stop != end || begin == end)
        return std::nullopt;
    // For input such as "1e400", from_chars reports out of range with stop at end, so the check
    // above passes and the caller gets infinity, which singleOf reports as out of range rather
    // than as not a number.
    if (error == std::errc::result_out_of_range)
        return std::numeric_limits<double>::infinity();  // out of range either way
    if (error != std::errc())
        return std::nullopt;
    return value;
}

// A whole number in plain digits with an optional sign.
std::optional<std::int64_t> wholeOf(const QString &text)
{
    // Has no character filter or length cap: from_chars accepts only an optional '-' and digits,
    // and reports too many digits for int64 as an error.
    std::string plain = text.toStdString();
    // Empty text gives start 0 and begin equal to end, which is refused below.
    std::size_t start = !plain.empty() && plain[0] == '+' ? 1 : 0;
    if (start == 1 && plain.size() > 1 && plain[1] == '-')
        return std::nullopt;
    std::int64_t value = 0;
    const char *begin = plain.data() + start;
    const char *end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Trailing text such as "10.5", "1e3" or " 7" leaves stop before end and is refused;
    // "99999999999999999999" fails with out of range.
    if (error != std::errc() || stop != end || begin == end)
        return std::nullopt;
    return value;
}

// A finite float: a number whose value, rounded to a float, is finite.
std::optional<float> singleOf(const QString &text, const QString &what, QString &error)
{
    // Narrows to float after parsing as double; "1e39" is a finite double but becomes infinity as
    // a float, so both values are checked.
    const auto value = decimalOf(text);
    if (!value) {
        error = QStringLiteral("%1: \"%2\" is not a number").arg(what, text);
        return std::nullopt;
    }
    const auto single = static_cast<float>(*value);
    if (!std::isfinite(*value) || !std::isfinite(single)) {
        error = QStringLiteral("%1: %2 is out of range").arg(what, text);
        return std::nullopt;
    }
    return single;
}

// Parses --set NAME=VALUE. The name must be a known parameter field; the field's single flag
// decides whether VALUE is read as a float or as a whole number.
std::optional<Assignment> assignmentOf(const QString &text, QString &error)
{
    const QString what = QStringLiteral("--set %1").arg(text);
    // Splits at the first '=', so "CSA=1=2" has the value "1=2", which then fails as not a number.
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0) {
        error = QStringLiteral("--set \"%1\": expected NAME=VALUE").arg(text);
        return std::nullopt;
    }
    const QString name = text.left(equals);
    const QString value = text.mid(equals + 1);
    const Module1::ParameterField *field = Module1::parameterNamed(name.toStdString());
    if (!field) {
        error = QStringLiteral("--set: unknown name \"%1\" (use %2)").arg(name, parameterNames());
        return std::nullopt;
    }
    Assignment assignment;
    assignment.field = field;
    if (field->single) {
        const auto number = singleOf(value, what, error);
        if (!number)
            return std::nullopt;
        assignment.single = *number;
        return assignment;
    }
    // The whole-number fields, such as MHZ, refuse "1.5" or "1e3" even though decimalOf accepts
    // them.
    const auto whole = wholeOf(value);
    if (!whole) {
        // Separates a decimal value from text that is no number at all: "MHZ=1.5" says it must be
        // whole, "MHZ=abc" says it is not a number.
        error = decimalOf(value) ? QStringLiteral("%1: %2 must be a whole number").arg(what, name)
                                 : QStringLiteral("%1: \"%2\" is not a number").arg(what, value);
        return std::nullopt;
    }
    // Every whole-number field is bounded by Files::kMaxMhz on both sides, not only MHZ.
    if (*whole > Files::kMaxMhz || *whole < -Files::kMaxMhz) {
        error = QStringLiteral("%1: %2 is out of range").arg(what, value);
        return std::nullopt;
    }
    assignment.integer = *whole;
    return assignment;
}

// --spin NAME=PPM or NAME=PPMxCOUNT.
std::optional<Module1::SpinGroup> spinOf(const QString &text, QString &error)
{
    // Parses --spin NAME=PPM or NAME=PPMxCOUNT into a group, checking the name, then the shift,
    // then the count.
    const QString what = QStringLiteral("--spin \"%1\"").arg(text);
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0) {
        error = what + QStringLiteral(": expected NAME=PPM or NAME=PPMxCOUNT");
        return std::nullopt;
    }
    const std::string name = text.left(equals).toStdString();
    if (!Files::spinNameValid(name)) {
        error =
            what +
            QStringLiteral(": a name is 1 to %1 characters, letters, digits and primes (')").arg(Files::kMaxSpinName);
        return std::nullopt;
    }
    // 'x' is safe as the separator because decimalOf never accepts it; "1.2x3" gives ppm 1.2 and
    // count 3.
    const QStringList value = text.mid(equals + 1).split(u'x');
    const auto ppm = decimalOf(value[0]);
    if (!ppm || !std::isfinite(*ppm)) {
        error = what + QStringLiteral(": \"%1\" is not a finite number of ppm").arg(text.mid(equals + 1));
        return std::nullopt;
    }
    // Without an 'x' the count is 1; "1.2x" gives an empty second part, which wholeOf refuses.
    const auto count = value.size() == 2 ? wholeOf(value[1]) : std::optional<std::int64_t>(1);
    // "1.2x3x4" splits into three parts and is refused with the same count message.
    if (value.size() > 2 || !count || *count < 1 || *count > Module1::kMaxGroupCount) {
        error =
            what +
            QStringLiteral(": the count after \"x\" must be a whole number from 1 to %1").arg(Module1::kMaxGroupCount);
        return std::nullopt;
    }
    return Module1::SpinGroup{name, *ppm, static_cast<int>(*count)};
}

// --coupling NAME,NAME=HZ.
std::optional<Doc::NamedCoupling> couplingOf(const QString &text, QString &error)
{
    // Parses --coupling NAME,NAME=HZ. The names are not checked against spins here;
    // readCustomSystem does that once all --spin options are read.
    const QString what = QStringLiteral("--coupling \"%1\"").arg(text);
    const qsizetype equals = text.indexOf(u'=');
    // Clamping makes a missing '=' give an empty pair instead of splitting the whole text; the
    // equals test below refuses it either way.
    const QStringList pair = text.left(std::max<qsizetype>(equals, 0)).split(u',');
    if (equals < 0 || pair.size() != 2 || pair[0].isEmpty() || pair[1].isEmpty()) {
        error = what + QStringLiteral(": expected NAME,NAME=HZ");
        return std::nullopt;
    }
    // Names are compared exactly, so "A,a" is a coupling of two different names.
    if (pair[0] == pair[1]) {
        error = what + QStringLiteral(": a spin does not couple with itself");
        return std::nullopt;
    }
    // The Hz value is everything after the first '=', so any further '=' makes it not a number.
    const auto hz = decimalOf(text.mid(equals + 1));
    if (!hz || !std::isfinite(*hz)) {
        error = what + QStringLiteral(": \"%1\" is not a finite number of Hz").arg(text.mid(equals + 1));
        return std::nullopt;
    }
    return Doc::NamedCoupling{pair[0].toStdString(), pair[1].toStdString(), *hz};
}

// Maps an output file name to what it holds by its extension alone; nothing else about the path is
// checked here.
std::optional<OutputKind> kindOf(const QString &path)
{
    // The suffix is the text after the last dot, lowercased, so "plot.PNG" and "a.b.png" are both
    // PNG; a name without a dot has an empty suffix and is refused.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return OutputKind::Png;
    if (suffix == QLatin1String("svg"))
        return OutputKind::Svg;
    if (suffix == QLatin1String("pdf"))
        return OutputKind::Pdf;
    if (suffix == QLatin1String("csv"))
        return OutputKind::Csv;
    if (suffix == QLatin1String("json"))
        return OutputKind::Json;
    // The parameter-set extension comes from Files, so it stays the one the file code reads and
    // writes.
    if (suffix == QLatin1String(Files::kParameterSuffix))
        return OutputKind::Parameters;
    if (suffix == QLatin1String("jdx") || suffix == QLatin1String("dx"))
        return OutputKind::Jcamp;
    return std::nullopt;
}

// "AB (the default), ABB, ABX or AAXX"
QString systemChoice()
{
    // Relies on the joined list starting with the first system's name: "AB, ABB, ABX or AAXX" is
    // cut after "AB", giving "AB (the default), ABB, ABX or AAXX".
    const std::string rest = Module1::systemList(&Module1::SystemInfo::name, ", ", " or ");
    const std::string_view first = Module1::kSystems.front().name;
    return names(first) + QStringLiteral(" (the default)") + names(std::string_view(rest).substr(first.size()));
}

// Every refusal passes through oneLine, so an argument echoed in the message cannot break the one
// line on standard error.
Parsed refused(const QString &error) { return {std::nullopt, oneLine(error)}; }

}  // namespace

// Takes the text by value and replaces each control character and DEL with '?'; "a\nb" becomes
// "a?b".
QString oneLine(QString text)
{
    for (QChar &c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u'?';
    return text;
}

namespace {

// The options the command line knows, beside Qt's own.
struct Options {
    // Descriptions are left empty because the help text is written out in kOptionsHelp instead of
    // being generated by the parser. Options with a value name take a value; exact, curve, fit,
    // help and version are flags.
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")}, {}, QStringLiteral("OUT")};
    QCommandLineOption system{QStringLiteral("system"), {}, QStringLiteral("NAME")};
    QCommandLineOption input{{QStringLiteral("i"), QStringLiteral("input")}, {}, QStringLiteral("FILE")};
    QCommandLineOption set{QStringLiteral("set"), {}, QStringLiteral("NAME=VALUE")};
    QCommandLineOption scanWidth{QStringLiteral("scan-width"), {}, QStringLiteral("PPM")};
    QCommandLineOption lineWidth{QStringLiteral("line-width"), {}, QStringLiteral("S")};
    QCommandLineOption size{QStringLiteral("size"), {}, QStringLiteral("WxH")};
    QCommandLineOption scale{QStringLiteral("scale"), {}, QStringLiteral("F")};
    QCommandLineOption exact{QStringLiteral("exact")};
    QCommandLineOption spectrum{QStringLiteral("spectrum"), {}, QStringLiteral("FILE")};
    QCommandLineOption lineShape{QStringLiteral("line-shape"), {}, QStringLiteral("SHAPE")};
    QCommandLineOption widthHz{QStringLiteral("width-hz"), {}, QStringLiteral("W")};
    QCommandLineOption voigtMix{QStringLiteral("voigt-mix"), {}, QStringLiteral("M")};
    QCommandLineOption range{QStringLiteral("range"), {}, QStringLiteral("HIGH:LOW")};
    QCommandLineOption points{QStringLiteral("points"), {}, QStringLiteral("N")};
    QCommandLineOption curve{QStringLiteral("curve")};
    QCommandLineOption fit{QStringLiteral("fit")};
    QCommandLineOption fitRange{QStringLiteral("fit-range"), {}, QStringLiteral("HIGH:LOW")};
    QCommandLineOption free{QStringLiteral("free"), {}, QStringLiteral("NAMES")};
    QCommandLineOption spin{QStringLiteral("spin"), {}, QStringLiteral("NAME=PPM[xCOUNT]")};
    QCommandLineOption coupling{QStringLiteral("coupling"), {}, QStringLiteral("NAME,NAME=HZ")};
    QCommandLineOption stack{QStringLiteral("stack"), {}, QStringLiteral("MHZ,MHZ,...")};
    // Registering help and version as ordinary options means parseArguments decides what they do;
    // the parser's own help handling is never used.
    QCommandLineOption help{QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")}};
    QCommandLineOption version{QStringList{QStringLiteral("v"), QStringLiteral("version")}};

    // Must be called before parse; an option not registered here makes parse fail with an
    // unknown-option error.
    void addTo(QCommandLineParser &parser) const
    {
        for (const QCommandLineOption *option :
             {&output, &system, &input, &set, &scanWidth, &lineWidth, &size, &scale, &exact, &spectrum, &lineShape,
              &widthHz, &voigtMix, &range, &points, &curve, &fit, &fitRange, &free, &spin, &coupling, &stack, &help, &version})
            parser.addOption(*option);
        for (const QString &name : kQtValueOptions)
            parser.addOption(QCommandLineOption(name, {}, QStringLiteral("value")));
        for (const QString &name : kQtFlagOptions)
            parser.addOption(QCommandLineOption(name));
    }
};

// Each step below reads a part of the request and returns why it refused the
// arguments, or an empty text.

QString readOutput(const QCommandLineParser &parser, const Options &options, Request &request)
{
    // Sets the mode before any check, so readPictureSize later knows a picture file is written.
    request.mode = Request::Mode::Output;
    request.output = parser.value(options.output);
    // An empty "--output=" still counts as set, so the empty name is refused here.
    if (request.output.isEmpty())
        return QStringLiteral("--output: the file name is empty");
    const auto kind = kindOf(request.output);
    if (!kind)
        return QStringLiteral(
                   "--output \"%1\": unknown kind of file (use .png, .svg, .pdf, .csv, .json, .jdx or .vesmarq)")
            .arg(request.output);
    request.kind = *kind;
    // Positional arguments are only the file to open in window mode; with --output the parameter
    // file must come through --input.
    if (!parser.positionalArguments().isEmpty())
        return QStringLiteral("unexpected argument \"%1\" (use --input for a parameter file)")
            .arg(parser.positionalArguments().constFirst());
    return {};
}

// The window mode: the mode is left at the Request's default and at most one positional file is
// taken as the parameter file to open.
QString readOpenedFile(const QCommandLineParser &parser, const Options &options, Request &request)
{
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        return QStringLiteral("unexpected argument \"%1\": only one file can be opened").arg(positional[1]);
    // A positional file and --input both name the input, so giving both is refused rather than
    // letting one silently win.
    if (!positional.isEmpty() && parser.isSet(options.input))
        return QStringLiteral("give the parameter file either as FILE or with --input, not both");
    if (!positional.isEmpty())
        request.input = positional.constFirst();
    // These options only shape a written file. Each refusal names the option by its first name,
    // such as "--size needs --output". --system, --set, --input and the line-shape options stay
    // allowed, since they change what the window opens with.
    for (const QCommandLineOption *option : {&options.size, &options.scale, &options.exact, &options.spectrum,
                                             &options.range, &options.points, &options.curve, &options.fit,
                                             &options.fitRange, &options.free, &options.stack})
        if (parser.isSet(*option))
            return QStringLiteral("--%1 needs --output").arg(option->names().constFirst());
    return {};
}

QString readFiles(const QCommandLineParser &parser, const Options &options, Request &request)
{
    // Read in both modes; in window mode readOpenedFile has already refused --exact and
    // --spectrum, so these stay unset there.
    request.exact = parser.isSet(options.exact);
    if (parser.isSet(options.spectrum)) {
        request.spectrum = parser.value(options.spectrum);
        // An empty value still counts as set, so it is refused here rather than later failing to
        // open a file.
        if (request.spectrum.isEmpty())
            return QStringLiteral("--spectrum: the file name is empty");
    }
    if (parser.isSet(options.input)) {
        request.input = parser.value(options.input);
        if (request.input.isEmpty())
            return QStringLiteral("--input: the file name is empty");
    }
    return {};
}

QString readChanges(const QCommandLineParser &parser, const Options &options, Changes &changes)
{
    // Shared by the parse helpers, which write into it only when they fail; it is returned only
    // then.
    QString error;
    if (parser.isSet(options.system)) {
        const QString name = parser.value(options.system);
        const auto named = Module1::systemNamed(name.toStdString());
        if (!named)
            return QStringLiteral("--system: unknown system \"%1\" (use %2)").arg(name, systemNames());
        changes.system = *named;
    }
    // Each --set is kept in the order given, and a name given twice keeps both entries.
    for (const QString &text : parser.values(options.set)) {
        const auto assignment = assignmentOf(text, error);
        if (!assignment)
            return error;
        changes.assignments.push_back(*assignment);
    }
    // Any finite float is accepted as a scan width; no range is checked here.
    if (parser.isSet(options.scanWidth)) {
        const auto value = singleOf(parser.value(options.scanWidth), QStringLiteral("--scan-width"), error);
        if (!value)
            return error;
        changes.scanWidth = *value;
    }
    // The line width is a slider position, so it must be whole and within 0 to 100.
    if (parser.isSet(options.lineWidth)) {
        const auto value = wholeOf(parser.value(options.lineWidth));
        if (!value || *value < 0 || *value > 100)
            return QStringLiteral("--line-width: \"%1\" is not a whole number from 0 to 100")
                .arg(parser.value(options.lineWidth));
        changes.lineWidth = *value;
    }
    return {};
}

// Two spins of one name, or a pair coupled twice.
QString repeatedSpinOrPair(const Changes &changes)
{
    // Compares each spin with those before it, so the error names the name at its second use.
    for (std::size_t i = 0; i < changes.spins.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (changes.spins[i].name == changes.spins[j].name)
                return QStringLiteral("--spin: the name \"%1\" is given twice")
                    .arg(QString::fromStdString(changes.spins[i].name));
    // Couplings are compared as unordered pairs: "A,X=7" and "X,A=6" are the same pair and are
    // refused.
    for (std::size_t k = 0; k < changes.couplings.size(); ++k)
        for (std::size_t l = 0; l < k; ++l) {
            const Doc::NamedCoupling &c = changes.couplings[k];
            const Doc::NamedCoupling &d = changes.couplings[l];
            if ((c.a == d.a && c.b == d.b) || (c.a == d.b && c.b == d.a))
                return QStringLiteral("--coupling: the pair %1,%2 is given twice")
                    .arg(QString::fromStdString(c.a), QString::fromStdString(c.b));
        }
    return {};
}

// Reads --spin and --coupling into the Changes and checks them against each other; checking
// against an --input file's system is left to whatever uses the Changes.
QString readCustomSystem(const QCommandLineParser &parser, const Options &options, Changes &changes)
{
    QString error;
    // The spins define the whole system, so a built-in system named alongside them is refused.
    if (parser.isSet(options.spin) && parser.isSet(options.system))
        return QStringLiteral("--spin and --system cannot be given together: the spins are the system");
    for (const QString &text : parser.values(options.spin)) {
        const auto spin = spinOf(text, error);
        if (!spin)
            return error;
        changes.spins.push_back(*spin);
    }
    for (const QString &text : parser.values(options.coupling)) {
        const auto coupling = couplingOf(text, error);
        if (!coupling)
            return error;
        changes.couplings.push_back(*coupling);
    }
    // The duplicate check runs only after every spin and coupling parsed, so a malformed option is
    // reported before a repeated one.
    if (QString repeated = repeatedSpinOrPair(changes); !repeated.isEmpty())
        return repeated;
    // Without --spin the names are looked up in the --input file's system.
    const auto given = [&changes](const std::string &name) {
        return std::any_of(changes.spins.begin(), changes.spins.end(),
                           [&name](const Module1::SpinGroup &spin) { return spin.name == name; });
    };
    // Skipped when no --spin is given; with spins, each coupling's two names must both be among
    // them, or the first missing one is named.
    for (const Doc::NamedCoupling &coupling : changes.couplings)
        for (const std::string &name : {coupling.a, coupling.b})
            if (!changes.spins.empty() && !given(name))
                return QStringLiteral("--coupling %1,%2: no --spin is named \"%3\"")
                    .arg(QString::fromStdString(coupling.a), QString::fromStdString(coupling.b),
                         QString::fromStdString(name));
    return {};
}

// Reads the line shape, its width and the pseudo-Voigt mix, each optional and checked on its own.
QString readLineShape(const QCommandLineParser &parser, const Options &options, Changes &changes)
{
    if (parser.isSet(options.lineShape)) {
        const QString name = parser.value(options.lineShape);
        const auto shape = Doc::lineShapeNamed(name.toStdString());
        if (!shape)
            return QStringLiteral("--line-shape: unknown shape \"%1\" (use designed, lorentzian, gaussian or voigt)")
                .arg(name);
        changes.lineShape = *shape;
    }
    if (parser.isSet(options.widthHz)) {
        const auto value = decimalOf(parser.value(options.widthHz));
        // The checks live in Doc while the message states their ranges, so changing one range
        // means changing both.
        if (!value || !Doc::widthHzValid(*value))
            return QStringLiteral("--width-hz: \"%1\" is not a number from 0.01 to 100")
                .arg(parser.value(options.widthHz));
        changes.widthHz = *value;
    }
    if (parser.isSet(options.voigtMix)) {
        const auto value = decimalOf(parser.value(options.voigtMix));
        if (!value || !Doc::voigtMixValid(*value))
            return QStringLiteral("--voigt-mix: \"%1\" is not a number from 0 to 1")
                .arg(parser.value(options.voigtMix));
        changes.voigtMix = *value;
    }
    return {};
}

// HIGH:LOW in ppm, HIGH above LOW, both finite.
std::optional<Doc::PpmRange> ppmRangeOf(const QString &text)
{
    // Parses HIGH:LOW in ppm; exactly one colon is allowed, and "0.4:2.2" is refused because HIGH
    // must be above LOW.
    const QStringList ends = text.split(u':');
    const auto high = ends.size() == 2 ? decimalOf(ends[0]) : std::nullopt;
    const auto low = ends.size() == 2 ? decimalOf(ends[1]) : std::nullopt;
    // The last test catches ends that are finite but whose span is not, such as "1e308:-1e308",
    // where HIGH minus LOW overflows to infinity.
    if (!high || !low || !std::isfinite(*high) || !std::isfinite(*low) || !(*high > *low) ||
        !std::isfinite(*high - *low))
        return std::nullopt;
    // Stored low first: "2.2:0.4" gives low 0.4 and high 2.2.
    return Doc::PpmRange{*low, *high};
}

// Runs in both modes, but in window mode readOpenedFile has already refused --range, --curve and
// --points, so the output kind is known whenever they are set.
QString readCurve(const QCommandLineParser &parser, const Options &options, Request &request)
{
    if (parser.isSet(options.range)) {
        const QString text = parser.value(options.range);
        request.range = ppmRangeOf(text);
        if (!request.range)
            return QStringLiteral("--range: \"%1\" is not HIGH:LOW in ppm with HIGH above LOW").arg(text);
    }
    request.curve = parser.isSet(options.curve);
    // A curve is written only as CSV rows or as JCAMP-DX; other outputs are refused.
    if (request.curve && request.kind != OutputKind::Csv && request.kind != OutputKind::Jcamp)
        return QStringLiteral("--curve needs a .csv or .jdx output");
    if (parser.isSet(options.points)) {
        const QString text = parser.value(options.points);
        const auto value = wholeOf(text);
        // The lower bound is tested first, so the cast to unsigned only ever sees a positive
        // value.
        if (!value || *value < 2 || static_cast<std::uint64_t>(*value) > Files::kMaxJcampPoints)
            return QStringLiteral("--points: \"%1\" is not a whole number from 2 to %2")
                .arg(text)
                .arg(static_cast<qulonglong>(Files::kMaxJcampPoints));
        // A point count means something only for a JCAMP-DX file, which is always a curve, or for
        // a CSV with --curve.
        if (!request.curve && request.kind != OutputKind::Jcamp)
            return QStringLiteral("--points needs a .jdx output or --curve");
        request.points = static_cast<std::size_t>(*value);
    }
    return {};
}

// The most --fit-range options and --free names taken.
constexpr qsizetype kMaxFitRanges = 64;
// These caps bound the work a fit is given from the command line; they are checked after parsing.
constexpr qsizetype kMaxFreeNames = 256;

// Reads the fit's ranges and the names of the parameters it may change; the names are not checked
// against the system here.
QString readFitOptions(const QCommandLineParser &parser, const Options &options, Request &request)
{
    for (const QString &text : parser.values(options.fitRange)) {
        const auto range = ppmRangeOf(text);
        if (!range)
            return QStringLiteral("--fit-range: \"%1\" is not HIGH:LOW in ppm with HIGH above LOW").arg(text);
        request.fitRanges.push_back(*range);
    }
    // All ranges are parsed first, so a malformed range is reported before there being too many.
    if (request.fitRanges.size() > static_cast<std::size_t>(kMaxFitRanges))
        return QStringLiteral("--fit-range: at most %1 ranges").arg(kMaxFitRanges);
    if (!parser.isSet(options.free))
        return {};
    // Repeated --free options are joined with commas first, so "--free CSA --free JCOUPLE" is the
    // same as "--free CSA,JCOUPLE".
    const QString text = parser.values(options.free).join(u',');
    for (const QString &name : text.split(u',')) {
        // An empty name comes from ",,", a leading or trailing comma or "--free="; all are
        // refused.
        if (name.isEmpty())
            return QStringLiteral("--free: \"%1\" is not a list of names separated by commas").arg(text);
        // Names are compared exactly, so "CSA" and "csa" are both kept.
        if (request.freeNames.contains(name))
            return QStringLiteral("--free: \"%1\" is named twice").arg(name);
        request.freeNames << name;
    }
    if (request.freeNames.size() > kMaxFreeNames)
        return QStringLiteral("--free: at most %1 names").arg(kMaxFreeNames);
    return {};
}

// Called only in output mode; window mode has already refused --fit in readOpenedFile.
QString readFit(const QCommandLineParser &parser, const Options &options, Request &request)
{
    request.fit = parser.isSet(options.fit);
    // Without --fit, its two helper options would be ignored, so they are refused instead.
    if (!request.fit) {
        for (const QCommandLineOption *option : {&options.fitRange, &options.free})
            if (parser.isSet(*option))
                return QStringLiteral("--%1 needs --fit").arg(option->names().constFirst());
        return {};
    }
    // The fit's result is a parameter set, so the output must be a parameter file and not a
    // picture or line list.
    if (request.kind != OutputKind::Parameters)
        return QStringLiteral("--fit writes the fitted parameter set: give --output a .vesmarq file");
    // request.spectrum was filled by readFiles earlier in the chain; this check needs that order.
    if (request.spectrum.isEmpty())
        return QStringLiteral("--fit needs --spectrum, the measured spectrum to fit");
    return readFitOptions(parser, options, request);
}

// Reads the drawing size and the pixel scale, then for a PNG checks the pixel size they produce
// together.
QString readPictureSize(const QCommandLineParser &parser, const Options &options, Request &request)
{
    if (parser.isSet(options.size)) {
        const QString text = parser.value(options.size);
        // "1200x600" gives width 1200 and height 600; "1200x" or "1200x600x2" is refused.
        const QStringList sides = text.split(u'x');
        const auto width = sides.size() == 2 ? wholeOf(sides[0]) : std::nullopt;
        const auto height = sides.size() == 2 ? wholeOf(sides[1]) : std::nullopt;
        if (!width || !height || *width < 1 || *width > kMaxSide || *height < 1 || *height > kMaxSide)
            return QStringLiteral("--size: \"%1\" is not WxH with whole numbers from 1 to %2").arg(text).arg(kMaxSide);
        request.width = static_cast<int>(*width);
        request.height = static_cast<int>(*height);
    }
    if (parser.isSet(options.scale)) {
        const QString text = parser.value(options.scale);
        const auto value = decimalOf(text);
        // The negated test also refuses zero and negative scales; infinity is refused separately.
        if (!value || !(*value > 0) || !std::isfinite(*value))
            return QStringLiteral("--scale: \"%1\" is not a number greater than 0").arg(text);
        request.scale = *value;
    }
    // Runs even when neither --size nor --scale is given, so it also checks the Request's
    // defaults. Only PNG is checked, because only a PNG has device pixels.
    if (request.mode == Request::Mode::Output && request.kind == OutputKind::Png) {
        const double width = std::round(request.width * request.scale);
        const double height = std::round(request.height * request.scale);
        // Sides are rounded before the check: --size 100x100 with --scale 0.004 gives round(0.4) =
        // 0 pixels and is refused.
        if (!(width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide))
            return QStringLiteral("--scale %1: a picture of %2 x %3 pixels is outside 1 to %4 pixels a side")
                .arg(parser.value(options.scale))
                .arg(width)
                .arg(height)
                .arg(kMaxSide);
    }
    return {};
}

// Reads the fields for a stacked picture, parsed as a comma-separated list of whole MHz.
QString readStack(const QCommandLineParser &parser, const Options &options, Request &request)
{
    if (!parser.isSet(options.stack))
        return {};
    const QString text = parser.value(options.stack);
    const QStringList fields = text.split(u',');
    // The count is checked before any value is parsed, so a long list is refused without parsing
    // it.
    if (fields.size() > static_cast<qsizetype>(kMaxStacked))
        return QStringLiteral("--stack: \"%1\" names more than %2 fields").arg(text).arg(kMaxStacked);
    for (const QString &field : fields) {
        const auto mhz = wholeOf(field);
        // Only a lower bound is applied, and a field given twice is kept; "60,,100" fails on its
        // empty field.
        if (!mhz || *mhz < 1)
            return QStringLiteral("--stack: \"%1\" is not a list of whole numbers of MHz above 0, such as 60,100,400")
                .arg(text);
        request.stack.push_back(*mhz);
    }
    // The values are checked first, so a malformed list is reported before a wrong output kind.
    if (request.kind != OutputKind::Png && request.kind != OutputKind::Svg && request.kind != OutputKind::Pdf)
        return QStringLiteral("--stack needs a .png, .svg or .pdf output");
    return {};
}

}  // namespace

// Expects the argument list with the program name first, as QCommandLineParser does.
Parsed parseArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    // With this mode "-output" means the same as "--output"; single-letter short names such as -o
    // still work.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Lets options follow the positional file, so "vesmarq set.vesmarq --system ABX" still reads
    // --system.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    const Options options;
    options.addTo(parser);
    // Parse fails on an unknown option or a value option without a value; Qt's text goes through
    // oneLine like every other refusal.
    if (!parser.parse(arguments))
        return refused(parser.errorText());

    Request request;
    // Help and version end parsing before any check, so "--help --size 0x0" still shows help; help
    // wins when both are given.
    if (parser.isSet(options.help) || parser.isSet(options.version)) {
        request.mode = parser.isSet(options.help) ? Request::Mode::Help : Request::Mode::Version;
        return {request, {}};
    }
    // --output decides the mode, and every later step depends on which of these two steps ran.
    QString error = parser.isSet(options.output) ? readOutput(parser, options, request)
                                                 : readOpenedFile(parser, options, request);
    if (error.isEmpty())
        error = readFiles(parser, options, request);
    if (error.isEmpty())
        error = readChanges(parser, options, request.changes);
    if (error.isEmpty())
        error = readCustomSystem(parser, options, request.changes);
    if (error.isEmpty())
        error = readLineShape(parser, options, request.changes);
    if (error.isEmpty())
        error = readCurve(parser, options, request);
    // Fit options are read only in output mode; in window mode they were already refused.
    if (error.isEmpty() && request.mode == Request::Mode::Output)
        error = readFit(parser, options, request);
    if (error.isEmpty())
        error = readPictureSize(parser, options, request);
    if (error.isEmpty())
        error = readStack(parser, options, request);
    // All errors reach here, so every refusal is one line from refused.
    if (!error.isEmpty())
        return refused(error);
    return {request, {}};
}

// Each example is a list of arguments; none contains a space, so helpText can join them with
// spaces into command lines that can be copied.
QList<QStringList> helpExamples()
{
    return {
        {QStringLiteral("--output"), QStringLiteral("ab.png")},
        {QStringLiteral("--output"), QStringLiteral("abx.svg"), QStringLiteral("--system"), QStringLiteral("ABX"),
         QStringLiteral("--set"), QStringLiteral("CSX=5.5"), QStringLiteral("--line-width"), QStringLiteral("10")},
        {QStringLiteral("--output"), QStringLiteral("lines.csv"), QStringLiteral("--system"), QStringLiteral("AAXX"),
         QStringLiteral("--set"), QStringLiteral("MHZ=400")},
        {QStringLiteral("--output"), QStringLiteral("plot.pdf"), QStringLiteral("--system"), QStringLiteral("ABB"),
         QStringLiteral("--size"), QStringLiteral("1200x600")},
        {QStringLiteral("--output"), QStringLiteral("sharp.png"), QStringLiteral("--set"), QStringLiteral("MHZ=90"),
         QStringLiteral("--scale"), QStringLiteral("2")},
        {QStringLiteral("--output"), QStringLiteral("set.vesmarq"), QStringLiteral("--system"), QStringLiteral("ABX"),
         QStringLiteral("--set"), QStringLiteral("JCOUPLEAX=10"), QStringLiteral("--set"),
         QStringLiteral("JCOUPLEBX=-2"), QStringLiteral("--set"), QStringLiteral("CSB=1.05")},
        {QStringLiteral("--output"), QStringLiteral("lines.json"), QStringLiteral("--input"),
         QStringLiteral("set.vesmarq")},
        {QStringLiteral("--output"), QStringLiteral("abx-exact.csv"), QStringLiteral("--system"), QStringLiteral("ABX"),
         QStringLiteral("--exact")},
        {QStringLiteral("--output"), QStringLiteral("aaxx-exact.png"), QStringLiteral("--system"),
         QStringLiteral("AAXX"), QStringLiteral("--exact"), QStringLiteral("--line-width"), QStringLiteral("20")},
        {QStringLiteral("--output"), QStringLiteral("ab.jdx"), QStringLiteral("--line-shape"),
         QStringLiteral("lorentzian"), QStringLiteral("--width-hz"), QStringLiteral("0.5")},
        {QStringLiteral("--output"), QStringLiteral("abx-zoom.png"), QStringLiteral("--system"), QStringLiteral("ABX"),
         QStringLiteral("--line-shape"), QStringLiteral("voigt"), QStringLiteral("--range"), QStringLiteral("2.2:0.4")},
        {QStringLiteral("--output"), QStringLiteral("curve.csv"), QStringLiteral("--curve"), QStringLiteral("--points"),
         QStringLiteral("4096"), QStringLiteral("--range"), QStringLiteral("3:0")},
        {QStringLiteral("--output"), QStringLiteral("ethyl.csv"), QStringLiteral("--spin"), QStringLiteral("A=1.2x3"),
         QStringLiteral("--spin"), QStringLiteral("X=3.4x2"), QStringLiteral("--coupling"), QStringLiteral("A,X=7.1"),
         QStringLiteral("--set"), QStringLiteral("MHZ=400")},
        {QStringLiteral("--output"), QStringLiteral("abx-stack.png"), QStringLiteral("--system"), QStringLiteral("ABX"),
         QStringLiteral("--stack"), QStringLiteral("60,100,400")},
    };
}

namespace {

// Each option of the help text, one or more lines.
constexpr const char *kOptionsHelp =
    "  -o, --output OUT    Write OUT and exit. Its extension says what it holds:\n"
    "                      .png, .svg, .pdf  the plot as the window draws it\n"
    "                      .csv, .json       the line list\n"
    "                      .vesmarq          the parameter set\n"
    "                      .jdx, .dx         the spectrum as a curve (JCAMP-DX)\n"
    "  --system NAME       The spin system: %1.\n"
    "  -i, --input FILE    Start from the parameter set in FILE (.vesmarq).\n"
    "  --set NAME=VALUE    Set one solver input; may be given again and again.\n"
    "                      NAME: CSA, CSB, CSX (ppm); JCOUPLE, JCOUPLEAX,\n"
    "                      JCOUPLEBX, JCOUPLEAAPRIME, JCOUPLEXXPRIME,\n"
    "                      JCOUPLEAXPRIME (Hz); MHZ (MHz, a whole number).\n"
    "                      VALUE: a number with a decimal point (1.5, -2, 1e3).\n"
    "  --scan-width PPM    The scan width in ppm (default 8).\n"
    "  --line-width S      The line width, slider steps 0 to 100 (default 0).\n"
    "  --size WxH          The drawing size in pixels, each 1 to 32000\n"
    "                      (default 800x600).\n"
    "  --scale F           Device pixels per pixel of a PNG (default 1).\n"
    "  --stack MHZ,MHZ,... A picture of the spectrum at each field (at most 5),\n"
    "                      one above the other, the last at the bottom.\n"
    "  --exact             Add the exact (quantum-mechanical) spectrum: drawn over\n"
    "                      the lines in pictures, rows \"exact\" in the CSV,\n"
    "                      \"exact\" and \"levels\" in the JSON.\n"
    "  --spectrum FILE     A measured spectrum (JCAMP-DX, or two columns ppm and\n"
    "                      intensity): drawn behind the lines in pictures, rows\n"
    "                      \"measured\" in the CSV.\n"
    "  --line-shape SHAPE  designed (the default: the line width's broadening),\n"
    "                      lorentzian, gaussian or voigt (pseudo-Voigt), each\n"
    "                      line's area its intensity.\n"
    "  --width-hz W        Full width at half height of those shapes, 0.01 to\n"
    "                      100 Hz (default 1); a curve of the designed shape is\n"
    "                      Lorentzian of this width.\n"
    "  --voigt-mix M       The pseudo-Voigt's Lorentzian fraction, 0 to 1\n"
    "                      (default 0.5).\n"
    "  --range HIGH:LOW    The ppm shown by a picture or sampled by a curve, as\n"
    "                      a zoom shows it (default: the designed view).\n"
    "  --points N          Points of a curve, 2 to 16777216 (default 65536).\n"
    "  --curve             With a .csv output: rows ppm,hz,intensity of the\n"
    "                      curve instead of the line list.\n"
    "  --spin NAME=PPM[xCOUNT]\n"
    "                      A group of COUNT (1 to 12, default 1) equivalent\n"
    "                      nuclei at PPM; given again and again, the groups\n"
    "                      make a spin system of their own in place of --system.\n"
    "                      NAME: 1 to 3 letters, digits and primes (').\n"
    "  --coupling NAME,NAME=HZ\n"
    "                      The coupling of two groups of that system (of --spin\n"
    "                      or of the --input file); pairs not given are not\n"
    "                      coupled. Its line list is the exact spectrum: rows\n"
    "                      \"exact\" in the CSV; the JSON names it by its Pople\n"
    "                      name (A3X2) and gives its levels.\n"
    "  --fit               Fit the shifts, couplings and line width to the\n"
    "                      --spectrum and write the fitted set to the .vesmarq\n"
    "                      --output; print each value with its standard error\n"
    "                      and the R-factor. Exit status 3, with nothing\n"
    "                      written, when the fit does not converge.\n"
    "  --fit-range HIGH:LOW  A ppm range the fit compares; may be given again\n"
    "                      (default: around the start's lines).\n"
    "  --free NAMES        The parameters the fit may change, separated by\n"
    "                      commas: the system's inputs (CSA, JCOUPLE, ...), for\n"
    "                      a custom system its groups' names (A) and pairs (A-X),\n"
    "                      and WIDTH (default: all it reads).\n"
    "  -h, --help          Show this text and exit.\n"
    "  -v, --version       Show the version and exit.\n";

}  // namespace

// Builds the help text from the usage lines, kOptionsHelp and the examples.
QString helpText()
{
    // %1 is the systems joined with '|', such as "AB|ABB|ABX|AAXX". %2 is kOptionsHelp with its
    // own %1 already filled by systemChoice. The two-argument arg replaces both markers in one
    // pass, so no '%' inside the inserted text is substituted again.
    QString text = QStringLiteral(
                       "Usage: vesmarq [FILE.vesmarq]\n"
                       "       vesmarq --output OUT [--system %1] [--input FILE.vesmarq]\n"
                       "               [--set NAME=VALUE]... [--scan-width PPM] [--line-width S]\n"
                       "               [--size WxH] [--scale F] [--exact] [--spectrum FILE]\n"
                       "               [--line-shape SHAPE] [--width-hz W] [--voigt-mix M]\n"
                       "               [--range HIGH:LOW] [--points N] [--curve]\n"
                       "               [--spin NAME=PPM[xCOUNT]]... [--coupling NAME,NAME=HZ]...\n"
                       "       vesmarq --fit --spectrum FILE --output OUT.vesmarq [--input FILE.vesmarq]\n"
                       "               [--fit-range HIGH:LOW]... [--free NAMES] [--line-shape SHAPE]\n"
                       "\n"
                       "Plots the proton NMR spectra of AB, ABB (AB2), ABX and AA'XX' spin systems.\n"
                       "Without --output the program opens its windows, with the parameter set FILE\n"
                       "if one is given. With --output it writes one file and exits; it needs no\n"
                       "display.\n"
                       "\n"
                       "Options:\n"
                       "%2"
                       "\n"
                       "Values not given take the program's start-up defaults (those of the\n"
                       "--input file when one is given). Bad input ends the program with exit\n"
                       "status 2 and one line on standard error, and writes no file.\n"
                       "\n"
                       "Examples:\n")
                       .arg(names(Module1::systemList(&Module1::SystemInfo::name, "|", "|")),
                            QString::fromUtf8(kOptionsHelp).arg(systemChoice()));
    // Each example is prefixed with the program name and ends with a newline, after the
    // "Examples:" heading.
    for (const QStringList &example : helpExamples())
        text += QStringLiteral("  vesmarq ") + example.join(u' ') + u'\n';
    return text;
}

}  // namespace Cli
