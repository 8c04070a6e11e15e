// The data logger: samples at lab times whatever the speed, what a sample holds, the halving of a
// full series, a vessel that leaves the lab mid-log, the CSV text and the save code's section of
// logged vessels.

#include "core/cBuild.h"
#include "core/cLabCode.h"
#include "core/cLogCsv.h"
#include "support/LabFixture.h"

#include <cmath>
#include <sstream>

namespace {

// Drives a simulated lab tick by tick and compares what the logger stored with direct readings of
// the vessels. A vessel is made and settled first, then log.start takes a sample at once and
// simulate adds the later ones, which the tests fetch by vessel name. Halving and CSV quoting are
// checked on series filled by hand through append, so exact values can be expected. The state
// numbers in samples match the CSV labels: 1 is (s), 2 is (l), 4 is (aq).
class Logger : public LabFixture {
protected:
    cLogger& log = domain.cLog;

    // Runs two ticks before returning, so a log started right afterwards on a fresh lab has its
    // first sample at 2/60 s, not at 0.
    std::shared_ptr<cDevice> waterBeaker(double water = 100)
    {
        auto v = makeVessel("Beaker1");
        add(*v, "H2O", water, 25);
        simulate(2);
        return v;
    }
};

struct SpeedCase {
    const char* name;
    double speed;
    int ticks;
    std::vector<double> times; ///< lab seconds of the samples, the first taken at the start
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SpeedCase; without it a failing case would be printed as raw bytes.
void PrintTo(const SpeedCase& c, std::ostream* os)
{
    *os << c.name;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the one Logger already has.
class LoggerSpeed : public Logger, public ::testing::WithParamInterface<SpeedCase> { };

// The interval counts from the sample at the start, in lab ticks. At speed 0.5, 36 ticks make 18
// lab ticks, so samples fall after 12, 24 and 36 ticks. At speed 4 the lab ticks run 4, 8, 12, 16,
// 20, 24 and the marks 6, 12, 18, 24 are first reached at 8, 12, 20 and 24.
TEST_P(LoggerSpeed, SamplesEverySixTicksOfLabTime)
{
    const SpeedCase& c = GetParam();
    auto v = waterBeaker();
    const double t0 = log.labTime();
    ASSERT_TRUE(log.start(v));
    domain.cSpeed = c.speed;
    simulate(c.ticks);
    const cLogger::cSeries* s = log.find(v->cName);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->size(), c.times.size());
    for (std::size_t i = 0; i < c.times.size(); ++i)
        EXPECT_NEAR(s->time[i] - t0, c.times[i], 1e-9) << "sample " << i;
    EXPECT_NEAR(log.labTime() - t0, c.ticks * c.speed / 60, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Speeds, LoggerSpeed,
    ::testing::Values(SpeedCase { "Paused", 0, 120, { 0 } },
        SpeedCase { "Half", 0.5, 36, { 0, 0.1, 0.2, 0.3 } },
        SpeedCase { "Normal", 1, 18, { 0, 0.1, 0.2, 0.3 } },
        // Four ticks of lab time a tick: a sample in each tick that passes a sixth tick.
        SpeedCase { "Four", 4, 6, { 0, 8 / 60., 12 / 60., 20 / 60., 24 / 60. } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Logger, SampleHoldsTemperaturePhMassesByStateAndGas)
{
    auto acid = waterBeaker(100);
    addDissolved(*acid, "HCl", 1, 25);
    auto dry = makeVessel("Beaker1");
    add(*dry, "NaCl", 5, 40);
    simulate(3);
    log.start(acid);
    log.start(dry);

    // No tick runs between start and these checks, so the vessel's present readings are still
    // those of sample 0.
    const cLogger::cSample a = log.find(acid->cName)->at(0);
    EXPECT_NEAR(a.temp, acid->cGetTemp(), 1e-3);
    ASSERT_FALSE(std::isnan(a.pH));
    EXPECT_NEAR(a.pH, acid->cGetpH(), 1e-5);
    EXPECT_LT(a.pH, 2);
    double water = 0, hcl = 0;
    for (const auto& m : a.masses) {
        if (m.name == "H2O" && m.state == 2)
            water = m.mass;
        // The -1 marks HCl found in a state other than dissolved, which the check against 1 g
        // below cannot accept.
        if (m.name == "HCl")
            hcl = m.state == 4 ? m.mass : -1;
    }
    EXPECT_NEAR(water, massOf(*acid, "H2O"), 1e-3);
    EXPECT_NEAR(hcl, 1, 1e-4);

    // Without liquid water there is no pH, not a pH of 0 or 7.
    const cLogger::cSample d = log.find(dry->cName)->at(0);
    EXPECT_TRUE(std::isnan(d.pH));
    double gas = 0;
    for (const auto& p : dry->cMt->cStack)
        if (p->cLife && p->cState == 3)
            gas += p->cVol;
    // Makes sure there is a real gas volume to compare, so the next check cannot pass on two
    // zeros.
    EXPECT_GT(gas, 200);
    EXPECT_NEAR(d.gas, gas, 1e-2);

    // Emptied, the acid's vessel loses its pH as well.
    acid->cClear();
    // Six ticks at normal speed are one full interval, so back() is a sample taken after the
    // clearing.
    simulate(6);
    const cLogger::cSeries* s = log.find(acid->cName);
    EXPECT_TRUE(std::isnan(s->pH.back()));
    EXPECT_FALSE(std::isnan(s->temp.back()));
}

TEST_F(Logger, FullSeriesDropsEveryOtherSampleKeepingFirstAndLast)
{
    cLogger::cSeries s;
    cLogger::cSample x;
    // Time, temperature and water mass all carry the same number, so a row whose columns were
    // thinned differently would show up as a mismatch.
    x.masses = { { "H2O", 2, 0 } };
    for (int i = 0; i < static_cast<int>(cLogger::kMaxSamples); ++i) {
        x.time = i;
        x.temp = i;
        x.masses[0].mass = i;
        if (i == 500)
            x.masses.push_back({ "NaCl", 1, 7 }); // a column that appears later
        s.append(x);
    }
    ASSERT_EQ(s.size(), cLogger::kMaxSamples);
    x.time = x.temp = x.masses[0].mass = 1e6;
    // One sample beyond the limit triggers the halving. With a limit of 10, samples 0, 2, 4, 6, 8
    // stay, then 9 as the last one, then the new one: 7, which is 10 / 2 + 2.
    s.append(x);

    ASSERT_EQ(s.size(), cLogger::kMaxSamples / 2 + 2);
    EXPECT_EQ(s.time.front(), 0);
    EXPECT_EQ(s.time[1], 2);
    EXPECT_EQ(s.time[s.size() - 3], cLogger::kMaxSamples - 2.0);
    EXPECT_EQ(s.time[s.size() - 2], cLogger::kMaxSamples - 1.0); // the last before the halving
    EXPECT_EQ(s.time.back(), 1e6);
    for (std::size_t i = 0; i < s.size(); ++i) {
        ASSERT_EQ(s.temp[i], static_cast<float>(s.time[i])) << i;
        ASSERT_EQ(s.columns[0].mass[i], static_cast<float>(s.time[i])) << i;
        // Samples taken before the column existed must read 0 in it, and the thinning must keep
        // that boundary at 500.
        ASSERT_EQ(s.columns[1].mass[i], s.time[i] >= 500 ? 7.f : 0.f) << i;
    }
}

TEST_F(Logger, TenHoursAtSpeedFourStayBounded)
{
    auto v = waterBeaker();
    log.start(v);
    log.every = 600; // a sample every ten seconds keeps the test short; the halving is the same
    log.maxSamples = 1000;
    domain.cSpeed = 4;
    // That is 540000 ticks, or 2160000 lab ticks, and so 3600 intervals of 600: far more than 1000
    // samples, so the series is halved repeatedly. The run ends exactly on an interval, which is
    // why the last sample can equal the lab time.
    simulate(10 * 3600 * 60 / 4);
    const cLogger::cSeries* s = log.find(v->cName);
    EXPECT_LE(s->size(), 1000u);
    EXPECT_GT(s->size(), 500u);
    EXPECT_EQ(s->time.front(), 2 / 60.);
    EXPECT_NEAR(s->time.back(), log.labTime(), 1e-6);
}

TEST_F(Logger, VesselRemovedMidLogEndsItsSeriesWhichStays)
{
    auto gone = waterBeaker();
    auto stays = waterBeaker();
    log.start(gone);
    log.start(stays);
    simulate(12);
    const std::size_t before = log.find(gone->cName)->size();
    const double at = log.labTime();
    cBuild::remove(domain, *gone);
    gone.reset();
    simulate(30);

    // The literal name is needed because the pointer is already reset; the first vessel made here
    // is called d1.
    const cLogger::cSeries* s = log.find("d1");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->ended);
    EXPECT_FALSE(s->logging);
    // The tolerance is far below one tick, so the end must be the lab time at removal and not that
    // of the following tick.
    EXPECT_NEAR(s->endTime, at, 1e-9);
    EXPECT_EQ(s->size(), before);
    EXPECT_FALSE(log.logging("d1"));
    EXPECT_EQ(log.loggedNames(), std::vector<std::string> { stays->cName });
    // Thirty ticks at normal speed give five more samples to the vessel that remains.
    EXPECT_EQ(log.find(stays->cName)->size(), before + 5);
    EXPECT_EQ(log.series().size(), 2u);
}

TEST_F(Logger, StopKeepsTheSeriesAndStartGoesOnWithIt)
{
    auto v = waterBeaker();
    EXPECT_FALSE(log.start(nullptr));
    log.start(v);
    log.start(v); // once is enough
    simulate(6);
    log.stop(v->cName);
    simulate(60);
    const cLogger::cSeries* s = log.find(v->cName);
    EXPECT_EQ(s->size(), 2u);
    EXPECT_FALSE(s->logging);
    EXPECT_FALSE(s->ended);
    log.start(v);
    EXPECT_EQ(log.find(v->cName), s);
    // One sample from the first start, none from the second, one after six ticks, none while
    // stopped, and one at once on restarting.
    EXPECT_EQ(s->size(), 3u);
    EXPECT_NEAR(s->time.back(), log.labTime(), 1e-9);
}

TEST_F(Logger, CsvOfAScriptedRunMatchesTheReadingsCellByCell)
{
    auto v = waterBeaker(50);
    log.start(v);
    add(*v, "NaCl", 5, 25);
    // Taken after the salt was added but before any tick, this reading still has to match the
    // sample that start took earlier.
    std::vector<cLogger::cSample> readings { log.read(*v) };
    for (int t = 1; t <= 18; ++t) {
        simulate(1);
        if (t % 6 == 0)
            readings.push_back(log.read(*v));
    }
    const cLogger::cSeries& s = *log.find(v->cName);
    const std::string csv = cLogCsv::text(s);

    std::vector<std::vector<std::string>> rows;
    std::istringstream in(csv);
    for (std::string line; std::getline(in, line);) {
        ASSERT_FALSE(line.empty());
        ASSERT_EQ(line.back(), '\r') << "rows end with CRLF";
        // getline splits at the line feed and leaves the carriage return, which would otherwise
        // end up in the last cell.
        line.pop_back();
        rows.emplace_back();
        std::istringstream cells(line);
        for (std::string c; std::getline(cells, c, ',');)
            rows.back().push_back(c);
        // getline yields no cell after a final comma, so an empty last cell is put back by hand.
        // Splitting at plain commas works only while no name in this run contains one.
        if (line.back() == ',')
            rows.back().emplace_back();
    }
    ASSERT_EQ(rows.size(), readings.size() + 1);
    std::vector<std::string> header { "time / s", "temperature / \u00B0C", "pH" };
    for (const auto& c : s.columns)
        header.push_back(cLogCsv::columnName(c.name, c.state) + " / g");
    header.push_back("gas / mL");
    EXPECT_EQ(rows[0], header);
    EXPECT_NE(std::find(header.begin(), header.end(), "NaCl (aq) / g"), header.end()) << csv;
    EXPECT_NE(std::find(header.begin(), header.end(), "H2O (l) / g"), header.end());

    for (std::size_t r = 0; r < readings.size(); ++r) {
        const auto& row = rows[r + 1];
        const auto& x = readings[r];
        ASSERT_EQ(row.size(), header.size()) << "row " << r;
        EXPECT_EQ(row[0], cLogCsv::fixed(x.time, 3));
        // The series keeps its values as float but time as double; the reading is narrowed the
        // same way so that both round to the same digits.
        EXPECT_EQ(row[1], cLogCsv::fixed(static_cast<float>(x.temp), 2));
        EXPECT_EQ(row[2], cLogCsv::fixed(static_cast<float>(x.pH), 2));
        EXPECT_FALSE(row[2].empty());
        for (std::size_t c = 0; c < s.columns.size(); ++c) {
            // A substance missing from a reading counts as 0, just as the series fills its column.
            double m = 0;
            for (const auto& e : x.masses)
                if (e.name == s.columns[c].name && e.state == s.columns[c].state)
                    m = e.mass;
            EXPECT_EQ(row[3 + c], cLogCsv::fixed(static_cast<float>(m), 4)) << header[3 + c];
        }
        EXPECT_EQ(row.back(), cLogCsv::fixed(static_cast<float>(x.gas), 2));
    }
    EXPECT_EQ(csv.find("nan"), std::string::npos);
}

TEST_F(Logger, CsvQuotesNamesAndLeavesAbsentValuesEmpty)
{
    cLogger::cSeries s;
    cLogger::cSample a;
    a.time = 0.1;
    a.temp = -0.001;
    a.gas = 250;
    a.masses = { { "1,2-C2H4Cl2", 2, 1.5 }, { "say \"x\"", 1, 0.25 } };
    s.append(a);
    cLogger::cSample b;
    b.time = 0.2;
    b.temp = std::nan("");
    b.pH = 7;
    b.gas = std::numeric_limits<double>::infinity();
    s.append(b);
    // The expected rows fix the edge cases: -0.001 becomes 0.00 without a minus sign, an unset pH
    // and a NaN temperature become empty cells, an infinite gas volume becomes 0.00, and masses
    // the second sample lacks become 0.0000.
    EXPECT_EQ(cLogCsv::text(s),
        "time / s,temperature / \u00B0C,pH,\"1,2-C2H4Cl2 (l) / g\",\"say \"\"x\"\" (s) / g\",gas / "
        "mL\r\n"
        "0.100,0.00,,1.5000,0.2500,250.00\r\n"
        "0.200,,7.00,0.0000,0.0000,0.00\r\n");
    // Each unsuitable character becomes its own underscore: comma, space and quote after the 1
    // give three in a row.
    EXPECT_EQ(cLogCsv::fileStem("Beaker 1, \"hot\""), "Beaker_1___hot_");
    EXPECT_EQ(cLogCsv::fileStem(""), "vessel");
}

TEST_F(Logger, SaveCodeKeepsLoggedVesselsInASectionOldReadersPassOver)
{
    cLabCode code = cLabCode::parse("$HCl_NaOH$1$30$2$4$1");
    EXPECT_TRUE(code.logged.empty());
    // With nothing logged the eighth section is left out altogether, so the text stays identical
    // to the one parsed.
    EXPECT_EQ(code.text(), "$HCl_NaOH$1$30$2$4$1");
    code.logged = { "id1", "id7" };
    const std::string text = code.text();
    EXPECT_EQ(text, "$HCl_NaOH$1$30$2$4$1$id1,id7");

    const cLabCode back = cLabCode::parse(text);
    EXPECT_EQ(back.logged, code.logged);
    EXPECT_EQ(back.skipped, 0);
    EXPECT_EQ(back.fml, code.fml);
    EXPECT_TRUE(back.hasSExp && back.sExp);
    EXPECT_EQ(back.cSpeed, 4);

    // Damaged names are left out one by one; a ninth section is passed over as the eighth once
    // was.
    const cLabCode bad = cLabCode::parse("$$0$25$1$1$1$id1,,a b,id1,id2$zzz");
    EXPECT_EQ(bad.logged, (std::vector<std::string> { "id1", "id2" }));
    // The empty, the spaced and the repeated name all leave the list, yet the count is 2, so not
    // each of them adds to skipped.
    EXPECT_EQ(bad.skipped, 2);
    EXPECT_TRUE(bad.hasSExp);
}

} // namespace
