// libFuzzer target: any bytes as a .kolbrin lab file, read, written again and read again, and
// its save code read.

#include "fuzz/FuzzLabFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::labFile(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
