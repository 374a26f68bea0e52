// The correction parameter files: description lines, the "MeshCode" check, the node
// columns of each kind, the entry limit and damaged value fields.
#include "FixedColumnShifts.h"
#include "geodesy/MeshParameterFile.h"
#include "HostileFiles.h"
#include "MeshParameterFiles.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/LegacyText.h"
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

// The node lines of every kind in the shapes a file may hold them (right-aligned as
// published, numbers filling their fields, written from their field's first column,
// whole numbers, a sign, more after the columns read), each field and value moved by a
// blank deleted or added before it: read exactly, or refused naming the line, never as
// other values.
TEST(FixedColumnShiftTest, MeshParameterNodeLines)
{
    TempFolder dir;
    const auto par = dir.path() / "a.par";
    const struct {
        Columns columns;
        std::string node;
        const char* values;
    } cases[] = {
        {Columns::SemiDynamic, "53394610   1.00000  -2.00000   0.12345", "1/-2/.12345"},
        {Columns::SemiDynamic, "53394610-123.45678-0.1234567  +0.00001", "-123.45678/-.1234567/1E-05"},
        {Columns::SemiDynamic, "53394610-0.07370  0.03891   0.012     ", "-.0737/.03891/.012"},
        {Columns::Coordinates, "53394610   0.07370   0.03891   0.01234", ".0737/.03891/0"},
        {Columns::Coordinates, "53394610         1        -2", "1/-2/0"},
        {Columns::Height, "53394610  12.34567 (m)", "0/0/12.34567"},
        {Columns::Height, "53394610-9999.0000", "0/0/-9999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        const std::string bytes = parFileBytes({{"53394600", {1, 2, 3}}});
        std::vector<std::string> book;
        for (size_t at = 0; at < bytes.size();) {
            const size_t end = bytes.find("\r\n", at);
            book.push_back(bytes.substr(at, end - at));
            at = end + 2;
        }
        book.push_back(c.node);
        book.push_back("53394620   1.00000   2.00000   3.00000");
        const auto read = [&](const std::string& text) {
            putBytes(par, text);
            ParameterFile f;
            EXPECT_EQ(Read(par, c.columns, 300000, f), ReadStatus::Read);
            std::string s;
            for (const auto& e : f.table.entries())
                s += e.code + ":" + text::writeNumber(e.dB) + "/" + text::writeNumber(e.dL) + "/" +
                     text::writeNumber(e.dH) + ";";
            return s;
        };
        const std::string sound = read(testing_support::joinedLines(book));
        EXPECT_NE(sound.find("53394610:" + std::string(c.values) + ";"), std::string::npos) << sound;
        // A blank deleted or added at every field's first column and wherever a blank
        // stands before the column (before a value, or among the blanks around it).
        std::vector<int> starts;
        for (int col = 1; col <= static_cast<int>(c.node.size()) + 1; ++col)
            if (col == 1 || (col - 9) % 10 == 0 || c.node[static_cast<size_t>(col - 2)] == ' ')
                starts.push_back(col);
        testing_support::expectShiftsReadExactlyOrRefused(book, 18, starts, read);
    }
}

// A number running past its field's last column, a node code off its columns, a line
// ending inside or before a field, and the shapes that stand beside them soundly:
// refused naming the line and the field, or read.
TEST(MeshParameterFileTest, ValuesOffTheirColumnsAreRefusedNamingTheField)
{
    TempFolder dir;
    const auto par = dir.path() / "a.par";
    const struct {
        Columns columns;
        const char* node;
        const char* message;   // empty: read
    } cases[] = {
        {Columns::Coordinates, "53394610    1.0000   2.000001", "（19～28 桁の dL の数字が 29 桁目に続いています）"},
        {Columns::SemiDynamic, "53394610   1.000012.00000      3.00000", "（9～18 桁の dB の数字が 19 桁目に続いています）"},
        {Columns::Height, "53394610   1.00000.5", "（9～18 桁の dH の数字が 19 桁目に続いています）"},
        {Columns::SemiDynamic, " 5339461   1.00000   2.00000   3.00000", "（1～8 桁のメッシュコード「 5339461」が 8 桁の数字ではありません）"},
        {Columns::Coordinates, "5339461-1.00000   2.00000   3.00000 ", "（1～8 桁のメッシュコード「5339461-」が 8 桁の数字ではありません）"},
        {Columns::Coordinates, "53394610   1.00000   2.000", "（19～28 桁の dL の欄の途中で行が終わっています）"},
        {Columns::SemiDynamic, "53394610   1.00000   2.00000", "（29～38 桁の dH の欄がありません）"},
        {Columns::Coordinates, "53394610   1.00000   2.00000-3.00000", ""},
        {Columns::Coordinates, "53394610   1.00000   2.00000 3.00000", ""},
        {Columns::Height, "533946101234.56789", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        putBytes(par, parFileBytes({}) + c.node + "\r\n");
        ParameterFile f;
        if (*c.message) {
            testing_support::expectRefusedNamingLine([&] { Read(par, c.columns, 300000, f); }, "a.par", 17, c.message);
        } else {
            EXPECT_EQ(Read(par, c.columns, 300000, f), ReadStatus::Read);
            EXPECT_EQ(f.table.count(), 1u);
        }
    }
}

// The entry limit counts node lines, not the empty lines after them.
TEST(MeshParameterFileTest, EmptyLinesAfterAFullTableAreItsEnd)
{
    TempFolder dir;
    const auto par = dir.path() / "a.par";
    putBytes(par, parFileBytes(std::vector<ParNode>(3, ParNode{"53394611", {1, 2}})) + "\r\n\r\n");
    ParameterFile f;
    EXPECT_EQ(Read(par, Columns::Coordinates, 3, f), ReadStatus::Read);
    EXPECT_EQ(f.table.count(), 3u);
    EXPECT_EQ(Read(par, Columns::Coordinates, 2, f), ReadStatus::Overflow);
}

}  // namespace
}  // namespace zv::geodesy::mesh_parameters
