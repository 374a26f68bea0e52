// The centreline as an alignment SIMA file: which points are kept and how plus stakes are
// named, the IP line, and the curve elements of circular and clothoid curves.
#include "route/AlignmentSima.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::route {
namespace {

AxialineRecord alignmentRecord(int code, const char* name, double td, double x = 0, double y = 0)
{
    AxialineRecord r;
    r.Code = static_cast<int16_t>(code);
    r.STA = std::string(name) + "      ";   // the file keeps the blanks of its 15 bytes
    r.TD = td;
    r.X = x;
    r.Y = y;
    return r;
}

std::vector<std::string> alignmentLinesAfter(const std::vector<std::string>& lines, const std::string& mark)
{
    size_t i = 0;
    while (i < lines.size() && lines[i] != mark)
        ++i;
    return {lines.begin() + static_cast<long>(std::min(i + 1, lines.size())), lines.end()};
}

// A centreline file written before the walk joined rounding twins: a plus stake 0.2 mm
// before or after a main point, or beside a station past its width stakes, is that point
// and leaves the numbering of the rest as it is; one 1 mm off is a point of its own.
TEST(AlignmentSima, PlusStakesARoundingFromAPointOnEitherSideAreThatPoint)
{
    const std::vector<AxialineRecord> records = {
        alignmentRecord(5, "BP", 0),         alignmentRecord(1, "NO.24", 480),
        alignmentRecord(2, "+12.714", 492.714), alignmentRecord(16, "KE1-2", 492.7142),
        alignmentRecord(2, "+12.7144", 492.7144), alignmentRecord(1, "NO.27", 540),
        alignmentRecord(2, "+0.714", 540.714), alignmentRecord(18, "KA1-2", 540.7142),
        alignmentRecord(2, "+0.7152", 541.7152), alignmentRecord(1, "NO.30", 600),
        alignmentRecord(3, "R3.5", 0),       alignmentRecord(2, "+0", 600.0003),
        alignmentRecord(9, "EP", 620),
    };
    std::vector<std::string> names;
    for (const auto& p : collectAlignmentPoints(records))
        names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"BP", "NO.24", "KE1-2", "NO.27", "KA1-2", "NO.27+0.7152", "NO.30", "EP"}));
}

TEST(AlignmentSima, CircularCurveWithPlusStakes)
{
    AxialineRecord ip = alignmentRecord(0, "IP.1", 0, 150, 250);
    ip.R = 300;
    const std::vector<AxialineRecord> records = {
        alignmentRecord(5, "BP", 0, 100, 200), alignmentRecord(1, "NO.0", 0), ip, alignmentRecord(11, "BC1", 30),
        alignmentRecord(2, "+5", 30.0005),   // within 0.001 of the main point before it
        alignmentRecord(1, "NO.2", 40),
        alignmentRecord(4, "", 45),          // calculation-pitch point: never written ...
        alignmentRecord(2, "+5", 45),        // ... but a plus stake on it is a repeat
        alignmentRecord(2, "+7", 47), alignmentRecord(13, "EC1", 50), alignmentRecord(3, "W", 55), alignmentRecord(9, "EP", 60),
    };
    const auto points = collectAlignmentPoints(records);
    std::vector<std::string> names;
    for (const auto& p : points)
        names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"BP", "NO.0", "IP.1", "BC1", "NO.2", "NO.2+7", "EC1", "EP"}));

    const auto lines = alignmentSimaLines(points, {"県道 ２号", 9, 20, 0.5});
    const std::vector<std::string> head = {"Z00,／ Zorvatrine 中心線線形 Sima_Format ／,", "Z01,02,", "G00,04,県道 ２号,",
                                           "Z00,／ 第 9 系座標データ ／,", "A00,",
                                           "A01,    1, BP             ,       100.0000,       200.0000,          ,"};
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6), head);
    EXPECT_EQ(lines[7], "A01,    3, IP.1           ,       150.0000,       250.0000,          ,");
    const std::vector<std::string> routes = {
        "F00,1,1,／ ＩＰ線（直線のみ） ／,1,",
        "B01,    1, BP,",
        "B01,    3, IP.1,",
        "B01,    8, EP,",
        "F99,",
        "F00,2,1,／ 中心線（曲線含み） ／,3,",
        "F03,              0.0000,   20,   0.5,",
        "B01,    1,BP,",
        "B03,              0.0000,",
        "B01,    2, NO.0,",
        "B03,              0.0000,",
        "B01,    4, BC1,",
        "B03,             30.0000,",
        "C01,0,         -300.0000,",
        "C04,    3, IP.1,",
        "C00,",
        "B01,    5, NO.2,",
        "B03,             40.0000,",
        "B01,    6, NO.2+7,",
        "B03,             47.0000,",
        "C99,",
        "B01,    7, EC1,",
        "B03,             50.0000,",
        "B01,    8, EP,",
        "B03,             60.0000,",
        "F99,",
    };
    EXPECT_EQ(alignmentLinesAfter(lines, "A99,"), routes);
}

TEST(AlignmentSima, ClothoidCurveNumberedTwelve)
{
    AxialineRecord ip = alignmentRecord(0, "IP.12", 0);
    ip.A1 = 100;
    ip.R = 250;
    ip.A2 = 120;
    const auto points = collectAlignmentPoints(
        {ip, alignmentRecord(14, "KA12-1", 10), alignmentRecord(15, "KE12-1", 20), alignmentRecord(16, "KE12-2", 30), alignmentRecord(18, "KA12-2", 40)});
    const auto lines = alignmentSimaLines(points, {"", 1, 20, 20});
    EXPECT_EQ(lines[2], "G00,04,,");
    const std::vector<std::string> route2 = {
        "B01,    2, KA12-1,", "B03,             10.0000,",
        "C02,            100.0000,          0.0000,         -250.0000,", "C04,    1, IP.12,", "C00,",
        "C99,", "B01,    3, KE12-1,", "B03,             20.0000,", "C01,0,         -250.0000,", "C04,    1, IP.12,", "C00,",
        "C99,", "B01,    4, KE12-2,", "B03,             30.0000,",
        "C02,            120.0000,         -250.0000,          0.0000,", "C04,    1, IP.12,", "C00,",
        "C99,", "B01,    5, KA12-2,", "B03,             40.0000,", "F99,"};
    EXPECT_EQ(alignmentLinesAfter(lines, "F99,"), route2);
}

TEST(AlignmentSima, RadiiAreWrittenNegativeForEitherTurn)
{
    // The centreline program stores a left-hand clothoid curve's radius on its IP record
    // with the turn's sign; the file gives every radius negative all the same.
    for (const double stored : {400.0, -400.0}) {
        SCOPED_TRACE(stored);
        AxialineRecord ip = alignmentRecord(0, "IP.2", 0);
        ip.A1 = ip.A2 = 150;
        ip.R = stored;
        const auto lines = alignmentSimaLines(
            collectAlignmentPoints({ip, alignmentRecord(14, "KA2-1", 10), alignmentRecord(15, "KE2-1", 20),
                                    alignmentRecord(16, "KE2-2", 30), alignmentRecord(18, "KA2-2", 40)}),
            {"", 1, 20, 20});
        std::vector<std::string> elements;
        for (const auto& l : lines)
            if (l.rfind("C01,", 0) == 0 || l.rfind("C02,", 0) == 0)
                elements.push_back(l);
        EXPECT_EQ(elements, (std::vector<std::string>{"C02,            150.0000,          0.0000,         -400.0000,",
                                                      "C01,0,         -400.0000,",
                                                      "C02,            150.0000,         -400.0000,          0.0000,"}));
    }
}

TEST(AlignmentSima, MoreThanAThousandPointsAreRefused)
{
    std::vector<AxialineRecord> records;
    for (int i = 0; i < kAlignmentSimaMaxPoints; ++i)
        records.push_back(alignmentRecord(1, "NO", i * 20.0));
    EXPECT_EQ(collectAlignmentPoints(records).size(), 1000u);
    records.push_back(alignmentRecord(9, "EP", 1e5));
    EXPECT_THROW(collectAlignmentPoints(records), text::RuntimeError);
}

}  // namespace
}  // namespace zv::route
