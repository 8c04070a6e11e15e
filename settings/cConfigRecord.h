#pragma once
// The settings record "Kolbrin_save40": what the lab's settings screen and the label chooser
// keep between runs. Reading checks every value on its own: a value of the wrong type, a number
// out of its range or a speed that is not offered reads as absent, so whoever applies the record
// keeps its own default for that key and the app starts whatever the record holds.

#include <optional>
#include <string>
#include <utility>
#include <vector>

class iKeyStore;

/// One value read from the record; absent when missing or damaged.
struct cConfigRead {
    // The switches (written together, so "sExp" says whether any were saved).
    std::optional<bool> sExp;
    std::optional<bool> sFml;
    std::optional<bool> sAch;
    std::optional<bool> sSound;

    // The lab setting, only when "sHasAtm" is true.
    bool hasAtm = false;
    /// Gas and share pairs, read up to the shorter list; pairs with an empty gas name or a
    /// share that is not a finite number of at least 0 are left out. Empty: the preset's own.
    std::vector<std::pair<std::string, double>> atm;
    std::optional<int> sAtmN; ///< 1 ... 8
    std::optional<double> sTemp; ///< whole °C within the room's range
    std::optional<double> cSpeed; ///< 0, 0.5, 1, 2 or 4

    // The label choice, only when "iShowLabel" is present.
    std::optional<bool> iShowLabel;
    std::optional<int> LabelType; ///< 0 ... 5

    std::optional<int> iDesk; ///< the desk's look, a page from 1
};

class cConfigRecord {
public:
    static constexpr const char* kStore = "Kolbrin_save40";
    /// The speeds the lab offers.
    static constexpr double kSpeeds[5] = { 0, 0.5, 1, 2, 4 };
    static bool isSpeed(double s);

    static cConfigRead read(const iKeyStore& store);

    /// The switches; "sKid" is kept but never read back.
    static void writeConfig(
        iKeyStore& store, bool sExp, bool sFml, bool sAch, bool sKid, bool sSound);
    /// The lab setting with "sHasAtm" = true; the temperature is kept as a whole number.
    static void writeAtm(iKeyStore& store, const std::vector<std::string>& atm,
        const std::vector<double>& pct, int atmN, double temp, double speed);
    static void writeLabel(iKeyStore& store, bool show, int type);
};
