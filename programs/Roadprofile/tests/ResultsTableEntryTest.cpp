// The results-table entry of the route longitudinal program, opened from the data menu as
// the surveyor opens it, and the copy of the table onto the longitudinal results file:
// the fields as the grid shows them, the rows that are written, the refusals, and the
// copy that makes the table the results file byte for byte.
#include "corridor/bas_RD_RosenMei.h"
#include "frmRoadprofileSeikaData.h"
#include "RoadprofileFixture.h"
#include "route/ProfileFiles.h"
#include "TestFiles.h"
#include "text/LegacyText.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::roadprofile::testing {
namespace {

using ::testing::ElementsAre;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedModals;

constexpr const char* kTable = "RoadprofileSeikaData.dat";

struct Typed {
    int row;
    const char* station;
    const char* added;
    const char* ground;
    const char* pile;
};

class ResultsTableEntryTest : public RoadprofileProgram {
protected:
    // Opens the entry window from the data menu and hands it to `drive`.
    void withEntry(const std::function<void(frmRoadprofileSeikaData&)>& drive)
    {
        frmRoadprofileData& menu = dataMenu();
        ScopedModals modals;
        modals.expect<frmRoadprofileSeikaData>(drive);
        menu.cmdSeika->click();
        EXPECT_EQ(modals.pending(), 0u);
    }
    static void type(frmRoadprofileSeikaData& w, const std::vector<Typed>& rows)
    {
        for (const Typed& t : rows) {
            const char* cells[4] = {t.station, t.added, t.ground, t.pile};
            for (int c = 1; c <= 4; ++c) {
                if (*cells[c - 1]) {
                    EXPECT_TRUE(w.SS1->enterText(c, t.row, cells[c - 1])) << t.row << "," << c;
                }
            }
        }
    }
    static void routeName(frmRoadprofileSeikaData& w, const char* name)
    {
        clickAndType(w.txtRosenMei, name);
    }
    ScopedDialogs dialogs;
};

TEST_F(ResultsTableEntryTest, FieldsAreWrittenAsTheGridShowsThemAndTheCopyMakesTheResultsFile)
{
    withEntry([&](frmRoadprofileSeikaData& w) {
        EXPECT_EQ(w.caption(), "縦断測量  成果表データ作成");
        routeName(w, "県道２号");
        type(w, {{1, "NO.0", "0", "12.3", "12.45"},
                 {2, "", "12.5", "12.1", ""},      // a change point
                 {3, "NO.1", "20", "11.98", ""},
                 {4, "", "", "", "11.5"}});        // only the pile head
        w.cmdWrite->click();
        EXPECT_FALSE(w.isLoaded());
    });
    EXPECT_THAT(lines(kTable), ElementsAre("県道２号", "NO.0           ,       0.000,      12.30,     12.450,",
                                           "               ,      12.500,      12.10,           ,",
                                           "NO.1           ,      20.000,      11.98,           ,",
                                           "               ,            ,           ,     11.500,"));
    EXPECT_EQ(text::trimmed(corridor::bas_RD_RosenMei::ReadRouteName(1)), "県道２号");

    frmRoadprofileData* menu = panel().dataMenu();
    ASSERT_NE(menu, nullptr);
    putLines("RoadprofileKekka.sav", {"old results"});
    dialogs->expectMessage(Answer::OK, "コピー", "成果表データを結果ファイルへコピーしました。");
    menu->cmdCopy->click();
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / "RoadprofileKekka.sav"),
              testing_support::fileBytes(siteFolder() / kTable));
    // The results readers take it as computed results.
    const auto results = route::readProfileResults(siteFolder(), "RoadprofileKekka.sav");
    ASSERT_TRUE(results.has_value());
    EXPECT_EQ(results->head, "県道２号");
    ASSERT_EQ(results->rows.size(), 4u);
    EXPECT_DOUBLE_EQ(results->rows[2].added, 20.0);
}

// A row typed as a surveyor types it, then 書き込み: a station with a comma or a character
// the file cannot hold, or a number that is none, is refused naming the row and nothing is
// written; full-width digits are stored as ASCII.
TEST_F(ResultsTableEntryTest, TypedCellsAreStoredAsTypedOrRefusedNamingTheField)
{
    namespace keyboard = ui::testing::keyboard;
    withEntry([&](frmRoadprofileSeikaData& w) {
        routeName(w, "県道２号");
        const std::pair<int, const char*> cells[] = {{1, "NO,0"}, {1, "NO𠮷"}, {2, "12,5"}, {3, "12a"}};
        const char* named[] = {"1 行目の「測　点」に「,」は使えません", "1 行目の「測　点」の「𠮷」は Shift-JIS にない文字",
                               "1 行目の「追加距離」の 「12,5」", "1 行目の「地盤高」の 「12a」"};
        for (size_t i = 0; i < std::size(cells); ++i) {
            SCOPED_TRACE(named[i]);
            keyboard::clickInto(w.SS1);
            w.SS1->SetActiveCell(1, 1);
            for (int col = 1; col <= cells[i].first; ++col) {
                keyboard::type(col == cells[i].first ? cells[i].second : col == 1 ? "NO.0" : "0");
                if (col < cells[i].first)
                    keyboard::press(Qt::Key_Tab);
            }
            dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(named[i]));
            QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
            dialogs->verifyAllUsed();
            EXPECT_TRUE(w.isLoaded());
            EXPECT_TRUE(keyboard::hasFocus(w.SS1));
            EXPECT_FALSE(siteHas(kTable));
            keyboard::press(Qt::Key_Escape);
            w.SS1->ClearRange(1, 1, 4, 1);
        }
        keyboard::clickInto(w.SS1);
        w.SS1->SetActiveCell(1, 1);
        for (const char* typed : {"NO.0", "０", "１２．３", "１２．４５"}) {
            keyboard::type(typed);
            keyboard::press(Qt::Key_Tab);
        }
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        EXPECT_FALSE(w.isLoaded());
    });
    EXPECT_THAT(lines(kTable), ElementsAre("県道２号", "NO.0           ,       0.000,      12.30,     12.450,"));
}

TEST_F(ResultsTableEntryTest, FiveHundredRowsGiveFiveHundredAndOneLines)
{
    withEntry([&](frmRoadprofileSeikaData& w) {
        routeName(w, "県道２号");
        for (int r = 1; r <= frmRoadprofileSeikaData::kRows; ++r) {
            w.SS1->SetText(1, r, "NO." + std::to_string(r));
            w.SS1->SetText(2, r, std::to_string(r * 20) + ".000");
        }
        w.cmdWrite->click();
    });
    const auto l = lines(kTable);
    ASSERT_EQ(l.size(), 501u);
    EXPECT_EQ(l[500], "NO.500         ,   10000.000,           ,           ,");
}

TEST_F(ResultsTableEntryTest, ShortTablesAndGapsKeepEveryStationTyped)
{
    // Two stations with an empty row between them: both are written, the gap is not.
    withEntry([&](frmRoadprofileSeikaData& w) {
        routeName(w, "県道２号");
        type(w, {{1, "NO.0", "0", "12", ""}, {3, "NO.1", "20", "13", ""}});
        w.cmdWrite->click();
    });
    EXPECT_THAT(lines(kTable), ElementsAre("県道２号", "NO.0           ,       0.000,      12.00,           ,",
                                           "NO.1           ,      20.000,      13.00,           ,"));
}

TEST_F(ResultsTableEntryTest, NothingIsWrittenWithoutARouteNameOrAStation)
{
    putLines(kTable, {"old"});
    dialogs->expectMessage(Answer::OK, "縦断データ作成", "今までの成果表データが失われます。");
    withEntry([&](frmRoadprofileSeikaData& w) {
        type(w, {{1, "NO.0", "0", "12", ""}});
        routeName(w, "  ");
        dialogs->expectMessage(Answer::OK, "縦断データ作成", "路線名を入力してください。");
        w.cmdWrite->click();
        EXPECT_TRUE(w.isLoaded());
        routeName(w, "県道２号");
        w.cmdAllClear->click();
        EXPECT_TRUE(w.SS1->GetText(1, 1).empty());
        dialogs->expectMessage(Answer::OK, "縦断データ作成", "成果表データが入力されていません。");
        w.cmdWrite->click();
        EXPECT_TRUE(w.isLoaded());
        w.cmdEND->click();
    });
    EXPECT_FALSE(siteHas(kTable));
    EXPECT_EQ(dialogs->pending(), 0u);
}

TEST_F(ResultsTableEntryTest, CopyWithoutATableLeavesTheResultsFile)
{
    putLines("RoadprofileKekka.sav", {"computed"});
    frmRoadprofileData& menu = dataMenu();
    dialogs->expectMessage(Answer::OK, "エラー", "成果表データがありませんでした。");
    menu.cmdCopy->click();
    EXPECT_EQ(dialogs->records().back().icon, ui::Icon::Critical);
    EXPECT_THAT(lines("RoadprofileKekka.sav"), ElementsAre("computed"));
}

TEST_F(ResultsTableEntryTest, FilesThatCannotBeWrittenAreReportedAndNothingIsLost)
{
    // A folder stands where the table and the results file would go.
    std::filesystem::create_directory(siteFolder() / kTable);
    std::filesystem::create_directory(siteFolder() / "RoadprofileKekka.sav");
    dialogs->expectMessage(Answer::OK, "縦断データ作成", "今までの成果表データが失われます。");
    withEntry([&](frmRoadprofileSeikaData& w) {
        routeName(w, "県道２号");
        type(w, {{1, "NO.0", "0", "12", ""}});
        dialogs->expectMessage(Answer::OK);
        w.cmdWrite->click();
        // The window stays with the table typed.
        EXPECT_TRUE(w.isLoaded());
        EXPECT_EQ(w.SS1->GetText(1, 1), "NO.0");
        w.cmdEND->click();
    });
    frmRoadprofileData* menu = panel().dataMenu();
    ASSERT_NE(menu, nullptr);
    std::filesystem::remove(siteFolder() / kTable);
    putLines(kTable, {"県道２号", "NO.0           ,       0.000,      12.00,           ,"});
    dialogs->expectMessage(Answer::OK);
    menu->cmdCopy->click();
    ASSERT_EQ(dialogs->records().size(), 3u);
    EXPECT_NE(dialogs->records().back().title, "コピー");
    EXPECT_TRUE(std::filesystem::is_directory(siteFolder() / "RoadprofileKekka.sav"));
    EXPECT_EQ(dialogs->pending(), 0u);
}

}  // namespace
}  // namespace zv::roadprofile::testing
