// The list of precision tables and the spreadsheet tables: text tables open in the
// viewer (some after the printing hints), spreadsheet tables are copied from their
// template when the site has none, and the quality-evaluation window needs the
// spreadsheet program's path file.
#include "PrecisionSite.h"
#include "site/ProgramSettings.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/precision/frmSeidoKanri_Lis.h"
#include "Zorvatrine/precision/frmTikei_SeidoKanri.h"

#include <QListWidget>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::precision::testing {
namespace {

using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;
using zv::ui::testing::ScopedLauncher;

// Sets the two launch paths after the base SetUp, which installs the site and fills the globals
// they go into. Templates are not installed here, so each test decides whether one exists.
class TableList : public PrecisionSiteTest {
protected:
    void SetUp() override
    {
        PrecisionSiteTest::SetUp();
        zs::writeExcelPath("/usr/bin/localc");
        // As the program's start-up check leaves it from MifesPath.sav.
        zs::gs().ViewerPath = "/usr/bin/true";
    }
    // copy_file without options fails when the target is already there, so call this once for a
    // template within a test.
    void installTemplate(const char* name)
    {
        std::filesystem::copy_file(std::filesystem::path(ZV_PRECISION_DATA) / name, program() / name);
    }
    std::string bytes(const std::filesystem::path& file) const { return zv::text::readBytes(file); }
};

TEST_F(TableList, EntriesOpenTheirTextTables)
{
    frmSeidoKanri_Lis list;
    list.showModeless();
    // Entries are picked by row index, and the number in the text has to follow it: rows 0 to 16
    // make 17, with the first and last checked below.
    ASSERT_EQ(list.List1->count(), 17);
    EXPECT_EQ(list.List1->item(0)->text().toStdString(), " 0.品質評価表");
    EXPECT_EQ(list.List1->item(16)->text().toStdString(), "16.用地図精度管理表");
    struct Case {
        int index;
        const char* file;
        bool hints;
    };
    for (const Case& c : {Case{15, "KyoukaiTenkan.sei", true}, Case{6, "RD_ZyoukenTenkan.sei", true},
                          Case{2, "T_SeidoKanri_2.sei", false}, Case{13, "K_SinsenSeido.sei", false}}) {
        // The cases share the same assertions, so the file name tells which one failed. The
        // dialogs and launcher are made anew in each turn, which is why the launch count is 1 each
        // time and does not add up.
        SCOPED_TRACE(c.file);
        ScopedDialogs dialogs;
        ScopedLauncher launcher;
        if (c.hints)
            dialogs->expectMessage(Answer::OK, "精度管理表", HasSubstr("A4横"));
        list.List1_Click(c.index);
        // Asserted, not just expected: the next check reads launches[0] and must not run on an
        // empty list.
        ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
        // A table not made yet still goes to the viewer by its path.
        EXPECT_EQ(launcher.recorder()->launches[0].arguments.at(0), (site() / c.file).string());
    }
}

// The three steps build on each other through the same copy path: no template and no copy, then a
// template that gets copied, then a copy that already exists. Their order cannot be changed.
TEST_F(TableList, TerrainTableIsCopiedOnlyWhenTheSiteHasNone)
{
    frmSeidoKanri_Lis list;
    list.showModeless();
    const auto copy = site() / "地形測量精度管理表.xls";
    {
        // Without its template: a message, and the spreadsheet program is not started.
        ScopedDialogs dialogs;
        ScopedLauncher launcher;
        dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("Tikei_SeidoKanri.xls"));
        list.List1_Click(4);
        EXPECT_TRUE(launcher.recorder()->launches.empty());
        EXPECT_FALSE(std::filesystem::exists(copy));
    }
    installTemplate("Tikei_SeidoKanri.xls");
    {
        ScopedLauncher launcher;
        list.List1_Click(4);
        ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
        EXPECT_EQ(launcher.recorder()->launches[0].program, "/usr/bin/localc");
        EXPECT_EQ(launcher.recorder()->launches[0].arguments.at(0), copy.string());
    }
    EXPECT_EQ(bytes(copy), bytes(program() / "Tikei_SeidoKanri.xls"));
    // A filled-in copy is opened as it is.
    zv::text::atomicWrite(copy, "filled in");
    {
        ScopedLauncher launcher;
        list.List1_Click(4);
        EXPECT_EQ(launcher.recorder()->launches.size(), 1u);
    }
    // The template is still in the program folder at this point, so the unchanged text shows that
    // opening did not copy it again.
    EXPECT_EQ(bytes(copy), "filled in");
}

TEST_F(TableList, QualityWindowOpensOnceAndGoesWithTheList)
{
    installTemplate("HinsituHyoukaHyo.xls");
    frmSeidoKanri_Lis list;
    list.showModeless();
    list.List1_Click(0);
    list.List1_Click(0);
    auto* quality = list.qualityWindow();
    // Stops the test here on null, as the pointer is used from the next line on.
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(quality->caption(), "品質評価表作成");
    EXPECT_EQ(quality->Left(), 4680);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "品質評価表", "**  作成 終了  **");
        // Creating comes before showing: this click puts the copy into the site, and the launch
        // further down is given that copy's path.
        quality->cmdCreate->click();
    }
    EXPECT_EQ(bytes(site() / "品質評価表.xls"), bytes(program() / "HinsituHyoukaHyo.xls"));
    {
        ScopedLauncher launcher;
        quality->cmdHyouzi->click();
        ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
        EXPECT_EQ(launcher.recorder()->launches[0].arguments.at(0), (site() / "品質評価表.xls").string());
    }
    list.cmdEnd->click();
    // Asked from the list again, because the pointer taken earlier may name a window that no
    // longer exists.
    EXPECT_EQ(list.qualityWindow(), nullptr);
}

TEST_F(TableList, QualityWindowNeedsThePathFile)
{
    std::filesystem::remove(program() / "ExcelPath.sav");
    frmSeidoKanri_Lis list;
    list.showModeless();
    ScopedDialogs dialogs;
    // The match begins at the closing bracket of the folder part, so the folder itself, which lies
    // under a temporary root, is not compared.
    dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("」の中に「ExcelPath.sav」が存在しません。"));
    list.List1_Click(0);
    EXPECT_EQ(list.qualityWindow(), nullptr);
}

// Goes through the three outcomes of the create button in turn: no copy, so no question; a copy
// and Cancel, so nothing is written; a copy and OK, but a template that is refused.
TEST_F(TableList, CreatingOverACopyAsksFirst)
{
    installTemplate("YoutiZu_SeidoKanri.xls");
    frmYoutiZu_SeidoKanri w;
    w.showModeless();
    EXPECT_EQ(w.caption(), "用地図精度管理表");
    {
        // No copy yet: copied without a question.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "用地図精度管理表作成", "**  作成 終了  **");
        w.cmdCreate->click();
    }
    const auto copy = site() / "用地図精度管理表.xls";
    zv::text::atomicWrite(copy, "filled in");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::Cancel, "用地図精度管理表作成", "既存の精度管理表が書き換えられます。\n\nよろしいですか ？");
        w.cmdCreate->click();
    }
    EXPECT_EQ(bytes(copy), "filled in");
    // A template cut short is no workbook: refused naming it, and the filled-in copy stays.
    const std::string whole = bytes(program() / "YoutiZu_SeidoKanri.xls");
    // The whole template is read before the loop, since each turn overwrites the file. The three
    // contents are an empty file, the first 100 bytes, and one of full length whose first four
    // bytes are those that open a zip file, so neither length nor a known signature is enough to
    // pass.
    for (const std::string& cut : {std::string(), whole.substr(0, 100), std::string("PK\x03\x04") + whole.substr(4)}) {
        zv::text::atomicWrite(program() / "YoutiZu_SeidoKanri.xls", cut);
        ScopedDialogs dialogs;
        // The question is answered with OK, so the copy is kept by the refusal that follows and
        // not by a cancel.
        dialogs->expectMessage(Answer::OK, "用地図精度管理表作成", HasSubstr("よろしいですか"));
        dialogs->expectMessage(Answer::OK, ::testing::_, HasSubstr("「YoutiZu_SeidoKanri.xls」は表計算のブックではありません。"));
        w.cmdCreate->click();
        // Both the question and the refusal must have come up in this turn.
        dialogs->verifyAllUsed();
        EXPECT_EQ(bytes(copy), "filled in");
    }
}

}  // namespace
}  // namespace zv::zorvatrine::precision::testing
