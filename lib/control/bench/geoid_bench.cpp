// Writes a synthetic geoid model of the national size (2101 x 1601 nodes, 11-character
// fields, 28 header lines) into a temporary folder, then times loading it against a
// bare scan of the same file that reads it whole and converts every number with
// std::from_chars. The load should take at most 1.5 times the scan.
//
// Usage: geoid_bench [repetitions]   (default 5; the best time of each is printed)
#include "control/adjust/sub_Geoid.h"
#include "text/LegacyText.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace zv::control;
using Clock = std::chrono::steady_clock;

namespace {

// A smooth surface with a sea area of -9999 in the south-east, values like those of
// the published model (tens of metres, 4 decimals).
double syntheticValue(int row, int column)
{
    if (row < 600 && column > 1100)
        return zv::control::geoid::NoData;
    return 20.0 + 0.01 * row + 0.007 * column + 0.0001 * ((row * 7 + column * 13) % 97);
}

void writeModel(const fs::path& file)
{
    std::string out;
    out.reserve(38u << 20);
    for (int i = 1; i <= zv::control::geoid::HeaderLines; ++i)
        out += "synthetic geoid model header line " + std::to_string(i) + "\r\n";
    char field[32];
    for (int row = zv::control::geoid::ModelRows; row >= 1; --row) {
        for (int column = 1; column <= zv::control::geoid::ModelColumns; ++column) {
            std::snprintf(field, sizeof field, "%10.4f ", syntheticValue(row, column));
            out += field;
        }
        out.pop_back();   // the last field has no trailing blank
        out += "\r\n";
    }
    std::ofstream(file, std::ios::binary).write(out.data(), static_cast<std::streamsize>(out.size()));
}

// The floor the loader is measured against: read the file in one go and convert every
// number in it, with nothing else done.
double bareScan(const fs::path& file, size_t& count)
{
    const std::string bytes = zv::text::readBytes(file);
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    double sum = 0.0;
    count = 0;
    while (p < end) {
        while (p < end && (*p == ' ' || *p == '\r' || *p == '\n'))
            ++p;
        if (p >= end)
            break;
        double v;
        const auto [next, ec] = std::from_chars(p, end, v);
        if (ec == std::errc()) {
            sum += v;
            ++count;
            p = next;
        } else {
            while (p < end && *p != ' ' && *p != '\n')
                ++p;
        }
    }
    return sum;
}

template <class F>
double seconds(F&& run)
{
    const auto t0 = Clock::now();
    run();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv)
{
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const fs::path folder = fs::temp_directory_path() / ("geoid_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const fs::path file = folder / "synthetic.isg";
    writeModel(file);
    std::printf("model file: %s (%.1f MB)\n", file.c_str(), static_cast<double>(fs::file_size(file)) / 1e6);

    zv::control::geoid::GeoidGrid grid;
    size_t count = 0;
    double checksum = 0.0;
    // Warm the page cache so that both runs read from memory.
    bareScan(file, count);

    // The two alternate, so that a change of machine load touches both alike.
    double scan = 1e30;
    double load = 1e30;
    for (int i = 0; i < repetitions; ++i) {
        scan = std::min(scan, seconds([&] { checksum += bareScan(file, count); }));
        load = std::min(load, seconds([&] { zv::control::geoid::ReadModel(file, grid); }));
    }

    // The load must have read what was written.
    int wrong = 0;
    for (int row : {1, 600, 1201, zv::control::geoid::ModelRows})
        for (int column : {1, 791, 1101, 1102, zv::control::geoid::ModelColumns})
            if (std::abs(grid(row, column) - syntheticValue(row, column)) > 0.00005)
                ++wrong;

    std::printf("numbers scanned: %zu (checksum %.3f)\n", count, checksum);
    std::printf("bare number scan: %8.1f ms (best of %d)\n", scan * 1e3, repetitions);
    std::printf("model load:       %8.1f ms (best of %d)\n", load * 1e3, repetitions);
    std::printf("ratio load/scan:  %8.2f (limit 1.50)%s\n", load / scan, wrong ? "  VALUES WRONG" : "");

    fs::remove_all(folder);
    return wrong == 0 && load <= 1.5 * scan ? 0 : 1;
}
