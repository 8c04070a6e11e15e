/*
 * Checks the two registers of the domain: portions in cCore, which cCreatMatter files under a name
 * and serial, and objects in cBox, which cCreate files under a key the caller picks. Removing an
 * entry marks it dead and clears its slot, so code still holding a shared pointer can notice,
 * while cExist steps the objects in cBox. Other tests cover the vessel table, the default
 * settings, the atmosphere presets and two small setters. Each test starts with a new domain and a
 * fixed random seed, so serials begin at 0.
 */
#include "chemdb/cVesselType.h"
#include "core/cAtmosphere.h"
#include "core/cDevice.h"
#include "core/cDomain.h"
#include "core/cGroup.h"
#include "core/cMatter.h"
#include "core/cObject.h"
#include "platform/iRandom.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

class DomainFixture : public testing::Test {
protected:
    // Declared before the domain because members are built in this order and the domain is given
    // this source.
    cSeededRandom random { 1 };
    cDomain domain { 0, random };
};

TEST_F(DomainFixture, PortionKeysAreNameAndConsecutiveSerials)
{
    const std::string a = domain.cCreatMatter("H2O", 10, 25);
    const std::string b = domain.cCreatMatter("H2O", 5, 25);
    // One counter serves all names, so the first salt portion gets 2 and not 0. cCoreN then holds
    // the next free serial, 3.
    const std::string c = domain.cCreatMatter("NaCl", 1, 25);
    EXPECT_EQ(a, "H2O_0");
    EXPECT_EQ(b, "H2O_1");
    EXPECT_EQ(c, "NaCl_2");
    EXPECT_EQ(domain.cCoreN, 3);
    EXPECT_EQ(domain.matter(b)->cSign, "1");
    EXPECT_EQ(domain.matter(b)->cKey, b);
}

TEST_F(DomainFixture, RemovedPortionIsDeadAndItsSerialIsNotReused)
{
    const std::string a = domain.cCreatMatter("H2O", 10, 25);
    // This second owner keeps the portion in memory after its removal, so its cLife can still be
    // read.
    std::shared_ptr<cMatter> held = domain.matter(a);
    domain.cRemove(a);
    EXPECT_EQ(domain.matter(a), nullptr);
    EXPECT_FALSE(held->cLife) << "a view still holding the portion sees it dead, not dangling";
    EXPECT_EQ(domain.cCreatMatter("H2O", 10, 25), "H2O_1");
    domain.cRemove(a); // a cleared slot: nothing happens
    domain.cRemove("never_there");
    // Only H2O_1 is left: neither the removed key nor the one that never existed may remain as an
    // entry.
    EXPECT_EQ(domain.cCore.size(), 1u);
}

// An empty cKind and a null one mean different things: the empty string expects an object whose
// cKind is empty, as for a group, while null expects no object.
struct KindCase {
    const char* name;
    const char* kind;
    const char* type;
    const char* cKind; ///< nullptr: nothing is built
};

void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.name;
}

class CreateKinds : public DomainFixture, public testing::WithParamInterface<KindCase> { };

TEST_P(CreateKinds, BuildTheKindTable)
{
    const KindCase& k = GetParam();
    auto o = domain.cCreate("x1", k.kind, nullptr, k.type);
    if (!k.cKind) {
        EXPECT_EQ(o, nullptr);
        EXPECT_TRUE(domain.cBox.empty()) << "an unknown kind registers nothing";
        // Nothing was built, so there are no fields to compare.
        return;
    }
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(domain.object("x1"), o);
    EXPECT_EQ(o->cName, "x1");
    EXPECT_EQ(o->cKind, k.cKind);
    EXPECT_EQ(o->cType, k.type);
}

// Kinds are matched with exact case: "cheater" builds nothing although the type "Heater" beside it
// is a known one.
INSTANTIATE_TEST_SUITE_P(Kinds, CreateKinds,
    testing::Values(KindCase { "Group", "cGroup", "", "" },
        KindCase { "Heater", "cHeater", "Heater", "cHeater" },
        KindCase { "Tube", "cTube", "Tube", "cTube" },
        KindCase { "Stand", "cStructure", "SteelStand", "cStructure" },
        KindCase { "Tripod", "cTripod", "Tripod", "cTripod" },
        KindCase { "Unknown", "cBurner", "Heater", nullptr }, KindCase { "Empty", "", "", nullptr },
        KindCase { "CaseMatters", "cheater", "Heater", nullptr }),
    [](const testing::TestParamInfo<KindCase>& i) { return std::string(i.param.name); });

TEST_F(DomainFixture, VesselHoldsItsGroupAndReadsTheVesselTable)
{
    auto g = domain.cCreate("g1", "cGroup");
    // The third argument is the group the vessel takes as its contents; the device must keep this
    // very object as cMt, not a copy of it.
    auto d = domain.cCreate("d1", "cDevice", g, "Boiler");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->cKind, "cDevice");
    EXPECT_EQ(std::dynamic_pointer_cast<cDevice>(d)->cMt, g);
    EXPECT_DOUBLE_EQ(domain.cData(*d, "Vol"), 250);
    EXPECT_DOUBLE_EQ(domain.cData(*d, "MaxTemp"), 1600);
    EXPECT_DOUBLE_EQ(domain.cData(*d, "HeatCap"), 83);
    // The device carries the table's heat capacity in a field of its own, so the two values have
    // to agree.
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<cDevice>(d)->cHeatCap, 83);
    // Every type that holds anything has a body to share gas-phase reaction heat with.
    for (const cVesselType& t : kVesselTypes)
        if (t.Vol > 0) {
            EXPECT_GT(glassHeat(t.key), 0) << t.key;
        }
    // A column the table lacks reads as 0, like a type it lacks below. A caller cannot tell a
    // missing value from a true zero.
    EXPECT_DOUBLE_EQ(domain.cData(*d, "Weight"), 0);
    auto h = domain.cCreate("h1", "cHeater", nullptr, "Heater");
    EXPECT_DOUBLE_EQ(domain.cData(*h, "Vol"), 0) << "types outside the vessel table give 0";
}

TEST_F(DomainFixture, CreateReplacesAndRemoveClearsTheSlot)
{
    auto first = domain.cCreate("s", "cStructure", nullptr, "SteelStand");
    // The key is already taken: the new object takes over the slot, and the box still counts one
    // entry.
    auto second = domain.cCreate("s", "cTripod", nullptr, "Tripod");
    EXPECT_EQ(domain.object("s"), second);
    EXPECT_EQ(domain.cBox.size(), 1u);
    domain.cRemove2("s");
    EXPECT_FALSE(second->cLife);
    EXPECT_EQ(domain.object("s"), nullptr);
    // Removing a key twice must do no harm, and afterwards not even an empty slot may be left in
    // the box.
    domain.cRemove2("s");
    EXPECT_TRUE(domain.cBox.empty());
}

/// Counts its steps and may create or remove objects while the domain steps.
class Stepper : public cObject {
public:
    explicit Stepper(std::function<void()> act = {})
        : mAct(std::move(act))
    {
    }
    void cExist() override
    {
        // Counted before the action runs, so the step is recorded whatever the action does to the
        // box.
        ++steps;
        // An empty std::function throws when called, and a Stepper built without an action has
        // one.
        if (mAct)
            mAct();
    }
    int steps = 0;

private:
    std::function<void()> mAct;
};

TEST_F(DomainFixture, StepVisitsEveryLiveObjectOnceEvenWhenObjectsComeAndGo)
{
    auto a = std::make_shared<Stepper>();
    // This action runs in both steps. The second time "a" is already gone and "late" already
    // exists, so removal and creation must also cope with a repeat.
    auto b = std::make_shared<Stepper>([&] {
        domain.cRemove2("a");
        domain.cCreate("late", "cHeater", nullptr, "Heater");
    });
    // Put into the box directly, because cCreate builds objects by kind name and Stepper exists
    // only in this test.
    domain.cBox["a"] = a;
    domain.cBox["b"] = b;
    domain.cBox["z"] = nullptr; // a cleared slot is skipped
    domain.cExist();
    // Object a is stepped before b removes it, so each has one step. The next round takes b to 2
    // and leaves a at 1.
    EXPECT_EQ(a->steps + b->steps, 2);
    domain.cExist();
    EXPECT_EQ(b->steps, 2);
    EXPECT_EQ(a->steps, 1) << "a removed object is not stepped again";
}

TEST_F(DomainFixture, SettingsDefaultsAndPresets)
{
    EXPECT_EQ(domain.sAtmN, 1);
    EXPECT_EQ(domain.sAtm, std::vector<std::string> { "O2" });
    // Shares are fractions, so 1 stands for pure oxygen.
    EXPECT_EQ(domain.sAtmPct, std::vector<double> { 1 });
    EXPECT_EQ(domain.sLbAry[4], "cTemp");
    EXPECT_EQ(domain.sCol2, 0x5AAEFFu);
    EXPECT_DOUBLE_EQ(domain.sFrzTemp, -100);

    domain.setAtmosphere(4);
    EXPECT_EQ(domain.sAtm, (std::vector<std::string> { "O2", "N2", "Ar", "CO2", "Ne", "He" }));
    // The shares of a preset need not add up to 1: this one gives 0.989425 and preset 3 gives
    // 1.09. Code that uses them cannot take a total of 1 for granted.
    EXPECT_NEAR(std::accumulate(domain.sAtmPct.begin(), domain.sAtmPct.end(), 0.0), 0.989425, 1e-9);
    domain.setAtmosphere(3);
    EXPECT_NEAR(std::accumulate(domain.sAtmPct.begin(), domain.sAtmPct.end(), 0.0), 1.09, 1e-9);
    domain.setAtmosphere(8);
    domain.setAtmosphere(0);
    EXPECT_EQ(domain.sAtmN, 3) << "a preset number outside 1...7 changes nothing";
    // Each preset needs a name in both languages and at least one gas.
    for (const cAtmPreset& p : kAtmPresets)
        EXPECT_FALSE(p.en.empty() || p.zh.empty() || p.count < 1) << p.n;
}

TEST_F(DomainFixture, MailboxAndFocus)
{
    domain.cNoteFml("HCl_NaOH", "Beaker 1");
    EXPECT_EQ(domain.cFmlBoxId, "HCl_NaOH");
    EXPECT_EQ(domain.cFmlBoxIdD, "Beaker 1");
    // Set to something other than 20 first, so the value checked below can only come from cFocus.
    domain.sCircle = 5;
    domain.cFocus(false);
    EXPECT_DOUBLE_EQ(domain.sCircle, 20);
}

} // namespace
