// The levelling field-book entry of the route longitudinal program, opened from the data
// menu as the surveyor opens it: the lines of "RoadprofileData.dat" with their numbering,
// the runs of a route and the closing lines, the station picks of the centreline link and
// their height codes, the refusals before anything is written, and the station list the
// link offers.
#include "bas_RD_Kigou_2.h"
#include "corridor/bas_RD_RosenMei.h"
#include "RoadprofileFixture.h"
#include "RoadprofileStations.h"
#include "route/AxialineResults.h"
#include "route/ProfileFiles.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::roadprofile::testing {
namespace {

using ::testing::ElementsAre;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedModals;

// Copies of the window's own box title and closing question; the scripted dialogs compare them, so
// a change of wording has to be made in both places.
constexpr const char* kTitle = "縦断データ作成";
constexpr const char* kClose = "縦断データ作成 を終了しますか ？";

// Tests drive the real entry window. A message box has to be announced to dialogs before the
// action that raises it, and the lines of the file are read after the window has closed, when its
// closing lines are in it.
class LevellingEntryTest : public RoadprofileProgram {
protected:
    // Opens the entry window from the data menu and hands it to `drive`.
    void withEntry(const std::function<void(frmRoadprofileSyuboData&)>& drive)
    {
        frmRoadprofileData& menu = dataMenu();
        ScopedModals modals;
        // Registered before the click because the window opens, runs drive and closes inside it;
        // the pending count afterwards shows that it really opened.
        modals.expect<frmRoadprofileSyuboData>(drive);
        menu.cmdData->click();
        EXPECT_EQ(modals.pending(), 0u);
    }
    void closeAnsweringYes(frmRoadprofileSyuboData& w)
    {
        dialogs->expectMessage(Answer::Yes, kTitle, kClose);
        w.cmdEnd->click();
    }
    void writeCentreline(const std::vector<route::AxialineRecord>& records)
    {
        route::writeAxialineRecords(siteFolder(), records);
    }
    ScopedDialogs dialogs;
};

route::AxialineRecord record(int16_t code, const char* name, double td)
{
    route::AxialineRecord r;
    r.Code = code;
    r.STA = name;
    r.TD = td;
    return r;
}

// One forward run of three rows, closed while the return run is due, so the file shows the
// heading, one route block and the empty return run that closing adds.
TEST_F(LevellingEntryTest, ForwardRunThenClosingWritesTheNumberedBlockAndTheEmptyReturn)
{
    withEntry([&](frmRoadprofileSyuboData& w) {
        EXPECT_EQ(w.caption(), "縦断測量  観測データ作成");
        EXPECT_EQ(w.txtFileName->text().toStdString(), "RoadprofileData.dat");
        typeKnownPoints(w, "県道１号", "1", "BM1", "12", "BM2", "12.5");
        EXPECT_EQ(w.txtSTA->text().toStdString(), "BM1");
        EXPECT_EQ(w.txtNo->text().toStdString(), "   1");
        // Arguments are point, distance, backsight, foresight and remark. An empty point leaves
        // the BM1 already in the box.
        forwardRow(w, "", "", "1.5", "");
        forwardRow(w, "TP1", "", "1.3", "1.4");
        forwardRow(w, "BM2", "", "", "0.903", "ｺﾝｸﾘｰﾄ");
        // The last listed line is the row just stored. Distance and backsight are zero, so their
        // columns are blank instead of 0.000.
        EXPECT_EQ(w.List1->item(w.List1->count() - 1)->text().toStdString(),
                  "   3|BM2            |           |        |  0.903 |ｺﾝｸﾘｰﾄ         ");
        w.cmdWrite->click();
        // The window goes on to the return run of the same route.
        EXPECT_TRUE(w.Option2->isChecked());
        EXPECT_EQ(w.txtSTA->text().toStdString(), "BM2");
        EXPECT_FALSE(w.txtTD->isVisible());
        closeAnsweringYes(w);
    });
    const std::string blank15(15, ' '), blank10(10, ' ');
    EXPECT_THAT(lines("RoadprofileData.dat"),
                ElementsAre("              ※※  縦断データ作成  ※※           [ RoadprofileData.dat ]",
                            "作業名 ： 縦断作業", "路線名 ： 県道１号",
                            "    0,------------------------------------------------------------------,,",
                            "    1,路線番号 =,  1, 出発 =, BM1       ,  12.000,",
                            "    2,                到着 =, BM2       ,  12.500,", "    3,",
                            "    4, 測 点                距 離        Bs         Fs   備 考          [ 往路 ],1,",
                            "    5, BM1            ," + blank10 + ",     1.500," + blank10 + ", " + blank15 + ",",
                            "    6, TP1            ," + blank10 + ",     1.300,     1.400, " + blank15 + ",",
                            "    7, BM2            ," + blank10 + "," + blank10 + ",     0.903, ｺﾝｸﾘｰﾄ         ,",
                            "    8,                ,          ,          ,          ,                ,",
                            "    9, 測 点                距 離        Bs         Fs   備 考          [ 復路 ],2,",
                            "   10,                ,          ,          ,          ,                ,",
                            "   11,------------------------------------------------------------------,,",
                            "   12,,,,,,,** DATA END **,"));
    // The computation reads the route back whole.
    const route::RoadprofileData data = route::readRoadprofileDataStrict(siteFolder());
    EXPECT_EQ(data.routeName, "県道１号");
    ASSERT_EQ(data.blocks.size(), 1u);
    EXPECT_EQ(data.blocks[0].routeNo, 1);
    EXPECT_EQ(data.blocks[0].endName, "BM2");
    // Both runs come back, the second without rows: the blank row that ends a run is not read as a
    // reading.
    ASSERT_EQ(data.blocks[0].runs.size(), 2u);
    EXPECT_EQ(data.blocks[0].runs[0].rows.size(), 3u);
    EXPECT_TRUE(data.blocks[0].runs[1].rows.empty());
    EXPECT_EQ(text::trimmed(corridor::bas_RD_RosenMei::ReadRouteName(1)), "県道１号");
}

TEST_F(LevellingEntryTest, TwoRoutesContinueTheNumberingAndReturnRowsCarryNoDistance)
{
    withEntry([&](frmRoadprofileSyuboData& w) {
        typeKnownPoints(w, "県道１号", "1", "BM1", "12", "BM2", "12.5");
        forwardRow(w, "", "", "1.5", "");
        forwardRow(w, "NO.1", "20", "", "1.2");
        forwardRow(w, "BM2", "", "", "0.8");
        w.cmdWrite->click();
        // Arguments are point, backsight and foresight. The forward write has already put BM2 into
        // the point box for the first row.
        returnRow(w, "", "1.1", "");
        returnRow(w, "NO.1", "", "1.3");
        returnRow(w, "BM1", "", "1.4");
        // The first 31 characters are the 4-column number, a bar, the 15-column point, a bar and
        // the 10-column distance, which is blank here.
        EXPECT_EQ(w.List1->item(1)->text().toStdString().substr(0, 31), "   2|NO.1           |          ");
        w.cmdWrite->click();
        // The next route starts from empty known points.
        EXPECT_TRUE(w.Option1->isChecked());
        EXPECT_TRUE(w.txtRoban->text().isEmpty());
        EXPECT_TRUE(w.txtBpTen->text().isEmpty());
        typeKnownPoints(w, "県道１号", "2", "BM2", "12.5", "BM3", "13");
        forwardRow(w, "", "", "1", "");
        forwardRow(w, "BM3", "", "", "0.5");
        w.cmdWrite->click();
        w.cmdWrite->click();   // the return run written empty
        // Both runs of the second route are written and the window is back on a forward run, so
        // closing adds just the separator and the end line.
        closeAnsweringYes(w);
    });
    const auto l = lines("RoadprofileData.dat");
    // Three heading lines plus numbers 0 to 25. Route 1 takes 0 to 13, route 2 takes 14 to 23 with
    // its empty return run, and closing adds 24 and 25; a line's index is its number plus 3.
    ASSERT_EQ(l.size(), 29u);
    EXPECT_EQ(l[12], "    9, 測 点                距 離        Bs         Fs   備 考          [ 復路 ],2,");
    EXPECT_EQ(l[14], "   11, NO.1           ,          ,          ,     1.300,                ,");
    EXPECT_EQ(l[17], "   14,------------------------------------------------------------------,,");
    EXPECT_EQ(l[18], "   15,路線番号 =,  2, 出発 =, BM2       ,  12.500,");
    EXPECT_EQ(l[28], "   25,,,,,,,** DATA END **,");
    const route::RoadprofileData data = route::readRoadprofileDataStrict(siteFolder());
    ASSERT_EQ(data.blocks.size(), 2u);
    EXPECT_EQ(data.blocks[0].runs[1].rows.size(), 3u);
    EXPECT_EQ(data.blocks[1].startName, "BM2");
}

TEST_F(LevellingEntryTest, StationPicksCycleTheHeightCodesAndStationZeroKeepsItsDistance)
{
    // The two records with code 0 are not offered, which leaves the three stations counted below.
    writeCentreline({record(0, "IP.0", 0), record(5, "NO.0", 0), record(1, "NO.1", 20), record(9, "EP", 30),
                     record(0, "", 30)});
    withEntry([&](frmRoadprofileSyuboData& w) {
        w.Check1->click();
        ASSERT_TRUE(w.Check1->isChecked());
        EXPECT_TRUE(w.FrameRDdata->isVisibleTo(&w));
        ASSERT_EQ(w.List2->count(), 3);
        typeKnownPoints(w, "県道１号", "1", "BM1", "12", "BM2", "12.5");
        forwardRow(w, "", "", "1.5", "");
        // Repeated picks of one station walk through the codes although nothing is stored in
        // between; name and code together fill 15 columns.
        for (const char* code : {" G", " T", "TG"}) {
            w.List2_Click(0);
            EXPECT_EQ(w.txtSTA->text().toStdString(), std::string("NO.0         ") + code);
        }
        EXPECT_EQ(w.txtTD->text().toStdString(), "     0.000");
        w.List2_Click(0);
        EXPECT_EQ(w.txtSTA->text().toStdString(), "NO.0           ");
        w.List2_Click(0);   // round to " G" again, stored
        // Enter in the foresight after a " G" pick leaves the cycle at 1, so the next pick gives "
        // T"; after " T" it stands at 2 and is set back to 0.
        forwardRow(w, "", "", "", "1.2");
        w.List2_Click(0);   // after a " G" row: the pile head of the same station
        EXPECT_EQ(w.txtSTA->text().toStdString(), "NO.0          T");
        forwardRow(w, "", "", "", "1.1");
        w.List2_Click(1);   // after a " T" row: the ground again
        EXPECT_EQ(w.txtSTA->text().toStdString(), "NO.1          G");
        EXPECT_EQ(w.txtTD->text().toStdString(), "    20.000");
        forwardRow(w, "", "", "", "1.0");
        // With the link on, Enter in the remark goes on to the distance: the closing
        // point, which is no station, is typed after a click into the point.
        ui::testing::keyboard::clickInto(w.txtSTA);
        forwardRow(w, "BM2", "", "", "0.9");
        w.cmdWrite->click();
        // The return run lists the stations from the end, without codes.
        EXPECT_EQ(w.List2->item(0)->text().toStdString(), "EP           ");
        w.List2_Click(0);
        EXPECT_EQ(w.txtSTA->text().toStdString(), "EP");
        closeAnsweringYes(w);
    });
    const auto l = lines("RoadprofileData.dat");
    ASSERT_GE(l.size(), 11u);
    EXPECT_EQ(l[8], "    5, BM1            ,          ,     1.500,          ,                ,");
    // NO.0 keeps its written 0.000, while the zero distance of BM1 in the line above is left
    // blank.
    EXPECT_EQ(l[9], "    6, NO.0          G,     0.000,          ,     1.200,                ,");
    EXPECT_EQ(l[10], "    7, NO.0          T,     0.000,          ,     1.100,                ,");
    EXPECT_EQ(l[11], "    8, NO.1          G,    20.000,          ,     1.000,                ,");
}

TEST_F(LevellingEntryTest, CentrelineLinkWithoutResultsStaysOff)
{
    withEntry([&](frmRoadprofileSyuboData& w) {
        // No centreline results were written in this test, so the read yields no stations; the
        // window takes the check mark off again and the station frame stays hidden.
        dialogs->expectMessage(Answer::OK, kTitle, "中心線が計算されていません。");
        w.Check1->click();
        EXPECT_FALSE(w.Check1->isChecked());
        EXPECT_FALSE(w.FrameRDdata->isVisibleTo(&w));
        EXPECT_EQ(dialogs->records().back().icon, ui::Icon::Critical);
        closeAnsweringYes(w);
    });
}

TEST_F(LevellingEntryTest, RefusalsWriteNothingAndKeepTheTyping)
{
    withEntry([&](frmRoadprofileSyuboData& w) {
        // A reading stored before the known points are confirmed has no row to go to.
        clickAndType(w.txtRosenMei, "県道１号");
        // Skips Enter in the arrival height, so txtNo is still empty and StoreRow finds row 0.
        ui::testing::keyboard::clickInto(w.txtSTA);
        forwardRow(w, "BM1", "", "1.5", "");
        EXPECT_EQ(w.nextRow(), 1);
        EXPECT_EQ(w.txtBs->text().toStdString(), "1.5");
        // A click on an instruction line shows no row.
        w.List1_Click(1);
        EXPECT_EQ(w.txtSTA->text().toStdString(), "BM1");

        struct Case {
            const char* number;
            const char* message;
        };
        typeKnownPoints(w, "県道１号", "", "BM1", "12", "BM2", "12.5");
        // An empty box has its own message; 0 and A1 share the other, because text that is no
        // whole number is read as 0.
        for (const Case& c : {Case{"", "路線番号を入力してください。"}, Case{"0", "路線番号は１以上の数字で入力してください。"},
                              Case{"A1", "路線番号は１以上の数字で入力してください。"}}) {
            w.txtRoban->setText(c.number);
            dialogs->expectMessage(Answer::OK, kTitle, c.message);
            w.cmdWrite->click();
        }
        // With the number in order the checks run on to the arrival height, the last of them.
        w.txtRoban->setText("1");
        w.txtEpH->clear();
        dialogs->expectMessage(Answer::OK, kTitle, "到着点の標高を入力してください。");
        w.cmdWrite->click();
        EXPECT_FALSE(siteHas("RoadprofileData.dat"));
        EXPECT_TRUE(w.Option1->isChecked());
        // No: the window stays.
        dialogs->expectMessage(Answer::No, kTitle, kClose);
        w.cmdEnd->click();
        EXPECT_TRUE(w.isLoaded());
        closeAnsweringYes(w);
    });
    // An opening that wrote no route leaves no file; the name typed is kept for the next.
    EXPECT_FALSE(siteHas("RoadprofileData.dat"));
    // The name was saved although each write was refused, because cmdWrite_Click takes it over
    // before the other checks.
    EXPECT_EQ(text::trimmed(corridor::bas_RD_RosenMei::ReadRouteName(1)), "県道１号");
}

// Typed known points and readings go unquoted into the comma-separated file in fixed
// columns: a value that is no number, a comma, a character CP932 lacks or a name beyond
// its columns is refused naming the field, and nothing is written; full-width digits are
// stored as their ASCII reading.
TEST_F(LevellingEntryTest, TypedKnownPointsAndReadingsFollowTheEntryRule)
{
    struct Case {
        const char* box;    // the object name of the box retyped before the write
        const char* typed;
        const char* named;  // "" when written
    };
    // The limits behind some rows: 12345 exceeds the height maximum 9999.999; BM23456789X has 11
    // bytes for 10 columns; 測点一二三四五六 has 16 for 15; the long remark has 6 half-width and 5
    // full-width characters, again 16. The last row is the accepted one.
    const Case cases[] = {
        {"txtBpH", "12,5", "「往路出発の標高」の 「12,5」"},
        {"txtEpH", "1e300", "「往路到着の標高」の 「1e300」"},
        {"txtEpH", "12345", "「往路到着の標高」の 「12345」"},
        {"txtBpTen", "BM,1", "「往路出発の点名」に「,」"},
        {"txtEpTen", "BM𠮷2", "「往路到着の点名」の「𠮷」"},
        {"txtEpTen", "BM23456789X", "「往路到着の点名」の 「BM23456789X」 は長すぎて"},
        {"txtRoban", "1,2", "「路線番号」に「,」"},
        {"txtBs", "1a.5", "「後視」の 「1a.5」"},
        {"txtFs", "0,903", "「前視」の 「0,903」"},
        {"txtSTA", "TP,1", "「地点」に「,」"},
        {"txtSTA", "測点一二三四五六", "「地点」の 「測点一二三四五六」 は長すぎて、ファイルの項目に入りきりません。\n\n半角 15 文字"},
        {"Combo1", "CO,AS", "「備考」に「,」"},
        {"Combo1", "𠮷田", "「備考」の「𠮷」"},
        {"Combo1", "ｺﾝｸﾘｰﾄ舗装の端部", "「備考」の 「ｺﾝｸﾘｰﾄ舗装の端部」 は長すぎて"},
        {"txtRosenMei", "県道𠮷号", "「路線名」の「𠮷」"},
        {"txtEpH", "１２．５", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts without a file, so that its presence after the write speaks for this
        // case alone.
        text::removeFile(siteFolder() / "RoadprofileData.dat");
        withEntry([&](frmRoadprofileSyuboData& w) {
            typeKnownPoints(w, "県道１号", "1", "BM1", "12", "BM2", "12.5");
            forwardRow(w, "", "", "1.5", "");
            forwardRow(w, "BM2", "", "", "0.903");
            // The box is found by object name, so the names given in the window's constructor are
            // part of this test.
            QWidget* box = w.findChild<QWidget*>(c.box);
            ASSERT_NE(box, nullptr);
            // The two rows are already stored; a bad value left in the strip still blocks the
            // write, since the check covers the whole window.
            clickAndType(box, c.typed);
            if (*c.named)
                dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
            QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(siteHas("RoadprofileData.dat"), !*c.named);
            EXPECT_TRUE(w.Option1->isChecked() == static_cast<bool>(*c.named));
            // Empties the refused box before closing. The route name is a text edit, which neither
            // cast matches, so it keeps its typing.
            if (auto* line = qobject_cast<QLineEdit*>(box); line && *c.named)
                line->clear();
            if (auto* list = qobject_cast<QComboBox*>(box); list && *c.named)
                list->setEditText({});
            closeAnsweringYes(w);
        });
        if (!*c.named) {
            const std::vector<std::string> written = lines("RoadprofileData.dat");
            ASSERT_GT(written.size(), 5u);
            EXPECT_EQ(written[5], "    2,                到着 =, BM2       ,  12.500,");
        }
    }
}

TEST_F(LevellingEntryTest, EditingARowWritesItBackUnderItsNumber)
{
    withEntry([&](frmRoadprofileSyuboData& w) {
        typeKnownPoints(w, "県道１号", "1", "BM1", "12", "BM2", "12.5");
        forwardRow(w, "", "", "1.5", "");
        forwardRow(w, "TP1", "", "1.3", "1.4");
        w.List1_Click(0);
        EXPECT_EQ(w.txtNo->text().toStdString(), "   1");
        EXPECT_EQ(w.txtBs->text().toStdString(), "1.5");
        EXPECT_EQ(w.txtFs->text().toStdString(), "0");
        forwardRow(w, "", "", "1.55", "0");
        // Row 1 lies below the next free row 3, so storing it again creates no row and the number
        // returns to 3.
        EXPECT_EQ(w.nextRow(), 3);
        EXPECT_EQ(w.txtNo->text().toStdString(), "   3");
        forwardRow(w, "BM2", "", "", "0.9");
        w.cmdWrite->click();
        closeAnsweringYes(w);
    });
    const auto l = lines("RoadprofileData.dat");
    EXPECT_EQ(l[8], "    5, BM1            ,          ,     1.550,          ,                ,");
    EXPECT_EQ(l[10], "    7, BM2            ,          ,          ,     0.900,                ,");
}

TEST_F(LevellingEntryTest, TheFiveThousandthRowIsTheLastOfARun)
{
    withEntry([&](frmRoadprofileSyuboData& w) {
        typeKnownPoints(w, "県道１号", "1", "BM1", "12", "BM2", "12.5");
        // Raised when row 5000 is stored and the next row would be 5001, so it is announced before
        // the loop fills the run.
        dialogs->expectMessage(Answer::OK, "エラー", "データ Over Flow  Max = 5000点");
        // Each further row: Enter through the point and the distance, the backsight
        // typed into its emptied box, Enter through the foresight and the remark.
        forwardRow(w, "", "", "1", "");
        for (int row = 2; row <= 5000; ++row) {
            ui::testing::keyboard::pressEnter(2);
            ui::testing::keyboard::type("1");
            ui::testing::keyboard::pressEnter(3);
        }
        EXPECT_EQ(dialogs->pending(), 0u);
        EXPECT_EQ(w.txtNo->text().toStdString(), "5000");
        EXPECT_EQ(w.txtBs->text().toStdString(), "1");
        // Another Enter rewrites row 5000 and stores nothing beyond it.
        dialogs->expectMessage(Answer::OK, "エラー", "データ Over Flow  Max = 5000点");
        forwardRow(w, "", "", "2", "");
        EXPECT_EQ(w.nextRow(), 5001);
        w.cmdWrite->click();
        closeAnsweringYes(w);
    });
    const auto l = lines("RoadprofileData.dat");
    // Three heading lines, five block lines, 5000 rows, the blank row, two lines of the empty
    // return run and two closing lines make 5013.
    ASSERT_EQ(l.size(), 5013u);
    // Row k has line number k + 4 and index k + 7, so this is row 5000 with the rewritten reading
    // 2 in place of 1.
    EXPECT_EQ(l[5007], " 5004,                ,          ,     2.000,          ,                ,");
    const route::RoadprofileData data = route::readRoadprofileDataStrict(siteFolder());
    ASSERT_EQ(data.blocks.size(), 1u);
    // Rows without a point name count as readings here, as they hold a backsight.
    EXPECT_EQ(data.blocks[0].runs[0].rows.size(), 5000u);
}

TEST(CentreStations, TheLinkOffersStationsMainPointsAndPlusStakesOnce)
{
    // Left out are IP.1, W1, C1 and NO.X, and also +12.12, which lies at the distance of BC before
    // it. +0.00 at the distance of NO.2 is kept.
    const std::vector<route::AxialinePoint> records{
        {0, "IP.1", 0, 0, 0},      {5, "NO.0", 0, 0, 0},      {3, "W1", 0, 0, 0},      {1, "NO.1", 20, 0, 0},
        {2, "+5.00", 25, 0, 0},    {11, "BC", 32.1234, 0, 0}, {2, "+12.12", 32.1234, 0, 0},
        {1, "NO.2", 40, 0, 0},     {2, "+0.00", 40, 0, 0},    {4, "C1", 41, 0, 0},     {9, "EP", 45.5, 0, 0},
        {1, "NO.X", 50, 0, 0}};
    const auto stations = centreStations(records);
    std::vector<std::pair<std::string, double>> got;
    for (const auto& s : stations)
        got.emplace_back(s.name, s.distance);
    // Names come padded to 13 columns, a plus stake gets the name of the station before it, as in
    // NO.1+5.00, and 32.1234 comes out as 32.123.
    EXPECT_THAT(got, ElementsAre(std::pair<std::string, double>{"NO.0         ", 0},
                                 std::pair<std::string, double>{"NO.1         ", 20},
                                 std::pair<std::string, double>{"NO.1+5.00    ", 25},
                                 std::pair<std::string, double>{"BC           ", 32.123},
                                 std::pair<std::string, double>{"NO.2         ", 40},
                                 std::pair<std::string, double>{"NO.2+0.00    ", 40},
                                 std::pair<std::string, double>{"EP           ", 45.5}));
}

TEST(FeatureNames, TwentyFiveNamesAppendedToWhatTheListHolds)
{
    QWidget window;
    auto* combo = new QComboBox(&window);
    // FillFeatureNames finds the list by this name, so a bare widget can take the place of the
    // entry window.
    combo->setObjectName("Combo1");
    combo->addItem("既存");
    bas_RD_Kigou_2::FillFeatureNames(window);
    ASSERT_EQ(combo->count(), 26);
    EXPECT_EQ(combo->itemText(0).toStdString(), "既存");
    EXPECT_EQ(combo->itemText(1).toStdString(), "ｺﾝｸﾘｰﾄ");
    EXPECT_EQ(combo->itemText(20).toStdString(), "");
    EXPECT_EQ(combo->itemText(22).toStdString(), "ｶﾞｰﾄﾞﾊﾟｲﾌﾟH=");
    EXPECT_EQ(combo->itemText(25).toStdString(), "WL+");
}

}  // namespace
}  // namespace zv::roadprofile::testing
