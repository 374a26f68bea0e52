// The route files (centreline data and results, settings, stake points, curve band,
// cross-section observations and results, longitudinal data and results) against damaged
// files: each reader reads what is there or raises RuntimeError, and never crashes,
// hangs or writes.
#include "HostileFiles.h"
#include "LongitudinalSurveys.h"
#include "route/AxialineDataFile.h"
#include "route/AxialineResults.h"
#include "route/AxialineSettingsFile.h"
#include "route/AxialineStakeBlock.h"
#include "route/bas_RoadsectionDataFile.h"
#include "route/CurveBandFile.h"
#include "route/ProfileFiles.h"
#include "route/RoadsectionResults.h"
#include "route/SectionObservationFile.h"
#include "route/StakecoordsFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/BinaryRecord.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::route {
namespace {

using zv::testing_support::expectReadsOrRaisesOnEveryCase;
using zv::testing_support::expectTextReaderSound;
using zv::testing_support::expectTextReadersSound;
using zv::testing_support::TempFolder;
using zv::testing_support::TextReaderRow;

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

TEST(RouteHostileInputTest, EveryReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    site::resetState();
    site::gs().GenbaFolder = folder.path().string() + "/";
    const std::filesystem::path f = folder.path();
    const std::vector<TextReaderRow> readers = {
        {"RivsectionData_T.dat",
         text::toCp932("       ※※  河川横断データ作成  ※※       [ RivsectionData_T.dat ]\r\n作業名 ： 作業\r\n"
                       "河川名 ： 一級河川\r\nTrE,-----\r\nLeE,-----\r\nEnd,,,,,,,,*** DATA END ***\r\n"),
         [f] {
             const auto h = bas_RoadsectionDataFile::readHandHeader(f / "RivsectionData_T.dat");
             return h.workName + ";" + h.routeName;
         },
         false, true},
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
         },
         false, true},
        {kAxialineDataFile,
         text::toCp932("banner\r\n路線名 ： 試験\r\n    0,\r\n    2,    2.000000,    0.000000,  7,終点 ,  ,  ,  ,\r\n"
                       "    3, 手入力の注記\r\n    5,     R2         R1        追加距離      L1         L2\r\n"
                       "    6,          ,    -3.000,     25.5000,     4.500,          ,\r\n"
                       "    7,          ,          ,  -9999.0000,          ,          ,\r\n    8,,,** DATA END **,\r\n"),
         [f] {
             std::string summary;
             for (double td : readAxialineStakeChainages(f.string() + "/")) summary += text::writeNumber(td) + ";";
             return summary;
         },
         false, true},
        {kAxialineDataFile,
         text::toCp932("banner\r\n路線名 ： 試験\r\n    0,\r\n    1, プラス杭及び幅杭データ\r\n"
                       "    2,     L2         L1        追加距離      R1         R2\r\n"
                       "    3,          ,    -3.000,     25.5000,     4.500,          ,\r\n"),
         [f] {
             const auto part = readAxialineCentrelinePart(f.string() + "/");
             return part ? std::to_string(part->lines.size()) + ";" + std::to_string(part->nextNo) + ";" + part->routeName
                         : std::string("none");
         },
         // The centreline part is the text before the stake header, kept and written back
         // as it stands (a line more is a line of it); a file cut before the header holds
         // no stake part, which the stake window refuses with its own box.
         false, true, "", {"one extra line after the first", "cut at 60 % inside a row"}},
        {"Stakecoords.sim", stakecoordsBytes(),
         [f] {
             std::string summary;
             for (const auto& p : readStakePoints(f.string() + "/"))
                 summary += p.number + "/" + p.name + "/" + text::writeNumber(p.X) + "/" + text::writeNumber(p.Y) + "/" +
                            text::writeNumber(p.H) + ";";
             return summary;
         },
         true, true, "A99"},
        {kAxialineSettingsFile, "100,20,1,STA,1,\r\n",
         [f] {
             const auto r = readAxialineSettings(f);
             return text::writeNumber(r.stationPitch) + ";" + text::writeNumber(r.calcPitch) + ";" +
                    std::to_string(r.calcRange) + ";" + r.stationPrefix + ";" + std::to_string(r.firstPage);
         },
         false, true},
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
         },
         // A copy of an entry is an entry of the band: read as it stands.
         false, true, "", {"one extra line after the first"}},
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
         },
         // The damaged row is the station line, whose pile head the layout may leave blank
         // after its comma (the spot sections write it so): a blank pile head is the
         // layout's own reading of that line. A run that stopped keeps its stations without
         // the end line, so a file without it reads as such a run's, said by `ended`.
         false, true, "", {"row cut before its last number", "cut before its end marker"}},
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
             // The records as the calculations take them: the header lines are free text.
             for (const auto& l : o ? o->lines : std::vector<ObservationLine>{}) {
                 if (l.lineNo <= 3 || l.kind.size() != 3)
                     continue;
                 summary += ";" + l.kind + (isObservationSeparator(l.text) ? "-" : "");
                 for (size_t i = 0; i < l.items.size(); ++i)
                     summary += "," + ((l.kind == "Tr4" || l.kind == "TrL") && i >= 1 && i <= 3 ? text::writeNumber(o->number(l, i))
                                                                                  : l.item(i));
             }
             return summary;
         },
         false, true, "End"},
    };
    expectTextReadersSound(f, readers);

    // The centreline results are fixed binary records, not text rows: the row damage does
    // not apply.
    expectReadsOrRaisesOnEveryCase(f / kAxialineResultFile, axialineRecords(), [f] {
        readAxialinePoints(f.string() + "/");
        readAxialineRecords(f.string() + "/");
        return std::string();
    });
}

// Result files the calculations always write with their head line are refused, naming the
// file, when they are empty: an empty file is no result, not a result without points.
TEST(RouteHostileInputTest, EmptyResultFilesSaySoNamingTheFile)
{
    TempFolder folder;
    const std::filesystem::path f = folder.path();
    const struct {
        const char* file;
        std::function<void()> read;
    } cases[] = {
        {"Stakecoords.sim", [f] { readStakePoints(f.string() + "/"); }},
        {kRoadprofileKekkaFile, [f] { readProfileResults(f, kRoadprofileKekkaFile); }},
        {kRoadprofileDataFile, [f] { readRoadprofileDataStrict(f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        zv::testing_support::putBytes(f / c.file, "");
        try {
            c.read();
            ADD_FAILURE() << "an empty file read without a word";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.description(), std::string(c.file) + " にデータがありません。");
        }
    }
}

// A station line ended by the comma before its pile head holds the four fields the layout
// asks for, the last one blank: it reads with a blank pile head, and its points follow.
TEST(RouteHostileInputTest, AStationLineEndedBeforeItsPileHeadReadsTheHeadAsBlank)
{
    TempFolder folder;
    const std::filesystem::path f = folder.path();
    zv::testing_support::putBytes(f / kRoadsectionKekkaFile,
                                  text::toCp932("県道１号\r\nNO.1         ,    20.000,     24.85,\r\n"
                                                "      -19.922,    23.182,          ,COAS      ,\r\n"
                                                "             ,          ,          ,          ,\r\n,,,,,,,,,** END **\r\n"));
    const auto r = readRoadsectionResults(f);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->stations.size(), 1u);
    const RoadsectionStation& s = r->stations[0];
    EXPECT_EQ(s.name, "NO.1");
    EXPECT_DOUBLE_EQ(s.pileHead, 0);
    EXPECT_DOUBLE_EQ(s.ground, 24.85);
    ASSERT_EQ(s.points.size(), 1u);
    EXPECT_DOUBLE_EQ(s.points[0].offset, -19.922);
    EXPECT_EQ(s.points[0].code, "COAS");
    EXPECT_TRUE(r->ended);
}

// A station name or a point code longer than any field (a line of another file pasted
// in) is refused naming its line, never carried on into the drawings.
TEST(RouteHostileInputTest, AnOverlongNameOrCodeInTheSectionResultsIsRefusedNamingTheLine)
{
    TempFolder folder;
    const std::filesystem::path f = folder.path();
    const std::string longText(1001, 'A');
    const struct {
        std::string station, point;
        size_t line;
        const char* reason;   // all the refusal says after its line
    } cases[] = {
        {longText + ",    20.000,     24.85,    25.000,", "      -19.922,    23.182,          ,COAS      ,",
         2, "（1 番目の項目が長すぎます）"},
        {"NO.1         ,    20.000,     24.85,    25.000,", "      -19.922,    23.182,          ," + longText + ",",
         3, "（4 番目の項目が長すぎます）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        zv::testing_support::putBytes(f / kRoadsectionKekkaFile,
                                      text::toCp932("県道１号\r\n" + c.station + "\r\n" + c.point +
                                                    "\r\n             ,          ,          ,          ,\r\n,,,,,,,,,** END **\r\n"));
        EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readRoadsectionResults(f); }, kRoadsectionKekkaFile, c.line, ""),
                  c.reason);
    }
}

// A packed angle the angle conversion cannot hold (40 000°: its degrees are a 16-bit
// integer) is refused naming the file and the line, never left to raise the bare overflow
// in the calculation; a sound angle reads as written. One row per angle item of a reader:
// the indirect profile observations, and the cross-section observations as the route and
// river section calculations take a shot's vertical angle and an off-line shot's
// horizontal angle from them.
TEST(RouteHostileInputTest, PackedAnglesBeyondTheConversionAreRefusedNamingFileAndLine)
{
    TempFolder folder;
    const auto indiprofile = [](const std::string& horizontal, const std::string& zenith) {
        return std::vector<std::string>{
            kIndiprofileBanner, "作業名 ： W", "    0,,,,,,,,,", "    1, R1        , 2026/12/01   ,TS-1      ,          ,測量太郎  ,",
            "    2, 晴        ,              ,          ,          ,          ,",
            "    3, 器械点    , 視準点       ,  追加距離,    水平角,    鉛直角,    目標高,    斜距離,杭高or記号,",
            "    4, T1        , BM1          ,          ," + horizontal + ",   90.0000,     1.000,    50.000,          ,",
            "    5,           , No.0         ,     0.000,    0.0000," + zenith + ",     0.500,    50.000, 0.150    ,",
            "    6,           ,              ,          ,          ,          ,          ,          ,          ,",
            std::string("    7") + kIndiprofileEndTail};
    };
    // A hand-typed route file whose left shot has the vertical angle `vertical`.
    const auto handSection = [](const std::string& vertical) {
        std::vector<std::string> lines = bas_RoadsectionDataFile::handHeaderLines(1, "W", "県道１号");
        bas_RoadsectionDataFile::HandConditions c;
        c.station = "NO.1";
        lines.push_back(bas_RoadsectionDataFile::handTr1("Tr1", c));
        lines.push_back(bas_RoadsectionDataFile::handTr2(c));
        lines.emplace_back("Tr3,");
        lines.push_back(bas_RoadsectionDataFile::handTr4("C", "1.500", ""));
        const std::string cells[5] = {"1", "1.500", vertical, "5.000", ""};
        lines.push_back(bas_RoadsectionDataFile::handRow("TrL", cells));
        lines.push_back(bas_RoadsectionDataFile::separator("LeE", 59));
        lines.emplace_back(bas_RoadsectionDataFile::kEndLine);
        return lines;
    };
    // A converted river file with one shot from an off-line point, its horizontal angle
    // `horizontal` in the last field.
    const auto offLineShot = [](const std::string& horizontal) {
        bas_RoadsectionDataFile::SectionFileWriter w(2);
        w.WriteHeaderLines("W", "一級河川");
        fieldbook::SectionFieldValues v;
        v.station = "No.1";
        w.WriteStationHeader(v);
        fieldbook::SectionShot shot;
        shot.instrumentPoint = "*1";
        shot.instrumentHeight = 1.5;
        shot.targetName = "a";
        shot.targetHeight = 1.5;
        shot.horizontalText = horizontal;
        shot.verticalText = "90.0000";
        shot.distanceText = "10.000";
        w.WriteShot(shot);
        w.WriteEnd();
        return w.lines;
    };
    // The angle of item `item` of the first `tag` line of a cross-section file, read as the
    // section calculations read it, and that line's number.
    const auto sectionAngle = [&folder](const char* name, const char* tag, size_t item) {
        const auto f = readObservationFile(folder.path(), name);
        EXPECT_TRUE(f);
        for (const ObservationLine& l : f->lines)
            if (l.kind == tag)
                return f->packedAngle(l, item, item == 5 ? text::Val(l.item(item)) : f->number(l, item));
        ADD_FAILURE() << "no " << tag << " line";
        return 0.0;
    };
    const auto lineOf = [](const std::vector<std::string>& lines, const char* tag) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].starts_with(tag))
                return i + 1;
        return size_t{0};
    };
    const struct Reader {
        const char* what;
        const char* file;
        std::function<std::vector<std::string>(const std::string&)> lines;   // the file with this angle
        const char* tag;                                                    // a cross-section line's tag
        size_t line;                                                        // of an indirect profile angle
        std::function<double()> read;
    } readers[] = {
        {"indirect profile horizontal angle", kIndiprofileDataFile,
         [&](const std::string& a) { return indiprofile(a, "   90.0000"); }, nullptr, 7,
         [&] { return readIndiprofileDataStrict(folder.path()).routes.at(0).rows.at(0).horizontal; }},
        {"indirect profile zenith angle", kIndiprofileDataFile,
         [&](const std::string& a) { return indiprofile("  180.0000", a); }, nullptr, 8,
         [&] { return readIndiprofileDataStrict(folder.path()).routes.at(0).rows.at(1).zenith; }},
        {"hand-typed section vertical angle", bas_RoadsectionDataFile::kRouteHandFile, handSection, "TrL", 0,
         [&] { return sectionAngle(bas_RoadsectionDataFile::kRouteHandFile, "TrL", 2); }},
        {"converted off-line shot horizontal angle", bas_RoadsectionDataFile::kRiverFile, offLineShot, "TrS", 0,
         [&] { return sectionAngle(bas_RoadsectionDataFile::kRiverFile, "TrS", 5); }},
    };
    for (const Reader& r : readers) {
        for (const char* angle : {"  359.5959", "   90.0001", "40000.0000", "-40000.000", "32768"}) {
            const std::vector<std::string> lines = r.lines(angle);
            const size_t line = r.tag ? lineOf(lines, r.tag) : r.line;
            SCOPED_TRACE(std::string(r.what) + ": " + angle + " / line " + std::to_string(line));
            std::string bytes;
            for (const auto& l : lines)
                bytes += l + "\r\n";
            zv::testing_support::putBytes(folder.path() / r.file, text::toCp932(bytes));
            if (std::fabs(std::stod(angle)) < 360) {
                EXPECT_EQ(r.read(), std::stod(angle));
                continue;
            }
            testing_support::expectRefusedNamingLine(r.read, r.file, line, "が角度の範囲を超えています");
        }
    }
}

// A line added above the route name of the levelling data, or the route-name line lost,
// is refused at the third line by the head reader the calculation dialog opens with as by
// the calculation's reader, so that no other line is shown or computed as the route.
TEST(RouteHostileInputTest, LevellingDataHeadWithoutItsRouteLineIsRefusedByBothReaders)
{
    TempFolder folder;
    testing::directRoute().write(folder.path());
    const std::vector<std::string> sound = text::readLines(folder.path() / kRoadprofileDataFile);
    EXPECT_EQ(readDataHead(folder.path() / kRoadprofileDataFile, true).routeName, "県道１号");
    std::vector<std::string> added = sound, lost = sound;
    added.insert(added.begin() + 2, "メモ：再測");
    lost.erase(lost.begin() + 2);
    for (const auto& lines : {added, lost}) {
        text::atomicWriteLines(folder.path() / kRoadprofileDataFile, lines);
        const std::function<void()> readers[] = {
            [&] { readDataHead(folder.path() / kRoadprofileDataFile, true); },
            [&] { readRoadprofileDataStrict(folder.path()); },
        };
        for (const auto& read : readers) {
            EXPECT_EQ(testing_support::expectRefusedNamingLine(read, kRoadprofileDataFile, 3, ""),
                      "（路線名の行のはずです）");
        }
    }
}

TEST(RouteHostileInputTest, LongitudinalReadersReadOrRaiseOnDamagedFiles)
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
    const std::vector<TextReaderRow> readers = {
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
         true, true},
        {kKnownPointFile, zv::testing_support::fileBytes(s / kKnownPointFile),
         [f] {
             std::string summary;
             for (const auto& p : readKnownPoints(f))
                 summary += p.name + "=" + text::writeNumber(p.height) + ";";
             return summary;
         },
         // The 60 % mark falls in the header's "    0," line, and the cut after its comma
         // leaves the whole header: a file of no points, as the window writes one.
         false, true, "", {"cut at 60 % inside a row"}},
        {kRoadprofileDataFile, zv::testing_support::fileBytes(s / kRoadprofileDataFile),
         [f] {
             const auto d = readRoadprofileDataStrict(f);
             std::string summary = d.workName + ";" + d.routeName;
             for (const auto& b : d.blocks)
                 for (const auto& r : b.runs) {
                     summary += ";" + std::to_string(r.flag);
                     for (const auto& row : r.rows)
                         summary += "," + row.station + "/" + text::writeNumber(row.distance) + "/" +
                                    text::writeNumber(row.back) + "/" + text::writeNumber(row.fore);
                 }
             return summary;
         },
         false, true},
        {kRoadprofileKekkaFile, results,
         [f] {
             const auto r = readProfileResults(f, kRoadprofileKekkaFile);
             std::string summary = r ? r->head : "none";
             for (const auto& row : r ? r->rows : std::vector<ProfileResultRow>{})
                 summary += ";" + row.name + "/" + text::writeNumber(row.added) + "/" + text::writeNumber(row.ground) +
                            "/" + text::writeNumber(row.pile);
             return summary;
         },
         // A copy of a result row is a row of the list, which carries no count.
         true, true, "", {"one extra line after the first"}},
        {kIndiprofileKekkaFile, results,
         [f] {
             const auto r = readProfileResults(f, kIndiprofileKekkaFile);
             std::string summary = r ? r->head : "none";
             for (const auto& row : r ? r->rows : std::vector<ProfileResultRow>{})
                 summary += ";" + row.name + "/" + text::writeNumber(row.pile);
             return summary;
         },
         // A copy of a result row is a row of the list, which carries no count.
         false, true, "", {"one extra line after the first"}},
        {kJyudanKekkaFile, jyudan,
         [f] {
             std::string summary;
             for (const auto& l : readJyudanKekka(f))
                 summary += (l.heading ? "H" : "R") + l.name + "/" + text::writeNumber(l.added) + ";";
             return summary;
         },
         // A copy of a station row is a row of the table, which carries no count.
         false, true, "", {"one extra line after the first"}},
    };
    expectTextReadersSound(f, readers);
}

// The cross-section field-book conversion over a damaged book: it converts the book or
// stops with its data-error box, never with anything else. It writes the observation
// file, so it runs in a site of its own, the book linked to the table's file.
TEST(RouteHostileInputTest, SectionFieldBookConversionReadsOrStopsOnDamagedBooks)
{
    TempFolder folder;
    TempFolder site;
    const auto book = folder.path() / "Zv_KOdnData.dat";
    std::filesystem::create_symlink(book, site.path() / "Zv_KOdnData.dat");
    const std::string good = text::toCp932(
        "B,No.1,GF-300,1,OBS,2026/04/01,\r\nC,1,2,12.5,1013,10,1,\r\nD,K1,0.150,1.500,\r\nE,\r\n"
        "F,A1,CO,1.600,,45.0000,90.0000,12.345,\r\nF,A2,,1.600,,200.0000,90.0000,5.0,\r\n");
    const auto convert = [&] {
        const std::string converted = bas_RoadsectionDataFile::convertedFileName(2);
        std::filesystem::remove(site.path() / converted);
        const auto result = bas_RoadsectionDataFile::ConvertFieldBook(site.path(), 2, "標準ﾌｫｰﾏｯﾄ(APA)", "試験", "川");
        std::string s = std::to_string(result.ok) + ";" + result.errorMessage;
        if (std::filesystem::exists(site.path() / converted))
            s += ";" + text::readBytes(site.path() / converted);
        return s;
    };
    // The good book converts: the damage is tried against a conversion that ran.
    EXPECT_TRUE(testing_support::expectReadsOrRaises(book, {"unchanged", good}, convert).summary.starts_with("1;"));
    expectTextReaderSound(book, good, convert);
}

// The entry window cuts the data file at its end line before it adds to it: a damaged file is cut
// as it reads or refused, whatever its line ends.
TEST(RouteHostileInputTest, SectionHandFileEndLineCutReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    TempFolder site;
    const auto file = folder.path() / "RivsectionData_T.dat";
    // The cut replaces the file it cut: it runs in a site of its own on a link to the
    // table's file, and the account is the file it left there.
    const std::string good = testing_support::crlf({
        "       ※※  河川横断データ作成  ※※       [ RivsectionData_T.dat ]",
        "作業名 ： 作業",
        "河川名 ： 一級河川",
        "TrE,-----",
        "Tr1, No.1         ,2026/04/01,          ,          ,          ,",
        "LeE,-----",
        "End,,,,,,,,*** DATA END ***"});
    testing_support::expectRewriteInPlaceSound(file, site.path(), good, [&] {
        bas_RoadsectionDataFile::CutAtEndLine(site.path() / "RivsectionData_T.dat");
    });
}

}  // namespace
}  // namespace zv::route
