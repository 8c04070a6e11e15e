// The heat a burner hands to the vessel above it: the flame temperature by the height of the
// ring or on a tripod, for the lamp and the Bunsen burner, the same on every screen and at every
// depth of the bench; and that it heats the vessel's contents every frame.

#include "HeatFixture.h"

#include "settings/Window.h"

namespace {

struct HeatRow {
    const char* name;
    bool tripod; ///< on a tripod, else on a stand's ring at `ring`
    double ring;
    const char* vessel;
    int lamp, bunsen; ///< °C handed over
};

void PrintTo(const HeatRow& r, std::ostream* os)
{
    *os << r.name;
}

/// A place and screen to measure at: the bench's front row on a 1024-wide screen, the same on a
/// screen with factor 1.4, and far back on the bench.
struct Place {
    double width, height, y;
};
constexpr Place kPlaces[] = { { 1024, 768, 644.5 }, { 1280, 800, 644.5 }, { 1024, 768, 430 } };

class HeatLaw : public HeatFixture, public ::testing::WithParamInterface<HeatRow> {
protected:
    ~HeatLaw() override { Window::init(1024, 768); }

    /// What a burner of that type hands a beaker set up as the row says, at that place.
    int handed(const HeatRow& r, int type, const Place& at)
    {
        lab().iClear(2);
        Window::init(at.width, at.height);
        iDevice* beaker = vessel(r.vessel, { 800, 700 });
        iHeater* b = burner(type, { 100, 700 });
        if (r.tripod) {
            iTripod* t = tripod({ 500, at.y });
            b->setPos(t->pos() + QPointF(0, -20));
            b->iTestHit();
            onTop(beaker, t);
        } else {
            iStructure* s = stand({ 500, at.y });
            s->ring()->setHeight(r.ring);
            onBase(b, s);
            inRing(beaker, s);
        }
        b->iDoIgn(true);
        tick();
        EXPECT_EQ(b->leakToObj, beaker) << r.name;
        return b->iHeatDv();
    }
};

TEST_P(HeatLaw, HandsTheFlameTemperatureOfTheTableOnEveryScreenAndRow)
{
    const HeatRow& r = GetParam();
    for (const Place& at : kPlaces) {
        EXPECT_EQ(handed(r, 1, at), r.lamp) << "lamp, screen " << at.width << ", y " << at.y;
        EXPECT_EQ(handed(r, 2, at), r.bunsen) << "burner, screen " << at.width << ", y " << at.y;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HeatLaw,
    ::testing::Values(HeatRow { "RingHighest", false, -340, "Beaker1", 156, 312 },
        HeatRow { "Ring300", false, -300, "Beaker1", 243, 487 },
        HeatRow { "Ring250", false, -250, "Beaker1", 365, 731 },
        HeatRow { "RingAsMade", false, -200, "Beaker1", 465, 929 },
        HeatRow { "RingAtTheHottest", false, -153, "Beaker1", 500, 1000 },
        HeatRow { "RingLowest", false, -130, "Beaker1", 491, 983 },
        // The clamp holds a test tube 73 lower than the ring holds a beaker.
        HeatRow { "TestTubeInTheClampAsMade", false, -200, "TT", 489, 978 },
        HeatRow { "Tripod", true, 0, "Beaker1", 408, 816 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeatFixture, ALitBurnerHeatsTheVesselItHoldsUpAndNothingElse)
{
    iStructure* s = stand({ 400, 640 });
    iHeater* b = burner(2, { 100, 700 });
    onBase(b, s);
    iDevice* flask = vessel("Boiler", { 800, 700 });
    water(flask, 100);
    inRing(flask, s);
    iDevice* loose = vessel("Beaker1", { 700, 700 });
    water(loose, 100);
    iHeater* alone = burner(1, { 600, 700 });
    alone->iDoIgn(true);
    tick(30);
    EXPECT_NEAR(waterTemp(flask), 25, 0.5) << "unlit, it heats nothing";
    b->iDoIgn(true);
    tick(120);
    EXPECT_GT(waterTemp(flask), 35);
    EXPECT_NEAR(waterTemp(loose), 25, 0.5);
    EXPECT_EQ(alone->iHeatDv(), 0) << "a lit burner on its own heats nothing";

    // Taking the flask off the ring stops the heating at once; the next vessel is the target.
    carry(flask, { 250, 60 });
    EXPECT_EQ(b->leakToObj, nullptr);
    EXPECT_EQ(b->iHeatDv(), 0);
    inRing(loose, s);
    EXPECT_EQ(b->leakToObj, loose);
}

} // namespace
