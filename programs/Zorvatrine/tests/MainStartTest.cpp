// The start of the main program: splash, settings check on the frame, and the end
// when the check stops the program.
#include "MainFrameFixture.h"
#include "site/forms/frmGenbaKanri.h"
#include "Zorvatrine/bas_Start.h"
#include "Zorvatrine/frmStart.h"

#include <QLabel>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zv::site::gs;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;
using zv::ui::testing::ScopedModals;
using zv::ui::testing::ScriptedDialogs;

namespace {

// Scripted boxes that also note whether the frame was on the screen behind each one.
class FrameWatchingDialogs : public ScriptedDialogs {
public:
    // Keeps only a reference, so the frame has to outlive this object's use as the dialog backend.
    explicit FrameWatchingDialogs(const QWidget& frame) : frame_(frame) {}
    zv::ui::Answer message(QWidget* parent, const std::string& title, const std::string& text, zv::ui::Icon icon,
                           zv::ui::Buttons buttons) override
    {
        // The visibility is noted before the call goes on to the script, at the moment the box
        // would appear. The entries therefore follow the order of the boxes.
        frameShown.push_back(frame_.isVisible());
        return ScriptedDialogs::message(parent, title, text, icon, buttons);
    }
    std::vector<bool> frameShown;

private:
    const QWidget& frame_;
};

// Plays the timer by hand so that no test waits for real time. The last tick closes the splash,
// which ends the modal call it runs in.
void runSplash(frmStart& splash)
{
    for (int i = 0; i < frmStart::Ticks; ++i)
        splash.Tim_Timer();
}

TEST(Splash, ClosesOnTheFiftiethTick)
{
    frmStart splash;
    splash.showModeless();
    // 50 ticks of 60 ms make a splash of about 3 seconds.
    EXPECT_EQ(splash.Tim->interval(), 60);
    EXPECT_EQ(splash.size(), splash.Pic->size());
    // Runs from 1 to 49, one tick short of the end, so the splash must still be loaded; the next
    // call is the fiftieth.
    for (int i = 1; i < 50; ++i)
        splash.Tim_Timer();
    EXPECT_TRUE(splash.isLoaded());
    EXPECT_EQ(splash.TickCount(), 49);
    splash.Tim_Timer();
    EXPECT_FALSE(splash.isLoaded());
    EXPECT_FALSE(splash.Tim->isActive());
}

class MainStart : public zv::zorvatrine::testing::MainFrameTest {};

TEST_F(MainStart, ShowsTheSplashThenTheLoadedFrame)
{
    frmZorvatrine frame;
    ScopedModals modals;
    // Start shows the splash modally, so the routine that ends it must be registered before Start
    // is called.
    modals.expect<frmStart>(runSplash);
    ScopedDialogs dialogs;
    // Set to 1 so that the 0 checked later shows that Start cleared it.
    gs().AbortFlag = 1;
    EXPECT_TRUE(bas_Start::Start(frame));
    EXPECT_THAT(modals.shown(), ElementsAre("frmStart"));
    EXPECT_TRUE(frame.isLoaded());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(frame.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(gs().AbortFlag, 0);
    // The root must come out with a closing slash, because folder names are appended to it
    // directly.
    EXPECT_EQ(gs().GenbaRoot, sites().string() + "/");
    EXPECT_EQ(gs().GenbaName, "");
    EXPECT_NE(frame.openWindow("frmGenbaKanri"), nullptr);
    frame.hide();
}

TEST_F(MainStart, WithoutTheSiteRootFileTheProgramEnds)
{
    // SetUp wrote this file through writeDrivePath; without it the start has no site root and must
    // give up after one box.
    std::filesystem::remove(programs() / "DrivePath.sav");
    frmZorvatrine frame;
    ScopedModals modals;
    modals.expect<frmStart>(runSplash);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "Zorvatrine", "本ソフトは単独では使用できません。\n\nプログラムの起動を中止します。");
    EXPECT_FALSE(bas_Start::Start(frame));
    EXPECT_FALSE(frame.isLoaded());
    EXPECT_FALSE(frame.isVisible());
}

// Abort in the settings check does not end the program outright: it leads to the usual question
// about leaving, and the answer decides what Start returns.
TEST_F(MainStart, AbortingTheViewerCheckAsksToLeaveAndRefusingKeepsTheFrame)
{
    std::filesystem::remove(programs() / "MifesPath.sav");
    // Both rounds share one program folder, but each has its own frame and scripts, so no answer
    // carries over.
    for (const Answer leave : {Answer::No, Answer::Yes}) {
        frmZorvatrine frame;
        ScopedModals modals;
        modals.expect<frmStart>(runSplash);
        ScopedDialogs dialogs;
        // The three boxes are queued in the order in which they appear. Declining the viewer at
        // load leaves it unset, which is what the later check stops at.
        dialogs->expectMessage(Answer::No, "表示・出力ソフト");          // the frame's own question at load
        dialogs->expectMessage(Answer::Abort, "起動エラー");             // the settings check afterwards
        dialogs->expectMessage(leave, "Zorvatrine", "Zorvatrine を終了しますか ？");
        const bool running = bas_Start::Start(frame);
        EXPECT_EQ(running, leave == Answer::No);
        EXPECT_EQ(frame.isLoaded(), leave == Answer::No);
        frame.hide();
    }
}

// Every window and box of the load - the site manager, the site-count warning, the
// viewer question and the start-up error box - appears over the frame, which is
// already moved and maximised.
TEST_F(MainStart, TheFrameIsShownBeforeTheFirstWindowOrBoxOfItsLoad)
{
    std::filesystem::remove(programs() / "MifesPath.sav");
    // The numbers 0 to 90 make 91 sites, one more than the silent limit, so the warning names 100
    // - 91 = 9 remaining.
    for (int i = 0; i < 91; ++i)
        makeSite("現場" + std::to_string(i));
    frmZorvatrine frame;
    std::vector<bool> shownAtManager;
    // Replaces the manager's builder with one that first notes the state of the frame and then
    // builds the real manager, so the load goes on as usual.
    frame.registerWindow("frmGenbaKanri", [&shownAtManager](frmZorvatrine& f) -> zv::ui::Form* {
        shownAtManager.push_back(f.isVisible() && (f.windowState() & Qt::WindowMaximized));
        return new zv::site::forms::frmGenbaKanri(&f);
    });
    ScopedModals modals;
    modals.expect<frmStart>(runSplash);
    // ScopedDialogs would install its own script, so the watching one is set as backend by hand
    // and the previous backend is put back afterwards.
    auto dialogs = std::make_shared<FrameWatchingDialogs>(frame);
    const auto previous = zv::ui::DialogService::instance().backend();
    zv::ui::DialogService::instance().setBackend(dialogs);
    dialogs->expectMessage(Answer::OK, "Zorvatrine", HasSubstr("残り 「 9 」 現場"));
    dialogs->expectMessage(Answer::No, "表示・出力ソフト");
    // Ignore lets the start continue, so Start returns true although no viewer is set.
    dialogs->expectMessage(Answer::Ignore, "起動エラー");
    EXPECT_TRUE(bas_Start::Start(frame));
    zv::ui::DialogService::instance().setBackend(previous);
    // Called by hand since no scoped object guards this script; an expected box that never came
    // would otherwise pass unnoticed.
    dialogs->verifyAllUsed();

    EXPECT_THAT(shownAtManager, ElementsAre(true));
    // One entry per box: the site-count warning, the viewer question and the start-up error. The
    // manager is a window and is covered by the other list.
    EXPECT_THAT(dialogs->frameShown, ElementsAre(true, true, true));
    frame.hide();
}

}  // namespace
