// Every reader of a program-folder or site file against damaged files: it reads what
// is there or raises RuntimeError, and never crashes, hangs or writes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HostileFiles.h"
#include "SiteFilesFixture.h"
#include "site/GenbaKanriFile.h"
#include "site/InstallationSettings.h"
#include "site/ProgramSettings.h"
#include "site/TrvFile.h"
#include "site/bas_KakutiKensaku.h"
#include "site/bas_TrvAllList3.h"
#include "site/sub_GenbaDir.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

namespace zv::site {
namespace {

using testing::SiteFilesTest;
using zv::testing_support::expectReadsOrRaises;
using zv::testing_support::hostileCases;

std::string crlfLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const auto& line : lines)
        bytes += text::toCp932(line) + "\r\n";
    return bytes;
}

std::string goodPointFile()
{
    std::string bytes;
    TrvRecord p{1, "ＢＭ１", 100.5, -200.25, 12.5, 1};
    bytes += encodeTrvRecord(p);
    bytes += encodeTrvRecord(emptyTrvRecord(2));
    bytes += encodeTrvRecord(emptyTrvRecord(3));
    bytes += encodeTrvRecord(emptyTrvRecord(1));   // header: last number 1
    return bytes;
}

struct Reader {
    const char* file;
    bool inProgramFolder;
    std::string good;
    std::function<void()> read;
};

class HostileInputTest : public SiteFilesTest {
protected:
    std::vector<Reader> readers()
    {
        GenbaInfo info;
        info.CreationDate = "2024/01/02";
        info.Trvmax = 4;
        info.AreaNo = 9;
        info.WorkName = "作業";
        const std::string sites = (root_ / "sites").string();
        return {
            {"DrivePath.sav", true, "/home/u/現場/\r\n", [] { readDrivePath(); }},
            {"Color.sav", true, "16761024\r\n", [] { readColor(); }},
            {"MifesPath.sav", true, "/usr/bin/viewer\r\n", [] { readMifesPath(); }},
            {"AcrobatPath.sav", true, "/usr/bin/pdf\r\n", [] { readAcrobatPath(); }},
            {"ExcelPath.sav", true, "/usr/bin/calc\r\n", [] { readExcelPath(); }},
            {"AutoCADPath.sav", true, "/usr/bin/cad\r\n", [] { readAutoCADPath(); }},
            {"Area.sav", true, "9\r\n", [] { readArea(); }},
            {"S_Wareki.sav", true, crlfLines({"\"令和\"", "2018"}), [] { readEraFile(); }},
            {"S_Kanrisya.sav", true, crlfLines({"\"測量社\"", "\"山田\""}), [] { readAdministratorFile(); }},
            {"GeoidPath.sav", true, crlfLines({"/g/a.isg", "/g/b.isg", "", "\"2011\""}),
             [] { readGeoidPathFile(); }},
            {"GenbaKanri.sav", false, crlfLines(genbaInfoLines(info)),
             [this] { readGenbaInfo(siteFolder().string() + "/"); }},
            {"GenbaKanri.sav", false, crlfLines(genbaInfoLines(info)), [sites] { sub_GenbaDir::scanSiteRoot(sites); }},
            {"Trvxyz.sav", false, goodPointFile(),
             [this] {
                 TrvFile file(trvFilePath(siteFolder().string() + "/"), 4, false);
                 file.lastNo();
                 file.read(1);
                 file.read(3);
             }},
            {"Trvxyz.sav", false, goodPointFile(), [] { bas_TrvAllList3::readTrvList(); }},
            {"Parcelmaker.dat", false,
             crlfLines({"\"D00\",1,\"区画\",1,\"田\"", "\"B01\",1,\"P1\",0", "\"D99\",0"}),
             [] { bas_KakutiKensaku::scanParcelFile(); }},
        };
    }
};

TEST_F(HostileInputTest, EveryReaderReadsOrRaisesOnDamagedFiles)
{
    gs().Trvmax = 4;
    for (const Reader& reader : readers()) {
        const auto file = (reader.inProgramFolder ? programFolder() : siteFolder()) / reader.file;
        for (const auto& c : hostileCases(reader.good)) {
            SCOPED_TRACE(std::string(reader.file) + " / " + c.name);
            expectReadsOrRaises(file, c, reader.read);
        }
    }
}

}  // namespace
}  // namespace zv::site
