// The readers of this library against damaged files: each reads what is there or
// raises RuntimeError, and never crashes, hangs or writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostileFiles.h"
#include "ReaderFixtures.h"
#include "TempFolder.h"
#include "fieldbook/RadialobsData.h"
#include "fieldbook/FieldBookReaders.h"
#include "fieldbook/RadialFieldBook.h"
#include "fieldbook/RadialobsResults.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

namespace zv::fieldbook {
namespace {

using zv::testing_support::expectTextReaderSound;
using zv::testing_support::TempFolder;

TEST(FieldbookHostileInputTest, ResultAndStationReadersReadOrRaiseOnDamagedFiles)
{
    TempFolder folder;
    const std::string siteFolder = folder.path().string() + "/";
    const std::string good = text::toCp932("\"Ｐ１\",100.5,-20.25,8888.888\r\n\"T2\",1,2,3\r\n");
    auto summary = [](const std::vector<RadialPoint>& points) {
        std::string s;
        for (const auto& p : points)
            s += p.name + "/" + text::writeNumber(p.X) + "/" + text::writeNumber(p.Y) + "/" + text::writeNumber(p.H) + ";";
        return s;
    };
    expectTextReaderSound(folder / kRadialobsResultFile, good, [&] { return summary(readRadialobsResults(siteFolder)); });
    expectTextReaderSound(folder / kRadialobsStationFile, good, [&] { return summary(readRadialobsStations(siteFolder)); });
}

TEST(FieldbookHostileInputTest, ObservationDataReaderReadsOrRaisesOnDamagedFiles)
{
    TempFolder folder;
    std::string good;
    auto lines = radialobsTitleLines("作業", "標　高　点");
    for (const std::string& l : {radialobsStationLine(1, "A", 1.5), radialobsColumnLine(2),
                                 radialobsSightLine(3, "B", "0.0000", "0.0000", "1.500", "100.000", ""),
                                 radialobsSightLine(4, "P", "35.0423", "-1.3000", "1.500", "12.000", "m"),
                                 radialobsEndLine(5)})
        lines.push_back(l);
    for (const auto& l : lines)
        good += text::toCp932(l) + "\r\n";
    expectTextReaderSound(folder / kRadialobsDataFile, good, [&] {
        const auto data = readRadialobsData(folder.path());
        std::string s = data.title + ";";
        for (const auto& st : data.stations) {
            s += st.name + "/" + text::writeNumber(st.i) + "/" + st.backsight.name + ":";
            for (const auto& p : st.sights)
                s += p.name + "/" + text::writeNumber(p.h) + "/" + text::writeNumber(p.S) + ",";
        }
        return s;
    });
}

TEST(FieldbookHostileInputTest, RawFieldBookReadersReadOrRaiseOnDamagedFiles)
{
    using namespace testing;
    TempFolder folder;
    auto withLines = [](std::vector<std::string> a, const std::vector<std::string>& b, const std::string& last) {
        a.insert(a.end(), b.begin(), b.end());
        a.push_back(last);
        return lines(a);
    };
    auto sd = sdSetOne();
    for (auto& r : sdSetTwo())
        sd.push_back(r);
    sd.push_back("D10SC,x,3,x,0,x");
    const struct {
        const char* model;
        const char* file;
        std::string good;
    } readers[] = {
        {"標準ﾌｫｰﾏｯﾄ(APA)", "Zv_TrvData.dat", apaOneSet()},
        {"ﾄﾌﾟｺﾝ GTS-700", "Fc_TrvData.dat", lines(topconStation())},
        {"ｿｷｱ SDR7(SDR3P)", "Sk_TrvData.dat", withLines(sdrHeader(), sdrSetOne(), "D1")},
        {"ｿｷｱ POWER SET(SD_format)", "Sd_TrvData.dat", withLines(sdHeader(), sd, "E10SC,x")},
        {"ｼﾞｵｼﾞﾒｰﾀｰ 600", "Gd_TrvData.dat", withLines(gdHeader(), gdSetOne(), "2=S2")},
    };
    for (const auto& r : readers) {
        SCOPED_TRACE(r.model);
        const auto file = folder / r.file;
        expectTextReaderSound(file, text::toCp932(r.good), [&] {
            std::string summary;
            const bool open = readRawFile(r.model, file, [&](StationObservations& st) {
                summary += st.StationName + "/" + std::to_string(st.DirectionCount) + "/" +
                           text::writeNumber(st.HzR[1][2]) + "/" + text::writeNumber(st.DistR[1][1]) + ";";
            });
            return summary + (open ? "open" : "");
        });
    }
}

TEST(FieldbookHostileInputTest, RadialFieldBookReadersReadOrRaiseOnDamagedFiles)
{
    using testing::at;
    using testing::lines;
    TempFolder folder;
    const std::string sdrSight = at(at(at(at("D27", 6, "  1"), 12, "P1      "), 37, " 10.0000"), 59, " 123.456");
    const struct {
        const char* model;
        const char* file;
        std::string good;
    } readers[] = {
        {"標準ﾌｫｰﾏｯﾄ(APA)", "Zv_RadialobsData.dat",
         lines({"B,x,GF-300,1,OBS,2026.04.01,", "D,S1,,1.500,0,x,09:00,10:00,", "E,0,",
                "F,P1,,1.6,x,0.0000,90.3000,123.456,123.458,", "F,P2,,1.6,x,45.3020,85.0000,20.1,0,", "Z,"})},
        {"ﾄﾌﾟｺﾝ GTS-700", "Fc_RadialobsData.dat",
         lines({"!*`S1", "!,`1.5", "t'09:00", "!.`P1", " ?  00123456 0903000 0453020", "tv10:00", "t (", "t'11:00", "x",
                "x", "r `P2", "z 0100000", "z00900000", "z@00010000", "y@00010002", " ", "t'11:30"})},
        {"ｿｷｱ SDR7(SDR3P)", "Sk_RadialobsData.dat",
         lines({at(at("K01", 12, "S1      "), 26, "   1.500"), sdrSight, "D00"})},
        {"ｿｷｱ POWER SET(SD_format)", "Sd_RadialobsData.dat",
         lines({"C00TP,S1,b,c,d,1.500,f", "E00TP,S1,P1,x,0.0000,90.3000,123.456,1.600,m1,x",
                "E01TP,S1,P1,123.460,123.462,1.650,m1,x", "D00TP,x"})},
        {"ｼﾞｵｼﾞﾒｰﾀｰ 600", "Gd_RadialobsData.dat",
         lines({"2=S1", "3=1.5", "52=9.00", "52=9.30", "5=P1", "92=R1001", "7=10.0000", "8=90.3000", "9=12.345", "93=",
                "2=S2"})},
    };
    for (const auto& r : readers) {
        SCOPED_TRACE(r.model);
        const auto file = folder / r.file;
        expectTextReaderSound(file, text::toCp932(r.good), [&] {
            std::string summary;
            readRadialRawFile(r.model, file, [&](RadialFieldStation& st) {
                summary += st.station + "/" + std::to_string(st.n) + "/";
                for (int i = 1; i <= st.n; ++i)
                    summary += st.sight(i).name + ":" + text::writeNumber(st.sight(i).horizontal) + ":" +
                               text::writeNumber(st.sight(i).distance1) + ",";
                summary += ";";
            });
            return summary;
        });
    }
}

}  // namespace
}  // namespace zv::fieldbook
