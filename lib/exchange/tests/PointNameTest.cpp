// A point name the CSV and SIMA files would split (a comma, a line break): no import
// brings it into the point file, and no export writes it from a point file another
// program stored it in, since the suite's own import would read it back as another point.
#include "exchange/CsvPointFile.h"
#include "exchange/SimaFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace zv::exchange {
namespace {

using testing_support::TempFolder;

class PointNameTest : public ::testing::Test {
protected:
    void SetUp() override { site::initialiseTrvFile(trvPath(), 20); }
    std::filesystem::path trvPath() const { return folder / "Trvxyz.sav"; }
    std::filesystem::path parcelPath() const { return folder / "Parcelmaker.dat"; }
    // A registered point (code 0).
    static site::TrvRecord point(const std::string& name, double x, double y, double h) { return {0, name, x, y, h, 0}; }
    // Record `no` as another program may have stored it, past the suite's own check.
    void storeAsAnotherProgramDid(int32_t no, const site::TrvRecord& r) const
    {
        std::string bytes = testing_support::fileBytes(trvPath());
        bytes.replace(static_cast<size_t>(no - 1) * site::TrvRecordLength, site::TrvRecordLength, site::encodeTrvRecord(r));
        testing_support::putBytes(trvPath(), bytes);
    }
    TempFolder folder;
};

// A quoted SIMA name holding a comma is refused naming the point before anything is
// written: the points before it are not imported either.
TEST_F(PointNameTest, ASimaNameWithACommaIsRefusedBeforeAnyPointIsWritten)
{
    testing_support::putBytes(folder / "in.sim",
                              text::toCp932("A00,\r\nA01,    1, P1             ,   1,   2,   3,\r\n"
                                            "A01,    5, \"P,5\",   5,   1.5,   2.5,\r\nA99,\r\n"));
    const std::string before = testing_support::fileBytes(trvPath());
    site::TrvFile f(trvPath(), 20);
    SimaImport o;
    o.first = 1;
    o.last = 10;
    o.start = 1;
    o.pointCount = 2;
    try {
        importSima(folder / "in.sim", f, parcelPath(), o);
        ADD_FAILURE() << "the import took the name";
    } catch (const text::RuntimeError& e) {
        EXPECT_THAT(e.description(), ::testing::StartsWith("点番号 2 の点名「P,5」にカンマがあります。"));
    }
    f.flush();
    EXPECT_EQ(testing_support::fileBytes(trvPath()), before);
}

// An old point file holding "P,5": each export refuses naming the point, and the file it
// would have replaced stays as it was.
TEST_F(PointNameTest, TheExportsRefuseANameTheirImportWouldSplit)
{
    {
        site::TrvFile f(trvPath(), 20);
        f.write(1, point("P1", 1, 2, 3));
        f.setLastNo(3);
    }
    for (const char* name : {"P,5", "P\r\n5"}) {
        SCOPED_TRACE(name);
        storeAsAnotherProgramDid(3, point(name, 5, 1.5, 2.5));
        const std::string shown = std::string(name) == "P,5" ? "P,5" : "P??5";
        const std::string message = "点番号 3 の点名「" + shown + "」に";
        testing_support::putBytes(folder / "old.csv", "old\r\n");
        testing_support::putBytes(folder / "old.sim", "old\r\n");
        site::TrvFile f(trvPath(), 20, false);
        try {
            exportCsv(folder / "old.csv", f, 1, 3, true, 3);
            ADD_FAILURE() << "the CSV export wrote it";
        } catch (const text::RuntimeError& e) {
            EXPECT_THAT(e.description(), ::testing::StartsWith(message));
        }
        SimaExport o;
        o.first = 1;
        o.last = 3;
        o.workName = "W";
        try {
            exportSima(folder / "old.sim", f, parcelPath(), o);
            ADD_FAILURE() << "the SIMA export wrote it";
        } catch (const text::RuntimeError& e) {
            EXPECT_THAT(e.description(), ::testing::StartsWith(message));
        }
        EXPECT_EQ(testing_support::fileBytes(folder / "old.csv"), "old\r\n");
        EXPECT_EQ(testing_support::fileBytes(folder / "old.sim"), "old\r\n");
    }
    // Without it both write their points.
    storeAsAnotherProgramDid(3, point("P5", 5, 1.5, 2.5));
    site::TrvFile f(trvPath(), 20, false);
    EXPECT_EQ(exportCsv(folder / "old.csv", f, 1, 3, true, 3), 2);
    SimaExport o;
    o.first = 1;
    o.last = 3;
    EXPECT_EQ(exportSima(folder / "old.sim", f, parcelPath(), o).pointsWritten, 2);
}

}  // namespace
}  // namespace zv::exchange
