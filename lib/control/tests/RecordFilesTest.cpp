// Records written in place and record sets written whole, on a full disk and with a
// shorter set: the file is the old one or the new one, never cut, never with a stale tail.
#include "control/files/RecordFiles.h"
#include "control/files/ReducedObservations.h"
#include "FaultInjection.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/RuntimeError.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using testing_support::fileBytes;
using testing_support::putBytes;

TEST(RecordFilesTest, AWriteCutShortByAFullDiskLeavesTheFileAsItWas)
{
    struct Case {
        const char* what;
        size_t oldSize;      // 0: no file
        size_t offset;
        size_t length;
        rlim_t limit;
    };
    const Case cases[] = {
        {"a record added past the end", 4056, 4056, 104, 4096},
        {"a record rewritten across the limit", 8000, 4000, 104, 4050},
        {"a record past a gap", 1000, 3000, 1200, 4096},
        {"a new file", 0, 0, 6000, 4096},
        {"a new file with a gap", 0, 3000, 2000, 4096},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder temp;
        const auto file = temp.path() / "XYmou_Kekka.sav";
        std::string old;
        for (size_t i = 0; i < c.oldSize; ++i)
            old += static_cast<char>('a' + i % 26);
        if (c.oldSize > 0)
            putBytes(file, old);
        const std::string record(c.length, 'R');
        {
            testing_support::FileSizeLimit limit(c.limit);
            EXPECT_EQ(testing_support::errorNumberOf([&] { writeBytesAt(file, c.offset, record); }), text::err::DiskFull);
        }
        if (c.oldSize > 0)
            EXPECT_EQ(fileBytes(file), old);
        else
            EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_EQ(testing_support::treeState(temp.path()).size(), c.oldSize > 0 ? 1u : 0u);

        // With room on the disk the same write lands whole, the rest of the file kept.
        writeBytesAt(file, c.offset, record);
        std::string expected = old;
        expected.resize(std::max(expected.size(), c.offset + c.length), '\0');
        expected.replace(c.offset, c.length, record);
        EXPECT_EQ(fileBytes(file), expected);
    }
}

TEST(RecordFilesTest, ReducedObservationsAreTheNewSetWholeOrTheOldOne)
{
    testing_support::TempFolder temp;
    const auto folder = temp.path();
    const auto set = [](int count, const char* station) {
        std::vector<ReducedObservation> records(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            records[static_cast<size_t>(i)].StationName = station;
            records[static_cast<size_t>(i)].SlopeDistance = 100 + i;
        }
        return records;
    };
    writeReducedObservations(folder, set(10, "OLD"));
    const std::string ten = fileBytes(folder / kReducedObservationFile);
    ASSERT_EQ(ten.size(), 10u * kReducedObservationRecordLength);

    // A full disk: the ten stay, and no half-written copy is left beside them.
    {
        testing_support::FileSizeLimit limit(1000);
        EXPECT_EQ(testing_support::errorNumberOf([&] { writeReducedObservations(folder, set(12, "NEW")); }),
                  text::err::DiskFull);
    }
    EXPECT_EQ(fileBytes(folder / kReducedObservationFile), ten);
    EXPECT_EQ(testing_support::treeState(folder).size(), 1u);

    // A shorter set: five records, none of the old ones behind them.
    writeReducedObservations(folder, set(5, "NEW"));
    const auto back = readReducedObservations(folder);
    ASSERT_EQ(back.size(), 5u);
    for (const auto& r : back)
        EXPECT_EQ(r.StationName.substr(0, 3), "NEW");
}

}  // namespace
}  // namespace zv::control
