#pragma once
// What the save-code fuzzer does with one input, shared by the libFuzzer program and the replay
// of its corpus in the test suite: any bytes must leave no crash, hang or sanitizer finding. It
// needs the model only (no Qt).

#include "support/Lab.h"

#include "chemdb/cVesselType.h"
#include "core/cBuild.h"
#include "core/cLabCode.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

/// A code read; what it holds written again and read again whole; the models of its records
/// made in a domain over the small test tables and stepped a few ticks.
inline void saveCode(std::string_view input)
{
    const cLabCode parsed = cLabCode::parse(input);
    if (parsed.records.size() > cLabCode::kMaxRecords)
        std::abort();

    // The writer writes settings the reader takes: the room's, where the code had none usable.
    cLabCode out;
    out.records = parsed.records;
    out.fml = parsed.fml;
    out.fmlN = parsed.fmlN;
    out.sTemp = parsed.hasSTemp ? parsed.sTemp : 25;
    out.sAtmN = parsed.hasSAtmN ? parsed.sAtmN : 1;
    out.cSpeed = parsed.hasCSpeed ? parsed.cSpeed : 1;
    out.sExp = parsed.sExp;
    const std::string written = out.text();
    const cLabCode again = cLabCode::parse(written);
    if (again.skipped != 0 || again.records.size() != parsed.records.size())
        std::abort();

    Lab lab(1); // domain and database over the test tables
    for (const cLabCode::Record& r : parsed.records) {
        const cVesselType* t = r.isTube() ? apparatusKind(r.kind) : apparatusType(r.kind, r.type);
        if (t)
            cBuild::make(lab.domain, *t, "D" + r.name, "G" + r.name, r.contents);
    }
    lab.simulate(3);
}

} // namespace fuzz
