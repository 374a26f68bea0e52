// The river structure data "J_KouzoubutuData.dat": the bytes of its banner, heading and
// data lines, and reading the structures back as the JACIC export takes them.
#include "FaultInjection.h"
#include "HostileFiles.h"
#include "river/RiverStructureFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace zv::river {
namespace {

using ::testing::HasSubstr;
using testing_support::TempFolderTest;

// Builds structures, appends them to the data file in a temporary folder, and checks the result as
// exact lines, as bytes and as structures read back. Each append takes the last row number in use
// and gives back the new one, so the calls must be chained in order, with a banner passed just for
// row 0. Markers and distances are fixed here, so the cases differ mainly in kind, name and
// values. What a value means depends on its place and on the kind, and values left out are zero.
// The later cases cover a full disk, another encoding and damaged files.
RiverStructure structureOf(int16_t kind, const std::string& name, std::array<double, 7> values)
{
    RiverStructure s;
    s.kind = kind;
    s.name = name;
    s.leftMarker = "No.2";
    s.leftDistance = 12.5;
    s.rightMarker = "No.2";
    s.rightDistance = 7.25;
    s.values = values;
    return s;
}

// Splits before decoding, which holds because neither CR nor LF can be the second byte of a CP932
// character. A last line without CR LF is not returned, but it leaves start short of the size and
// fails the check below.
std::vector<std::string> cp932Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end = bytes.find("\r\n"); end != std::string::npos; end = bytes.find("\r\n", start)) {
        lines.push_back(text::fromCp932(bytes.substr(start, end - start)));
        start = end + 2;
    }
    EXPECT_EQ(start, bytes.size()) << "every line ends CR LF";
    return lines;
}

class RiverStructureFileTest : public TempFolderTest {
protected:
    std::string bytes() const { return testing_support::fileBytes(folder() / kRiverStructureFile); }
};

TEST_F(RiverStructureFileTest, ANewFileOfThreeStructuresHoldsTheBannerAndRowsOneToSix)
{
    // A structure takes two rows, a heading and a data line, so the returned row goes 0, 2, 4, 6.
    int row = appendRiverStructure(folder(), riverStructureBanner("作業", " 天竜川 "), 0,
                                   structureOf(Bridge, "橋", {5.1, 5.2, 1.5, 3}));
    row = appendRiverStructure(folder(), {}, row, structureOf(Weir, "第一堰", {4.5, 2, 30, 1.5, 3, 1.25}));
    row = appendRiverStructure(folder(), {}, row, structureOf(DropStructure, "落差", {4.4, 20, 0.75}));
    EXPECT_EQ(row, 6);

    const std::vector<std::string> lines = cp932Lines(bytes());
    // Three banner lines, the row numbered 0, and two rows for each of three structures: 3 + 1 + 6
    // = 10.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "       ※※  JACIC_Format 河川構造物属性データ作成  ※※     [ J_KouzoubutuData.dat ]");
    EXPECT_EQ(lines[1], "作業名 ： 作業");
    EXPECT_EQ(lines[2], "河川名 ：  天竜川 ");
    EXPECT_EQ(lines[3], "    0,");
    EXPECT_EQ(lines[4], "    1,ﾌﾗｸﾞ,構造物名        ,左岸距離標,～の距離,右岸距離標,～の距離,左岸敷高,右岸敷高,  橋脚幅,  橋脚数,");
    // A bridge writes four of its seven values, and the fourth, the pier count, has no decimals.
    EXPECT_EQ(lines[5], "    2,  1 ,橋              ,No.2      ,  12.500,No.2      ,   7.250,   5.100,   5.200,   1.500,       3,");
    EXPECT_EQ(lines[6], "    3,ﾌﾗｸﾞ,構造物名        ,左岸距離標,～の距離,右岸距離標,～の距離,堰天端高,堰天端幅,  堰  幅,上流勾配,"
                        "下流勾配,  堰  高,");
    EXPECT_EQ(lines[7], "    4,  2 ,第一堰          ,No.2      ,  12.500,No.2      ,   7.250,   4.500,   2.000,  30.000,"
                        "   1.500,   3.000,   1.250,");
    EXPECT_EQ(lines[8], "    5,ﾌﾗｸﾞ,構造物名        ,左岸距離標,～の距離,右岸距離標,～の距離,  天端高,  天端幅,  落  差,");
    EXPECT_EQ(lines[9], "    6,  3 ,落差            ,No.2      ,  12.500,No.2      ,   7.250,   4.400,  20.000,   0.750,");
    // "～" exists only in CP932, not in plain Shift_JIS.
    EXPECT_NE(bytes().find("\x81\x60"), std::string::npos);
}

TEST_F(RiverStructureFileTest, DataLineFieldsAreFittedCutAndNeverLoseDigits)
{
    // The blank in front of the name goes before the cut to 16 columns, which then holds exactly
    // eight wide characters. With the blank kept, the cut would fall inside a character.
    RiverStructure s = structureOf(SubmersibleBridge, " 名前が十六桁より長い潜水橋 ", {0.6, 123456.789, -1234.5678, 5.2, 1.5,
                                                                                       2.25, 2.5});
    s.leftMarker = "第二";           // 4 columns: fitted to 10, then padded to 10 characters
    s.rightMarker = "No.12345678901";   // cut to 10 columns
    // A number wider than its 8 columns widens the field instead of being cut: 123456.789 takes 10
    // and -1234.568 takes 9. The left marker ends up 10 characters long but 12 columns wide, so a
    // reader has to go by the commas and not by column positions.
    EXPECT_EQ(riverStructureDataLine(8, s),
              "    8,  4 ,名前が十六桁より,第二        ,  12.500,No.1234567,   7.250,   0.600,123456.789,"
              "-1234.568,   5.200,   1.500,   2.250,       2,");   // 2.5 piers: halves go to even
    EXPECT_EQ(riverStructureHeading(7, SubmersibleBridge),
              "    7,ﾌﾗｸﾞ,構造物名        ,左岸距離標,～の距離,右岸距離標,～の距離,  桁  厚,  桁  長,左岸敷高,右岸敷高,"
              "  橋脚幅,  橋脚高,  橋脚数,");
}

TEST_F(RiverStructureFileTest, AddedStructuresFollowWithoutASecondBanner)
{
    // The first structure uses rows 1 and 2, so the second call passes 2 and an empty banner. Row
    // 3 is then at index 6, after three banner lines and rows 0 to 2.
    appendRiverStructure(folder(), riverStructureBanner("作業", "天竜川"), 0, structureOf(Bridge, "橋", {}));
    appendRiverStructure(folder(), {}, 2, structureOf(DropStructure, "落差", {}));
    const std::vector<std::string> lines = cp932Lines(bytes());
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_THAT(lines[6], ::testing::StartsWith("    3,ﾌﾗｸﾞ"));
    EXPECT_THAT(lines[7], ::testing::StartsWith("    4,  3 ,"));
    EXPECT_EQ(readRiverStructureRiverName(folder()), "天竜川");
}

TEST_F(RiverStructureFileTest, AStructureThatDoesNotFitOnTheDiskAddsNothing)
{
    appendRiverStructure(folder(), riverStructureBanner("作業", "川"), 0, structureOf(Bridge, "橋", {}));
    const std::string before = bytes();
    try {
        // Fifty bytes are less than a weir's data line alone, so the append runs out of room part
        // way. The file must then be as before to the byte, without a heading that has no data
        // line.
        testing_support::FileSizeLimit full(before.size() + 50);
        appendRiverStructure(folder(), {}, 2, structureOf(Weir, "第一堰", {}));
        ADD_FAILURE() << "appended on a full disk";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::DiskFull);
    }
    EXPECT_EQ(bytes(), before);
}

TEST_F(RiverStructureFileTest, ReadsBackWhatWasWritten)
{
    const RiverStructure bridge = structureOf(Bridge, "No.3", {5.1, 5.2, 0.8, 3});
    const RiverStructure weir = structureOf(Weir, "No.5", {4.5, 2, 30, 1.5, 3, 1.25});
    int row = appendRiverStructure(folder(), riverStructureBanner("作業", "川"), 0, bridge);
    appendRiverStructure(folder(), {}, row, weir);
    const std::vector<RiverStructure> read = readRiverStructures(folder());
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].kind, Bridge);
    EXPECT_EQ(read[0].name, "No.3");
    EXPECT_EQ(read[0].leftMarker, "No.2");
    EXPECT_DOUBLE_EQ(read[0].leftDistance, 12.5);
    EXPECT_DOUBLE_EQ(read[0].rightDistance, 7.25);
    // The whole array is compared, so the three values a bridge does not write must read back as
    // zero.
    EXPECT_EQ(read[0].values, bridge.values);
    EXPECT_EQ(read[0].line, 6);
    EXPECT_EQ(read[1].values, weir.values);
    EXPECT_EQ(read[1].line, 8);
}

TEST_F(RiverStructureFileTest, AFileOfAnotherToolReadsInUtf8AndWithLfEnds)
{
    // The data line has no comma at its end and a blank line closes the file; neither may be
    // refused or read as another structure.
    testing_support::putBytes(folder() / kRiverStructureFile,
                              "banner\n作業名 ： 作業\n河川名 ： 天竜川\n    0,\n    1,heading\n"
                              "    2,  3 ,第一落差工,左岸一,1,右岸一,2,4.4,20,0.75\n\n");
    const std::vector<RiverStructure> read = readRiverStructures(folder());
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].name, "第一落差工");
    EXPECT_EQ(read[0].rightMarker, "右岸一");
    EXPECT_DOUBLE_EQ(read[0].values[2], 0.75);
    EXPECT_EQ(readRiverStructureRiverName(folder()), "天竜川");
}

TEST_F(RiverStructureFileTest, DamagedFilesAreRefusedNamingTheLine)
{
    const std::string banner = "banner\r\nwork\r\nriver\r\n    0,\r\n";
    const std::string weirLine = "    2,  2 ,W,L,1,R,2,4.5,2,30,1.5,3,1.25,\r\n";
    struct Case {
        const char* shape;
        std::string bytes;
        size_t line;
        const char* reason;   // how the refusal goes on after its line
    };
    std::string tooMany = banner;
    for (int i = 0; i <= kMaxRiverStructures; ++i)
        tooMany += "    1,heading\r\n" + weirLine;
    const Case cases[] = {
        {"short banner", "banner\r\nwork\r\n", 2, "（見出しの途中でファイルが終わっています）"},
        {"heading without its data line", banner + "    1,heading\r\n" + weirLine + "    3,heading\r\n",
         7, "（構造物のデータ行の前でファイルが終わっています）"},
        {"data line short of its kind's values", banner + "    1,heading\r\n    2,  2 ,W,L,1,R,2,4.5,2,\r\n",
         6, "（項目が 13 個のはずが 10 個です）"},
        {"value that is not a number", banner + "    1,heading\r\n    2,  3 ,D,L,1,R,2,4.5,x,1,\r\n",
         6, "（9 番目の項目「x」が数値ではありません）"},
        {"value with trailing letters", banner + "    1,heading\r\n    2,  3 ,D,L,1,R,2x,4.5,1,1,\r\n",
         6, "（7 番目の項目「2x」が数値ではありません）"},
        {"kind beyond the integers", banner + "    1,heading\r\n    2,  1e9 ,D,L,1,R,2,4.5,1,1,\r\n",
         6, "（2 番目の項目「1e9」が整数の範囲を超えています）"},
        {"more structures than the file may hold", tooMany, 406, "（構造物は "},
    };
    for (const Case& c : cases) {
        testing_support::putBytes(folder() / kRiverStructureFile, c.bytes);
        SCOPED_TRACE(c.shape);
        // The reason is compared by its start, so the last case need not spell out the limit.
        EXPECT_THAT(testing_support::expectRefusedNamingLine([&] { readRiverStructures(folder()); }, kRiverStructureFile,
                                                             c.line, ""),
                    ::testing::StartsWith(c.reason));
    }
}

TEST_F(RiverStructureFileTest, AMissingFileIsFileNotFound)
{
    try {
        readRiverStructures(folder());
        ADD_FAILURE() << "read";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::FileNotFound);
    }
}

}  // namespace
}  // namespace zv::river
