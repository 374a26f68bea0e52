// The correction parameter files: description lines, the "MeshCode" check, the node
// columns of each kind, the entry limit and damaged value fields.
#include "geodesy/MeshParameterFile.h"
#include "MeshParameterFiles.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::geodesy::mesh_parameters {
namespace {

using zv::testing_support::ParNode;
using zv::testing_support::parFileBytes;
using zv::testing_support::putBytes;
using zv::testing_support::TempFolder;

TEST(MeshParameterFileTest, ReadsDescriptionAndNodesOfEachKind)
{
    TempFolder dir;
    const auto par = dir.path() / "a.par";
    putBytes(par, parFileBytes({{"53394610", {1, 2, 0.125}}, {"53394620", {-1.5, 0, -0.5}}}));
    struct Case {
        Columns columns;
        double dB, dL, dH;
    };
    for (const Case& c : {Case{Columns::Coordinates, -1.5, 0, 0}, Case{Columns::Height, 0, 0, -1.5},
                          Case{Columns::SemiDynamic, -1.5, 0, -0.5}}) {
        ParameterFile f;
        ASSERT_EQ(Read(par, c.columns, 300000, f), ReadStatus::Read);
        ASSERT_EQ(f.table.count(), 2u);
        const auto* n = f.table.find("53394620");
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->dB, c.dB);
        EXPECT_EQ(n->dL, c.dL);
        EXPECT_EQ(n->dH, c.dH);
        EXPECT_EQ(f.headerLines[1], "Version   1.0.0            test grid");
        // Split at column 26; the blank description lines add nothing.
        EXPECT_EQ(f.listItems, (std::vector<std::string>{"Version   1.0.0", "test grid", "Area      test"}));
    }
}

TEST(MeshParameterFileTest, RefusesAnotherFileAndTooManyNodesKeepingTheFormerTable)
{
    TempFolder dir;
    const auto par = dir.path() / "a.par";
    ParameterFile f;
    putBytes(par, parFileBytes({{"53394610", {1, 2}}}));
    ASSERT_EQ(Read(par, Columns::Coordinates, 300000, f), ReadStatus::Read);

    putBytes(par, parFileBytes({{"53394611", {1, 2}}}, "meshcode dB dL"));
    EXPECT_EQ(Read(par, Columns::Coordinates, 300000, f), ReadStatus::NotParameterFile);
    std::vector<ParNode> three(3, ParNode{"53394611", {1, 2}});
    putBytes(par, parFileBytes(three));
    EXPECT_EQ(Read(par, Columns::Coordinates, 2, f), ReadStatus::Overflow);
    EXPECT_EQ(Read(par, Columns::Coordinates, 3, f), ReadStatus::Read);
    EXPECT_EQ(f.table.count(), 3u);

    // The empty lines an editor leaves after the data are the file's end.
    putBytes(par, parFileBytes({{"53394612", {1, 2}}}) + "\r\n\r\n");
    EXPECT_EQ(Read(par, Columns::Coordinates, 300000, f), ReadStatus::Read);
    EXPECT_EQ(f.table.count(), 1u);
    putBytes(par, parFileBytes(three));
    ASSERT_EQ(Read(par, Columns::Coordinates, 3, f), ReadStatus::Read);
    // A blank line inside the data, or a value that is no number, is a read fault; the
    // table read before stays whole.
    const std::string one = parFileBytes({{"53394612", {1, 2}}});
    const std::string node = one.substr(one.rfind("\r\n", one.size() - 3) + 2);
    putBytes(par, one + "\r\n" + node);
    EXPECT_THROW(Read(par, Columns::Coordinates, 300000, f), text::RuntimeError);
    putBytes(par, parFileBytes({}) + "53394612   1.0abc   2.0\r\n");
    EXPECT_THROW(Read(par, Columns::Coordinates, 300000, f), text::RuntimeError);
    EXPECT_EQ(f.table.count(), 3u);
    // A file cut before its first node, or inside a node's value fields (which would read
    // a shorter number), is refused naming the file and line; the table stays as it was.
    struct Cut {
        std::string bytes;
        const char* message;
    };
    const std::string whole = parFileBytes({{"53394612", {1.23456, 2.34567}}});
    for (const Cut& c : {Cut{parFileBytes({}), "a.par の 16 行目を読めません。"},
                         Cut{whole.substr(0, whole.size() - 5), "a.par の 17 行目を読めません。"}}) {
        putBytes(par, c.bytes);
        try {
            Read(par, Columns::Coordinates, 300000, f);
            ADD_FAILURE() << "read";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.description().substr(0, std::string_view(c.message).size()), c.message) << e.description();
        }
        EXPECT_EQ(f.table.count(), 3u);
    }
    // No line break after the last node is read.
    std::string noBreak = parFileBytes({{"53394612", {1, 2}}});
    noBreak.resize(noBreak.size() - 2);
    putBytes(par, noBreak);
    EXPECT_EQ(Read(par, Columns::Coordinates, 300000, f), ReadStatus::Read);
    EXPECT_EQ(f.table.count(), 1u);
}

}  // namespace
}  // namespace zv::geodesy::mesh_parameters
