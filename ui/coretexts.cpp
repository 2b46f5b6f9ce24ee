/*
 * Puts the core's texts into the reader's language. coreText() looks one of the simulation's UTF-8
 * table texts up under the "Module1" context; kCoreTexts is never read and only lists those texts
 * for lupdate. coreMessage() translates a Text::Message's template under its own context, then
 * fills %1 to %9 in a single pass with each arg translated the same way, recursively; plain texts
 * pass untouched. The overload with a fallback stands in when the message is empty.
 */
#include "ui/coretexts.h"

#include <QByteArray>
#include <QCoreApplication>

namespace Ui {
namespace {

// The texts of simulation/systems.h, simulation/examples.h and simulation/spinpresets.h, listed for the
// translators; they are looked up by their English text.
[[maybe_unused]] constexpr const char *kCoreTexts[] = {
    QT_TRANSLATE_NOOP("Module1", "AB Coupling Constant (Hz)"),
    QT_TRANSLATE_NOOP("Module1", "AX Coupling Constant (Hz)"),
    QT_TRANSLATE_NOOP("Module1", "(keyboard = enter)"),
    QT_TRANSLATE_NOOP("Module1", "Shift of A (ppm)"),
    QT_TRANSLATE_NOOP("Module1", "Shift of B (ppm)"),
    QT_TRANSLATE_NOOP("Module1", "Shift of X (ppm)"),
    QT_TRANSLATE_NOOP("Module1", "Shift of A or of the two B (ppm): the single A sits at the larger of the two shifts"),
    QT_TRANSLATE_NOOP("Module1", "Shift of A (ppm): of A and B, the one at the larger shift couples to X with J(AX)"),
    QT_TRANSLATE_NOOP("Module1", "Shift of B (ppm): of A and B, the one at the larger shift couples to X with J(AX)"),
    QT_TRANSLATE_NOOP("Module1", "Shift of A and A' (ppm)"),
    QT_TRANSLATE_NOOP("Module1", "Shift of X and X' (ppm)"),
    QT_TRANSLATE_NOOP("Module1", "AB at 60 MHz"),
    QT_TRANSLATE_NOOP("Module1", "AB at 400 MHz"),
    QT_TRANSLATE_NOOP("Module1", "AB2 at 60 MHz"),
    QT_TRANSLATE_NOOP("Module1", "ABX with a reversed sub-spectrum"),
    QT_TRANSLATE_NOOP("Module1", "para-Disubstituted benzene"),
    QT_TRANSLATE_NOOP("Module1", "A2X2 limit"),
    QT_TRANSLATE_NOOP("Module1", "∆v/J ≈ 1.7: a roofed quartet whose inner lines are the tallest"),
    QT_TRANSLATE_NOOP("Module1", "the same two protons at ∆v/J ≈ 11: nearly two first-order doublets"),
    QT_TRANSLATE_NOOP("Module1", "one proton A and two equivalent protons B at ∆v/J ≈ 1.7: eight lines"),
    QT_TRANSLATE_NOOP("Module1",
                      "|J(AX) − J(BX)|/2 exceeds the A–B separation: one ab quartet is reversed"),
    QT_TRANSLATE_NOOP("Module1", "AA'XX' (ortho 8.8, meta 2.3, para 0.4 Hz): two doublets with fine structure"),
    QT_TRANSLATE_NOOP("Module1", "AA'XX' with J(AX) = J(AX'): two 1:2:1 triplets, as in X–CH2–CH2–Y"),
    QT_TRANSLATE_NOOP("Module1", "Ethyl group (bromoethane)"),
    QT_TRANSLATE_NOOP("Module1", "Isopropyl group (2-bromopropane)"),
    QT_TRANSLATE_NOOP("Module1", "n-Propyl group (1-bromopropane)"),
    QT_TRANSLATE_NOOP("Module1", "Vinyl group (styrene)"),
    QT_TRANSLATE_NOOP("Module1", "ortho-Disubstituted benzene (1,2-dichlorobenzene)"),
    QT_TRANSLATE_NOOP("Module1", "para-Disubstituted benzene (4-nitroanisole)"),
    QT_TRANSLATE_NOOP("Module1", "Monosubstituted benzene (nitrobenzene)"),
};

}  // namespace

QString coreText(std::string_view utf8)
{
    // translate() wants a NUL-terminated string and a string_view need not end in one, so the
    // bytes are copied into a QByteArray, which keeps a terminator.
    const QByteArray source(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // With no translation loaded for it, translate() gives back the source text, so the English
    // shows.
    return QCoreApplication::translate("Module1", source.constData());
}

QString coreMessage(const Text::Message &message)
{
    // A number or label: stays as the core wrote it in every language.
    if (message.text == nullptr)
        return QString::fromStdString(message.plain);
    // The translation may move the %n markers around, so they are filled only after translating.
    const QString form = QCoreApplication::translate(message.context, message.text);
    // Each %n at once, as Text::Message::english() does: an arg that holds
    // a % sign is never filled again.
    QString out;
    out.reserve(form.size());
    for (qsizetype i = 0; i < form.size(); ++i) {
        // %, 1 to 9 are single UTF-16 units, so the byte logic of english() carries over. Example:
        // form "%1 at %2" with one arg "AB": at index 0 n is 0, "AB" is appended and i skips the
        // 1; at "%2" n is 1, not below 1, so "%" and then "2" are copied as they stand.
        const std::size_t n =
            Text::Message::argAt(form.utf16(), static_cast<std::size_t>(form.size()), static_cast<std::size_t>(i));
        if (n < message.args.size()) {
            // Each arg is itself translated, so a nested sentence also appears in the reader's
            // language.
            out += coreMessage(message.args[n]);
            // Skips the digit of the %n just filled.
            ++i;
        } else {
            out += form[i];
        }
    }
    return out;
}

QString coreMessage(const Text::Message &message, const std::string &fallback)
{
    // Empty means no template (null or "") and no plain text.
    return message.empty() ? QString::fromStdString(fallback) : coreMessage(message);
}

}  // namespace Ui
