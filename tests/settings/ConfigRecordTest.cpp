/*
 * Checks that the settings record written to a key store reads back as it was, and that reading
 * copes with a store that is empty, damaged or uneven. A test opens the store in memory, fills it
 * through the three write calls or key by key, and reads the whole record back in one go. A
 * damaged value must cost its own key only, except that the gas names and their shares are read as
 * pairs and fall together. Tests share no state, since each has its own cMemoryStore.
 */
#include "platform/cMemoryStore.h"
#include "settings/cConfigRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Pairs = std::vector<std::pair<std::string, double>>;

// The optional fields count here by presence, so even a stored false in sExp or sSound would fail
// this.
TEST(ConfigRecord, AnEmptyRecordHoldsNothing)
{
    cMemoryStore stores;
    const cConfigRead r = cConfigRecord::read(stores.open(cConfigRecord::kStore));
    EXPECT_FALSE(r.sExp || r.sFml || r.sAch || r.sSound || r.hasAtm || r.sAtmN || r.sTemp
        || r.cSpeed || r.iShowLabel || r.LabelType || r.iDesk);
}

TEST(ConfigRecord, WhatIsWrittenReadsBackWithOneFlushPerWrite)
{
    cMemoryStore stores;
    iKeyStore& s = stores.open(cConfigRecord::kStore);
    cConfigRecord::writeConfig(s, false, true, false, true, false);
    cConfigRecord::writeAtm(s, { "O2", "N2", "Ar" }, { 0.2, 0.78, 0.009 }, 4, 79.6, 2);
    cConfigRecord::writeLabel(s, true, 4);
    EXPECT_EQ(stores.find(cConfigRecord::kStore)->flushes(), 3);
    const cConfigRead r = cConfigRecord::read(s);
    // Comparing the optional itself with false also fails when the key is absent, so a lost false
    // cannot pass for a stored one.
    EXPECT_EQ(r.sExp, false);
    EXPECT_EQ(r.sFml, true);
    EXPECT_EQ(r.sAch, false);
    EXPECT_EQ(r.sSound, false);
    EXPECT_TRUE(r.hasAtm);
    EXPECT_EQ(r.atm, (Pairs { { "O2", 0.2 }, { "N2", 0.78 }, { "Ar", 0.009 } }));
    EXPECT_EQ(r.sAtmN, 4);
    // 79.6 comes back as 80, so the fraction is rounded and not cut off, which would give 79.
    EXPECT_EQ(r.sTemp, 80) << "kept as a whole number";
    EXPECT_EQ(r.cSpeed, 2);
    EXPECT_EQ(r.iShowLabel, true);
    EXPECT_EQ(r.LabelType, 4);
}

/// One damaged key in an otherwise good record: that key reads as absent, the others stand.
struct Damage {
    const char* name;
    const char* key;
    cValue value;
    bool atmKept; ///< the gas pairs still read
};
// GoogleTest finds this by the argument's type and prints the case's name in a failure instead of
// its raw bytes.
void PrintTo(const Damage& d, std::ostream* os)
{
    *os << d.name;
}
class DamagedKey : public testing::TestWithParam<Damage> { };

TEST_P(DamagedKey, ReadsAsAbsentAndLeavesTheOthers)
{
    cMemoryStore stores;
    iKeyStore& s = stores.open(cConfigRecord::kStore);
    cConfigRecord::writeConfig(s, false, false, false, false, false);
    cConfigRecord::writeAtm(s, { "H2" }, { 1 }, 5, 80, 2);
    cConfigRecord::writeLabel(s, true, 4);
    // Set after the three writes, so that the bad value replaces a good one and the other keys
    // stay valid.
    s.set(GetParam().key, GetParam().value);
    const cConfigRead r = cConfigRecord::read(s);
    const std::string k = GetParam().key;
    // Present must be true for all keys but the damaged one. With "sAtm" or "sAtmPct" damaged none
    // of the six names matches, so all six must still be there.
    auto expect = [&](const char* key, bool present) { EXPECT_EQ(present, k != key) << key; };
    expect("sExp", r.sExp.has_value());
    expect("sSound", r.sSound.has_value());
    expect("sAtmN", r.sAtmN.has_value());
    expect("sTemp", r.sTemp.has_value());
    expect("cSpeed", r.cSpeed.has_value());
    expect("LabelType", r.LabelType.has_value());
    EXPECT_TRUE(r.hasAtm);
    EXPECT_EQ(!r.atm.empty(), GetParam().atmKept);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The record holds a single gas, so one bad share such as -0.5 leaves no pair at all and atmKept
// is false. hasAtm stays true even then.
INSTANTIATE_TEST_SUITE_P(Keys, DamagedKey,
    testing::Values(Damage { "ExpAsText", "sExp", cValue("yes"), true },
        Damage { "SoundAsNumber", "sSound", cValue(1), true },
        Damage { "PresetZero", "sAtmN", cValue(0), true },
        Damage { "PresetNine", "sAtmN", cValue(9), true },
        Damage { "PresetHalf", "sAtmN", cValue(2.5), true },
        Damage { "TempTooCold", "sTemp", cValue(-91), true },
        Damage { "TempTooHot", "sTemp", cValue(250), true },
        Damage { "TempNaN", "sTemp", cValue(kNaN), true },
        Damage { "TempInfinite", "sTemp", cValue(kInf), true },
        Damage { "TempAsText", "sTemp", cValue("80"), true },
        Damage { "SpeedThree", "cSpeed", cValue(3), true },
        Damage { "SpeedNegative", "cSpeed", cValue(-1), true },
        Damage { "LabelSix", "LabelType", cValue(6), true },
        Damage { "GasesNotAList", "sAtm", cValue("H2"), false },
        Damage { "SharesEmpty", "sAtmPct", cValue(cValue::List {}), false },
        Damage { "ShareNegative", "sAtmPct", cValue(cValue::List { cValue(-0.5) }), false },
        Damage { "ShareNaN", "sAtmPct", cValue(cValue::List { cValue(kNaN) }), false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConfigRecord, UnequalListsGivePairsUpToTheShorter)
{
    cMemoryStore stores;
    iKeyStore& s = stores.open(cConfigRecord::kStore);
    // CO2 has no third share and drops out; in the next write the shares 0.78 and 0.1 have no gas.
    cConfigRecord::writeAtm(s, { "O2", "N2", "CO2" }, { 0.21, 0.78 }, 3, 25, 1);
    EXPECT_EQ(cConfigRecord::read(s).atm, (Pairs { { "O2", 0.21 }, { "N2", 0.78 } }));
    cConfigRecord::writeAtm(s, { "O2" }, { 0.21, 0.78, 0.1 }, 3, 25, 1);
    EXPECT_EQ(cConfigRecord::read(s).atm, (Pairs { { "O2", 0.21 } }));
    // A pair without a usable gas is left out, the rest stand.
    s.set("sAtm", cValue(cValue::List { cValue(""), cValue("N2") }));
    s.set("sAtmPct", cValue(cValue::List { cValue(0.5), cValue(0.5) }));
    EXPECT_EQ(cConfigRecord::read(s).atm, (Pairs { { "N2", 0.5 } }));
}

TEST(ConfigRecord, TheLabSettingNeedsItsFlag)
{
    cMemoryStore stores;
    iKeyStore& s = stores.open(cConfigRecord::kStore);
    cConfigRecord::writeAtm(s, { "H2" }, { 1 }, 5, 80, 2);
    // The gases, preset and temperature from the write above stay stored throughout, so only the
    // flag can hide them. The number 1 does not count as true, and the null value stands for a
    // missing key.
    for (cValue flag : { cValue(false), cValue(1), cValue() }) {
        if (flag.isNull())
            s.remove("sHasAtm");
        else
            s.set("sHasAtm", flag);
        const cConfigRead r = cConfigRecord::read(s);
        EXPECT_FALSE(r.hasAtm || r.sTemp || r.sAtmN || !r.atm.empty());
    }
}

} // namespace
