// What the land readjustment plot shows, without the window: the point table, the
// extent of "全体表示", the zoom of a rectangle after "拡大"/"縮小" and the parcel labels.
#include "InstalledSite.h"
#include "parcel/AreaRecords.h"
#include "ReplotPlot.h"
#include "site/TrvFile.h"
#include "SitePoints.h"
#include "TempFolder.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

namespace zv::replotting {
namespace {

using testing_support::TempFolder;

plot::PlotEntry entry(const char* name, double X, double Y)
{
    plot::PlotEntry e;
    e.name = name;
    e.X = X;
    e.Y = Y;
    return e;
}

TEST(ReplotPlotTest, AreaLabelsAreCutDownToWholeHundredths)
{
    const struct {
        double area;
        const char* text;
    } cases[] = {{123.456789, "123.45㎡"}, {0.019, "0.01㎡"}, {99.999999, "99.99㎡"}, {1234567.8, "1234567.80㎡"}, {0, "0.00㎡"}};
    for (const auto& c : cases) EXPECT_EQ(areaLabelText(c.area), c.text) << c.area;
}

TEST(ReplotPlotTest, ParcelLabelsComeFromTheAreaRecordsUpToTheBlankName)
{
    TempFolder folder;
    const auto file = folder / parcel::AreaRecordFileName;
    // The last record is left from an earlier run.
    testing_support::putBytes(file, parcel::encodeAreaRecord({"1-1", "宅地", 123.456789, 10.5, 20.25}) +
                                        parcel::encodeAreaRecord({"1-2", "", 50, -3, 4}) +
                                        parcel::encodeAreaRecord({"", "", 0, 0, 0}) +
                                        parcel::encodeAreaRecord({"古い", "", 9, 9, 9}));
    const auto labels = parcelLabels(folder.path());
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].name, "1-1");
    EXPECT_EQ(labels[0].category, "宅地");
    EXPECT_EQ(labels[0].area, "123.45㎡");
    EXPECT_DOUBLE_EQ(labels[0].at.X, 10.5);
    EXPECT_DOUBLE_EQ(labels[0].at.Y, 20.25);
    EXPECT_EQ(labels[1].category, "");
    EXPECT_TRUE(parcelLabels(folder / "nowhere").empty());
}

TEST(ReplotPlotTest, FitAllTakesNamedPointsOffTheAxesWidenedBy15Metres)
{
    const std::vector<plot::PlotEntry> points{entry("A", 100, 200), entry("", 5000, 5000), entry("Z", 0, 300),
                                               entry("B", 120, 260), entry("C", 110, 1e-7)};
    const auto e = namedPointsExtent(points);
    ASSERT_TRUE(e.has_value());
    EXPECT_DOUBLE_EQ(e->xMin, 85);
    EXPECT_DOUBLE_EQ(e->xMax, 135);
    EXPECT_DOUBLE_EQ(e->yMin, 185);
    EXPECT_DOUBLE_EQ(e->yMax, 275);
    EXPECT_FALSE(namedPointsExtent({entry("", 1, 1), entry("O", 0, 0)}).has_value());
}

TEST(ReplotPlotTest, ZoomRectangleAfterZoomKeepsTheCentreAndWidensByPictureOverRectangle)
{
    plot::PlotMap map;
    map.cx = 100;
    map.cy = 200;
    map.s = 10;   // units per metre: the picture shows 900 m by 600 m
    map.px = 4500;
    map.py = 3000;
    // Half the picture's width: the view doubles about its centre (north up: Y across).
    const auto north = zoomFactorWindow(map, 2, 5000, 1000, 500, 2000);
    ASSERT_TRUE(north.has_value());
    EXPECT_DOUBLE_EQ(north->yMin, 200 - 900);
    EXPECT_DOUBLE_EQ(north->yMax, 200 + 900);
    EXPECT_DOUBLE_EQ(north->xMin, 100 - 600);
    EXPECT_DOUBLE_EQ(north->xMax, 100 + 600);
    // North to the right: X across the picture.
    const auto east = zoomFactorWindow(map, 1, 0, 0, 4500, 1000);
    ASSERT_TRUE(east.has_value());
    EXPECT_DOUBLE_EQ(east->xMin, 100 - 900);
    EXPECT_DOUBLE_EQ(east->yMax, 200 + 600);
    // A click without a drag, or a line, is no rectangle.
    EXPECT_FALSE(zoomFactorWindow(map, 2, 300, 300, 300, 300).has_value());
    EXPECT_FALSE(zoomFactorWindow(map, 2, 300, 300, 900, 300).has_value());
}

TEST(ReplotPlotTest, PointTableHoldsEveryRecordUpToTheLastNumber)
{
    TempFolder root;
    testing_support::installSite(root.path(), {"区画", 9, 100, true});
    site::bas_GenbaKanri::ReadCurrentSite();
    testing_support::putSitePoints({{1, "A", 10, 20}, {3, "ABCDEFGHIJKLM", 30, 40}});
    int began = 0, steps = 0;
    plot::PlotProgress progress{[&began](int32_t max) { began = max; }, [&steps](int32_t) { ++steps; }};
    const PointTableLoad load = loadPointTable(site::gs().GenbaFolder, site::gs().Trvmax, progress);
    EXPECT_FALSE(load.tooMany);
    ASSERT_EQ(load.entries.size(), 3u);
    EXPECT_EQ(load.entries[1].kind, site::TrvEmptyCode);   // the empty record 2 is loaded too
    EXPECT_EQ(load.entries[2].number, 3);
    EXPECT_EQ(load.entries[2].name, "ABCDEFGHIJ");   // cut to 10 characters
    EXPECT_EQ(began, 3);
    EXPECT_EQ(steps, 3);
    site::resetState();
}

TEST(ReplotPlotTest, MoreThan30000PointsAreRefusedWithoutLoading)
{
    TempFolder root;
    testing_support::installSite(root.path(), {"区画", 9, 30005, true});
    site::bas_GenbaKanri::ReadCurrentSite();
    {
        site::TrvFile trv = site::TrvFile::openCurrent();
        trv.setLastNo(30001);
        trv.flush();
    }
    const PointTableLoad load = loadPointTable(site::gs().GenbaFolder, site::gs().Trvmax);
    EXPECT_TRUE(load.tooMany);
    EXPECT_TRUE(load.entries.empty());
    site::resetState();
}

}  // namespace
}  // namespace zv::replotting
