// The projection data window typed as a surveyor types it, then 書き込み: a box holding
// what is no value of its field (a comma in the comma-separated file, a character it
// cannot hold, letters or a second point in a number, 60 minutes of a packed angle) is
// refused naming the field and nothing is written; full-width digits are stored as their
// ASCII reading.
#include "GeodesySiteFixture.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/geodesy/bas_Touei_Keisan.h"
#include "Zorvatrine/geodesy/frmToueiData.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace zv::zorvatrine::geodesy {
namespace {

namespace keyboard = zv::ui::testing::keyboard;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

class ToueiDataEntry : public testing::GeodesySiteTest {
protected:
    std::filesystem::path dataFile() const { return folder() / bas_Touei_Keisan::DataFileName; }
    // A sound record, the station's and the reflector's boxes in the order Enter walks them.
    static constexpr const char* sound[15] = {"P1", "35.04231846", "135.3", "100", "1.5", "0", "0",
                                              "P2", "35.0424",     "135.3001", "105", "1.6", "0", "0", "123.456"};
};

TEST_F(ToueiDataEntry, ABoxHoldingNoValueOfItsFieldIsRefusedNamingItAndNothingIsWritten)
{
    struct Case {
        int box;  // 1..15
        const char* typed;
        const char* named;
    };
    const Case cases[] = {
        {1, "P,1", "「器械点の測点名」に「,」は使えません"},
        {8, "𠮷2", "「反射点の測点名」の「𠮷」は Shift-JIS にない文字"},
        {2, "35.6", "「器械点の緯度」の 「35.6」 は角度として読めません"},
        {10, "135,3", "「反射点の経度」の 「135,3」"},
        {4, "100,5", "「器械点の標高」の 「100,5」"},
        {12, "1.5a", "「反射点の測器高」の 「1.5a」"},
        {6, "0.0.1", "「器械点の測器偏心量」の 「0.0.1」"},
        {14, "1e3", "「反射点の器械定数」の 「1e3」"},
        {15, "123,456", "「斜距離」の 「123,456」"},
        // Beyond the 12 characters or columns of their fields: never written cut.
        {2, "35.0423184612", "「器械点の緯度」の 「35.0423184612」 は長すぎて、ファイルの項目に入りきりません。\n\n12 文字以内"},
        {15, "1234.56789012", "「斜距離」の 「1234.56789012」 は長すぎて"},
        {11, "-12345.678901", "「反射点の標高」の 「-12345.678901」 は長すぎて"},
        {1, "器械点一二三四", "「器械点の測点名」の 「器械点一二三四」 は長すぎて、ファイルの項目に入りきりません。\n\n半角 12 文字"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        frmToueiData w;
        w.showModeless();
        w.activateWindow();
        QApplication::processEvents();
        for (int k = 1; k <= 15; ++k) {
            if (k == c.box)
                continue;
            keyboard::clickInto(w.Text[k]);
            keyboard::retypeInto(w.Text[k], sound[k - 1]);
        }
        keyboard::clickInto(w.Text[c.box]);
        keyboard::retypeInto(w.Text[c.box], c.typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(c.named));
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
        QApplication::processEvents();
        dialogs->verifyAllUsed();
        EXPECT_FALSE(std::filesystem::exists(dataFile()));
        EXPECT_TRUE(keyboard::hasFocus(w.Text[c.box]));
        EXPECT_EQ(w.Text[c.box]->text().toStdString(), c.typed);
    }
}

TEST_F(ToueiDataEntry, FullWidthDigitsAreStoredAsTheirAsciiReading)
{
    frmToueiData w;
    w.showModeless();
    w.activateWindow();
    QApplication::processEvents();
    const char* typed[15] = {"P1", "３５．０４２３１８４６", "１３５．３", "１００", "１．５", "０", "０",
                             "P2", "３５．０４２４", "１３５．３００１", "１０５", "１．６", "０", "０", "１２３．４５６"};
    for (int k = 1; k <= 15; ++k) {
        keyboard::clickInto(w.Text[k]);
        keyboard::retypeInto(w.Text[k], typed[k - 1]);
    }
    QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    QApplication::processEvents();
    bas_Touei_Keisan::Texts ascii;
    for (int k = 0; k < 7; ++k) {
        ascii.station[k] = sound[k];
        ascii.reflector[k] = sound[k + 7];
    }
    ascii.distance = sound[14];
    std::vector<std::string> expected = bas_Touei_Keisan::headerLines(zv::site::gs().WorkName);
    for (const std::string& l : bas_Touei_Keisan::recordLines(ascii))
        expected.push_back(l);
    EXPECT_EQ(reportLines(bas_Touei_Keisan::DataFileName), expected);
}

}  // namespace
}  // namespace zv::zorvatrine::geodesy
