#include "dxf/bas_DXFmk1.h"
#include "dxf/ListDrawing.h"
#include "DxfSiteFixture.h"
#include "FaultInjection.h"
#include "text/Cp932.h"
#include "ui/testing/ScriptedDialogs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace zv::dxf {
namespace {

using namespace bas_DXFmk1;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;

// The closing block every complete file ends with, as code and value lines.
std::vector<std::string> closingBlock()
{
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"  0", "ENDSEC"}, {"  0", "SECTION"}, {"  2", "OBJECTS"}, {"  0", "DICTIONARY"}, {"  5", "200000"},
        {"100", "AcDbDictionary"}, {"  3", "ACAD_GROUP"}, {"350", "200001"}, {"  3", "ACAD_MLINESTYLE"},
        {"350", "200002"}, {"  0", "DICTIONARY"}, {"  5", "200001"}, {"102", "{ACAD_REACTORS"}, {"330", "200000"},
        {"102", "}"}, {"330", "200000"}, {"100", "AcDbDictionary"}, {"  0", "DICTIONARY"}, {"  5", "200002"},
        {"102", "{ACAD_REACTORS"}, {"330", "200000"}, {"102", "}"}, {"330", "200000"}, {"100", "AcDbDictionary"},
        {"  3", "STANDARD"}, {"350", "220000"}, {"  0", "MLINESTYLE"}, {"  5", "220000"},
        {"102", "{ACAD_REACTORS"}, {"330", "200002"}, {"102", "}"}, {"330", "200002"}, {"100", "AcDbMlineStyle"},
        {"  2", "STANDARD"}, {" 70", "     0"}, {"  3", ""}, {" 62", "     0"}, {" 51", "90.00000000000000"},
        {" 52", "90.00000000000000"}, {" 71", "     2"}, {" 49", "0.50000000000000"}, {" 62", "   256"},
        {"  6", "BYLAYER"}, {" 49", "-0.50000000000000"}, {" 62", "   256"}, {"  6", "BYLAYER"},
        {"  0", "ENDSEC"}, {"  0", "EOF"},
    };
    std::vector<std::string> lines;
    for (const auto& [c, v] : pairs) {
        lines.push_back(c);
        lines.push_back(v);
    }
    return lines;
}

// The rows of a list's lines (fields without blanks).
std::vector<Row> rowsOf(const std::vector<std::string>& list)
{
    std::vector<Row> rows;
    for (const auto& line : list) {
        Row r;
        size_t start = 0;
        for (auto& f : r) {
            const size_t comma = line.find(',', start);
            f = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
        rows.push_back(r);
    }
    return rows;
}

// The entity lines of a list, without the closing block.
std::vector<std::string> entitiesOf(const std::vector<std::string>& list)
{
    Progress none;
    auto lines = entityLines(rowsOf(list), none);
    lines.resize(lines.size() - closingBlock().size());
    return lines;
}

// The values of every group with the code (right-aligned) in the lines.
std::vector<std::string> groups(const std::vector<std::string>& lines, const std::string& code)
{
    std::vector<std::string> values;
    for (size_t i = 0; i + 1 < lines.size(); i += 2)
        if (lines[i] == code)
            values.push_back(lines[i + 1]);
    return values;
}

class RecordingProgress : public Progress {
public:
    void start(int minimum, int maximum) override { calls.push_back("start " + std::to_string(minimum) + " " + std::to_string(maximum)); }
    void value(int v) override { values.push_back(v); }
    void finish() override { calls.push_back("finish"); }
    std::vector<std::string> calls;
    std::vector<int> values;
};

using DxfWriterTest = testing::DxfSiteTest;

TEST_F(DxfWriterTest, AnEmptyListGivesTheTemplateAndTheClosingBlock)
{
    putList({});
    RecordingProgress progress;
    WriteDxf("Empty.dxf", progress);
    EXPECT_EQ(site::gs().AbortFlag, 0);
    std::vector<std::string> expected = templateLines();
    const auto closing = closingBlock();
    expected.insert(expected.end(), closing.begin(), closing.end());
    EXPECT_EQ(lines("Empty.dxf"), expected);
    EXPECT_EQ(bytes("Empty.dxf").substr(bytes("Empty.dxf").size() - 10), "  0\r\nEOF\r\n");
    EXPECT_THAT(progress.calls, ElementsAre("finish"));
    testing_support::keepForAudit(site() / "Empty.dxf");
}

// Every text names the style KST32B, which the header defines; every style of the header
// names MS Gothic, a font with Japanese glyphs, so that no CAD program falls back to a
// font without them for the titles, tables and names of our drawings.
TEST_F(DxfWriterTest, TextsUseAStyleWithAJapaneseFont)
{
    const auto header = templateLines();
    std::map<std::string, std::string> fontOf;
    std::string style;
    for (size_t i = 0; i + 1 < header.size(); i += 2) {
        if (header[i] == "  0")
            style = header[i + 1] == "STYLE" ? "?" : "";
        else if (!style.empty() && header[i] == "  2")
            style = header[i + 1];
        else if (!style.empty() && header[i] == "  3")
            fontOf[style] = header[i + 1];
    }
    EXPECT_EQ(fontOf, (std::map<std::string, std::string>{{"KST32B", "msgothic.ttc"}, {"STANDARD", "msgothic.ttc"}}));
    EXPECT_THAT(groups(entitiesOf({"M,基準点網図,0.002,0,0,", "1,2,,,,"}), "  7"), ElementsAre(TextStyleName));
}

// The ideographic space, which LibreCAD's Japanese font draws as a small diamond, is
// written as two blanks in every text; a text of nothing but such spaces (one character of
// a spaced title drawn a character at a time) is no TEXT at all, and the next text keeps
// its place and the following handle.
TEST_F(DxfWriterTest, IdeographicSpacesBecomeTwoBlanksAndATextOfThemAloneIsLeftOut)
{
    struct Case {
        const char* text;
        std::vector<std::string> drawn;   // the text groups of the two data lines, then "後"
    };
    const Case cases[] = {
        {"勾　配", {"勾  配", "勾  配", "後"}},
        {"監査川　横断図", {"監査川  横断図", "監査川  横断図", "後"}},
        {"拡　幅摺付図", {"拡  幅摺付図", "拡  幅摺付図", "後"}},
        {"監 督 員　　印", {"監 督 員    印", "監 督 員    印", "後"}},
        {"　No.1", {"  No.1", "  No.1", "後"}},
        {"　", {"後"}},
        {"　　", {"後"}},
        {"　 　", {"後"}},
        {"測点", {"測点", "測点", "後"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto lines = entitiesOf({std::string("M,") + c.text + ",0.003,0,文字,", "1,2,,,,", "3,4,,,,",
                                       "M,後,0.003,0,文字,", "5,6,,,,"});
        EXPECT_EQ(groups(lines, "  1"), c.drawn);
        // Handles follow one another from the first, with no gap for a text left out.
        const auto handles = groups(lines, "  5");
        ASSERT_EQ(handles.size(), c.drawn.size());
        EXPECT_EQ(handles.front(), "493E0");
        EXPECT_EQ(handles.back(), c.drawn.size() == 3 ? "493E2" : "493E0");
        // The text left out is at no place of the drawing: the next text is at its own.
        const auto xs = groups(lines, " 10");
        EXPECT_EQ(xs.front(), c.drawn.size() == 3 ? "1.00000000000000" : "5.00000000000000");
    }
}

TEST_F(DxfWriterTest, EveryKindOfPrimitiveBecomesItsEntities)
{
    putList({
        "P,0.05,0,5,S-SUV-TTL 用紙枠,",
        "100.5,200.25,3,,,",
        "-1.5,0,,,,",
        "C,2.5,10,,S-SUV-SRVR マーク１,",
        "10,20,,,,",
        "L,,,3,S-SUV-TTL メッシュ,",
        "0,0,,,,",
        "5,5,,,,",
        "SO,,,6,0,",
        "0,0,,,,",
        "1,0,,,,",
        "0,1,,,,",
        "1,1,,,,",
        "M,Ｔ１,0.0015,90,S-SUV-HTXT 測点名,",
        "1,2,,4,,",
        "3,4,,7,2,",
    });
    RecordingProgress progress;
    WriteDxf("All.dxf", progress);
    ASSERT_EQ(site::gs().AbortFlag, 0);
    const auto all = lines("All.dxf");
    const std::vector<std::string> entities(all.begin() + long(templateLines().size()), all.end() - long(closingBlock().size()));
    EXPECT_THAT(groups(entities, "  0"), ElementsAre("POLYLINE", "VERTEX", "VERTEX", "SEQEND", "CIRCLE", "LINE",
                                                     "SOLID", "TEXT", "TEXT"));
    EXPECT_THAT(groups(entities, "  5"), ElementsAre("493E0", "493E1", "493E2", "493E3", "493E4", "493E5", "493E6",
                                                     "493E7", "493E8"));
    // Vertices and their end go to their own layer; the polyline head keeps its layer.
    EXPECT_THAT(groups(entities, "  8"), ElementsAre("S-SUV-TTL 用紙枠", "V-nasSTD", "V-nasSTD", "V-nasSTD",
                                                     "S-SUV-SRVR マーク１", "S-SUV-TTL メッシュ", "0",
                                                     "S-SUV-HTXT 測点名", "S-SUV-HTXT 測点名"));
    // The circle's linetype number 10 is DASHED, the line's empty number CONTINUOUS; the
    // solid carries no linetype.
    EXPECT_THAT(groups(entities, "  6"), ElementsAre("CONTINUOUS", "CONTINUOUS", "CONTINUOUS", "CONTINUOUS", "DASHED",
                                                     "CONTINUOUS", "CONTINUOUS", "CONTINUOUS"));
    // An empty colour field counts as 1; a text takes the colour of its own data line.
    EXPECT_THAT(groups(entities, " 62"), ElementsAre("     5", "     5", "     5", "     5", "     1", "     3",
                                                     "     6", "     4", "     7"));
    // The head's z is the first vertex's; vertex, circle, line and solid coordinates in
    // the fixed form.
    EXPECT_THAT(groups(entities, " 30"), ElementsAre("3.00000000000000", "3.00000000000000", "0.00000000000000",
                                                     "0.00000000000000", "0.00000000000000", "0.00000000000000",
                                                     "0.00000000000000", "0.00000000000000"));
    EXPECT_THAT(groups(entities, " 10"), ElementsAre("0.00000000000000", "100.50000000000000", "-1.50000000000000",
                                                     "10.00000000000000", "0.00000000000000", "0.00000000000000",
                                                     "1.00000000000000", "3.00000000000000"));
    EXPECT_THAT(groups(entities, " 11"), ElementsAre("5.00000000000000", "1.00000000000000"));
    EXPECT_THAT(groups(entities, " 13"), ElementsAre("1.00000000000000"));
    EXPECT_THAT(groups(entities, " 23"), ElementsAre("1.00000000000000"));
    // Radius and angle as written; the text height times 1000 in the plain form.
    EXPECT_THAT(groups(entities, " 40"), ElementsAre("2.5", " 1.5 ", " 1.5 "));
    EXPECT_THAT(groups(entities, " 50"), ElementsAre("90", "90"));
    EXPECT_THAT(groups(entities, "  1"), ElementsAre("Ｔ１", "Ｔ１"));
    EXPECT_THAT(groups(entities, "999"), ElementsAre("\\m", "\\m"));
    // Every value is preceded by a code right-aligned in three characters.
    for (size_t i = 0; i < entities.size(); i += 2)
        EXPECT_EQ(entities[i].size(), 3u) << i;
    EXPECT_THAT(progress.calls, ElementsAre("start 1 17", "finish"));
    // Rows consumed by a line or a solid are not visited.
    EXPECT_EQ(progress.values, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 10, 14, 15, 16}));
    // The list of the run is gone, so that the next drawing starts empty.
    EXPECT_FALSE(std::filesystem::exists(site() / "dxfmk1.csv"));
    testing_support::keepForAudit(site() / "All.dxf");
}

// The list of a small drawing of every kind, with texts that share their height, whose
// file is kept byte for byte in tests/data/SmallDrawing.entities (the bytes after the
// header template, as the writer wrote them before it gathered its lines in blocks).
std::vector<std::string> smallDrawingList()
{
    return {
        "P,0.05,0,5,S-SUV-TTL 用紙枠,", "0,0,3,,,", "100.5,0,,,,", "100.5,70.25,,,,", "",
        "S,,2,,S-SUV-TTL 罫線,", "-12.125,3.5,,,,", "1e3,-0.000001,,,,",
        "C,2.5,10,,S-SUV-SRVR マーク１,", "10,20,,,,", "-35000.123456789,12000.987654321,,,,",
        "L,,,3,S-SUV-TTL メッシュ,", "0,0,,,,", "5,5,,,,", "123456789.123,0.1,,,,", "0.3,0.7,,,,",
        "SO,,,6,0,", "0,0,,,,", "1,0,,,,", "0,1,,,,", "1,1,,,,",
        "M,境界7,0.0015,90,S-SUV-HTXT 測点名,", "1,2,,4,,", "3,4,,7,2,", "5,6,,,,",
        "M,12.345,0.0015,0,S-SUV-HTXT 標高,", "1,1.5,,4,,",
        "M,ｶﾅ名,0.0025,,S-SUV-HTXT 測点名,", "-1,-2,,,,",
    };
}

TEST_F(DxfWriterTest, ASmallDrawingIsTheSameBytesAsBefore)
{
    putList(smallDrawingList());
    WriteDxf("Small.dxf");
    ASSERT_EQ(site::gs().AbortFlag, 0);
    const std::string all = bytes("Small.dxf");
    std::string header;
    for (const auto& l : templateLines())
        header += text::toCp932(l) + "\r\n";
    ASSERT_GT(all.size(), header.size());
    // The header's handle seed and extents follow the list; the entities are what the
    // file keeps.
    const size_t entities = all.find("  0\r\nPOLYLINE\r\n");
    ASSERT_NE(entities, std::string::npos);
    EXPECT_EQ(all.substr(entities), testing_support::fileBytes(ZV_DXF_TEST_DATA "/SmallDrawing.entities"));
}

// A drawing many times the writer's blocks (a point drawing's texts, circles and lines
// for 3000 points) is the same bytes as its entity lines made whole in memory: nothing
// is lost, doubled or cut where one block of the file ends and the next begins.
TEST_F(DxfWriterTest, ALargeDrawingIsItsEntityLinesWhateverItsBlocks)
{
    std::vector<std::string> list;
    for (int i = 1; i <= 3000; ++i) {
        const std::string x = std::to_string(-35000.0 + (i % 317) * 3.125), y = std::to_string(12000.0 + (i / 317) * 2.75);
        list.push_back("M," + std::string(i % 7 == 0 ? "境界" : "P") + std::to_string(i) + ",0.0025,0,S-SUV-HTXT 測点名,");
        list.push_back(x + "," + y + ",,1,,");
        list.push_back("C,0.75,0,1,S-SUV-SRVR マーク２,");
        list.push_back(x + "," + y + ",,,,");
        list.push_back("L,,,3,S-SUV-TTL メッシュ,");
        list.push_back(x + "," + y + ",,,,");
        list.push_back(y + "," + x + ",,,,");
    }
    putList(list);
    Progress none;
    std::string expected;
    for (const auto& l : entityLines(rowsOf(list), none))
        expected += text::toCp932(l) + "\r\n";
    WriteDxf("Large.dxf");
    ASSERT_EQ(site::gs().AbortFlag, 0);
    const std::string all = bytes("Large.dxf");
    ASSERT_GT(expected.size(), size_t(4) << 16);
    const size_t entities = all.find("  0\r\nTEXT\r\n");
    ASSERT_NE(entities, std::string::npos);
    EXPECT_EQ(all.size() - entities, expected.size());
    EXPECT_TRUE(all.compare(entities, std::string::npos, expected) == 0);
}

TEST_F(DxfWriterTest, PolylineEnds)
{
    // A vertex on the last line still gets its end marker.
    EXPECT_THAT(groups(entitiesOf({"S,,,,0,", "1,1,,,,", "2,2,,,,"}), "  0"),
                ElementsAre("POLYLINE", "VERTEX", "VERTEX", "SEQEND"));
    // A head followed at once by a header: no vertices, no end marker, z of that header.
    const auto bare = entitiesOf({"P,,,,0,", "M,A,0.001,0,9.5,", "1,1,,2,,"});
    EXPECT_THAT(groups(bare, "  0"), ElementsAre("POLYLINE", "TEXT"));
    EXPECT_THAT(groups(bare, " 30"), ElementsAre("0.00100000000000", "0.00000000000000"));
    const auto zOfHeader = entitiesOf({"P,,,,0,", "C,1.0,7.25,,0,", "1,1,,,,"});
    EXPECT_EQ(groups(zOfHeader, " 30").front(), "7.25000000000000");
    // A blank line ends a polyline as a header does.
    EXPECT_THAT(groups(entitiesOf({"P,,,,0,", "1,1,,,,", "", "2,2,,,,"}), "  0"),
                ElementsAre("POLYLINE", "VERTEX", "SEQEND", "VERTEX", "VERTEX", "SEQEND"));
    // Data lines before the first header write nothing; "SO" is a solid, "S" a polyline.
    EXPECT_TRUE(entitiesOf({"1,1,,,,", "2,2,,,,"}).empty());
}

TEST_F(DxfWriterTest, LinetypeNumbers)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "CONTINUOUS"}, {"0", "CONTINUOUS"}, {"1", "BORDER"},   {"3", "BORDERX2"}, {"6", "CENTERX2"},
        {"9", "DASHDOTX2"}, {"12", "DASHEDX2"},  {"15", "DIVIDEX2"}, {"16", "DOT"},     {"21", "HIDDENX2"},
        {"22", "PHANTOM"},  {"24", "PHANTOMX2"}, {"25", ""},         {"-1", ""},        {"1.5", ""},
        {"01", ""},         {"x", ""},
    };
    for (const auto& [field, name] : cases)
        EXPECT_EQ(linetypeName(field), name) << field;
    // A number outside the table keeps the name looked up before.
    const auto kept = entitiesOf({"C,1,10,,0,", "0,0,,,,", "C,1,99,,0,", "0,0,,,,"});
    EXPECT_THAT(groups(kept, "  6"), ElementsAre("DASHED", "DASHED"));
}

TEST_F(DxfWriterTest, RealNumbers)
{
    const std::vector<std::pair<double, std::string>> cases = {
        {0, "0.00000000000000"},
        {-0.0, "0.00000000000000"},
        {1, "1.00000000000000"},
        {-1.5, "-1.50000000000000"},
        {0.1, "0.10000000000000"},
        {1234567.891, "1234567.89100000000000"},
        {-35123.4567, "-35123.45670000000000"},
        {1.0 / 3.0, "0.33333333333333"},
        {2.0 / 3.0, "0.66666666666667"},
        {0.000012345678901234567, "0.00001234567890"},
        {-4e-15, "0.00000000000000"},
        {9.999999999999999e-15, "0.00000000000001"},
        {123456789012345678.0, "123456789012346000.00000000000000"},
        // Rounded to 15 digits into one whole digit more; the 15 digits all whole.
        {-9.9999999999999995, "-10.00000000000000"},
        {123456789012345.6, "123456789012346.00000000000000"},
        {999999999999999.9, "1000000000000000.00000000000000"},
    };
    for (const auto& [v, text] : cases)
        EXPECT_EQ(dxfReal(v), text) << v;
    EXPECT_EQ(groupCode(0), "  0");
    EXPECT_EQ(groupCode(62), " 62");
    EXPECT_EQ(groupCode(999), "999");
}

TEST_F(DxfWriterTest, AMissingTemplateWritesNoFile)
{
    std::filesystem::remove(program() / "DXFhed.sav");
    putList({"P,,,,0,", "1,1,,,,"});
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "「 " + site::gs().ProgramFolder + "DXFhed.sav 」が見つかりません。");
    WriteDxf("Net.dxf");
    EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_FALSE(std::filesystem::exists(site() / "Net.dxf"));
    EXPECT_FALSE(std::filesystem::exists(site() / "dxfmk1.csv"));
}

TEST_F(DxfWriterTest, AFaultKeepsTheOldDrawingAndEndsWithTheErrorBox)
{
    testing_support::putBytes(site() / "Net.dxf", "old");
    putList({"M,Ａ,high,0,0,", "1,1,,1,,"});
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("13"));
    WriteDxf("Net.dxf");
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_EQ(bytes("Net.dxf"), "old");
    EXPECT_FALSE(std::filesystem::exists(site() / "dxfmk1.csv"));
}

// A drawing that does not fit on the disk: the one box of the full disk, the old drawing
// byte for byte, the list gone (the next drawing starts its own).
TEST_F(DxfWriterTest, AFullDiskKeepsTheOldDrawingWithOneBox)
{
    for (rlim_t limit : {rlim_t{0}, rlim_t{200}, rlim_t{2000}}) {
        SCOPED_TRACE(limit);
        testing_support::putBytes(site() / "Net.dxf", "old");
        putList({"C,1.5,,2,0,", "10,20,,,,"});
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰ番号  61"));
        {
            testing_support::FileSizeLimit full(limit);
            WriteDxf("Net.dxf");
        }
        EXPECT_EQ(dialogs->records().size(), 1u);
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_EQ(bytes("Net.dxf"), "old");
        EXPECT_FALSE(std::filesystem::exists(site() / "dxfmk1.csv"));
    }
}

// The same on a real disk that fills up, at nothing free, a page free and a page short of
// the drawing: one box 61 each time (never a second one for the list it removes), the
// old drawing byte for byte, the list gone and nothing else in the folder.
TEST_F(DxfWriterTest, ASmallDiskKeepsTheOldDrawingWithOneBox)
{
    std::vector<std::string> rows;
    for (int k = 0; k < 2000; ++k) {
        rows.push_back("C,1.5,,2,0,");
        rows.push_back(std::to_string(10 + k) + ",20,,,,");
    }
    putList(rows);
    WriteDxf("Net.dxf");
    ASSERT_EQ(site::gs().AbortFlag, 0);
    const std::uintmax_t drawing = bytes("Net.dxf").size();
    testing_support::putBytes(site() / "Net.dxf", "old");
    const auto before = testing_support::treeState(site());
    for (const std::uintmax_t free : testing_support::fillingFreeSizes({drawing})) {
        SCOPED_TRACE(free);
        putList(rows);
        testing_support::SmallDisk disk(site(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰ番号  61"));
        WriteDxf("Net.dxf");
        EXPECT_EQ(dialogs->records().size(), 1u);
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_EQ(testing_support::treeState(site()), before);
    }
}

TEST_F(DxfWriterTest, AMissingListIsAFault)
{
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("53"));
    WriteDxf("Net.dxf");
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_FALSE(std::filesystem::exists(site() / "Net.dxf"));
}

TEST_F(DxfWriterTest, TheListIsFoundUnderEitherSpelling)
{
    putList({"C,1.5,,2,0,", "10,20,,,,"}, "DXFmk1.csv");
    WriteDxf("Net.dxf");
    ASSERT_EQ(site::gs().AbortFlag, 0);
    EXPECT_THAT(groups(lines("Net.dxf"), "  0"), ::testing::Contains("CIRCLE"));
    EXPECT_FALSE(std::filesystem::exists(site() / "DXFmk1.csv"));
    testing_support::keepForAudit(site() / "Net.dxf");
}

// A long drawing (a river of 800 sections, 30 000 points) is drawn whole: the list has no
// line limit, and the header's handle seed stays above every handle the entities take.
TEST_F(DxfWriterTest, AListOfAnyLengthIsDrawnWhole)
{
    std::vector<std::string> list{"L,,,1,0,"};
    for (int k = 0; k < 100000; ++k) {
        list.push_back(std::to_string(k) + ",0,,,,");
        list.push_back(std::to_string(k) + ",1,,,,");
    }
    putList(list);
    WriteDxf("Long.dxf");
    ASSERT_EQ(site::gs().AbortFlag, 0);
    const auto all = lines("Long.dxf");
    const auto kinds = groups(all, "  0");
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "LINE"), 100000);
    const auto handles = groups(all, "  5");
    EXPECT_EQ(handles.at(handles.size() - 4 - 1), "61A7F");  // 300000 + 99999, before the objects

    // A seed the entities could reach is lifted above them.
    const auto header = headerLines(templateLines(), Units::GroundMetres, 0x300000 + 5);
    const auto seedAt = std::find(header.begin(), header.end(), "$HANDSEED");
    ASSERT_NE(seedAt, header.end());
    EXPECT_EQ(*(seedAt + 2), "300005");
    EXPECT_EQ(headerLines(templateLines(), Units::GroundMetres, FirstHandle), templateLines())
        << "a seed above every handle stays as the template has it";
}

// The header declares what a drawing unit is, and a paper drawing its sheet as the paper
// limits: a CAD program that honours them plots the section drawings, made in paper
// millimetres, on a page of the sheet's size.
TEST_F(DxfWriterTest, TheHeaderDeclaresTheDrawingUnitsAndThePaper)
{
    site::gs().Drawing.Sheet.SheetWidth = 420;
    site::gs().Drawing.Sheet.SheetHeight = 297;
    struct Case {
        std::function<void()> write;
        const char* insunits;
        std::vector<std::string> limits;   // $PLIMMIN x, y, $PLIMMAX x, y; none for a ground drawing
    };
    const std::string zero = "0.00000000000000";
    const Case cases[] = {
        {[] { WriteDxf("Units.dxf"); }, "     6", {}},
        {[] {
             Progress none;
             WriteDxf("Units.dxf", none, Units::PaperMillimetres, Paper{841, 594});
         },
         "     4", {zero, zero, "841.00000000000000", "594.00000000000000"}},
        {[] {
             Progress none;
             DrawThroughList("Units.dxf", [] { return std::vector<std::string>{"L,,,1,0,", "0,0,,,,", "10,10,,,,"}; },
                             none);
         },
         "     4", {zero, zero, "420.00000000000000", "297.00000000000000"}},
    };
    for (const auto& c : cases) {
        putList({"L,,,1,0,", "0,0,,,,", "10,10,,,,"});
        c.write();
        ASSERT_EQ(site::gs().AbortFlag, 0);
        const auto all = lines("Units.dxf");
        const auto at = std::find(all.begin(), all.end(), "$INSUNITS");
        ASSERT_NE(at, all.end());
        EXPECT_EQ(*(at + 1), " 70");
        EXPECT_EQ(*(at + 2), c.insunits);
        std::vector<std::string> limits;
        for (const char* name : {"$PLIMMIN", "$PLIMMAX"}) {
            const auto v = std::find(all.begin(), all.end(), name);
            if (v == all.end())
                continue;
            EXPECT_EQ(*(v + 1), " 10");
            EXPECT_EQ(*(v + 3), " 20");
            limits.push_back(*(v + 2));
            limits.push_back(*(v + 4));
        }
        EXPECT_EQ(limits, c.limits) << c.insunits;
        testing_support::keepForAudit(site() / "Units.dxf");
    }
}

// The values of a header variable: the value lines after its name.
std::vector<std::string> variable(const std::vector<std::string>& all, const char* name, int count)
{
    std::vector<std::string> values;
    const auto at = std::find(all.begin(), all.end(), name);
    for (int k = 0; at != all.end() && k < count; ++k)
        values.push_back(*(at + 2 + 2 * k));
    return values;
}

// The page (points) of the first page of a PDF file.
std::pair<double, double> pdfPage(const std::filesystem::path& pdf)
{
    const std::string bytes = testing_support::fileBytes(pdf);
    const size_t at = bytes.find("/MediaBox");
    if (at == std::string::npos)
        return {0, 0};
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::sscanf(bytes.c_str() + bytes.find('[', at) + 1, "%lf %lf %lf %lf", &x0, &y0, &x1, &y1);
    return {x1 - x0, y1 - y0};
}

// A ground drawing declares its sheet: the page in drawing units, the print scale and the
// shift of the sheet's corner to the page's; every drawing declares its real extents.
// Where LibreCAD is installed, its dxf2pdf gives the sheet's page.
TEST_F(DxfWriterTest, AGroundDrawingDeclaresItsSheetAndScaleAndEveryDrawingItsExtents)
{
    const std::string zero = "0.00000000000000";
    // A1 landscape at 1:2000 with its corner at east 1000, north 500: 1682 m by 1188 m.
    putList({"L,,,1,0,", "1000,500,,,,", "2682,1688,,,,", "C,5,0,1,0,", "2000,1000,,,,"});
    GroundSheet sheet;
    sheet.width = 841;
    sheet.height = 594;
    sheet.denominator = 2000;
    sheet.left = 1000;
    sheet.bottom = 500;
    Progress none;
    WriteDxf("Ground.dxf", none, Units::GroundMetres, std::nullopt, sheet);
    ASSERT_EQ(site::gs().AbortFlag, 0);
    const auto all = lines("Ground.dxf");
    EXPECT_EQ(variable(all, "$INSUNITS", 1), std::vector<std::string>{"     6"});
    EXPECT_EQ(variable(all, "$PLIMMIN", 2), (std::vector<std::string>{zero, zero}));
    EXPECT_EQ(variable(all, "$PLIMMAX", 2), (std::vector<std::string>{"0.84100000000000", "0.59400000000000"}));
    EXPECT_EQ(variable(all, "$PSVPSCALE", 1), std::vector<std::string>{"0.00050000000000"});
    EXPECT_EQ(variable(all, "$PINSBASE", 3), (std::vector<std::string>{"-0.50000000000000", "-0.25000000000000", zero}));
    EXPECT_EQ(variable(all, "$EXTMIN", 3), (std::vector<std::string>{"1000.00000000000000", "500.00000000000000", zero}));
    EXPECT_EQ(variable(all, "$EXTMAX", 3), (std::vector<std::string>{"2682.00000000000000", "1688.00000000000000", zero}));
    EXPECT_EQ(variable(all, "$LIMMAX", 2), (std::vector<std::string>{"2682.00000000000000", "1688.00000000000000"}));
    // Each variable once, in the header.
    EXPECT_EQ(std::count(all.begin(), all.end(), "$PSVPSCALE"), 1);
    testing_support::keepForAudit(site() / "Ground.dxf");

    // A drawing without a sheet of its own: its extent at its scale, with a margin.
    putList({"L,,,1,0,", "-83,10,,,,", "2563,410,,,,"});
    GroundSheet fit;
    fit.denominator = 1000;
    fit.fitExtents = true;
    WriteDxf("Fit.dxf", none, Units::GroundMetres, std::nullopt, fit);
    const auto fitted = lines("Fit.dxf");
    EXPECT_EQ(variable(fitted, "$PLIMMAX", 2), (std::vector<std::string>{"2.66600000000000", "0.42000000000000"}));
    EXPECT_EQ(variable(fitted, "$PINSBASE", 2), (std::vector<std::string>{"0.09300000000000", "0.00000000000000"}));
    EXPECT_EQ(variable(fitted, "$EXTMIN", 2), (std::vector<std::string>{"-83.00000000000000", "10.00000000000000"}));

    if (!std::filesystem::exists("/usr/bin/librecad"))
        GTEST_SKIP() << "LibreCAD is not installed: the page of its dxf2pdf is not checked";
    const std::filesystem::path out = site() / "pdf";
    std::filesystem::create_directories(out);
    const std::string command = "cd '" + site().string() + "' && QT_QPA_PLATFORM=offscreen timeout 120 /usr/bin/librecad dxf2pdf -t '" +
                                out.string() + "' Ground.dxf >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto [w, h] = pdfPage(out / "Ground.pdf");
    EXPECT_NEAR(w, 841 / 25.4 * 72, 1.5);
    EXPECT_NEAR(h, 594 / 25.4 * 72, 1.5);
}

TEST_F(DxfWriterTest, DeleteListRemovesEverySpelling)
{
    putList({"P,,,,0,"}, "DXFmk1.csv");
    DeleteList();
    EXPECT_FALSE(std::filesystem::exists(site() / "DXFmk1.csv"));
    EXPECT_NO_THROW(DeleteList());
}

// The writer streams the entities of the list's rows to the file: the file is the template
// with its handle seed and the rows' extents, then the entities of every row, the same
// whatever ends the list's lines (CR LF, LF, a lone CR, no break after the last).
TEST_F(DxfWriterTest, TheStreamedDrawingHoldsEveryRowWhateverEndsTheLines)
{
    const std::vector<std::string> list{
        "P,,,1,外周,", "0,0,1.5,,,", "10,0,1.5,,,", "10,10,1.5,,,", "C,2.5,,3,円,", "5,5,0,,,", "6,6,0,,,",
        "M,測点１,0.002,0,文字,", "1,2,,4,,", "SO,,,5,面,", "0,0,,,,", "1,0,,,,", "0,1,,,,", "1,1,,,,",
        "L,,,1,0,", "0,0,,,,", "3,4,,,,", "S,,,2,線,", "7,7,0,,,", "8,8,0,,,"};
    std::string crlfList;
    for (const auto& line : list)
        crlfList += line + "\r\n";
    testing_support::putBytes(site() / ListFileName, text::toCp932(crlfList));
    const std::vector<Row> rows = readList(site() / ListFileName);
    std::vector<std::string> expected = headerLines(templateLines(), Units::GroundMetres,
                                                    FirstHandle + 2 * int64_t(list.size()) + 1, std::nullopt,
                                                    extentsOf(rows));
    for (const auto& line : entitiesOf(list))
        expected.push_back(line);
    for (const auto& line : closingBlock())
        expected.push_back(line);

    for (const std::string end : {"\r\n", "\n", "\r", ""}) {
        std::string raw;
        for (size_t i = 0; i < list.size(); ++i)
            raw += list[i] + (end.empty() ? (i + 1 < list.size() ? "\r\n" : "") : end);
        testing_support::putBytes(site() / ListFileName, text::toCp932(raw));
        WriteDxf("Streamed.dxf");
        ASSERT_EQ(site::gs().AbortFlag, 0) << end.size();
        EXPECT_EQ(lines("Streamed.dxf"), expected) << end.size();
        EXPECT_THAT(bytes("Streamed.dxf"), ::testing::EndsWith("  0\r\nEOF\r\n"));
    }
}

// A whole site's list is read a block at a time: a list of several megabytes, its names
// in kanji near its start and its end, every kind of line end and the end-of-file mark,
// in CP932, in UTF-8 and in UTF-8 with its byte-order mark, is drawn exactly as the rows
// it holds, wherever a block ends.
TEST_F(DxfWriterTest, AListOfManyBlocksIsDrawnAsItsRowsInEitherCode)
{
    std::vector<std::string> list;
    for (int k = 0; k < 60000; ++k) {
        const std::string n = std::to_string(k);
        if (k % 7 == 0)
            list.insert(list.end(), {"P,,,1,外周" + n + ",", n + ",0,1.5,,,", n + ".25,7.125,1.5,,,"});
        else if (k % 7 == 3)
            list.insert(list.end(), {"M,測点" + n + ",0.002,0,文字,", "1," + n + ",,4,,"});
        else
            list.insert(list.end(), {"C," + std::to_string(k % 5 + 1) + ",,3,円,", n + ",-" + n + ".5,0,,,"});
    }
    std::vector<std::string> expected = headerLines(templateLines(), Units::GroundMetres,
                                                    FirstHandle + 2 * int64_t(list.size()) + 1, std::nullopt,
                                                    extentsOf(rowsOf(list)));
    for (const auto& line : entitiesOf(list))
        expected.push_back(line);
    for (const auto& line : closingBlock())
        expected.push_back(line);

    const char* ends[] = {"\r\n", "\n", "\r"};
    std::string utf8;
    for (size_t i = 0; i < list.size(); ++i)
        utf8 += list[i] + ends[i % 3];
    utf8 += "\x1A";
    ASSERT_GT(utf8.size(), size_t(2) << 20);
    for (const std::string& raw : {text::toCp932(utf8), utf8, "\xEF\xBB\xBF" + utf8}) {
        testing_support::putBytes(site() / ListFileName, raw);
        WriteDxf("Blocks.dxf");
        ASSERT_EQ(site::gs().AbortFlag, 0);
        EXPECT_TRUE(lines("Blocks.dxf") == expected);
    }
}

// A damaged list, a line cut short or a field mistyped, is refused naming the list, its
// line and what is wrong, and nothing is drawn: a missing coordinate never reads as 0 and
// nothing unreadable reaches the drawing.
TEST_F(DxfWriterTest, ADamagedLineIsRefusedNamingItsLine)
{
    const struct {
        std::vector<std::string> list;
        std::string refusal;
    } cases[] = {
        {{"P,,,1,0,", "10,20,,,,", "30,"}, "の 3 行目を読めません。（項目が 5 個のはずが 2 個です）"},
        {{"M,Ｔ１,0.0015,0"}, "の 1 行目を読めません。（項目が 5 個のはずが 4 個です）"},
        {{"P,,,1,0,", "10,,,,,"}, "の 2 行目を読めません。（2 番目の項目が空です。数値のはずです）"},
        {{"C,1.5,,2,0,", "10,20x,,,,"}, "の 2 行目を読めません。（2 番目の項目「20x」が数値ではありません）"},
        {{"P,,,1,0,", "10,20,1e999,,,"}, "の 2 行目を読めません。"},
        {{"L,,,1,0,", "0,0,,,,", "1,1,,,,", "2,2,,,,"}, "の 4 行目を読めません。（線分の途中でファイルが終わっています）"},
        {{"SO,,,6,0,", "0,0,,,,", "1,0,,,,"}, "の 3 行目を読めません。（塗り潰しの途中でファイルが終わっています）"},
        {{"L,,,1,0,", "0,0,,,,", "P,,,1,0,", "1,1,,,,"}, "の 3 行目を読めません。（1 番目の項目「P」が数値ではありません）"},
        {{"P,,,5x,0,", "1,1,,,,"}, "の 1 行目を読めません。（「5x」が色の番号ではありません）"},
        {{"M,A,0.002,0,0,", "1,1,,5x,,"}, "の 2 行目を読めません。（「5x」が色の番号ではありません）"},
        {{"C,r,,2,0,", "10,20,,,,"}, "の 1 行目を読めません。（2 番目の項目「r」が円の半径ではありません）"},
        {{"M,A,1e999,0,0,", "1,1,,1,,"}, "の 1 行目を読めません。（3 番目の項目「1e999」が文字の高さではありません）"},
        {{"M,A,0.002,9x,0,", "1,1,,1,,"}, "の 1 行目を読めません。（4 番目の項目「9x」が文字の角度ではありません）"},
        {{"M,A,0.002,0," + std::string(1200, 'a') + ",", "1,1,,1,,"},
         "の 1 行目を読めません。（5 番目の項目「"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list.back());
        testing_support::putBytes(site() / "Net.dxf", "old");
        putList(c.list);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ::testing::_, HasSubstr("dxfmk1.csv " + c.refusal));
        WriteDxf("Net.dxf");
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_EQ(bytes("Net.dxf"), "old");
    }
    // What the list's own layout allows still draws: a blank line, an empty z or colour,
    // a z of a header after a polyline's head, blanks around a number.
    putList({"P,,,,0,", "1,1,,,,", "", "2,2,,,,", "C,1.0,7.25,,0,", "1, 1.5 ,,,,", "M,A,0.001,,0,", "1,1,,,,"});
    WriteDxf("Net.dxf");
    EXPECT_EQ(site::gs().AbortFlag, 0);
}

// A line that is no text is refused naming its line, also far into the list, and nothing
// is drawn.
TEST_F(DxfWriterTest, ALineThatIsNoTextDeepInALongListIsRefusedByItsNumber)
{
    std::string raw = "L,,,1,0,\r\n";
    for (int k = 0; k < 200000; ++k)
        raw += std::to_string(k) + ",0,,,,\r\n";
    raw += "1,\x01,,,,\r\n0,0,,,,\r\n";
    testing_support::putBytes(site() / ListFileName, raw);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, ::testing::_, HasSubstr("の 200002 行目を読めません"));
    WriteDxf("Refused.dxf");
    EXPECT_FALSE(std::filesystem::exists(site() / "Refused.dxf"));
}

}  // namespace
}  // namespace zv::dxf
