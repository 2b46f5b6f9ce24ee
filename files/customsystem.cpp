/*
 * Reads a custom spin system from the JSON values "spins" and "couplings" into a
 * Module1::SpinModel, checks a model however it was made, and writes one back as JSON text.
 * readCustomSystem checks the shape and size of both lists, reads every spin with readSpin, checks
 * the names with groupProblem, then reads couplings with readCoupling, which finds spins by name.
 * customSystemMessage finally checks the whole model. Each message names the 1-based entry and,
 * where known, the quoted spin names, and only the first problem found is reported.
 */
#include "files/customsystem.h"

#include <cmath>
#include <utility>

#include <QJsonArray>
#include <QJsonObject>

#include "files/jsontext.h"
#include "files/numbertext.h"

namespace Files {
namespace {

std::string quotedName(const std::string &name) { return '"' + name + '"'; }

// Checks each group in list order and reports the first fault: its name, a repeat of an earlier
// name, its count, then its ppm. Example: spins A, B, A report entry 3 ("A") as used twice.
Text::Message groupProblem(const Module1::SpinModel &model)
{
    for (std::size_t i = 0; i < model.groups.size(); ++i) {
        const Module1::SpinGroup &group = model.groups[i];
        const std::string name = quotedName(group.name);
        if (!spinNameValid(group.name))
            return VESMARQ_TR("Files",
                              "\"spins\" entry %1 (%2): a name is 1 to %3 characters, letters, digits and primes (').")
                .arg(i + 1)
                .arg(name)
                .arg(kMaxSpinName);
        for (std::size_t j = 0; j < i; ++j)
            if (model.groups[j].name == group.name)
                return VESMARQ_TR("Files", "\"spins\" entry %1 (%2): the name is used twice.").arg(i + 1).arg(name);
        if (group.count < 1 || group.count > Module1::kMaxGroupCount)
            return VESMARQ_TR("Files", "\"spins\" entry %1 (%2): \"count\" must be a whole number from 1 to %3.")
                .arg(i + 1)
                .arg(name)
                .arg(Module1::kMaxGroupCount);
        if (!std::isfinite(group.ppm))
            return VESMARQ_TR("Files", "\"spins\" entry %1 (%2): \"ppm\" is not a finite number.").arg(i + 1).arg(name);
    }
    return {};
}

Text::Message couplingProblem(const Module1::SpinModel &model)
{
    const auto groups = static_cast<int>(model.groups.size());
    for (std::size_t k = 0; k < model.couplings.size(); ++k) {
        const Module1::SpinCoupling &c = model.couplings[k];
        // Indexes are checked before they are used to read names below.
        if (c.a < 0 || c.b < 0 || c.a >= groups || c.b >= groups)
            return VESMARQ_TR("Files", "\"couplings\" entry %1: it names a spin that is not in \"spins\".").arg(k + 1);
        const std::string a = quotedName(model.groups[static_cast<std::size_t>(c.a)].name);
        const std::string b = quotedName(model.groups[static_cast<std::size_t>(c.b)].name);
        if (c.a == c.b)
            return VESMARQ_TR("Files", "\"couplings\" entry %1 (%2, %3): a spin does not couple with itself.")
                .arg(k + 1)
                .arg(a)
                .arg(b);
        if (!std::isfinite(c.hz))
            return VESMARQ_TR("Files", "\"couplings\" entry %1 (%2, %3): \"hz\" is not a finite number.")
                .arg(k + 1)
                .arg(a)
                .arg(b);
        for (std::size_t l = 0; l < k; ++l) {
            const Module1::SpinCoupling &d = model.couplings[l];
            // A pair counts as repeated in either order, so (A, X) after (X, A) is refused.
            if ((d.a == c.a && d.b == c.b) || (d.a == c.b && d.b == c.a))
                return VESMARQ_TR("Files", "\"couplings\" entry %1 (%2, %3): the pair is listed twice.")
                    .arg(k + 1)
                    .arg(a)
                    .arg(b);
        }
    }
    return {};
}

// The index of the group named name, or -1.
int groupNamed(const Module1::SpinModel &model, const QString &name)
{
    for (std::size_t i = 0; i < model.groups.size(); ++i)
        if (QString::fromStdString(model.groups[i].name) == name)
            return static_cast<int>(i);
    return -1;
}

bool readSpin(const QJsonValue &value, std::size_t index, Module1::SpinModel &model, Text::Message &error)
{
    const std::size_t entry = index + 1;
    if (!value.isObject()) {
        error = VESMARQ_TR("Files", "\"spins\" entry %1 is not an object.").arg(entry);
        return false;
    }
    const QJsonObject spin = value.toObject();
    const QJsonValue name = spin.value(QStringLiteral("name"));
    const QJsonValue ppm = spin.value(QStringLiteral("ppm"));
    const QJsonValue count = spin.value(QStringLiteral("count"));
    // Only the first of these problems is kept. error must be empty on entry, since the check
    // below returns false for any message already in it.
    if (!name.isString())
        error = VESMARQ_TR("Files", "\"spins\" entry %1: \"name\" is not a text.").arg(entry);
    else if (!ppm.isDouble())
        error = VESMARQ_TR("Files", "\"spins\" entry %1: \"ppm\" is not a number.").arg(entry);
    else if (!count.isUndefined() &&
             !(count.isDouble() && count.toDouble() >= 1 && count.toDouble() <= Module1::kMaxGroupCount &&
               count.toDouble() == std::trunc(count.toDouble())))
        error = VESMARQ_TR("Files", "\"spins\" entry %1: \"count\" must be a whole number from 1 to %2.")
                    .arg(entry)
                    .arg(Module1::kMaxGroupCount);
    if (!error.empty())
        return false;
    model.groups.push_back(
        {name.toString().toStdString(), ppm.toDouble(), count.isUndefined() ? 1 : static_cast<int>(count.toDouble())});
    return true;
}

bool readCoupling(const QJsonValue &value, std::size_t index, Module1::SpinModel &model, Text::Message &error)
{
    const std::size_t entry = index + 1;
    // A value that is not an object gives an empty object here, so between is undefined; the check
    // below refuses it either way.
    const QJsonObject coupling = value.toObject();
    const QJsonValue between = coupling.value(QStringLiteral("between"));
    const QJsonValue hz = coupling.value(QStringLiteral("hz"));
    if (!value.isObject() || !between.isArray() || between.toArray().size() != 2 || !between.toArray()[0].isString() ||
        !between.toArray()[1].isString()) {
        error =
            VESMARQ_TR("Files", "\"couplings\" entry %1: \"between\" must name two spins, [\"A\", \"X\"].").arg(entry);
        return false;
    }
    const QString a = between.toArray()[0].toString();
    const QString b = between.toArray()[1].toString();
    // The names are looked up among spins already read, so every spin must be read before any
    // coupling.
    for (const QString &name : {a, b})
        if (groupNamed(model, name) < 0) {
            error = VESMARQ_TR("Files", "\"couplings\" entry %1: \"%2\" is not the name of one of the \"spins\".")
                        .arg(entry)
                        .arg(name.toStdString());
            return false;
        }
    if (!hz.isDouble()) {
        error = VESMARQ_TR("Files", "\"couplings\" entry %1: \"hz\" is not a number.").arg(entry);
        return false;
    }
    // Stored as group indexes; a coupling of a spin with itself or a repeated pair is left for
    // customSystemMessage to refuse.
    model.couplings.push_back({groupNamed(model, a), groupNamed(model, b), hz.toDouble()});
    return true;
}

}  // namespace

bool spinNameValid(std::string_view name)
{
    // The length is counted in bytes, and only ASCII letters, digits and the prime pass: "H2'" is
    // valid, "H-2" is not.
    if (name.empty() || name.size() > kMaxSpinName)
        return false;
    for (const char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '\''))
            return false;
    return true;
}

QString customSystemProblem(const Module1::SpinModel &model)
{
    return QString::fromStdString(customSystemMessage(model).english());
}

Text::Message customSystemMessage(const Module1::SpinModel &model)
{
    // Checks run from structure to size: emptiness, groups, couplings, then the solver's own
    // check.
    if (model.groups.empty())
        return VESMARQ_TR("Files", "\"spins\" is empty: a system has at least one spin.");
    if (Text::Message problem = groupProblem(model); !problem.empty())
        return problem;
    if (Text::Message problem = couplingProblem(model); !problem.empty())
        return problem;
    // The size, at a field that every finite shift and coupling passes.
    Module1::SpinModel sized = model;
    sized.mhz = 1;
    for (Module1::SpinGroup &group : sized.groups)
        group.ppm = 0;
    for (Module1::SpinCoupling &coupling : sized.couplings)
        coupling.hz = 0;
    if (Text::Message problem = Module1::problemMessage(sized); !problem.empty())
        return VESMARQ_TR("Files", "\"spins\": %1").arg(std::move(problem));
    return {};
}

bool readCustomSystem(const QJsonValue &spins, const QJsonValue &couplings, Module1::SpinModel &model,
                      Text::Message &error)
{
    if (!spins.isArray()) {
        error =
            VESMARQ_TR("Files", "\"spins\" must be a list of spins, [{\"name\": \"A\", \"ppm\": 1.2, \"count\": 3}].");
        return false;
    }
    // couplings may be absent; toArray() of an undefined value then gives an empty list.
    if (!couplings.isUndefined() && !couplings.isArray()) {
        error = VESMARQ_TR("Files", "\"couplings\" must be a list, [{\"between\": [\"A\", \"X\"], \"hz\": 7.1}].");
        return false;
    }
    // More entries than any system holds are refused before they are read.
    const QJsonArray spinList = spins.toArray();
    const QJsonArray couplingList = couplings.toArray();
    const auto most = static_cast<qsizetype>(Module1::kMaxNuclei);
    // n nuclei have at most n(n-1)/2 distinct pairs, so 4 nuclei give 6 and longer lists cannot
    // all be valid. The spin limit counts entries, not nuclei; each group's count is checked
    // later.
    if (spinList.size() > most || couplingList.size() > most * (most - 1) / 2) {
        error = VESMARQ_TR("Files", "\"%1\" has too many entries for a system of at most %2 nuclei.")
                    .arg(spinList.size() > most ? "spins" : "couplings")
                    .arg(Module1::kMaxNuclei);
        return false;
    }
    // Cleared so a reused model holds only what is read; after a failure it keeps the entries read
    // so far.
    model.groups.clear();
    model.couplings.clear();
    for (qsizetype i = 0; i < spinList.size(); ++i)
        if (!readSpin(spinList[i], static_cast<std::size_t>(i), model, error))
            return false;
    // Names checked before the couplings look them up.
    if (Text::Message problem = groupProblem(model); !problem.empty()) {
        error = std::move(problem);
        return false;
    }
    for (qsizetype k = 0; k < couplingList.size(); ++k)
        if (!readCoupling(couplingList[k], static_cast<std::size_t>(k), model, error))
            return false;
    // Runs every check again on the whole model, including couplings of a spin with itself,
    // repeated pairs and the size.
    error = customSystemMessage(model);
    return error.empty();
}

// Writes the two keys as a fragment of an enclosing object: the caller places the first line and
// the braces, pad goes before each later line, and entries get two more spaces. Coupling indexes
// are used unchecked, so the model should pass customSystemMessage first.
std::string customSystemJson(const Module1::SpinModel &model, std::string_view indent)
{
    const std::string pad(indent);
    std::string out = "\"spins\": [";
    for (std::size_t i = 0; i < model.groups.size(); ++i) {
        const Module1::SpinGroup &group = model.groups[i];
        out += (i == 0 ? "\n" : ",\n") + pad + "  {\"name\": " + jsonString(group.name) +
               ", \"ppm\": " + jsonDouble(group.ppm) + ", \"count\": " + integerText(group.count) + "}";
    }
    out += "\n" + pad + "],\n" + pad + "\"couplings\": [";
    for (std::size_t k = 0; k < model.couplings.size(); ++k) {
        const Module1::SpinCoupling &c = model.couplings[k];
        out += (k == 0 ? "\n" : ",\n") + pad + "  {\"between\": [" +
               jsonString(model.groups[static_cast<std::size_t>(c.a)].name) + ", " +
               jsonString(model.groups[static_cast<std::size_t>(c.b)].name) + "], \"hz\": " + jsonDouble(c.hz) + "}";
    }
    // No couplings give "couplings": [] on one line; otherwise the closing bracket goes on its own
    // padded line.
    out += model.couplings.empty() ? "]" : "\n" + pad + "]";
    return out;
}

}  // namespace Files
