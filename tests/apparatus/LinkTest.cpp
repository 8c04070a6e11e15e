// Putting things on and into the supports and taking them away again: which slot takes what,
// which targets the burners and the funnel get, how the support and the vessel look, and that
// carrying the thing away undoes all of it.

#include "HeatFixture.h"

namespace {

enum class Where { Base, Top };
enum class Before { Nothing, BurnerBelow, VesselAbove, VesselOnBase, Taken };

struct LinkRow {
    const char* name;
    bool tripod; ///< else a steel stand
    const char* what; ///< a view kind of a burner ("iHeater1") or a vessel type
    Where where; ///< the base (under the tripod), or the ring (the tripod's top)
    Before before; ///< what the support holds already
    int slot; ///< the slot it takes, -1 refused
    int look; ///< the ring's look (stand) or the tripod's, after
    bool heats; ///< a burner ends up heating the vessel above it
};

void PrintTo(const LinkRow& r, std::ostream* os)
{
    *os << r.name;
}

class Links : public HeatFixture, public ::testing::WithParamInterface<LinkRow> {
protected:
    bool isBurner(const char* what) { return std::string(what).rfind("iHeater", 0) == 0; }
};

TEST_P(Links, TakeTheirPlaceAndLetGo)
{
    const LinkRow& r = GetParam();
    // Where the depth scale is 1.
    const QPointF at(480, 644.5);
    iSupport* support = r.tripod ? static_cast<iSupport*>(tripod(at)) : stand(at);
    auto* s = qobject_cast<iStructure*>(support);
    auto* t = qobject_cast<iTripod*>(support);
    iHeater* below = nullptr;
    iDevice* above = nullptr;
    iDevice* onBaseVessel = nullptr;
    auto putBelow = [&](iBase* b) {
        b->setPos(support->pos() + QPointF(5, r.tripod ? -20 : 10));
        b->iTestHit();
    };
    auto putAbove = [&](iDevice* v) { s ? inRing(v, s) : onTop(v, t); };
    switch (r.before) {
    case Before::BurnerBelow:
        putBelow(below = burner(2, { 100, 700 }));
        break;
    case Before::VesselAbove:
        putAbove(above = vessel("Beaker2", { 900, 700 }));
        break;
    case Before::VesselOnBase:
        putBelow(onBaseVessel = vessel("Beaker1", { 900, 700 }));
        break;
    case Before::Taken:
        if (r.where == Where::Base)
            putBelow(below = burner(1, { 100, 700 }));
        else
            putAbove(above = vessel("Beaker2", { 900, 700 }));
        break;
    case Before::Nothing:
        break;
    }
    const int puts = countAction(ActionType::PUT);

    iBase* item = isBurner(r.what) ? make(r.what, { 300, 720 })
                                   : static_cast<iBase*>(vessel(r.what, { 300, 720 }));
    ASSERT_NE(item, nullptr);
    if (r.where == Where::Base)
        putBelow(item);
    else
        putAbove(qobject_cast<iDevice*>(item));
    tick();

    const int look = s ? s->ring()->look() : t->look();
    EXPECT_EQ(look, r.look);
    if (r.slot < 0) {
        EXPECT_EQ(item->iLink, nullptr) << "refused: it stays where it was dropped, free";
        EXPECT_FALSE(item->iIsLink);
        EXPECT_EQ(countAction(ActionType::PUT), puts);
        return;
    }
    EXPECT_EQ(support->held(r.slot), item);
    EXPECT_EQ(item->iLink, support);
    EXPECT_EQ(countAction(ActionType::PUT), puts + 1);
    iHeater* heater = qobject_cast<iHeater*>(item) ? qobject_cast<iHeater*>(item) : below;
    iDevice* heated = qobject_cast<iDevice*>(item) ? qobject_cast<iDevice*>(item) : above;
    if (heater) {
        EXPECT_EQ(heater->leakToObj.data(), r.heats ? heated : nullptr);
    }
    auto* v = qobject_cast<iDevice*>(item);
    if (v && v->iType == "TT") {
        EXPECT_DOUBLE_EQ(v->iD->rotation(), 30);
        EXPECT_TRUE(v->iStr && v->iStr->isVisible());
        // Chemicals, pours and tools find the tilted tube at its mouth, where the glass is.
        const QPointF mouth = v->iD->mapToScene(0, -170);
        EXPECT_EQ(lab().iHitTool(mouth), v);
        EXPECT_EQ(lab().iHitTool(v->mapToScene(0, -220)), nullptr) << "above the upright mouth";
    }
    if (v && v->iType == "Funnel") {
        EXPECT_EQ(v->leakToObj, onBaseVessel) << "drains into the vessel on the base";
    }
    if (t && v) {
        EXPECT_EQ(t->movGn->isVisible(), v->isSmall);
        // On the top: an ordinary vessel 110 above, a small one on the gauze 7 left, 8 higher.
        const QPointF off = v->pos() - t->pos();
        EXPECT_NEAR(off.x(), v->isSmall ? -2 : 5, 0.01);
        EXPECT_NEAR(off.y(), v->isSmall ? -118 : -110, 0.01);
    }
    if (t && heater == item) {
        EXPECT_EQ(heater->iLinked, "Tripod");
        EXPECT_FALSE(heater->iIsLink);
        EXPECT_EQ(heater->pos(), t->pos() + QPointF(0, -25));
    }

    // Carried away, it leaves the support as it was.
    carry(item, { -260, 40 });
    EXPECT_EQ(item->iLink, nullptr);
    EXPECT_EQ(support->held(r.slot), nullptr);
    // A tripod still over its burner keeps the look of standing over it.
    EXPECT_EQ(s ? s->ring()->look() : t->look(), t && below && item != below ? r.look : 1);
    if (heater) {
        EXPECT_EQ(heater->leakToObj, nullptr);
    }
    if (v) {
        EXPECT_DOUBLE_EQ(v->iD->rotation(), 0);
        EXPECT_FALSE(v->iStr && v->iStr->isVisible());
        EXPECT_EQ(v->leakToObj, nullptr);
    }
    if (t) {
        EXPECT_FALSE(t->movGn->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Links,
    ::testing::Values(LinkRow { "StandBunsenOnTheBase", false, "iHeater2", Where::Base,
                          Before::VesselAbove, 0, 1, true },
        LinkRow {
            "StandBeakerOnTheRing", false, "Beaker1", Where::Top, Before::BurnerBelow, 1, 1, true },
        LinkRow {
            "StandTestTubeInTheClamp", false, "TT", Where::Top, Before::BurnerBelow, 1, 2, true },
        LinkRow { "StandFunnelDrainsIntoTheBase", false, "Funnel", Where::Top, Before::VesselOnBase,
            1, 1, false },
        LinkRow {
            "StandBeakerOnTheBase", false, "Beaker2", Where::Base, Before::Nothing, 0, 1, false },
        LinkRow { "StandBaseTaken", false, "iHeater2", Where::Base, Before::Taken, -1, 1, false },
        LinkRow { "StandRingTaken", false, "Beaker1", Where::Top, Before::Taken, -1, 1, false },
        LinkRow {
            "TripodOverALamp", true, "iHeater1", Where::Base, Before::VesselAbove, 0, 2, true },
        LinkRow { "TripodOverABunsenBurner", true, "iHeater2", Where::Base, Before::Nothing, 0, 3,
            false },
        LinkRow {
            "TripodBeakerOnTop", true, "Beaker1", Where::Top, Before::BurnerBelow, 1, 3, true },
        LinkRow { "TripodDishOnTheGauze", true, "Bowl", Where::Top, Before::Nothing, 1, 1, false },
        LinkRow { "TripodRefusesATestTube", true, "TT", Where::Top, Before::Nothing, -1, 1, false },
        LinkRow {
            "TripodRefusesAFunnel", true, "Funnel", Where::Top, Before::Nothing, -1, 1, false },
        LinkRow { "TripodRefusesAVesselAmongItsLegs", true, "Beaker2", Where::Base, Before::Nothing,
            -1, 1, false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
