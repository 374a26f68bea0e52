// The grid-node file of a site against damaged files (it reads what is there or raises
// RuntimeError, and never crashes, hangs or writes), and the blocks appended to an entry
// file whose last line may be cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostileFiles.h"
#include "TempFolder.h"
#include "site/EntryData.h"
#include "site/bas_Mesh_Sakusei.h"
#include "text/RuntimeError.h"

namespace zv::site {
namespace {

using zv::testing_support::errorNumberOf;
using zv::testing_support::expectTextReaderSound;
using zv::testing_support::fileBytes;
using zv::testing_support::putBytes;
using zv::testing_support::TempFolder;

TEST(SiteHostileInputTest, GridNodeReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder site;
    expectTextReaderSound(site / "Mesh.sav", "100,200\r\n100,300\r\n200,200\r\n", [&] {
        std::string s;
        for (const auto& n : bas_Mesh_Sakusei::readMesh(site.path().string() + "/"))
            s += std::to_string(n.X) + "," + std::to_string(n.Y) + ";";
        return s;
    });
}

TEST(SiteHostileInputTest, GridNodeBeyondTheIntegerRangeIsAnOverflow)
{
    TempFolder site;
    putBytes(site / bas_Mesh_Sakusei::MeshFileName, "100,200\r\n1E+20,5\r\n");
    EXPECT_EQ(errorNumberOf([&] { bas_Mesh_Sakusei::readMesh(site.path()); }), err::Overflow);
}

TEST(SiteHostileInputTest, AppendedBlockStartsOnItsOwnLine)
{
    TempFolder site;
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"", "C\r\n"},
        {"A\r\n", "A\r\nC\r\n"},
        {"A\n", "A\nC\r\n"},
        {"A\r\nB,2", "A\r\nB,2\r\nC\r\n"},   // cut in the last line: that line is kept whole
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        putBytes(site / "ST_Data.dat", c.before);
        forms::entry::appendLines(site / "ST_Data.dat", {"C"});
        EXPECT_EQ(fileBytes(site / "ST_Data.dat"), c.after);
    }
}

}  // namespace
}  // namespace zv::site
