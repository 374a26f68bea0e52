// Registering a run of points in the point file: slots, the header's last number, and
// the checks made before anything is written.
#include <gtest/gtest.h>

#include <vector>

#include "SiteFilesFixture.h"
#include "site/TrvFile.h"
#include "text/RuntimeError.h"

namespace zv::site {
namespace {

using testing::SiteFilesTest;

class TrvRegistrationTest : public SiteFilesTest {
protected:
    std::filesystem::path file() const { return siteFolder() / "Trvxyz.sav"; }
    static TrvRecord point(const char* name, double x)
    {
        TrvRecord r;
        r.Name = name;
        r.X = x;
        r.Y = -x;
        r.H = 1.5;
        r.Code = 0;
        return r;
    }
};

TEST_F(TrvRegistrationTest, WritesEachRecordInItsSlotAndRaisesTheLastNumber)
{
    initialiseTrvFile(file(), 20);
    TrvFile trv(file(), 20);
    EXPECT_EQ(registerPoints(trv, 4, {point("A4", 10), point("A5", 20), point("A6", 30)}), 6);
    TrvFile check(file(), 20, false);
    EXPECT_EQ(check.lastNo(), 6);
    const TrvRecord r5 = check.read(5);
    EXPECT_EQ(r5.No, 5);
    EXPECT_EQ(r5.Name.substr(0, 2), "A5");
    EXPECT_DOUBLE_EQ(r5.X, 20);
    EXPECT_TRUE(check.read(3).empty());
    EXPECT_TRUE(check.read(7).empty());
}

TEST_F(TrvRegistrationTest, NeverLowersTheLastNumberEvenOneWrittenByAnotherHandleMeanwhile)
{
    initialiseTrvFile(file(), 50);
    TrvFile mine(file(), 50);
    EXPECT_EQ(mine.lastNo(), 0);   // this handle has read the header already
    {
        // Another window registers up to point 30 after this handle was opened.
        TrvFile other(file(), 50);
        other.write(30, point("B30", 1));
        other.setLastNo(30);
        other.flush();
    }
    EXPECT_EQ(registerPoints(mine, 2, {point("C2", 5)}), 30);
    EXPECT_EQ(TrvFile(file(), 50, false).lastNo(), 30);
    EXPECT_EQ(TrvFile(file(), 50, false).read(2).Name.substr(0, 2), "C2");
    // Registering below the last number keeps it too.
    EXPECT_EQ(registerPoints(mine, 1, {point("C1", 5)}), 30);
}

TEST_F(TrvRegistrationTest, BadStartOrRunPastTheCapacityIsRefusedBeforeAnyWrite)
{
    initialiseTrvFile(file(), 10);
    const std::string before = readBytes(file());
    TrvFile trv(file(), 10);
    struct Case {
        int32_t first;
        size_t count;
    };
    // Usable numbers are 1 to 9; record 10 is the header.
    for (const Case c : {Case{0, 1}, Case{-5, 2}, Case{10, 1}, Case{8, 3}, Case{9, 2}}) {
        const std::vector<TrvRecord> records(c.count, point("X", 1));
        try {
            registerPoints(trv, c.first, records);
            ADD_FAILURE() << "accepted start " << c.first << " count " << c.count;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), BadRecordNumber) << c.first;
        }
    }
    trv.flush();
    EXPECT_EQ(readBytes(file()), before);
    // The last usable slot itself is fine.
    EXPECT_EQ(registerPoints(trv, 8, {point("Y8", 1), point("Y9", 2)}), 9);
}

}  // namespace
}  // namespace zv::site
