// The radial observation result files against damaged files: the reader reads what is
// there or raises RuntimeError, and never crashes, hangs or writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostileFiles.h"
#include "TempFolder.h"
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

}  // namespace
}  // namespace zv::fieldbook
