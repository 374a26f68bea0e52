// "中心線データ ←→ 線形SIMAデータ 変換" driven as the user drives it: choosing the file,
// editing the route name that goes into G00, and the states in which nothing is written.
#include "InstalledSite.h"
#include "route/AxialineResults.h"
#include "route/AxialineSettingsFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/LegacyText.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/exchange/frmAxialine_toSima.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace zv::zorvatrine::exchange {
namespace {

using ::testing::HasSubstr;
using zv::ui::Answer;
namespace zs = zv::site;
namespace ts = zv::testing_support;

class AlignmentSimaWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ts::InstalledSiteOptions o;
        o.workName = "線形 作業";
        ts::installSite(root.path(), o);
        auto& g = zs::gs();
        g.GenbaFolder = site().string() + "/";
        g.WorkName = "線形 作業";
        g.AreaNo = 7;
    }
    void TearDown() override { zs::resetState(); }
    std::filesystem::path site() const { return ts::installedSiteFolder(root.path()); }
    void writeCentreline()
    {
        zv::route::AxialineRecord bp, ep;
        bp.Code = 5;
        bp.STA = "BP";
        ep.Code = 9;
        ep.STA = "EP";
        ep.TD = 40;
        zv::route::writeAxialineRecords(site(), {bp, ep});
        zv::route::writeAxialineSettings(site(), {});
    }
    void chooseFile(frmAxialine_toSima& w, const std::string& path)
    {
        dialogs->expectMessage(Answer::OK, "中心線線形データ → SIMAデータ 変換").expectSaveFile(path);
        w.Option1->click();
    }

    ts::TempFolder root;
    zv::ui::testing::ScopedDialogs dialogs;
};

TEST_F(AlignmentSimaWindowTest, WritesTheEditedRouteNameIntoTheChosenFile)
{
    writeCentreline();
    const auto out = root.path() / "line.sim";
    frmAxialine_toSima w;
    w.load();
    EXPECT_FALSE(w.cmdHenkan->isEnabled());
    chooseFile(w, out.string());
    EXPECT_EQ(w.txtFileMei->text(), "line.sim");
    EXPECT_TRUE(w.cmdHenkan->isEnabled());
    w.txtRosenMei->setText("市道 ３号");
    dialogs->expectMessage(Answer::OK, "中心線線形データ → SIMAデータ 変換", "**  変換 終了  **");
    w.cmdHenkan->click();
    dialogs->verifyAllUsed();
    const auto lines = zv::text::readLines(out);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[2], "G00,04,市道 ３号,");
    EXPECT_EQ(lines[3], "Z00,／ 第 7 系座標データ ／,");
    EXPECT_TRUE(w.cmdKekka->isEnabled());
}

// The route name typed as a surveyor types it, then 変換開始 clicked: a comma (an item more
// on the SIMA route line) and a character the file cannot hold are refused naming the
// box, and nothing is written.
TEST_F(AlignmentSimaWindowTest, ARouteNameTheSimaFileCannotHoldIsRefused)
{
    namespace keyboard = zv::ui::testing::keyboard;
    writeCentreline();
    const auto out = root.path() / "line.sim";
    frmAxialine_toSima w;
    w.showModeless();
    chooseFile(w, out.string());
    keyboard::clickInto(w.txtRosenMei);
    for (auto [typed, named] : {std::pair{"市道,３号", "「路線名」に「,」は使えません"},
                                {"𠮷田線", "「路線名」の「𠮷」は Shift-JIS にない文字"}}) {
        SCOPED_TRACE(typed);
        keyboard::retypeInto(w.txtRosenMei, typed);
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(named));
        QTest::mouseClick(w.cmdHenkan, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(w.txtRosenMei));
        EXPECT_FALSE(std::filesystem::exists(out));
    }
    keyboard::retypeInto(w.txtRosenMei, "市道 ３号");
    dialogs->expectMessage(Answer::OK, "中心線線形データ → SIMAデータ 変換", "**  変換 終了  **");
    QTest::mouseClick(w.cmdHenkan, Qt::LeftButton);
    dialogs->verifyAllUsed();
    EXPECT_EQ(zv::text::readLines(out).at(2), "G00,04,市道 ３号,");
}

TEST_F(AlignmentSimaWindowTest, NothingIsWrittenWithoutCentrelineOrExportChoice)
{
    const auto out = root.path() / "line.sim";
    frmAxialine_toSima w;
    w.load();
    chooseFile(w, out.string());
    dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("「中心線結果ファイル」がありません。"));
    w.cmdHenkan->click();
    EXPECT_FALSE(std::filesystem::exists(out));

    // The reverse direction is not available: the start button says what to choose
    // rather than reporting a conversion that never ran.
    writeCentreline();
    dialogs->expectMessage(Answer::OK, "線形SIMAデータ → 中心線データ 変換", HasSubstr("未完成"));
    w.Option2->click();
    dialogs->expectMessage(Answer::OK, "中心線線形データ → SIMAデータ 変換", HasSubstr("を選択して"));
    w.cmdHenkan->click();
    dialogs->verifyAllUsed();
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(w.cmdKekka->isEnabled());
}

}  // namespace
}  // namespace zv::zorvatrine::exchange
