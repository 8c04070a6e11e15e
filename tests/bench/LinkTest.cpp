// Holders and the formula mailbox: which stand or tripod part a carried vessel is offered, what
// a link records and how it is drawn, and how the bench serves the reaction mailbox.

#include "bench/iFactory.h"
#include "report/iReport.h"
#include "support/AppFixture.h"

namespace {

/// A stand or tripod as the hit tests see it: a base area and a holding part above it.
class FakeHolder final : public iBase {
public:
    // The one string passed as type becomes both iType and iUID, so the report line checked below
    // reads "SteelStand" from the same value that sets the kind of holder.
    FakeHolder(
        iLab& lab, const std::string& name, const std::shared_ptr<cObject>& model, const char* type)
        : iBase(lab, name, model)
    {
        iType = type;
        iGenr = "Structure";
        iUID = type;
        mBase = new Clip(this);
        // Areas are in the holder's own coordinates. With the holder at (500, 600) the base covers
        // y 580 to 600 and the ring y 400 to 440, leaving a gap so that a vessel can meet one
        // without the other.
        mBase->setArea({ -60, -20, 120, 20 });
        mRing = new iBase(lab, name + "_sr", model);
        // Parenting the ring to the holder makes it follow the setPos in holder(), which runs
        // after construction.
        mRing->setParentItem(this);
        mRing->setArea({ -50, -200, 100, 40 });
    }
    Clip* iHitObj2() const override { return mBase; }
    iBase* iSr() const override { return mRing; }

private:
    Clip* mBase;
    iBase* mRing;
};

iBase* makeStand(iLab& lab, const std::string& name, std::shared_ptr<cObject> m)
{
    return new FakeHolder(lab, name, m, "SteelStand");
}
iBase* makeTripod(iLab& lab, const std::string& name, std::shared_ptr<cObject> m)
{
    return new FakeHolder(lab, name, m, "Tripod");
}

struct Offer {
    const char* name;
    const char* holderKind;
    const char* vessel;
    bool atRing; ///< the vessel's body meets the holding part, else the base
    iLab::DevHit::Kind expected;
};

class HolderTest : public AppFixture, public ::testing::WithParamInterface<Offer> {
protected:
    // The kinds must be registered before holder() asks iCreate for them by name.
    void SetUp() override
    {
        lab().factory().registerKind("iTestStand", &makeStand);
        lab().factory().registerKind("iTestTripod", &makeTripod);
    }
    iBase* holder(const char* kind)
    {
        auto m = domain().cCreate("dH", "cStructure");
        iBase* h = lab().iCreate("idH", kind, m);
        h->setPos(500, 600);
        return h;
    }
};

TEST_P(HolderTest, OffersTheRightPart)
{
    const Offer& o = GetParam();
    iBase* h = holder(o.holderKind);
    iDevice* v = placeVessel(o.vessel, { 200, 600 });
    // The vessel is created off to the side at x 200 and only then moved into the holder's column,
    // at 480 for the ring or 650 for the base.
    v->setPos(500, o.atRing ? 480 : 650);
    const iLab::DevHit hit = lab().iHitDev(v);
    EXPECT_EQ(hit.kind, o.expected);
    // A hit of kind None has no holder to compare, so only the kind is checked for those rows.
    if (o.expected != iLab::DevHit::None) {
        EXPECT_EQ(hit.obj, h);
    }
}

// The tripod rows pin the exceptions: its base offers nothing, and its top takes a beaker but
// neither a test tube nor a funnel.
INSTANTIATE_TEST_SUITE_P(Table, HolderTest,
    ::testing::Values(Offer { "StandBase", "iTestStand", "Beaker1", false, iLab::DevHit::Stand },
        Offer { "StandRing", "iTestStand", "Beaker1", true, iLab::DevHit::Ring },
        Offer { "TripodBase", "iTestTripod", "Beaker1", false, iLab::DevHit::None },
        Offer { "TripodTop", "iTestTripod", "Beaker2", true, iLab::DevHit::TripodTop },
        Offer { "TripodTopTestTube", "iTestTripod", "TT", true, iLab::DevHit::None },
        Offer { "TripodTopFunnel", "iTestTripod", "Funnel", true, iLab::DevHit::None }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HolderTest, ARingHoldsOneVesselDrawnInFrontAndLetsGoWhenCarried)
{
    iBase* stand = holder("iTestStand");
    iDevice* a = placeVessel("Beaker1", { 200, 700 });
    iDevice* b = placeVessel("Beaker2", { 800, 700 });
    // setPos alone links nothing; iTestHit then runs the hit test and makes the link, with no drag
    // needed.
    a->setPos(500, 480);
    a->iTestHit();
    EXPECT_TRUE(a->iIsLink);
    EXPECT_EQ(a->iLink, stand);
    EXPECT_FALSE(a->iShadow->isVisible());
    EXPECT_TRUE(stand->iIsLink);
    const auto& list = app->myLab->myReport->dlist();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back().iAction, "Put");
    EXPECT_EQ(list.back().a.text(), "SteelStand");
    EXPECT_EQ(list.back().b.text(), "Beaker(250mL)1");
    // Held in a clamp: in front of what stands lower on the table.
    EXPECT_GT(a->zValue(), b->zValue());

    // The same spot gave the first beaker its link, so None here can only come from the ring being
    // taken. The second beaker then stays put, ready for the last check.
    b->setPos(500, 480);
    EXPECT_EQ(lab().iHitDev(b).kind, iLab::DevHit::None);

    // Carrying the held vessel away frees the ring.
    tick();
    const QPointF grip = a->iHitObj()->sceneBox().center();
    drag(grip, grip + QPointF(-200, 200), 5);
    tick(6);
    EXPECT_FALSE(a->iIsLink);
    EXPECT_EQ(a->iLink, nullptr);
    EXPECT_TRUE(a->iShadow->isVisible());
    // Nothing about the second beaker has changed since it was refused, so the offer returns
    // because the first one left.
    EXPECT_EQ(lab().iHitDev(b).kind, iLab::DevHit::Ring);
}

TEST_F(AppFixture, TheMailboxShowsEachNewFormulaOnce)
{
    std::vector<std::string> shown;
    lab().iShowFml = [&shown](const std::string& id, const std::string& vessel) {
        shown.push_back(id + "@" + vessel);
    };
    // With sFml off, a noted formula waits in the mailbox instead of being dropped, and the panel
    // stays hidden.
    domain().sFml = false;
    domain().cNoteFml("H2_O2", "Beaker(250mL)1");
    tick(3);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(lab().iFmls->isVisible());
    EXPECT_EQ(domain().cFmlBoxId, "H2_O2");

    // Switching it on delivers the waiting formula within one frame, empties the box and plays the
    // sound once.
    domain().sFml = true;
    tick();
    EXPECT_EQ(shown, std::vector<std::string> { "H2_O2@Beaker(250mL)1" });
    EXPECT_TRUE(lab().iFmls->isVisible());
    EXPECT_TRUE(domain().cFmlBoxId.empty());
    EXPECT_EQ(sound.count("mAch"), 1);

    // The same formula from the same vessel is not shown again, while the different pair below is.
    domain().cNoteFml("H2_O2", "Beaker(250mL)1");
    tick();
    EXPECT_EQ(shown.size(), 1u);
    domain().cNoteFml("Na_H2O", "Bowl2");
    tick();
    EXPECT_EQ(shown.back(), "Na_H2O@Bowl2");
}

} // namespace
