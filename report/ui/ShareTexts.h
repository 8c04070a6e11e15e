#pragma once
// The share pane's words in the 15 languages of the panel.

#include <string_view>

class ShareTexts {
public:
    /// `Cut` closes an e-mail body that was too long to send whole.
    enum Word { Title, SavePicture, SendMail, Back, NotSaved, NoMail, Cut };
    /// The word in language `lang` (a code of iLoc::kCodes); English for an unknown code.
    static std::string_view text(Word word, std::string_view lang);
};
