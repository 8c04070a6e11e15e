// A soak of the real app: a lab of reacting vessels (tests/support/ReactingLab.h) is put in a fresh
// store, the app is started on the display it is given (tools/soak/window_soak.sh starts one
// under Xvfb), and every few seconds its CPU use, resident memory and frame figures are printed
// (the app's --frame-stats). At the end the first and the last minutes are compared.
//
//   labsoak --app build/app/kolbrin [--vessels 160] [--seconds 1800] [--every 10]

#include "platform/cSqliteStore.h"
#include "support/ReactingLab.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Sample {
    double at = 0; ///< s since start
    double cpu = 0; ///< % of one core over the interval
    double rssMb = 0;
    double fps = 0;
    double paintP90 = 0; ///< ms, the worst second of the interval
    double periodP90 = 0; ///< ms, the worst second of the interval
    int pieces = 0; ///< the art cache's pieces at the end of the interval
    double artMb = 0; ///< and the MB they take
};

/// utime + stime of the process, in clock ticks.
long long cpuTicks(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(f, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14)
            utime = std::atoll(field.c_str());
        if (i == 15)
            stime = std::atoll(field.c_str());
    }
    return utime + stime;
}

double rssMb(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

/// The frame lines written since `from` (bytes): frames per second and the worst p90s.
void frames(const std::string& file, std::streamoff& from, Sample& s)
{
    std::ifstream f(file);
    f.seekg(from);
    std::string line;
    double seconds = 0, frames = 0;
    while (std::getline(f, line)) {
        double t, p50, p90, q50, q90, mb = 0;
        int n, ticks, pieces = 0;
        const int got = std::sscanf(line.c_str(), "%lf %d %d %lf %lf %lf %lf %d %lf", &t, &n,
            &ticks, &p50, &p90, &q50, &q90, &pieces, &mb);
        if (got >= 7) {
            seconds += 1;
            frames += n;
            s.paintP90 = std::max(s.paintP90, p90);
            s.periodP90 = std::max(s.periodP90, q90);
            if (got == 9) {
                s.pieces = pieces;
                s.artMb = mb;
            }
        }
        from = f.tellg() < 0 ? from : static_cast<std::streamoff>(f.tellg());
    }
    s.fps = seconds > 0 ? frames / seconds : 0;
}

int usage()
{
    std::fprintf(stderr, "usage: labsoak --app PATH [--vessels N] [--seconds S] [--every S]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string app;
    int vessels = 160, seconds = 1800, every = 10;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--app")
            app = argv[i + 1];
        else if (a == "--vessels")
            vessels = std::atoi(argv[i + 1]);
        else if (a == "--seconds")
            seconds = std::atoi(argv[i + 1]);
        else if (a == "--every")
            every = std::max(1, std::atoi(argv[i + 1]));
        else
            return usage();
    }
    if (app.empty())
        return usage();

    char tmpl[] = "/tmp/kolbrin-soak-XXXXXX";
    if (!mkdtemp(tmpl)) {
        std::perror("labsoak: mkdtemp");
        return 1;
    }
    const std::string home = tmpl;
    mkdir((home + "/kolbrin").c_str(), 0755);
    mkdir((home + "/run").c_str(), 0700);
    {
        cSqliteStore stores(home + "/kolbrin/stores.sqlite");
        stores.open("KolbrinWelcome3").set("pass", cValue(1));
        stores.open("KolbrinWelcome3").flush();
        iKeyStore& lab = stores.open("Kolbrin_Lab50");
        lab.set("main", cValue(reactinglab::code(vessels)));
        lab.flush();
    }
    const std::string stats = home + "/frames.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (home + "/run").c_str(), 1);
        const std::string flag = "--frame-stats=" + stats;
        std::freopen((home + "/app.log").c_str(), "w", stderr);
        execl(app.c_str(), app.c_str(), flag.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const long hz = sysconf(_SC_CLK_TCK);
    std::printf("# %d vessels, %s; columns: s, cpu %%, rss MB, fps, paint p90 ms, frame p90 ms, "
                "art pieces, art MB\n",
        vessels, home.c_str());
    std::vector<Sample> samples;
    std::streamoff read = 0;
    auto t0 = std::chrono::steady_clock::now();
    long long lastCpu = cpuTicks(pid);
    auto lastAt = t0;
    while (std::chrono::steady_clock::now() - t0 < std::chrono::seconds(seconds)) {
        std::this_thread::sleep_for(std::chrono::seconds(every));
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "labsoak: the app ended (see %s/app.log)\n", home.c_str());
            return 1;
        }
        const auto now = std::chrono::steady_clock::now();
        const long long cpu = cpuTicks(pid);
        Sample s;
        s.at = std::chrono::duration<double>(now - t0).count();
        s.cpu = 100.0 * double(cpu - lastCpu) / double(hz)
            / std::chrono::duration<double>(now - lastAt).count();
        s.rssMb = rssMb(pid);
        frames(stats, read, s);
        lastCpu = cpu;
        lastAt = now;
        samples.push_back(s);
        std::printf("%7.0f %6.1f %7.1f %5.1f %6.2f %6.2f %6d %6.1f\n", s.at, s.cpu, s.rssMb, s.fps,
            s.paintP90, s.periodP90, s.pieces, s.artMb);
        std::fflush(stdout);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // The first minute is the start-up and the reactions' busiest time: compare the second
    // minute with the last.
    auto mean = [&](double from, double to, double Sample::*field) {
        double sum = 0;
        int n = 0;
        for (const Sample& s : samples)
            if (s.at > from && s.at <= to) {
                sum += s.*field;
                ++n;
            }
        return n ? sum / n : 0.0;
    };
    const double end = samples.empty() ? 0 : samples.back().at;
    std::printf(
        "# minute 2: cpu %.1f %%, rss %.1f MB, %.1f fps; last minute: cpu %.1f %%, rss %.1f "
        "MB, %.1f fps\n",
        mean(60, 120, &Sample::cpu), mean(60, 120, &Sample::rssMb), mean(60, 120, &Sample::fps),
        mean(end - 60, end, &Sample::cpu), mean(end - 60, end, &Sample::rssMb),
        mean(end - 60, end, &Sample::fps));
    return 0;
}
