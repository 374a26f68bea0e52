// The SIMA exchange file of points and parcels: the lines written, the record reader,
// the scan, and export and import through a point file and a parcel file, including
// files shaped as other tools write them.
#include "exchange/SimaFile.h"
#include "FaultInjection.h"
#include "HostileFiles.h"
#include "parcel/ParcelFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::exchange {
namespace {

using testing_support::TempFolder;

site::TrvRecord point(const std::string& name, double x, double y, double h)
{
    site::TrvRecord r;
    r.Name = name;
    r.X = x;
    r.Y = y;
    r.H = h;
    r.Code = 0;
    return r;
}

TEST(SimaFileTest, PointLineHoldsItsFieldsAtFixedBytes)
{
    struct Case {
        int32_t no;
        site::TrvRecord r;
        std::string line;
    };
    const std::vector<Case> cases = {
        {1, point("ABC", -123.4567, 5.0, 1.0),
         "A01,    1, ABC            ,       -123.457,          5.000,     1.000,"},
        {99998, point("", 0.0, -0.0004, 12345.6785),
         "A01,99998,                ,          0.000,          0.000, 12345.679,"},
        // A full-width character that would straddle column 15 is dropped for a blank.
        {7, point("あいうえおかきくけ", 1, 2, 3), "A01,    7, あいうえおかき ,          1.000,          2.000,     3.000,"},
    };
    for (const auto& c : cases) {
        const std::string line = simaPointLine(c.no, c.r);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(text::toCp932(line).size(), 70u) << line;
    }
    // A value beyond a 32-bit integer would be written as asterisks, read back as no
    // number: it is refused naming the point.
    EXPECT_THROW(simaPointLine(2, point("X", 3e9, 0, 0)), text::RuntimeError);
}

TEST(SimaFileTest, HeaderAndSystemLines)
{
    EXPECT_EQ(simaHeaderLines(SimaPointKind, SimaPointKindCode, "工事"),
              (std::vector<std::string>{"Z00,／ Zorvatrine 座標・画地 Sima_Format ／,", "Z01,02,", "G00,01,工事,"}));
    EXPECT_EQ(simaHeaderLines(SimaPointKind, SimaPointKindCode, "")[2], "G00,01,,");
    EXPECT_EQ(simaSystemComment(9), "Z00,／ 第 9 系座標データ ／,");
}

TEST(SimaFileTest, ReaderTakesKnownRecordsAndPassesOverTheRest)
{
    auto reader = SimaReader::fromText("Z00,comment,\r\nZ01,02,\r\nC00,1,x,\r\nA01,  5, P 5 ,1.5,2,3,\r\n"
                                       "a01,9,\r\nD00,    1, 区画           ,1,田\r\nB01,    5, P 5           ,\r\nD99,\r\n");
    std::vector<std::string> seen;
    SimaRecord r;
    while (reader.next(r)) {
        std::string s = r.code;
        for (const auto& f : r.fields)
            s += "|" + f;
        seen.push_back(s);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Z00|comment|", "A01|5|P 5|1.5|2|3|", "D00|1|区画|1|田", "B01|5|P 5|",
                                              "D99|"}));
    // A last line without its height, trailing comma and line break reads with a blank
    // height; a line without its Y is a data error naming its line.
    auto cut = SimaReader::fromText("A01,1,P,1,2");
    ASSERT_TRUE(cut.next(r));
    EXPECT_EQ(r.fields, (std::vector<std::string>{"1", "P", "1", "2", "", ""}));
    auto noY = SimaReader::fromText("A00,\nA01,1,P,1,\nA99,\n");
    ASSERT_TRUE(noY.next(r));
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { noY.next(r); }, "SIMA", 2, ""),
              "（A01：Ｘ座標またはＹ座標がありません）");
}

// Record kinds the suite does not read pass unread whatever they hold (a foreign tool's
// kind with tabs in it among them); a kind it reads whose comma after the code became a
// tab, a blank or another character is refused naming the line, as is a row of a known
// kind holding a tab, and a points block the file ends inside.
TEST(SimaFileTest, AKnownRecordThatLostItsCommasIsRefusedForeignKindsStillPass)
{
    auto foreign = SimaReader::fromText("X01\tother\ttool\r\nA00,\r\nA01,1,P,1.5,2,3,\r\nA99,\r\n", "f.sim");
    SimaRecord r;
    std::vector<std::string> codes;
    while (foreign.next(r))
        codes.push_back(r.code);
    EXPECT_EQ(codes, (std::vector<std::string>{"A00", "A01", "A99"}));
    const struct {
        const char* row;
        const char* why;
    } damaged[] = {
        {"A01\t2\tQ\t4\t5\t6\t", "（記録「A01」の後がカンマではありません）"},
        {"A01 2,Q,4,5,6,", "（記録「A01」の後がカンマではありません）"},
        {"A01;2;Q;4;5;6;", "（記録「A01」の後がカンマではありません）"},
        {"A01,2,Q,4\t5,6,", "（カンマのはずの所にタブがあります）"},
        {"B01\t1\tP\t", "（記録「B01」の後がカンマではありません）"},
    };
    for (const auto& c : damaged) {
        SCOPED_TRACE(c.row);
        auto reader = SimaReader::fromText(std::string("A00,\r\nA01,1,P,1.5,2,3,\r\n") + c.row + "\r\nA99,\r\n", "d.sim");
        ASSERT_TRUE(reader.next(r));
        ASSERT_TRUE(reader.next(r));
        EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { reader.next(r); }, "d.sim", 3, ""), c.why);
    }
    // The file's end closes a point block, never a parcel: its boundary may be cut.
    auto points = SimaReader::fromText("A00,\r\nA01,1,P,1.5,2,3,", "c.sim");
    ASSERT_TRUE(points.next(r));
    ASSERT_TRUE(points.next(r));
    EXPECT_FALSE(points.next(r));
    EXPECT_TRUE(points.pointsEndWithFile());
    // Its last A01 line must stand whole as the others do: cut inside an item (its
    // closing comma lost, its blanks or first digits left) it is refused.
    for (const char* last : {"A01,2,Q,1.5,2", "A01,2,Q,1.5,2,  ", "A01,2,Q,1.5,2,3"}) {
        SCOPED_TRACE(last);
        auto cutPoints = SimaReader::fromText(std::string("A00,\r\nA01,1,P,1.5,2,3,\r\n") + last, "c.sim");
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(cutPoints.next(r));
        EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { cutPoints.next(r); }, "c.sim", 3, ""),
                  "（座標（A00 から A99 まで）の途中でファイルが終わっています）");
    }
    auto cut = SimaReader::fromText("A00,\r\nA01,1,P,1.5,2,3,\r\nD00,1,区画,1,\r\nB01,1,P,\r\n", "c.sim");
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(cut.next(r));
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { cut.next(r); }, "c.sim", 4, ""),
              "（画地（D00 から D99 まで）の途中でファイルが終わっています）");
}

class SimaSiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::initialiseTrvFile(trvPath(), 20);
    }
    std::filesystem::path trvPath() const { return folder / "Trvxyz.sav"; }
    std::filesystem::path parcelPath() const { return folder / "Parcelmaker.dat"; }
    void put(const std::string& name, const std::string& utf8) const
    {
        testing_support::putBytes(folder / name, text::toCp932(utf8));
    }
    std::string fileText(const std::filesystem::path& p) const { return text::fromCp932(testing_support::fileBytes(p)); }
    TempFolder folder;
};

TEST_F(SimaSiteTest, ExportWritesPointsAndRenumberedParcels)
{
    {
        site::TrvFile f(trvPath(), 20);
        f.write(1, point("ABC", -123.4567, 5.0, 1.0));
        f.write(3, point("T3", 10, 20, 30));
        f.setLastNo(3);
    }
    put("Parcelmaker.dat",
                      "         ※※  画地データ作成  ※※       [ Parcelmaker.dat ]\r\n作業名 ： 工事\r\n"
                      "D00,   12,区画一         ,1,宅地\r\nB01,    1,ABC            ,\r\nB01,    3,T3             ,\r\n"
                      "D99,\r\nF00,    4,S              ,道路           ,2,\r\nB01,    3,T3             ,\r\nF99,\r\n"
                      "D00,   13,空地           ,2,\r\nD99,\r\n");
    site::TrvFile f(trvPath(), 20, false);
    SimaExport o;
    o.points = o.parcels = true;
    o.first = 1;
    o.last = 3;
    o.workName = "  工事 ";
    o.areaNo = 9;
    int ticks = 0;
    const auto res = exportSima(folder / "out.sim", f, parcelPath(), o, [&] { ++ticks; });
    EXPECT_EQ(res.pointsWritten, 2);
    EXPECT_EQ(res.parcelsWritten, 3);
    EXPECT_EQ(ticks, 3 + 3);
    EXPECT_EQ(fileText(folder / "out.sim"),
              "Z00,／ Zorvatrine 座標・画地 Sima_Format ／,\r\nZ01,02,\r\nG00,01,工事,\r\n"
              "Z00,／ 第 9 系座標データ ／,\r\nA00,\r\n"
              "A01,    1, ABC            ,       -123.457,          5.000,     1.000,\r\n"
              "A01,    3, T3             ,         10.000,         20.000,    30.000,\r\nA99,\r\n"
              "Z00,／ 画地データ ／,\r\n"
              "D00,    1, 区画一         ,1,宅地\r\nB01,    1, ABC            ,\r\nB01,    3, T3             ,\r\nD99,\r\n"
              "F00,    2, S              ,道路           ,2,\r\nB01,    3, T3             ,\r\nF99,\r\n"
              "D00,    3, 空地           ,2,\r\nD99,\r\n");
}

TEST_F(SimaSiteTest, ExportOfParcelsWithoutAParcelFileWritesTheHeaderOnly)
{
    site::TrvFile f(trvPath(), 20, false);
    SimaExport o;
    o.points = false;
    o.parcels = true;
    o.workName = "W";
    EXPECT_EQ(exportSima(folder / "p.sim", f, parcelPath(), o).parcelsWritten, 0);
    EXPECT_EQ(fileText(folder / "p.sim"), "Z00,／ Zorvatrine 座標・画地 Sima_Format ／,\r\nZ01,02,\r\nG00,01,W,\r\n");
}

TEST_F(SimaSiteTest, ScanCountsPointsAndParcelsAndStopsAtPointZero)
{
    put("a.sim", "Z00,x,\r\nA00,\r\nA01,   12, P,1,2,3,\r\nA01,    4, Q,1,2,3,\r\nA99,\r\n"
                               "D00,1, 画地A,1,\r\nB01,4,Q,\r\nD99,\r\nF00,2,s,路線B,0,\r\nB01,0,Z,\r\nF99,\r\n"
                               "D00,3,後,1,\r\n");
    const auto s = scanSimaFile(folder / "a.sim");
    EXPECT_EQ(s.pointCount, 2);
    EXPECT_EQ(s.firstNo, 4);
    EXPECT_EQ(s.lastNo, 12);
    EXPECT_EQ(s.parcelCount, 2);
    EXPECT_TRUE(s.badPoint);
    EXPECT_EQ(s.badName, "路線B");
    put("b.sim", "Z00,x,\r\n");
    EXPECT_EQ(scanSimaFile(folder / "b.sim").firstNo, 0);
}

// The parcels are appended after the points were registered: an append the disk refuses
// leaves the parcel file as it was and says which points were registered.
TEST_F(SimaSiteTest, AParcelAppendRefusedAfterThePointsSaysWhichPointsWereRegistered)
{
    put("in.sim", "Z00,x,\r\nA00,\r\nA01,    1, K1             ,   1,   2,   3,\r\n"
                  "A01,    2, K2             ,   4,   5,   6,\r\nA99,\r\n"
                  "D00,    1, 区画           ,1,\r\nB01,   1, K1             ,\r\nB01,   2, K2             ,\r\nD99,\r\n");
    std::string old = text::toCp932("         ※※  画地データ作成  ※※       [ Parcelmaker.dat ]\r\n作業名 ： 工事\r\n");
    while (old.size() < 4000)
        old += "D00,    9,旧              ,1,\r\nB01,    1,K1             ,\r\nD99,\r\n";
    testing_support::putBytes(parcelPath(), old);
    site::TrvFile f(trvPath(), 20);
    SimaImport o;
    o.points = o.parcels = true;
    o.first = 1;
    o.last = 2;
    o.start = 3;
    o.pointCount = 2;
    o.parcelFileReady = true;
    o.workName = "工事";
    std::string why;
    int number = 0;
    {
        testing_support::FileSizeLimit full(2000);   // the point file is 900 bytes
        try {
            importSima(folder / "in.sim", f, parcelPath(), o);
        } catch (const text::RuntimeError& e) {
            why = e.description();
            number = e.number();
        }
    }
    EXPECT_EQ(number, text::err::DiskFull);
    EXPECT_THAT(why, ::testing::HasSubstr("座標データは 3 番から 4 番まで登録されました。画地データは Parcelmaker.dat に書き込まれていません。"));
    EXPECT_EQ(testing_support::fileBytes(parcelPath()), old);
    EXPECT_EQ(f.lastNo(), 4);
    EXPECT_EQ(text::trimmed(f.read(4).Name), "K2");
}

TEST_F(SimaSiteTest, ImportNumbersPointsFromStartAndLinksParcelsByName)
{
    {
        site::TrvFile f(trvPath(), 20);
        f.write(2, point("OLD", 1, 1, 1));
        f.setLastNo(2);
    }
    put("in.sim", "Z00,x,\r\nZ01,02,\r\nG00,01,w,\r\nA00,\r\n"
                                "A01,   50, A              ,   1.1234567,   2,   3,\r\n"
                                "A01,    7,                ,   4,   5,   6,\r\n"
                                "A01,   99, OUT            ,   0,   0,   0,\r\n"
                                "A01,    8, A              ,   7,   8,   9,\r\nA99,\r\n"
                                "D00,  123456, 区画           ,1,田\r\nB01,  50, A              ,\r\nB01,   7,                ,\r\nD99,\r\n"
                                "D00,    2, 欠け           ,1,\r\nB01,   1, NONE           ,\r\nD99,\r\n");
    site::TrvFile f(trvPath(), 20);
    SimaImport o;
    o.points = o.parcels = true;
    o.first = 7;
    o.last = 50;
    o.start = 3;
    o.pointCount = 3;
    o.parcelFileReady = false;
    o.workName = "工事";
    const auto res = importSima(folder / "in.sim", f, parcelPath(), o);
    EXPECT_EQ(res.lastWritten, 5);
    EXPECT_EQ(res.lastNo, 5);
    EXPECT_EQ(f.lastNo(), 5);
    EXPECT_EQ(text::trimmed(f.read(3).Name), "A");
    EXPECT_DOUBLE_EQ(f.read(3).X, 1.123457);
    EXPECT_EQ(text::trimmed(f.read(4).Name), "7");
    EXPECT_EQ(text::trimmed(f.read(5).Name), "A");
    EXPECT_EQ(f.read(5).Code, 0);
    EXPECT_EQ(text::trimmed(f.read(2).Name), "OLD");
    EXPECT_EQ(res.parcelsWritten, 1);
    EXPECT_EQ(res.unmatchedNames, std::vector<std::string>{"NONE"});
    // The later of two points of one name wins; the parcel with an unknown name is left out.
    EXPECT_EQ(fileText(parcelPath()),
              "         ※※  画地データ作成  ※※       [ Parcelmaker.dat ]\r\n作業名 ： 工事\r\n"
              "D00,12345,区画           ,1,田\r\nB01,    5,A              ,\r\nB01,    4,7              ,\r\nD99,\r\n");
    // Every parcel written reads back with point numbers above 0.
    auto reader = parcel::ParcelReader::fromFile(parcelPath());
    parcel::ParcelRecord r;
    while (reader.next(r)) {
        if (r.tag == "B01") {
            EXPECT_GT(r.number(1), 0);
        }
    }
}

// Files shaped as other tools write them: lines joined with CR LF and no final one, LF
// line ends, UTF-8 with and without a byte-order mark, A01 lines without a height or
// without the trailing comma. Every point arrives with its name and coordinates.
TEST_F(SimaSiteTest, ImportsFilesOfOtherToolsWithoutLosingAPointOrAName)
{
    struct Case {
        const char* shape;
        std::string bytes;
        double H1, H2;
        bool endsWithFile = false;   // the point block is closed by the file's end
    } cases[] = {
        {"no final line break", text::toCp932("A00,\r\nA01,1,境界1,-100.25,200.5,3.5,\r\nA01,2,境界2,1,2,3,\r\nA99,"), 3.5, 3},
        {"UTF-8, LF", "A00,\nA01,1,境界1,-100.25,200.5,3.5,\nA01,2,境界2,1,2,3,\nA99,\n", 3.5, 3},
        {"UTF-8 with its mark, no final line break",
         "\xEF\xBB\xBFZ00,座標データ,\r\nA00,\r\nA01,1,境界1,-100.25,200.5,3.5,\r\nA01,2,境界2,1,2,3,\r\nA99,", 3.5, 3},
        {"height missing", text::toCp932("A00,\r\nA01,1,境界1,-100.25,200.5,\r\nA01,2,境界2,1,2,3,\r\nA99,\r\n"), 0, 3},
        {"no trailing commas", text::toCp932("A00\r\nA01,1,境界1,-100.25,200.5,3.5\r\nA01,2,境界2,1,2\r\nA99\r\n"), 3.5, 0},
        {"no A99", text::toCp932("A00,\r\nA01,1,境界1,-100.25,200.5,3.5,\r\nA01,2,境界2,1,2,3,\r\n"), 3.5, 3, true},
        {"no A99, no final line break", text::toCp932("A00,\r\nA01,1,境界1,-100.25,200.5,3.5,\r\nA01,2,境界2,1,2,3,"), 3.5, 3, true},
        {"no A99, three blank lines", text::toCp932("A00,\r\nA01,1,境界1,-100.25,200.5,3.5,\r\nA01,2,境界2,1,2,3,\r\n\r\n\r\n\r\n"), 3.5, 3, true},
        {"no A00 and no A99", text::toCp932("A01,1,境界1,-100.25,200.5,3.5,\r\nA01,2,境界2,1,2,3,\r\n"), 3.5, 3},
        {"no A99, parcels follow", text::toCp932("A00,\r\nA01,1,境界1,-100.25,200.5,3.5,\r\nA01,2,境界2,1,2,3,\r\n"
                                                 "D00,1,区画,1,\r\nB01,1,境界1,\r\nD99,\r\n"), 3.5, 3},
        {"one blank line at the end", text::toCp932("A00,\r\nA01,1,境界1,-100.25,200.5,3.5,\r\nA01,2,境界2,1,2,3,\r\nA99,\r\n\r\n"), 3.5, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        std::filesystem::remove(trvPath());
        site::initialiseTrvFile(trvPath(), 20);
        testing_support::putBytes(folder / "in.sim", c.bytes);
        const auto scan = scanSimaFile(folder / "in.sim");
        EXPECT_EQ(scan.pointCount, 2);
        site::TrvFile f(trvPath(), 20);
        SimaImport o;
        o.first = 1;
        o.last = 2;
        o.pointCount = 2;
        const auto res = importSima(folder / "in.sim", f, parcelPath(), o);
        EXPECT_EQ(res.lastWritten, 2);
        EXPECT_EQ(res.pointsRead, 2);
        EXPECT_EQ(res.pointsEndWithFile, c.endsWithFile);
        EXPECT_EQ(text::trimmed(f.read(1).Name), "境界1");
        EXPECT_EQ(text::trimmed(f.read(2).Name), "境界2");
        EXPECT_DOUBLE_EQ(f.read(1).X, -100.25);
        EXPECT_DOUBLE_EQ(f.read(1).Y, 200.5);
        EXPECT_DOUBLE_EQ(f.read(1).H, c.H1);
        EXPECT_DOUBLE_EQ(f.read(2).X, 1);
        EXPECT_DOUBLE_EQ(f.read(2).H, c.H2);
    }
}

// A file the import cannot take whole is refused with its line named, before anything
// is written.
TEST_F(SimaSiteTest, RefusesALineItCannotStoreBeforeWritingAnything)
{
    struct Case {
        const char* shape;
        std::string bytes;
        int error;
        size_t line;
        const char* reason;   // how the refusal goes on after its line
    } cases[] = {
        {"A01 without X and Y", "A00,\r\nA01,1,K1,1,2,3,\r\nA01,2,K2,\r\nA01,3,K3,1,2,3,\r\nA99,\r\n", text::err::TypeMismatch,
         3, "（A01：Ｘ座標またはＹ座標がありません）"},
        {"UTF-8 name beyond CP932", "A00,\nA01,1,境界1,1,2,3,\nA01,2,鷗2,1,2,3,\nA99,\n", text::err::TypeMismatch,
         3, ""},
        {"UTF-8 boundary name beyond CP932", "A01,1,境界1,1,2,3,\nD00,1,区画,1,\nB01,1,𠮷1,\nD99,\n", text::err::TypeMismatch,
         3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        testing_support::putBytes(folder / "in.sim", c.bytes);
        const std::string before = testing_support::fileBytes(trvPath());
        site::TrvFile f(trvPath(), 20);
        SimaImport o;
        o.parcels = true;
        o.first = 1;
        o.last = 3;
        o.pointCount = 3;
        EXPECT_THAT(testing_support::expectRefusedNamingLine([&] { importSima(folder / "in.sim", f, parcelPath(), o); }, "in.sim",
                                                             c.line, "", c.error),
                    ::testing::StartsWith(c.reason));
        EXPECT_EQ(f.lastNo(), 0);
        f.flush();
        EXPECT_EQ(testing_support::fileBytes(trvPath()), before);
        EXPECT_FALSE(std::filesystem::exists(parcelPath()));
        EXPECT_EQ(testing_support::errorNumberOf([&] { scanSimaFile(folder / "in.sim"); }), c.error);
    }
}

TEST_F(SimaSiteTest, ImportStopsBeforeTheCapacityAndKeepsTheLastNumber)
{
    std::string sim = "A00,\r\n";
    for (int i = 1; i <= 6; ++i)
        sim += "A01," + std::to_string(i) + ",P" + std::to_string(i) + ",1,2,3,\r\n";
    sim += "A99,\r\nD00,1,後,1,\r\nB01,1,P1,\r\nD99,\r\n";
    put("in.sim", sim);
    site::TrvFile f(trvPath(), 20);
    SimaImport o;
    o.points = o.parcels = true;
    o.first = 1;
    o.last = 6;
    o.start = 16;
    o.pointCount = 6;
    const auto res = importSima(folder / "in.sim", f, parcelPath(), o);
    EXPECT_TRUE(res.stoppedAtCapacity);
    EXPECT_EQ(res.lastWritten, 19);
    EXPECT_EQ(f.lastNo(), 19);
    EXPECT_EQ(res.parcelsWritten, 0);   // reading stopped before the parcels
}

TEST_F(SimaSiteTest, ParcelsOnlyImportLooksUpAllRegisteredPoints)
{
    {
        site::TrvFile f(trvPath(), 20);
        f.write(4, point("K4", 1, 1, 1));
        f.write(9, point("K9", 1, 1, 1));
        f.setLastNo(9);
    }
    put("in.sim", "A01,1,K4,5,5,5,\r\nD00,1,区画,1,\r\nB01,1,K9,\r\nB01,2,K4,\r\nD99,\r\n");
    site::TrvFile f(trvPath(), 20);
    SimaImport o;
    o.points = false;
    o.parcels = true;
    const auto res = importSima(folder / "in.sim", f, parcelPath(), o);
    EXPECT_EQ(res.parcelsWritten, 1);
    EXPECT_EQ(f.lastNo(), 9);
    EXPECT_EQ(fileText(parcelPath()),
              "D00,    1,区画           ,1,\r\nB01,    9,K9             ,\r\nB01,    4,K4             ,\r\nD99,\r\n");
}

// A close standing twice (the second without its line end), or with no parcel before it,
// closes nothing: the parcel file gets each parcel with its one close and no lone one.
TEST_F(SimaSiteTest, ACloseWithNoParcelOpenIsNotWrittenToTheParcelFile)
{
    {
        site::TrvFile f(trvPath(), 20);
        f.write(9, point("K9", 1, 1, 1));
        f.setLastNo(9);
    }
    put("in.sim", "D99,\r\nD00,1,区画,1,\r\nB01,1,K9,\r\nD99,\r\nD99,\r\nF99,\r\nD99,");
    site::TrvFile f(trvPath(), 20);
    SimaImport o;
    o.points = false;
    o.parcels = true;
    const auto res = importSima(folder / "in.sim", f, parcelPath(), o);
    EXPECT_EQ(res.parcelsWritten, 1);
    EXPECT_EQ(fileText(parcelPath()), "D00,    1,区画           ,1,\r\nB01,    9,K9             ,\r\nD99,\r\n");
}

}  // namespace
}  // namespace zv::exchange
