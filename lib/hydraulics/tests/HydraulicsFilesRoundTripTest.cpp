// The data files of the flow and storage programs, read back by their readers: the
// discharge rows of the non-uniform flow, the previous-survey rows of the sedimentation
// volume and the level lists of the storage programs. Names and numbers at the edges of their fields come back as they
// went; a value its field would cut into another is refused naming the station, and the
// file written before stays as it was.
#include "hydraulics/bas_ReservoirvolData.h"
#include "hydraulics/SedimentvolDataFile.h"
#include "hydraulics/VarflowcalcQFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "WriteRefusal.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::hydraulics {
namespace {

using testing_support::TempFolder;

// Names at their 10 columns (half-width, full-width, half-width kana, inner blanks).
const std::vector<std::string> kNames = {"ABCDEFGHIJ", "多摩川第一", "ﾀﾏｶﾞﾜ 1", "No 1  2"};

TEST(HydraulicsFilesRoundTrip, DischargeRowsReadBackTheirEdgeValues)
{
    // Numbers filling their 10 columns at 3 decimals, negative, zero; the roughness at the
    // 3 decimals the file keeps.
    const std::vector<VarflowcalcQFile::Row> rows = {
        {kNames[0], 999999.999, 999999.999, 0.035},
        {kNames[1], -99999.999, 0.001, 0.013},
        {kNames[2], 0, 0, 0},
        {kNames[3], 0.001, 12345.678, 9.999},
    };
    TempFolder site;
    VarflowcalcQFile::Writer(site.path(), "作業Ａ").replace(rows);
    VarflowcalcQFile::Reader in(site.path());
    for (const auto& r : rows) {
        SCOPED_TRACE(r.station);
        const VarflowcalcQFile::Row read = in.next();
        EXPECT_EQ(read.station, text::trimmed(r.station));
        EXPECT_DOUBLE_EQ(read.TD, r.TD);
        EXPECT_DOUBLE_EQ(read.Q, r.Q);
        EXPECT_DOUBLE_EQ(read.n, r.n);
    }
    EXPECT_EQ(in.next().station, "");
}

TEST(HydraulicsFilesRoundTrip, PreviousSurveyRowsReadBackTheirEdgeValues)
{
    // The cells as the grid holds them (2 decimals for heights, 1 for the area), filling
    // their 10 columns, negative, zero and empty.
    const std::vector<SedimentvolCells> rows = {
        {kNames[0], "9999999.99", "-999999.99", "12.50", "99999999.9"},
        {kNames[1], "-9999.00", "0.01", "-0.01", "-9999999.9"},
        {kNames[2], "0", "", "0.00", ""},
        {kNames[3], "1", "2", "3", "4"},
    };
    TempFolder site;
    appendSedimentvolData(site.path(), "作業Ａ", "多摩川", 5.11, rows);
    SedimentvolDataReader in(site.path());
    EXPECT_EQ(in.riverName(), "多摩川");
    EXPECT_DOUBLE_EQ(in.previousYearMonth(), 5.11);
    for (size_t i = 0; i < rows.size(); ++i) {
        const SedimentvolCells& r = rows[i];
        SCOPED_TRACE(r.name);
        const SedimentvolMarker m = in.next(true);
        EXPECT_EQ(m.number, static_cast<int>(i + 1));
        EXPECT_EQ(text::trimmed(m.name), text::trimmed(r.name));
        EXPECT_DOUBLE_EQ(m.reference, text::Val(r.reference));
        EXPECT_DOUBLE_EQ(m.lowestBed, text::Val(r.lowestBed));
        EXPECT_DOUBLE_EQ(m.meanBed, text::Val(r.meanBed));
        EXPECT_DOUBLE_EQ(m.area, text::Val(r.area));
    }
}

// The level lists of the reservoir and the dam sediment storage: levels filling their 10
// columns at 3 decimals, negative and zero.
TEST(HydraulicsFilesRoundTrip, LevelListsReadBackTheirEdgeValues)
{
    const std::vector<double> levels = {999999.999, 12345.678, 0.001, 0, -0.001, -99999.999};
    for (const bas_ReservoirvolData::ListKind& kind : {bas_ReservoirvolData::kReservoirList, bas_ReservoirvolData::kDamList}) {
        SCOPED_TRACE(kind.file);
        TempFolder site;
        bas_ReservoirvolData::WriteLevelData(kind, site.path(), "作業Ａ", levels);
        const bas_ReservoirvolData::LevelData read = bas_ReservoirvolData::ReadLevelData(site / kind.file);
        EXPECT_EQ(read.workName, "作業Ａ");
        ASSERT_EQ(read.rows.size(), levels.size());
        for (size_t i = 0; i < levels.size(); ++i) {
            EXPECT_DOUBLE_EQ(read.rows[i].level, levels[i]);
            EXPECT_EQ(read.rows[i].remark, "");
        }
    }
}

TEST(HydraulicsFilesRoundTrip, AValueItsFieldWouldCutIsRefusedNamingTheStation)
{
    struct Case {
        const char* file;
        std::function<void(const std::filesystem::path&)> write;
        std::string refusal;
    };
    std::vector<Case> cases = {
        {VarflowcalcQFile::kFileName,
         [](const auto& site) { VarflowcalcQFile::Writer(site, "作業").replace({{"No.0", 0, 1, 0.03}, {"No.1", 1000000.125, 1, 0.03}}); },
         "測点「No.1」の追加距離が大きすぎて 10 桁の欄に書けません。"},
        {VarflowcalcQFile::kFileName,
         [](const auto& site) { VarflowcalcQFile::Writer(site, "作業").replace({{"No.1", 0, -100000.125, 0.03}}); },
         "測点「No.1」の流量が大きすぎて 10 桁の欄に書けません。"},
        {VarflowcalcQFile::kFileName,
         [](const auto& site) { VarflowcalcQFile::Writer(site, "作業").addRows({{"No.1", 0, 3e9, 0.03}}); },
         "測点「No.1」の流量が大きすぎて 10 桁の欄に書けません。"},
        {VarflowcalcQFile::kFileName,
         [](const auto& site) { VarflowcalcQFile::Writer(site, "作業").replace({{"No,1", 0, 1, 0.03}}); },
         "測点「No,1」の名前にカンマがあり、書けません。"},
        {kSedimentvolDataFile,
         [](const auto& site) {
             appendSedimentvolData(site, "作業", "多摩川", 5.11, {{"No.0", "1", "1", "1", "1"}, {"No.1", "1", "1", "1", "123456789.5"}});
         },
         "距離標「No.1」（2 番）の断面積が大きすぎて 10 桁の欄に書けません。"},
        {kSedimentvolDataFile,
         [](const auto& site) { appendSedimentvolData(site, "作業", "多摩川", 5.11, {{"No.1", "-1234567.89", "", "", ""}}); },
         "距離標「No.1」（1 番）の基準標高が大きすぎて 10 桁の欄に書けません。"},
    };
    for (const auto* kind : {&bas_ReservoirvolData::kReservoirList, &bas_ReservoirvolData::kDamList})
        cases.push_back({kind->file,
                         [kind](const auto& site) {
                             bas_ReservoirvolData::WriteLevelData(*kind, site, "作業", {100, 1000000.125});
                         },
                         "2 番の水位が大きすぎて 10 桁の欄に書けません。"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        TempFolder site;
        testing_support::putBytes(site / c.file, "before\r\n");
        EXPECT_EQ(testing_support::refusalOf([&] { c.write(site.path()); }), c.refusal);
        EXPECT_EQ(testing_support::fileBytes(site / c.file), "before\r\n");
    }
}

}  // namespace
}  // namespace zv::hydraulics
