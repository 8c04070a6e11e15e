#pragma once
// What the lab-file fuzzer does with one input, shared by the libFuzzer program and the replay of
// its corpus in the test suite: any bytes are read as a lab file; what it reads is written again
// and read again whole, to the same fields; its save code goes through the code reader. It needs
// Qt Core for the JSON and the model for the code.

#include "bench/cLabFile.h"
#include "core/cLabCode.h"

#include <cstdlib>

namespace fuzz {

inline void labFile(const QByteArray& input)
{
    const cLabFile::Reading r = cLabFile::read(input);
    if (!r.ok())
        return;
    const cLabFile::Reading again = cLabFile::read(r.file.json());
    if (!again.ok() || !again.leftOut.empty() || !again.shortened.empty()
        || again.file.code != r.file.code || again.file.title != r.file.title
        || again.file.worksheet != r.file.worksheet || !(again.file.labels == r.file.labels)
        || again.file.hasSTemp != r.file.hasSTemp || again.file.sTemp != r.file.sTemp
        || again.file.hasCSpeed != r.file.hasCSpeed || again.file.cSpeed != r.file.cSpeed
        || again.file.hasSAtmN != r.file.hasSAtmN || again.file.sAtmN != r.file.sAtmN
        || again.file.hasSExp != r.file.hasSExp || again.file.sExp != r.file.sExp)
        std::abort();
    const cLabCode code = cLabCode::parse(r.file.code);
    if (code.records.size() > cLabCode::kMaxRecords)
        std::abort();
}

} // namespace fuzz
