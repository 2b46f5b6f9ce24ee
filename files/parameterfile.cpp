/*
 * Reads and writes the JSON parameter files of a spin system. readParameterFile checks and reads
 * the bytes under a size limit and hands them to readParameterSet. That function parses them with
 * QJsonDocument, checks "format" and "version", then fills a ParameterSet from the system, the
 * parameters, a custom system's spins and couplings, the scan and line widths and the line shape,
 * stopping at the first refusal. A separate pass over the raw text, signsOf, restores the sign of
 * zeros that the parser drops. parameterSetProblem checks a set before parameterSetText writes it
 * back in the same shape.
 */
#include "files/parameterfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include "files/customsystem.h"
#include "files/jsontext.h"
#include "files/numbertext.h"
#include "simulation/parameters.h"
#include "simulation/systems.h"

namespace Files {
namespace {

// Puts a key in double quotes, the form in which messages name keys.
QString quoted(QStringView key) { return u'"' + key.toString() + u'"'; }
QString quoted(std::string_view key)
{
    return quoted(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
}

// A number as QString::arg writes it, for a sentence.
std::string numberArg(double value) { return QStringLiteral("%1").arg(value).toStdString(); }

Text::Message notANumber(const QString &key)
{
    return VESMARQ_TR("Files", "%1 is not a number.").arg(key.toStdString());
}
Text::Message notFinite(const QString &key)
{
    return VESMARQ_TR("Files", "%1 is not a finite number.").arg(key.toStdString());
}
// The bounds arrive as int64 and are written with std::to_string, so 1 and 2 read as whole
// numbers.
Text::Message notWhole(const QString &key, std::int64_t lo, std::int64_t hi)
{
    return VESMARQ_TR("Files", "%1 must be a whole number from %2 to %3.")
        .arg(key.toStdString())
        .arg(std::to_string(lo))
        .arg(std::to_string(hi));
}
Text::Message notInRange(const QString &key, double lo, double hi)
{
    return VESMARQ_TR("Files", "%1 must be a number from %2 to %3.")
        .arg(key.toStdString())
        .arg(numberArg(lo))
        .arg(numberArg(hi));
}

// A JSON number as a float: finite, and inside the float range once rounded.
std::optional<float> floatOf(const QJsonValue &value, const QString &key, Text::Message &error)
{
    // Any JSON number passes isDouble, while strings, booleans, null and a missing value get the
    // not-a-number message.
    if (!value.isDouble()) {
        error = notANumber(key);
        return std::nullopt;
    }
    const double number = value.toDouble();
    const auto single = static_cast<float>(number);
    // A double can be finite yet beyond the float range: 1e39 becomes infinity once cast, and is
    // refused as not finite.
    if (!std::isfinite(number) || !std::isfinite(single)) {
        error = notFinite(key);
        return std::nullopt;
    }
    return single;
}

// A JSON number as a whole number in lo..hi.
std::optional<std::int64_t> wholeOf(const QJsonValue &value, const QString &key, double lo, double hi,
                                    Text::Message &error)
{
    if (!value.isDouble()) {
        error = notANumber(key);
        return std::nullopt;
    }
    const double number = value.toDouble();
    // The negated range test also refuses NaN, and the trunc test refuses fractions, so a
    // "version" of 1.5 fails where 2 passes.
    if (!(number >= lo && number <= hi) || number != std::trunc(number)) {
        error = notWhole(key, static_cast<std::int64_t>(lo), static_cast<std::int64_t>(hi));
        return std::nullopt;
    }
    return static_cast<std::int64_t>(number);
}

// A refused read holds no set; its error is the English text and its message the translatable one.
ParameterRead refused(Text::Message reason)
{
    ParameterRead read;
    read.error = QString::fromStdString(reason.english());
    read.message = std::move(reason);
    return read;
}

// A JSON string's text from its opening quote at `at`, escapes decoded (a
// character beyond ASCII as 0x80, which no key of a parameter file holds);
// `at` ends after the closing quote.
std::string jsonStringAt(QByteArrayView text, qsizetype &at)
{
    // at starts on the opening quote, which the first ++at passes over; plain characters are
    // copied until an unescaped closing quote.
    std::string out;
    for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] != '\\') {
            out += text[at];
            continue;
        }
        const char escaped = ++at < text.size() ? text[at] : '\0';
        if (escaped == 'u' && at + 4 < text.size()) {
            const unsigned unit = QByteArrayView(text.sliced(at + 1, 4)).toUInt(nullptr, 16);
            out += unit < 0x80 ? static_cast<char>(unit) : '\x80';
            at += 4;
        } else {
            // b, f, n, r and t map to their control characters; any other escaped character, such
            // as a quote, a backslash or a slash, is kept as itself.
            static constexpr std::string_view kFrom = "bfnrt", kTo = "\b\f\n\r\t";
            const std::size_t index = kFrom.find(escaped);
            out += index == std::string_view::npos ? escaped : kTo[index];
        }
    }
    // Steps past the closing quote, so the caller resumes at the next token.
    ++at;
    return out;
}

// Where a number value sits that can be negative zero: at the top level, or
// in the object of the top-level key "parameters".
struct SignedZeros {
    // Maps the key of each number to whether its text began with a minus sign.
    std::map<std::string, bool> top;
    std::map<std::string, bool> parameters;
};

// The sign written in the text of each number at the top level and in
// "parameters" (true: it starts with "-"). Qt's JSON reader turns every
// whole number into an integer and so loses the sign of zero; the lines of a
// set can depend on it. Keys repeat as in QJsonDocument: the last one wins.
// The text must be valid JSON.
SignedZeros signsOf(QByteArrayView text)
{
    SignedZeros signs;
    std::vector<char> open;         // '{' or '[' of each level
    std::vector<std::string> keys;  // the current key of the first two levels
    bool expectKey = false;
    for (qsizetype at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '{' || c == '[') {
            open.push_back(c);
            keys.emplace_back();
            // In an object, only the first string after '{' or ',' is a key; an array never
            // expects one.
            expectKey = c == '{';
            ++at;
        } else if (c == '}' || c == ']') {
            open.pop_back();
            keys.pop_back();
            ++at;
        } else if (c == ',') {
            expectKey = !open.empty() && open.back() == '{';
            ++at;
        } else if (c == '"') {
            // Each string is consumed whole, so braces, commas or digits inside it are never read
            // as structure.
            std::string string = jsonStringAt(text, at);
            // Keys are kept only at the top level and one level down, the only places where signs
            // are recorded.
            if (expectKey && open.size() <= 2)
                keys.back() = std::move(string);
            if (expectKey && open.size() == 1 && keys.back() == "parameters")
                signs.parameters.clear();  // a later "parameters" replaces an earlier one
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            // A number directly in the top-level object is recorded under the current top-level
            // key, and one in the object under "parameters" under its own key. For {"scanWidth":
            // -0, "parameters": {"CSA": -0}} this sets top["scanWidth"] and parameters["CSA"] to
            // true. Numbers nested deeper or inside arrays are skipped without being recorded.
            if (open.size() == 1 && open[0] == '{')
                signs.top[keys[0]] = c == '-';
            else if (open.size() == 2 && open[1] == '{' && open[0] == '{' && keys[0] == "parameters")
                signs.parameters[keys[1]] = c == '-';
            // Skips the rest of the number; the '\0' test is needed because strchr also matches
            // the terminator of its string.
            while (at < text.size() && std::strchr("0123456789.eE+-", text[at]) != nullptr && text[at] != '\0')
                ++at;
        } else {
            // A colon ends the key position, so the string after it is read as a value; spaces and
            // the letters of true, false and null pass through here.
            expectKey = expectKey && c != ':';
            ++at;
        }
    }
    return signs;
}

// value, or -0 where value is zero and its text has a minus sign.
float signedZero(float value, const std::map<std::string, bool> &signs, std::string_view key)
{
    // A non-zero value keeps its sign when parsed, so only a zero needs the sign from the text. A
    // key that is absent from signs keeps +0.
    if (value != 0)
        return value;
    const auto found = signs.find(std::string(key));
    return found != signs.end() && found->second ? -0.0f : value;
}

// The entries of "parameters" into parameters, each key checked; false with
// the reason in error.
bool readParameters(const QJsonObject &values, const std::map<std::string, bool> &signs,
                    Module1::Parameters &parameters, Text::Message &error)
{
    // Fields are looked up from the program's own table, so keys in "parameters" that it does not
    // name are ignored, and absent ones keep the set's current values.
    for (const Module1::ParameterField &field : Module1::kParameterFields) {
        const QString name = QString::fromLatin1(field.name.data(), static_cast<qsizetype>(field.name.size()));
        const QJsonValue value = values.value(name);
        if (value.isUndefined())
            continue;
        // A field with a float member is read as a float. Every other field is a whole number in
        // -kMaxMhz..kMaxMhz, the range whose integers a JSON double holds exactly.
        if (field.single) {
            const auto number = floatOf(value, quoted(name), error);
            if (!number)
                return false;
            // Writes through the member pointer, taking a zero's sign from the text because the
            // parsed value has lost it.
            parameters.*field.single = signedZero(*number, signs, field.name);
        } else {
            const auto number =
                wholeOf(value, quoted(name), -static_cast<double>(kMaxMhz), static_cast<double>(kMaxMhz), error);
            if (!number)
                return false;
            parameters.*field.integer = *number;
        }
    }
    return true;
}

// The quoted key whose value begins just before offset ("key": value), if
// the text there has that form.
QString keyBefore(QByteArrayView bytes, qsizetype offset)
{
    // Walks back from just before offset, clamped to the text's end. For "MHZ": 1e400 with offset
    // after the number, it passes 1e400, the space and the colon, finds the closing quote of MHZ
    // and returns "\"MHZ\"".
    qsizetype at = std::min(offset, bytes.size()) - 1;
    const auto skipBack = [&](auto &&test) {
        while (at >= 0 && test(bytes[at]))
            --at;
    };
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    // Back over the value's own characters, spaces, the colon, spaces.
    skipBack([](char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'; });
    skipBack(isSpace);
    if (at < 0 || bytes[at] != ':')
        return {};
    --at;
    skipBack(isSpace);
    if (at < 0 || bytes[at] != '"')
        return {};
    const qsizetype end = at;
    --at;
    // Stops at the opening quote or at a backslash, so a key with an escape yields no key, as does
    // a key longer than 64 bytes.
    skipBack([](char c) { return c != '"' && c != '\\'; });
    if (at < 0 || bytes[at] != '"' || end - at - 1 > 64)
        return {};
    return u'"' + QString::fromUtf8(bytes.sliced(at + 1, end - at - 1)) + u'"';
}

// A number in lo..hi (a double, not NaN).
std::optional<double> numberIn(const QJsonValue &value, const QString &key, double lo, double hi, Text::Message &error)
{
    // The negated test also refuses NaN; a non-number gets the same range message, since only a
    // number is accepted.
    if (!value.isDouble() || !(value.toDouble() >= lo && value.toDouble() <= hi)) {
        error = notInRange(key, lo, hi);
        return std::nullopt;
    }
    return value.toDouble();
}

// The line shape and its width and mix; files without them (every file of
// the designed shape) keep the defaults.
bool readLineShape(const QJsonObject &json, ParameterSet &set, Text::Message &error)
{
    // Each of the three keys is read only if present; a present value that fails stops the read
    // and leaves the reason in error.
    if (const QJsonValue shape = json.value(QStringLiteral("lineShape")); !shape.isUndefined()) {
        // A lineShape that is not a string skips the name lookup and is refused like an unknown
        // name.
        const auto named = shape.isString() ? Doc::lineShapeNamed(shape.toString().toStdString()) : std::nullopt;
        if (!named) {
            error = VESMARQ_TR("Files", "\"lineShape\" must be one of designed, lorentzian, gaussian and voigt.");
            return false;
        }
        set.lineShape = *named;
    }
    if (const QJsonValue width = json.value(QStringLiteral("widthHz")); !width.isUndefined()) {
        const auto number = numberIn(width, QStringLiteral("\"widthHz\""), Doc::kMinWidthHz, Doc::kMaxWidthHz, error);
        if (!number)
            return false;
        set.widthHz = *number;
    }
    if (const QJsonValue mix = json.value(QStringLiteral("voigtMix")); !mix.isUndefined()) {
        const auto number = numberIn(mix, QStringLiteral("\"voigtMix\""), 0, 1, error);
        if (!number)
            return false;
        set.voigtMix = *number;
    }
    return true;
}

}  // namespace

namespace {

// A custom system's spins and couplings, at the set's field; only in a file
// of version 2.
bool readCustom(const QJsonObject &json, double version, ParameterSet &set, Text::Message &error)
{
    // version has already been checked here as a whole number from 1 to kParameterVersion, so only
    // 1 is refused.
    if (version < 2) {
        error = VESMARQ_TR("Files", "\"system\" \"%1\" needs \"version\" 2.").arg(kCustomSystemName);
        return false;
    }
    Module1::SpinModel model;
    if (!readCustomSystem(json.value(QStringLiteral("spins")), json.value(QStringLiteral("couplings")), model, error))
        return false;
    // The model takes its frequency from the parameters already read, which is why this runs after
    // readParameters.
    model.mhz = static_cast<double>(set.parameters.MHZ);
    set.custom = std::move(model);
    return true;
}

bool readSystem(const QJsonObject &json, ParameterSet &set, Text::Message &error)
{
    // "custom" is passed over here and read later by readCustom. toString of a non-string gives
    // empty text, so such a value goes on to the name check and is refused. With no "system", the
    // set's default stays.
    if (const QJsonValue system = json.value(QStringLiteral("system"));
        !system.isUndefined() && system.toString() != QLatin1String(kCustomSystemName)) {
        const auto named = system.isString() ? Module1::systemNamed(system.toString().toStdString()) : std::nullopt;
        if (!named) {
            error = VESMARQ_TR("Files", "\"system\" must be one of %1 and %2.")
                        .arg(Module1::systemList(&Module1::SystemInfo::name, ", ", ", "))
                        .arg(kCustomSystemName);
            return false;
        }
        set.system = *named;
    }
    return true;
}

}  // namespace

ParameterRead readParameterSet(QByteArrayView bytes)
{
    // The size is checked before parsing, so an oversized text never reaches the parser.
    if (bytes.size() > kMaxParameterFileBytes)
        return refused(VESMARQ_TR("Files", "The file is too large to be a parameter file."));
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // A number JSON cannot hold (1e400) stops the parser at its key.
        const QString key = keyBefore(bytes, parseError.offset);
        Text::Message damaged =
            key.isEmpty() ? VESMARQ_TR("Files", "The file is damaged: %1 at character %2.")
                          : VESMARQ_TR("Files", "The file is damaged: %1 at character %2, in the value of %3.");
        return refused(std::move(damaged)
                           .arg(parseError.errorString().toStdString())
                           .arg(std::to_string(parseError.offset))
                           .arg(key.toStdString()));
    }
    // A top-level array or scalar parses without error but is refused here.
    if (!document.isObject())
        return refused(VESMARQ_TR("Files", "The file is not a parameter file: it holds no JSON object."));
    const QJsonObject json = document.object();

    const QJsonValue format = json.value(QStringLiteral("format"));
    // A missing or non-string "format" reads as empty text and is refused.
    if (format.toString() != QLatin1String(kParameterFormat))
        return refused(
            VESMARQ_TR("Files", "The file is not a parameter file: \"format\" is not \"%1\".").arg(kParameterFormat));
    Text::Message error;
    const QJsonValue versionValue = json.value(QStringLiteral("version"));
    // The newer-version message is chosen first, so version 3 is reported as newer rather than as
    // out of range.
    if (versionValue.isDouble() && versionValue.toDouble() > kParameterVersion)
        return refused(
            VESMARQ_TR("Files", "The file was written by a newer program (\"version\" %1; this one reads %2).")
                .arg(numberArg(versionValue.toDouble()))
                .arg(std::to_string(kParameterVersion)));
    // A missing version fails as not a number, and 0, 1.5 or a string are refused as well.
    if (!wholeOf(versionValue, QStringLiteral("\"version\""), 1, kParameterVersion, error))
        return refused(error);

    ParameterSet set;
    // signsOf needs valid JSON, which the successful parse above ensures.
    const SignedZeros signs = signsOf(bytes);
    // The system is read before the parameters and the custom model after them, because readCustom
    // copies MHZ from the parameters.
    if (!readSystem(json, set, error))
        return refused(error);
    if (const QJsonValue parameters = json.value(QStringLiteral("parameters")); !parameters.isUndefined()) {
        if (!parameters.isObject())
            return refused(VESMARQ_TR("Files", "\"parameters\" is not an object."));
        if (!readParameters(parameters.toObject(), signs.parameters, set.parameters, error))
            return refused(error);
    }
    if (json.value(QStringLiteral("system")).toString() == QLatin1String(kCustomSystemName) &&
        !readCustom(json, versionValue.toDouble(), set, error))
        return refused(error);
    // scanWidth is read as a float, and a negative zero is restored from the top-level signs.
    if (const QJsonValue scanWidth = json.value(QStringLiteral("scanWidth")); !scanWidth.isUndefined()) {
        const auto number = floatOf(scanWidth, QStringLiteral("\"scanWidth\""), error);
        if (!number)
            return refused(error);
        set.scanWidth = signedZero(*number, signs.top, "scanWidth");
    }
    if (const QJsonValue lineWidth = json.value(QStringLiteral("lineWidth")); !lineWidth.isUndefined()) {
        // lineWidth must be a whole number from 0 to 100.
        const auto number = wholeOf(lineWidth, QStringLiteral("\"lineWidth\""), 0, 100, error);
        if (!number)
            return refused(error);
        set.lineWidth = *number;
    }
    if (!readLineShape(json, set, error))
        return refused(error);
    // A successful read leaves error empty and message at its default.
    ParameterRead read;
    read.set = set;
    return read;
}

ParameterRead readParameterFile(const QString &path)
{
    // Wraps a reason in a sentence that names the path.
    const auto cannot = [&path](Text::Message reason) {
        return refused(VESMARQ_TR("Files", "\"%1\" cannot be read: %2").arg(path.toStdString()).arg(std::move(reason)));
    };
    // Turns an errno value into a plain, untranslated message through systemReason.
    const auto systemError = [](int code) { return Text::Message::plainText(systemReason(code).toStdString()); };
    // Looked at before it is opened: opening a FIFO would wait for a writer.
    const QByteArray name = QFile::encodeName(path);
    // stat follows a symbolic link, so a link to a regular file is accepted.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return cannot(systemError(errno));
    if (!S_ISREG(status.st_mode))
        return cannot(S_ISDIR(status.st_mode)
                          ? VESMARQ_TR("Files", "it is a folder, not a file.")
                          : VESMARQ_TR("Files", "it is not a regular file (a device, a pipe or a socket)."));
    // The size from stat refuses a large file before any byte is read.
    if (status.st_size > kMaxParameterFileBytes)
        return refused(VESMARQ_TR("Files", "\"%1\" is too large to be a parameter file.").arg(path.toStdString()));
    // Opened without waiting, in case it was replaced by a FIFO meanwhile.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return cannot(systemError(errno));
    QByteArray bytes;
    // fstat checks the opened descriptor itself, and a descriptor that is not a regular file is
    // refused with EINVAL.
    int error = ::fstat(fd, &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : EINVAL;
    char piece[1 << 14];
    // Reads until end of file, an error, or one piece past the limit. A file that grew past
    // kMaxParameterFileBytes after stat stops there, and readParameterSet then refuses it as too
    // large.
    while (error == 0 && bytes.size() <= kMaxParameterFileBytes) {
        const ssize_t got = ::read(fd, piece, sizeof piece);
        // A read interrupted by a signal (EINTR) is tried again; any other failure ends the loop
        // with its errno.
        if (got < 0 && errno != EINTR)
            error = errno;
        if (got == 0)
            break;
        if (got > 0)
            bytes.append(piece, got);
    }
    ::close(fd);
    // The descriptor has already been closed on every path by the time an error is reported.
    if (error != 0)
        return cannot(systemError(error));
    return readParameterSet(bytes);
}

// The English text of parameterSetProblem().
QString checkParameterSet(const ParameterSet &set)
{
    return QString::fromStdString(parameterSetProblem(set).english());
}

// Returns the first problem found, checking in order the custom model, the solver inputs, the scan
// width, the line width, and then the width and the mix.
Text::Message parameterSetProblem(const ParameterSet &set)
{
    if (set.custom)
        if (Text::Message problem = customSystemMessage(*set.custom); !problem.empty())
            return problem;
    for (const Module1::ParameterField &field : Module1::kParameterFields) {
        if (field.single && !std::isfinite(set.parameters.*field.single))
            return notFinite(quoted(field.name));
        // Integer fields must stay within ±kMaxMhz so their JSON doubles read back exactly.
        if (field.integer && (set.parameters.*field.integer > kMaxMhz || set.parameters.*field.integer < -kMaxMhz))
            return VESMARQ_TR("Files", "%1 is out of range.").arg(quoted(field.name).toStdString());
    }
    if (!std::isfinite(set.scanWidth))
        return notFinite(QStringLiteral("\"scanWidth\""));
    if (set.lineWidth < 0 || set.lineWidth > 100)
        return notWhole(QStringLiteral("\"lineWidth\""), 0, 100);
    // Width and mix are checked only for a shape other than designed, the only case in which
    // parameterSetText writes them.
    if (set.lineShape != Doc::LineShape::Designed && !Doc::widthHzValid(set.widthHz))
        return notInRange(QStringLiteral("\"widthHz\""), 0.01, 100);
    if (set.lineShape != Doc::LineShape::Designed && !Doc::voigtMixValid(set.voigtMix))
        return notInRange(QStringLiteral("\"voigtMix\""), 0, 1);
    return {};
}

QByteArray parameterSetText(const ParameterSet &set)
{
    std::string out = "{\n";
    out += "  \"format\": " + jsonString(kParameterFormat) + ",\n";
    // A custom set is written as version 2 with MHZ alone of the solver inputs, followed by its
    // spins and couplings; a named set is written as version 1 with every input.
    if (set.custom) {
        out += "  \"version\": " + integerText(kParameterVersion) + ",\n";
        out += "  \"system\": " + jsonString(kCustomSystemName) + ",\n";
        out += "  \"parameters\": {\"MHZ\": " + integerText(set.parameters.MHZ) + "},\n";
        out += "  " + customSystemJson(*set.custom, "  ") + ",\n";
    } else {
        out += "  \"version\": " + integerText(kNamedSystemVersion) + ",\n";
        out += "  \"system\": " + jsonString(Module1::systemInfo(set.system).name) + ",\n";
        out += "  \"parameters\": " + jsonParameters(set.parameters) + ",\n";
    }
    // jsonFloat gives the shortest round-trip text, so the float reads back bit for bit.
    out += "  \"scanWidth\": " + jsonFloat(set.scanWidth) + ",\n";
    out += "  \"lineWidth\": " + integerText(set.lineWidth);
    // The designed shape writes what files have always held.
    if (set.lineShape != Doc::LineShape::Designed) {
        out += ",\n  \"lineShape\": " + jsonString(Doc::lineShapeName(set.lineShape));
        out += ",\n  \"widthHz\": " + jsonDouble(set.widthHz);
        out += ",\n  \"voigtMix\": " + jsonDouble(set.voigtMix);
    }
    // The file ends with a newline after the closing brace.
    out += "\n}\n";
    return QByteArray::fromStdString(out);
}

}  // namespace Files
