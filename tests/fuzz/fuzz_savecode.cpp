// libFuzzer target: any bytes as a stored lab save code, read, written again and read again, and
// the models of what it holds stepped.

#include "fuzz/FuzzSaveCode.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::saveCode({ reinterpret_cast<const char*>(data), size });
    return 0;
}
