// The parcel and route count of the site's parcel file: records by kind, the scan stopping
// at a point number 0 with its message, and a site without the file.
#include "HostileFiles.h"
#include "parcel/bas_KakutiKensaku.h"
#include "SiteFilesFixture.h"
#include "text/RuntimeError.h"
#include "ui/testing/ScriptedDialogs.h"

#include <gtest/gtest.h>
#include <string>

namespace zv::parcel {
namespace {

using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;

using ParcelCountTest = site::testing::SiteFilesTest;

// The first two counts split the D00 records by route type, two of type 1 and one of type 2, and
// the third counts the F00 records. The G00 and Z00 title records and the B01 points add to none
// of them.
TEST_F(ParcelCountTest, ParcelCountsByKindOfRecord)
{
    writeText(siteFolder() / "Parcelmaker.dat",
              "G00,\"画地データ\",1,2\r\n"
              "Z00,\"作業\",1\r\n"
              "D00,1,\"一番\",1,\"宅地\"\r\nB01,1,\"P1\",0\r\nB01,2,\"P2\",0\r\nD99,0\r\n"
              "D00,2,\"二番\",1,\"畑\"\r\nB01,3,\"P3\",0\r\nD99,0\r\n"
              "D00,3,\"三番\",2,\"道\"\r\nB01,4,\"P4\",0\r\nD99,0\r\n"
              "F00,1,2,\"路線A\",4,5\r\nB01,5,\"P5\",0\r\nF99,0\r\n");
    const auto scan = bas_KakutiKensaku::scanParcelFile();
    EXPECT_EQ(scan.counts, (bas_KakutiKensaku::KakutiCounts{2, 1, 1}));
    EXPECT_FALSE(scan.badPoint);
}

TEST_F(ParcelCountTest, ParcelScanStopsAtPointNumberZero)
{
    // The zero stands in an F00 block, so this also shows that points of routes are checked and
    // not just those of parcels.
    writeText(siteFolder() / "Parcelmaker.dat",
              "D00,1,\"一番\",1,\"宅地\"\r\nB01,1,\"P1\",0\r\nD99,0\r\n"
              "F00,1,2,\"路線A\",4,5\r\nB01,0,\"P0\",0\r\nF99,0\r\n"
              "D00,2,\"二番\",2,\"畑\"\r\nD99,0\r\n");
    const auto scan = bas_KakutiKensaku::scanParcelFile();
    // The route is counted from its F00 record before its bad point is met. The type 2 parcel
    // after it is not reached, so the middle count stays 0.
    EXPECT_EQ(scan.counts, (bas_KakutiKensaku::KakutiCounts{1, 0, 1}));
    EXPECT_TRUE(scan.badPoint);
    EXPECT_EQ(scan.badName, "路線A");
}

// A parcel whose route type is damaged is refused naming the file and its line, never
// counted by the number its text begins with.
TEST_F(ParcelCountTest, DamagedRouteTypeIsRefusedNamingTheLine)
{
    // Both "1x" and "1e9" begin with a 1 that a parse of the leading digits would take for route
    // type 1.
    for (const char* routeType : {"1x", "", "1e9"}) {
        SCOPED_TRACE(routeType);
        writeText(siteFolder() / "Parcelmaker.dat", std::string("D00,1,\"一番\",1,\"宅地\"\r\nB01,1,\"P1\",0\r\nD99,0\r\n"
                                                                "D00,2,\"二番\",") +
                                                        routeType + ",\"畑\"\r\nD99,0\r\n");
        testing_support::expectRefusedNamingLine([] { bas_KakutiKensaku::scanParcelFile(); }, "Parcelmaker.dat", 4, "");
    }
}

TEST_F(ParcelCountTest, NoParcelFileCountsNothing)
{
    // A missing file gives zero counts here, although ParcelReader::fromFile reports one as an
    // error.
    const auto scan = bas_KakutiKensaku::scanParcelFile();
    EXPECT_EQ(scan.counts, (bas_KakutiKensaku::KakutiCounts{0, 0, 0}));
    EXPECT_FALSE(scan.badPoint);
}

TEST_F(ParcelCountTest, PointNumberZeroStopsTheSearchWithItsMessage)
{
    // The point number is -3, yet the expected message speaks of point number 0: numbers below
    // zero are stopped in the same way.
    writeText(siteFolder() / "Parcelmaker.dat",
              "D00,1,\"一番\",1,\"宅地\"\r\nB01,1,\"P1\",0\r\nD99,0\r\n"
              "D00,2,\"二番\",1,\"宅地\"\r\nB01,-3,\"P1\",0\r\nD99,0\r\n");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー",
                           "Ｄｉｓｋの画地データ 二番 路線に点番０が含まれています。\n\n検索表示を中止します。");
    const auto counts = bas_KakutiKensaku::KakutiKensaku();
    EXPECT_EQ(counts, (bas_KakutiKensaku::KakutiCounts{2, 0, 0}));
    EXPECT_EQ(dialogs->records()[0].icon, Icon::Critical);
}

TEST_F(ParcelCountTest, SoundFileCountsWithoutAMessage)
{
    // The third parcel and the route have no B01 record at all and still count, since the counts
    // go by the start records.
    writeText(siteFolder() / "Parcelmaker.dat",
              "D00,1,\"一番\",1,\"宅地\"\r\nB01,1,\"P1\",0\r\nD99,0\r\n"
              "D00,2,\"二番\",1,\"宅地\"\r\nB01,2,\"P2\",0\r\nD99,0\r\n"
              "D00,3,\"三番\",2,\"道\"\r\nD99,0\r\nF00,1,2,\"路線\",4,5\r\nF99,0\r\n");
    EXPECT_EQ(bas_KakutiKensaku::KakutiKensaku(), (bas_KakutiKensaku::KakutiCounts{2, 1, 1}));
}

}  // namespace
}  // namespace zv::parcel
