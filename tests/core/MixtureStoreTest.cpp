// Saved mixtures through the store, across a restart.

#include "core/cMixtureStore.h"
#include "platform/cSqliteStore.h"
#include "platform/iStore.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

cMixture brine()
{
    cMixture m;
    m.nm = "Brine";
    m.nm2 = "NaCl ";
    m.ctn = "Beaker1";
    m.mix = { { "H2O", 100, 25, 2 }, { "NaCl", 5.5, 40, 4 } };
    return m;
}

TEST(MixtureStore, KeepsNamesPortionsAndIdsAcrossARestartAndSkipsDamagedRecords)
{
    const auto path = std::filesystem::temp_directory_path()
        / ("kolbrin_mixtures_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())
            + ".db");
    std::filesystem::remove(path);
    std::string a, b;
    {
        cSqliteStore stores(path.string());
        cMixtureStore mixtures(stores);
        a = mixtures.add(brine());
        cMixture odd = brine();
        odd.nm = std::string(1000, 'x') + "<b>&amp;";
        odd.mix.push_back({ "", 3, 25, 1 }); // no chemical: not kept
        b = mixtures.add(odd);
        cMixture empty = brine();
        empty.mix = { { "NaCl", 0, 25, 1 } };
        EXPECT_EQ(mixtures.add(empty), "") << "nothing to keep";
        // Records another version or a damaged file left: not a map, no name, no portions, an id
        // that is not its key.
        iKeyStore& raw = stores.open(cMixtureStore::kStore);
        cValue::Map map = std::get<cValue::Map>(raw.get(cMixtureStore::kKey)->v);
        map["m7"] = cValue("junk");
        map["m8"]
            = cValue(cValue::Map { { "id", cValue("m8") }, { "mix", cValue(cValue::List {}) } });
        map["m9"] = cValue(cValue::Map { { "nm", cValue("x") }, { "id", cValue("m3") },
            { "mix",
                cValue(cValue::List {
                    cValue(cValue::List { cValue("NaCl"), cValue(1.0), cValue(25.0) }) }) } });
        raw.set(cMixtureStore::kKey, cValue(std::move(map)));
        raw.flush();
    }
    cSqliteStore stores(path.string());
    cMixtureStore mixtures(stores);
    const std::vector<cMixture> back = mixtures.list();
    ASSERT_EQ(back.size(), 2U);
    EXPECT_NE(a, b);
    EXPECT_EQ(back[0].id, a);
    EXPECT_EQ(back[0].nm, "Brine");
    EXPECT_EQ(back[0].ctn, "Beaker1");
    EXPECT_EQ(back[0].mix, brine().mix);
    EXPECT_DOUBLE_EQ(back[0].totalMass(), 105.5);
    EXPECT_EQ(back[1].nm.size(), 1000U + 8U);
    EXPECT_EQ(back[1].mix.size(), 2U);
    // A new one never takes an id a record still has, damaged ones included; removing keeps the
    // other ids as they were.
    const std::string c = mixtures.add(brine());
    EXPECT_EQ(c, "m10");
    EXPECT_TRUE(mixtures.remove(a));
    EXPECT_FALSE(mixtures.remove(a));
    const std::vector<cMixture> after = mixtures.list();
    ASSERT_EQ(after.size(), 2U);
    EXPECT_EQ(after[0].id, b);
    EXPECT_EQ(after[1].id, c);
    std::filesystem::remove(path);
}

} // namespace
