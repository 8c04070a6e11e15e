#pragma once
// The words on the device popup's buttons in the 15 languages of the panel.

#include <string>
#include <string_view>

class iControlTexts {
public:
    enum Word { Light, PutOut, Empty, Tube, Remove };
    /// The word in language `lang` (a code of iLoc::kCodes); English for an unknown code.
    static std::string_view text(Word word, std::string_view lang);
};
