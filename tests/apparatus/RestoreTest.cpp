// A heated bench through the save code: written with the ring's height, read back onto an empty
// bench where everything settles into its holders again and the burners burn on, and the codes
// of older writers and damaged ones.

#include "HeatFixture.h"

namespace {

/// The record of one apparatus in a code ("id3_..._Steel stand1"), "" when it is not there.
std::string recordOf(const std::string& code, const std::string& name)
{
    // The underscore belongs to the search, so that "id4" does not find the record of "id40".
    const std::size_t at = code.find(name + "_");
    if (at == std::string::npos)
        return {};
    // A record ends before its '*'. Without one, find gives npos and substr simply runs to the end
    // of the code.
    return code.substr(at, code.find('*', at) - at);
}

TEST_F(HeatFixture, ARestoredLabRelinksAndHeats)
{
    std::string code;
    {
        // The first lab lives only in this block. The code string is all that leaves it, so
        // nothing below can lean on the old objects.
        HeatHarness before;
        iStructure* s = before.stand({ 400, 650 });
        // A height other than the -200 of a new stand, or a height lost on the way would go
        // unnoticed.
        s->ring()->setHeight(-160);
        iHeater* b = before.burner(2, { 100, 700 });
        before.onBase(b, s);
        iDevice* flask = before.vessel("Boiler", { 800, 700 });
        before.water(flask, 100);
        before.inRing(flask, s);
        b->iDoIgn(true);
        iTripod* t = before.tripod({ 750, 660 });
        iHeater* lamp = before.burner(1, { 750, 635 });
        lamp->iTestHit();
        iDevice* dish = before.vessel("Bowl", { 900, 700 });
        before.onTop(dish, t);
        before.tick(3);
        code = before.lab().iCode();
        EXPECT_EQ(recordOf(code, s->iName),
            s->iName + "_400_650_iStructure_SteelStand_cStructure_-160_Steel stand1");
        // The two underscores enclose an empty field, in the place where the stand's record has
        // its height.
        EXPECT_NE(recordOf(code, t->iName).find("_cTripod__Tripod1"), std::string::npos)
            << "no height for a tripod";
    }
    const int ignites = countAction(ActionType::IGNITE);
    // The result is the number of fields or records that had to be skipped; 0 means the whole code
    // was read.
    EXPECT_EQ(lab().iLoadMain(code), 0);
    tick(2);
    iStructure* s = nullptr;
    iTripod* t = nullptr;
    iHeater *bunsen = nullptr, *lamp = nullptr;
    iDevice *flask = nullptr, *dish = nullptr;
    // The objects are found again by type. Two burners and two vessels are on the bench, so these
    // are told apart by iHeaterType and by iType.
    for (const auto& e : lab().entries()) {
        if (auto* x = qobject_cast<iStructure*>(e.data()))
            s = x;
        if (auto* x = qobject_cast<iTripod*>(e.data()))
            t = x;
        if (auto* x = qobject_cast<iHeater*>(e.data()))
            (x->iHeaterType == 2 ? bunsen : lamp) = x;
        if (auto* x = qobject_cast<iDevice*>(e.data()))
            (x->iType == "Boiler" ? flask : dish) = x;
    }
    ASSERT_TRUE(s && t && bunsen && lamp && flask && dish);
    EXPECT_DOUBLE_EQ(s->ring()->height(), -160);
    EXPECT_TRUE(bunsen->iIsIgn);
    EXPECT_FALSE(lamp->iIsIgn);
    EXPECT_EQ(countAction(ActionType::IGNITE), ignites) << "lit quietly";
    EXPECT_EQ(s->held(0), bunsen);
    EXPECT_EQ(s->held(1), flask);
    EXPECT_EQ(t->held(0), lamp);
    EXPECT_EQ(t->held(1), dish);
    EXPECT_EQ(t->look(), 2);
    EXPECT_EQ(bunsen->leakToObj, flask);
    // One line for each thing that settled into a holder: burner, flask, lamp and dish. Relinking
    // is reported, unlike the relighting.
    EXPECT_EQ(countAction(ActionType::PUT), 4);
    // The flask was already being heated before it was saved and has had two steps since, so the
    // rise is measured from here and not from 25.
    const double t0 = waterTemp(flask);
    tick(60);
    EXPECT_GT(waterTemp(flask), t0 + 3) << "and it heats again";
    // Written again, it is the same lab.
    EXPECT_EQ(recordOf(lab().iCode(), s->iName), recordOf(code, s->iName));
}

struct HeightRow {
    const char* name;
    // Counted from 0: name, x, y, three type names, then the height.
    const char* field; ///< field 6 of the stand's record
    double height; ///< where the ring comes back
    int skipped;
};

// GoogleTest calls this to print a row in its messages; without it the row would appear as raw
// bytes.
void PrintTo(const HeightRow& r, std::ostream* os)
{
    *os << r.name;
}

class RingHeights : public HeatFixture, public ::testing::WithParamInterface<HeightRow> { };

TEST_P(RingHeights, ComeBackOrStartWhereANewStandHasThem)
{
    const HeightRow& r = GetParam();
    const std::string code = std::string("id40_400_650_iStructure_SteelStand_cStructure_") + r.field
        + "_Steel stand1*$$0$25$1$1$1";
    // An unreadable height counts as one skipped, but the stand itself still comes back, with its
    // ring at -200. One beyond the rod is held to -340 and counts as read.
    EXPECT_EQ(lab().iLoadMain(code), r.skipped);
    auto* s = qobject_cast<iStructure*>(lab().iBox("id40"));
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(s->ring()->height(), r.height);
}

INSTANTIATE_TEST_SUITE_P(Codes, RingHeights,
    ::testing::Values(HeightRow { "Stored", "-250", -250, 0 },
        HeightRow { "OlderWriterLeftItEmpty", "", -200, 0 },
        HeightRow { "BeyondTheRodIsHeldToIt", "-900", -340, 0 },
        HeightRow { "NotANumber", "high", -200, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeatFixture, ARestoredBurnerWithNoSupportUnderItStandsFree)
{
    // The burner was saved lit, but the only stand is 400 to its right, too far for it to settle
    // on the base.
    EXPECT_EQ(lab().iLoadMain("id7_300_700_iHeater2_Heater_cHeater_true__Bunsen burner1*"
                              "id8_700_650_iStructure_SteelStand_cStructure_-200_Steel stand1*"
                              "$$0$25$1$1$1"),
        0);
    auto* b = qobject_cast<iHeater*>(lab().iBox("id7"));
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->iIsIgn);
    EXPECT_EQ(b->iLink, nullptr);
    // Lit and yet handing over 0: without a support there is no vessel above it to heat.
    EXPECT_EQ(b->iHeatDv(), 0);
    EXPECT_EQ(countAction(ActionType::PUT), 0);
}

} // namespace
