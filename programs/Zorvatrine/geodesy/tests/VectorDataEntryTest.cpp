// The baseline-vector data window typed as a surveyor types it, then 書き込み: a known
// point or a station name holding a comma (the file is comma-separated), a latitude or
// longitude that is no packed angle, or a component that is no plain number is refused
// naming the field and row and nothing is written; full-width digits are stored as ASCII.
#include "GeodesySiteFixture.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/geodesy/bas_LineVector.h"
#include "Zorvatrine/geodesy/frmVectorData.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::geodesy {
namespace {

namespace keyboard = zv::ui::testing::keyboard;
using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

class VectorDataEntry : public testing::GeodesySiteTest {
protected:
    // The known point's boxes, then row 1 of the grid, each as typed.
    void typeAll(frmVectorData& w, const char* const boxes[3], const char* const cells[5], int stopCol)
    {
        QLineEdit* chain[] = {w.txtName, w.txtB, w.txtL};
        for (int i = 0; i < 3; ++i) {
            keyboard::clickInto(chain[i]);
            keyboard::retypeInto(chain[i], boxes[i]);
        }
        keyboard::clickInto(w.SS1);
        w.SS1->SetActiveCell(1, 1);
        for (int col = 1; col <= 5; ++col) {
            keyboard::type(cells[col - 1]);
            if (col == stopCol)
                return;
            keyboard::press(Qt::Key_Tab);
        }
    }
};

TEST_F(VectorDataEntry, TypedValuesAreStoredAsTypedOrRefusedNamingTheField)
{
    struct Case {
        int box;  // 0 to 2 for the known point's boxes, -1 for a cell
        int col;  // the cell, when not a box
        const char* typed;
        const char* named;
    };
    const Case cases[] = {
        {0, 0, "K,1", "「既知点名」に「,」は使えません"},
        {0, 0, "K𠮷", "「既知点名」の「𠮷」は Shift-JIS にない文字"},
        // Ten characters, twenty columns: the file's field of 10 columns would cut it.
        {0, 0, "基準点基準点基準点基", "「既知点名」の 「基準点基準点基準点基」 は長すぎて"},
        {1, 0, "35.6", "「緯度（Ｂ）」の 「35.6」 は角度として読めません"},
        {1, 0, "35.0460", "「緯度（Ｂ）」の 「35.0460」 は角度として読めません"},
        {1, 0, "35.042318461", "「緯度（Ｂ）」の 「35.042318461」 は小数以下 8 桁まで"},
        {1, 0, "1e1", "「緯度（Ｂ）」の 「1e1」 は数値として読めません"},
        {2, 0, "135,3", "「経度（Ｌ）」の 「135,3」"},
        {2, 0, "1-35", "「経度（Ｌ）」の 「1-35」 は数値として読めません"},
        {2, 0, "13a5", "「経度（Ｌ）」の 「13a5」 は数値として読めません"},
        // Beyond the 12 columns of the file's field.
        {2, 0, "1350.3", "「経度（Ｌ）」の 「1350.3」 は入力できる範囲を外れています"},
        {2, 0, "-135.3", "「経度（Ｌ）」の 「-135.3」 は入力できる範囲を外れています"},
        {-1, 1, "P𠮷", "1 行目の「自：測点名」の「𠮷」は Shift-JIS にない文字"},
        {-1, 2, "P,2", "1 行目の「至：測点名」に「,」は使えません"},
        {-1, 3, "0,5", "1 行目の「ΔX」の 「0,5」"},
        {-1, 4, "1e3", "1 行目の「ΔY」の 「1e3」 は数値として読めません"},
        {-1, 5, "12", "1 行目の「ΔZ」の 「12」 は入力できる範囲を外れています"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        frmVectorData w;
        w.showModeless();
        w.activateWindow();
        QApplication::processEvents();
        const char* sound[3] = {"K1", "35.0423", "135.3"};
        const char* cells[5] = {"P1", "P2", "0.5", "-0.2", "1.2"};
        if (c.box < 0)
            cells[c.col - 1] = c.typed;
        // A refused box is typed last, after the grid, as its refusal keeps the focus.
        typeAll(w, sound, cells, c.box >= 0 ? 5 : c.col);
        QLineEdit* chain[] = {w.txtName, w.txtB, w.txtL};
        if (c.box >= 0) {
            keyboard::press(Qt::Key_Tab);
            keyboard::clickInto(chain[c.box]);
            keyboard::retypeInto(chain[c.box], c.typed);
        }
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_FALSE(std::filesystem::exists(folder() / bas_LineVector::DataFileName));
        EXPECT_TRUE(keyboard::hasFocus(c.box >= 0 ? static_cast<QWidget*>(chain[c.box]) : w.SS1));
    }
}

// The vectors end at the first row without a from-name: a vector typed below it, or
// values without a from-name above vectors, are refused naming the row and the column,
// and nothing is written.
TEST_F(VectorDataEntry, ARowLeftOutBelowTheFirstEmptyFromNameIsRefused)
{
    struct Case {
        int row;
        std::vector<std::string> texts;
    };
    for (const Case& c : {Case{3, {"P3", "P4", "1", "1", "1"}}, Case{2, {"", "P4", "1"}}}) {
        SCOPED_TRACE(c.row);
        frmVectorData w;
        w.showModeless();
        w.activateWindow();
        QApplication::processEvents();
        const char* sound[3] = {"K1", "35.0423", "135.3"};
        const char* cells[5] = {"P1", "P2", "0.5", "-0.2", "1.2"};
        typeAll(w, sound, cells, 5);
        keyboard::press(Qt::Key_Tab);
        for (size_t i = 0; i < c.texts.size(); ++i) {
            w.SS1->SetActiveCell(static_cast<int>(i) + 1, c.row);
            keyboard::type(c.texts[i]);
            keyboard::press(Qt::Key_Tab);
        }
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("2 行目の「自：測点名」が空欄です"));
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_FALSE(std::filesystem::exists(folder() / bas_LineVector::DataFileName));
        EXPECT_TRUE(keyboard::hasFocus(w.SS1));
    }
}

TEST_F(VectorDataEntry, FullWidthDigitsAreStoredAsTheirAsciiReading)
{
    frmVectorData w;
    w.showModeless();
    w.activateWindow();
    QApplication::processEvents();
    const char* boxes[3] = {"K1", "３５．０４２３", "１３５．３"};
    const char* cells[5] = {"P1", "P2", "０．５", "－０．２", "１．２"};
    typeAll(w, boxes, cells, 6);
    ScopedDialogs dialogs;
    QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    const auto lines = reportLines(bas_LineVector::DataFileName);
    EXPECT_THAT(lines, ::testing::Contains(HasSubstr(" 35.04230000,")));
    EXPECT_THAT(lines, ::testing::Contains(HasSubstr("135.30000000,")));
    EXPECT_THAT(lines, ::testing::Contains(HasSubstr(", P1        , P2        ,  0.500, -0.200,  1.200,")));
}

}  // namespace
}  // namespace zv::zorvatrine::geodesy
