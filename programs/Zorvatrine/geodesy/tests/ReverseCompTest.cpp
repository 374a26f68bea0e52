// The reverse-projection correction table: the rows of the worked examples, the bounded
// scan, the report's two column pairs and the window's checks.
#include "FaultInjection.h"
#include "GeodesySiteFixture.h"
#include "text/RuntimeError.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/geodesy/bas_ReverseComp.h"
#include "Zorvatrine/geodesy/frmReverseComp.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::geodesy {
namespace {

namespace R = bas_ReverseComp;
using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

// A row holds the longest distance, cut to the millimetre, that still rounds to its correction.
// With no height and m = 1.0001 a metre changes by 1/1.0001 - 1, about -0.1 mm, so half a
// millimetre is reached at 5.0005 m and one and a half at 15.0015 m: the rows read 5.000 with 0
// and 15.001 with -1.
TEST(ReverseCompTable, WorkedExamples)
{
    struct Case {
        double H, Hg, m;
        // Corrections start at 0 and move by one a row, so the count is the size of the last
        // correction plus one: +61 gives 62 rows, -50 gives 51.
        size_t rows;
        R::Row first, second, last;
    };
    const Case cases[] = {
        {100, 40, 0.9999, 62, {4.098, 0}, {12.296, 1}, {504.138, 61}},
        {0, 0, 1.0001, 51, {5.000, 0}, {15.001, -1}, {505.050, -50}},
        {0, 0, 0.99, 78, {0.049, 0}, {0.148, 1}, {7.672, 77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m);
        const auto rows = R::buildTable(c.H, c.Hg, c.m);
        ASSERT_EQ(rows.size(), c.rows);
        for (auto [got, want] : {std::pair{rows[0], c.first}, {rows[1], c.second}, {rows.back(), c.last}}) {
            EXPECT_NEAR(got.distance, want.distance, 1e-6);
            EXPECT_EQ(got.correction, want.correction);
        }
    }
    // Half a metre of height changes 500 m by about 0.04 mm, which rounds to 0, so a single row
    // closes the table at 500 m.
    const auto flat = R::buildTable(0, 0.5, 1);
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_EQ(flat[0].distance, 500);
    // A scale factor of 0 raises instead of giving a table.
    EXPECT_THROW(R::buildTable(10, 0, 0), zv::text::RuntimeError);
}

TEST(ReverseCompTable, AScanThatNeverReachesTheNextMillimetreEnds)
{
    // Height and scale factor cancel: the correction stays 0 over the whole range.
    const auto rows = R::buildTable(637, 0, 1.0001);
    // 637 m over an earth radius of about 6 370 km is 1e-4, just what the scale factor 1.0001
    // takes away.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].distance, 500);
    EXPECT_EQ(rows[0].correction, 0);
}

TEST(ReverseCompTable, CorrectionTexts)
{
    // The sign stands next to the digits in a field of three characters, and 0 carries no sign.
    for (auto [n, t] : {std::pair{5, " +5"}, {0, "  0"}, {-12, "-12"}, {61, "+61"}})
        EXPECT_EQ(R::FormatCorrection(n), t);
    const auto lines = R::listLines(R::buildTable(100, 40, 0.9999));
    EXPECT_EQ(lines[1], "    12.296       +1");
    EXPECT_EQ(lines.back(), "       この表は迄表です。");
}

class ReverseCompReport : public testing::GeodesySiteTest {};

TEST_F(ReverseCompReport, RowsInTwoColumnPairsWithABlankLastHalf)
{
    R::writeReport(folder(), 100, 40, 0.9999, R::buildTable(100, 40, 0.9999));
    auto lines = reportLines(R::ReportFileName);
    // Twelve lines stand above the table body, so its first row is lines[12]; 62 rows in two
    // column pairs take 31 lines.
    ASSERT_EQ(lines.size(), 3u + 1 + 1 + 3 + 4 + 31 + 2);
    EXPECT_EQ(lines[5], std::string(70, ' ') + "基準標高 =  100.000");
    EXPECT_EQ(lines[7], std::string(70, ' ') + "縮尺係数 = 0.999900");
    // The pairs are filled downwards, not across: row 1 stands beside row 32, whose correction is
    // +31.
    EXPECT_EQ(lines[12], std::string(32, ' ') + "┃     4.098    │     0    ┃   258.217    │   +31    ┃");
    R::writeReport(folder(), 0, 0, 1.0001, R::buildTable(0, 0, 1.0001));
    lines = reportLines(R::ReportFileName);
    // 51 rows need 26 lines, 26 rows on the left and 25 on the right. The last correction, -50, is
    // therefore on the right of the 25th line, and the 26th has only its left half.
    EXPECT_THAT(lines[12 + 24], HasSubstr("┃   505.050    │   -50    ┃"));
    EXPECT_EQ(lines[12 + 25], std::string(32, ' ') + "┃   255.025    │   -25    ┃              │          ┃");
}

TEST_F(ReverseCompReport, WindowChecksItsInputsAndKeepsTheOldReportUntilACalculationReplacesIt)
{
    frmReverseComp w;
    w.showModeless();
    EXPECT_EQ(w.txtM->text().toStdString(), "0.9999");
    EXPECT_FALSE(w.cmdPrint->isEnabled());
    // A stand-alone earlier report, to show that a refused calculation leaves the file as it was.
    putLines(R::ReportFileName, {"old"});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力データ", "作業地域の基準標高を入力してください。");
        w.cmdKeisan_Click();
    }
    EXPECT_EQ(reportLines(R::ReportFileName), std::vector<std::string>{"old"});
    w.txtH->setText("100");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力データ", "作業地域のジオイド高を入力してください。");
        w.cmdKeisan_Click();
    }
    w.txtHg->setText("40");
    w.cmdKeisan_Click();
    EXPECT_TRUE(w.cmdPrint->isEnabled());
    // Five heading lines come first in the list, then the 62 rows and the closing note, so item 5
    // is the first row.
    ASSERT_EQ(w.List1->count(), 5 + 62 + 1);
    EXPECT_EQ(w.List1->item(5)->text().toStdString(), "     4.098        0");
    EXPECT_TRUE(std::filesystem::exists(folder() / R::ReportFileName));
    // A disk that fills while the next report is written: one error box, and the report
    // of this calculation stays byte for byte.
    const std::string report = zv::testing_support::fileBytes(folder() / R::ReportFileName);
    w.txtH->setText("250");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ::testing::_, HasSubstr("ディスクの空き容量が不足しています。"));
        // The limit is far below the size of one report, and it is lifted at the end of this
        // block, before the file is read back.
        zv::testing_support::FileSizeLimit full(64);
        w.cmdKeisan_Click();
        dialogs->verifyAllUsed();
    }
    EXPECT_EQ(zv::testing_support::fileBytes(folder() / R::ReportFileName), report);
    // Clearing empties even the scale factor the window opened with, but printing stays enabled.
    w.cmdCAN_Click();
    EXPECT_EQ(w.txtM->text().toStdString(), "");
    EXPECT_TRUE(w.cmdPrint->isEnabled());
}

}  // namespace
}  // namespace zv::zorvatrine::geodesy
