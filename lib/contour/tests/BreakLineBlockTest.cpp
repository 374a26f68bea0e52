// The break-line file, against the file the entry wrote before its blocks came from the
// shared parcel writer (lib/parcel/tests/data).
#include "contour/BreakLineFile.h"
#include "TempFolder.h"
#include "TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zv::contour {
namespace {

TEST(BreakLineBlockTest, AppendedLinesAreByteForByteTheFileWrittenBefore)
{
    testing_support::TempFolder folder;
    appendBreakLine(folder.path(), 1, {{"    7", "K7"}, {"   12", "境界点あいうえおかき"}, {"99999", "ﾊﾝｶｸ"}});
    appendBreakLine(folder.path(), 123456, {{"    1", ""}, {"    2", "P2"}});
    appendBreakLine(folder.path(), 3, {});
    EXPECT_EQ(testing_support::fileBytes(folder / kBreakLineFile),
              testing_support::fileBytes(std::filesystem::path(ZV_PARCEL_TEST_DATA) / "BreakLines.dat"));
}

}  // namespace
}  // namespace zv::contour
