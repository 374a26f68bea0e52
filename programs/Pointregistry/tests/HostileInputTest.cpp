// The list's page-number file against damaged files: the reader reads what is there
// or raises RuntimeError, and never crashes, hangs or writes.
#include "HostileFiles.h"
#include "PointListReport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <string>

namespace zv::pointregistry {
namespace {

using zv::testing_support::expectTextReaderSound;
using zv::testing_support::TempFolder;

TEST(PointregistryHostileInputTest, ListPageReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    expectTextReaderSound(folder / TrvListPageFileName, "12\r\n", [&] {
        const auto page = readListPage(folder.path().string() + "/");
        return page ? std::to_string(*page) : std::string("none");
    });
}

}  // namespace
}  // namespace zv::pointregistry
