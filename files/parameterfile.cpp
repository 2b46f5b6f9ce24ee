#include "files/parameterfile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QSaveFile>

#include "files/jsontext.h"
#include "files/numbertext.h"
#include "plot/greypng.h"
#include "simulation/parameters.h"
#include "simulation/systems.h"

namespace Files {
namespace {

QString quoted(QStringView key) { return u'"' + key.toString() + u'"'; }
QString quoted(std::string_view key)
{
    return quoted(QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size())));
}

// A JSON number as a float: finite, and inside the float range once rounded.
std::optional<float> floatOf(const QJsonValue &value, const QString &key, QString &error)
{
    if (!value.isDouble()) {
        error = key + QStringLiteral(" is not a number.");
        return std::nullopt;
    }
    const double number = value.toDouble();
    const auto single = static_cast<float>(number);
    if (!std::isfinite(number) || !std::isfinite(single)) {
        error = key + QStringLiteral(" is not a finite number.");
        return std::nullopt;
    }
    return single;
}

// A JSON number as a whole number in lo..hi.
std::optional<std::int64_t> wholeOf(const QJsonValue &value, const QString &key, double lo, double hi, QString &error)
{
    if (!value.isDouble()) {
        error = key + QStringLiteral(" is not a number.");
        return std::nullopt;
    }
    const double number = value.toDouble();
    if (!(number >= lo && number <= hi) || number != std::trunc(number)) {
        error = key + QStringLiteral(" must be a whole number from %1 to %2.")
                          .arg(static_cast<qint64>(lo))
                          .arg(static_cast<qint64>(hi));
        return std::nullopt;
    }
    return static_cast<std::int64_t>(number);
}

ParameterRead refused(const QString &reason) { return {std::nullopt, reason}; }

// Whether the text gives key the value negative zero ("KEY": -0.0). Qt's
// JSON reader turns every whole number into an integer and so loses the
// sign of zero; the lines of a set can depend on it.
bool negativeZeroAt(QByteArrayView bytes, QLatin1StringView key)
{
    const QByteArray quoted = '"' + QByteArray(key.data(), key.size()) + '"';
    for (qsizetype at = bytes.indexOf(quoted); at >= 0; at = bytes.indexOf(quoted, at + 1)) {
        qsizetype k = at + quoted.size();
        const auto skipSpaces = [&] {
            while (k < bytes.size() && (bytes[k] == ' ' || bytes[k] == '\t' || bytes[k] == '\n' || bytes[k] == '\r'))
                ++k;
        };
        skipSpaces();
        if (k >= bytes.size() || bytes[k] != ':')
            continue;
        ++k;
        skipSpaces();
        if (k + 1 >= bytes.size() || bytes[k] != '-')
            continue;
        qsizetype end = k + 1;
        while (end < bytes.size() && std::strchr("0123456789.eE+-", bytes[end]) != nullptr)
            ++end;
        const std::string number(bytes.data() + k, static_cast<std::size_t>(end - k));
        if (std::strtod(number.c_str(), nullptr) == 0)
            return true;
    }
    return false;
}

// The quoted key whose value begins just before offset ("key": value), if
// the text there has that form.
QString keyBefore(QByteArrayView bytes, qsizetype offset)
{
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
    skipBack([](char c) { return c != '"' && c != '\\'; });
    if (at < 0 || bytes[at] != '"' || end - at - 1 > 64)
        return {};
    return u'"' + QString::fromUtf8(bytes.sliced(at + 1, end - at - 1)) + u'"';
}

// A number in lo..hi (a double, not NaN).
std::optional<double> numberIn(const QJsonValue &value, const QString &key, double lo, double hi, QString &error)
{
    if (!value.isDouble() || !(value.toDouble() >= lo && value.toDouble() <= hi)) {
        error = key + QStringLiteral(" must be a number from %1 to %2.").arg(lo).arg(hi);
        return std::nullopt;
    }
    return value.toDouble();
}

// The line shape and its width and mix; files without them (every file of
// the designed shape) keep the defaults.
bool readLineShape(const QJsonObject &json, ParameterSet &set, QString &error)
{
    if (const QJsonValue shape = json.value(QStringLiteral("lineShape")); !shape.isUndefined()) {
        const auto named = shape.isString() ? Doc::lineShapeNamed(shape.toString().toStdString()) : std::nullopt;
        if (!named) {
            error = QStringLiteral("\"lineShape\" must be one of designed, lorentzian, gaussian and voigt.");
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

// The solver inputs, each in its table's type.
bool readParameters(const QJsonObject &json, QByteArrayView bytes, ParameterSet &set, QString &error)
{
    if (const QJsonValue parameters = json.value(QStringLiteral("parameters")); !parameters.isUndefined()) {
        if (!parameters.isObject()) {
            error = QStringLiteral("\"parameters\" is not an object.");
            return false;
        }
        const QJsonObject values = parameters.toObject();
        for (const Module1::ParameterField &field : Module1::kParameterFields) {
            const QString name = QString::fromLatin1(field.name.data(), static_cast<qsizetype>(field.name.size()));
            const QJsonValue value = values.value(name);
            if (value.isUndefined())
                continue;
            if (field.single) {
                const auto number = floatOf(value, quoted(name), error);
                if (!number)
                    return false;
                set.parameters.*field.single =
                    *number == 0 && negativeZeroAt(bytes, QLatin1StringView(field.name.data(), field.name.size()))
                        ? -0.0f
                        : *number;
            } else {
                const auto number =
                    wholeOf(value, quoted(name), -static_cast<double>(kMaxMhz), static_cast<double>(kMaxMhz), error);
                if (!number)
                    return false;
                set.parameters.*field.integer = *number;
            }
        }
    }
    return true;
}

// The scan width, the line width and the line shape.
bool readWidths(const QJsonObject &json, QByteArrayView bytes, ParameterSet &set, QString &error)
{
    if (const QJsonValue scanWidth = json.value(QStringLiteral("scanWidth")); !scanWidth.isUndefined()) {
        const auto number = floatOf(scanWidth, QStringLiteral("\"scanWidth\""), error);
        if (!number)
            return false;
        set.scanWidth = *number == 0 && negativeZeroAt(bytes, QLatin1StringView("scanWidth")) ? -0.0f : *number;
    }
    if (const QJsonValue lineWidth = json.value(QStringLiteral("lineWidth")); !lineWidth.isUndefined()) {
        const auto number = wholeOf(lineWidth, QStringLiteral("\"lineWidth\""), 0, 100, error);
        if (!number)
            return false;
        set.lineWidth = *number;
    }
    return readLineShape(json, set, error);
}

}  // namespace

ParameterRead readParameterSet(QByteArrayView bytes)
{
    if (bytes.size() > kMaxParameterFileBytes)
        return refused(QStringLiteral("The file is too large to be a parameter file."));
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // A number JSON cannot hold (1e400) stops the parser at its key.
        const QString key = keyBefore(bytes, parseError.offset);
        return refused(QStringLiteral("The file is damaged: %1 at character %2%3.")
                           .arg(parseError.errorString())
                           .arg(parseError.offset)
                           .arg(key.isEmpty() ? QString() : QStringLiteral(", in the value of ") + key));
    }
    if (!document.isObject())
        return refused(QStringLiteral("The file is not a parameter file: it holds no JSON object."));
    const QJsonObject json = document.object();

    const QJsonValue format = json.value(QStringLiteral("format"));
    if (format.toString() != QLatin1String(kParameterFormat))
        return refused(QStringLiteral("The file is not a parameter file: \"format\" is not \"%1\".")
                           .arg(QLatin1String(kParameterFormat)));
    QString error;
    const QJsonValue versionValue = json.value(QStringLiteral("version"));
    if (versionValue.isDouble() && versionValue.toDouble() > kParameterVersion)
        return refused(QStringLiteral("The file was written by a newer program (\"version\" %1; this one reads %2).")
                           .arg(versionValue.toDouble())
                           .arg(kParameterVersion));
    if (!wholeOf(versionValue, QStringLiteral("\"version\""), 1, kParameterVersion, error))
        return refused(error);

    ParameterSet set;
    if (const QJsonValue system = json.value(QStringLiteral("system")); !system.isUndefined()) {
        const auto named = system.isString() ? Module1::systemNamed(system.toString().toStdString()) : std::nullopt;
        if (!named)
            return refused(QStringLiteral("\"system\" must be one of AB, ABB, ABX and AAXX."));
        set.system = *named;
    }
    if (!readParameters(json, bytes, set, error))
        return refused(error);
    if (!readWidths(json, bytes, set, error))
        return refused(error);
    return {set, {}};
}

ParameterRead readParameterFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("\"%1\" cannot be read: %2").arg(path, file.errorString()));
    if (file.size() > kMaxParameterFileBytes)
        return refused(QStringLiteral("\"%1\" is too large to be a parameter file.").arg(path));
    const QByteArray bytes = file.read(kMaxParameterFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return refused(QStringLiteral("\"%1\" cannot be read: %2").arg(path, file.errorString()));
    return readParameterSet(bytes);
}

QString checkParameterSet(const ParameterSet &set)
{
    for (const Module1::ParameterField &field : Module1::kParameterFields) {
        if (field.single && !std::isfinite(set.parameters.*field.single))
            return quoted(field.name) + QStringLiteral(" is not a finite number.");
        if (field.integer && (set.parameters.*field.integer > kMaxMhz || set.parameters.*field.integer < -kMaxMhz))
            return quoted(field.name) + QStringLiteral(" is out of range.");
    }
    if (!std::isfinite(set.scanWidth))
        return QStringLiteral("\"scanWidth\" is not a finite number.");
    if (set.lineWidth < 0 || set.lineWidth > 100)
        return QStringLiteral("\"lineWidth\" must be a whole number from 0 to 100.");
    if (set.lineShape != Doc::LineShape::Designed && !Doc::widthHzValid(set.widthHz))
        return QStringLiteral("\"widthHz\" must be a number from 0.01 to 100.");
    if (set.lineShape != Doc::LineShape::Designed && !Doc::voigtMixValid(set.voigtMix))
        return QStringLiteral("\"voigtMix\" must be a number from 0 to 1.");
    return {};
}

QByteArray parameterSetText(const ParameterSet &set)
{
    std::string out = "{\n";
    out += "  \"format\": " + jsonString(kParameterFormat) + ",\n";
    out += "  \"version\": " + integerText(kParameterVersion) + ",\n";
    out += "  \"system\": " + jsonString(Module1::systemInfo(set.system).name) + ",\n";
    out += "  \"parameters\": " + jsonParameters(set.parameters) + ",\n";
    out += "  \"scanWidth\": " + jsonFloat(set.scanWidth) + ",\n";
    out += "  \"lineWidth\": " + integerText(set.lineWidth);
    // The designed shape writes what files have always held.
    if (set.lineShape != Doc::LineShape::Designed) {
        out += ",\n  \"lineShape\": " + jsonString(Doc::lineShapeName(set.lineShape));
        out += ",\n  \"widthHz\": " + jsonDouble(set.widthHz);
        out += ",\n  \"voigtMix\": " + jsonDouble(set.voigtMix);
    }
    out += "\n}\n";
    return QByteArray::fromStdString(out);
}

QString writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (QString reason = Plot::flushSaveFile(file); !reason.isEmpty()) {
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

}  // namespace Files
