// The start of the main program: splash, settings check on the frame, and the end
// when the check stops the program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>

#include "MainFrameFixture.h"
#include "bas_Start.h"
#include "frmStart.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zv::site::gs;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;
using zv::ui::testing::ScopedModals;

namespace {

// Calls the timer handler directly instead of waiting for the timer, which at 60 ms a tick would
// take about three seconds for fifty ticks. The tests hand it to ScopedModals, which runs it on
// the splash that Start shows.
void runSplash(frmStart& splash)
{
    for (int i = 0; i < frmStart::Ticks; ++i)
        splash.Tim_Timer();
}

TEST(Splash, ClosesOnTheFiftiethTick)
{
    frmStart splash;
    splash.showModeless();
    EXPECT_EQ(splash.Tim->interval(), 60);
    EXPECT_EQ(splash.size(), splash.Pic->size());
    // Forty-nine ticks leave the splash open; the one after the loop closes it and stops the
    // timer.
    for (int i = 1; i < 50; ++i)
        splash.Tim_Timer();
    EXPECT_TRUE(splash.isLoaded());
    EXPECT_EQ(splash.TickCount(), 49);
    splash.Tim_Timer();
    EXPECT_FALSE(splash.isLoaded());
    EXPECT_FALSE(splash.Tim->isActive());
}

class MainStart : public zorvatrine::testing::MainFrameTest {};

TEST_F(MainStart, ShowsTheSplashThenTheLoadedFrame)
{
    frmZorvatrine frame;
    ScopedModals modals;
    modals.expect<frmStart>(runSplash);
    ScopedDialogs dialogs;
    // Set to a value other than 0 beforehand, so that the 0 checked below shows that Start resets
    // it.
    gs().AbortFlag = 1;
    EXPECT_TRUE(bas_Start::Start(frame));
    EXPECT_THAT(modals.shown(), ElementsAre("frmStart"));
    EXPECT_TRUE(frame.isLoaded());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(frame.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_EQ(gs().GenbaRoot, sites().string() + "/");
    EXPECT_EQ(gs().GenbaName, "");
    // No site is chosen yet, as the empty GenbaName shows, and the start has this window open.
    EXPECT_NE(frame.openWindow("frmGenbaKanri"), nullptr);
    frame.hide();
}

TEST_F(MainStart, WithoutTheSiteRootFileTheProgramEnds)
{
    // Removed before Start runs; the program then ends with the frame neither loaded nor shown.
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

TEST_F(MainStart, AbortingTheViewerCheckAsksToLeaveAndRefusingKeepsTheFrame)
{
    std::filesystem::remove(programs() / "MifesPath.sav");
    // Each answer gets a fresh frame and its own start. No keeps the program running with the
    // frame loaded; Yes makes Start return false and leaves the frame unloaded.
    for (const Answer leave : {Answer::No, Answer::Yes}) {
        frmZorvatrine frame;
        ScopedModals modals;
        modals.expect<frmStart>(runSplash);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::No, "表示・出力ソフト");          // the frame's own question at load
        dialogs->expectMessage(Answer::Abort, "起動エラー");             // the settings check afterwards
        dialogs->expectMessage(leave, "Zorvatrine", "Zorvatrine を終了しますか ？");
        const bool running = bas_Start::Start(frame);
        EXPECT_EQ(running, leave == Answer::No);
        EXPECT_EQ(frame.isLoaded(), leave == Answer::No);
        frame.hide();
    }
}

}  // namespace
