// "河川縦・横断データ　→ SIMAデータ 変換" driven as the user drives it: the choice of items
// and section form, the file written in CP932 with CR LF, and an earlier file kept when a
// result file the choice needs is missing.
#include "corridor/ResultHeads.h"
#include "InstalledSite.h"
#include "river/RiverBedSima.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/exchange/frmK_toSima.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace zv::zorvatrine::exchange {
namespace {

using ::testing::HasSubstr;
using zv::ui::Answer;
namespace zs = zv::site;
namespace ts = zv::testing_support;

class RiverBedSimaWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ts::InstalledSiteOptions o;
        o.workName = "河川 作業";
        ts::installSite(root.path(), o);
        auto& g = zs::gs();
        g.GenbaFolder = site().string() + "/";
        g.WorkName = "河川 作業";
        zv::text::atomicWriteLines(site() / zv::river::kSectionResultFile,
                                   {"天竜川,", "No.1      ,   100.000,   12.000,   11.000,    0.000,2026.01.05",
                                    " 2,    -5.000,    10.200", "53,    -5.000,    12.000", "99,          ,          ",
                                    ",,,,,,,,,** END **"});
    }
    void TearDown() override { zs::resetState(); }
    std::filesystem::path site() const { return ts::installedSiteFolder(root.path()); }
    std::filesystem::path sima() const { return site() / zv::river::kRiverBedSimaFile; }

    ts::TempFolder root;
    zv::ui::testing::ScopedDialogs dialogs;
};

TEST_F(RiverBedSimaWindowTest, ChoosesWritesAndKeepsAnEarlierFileWhenResultsAreMissing)
{
    frmK_toSima w;
    w.load();
    EXPECT_EQ(w.txtKasenMei->text(), "天竜川");
    EXPECT_FALSE(w.cmdList->isEnabled());

    // Nothing chosen: said so, nothing written.
    dialogs->expectMessage(Answer::OK, "河川縦・横断データ → SIMAデータ 変換 ", "変換する項目がありませんでした。");
    w.cmdKaisi->click();
    EXPECT_FALSE(std::filesystem::exists(sima()));

    // "全て" checks every item and clears them again.
    w.Check0[0]->click();
    for (auto* box : w.Check0)
        EXPECT_TRUE(box->isChecked());
    w.Check0[0]->click();
    for (int i = 1; i <= zv::river::kRiverBedSimaItems; ++i)
        EXPECT_FALSE(w.choice().items[static_cast<size_t>(i)]);

    w.Option1->click();
    dialogs->expectMessage(Answer::OK, "河川縦・横断データ SIMA_Format変換", "**  変換 終了  **");
    w.cmdKaisi->click();
    dialogs->verifyAllUsed();
    EXPECT_TRUE(w.cmdList->isEnabled());
    const std::string expected =
        "Z00,／ Zorvatrine 河川縦・横断 Sima_Format ／,\r\nZ01,02,\r\nG00,02,河川 作業,\r\nZ00,/ 河川横断 /,\r\n"
        "I00,,天竜川,\r\nI01,No.1      ,     100.000,     0.000,    12.000,\r\n"
        "I02,2         ,      -5.000,    10.200,\r\nI02,53        ,      -5.000,    12.000,\r\n"
        "I02,2         ,      -5.000,    10.200,\r\nI99,\r\n";
    EXPECT_EQ(ts::fileBytes(sima()), zv::text::toCp932(expected));

    // An item needs the longitudinal results, which this site lacks: the file stays.
    w.Check0[3]->click();
    dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("河川縦断の結果ファイルがありません。"));
    w.cmdKaisi->click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(ts::fileBytes(sima()), zv::text::toCp932(expected));

    // The results there are, with a lowest bed spelled with a letter: the common error box
    // names the file and the line, and the earlier file stays.
    zv::text::atomicWriteLines(site() / "K_JyudanKekka.sav",
                               {"天竜川,", "距離標名,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,",
                                "No.1      ,0,100,0,0,0,0,0,0,11.5x,0,0,0,0,0,0,"});
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ",
                           HasSubstr("K_JyudanKekka.sav の 3 行目を読めません。（10 番目の項目「11.5x」が数値ではありません）"));
    w.cmdKaisi->click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(ts::fileBytes(sima()), zv::text::toCp932(expected));
}

}  // namespace
}  // namespace zv::zorvatrine::exchange
