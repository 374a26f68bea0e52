#include "fieldbook/RadialobsData.h"
#include "fieldbook/RadialobsResults.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::fieldbook {
namespace {

using RadialobsDataTest = testing_support::TempFolderTest;

std::vector<std::string> sampleFile()
{
    auto lines = radialobsTitleLines("作業", "標　高　点");
    lines.push_back(radialobsStationLine(1, "A         ", 1.5));
    lines.push_back(radialobsColumnLine(2));
    lines.push_back(radialobsSightLine(3, "B", "0.0000", "0.0000", "1.500", "100.000", ""));
    lines.push_back(radialobsSightLine(4, "P", "35.0423", "-1.3000", "1.500", "1000.000", "杭"));
    lines.push_back(radialobsEndLine(5));
    lines.push_back(radialobsStationLine(6, "P         ", 1.2, 1));
    lines.push_back(radialobsColumnLine(7));
    lines.push_back(radialobsSightLine(8, "A", "10", "", "", "", ""));
    lines.push_back(radialobsEndLine(9));
    return lines;
}

TEST_F(RadialobsDataTest, LinesKeepTheirColumns)
{
    const auto title = radialobsTitleLines("現場", "標　高　点");
    EXPECT_EQ(title[0], "       ※※  放射観測点 データ作成  ※※   [ Radialobs_Data.dat ]");
    EXPECT_EQ(title[2], "ﾀｲﾄﾙ名 ： 標　高　点");
    EXPECT_EQ(title[3], "    0,");
    EXPECT_EQ(radialobsStationLine(1, "A         ", 1.5), "    1, A         ,     1.500,");
    EXPECT_EQ(radialobsStationLine(12, "A         ", 1.5, 3), "   12, A         ,     1.500,         3");
    const std::string sight = radialobsSightLine(3, "B", "0.0000", "90.0000", "1.500", "100.000", "memo");
    EXPECT_EQ(sight, "    3, B         ,    0.0000,   90.0000,    1.500,   100.000, memo      ,");
    EXPECT_EQ(sight.size(), 73u);
    EXPECT_EQ(radialobsEndLine(5).size(), 73u);
    // Double-width names are cut by display columns; a character crossing the limit
    // leaves a blank.
    EXPECT_EQ(text::fun_Str_Length::Str_Length(radialobsSightLine(3, "境界点ＡＢＣ１", "", "", "", "", "")), 73);
}

TEST_F(RadialobsDataTest, CommasAndQuotesNeverReachAField)
{
    const std::string sight = radialobsSightLine(3, "P,1", "1", "2", "3", "4", "a,\"b\"");
    EXPECT_EQ(sight.find(','), 5u);
    writeLines(kRadialobsDataFile, {"x", "y", "ﾀｲﾄﾙ名 ： t", "    0,", radialobsStationLine(1, "S,1", 1.5),
                                    radialobsColumnLine(2), sight, radialobsEndLine(4)});
    const auto data = readRadialobsData(folder());
    ASSERT_EQ(data.stations.size(), 1u);
    EXPECT_EQ(data.stations[0].name, "S，1");
    EXPECT_DOUBLE_EQ(data.stations[0].i, 1.5);
    EXPECT_EQ(data.stations[0].backsight.name, "P，1");
    EXPECT_DOUBLE_EQ(data.stations[0].backsight.S, 4);
    EXPECT_EQ(text::trimmed(data.stations[0].backsight.memo), "a，＂b＂");
}

TEST_F(RadialobsDataTest, ReadsBlocksWithTheirBacksightsAndSights)
{
    writeLines(kRadialobsDataFile, sampleFile());
    const auto data = readRadialobsData(folder());
    EXPECT_EQ(data.title, "標　高　点");
    EXPECT_EQ(data.lineCount, 13);
    ASSERT_EQ(data.stations.size(), 2u);
    const auto& a = data.stations[0];
    EXPECT_EQ(a.name, "A");
    EXPECT_EQ(a.sightCount, 0);
    EXPECT_EQ(a.backsight.name, "B");
    ASSERT_EQ(a.sights.size(), 1u);
    EXPECT_DOUBLE_EQ(a.sights[0].h, 35.0423);
    EXPECT_DOUBLE_EQ(a.sights[0].alpha, -1.3);
    EXPECT_DOUBLE_EQ(a.sights[0].S, 1000);
    EXPECT_EQ(a.lines, 5);
    const auto& p = data.stations[1];
    EXPECT_EQ(p.sightCount, 1);
    EXPECT_TRUE(p.sights.empty());
    EXPECT_DOUBLE_EQ(p.backsight.h, 10);
    EXPECT_DOUBLE_EQ(p.backsight.S, 0);  // a blank field reads as 0
    const auto head = readRadialobsDataHead(folder());
    EXPECT_EQ(head.title, "標　高　点");
    EXPECT_EQ(head.lineCount, 13);
}

TEST_F(RadialobsDataTest, BrokenFilesRaise)
{
    auto cut = sampleFile();
    cut.resize(7);  // ends inside the first block
    writeLines(kRadialobsDataFile, cut);
    EXPECT_THROW(readRadialobsData(folder()), text::RuntimeError);
    writeLines(kRadialobsDataFile, radialobsTitleLines("w", "t"));
    EXPECT_THROW(readRadialobsData(folder()), text::RuntimeError);
    auto trailing = sampleFile();
    trailing.push_back("");
    trailing.push_back("   ");
    writeLines(kRadialobsDataFile, trailing);
    EXPECT_EQ(readRadialobsData(folder()).stations.size(), 2u);
}

TEST_F(RadialobsDataTest, ResultRecordsRoundTrip)
{
    writeRadialobsResults(folder(), {{"P         ", 0, 1000, 10.068}, {"Q         ", -1.5, 2.25, kRadialobsNoHeight}});
    EXPECT_EQ(text::readLines(folder() / kRadialobsResultFile)[0], "\"P         \",0,1000,10.068");
    const auto back = readRadialobsResults(folder());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].name, "Q         ");
    EXPECT_TRUE(isRadialobsNoHeight(back[1].H));
}

}  // namespace
}  // namespace zv::fieldbook
