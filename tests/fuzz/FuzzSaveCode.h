#pragma once
// What the save-code fuzzer does with one input, shared by the libFuzzer program and the replay
// of its corpus in the test suite: any bytes must leave no crash, hang or sanitizer finding. A
// QApplication (offscreen) must exist.

#include "support/Lab.h"

#include "bench/iLab.h"
#include "core/cDomain.h"
#include "core/cLabCode.h"
#include "platform/cFixedClock.h"
#include "platform/cMemoryStore.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

/// A code read onto a fresh bench over the small test tables, written again, read again, and
/// the lab stepped a few ticks.
inline void saveCode(std::string_view input)
{
    const std::string text(input);
    const cLabCode parsed = cLabCode::parse(text);
    if (parsed.records.size() > cLabCode::kMaxRecords)
        std::abort();

    Lab lab(1); // domain and database over the test tables
    cMemoryStore stores;
    cFixedClock clock;
    iLab bench(lab.domain, nullptr, &stores, clock);
    int num = 0;
    bench.codeHooks.getNum = [&] { return num; };
    bench.codeHooks.setNum = [&](int n) { num = n; };
    bench.iLoadMain(text);
    const std::string written = bench.iCode();
    // What the writer writes, the reader reads whole.
    const cLabCode again = cLabCode::parse(written);
    if (again.skipped != 0 || again.records.size() != static_cast<std::size_t>(bench.liveCount()))
        std::abort();
    for (int i = 0; i < 3; ++i) {
        bench.iProg();
        lab.domain.cExist();
    }
    bench.iCode();
}

} // namespace fuzz
