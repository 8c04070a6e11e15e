// Every input the fuzzers keep in tests/fuzz/corpus, replayed as an ordinary test case through
// the same code the fuzzers run, so that a finding, once added to the corpus, stays fixed.

#include "fuzz/FuzzCsv.h"
#include "fuzz/FuzzLab.h"
#include "fuzz/FuzzLabFile.h"
#include "fuzz/FuzzSaveCode.h"
#include "support/AppFixture.h"

#include "bench/iFactory.h"
#include "bench/iLab.h"
#include "bench/vessel/iDevice.h"
#include "platform/cFixedClock.h"
#include "platform/cMemoryStore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

struct CorpusFile {
    std::string target; ///< corpus folder: "savecode", "csv", "lab" or "labfile"
    std::filesystem::path path;
};

std::vector<CorpusFile> corpus()
{
    std::vector<CorpusFile> out;
    const std::filesystem::path root = KOLBRIN_SOURCE_DIR "/tests/fuzz/corpus";
    for (const char* target : { "savecode", "csv", "lab", "labfile" }) {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(root / target, ec))
            if (e.is_regular_file())
                out.push_back({ target, e.path() });
    }
    std::sort(out.begin(), out.end(),
        [](const CorpusFile& a, const CorpusFile& b) { return a.path < b.path; });
    return out;
}

/// A save code read onto a bench over the small test tables, written and read again whole, and the
/// lab stepped a few ticks: the bench's side of what the model-only fuzzer runs.
void onBench(const std::string& text)
{
    Lab lab(1);
    cMemoryStore stores;
    cFixedClock clock;
    PointerRouter pointer;
    ArtCache art;
    art.setRoot(QStringLiteral(KOLBRIN_SOURCE_DIR "/assets"));
    iLab bench(lab.domain, *lab.db, pointer, art, nullptr, &stores, clock);
    iDevice::registerKind(bench.factory());
    int num = 0;
    bench.codeHooks.getNum = [&] { return num; };
    bench.codeHooks.setNum = [&](int n) { num = n; };
    bench.iLoadMain(text);
    const std::string written = bench.iCode();
    // What the writer writes, the reader reads whole.
    const cLabCode again = cLabCode::parse(written);
    EXPECT_EQ(again.skipped, 0);
    EXPECT_EQ(again.records.size(), static_cast<std::size_t>(bench.liveCount()));
    for (int i = 0; i < 3; ++i) {
        bench.iProg();
        lab.domain.cExist();
    }
    bench.iCode();
}

std::string slurp(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

class FuzzCorpus : public ::testing::TestWithParam<std::string> { };

// One case per fuzzer: its corpus holds hundreds of small inputs, and a process per input would
// cost more than the inputs themselves. The file being replayed goes to stderr first, so that a
// crash names it.
TEST_P(FuzzCorpus, EveryInputRunsClean)
{
    testApp();
    int n = 0;
    for (const CorpusFile& f : corpus()) {
        if (f.target != GetParam())
            continue;
        std::fprintf(stderr, "replaying %s\n", f.path.string().c_str());
        SCOPED_TRACE(f.path.string());
        const std::string input = slurp(f.path);
        if (f.target == "savecode") {
            fuzz::saveCode(input);
            onBench(input);
        } else if (f.target == "labfile") {
            fuzz::labFile(QByteArray::fromStdString(input));
        } else if (f.target == "lab") {
            EXPECT_EQ(fuzz::lab(input), "");
        } else {
            fuzz::csvTable(input);
        }
        ++n;
    }
    EXPECT_GT(n, 0) << "no corpus for " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Corpus, FuzzCorpus, ::testing::Values("savecode", "csv", "lab", "labfile"),
    [](const auto& info) { return info.param; });
