// The grid-node file of a site against damaged files (it reads what is there or raises
// RuntimeError, and never crashes, hangs or writes), and the blocks appended to an entry
// file whose last line may be cut.
#include "HostileFiles.h"
#include "site/bas_Mesh_Sakusei.h"
#include "site/EntryData.h"
#include "TempFolder.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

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
    const auto read = [&] {
        std::string s;
        for (const auto& n : bas_Mesh_Sakusei::readMesh(site.path().string() + "/"))
            s += std::to_string(n.X) + "," + std::to_string(n.Y) + ";";
        return s;
    };
    expectTextReaderSound(site / "Mesh.sav", "100,200\r\n100,300\r\n200,200\r\n", read);
    // A file of nodes without a head: a line more after the first is one node more.
    testing_support::expectRowsRefusedNamingTheLine(site / "Mesh.sav", "100,200\r\n100,300\r\n200,200\r\n", read, {},
                                                    {"one extra line after the first"});
}

TEST(SiteHostileInputTest, GridNodeBeyondTheIntegerRangeIsRefusedNamingTheLine)
{
    TempFolder site;
    putBytes(site / bas_Mesh_Sakusei::MeshFileName, "100,200\r\n1E+20,5\r\n");
    testing_support::expectRefusedNamingLine([&] { bas_Mesh_Sakusei::readMesh(site.path()); },
                                             bas_Mesh_Sakusei::MeshFileName, 2, "");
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
        site::entry::appendLines(site / "ST_Data.dat", {"C"});
        EXPECT_EQ(fileBytes(site / "ST_Data.dat"), c.after);
    }
}

}  // namespace
}  // namespace zv::site
