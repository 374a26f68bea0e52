// The main frame: loading, disabled items, the site gate, the viewer items, the
// toolbar and leaving the program.
#include "fieldbook/forms/frmHT_Data.h"
#include "fieldbook/forms/frmHT_Tuusin.h"
#include "MainFrameFixture.h"
#include "site/forms/frmGenbaKanri.h"
#include "site/forms/frmMifes_Path.h"
#include "site/forms/frmS_Kanrisya.h"
#include "site/forms/frmS_Wareki.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "ui/testing/Keyboard.h"
#include "Zorvatrine/frmZorvatrineVersion.h"

#include <QByteArray>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using zv::zorvatrine::ItemKind;
using zv::zorvatrine::MenuItem;
using zv::zorvatrine::menuItems;
using zv::site::gs;
using zv::ui::Answer;
using zv::ui::Icon;
using zv::ui::testing::ScopedDialogs;
using zv::ui::testing::ScopedLauncher;
using zv::ui::testing::ScopedModals;

namespace {

// The first element of an item's path is the caption of its top menu, accelerator included, so the
// comparison needs the "(&O)". The same predicate chooses which programs to leave out and which
// items must then be disabled.
bool inOptionMenu(const MenuItem& item) { return item.path.front() == "オプション(&O)"; }

class MainFrame : public zv::zorvatrine::testing::MainFrameTest {};

// Each program file exists except those of the options menu, so the expected state of a program
// item is simply the opposite of the predicate.
TEST_F(MainFrame, OnlyTheItemsOfMissingProgramsAreDisabled)
{
    // The files have to be there before the frame loads, because loading is what disables the
    // items of missing programs; before it they are all enabled.
    makePrograms(inOptionMenu);
    frmZorvatrine frame;
    loadQuietly(frame);
    for (const auto& item : menuItems()) {
        // Window and command items name no program file, so a missing file says nothing about
        // them.
        if (item.kind != ItemKind::Program)
            continue;
        EXPECT_EQ(frame.menuAction(item.handler)->isEnabled(), !inOptionMenu(item)) << item.handler;
    }
}

// Runs with an empty program folder. Ordinary program items end up disabled, while the exchange
// item stays enabled and has to report the missing file when it is clicked.
TEST_F(MainFrame, WithNoProgramFilesTheJacicExchangeStaysAndReportsTheMissingFile)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    // This item and Y_Kyoukai_Click both name Radialobs.exe, so the one missing file disables
    // both.
    EXPECT_FALSE(frame.menuAction("I_Radialobs_Click")->isEnabled());
    EXPECT_FALSE(frame.menuAction("Y_Kyoukai_Click")->isEnabled());
    EXPECT_FALSE(frame.menuAction("O_Section_Click")->isEnabled());
    ASSERT_TRUE(frame.menuAction("Bedexchange_Click")->isEnabled());

    // Choosing the site after the load sets the shared state directly, so a site gate cannot be
    // what stops the click below.
    chooseSite("SiteA");
    ScopedLauncher launcher;
    ScopedDialogs dialogs;
    // The answer is scripted before the click because the box comes up while the click is being
    // handled.
    dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("実行File 「 Bedexchange.exe 」 がありません。"));
    click(frame, "Bedexchange_Click");
    EXPECT_TRUE(launcher.recorder()->launches.empty());
}

TEST_F(MainFrame, ProgramItemStartsItsProgramAfterTheGate)
{
    // makeProgram strips ".exe" and writes a file named just "Radialobs", which is why the launch
    // below is expected without the suffix.
    makeProgram("Radialobs.exe");
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    ScopedLauncher launcher;
    // The handler does not carry the program's name: Y_Kyoukai_Click is the second menu item that
    // starts Radialobs.exe.
    click(frame, "Y_Kyoukai_Click");
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].program, (programs() / "Radialobs").string());
    EXPECT_THAT(launcher.recorder()->launches[0].arguments, IsEmpty());
}

// Follows a gated item through both forms of "no site": the empty name left by a fresh start, then
// a name made only of blanks. Both must stop the launch with the same message.
TEST_F(MainFrame, SiteGatedItemWithoutASiteAsksForOneAndOpensTheSiteManager)
{
    // Without this file the item would be disabled at load and the click would never reach the
    // gate.
    makeProgram("Pointregistry.exe");
    makeSite("SiteA");
    frmZorvatrine frame;
    loadQuietly(frame);
    // Loading opens the site manager by itself. Closing it first means that finding it open later
    // proves the gate opened it.
    frame.closeWindow("frmGenbaKanri");
    ASSERT_EQ(frame.openWindow("frmGenbaKanri"), nullptr);
    // The flag starts at 1 so that the 0 checked after the click can only come from the click.
    gs().AbortFlag = 1;

    ScopedLauncher launcher;
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "Zorvatrine", "現場名を選択してください。");
    click(frame, "Pointregistry_Click");
    EXPECT_EQ(dialogs->records().at(0).icon, Icon::Exclamation);
    EXPECT_EQ(frame.GateResult(), 2);
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_NE(frame.openWindow("frmGenbaKanri"), nullptr);
    EXPECT_TRUE(launcher.recorder()->launches.empty());

    // A blank name is no site either.
    gs().GenbaName = "   ";
    // The script needs one entry per box, so the second refusal is queued separately on the same
    // object.
    dialogs->expectMessage(Answer::OK, "Zorvatrine", "現場名を選択してください。");
    click(frame, "Pointregistry_Click");
    EXPECT_TRUE(launcher.recorder()->launches.empty());
}

TEST_F(MainFrame, ItemsWithoutTheGateWorkBeforeASiteIsChosen)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    // No answer is scripted; the empty record at the end shows that neither click raised a box,
    // although no site is chosen.
    ScopedDialogs dialogs;
    click(frame, "S_Wareki_Click");
    EXPECT_NE(frame.openWindow("frmS_Wareki"), nullptr);
    // Choosing it again brings the same window forward.
    zv::ui::Form* first = frame.openWindow("frmS_Wareki");
    click(frame, "S_Wareki_Click");
    // Comparing pointers tells a window brought forward from one closed and built again, which an
    // open-window check alone could not do.
    EXPECT_EQ(frame.openWindow("frmS_Wareki"), first);
    EXPECT_TRUE(dialogs->records().empty());
}

// One row of the site-count test: how many sites to create and the remaining number the warning
// must show.
struct SiteCountCase {
    int sites;
    // This is 100 minus the sites, as text: 91 sites leave "9" and 100 sites leave "0".
    const char* left;   // nullptr: no warning
};

// GoogleTest finds this overload by argument lookup and uses it to print the parameter in its
// messages, instead of dumping the bytes of the struct.
void PrintTo(const SiteCountCase& c, std::ostream* os) { *os << c.sites << " sites"; }

class MainFrameSiteCount : public zv::zorvatrine::testing::MainFrameTest,
                           public ::testing::WithParamInterface<SiteCountCase> {};

TEST_P(MainFrameSiteCount, WarnsAbove90Sites)
{
    const auto c = GetParam();
    // The names run from S1001 up to S1100 at most, all of the same width, so their text order and
    // numeric order agree.
    for (int i = 1; i <= c.sites; ++i)
        makeSite("S" + std::to_string(1000 + i));
    // The sites must exist before the load, since the manager lists the ones it finds at that
    // time.
    frmZorvatrine frame;
    ScopedDialogs dialogs;
    // For a null text nothing is scripted, and the record count below must then be 0.
    if (c.left)
        dialogs->expectMessage(Answer::OK, "Zorvatrine",
                               "登録現場数は  Max = 100 現場までです。\n\n         残り 「 " + std::string(c.left) +
                                   " 」 現場となりました。\n\n旧現場用のフォルダを作成して、使用されていない古い現場を移動させてください。");
    // load() is called directly because loadQuietly would put its own empty dialog script in place
    // of the one prepared here.
    frame.load();
    auto* manager = dynamic_cast<zv::site::forms::frmGenbaKanri*>(frame.openWindow("frmGenbaKanri"));
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->siteList().SiteCount, c.sites);
    EXPECT_EQ(dialogs->records().size(), c.left ? 1u : 0u);
    // Loading only lists the sites; it must not choose one.
    EXPECT_EQ(gs().GenbaName, "");
}

// The values sit on the edges: 90 is the last silent count, 91 the first that warns and 100 the
// point where nothing is left. The lambda turns them into test names such as "91Sites".
INSTANTIATE_TEST_SUITE_P(Counts, MainFrameSiteCount,
                         ::testing::Values(SiteCountCase{90, nullptr}, SiteCountCase{91, "9"},
                                           SiteCountCase{100, "0"}),
                         [](const auto& info) { return std::to_string(info.param.sites) + "Sites"; });

// Tries to leave twice, first through the frame's close with No and then through the menu item
// with Yes. Both ways ask the same question; only Yes may delete the files and unload the frame.
TEST_F(MainFrame, LeavingWithYesDeletesTheCurrentSiteFileAndTheMeshFile)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    const auto current = programs() / "ZorvGenba.sav";
    const auto mesh = sites() / "SiteA" / "Mesh.sav";
    writeBytes(current, "\"x\"\r\n");
    writeBytes(mesh, "1\r\n");
    // A second window is opened so that the end of the test can show it goes away together with
    // the frame.
    click(frame, "Version_Click");
    ASSERT_NE(frame.openWindow("frmZorvatrineVersion"), nullptr);

    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::No, "Zorvatrine", "Zorvatrine を終了しますか ？");
    frame.close();
    // After No the frame must still be loaded and both files untouched, since the program goes on
    // working with the site.
    EXPECT_TRUE(frame.isLoaded());
    EXPECT_TRUE(exists(current));
    EXPECT_TRUE(exists(mesh));

    dialogs->expectMessage(Answer::Yes, "Zorvatrine", "Zorvatrine を終了しますか ？");
    click(frame, "SokuryouEnd_Click");
    EXPECT_EQ(dialogs->records().back().icon, Icon::Question);
    EXPECT_FALSE(frame.isLoaded());
    EXPECT_FALSE(exists(current));
    EXPECT_FALSE(exists(mesh));
    EXPECT_EQ(frame.openWindow("frmZorvatrineVersion"), nullptr);
}

TEST_F(MainFrame, ViewerIsAskedForAtLoadWhenNoneIsSet)
{
    // SetUp has already stored a viewer path. Removing its file before the load brings back the
    // state in which none is set.
    std::filesystem::remove(programs() / "MifesPath.sav");
    frmZorvatrine frame;
    ScopedModals modals;
    // Yes opens the path window modally. The callback unloads it at once without entering a path,
    // so that load() can return.
    modals.expect<zv::site::forms::frmMifes_Path>([](zv::site::forms::frmMifes_Path& w) { w.unload(); });
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Yes, "表示・出力ソフト", "表示・出力ソフトは指定されていません。\n\n指定しますか。");
    frame.load();
    EXPECT_EQ(dialogs->records().at(0).icon, Icon::Question);
}

TEST_F(MainFrame, ConfirmViewerNamesTheViewer)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    ScopedDialogs dialogs;
    // The path in the text is the one SetUp stored with writeMifesPath.
    dialogs->expectMessage(Answer::OK, "表示・出力ソフト", "表示・出力ソフト 「 /usr/bin/viewer 」 が指定されています。");
    click(frame, "S_KekkaSoftKakunin_Click");
    EXPECT_EQ(dialogs->records().at(0).icon, Icon::Information);
}

// Checks the file dialog, the launch that follows it, and that a blank viewer path stops the item
// before the dialog.
TEST_F(MainFrame, ViewerItemOpensTheChosenSiteFile)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    gs().ViewerPath = "/usr/bin/viewer";
    // The name holds a blank on purpose: the viewer must receive the whole path as one argument,
    // not two pieces split at the blank.
    const std::string chosen = gs().GenbaFolder + "Result one.txt";
    ScopedLauncher launcher;
    ScopedDialogs dialogs;
    dialogs->expectOpenFile(chosen);
    click(frame, "KekkaText_Click");
    ASSERT_EQ(dialogs->dialogs().size(), 1u);
    // The dialog must start in the folder of the chosen site, so the user picks among that site's
    // results.
    EXPECT_EQ(dialogs->dialogs().at(0).startFolder, gs().GenbaFolder);
    ASSERT_EQ(dialogs->dialogs().at(0).filters.size(), 2u);
    EXPECT_EQ(dialogs->dialogs().at(0).filters[0].description, "Text (*.txt)");
    EXPECT_EQ(dialogs->dialogs().at(0).filters[1].pattern, "*.*");
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].program, "/usr/bin/viewer");
    EXPECT_THAT(launcher.recorder()->launches[0].arguments, ElementsAre(chosen));

    // Without a viewer: the "表示エラー" box and no dialog.
    gs().ViewerPath = "  ";
    // Only the title is given, so the text of this box is not checked here.
    dialogs->expectMessage(Answer::OK, "表示エラー");
    click(frame, "KekkaData_Click");
    // The count is still the 1 from the first part, so the second click started nothing.
    EXPECT_EQ(launcher.recorder()->launches.size(), 1u);
}

// Refuses the initialisation once and then accepts it, telling the two apart by the size of the
// point file.
TEST_F(MainFrame, PointFileInitialisationEmptiesThePointFileOnOk)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    chooseSite("SiteA");
    // The current-site file holds the site folder in quotes, ended by CR LF. It is written by hand
    // because chooseSite sets only the state in memory.
    writeBytes(programs() / "ZorvGenba.sav", "\"" + gs().GenbaFolder + "\"\r\n");
    const auto file = sites() / "SiteA" / zv::site::TrvFileName;
    // Four bytes of filler: a size of 4 after Cancel means the file was not rewritten.
    writeBytes(file, "junk");

    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Cancel, "座標ファイル初期化 ", "座標ファイルの内容が全て削除されます。\n\nよろしいですか ？");
    click(frame, "TrvSyoki_Click");
    EXPECT_EQ(std::filesystem::file_size(file), 4u);

    // OK leads to a second box that reports the end, so two answers are queued for one click.
    dialogs->expectMessage(Answer::OK, "座標ファイル初期化 ");
    dialogs->expectMessage(Answer::OK, "座標ファイル", "**  初期化終了  **");
    click(frame, "TrvSyoki_Click");
    // An emptied point file is not zero bytes long. It keeps room for every point of the site:
    // chooseSite sets Trvmax to 50, which gives 50 records of TrvRecordLength bytes.
    EXPECT_EQ(std::filesystem::file_size(file), 50u * zv::site::TrvRecordLength);
}

// A newcomer's first step: 設定 → Program管理者 登録, company, Enter, administrator, Enter,
// Enter; every book prints them from then on.
TEST_F(MainFrame, AdministratorTypedWithEnterAloneIsRegistered)
{
    namespace keyboard = zv::ui::testing::keyboard;
    frmZorvatrine frame;
    // The frame is shown because typed keys go to the widget with the focus, and a hidden window
    // cannot hold it.
    frame.show();
    loadQuietly(frame);
    frame.closeWindow("frmGenbaKanri");
    click(frame, "S_Kanrisya_Click");
    auto* w = dynamic_cast<zv::site::forms::frmS_Kanrisya*>(frame.openWindow("frmS_Kanrisya"));
    ASSERT_NE(w, nullptr);
    keyboard::clickInto(w->txtKaisya);
    keyboard::enterInto(w->txtKaisya, "測量社");
    keyboard::enterInto(w->txtKanrisya, "山田");
    // The two enterInto calls fill the fields; this last Enter must register the entries and close
    // the window.
    keyboard::pressEnter();
    EXPECT_EQ(frame.openWindow("frmS_Kanrisya"), nullptr);
    std::ifstream in(programs() / "S_Kanrisya.sav", std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The file is read in binary and compared with CP932 bytes, so both the encoding and the CR LF
    // after each field are checked.
    EXPECT_EQ(saved, zv::text::toCp932("測量社\r\n山田\r\n"));
}

// 設定 → 西暦 → 和暦: without a click the era name takes the first keys, Enter walks on to
// the start year and to ＯＫ, and the era is kept.
TEST_F(MainFrame, EraIsTypedWithEnterAloneFromTheMenu)
{
    namespace keyboard = zv::ui::testing::keyboard;
    // The expected values are derived from today's date, so the test does not depend on the year
    // it runs in.
    const int year = QDate::currentDate().year();
    frmZorvatrine frame;
    frame.show();
    loadQuietly(frame);
    frame.closeWindow("frmGenbaKanri");
    click(frame, "S_Wareki_Click");
    auto* w = dynamic_cast<zv::site::forms::frmS_Wareki*>(frame.openWindow("frmS_Wareki"));
    ASSERT_NE(w, nullptr);
    keyboard::enterInto(w->txtNengou, "令和");
    keyboard::enterInto(w->txtNensa, std::to_string(year - 6));
    // The start year typed is six years back, for example 2020 in 2026, and 2026 - 2020 = 6. The
    // field pads the single digit with a blank on the left.
    EXPECT_EQ(w->txtWareki->text().toStdString(), " 6");
    keyboard::pressEnter();
    EXPECT_EQ(frame.openWindow("frmS_Wareki"), nullptr);
    std::ifstream in(programs() / "S_Wareki.sav", std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The era name is stored in quotes and the start year without them, each on its own line.
    EXPECT_EQ(saved, zv::text::toCp932("\"令和\"\r\n" + std::to_string(year - 6) + "\r\n"));
}

TEST_F(MainFrame, ToolbarButtonsAreNeverDisabledAndReportAMissingProgram)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    // toolButton counts from 1, whereas the toolButtons() table is indexed from 0.
    for (int n = 1; n <= 7; ++n)
        EXPECT_TRUE(frame.toolButton(n)->isEnabled()) << n;
    // The menu item of the same program is disabled by the load, which leaves the toolbar button
    // as the way to meet the missing-file message.
    EXPECT_FALSE(frame.menuAction("Pointregistry_Click")->isEnabled());
    chooseSite("SiteA");
    ScopedLauncher launcher;
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("「 Pointregistry.exe 」"));
    // Button 5 is entry 4 of the table, the point file button.
    frame.toolButton(5)->trigger();
    EXPECT_TRUE(launcher.recorder()->launches.empty());
}

TEST_F(MainFrame, SiteToolbarButtonForgetsTheSiteAndShowsTheManager)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    // The manager opened by the load is closed first, so that the last check proves the button
    // opened it again.
    frame.closeWindow("frmGenbaKanri");
    chooseSite("SiteA");
    frame.toolButton(2)->trigger();
    // With no site name the loaded frame's caption keeps two leading blanks; before loading it is
    // plain "Zorvatrine".
    EXPECT_EQ(frame.caption(), "  Zorvatrine");
    EXPECT_EQ(gs().GenbaName, "");
    EXPECT_NE(frame.openWindow("frmGenbaKanri"), nullptr);
}

// Puts leftover values of an earlier import into the shared state and expects the button to reset
// them before the window opens.
TEST_F(MainFrame, FieldBookToolbarButtonOpensTheImportWithoutAModel)
{
    frmZorvatrine frame;
    frame.show();
    loadQuietly(frame);
    gs().HTModel = "ﾄﾌﾟｺﾝ Fc-5";
    gs().HTDataKind = 4;
    frame.toolButton(3)->trigger();
    auto* window = dynamic_cast<zv::fieldbook::forms::frmHT_Tuusin*>(frame.openWindow("frmHT_Tuusin"));
    ASSERT_NE(window, nullptr);
    // The model goes back to the prompt text, not to an empty string, and the data kind goes back
    // to 0.
    EXPECT_EQ(gs().HTModel, "電子野帳の機種");
    EXPECT_EQ(gs().HTDataKind, 0);
    EXPECT_EQ(window->Left(), 30);
    // A sub-window means the form lives inside the frame's MDI area, unlike the version window,
    // which has none.
    EXPECT_NE(window->subWindow(), nullptr);
}

// On a fresh start no site is current: the import started from the toolbar refuses
// before asking for a file, and the working folder gains nothing.
TEST_F(MainFrame, FieldBookImportBeforeAnySiteIsChosenIsRefused)
{
    // With an empty site folder, a file name joined to it would be relative and land in the
    // current directory. The test therefore moves into a new empty directory, where any stray file
    // shows.
    const auto working = programs() / "working";
    std::filesystem::create_directories(working);
    // The current directory belongs to the whole process, so it is kept here and put back after
    // the frame is gone.
    const auto previousWorking = std::filesystem::current_path();
    std::filesystem::current_path(working);
    {
        // The frame lives in an inner block so that it is destroyed before the directory is
        // restored and examined; files written on its way out would count too.
        frmZorvatrine frame;
        frame.show();
        loadQuietly(frame);
        ASSERT_EQ(gs().GenbaFolder, "");
        frame.toolButton(3)->trigger();
        auto* tuusin = dynamic_cast<zv::fieldbook::forms::frmHT_Tuusin*>(frame.openWindow("frmHT_Tuusin"));
        ASSERT_NE(tuusin, nullptr);
        tuusin->cmdFileSitei->click();
        auto* data = tuusin->dataWindow();
        ASSERT_NE(data, nullptr);
        data->Combo1->setCurrentIndex(data->Combo1->findText(QStringLiteral("ｿｷｱ SDR7(SDR3P)")));
        // setCurrentIndex does not send Qt's activated signal, which marks a choice made by the
        // user, so the handler is called directly.
        data->Combo1_Click();
        data->Option[2]->click();
        ScopedDialogs dialogs;
        // Only the refusal is scripted and no file choice, because the import has to stop before
        // it asks for a file.
        dialogs->expectMessage(Answer::OK, "電子野帳 データ取込", "現場名を選択してください。");
        data->cmdTorikomi->click();
        frame.hide();
    }
    std::filesystem::current_path(previousWorking);
    EXPECT_TRUE(std::filesystem::is_empty(working));
}

// "電卓（Windows）" starts the calculator of the desktop, found on the search path.
TEST_F(MainFrame, CalculatorItemStartsTheDesktopsCalculator)
{
    const auto bin = programs() / "bin";
    std::filesystem::create_directories(bin);
    writeBytes(bin / "galculator", "#!/bin/sh\n");
    // The execute permission matters: a search along PATH passes over files that cannot be run.
    std::filesystem::permissions(bin / "galculator", std::filesystem::perms::owner_all);
    const QByteArray previousPath = qgetenv("PATH");
    // PATH is replaced, not extended, so a calculator installed on the machine cannot be found
    // instead of this one.
    qputenv("PATH", bin.string().c_str());
    frmZorvatrine frame;
    loadQuietly(frame);
    ScopedLauncher launcher;
    click(frame, "I_Dentaku_Click");
    // PATH is restored before the assertions, because a failing ASSERT leaves the test at once and
    // would skip a later restore.
    qputenv("PATH", previousPath);
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].program, (bin / "galculator").string());
}

TEST_F(MainFrame, PointToPointItemsSetTheSurveyKindAndReloadTheWindow)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    int made = 0;
    // Stands in for both panels and counts each build. The clicks below should bring the count to
    // 1, 2, 3 and 4, as no item may reuse an open panel.
    auto fake = [&made](frmZorvatrine&) {
        ++made;
        return new zv::ui::Form();
    };
    // Registering under the panels' own names makes the menu items build the plain test form.
    frame.registerWindow("frmKyoukaiTenkan", fake);
    frame.registerWindow("frmRD_SeidoKanri", fake);
    chooseSite("SiteA");

    click(frame, "Y_KyoukaiTenkan_Click");
    EXPECT_EQ(gs().TenkanKind, 1);
    zv::ui::Form* first = frame.openWindow("frmKyoukaiTenkan");
    ASSERT_NE(first, nullptr);
    // Every kind's item loads the panel anew, so that the panel on screen always works
    // on the kind the menu set last.
    click(frame, "Y_KyoukaiTenkan_Click");
    // The second click on the same item must close the first panel and build another; bringing it
    // forward would leave the count at 1.
    EXPECT_EQ(made, 2);

    click(frame, "R_ZyuOudan_Seido_Click");
    // The two panels exclude each other: opening one closes the other, here and again below in the
    // opposite direction.
    EXPECT_EQ(frame.openWindow("frmKyoukaiTenkan"), nullptr);
    EXPECT_NE(frame.openWindow("frmRD_SeidoKanri"), nullptr);

    click(frame, "R_IPTenkan_Click");
    EXPECT_EQ(gs().TenkanKind, 4);
    EXPECT_EQ(frame.openWindow("frmRD_SeidoKanri"), nullptr);
    EXPECT_NE(frame.openWindow("frmKyoukaiTenkan"), nullptr);
    EXPECT_EQ(made, 4);
}

TEST_F(MainFrame, VersionWindowShowsTheVersionAndTheSupportBox)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    click(frame, "Version_Click");
    auto* version = dynamic_cast<frmZorvatrineVersion*>(frame.openWindow("frmZorvatrineVersion"));
    ASSERT_NE(version, nullptr);
    // No sub-window: this form stands on its own, not inside the frame's MDI area.
    EXPECT_EQ(version->subWindow(), nullptr);
    EXPECT_EQ(version->LabelNo->text().toStdString(), "Zorvatrine Ver.4.20M");
    EXPECT_EQ(version->LabelDate->text().toStdString(), "2026.02.13");
    EXPECT_EQ(version->backColor(), 0x00FFFFC0u);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "Zorvatrine Help");
    version->cmdHelp->click();
    EXPECT_EQ(dialogs->records().at(0).icon, Icon::Question);
    // The help button also closes the version window once its box has been answered.
    EXPECT_EQ(frame.openWindow("frmZorvatrineVersion"), nullptr);
}

// The transfer of points between sites, opened from its menu item when the sites' root has
// gone (a removable drive taken out): the common box once, and no transfer window with two
// empty lists behind it; with the root back the item opens the window with its sites.
TEST_F(MainFrame, TheTransferWithoutItsSitesRootGoesAfterOneBox)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    frame.closeWindow("frmGenbaKanri");
    makeSite("SiteA");
    // Points the root at a folder that was never created, while SiteA still exists under the real
    // one.
    gs().GenbaRoot = (sites() / "gone").string() + "/";
    {
        // The inner block ends the script before the second attempt, which must open the window
        // without raising a box.
        ScopedDialogs dialogs;
        // Any title is accepted; the test looks only for the error-number label in the text.
        dialogs->expectMessage(Answer::OK, ::testing::_, HasSubstr("ｴﾗｰ番号"));
        frame.menuAction("TrvTen_Click")->trigger();
        dialogs->verifyAllUsed();
    }
    EXPECT_EQ(frame.openWindow("frmTrv_toTrv"), nullptr);
    // The same item in the same frame must work once the root is back, so the failure may leave
    // nothing behind that blocks it.
    gs().GenbaRoot = sites().string() + "/";
    frame.menuAction("TrvTen_Click")->trigger();
    EXPECT_NE(frame.openWindow("frmTrv_toTrv"), nullptr);
}

}  // namespace
