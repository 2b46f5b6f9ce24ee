// The simulation's own texts (the systems' captions and hints, the examples)
// in the reader's language.
#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "text/message.h"

namespace Ui {

// The UTF-8 text of one of the simulation's tables, translated when the
// program has a translation for it, as it stands otherwise.
QString coreText(std::string_view utf8);

// A sentence of the core (a file's refusal, a system's problem, a fit's
// reason) in the reader's language, its numbers and labels as the core wrote
// them.
QString coreMessage(const Text::Message &message);

// message worded, or fallback (UTF-8) as it stands when message is empty.
QString coreMessage(const Text::Message &message, const std::string &fallback);

}  // namespace Ui
