// Every reader of the fuzz table reads its seed inputs in the ordinary build: the table
// keeps compiling as readers move and change, each reader has a unique target name and
// seeds to start from, and a seed is read or refused with a run-time error, never
// anything else.
#include "FuzzReaders.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace zv::fuzz {
namespace {

namespace fs = std::filesystem;

TEST(FuzzSeeds, EveryReaderHasAUniqueNameAndSeeds)
{
    std::set<std::string> names;
    for (const auto& r : fuzzReaders()) {
        const std::string name = r.name;
        EXPECT_TRUE(names.insert(name).second) << name << " stands twice in the table";
        EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_"),
                  std::string::npos)
            << name;
        const fs::path seeds = fs::path(ZV_FUZZ_SEEDS) / name;
        EXPECT_TRUE(fs::is_directory(seeds) && !fs::is_empty(seeds)) << "no seed for " << name;
    }
    EXPECT_FALSE(names.empty());
}

TEST(FuzzSeeds, EveryReaderReadsItsSeedsOrRaisesARuntimeError)
{
    for (const auto& r : fuzzReaders()) {
        const fs::path seeds = fs::path(ZV_FUZZ_SEEDS) / r.name;
        if (!fs::is_directory(seeds))
            continue;
        for (const auto& seed : fs::directory_iterator(seeds)) {
            testing_support::TempFolder temp;
            const Folders folders{temp / "program", temp / "sites" / "Site1", temp / "output"};
            for (const auto& f : {folders.program, folders.site, folders.output})
                fs::create_directories(f);
            EXPECT_NO_THROW(runReaderOnce(r, folders, testing_support::fileBytes(seed.path())))
                << r.name << " on " << seed.path().filename();
        }
    }
    site::resetState();
}

}  // namespace
}  // namespace zv::fuzz
