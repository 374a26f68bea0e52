#pragma once
// What the tests of the two storage calculations share: a temporary folder as the current
// site, section results of flat-bedded stations, and the written files read back.
#include "hydraulics/bas_ReservoirvolData.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zv::testing_support {

// A flow section 10 m wide between vertical walls `bank` high, flat bed `bed`, at added
// distance `td`; without its area-range points when `withRange` is false.
struct FlatStation {
    std::string name, td, bed, bank = "30";
    bool withRange = true;
};

inline void putFlatStations(const std::filesystem::path& site, const std::string& river,
                            const std::vector<FlatStation>& stations)
{
    std::vector<std::string> lines = {river};
    for (const FlatStation& s : stations) {
        lines.push_back(s.name + "," + s.td + "," + s.bank + "," + s.bank + ",0,2026.04.01");
        lines.push_back((s.withRange ? "63, 0, " : " 2, 0, ") + s.bank);
        lines.push_back(" 2, 0, " + s.bed);
        lines.push_back(" 2, 10, " + s.bed);
        lines.push_back("63, 10, " + s.bank);
        lines.push_back("99,          ,");
    }
    lines.push_back(",,,,,,,,,** END **");
    text::atomicWriteLines(site / river::kSectionResultFile, lines);
}

// The verdict on a level range: refused with `expected` (at the pitch field when
// `atPitch`), or accepted when `expected` is empty; `range` names the case.
inline void expectRangeVerdict(const std::optional<hydraulics::bas_ReservoirvolData::RangeRefusal>& r,
                               const std::string& expected, bool atPitch, const std::string& range)
{
    if (expected.empty()) {
        EXPECT_FALSE(r) << range;
        return;
    }
    ASSERT_TRUE(r) << range;
    EXPECT_EQ(r->text, expected) << range;
    EXPECT_EQ(r->atPitch, atPitch) << range;
}

class StorageSiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = site_.path().string() + "/";
    }
    void TearDown() override { site::resetState(); }

    std::vector<std::string> lines(const char* name) const { return text::readLines(site_ / name); }
    bool has(const char* name) const { return text::findFile(site_.path(), name).has_value(); }
    // The lines of `name` that hold `part`.
    size_t count(const char* name, const std::string& part) const
    {
        const auto all = lines(name);
        return static_cast<size_t>(
            std::count_if(all.begin(), all.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    TempFolder site_;
};

}  // namespace zv::testing_support
