// The point lists read from the point file against damaged files: the reader reads what
// is there or raises RuntimeError, and never crashes, hangs or writes.
#include <gtest/gtest.h>

#include <string>

#include "HostileFiles.h"
#include "SitePoints.h"
#include "TempFolder.h"
#include "forms/bas_TrvAllList.h"
#include "site/Globals.h"
#include "site/TrvFile.h"

namespace zv::forms {
namespace {

using zv::testing_support::expectReadsOrRaisesOnEveryCase;
using zv::testing_support::TempFolder;

TEST(FormsHostileInputTest, PointListReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder site;
    site::resetState();
    site::gs().GenbaFolder = site.path().string() + "/";
    site::gs().Trvmax = 3;
    expectReadsOrRaisesOnEveryCase(site / site::TrvFileName, testing_support::smallPointFileBytes(), [] {
        bas_TrvAllList::readPointLists(true, 3);
        return std::string();
    });
}

}  // namespace
}  // namespace zv::forms
