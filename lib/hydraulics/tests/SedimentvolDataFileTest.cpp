// The previous-survey data file of the sedimentation volume: its lines as the entry
// window writes them and as the calculation reads them back.
#include "HostileFiles.h"
#include "hydraulics/SedimentvolDataFile.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::hydraulics {
namespace {

using ::testing::ElementsAre;

// Reads the written file back as plain text lines, so the tests compare exactly what stands on
// disk, apart from the reader class under test.
class SedimentvolDataFile : public testing_support::TempFolderTest {
protected:
    std::vector<std::string> lines() const { return text::readLines(folder() / kSedimentvolDataFile); }
};

TEST_F(SedimentvolDataFile, RowsAreWrittenAsTheGridShowsThem)
{
    // Each row must come out under the number it is given here, and the names are cut by display
    // columns, not characters. In the second name the leading blank goes, "A" takes one column and
    // 第一堰堤 eight; 上 would need columns 10 and 11, so a blank fills the tenth. The third row has a
    // blank name and ends the list: neither its 1.00 nor the No.9 row after it reaches the file.
    appendSedimentvolData(folder(), "堆砂試験", "鬼怒川", 1.05,
                          {{"No.0", "12.50", "10.20", "11.35", "123.4"},
                           // The full-width character across the tenth column is dropped.
                           {" A第一堰堤上流", "-3.00", "", "", ""},
                           {"", "1.00", "", "", ""},
                           {"No.9", "1.00", "", "", ""}});
    EXPECT_THAT(lines(), ElementsAre("         ※※  河川堆砂量計算データ作成  ※※     [ SedimentvolData.dat ]",
                                     "作業名 ： 堆砂試験", "河川名 ： 鬼怒川", "前回測量年月=, 1.05",
                                     "    0, 距離標名     基準標高  最低河床高 平均河床高    断面積",
                                     "    1, No.0      ,     12.50,     10.20,     11.35,     123.4,",
                                     "    2, A第一堰堤 ,     -3.00,          ,          ,          ,"));
}

TEST_F(SedimentvolDataFile, YearMonthLine)
{
    // The value is right-aligned in five columns with two decimals, so 3.1 gains a blank and 12.05
    // touches the comma. Index 3 below is the fourth header line.
    struct Case {
        double value;
        const char* line;
    };
    for (const Case c : {Case{0, "前回測量年月=, 0.00"}, Case{3.1, "前回測量年月=, 3.10"}, Case{12.05, "前回測量年月=,12.05"},
                         // A western year keeps its month rather than being cut to five columns.
                         Case{2024.05, "前回測量年月=,2024.05"}}) {
        EXPECT_EQ(sedimentvolDataHeader("w", "r", c.value)[3], c.line);
    }
}

TEST_F(SedimentvolDataFile, WritingTwiceAppendsAndTheFirstBlockIsRead)
{
    appendSedimentvolData(folder(), "w", "鬼怒川", 2.04, {{"No.0", "5.00", "1.00", "2.00", "30.0"}});
    appendSedimentvolData(folder(), "w", "別の川", 0, {{"No.5", "6.00", "", "", ""}});
    // One block is five header lines and one row, so two appended blocks make 12 lines.
    EXPECT_EQ(lines().size(), 12u);

    SedimentvolDataReader data(folder());
    EXPECT_EQ(data.riverName(), "鬼怒川");
    EXPECT_DOUBLE_EQ(data.previousYearMonth(), 2.04);
    const SedimentvolMarker m = data.next(true);
    EXPECT_EQ(m.number, 1);
    EXPECT_EQ(text::trimmed(m.name), "No.0");
    EXPECT_DOUBLE_EQ(m.reference, 5);
    EXPECT_DOUBLE_EQ(m.lowestBed, 1);
    EXPECT_DOUBLE_EQ(m.meanBed, 2);
    EXPECT_DOUBLE_EQ(m.area, 30);
    EXPECT_EQ(m.line, 6);
    EXPECT_EQ(readSedimentvolRiverName(folder()), "鬼怒川");
}

TEST_F(SedimentvolDataFile, HandEditedLinesReadOrNameTheirLine)
{
    writeLines(kSedimentvolDataFile, {"banner", "作業名 ： w", "河川名 ： r", "前回測量年月=, 1.05", "heading",
                                      // Without its last comma, and texts where the previous values go.
                                      "    1, No.0      ,     12.50,   なし,   なし,   なし", "",
                                      "    2, No.1      ,      abc,          ,          ,          ,",
                                      "    3, No.2      ,     12.50,          ,"});
    SedimentvolDataReader data(folder());
    // With false, なし in the three previous values does not matter; the reference level must still
    // be a number, as the next call shows.
    EXPECT_DOUBLE_EQ(data.next(false).reference, 12.5);
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { data.next(false); }, "SedimentvolData.dat", 8, ""),
              "（数値のはずの項目が読めません）");
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { data.next(false); }, "SedimentvolData.dat", 9, ""),
              "（項目が 6 個のはずが 5 個です）");

    // The year and month are checked while the reader is constructed, so the refusal comes before
    // any call of next.
    writeLines(kSedimentvolDataFile, {"banner", "作業名 ： w", "河川名 ： r", "前回測量年月=, 1.05abc", "heading"});
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { SedimentvolDataReader bad(folder()); },
                                                       "SedimentvolData.dat", 4, ""),
              "（前回測量年月が数値ではありません）");
}

}  // namespace
}  // namespace zv::hydraulics
