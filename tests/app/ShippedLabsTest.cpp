// The prepared labs the app ships (labs/*.kolbrin): each opens whole, and when a student does
// what its worksheet asks (here: pours part of one vessel into another, or lights the burner),
// labsim shows the observation the worksheet leads to.

#include "bench/cLabFile.h"
#include "core/cLabCode.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

/// What one student step does to the lab's code.
struct Step {
    std::string from, into; ///< pour a share of `from` into `into`; `from` alone: light it
    // A fraction of what `from` holds at that step, not of its first filling. Two default pours
    // out of 8 g move 2 g, then 1.5 g.
    double share = 0.25;
};

struct ShippedRow {
    const char* name;
    const char* file; ///< in labs/
    std::vector<Step> steps;
    long ticks;
    /// Checks the labsim result: mass in g of each chemical in each vessel by name, with its
    /// state, and the report's lines.
    std::function<void(const QJsonObject&)> check;
};

// Reads one shipped lab. A function that returns a value cannot use ASSERT, so a failed check is
// recorded and the test goes on with whatever was read.
cLabFile shipped(const char* file)
{
    QFile f(QStringLiteral(KOLBRIN_SOURCE_DIR "/labs/") + QString::fromLatin1(file));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file;
    const cLabFileReading r = cLabFile::read(f.readAll());
    EXPECT_TRUE(r.ok()) << file;
    EXPECT_TRUE(r.leftOut.empty()) << file;
    return r.file;
}

// Plays the student on the lab's text: parses it, changes the records step by step in the given
// order, and writes it out again for labsim. A step that names an unknown record fails the test
// and is passed over.
std::string withSteps(const std::string& code, const std::vector<Step>& steps)
{
    cLabCode c = cLabCode::parse(code);
    EXPECT_EQ(c.skipped, 0);
    // The pointer goes into c.records and stays good because the steps never add or remove
    // records. The first record of that name wins. The return type is spelled out since &r and
    // nullptr would deduce differently.
    auto find = [&](const std::string& name) -> cLabCode::Record* {
        for (auto& r : c.records)
            if (r.name == name)
                return &r;
        ADD_FAILURE() << "no " << name;
        return nullptr;
    };
    for (const Step& s : steps) {
        cLabCode::Record* from = find(s.from);
        if (!from)
            continue;
        if (s.into.empty()) {
            from->flag = true; // a burner, lit
            continue;
        }
        cLabCode::Record* into = find(s.into);
        if (!into)
            continue;
        // Splits each portion, so the total mass stays the same; a share of 1 leaves portions of 0
        // g behind. The poured part is appended, not merged with the same chemical already there.
        // `from` and `into` must be different vessels, as push_back would otherwise grow the list
        // being walked.
        for (auto& p : from->contents) {
            cLabCode::Portion poured = p;
            poured.mass = p.mass * s.share;
            p.mass -= poured.mass;
            into->contents.push_back(poured);
        }
    }
    c.hasSTemp = c.hasSAtmN = c.hasCSpeed = c.hasSExp = true;
    return c.text();
}

QJsonObject runLabsim(const std::string& code, long ticks)
{
    QProcess p;
    p.start(QStringLiteral(KOLBRIN_LABSIM_BIN),
        { QStringLiteral("-"), QStringLiteral("--ticks"), QString::number(ticks) });
    p.write(QByteArray::fromStdString(code));
    // Ends labsim's standard input, which tells it that the code is complete.
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Output that is not a JSON object becomes an empty one. massIn then gives 0 throughout, and
    // each row has a lower bound that fails on it.
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

/// Mass in g of `chemical` in state `state` (0: any) in the vessel named `vessel`.
double massIn(const QJsonObject& out, const char* vessel, const char* chemical, int state = 0)
{
    // Sums over matching portions, as one chemical may be listed several times. An unknown vessel
    // or chemical gives 0 and no failure, so a check for 0 depends on the names being right.
    double m = 0;
    for (const auto& v : out.value(QStringLiteral("vessels")).toArray()) {
        const QJsonObject o = v.toObject();
        if (o.value(QStringLiteral("name")).toString() != QLatin1String(vessel))
            continue;
        for (const auto& p : o.value(QStringLiteral("portions")).toArray()) {
            const QJsonObject q = p.toObject();
            if (q.value(QStringLiteral("name")).toString() == QLatin1String(chemical)
                && (state == 0 || q.value(QStringLiteral("state")).toInt() == state))
                m += q.value(QStringLiteral("mass")).toDouble();
        }
    }
    return m;
}

class ShippedLab : public ::testing::TestWithParam<ShippedRow> { };

TEST_P(ShippedLab, GivesTheObservationItsWorksheetAsksFor)
{
    const ShippedRow& row = GetParam();
    const cLabFile lab = shipped(row.file);
    EXPECT_FALSE(lab.title.empty());
    EXPECT_FALSE(lab.worksheet.empty());
    const QJsonObject out = runLabsim(withSteps(lab.code, row.steps), row.ticks);
    EXPECT_EQ(out.value(QStringLiteral("skipped")).toInt(), 0);
    row.check(out);
}

constexpr int kSolid = 1;

INSTANTIATE_TEST_SUITE_P(Labs, ShippedLab,
    ::testing::Values(
        ShippedRow { "UnknownSalts", "unknown-salt.kolbrin",
            { { "id4", "id1" }, { "id5", "id2" }, { "id6", "id3" } }, 300,
            [](const QJsonObject& out) {
                EXPECT_GT(massIn(out, "id1", "AgCl", kSolid), 0.05) << "chloride: white AgCl";
                EXPECT_GT(massIn(out, "id2", "BaSO4", kSolid), 0.05) << "sulfate: white BaSO4";
                EXPECT_GT(massIn(out, "id3", "FeOH3", kSolid), 0.02) << "iron(III): brown";
            } },
        ShippedRow { "Indicators", "acids-and-bases.kolbrin",
            { { "id4", "id1" }, { "id4", "id2" }, { "id5", "id2" }, { "id5", "id3" } }, 300,
            [](const QJsonObject& out) {
                // id1 receives only from id4, id3 only from id5, and id2 from both, so id2 has to
                // show both colours at once.
                EXPECT_GT(massIn(out, "id1", "LitmusR"), 0.01) << "the acid turns litmus red";
                EXPECT_GT(massIn(out, "id2", "LitmusB"), 0.01) << "the base turns litmus blue";
                EXPECT_GT(massIn(out, "id2", "Na2C20H12O4"), 0) << "and phenolphthalein pink";
                EXPECT_EQ(massIn(out, "id3", "Na2C20H12O4"), 0) << "the neutral one does not";
            } },
        ShippedRow { "MetalsInAcid", "metals-in-acid.kolbrin",
            { { "id5", "id1", 1 }, { "id6", "id2", 1 }, { "id7", "id3", 1 }, { "id8", "id4", 1 } },
            120,
            [](const QJsonObject& out) {
                // The share of each metal gone into its chloride, most reactive first.
                const double mg = massIn(out, "id1", "MgCl2") / 95.21 / (0.2 / 24.305);
                // Moles of chloride over moles of metal in 0.2 g, with one metal atom per chloride
                // unit. For zinc 0.2 / 65.38 is 0.00306 mol, so 0.417 g of ZnCl2 would mean a
                // share of 1. Masses alone would not compare, since 0.2 g of each metal holds a
                // different number of atoms.
                const double zn = massIn(out, "id2", "ZnCl2") / 136.29 / (0.2 / 65.38);
                const double fe = massIn(out, "id3", "FeCl2") / 126.75 / (0.2 / 55.845);
                // The strict order needs a run that stops early: once two metals were used up,
                // both shares would be about 1 and the difference gone. Keep this in mind when
                // changing the row's 120 ticks.
                EXPECT_GT(mg, zn);
                EXPECT_GT(zn, fe);
                EXPECT_GT(fe, 0);
                EXPECT_EQ(massIn(out, "id4", "CuCl2"), 0) << "copper does not react";
            } },
        ShippedRow { "HeatingCopperSulfate", "heating-copper-sulfate.kolbrin", { { "id2", "" } },
            1800,
            [](const QJsonObject& out) {
                EXPECT_GT(massIn(out, "id3", "CuSO4", kSolid), 0.1) << "the white powder";
                // This bound would also hold at 0 g for a vessel that is not found; the CuSO4
                // check before it rules that out.
                EXPECT_LT(massIn(out, "id3", "CuSO45H2O"), 2) << "the blue crystals lose water";
            } }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
