#pragma once
// Formula text helpers: digits drawn smaller in font-size markup, numbers written as the texts
// show them, escaping of outside text, and the ring glyphs of the aromatic compounds.

#include <array>
#include <string>
#include <string_view>

class CGN {
public:
    /// Markup with the digits (and spaces) of `text` drawn smaller: base size 17 + small points,
    /// digit size 13 + small. The elements opened at each switch stay open; one closing tag ends
    /// the text. "H2O" gives "<font size='17'>H<font size='13'>2<font size='17'>O</font>".
    /// The text is plain text (a mixture name may come from the user): & < > and quotes are
    /// escaped. The count of water molecules after a hydrate dot keeps the base size:
    /// "CuSO4·5H2O" keeps the 5 large.
    static std::string Ch2(std::string_view text, int small = 0);

    /// A number as the texts show it: shortest form that reads back the same, no exponent between
    /// 1e-6 and 1e21, "0.5", "2", "-3.25"; "NaN", "Infinity" and "-Infinity" for the others.
    static std::string NumText(double v);
    /// An amount as a person reads it (the readout bubble, the report): four significant
    /// figures, whole numbers from 1000 up, no trailing zeros ("0.02235", "12.5", "1250"); the
    /// float noise of a product of two decimals ("0.022350000000000002") never shows. The
    /// stored amount keeps every digit.
    static std::string AmountText(double v);

    /// Outside text (a name typed by a user, a name read back from a store) made safe to put into
    /// markup: & < > " and ' become entities, so they show as typed.
    static std::string Escape(std::string_view text);

    /// One aromatic compound drawn as a structure glyph.
    struct Ring {
        std::string_view id; ///< chemical identifier ("C6H6")
        char32_t glyph; ///< code point the display draws the structure at
        double factor; ///< size factor of the glyph
    };
    static constexpr std::array<Ring, 12> kRings = { {
        { "C6H6", U'\u23E3', 1 },
        { "C6H5Br", U'\u23E4', 1.8 },
        { "C6H5Cl", U'\u23E8', 1.8 },
        { "C6H6O3S", U'\u23E5', 2 },
        { "C6H5NO2", U'\u23E6', 2 },
        { "C6H12", U'\u23E7', 1 },
        { "C6H5OH", U'\u23F4', 2 },
        { "C6H5ONa", U'\u23F5', 2 },
        { "C7H8", U'\u23F6', 2 },
        { "C6H3Br3O", U'\u23F7', 2 },
        { "C6H3N3O7", U'\u23F8', 2 },
        { "C7H5N3O6", U'\u23F9', 2 },
    } };
    /// The ring of an identifier, or nullptr.
    static const Ring* ring(std::string_view id);
    /// A code point as UTF-8.
    static std::string utf8(char32_t cp);
};
