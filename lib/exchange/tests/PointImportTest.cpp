// Result numeric data to points, and the transfer of points between two sites.
#include "calc/sub_Latlonplane.h"
#include "exchange/PointTransfer.h"
#include "exchange/ResultNumericData.h"
#include "FaultInjection.h"
#include "HostileFiles.h"
#include "site/GenbaKanriFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace zv::exchange {
namespace {

using testing_support::TempFolder;

// Of the four records only the first and third come back: the second carries system 10, and the
// fourth has a B01 code. A kept record may have extra fields after the height, as the first has,
// or end without a closing comma, as the third does.
TEST(ResultNumericDataTest, TakesThePointsOfTheSiteSystemOnly)
{
    TempFolder folder;
    testing_support::putBytes(folder / "n.txt",
                              text::toCp932("Z00,基準点成果数値データ,\r\n"
                                            "A01,1,T1,36.0000,139.5000,100.5,200.25,9,12.3456,x,y\r\n"
                                            "A01,2,T2,36.0000,139.5000,0,0,10,1,\r\n"
                                            "A01,3,長い名前の基準点です,36.3000,139.2000,0,0,9,5\r\n"
                                            "B01,4,T4,0,0,0,0,9,0\r\n"));
    const auto points = readNumericPoints(folder / "n.txt", 9);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].name, "T1");
    // The reader keeps the height as written. Rounding to three decimals comes later, in
    // numericPointRecord, which makes 12.3456 into 12.346.
    EXPECT_DOUBLE_EQ(points[0].H, 12.3456);
    EXPECT_EQ(points[1].name, "長い名前の基準点です");

    auto r = numericPointRecord(points[0], 9);
    EXPECT_DOUBLE_EQ(r.X, 100.5);
    EXPECT_DOUBLE_EQ(r.Y, 200.25);
    EXPECT_DOUBLE_EQ(r.H, 12.346);
    EXPECT_EQ(r.Code, 0);
    // Given by latitude and longitude alone (36°30'N 139°20'E, packed): projected into the
    // site's system, whose origin lies at 36°N 139°50'E.
    r = numericPointRecord(points[1], 9);
    // Latlonplane takes decimal degrees, so the packed 36.3000 and 139.2000 are given here as 36.5
    // and 139.333. The tolerance of 0.0006 below leaves room for the record's coordinates being
    // rounded to three decimals, which can shift them by up to 0.0005.
    const auto plane = calc::sub_Latlonplane::Latlonplane(9, 36.5, 139.0 + 20.0 / 60.0);
    EXPECT_NEAR(r.X, plane.X, 0.0006);
    EXPECT_NEAR(r.Y, plane.Y, 0.0006);
    // The point lies 30 minutes of longitude west of the origin, about 45 km at this latitude, so
    // Y must be strongly negative.
    EXPECT_LT(r.Y, -30000);
    // The name is cut by columns, not characters: seven full-width characters take 14 of the 15
    // columns, and an eighth would be split in half, so a blank fills the last one.
    EXPECT_EQ(r.Name, "長い名前の基準 ");
    // All zero: registered at the origin.
    NumericPoint zero;
    zero.system = 9;
    r = numericPointRecord(zero, 9);
    EXPECT_EQ(r.X, 0.0);
    EXPECT_EQ(r.Y, 0.0);
}

TEST(ResultNumericDataTest, ShortRecordAndASystemBeyondTheIntegersAreRefusedNamingTheLine)
{
    TempFolder folder;
    for (const char* record : {"A01,1,T1,36,139,0,0\r\n", "A01,1,T1,36,139,0,0,1e9,5\r\n"}) {
        SCOPED_TRACE(record);
        testing_support::putBytes(folder / "n.txt", std::string("A01,1,T0,36,139,0,0,9,5\r\n") + record);
        testing_support::expectRefusedNamingLine([&] { readNumericPoints(folder / "n.txt", 9); }, "n.txt", 2, "");
    }
    EXPECT_EQ(testing_support::errorNumberOf([&] { readNumericPoints(folder / "none.txt", 9); }), text::err::FileNotFound);
}

class PointTransferTest : public ::testing::Test {
protected:
    // Returns the folder with a closing slash, the form the site functions are given here. The
    // capacity goes into both the site information and the point file, and a test must open the
    // TrvFile with the same figure.
    std::filesystem::path makeSite(const std::string& name, int32_t capacity)
    {
        const auto dir = folder / name;
        std::filesystem::create_directories(dir);
        site::GenbaInfo info;
        info.CreationDate = "2026/12/17";
        info.Trvmax = capacity;
        info.AreaNo = 9;
        info.WorkName = name;
        site::writeGenbaInfo(dir.string() + "/", info);
        site::initialiseTrvFile(dir / "Trvxyz.sav", capacity);
        return dir.string() + "/";
    }
    // All points share their coordinates, so a test can tell them apart only by name and code.
    static site::TrvRecord point(const std::string& name, int16_t code = 0)
    {
        site::TrvRecord r;
        r.Name = name;
        r.X = 1.5;
        r.Y = -2.5;
        r.H = 3;
        r.Code = code;
        return r;
    }
    TempFolder folder;
};

TEST_F(PointTransferTest, CopiesRegisteredPointsWithoutGaps)
{
    const auto send = makeSite("A", 50);
    const auto receive = makeSite("B", 200);
    {
        site::TrvFile f(site::trvFilePath(send), 50);
        for (int i = 1; i <= 10; ++i)
            if (i != 3 && i != 4 && i != 8)
                f.write(i, point("P" + std::to_string(i), static_cast<int16_t>(i)));
        f.setLastNo(10);
    }
    const auto figures = readSiteFigures(send);
    EXPECT_EQ(figures.capacity, 50);
    EXPECT_EQ(figures.lastNo, 10);
    EXPECT_EQ(figures.firstNo, 1);
    EXPECT_EQ(figures.count, 7);

    site::TrvFile from(site::trvFilePath(send), 50, false);
    site::TrvFile to(site::trvFilePath(receive), 200);
    // Points 1, 2, 5, 6, 7, 9 and 10 close up into 101 to 107. The result is the last number
    // written, or the start less one when nothing is copied. P5, third in line, lands at 103: its
    // No becomes 103 while its code stays 5.
    EXPECT_EQ(transferPoints(from, 1, 10, to, 101), 107);
    EXPECT_EQ(to.lastNo(), 107);
    EXPECT_EQ(text::trimmed(to.read(103).Name), "P5");
    EXPECT_EQ(to.read(103).Code, 5);
    EXPECT_EQ(to.read(103).No, 103);
    EXPECT_TRUE(to.read(108).empty());
    // Copies ending below the receiving last number leave it as it was.
    EXPECT_EQ(transferPoints(from, 1, 2, to, 10), 11);
    EXPECT_EQ(to.lastNo(), 107);
    // Start above end copies nothing.
    EXPECT_EQ(transferPoints(from, 5, 4, to, 120), 119);
}

TEST_F(PointTransferTest, StopsAtTheReceivingCapacity)
{
    const auto send = makeSite("A", 50);
    const auto receive = makeSite("B", 10);
    site::TrvFile from(site::trvFilePath(send), 50);
    for (int i = 1; i <= 5; ++i)
        from.write(i, point("P"));
    from.setLastNo(5);
    site::TrvFile to(site::trvFilePath(receive), 10);
    // The highest number a point can take is the capacity less one. From 7 the copies fill 7, 8
    // and 9, and the remaining two points are left out without an error.
    EXPECT_EQ(transferPoints(from, 1, 5, to, 7), 9);
    EXPECT_EQ(to.lastNo(), 9);
}

TEST_F(PointTransferTest, AnErrorStillRaisesTheLastNumberOverWhatWasWritten)
{
    const auto send = makeSite("A", 50);
    const auto receive = makeSite("B", 100);
    site::TrvFile from(site::trvFilePath(send), 50);
    for (int i = 1; i <= 3; ++i)
        from.write(i, point("P"));
    from.setLastNo(3);
    site::TrvFile to(site::trvFilePath(receive), 100);
    // Record 50 lies beyond the sending capacity: the read fails after three copies.
    EXPECT_EQ(testing_support::errorNumberOf([&] { transferPoints(from, 1, 50, to, 20); }), site::BadRecordNumber);
    // The three copies stand at 20, 21 and 22. Had the error skipped the update of the last
    // number, they would lie above it, uncounted.
    EXPECT_EQ(to.lastNo(), 22);
}

// A copy killed at any moment leaves no copied record above the receiving last number.
TEST_F(PointTransferTest, AKilledCopyLeavesEveryCopiedRecordCounted)
{
    constexpr int32_t capacity = 12000;
    const auto send = makeSite("A", capacity);
    const auto receive = makeSite("B", capacity);
    {
        site::TrvFile f(site::trvFilePath(send), capacity);
        for (int32_t i = 1; i < capacity - 100; ++i)
            f.write(i, point("S" + std::to_string(i)));
        f.setLastNo(capacity - 101);
    }
    const auto target = site::trvFilePath(receive);
    const std::string before = text::readBytes(target);
    const auto copy = [&] {
        site::TrvFile from(site::trvFilePath(send), capacity, false);
        site::TrvFile to(target, capacity);
        // The 11899 points go to 50 through 11948, below the receiving capacity, so a run that is
        // not killed copies them all.
        transferPoints(from, 1, capacity - 101, to, 50);
    };
    const auto whole = testing_support::durationOf(copy);
    std::mt19937 random(81);
    for (int trial = 0; trial < 20; ++trial) {
        // The timed run and each trial change the receiving file, so it is put back first;
        // otherwise records left by an earlier run would fail the comparison below.
        testing_support::putBytes(target, before);
        testing_support::killedPartWay(
            copy, std::chrono::microseconds(std::uniform_int_distribution<long>(0, whole.count())(random)));
        const std::string now = text::readBytes(target);
        const int32_t last = site::TrvFile(target, capacity, false).lastNo();
        // Slots above the stored last number must be byte for byte as before the copy. A last
        // number that runs ahead of the records passes; a record written before the number covers
        // it fails. The slot numbered capacity, which takes no point, is not compared.
        for (int32_t no = last + 1; no < capacity; ++no) {
            // Records are numbered from 1, so record 51 starts 50 record lengths into the file.
            const size_t at = static_cast<size_t>(no - 1) * site::TrvRecordLength;
            ASSERT_EQ(now.compare(at, site::TrvRecordLength, before, at, site::TrvRecordLength), 0)
                << "trial " << trial << " slot " << no << " last " << last;
        }
    }
}

TEST_F(PointTransferTest, AFolderThatIsNoSiteRaises)
{
    // The folder exists but is empty, so the error comes from the missing site files and not from
    // a missing folder.
    std::filesystem::create_directories(folder / "plain");
    EXPECT_EQ(testing_support::errorNumberOf([&] { readSiteFigures((folder / "plain").string() + "/"); }),
              text::err::FileNotFound);
}

}  // namespace
}  // namespace zv::exchange
