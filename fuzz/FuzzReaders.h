#pragma once
// The readers of outside and legacy files that the fuzz targets drive, as one table.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zv::fuzz {

// The folders a reader's file lies in, made fresh for each fuzz run: the program folder
// (settings files), the site folder (the current site, under the site root) and an
// output folder for readers that also write what they read.
struct Folders {
    std::filesystem::path program, site, output;
};

enum class Place { Program, Site };

struct FuzzReader {
    const char* name;   // the target is fuzz_<name>
    const char* file;   // the file the input is written to before each run
    Place place;
    std::function<void(const Folders&)> read;
};

const std::vector<FuzzReader>& fuzzReaders();

// One run of `reader` on `bytes`: the program-wide state is reset to the folders (a site
// "Site1" with room for 8 points), the bytes are written to the reader's file and the
// reader runs. A RuntimeError is the reader's answer to a damaged file and ends the run
// quietly; anything else it throws goes on to the caller.
void runReaderOnce(const FuzzReader& reader, const Folders& folders, const std::string& bytes);

}  // namespace zv::fuzz
