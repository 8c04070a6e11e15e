// libFuzzer target: any bytes as a stored lab save code, built into a lab with the shipped tables
// and run for a few hundred ticks; a fault (a number that is not finite, a negative mass, a closed
// vessel that gains or loses mass, a vessel over its portion limit) stops the run.

#include "fuzz/FuzzLab.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string f = fuzz::lab({ reinterpret_cast<const char*>(data), size });
    if (!f.empty()) {
        std::fprintf(stderr, "fuzz_lab: %s\n", f.c_str());
        std::abort();
    }
    return 0;
}
