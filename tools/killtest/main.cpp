// killtest: starts the real kolbrin headless on a stored lab, kills it with SIGKILL at a random
// moment, starts it again, many times over. After every kill the store must open, the lab code
// must read back whole (seven sections, every record, nothing skipped), the stored lab must be at
// most 31 ticks older than the last tick the app ran, every portion must come back in the state
// the lab had (the code is restored in a lab of the model with the shipped tables, as the next
// start restores it), every closed vessel must hold the mass of the last save (to its rounding),
// and the formula list must hold each reaction once. The app's age count and its states come from
// its test instrumentation (--kill-test-ticks, docs/save-code.md).
//
//   killtest --app build/app/kolbrin [--kills 50] [--seed 1] [--min-ms 100] [--max-ms 2000]
//            [--tables CSV]

#include "chemdb/cDb.h"
#include "chemdb/cVesselType.h"
#include "core/cBuild.h"
#include "core/cDomain.h"
#include "core/cLabCode.h"
#include "core/cMatter.h"
#include "platform/cMemoryFileReader.h"
#include "platform/cSqliteStore.h"
#include "platform/iRandom.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// A room at 100 °C: an open beaker of water at its boiling point (which comes back as steam and
// leaves the beaker when its state is lost), a closed beaker of brine at the same point, a
// closed flask in which zinc dissolves in hydrochloric acid, and a beaker in which silver
// chloride falls. None of them can explode, so every record must come back every time.
const char* kLab
    = "id1_300_520_iDevice_Beaker1_cDevice_false_H2O~100~100~1~2^_Beaker(250mL)1*"
      "id2_500_540_iDevice_Beaker2_cDevice_true_H2O~50~100~1~2^NaCl~5~100~1^_Beaker(100mL)1*"
      "id3_700_520_iDevice_Boiler_cDevice_true_H2O~50~100~1~2^HCl~7.3~100~1~4^Zn~5~100~2^"
      "_Flask1*"
      "id4_850_560_iDevice_Beaker1_cDevice_false_H2O~100~25~1^AgNO3~8~25~1^NaCl~5~25~1^"
      "_Beaker(250mL)2*"
      "$$0$100$1$4$1";

int usage()
{
    std::fprintf(stderr,
        "usage: killtest --app PATH [--kills N] [--seed S] [--min-ms A] [--max-ms B] "
        "[--tables CSV]\n");
    return 2;
}

std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

pid_t launch(const std::string& app, const std::string& home, const std::string& ticks,
    const std::string& log)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd >= 0) {
        dup2(fd, 1);
        dup2(fd, 2);
    }
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home + "/run").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string flag = "--kill-test-ticks=" + ticks;
    execl(app.c_str(), app.c_str(), flag.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

struct Check {
    bool ok = false;
    std::string why;
    double age = 0; ///< the stored lab's age in ticks
    std::map<std::string, double> closed; ///< g held by each closed vessel
    std::map<std::string, std::size_t> entries; ///< contents entries of each closed vessel
};

/// The model with the shipped tables, in which a stored code is restored as the next start would
/// restore it.
class Restorer {
public:
    explicit Restorer(const std::string& tables)
        : mRandom(1)
        , mDomain(0, mRandom)
    {
        for (const char* t : { "cdb.csv", "odb.csv", "rdb.csv", "ordb.csv" }) {
            const std::string text = slurp(tables + "/" + t);
            mFiles.add(std::string("/CSV/") + t, text);
            mRead = mRead && !text.empty();
        }
        mDb = std::make_unique<cDb>(mFiles, mRandom, nullptr, [this] { return mDomain.sTemp; });
        mDomain.cDbs = mDb.get();
        mDb->load();
        mFiles.deliverAll();
    }
    bool read() const { return mRead; }

    /// "" when every entry of `code` comes back in the state `states` gives it (the same code
    /// with every state written out), else what does not.
    std::string compare(const cLabCode& code, const cLabCode& states)
    {
        if (states.records.size() != code.records.size())
            return "the states do not describe the stored lab";
        for (std::size_t i = 0; i < code.records.size(); ++i) {
            const cLabCode::Record& r = code.records[i];
            const auto& want = states.records[i].contents;
            const cVesselType* t = r.isVessel() ? apparatusType(r.kind, r.type) : nullptr;
            if (!t)
                continue;
            const cBuild b = cBuild::make(mDomain, *t, "D" + r.name, "G" + r.name, r.contents);
            std::string why;
            if (b.portions.size() != want.size())
                why = r.name + ": " + std::to_string(b.portions.size()) + " of "
                    + std::to_string(want.size()) + " portions come back";
            for (std::size_t k = 0; why.empty() && k < want.size(); ++k) {
                const auto p = mDomain.matter(b.portions[k]);
                if (p && p->cState != want[k].state)
                    why = r.name + ": " + want[k].name + " at " + cLabCode::number(want[k].temp)
                        + " °C comes back in state " + std::to_string(p->cState) + ", not "
                        + std::to_string(want[k].state);
            }
            b.undo(mDomain);
            if (!why.empty())
                return why;
        }
        return {};
    }

private:
    cSeededRandom mRandom;
    cDomain mDomain;
    cMemoryFileReader mFiles;
    std::unique_ptr<cDb> mDb;
    bool mRead = true;
};

Check inspect(const std::string& storeFile, std::size_t records, Restorer& restorer)
{
    Check c;
    cSqliteStore stores(storeFile);
    if (!stores.persistent() || !stores.movedAside().empty()) {
        c.why = "the store did not open as a database";
        return c;
    }
    iKeyStore& lab = stores.open("Kolbrin_Lab50");
    const cValue* main = lab.get("main");
    if (!main || !main->isText()) {
        c.why = "no lab code in the store";
        return c;
    }
    const cLabCode code = cLabCode::parse(main->toText());
    if (code.sections < 7 || code.skipped != 0 || code.records.size() != records) {
        c.why = "the lab code does not read back whole (" + std::to_string(code.sections)
            + " sections, " + std::to_string(code.records.size()) + " records, "
            + std::to_string(code.skipped) + " skipped): " + main->toText();
        return c;
    }
    if (!lab.get("Num")) {
        c.why = "no running number in the store";
        return c;
    }
    // A reaction still running when the app was killed is the one already listed.
    for (std::size_t i = 0; i < code.fml.size(); ++i)
        if (std::find(
                code.fml.begin(), code.fml.begin() + static_cast<std::ptrdiff_t>(i), code.fml[i])
            != code.fml.begin() + static_cast<std::ptrdiff_t>(i)) {
            c.why = "the formula list holds " + code.fml[i] + " twice";
            return c;
        }
    const cValue* age = lab.get("age");
    c.age = age ? age->toNumber(0) : 0;
    // The code the killer stored has no states beside it; every one the app wrote has.
    if (const cValue* states = lab.get("states"); states && states->isText()) {
        c.why = restorer.compare(code, cLabCode::parse(states->toText()));
        if (!c.why.empty())
            return c;
    } else if (c.age > 0) {
        c.why = "no states beside the lab code";
        return c;
    }
    for (const cLabCode::Record& r : code.records)
        if (r.isVessel() && r.flag) {
            double m = 0;
            for (const auto& p : r.contents)
                m += p.mass;
            c.closed[r.name] = m;
            c.entries[r.name] = r.contents.size();
        }
    c.ok = true;
    return c;
}

/// "ok" when every closed vessel holds what it held at the last save (kept in `last`), to the
/// rounding of the entries this save wrote: a restart reads back the rounded masses, so over many
/// restarts a vessel may drift by that rounding, but no run may make or lose more. The drift
/// since the first save goes into `created` and `lost`.
std::string closedVerdict(const Check& c, std::map<std::string, double>& last,
    std::map<std::string, double>& first, double& created, double& lost)
{
    std::string verdict = "ok";
    for (const auto& [name, m] : c.closed) {
        const double was = last.try_emplace(name, m).first->second;
        const double start = first.try_emplace(name, m).first->second;
        // Each entry is written to the hundredth; a milligram of crumbs may die.
        const double tolerance = 0.005 * static_cast<double>(c.entries.at(name)) + 0.001;
        created = std::max(created, m - start);
        lost = std::max(lost, start - m);
        if (std::abs(m - was) > tolerance && verdict == "ok")
            verdict = "the closed vessel " + name + " held " + cLabCode::number(was)
                + " g at the last save and holds " + cLabCode::number(m) + " g";
        last[name] = m;
    }
    return verdict;
}

} // namespace

int main(int argc, char** argv)
{
    std::string app;
    std::string tables = KOLBRIN_SOURCE_DIR "/CSV";
    int kills = 50, minMs = 100, maxMs = 2000;
    unsigned seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (!v)
            return usage();
        ++i;
        if (a == "--app")
            app = v;
        else if (a == "--kills")
            kills = std::atoi(v);
        else if (a == "--seed")
            seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        else if (a == "--min-ms")
            minMs = std::atoi(v);
        else if (a == "--max-ms")
            maxMs = std::atoi(v);
        else if (a == "--tables")
            tables = v;
        else
            return usage();
    }
    if (app.empty() || kills <= 0 || minMs < 0 || maxMs < minMs)
        return usage();
    Restorer restorer(tables);
    if (!restorer.read()) {
        std::fprintf(stderr, "killtest: cannot read the tables in %s\n", tables.c_str());
        return 1;
    }

    char tmpl[] = "/tmp/kolbrin-killtest-XXXXXX";
    if (!mkdtemp(tmpl)) {
        std::perror("killtest: mkdtemp");
        return 1;
    }
    const std::string home = tmpl;
    mkdir((home + "/kolbrin").c_str(), 0755);
    mkdir((home + "/run").c_str(), 0700);
    const std::string storeFile = home + "/kolbrin/stores.sqlite";
    const std::string ticksFile = home + "/ticks";
    const std::string log = home + "/app.log";

    const std::size_t records = cLabCode::parse(kLab).records.size();
    {
        cSqliteStore stores(storeFile);
        stores.open("KolbrinWelcome3").set("pass", cValue(1));
        stores.open("KolbrinWelcome3").flush();
        iKeyStore& lab = stores.open("Kolbrin_Lab50");
        lab.set("main", cValue(std::string(kLab)));
        lab.set("Num", cValue(5));
        lab.flush();
    }

    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> wait(minMs, maxMs);
    double lastAge = 0, worst = 0, created = 0, lost = 0;
    int failures = 0, restoredRuns = 0;
    // What each closed vessel held at the last save and at the app's first one.
    std::map<std::string, double> closedLast, closedFirst;
    for (int k = 1; k <= kills && failures == 0; ++k) {
        unlink(ticksFile.c_str());
        const pid_t pid = launch(app, home, ticksFile, log);
        if (pid < 0) {
            std::perror("killtest: fork");
            return 1;
        }
        const int ms = wait(gen);
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::printf("kill %d: the app ended by itself (status %d)\n", k, status);
            ++failures;
            break;
        }
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);

        const std::string ticks = slurp(ticksFile);
        const bool ran = !ticks.empty();
        const double lastTick = ran ? std::strtod(ticks.c_str(), nullptr) : lastAge;
        const Check c = inspect(storeFile, records, restorer);
        std::string verdict = "ok";
        if (!c.ok) {
            verdict = c.why;
        } else if (c.age < lastAge) {
            verdict = "the stored lab went back in time";
        } else if (ran && (lastTick - c.age > 31 || lastTick < c.age)) {
            verdict = "the stored lab is " + std::to_string(lastTick - c.age) + " ticks old";
        } else if (c.age > 0) {
            verdict = closedVerdict(c, closedLast, closedFirst, created, lost);
        }
        if (ran) {
            ++restoredRuns;
            worst = std::max(worst, lastTick - c.age);
        }
        std::string closed;
        for (const auto& [name, m] : c.closed)
            closed += " " + name + " " + cLabCode::number(cLabCode::iRound(m)) + " g";
        std::printf("kill %d after %d ms: last tick %.0f, stored %.0f,%s closed: %s\n", k, ms,
            ran ? lastTick : -1.0, c.age, closed.c_str(), verdict.c_str());
        if (verdict != "ok") {
            ++failures;
            break;
        }
        lastAge = c.age;
    }
    if (failures) {
        const std::string text = slurp(log);
        std::printf("--- app output (last 3000 characters)\n%s\n",
            text.substr(text.size() > 3000 ? text.size() - 3000 : 0).c_str());
        std::printf("killtest: FAILED (data kept in %s)\n", home.c_str());
        return 1;
    }
    if (restoredRuns == 0) {
        std::printf("killtest: FAILED: the app never restored the lab before being killed\n");
        return 1;
    }
    std::printf("killtest: %d kills, 0 losses; %d runs restored and ticked, at most %.0f ticks "
                "between the stored lab and the last tick; lab age %.0f ticks; every portion "
                "back in its state; closed vessels within their entries' rounding at every "
                "restart, drifting by at most %.3f g up and %.3f g down in all\n",
        kills, restoredRuns, worst, lastAge, created, lost);
    std::system(("rm -rf '" + home + "'").c_str());
    return 0;
}
