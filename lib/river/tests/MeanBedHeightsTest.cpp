// The mean bed heights of the stations at the planned high water level of their markers.
#include "FaultInjection.h"
#include "river/bas_K_HeikinkasyouKeisan.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::river {
namespace {

using testing_support::TempFolder;
namespace hk = bas_K_HeikinkasyouKeisan;

MarkerCells marker(const std::string& name, const std::string& hwl)
{
    MarkerCells c{name, {}, ""};
    c.numbers[8] = hwl;
    return c;
}

// A V section 10 m wide, bed 8, banks 10, area-range points on both banks.
void addVee(std::vector<std::string>& lines, const std::string& name, bool withRange = true)
{
    lines.push_back(name + ",0,10,10,0,2026.04.01");
    lines.push_back(withRange ? "63, 0, 10" : " 2, 0, 10");
    lines.push_back(" 2, 5, 8");
    lines.push_back("63, 10, 10");
    lines.push_back("99,          ,");
}

void writeStationResults(const TempFolder& site, const std::vector<std::string>& stations)
{
    std::vector<std::string> lines = {"一級河川"};
    for (const auto& s : stations)
        addVee(lines, s, s != "NoRange");
    lines.push_back(",,,,,,,,,** END **");
    text::atomicWriteLines(site / kSectionResultFile, lines);
}

TEST(MeanBedHeights, MarkersArePairedWithStationsByName)
{
    TempFolder site;
    // "No.0" has no observations: its level must not fall onto "No.1".
    writeMarkerTable(site.path(), "w", "一級河川",
                     {marker("No.0", "5"), marker("No.1", "9.5"), marker("No.2", "0"), marker("No.3", "7")});
    writeStationResults(site, {"No.1", "No.2", "No.3"});
    EXPECT_FALSE(hk::K_HeikinkasyouKeisan(site.path()).has_value());
    EXPECT_EQ(site::gs().AbortFlag, 0);

    const auto sav = text::readLines(site / hk::kDataFile);
    ASSERT_EQ(sav.size(), 3u);
    EXPECT_EQ(sav[0], "No.1      ,     9.500,      8.750,      8.804,");
    // No planned level: blank fields.
    EXPECT_EQ(sav[1], "No.2      ,          ,           ,           ,");
    // A level below the bed: both mean beds equal the level.
    EXPECT_EQ(sav[2], "No.3      ,     7.000,      7.000,      7.000,");

    const auto txt = text::readLines(site / hk::kReportFile);
    ASSERT_GE(txt.size(), 12u);
    EXPECT_EQ(txt[0], "");
    EXPECT_EQ(txt[5], "              河川名：一級河川");
    // A 5.625, B 7.5, S 8.078: A/S = 0.696.
    EXPECT_EQ(txt[txt.size() - 3],
              "              No.1           9.500       5.625     7.500     8.078    0.750    0.696      8.750      8.804");
    EXPECT_EQ(txt[txt.size() - 2], "              No.2      ");

    // The results list leaves the report read-only; a new run still replaces it.
    text::setReadOnly(site / hk::kReportFile, true);
    writeMarkerTable(site.path(), "w", "一級河川", {marker("No.1", "9"), marker("No.2", "0"), marker("No.3", "7")});
    EXPECT_FALSE(hk::K_HeikinkasyouKeisan(site.path()).has_value());
    EXPECT_EQ(text::readLines(site / hk::kDataFile)[0].substr(0, 22), "No.1      ,     9.000,");
    EXPECT_EQ(text::readLines(site / hk::kReportFile).size(), txt.size());
}

TEST(MeanBedHeights, TheFortyThirdStationStartsASecondPage)
{
    TempFolder site;
    std::vector<MarkerCells> markers;
    std::vector<std::string> names;
    for (int i = 1; i <= 43; ++i) {
        names.push_back("No." + std::to_string(i));
        markers.push_back(marker(names.back(), "9.5"));
    }
    writeMarkerTable(site.path(), "w", "一級河川", markers);
    writeStationResults(site, names);
    EXPECT_FALSE(hk::K_HeikinkasyouKeisan(site.path()).has_value());
    const auto txt = text::readLines(site / hk::kReportFile);
    int feeds = 0, heads = 0;
    for (const auto& l : txt) {
        feeds += l == "\f";
        heads += l.find("河川名：") != std::string::npos;
    }
    EXPECT_EQ(feeds, 1);
    EXPECT_EQ(heads, 2);
    EXPECT_EQ(text::readLines(site / hk::kDataFile).size(), 43u);
}

// A run that stops (no section results, a station without its area-range points, a station
// the marker table lacks, a full disk) replaces neither the report nor the data file: those of
// the run before stay whole, never the lines of the stations before the stop.
TEST(MeanBedHeights, StopsLeaveTheReportAndTheDataOfTheRunBefore)
{
    {
        TempFolder site;
        writeMarkerTable(site.path(), "w", "r", {marker("No.1", "9.5")});
        const auto m = hk::K_HeikinkasyouKeisan(site.path());
        ASSERT_TRUE(m.has_value());
        EXPECT_NE(m->text.find("河川横断の結果ファイルがありません。"), std::string::npos);
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_FALSE(text::findFile(site.path(), hk::kDataFile).has_value());
    }
    const struct {
        std::vector<MarkerCells> markers;
        std::vector<std::string> stations;
        const char* named;
    } stops[] = {
        {{marker("No.1", "9.5"), marker("NoRange", "9.5")}, {"No.1", "NoRange"}, "NoRange"},
        {{marker("No.1", "9.5")}, {"No.1", "No.9"}, "No.9"},
    };
    for (const auto& c : stops) {
        SCOPED_TRACE(c.named);
        TempFolder site;
        writeMarkerTable(site.path(), "w", "r", {marker("No.1", "9.5"), marker("No.2", "9.0")});
        writeStationResults(site, {"No.1", "No.2"});
        ASSERT_FALSE(hk::K_HeikinkasyouKeisan(site.path()).has_value());
        ASSERT_EQ(text::readLines(site / hk::kDataFile).size(), 2u);
        writeMarkerTable(site.path(), "w", "r", c.markers);
        writeStationResults(site, c.stations);
        const auto before = testing_support::treeState(site.path());
        const auto m = hk::K_HeikinkasyouKeisan(site.path());
        ASSERT_TRUE(m.has_value());
        EXPECT_NE(m->text.find(c.named), std::string::npos);
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_EQ(testing_support::treeState(site.path()), before);
    }
    {
        TempFolder site;
        writeMarkerTable(site.path(), "w", "r", {marker("No.1", "9.5"), marker("No.2", "9.0")});
        writeStationResults(site, {"No.1", "No.2"});
        ASSERT_FALSE(hk::K_HeikinkasyouKeisan(site.path()).has_value());
        writeMarkerTable(site.path(), "w", "r", {marker("No.1", "9.6"), marker("No.2", "9.1")});
        // No room, and room for the new report alone: all new or all old, never one of each.
        const std::uintmax_t page = 4096;
        const std::uintmax_t reportPages =
            (std::filesystem::file_size(site / hk::kReportFile) + page - 1) / page * page;
        for (const std::uintmax_t free : {std::uintmax_t{0}, reportPages}) {
            SCOPED_TRACE(free);
            testing_support::SmallDisk disk(site.path(), free);
            if (!disk.available())
                GTEST_SKIP() << "this machine does not let a test mount a small disk";
            const auto before = testing_support::treeState(site.path());
            const auto m = hk::K_HeikinkasyouKeisan(site.path());
            if (free == 0) {
                ASSERT_TRUE(m.has_value());
            }
            if (m) {
                EXPECT_NE(m->text.find("ディスクの空き容量が不足しています。"), std::string::npos);
                EXPECT_EQ(testing_support::treeState(site.path()), before);
            } else {
                // Both new: the report and the data file of the levels 9.6 and 9.1.
                EXPECT_EQ(text::readLines(site / hk::kDataFile).at(0).substr(11, 10), "     9.600");
                EXPECT_NE(text::readBytes(site / hk::kReportFile), before.at(hk::kReportFile).substr(4));
            }
        }
    }
}

}  // namespace
}  // namespace zv::river
