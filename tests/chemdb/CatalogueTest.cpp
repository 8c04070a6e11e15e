// The catalogue of vessels and apparatus: every row that the tray, the factory and the save code
// read is complete and unambiguous, and display names follow it.

#include "chemdb/cVesselType.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(Catalogue, RowsAreCompleteAndUnambiguous)
{
    std::set<std::string> kindAndType, buttons;
    for (const cVesselType& t : kVesselTypes) {
        const std::string key(t.key);
        if (!t.kind.empty()) {
            EXPECT_TRUE(kindAndType.insert(std::string(t.kind) + "/" + key).second) << key;
            EXPECT_FALSE(t.model.empty()) << key;
            // A kind is made and written one way only.
            const cVesselType* first = apparatusKind(t.kind);
            EXPECT_EQ(first->model, t.model) << key;
            EXPECT_EQ(first->genre, t.genre) << key;
            EXPECT_EQ(factoryType(t.create, t.key), &t) << key;
        }
        if (!t.button.empty()) {
            EXPECT_TRUE(buttons.insert(std::string(t.button)).second) << key;
            EXPECT_FALSE(t.tag.empty()) << key;
        }
        if (t.genre == cGenre::Vessel) {
            EXPECT_GT(t.Vol, 0) << key;
            EXPECT_GT(t.MaxTemp, 0) << key;
            EXPECT_FALSE(t.art.empty()) << key;
            EXPECT_FALSE(t.button.empty()) << key;
            EXPECT_GT(t.w * t.h, 0) << key;
        }
    }
    // Both burners share one type key, and so one name counter.
    EXPECT_EQ(apparatusType("iHeater1", "Heater")->counterKey(), "Heater");
    EXPECT_EQ(apparatusType("iHeater2", "Heater")->counterKey(), "Heater");
    EXPECT_EQ(apparatusKind("iTube")->counterKey(), "Tube");
    EXPECT_EQ(apparatusKind("iDropper")->counterKey(), "");
    EXPECT_EQ(apparatusType("iDevice", "Dropper"), nullptr); // not a bench vessel
    EXPECT_EQ(vesselType("Spoon")->Vol, 5);
}

TEST(Catalogue, DisplayNamesByKindAndLanguage)
{
    EXPECT_EQ(displayStem(apparatusType("iHeater1", "Heater"), "Heater", "en"), "Alcohol lamp");
    EXPECT_EQ(displayStem(apparatusType("iHeater2", "Heater"), "Heater", "zh"), "酒精喷灯");
    EXPECT_EQ(displayStem(apparatusType("iDevice", "Awl"), "Awl", "fr"), "Erlenmeyer flask(250mL)");
    EXPECT_EQ(displayStem(nullptr, "Mystery", "en"), "Mystery");
}
