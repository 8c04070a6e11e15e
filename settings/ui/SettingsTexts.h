#pragma once
// The texts of the settings screen, the label chooser and the reset page in the 15 languages of
// the lab, and the names by which each language calls itself.

#include <string>
#include <string_view>

class SettingsTexts {
public:
    enum Key {
        Settings,
        RoomTemp,
        Atmosphere,
        Speed,
        Sound,
        Explosions,
        Language,
        About,
        Report,
        PeriodicTable,
        UserGuide,
        Back,
        Labels,
        LabelNone,
        LabelMass,
        LabelVolume,
        LabelAmount,
        LabelTemp,
        LabelConc,
        Reset,
        ResetAsk,
        AboutText,
        Version,
        Licence,
        DataSources,
        PTSoon,
        GuideMissing,
        KeyCount
    };

    /// The text in language `lang` (one of iLoc's codes); English for any other code.
    static std::string text(Key key, std::string_view lang);
    /// The text in the current language (iLoc::LG).
    static std::string text(Key key);
    /// What a language calls itself ("Deutsch", "日本語"); the code itself when unknown.
    static std::string languageName(std::string_view code);
    /// The atmosphere's name: Chinese for "zh", English otherwise; 8 is natural air.
    static std::string atmName(int n, std::string_view lang);
};
