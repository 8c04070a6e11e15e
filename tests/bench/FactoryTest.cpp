// The one factory: what it makes for a catalogue row, and that a kind which cannot be made, or a
// view that fails, leaves nothing behind (no model, no portion, no name count); nor does an
// apparatus taken off the bench.

#include "bench/iFactory.h"
#include "chemdb/cVesselType.h"
#include "core/cDevice.h"
#include "core/cTransfer.h"
#include "support/AppFixture.h"
#include "support/Lab.h"

namespace {

class FactoryTest : public AppFixture {
protected:
    FactoryTest()
    {
        files.add("/CSV/cdb.csv", labdata::chemicals());
        files.add("/CSV/odb.csv", labdata::kChemHeader);
        files.add("/CSV/rdb.csv", labdata::kRctHeader);
        files.add("/CSV/ordb.csv", labdata::kRctHeader);
        files.deliverAll();
    }
    iFactory& factory() { return lab().factory(); }
    std::size_t objects() { return domain().cBox.size(); }
    std::size_t portions() { return domain().cCore.size(); }
};

TEST_F(FactoryTest, MakesModelNameAndViewOfARow)
{
    iFactory::Order o = iFactory::numbered(*apparatusType("iDevice", "Beaker2"), 7);
    o.contents = { { "H2O", 50, 30, 0, false }, { "Unobtainium", 5, 25, 0, false } };
    int skipped = 0;
    iBase* v = factory().make(o, &skipped);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->iName, "id7");
    EXPECT_EQ(v->iKind, "iDevice");
    EXPECT_EQ(v->iUID, "Beaker(100mL)1");
    EXPECT_EQ(lab().iBox("id7"), v);
    EXPECT_TRUE(domain().object("d7"));
    EXPECT_TRUE(domain().object("g7"));
    EXPECT_EQ(skipped, 1); // the chemical the tables lack
    EXPECT_EQ(lab().iRolling()["Beaker2"], 1);
}

TEST_F(FactoryTest, WhatCannotBeMadeLeavesNothing)
{
    const std::size_t objectsBefore = objects(), portionsBefore = portions();
    // A kind nobody registered.
    static constexpr cVesselType kUnregistered { "Nothing", 0, 0, "iNothing", "cNothing",
        "cStructure", cGenre::Structure, "Nothing", "Nothing", false, 0, 0, 0, "", "", "" };
    EXPECT_EQ(factory().make(iFactory::numbered(kUnregistered, 1)), nullptr);
    // A view that fails after its model and contents were made.
    factory().registerKind(
        "iDevice", [](iLab&, const std::string&, std::shared_ptr<cObject>) { return nullptr; });
    iFactory::Order o = iFactory::numbered(*apparatusType("iDevice", "Beaker1"), 2);
    o.contents = { { "H2O", 50, 25, 0, false } };
    EXPECT_EQ(factory().make(o), nullptr);
    EXPECT_EQ(objects(), objectsBefore);
    EXPECT_EQ(portions(), portionsBefore);
    EXPECT_FALSE(lab().iBox("id2"));
    EXPECT_EQ(lab().iRolling().count("Beaker1"), 0u);
    EXPECT_EQ(lab().liveCount(), 0);
}

TEST_F(FactoryTest, WhatIsTakenOffTheBenchLeavesNothingInTheDomain)
{
    tick();
    const std::size_t objectsBefore = objects(), portionsBefore = portions();
    // A vessel with layers, one more chemical still waiting to join them, and the apparatus that
    // are no vessels, each taken off by its own way off the bench.
    iDevice* v = placeVessel("Beaker1", { 400, 560 });
    ASSERT_NE(v, nullptr);
    cTransfer::add(*v->device(), "H2O", 50, 25);
    tick(3);
    cTransfer::add(*v->device(), "NaCl", 5, 25);
    ASSERT_FALSE(v->device()->cMt->cAddSubList.empty());
    int n = 20;
    for (const char* kind : { "iHeater1", "iStructure", "iTripod" })
        ASSERT_NE(factory().make(iFactory::numbered(*apparatusKind(kind), ++n)), nullptr) << kind;
    ASSERT_GT(portions(), portionsBefore);
    lab().iClear(2);
    tick();
    EXPECT_EQ(objects(), objectsBefore);
    EXPECT_EQ(portions(), portionsBefore);
}

} // namespace
