// libFuzzer target: any bytes as a chemical or reaction table, read and installed.

#include "fuzz/FuzzCsv.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::csvTable({ reinterpret_cast<const char*>(data), size });
    return 0;
}
