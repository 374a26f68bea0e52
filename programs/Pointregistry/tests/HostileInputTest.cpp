// The list's page-number file against damaged files: the reader reads what is there
// or raises RuntimeError, and never crashes, hangs or writes.
#include <gtest/gtest.h>

#include "HostileFiles.h"
#include "PointListReport.h"
#include "TempFolder.h"

namespace zv::pointregistry {
namespace {

using zv::testing_support::expectReadsOrRaises;
using zv::testing_support::hostileCases;
using zv::testing_support::TempFolder;

TEST(PointregistryHostileInputTest, ListPageReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    for (const auto& c : hostileCases("12\r\n")) {
        SCOPED_TRACE(c.name);
        expectReadsOrRaises(folder / TrvListPageFileName, c, [&] { readListPage(folder.path().string() + "/"); });
    }
}

}  // namespace
}  // namespace zv::pointregistry
