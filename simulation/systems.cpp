/*
 * Joins one text field of every kSystems entry in table order, with lastSeparator before the last
 * entry and separator between the others.
 */
#include "simulation/systems.h"

namespace Module1 {

std::string systemList(std::string_view SystemInfo::*text, std::string_view separator, std::string_view lastSeparator)
{
    std::string list;
    for (std::size_t i = 0; i < kSystems.size(); ++i) {
        if (i > 0)
            list += i + 1 == kSystems.size() ? lastSeparator : separator;
        list += kSystems[i].*text;
    }
    return list;
}

}  // namespace Module1
