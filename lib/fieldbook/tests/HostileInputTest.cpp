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

}  // namespace
}  // namespace zv::fieldbook
