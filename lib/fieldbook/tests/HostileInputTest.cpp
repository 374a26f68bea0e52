// The radial observation result files against damaged files: the reader reads what is
// there or raises RuntimeError, and never crashes, hangs or writes.
#include <gtest/gtest.h>

#include <string>

#include "HostileFiles.h"
#include "TempFolder.h"
#include "fieldbook/RadialobsResults.h"
#include "text/Cp932.h"

namespace zv::fieldbook {
namespace {

using zv::testing_support::expectReadsOrRaises;
using zv::testing_support::hostileCases;
using zv::testing_support::TempFolder;

TEST(FieldbookHostileInputTest, ResultAndStationReadersReadOrRaiseOnDamagedFiles)
{
    TempFolder folder;
    const std::string siteFolder = folder.path().string() + "/";
    const std::string good = text::toCp932("\"Ｐ１\",100.5,-20.25,8888.888\r\n\"T2\",1,2,3\r\n");
    for (const char* name : {kRadialobsResultFile, kRadialobsStationFile}) {
        for (const auto& c : hostileCases(good)) {
            SCOPED_TRACE(std::string(name) + " / " + c.name);
            expectReadsOrRaises(folder / name, c, [&] {
                readRadialobsResults(siteFolder);
                readRadialobsStations(siteFolder);
            });
        }
    }
}

}  // namespace
}  // namespace zv::fieldbook
