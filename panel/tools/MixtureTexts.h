#pragma once
// The words of saved mixtures (the popup's store button and naming page, the favourites' note)
// in the 15 languages of the panel.

#include <string_view>

class MixtureTexts {
public:
    /// `Missing` follows a chemical the tables no longer hold.
    enum Word { Store, Placeholder, Save, Cancel, Delete, Contents, Missing };
    /// The word in language `lang` (a code of iLoc::kCodes); English for an unknown code.
    static std::string_view text(Word word, std::string_view lang);
};
