#pragma once
// The words on the device popup's buttons in the 15 languages of the panel.

#include <string>
#include <string_view>

class iControlTexts {
public:
    /// `SampleName` is the stem of an unknown sample's label, the letter follows ("Sample A").
    /// `Log` starts the data logger on a vessel, `StopLog` stops it.
    enum Word { Light, PutOut, Empty, Tube, Remove, Unknown, SampleName, Log, StopLog };
    /// The word in language `lang` (a code of iLoc::kCodes); English for an unknown code.
    static std::string_view text(Word word, std::string_view lang);
};
