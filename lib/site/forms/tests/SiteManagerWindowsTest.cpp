// The site manager and the windows that create, change, copy and delete sites, driven
// headless: modal windows by scripted drivers, message boxes by scripted answers.
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmGenbaHukusya.h"
#include "site/forms/frmGenbaKanri.h"
#include "site/forms/frmGenbaSakuzyo.h"
#include "site/forms/frmGenbaSentaku.h"
#include "site/forms/frmGenbaSettei.h"
#include "site/forms/frmGenbaSyousai.h"
#include "site/GenbaKanriFile.h"
#include "site/InstallationSettings.h"
#include "site/ProgramSettings.h"
#include "site/TrvFile.h"
#include "SiteManagerFixture.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "ui/Colors.h"
#include "ui/MdiFrame.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::site::forms {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedModals;
namespace keyboard = ui::testing::keyboard;
using testing::lines;
using testing::SiteManagerTest;


// Opening the manager drops the name left in gs(). Of the three sites b is the newest, and a and
// c, equal in date, follow in name order, hence "bac".
TEST_F(SiteManagerTest, OpensWithTheDateViewNewestFirstAndNoSitePicked)
{
    makeSite("a", 8, "2005/04/01");
    makeSite("b", 2, "2010/01/01");
    makeSite("c", 8, "2005/04/01");
    gs().GenbaName = "old";
    frmGenbaKanri m;
    m.showModeless();
    EXPECT_EQ(m.caption(), "現場管理  " + gs().GenbaRoot);
    EXPECT_EQ(shown(m), m.List2);
    EXPECT_EQ(names(m), "bac");
    EXPECT_EQ(m.Combo1->currentText().toStdString(), "新しい日付順");
    EXPECT_EQ(m.lblGenbaKazu->text().toStdString(), "現場3");
    EXPECT_EQ(gs().GenbaName, "");
    EXPECT_EQ(m.Combo1->count(), 5);
}

TEST_F(SiteManagerTest, HeaderButtonsToggleTheirOrderAndTheSelectorChoosesAView)
{
    // The three sites differ in system (8, 2, 9), while a and c share both date and administrator,
    // so ties show up in two of the views.
    makeSite("a", 8, "2005/04/01", "佐藤");
    makeSite("b", 2, "2010/01/01", "山田");
    makeSite("c", 9, "2005/04/01", "佐藤");
    frmGenbaKanri m;
    m.showModeless();
    // The first click on the name, system and administrator headers gives the descending order:
    // names c, b, a, then systems 9, 8, 2, then 山田 before 佐藤. A second click on the name header
    // turns its order round and moves to another list widget.
    m.cmdGenbaMei->click();
    EXPECT_EQ(shown(m), m.List3);
    EXPECT_EQ(names(m), "cba");
    EXPECT_EQ(m.Combo1->currentText().toStdString(), "名前(現場)順");
    m.cmdGenbaMei->click();
    EXPECT_EQ(shown(m), m.List1);
    EXPECT_EQ(names(m), "abc");
    m.cmdArea->click();
    EXPECT_EQ(names(m), "cab");
    m.cmdKanrisya->click();
    EXPECT_EQ(names(m), "bca");
    // The date view was already newest first when the window opened, so this first click turns it
    // to oldest first: a and c of 2005, then b of 2010.
    m.cmdSakuseiBi->click();
    EXPECT_EQ(names(m), "acb");
    EXPECT_EQ(m.Combo1->currentText().toStdString(), "古い日付順");

    m.Combo1->setCurrentIndex(1);
    m.Combo1_Click();
    EXPECT_EQ(names(m), "cab");   // the system view keeps the order its button set
}

TEST_F(SiteManagerTest, AFailedScanShowsTheExplanationAndKeepsTheCount)
{
    // One good site is scanned first, so that there is a count of 1 for the failed scan to leave
    // alone.
    makeSite("a", 8, "2005/04/01");
    frmGenbaKanri m;
    m.showModeless();
    EXPECT_EQ(m.lblGenbaKazu->text().toStdString(), "現場1");
    // With a, this makes MaxSites + 1 folders, and the next scan fails. Numbering from 1000 gives
    // every name four digits, so name order is also the order of making.
    for (int i = 0; i < MaxSites; ++i)
        makeSite("s" + std::to_string(1000 + i), 8, "2005/04/01");
    // The folders were made after the window had done its scan, so the test asks for a new one
    // itself.
    m.GenbaDir();
    EXPECT_EQ(shown(m), m.List2);
    const auto shownLines = lines(m.List2);
    // The explanation is ten lines in the list itself. ASSERT stops the test here if there are
    // fewer, before the indexing below could run past the end.
    ASSERT_EQ(shownLines.size(), 10u);
    EXPECT_EQ(shownLines[1], " ディレクトリ エラー");
    // The site named is s1099, the hundredth made by the loop above.
    EXPECT_EQ(shownLines[5], "・現場名：「 s1099 」の現場管理File");
    EXPECT_EQ(m.lblGenbaKazu->text().toStdString(), "現場1");
    // Switching the view leaves the explanation in place, and its lines pick nothing.
    m.cmdGenbaMei->click();
    EXPECT_EQ(lines(shown(m)).size(), 10u);
    m.List2->setCurrentRow(5);
    m.List_Click(m.List2);
    EXPECT_EQ(gs().GenbaName, "");
}

// A folder that is no site shows why on its own line and cannot be picked; the sites
// beside it are listed and picked as ever.
TEST_F(SiteManagerTest, FolderThatIsNoSiteIsListedButCannotBePicked)
{
    // The two odd folders fail for different reasons: "plain" holds no site files at all, while
    // "x\ny" has complete files and is barred by its name alone.
    makeSite("a", 8, "2005/04/01");
    fs::create_directories(rootPath() / "plain");
    makeSite("x\ny", 8, "2005/04/01");
    frmGenbaKanri m;
    m.showModeless();
    // The count takes in all three folders, including the two that cannot be picked.
    EXPECT_EQ(m.lblGenbaKazu->text().toStdString(), "現場3");
    const auto shownLines = lines(shown(m));
    ASSERT_EQ(shownLines.size(), 3u);
    // The name column is 16 wide, so "plain" is followed by 11 spaces. In the line below the line
    // break in the name is shown as a question mark, which keeps the site on one line.
    EXPECT_EQ(shownLines[1], "plain           |" + std::string(DamagedSiteNote));
    EXPECT_EQ(shownLines[2], "x?y             |" + std::string(BadSiteNameNote));
    // A good pick comes first, so that the empty name after clicking row 1 shows the old pick
    // being dropped and not merely left unset.
    pick(m, "a");
    EXPECT_EQ(gs().GenbaName, "a");
    for (int row : {1, 2}) {
        // The cleared flag stops a user's click, but setCurrentRow and a direct List_Click get
        // past it, so the handler has to refuse the row as well.
        EXPECT_FALSE(shown(m)->item(row)->flags() & Qt::ItemIsEnabled);
        shown(m)->setCurrentRow(row);
        m.List_Click(shown(m));
        EXPECT_EQ(gs().GenbaName, "") << row;
    }
    // Nothing reaches the current-site file either.
    gs().GenbaName = "x\ny";
    // The name is put into gs() directly, going round the list, to show that the writer checks it
    // too. It raises BadFileName before any file is made.
    EXPECT_EQ(zv::testing_support::errorNumberOf([] { bas_GenbaKanri::WriteCurrentSite(); }), text::err::BadFileName);
    EXPECT_FALSE(fs::exists(programFile(bas_GenbaKanri::CurrentSiteFileName)));
}

// Two names alike in their first 16 columns show alike: the pick acts on the folder of
// the line, and the windows name it whole.
TEST_F(SiteManagerTest, PickActsOnTheFolderOfTheLineWhenNamesShareTheirShownColumns)
{
    // The names are 16 and 17 characters long, so both lines show the same 16. Each takes a turn
    // as the target, because a pick that always took the first match would pass for one of them.
    for (const std::string target : {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOPQ"}) {
        SCOPED_TRACE(target);
        makeSite("ABCDEFGHIJKLMNOP", 8, "2005/04/01", "佐藤");
        makeSite("ABCDEFGHIJKLMNOPQ", 8, "2005/04/01", "鈴木");
        frmGenbaKanri m;
        m.showModeless();
        QListWidget* list = shown(m);
        ASSERT_EQ(list->count(), 2);
        // The administrator is the one thing that tells the lines apart. The fixture's pick would
        // not do, as it looks for a space after the name and here the column is full.
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().toStdString().find(target == "ABCDEFGHIJKLMNOP" ? "佐藤" : "鈴木") !=
                std::string::npos) {
                list->setCurrentRow(i);
                m.List_Click(list);
            }
        EXPECT_EQ(gs().GenbaName, target);
        ScopedDialogs dialogs;
        // Answers and drivers are queued before the click that needs them, because the click
        // returns only when the modal window it opens has closed.
        dialogs->expectMessage(Answer::OK, "現場削除");
        ScopedModals modals;
        modals.expect<frmGenbaSakuzyo>([&](frmGenbaSakuzyo& w) {
            EXPECT_EQ(w.lblGenba->text().toStdString(), target);
            w.cmdYes->click();
        });
        m.cmdDelete->click();
        const std::string other = target == "ABCDEFGHIJKLMNOP" ? "ABCDEFGHIJKLMNOPQ" : "ABCDEFGHIJKLMNOP";
        EXPECT_FALSE(fs::exists(rootPath() / target));
        EXPECT_TRUE(fs::exists(rootPath() / other / "GenbaKanri.sav"));
        // The other site goes too, so the second round starts with an empty root and again finds
        // exactly two lines.
        fs::remove_all(rootPath() / other);
    }
}

TEST_F(SiteManagerTest, CommandsThatNeedASiteSayWhichOne)
{
    makeSite("a", 8, "2005/04/01");
    frmGenbaKanri m;
    m.showModeless();
    struct Case {
        QPushButton* button;
        const char* text;
        const char* title;
    };
    // No site has been picked, so each of the four commands stops at its own message. No modal
    // driver is queued, since none of them should get as far as opening a window.
    for (const Case& c : {Case{m.cmdHenkou, "変更する現場名を選定してください。", "現場の内容"},
                          Case{m.cmdHukusya, "複写する現場名を選定してください。", "現場の複写"},
                          Case{m.cmdDelete, "削除する現場名を選定してください。", "現場の削除"},
                          Case{m.cmdOk, "選択する現場名を選定してください。", "現場の選択"}}) {
        // A new scope for each case keeps the records apart: the size is 1 and index 0 is the box
        // of this button.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, c.title, c.text);
        c.button->click();
        ASSERT_EQ(dialogs->records().size(), 1u);
        EXPECT_EQ(dialogs->records()[0].icon, Icon::Exclamation);
    }
}

TEST_F(SiteManagerTest, ConfirmedSiteBecomesTheCurrentSiteAndClosesTheManager)
{
    makeSite("a", 8, "2005/04/01");
    ui::MdiFrame frame;
    frame.showFrame();
    // The manager is a child of the frame and is still asked for isLoaded after it has closed, so
    // closing must unload the window without deleting the object.
    auto* m = new frmGenbaKanri(&frame);
    frame.showChild(m);
    pick(*m, "a");
    EXPECT_EQ(gs().GenbaName, "a");

    ScopedModals modals;
    // The two drivers are used in the order queued, one for each click on cmdOk: the first
    // declines, the second confirms.
    modals.expect<frmGenbaSentaku>([](frmGenbaSentaku& w) {
        EXPECT_EQ(w.lblSentaku->text().toStdString(), "a");
        w.cmdCan->click();
    });
    modals.expect<frmGenbaSentaku>([](frmGenbaSentaku& w) { w.cmdHai->click(); });
    m->cmdOk->click();
    EXPECT_TRUE(m->isLoaded());   // "いいえ" keeps the manager with its pick
    EXPECT_EQ(gs().GenbaName, "a");
    m->cmdOk->click();
    EXPECT_FALSE(m->isLoaded());
    // The file holds a single quoted line ending in CR LF: the root, the site name and a slash.
    EXPECT_EQ(readBytes(programFolder() / "ZorvGenba.sav"), "\"" + gs().GenbaRoot + "a/\"\r\n");
    EXPECT_EQ(frame.caption(), "Zorvatrine  " + gs().GenbaRoot + "a/");
    // These two values are what makeSite wrote into the identity file, a capacity of 100 and
    // system 8, so confirming has loaded the site and not just noted its name.
    EXPECT_EQ(gs().Trvmax, 100);
    EXPECT_EQ(gs().AreaNo, 8);
}

// A pick alone must not change the current site. Cancelling clears the name, and the file is
// written all the same.
TEST_F(SiteManagerTest, CancelLeavesTheCurrentSiteFileNamingTheRootOnly)
{
    makeSite("a", 8, "2005/04/01");
    frmGenbaKanri m;
    m.showModeless();
    pick(m, "a");
    m.cmdCan->click();
    EXPECT_FALSE(m.isLoaded());
    EXPECT_EQ(gs().GenbaName, "");
    // The path is put together as root, name and slash. With the name empty, the slash comes
    // straight after the root.
    EXPECT_EQ(readBytes(programFolder() / "ZorvGenba.sav"), "\"" + gs().GenbaRoot + "/\"\r\n");
}

TEST_F(SiteManagerTest, NewSiteIsSavedAndListedWithNoSitePickedAfterwards)
{
    frmGenbaKanri m;
    m.showModeless();
    ScopedModals modals;
    modals.expect<frmGenbaSettei>([](frmGenbaSettei& w) {
        EXPECT_TRUE(w.txtGenbamei->isEnabled());
        EXPECT_TRUE(w.txtTrvmax->isEnabled());
        EXPECT_EQ(w.Combo1->currentText().toStdString(), " 8");   // no Area.sav yet
        EXPECT_EQ(w.Combo1->count(), 21);
        // The last of the 21 entries, index 20, reads " 0"; the index is therefore not the number
        // of the system at this end of the list.
        EXPECT_EQ(w.Combo1->itemText(20).toStdString(), " 0");
        EXPECT_EQ(w.txtDate->text().toStdString(), todayText());
        w.txtGenbamei->setText("New1");
        w.txtTrvmax->setText("1000");
        w.txtSagyou->setText("基準点測量");
        w.cmdOk->click();
        EXPECT_FALSE(w.isLoaded());
    });
    m.cmdSinki->click();
    // A capacity of 1000 gives 45000 bytes, so the point file has its full size from the start, at
    // 45 bytes a point.
    EXPECT_EQ(fs::file_size(rootPath() / "New1" / "Trvxyz.sav"), 45000u);
    // Saving a site also stores its system, which was only a proposal while there was no Area.sav.
    EXPECT_EQ(readArea(), 8);
    EXPECT_EQ(lines(shown(m)).size(), 1u);
    EXPECT_EQ(m.lblGenbaKazu->text().toStdString(), "現場1");
    // The name typed into the window does not stay behind as a pick.
    EXPECT_EQ(gs().GenbaName, "");
}

// The same kind of site as above, but typed with the keyboard only: after the first click each
// field must hand the focus on at Enter, down to the OK button.
TEST_F(SiteManagerTest, NewSiteIsMadeByTheEnterChainAlone)
{
    frmGenbaKanri m;
    m.showModeless();
    ScopedModals modals;
    modals.expect<frmGenbaSettei>([](frmGenbaSettei& w) {
        keyboard::clickInto(w.txtGenbamei);
        keyboard::enterInto(w.txtGenbamei, "New1");
        keyboard::enterInto(w.txtBikou, "remark");
        keyboard::retypeInto(w.txtTrvmax, "1000");
        keyboard::pressEnter();
        EXPECT_TRUE(keyboard::hasFocus(w.Combo1));
        keyboard::pressEnter(2);   // the coordinate system and the date as proposed
        keyboard::enterInto(w.txtSagyou, "基準点測量");
        // Padded to its width, the work name still shows from its start.
        EXPECT_EQ(w.txtSagyou->cursorPosition(), 0);
        keyboard::enterInto(w.txtKanrisya, "山田");
        EXPECT_TRUE(keyboard::hasFocus(w.cmdOk));
        keyboard::pressEnter();
        EXPECT_FALSE(w.isLoaded());
    });
    m.cmdSinki->click();
    // The expectations inside a driver count only if the driver ran. Nothing pending means that
    // the window did open.
    EXPECT_EQ(modals.pending(), 0u);
    EXPECT_EQ(fs::file_size(rootPath() / "New1" / "Trvxyz.sav"), 45000u);
    const GenbaInfo info = readGenbaInfo(rootPath() / "New1");
    // The stored texts may be padded with spaces to their field width, so only their beginnings
    // are compared.
    EXPECT_THAT(info.WorkName, StartsWith("基準点測量"));
    EXPECT_THAT(info.Administrator, StartsWith("山田"));
    EXPECT_EQ(lines(shown(m)).size(), 1u);
}

TEST_F(SiteManagerTest, RefusedEntriesKeepTheWindowOpenAndWriteNothing)
{
    frmGenbaKanri m;
    m.showModeless();
    ScopedDialogs dialogs;
    // The boxes are queued in the order of the five clicks on cmdOk below. The first is compared
    // whole: it is a fixed list of possible causes, shown even though only the work name is
    // missing.
    dialogs->expectMessage(Answer::OK, "現場項目",
                           "入力エラー\n\n\n１.現場フォルダ [" + gs().GenbaRoot +
                               "]がない。\n\n２.現場名が重複してる。\n\n３.座標数の指定がない。\n\n４.作業名が空欄。\n\n５.その他。");
    dialogs->expectMessage(Answer::OK, "現場項目", StartsWith("入力エラー"));
    dialogs->expectMessage(Answer::OK, "エラー", "点数オーバーフロー");
    dialogs->expectMessage(Answer::OK, "現場項目", HasSubstr("フォルダ名として使える名前"));
    dialogs->expectMessage(Answer::OK, "現場項目", HasSubstr("フォルダ名として使える名前"));
    ScopedModals modals;
    modals.expect<frmGenbaSettei>([](frmGenbaSettei& w) {
        w.txtGenbamei->setText("New1");
        w.txtTrvmax->setText("1000");
        w.cmdOk->click();   // no work name
        // Each step mends the entry refused before and spoils one other, so every box has a single
        // cause: capacity 0, capacity 100000, then two names with a slash in them.
        w.txtSagyou->setText("作業");
        w.txtTrvmax->setText("0");
        w.cmdOk->click();
        w.txtTrvmax->setText("100000");
        w.cmdOk->click();
        EXPECT_EQ(ui::backColor(w.txtTrvmax), ui::RGB(255, 255, 0));
        w.txtTrvmax->setText("1000");
        w.txtGenbamei->setText("../x");
        w.cmdOk->click();
        w.txtGenbamei->setText("a/b");
        w.cmdOk->click();
        EXPECT_TRUE(w.isLoaded());
        EXPECT_EQ(w.txtSagyou->text().toStdString(), "作業");   // the entries stay
        w.cmdCan->click();
    });
    m.cmdSinki->click();
    EXPECT_EQ(dialogs->records()[0].icon, Icon::Critical);
    EXPECT_EQ(dialogs->records()[2].icon, Icon::Critical);
    // An empty root shows that no folder was made, not even for an entry refused late. The name
    // "../x" must not make one outside the root either.
    EXPECT_TRUE(fs::is_empty(rootPath()));
    EXPECT_FALSE(fs::exists(root_ / "x"));
    // The proposed system is not stored by a save that was refused.
    EXPECT_FALSE(fs::exists(programFolder() / "Area.sav"));
    EXPECT_EQ(gs().GenbaName, "");
}

TEST_F(SiteManagerTest, EnterFitsTheFieldsAndLeavingAnOversizedCapacityWarns)
{
    frmGenbaKanri m;
    m.showModeless();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "点数オーバーフロー");
    ScopedModals modals;
    modals.expect<frmGenbaSettei>([](frmGenbaSettei& w) {
        keyboard::clickInto(w.txtGenbamei);
        // Nine full-width characters take 18 columns and the name holds 16, so Enter drops the
        // ninth. The shortened name goes into gs() at once, which is why the test checks at the
        // end that cancelling clears it.
        keyboard::enterInto(w.txtGenbamei, "長い現場名の例です");
        EXPECT_EQ(w.txtGenbamei->text().toStdString(), "長い現場名の例で");
        EXPECT_EQ(gs().GenbaName, "長い現場名の例で");
        keyboard::clickInto(w.txtSagyou);
        keyboard::enterInto(w.txtSagyou, std::string(60, 'w'));
        // A long text is cut, here from 60 characters to 50, and a short one is filled up: "ab"
        // gets four spaces to reach six columns.
        EXPECT_EQ(w.txtSagyou->text().size(), 50);
        keyboard::enterInto(w.txtKanrisya, "ab");
        EXPECT_EQ(w.txtKanrisya->text().toStdString(), "ab    ");
        w.txtTrvmax->setText("100000");
        // The handler is called directly, so the check does not depend on where the focus is.
        // 100000 brings the box and turns the field yellow.
        w.txtTrvmax_LostFocus();
        EXPECT_EQ(ui::backColor(w.txtTrvmax), ui::RGB(255, 255, 0));
        // 99999 is still accepted: the field goes back to white, and no second box is queued for
        // it.
        w.txtTrvmax->setText("99999");
        w.txtTrvmax_LostFocus();
        EXPECT_EQ(ui::backColor(w.txtTrvmax), ui::RGB(255, 255, 255));
        w.cmdCan->click();
    });
    m.cmdSinki->click();
    EXPECT_EQ(dialogs->records()[0].icon, Icon::Critical);
    EXPECT_EQ(gs().GenbaName, "");
}

TEST_F(SiteManagerTest, DetailsAndTheLastSystemEntryReachTheIdentityFile)
{
    // A stored system of 12 must come back as the proposal when the window opens.
    writeArea(12);
    frmGenbaKanri m;
    m.showModeless();
    ScopedModals modals;
    modals.expect<frmGenbaSettei>([](frmGenbaSettei& w) {
        EXPECT_EQ(w.Combo1->currentIndex(), 12);
        w.txtGenbamei->setText("S");
        w.txtTrvmax->setText("10");
        w.txtSagyou->setText("作業");
        w.Combo1->setCurrentIndex(20);
        // The details window opens from within this driver, which waits here until the driver
        // queued after it has closed that window. The texts typed there reach the file only with
        // the cmdOk that follows.
        w.cmdSyousai->click();
        w.cmdOk->click();
    });
    modals.expect<frmGenbaSyousai>([](frmGenbaSyousai& w) {
        EXPECT_EQ(w.txtNen1->text().toStdString(), "    ");
        w.txtTiku->setText("東地区");
        w.txtMokuteki->setPlainText("基準点の設置");
        w.txtNen1->setText("2005");
        w.txtTuki1->setText("4");
        w.txtDay1->setText("1");
        w.txtHantyo->setText("班長");
        w.cmdOk->click();
    });
    m.cmdSinki->click();
    const std::string file = text::fromCp932(readBytes(rootPath() / "S" / "GenbaKanri.sav"));
    // Capacity 10 is followed by system 0, the value of the entry at index 20 and not the index
    // itself.
    EXPECT_NE(file.find("\r\n10\r\n0\r\n"), std::string::npos) << file;
    // Widths count a full-width character as two columns: the district is 6 + 18 = 24 wide, the
    // purpose 12 + 22 = 34, and the 班長 field 4 + 10 = 14.
    EXPECT_NE(file.find("\"東地区" + std::string(18, ' ') + "\"\r\n\"基準点の設置" + std::string(22, ' ') + "\""),
              std::string::npos);
    EXPECT_NE(file.find("\"班長" + std::string(10, ' ') + "\""), std::string::npos);
    // A single digit is set to the right of its two columns, so "4" is stored as " 4". The end of
    // the period was left alone and stays as spaces of the same widths.
    EXPECT_NE(file.find("\"2005\"\r\n\" 4\"\r\n\" 1\"\r\n\"    \"\r\n\"  \"\r\n\"  \"\r\n"), std::string::npos);
    EXPECT_EQ(readArea(), 0);
}

// The details typed as a surveyor types them, Enter walking the fields: a month 13, a day
// 45 and a district the identity file cannot hold are refused naming the field as it is
// left; full-width digits are taken as ASCII.
TEST_F(SiteManagerTest, DetailsRefuseAPeriodThatIsNoDateAndTextTheFileCannotHold)
{
    frmGenbaKanri m;
    m.showModeless();
    ScopedModals modals;
    modals.expect<frmGenbaSettei>([](frmGenbaSettei& w) {
        w.txtGenbamei->setText("S");
        w.txtTrvmax->setText("10");
        w.txtSagyou->setText("作業");
        w.cmdSyousai->click();
        w.cmdOk->click();
    });
    modals.expect<frmGenbaSyousai>([](frmGenbaSyousai& w) {
        ui::testing::ScopedDialogs dialogs;
        // The box is queued just before Enter and checked as used just after, which ties each
        // refusal to leaving that one field. The focus has to stay there so that the entry can be
        // mended.
        const auto refused = [&](QWidget* box, const char* typed, const std::string& named) {
            keyboard::retypeInto(box, typed);
            dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(named));
            keyboard::pressEnter();
            dialogs->verifyAllUsed();
            EXPECT_TRUE(keyboard::hasFocus(box)) << typed;
        };
        keyboard::clickInto(w.txtTiku);
        // 𠮷 is not in CP932, the encoding of the identity file, whereas the common form 吉 is, so
        // the corrected spelling passes.
        refused(w.txtTiku, "𠮷野地区", "「地区名」の「𠮷」");
        keyboard::retypeInto(w.txtTiku, "吉野地区");
        keyboard::pressEnter(2);   // to the purpose, and on to the year
        keyboard::retypeInto(w.txtNen1, "２００５");
        keyboard::pressEnter();
        refused(w.txtTuki1, "13", "「期間（自）の月」の 「13」");
        keyboard::retypeInto(w.txtTuki1, "４");
        keyboard::pressEnter();
        refused(w.txtDay1, "45", "「期間（自）の日」の 「45」");
        // A leading digit is not enough: "1日" is refused whole and not read as 1.
        refused(w.txtDay1, "1日", "「期間（自）の日」の 「1日」");
        keyboard::retypeInto(w.txtDay1, "1");
        keyboard::pressEnter();
        w.cmdOk->click();
    });
    m.cmdSinki->click();
    EXPECT_EQ(modals.pending(), 0u);
    const std::string file = text::fromCp932(readBytes(rootPath() / "S" / "GenbaKanri.sav"));
    EXPECT_NE(file.find("\"吉野地区"), std::string::npos) << file;
    EXPECT_NE(file.find("\"2005\"\r\n\" 4\"\r\n\" 1\"\r\n"), std::string::npos) << file;
}

TEST_F(SiteManagerTest, ANewSiteAfterViewingDetailsStartsWithABlankPeriod)
{
    makeSite("a", 8, "2005/04/01");
    {
        GenbaInfo info = readGenbaInfo(rootPath() / "a");
        // Both years are filled in, so that anything carried over to the new site would show in
        // either end of the period.
        info.PeriodFromYear = "2005";
        info.PeriodToYear = "2006";
        writeGenbaInfo(rootPath() / "a", info);
    }
    frmGenbaKanri m;
    m.showModeless();
    pick(m, "a");
    ScopedModals modals;
    // The four drivers follow the order in which the windows open: change and its details, then
    // new and its details. Every window is cancelled, so nothing gets saved between the two
    // rounds.
    modals.expect<frmGenbaSettei>([](frmGenbaSettei& w) {
        w.cmdSyousai->click();
        w.cmdCan->click();
    });
    modals.expect<frmGenbaSyousai>([](frmGenbaSyousai& w) {
        EXPECT_EQ(w.txtNen1->text().toStdString(), "2005");
        w.cmdCan->click();
    });
    modals.expect<frmGenbaSettei>([](frmGenbaSettei& w) {
        w.cmdSyousai->click();
        w.cmdCan->click();
    });
    modals.expect<frmGenbaSyousai>([](frmGenbaSyousai& w) {
        EXPECT_EQ(w.txtNen1->text().toStdString(), "    ");
        EXPECT_EQ(w.txtNen2->text().toStdString(), "    ");
        w.cmdCan->click();
    });
    m.cmdHenkou->click();
    m.cmdSinki->click();
}

TEST_F(SiteManagerTest, ChangeShowsTheSiteAndRewritesOnlyItsIdentity)
{
    makeSite("a", 8, "2005/04/01");
    {
        // The inner block ends the life of the TrvFile before the bytes are read, so the copy kept
        // for comparison has the last number 3 in it.
        TrvFile file(trvFilePath(rootPath() / "a"), 100);
        file.setLastNo(3);
    }
    const std::string points = readBytes(rootPath() / "a" / "Trvxyz.sav");
    frmGenbaKanri m;
    m.showModeless();
    pick(m, "a");
    ScopedModals modals;
    modals.expect<frmGenbaSettei>([](frmGenbaSettei& w) {
        EXPECT_EQ(w.txtGenbamei->text().toStdString(), "a");
        // In a change the name and the capacity are shown but locked, unlike in the window for a
        // new site, where both can be typed.
        EXPECT_FALSE(w.txtGenbamei->isEnabled());
        EXPECT_EQ(w.txtTrvmax->text().toStdString(), "100");
        EXPECT_FALSE(w.txtTrvmax->isEnabled());
        EXPECT_EQ(w.Combo1->currentText().toStdString(), " 8");
        EXPECT_EQ(w.txtDate->text().toStdString(), "2005/04/01");
        EXPECT_EQ(w.txtSagyou->text().toStdString(), "作業");
        EXPECT_EQ(w.txtKanrisya->text().toStdString(), "山田");
        w.txtSagyou->setText("変更後の作業");
        w.cmdOk->click();
    });
    m.cmdHenkou->click();
    // The point file must be the same byte for byte, as a change that set it up afresh would lose
    // the site's points.
    EXPECT_EQ(readBytes(rootPath() / "a" / "Trvxyz.sav"), points);
    const GenbaInfo info = readGenbaInfo(rootPath() / "a");
    EXPECT_EQ(info.WorkName, "変更後の作業");
    EXPECT_EQ(info.Trvmax, 100);
    EXPECT_EQ(info.PeriodFromYear, "");
    const auto listed = lines(shown(m));
    ASSERT_EQ(listed.size(), 1u);
    // The line shows the last number, 3, against the capacity of 100, both untouched by the
    // change.
    EXPECT_NE(listed[0].find("|    3 / 100  |"), std::string::npos);
}

// A remark pasted with a line break, or with a double quote the identity file's quoted
// items cannot hold, is refused naming the box: the identity file stays as it was, and the
// site is still listed and opens.
TEST_F(SiteManagerTest, ChangeRefusesARemarkTheIdentityFileCannotHoldAndTheSiteStillOpens)
{
    makeSite("a", 8, "2005/04/01");
    // The bytes are kept from before the window opens and compared after three refused saves and a
    // cancel.
    const std::string identity = readBytes(rootPath() / "a" / "GenbaKanri.sav");
    ui::MdiFrame frame;
    frame.showFrame();
    auto* m = new frmGenbaKanri(&frame);
    frame.showChild(m);
    pick(*m, "a");
    ScopedModals modals;
    modals.expect<frmGenbaSettei>([](frmGenbaSettei& w) {
        const struct {
            const char* pasted;
            const char* message;
        } refused[] = {{"AB\nCD", "「備考」に改行があります"},
                       {"AB\r\nCD", "「備考」に改行があります"},
                       {"A\"B", "「備考」に「\"」は使えません"}};
        for (const auto& c : refused) {
            SCOPED_TRACE(c.pasted);
            keyboard::clickInto(w.txtBikou);
            // The box still holds the text refused in the round before, so it is emptied before
            // the next paste.
            keyboard::retypeInto(w.txtBikou, "");
            QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
            keyboard::press(Qt::Key_V, Qt::ControlModifier);
            // This makes sure that the line break or quote really arrived in the box. Had the
            // paste altered it, the refusal below would prove nothing.
            ASSERT_EQ(w.txtBikou->text().toStdString(), c.pasted);
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.message));
            w.cmdOk->click();
            dialogs->verifyAllUsed();
            EXPECT_TRUE(w.isLoaded());
            EXPECT_TRUE(keyboard::hasFocus(w.txtBikou));
        }
        w.cmdCan->click();
    });
    m->cmdHenkou->click();
    EXPECT_EQ(modals.pending(), 0u);
    EXPECT_EQ(readBytes(rootPath() / "a" / "GenbaKanri.sav"), identity);
    // The site is still one that can be picked, and it opens.
    const auto listed = lines(shown(*m));
    ASSERT_EQ(listed.size(), 1u);
    // The text looked for is part of what marks a line that cannot be chosen. Its absence, and the
    // pick and confirmation below, show the site as usable as before.
    EXPECT_EQ(listed[0].find("選択不可"), std::string::npos);
    pick(*m, "a");
    modals.expect<frmGenbaSentaku>([](frmGenbaSentaku& w) { w.cmdHai->click(); });
    m->cmdOk->click();
    EXPECT_FALSE(m->isLoaded());
    EXPECT_EQ(frame.caption(), "Zorvatrine  " + gs().GenbaRoot + "a/");
}

TEST_F(SiteManagerTest, ChangeOfASiteWhoseIdentityFileVanishedShowsTheCommonErrorBox)
{
    makeSite("a", 8, "2005/04/01");
    frmGenbaKanri m;
    m.showModeless();
    pick(m, "a");
    // The file goes after the pick, while the list still offers the site, so the loss is first met
    // when the change window is to be filled.
    fs::remove(rootPath() / "a" / "GenbaKanri.sav");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("53"));
    // No modal driver is queued: the error box is all that this click may bring up.
    m.cmdHenkou->click();
}

TEST_F(SiteManagerTest, CopyRefusesTakenAndBadNamesThenCopies)
{
    makeSite("a", 8, "2005/04/01");
    makeSite("Other", 8, "2005/04/01");
    frmGenbaKanri m;
    m.showModeless();
    pick(m, "a");
    ScopedDialogs dialogs;
    // One answer for each refused click in the driver below, in the same order: the same name, the
    // name in another case, a path, and a blank.
    dialogs->expectMessage(Answer::OK, "現場複写", "現場名が重複しています。\n複写現場名を変更してください。");
    dialogs->expectMessage(Answer::OK, "現場複写", "現場名が重複しています。\n複写現場名を変更してください。");
    dialogs->expectMessage(Answer::OK, "現場複写", HasSubstr("フォルダ名として使える名前"));
    dialogs->expectMessage(Answer::Cancel, "現場複写", "複写現場名を入力してください。");
    ScopedModals modals;
    modals.expect<frmGenbaHukusya>([](frmGenbaHukusya& w) {
        EXPECT_EQ(w.lblGenba->text().toStdString(), "a");
        EXPECT_EQ(w.txtSinGenba->text().toStdString(), "a");
        w.cmdYes->click();   // the same name
        // "Other" exists and "OTHER" is refused as taken, even where the file system would keep
        // the two apart.
        w.txtSinGenba->setText("OTHER");
        w.cmdYes->click();   // taken under another case
        w.txtSinGenba->setText("../x");
        w.cmdYes->click();
        // The box for a blank name offers Cancel as well. Cancel is the scripted answer, and the
        // window is still open after it for another try.
        w.txtSinGenba->setText(" ");
        w.cmdYes->click();
        EXPECT_TRUE(w.isLoaded());
        w.txtSinGenba->setText("b");
        w.cmdYes->click();
        EXPECT_FALSE(w.isLoaded());
    });
    m.cmdHukusya->click();
    EXPECT_EQ(dialogs->records()[3].buttons, ui::Buttons::OKCancel);
    EXPECT_EQ(readBytes(rootPath() / "b" / "GenbaKanri.sav"), readBytes(rootPath() / "a" / "GenbaKanri.sav"));
    EXPECT_FALSE(fs::exists(root_ / "x"));
    // The copy is listed at once, making three with a and Other, but neither it nor its source
    // stays picked.
    EXPECT_EQ(m.lblGenbaKazu->text().toStdString(), "現場3");
    EXPECT_EQ(gs().GenbaName, "");
}

TEST_F(SiteManagerTest, DeleteAsksOnceMoreAndRemovesTheSite)
{
    makeSite("a", 8, "2005/04/01");
    frmGenbaKanri m;
    m.showModeless();
    pick(m, "a");
    ScopedDialogs dialogs;
    // The window's cmdYes does not delete yet: a second question follows. It is answered with
    // Cancel in the first round and OK in the second.
    dialogs->expectMessage(Answer::Cancel, "現場削除", "ほんとに消します。\n\nデータの修復は出来ません。");
    dialogs->expectMessage(Answer::OK, "現場削除", "ほんとに消します。\n\nデータの修復は出来ません。");
    ScopedModals modals;
    modals.expect<frmGenbaSakuzyo>([](frmGenbaSakuzyo& w) {
        EXPECT_EQ(w.lblGenba->text().toStdString(), "a");
        w.cmdYes->click();
    });
    modals.expect<frmGenbaSakuzyo>([](frmGenbaSakuzyo& w) { w.cmdYes->click(); });
    m.cmdDelete->click();
    EXPECT_TRUE(fs::exists(rootPath() / "a"));
    // The site is not picked again in between, so a deletion called off must leave the pick in
    // place.
    m.cmdDelete->click();
    EXPECT_FALSE(fs::exists(rootPath() / "a"));
    EXPECT_EQ(m.lblGenbaKazu->text().toStdString(), "現場0");
}

TEST_F(SiteManagerTest, DeletingASiteWithASubFolderLeavesItListedAsDamaged)
{
    makeSite("a", 8, "2005/04/01");
    makeSite("b", 8, "2005/04/01");
    // The sub-folder is something the deletion does not remove, so the site's own folder cannot go
    // either.
    fs::create_directories(rootPath() / "a" / "sub");
    frmGenbaKanri m;
    m.showModeless();
    pick(m, "a");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "現場削除");
    ScopedModals modals;
    modals.expect<frmGenbaSakuzyo>([](frmGenbaSakuzyo& w) { w.cmdYes->click(); });
    m.cmdDelete->click();
    EXPECT_TRUE(fs::exists(rootPath() / "a" / "sub"));
    // The identity file is gone although the folder remains, which is why the next scan lists a as
    // damaged.
    EXPECT_FALSE(fs::exists(rootPath() / "a" / "GenbaKanri.sav"));
    // The rest of the site stays as a folder that cannot be chosen; the other site stays.
    const auto shownLines = lines(shown(m));
    EXPECT_THAT(shownLines, ::testing::Contains("a               |" + std::string(DamagedSiteNote)));
    // Both are still listed: what is left of a, and b, which the deletion did not touch.
    EXPECT_EQ(shownLines.size(), 2u);
}

}  // namespace
}  // namespace zv::site::forms
