// Deleting and renaming registered points: the records emptied or renamed, and the
// point file's last number afterwards.
#include "site/PointFileEdits.h"
#include "site/TrvFile.h"
#include "SiteFilesFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::site {
namespace {

// One record for writePoints: no is the record number it is written to, and whatever a test leaves
// out stays zero, so {5, "B"} is enough where just the name matters.
struct Point {
    int32_t no;
    std::string name;
    double X = 0, Y = 0, H = 0;
    int16_t code = 0;
};

class PointFileEditsTest : public site::testing::SiteFilesTest {
protected:
    static constexpr int32_t Capacity = 1000;
    std::filesystem::path file() const { return siteFolder() / TrvFileName; }

    // A new point file holding `points`, its header at `lastNo`.
    void writePoints(const std::vector<Point>& points, int32_t lastNo)
    {
        // The file is set up anew on each call, so a record not listed in points is an empty one.
        // RangeDeleteEmptiesTheRangeUpToTheLastNumber depends on this: it calls writePoints once
        // per case and needs the records emptied by the case before to be back.
        initialiseTrvFile(file(), Capacity);
        TrvFile trv(file(), Capacity);
        for (const auto& p : points) {
            TrvRecord r;
            r.Name = p.name;
            r.X = p.X;
            r.Y = p.Y;
            r.H = p.H;
            r.Code = p.code;
            trv.write(p.no, r);
        }
        // The header number comes from the test and is not worked out from the points, so a test
        // must pass one that fits its list.
        trv.setLastNo(lastNo);
        trv.flush();
    }
    TrvFile openSite() const { return TrvFile(file(), Capacity); }
    // Reads through a second TrvFile on the same path, so the checks see what has reached the disk
    // while the test's own file object is still open.
    TrvRecord record(int32_t n) const { return TrvFile(file(), Capacity, false).read(n); }
    int32_t headerLastNo() const { return TrvFile(file(), Capacity, false).lastNo(); }
    std::string rawRecord(int32_t n) const
    {
        // Records are numbered from 1 and have a fixed length, so record 3 starts after two whole
        // records, at 2 * TrvRecordLength.
        return readBytes(file()).substr(static_cast<size_t>(n - 1) * TrvRecordLength, TrvRecordLength);
    }
};

TEST_F(PointFileEditsTest, OnePointDeleteLowersTheLastNumberToTheHighestRegistered)
{
    // The numbers have gaps, so the new last number must be searched for: after 10 goes, 9 and 8
    // are unregistered and the answer is 7, not 9.
    writePoints({{1, "A"}, {5, "B"}, {7, "C"}, {10, "D"}}, 10);
    auto file = openSite();
    EXPECT_EQ(deletePoint(file, 10), 7);
    EXPECT_EQ(headerLastNo(), 7);
    EXPECT_TRUE(record(10).empty());
    EXPECT_EQ(record(10).No, 10);

    EXPECT_EQ(deletePoint(file, 20), 7);   // above the last number: emptied, header kept
    EXPECT_TRUE(record(20).empty());
    EXPECT_EQ(deletePoint(file, 5), 7);
    // 5 is already gone, so the search passes it and stops at 1; with 1 deleted too, no point is
    // left and the last number is 0.
    EXPECT_EQ(deletePoint(file, 7), 1);
    EXPECT_EQ(deletePoint(file, 1), 0);
    for (int32_t i = 1; i <= 20; ++i)
        EXPECT_TRUE(record(i).empty()) << i;
}

TEST_F(PointFileEditsTest, RangeDeleteEmptiesTheRangeUpToTheLastNumber)
{
    // s and e are the range asked for; firstEmpty to lastEmpty are the records it must empty. For
    // 15-30 the range ends at the last number 20, and the new last number is 11 because 14 to 12
    // hold no point. In the last case 0 and -1 form an interval that holds no record.
    const struct {
        int32_t s, e;
        bool nothing;
        int32_t lastNo;
        int32_t firstEmpty, lastEmpty;
    } cases[] = {
        {15, 30, false, 11, 15, 20},   // 12 .. 14 were empty already
        {5, 8, false, 20, 5, 8},
        {1, 20, false, 0, 1, 20},
        {7, 7, false, 20, 7, 7},
        {21, 30, true, 20, 0, -1},
    };
    for (const auto& c : cases) {
        std::vector<Point> points;
        for (int32_t i = 1; i <= 20; ++i)
            if (i < 12 || i > 14)
                points.push_back({i, "P" + std::to_string(i), double(i), 0, 0, 1});
        writePoints(points, 20);
        RangeResult result;
        {
            // The block closes the file before the header and records are read back.
            auto file = openSite();
            result = deleteRange(file, c.s, c.e);
        }
        EXPECT_EQ(result.nothingInRange, c.nothing) << c.s << "-" << c.e;
        EXPECT_EQ(result.lastNo, c.lastNo) << c.s << "-" << c.e;
        EXPECT_EQ(headerLastNo(), c.lastNo) << c.s << "-" << c.e;
        for (int32_t i = 1; i <= 20; ++i) {
            const bool emptied = i >= c.firstEmpty && i <= c.lastEmpty;
            const bool wasEmpty = i >= 12 && i <= 14;
            EXPECT_EQ(record(i).empty(), emptied || wasEmpty) << c.s << "-" << c.e << " record " << i;
            // Each emptied record carries its own number.
            if (emptied) {
                // Compared as bytes, because empty() alone would not show which number the record
                // carries.
                EXPECT_EQ(rawRecord(i), encodeTrvRecord(emptyTrvRecord(i))) << i;
            }
        }
    }
}

TEST(PointPrefixedNameTest, OneCharacterInFrontCutToFifteenColumns)
{
    // The limit counts columns, a full-width character taking two. "ZAあいうえおか" fills 2 + 12 = 14
    // columns; き would need 15 and 16, so it is dropped whole.
    const struct {
        std::string prefix, stored, renamed;
    } cases[] = {
        {"A", "P1             ", "AP1"},
        {"A", "               ", "A"},                          // an empty record's name
        {"Z", "ABCDEFGHIJKLMNO", "ZABCDEFGHIJKLMN"},            // loses its last character
        {"Z", "Aあいうえおかき", "ZAあいうえおか"},            // loses き, one column short
        {"", "  P1           ", "P1"},                          // no character: trimmed only
        {" ", "P1             ", "P1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(prefixedName(c.prefix, c.stored), c.renamed) << c.prefix << "|" << c.stored;
}

TEST_F(PointFileEditsTest, RangeRenameKeepsNumbersCoordinatesCodesAndTheHeader)
{
    writePoints({{1, "P1", 10, 20, 30, 1}, {3, "P3", 1, 2, 3, 17}}, 3);
    RangeResult result;
    {
        auto file = openSite();
        result = renameRange(file, "A", 1, 30);
    }
    EXPECT_FALSE(result.nothingInRange);
    EXPECT_EQ(headerLastNo(), 3);
    EXPECT_EQ(record(1).Name, "AP1            ");
    EXPECT_DOUBLE_EQ(record(1).X, 10);
    EXPECT_DOUBLE_EQ(record(1).H, 30);
    EXPECT_EQ(record(1).Code, 1);
    // Record 2 was never registered but lies inside the range, so it gets the bare prefix as its
    // name and still counts as empty: a name alone does not register a point.
    EXPECT_EQ(record(2).Name, "A              ");
    EXPECT_TRUE(record(2).empty());
    EXPECT_EQ(record(3).Name, "AP3            ");
    EXPECT_EQ(record(3).Code, 17);
    EXPECT_TRUE(record(4).empty());

    auto file = openSite();
    // The range 4-9 lies wholly above the last number 3, so nothing is renamed.
    EXPECT_TRUE(renameRange(file, "B", 4, 9).nothingInRange);
    EXPECT_EQ(record(3).Name, "AP3            ");
}

}  // namespace
}  // namespace zv::site
