/*
 * Turns a preset's data into a model to edit, and looks presets up by key with a linear search
 * over kSpinPresets that returns the first match.
 */
#include "simulation/spinpresets.h"

#include <string>

namespace Module1 {

SpinModel modelOf(const SpinPreset &preset)
{
    SpinModel model;
    model.mhz = preset.mhz;
    for (const PresetGroup &g : preset.groups)
        model.addGroup({std::string(g.name), g.ppm, g.count});
    // Couplings go in after all the groups, because their indices a and b name the preset's
    // groups.
    for (const PresetCoupling &c : preset.couplings)
        model.setCoupling(c.a, c.b, c.hz);
    return model;
}

const SpinPreset *presetNamed(std::string_view key)
{
    for (const SpinPreset &preset : kSpinPresets)
        if (preset.key == key)
            return &preset;
    return nullptr;
}

}  // namespace Module1
