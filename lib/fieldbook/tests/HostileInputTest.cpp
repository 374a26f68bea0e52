// The radial observation result files against damaged files: the reader reads what is
// there or raises RuntimeError, and never crashes, hangs or writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostileFiles.h"
#include "TempFolder.h"
#include "fieldbook/RadialobsData.h"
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

}  // namespace
}  // namespace zv::fieldbook
