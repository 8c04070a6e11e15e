// The dropper, worked by the calls its tool makes (iStart, iStop, isSucked, iAction) and by the
// tool's finger: the squeeze frames from the finger's height, suck and release of a dose per
// layer with their report lines and the drip, the temperature of what meets, a dose that boils,
// and a dropper that no reset or save touches.

#include "TubeFixture.h"

#include "apparatus/iDropper.h"
#include "core/cGroup.h"
#include "core/cMatter.h"
#include "core/cTransfer.h"

namespace {

class DropperHarness : public TubeHarness {
public:
    iDropper* dropper() { return qobject_cast<iDropper*>(pan().iDr.data()); }

    /// The tool's finger, down on a bare bit of the bench.
    static constexpr int kFinger = 5;

    /// Parks the dropper over the vessel where the tool puts it, with the tool's finger down.
    iDropper* park(iDevice* v)
    {
        iDropper* d = dropper();
        d->setVisible(true);
        d->setPos(v->x() + 40, v->y() - 150);
        if (!lab().pointer().isDown(kFinger)) {
            touchPress(kFinger, { 150, 740 });
            tick();
        }
        d->iStart(v, kFinger);
        return d;
    }
    /// The finger at `dy` below the dropper's origin.
    void squeeze(double dy, int id = kFinger)
    {
        touchMove(id, { 150, dropper()->scenePos().y() + dy });
    }
    /// A full squeeze and let go: the dose goes in, and the bulb comes to rest full.
    void suck(iDevice* v)
    {
        park(v);
        squeeze(-80);
        tick(6);
    }
    void release(iDevice* v)
    {
        park(v);
        squeeze(50);
        tick(8);
    }

    static double massIn(const cGroup& g, const std::string& id, int state = 0)
    {
        double m = 0;
        auto count = [&](const std::shared_ptr<cMatter>& p) {
            if (p && p->cLife && p->cName == id && (state == 0 || p->cState == state))
                m += p->cMass;
        };
        for (const auto& p : g.cStack)
            count(p);
        for (const auto& [pos, p] : g.cAddSubList)
            count(p);
        return m;
    }
    double inDropper(const std::string& id, int state = 0)
    {
        return massIn(*dropper()->device()->cMt, id, state);
    }
    static double in(iDevice* v, const std::string& id, int state = 0)
    {
        return massIn(*v->group(), id, state);
    }
    iDevice* vesselWith(std::initializer_list<std::pair<const char*, double>> contents, QPointF at,
        double temp = 25)
    {
        iDevice* v = placeVessel("Beaker1", at);
        for (const auto& [id, mass] : contents)
            cTransfer::add(*v->device(), id, mass, temp);
        tick(3);
        return v;
    }
};

class DropperFixture : public ::testing::Test, public DropperHarness { };

// --- the squeeze --------------------------------------------------------------------------------

struct SqueezeRow {
    const char* name;
    bool holding; ///< holds a dose before the move
    int frame; ///< squeeze frame before the move
    double dy; ///< the finger's height below the dropper's origin
    int shows; ///< frame after the move
    bool sucked; ///< isSucked after it
};

void PrintTo(const SqueezeRow& r, std::ostream* os)
{
    *os << r.name;
}

class Squeeze : public DropperFixture, public ::testing::WithParamInterface<SqueezeRow> { };

TEST_P(Squeeze, TheFingersHeightPicksTheFrame)
{
    const SqueezeRow& r = GetParam();
    iDevice* v = vesselWith({ { "H2O", 50 } }, { 400, 640 });
    iDropper* d = park(v);
    d->isSucked = r.holding;
    d->iAction->gotoAndStop(r.frame);
    const int sucks = countAction(ActionType::SUCK);
    squeeze(r.dy);
    EXPECT_EQ(d->iAction->currentFrame(), r.shows);
    EXPECT_EQ(d->isSucked, r.sucked);
    EXPECT_EQ(countAction(ActionType::SUCK) - sucks, !r.holding && r.sucked ? 1 : 0);
}

// Empty: a = (30 - dy) / 8 rounded, halves up; above 12 it sucks. Holding: a = (dy + 40) / 7;
// above 11 it releases.
INSTANTIATE_TEST_SUITE_P(Rows, Squeeze,
    ::testing::Values(SqueezeRow { "EmptyAtRest", false, 1, 30, 1, false },
        SqueezeRow { "EmptyBelowShowsTheFirstFrame", false, 5, 200, 1, false },
        SqueezeRow { "EmptyHalfWay", false, 1, -10, 5, false },
        SqueezeRow { "EmptyAHalfRoundsUp", false, 1, -62, 12, false },
        SqueezeRow { "EmptyMostSqueezed", false, 1, -66, 12, false },
        SqueezeRow { "EmptySeventyAboveSucks", false, 12, -70, iDropper::kSuck, true },
        SqueezeRow { "HoldingAtRest", true, 17, -40, 17, true },
        SqueezeRow { "HoldingHigherStaysAtRest", true, 20, -200, 17, true },
        SqueezeRow { "HoldingHalfWay", true, 17, -5, 22, true },
        SqueezeRow { "HoldingMostPressed", true, 17, 37, 28, true },
        SqueezeRow { "HoldingFortyAndAHalfBelowReleases", true, 28, 40.5, iDropper::kLeak, false },
        // An animation still running takes no move.
        SqueezeRow { "WhileTheSuckPlays", true, 14, 60, 14, true },
        SqueezeRow { "WhileTheReleasePlays", false, 30, -100, 30, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DropperFixture, OnlyTheToolsFingerSqueezesAndOnlyWhileParked)
{
    iDevice* v = vesselWith({ { "H2O", 50 } }, { 400, 640 });
    iDropper* d = park(v);
    touchPress(2, { 900, 740 });
    squeeze(-80, 2);
    EXPECT_EQ(d->iAction->currentFrame(), 1);
    EXPECT_FALSE(d->isSucked);
    d->iStop();
    squeeze(-80);
    EXPECT_FALSE(d->isSucked);
    EXPECT_EQ(countAction(ActionType::SUCK), 0);
}

// --- suck and release ---------------------------------------------------------------------------

TEST_F(DropperFixture, OilOverWaterGivesFiveMillilitresOfEachInAndOut)
{
    iDevice* a = vesselWith({ { "H2O", 100 }, { "C8H18", 14 } }, { 300, 640 });
    iDevice* b = placeVessel("Beaker1", { 700, 640 });
    tick(3);
    suck(a);
    EXPECT_TRUE(dropper()->isSucked);
    EXPECT_EQ(dropper()->iAction->currentFrame(), iDropper::kHolding);
    EXPECT_EQ(dropper()->Ball->currentFrame(), 1);
    EXPECT_NEAR(inDropper("H2O", 2), 5, 1e-9);
    EXPECT_NEAR(inDropper("C8H18", 2), 3.5, 1e-9);
    EXPECT_NEAR(in(a, "C8H18") + inDropper("C8H18"), 14, 1e-9);
    EXPECT_EQ(countAction(ActionType::SUCK), 1);
    EXPECT_EQ(lastAction(ActionType::SUCK)->a.text(), a->iBase::iUID);
    EXPECT_TRUE(pan().Ams->isVisible()); // the readout follows the beaker's volume
    EXPECT_EQ(sound.count("mDrip"), 0);

    release(b);
    EXPECT_FALSE(dropper()->isSucked);
    EXPECT_EQ(dropper()->iAction->currentFrame(), 1);
    EXPECT_EQ(dropper()->Ball->currentFrame(), 2);
    EXPECT_NEAR(in(b, "H2O"), 5, 1e-9);
    EXPECT_NEAR(in(b, "C8H18"), 3.5, 1e-9);
    EXPECT_NEAR(inDropper("C8H18") + inDropper("H2O", 2), 0, 1e-9);
    EXPECT_EQ(countAction(ActionType::LEAK), 1);
    EXPECT_EQ(lastAction(ActionType::LEAK)->a.text(), b->iBase::iUID);
    EXPECT_EQ(sound.count("mDrip"), 1);
}

TEST_F(DropperFixture, ALayerOfTwoMillilitresGivesWhatItHolds)
{
    iDevice* a = vesselWith({ { "H2O", 100 }, { "C8H18", 1.4 } }, { 300, 640 });
    const double water = in(a, "H2O") + inDropper("H2O");
    suck(a);
    EXPECT_NEAR(inDropper("C8H18"), 1.4, 1e-9);
    EXPECT_NEAR(in(a, "C8H18"), 0, 1e-9);
    EXPECT_NEAR(inDropper("H2O", 2), 5, 1e-9);
    tick(5);
    EXPECT_NEAR(in(a, "H2O") + inDropper("H2O"), water, 1e-6);
}

TEST_F(DropperFixture, ADoseMeetsItsOwnChemicalAtTheWeightedMean)
{
    // 5 g at 20 °C into 50 g at 80 °C: 55 g at 74.55 °C (the receiver cools).
    domain().sTemp = 20;
    iDevice* cold = vesselWith({ { "H2O", 100 } }, { 300, 640 }, 20);
    iDevice* hot = vesselWith({ { "H2O", 50 } }, { 700, 640 }, 80);
    suck(cold);
    cMatter* dose = nullptr;
    for (const auto& p : dropper()->device()->cMt->cStack)
        if (p->cName == "H2O" && p->cState == 2)
            dose = p.get();
    ASSERT_NE(dose, nullptr);
    cMatter* water = hot->group()->cGetWater();
    ASSERT_NE(water, nullptr);
    const double m1 = water->cMass, t1 = water->cTemp, t2 = dose->cTemp;
    park(hot);
    squeeze(50);
    EXPECT_NEAR(water->cMass, m1 + 5, 1e-9);
    EXPECT_NEAR(water->cTemp, (m1 * t1 + 5 * t2) / (m1 + 5), 1e-9);
    EXPECT_NEAR(water->cTemp, 74.55, 0.3);
}

TEST_F(DropperFixture, ADoseThatBoilsInTheDropperStaysThere)
{
    iDevice* a = vesselWith({ { "H2O", 100 } }, { 300, 640 });
    iDevice* b = vesselWith({ { "H2O", 20 } }, { 700, 640 });
    suck(a);
    const double dose = inDropper("H2O");
    // Heated in the dropper until the water is steam (its contents react and heat like any
    // vessel's); boiling takes the water's latent heat.
    for (int i = 0; i < 20000 && inDropper("H2O", 2) > 0; ++i) {
        dropper()->device()->cHeat(400);
        tick();
    }
    ASSERT_EQ(inDropper("H2O", 2), 0) << "the dose never boiled";
    const double before = in(b, "H2O");
    release(b);
    EXPECT_EQ(countAction(ActionType::LEAK), 0);
    EXPECT_EQ(sound.count("mDrip"), 0);
    EXPECT_NEAR(in(b, "H2O"), before, 1e-6);
    // The dropper never vents: the steam is all still in it.
    EXPECT_NEAR(inDropper("H2O"), dose, 1e-6);
}

TEST_F(DropperFixture, ASuckFromAnEmptyVesselCountsAndTheReleaseGivesNothing)
{
    iDevice* a = placeVessel("Beaker1", { 300, 640 });
    iDevice* b = vesselWith({ { "H2O", 20 } }, { 700, 640 });
    tick(2);
    suck(a);
    EXPECT_TRUE(dropper()->isSucked);
    EXPECT_EQ(countAction(ActionType::SUCK), 1);
    EXPECT_EQ(dropper()->Ball->currentFrame(), 1);
    release(b);
    EXPECT_FALSE(dropper()->isSucked);
    EXPECT_EQ(countAction(ActionType::LEAK), 0);
    EXPECT_EQ(sound.count("mDrip"), 0);
}

TEST_F(DropperFixture, AReleaseIntoAVesselThatExplodedKeepsTheDose)
{
    iDevice* a = vesselWith({ { "H2O", 100 } }, { 300, 640 });
    iDevice* b = vesselWith({ { "H2O", 20 } }, { 700, 640 });
    suck(a);
    iDropper* d = park(b);
    b->group()->cIsExp = true;
    tick();
    ASSERT_FALSE(b->iLife);
    squeeze(50);
    EXPECT_TRUE(d->isSucked);
    EXPECT_NEAR(inDropper("H2O", 2), 5, 1e-9);
    EXPECT_EQ(countAction(ActionType::LEAK), 0);
    EXPECT_EQ(d->touchId(), -1); // the dropper stops over debris
}

TEST_F(DropperFixture, NoResetOrSaveTouchesTheDropper)
{
    iDropper* d = dropper();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->iType, "Dropper");
    EXPECT_EQ(lab().iBox(d->iName), nullptr); // held by the panel, not the bench
    iDevice* a = vesselWith({ { "H2O", 100 } }, { 300, 640 });
    suck(a);
    const std::string model = d->device()->cName;
    pan().d_ac();
    tick(5);
    EXPECT_EQ(lab().liveCount(), 0);
    EXPECT_NE(domain().object(model), nullptr);
    EXPECT_NEAR(inDropper("H2O", 2), 5, 1e-6);
    EXPECT_TRUE(d->isSucked);
    const std::string code = lab().iCode();
    EXPECT_EQ(code.find(d->iName + "_"), std::string::npos);
    EXPECT_EQ(code.find("Dropper"), std::string::npos);
}

} // namespace
