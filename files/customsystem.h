// A custom spin system in a parameter file (version 2) and on the command
// line: its groups of nuclei by name, shift and count, and the couplings
// between pairs of groups by name.
//
//   "spins": [{"name": "A", "ppm": 1.2, "count": 3}, {"name": "X", "ppm": 3.4, "count": 2}],
//   "couplings": [{"between": ["A", "X"], "hz": 7.1}]
//
// Names are 1 to 3 characters, ASCII letters, digits and primes ('), each
// used once; a count is a whole number from 1 to kMaxGroupCount (1 where
// left out); a pair of groups is listed at most once and a pair not listed
// is not coupled.
#pragma once

#include <string>
#include <string_view>

#include <QJsonValue>
#include <QString>

#include "simulation/spinsystem.h"

namespace Files {

inline constexpr std::size_t kMaxSpinName = 3;

// Whether a group may be named so.
bool spinNameValid(std::string_view name);

// Why a custom system cannot be stored or solved as given, naming the group
// or coupling (a name, a count, a number that is not finite, a coupling of
// unknown or equal groups or listed twice, more nuclei than the solver
// takes); empty when it can. The model's frequency is not looked at.
QString customSystemProblem(const Module1::SpinModel &model);
// The same sentence, for a window to word in the reader's language.
Text::Message customSystemMessage(const Module1::SpinModel &model);

// Reads "spins" and "couplings" into model (groups and couplings; its mhz is
// left alone); false with a sentence naming the entry in error.
bool readCustomSystem(const QJsonValue &spins, const QJsonValue &couplings, Module1::SpinModel &model,
                      Text::Message &error);

// The "spins" and "couplings" entries of a file, each on its own line after
// the indent, joined by ",\n" + indent; the model must pass
// customSystemProblem().
std::string customSystemJson(const Module1::SpinModel &model, std::string_view indent);

}  // namespace Files
