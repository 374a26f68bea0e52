// The list's page-number file against damaged files: the reader reads what is there
// or raises RuntimeError, and never crashes, hangs or writes.
#include "HostileFiles.h"
#include "PointListReport.h"
#include "TempFolder.h"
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
        try {
            readListPage(folder.path().string() + "/");
            ADD_FAILURE() << "read";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.description().rfind(std::string(TrvListPageFileName) + " の 1 行目を読めません。", 0), 0u)
                << e.description();
        }
    }
}

}  // namespace
}  // namespace zv::pointregistry
