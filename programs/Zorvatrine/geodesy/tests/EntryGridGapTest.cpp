// The geodesy entry windows whose grid is read down to its first empty row: a row typed
// below that row, or values in it, are refused as 書き込み is pressed, naming the row and
// the column, and the data file is not written; a grid filled without a gap is written.
#include "GeodesySiteFixture.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/geodesy/bas_BLH_XYZKeisan.h"
#include "Zorvatrine/geodesy/bas_CoordCnge.h"
#include "Zorvatrine/geodesy/bas_SA_Keisan.h"
#include "Zorvatrine/geodesy/frmBLH_XYZData.h"
#include "Zorvatrine/geodesy/frmCoord_Te_Data.h"
#include "Zorvatrine/geodesy/frmSA_Data.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace zv::zorvatrine::geodesy {
namespace {

namespace keyboard = zv::ui::testing::keyboard;
using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

using Rows = std::vector<std::pair<int, std::vector<std::string>>>;

class EntryGridGap : public testing::GeodesySiteTest {
protected:
    template <class W>
    void typeRows(W& w, zv::ui::Grid* grid, const Rows& rows)
    {
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
        grid->SetFocus();
        for (const auto& [row, texts] : rows)
            for (size_t i = 0; i < texts.size(); ++i) {
                grid->SetActiveCell(static_cast<int>(i) + 1, row);
                keyboard::type(texts[i]);
                keyboard::press(Qt::Key_Tab);
            }
    }
};

TEST_F(EntryGridGap, BlhXyzRowsBelowTheFirstEmptyNameAreRefused)
{
    struct Case {
        int tab;
        Rows rows;
        const char* named;
    };
    const Case cases[] = {
        {0, {{1, {"P1", "北緯", "35.0423", "東経", "135.3", "10"}}, {3, {"P3"}}}, "2 行目の「測点名」が空欄です"},
        {1, {{1, {"P1", "1", "2", "3"}}, {2, {"", "4", "5", "6"}}}, "2 行目の「測点名」が空欄です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        frmBLH_XYZData w;
        w.showModeless();
        w.SSTab->setCurrentIndex(c.tab);
        typeRows(w, c.tab == 1 ? w.SS2 : w.SS1, c.rows);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_TRUE(w.isLoaded());
        EXPECT_FALSE(std::filesystem::exists(folder() / bas_BLH_XYZKeisan::DataFileName));
    }
    frmBLH_XYZData w;
    w.showModeless();
    w.SSTab->setCurrentIndex(1);
    typeRows(w, w.SS2, {{1, {"P1", "1", "2", "3"}}, {2, {"P2", "4", "5", "6"}}});
    QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    EXPECT_TRUE(std::filesystem::exists(folder() / bas_BLH_XYZKeisan::DataFileName));
}

TEST_F(EntryGridGap, TypedCoordinateRowsBelowTheFirstEmptyRowAreRefused)
{
    frmCoord_Te_Data w;
    w.showModeless();
    typeRows(w, w.SS1, {{1, {"100", "200", "P1"}}, {3, {"300", "400", "P3"}}});
    const std::string named = "2 行目の「" + w.SS1->colHeader(1) + "」・「" + w.SS1->colHeader(2) + "」・「" +
                              w.SS1->colHeader(3) + "」が空欄です";
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(named));
    QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    dialogs->verifyAllUsed();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_TRUE(keyboard::hasFocus(w.SS1));
}

// The S・A points end at two empty names in a row (one empty row is data): a row typed
// below them is refused naming the two rows.
TEST_F(EntryGridGap, SaRowsBelowTwoEmptyNamesAreRefused)
{
    frmSA_Data w;
    w.showModeless();
    typeRows(w, w.SS1, {{1, {"A", "35.1", "139.1"}}, {2, {}}, {3, {"C"}}, {6, {"F"}}});
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("4 行目と 5 行目の「" + w.SS1->colHeader(1) + "」が空欄です"));
    QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    dialogs->verifyAllUsed();
    EXPECT_TRUE(w.isLoaded());
    EXPECT_FALSE(std::filesystem::exists(folder() / bas_SA_Keisan::DataFileName));
}

}  // namespace
}  // namespace zv::zorvatrine::geodesy
