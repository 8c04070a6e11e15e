// Data labels: off until the panel's choice turns them on, one row per portion stacked up from
// the bottom portion, names in state colours with subscript digits, the smaller size for long
// names, and the values of the chosen quantity.

#include "ContentsFixture.h"

#include "bench/iPanel.h"
#include "bench/vessel/iLabel.h"
#include "bench/vessel/iLabelBg.h"

namespace {

// Shared helpers for the label tests. The choice belongs to the panel, so one setting drives the
// labels of all vessels, while each vessel has its own label.
class LabelTest : public ContentsFixture {
protected:
    iLabelChoice& choice() { return lab().panel().labelChoice(); }
    iLabel& label(iDevice* v) { return v->layers().label(); }
    // Only sets the choice; a label takes it up when it next runs, so a tick or a direct iProg()
    // must follow before rows are checked.
    void show(int type)
    {
        choice().iShowLabel = true;
        choice().LabelType = type;
    }
    /// The row showing a portion now, or null.
    iLabelBg* rowOf(iDevice* v, const std::shared_ptr<cMatter>& p)
    {
        // Rows are looked up by stack position, so the portion is first found by identity. Adding
        // or removing portions can shift positions: call this again after such a change instead of
        // keeping the index.
        const auto& st = v->group()->cStack;
        for (std::size_t i = 0; i < st.size(); ++i)
            if (st[i] == p)
                return label(v).row(static_cast<int>(i));
        return nullptr;
    }
};

TEST_F(LabelTest, OffByDefaultOnForEveryVesselAtTheNextFrame)
{
    iDevice* a = placeVessel("Beaker1", { 300, 600 });
    iDevice* b = placeVessel("Awl", { 700, 600 });
    add(a, "H2O", 50);
    tick(5);
    EXPECT_FALSE(choice().iShowLabel);
    EXPECT_FALSE(label(a).isShow);
    EXPECT_TRUE(label(a).iBox.empty());
    show(1);
    tick();
    // Vessel b was given nothing by the test, yet its label must show too, with one row per
    // portion in its own stack.
    for (iDevice* v : { a, b }) {
        EXPECT_TRUE(label(v).isShow);
        EXPECT_TRUE(label(v).iBg->isVisible());
        EXPECT_EQ(label(v).iBox.size(), v->group()->cStack.size());
    }
    choice().iShowLabel = false;
    tick();
    EXPECT_FALSE(label(a).isShow);
    EXPECT_FALSE(label(a).iBg->isVisible());
}

TEST_F(LabelTest, RowsStackUpFromTheBottomPortion)
{
    iDevice* v = placeVessel("Beaker1", { 400, 600 });
    add(v, "H2O", 100);
    add(v, "C8H18", 35);
    add(v, "SiO2", 80);
    show(1);
    tick(40);
    const int n = static_cast<int>(v->group()->cStack.size());
    // Index 0 is the top of the stack and n - 1 the bottom; the checks below rely on this order.
    ASSERT_EQ(n, 4); // air, oil, water, sand
    for (int i = n - 1; i >= 0; --i) {
        iLabelBg* r = label(v).row(i);
        ASSERT_TRUE(r) << i;
        // Neighbouring rows sit kHeight - 5 apart. With n = 4, sand (i = 3) is at 0, water (i = 2)
        // one step up and air (i = 0) three steps up, negative because y grows downward.
        EXPECT_DOUBLE_EQ(r->y(), -(n - 1 - i) * (iLabelBg::kHeight - 5)) << i;
    }
    EXPECT_EQ(label(v).row(n - 1)->name(), QStringLiteral("SiO₂"));
    EXPECT_EQ(label(v).row(0)->name(), QStringLiteral("O₂"));
    EXPECT_FALSE(label(v).Board->isVisible());
    // Emptying the vessel lets the rows go.
    v->iClear();
    tick(3);
    EXPECT_EQ(label(v).iBox.size(), v->group()->cStack.size()); // only the air is left
    EXPECT_EQ(label(v).row(n - 1), nullptr);
}

TEST_F(LabelTest, NamesTakeTheColourOfTheirState)
{
    iDevice* v = placeVessel("Beaker1", { 400, 600 });
    auto sand = add(v, "SiO2", 10);
    auto water = add(v, "H2O", 50);
    add(v, "NaCl", 5);
    show(1);
    tick(40);
    EXPECT_EQ(rowOf(v, sand)->nameColor(), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(rowOf(v, water)->nameColor(), QColor(0x5A, 0xAE, 0xFF));
    // The salt's solution and the air are found by state, not by pointer. The flags make the test
    // fail if either is absent, since the loop would then check nothing for it.
    bool gas = false, solution = false;
    for (auto& [key, r] : label(v).iBox) {
        // ids is the row's index into the stack, which leads back to the portion it shows.
        const int s = v->group()->cStack[static_cast<std::size_t>(r->ids)]->cState;
        if (s == 3) {
            gas = true;
            EXPECT_EQ(r->nameColor(), QColor(0x99, 0x99, 0x99));
        }
        if (s == 4) {
            solution = true;
            EXPECT_EQ(r->nameColor(), QColor(0xEE, 0x79, 0xFF));
        }
    }
    EXPECT_TRUE(gas && solution);
}

TEST_F(LabelTest, LongNamesAreDrawnSmaller)
{
    iDevice* v = placeVessel("Beaker1", { 400, 600 });
    auto ester = add(v, "CH3COOCH2CH3", 20);
    auto oil = add(v, "C8H18", 20);
    show(1);
    tick(3);
    EXPECT_EQ(rowOf(v, oil)->nameSize(), 15);
    EXPECT_EQ(rowOf(v, oil)->name(), QStringLiteral("C₈H₁₈"));
    // The size applies from the frame after the name was set.
    iLabelBg* r = rowOf(v, ester);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->name(), QStringLiteral("CH₃COOCH₂CH₃"));
    EXPECT_EQ(r->nameSize(), 11);
    v->iClear();
    tick();
    // A new portion starts over at size 15: its row still has that after two ticks and drops to 11
    // on the third.
    auto fresh = add(v, "CH3COOCH2CH3", 20);
    tick(2);
    ASSERT_TRUE(rowOf(v, fresh));
    EXPECT_EQ(rowOf(v, fresh)->nameSize(), 15);
    tick();
    EXPECT_EQ(rowOf(v, fresh)->nameSize(), 11);
}

// One case: the LabelType to show, the portion to add, and the exact text expected, in UTF-8.
struct ValueRow {
    const char* name;
    int type;
    const char* chem;
    double mass;
    double temp;
    const char* shown;
};

// WithParamInterface adds only the parameter, because LabelTest already brings the test base
// class.
class LabelValue : public LabelTest, public ::testing::WithParamInterface<ValueRow> { };

TEST_P(LabelValue, ShowsTheChosenQuantity)
{
    const ValueRow& r = GetParam();
    iDevice* v = placeVessel("Beaker1", { 400, 600 });
    auto p = add(v, r.chem, r.mass, r.temp);
    show(r.type);
    // These ticks create the row; they may also change the portion, hence the overwriting below.
    tick(2);
    // Hold the value still: the label reads it as the contents publish it.
    p->cTemp = r.temp;
    p->cMass = r.mass;
    p->cVol = r.mass / p->cDensity;
    // For 14.05 g of C8H18 at about 114.2 g/mol this gives 0.123, shown as "0.12". The check
    // avoids dividing by a zero molar mass.
    p->cMolar = p->cMm > 0 ? r.mass / p->cMm : 0;
    // Running the label alone refreshes the text without a lab tick that could alter the values
    // just set.
    label(v).iProg();
    iLabelBg* row = rowOf(v, p);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value(), QString::fromUtf8(r.shown));
}

INSTANTIATE_TEST_SUITE_P(Values, LabelValue,
    ::testing::Values(ValueRow { "SmallMass", 1, "SiO2", 0.05, 25, "<0.1" },
        ValueRow { "Mass", 1, "SiO2", 12.34, 25, "12.3" },
        ValueRow { "SmallVolume", 2, "H2O", 0.05, 25, "≈0" },
        ValueRow { "Amount", 3, "C8H18", 14.05, 25, "0.12" },
        ValueRow { "ColdTemperature", 4, "SiO2", 5, -12.34, "-12.3" },
        ValueRow { "UndissolvedConcentration", 5, "SiO2", 5, 25, "-" },
        ValueRow { "NoQuantity", 0, "SiO2", 5, 25, "" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
