// Every input the fuzzers keep in tests/fuzz/corpus, replayed as an ordinary test case through
// the same code the fuzzers run, so that a finding, once added to the corpus, stays fixed.

#include "fuzz/FuzzCsv.h"
#include "fuzz/FuzzSaveCode.h"
#include "support/AppFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

struct CorpusFile {
    std::string target; ///< corpus folder: "savecode" or "csv"
    std::filesystem::path path;
};

std::vector<CorpusFile> corpus()
{
    std::vector<CorpusFile> out;
    const std::filesystem::path root = KOLBRIN_SOURCE_DIR "/tests/fuzz/corpus";
    for (const char* target : { "savecode", "csv" }) {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(root / target, ec))
            if (e.is_regular_file())
                out.push_back({ target, e.path() });
    }
    std::sort(out.begin(), out.end(),
        [](const CorpusFile& a, const CorpusFile& b) { return a.path < b.path; });
    return out;
}

std::string slurp(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

class FuzzCorpus : public ::testing::TestWithParam<CorpusFile> { };

TEST_P(FuzzCorpus, InputRunsClean)
{
    testApp();
    const std::string input = slurp(GetParam().path);
    if (GetParam().target == "savecode")
        fuzz::saveCode(input);
    else
        fuzz::csvTable(input);
}

INSTANTIATE_TEST_SUITE_P(Corpus, FuzzCorpus, ::testing::ValuesIn(corpus()), [](const auto& info) {
    std::string n = info.param.target + "_" + info.param.path.filename().string();
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return n + "_" + std::to_string(info.index);
});
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(FuzzCorpus);
