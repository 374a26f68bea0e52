// The station file "K_Data.sav", the distance-marker table and the station-record pass
// that fills the one from the other and the section results.
#include "river/bas_K_DataSeiri.h"
#include "river/bas_Rivsection.h"
#include "river/KDataFile.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/BinaryRecord.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::river {
namespace {

using testing_support::TempFolder;

// Reads the double that starts at the given byte through a view of the record, so the offset
// checks below do not depend on decodeKDataRecord.
double f64At(const std::string& bytes, size_t at)
{
    text::RecordReader r(std::string_view(bytes).substr(at, 8));
    return r.f64();
}

// A station name with control bytes (a record written by another tool, or damaged) is
// refused naming the file and the record, never shown as "??K1" in every book.
TEST(StationRecordFile, ControlBytesInANameAreRefusedNamingTheRecord)
{
    testing_support::TempFolder folder;
    KDataRecord good;
    bas_Rivsection::ClearStationRecord(good);
    good.StationName = "No.1      ";
    KDataRecord bad = good;
    bad.StationName = "\x01\x1bK1      ";
    // The sound record comes first, so the message has to name record 2. Encoding stands outside
    // the try block: writing such a name is not refused, reading it is.
    testing_support::putBytes(folder.path() / kStationRecordFile, encodeKDataRecord(good) + encodeKDataRecord(bad));
    try {
        readKDataRecords(folder.path());
        ADD_FAILURE() << "read without a word";
    } catch (const text::RuntimeError& e) {
        // rfind with position 0 matches only at the start of the text, so the message must begin
        // with the file name and the record number.
        EXPECT_EQ(e.description().rfind(std::string(kStationRecordFile) + " の 2 番目のレコードを読めません。", 0), 0u)
            << e.description();
    }
}

TEST(StationRecordFile, FieldsStandAtTheirOffsets)
{
    KDataRecord k;
    bas_Rivsection::ClearStationRecord(k);
    EXPECT_EQ(k.StationName, "          ");
    EXPECT_EQ(k.SurveyDate, "          ");
    k.StationName = "No.123456789";   // 12 bytes: cut to 10
    k.ThalwegTD = 1.5;
    k.RightPileHead = 6.25;
    k.LowestBed = -3.5;
    k.StructFlag = 3;
    k.SurveyDate = "2026.04.01";
    k.LeftWaterEdge = 7.75;
    k.MeanBed = 9.125;
    const std::string bytes = encodeKDataRecord(k);
    // The layout adds up as 10 bytes of name, 17 doubles, 2 bytes of flag, 10 bytes of date, 7
    // doubles and 2 reserved bytes: 10 + 136 + 2 + 10 + 56 + 2 = 216. A field added or moved
    // shifts all offsets behind it and makes existing files unreadable.
    ASSERT_EQ(bytes.size(), 216u);
    EXPECT_EQ(bytes.substr(0, 10), "No.1234567");
    EXPECT_DOUBLE_EQ(f64At(bytes, 10), 1.5);
    EXPECT_DOUBLE_EQ(f64At(bytes, 42), 6.25);
    // LowestBed is the sixteenth double: 10 + 15 * 8 = 130.
    EXPECT_DOUBLE_EQ(f64At(bytes, 130), -3.5);
    // The flag is a two-byte integer, low byte first. The length is given because the text would
    // otherwise end at the zero byte.
    EXPECT_EQ(bytes.substr(146, 2), std::string("\x03\x00", 2));
    EXPECT_EQ(bytes.substr(148, 10), "2026.04.01");
    EXPECT_DOUBLE_EQ(f64At(bytes, 158), 7.75);
    EXPECT_DOUBLE_EQ(f64At(bytes, 206), 9.125);

    // Whatever the reserved bytes hold, the record reads back the same.
    std::string other = bytes;
    other[214] = 'x';
    other[215] = '\xff';
    const KDataRecord back = decodeKDataRecord(other);
    EXPECT_EQ(back.StationName, "No.1234567");
    EXPECT_DOUBLE_EQ(back.MeanBed, 9.125);
    EXPECT_EQ(back.StructFlag, 3);
    // Encoding again gives the first bytes, so stray values in the two reserved bytes are dropped
    // when a record is rewritten.
    EXPECT_EQ(encodeKDataRecord(back), bytes);

    // Six full-width characters are cut to five (10 bytes).
    k.StationName = "第一測点甲乙";
    EXPECT_EQ(decodeKDataRecord(encodeKDataRecord(k)).StationName, "第一測点甲");
}

TEST(StationRecordFile, RecordsByNumberAndDamagedLength)
{
    TempFolder site;
    KDataFile file(site.path());
    // A missing file counts as an empty one and is not an error.
    EXPECT_EQ(file.count(), 0);
    // Records are numbered from 1. Asking for one beyond the end gives a blank record instead of
    // failing.
    KDataRecord r = file.get(3);
    EXPECT_EQ(r.StationName, "          ");
    r.StationName = "C";
    file.put(3, r);
    file.save();
    const auto all = readKDataRecords(site.path());
    // Putting record 3 into an empty file fills 1 and 2 with blank records, because a record is
    // found by its position alone.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].StationName, "          ");
    EXPECT_EQ(all[2].StationName, "C         ");
    EXPECT_EQ(testing_support::fileBytes(site / kStationRecordFile).size(), 3u * 216);

    // One whole record and 100 bytes of a second. A length that is no multiple of 216 is refused
    // as soon as the file is opened, and the whole record in front is not offered.
    testing_support::putBytes(site / kStationRecordFile, std::string(216 + 100, '\0'));
    try {
        KDataFile damaged(site.path());
        FAIL() << "a cut record was read";
    } catch (const text::RuntimeError& e) {
        EXPECT_NE(e.description().find(kStationRecordFile), std::string::npos);
    }
}

// Makes the cells of one marker row. A shorter list of numbers leaves the rest of the twelve as
// empty texts, which are written as blanks.
MarkerCells cells(const std::string& name, std::array<std::string, 12> numbers, const std::string& flag)
{
    return MarkerCells{name, std::move(numbers), flag};
}

TEST(MarkerTable, RowsOf155BytesWithTheirFields)
{
    const std::string heading = markerTableHeader("w", "r")[3];
    // Widths are counted in CP932 bytes, where a full-width character takes two, the same as its
    // columns. In UTF-8 it would take three, so the text is converted before it is measured.
    EXPECT_EQ(text::toCp932(heading).size(), 155u);

    const std::string row = text::toCp932(formatMarkerRow(
        12, cells("  ABCDEFGHIJKL ", {"1234.567", "-12.5", "10.25", "11", "", "100", "200", "1234567.1200", "8.5",
                                      "1500", "0.035", "-2.5"},
                  "")));
    ASSERT_EQ(row.size(), 155u);
    EXPECT_EQ(row.substr(0, 7), "   12, ");
    // The blanks around the name are removed before it is cut; cut first, it would lose two more
    // letters.
    EXPECT_EQ(row.substr(7, 11), "ABCDEFGHIJ,");            // 12 characters cut to 10
    EXPECT_EQ(row.substr(18, 13), "    1234.567,");
    EXPECT_EQ(row.substr(31, 13), "       -12.5,");
    EXPECT_EQ(row.substr(62, 9), "        ,");               // an empty cell: blanks
    EXPECT_EQ(row.substr(97, 11), "1234567.12,");            // fitted to 10 columns, losing only zeros
    EXPECT_EQ(row.substr(129, 10), "    0.035,");
    EXPECT_EQ(row.substr(150, 5), "   0,");                  // an empty flag is 0

    struct FlagCase {
        const char* cell;
        const char* field;
    };
    // A flag cell that is blank or no number becomes 0 without an error, and a fraction is
    // rounded, 3.6 to 4.
    for (const FlagCase c : {FlagCase{" ", "   0,"}, FlagCase{"2", "   2,"}, FlagCase{"x", "   0,"},
                             FlagCase{"3.6", "   4,"}}) {
        const std::string r = formatMarkerRow(1, cells("A", {}, c.cell));
        // The name is plain ASCII here, so byte 150 is the flag field even without conversion to
        // CP932.
        EXPECT_EQ(r.substr(150), c.field) << c.cell;
    }
    // Six full-width characters: five of them fill the 10 columns.
    const std::string wide = text::toCp932(formatMarkerRow(1, cells("第一測点甲乙", {}, "1")));
    EXPECT_EQ(wide.size(), 155u);
    EXPECT_EQ(text::fromCp932(wide.substr(7, 10)), "第一測点甲");
}

TEST(MarkerTable, WrittenWholeAndReadBack)
{
    TempFolder site;
    const std::vector<MarkerCells> rows = {cells("No.1", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0.03", "11"}, "1"),
                                           cells("No.2", {"100.5"}, "")};
    writeMarkerTable(site.path(), " 作業 ", " 一級河川 ", rows);
    // A second write replaces the table: one header block, never two.
    writeMarkerTable(site.path(), "作業", "一級河川", rows);
    const std::vector<std::string> lines = text::readLines(site / kMarkerTableFile);
    // Four heading lines and two rows. Had the second write appended, there would be twelve.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "         ※※  河川測量 距離標データ作成  ※※            [ K_KyorihyoData.dat ]");
    EXPECT_EQ(lines[1], "作業名 ： 作業");
    EXPECT_EQ(lines[2], "河川名 ： 一級河川");
    // Looked up in the raw bytes, because readLines returns the lines without their ends.
    EXPECT_NE(testing_support::fileBytes(site / kMarkerTableFile).find("\r\n"), std::string::npos);

    const std::vector<MarkerRow> back = readMarkerTable(site.path());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].number, 1);
    EXPECT_EQ(back[0].name, "No.1");
    // The numbers are the positions of the cells, which shows their order: the second cell is
    // LeftCrossDist, the eleventh Roughness and the twelfth PlanBed.
    EXPECT_DOUBLE_EQ(back[0].LeftCrossDist, 1);
    EXPECT_DOUBLE_EQ(back[0].Roughness, 0.03);
    EXPECT_DOUBLE_EQ(back[0].PlanBed, 11);
    EXPECT_EQ(back[0].flag, 1);
    EXPECT_EQ(back[1].name, "No.2");
    EXPECT_DOUBLE_EQ(back[1].ThalwegTD, 100.5);
    EXPECT_EQ(back[1].flag, 0);
    // Each row remembers its line in the file, 4 + 2 = 6, which is not its row number.
    EXPECT_EQ(back[1].line, 6);
}

TEST(MarkerTable, ARowThatCannotBeReadNamesItsLine)
{
    TempFolder site;
    writeMarkerTable(site.path(), "w", "r", {cells("A", {}, "0")});
    std::string bytes = testing_support::fileBytes(site / kMarkerTableFile);
    bytes += "    2, B         ,x1,,,,,,,,,,,,0,\r\n";
    testing_support::putBytes(site / kMarkerTableFile, bytes);
    try {
        readMarkerTable(site.path());
        FAIL();
    } catch (const text::RuntimeError& e) {
        EXPECT_NE(e.description().find("6 行目"), std::string::npos) << e.description();
    }
}

// The section result file of a small job: river name, stations, end line.
struct Station {
    std::string header;
    std::vector<std::string> points;
};
void writeResults(const TempFolder& site, const std::vector<Station>& stations)
{
    std::vector<std::string> lines = {"一級河川"};
    for (const Station& s : stations) {
        lines.push_back(s.header);
        lines.insert(lines.end(), s.points.begin(), s.points.end());
        lines.push_back("99,          ,");
    }
    lines.push_back(",,,,,,,,,** END **");
    text::atomicWriteLines(site / kSectionResultFile, lines);
}

// Gives each test a fresh folder with a marker table of three rows. No.X has no station in any of
// the results: the pass must step over it to reach No.1.
class StationRecordPass : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The state behind gs() is shared by the whole program, so an abort flag from an earlier
        // test would otherwise still be set.
        site::resetState();
        // The folder is stored with its closing slash.
        site::gs().GenbaFolder = site.path().string() + "/";
        writeMarkerTable(site.path(), "作業", "一級河川",
                         {cells("No.0", {"0", "-3.5", "11.5", "12.5", "40", "1", "2", "15", "14", "1500", "0.035", "5"}, "2"),
                          cells("No.X", {"50"}, ""),
                          cells("No.1", {"100", "-4", "21.5", "22.5", "41", "101", "102", "25", "24", "1600", "0.04", "6"}, "")});
    }
    TempFolder site;
};

TEST_F(StationRecordPass, FillsEveryRecordFromResultsAndMarkers)
{
    // A record written earlier keeps its mean bed height.
    {
        KDataFile file(site.path());
        KDataRecord r = file.get(1);
        r.MeanBed = 4.56;
        // Stands for the outdated content of the record: the pass must replace the name while it
        // leaves MeanBed alone.
        r.StationName = "old";
        file.put(1, r);
        file.save();
    }
    // The header, the marker row and the point lines give different pile heights, for example
    // 12.75, 12.5 and 11.9 on the right, so each check below also shows which source was used.
    writeResults(site, {{"No.0,0,11.5,12.75,0,2026.04.01",
                         {" 2, -2.3, 10.0", " 1, -2.3, 11.2", " 2, -2.3, 10.1", "55, -1, 12.5", "24, 0, 9", "12, 1, 7.5",
                          "63, 1.5, 7.0", " 2, 3, 6.345", "52, 20, 7.4", "63, 30, 7.1", "25, 31, 9.2", "56, 33, 12.6",
                          "28, -2, 8.1", "51, 35, 8.2", " 2, 35.9, 10.5", "18, 35.9, 11.9"}},
                        {"No.1,100,21.5,22.75,0,2026.04.02", {"2, 0, 20", "63, 1, 19.996"}}});
    const auto message = bas_K_DataSeiri::K_DataSeiri(site.path());
    // A message is returned only when the pass stopped; no message means that it went through.
    ASSERT_FALSE(message) << message->text;
    EXPECT_EQ(site::gs().AbortFlag, 0);

    const auto all = readKDataRecords(site.path());
    // The marker table has three rows, the results two stations. Records follow the stations, so
    // No.X gets none.
    ASSERT_EQ(all.size(), 2u);
    const KDataRecord& a = all[0];
    EXPECT_EQ(a.StationName, "No.0      ");
    EXPECT_DOUBLE_EQ(a.ThalwegTD, 0);
    EXPECT_DOUBLE_EQ(a.LeftCrossDist, -3.5);
    // From the line of code 1, which goes before the 11.5 of both the marker row and the header.
    EXPECT_DOUBLE_EQ(a.LeftPileHead, 11.2);
    EXPECT_DOUBLE_EQ(a.LeftPileGround, 10.1);    // the later of two ground lines at the pile
    EXPECT_DOUBLE_EQ(a.RightPileHead, 11.9);
    // The distance of the line of code 18 as it stands: neither the 40 of the marker row nor the
    // difference to the left pile at -2.3.
    EXPECT_DOUBLE_EQ(a.PileSpacing, 35.9);
    EXPECT_DOUBLE_EQ(a.LeftBankTD, 1);
    EXPECT_DOUBLE_EQ(a.RightBankTD, 2);
    // The full difference is 38.2; the record holds a whole number.
    EXPECT_DOUBLE_EQ(a.SectionWidth, 38);        // 35.9 - (-2.3)
    // The levee heights come from the lines of codes 55 and 56, while the plan values after them
    // come from the marker row.
    EXPECT_DOUBLE_EQ(a.LeftLeveeHeight, 12.5);
    EXPECT_DOUBLE_EQ(a.RightLeveeHeight, 12.6);
    EXPECT_DOUBLE_EQ(a.PlanLeveeHeight, 15);
    EXPECT_DOUBLE_EQ(a.PlanHWL, 14);
    EXPECT_DOUBLE_EQ(a.PlanDischarge, 1500);
    EXPECT_DOUBLE_EQ(a.Roughness, 0.035);
    // The lowest elevation is 6.345 at distance 3, rounded to two decimals with the half going up.
    EXPECT_DOUBLE_EQ(a.LowestBed, 6.35);         // every line from the first area-range point on
    EXPECT_DOUBLE_EQ(a.PlanBed, 5);
    EXPECT_EQ(a.StructFlag, 2);
    EXPECT_EQ(a.SurveyDate, "2026.04.01");
    // The lines of codes 12, 52, 24, 25, 28 and 51 give these six heights, in this order.
    EXPECT_DOUBLE_EQ(a.LeftWaterEdge, 7.5);
    EXPECT_DOUBLE_EQ(a.RightWaterEdge, 7.4);
    EXPECT_DOUBLE_EQ(a.LeftLeveeToe, 9);
    EXPECT_DOUBLE_EQ(a.RightLeveeToe, 9.2);
    EXPECT_DOUBLE_EQ(a.LeftInland, 8.1);
    EXPECT_DOUBLE_EQ(a.RightInland, 8.2);
    // The section results and the marker table hold no mean bed height. Clearing the record
    // instead of updating it would lose this value.
    EXPECT_DOUBLE_EQ(a.MeanBed, 4.56);

    // No pile lines: the left pile head from the marker row (No.X is passed over), the
    // right one from the header, no spacing; one area-range point: lowest from it on.
    const KDataRecord& b = all[1];
    EXPECT_EQ(b.StationName, "No.1      ");
    EXPECT_DOUBLE_EQ(b.LeftPileHead, 21.5);
    // The header has 22.75 and the marker row 22.5, so the value shows that the header is used.
    EXPECT_DOUBLE_EQ(b.RightPileHead, 22.75);
    EXPECT_DOUBLE_EQ(b.PileSpacing, 0);
    EXPECT_DOUBLE_EQ(b.LeftPileGround, 20);      // the ground line at distance 0
    // 19.996 rounds to 20.00. K_DataRead leaves the lowest bed at 0 for a station with one
    // area-range point; this pass measures from that point to the end of the station.
    EXPECT_DOUBLE_EQ(b.LowestBed, 20);
    EXPECT_DOUBLE_EQ(b.SectionWidth, 1);
    EXPECT_EQ(b.StructFlag, 0);
}

TEST_F(StationRecordPass, AStationWithoutPointLines)
{
    writeResults(site, {{"No.0,0,1,2,0,2026.04.01", {}}});
    ASSERT_FALSE(bas_K_DataSeiri::K_DataSeiri(site.path()));
    const auto all = readKDataRecords(site.path());
    ASSERT_EQ(all.size(), 1u);
    // No point has moved the starting extremes, so the width is -10000 - 10000. The record is
    // written all the same, and the lowest bed stays at its starting value of 10000.
    EXPECT_DOUBLE_EQ(all[0].SectionWidth, -20000);
    EXPECT_DOUBLE_EQ(all[0].LowestBed, 10000);
}

TEST_F(StationRecordPass, StopsNamingTheRealCause)
{
    struct Case {
        const char* name;
        std::vector<Station> stations;   // empty: no section result file
        const char* cause;
    };
    // One more ground line than the 50 a station may have.
    std::vector<std::string> manyGround(51, "2, 1, 1");
    // These lines carry code 63, because with code 2 the limit of 50 ground lines would stop the
    // pass first. With the 99 line the station has 1001 lines.
    std::vector<std::string> manyLines(1000, "63, 1, 1");
    // In the second case No.0 is in the marker table but stands before No.1. The table is searched
    // only onwards from the last station found, so stations must come in table order.
    const Case cases[] = {
        {"no section results", {}, "河川横断測量の結果ファイル RivsectionKekka.sav がありません。"},
        {"station out of table order",
         {{"No.1,100,0,0,0,2026.04.01", {}}, {"No.0,0,0,0,0,2026.04.01", {}}},
         "測点 [ No.0 ] は、距離標データにありません。"},
        {"more than 50 ground lines", {{"No.0,0,0,0,0,2026.04.01", manyGround}}, "測点 [ No.0 ] の地盤点 (コード 2) が 50 点を超えています"},
        {"more than 1000 lines", {{"No.0,0,0,0,0,2026.04.01", manyLines}, {"No.1,0,0,0,0,2026.04.01", {}}},
         "測点 [ No.0 ] の点の行が 1000 行を超えています"},
        {"unreadable elevation", {{"No.0,0,0,0,0,2026.04.01", {"2, 1, abc"}}}, "測点 [ No.0 ] の整理中に\nRivsectionKekka.sav の 3 行目"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the results of the case before; the first case relies on there being no such
        // file.
        text::removeFile(site / kSectionResultFile);
        // Three blank records stand for the result of an earlier run. Their bytes are compared at
        // the end of the case.
        writeKDataRecords(site.path(), {emptyKDataRecord(), emptyKDataRecord(), emptyKDataRecord()});
        const std::string earlier = testing_support::fileBytes(site / kStationRecordFile);
        if (!c.stations.empty())
            writeResults(site, c.stations);
        const auto message = bas_K_DataSeiri::K_DataSeiri(site.path());
        ASSERT_TRUE(message);
        EXPECT_EQ(message->title, "横断データの整理");
        // The cause must open the message; the general sentence about the failed run comes after
        // it.
        EXPECT_EQ(message->text.rfind(c.cause, 0), 0u) << message->text;
        EXPECT_NE(message->text.find("\n\n横断データの整理は正常終了しませんでした。"), std::string::npos);
        EXPECT_EQ(site::gs().AbortFlag, 1);
        // Not even the stations before the stop are rewritten.
        EXPECT_EQ(testing_support::fileBytes(site / kStationRecordFile), earlier);
    }
}

TEST_F(StationRecordPass, WithoutAMarkerTableNothingIsWritten)
{
    // SetUp wrote the table, so it has to be taken away for this case.
    text::removeFile(site / kMarkerTableFile);
    writeResults(site, {{"No.0,0,1,2,0,2026.04.01", {}}});
    const auto message = bas_K_DataSeiri::K_DataSeiri(site.path());
    ASSERT_TRUE(message);
    // The title is the general one here, not the name of the pass as in the cases above.
    EXPECT_EQ(message->title, "エラー");
    EXPECT_EQ(message->text, "距離標のデータファイルがありません。");
    EXPECT_EQ(site::gs().AbortFlag, 1);
    // The pass stops before it creates the station file, so a later reader does not find an empty
    // one.
    EXPECT_FALSE(text::findFile(site.path(), kStationRecordFile));
}

}  // namespace
}  // namespace zv::river
