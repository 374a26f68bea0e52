// "円のピッチ指定（弦長）", "円のピッチ指定（弧長）" and "円の等分割" as a surveyor drives
// them: the arc's ends picked, the signed radius and the pitch or divisions with Enter,
// "登録" and the report with its tangent directions and arc lengths; with the line's
// windows, a pitch or division count of 0 named in the error box.
#include "CalcWindowFixture.h"
#include "SeriesWindows.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLabel>
#include <QListWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::prepcalc {
namespace {

using testing::CalcWindowTest;
using ui::Answer;
using ui::testing::ScopedDialogs;

class ArcPitchWindowTest : public CalcWindowTest {
protected:
    void SetUp() override
    {
        CalcWindowTest::SetUp();
        // A quarter circle of radius 10 about the origin.
        writePoints({{1, "S", 10, 0}, {2, "E", 0, 10}});
    }
    static std::string tail(const std::string& line, std::size_t n) { return line.substr(line.size() - n); }
};

TEST_F(ArcPitchWindowTest, ArcPitchSeriesIsReportedWithTangentsAndArcLengths)
{
    auto& w = open<frmZ_En_Pitch>(20);
    EXPECT_EQ(w.caption(), "円のピッチ指定（弧長）");
    EXPECT_EQ(w.LblPitch->text().toStdString(), "弧ピッチ");
    pick({1, 2});
    EXPECT_TRUE(focused(w, "txtR"));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "±半径を入力してください。");
        clickAndEnter(w, "txtPitch", "5");
    }
    EXPECT_TRUE(focused(w, "txtR"));
    enter(w, "txtR", "10");
    EXPECT_TRUE(focused(w, "txtPitch"));
    enter(w, "txtPitch", "5");
    EXPECT_EQ(w.List1->item(0)->text().toStdString(), "全体の弧長は[    15.708 ]弧長です。");
    w.cmdToroku_Click();

    const auto lines = report("Z_En_PitchKo.txt");
    ASSERT_EQ(lines.size(), 9u + 1 + 3 + 1);
    EXPECT_EQ(lines[3], std::string(42, ' ') + "円 の ピ ッ チ 指 定 (弧長) 座 標 計 算");
    EXPECT_EQ(lines[5], std::string(36, ' ') + "半径[右回り] =       10.000" + std::string(25, ' ') + "m");
    EXPECT_EQ(lines[6], std::string(36, ' ') + "与点間方向角 =  135° 0′ 0″      弧長ピッチ =    5.000");
    EXPECT_EQ(lines[7], std::string(20, ' ') + "登録No   点 名             Ｘ座標       Ｙ座標     接線方向角     弧  長");
    EXPECT_EQ(tail(lines[9], 25), "      90  0  0      0.000");
    EXPECT_EQ(tail(lines[10], 10), "     5.000");
    EXPECT_EQ(tail(lines[11], 10), "    10.000");
    EXPECT_EQ(tail(lines[12], 10), "    15.000");
    EXPECT_EQ(tail(lines[13], 25), "     180  0  0     15.708");
}

TEST_F(ArcPitchWindowTest, DivisionAndALeftTurn)
{
    auto& w = open<frmZ_En_Pitch>(21);
    EXPECT_EQ(w.caption(), "円の等分割");
    pick({1, 2});
    enter(w, "txtR", "-10");
    enter(w, "txtPitch", "4");
    ASSERT_EQ(w.List1->item(3)->text().toStdString(), "  3点計算されました。");
    w.cmdToroku_Click();
    const auto lines = report("Z_En_PitchToubun.txt");
    ASSERT_EQ(lines.size(), 9u + 1 + 3 + 1);
    EXPECT_EQ(lines[3], std::string(48, ' ') + "円 の 等 分 割 座 標 計 算");
    EXPECT_EQ(lines[5].rfind(std::string(36, ' ') + "半径[左回り] =", 0), 0u);
    EXPECT_NE(lines[6].find("      弧長ピッチ =    3.927   分割数 =   4"), std::string::npos);
    // Turning left the tangent directions decrease: 180 at the start, 90 at the end.
    EXPECT_EQ(tail(lines[9], 25), "     180  0  0      0.000");
    EXPECT_EQ(tail(lines[13], 25), "      90  0  0     15.708");
}

// A pitch or a division count of 0 (2.5 divisions are 2, 0.4 are 0) divides the line or
// the arc by nothing: the common error box names the field, and nothing is listed or
// proposed for registration.
TEST_F(ArcPitchWindowTest, APitchOrDivisionCountOfZeroIsNamedInTheErrorBox)
{
    const struct {
        int kind;
        const char* typed;
        const char* text;
    } cases[] = {
        {17, "0", "0 で除算しました。\n「ピッチ」が 0 です。"},
        {18, "0", "0 で除算しました。\n「分割数」が 0 です。"},
        {19, "0.000", "0 で除算しました。\n「弦ピッチ」が 0 です。"},
        {20, "0", "0 で除算しました。\n「弧ピッチ」が 0 です。"},
        {21, "0.4", "0 で除算しました。\n「分割数」が 0 です。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const bool arc = c.kind >= 19;
        CalcForm& w = arc ? static_cast<CalcForm&>(open<frmZ_En_Pitch>(c.kind)) : open<frmZ_Tyoku_Pitch>(c.kind);
        pick({1, 2});
        if (arc)
            enter(w, "txtR", "10");
        ASSERT_TRUE(focused(w, "txtPitch"));
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr(c.text));
        enter(w, "txtPitch", c.typed);
        dialogs->verifyAllUsed();
        EXPECT_EQ(w.findChild<QListWidget*>("List1")->count(), 0);
        EXPECT_EQ(w.text("txtPNo"), "");
    }
}

}  // namespace
}  // namespace zv::prepcalc
