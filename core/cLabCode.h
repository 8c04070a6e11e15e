#pragma once
// The lab save code as data: the number texts of the code, the rounding of masses and
// temperatures, a reader that turns a code of any quality into the sound parts of it, and the
// writer of the text. The bench fills the records from its apparatus; nothing here knows a view.
//
// A code is seven sections joined by "$": the apparatus records (each followed by "*"), the
// notebook's formula ids joined by ",", their count, sTemp, sAtmN, cSpeed and "1"/"0" for sExp;
// an eighth, the logged vessels' names joined by ",", follows while any vessel is logged.
// A record's fields are joined by "_"; a vessel's contents entries are joined by "^", their four
// fields by "~", and a fifth field carries the state where the temperature would not give it
// back (a solution, water boiling at 100 °C, ice melting at 0 °C, the room's air below its
// boiling point); a stand's record carries its ring's height in field 6. How damaged input is
// treated is written down in docs/save-code.md.

#include "core/cLimits.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class cDomain;
class cGroup;

class cLabCode {
public:
    /// One contents entry of a vessel record.
    struct Portion {
        std::string name; ///< chemical identifier ("H2O")
        double mass = 0; ///< mass in g (> 0)
        double temp = 0; ///< temperature in °C (-273 ... 1e6)
        int depth = 0; ///< layer depth, 0 the top
        /// The fifth field: 1 solid, 2 liquid, 3 gas, 4 dissolved in the water; 0 when there is
        /// none and the temperature decides.
        int state = 0;
    };

    /// One apparatus record.
    struct Record {
        std::string name; ///< registry name ("id3")
        double x = 0, y = 0; ///< position on the bench
        std::string kind; ///< creation kind ("iDevice", "iHeater1", ...)
        std::string type; ///< model type ("Beaker1", "Heater", ...)
        std::string model; ///< model kind ("cDevice", "cHeater", ...)
        bool flag = false; ///< vessel: carries a removable lid; burner: lit
        std::vector<Portion> contents; ///< vessel contents in stack order
        std::string end1, end2; ///< tube: names of its first and second vessel
        /// Stand: the height of its ring clamp (field 6, which codes of older writers leave
        /// empty); written and read only while `hasHeight`.
        bool hasHeight = false;
        double height = 0;
        std::string uid; ///< the display name when written (not used when reading)

        bool isVessel() const { return kind == "iDevice"; }
        bool isTube() const { return kind == "iTube"; }
        bool isBurner() const { return model == "cHeater"; }
        bool isStand() const { return kind == "iStructure"; }
    };

    // --- what a reading found ----------------------------------------------------------------
    std::vector<Record> records;
    /// Section 1 was present: the notebook loads `fml` and `fmlN`.
    bool hasNotebook = false;
    std::vector<std::string> fml; ///< formula ids of section 1
    int fmlN = 0; ///< formula count of section 2 (the id count when unusable)
    // Sections 3 to 6, each with whether it was usable (GCC 12 warns falsely about std::optional
    // of a double at -O2, so these are plain pairs).
    bool hasSTemp = false;
    double sTemp = 0; ///< section 3: room temperature in °C
    bool hasSAtmN = false;
    int sAtmN = 0; ///< section 4: atmosphere preset
    bool hasCSpeed = false;
    double cSpeed = 0; ///< section 5: time speed
    bool hasSExp = false;
    bool sExp = false; ///< section 6: explosions on
    /// Section 7: registry names of the logged vessels (records of this code), written only when
    /// there are any; readers of seven sections pass over it.
    std::vector<std::string> logged;
    int sections = 0; ///< sections the text had
    /// Records, contents entries, formula ids and settings sections that were not usable.
    int skipped = 0;

    /// Reads a code. Never fails: whatever is unusable is left out and counted in `skipped`.
    static cLabCode parse(std::string_view code);
    /// The code's text: every record (by its genre), then the notebook and the settings. Masses
    /// and temperatures are written rounded (iRound); a portion without a finite mass above 0 or
    /// a finite temperature is left out.
    std::string text() const;
    /// The lab settings the code carries (each only when its section was usable) into the domain.
    void applySettings(cDomain& domain) const;
    /// A vessel's contents as the code writes them: every live portion at its depth, then the
    /// portions still waiting to join (a chemical dropped in since the last step, a lab restored
    /// a moment ago) at the place they are queued for. At most kMaxPortions entries, as the
    /// vessel's next step keeps them: a queued portion beyond them joins an entry of its chemical.
    /// Each carries its state where its rounded temperature would read back as another, or, with
    /// `allStates`, always.
    static std::vector<Portion> contentsOf(const cGroup& group, bool allStates = false);
    /// The state a portion of that melting and boiling point (°C) takes at `temp`, as a portion
    /// decides it: at a transition point, the state above it.
    static int stateAt(double temp, double mp, double bp);

    // --- numbers ------------------------------------------------------------------------------
    /// The shortest decimal text that reads back to the same value ("100", "0.004", "1e-07").
    static std::string number(double v);
    /// Reads a whole decimal text (as `number` writes it, or any other decimal) into `out`; false
    /// for anything else, including infinities, not-a-number and values beyond the double range.
    static bool readNumber(std::string_view text, double& out);
    /// Rounded to the nearest hundredth, halves up; a value that would round to 0 stays as it is.
    static double iRound(double v);

    // --- limits on what one code can put on the bench ------------------------------------------
    static constexpr std::size_t kMaxRecords = 256; ///< apparatus per code
    static constexpr std::size_t kMaxVessels = cLimits::kVesselsPerLab; ///< vessels per code
    /// Contents entries per vessel: as many as a vessel holds.
    static constexpr std::size_t kMaxPortions = cLimits::kPortionsPerVessel;
    static constexpr std::size_t kMaxLabPortions = cLimits::kPortionsPerLab; ///< entries per code
    static constexpr double kLeastMass = cLimits::kLeastMass; ///< g; lighter entries are left out
    static constexpr std::size_t kMaxFormulas = 4096; ///< notebook ids
    static constexpr std::size_t kMaxName = 64; ///< characters of a name or id
    static constexpr double kMaxMass = 1e6; ///< g in one portion
    static constexpr double kMaxPos = 1e5; ///< |x|, |y| of a position
    static constexpr int kMaxDepth = 1000; ///< deepest layer depth accepted

    /// The model kind that belongs to a creation kind ("iDevice" -> "cDevice"), "" for none.
    static std::string_view modelKindOf(std::string_view kind);
    /// Whether `type` is a model type the creation kind can carry (vessel types for "iDevice").
    static bool typeFits(std::string_view kind, std::string_view type);

private:
    void readRecord(std::string_view text);
    std::size_t vessels = 0; ///< vessel records read so far
    std::size_t portions = 0; ///< contents entries read so far, in all vessels
    void readSettings(const std::vector<std::string_view>& sec);
};
