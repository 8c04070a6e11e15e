// libFuzzer target: any bytes as a stored lab save code, read onto a bench and run.

#include "fuzz/FuzzSaveCode.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static_cast<void>(argc);
    static_cast<void>(argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qargc = 1;
    static char name[] = "fuzz_savecode";
    static char* qargv[] = { name, nullptr };
    static QApplication app(qargc, qargv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::saveCode({ reinterpret_cast<const char*>(data), size });
    return 0;
}
