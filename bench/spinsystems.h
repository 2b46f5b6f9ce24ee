// The spin systems the general solver is timed and measured on.
#pragma once

#include "simulation/spinsystem.h"

namespace BenchSystems {

// n separate nuclei 0.15 ppm apart at 60 MHz, each coupled to the next by
// 7 Hz and to the one after by 1.5 Hz: strongly coupled throughout, so no
// transition is negligible.
inline Module1::SpinModel separate(int n)
{
    Module1::SpinModel model;
    for (int i = 0; i < n; ++i)
        model.addGroup({"H", 1.0 + 0.15 * i, 1});
    for (int i = 0; i + 1 < n; ++i) {
        model.setCoupling(i, i + 1, 7.0);
        if (i + 2 < n)
            model.setCoupling(i, i + 2, 1.5);
    }
    return model;
}

// A3B2C2: the n-propyl of 1-bromopropane pressed together, at 60 MHz.
inline Module1::SpinModel a3b2c2()
{
    Module1::SpinModel model;
    model.addGroup({"CH3", 1.00, 3});
    model.addGroup({"CH2", 1.35, 2});
    model.addGroup({"CH2X", 1.60, 2});
    model.setCoupling(0, 1, 7.3);
    model.setCoupling(1, 2, 6.8);
    model.setCoupling(0, 2, 0.3);
    return model;
}

// n-Heptane at 400 MHz, A3B2C2D2E2F2G3: the methyls at 0.88 ppm, the
// methylenes at 1.26 to 1.29 ppm, vicinal couplings 7 Hz.
inline Module1::SpinModel heptane()
{
    Module1::SpinModel model;
    model.mhz = 400;
    const double ppm[] = {0.88, 1.29, 1.26, 1.27, 1.26, 1.29, 0.88};
    const int count[] = {3, 2, 2, 2, 2, 2, 3};
    for (int g = 0; g < 7; ++g)
        model.addGroup({"C", ppm[g], count[g]});
    for (int g = 0; g + 1 < 7; ++g)
        model.setCoupling(g, g + 1, g == 0 || g == 5 ? 6.9 : 7.1);
    return model;
}

}  // namespace BenchSystems
