// The spin system the plot shows, read back from the plot window's title
// (the system's label followed by " NMR spectrum").
#pragma once

#include <QString>

#include "simulation/systems.h"

namespace Plot {

// The system whose title this is; AB for any other title (the plain "NMR"
// before the first command).
inline Module1::SpinSystem systemOfTitle(const QString &title)
{
    for (const Module1::SystemInfo &info : Module1::kSystems) {
        const QString own = QString::fromUtf8(info.label.data(), static_cast<qsizetype>(info.label.size())) +
                            QString::fromUtf8(Module1::kTitleSuffix.data(),
                                              static_cast<qsizetype>(Module1::kTitleSuffix.size()));
        if (title == own)
            return info.system;
    }
    return Module1::SpinSystem::AB;
}

}  // namespace Plot
