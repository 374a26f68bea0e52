// The point lists read from the point file against damaged files: the reader reads what
// is there or raises RuntimeError, and never crashes, hangs or writes.
#include "forms/bas_TrvAllList.h"
#include "HostileFiles.h"
#include "InstalledSite.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "SitePoints.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace zv::forms {
namespace {

using zv::testing_support::expectReadsOrRaisesOnEveryCase;
using zv::testing_support::TempFolder;

TEST(FormsHostileInputTest, PointListReaderReadsOrRaisesOnDamagedFiles)
{
    // A site of three points, read as the current site the way a program's start reads it.
    TempFolder root;
    testing_support::installSite(root.path(), {"", 9, 3, false});
    site::bas_GenbaKanri::ReadCurrentSite();
    ASSERT_EQ(site::gs().Trvmax, 3);
    const auto file = testing_support::installedSiteFolder(root.path()) / site::TrvFileName;
    expectReadsOrRaisesOnEveryCase(file, testing_support::smallPointFileBytes(), [] {
        bas_TrvAllList::readPointLists(true, 3);
        return std::string();
    });
}

}  // namespace
}  // namespace zv::forms
