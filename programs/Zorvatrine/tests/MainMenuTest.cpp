// The menu and toolbar tables and the menu bar the frame builds from them.
#include "MainFrameFixture.h"

#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <set>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using zv::zorvatrine::ItemKind;
using zv::zorvatrine::MenuItem;
using zv::zorvatrine::menuItems;
using zv::zorvatrine::toolButtons;

namespace {

// Searches the table in menu order and returns a reference to the entry, not a copy. An unknown
// handler throws with its name, so a typing error in a test ends that test with a clear message.
const MenuItem& itemOf(const std::string& handler)
{
    for (const auto& item : menuItems())
        if (item.handler == handler)
            return item;
    throw std::runtime_error("no item " + handler);
}

// Collects the handlers of the items that start the given program, in menu order. "Starting"
// refers to launching: the target is compared whole, not by its beginning.
std::vector<std::string> handlersStarting(const std::string& program)
{
    std::vector<std::string> handlers;
    for (const auto& item : menuItems())
        if (item.kind == ItemKind::Program && item.target == program)
            handlers.push_back(item.handler);
    return handlers;
}

// Handlers are the keys by which the frame and these tests look items up, so two items must not
// share one.
TEST(MainMenuTable, HandlersAreUniqueAndTopMenusComeInOrder)
{
    std::set<std::string> handlers;
    std::vector<std::string> tops;
    for (const auto& item : menuItems()) {
        // insert reports false in second when the handler is already in the set, and the message
        // then names the duplicate.
        EXPECT_TRUE(handlers.insert(item.handler).second) << item.handler;
        // A title is added whenever it differs from the one before, not only when it is new. A top
        // menu whose items were split into two runs would therefore appear twice and fail the
        // comparison below.
        if (tops.empty() || tops.back() != item.path.front())
            tops.push_back(item.path.front());
    }
    EXPECT_THAT(tops, ElementsAre("座標ファイル(&Z)", "結果表示(&V)", "一般測量(&I)", "基準点測量(&T)", "路線測量(&R)",
                                  "河川測量(&K)", "区画整理(&L)", "用地測量(&Y)", "オプション(&O)", "設定(&S)",
                                  "バージョン情報(&?)"));
    // The exact count catches an item lost or added by accident; it has to be changed together
    // with the table.
    EXPECT_EQ(menuItems().size(), 128u);
}

// The flag tested here is what the load goes by when it disables items. The exchange and the
// calculator are the two exceptions and stay enabled without a program file of their own in the
// folder.
TEST(MainMenuTable, ProgramItemsAreDisabledWhenMissingExceptTheJacicExchangeAndTheCalculator)
{
    for (const auto& item : menuItems()) {
        if (item.kind != ItemKind::Program)
            continue;
        const bool always = item.handler == "Bedexchange_Click" || item.handler == "I_Dentaku_Click";
        EXPECT_EQ(item.disableWhenMissing, !always) << item.handler;
    }
    EXPECT_EQ(itemOf("Bedexchange_Click").caption(), "河床データ ←→ JACIC_Format 変換");
    EXPECT_EQ(itemOf("Bedexchange_Click").target, "Bedexchange.exe");
    // Two items share this program, and ElementsAre also fixes their order in the menu.
    EXPECT_THAT(handlersStarting("Radialobs.exe"), ElementsAre("I_Radialobs_Click", "Y_Kyoukai_Click"));
    // This target carries no ".exe", unlike the others checked here.
    EXPECT_EQ(itemOf("O_Section_Click").target, "Unroller");
}

TEST(MainMenuTable, SiteGateAndActionsOfSampleItems)
{
    // One expected row: whether the item needs a chosen site, what sort of action it has, and the
    // program, window or command it leads to.
    struct Case {
        const char* handler;
        bool site;
        ItemKind kind;
        const char* target;
    };
    // The rows mix programs, windows and commands, gated and ungated. Two different handlers may
    // lead to the same window, as the two SeikaSuuti rows show.
    const Case cases[] = {
        {"Pointregistry_Click", true, ItemKind::Program, "Pointregistry.exe"},
        {"TrvTen_Click", false, ItemKind::Window, "frmTrv_toTrv"},
        {"SeikaSuuti_Click", true, ItemKind::Window, "frm成果数値_toTrv"},
        {"Z_SeikaSuuti_Click", true, ItemKind::Window, "frm成果数値_toTrv"},
        {"I_Tabletarea_Click", false, ItemKind::Program, "Tabletarea.exe"},
        {"KekkaDXF_Click", false, ItemKind::Command, zv::zorvatrine::cmd::OpenInCad},
        {"KekkaCSV_Click", true, ItemKind::Command, zv::zorvatrine::cmd::OpenFileInViewer},
        {"Z_BLH_XYZkeisan1_Click", true, ItemKind::Window, "frmBLH_XYZKeisan"},
        {"S_Genba_Click", false, ItemKind::Window, "frmS_GenbaFolder"},
        {"Version_Click", false, ItemKind::Window, "frmZorvatrineVersion"},
        {"I_Vertical_Click", true, ItemKind::Program, "Vertical.exe"},
        {"I_LevelKeisan_Click", true, ItemKind::Program, "Instheight.exe"},
    };
    for (const auto& c : cases) {
        const auto& item = itemOf(c.handler);
        EXPECT_EQ(item.site, c.site) << c.handler;
        EXPECT_EQ(item.kind, c.kind) << c.handler;
        EXPECT_EQ(item.target, c.target) << c.handler;
    }
    // The path runs from the top menu down, and its last element is the caption of the item
    // itself: here four menus and then the item.
    EXPECT_THAT(itemOf("Z_BLH_XYZkeisan1_Click").path,
                ElementsAre("基準点測量(&T)", "測地関係の計算", "ＧＰＳ測量", "ＢＬＨ ←→ ＸＹＺ 変換", "計算書有り"));
    // The argument holds file filters as description and pattern pairs joined by bars, so this one
    // gives two filters.
    EXPECT_EQ(itemOf("KekkaCSV_Click").argument, "CSV(カンマ区切り) (*.csv)|*.csv;|全てのファイル (*.*)|*.*");
    // The kind is what a click stores in the shared state before the panel opens, so several items
    // can use one window for different work.
    EXPECT_EQ(itemOf("R_HabakuiTenkan_Click").tenkanKind, 2);
    EXPECT_THAT(itemOf("R_HabakuiTenkan_Click").closeFirst, ElementsAre("frmKyoukaiTenkan", "frmRD_SeidoKanri"));
    EXPECT_EQ(itemOf("Y_KyoukaiTenkan_Click").tenkanKind, 1);
    // Every kind closes an open panel first, so that the panel on screen is always the
    // one of the kind the menu set.
    EXPECT_THAT(itemOf("Y_KyoukaiTenkan_Click").closeFirst, ElementsAre("frmKyoukaiTenkan", "frmRD_SeidoKanri"));
    // Kind numbers are not unique: 1 and 2 return in these two items, so a number alone does not
    // tell which item was clicked.
    EXPECT_EQ(itemOf("K_toGrand_Click").tenkanKind, 2);
    EXPECT_EQ(itemOf("RD_toGrand_Click").tenkanKind, 1);
}

TEST(MainMenuTable, ToolbarButtons)
{
    std::vector<std::string> tips;
    for (const auto& b : toolButtons())
        tips.push_back(b.toolTip);
    EXPECT_THAT(tips, ElementsAre("背景色", "現場管理", "電子野帳ﾃﾞｰﾀ取込", "準備計算", "座標ファイル", "座標点の展開",
                                  "座標ﾃﾞｰﾀ_DXF変換"));
    // The table counts from 0, whereas the frame's toolButton counts from 1: entry 1 here is
    // toolButton(2), which opens the site manager.
    EXPECT_EQ(toolButtons()[0].key, "Haikei");
    EXPECT_EQ(toolButtons()[1].key, "GenbaSentaku");
    // Entries 3 to 6, the last four of the seven, need a chosen site. The cast avoids mixing
    // signed and unsigned in the index.
    for (int i = 3; i < 7; ++i)
        EXPECT_TRUE(toolButtons()[static_cast<size_t>(i)].site);
}

// Uses the shared fixture because these tests build a real frame, which works on the program-wide
// state.
class MainMenuBar : public zv::zorvatrine::testing::MainFrameTest {};

TEST_F(MainMenuBar, BuiltFromTheTable)
{
    // The frame is never loaded here, so the constructor alone must build the whole menu bar.
    frmZorvatrine frame;
    std::vector<std::string> titles;
    for (QAction* a : frame.menuBar()->actions())
        titles.push_back(a->text().toStdString());
    // The bar has twelve entries for the table's eleven top menus: a blank title stands between
    // the settings and the version menu and belongs to no item.
    EXPECT_THAT(titles, ElementsAre("座標ファイル(&Z)", "結果表示(&V)", "一般測量(&I)", "基準点測量(&T)", "路線測量(&R)",
                                    "河川測量(&K)", "区画整理(&L)", "用地測量(&Y)", "オプション(&O)", "設定(&S)",
                                    "          ", "バージョン情報(&?)"));
    // An item three menus deep sits where its path says.
    QAction* item = frame.menuAction("Z_BLH_XYZkeisan2_Click");
    ASSERT_NE(item, nullptr);
    // The action's parent is the innermost menu holding it, so one step up is enough to check that
    // the path was followed to its end.
    auto* menu = qobject_cast<QMenu*>(item->parent());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title().toStdString(), "ＢＬＨ ←→ ＸＹＺ 変換");
    EXPECT_EQ(item->text().toStdString(), "計算書無し");
    EXPECT_EQ(frame.caption(), "Zorvatrine");
    EXPECT_EQ(frame.backColor(), 0x00FFC0C0u);
}

// Checks the state before loading: window items depend on whether a builder is registered, while
// program and command items are all enabled, since missing programs are looked for only at load.
TEST_F(MainMenuBar, WindowItemsAreEnabledExactlyWhenTheirWindowIsBuilt)
{
    frmZorvatrine frame;
    // A window that the menu names for the first time must be added here as well as registered in
    // the frame, or the comparison below fails.
    const std::set<std::string> built = {"frmHaikeisyoku", "frmS_GenbaFolder", "frmS_Wareki",
                                         "frmGeoidPath",   "frmS_Kanrisya",    "frmZorvatrineVersion",
                                         "frmGyakuTrvST",  "frmGyakuTrvST2",   "frmGyakuTrvSA",
                                         "frmRD_SuisenMenu", "frmRD_TyukanMenu", "frmRoadprofilePlan", "frmRD_YousoData",
                                         "frmRD_CloKoutenMenu",
                                         "frmST_Keisan", "frmBL_UTM", "frmBaseLineVector",
                                         "frmBLH_XYZKeisan", "frmBLH_XYZkeisan2",
                                         "frmST_Keisan2", "frmKoutei_Hosei", "frmReverseComp",
                                         "frmSA_Keisan", "frmSA_Keisan2", "frmGeoid", "frmTouei",
                                         "frmTrv_toSima", "frmTrv_toCsv",
                                         "frm成果数値_toTrv", "frmTrv_toTrv",
                                         "frmBL_Mesh", "frmMesh_XY", "frmCoordCnge",
                                         "frm4Ten_Kouten", "frmAxialineSetti", "frmTrvKukei", "frmBackTrv",
                                         "frmCompSlope", "frmSankaku", "frmMatrix", "frmTrv_toRadialobsData", "frmHeron",
                                         "frmKyoukaiTenkan", "frmRD_SeidoKanri", "frmSeidoKanri_Lis",
                                         "frmTikei_SeidoKanri", "frmYoutiZu_SeidoKanri",
                                         "frmRD_toGrand", "frmRDJyuOudan_toSima",
                                         "frmRD_toKdata", "frmK_toSima", "frmAxialine_toSima",
                                         "frmK_Nenpo"};
    for (const auto& item : menuItems()) {
        QAction* action = frame.menuAction(item.handler);
        ASSERT_NE(action, nullptr) << item.handler;
        EXPECT_TRUE(action->isVisible()) << item.handler;
        // The check works both ways: a window in the set with a disabled item fails, and so does
        // an enabled item whose window is not in the set.
        if (item.kind == ItemKind::Window)
            EXPECT_EQ(action->isEnabled(), built.count(item.target) == 1) << item.handler;
        else
            EXPECT_TRUE(action->isEnabled()) << item.handler << " before loading";
    }
    // Every window the menu names is built now: none of its items is left disabled.
    for (const auto& item : menuItems()) {
        // Asks the frame itself, so the result does not rest on the hand-kept set above.
        if (item.kind == ItemKind::Window) {
            EXPECT_TRUE(frame.hasWindow(item.target)) << item.handler;
        }
    }
}

}  // namespace
