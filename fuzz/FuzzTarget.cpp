// The libFuzzer entry of one fuzz target: the reader named by ZV_FUZZ_READER (see
// FuzzReaders.cpp) gets every input as its file.
#include "FuzzReaders.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <typeinfo>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace zv;

// Points into the table that fuzzReaders() hands out by reference, so that table must stay in
// place for the whole process.
const fuzz::FuzzReader* reader = nullptr;
fuzz::Folders folders;
fs::path base;

void removeBase()
{
    // The error_code overload keeps a failed removal from throwing out of an exit handler, which
    // would terminate the process.
    std::error_code ec;
    fs::remove_all(base, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    for (const auto& r : fuzz::fuzzReaders())
        if (std::string(r.name) == ZV_FUZZ_READER)
            reader = &r;
    if (!reader) {
        std::fprintf(stderr, "no reader named %s in the fuzz table\n", ZV_FUZZ_READER);
        std::abort();
    }
    // The process id keeps parallel runs of one target out of each other's folders.
    base = fs::temp_directory_path() / ("zv_fuzz_" + std::string(reader->name) + "_" + std::to_string(::getpid()));
    folders.program = base / "program";
    folders.site = base / "sites" / "Site1";
    folders.output = base / "output";
    for (const auto& folder : {folders.program, folders.site, folders.output})
        fs::create_directories(folder);
    // Runs on a normal exit only: std::abort skips exit handlers, so the folders stay after a
    // crash.
    std::atexit(removeBase);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        fuzz::runReaderOnce(*reader, folders, std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception& e) {
        // typeid on the reference gives the thrown type, not std::exception; the abort makes
        // libFuzzer record the input as a crash.
        std::fprintf(stderr, "%s threw %s: %s\n", reader->name, typeid(e).name(), e.what());
        std::abort();
    }
    return 0;
}
