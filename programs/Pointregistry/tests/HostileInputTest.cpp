// The list's page-number file against damaged files: the reader reads what is there
// or raises RuntimeError, and never crashes, hangs or writes.
#include "HostileFiles.h"
#include "PointFileOps.h"
#include "PointListReport.h"
#include "site/TrvFile.h"
#include "TempFolder.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>

namespace zv::pointregistry {
namespace {

using zv::testing_support::expectTextReaderSound;
using zv::testing_support::TempFolder;

TEST(PointregistryHostileInputTest, ListPageReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    // No row check: one value on one line, read as one number (blanks around it allowed).
    expectTextReaderSound(folder / TrvListPageFileName, "12\r\n", [&] {
        const auto page = readListPage(folder.path().string() + "/");
        return page ? std::to_string(*page) : std::string("none");
    });
}

TEST(PointregistryHostileInputTest, ListPageBeyondTheIntegerRangeIsRefusedNamingTheFileAndLine)
{
    TempFolder folder;
    for (const char* page : {"99999", "1e309"}) {
        SCOPED_TRACE(page);
        testing_support::putBytes(folder / TrvListPageFileName, std::string(page) + "\r\n");
        testing_support::expectRefusedNamingLine([&] { readListPage(folder.path().string() + "/"); },
                                                 TrvListPageFileName, 1, "");
    }
}

// The list, its report and the search read the point file's records in blocks of their
// own: a damaged point file reads or raises, never hangs or writes, and a file that ends
// inside the records asked for or a folder in its place is refused. (The records are read
// by their place: the header record cut short leaves the points before it whole.)
TEST(PointregistryHostileInputTest, RecordBlocksReadOrRaiseOnDamagedPointFiles)
{
    TempFolder folder;
    const auto file = folder / site::TrvFileName;
    std::string good;
    for (int32_t no = 1; no <= 4; ++no) {
        site::TrvRecord r = site::emptyTrvRecord(no);
        r.Name = "P" + std::to_string(no);
        r.X = 1000.5 * no;
        r.Y = -20.25 * no;
        r.H = 12.5;
        r.Code = 1;
        good += site::encodeTrvRecord(r);
    }
    const auto read = [&] {
        std::string s;
        forEachRecord(file, 4, 1, 3, [&](int32_t no, const site::TrvRecord& r) {
            s += std::to_string(no) + r.Name + text::writeNumber(r.X) + text::writeNumber(r.Y) + text::writeNumber(r.H) + ";";
        });
        return s;
    };
    // Byte 19 is the X of the first record.
    for (const auto& c : testing_support::hostileRecordCases(good, site::TrvRecordLength, 19)) {
        SCOPED_TRACE(c.name);
        const auto outcome = testing_support::expectReadsOrRaises(file, c, read);
        if (c.name == "unchanged" || c.name == "largest double" || c.name == "one byte over") {
            EXPECT_EQ(outcome.error, 0);
        } else if (c.name == "empty" || c.name == "cut at 60 %" || c.name == "folder" || c.name == "FIFO") {
            EXPECT_NE(outcome.error, 0);
        }
    }
}

}  // namespace
}  // namespace zv::pointregistry
