#pragma once
// What the CSV fuzzer does with one input, shared by the libFuzzer program and the replay of its
// corpus in the test suite: any bytes must leave no crash, hang or sanitizer finding.

#include "support/Lab.h"

#include "chemdb/CsvReader.h"
#include "chemdb/cDb.h"
#include "chemdb/cRowCheck.h"

#include <string_view>

namespace fuzz {

/// A table read by the CSV rules, checked row by row as the loader checks it, installed as
/// chemicals and as reactions, and every installed chemical looked up.
inline void csvTable(std::string_view input)
{
    const auto records = CsvReader::read(input);
    CsvReader::recordLines(input);
    cRowCheck::text("/CSV/cdb.csv", input);
    Lab lab(1);
    for (const CsvRecord& r : records) {
        cRowCheck::chemical(r);
        cRowCheck::reaction(r, [&](const std::string& id) { return lab.db->chem(id) != nullptr; });
    }
    int rank = 0;
    for (const CsvRecord& r : records) {
        lab.db->cAddChem(r, rank++);
        lab.db->cAddReaction(r);
    }
    for (const auto& [id, chem] : lab.db->SDb) {
        for (const char* what : { "cState", "cDensity", "Col", "Alp", "mm", "htmlnm" })
            lab.db->cLoad(id, what);
        lab.db->iSbs(id);
    }
    for (const auto& [id, r] : lab.db->RDb)
        lab.db->reaction(id);
    for (const CsvRecord& r : records)
        for (const std::string& cell : r) {
            CsvReader::number(cell);
            CsvReader::list(cell);
        }
}

} // namespace fuzz
