// killtest: starts the real kolbrin headless on a stored lab, kills it with SIGKILL at a random
// moment, starts it again, many times over. After every kill the store must open, the lab code
// must read back whole (seven sections, every record, nothing skipped), and the stored lab must
// be at most 31 ticks older than the last tick the app ran. The app's age count comes from its
// test instrumentation (--kill-test-ticks, docs/save-code.md).
//
//   killtest --app build/app/kolbrin [--kills 50] [--seed 1] [--min-ms 100] [--max-ms 2000]

#include "core/cLabCode.h"
#include "platform/cSqliteStore.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Four vessels with reactions, dissolving and heat under way while the app is killed; none of
// them can explode, so every record must come back every time.
const char* kLab
    = "id1_300_520_iDevice_Beaker1_cDevice_false_H2O~100~25~1^AgNO3~8~25~1^NaCl~5~25~1^"
      "_Beaker(250mL)1*"
      "id2_500_540_iDevice_Boiler_cDevice_false_H2O2~30~25~1^MnO2~2~25~2^_Flask1*"
      "id3_700_520_iDevice_Beaker2_cDevice_false_H2O~50~30~1^CuSO4~3~25~1^NaOH~2~25~1^"
      "_Beaker(100mL)1*"
      "id4_850_560_iDevice_TT_cDevice_false_H2O~10~25~1^Zn~1~25~2^HCl~2~25~1~4^_TT1*"
      "$$0$25$1$4$1";

int usage()
{
    std::fprintf(
        stderr, "usage: killtest --app PATH [--kills N] [--seed S] [--min-ms A] [--max-ms B]\n");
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
};

Check inspect(const std::string& storeFile, std::size_t records)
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
    if (code.sections != 7 || code.skipped != 0 || code.records.size() != records) {
        c.why = "the lab code does not read back whole (" + std::to_string(code.sections)
            + " sections, " + std::to_string(code.records.size()) + " records, "
            + std::to_string(code.skipped) + " skipped): " + main->toText();
        return c;
    }
    if (!lab.get("Num")) {
        c.why = "no running number in the store";
        return c;
    }
    const cValue* age = lab.get("age");
    c.age = age ? age->toNumber(0) : 0;
    c.ok = true;
    return c;
}

} // namespace

int main(int argc, char** argv)
{
    std::string app;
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
        else
            return usage();
    }
    if (app.empty() || kills <= 0 || minMs < 0 || maxMs < minMs)
        return usage();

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
    double lastAge = 0, worst = 0;
    int failures = 0, restoredRuns = 0;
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
        const Check c = inspect(storeFile, records);
        std::string verdict = "ok";
        if (!c.ok) {
            verdict = c.why;
        } else if (c.age < lastAge) {
            verdict = "the stored lab went back in time";
        } else if (ran && (lastTick - c.age > 31 || lastTick < c.age)) {
            verdict = "the stored lab is " + std::to_string(lastTick - c.age) + " ticks old";
        }
        if (ran) {
            ++restoredRuns;
            worst = std::max(worst, lastTick - c.age);
        }
        std::printf("kill %d after %d ms: last tick %.0f, stored %.0f: %s\n", k, ms,
            ran ? lastTick : -1.0, c.age, verdict.c_str());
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
                "between the stored lab and the last tick; lab age %.0f ticks\n",
        kills, restoredRuns, worst, lastAge);
    std::system(("rm -rf '" + home + "'").c_str());
    return 0;
}
