// Every point layout the exchange writes, read back by its reader: the comma-separated
// file in both forms and decimals, and the SIMA file. Names and numbers at the edges of
// their fields come back as they went; a number its field cannot hold is refused at
// writing, naming the point, and the file written before stays as it was.
#include "exchange/CsvPointFile.h"
#include "exchange/SimaFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::exchange {
namespace {

using testing_support::TempFolder;

struct Point {
    std::string name;   // as registered (a blank one reads back as the point's number)
    double X, Y, H;
};

// Names at their 15 columns (half-width, full-width, half-width kana, inner blanks) and
// empty; numbers filling their fields, negative, zero and at the last decimal.
const std::vector<Point> kPoints3 = {
    {"ABCDEFGHIJKLMNO", 99999999.999, -9999999.999, 99999.999},
    {"境界杭一二三四", -0.001, 0.001, -9999.999},
    {"ｷｮｳｶｲ ｸｲ No.1", 0, 0, 0},
    {"P 1  2", -12345.678, 98765.432, 0.5},
    {"", 1, -1, 0},
};

site::TrvRecord record(const Point& p)
{
    site::TrvRecord r;
    r.Name = p.name;
    r.X = p.X;
    r.Y = p.Y;
    r.H = p.H;
    r.Code = 0;
    return r;
}

void fill(site::TrvFile& f, const std::vector<Point>& points)
{
    for (size_t i = 0; i < points.size(); ++i)
        f.write(static_cast<int32_t>(i + 1), record(points[i]));
    f.setLastNo(static_cast<int32_t>(points.size()));
}

void expectSamePoints(const std::vector<site::TrvRecord>& read, const std::vector<Point>& points, bool withHeight,
                      int32_t firstNo)
{
    ASSERT_EQ(read.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(points[i].name);
        const std::string number = std::to_string(firstNo + static_cast<int32_t>(i));
        EXPECT_EQ(text::trimmed(read[i].Name), points[i].name.empty() ? number : text::trimmed(points[i].name));
        EXPECT_DOUBLE_EQ(read[i].X, points[i].X);
        EXPECT_DOUBLE_EQ(read[i].Y, points[i].Y);
        EXPECT_DOUBLE_EQ(read[i].H, withHeight ? points[i].H : 0.0);
    }
}

TEST(PointExchangeRoundTripTest, EveryCsvFormReadsBackItsEdgeValues)
{
    struct Form {
        bool withHeight;
        int decimals;
        std::vector<Point> points;
    };
    const std::vector<Form> forms = {
        {true, 3, kPoints3},
        {false, 3, kPoints3},
        {true, 6, {{"ABCDEFGHIJKLMNO", 99999999.999999, -9999999.999999, 99999.999}, {"境界杭", -0.000001, 0.000001, 0}}},
        {false, 6, {{"P", -1234567.123456, 0.5, 0}}},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(std::string(form.withHeight ? "Ｘ , Ｙ , Ｈ" : "Ｘ , Ｙ") + ", " + std::to_string(form.decimals));
        TempFolder folder;
        site::initialiseTrvFile(folder / "Trvxyz.sav", 50);
        site::TrvFile f(folder / "Trvxyz.sav", 50);
        fill(f, form.points);
        const auto n = static_cast<int32_t>(form.points.size());
        ASSERT_EQ(exportCsv(folder / "p.csv", f, 1, n, form.withHeight, form.decimals), n);
        // Read back under the same form, and under the window's first form "Ｘ , Ｙ , Ｈ".
        for (const bool readHeight : {form.withHeight, true}) {
            const auto read = csvRecords(readCsvLines(folder / "p.csv"), 1, 50, readHeight, form.decimals, "p.csv");
            expectSamePoints(read, form.points, form.withHeight && readHeight, 1);
        }
    }
}

TEST(PointExchangeRoundTripTest, SimaReadsBackItsEdgeValues)
{
    std::vector<Point> points = kPoints3;
    // The widest coordinates and heights the fields hold.
    points.push_back({"W", 2147483647.999, -214748364.999, 999999.999});
    points.push_back({"V", -2147483647.999, 0, -99999.999});
    TempFolder folder;
    site::initialiseTrvFile(folder / "Trvxyz.sav", 50);
    site::initialiseTrvFile(folder / "back.sav", 50);
    const auto n = static_cast<int32_t>(points.size());
    {
        site::TrvFile f(folder / "Trvxyz.sav", 50);
        fill(f, points);
        SimaExport o;
        o.first = 1;
        o.last = n;
        o.workName = "工事";
        o.areaNo = 9;
        ASSERT_EQ(exportSima(folder / "out.sim", f, folder / "Parcelmaker.dat", o).pointsWritten, n);
    }
    site::TrvFile back(folder / "back.sav", 50);
    SimaImport o;
    o.first = 1;
    o.last = n;
    o.start = 1;
    o.pointCount = n;
    ASSERT_EQ(importSima(folder / "out.sim", back, folder / "Parcelmaker.dat", o).lastWritten, n);
    std::vector<site::TrvRecord> read;
    for (int32_t no = 1; no <= n; ++no)
        read.push_back(back.read(no));
    expectSamePoints(read, points, true, 1);
}

// A number its field cannot hold would be cut by its last digits, or written as
// asterisks: the export is refused naming the point and the field, and the file of the
// export before is left whole.
TEST(PointExchangeRoundTripTest, ANumberItsFieldCannotHoldIsRefusedNamingThePoint)
{
    struct Case {
        const char* layout;
        Point point;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {"csv", {"N1", 100000000.0, 0, 0}, "点「N1」（1 番）のＸ座標が大きすぎて 12 桁の欄に書けません。"},
        {"csv", {"N2", 0, -10000000.0, 0}, "点「N2」（1 番）のＹ座標が大きすぎて 12 桁の欄に書けません。"},
        {"csv", {"N3", 0, 0, 100000.0}, "点「N3」（1 番）の標高が大きすぎて 9 桁の欄に書けません。"},
        {"csv", {"N4", 0, 0, -10000.0}, "点「N4」（1 番）の標高が大きすぎて 9 桁の欄に書けません。"},
        {"sima", {"S1", 3e9, 0, 0}, "点「S1」（1 番）のＸ座標が大きすぎて 15 桁の欄に書けません。"},
        {"sima", {"S2", 0, 0, 1000000.0}, "点「S2」（1 番）の標高が大きすぎて 10 桁の欄に書けません。"},
        {"sima", {"S3", 0, 0, -100000.0}, "点「S3」（1 番）の標高が大きすぎて 10 桁の欄に書けません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        TempFolder folder;
        site::initialiseTrvFile(folder / "Trvxyz.sav", 50);
        site::TrvFile f(folder / "Trvxyz.sav", 50);
        fill(f, {c.point});
        const auto target = folder / "out.txt";
        testing_support::putBytes(target, "before\r\n");
        try {
            if (std::string(c.layout) == "csv") {
                exportCsv(target, f, 1, 1, true, 3);
            } else {
                SimaExport o;
                o.first = o.last = 1;
                exportSima(target, f, folder / "Parcelmaker.dat", o);
            }
            ADD_FAILURE() << "written";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.description(), c.refusal);
        }
        EXPECT_EQ(testing_support::fileBytes(target), "before\r\n");
    }
}

}  // namespace
}  // namespace zv::exchange
