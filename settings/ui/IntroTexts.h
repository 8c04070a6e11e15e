#pragma once
// The texts of the periodic table view and the welcome in the 15 languages of the lab.

#include <string>
#include <string_view>

class IntroTexts {
public:
    enum Key {
        Alkali,
        AlkalineEarth,
        Transition,
        PostTransition,
        Metalloid,
        Nonmetal,
        Halogen,
        NobleGas,
        Lanthanide,
        Actinide,
        Unknown,
        AtomicNumber,
        AtomicWeight,
        ShelfWith, ///< heading of the shelf's chemicals holding the element
        ShelfNone,
        PTHint,
        WelcomeTitle,
        WelcomeText,
        WelcomeTap,
        KeyCount
    };
    /// The text in language `lang` (one of iLoc's codes); English for any other code.
    static std::string text(Key key, std::string_view lang);
    /// The text in the current language (iLoc::LG).
    static std::string text(Key key);
};
