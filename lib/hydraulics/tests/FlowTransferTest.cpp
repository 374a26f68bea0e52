// The transfer of computed flow levels, discharges and roughness into the distance-marker
// table, with the old table kept and the table left alone on a stop.
#include "HostileFiles.h"
#include "hydraulics/bas_VarflowcalcKeisan.h"
#include "hydraulics/VarflowcalcTransfer.h"
#include "river/KyorihyoFile.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::hydraulics {
namespace {

namespace tr = VarflowcalcTransfer;

class FlowTransfer : public ::testing::Test {
protected:
    // Every marker starts with the same numbers, of which the last four are the planned level,
    // discharge, roughness and planned bed. The results differ from the first three, so a value
    // that was not transferred shows up, while the bed 8.000 has to survive.
    void SetUp() override
    {
        std::vector<river::MarkerCells> rows;
        for (const char* name : {"No.0", "No.1", "No.2"}) {
            river::MarkerCells c;
            c.name = name;
            c.numbers = {"100.000", "0.000", "12.000", "12.500", "80.000", "100.000", "100.000", "13.50",
                         "11.000",  "500.000", "0.030", "8.000"};
            // One marker gets another flag than its neighbours, to show that the transfer carries
            // each row's own flag over.
            c.flag = std::string(name) == "No.1" ? "2" : "0";
            rows.push_back(c);
        }
        writeMarkerTable(site_.path(), "作業", "試験川", rows);
        // Kept as bytes, so that a later comparison also notices a change of spacing or line ends
        // that the parsed rows would hide.
        before_ = text::readBytes(site_ / river::kMarkerTableFile);
    }

    // Writes one result line per name, in the order given, with the level rising by 1 from line to
    // line. A name may have at most ten characters, or the unsigned padding length wraps round.
    void writeResults(const std::vector<std::string>& names)
    {
        std::vector<std::string> lines;
        // Chosen so that each number of decimals gives its own result: 12.345 with three, 12.34
        // with two and 12.3 with one.
        double h = 12.3449;
        for (const std::string& n : names) {
            lines.push_back(text::writeItems({n + std::string(10 - n.size(), ' '), h, 850.5, 0.035}));
            h += 1;
        }
        text::atomicWriteLines(site_ / bas_VarflowcalcKeisan::kResultFile, lines);
    }

    testing_support::TempFolder site_;
    std::string before_;
};

TEST_F(FlowTransfer, EveryMarkerTakesTheLevelDischargeAndRoughness)
{
    writeResults({"No.0", "No.1", "No.2", "No.3"});   // a line beyond the markers is passed over
    EXPECT_FALSE(tr::TransferToMarkerTable(site_.path(), 3).has_value());
    const auto rows = river::readMarkerTable(site_.path());
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The level is rounded to the three decimals asked for: 12.3449 becomes 12.345, and the
        // next markers get 13.345 and 14.345.
        EXPECT_DOUBLE_EQ(rows[i].PlanHWL, 12.345 + static_cast<double>(i));
        EXPECT_DOUBLE_EQ(rows[i].PlanDischarge, 850.5);
        EXPECT_DOUBLE_EQ(rows[i].Roughness, 0.035);
        EXPECT_DOUBLE_EQ(rows[i].PlanBed, 8.0);
        EXPECT_DOUBLE_EQ(rows[i].ThalwegTD, 100.0);
    }
    EXPECT_EQ(rows[1].flag, 2);
    const auto lines = text::readLines(site_ / river::kMarkerTableFile);
    // Checks the written form, which the parsed values cannot show: the first marker's row follows
    // four heading lines, its roughness has six decimals, and the row keeps its fixed length.
    EXPECT_NE(lines.at(4).find(",    12.345,  850.500, 0.035000,     8.000,"), std::string::npos) << lines.at(4);
    EXPECT_EQ(lines.at(4).size(), static_cast<std::size_t>(river::kMarkerRowLength));
    EXPECT_EQ(text::readBytes(site_ / tr::kOldTableFile), before_);
    // The results are used up by a transfer that succeeds, which is why a second one needs them
    // written again.
    EXPECT_FALSE(text::findFile(site_.path(), bas_VarflowcalcKeisan::kResultFile));
}

TEST_F(FlowTransfer, OneDecimalRoundsTheLevelAndASecondTransferKeepsTheTableBeforeIt)
{
    writeResults({"No.0", "No.1", "No.2"});
    ASSERT_FALSE(tr::TransferToMarkerTable(site_.path(), 1).has_value());
    EXPECT_DOUBLE_EQ(river::readMarkerTable(site_.path()).at(0).PlanHWL, 12.3);
    const std::string afterFirst = text::readBytes(site_ / river::kMarkerTableFile);
    writeResults({"No.0", "No.1", "No.2"});
    ASSERT_FALSE(tr::TransferToMarkerTable(site_.path(), 2).has_value());
    // Rounding the level to 12.345 first and then to two decimals could end at 12.35; 12.34 shows
    // that it is rounded once, from the 12.3449 in the results.
    EXPECT_DOUBLE_EQ(river::readMarkerTable(site_.path()).at(0).PlanHWL, 12.34);
    // The kept copy is the table as the first transfer left it, so only one step back is held and
    // the table from before both is gone.
    EXPECT_EQ(text::readBytes(site_ / tr::kOldTableFile), afterFirst);
}

// Names are compared place by place, not looked up: all three markers have a result here, yet the
// second place pairs No.2 with the marker No.1 and the transfer stops.
TEST_F(FlowTransfer, StationsInAnotherOrderLeaveTheTableUnchanged)
{
    writeResults({"No.0", "No.2", "No.1"});
    const auto box = tr::TransferToMarkerTable(site_.path(), 3);
    ASSERT_TRUE(box.has_value());
    EXPECT_EQ(box->title, "エラー");
    EXPECT_EQ(box->text, "不等流横断データと距離標データの並びが違います。\n\n不等流横断データ　距離標データ\n"
                         "       2    No.1      \n\n転送を中止します。");
    EXPECT_EQ(text::readBytes(site_ / river::kMarkerTableFile), before_);
    EXPECT_FALSE(text::findFile(site_.path(), tr::kOldTableFile));
    // Unlike after a success, the result file stays on a stop.
    EXPECT_TRUE(text::findFile(site_.path(), bas_VarflowcalcKeisan::kResultFile));
}

TEST_F(FlowTransfer, FewerResultsThanMarkersIsAFaultThatChangesNothing)
{
    writeResults({"No.0", "No.1"});
    // A shortage is raised as an exception, where a wrong order comes back as a box, so a caller
    // has to handle both ways of stopping.
    EXPECT_THROW(tr::TransferToMarkerTable(site_.path(), 3), text::RuntimeError);
    EXPECT_EQ(text::readBytes(site_ / river::kMarkerTableFile), before_);
    EXPECT_FALSE(text::findFile(site_.path(), tr::kOldTableFile));
}

// A damaged result file is refused with the shared message naming its line, and changes
// nothing: a line short of its items, a level that is no finite number or no plain one.
TEST_F(FlowTransfer, ADamagedResultLineIsRefusedNamingItAndChangesNothing)
{
    const std::string file = bas_VarflowcalcKeisan::kResultFile;
    const struct {
        std::vector<std::string> lines;
        size_t line;
        const char* reason;   // how the refusal goes on after its line
    } cases[] = {
        {{"No.0,12.3,850.5,0.035", "No.1,13.3,850.5"}, 2, "（項目が 4 個のはずが 3 個です）"},
        {{"No.0,12.3,850.5,0.035", "No.1,13.3,850.5,0.035", "No.2,NaN,850.5,0.035"}, 3, ""},
        {{"No.0,12.3,850.5,0.035"}, 1, "（距離標の数だけ計算結果がありません）"},
        // Read by its leading number, "13.3m" would be written into the table as 13.3,
        // and an empty discharge as 0.
        {{"No.0,12.3,850.5,0.035", "No.1,13.3m,850.5,0.035"}, 2, "（2 番目の項目「13.3m」が数値ではありません）"},
        {{"No.0,12.3,850.5,0.035", "No.1,13.3, ,0.035"}, 2, "（3 番目の項目が空です。数値のはずです）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // The lines go in as raw text, since writeItems could not produce damage such as a missing
        // item. Each case replaces the file of the one before.
        text::atomicWriteLines(site_ / bas_VarflowcalcKeisan::kResultFile, c.lines);
        // An empty reason matches any ending, so the NaN case checks just the file and the line
        // number.
        EXPECT_THAT(testing_support::expectRefusedNamingLine([&] { tr::TransferToMarkerTable(site_.path(), 3); }, file,
                                                             c.line, ""),
                    ::testing::StartsWith(c.reason));
        EXPECT_EQ(text::readBytes(site_ / river::kMarkerTableFile), before_);
        EXPECT_FALSE(text::findFile(site_.path(), tr::kOldTableFile));
    }
}

}  // namespace
}  // namespace zv::hydraulics
