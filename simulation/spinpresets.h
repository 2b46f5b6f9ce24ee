// Spin systems to start from: the four named systems at the program's
// start-up values, and common fragments of organic molecules with shifts
// (CDCl3) and couplings from the literature, each written as data.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "simulation/spinsystem.h"

namespace Module1 {

struct PresetGroup {
    std::string_view name;
    double ppm;
    int count;
};

struct PresetCoupling {
    int a, b;  // indices into the preset's groups
    double hz;
};

struct SpinPreset {
    std::string_view key;    // short and stable, for files and the command line: "ethyl"
    std::string_view title;  // as shown: "Ethyl group (bromoethane)"
    double mhz;
    std::span<const PresetGroup> groups;
    std::span<const PresetCoupling> couplings;
};

namespace preset {

// The named systems at the start-up values (simulation/module1.h): shifts
// 1 and 2 ppm, J 7 Hz, X at 6 ppm, J(AA') = J(XX') = 13, J(AX') = 12 Hz,
// 60 MHz. In AB2 the single nucleus sits at the larger shift; in ABX the
// nucleus at the larger of the two close shifts is the A that J(AX) joins.
inline constexpr PresetGroup kAbGroups[] = {{"A", 1.0, 1}, {"B", 2.0, 1}};
inline constexpr PresetCoupling kAbCouplings[] = {{0, 1, 7.0}};
inline constexpr PresetGroup kAb2Groups[] = {{"A", 2.0, 1}, {"B", 1.0, 2}};
inline constexpr PresetCoupling kAb2Couplings[] = {{0, 1, 7.0}};
inline constexpr PresetGroup kAbxGroups[] = {{"A", 2.0, 1}, {"B", 1.0, 1}, {"X", 6.0, 1}};
inline constexpr PresetCoupling kAbxCouplings[] = {{0, 1, 7.0}, {0, 2, 0.0}, {1, 2, 0.0}};
inline constexpr PresetGroup kAaxxGroups[] = {{"A", 1.0, 1}, {"A'", 1.0, 1}, {"X", 6.0, 1}, {"X'", 6.0, 1}};
inline constexpr PresetCoupling kAaxxCouplings[] = {{0, 2, 7.0},  {1, 3, 7.0},  {0, 3, 12.0},
                                                    {1, 2, 12.0}, {0, 1, 13.0}, {2, 3, 13.0}};

// Bromoethane.
inline constexpr PresetGroup kEthylGroups[] = {{"CH3", 1.67, 3}, {"CH2", 3.43, 2}};
inline constexpr PresetCoupling kEthylCouplings[] = {{0, 1, 7.3}};
// 2-Bromopropane.
inline constexpr PresetGroup kIsopropylGroups[] = {{"CH3", 1.71, 6}, {"CH", 4.21, 1}};
inline constexpr PresetCoupling kIsopropylCouplings[] = {{0, 1, 6.6}};
// 1-Bromopropane, its protons named by their carbon: H1 on the CH2Br, H2 on
// the middle CH2, H3 on the CH3; the four-bond coupling H1-H3 is below
// 0.3 Hz. (Names are at most three characters, as files hold them.)
inline constexpr PresetGroup kPropylGroups[] = {{"H3", 1.03, 3}, {"H2", 1.88, 2}, {"H1", 3.39, 2}};
inline constexpr PresetCoupling kPropylCouplings[] = {{0, 1, 7.3}, {1, 2, 6.8}};
// The vinyl group of styrene: Ha (alpha) on the ring's side, Hc and Ht of
// the CH2 named by their place to Ha (cis, trans).
inline constexpr PresetGroup kVinylGroups[] = {{"Ha", 6.72, 1}, {"Hc", 5.24, 1}, {"Ht", 5.75, 1}};
inline constexpr PresetCoupling kVinylCouplings[] = {{0, 1, 10.9}, {0, 2, 17.6}, {1, 2, 0.9}};
// 1,2-Dichlorobenzene: H3/H6 and H4/H5.
inline constexpr PresetGroup kOrthoGroups[] = {{"H3", 7.40, 1}, {"H4", 7.17, 1}, {"H5", 7.17, 1}, {"H6", 7.40, 1}};
inline constexpr PresetCoupling kOrthoCouplings[] = {{0, 1, 8.05}, {2, 3, 8.05}, {0, 2, 1.52},
                                                     {1, 3, 1.52}, {0, 3, 0.33}, {1, 2, 7.45}};
// 4-Nitroanisole: H2/H6 beside the methoxy group, H3/H5 beside the nitro group.
inline constexpr PresetGroup kParaGroups[] = {{"H2", 6.95, 1}, {"H6", 6.95, 1}, {"H3", 8.20, 1}, {"H5", 8.20, 1}};
inline constexpr PresetCoupling kParaCouplings[] = {{0, 2, 9.2}, {1, 3, 9.2}, {0, 3, 0.3},
                                                    {1, 2, 0.3}, {0, 1, 2.5}, {2, 3, 2.5}};
// Nitrobenzene: ortho H2/H6, meta H3/H5, para H4.
inline constexpr PresetGroup kMonoGroups[] = {
    {"H2", 8.23, 1}, {"H3", 7.56, 1}, {"H4", 7.71, 1}, {"H5", 7.56, 1}, {"H6", 8.23, 1}};
inline constexpr PresetCoupling kMonoCouplings[] = {{0, 1, 8.35}, {3, 4, 8.35}, {1, 2, 7.52}, {2, 3, 7.52},
                                                    {0, 2, 1.17}, {2, 4, 1.17}, {0, 3, 0.64}, {1, 4, 0.64},
                                                    {0, 4, 2.43}, {1, 3, 1.46}};

}  // namespace preset

inline constexpr std::array<SpinPreset, 11> kSpinPresets{{
    {"AB", "AB", 60, preset::kAbGroups, preset::kAbCouplings},
    {"AB2", "AB2", 60, preset::kAb2Groups, preset::kAb2Couplings},
    {"ABX", "ABX", 60, preset::kAbxGroups, preset::kAbxCouplings},
    {"AAXX", "AA'XX'", 60, preset::kAaxxGroups, preset::kAaxxCouplings},
    {"ethyl", "Ethyl group (bromoethane)", 300, preset::kEthylGroups, preset::kEthylCouplings},
    {"isopropyl", "Isopropyl group (2-bromopropane)", 300, preset::kIsopropylGroups, preset::kIsopropylCouplings},
    {"propyl", "n-Propyl group (1-bromopropane)", 300, preset::kPropylGroups, preset::kPropylCouplings},
    {"vinyl", "Vinyl group (styrene)", 300, preset::kVinylGroups, preset::kVinylCouplings},
    {"ortho", "ortho-Disubstituted benzene (1,2-dichlorobenzene)", 300, preset::kOrthoGroups, preset::kOrthoCouplings},
    {"para", "para-Disubstituted benzene (4-nitroanisole)", 300, preset::kParaGroups, preset::kParaCouplings},
    {"mono", "Monosubstituted benzene (nitrobenzene)", 300, preset::kMonoGroups, preset::kMonoCouplings},
}};

// The preset as a model to edit and solve.
SpinModel modelOf(const SpinPreset &preset);

// The preset of that key, or nullptr.
const SpinPreset *presetNamed(std::string_view key);

}  // namespace Module1
