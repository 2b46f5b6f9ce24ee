// Parameter files (.vesmarq): one spin system with every solver input, the
// scan width and the line width, as JSON:
//
//   {"format": "vesmarq-parameters", "version": 1, "system": "ABX",
//    "parameters": {"CSA": 1.5, ..., "MHZ": 100}, "scanWidth": 8, "lineWidth": 0}
//
// A custom system (files/customsystem.h) is written as version 2, with its
// spins and couplings and of the solver inputs MHZ alone:
//
//   {"format": "vesmarq-parameters", "version": 2, "system": "custom",
//    "parameters": {"MHZ": 400}, "spins": [...], "couplings": [...],
//    "scanWidth": 8, "lineWidth": 0}
//
// The four named systems are still written as version 1.
//
// Floats are written as their shortest round-trip text, so a set read back is
// the same to the bit. On reading, missing entries take the start-up defaults
// and unknown keys are ignored; anything else that is not as above refuses
// the whole file.
#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "document/document.h"
#include "files/atomicfile.h"
#include "simulation/module1.h"

namespace Files {

inline constexpr char kParameterFormat[] = "vesmarq-parameters";
inline constexpr int kParameterVersion = 2;            // the newest version this program reads and writes
inline constexpr int kNamedSystemVersion = 1;          // what a named system is written as
inline constexpr char kCustomSystemName[] = "custom";  // "system" of a custom system
inline constexpr char kParameterSuffix[] = "vesmarq";
inline constexpr char kParameterMimeType[] = "application/x-vesmarq";
// Larger files are refused unread.
inline constexpr qsizetype kMaxParameterFileBytes = 1 << 20;

// Largest |MHZ| stored: whole numbers up to here are exact in JSON's doubles.
inline constexpr std::int64_t kMaxMhz = std::int64_t{1} << 53;

// A parameter set is a document's inputs: its system, every solver input,
// the scan width and the line width.
using ParameterSet = Doc::Inputs;

// What reading gives: a set, or the reason it was refused (one sentence that
// names the offending key).
struct ParameterRead {
    std::optional<ParameterSet> set;
    QString error;
    Text::Message message{};  // the same sentence, for a window to word in the reader's language
};

// Reads the text of a parameter file. Never throws; safe for any bytes.
ParameterRead readParameterSet(QByteArrayView bytes);

// Reads the file at path (refusing a missing, unreadable or too large file).
ParameterRead readParameterFile(const QString &path);

// The text of a parameter file. The set must pass checkParameterSet().
QByteArray parameterSetText(const ParameterSet &set);

// Why a set cannot be written (a non-finite number, a line width outside
// 0..100, |MHZ| above kMaxMhz), naming the key; empty when it can.
QString checkParameterSet(const ParameterSet &set);
// The same sentence, for a window to word in the reader's language.
Text::Message parameterSetProblem(const ParameterSet &set);

}  // namespace Files
