#pragma once
// The panel's translated texts: the headings of the organic groups on the shelf and the bench hint.

#include <string>
#include <string_view>

class PanelTexts {
public:
    /// The heading of an organic group tag (as the chemical table writes it) in language `lang`;
    /// the tag itself for "en", for a language without an entry and for a tag not in the table.
    static std::string localTag(std::string_view tag, std::string_view lang);
    /// Whether headings in `lang` go to the second heading field (the CJK faces sit lower).
    static bool usesSecondHeading(std::string_view lang);
    /// The hint under the open drawer on an empty bench, in language `lang` (English for a
    /// language without an entry).
    static std::string benchHint(std::string_view lang);
};
