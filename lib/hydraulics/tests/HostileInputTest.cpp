// The hydraulics files (water levels of the section characteristics and of the reservoir,
// height curves, sediment volume data, the characteristics' yearly table, flows of the
// non-uniform flow) against damaged files: each reader reads what is there or raises
// RuntimeError, and never crashes, hangs or writes.
#include "HostileFiles.h"
#include "hydraulics/bas_ReservoirvolData.h"
#include "hydraulics/bas_SectpropsData.h"
#include "hydraulics/bas_SectpropsKeisan.h"
#include "hydraulics/bas_VarflowcalcKeisan.h"
#include "hydraulics/HeightCurve.h"
#include "hydraulics/SectpropsNenpoFile.h"
#include "hydraulics/SedimentvolDataFile.h"
#include "hydraulics/VarflowcalcQFile.h"
#include "hydraulics/VarflowcalcTransfer.h"
#include "river/KyorihyoFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::hydraulics {
namespace {

using zv::testing_support::expectTextReadersSound;
using zv::testing_support::TempFolder;
using zv::testing_support::TextReaderRow;

TEST(HydraulicsHostileInputTest, EveryReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    site::resetState();
    site::gs().GenbaFolder = folder.path().string() + "/";
    const std::filesystem::path f = folder.path();
    const std::vector<TextReaderRow> readers = {
        {bas_SectpropsData::kLevelDataFile,
         text::toCp932("         ※※  河川断面特性計算データ作成  ※※     [ SectpropsData.dat ]\r\n作業名 ： 作業\r\n"
                       "河川名 ： 一級河川\r\n     0,\r\n     1, No.1      ,    水  位  摘  要\r\n"
                       "     2,           ,    11.000,           ,\r\n     3,           ,    12.500, H.W.L     ,\r\n"
                       "     4,           ,          ,           ,\r\n     5,,,,*** DATA END ***\r\n"),
         [f] {
             bas_SectpropsData::LevelDataReader data(f);
             std::string summary = data.riverName();
             for (std::string station = data.nextStation(); !text::trimmed(station).empty(); station = data.nextStation()) {
                 summary += ";" + station;
                 const auto rows = data.readLevels();
                 for (const auto& r : rows ? *rows : std::vector<bas_SectpropsData::LevelRow>{})
                     summary += "," + text::writeNumber(r.level) + r.remark;
             }
             return summary;
         },
         true, true, "     5,,,,"},
        {curve::kSectionCurveFile,
         text::toCp932("\"No.1      \"\r\n101,10,\"\"\r\n102,20,\"H.W.L\"\r\n,,\r\n\"No.2      \"\r\n11,3.5,\"\"\r\n,,\r\n,,\r\n"),
         [f] {
             std::string summary;
             // Stepping as the window does, a press at a time (a name given twice would step round).
             std::string s = curve::FirstStation(f);
             for (int press = 0; press < 10 && !text::trimmed(s).empty(); ++press) {
                 const auto c = curve::FindStationCurve(f, s);
                 if (!c)
                     break;
                 summary += c->station + "/" + std::to_string(c->table.rows.size()) + ";";
                 s = c->nextStation;
             }
             return summary;
         },
         // A copy of a level row is a level of the station's table: read as it stands.
         false, true, "", {"one extra line after the first"}},
        {curve::kDamCurveFile, text::toCp932("0,0,0,\"B\"\r\n1,50,80,\"\"\r\n,,,\r\n"),
         [f] {
             return std::to_string(curve::ReadCurve(f, curve::kDamCurveFile, 1).rows.size()) + "/" +
                    std::to_string(curve::ReadCurve(f, curve::kDamCurveFile, 2).rows.size());
         },
         // A copy of a level row is a level of the table: read as it stands.
         false, true, "", {"one extra line after the first"}},
        {kSedimentvolDataFile,
         text::toCp932("banner\r\n作業名 ： 作業\r\n河川名 ： 鬼怒川\r\n前回測量年月=, 1.05\r\nheading\r\n"
                       "    1, No.0      ,     12.50,     10.20,     11.35,     123.4,\r\n"
                       "    2, No.1      ,     12.50,          ,          ,          ,\r\n"),
         [f] {
             SedimentvolDataReader data(f);
             std::string summary = data.riverName() + ";" + text::writeNumber(data.previousYearMonth());
             for (int i = 0; i < 2; ++i) {
                 const SedimentvolMarker m = data.next(true);
                 summary += ";" + m.name + "/" + text::writeNumber(m.reference) + "/" + text::writeNumber(m.area);
             }
             return summary;
         },
         // A marker row leaves its bed heights and area blank where none was surveyed
         // (the second row), so a row cut before its area is such a row.
         false, true, "", {"row cut before its last number"}},
        {bas_ReservoirvolData::kLevelDataFile,
         text::toCp932("banner\r\n作業名 ： 貯水池\r\n     0,    水  位  摘  要\r\n"
                       "     1,   110.000, HWL                 ,\r\n     2,   109.500,                     ,\r\n"
                       "     3,,,,*** DATA END ***\r\n"),
         [f] {
             const auto d = bas_ReservoirvolData::ReadLevelData(f / bas_ReservoirvolData::kLevelDataFile);
             std::string summary = d.workName;
             for (const auto& r : d.rows)
                 summary += ";" + text::writeNumber(r.level) + "/" + r.remark;
             return summary;
         },
         false, true, "     3,,,,"},
        {bas_SectpropsKeisan::kNenpoFile,
         text::toCp932("\"No.0      \"\r\n96.2,12,30,.4,\"\"\r\n103.2,640,180,3.56,\"H.W.L\"\r\n,,,,\r\n\"No.1\"\r\n,,,,\r\n"),
         [f] {
             std::string summary;
             for (const auto& st : readSectpropsNenpo(f)) {
                 summary += ";" + st.name;
                 for (const auto& l : st.levels)
                     summary += "," + l.level + "/" + l.area + "/" + l.width + "/" + text::writeNumber(l.depth) + "/" + l.remark;
             }
             return summary;
         },
         // A copy of a level row is a level of the station: read as it stands.
         false, true, "", {"one extra line after the first"}},
        {VarflowcalcQFile::kFileName,
         text::toCp932("           ※※  不等流 流量データ作成  ※※\r\n作業名 ： 作業\r\n    0, 測点\r\n"
                       "    1, No.1      ,   120.500,   850.500,     0.035,\r\n    2,,,,,,,** DATA END **,\r\n"),
         [f] {
             VarflowcalcQFile::Reader r(f);
             std::string summary = std::to_string(r.countRows());
             for (auto row = r.next(); !row.station.empty(); row = r.next())
                 summary += ";" + row.station + "/" + text::writeNumber(row.Q) + "/" + text::writeNumber(row.n);
             return summary;
         },
         true, true},
        // The flow results as the transfer into the marker table takes them, in a site of
        // its own (the transfer writes); the account is the table the transfer writes.
        {bas_VarflowcalcKeisan::kResultFile,
         text::toCp932("\"No.0      \",12.345,850.5,.035\r\n\"No.1      \",13.345,850.5,.035\r\n"
                       "\"No.2      \",14.345,850.5,.035\r\n"),
         [f] {
             testing_support::TempFolder transfer;
             std::vector<river::MarkerCells> rows;
             for (const char* name : {"No.0", "No.1", "No.2"}) {
                 river::MarkerCells c;
                 c.name = name;
                 c.numbers = {"100.000", "0.000", "12.000", "12.500", "80.000", "100.000", "100.000", "13.50",
                              "11.000",  "500.000", "0.030", "8.000"};
                 c.flag = "0";
                 rows.push_back(c);
             }
             writeMarkerTable(transfer.path(), "作業", "試験川", rows);
             // A link, so that a folder or FIFO in the file's place stays one.
             std::filesystem::create_symlink(f / bas_VarflowcalcKeisan::kResultFile,
                                             transfer / bas_VarflowcalcKeisan::kResultFile);
             const auto stop = VarflowcalcTransfer::TransferToMarkerTable(transfer.path(), 3);
             return stop ? stop->text : text::readBytes(transfer / river::kMarkerTableFile);
         },
         // A copy of a result line puts the results out of step with the markers: the
         // transfer stops with its own box naming the marker and changes nothing.
         true, true, "", {"one extra line after the first"}},
    };
    expectTextReadersSound(f, readers);
}

// A name or remark of more than 1000 bytes, which no layout's field comes near, is refused
// naming the file and its line: a flow row's station, a marker's name, a level's remark.
TEST(HydraulicsHostileInputTest, EndlessNamesAreRefusedNamingFileAndLine)
{
    TempFolder folder;
    site::resetState();
    site::gs().GenbaFolder = folder.path().string() + "/";
    const std::filesystem::path f = folder.path();
    const std::string endless(1001, 'A');
    const struct {
        const char* file;
        std::string text;
        size_t line;
        std::function<void()> read;
    } cases[] = {
        {VarflowcalcQFile::kFileName,
         "banner\r\n作業名 ： 作業\r\n    0, 測点\r\n    1, " + endless + ",   120.500,   850.500,     0.035,\r\n"
         "    2,,,,,,,** DATA END **,\r\n",
         4,
         [f] {
             VarflowcalcQFile::Reader r(f);
             r.next();
         }},
        {kSedimentvolDataFile,
         "banner\r\n作業名 ： 作業\r\n河川名 ： 鬼怒川\r\n前回測量年月=, 1.05\r\nheading\r\n"
         "    1, " + endless + ",     12.50,     10.20,     11.35,     123.4,\r\n",
         6,
         [f] {
             SedimentvolDataReader data(f);
             data.next(true);
         }},
        {bas_SectpropsKeisan::kNenpoFile, "\"No.0      \"\r\n96.2,12,30,.4,\"" + endless + "\"\r\n,,,,\r\n", 2,
         [f] { readSectpropsNenpo(f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        testing_support::putBytes(f / c.file, text::toCp932(c.text));
        testing_support::expectRefusedNamingLine(c.read, c.file, c.line, "");
    }
    site::resetState();
}

}  // namespace
}  // namespace zv::hydraulics
