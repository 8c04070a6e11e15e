// Vessel model: air refill and overflow, lids, tubes and transfers, the burner, cooling and the
// explosion mark.

#include "support/LabFixture.h"

#include <cmath>

namespace {

class VesselFixture : public LabFixture {
protected:
    // Sums the stack alone. Gas still waiting in the queue is left out, so step the simulation
    // before calling this.
    double gasVolume(const cDevice& v)
    {
        double s = 0;
        for (const auto& p : v.cMt->cStack)
            if (p->cState == 3)
                s += p->cVol;
        return s;
    }
};

struct AirCase {
    const char* name;
    int preset;
    const char* type;
    double air; ///< mL of gas once the vessel has settled
    // Compared with the size of the whole stack, which works because these vessels hold nothing
    // but air.
    std::size_t gases;
};

void PrintTo(const AirCase& c, std::ostream* os)
{
    *os << c.name;
}

class Air : public VesselFixture, public ::testing::WithParamInterface<AirCase> { };

TEST_P(Air, NewVesselFillsWithTheRoomsGases)
{
    domain.setAtmosphere(GetParam().preset);
    auto v = makeVessel(GetParam().type);
    simulate(3);
    EXPECT_NEAR(gasVolume(*v), GetParam().air, 1e-9);
    EXPECT_EQ(v->cMt->cStack.size(), GetParam().gases);
    if (GetParam().preset == 4) {
        const double o2 = find(*v, "O2")->cVol;
        const double n2 = find(*v, "N2")->cVol;
        // Checks the mixture as well as the total: nitrogen to oxygen by volume is 0.78 / 0.2 =
        // 3.9.
        EXPECT_NEAR(n2 / o2, 0.78 / 0.2, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Presets, Air,
    ::testing::Values(AirCase { "PureOxygenBeaker", 1, "Beaker1", 250, 1 },
        AirCase { "NaturalAirBeaker", 4, "Beaker1", 250 * 0.989425, 6 },
        AirCase { "WatchGlassKeepsThirty", 1, "Watch", 32, 1 },
        AirCase { "Dropper", 1, "Dropper", 5, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

struct RoomCase {
    const char* name;
    int preset;
    double room; ///< °C
};

void PrintTo(const RoomCase& c, std::ostream* os)
{
    *os << c.name;
}

class Room : public VesselFixture, public ::testing::WithParamInterface<RoomCase> { };

TEST_P(Room, AirStaysAGasThatFillsTheHeadspace)
{
    // Below the boiling point of a gas of the room, the air once came in as its solid or liquid:
    // a closed beaker of water then held 200 g of solid oxygen.
    domain.setAtmosphere(GetParam().preset);
    // Has to come before makeVessel, because a vessel takes over the room temperature at the
    // moment it is made.
    domain.sTemp = GetParam().room;
    auto v = makeVessel("Beaker1");
    add(*v, "H2O", 100, GetParam().room);
    simulate(5);
    // The lid goes on after five open ticks, when the water has already pushed its share of the
    // air out; the 600 ticks that follow run closed.
    v->cLid = true;
    simulate(600);
    for (const auto& p : v->cMt->cStack)
        EXPECT_TRUE(p->cName == "H2O" || p->cState == 3) << p->cKey << " in state " << p->cState;
    const double water = find(*v, "H2O")->cVol;
    // The margin of 10 mL matches the band of 240 to 260 mL in which a beaker neither takes in nor
    // lets out gas.
    EXPECT_NEAR(gasVolume(*v), 250 - water, 10);
    // With 100 g of water this leaves less than 1 g for the headspace, far too little for air that
    // has condensed or frozen.
    EXPECT_LT(totalMass(*v), 101);
}

INSTANTIATE_TEST_SUITE_P(Rooms, Room,
    ::testing::Values(RoomCase { "OxygenAtAbsoluteZero", 1, -273 },
        RoomCase { "BasicAirBelowDryIce", 3, -90 },
        RoomCase { "ChlorineBelowItsBoilingPoint", 6, -90 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VesselFixture, WaterPushesGasOverTheRimAndNoAirComesWhileWithinTolerance)
{
    auto v = makeVessel("Beaker1");
    simulate(1);
    ASSERT_NEAR(gasVolume(*v), 250, 1e-9);
    add(*v, "H2O", 100, 25);
    simulate(1);
    EXPECT_NEAR(gasVolume(*v), 150, 1e-9); // q = 100 / 250 of the gas went
    EXPECT_NEAR(v->cMt->cTotalVol, 250, 1e-9);
    // Within 240 ... 260 mL nothing is added or taken.
    find(*v, "O2")->flowVol(8);
    simulate(3);
    // 250 - 8 = 242 mL is still inside the band, so the gap stays open through all three ticks.
    EXPECT_NEAR(v->cMt->cTotalVol, 242, 1e-9);
}

// The dish drops to 32 - 5 = 27 mL and is filled up again, while the dropper stays at 5 - 3 = 2
// mL.
TEST_F(VesselFixture, OpenDishRefillsBelowThirtyTwoAndTheDropperNever)
{
    auto dish = makeVessel("Watch");
    auto dropper = makeVessel("Dropper");
    simulate(1);
    find(*dish, "O2")->flowVol(5);
    find(*dropper, "O2")->flowVol(3);
    simulate(2);
    EXPECT_NEAR(dish->cMt->cTotalVol, 32, 1e-9);
    EXPECT_NEAR(dropper->cMt->cTotalVol, 2, 1e-9);
}

TEST_F(VesselFixture, LiddedBeakerKeepsTheGasItMakes)
{
    auto v = makeVessel("Beaker1");
    v->cLid = true;
    add(*v, "H2O", 50, 25);
    add(*v, "Zn", 5, 25);
    add(*v, "HCl", 5, 25);
    simulate(200);
    // More than 300 mL is well past the 260 mL at which an open beaker would let gas go, so the
    // lid must be what holds it.
    EXPECT_GT(v->cMt->cTotalVol, 300);
    v->cLid = false;
    simulate(2);
    EXPECT_NEAR(v->cMt->cTotalVol, 250, 1e-6);
}

TEST_F(VesselFixture, TubeCarriesGasAndItsHeatIntoTheLinkedVessel)
{
    auto a = makeVessel("Boiler");
    auto b = makeVessel("Boiler");
    simulate(1);
    auto hot = find(*b, "O2");
    hot->cTemp = 200;
    a->cLink(b);
    b->cLink(a);
    const double before = massOf(*a, "O2") + massOf(*b, "O2") + 0.5;
    add(*a, "O2", 0.5, 25); // 350 mL more than the flask holds
    simulate(1);
    // All the flask cannot hold is pushed through at once.
    EXPECT_GT(massOf(*b, "O2"), 0.7);
    EXPECT_LT(hot->cTemp, 200); // cooler gas arriving cools the receiver
    EXPECT_GT(hot->cTemp, 25);
    EXPECT_NEAR(massOf(*a, "O2") + massOf(*b, "O2"), before, 1e-12);
}

TEST_F(VesselFixture, AVesselOfNothingButGasCoolsToTheRoomWithItsGlass)
{
    // Its gas was the deepest layer, and the deepest layer gives no heat to the room: hot gas in
    // a closed flask stayed hot for ever.
    auto v = makeVessel("Boiler");
    v->cLid = true;
    simulate(1);
    auto gas = find(*v, "O2");
    ASSERT_TRUE(gas);
    gas->cTemp = 200;
    simulate(1);
    EXPECT_GT(gas->cTemp, 150); // the glass cools with it: over seconds, not at once
    simulate(6000);
    EXPECT_NEAR(gas->cTemp, 25, 0.5);
}

TEST_F(VesselFixture, TheReceiverLetsOutWhatItCannotHoldAndSendsNothingBack)
{
    auto a = makeVessel("Boiler");
    auto b = makeVessel("Boiler");
    simulate(1);
    a->cLink(b);
    b->cLink(a);
    add(*a, "O2", 0.5, 25); // 350 mL more than the flask holds
    simulate(4);
    const double held = b->cMt->cTotalVol;
    for (int t = 0; t < 30; ++t) {
        add(*a, "H2", 0.0002, 25); // the flask goes on making gas, 2.4 mL a tick
        simulate(1);
        ASSERT_LE(a->cMt->cTotalVol, a->cVol + 2 * a->cAppx) << t;
        ASSERT_LE(b->cMt->cTotalVol, b->cVol + 2 * b->cAppx) << t;
        ASSERT_GE(b->cMt->cTotalVol, held - b->cAppx) << t;
    }
    EXPECT_GT(massOf(*b, "H2"), 0) << "what the flask makes reaches the receiver";
}

TEST_F(VesselFixture, SteamThroughATubeJoinsTheWaterWithTheMassThatLeft)
{
    auto a = makeVessel("Boiler");
    auto b = makeVessel("Boiler");
    add(*b, "H2O", 50, 25);
    simulate(2);
    a->cLink(b);
    b->cLink(a);
    add(*a, "H2O", 0.4, 150); // steam, ~670 mL
    simulate(1);
    const double steam = massOf(*a, "H2O");
    const double water = find(*b, "H2O", 2)->cMass;
    simulate(1);
    const double moved = steam - massOf(*a, "H2O");
    EXPECT_GT(moved, 0);
    EXPECT_NEAR(find(*b, "H2O", 2)->cMass, water + moved, 1e-12);
    EXPECT_TRUE(find(*b, "H2O", 2)->cBubbleD) << "what comes through the tube bubbles up";
}

TEST_F(VesselFixture, TwoTubesNeverCreateMatter)
{
    auto a = makeVessel("Boiler");
    auto b = makeVessel("Boiler2");
    auto c = makeVessel("TT");
    simulate(1);
    for (auto& other : { b, c }) {
        a->cLink(other);
        other->cLink(a);
    }
    add(*a, "O2", 1.0, 25);
    simulate(1);
    // The two receivers let out what they cannot hold, so the total may only fall.
    double total = massOf(*a, "O2") + massOf(*b, "O2") + massOf(*c, "O2");
    for (int t = 0; t < 200; ++t) {
        simulate(1);
        for (const auto& v : { a, b, c })
            for (const auto& p : v->cMt->cStack)
                ASSERT_GE(p->cMass, 0);
        const double now = massOf(*a, "O2") + massOf(*b, "O2") + massOf(*c, "O2");
        ASSERT_LE(now, total + 1e-12) << t;
        total = now;
    }
    for (const auto& v : { a, b, c })
        EXPECT_LE(v->cMt->cTotalVol, v->cVol + v->cAppx);
}

TEST_F(VesselFixture, RemovingTheFirstLinkMovesTheSecondToIndexZero)
{
    auto a = makeVessel("Boiler");
    auto b = makeVessel("Boiler");
    auto c = makeVessel("Boiler");
    // cLink returns the index of the new link in cLinkTo, and that index is what cDisLink(int)
    // takes. It holds only until an earlier link is removed.
    EXPECT_EQ(a->cLink(b), 0);
    EXPECT_EQ(a->cLink(c), 1);
    a->cDisLink(0);
    ASSERT_EQ(a->cLinkTo.size(), 1u);
    // The entries don't own the vessels; lock() finds c because the local pointer keeps it alive.
    EXPECT_EQ(a->cLinkTo[0].lock(), c);
    EXPECT_TRUE(a->cHasLink(*c));
    EXPECT_FALSE(a->cHasLink(*b));
    a->cDisLink(*c);
    EXPECT_TRUE(a->cLinkTo.empty());
}

TEST_F(VesselFixture, BurnerHeatsTheDeepestLayerMostAndLayersAboveLess)
{
    auto v = makeVessel("Beaker1");
    auto oil = add(*v, "C8H18", 20, 25);
    auto water = add(*v, "H2O", 50, 25);
    simulate(3);
    auto air = find(*v, "O2");
    // Read before the burner is applied, because the expected heating depends on the gap between
    // the target and these temperatures.
    const double tw = water->cTemp, to = oil->cTemp, ta = air->cTemp;
    v->cHeat(500);
    // A 500 °C flame drives the bottom toward where flame and room balance: 25 + 0.7 x 475.
    const double bottom = 357.5;
    // cHeat fills cEva at once, with no tick needed. The layers aim at 1, 0.8 and 0.4 of the
    // bottom value, that is 357.5, 286 and 143 °C, and gas takes ten times the rate. From 25 °C
    // that gives 33.25 for the water, 26.1 for the oil and 118 for the air.
    EXPECT_NEAR(water->cEva, 0.1 * (bottom - tw), 1e-9);
    EXPECT_NEAR(oil->cEva, 0.1 * (0.8 * bottom - to), 1e-9);
    EXPECT_NEAR(air->cEva, 10 * 0.1 * (0.4 * bottom - ta), 1e-9);
}

TEST_F(VesselFixture, AHeatedVesselSettlesBelowTheFlameWhereTheGlassHolds)
{
    // A Bunsen burner under a clamped test tube hands it 978 °C; the tube gives way above 900.
    auto tube = makeVessel("TT");
    auto solid = add(*tube, "CaCO3", 2, 25);
    // The burner acts once per call, so it is applied again before each tick; 6000 of them leave
    // time to reach the balance.
    for (int t = 0; t < 6000; ++t) {
        tube->cHeat(978);
        simulate(1);
    }
    // Where flame and room balance, 692 °C, a little less for the air above taking its share.
    EXPECT_NEAR(solid->cTemp, 25 + 0.7 * (978 - 25), 10);
    EXPECT_FALSE(tube->cMt->cIsExp);
}

TEST_F(VesselFixture, ContentsCoolTowardTheTemperatureTheVesselWasMadeAt)
{
    auto old = makeVessel("Beaker1");
    // Changed between the two vessels: the older one must keep its 25 °C and only the newer one
    // start from 40.
    domain.sTemp = 40;
    auto fresh = makeVessel("Beaker1");
    EXPECT_DOUBLE_EQ(old->cTemp, 25);
    EXPECT_DOUBLE_EQ(fresh->cTemp, 40);
    auto oil = add(*old, "C8H18", 5, 80);
    add(*old, "H2O", 50, 25);
    simulate(3000);
    // 25 and not 40: the contents follow their vessel's own temperature, even though the room is
    // warmer by now.
    EXPECT_NEAR(oil->cTemp, 25, 0.5);
}

TEST_F(VesselFixture, OverheatedContentsStayMarkedForExplosion)
{
    auto v = makeVessel("TT");
    // 950 °C lies above the 900 at which this tube gives way.
    add(*v, "Zn", 1, 950);
    simulate(2);
    EXPECT_TRUE(v->cMt->cIsExp);
    v->cMt->cIsExp = false; // the view acted on it
    v->cMt->cClear();
    add(*v, "Zn", 1, 25);
    simulate(2);
    // The zinc is now at 25 °C and the flag was reset by hand, yet the mark returns. Neither
    // resetting cIsExp nor cClear undoes the overheating.
    EXPECT_TRUE(v->cMt->cIsExp);
}

TEST_F(VesselFixture, DeadVesselStopsItsContents)
{
    auto v = makeVessel("Beaker1");
    auto water = add(*v, "H2O", 50, 60);
    simulate(1);
    v->cLife = false;
    // One tick for the vessel's death to reach its contents; the reference temperature is read
    // only after it.
    simulate(1);
    const double t = water->cTemp;
    simulate(10);
    EXPECT_FALSE(v->cMt->cLife);
    // Water near 60 °C in a room at 25 would go on cooling through ten ticks, so an unchanged
    // value shows that the contents are no longer stepped.
    EXPECT_DOUBLE_EQ(water->cTemp, t);
}

} // namespace
