// The point-file initialiser of a site and the progress window it shows, reached as a
// surveyor reaches it: a new site typed into the site manager's settings window, or the
// site chosen there.
#include "site/forms/bas_TrvSyokika.h"
#include "site/forms/frmGenbaKanri.h"
#include "site/forms/frmGenbaSentaku.h"
#include "site/forms/frmGenbaSettei.h"
#include "site/Globals.h"
#include "site/PointStore.h"
#include "site/TrvFile.h"
#include "SiteManagerFixture.h"
#include "text/RuntimeError.h"
#include "ui/MdiFrame.h"
#include "ui/ProgressWindow.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::site::forms {
namespace {

namespace fs = std::filesystem;
using ui::testing::ScopedModals;
namespace keyboard = ui::testing::keyboard;

// Notes the caption of every progress window shown while it lives.
class ProgressWatcher : public QObject {
public:
    ProgressWatcher() { qApp->installEventFilter(this); }
    ~ProgressWatcher() override { qApp->removeEventFilter(this); }
    std::vector<std::string> captions;
    int lastValue = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (auto* w = dynamic_cast<ui::ProgressWindow*>(object)) {
            if (event->type() == QEvent::Show)
                captions.push_back(w->caption());
            if (event->type() == QEvent::Hide)
                lastValue = w->Value();
        }
        return false;
    }
};

class TrvSyokikaTest : public testing::SiteManagerTest {
protected:
    // The site picked in the manager and confirmed with "はい": it becomes the current site.
    void chooseSite(const std::string& name)
    {
        ui::MdiFrame frame;
        frame.showFrame();
        auto* m = new frmGenbaKanri(&frame);
        frame.showChild(m);
        pick(*m, name);
        ScopedModals modals;
        modals.expect<frmGenbaSentaku>([](frmGenbaSentaku& w) { w.cmdHai->click(); });
        m->cmdOk->click();
        ASSERT_EQ(modals.pending(), 0u);
        ASSERT_EQ(gs().GenbaName, name);
    }

    // "新規" in the manager, the name and the capacity typed and the Enter chain walked
    // to OK: the settings window makes the site and initialises its point file.
    void makeNewSite(const std::string& name, const std::string& capacity)
    {
        frmGenbaKanri m;
        m.showModeless();
        ScopedModals modals;
        modals.expect<frmGenbaSettei>([&](frmGenbaSettei& w) {
            keyboard::clickInto(w.txtGenbamei);
            keyboard::enterInto(w.txtGenbamei, name);
            keyboard::pressEnter();   // no remark
            keyboard::retypeInto(w.txtTrvmax, capacity);
            keyboard::pressEnter(3);   // the coordinate system and the date as proposed
            keyboard::enterInto(w.txtSagyou, "基準点測量");
            keyboard::enterInto(w.txtKanrisya, "山田");
            keyboard::pressEnter();
        });
        m.cmdSinki->click();
        ASSERT_EQ(modals.pending(), 0u);
    }
};

TEST_F(TrvSyokikaTest, InitialisesThePointFileOfTheChosenSiteWithProgress)
{
    // Seven points stored in the site worked on before.
    makeSite("Old", 8, "2005/04/01");
    chooseSite("Old");
    TrvRecord seventh;
    seventh.No = 7;
    seventh.Name = "7";
    seventh.Code = 0;
    storePoint(seventh);
    ASSERT_EQ(gs().TrvLastNo, 7);

    ProgressWatcher watcher;
    makeNewSite("Site1", "1000");
    EXPECT_EQ(std::filesystem::file_size(rootPath() / "Site1" / "Trvxyz.sav"), 45000u);
    EXPECT_EQ(gs().TrvLastNo, 0);
    EXPECT_EQ(watcher.captions, (std::vector<std::string>{"座標ファイル 初期化中"}));
    EXPECT_EQ(watcher.lastValue, 1000);
    TrvFile trv(rootPath() / "Site1" / "Trvxyz.sav", 1000);
    EXPECT_EQ(trv.read(999).No, 999);
    EXPECT_EQ(trv.lastNo(), 0);
}

// The capacity and the work name typed as a surveyor types them, Enter walking the chain:
// a capacity with a comma ("1,000", which was read as 1) and a work name the identity file
// cannot hold are refused naming the box, and no site is made until they are mended;
// full-width digits are taken as ASCII.
TEST_F(TrvSyokikaTest, ACapacityOrWorkNameThatIsNoValueOfItsBoxIsRefused)
{
    frmGenbaKanri m;
    m.showModeless();
    ScopedModals modals;
    modals.expect<frmGenbaSettei>([&](frmGenbaSettei& w) {
        ui::testing::ScopedDialogs dialogs;
        keyboard::clickInto(w.txtGenbamei);
        keyboard::enterInto(w.txtGenbamei, "Site1");
        keyboard::pressEnter();   // no remark
        keyboard::retypeInto(w.txtTrvmax, "1,000");
        dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("「座標ファイルの点数」の 「1,000」"));
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(w.txtTrvmax));
        keyboard::retypeInto(w.txtTrvmax, "１０００");
        keyboard::pressEnter(3);   // the coordinate system and the date as proposed
        keyboard::retypeInto(w.txtSagyou, "𠮷田地区");
        dialogs->expectMessage(ui::Answer::OK, "入力エラー", ::testing::HasSubstr("「作業名」の「𠮷」は Shift-JIS にない文字"));
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(w.txtSagyou));
        EXPECT_FALSE(std::filesystem::exists(rootPath() / "Site1"));
        keyboard::retypeInto(w.txtSagyou, "吉田地区");
        keyboard::pressEnter();
        keyboard::enterInto(w.txtKanrisya, "山田");
        keyboard::pressEnter();   // OK
    });
    m.cmdSinki->click();
    ASSERT_EQ(modals.pending(), 0u);
    EXPECT_EQ(std::filesystem::file_size(rootPath() / "Site1" / "Trvxyz.sav"), 45000u);
}

TEST_F(TrvSyokikaTest, CapacityOneShowsNoProgressWindow)
{
    ProgressWatcher watcher;
    makeNewSite("Site1", "1");
    EXPECT_EQ(std::filesystem::file_size(rootPath() / "Site1" / "Trvxyz.sav"), 45u);
    EXPECT_TRUE(watcher.captions.empty());
}

TEST_F(TrvSyokikaTest, MissingSiteFolderIsReportedToTheCaller)
{
    // The chosen site's folder removed outside the program before its point file is
    // initialised again.
    makeSite("Gone", 8, "2005/04/01");
    chooseSite("Gone");
    fs::remove_all(rootPath() / "Gone");
    EXPECT_THROW(bas_TrvSyokika::TrvSyokika(), text::RuntimeError);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(dynamic_cast<ui::ProgressWindow*>(w) && w->isVisible());
}

}  // namespace
}  // namespace zv::site::forms
