#pragma once
// The chemical note's own texts in the panel's languages: its row labels, its buttons, the count
// of reactions, the miscible solubility and the text of a chemical without a state. English for
// "en" and for any code the table does not know.

#include <string>
#include <string_view>

class NoteTexts {
public:
    enum class Key {
        MolarMass,
        Density,
        MeltingPoint,
        BoilingPoint,
        Solubility,
        Reactions, ///< the button that opens the reactions page
        Data, ///< the button back to the data page
        ReactionCount, ///< "%1 reactions": the count on the reactions page
        Miscible, ///< the solubility of a chemical that mixes with water in any share
        NoState, ///< the page of a chemical without a state at the lab temperature
        Ignite, ///< the conditions of a listed reaction: lit
        Shock, ///< struck
        Heat, ///< heated above the lab temperature
    };
    static constexpr int kKeys = 13;

    /// The text of a key in language `lang` (the codes of the panel, "en" included).
    static std::string text(Key key, std::string_view lang);
    /// The unit of a solubility, the same in every language.
    static constexpr std::string_view kSolubilityUnit = "g/100 g H₂O";
};
