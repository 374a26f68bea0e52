// Every reader of a program-folder or site file against damaged files: it reads what
// is there or raises RuntimeError, and never crashes, hangs or writes.
#include "HostileFiles.h"
#include "site/bas_TrvAllList3.h"
#include "site/GenbaKanriFile.h"
#include "site/InstallationSettings.h"
#include "site/ProgramSettings.h"
#include "site/sub_GenbaDir.h"
#include "site/TrvFile.h"
#include "SiteFilesFixture.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::site {
namespace {

using site::testing::SiteFilesTest;
using zv::testing_support::expectReadsOrRaises;
using zv::testing_support::expectTextReaderSound;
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

std::string orNone(const std::optional<std::string>& value) { return value ? "[" + *value + "]" : "none"; }

struct Reader {
    const char* file;
    bool inProgramFolder;
    std::string good;
    std::function<std::string()> read;
    // Read row by row: the row damage is refused naming the file and line.
    bool rowAware = false;
    std::vector<std::string> readsDifferently = {};
};

class HostileInputTest : public SiteFilesTest {
protected:
    std::vector<Reader> textReaders()
    {
        GenbaInfo info;
        info.CreationDate = "2024/01/02";
        info.Trvmax = 4;
        info.AreaNo = 9;
        info.WorkName = "作業";
        info.District = "地区";
        const std::string sites = (root_ / "sites").string();
        // The one-value settings files (a path, the colour, the area) hold a single item on
        // a single line: no row of theirs can be cut, and what follows the line is not read.
        return {
            {"DrivePath.sav", true, text::toCp932("/home/u/現場/\r\n"), [] { return orNone(readDrivePath()); }},
            {"Color.sav", true, "16761024\r\n", [] { return std::to_string(readColor().value_or(-1)); }},
            {"MifesPath.sav", true, "/usr/bin/viewer\r\n", [] { return orNone(readMifesPath()); }},
            {"AcrobatPath.sav", true, "/usr/bin/pdf\r\n", [] { return orNone(readAcrobatPath()); }},
            {"ExcelPath.sav", true, "/usr/bin/calc\r\n", [] { return orNone(readExcelPath()); }},
            {"AutoCADPath.sav", true, "/usr/bin/cad\r\n", [] { return orNone(readAutoCADPath()); }},
            {"Area.sav", true, "9\r\n", [] { return std::to_string(readArea()); }},
            {"S_Wareki.sav", true, crlfLines({"\"令和\"", "2018"}),
             [] {
                 const auto era = readEraFile();
                 return era ? era->Nengou + "/" + std::to_string(era->Nensa) : "none";
             },
             true},
            {"S_Kanrisya.sav", true, crlfLines({"\"測量社\"", "\"山田\""}),
             [] {
                 const auto admin = readAdministratorFile();
                 return admin ? admin->Kaisya + "/" + admin->Kanrisya : "none";
             },
             true},
            {"GeoidPath.sav", true, crlfLines({"/g/a.isg", "/g/b.isg", "", "\"2011\""}),
             [] {
                 const auto g = readGeoidPathFile();
                 return g ? g->GeoidFile1 + "/" + g->GeoidFile2 + "/" + g->GeoidFile3 + "/" + g->GeoidVersion : "none";
             },
             true},
            {"GenbaKanri.sav", false, crlfLines(genbaInfoLines(info)),
             [this] {
                 const GenbaInfo read = readGenbaInfo(siteFolder().string() + "/");
                 return read.CreationDate + "/" + std::to_string(read.Trvmax) + "/" + std::to_string(read.AreaNo) +
                        "/" + read.WorkName + "/" + read.District + "/" + read.PeriodToDay;
             },
             true},
            {"GenbaKanri.sav", false, crlfLines(genbaInfoLines(info)),
             [sites] {
                 const auto scan = sub_GenbaDir::scanSiteRoot(sites);
                 return std::to_string(scan.ok) + "/" + std::to_string(scan.list.SiteCount);
             },
             true},
        };
    }
};

TEST_F(HostileInputTest, EveryTextReaderReadsOrRaisesOnDamagedFiles)
{
    for (const Reader& reader : textReaders()) {
        const auto file = (reader.inProgramFolder ? programFolder() : siteFolder()) / reader.file;
        expectTextReaderSound(file, reader.good, reader.read);
        if (reader.rowAware)
            testing_support::expectRowsRefusedNamingTheLine(file, reader.good, reader.read, {}, reader.readsDifferently);
    }
}

// The point file is fixed binary records, not text rows: the row damage does not apply.
// Of the record damage, a number that is not finite and a file cut short are refused
// (naming the file and the record); garbage and a byte past the header may read, since
// a point record carries no check of its own (the number field of a slot never written
// holds no defined value, and any finite numbers under any code are a point) and
// nothing past the header is ever read.
TEST_F(HostileInputTest, PointFileReadersReadOrRaiseOnDamagedFiles)
{
    gs().Trvmax = 4;
    const std::vector<std::function<std::string()>> readers = {
        [this] {
            TrvFile file(trvFilePath(siteFolder().string() + "/"), 4, false);
            file.lastNo();
            file.read(1);
            file.read(3);
            return std::string();
        },
        [this] {
            TrvFile file(trvFilePath(siteFolder().string() + "/"), 4, false);
            return std::to_string(file.lastNo()) + "/" + std::to_string(file.readRange(1, 3).size());
        },
        [] {
            bas_TrvAllList3::readTrvList();
            return std::string();
        },
    };
    const std::string good = goodPointFile();
    const std::vector<std::string> mayRead = {"one byte over", "binary garbage", "10 MB of garbage",
                                              "garbage of whole records"};
    for (const auto& read : readers) {
        for (const auto& c : hostileCases(good)) {
            SCOPED_TRACE(c.name);
            expectReadsOrRaises(siteFolder() / TrvFileName, c, read);
        }
        // The first record's X: a registered point, which every reader reads.
        for (const auto& c : testing_support::hostileRecordCases(good, TrvRecordLength, 4 + TrvNameBytes)) {
            SCOPED_TRACE("record damage / " + c.name);
            const auto outcome = expectReadsOrRaises(siteFolder() / TrvFileName, c, read);
            if (c.name == "unchanged" || c.name == "largest double") {
                EXPECT_EQ(outcome.error, 0) << outcome.message;
            } else if (std::find(mayRead.begin(), mayRead.end(), c.name) == mayRead.end()) {
                EXPECT_NE(outcome.error, 0) << "read as " << outcome.summary;
            }
            if (c.name.find("NaN") != std::string::npos || c.name.find("Inf") != std::string::npos) {
                EXPECT_EQ(outcome.error, text::err::TypeMismatch);
                EXPECT_NE(outcome.message.find("Trvxyz.sav の 1 番目のレコード"), std::string::npos) << outcome.message;
            }
        }
    }
}

// A site identity file whose first line runs to 10 MB would shift every item into the
// next one (a system number of 5000 that calculations then use): it is refused, naming
// the file and the line, and nothing is written.
TEST_F(HostileInputTest, SiteIdentityFileWithAnOverlongOrBinaryLineIsRefusedByLine)
{
    GenbaInfo info;
    info.CreationDate = "2024/01/02";
    info.Trvmax = 5000;
    info.AreaNo = 9;
    const std::string good = crlfLines(genbaInfoLines(info));
    info.WorkName = "作\x01業";   // line 5
    const std::string withControl = crlfLines(genbaInfoLines(info));
    struct Case {
        const char* what;
        std::string bytes;
        const char* line;
    };
    const Case cases[] = {
        {"first line of 10 MB", std::string(10 << 20, 'A') + "\r\n" + good, "GenbaKanri.sav の 1 行目"},
        {"binary garbage", testing_support::binaryGarbage(), "GenbaKanri.sav の "},
        {"a control character in the work name", withControl, "GenbaKanri.sav の 5 行目"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string description;
        const auto outcome = expectReadsOrRaises(siteFolder() / GenbaKanriFileName, {c.what, c.bytes}, [&] {
            try {
                const auto read = readGenbaInfo(siteFolder().string() + "/");
                return std::to_string(read.Trvmax) + "/" + std::to_string(read.AreaNo);
            } catch (const text::RuntimeError& e) {
                description = e.description();
                throw;
            }
        });
        EXPECT_EQ(outcome.error, text::err::TypeMismatch) << outcome.summary;
        EXPECT_NE(description.find(c.line), std::string::npos) << description;
    }
}

}  // namespace
}  // namespace zv::site
