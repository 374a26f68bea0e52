// The route-name files and the result files the section code reads, against damaged
// files: each reader reads what is there or raises RuntimeError, and never crashes,
// hangs or writes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HostileFiles.h"
#include "LongitudinalSurveys.h"
#include "TempFolder.h"
#include "route/AxialineDataFile.h"
#include "route/AxialineResults.h"
#include "route/AxialineSettingsFile.h"
#include "route/AxialineStakeBlock.h"
#include "route/CurveBandFile.h"
#include "river/KDataFile.h"
#include "river/JacicFiles.h"
#include "river/KyorihyoFile.h"
#include "river/RiverStructureFile.h"
#include "river/SoundingDataFile.h"
#include "river/bas_K_Sinsen_toOudan.h"
#include "route/ProfileFiles.h"
#include "river/ResultHeads.h"
#include "route/RoadsectionResults.h"
#include "river/SectionGraphicsData.h"
#include "hydraulics/SedimentvolDataFile.h"
#include "route/SectionObservationFile.h"
#include "route/StakecoordsFile.h"
#include "hydraulics/HeightCurve.h"
#include "river/bas_K_DataRead.h"
#include "river/bas_RD_RosenMei.h"
#include "route/bas_RoadsectionDataFile.h"
#include "hydraulics/bas_SectpropsData.h"
#include "hydraulics/bas_ReservoirvolData.h"
#include "hydraulics/SectpropsNenpoFile.h"
#include "hydraulics/bas_SectpropsKeisan.h"
#include "site/Globals.h"
#include "hydraulics/VarflowcalcQFile.h"
#include "text/BinaryRecord.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

namespace zv::section {
namespace {

using zv::testing_support::expectReadsOrRaises;
using zv::testing_support::expectRecordReaderSound;
using zv::testing_support::expectTextReaderSound;
using zv::testing_support::hostileCases;
using zv::testing_support::TempFolder;

std::string axialineRecords()
{
    std::string bytes;
    for (int i = 0; i < 2; ++i) {
        text::RecordWriter w;
        w.i16(static_cast<int16_t>(i + 1));
        w.text("No.1+20.000", 15);
        for (int f = 0; f < 4; ++f)
            w.f64(10.0 * f + i);
        bytes += w.bytes();
        bytes += std::string(kAxialineRecordLength - w.bytes().size(), ' ');
    }
    return bytes;
}

// The point file of the cross-section point calculation as its writer makes it.
std::string stakecoordsBytes()
{
    std::vector<std::string> lines = stakecoordsHeadLines("作業");
    lines.push_back(stakecoordsPointLine(1, "測点1", 100.5, 200.25, 3.5));
    lines.push_back("Z00,x");
    lines.push_back(stakecoordsPointLine(2, "No.2", -1.25, 2, 3));
    lines.push_back(kStakecoordsEndLine);
    std::string bytes;
    for (const auto& l : lines)
        bytes += text::toCp932(l) + "\r\n";
    return bytes;
}

TEST(SectionHostileInputTest, EveryReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    site::resetState();
    site::gs().GenbaFolder = folder.path().string() + "/";
    const std::filesystem::path f = folder.path();
    const std::string nameLine = text::toCp932("\"第一路線\"\r\n");
    const std::string head = text::toCp932("\"一級河川\",3,\"区間\"\r\n1,2,3\r\n");
    struct Reader {
        const char* file;
        std::string good;
        std::function<std::string()> read;
        bool refuseNonFinite = false;   // a reader whose numbers reach a book or a drawing
    };
    const std::vector<Reader> readers = {
        {"RD_RosenMei.sav", nameLine, [] { return bas_RD_RosenMei::ReadRouteName(1); }},
        {"K_RosenMei.sav", nameLine, [] { return bas_RD_RosenMei::ReadRouteName(2); }},
        {"RivsectionData_T.dat",
         text::toCp932("       ※※  河川横断データ作成  ※※       [ RivsectionData_T.dat ]\r\n作業名 ： 作業\r\n"
                       "河川名 ： 一級河川\r\nTrE,-----\r\nLeE,-----\r\nEnd,,,,,,,,*** DATA END ***\r\n"),
         [f] {
             const auto h = bas_RoadsectionDataFile::readHandHeader(f / "RivsectionData_T.dat");
             return h.workName + ";" + h.routeName;
         }},
        {"RivsectionKekka.sav", head, [] { return bas_RD_RosenMei::ReadSectionRouteName(2); }},
        {"RoadsectionKekka.sav", head, [] { return bas_RD_RosenMei::ReadSectionRouteName(1); }},
        {"K_JyudanKekka.sav", head, [] { return bas_RD_RosenMei::ReadProfileRouteName(2); }},
        {"RoadprofileKekka.sav", head, [] { return bas_RD_RosenMei::ReadProfileRouteName(1); }},
        {kAxialineDataFile,
         text::toCp932("banner\r\n路線名 ： 試験\r\n    0,\r\n    0,     起点 TD=,      0.000000\r\n"
                       "    0, 最初のIP.No=,      1\r\n    0, titles\r\n"
                       "    0,  0.000000,  0.000000,  0,起点                 ,  ,  ,  ,\r\n"
                       "    1,100.000000,  0.000000,  1,単曲線        R      ,  , 50.000000,  ,\r\n"
                       "    2,100.000000,100.000000,  7,終点                 ,  ,  ,  ,\r\n"
                       "    3,\r\n    4, プラス杭及び幅杭データ\r\n    5,     L2         L1        追加距離      R1         R2\r\n"
                       "    6,          ,    -3.000,     25.5000,     4.500,          ,\r\n"
                       "    7,          ,          ,  -9999.0000,          ,          ,\r\n    8,,,** DATA END **,\r\n"),
         [f] {
             const AxialineDataFile d = readAxialineDataFile(f.string() + "/");
             std::string summary = d.routeLine + ";" + text::writeNumber(d.startTD) + ";" + std::to_string(d.rows.size());
             for (const auto& s : d.stakes) summary += ";" + text::writeNumber(s.TD) + "/" + text::writeNumber(s.offset[0]);
             return summary;
         }},
        {kAxialineDataFile,
         text::toCp932("banner\r\n路線名 ： 試験\r\n    0,\r\n    2,    2.000000,    0.000000,  7,終点 ,  ,  ,  ,\r\n"
                       "    3, 手入力の注記\r\n    5,     R2         R1        追加距離      L1         L2\r\n"
                       "    6,          ,    -3.000,     25.5000,     4.500,          ,\r\n"
                       "    7,          ,          ,  -9999.0000,          ,          ,\r\n    8,,,** DATA END **,\r\n"),
         [f] {
             std::string summary;
             for (double td : readAxialineStakeChainages(f.string() + "/")) summary += text::writeNumber(td) + ";";
             return summary;
         }},
        {kAxialineDataFile,
         text::toCp932("banner\r\n路線名 ： 試験\r\n    0,\r\n    1, プラス杭及び幅杭データ\r\n"
                       "    2,     L2         L1        追加距離      R1         R2\r\n"
                       "    3,          ,    -3.000,     25.5000,     4.500,          ,\r\n"),
         [f] {
             const auto part = readAxialineCentrelinePart(f.string() + "/");
             return part ? std::to_string(part->lines.size()) + ";" + std::to_string(part->nextNo) + ";" + part->routeName
                         : std::string("none");
         }},
        {"Stakecoords.sim", stakecoordsBytes(),
         [f] {
             std::string summary;
             for (const auto& p : readStakePoints(f.string() + "/"))
                 summary += p.number + "/" + p.name + "/" + text::writeNumber(p.X) + "/" + text::writeNumber(p.H) + ";";
             return summary;
         },
         true},
        {kAxialineSettingsFile, "100,20,1,STA,1,\r\n",
         [f] {
             const auto r = readAxialineSettings(f);
             return text::writeNumber(r.stationPitch) + ";" + text::writeNumber(r.calcPitch) + ";" +
                    std::to_string(r.calcRange) + ";" + r.stationPrefix + ";" + std::to_string(r.firstPage);
         }},
        {kCurveBandFile,
         "1,\"IP.1\",120.5,\"IA=30- 0- 0\",-200,104.7,53.5,7\r\n6,\"IP.2\",300,\"IA=5- 3- 7\",0\r\n"
         "2,\"IP.3\",512.25,\"IA=45-30- 5\",150,40,40,30.5,110.5,77.46,77.46\r\n",
         [f] {
             std::string summary;
             for (const auto& e : readCurveBand(f))
                 summary += std::to_string(e.kind) + "/" + e.name + "/" + text::writeNumber(e.chainage) + "/" +
                            e.angleText + "/" + text::writeNumber(e.R) + "/" + text::writeNumber(e.CL) + "/" +
                            text::writeNumber(e.A2) + ";";
             return summary;
         }},
        {kRoadsectionKekkaFile,
         text::toCp932("県道１号\r\nNO.1         ,    20.000,     24.85,    25.000,\r\n"
                       "      -19.922,    23.182,          ,COAS      ,\r\n        0.000,    24.850,    25.000,          ,\r\n"
                       "             ,          ,          ,          ,\r\n,,,,,,,,,** END **\r\n"),
         [f] {
             const auto r = readRoadsectionResults(f);
             std::string summary = r ? r->routeLine + (r->ended ? ";end" : ";open") : "none";
             for (const auto& st : r ? r->stations : std::vector<RoadsectionStation>{}) {
                 summary += ";" + st.name + "/" + text::writeNumber(st.pileHead);
                 for (const auto& p : st.points)
                     summary += "," + text::writeNumber(p.offset) + "/" + text::writeNumber(p.second) + "/" + p.code;
             }
             return summary;
         }},
        {bas_RoadsectionDataFile::kRouteHandFile,
         text::toCp932("       ※※  横断データ作成  ※※     [ RoadsectionData_T.dat ]\r\n作業名 ： 作業\r\n"
                       "路線名 ： 県道\r\nTrE,-----------------------------------------------------------\r\n"
                       "Tr1, NO.1         ,2026/12/01,TS-1      ,          ,測量太郎  ,\r\nTr3,\r\n"
                       "Tr4, C            ,1.450     ,          ,          ,          ,\r\n"
                       "TrL, 1            ,     1.500,   95.0423,    20.000, CO       ,\r\n"
                       "LeE,-----------------------------------------------------------\r\nEnd,,,,,,,,*** DATA END ***\r\n"),
         [f] {
             const auto o = readObservationFile(f, bas_RoadsectionDataFile::kRouteHandFile);
             std::string summary = o ? o->fileName : "none";
             for (const auto& l : o ? o->lines : std::vector<ObservationLine>{}) {
                 summary += ";" + std::to_string(l.lineNo) + l.kind + (isObservationSeparator(l.text) ? "-" : "");
                 for (size_t i = 0; i < l.items.size(); ++i)
                     summary += "," + ((l.kind == "Tr4" || l.kind == "TrL") && i >= 1 && i <= 3 ? text::writeNumber(o->number(l, i))
                                                                                  : l.item(i));
             }
             return summary;
         }},
        {kSectionResultFile,
         text::toCp932("一級河川\r\nNo.0,0,11.5,12.5,0,2026.04.01\r\n 2,  -1.000,  10.000\r\n 1,  -1.000,  11.500\r\n"
                       "63,   0.500,   9.000\r\n 2,   3.000,   8.250\r\n63,   6.000,   9.500\r\n99,          ,\r\n"
                       "No.1,100,11,12,0,2026.04.02\r\n99,          ,\r\n,,,,,,,,,** END **\r\n"),
         [f] {
             SectionResultReader file(f);
             std::string summary = file.riverName();
             while (const auto h = file.nextHeader()) {
                 const auto s = bas_K_DataRead::K_DataRead(h->name, file);
                 summary += ";" + h->name + "/" + h->surveyDate + "/" + std::to_string(s.nTen) + "/" +
                            text::writeNumber(s.dsaisin) + "/" + std::to_string(s.nHata2);
             }
             return summary;
         }},
        {kMarkerTableFile,
         text::toCp932("banner\r\n作業名 ： 作業\r\n河川名 ： 河川\r\nheading\r\n"
                       "    1, No.0      ,       0.000,      -3.500,  11.500,  12.500,  40.000,       1.000,       2.000,"
                       "    15.000,    14.000, 1500.000, 0.035000,     5.000,   2,\r\n"),
         [f] {
             std::string summary;
             for (const auto& r : readMarkerTable(f))
                 summary += r.name + "/" + text::writeNumber(r.LeftCrossDist) + "/" + text::writeNumber(r.Roughness) + "/" +
                            std::to_string(r.flag) + ";";
             return summary;
         }},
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
         true},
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
         }},
        {curve::kDamCurveFile, text::toCp932("0,0,0,\"B\"\r\n1,50,80,\"\"\r\n,,,\r\n"),
         [f] {
             return std::to_string(curve::ReadCurve(f, curve::kDamCurveFile, 1).rows.size()) + "/" +
                    std::to_string(curve::ReadCurve(f, curve::kDamCurveFile, 2).rows.size());
         }},
        // The sounding sections as the section graphics step through them.
        {section_graphics::kSoundingResultFile,
         text::toCp932("一級河川\r\nNo.0        ,        ,1,,,2026.04.01\r\n12,  -1.000,  10.000\r\n16,   0.500,   9.800\r\n"
                       " 0,   3.000,   8.250\r\n16,   5.500,   9.800\r\n52,   6.000,   9.500\r\n99,         ,\r\n"
                       "No.0        ,        ,2,,,2026.04.02\r\n 1,   0.000,  11.000\r\n 0,   2.000,   9.000\r\n"
                       "99,         ,\r\n,,,,,,,,,** END **\r\n"),
         [f] {
             namespace sg = section_graphics;
             std::string summary;
             int seq = 0;
             for (int shown = 0; shown < 3; ++shown) {
                 const sg::StationHit hit = sg::findStation(f, sg::kSounding, sg::firstStation(f, sg::kSounding), seq);
                 if (!hit.found)
                     break;
                 seq = hit.tables.seq;
                 summary += ";" + hit.tables.station + "/" + std::to_string(seq) + "/" + std::to_string(hit.tables.count()) +
                            "/" + text::writeNumber(hit.tables.lowestBed) + "/" +
                            std::to_string(sg::waterLines(hit.tables).size());
             }
             return summary;
         }},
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
         }},
        {kRiverStructureFile,
         text::toCp932("banner\r\n作業名 ： 作業\r\n河川名 ： 河川\r\n    0,\r\n    1,heading\r\n"
                       "    2,  2 ,第一堰          ,No.2      ,  12.500,No.2      ,   7.250,   4.500,   2.000,  30.000,"
                       "   1.500,   3.000,   1.250,\r\n"),
         [f] {
             std::string summary = readRiverStructureRiverName(f);
             for (const auto& s : readRiverStructures(f))
                 summary += ";" + std::to_string(s.kind) + s.name + "/" + s.leftMarker + "/" +
                            text::writeNumber(s.leftDistance) + "/" + text::writeNumber(s.values[5]);
             return summary;
         }},
        {jacic::kBaseFile,
         text::toCp932("8505050001,天竜川水系,天竜川\r\nNo.0,0.000,11.000,11.500,0.000,0.000,0.000,0.000,20181202,"
                       "0.000,0.000,9.500\r\nNo.1,200.000,12.000,12.500,0,0,0,0,20181203,195.000,205.000,9.600\r\n"),
         [f] {
             const jacic::BaseFile b = jacic::readBaseFile(f / jacic::kBaseFile);
             std::string summary = b.names.code + b.names.river + jacic::baseFirstStation(f / jacic::kBaseFile);
             for (const auto& r : b.rows)
                 summary += ";" + r.station + "/" + text::writeNumber(r.distance) + "/" + r.surveyDate + "/" +
                            text::writeNumber(r.planHighWater);
             return summary;
         },
         true},
        {jacic::kSectionFile,
         text::toCp932("No.0,0.000,11.000,11.500,0,0,2,0,0,0,0,2,20181202,8505050001,天竜川水系,天竜川\r\n"
                       "1,5.200,11.000\r\n2,8.000,7.500\r\nNo.0,1.500,3\r\n"
                       "No.1,200.000,12.000,12.500,0,0,1,0,0,0,0,0,20181203,8505050001,天竜川水系,天竜川\r\n"
                       "2,3.000,4.000\r\n"),
         [f] {
             std::string summary = jacic::firstItem(f / jacic::kSectionFile);
             for (const auto& s : jacic::readSectionFile(f / jacic::kSectionFile)) {
                 summary += ";" + s.header.station + "/" + std::to_string(s.header.structureFlag);
                 for (const auto& p : s.points)
                     summary += "," + p.code + "/" + text::writeNumber(p.distance) + "/" + text::writeNumber(p.height);
             }
             return summary;
         },
         true},
        {jacic::kLeftBankFile,
         text::toCp932("8505050001,天竜川水系,天竜川,左岸\r\n天竜橋,No.2L,12.500,5.100\r\n第一堰,No.4L,3.000,7.250\r\n"),
         [f] {
             std::string summary;
             for (const auto& r : jacic::readBankFile(f / jacic::kLeftBankFile))
                 summary += ";" + r.structure + "/" + r.marker + "/" + text::writeNumber(r.distance) + "/" +
                            text::writeNumber(r.height);
             return summary;
         }},
        {kSoundingDataFile,
         text::toCp932("       ※※  深浅測量 観測データ作成  ※※     [ K_SinsenData.dat ]\r\n作業名 ： 作業\r\n"
                       "河川名 ： 一級河川\r\nLeE,--------------------------------------------------------\r\n"
                       "End,,,,,,,,*** DATA END ***\r\n"),
         [f] { return readSoundingRiverName(f); }},
        {"K_SinsenKekka.sav",
         text::toCp932("一級河川\r\nNo.1,100,0,0,0,2026.05.10\r\n 2, 4.000, 9.300\r\n 0, 8.000, 7.100\r\n"
                       " 2, 20.000, 9.350\r\n99,          ,\r\n,,,,,,,,,** END **\r\n"),
         [f] {
             const auto sounding = text::readLines(f / "K_SinsenKekka.sav");
             const std::vector<std::string> sections = {"一級河川", "No.1,100,11,11,0,2026.04.01", " 2, 4.000, 9.300",
                                                        "99,          ,", ",,,,,,,,,** END **"};
             std::string summary = std::to_string(bas_K_Sinsen_toOudan::countSoundingBlocks(sounding));
             for (const auto& l : bas_K_Sinsen_toOudan::mergeSoundings(sections, sounding))
                 summary += ";" + l;
             return summary;
         }},
        // The observation file as the sounding calculation walks it, block by block.
        {kSoundingDataFile,
         text::toCp932("       ※※  深浅測量 観測データ作成  ※※     [ K_SinsenData.dat ]\r\n作業名 ： 作業\r\n"
                       "河川名 ： 一級河川\r\nLeE,--------------------------------------------------------\r\n"
                       "Le1, No.1      ,2026/04/01,AT-G2     ,          ,山田      ,\r\n"
                       "Le2, 晴        ,軟風      ,          ,          ,          ,\r\n"
                       "Le2, 左岸水際杭,     4.000,     9.300,          ,          ,\r\n"
                       "Le2, 右岸水際杭,    20.000,     9.350,          ,          ,\r\nLe3,\r\n"
                       "Le4, L1WP      ,     0.000,     1.200,          ,          ,\r\n"
                       "LeL, W         ,     6.000,          ,    -1.800, 16       ,\r\n"
                       "LeE,--------------------------------------------------------\r\n"
                       "End,,,,,,,,*** DATA END ***\r\n"),
         [f] {
             SoundingDataReader data(f);
             std::string summary = data.riverName();
             while (const auto b = data.next()) {
                 summary += ";" + b->station + "/" + b->date + "/" + text::writeNumber(b->rightDistance);
                 for (const auto& r : b->rows)
                     summary += "," + r.label + "/" + text::writeNumber(r.distance) + "/" +
                                text::writeNumber(r.foreSight) + "/" + std::to_string(r.code);
             }
             return summary;
         }},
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
         }},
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
         }},
    };
    for (const auto& reader : readers)
        expectTextReaderSound(f / reader.file, reader.good, reader.read, reader.refuseNonFinite);

    KDataRecord station;
    station.StationName = "No.0";
    station.LowestBed = 6.35;
    station.SurveyDate = "2026.04.01";
    for (const auto& c : hostileCases(encodeKDataRecord(station) + encodeKDataRecord(station))) {
        SCOPED_TRACE(c.name);
        expectReadsOrRaises(f / kStationRecordFile, c, [f] {
            KDataFile records(f);
            return std::to_string(records.count()) + (records.count() ? records.get(1).StationName : "");
        });
    }
    // Byte 10 is the thalweg distance of the first record.
    expectRecordReaderSound(f / kStationRecordFile, encodeKDataRecord(station) + encodeKDataRecord(station),
                            kKDataRecordLength, 10, [f] {
                                KDataFile records(f);
                                return std::to_string(records.count()) + (records.count() ? records.get(1).StationName : "");
                            });

    for (const auto& c : hostileCases(axialineRecords())) {
        SCOPED_TRACE(c.name);
        expectReadsOrRaises(f / kAxialineResultFile, c, [f] {
            readAxialinePoints(f.string() + "/");
            readAxialineRecords(f.string() + "/");
            return std::string();
        });
    }
}

TEST(SectionHostileInputTest, LongitudinalReadersReadOrRaiseOnDamagedFiles)
{
    TempFolder source, folder;
    const std::filesystem::path s = source.path(), f = folder.path();
    IndiprofileData data;
    data.workName = "作業";
    data.routes = {testing::closingRoute()};
    writeIndiprofileData(s, data);
    testing::writeKnown(s);
    testing::directRoute().write(s);
    const std::string results = text::toCp932("作業\r\n" + kekkaSavRow("測点0", 0.0, 10.35, 10.503) + "\r\n" +
                                              kekkaSavRow("No.1", 20.0, 11.2, std::nullopt) + "\r\n");
    const std::string jyudan =
        text::toCp932("路線名 ： R1\r\nNo.0           ,       0.000,      10.35,     10.503,CO\r\n,,,,\r\n路線名 ： R2\r\n");
    struct Reader {
        const char* file;
        std::string good;
        std::function<std::string()> read;
        bool refuseNonFinite = false;   // a reader whose numbers reach a book or a drawing
    };
    const std::vector<Reader> readers = {
        {kIndiprofileDataFile, zv::testing_support::fileBytes(s / kIndiprofileDataFile),
         [f] {
             const auto d = readIndiprofileDataStrict(f);
             std::string summary = d.workName;
             for (const auto& r : d.routes) {
                 summary += ";" + r.name + ":" + std::to_string(r.rows.size());
                 for (const auto& o : r.rows)
                     summary += "," + o.target + "/" + text::writeNumber(o.targetHeight);
             }
             return summary;
         },
         true},
        {kKnownPointFile, zv::testing_support::fileBytes(s / kKnownPointFile),
         [f] {
             std::string summary;
             for (const auto& p : readKnownPoints(f))
                 summary += p.name + "=" + text::writeNumber(p.height) + ";";
             return summary;
         }},
        {kRoadprofileDataFile, zv::testing_support::fileBytes(s / kRoadprofileDataFile),
         [f] {
             const auto d = readRoadprofileDataStrict(f);
             std::string summary = d.workName + ";" + d.routeName;
             for (const auto& b : d.blocks)
                 for (const auto& r : b.runs) {
                     summary += ";" + std::to_string(r.flag);
                     for (const auto& row : r.rows)
                         summary += "," + row.station + "/" + text::writeNumber(row.fore);
                 }
             return summary;
         }},
        {kRoadprofileKekkaFile, results,
         [f] {
             const auto r = readProfileResults(f, kRoadprofileKekkaFile);
             std::string summary = r ? r->head : "none";
             for (const auto& row : r ? r->rows : std::vector<ProfileResultRow>{})
                 summary += ";" + row.name + "/" + text::writeNumber(row.added) + "/" + text::writeNumber(row.ground) +
                            "/" + text::writeNumber(row.pile);
             return summary;
         },
         true},
        {kIndiprofileKekkaFile, results,
         [f] {
             const auto r = readProfileResults(f, kIndiprofileKekkaFile);
             std::string summary = r ? r->head : "none";
             for (const auto& row : r ? r->rows : std::vector<ProfileResultRow>{})
                 summary += ";" + row.name + "/" + text::writeNumber(row.pile);
             return summary;
         }},
        {kJyudanKekkaFile, jyudan,
         [f] {
             std::string summary;
             for (const auto& l : readJyudanKekka(f))
                 summary += (l.heading ? "H" : "R") + l.name + "/" + text::writeNumber(l.added) + ";";
             return summary;
         }},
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
         true},
    };
    for (const auto& reader : readers)
        expectTextReaderSound(f / reader.file, reader.good, reader.read, reader.refuseNonFinite);
}

}  // namespace
}  // namespace zv::section
