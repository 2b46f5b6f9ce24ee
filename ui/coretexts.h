// The simulation's own texts (the systems' captions and hints, the examples)
// in the reader's language.
#pragma once

#include <string_view>

#include <QString>

namespace Ui {

// The UTF-8 text of one of the simulation's tables, translated when the
// program has a translation for it, as it stands otherwise.
QString coreText(std::string_view utf8);

}  // namespace Ui
