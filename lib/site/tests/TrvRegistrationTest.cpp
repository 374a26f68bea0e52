// Registering a run of points in the point file: slots, the header's last number, and
// the checks made before anything is written.
#include "FaultInjection.h"
#include "site/TrvFile.h"
#include "SiteFilesFixture.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace zv::site {
namespace {

using site::testing::SiteFilesTest;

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
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), BadRecordNumber) << c.first;
        }
    }
    trv.flush();
    EXPECT_EQ(readBytes(file()), before);
    // The last usable slot itself is fine.
    EXPECT_EQ(registerPoints(trv, 8, {point("Y8", 1), point("Y9", 2)}), 9);
}

// A name with a comma, a line break or another control character would be read back by
// the suite's own CSV and SIMA files as another point, or break a line of every point
// list: neither a run nor a single record takes it, whichever path it came by, and the
// refusal names the point. Sound names are stored as they are.
TEST_F(TrvRegistrationTest, ANameTheFilesOfPointsWouldSplitIsRefusedNamingThePoint)
{
    initialiseTrvFile(file(), 10);
    const std::string before = readBytes(file());
    TrvFile trv(file(), 10);
    const struct {
        const char* name;
        const char* shown;
        const char* fault;
    } refused[] = {
        {"P,5", "P,5", "カンマ"},       {",", ",", "カンマ"},         {"AB\nCD", "AB?CD", "改行"},
        {"AB\r\nCD", "AB??CD", "改行"}, {"AB\r", "AB?", "改行"},     {"A\tB", "A?B", "タブ"},
        {"K\x1b" "1", "K?1", "制御文字"}, {"K\x7f", "K?", "制御文字"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.shown);
        const std::string message = "点番号 4 の点名「" + std::string(c.shown) + "」に" + c.fault + "があります。";
        try {
            registerPoints(trv, 3, {point("P3", 1), point(c.name, 2)});
            ADD_FAILURE() << "a run took it";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::InvalidCall);
            EXPECT_EQ(e.description().substr(0, message.size()), message);
        }
        try {
            trv.write(4, point(c.name, 2));
            ADD_FAILURE() << "a record took it";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.description().substr(0, message.size()), message);
        }
        EXPECT_EQ(pointNameFault(c.name), c.fault);
    }
    trv.flush();
    EXPECT_EQ(readBytes(file()), before);  // not even the sound point before it
    const char* const sound[] = {"P 5", "ＢＭ１", "ｷｼﾞｭﾝ", "基準点-1", "P.5'", ""};
    int32_t no = 1;
    for (const char* name : sound) {
        SCOPED_TRACE(name);
        EXPECT_EQ(pointNameFault(name), "");
        registerPoints(trv, no, {point(name, 1)});
        EXPECT_EQ(text::trimmed(trv.read(no).Name), name);
        ++no;
    }
}

// A registration killed at any moment: the old points stay, every record written is
// counted by the header, and each slot holds its old record or its new one.
TEST_F(TrvRegistrationTest, AKillAtAnyMomentLeavesEveryWrittenRecordCountedByTheHeader)
{
    constexpr int32_t capacity = 20000;
    constexpr int32_t oldLast = 100;
    constexpr int32_t first = oldLast + 1;
    std::vector<TrvRecord> records;
    for (int32_t no = first; no < capacity; ++no)
        records.push_back(point("N", no));
    const auto prepare = [&] {
        initialiseTrvFile(file(), capacity);
        TrvFile trv(file(), capacity);
        for (int32_t no = 1; no <= oldLast; ++no)
            trv.write(no, point("OLD", -no));
        trv.setLastNo(oldLast);
    };
    prepare();
    const std::string before = text::readBytes(file());
    const auto registerAll = [&] {
        TrvFile trv(file(), capacity);
        registerPoints(trv, first, records);
    };
    const auto whole = testing_support::durationOf(registerAll);
    const std::string after = text::readBytes(file());
    ASSERT_EQ(after.size(), before.size());

    std::mt19937 random(81);
    int partWay = 0;
    for (int trial = 0; trial < 40; ++trial) {
        testing_support::putBytes(file(), before);
        const std::chrono::microseconds at(std::uniform_int_distribution<long>(0, whole.count())(random));
        testing_support::killedPartWay(registerAll, at);
        const std::string now = text::readBytes(file());
        ASSERT_EQ(now.size(), before.size()) << trial;
        const int32_t last = TrvFile(file(), capacity, false).lastNo();
        ASSERT_GE(last, oldLast) << trial;
        ASSERT_LE(last, capacity - 1) << trial;
        if (last > oldLast && last < capacity - 1)
            ++partWay;
        for (int32_t no = 1; no < capacity; ++no) {
            const size_t at45 = static_cast<size_t>(no - 1) * TrvRecordLength;
            const std::string slot = now.substr(at45, TrvRecordLength);
            const bool old = slot == before.substr(at45, TrvRecordLength);
            const bool fresh = slot == after.substr(at45, TrvRecordLength);
            ASSERT_TRUE(old || (fresh && no <= last)) << "trial " << trial << " slot " << no << " last " << last;
        }
    }
    // The kills fell part way through, not only before or after the registration.
    EXPECT_GT(partWay, 0);
}

// A registration killed while the header counts numbers ahead of the records it has
// written (the moment is found by watching the file): once a program opens the site, the
// header is the highest record written, and every slot holds its old or its new record.
TEST_F(TrvRegistrationTest, AfterAKillTheLastNumberIsTheHighestRecordWrittenWhenTheSiteIsOpened)
{
    constexpr int32_t capacity = 20000;
    constexpr int32_t oldLast = 100;
    std::vector<TrvRecord> records;
    for (int32_t no = oldLast + 1; no < capacity; ++no)
        records.push_back(point("N", no));
    initialiseTrvFile(file(), capacity);
    {
        TrvFile trv(file(), capacity);
        for (int32_t no = 1; no <= oldLast; ++no)
            trv.write(no, point("OLD", -no));
        trv.setLastNo(oldLast);
    }
    const std::string before = text::readBytes(file());
    const auto registerAll = [&] {
        TrvFile trv(file(), capacity);
        registerPoints(trv, oldLast + 1, records);
    };
    // Counted ahead: the header's slot is still empty.
    const auto countedAhead = [&] {
        TrvFile look(file(), capacity, false);
        const int32_t last = look.lastNo();
        return last > oldLast + 1 && last < capacity - 1 && look.read(last).empty();
    };
    int ahead = 0;
    for (int trial = 0; trial < 6; ++trial) {
        testing_support::putBytes(file(), before);
        if (!testing_support::killedPartWay(registerAll, std::chrono::seconds(20), countedAhead))
            continue;
        TrvFile look(file(), capacity, false);
        const int32_t stored = look.lastNo();
        int32_t highest = stored;
        while (highest > 0 && look.read(highest).empty())
            --highest;
        if (stored > highest)
            ++ahead;
        settlePointFile(siteFolder(), capacity);
        EXPECT_EQ(look.lastNo(), highest) << trial;
        ASSERT_GE(highest, oldLast);
        for (int32_t no = highest + 1; no < capacity; ++no)
            ASSERT_TRUE(look.read(no).empty()) << trial << " " << no;
        // Settled once, opening the site again changes nothing.
        settlePointFile(siteFolder(), capacity);
        EXPECT_EQ(look.lastNo(), highest);
    }
    EXPECT_GT(ahead, 0);
}

// While a handle is open for writing anywhere, a registration may be running: the header
// is not lowered then, and is once the handle is closed. A read-only file is left alone.
TEST_F(TrvRegistrationTest, TheLastNumberIsNotSettledWhileAnotherHandleMayWriteTheFile)
{
    initialiseTrvFile(file(), 50);
    {
        TrvFile trv(file(), 50);
        trv.write(5, point("A5", 1));
        trv.setLastNo(12);   // counted ahead for points 6 to 12
    }
    {
        TrvFile running(file(), 50);
        settlePointFile(siteFolder(), 50);
        EXPECT_EQ(TrvFile(file(), 50, false).lastNo(), 12);
        TrvFile mine(file(), 50);
        EXPECT_EQ(mine.settleLastNo(), 12);
    }
    // Bound by the file's modes as a user is (a test run as root is not).
    text::setReadOnly(file(), true);
    EXPECT_EQ(testing_support::errorNumberBoundByModes([&] { settlePointFile(siteFolder(), 50); }), 0);
    EXPECT_EQ(TrvFile(file(), 50, false).lastNo(), 12);
    text::setReadOnly(file(), false);
    settlePointFile(siteFolder(), 50);
    EXPECT_EQ(TrvFile(file(), 50, false).lastNo(), 5);
    // Every record empty: 0, as a delete of the only point leaves it.
    {
        TrvFile trv(file(), 50);
        trv.clear(5);
    }
    EXPECT_EQ(TrvFile(file(), 50).settleLastNo(), 0);
}

// A full disk part way through: the file is left as it was, and the error says so.
TEST_F(TrvRegistrationTest, AFullDiskLeavesTheFileAsItWas)
{
    constexpr int32_t capacity = 2000;
    struct Case {
        const char* what;
        int32_t lastBefore;
        int32_t first;
        int32_t count;
        int cutAt;    // bytes a file may reach
    };
    const Case cases[] = {
        {"new points raising the header", 100, 101, 1500, 40000},
        {"points below the last number, cut in a record", 1900, 50, 1500, 30002},
        {"a point file cut short, grown by the registration", 10, 11, 100, 50000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        initialiseTrvFile(file(), capacity);
        {
            TrvFile trv(file(), capacity);
            for (int32_t no = 1; no <= 20; ++no)
                trv.write(no, point("OLD", no));
            trv.setLastNo(c.lastBefore);
        }
        if (c.lastBefore == 10)
            std::filesystem::resize_file(file(), 45 * 30 + 20);
        const std::string before = readBytes(file());
        const std::vector<TrvRecord> records(static_cast<size_t>(c.count), point("NEW", 7));
        TrvFile trv(file(), capacity);
        {
            testing_support::FileSizeLimit limit(static_cast<rlim_t>(c.cutAt));
            EXPECT_EQ(testing_support::errorNumberOf([&] { registerPoints(trv, c.first, records); }), text::err::DiskFull);
        }
        EXPECT_EQ(readBytes(file()), before);
    }
}

}  // namespace
}  // namespace zv::site
