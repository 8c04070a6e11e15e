#pragma once
// The label kinds in the order of the domain's label field list, with their texts and pictures.

#include "settings/ui/SettingsTexts.h"

#include <array>

struct cLabelKind {
    const char* button; ///< the label page's button
    SettingsTexts::Key text;
    const char* unit; ///< what the labels show it in
};

inline constexpr std::array<cLabelKind, 6> kLabelKinds { {
    { "btnNone", SettingsTexts::LabelNone, "" },
    { "btnMass", SettingsTexts::LabelMass, "g" },
    { "btnVol", SettingsTexts::LabelVolume, "mL" },
    { "btnMolar", SettingsTexts::LabelAmount, "mol" },
    { "btnTemp", SettingsTexts::LabelTemp, "°C" },
    { "btnMol", SettingsTexts::LabelConc, "mol/L" },
} };
