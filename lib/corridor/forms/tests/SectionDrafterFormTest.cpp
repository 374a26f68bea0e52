// The working window the section drawing programs share: the names and scales it shows
// on load, the start button's run with its end box, and the end button that closes the
// program with it; and their detail windows' OK, which takes, cues and saves in that
// order or, on an error, none of the later steps.
#include "corridor/forms/SectionDetailForm.h"
#include "corridor/forms/SectionDrafterForm.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/MdiFrame.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zv::corridor::forms {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ui::Answer;

constexpr const char* Drawing = "Trial.dxf";
constexpr const char* Done = "試しの変換";

// A detail window whose OK reads one number, as told to succeed or fail.
std::vector<std::string> steps;
// A plain function used as the save step. It records its call in the global list, which lets the
// tests compare the order of the steps.
void saveTrial() { steps.push_back("save"); }

class TrialDetail : public SectionDetailForm {
public:
    TrialDetail(std::function<void()> confirmed, QWidget* parent)
        : SectionDetailForm("frmTrialSyousai", "試し 詳細設定", std::move(confirmed), parent)
    {
        txtA = ui::makeTextBox(this, "txtA", {120, 120, 900, 315});
        txtB = ui::makeTextBox(this, "txtB", {120, 540, 900, 315});
        makeOk({120, 960, 1800, 390});
        // The chain names just the two boxes; Enter in the last one goes on to the OK button, as
        // the keyboard test checks.
        enterChain({txtA, txtB});
    }
    QLineEdit* txtA;
    QLineEdit* txtB;
    bool refuse = false;
    bool DataKakutei() override
    {
        // The cue step isn't passed here: it is the confirmed callback given to the constructor,
        // and it runs between taking and saving.
        return takeAndSave(
            [this] {
                // Recorded before the throw, so that a refused attempt still shows up as "take"
                // and the missing later steps can be told from an OK that never ran.
                steps.push_back("take");
                if (refuse)
                    throw text::RuntimeError::of(text::err::Overflow);
            },
            saveTrial);
    }
};

// A program's window with only the shared parts and a start that answers as told.
class TrialDrafter : public SectionDrafterForm {
public:
    // The last of the three texts is also the title of the end box, which the test of a made
    // drawing expects.
    explicit TrialDrafter(QWidget* parent) : SectionDrafterForm({"Trial_Sima.sav", Drawing, Done}, parent)
    {
        setObjectName("frmTrialDrafter");
        makeHeader(true);
        auto* items = ui::makeFrame(this, "Frame1", "変換項目", {60, 1320, 5040, 1200});
        makeScaleRow(items);
        makeFooter(2600);
        // The callback's result decides how the run ends: true announces the drawing and turns the
        // view button on, false does neither. Counting the runs shows that a failed run really
        // took place.
        connect(cmdStart, &QPushButton::clicked, this, [this] {
            runConversion([this](dxf::bas_DXFmk1::Progress&) {
                ++runs;
                return drawn;
            });
        });
    }
    bool drawn = true;
    int runs = 0;
    int summaries = 0;
    void showSummaries() override { ++summaries; }
    void openDetail() { showDetail<TrialDetail>(2200); }

protected:
    void Form_Load() override
    {
        // Done at each load and not in the constructor, so unloading and loading again looks anew
        // for the drawing file.
        loadNames(3600, {txtSagyou, txtFileMei});
        fillScales({" 1/100", " 1/200", " 1/500"}, 200, 500);
    }
};

class SectionDrafterFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        auto& g = site::gs();
        g.GenbaFolder = temp_.path().string() + "/";
        g.WorkName = "試しの作業";
        // Starts at 1 so that the load test can see the window set it back to 0.
        g.AbortFlag = 1;
    }
    void TearDown() override
    {
        // The form is a child of the frame and goes with it. Tests that open no frame leave this
        // null, and deleting null does nothing.
        delete holder_;
        site::resetState();
    }
    TrialDrafter& open()
    {
        holder_ = new ui::MdiFrame;
        form_ = new TrialDrafter(holder_);
        holder_->showFrame();
        // Showing the child also loads it, so the tests get a window whose names and scales are
        // already filled in.
        holder_->showFixedChild(form_);
        return *form_;
    }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    QPointer<ui::MdiFrame> holder_;
    QPointer<TrialDrafter> form_;
};

TEST_F(SectionDrafterFormTest, LoadShowsTheNamesTheScalesAndTheViewButtonOnlyForAnExistingDrawing)
{
    TrialDrafter& w = open();
    EXPECT_EQ(w.txtSagyou->toPlainText(), "試しの作業");
    EXPECT_EQ(w.txtFileMei->text(), Drawing);
    EXPECT_FALSE(w.txtSagyou->isEnabled());
    EXPECT_FALSE(w.txtFileMei->isEnabled());
    // The temporary folder is still empty, so there is no drawing to view.
    EXPECT_FALSE(w.cmdAutoCAD->isEnabled());
    EXPECT_EQ(site::gs().AbortFlag, 0);
    for (auto* c : w.Combo1)
        ASSERT_EQ(c->count(), 3);
    // The items start with a blank, which is part of the compared text. The two boxes start at
    // different scales, 200 and 500, as passed to fillScales.
    EXPECT_EQ(w.Combo1[0]->currentText(), " 1/200");
    EXPECT_EQ(w.Combo1[1]->currentText(), " 1/500");

    text::atomicWrite(temp_.path() / Drawing, "0\r\nEOF\r\n");
    // The file was written after the first load, so the window has to load again to notice it.
    w.unload();
    w.load();
    EXPECT_TRUE(w.cmdAutoCAD->isEnabled());
}

TEST_F(SectionDrafterFormTest, MadeDrawingIsAnnouncedAndFailedOneLeavesTheViewButtonOff)
{
    TrialDrafter& w = open();
    w.drawn = false;
    w.cmdStart->click();
    EXPECT_EQ(w.runs, 1);
    EXPECT_FALSE(w.cmdAutoCAD->isEnabled());
    // After a failed run the view button is hidden as well as disabled; the successful run below
    // brings it back.
    EXPECT_TRUE(w.cmdAutoCAD->isHidden());

    w.drawn = true;
    // Expected before the click, since the box is answered while the click is still being handled.
    dialogs_->expectMessage(Answer::OK, Done, "**  変換 終了  **\r\n\r\n「 Trial.dxf 」 が作成されました。");
    w.cmdStart->click();
    EXPECT_EQ(w.runs, 2);
    EXPECT_EQ(dialogs_->pending(), 0u);
    EXPECT_TRUE(w.cmdAutoCAD->isEnabled());
    EXPECT_FALSE(w.cmdAutoCAD->isHidden());
}

TEST_F(SectionDrafterFormTest, DetailWindowStandsBesideTheWindowAndItsOkShowsTheSummaries)
{
    TrialDrafter& w = open();
    ui::testing::ScopedModals modals;
    // Set up before openDetail, which returns when the detail window has closed. The callback acts
    // as the user inside that window.
    modals.expect<TrialDetail>([&](TrialDetail& d) {
        // Places go through whole pixels: a pixel is 15 twips.
        EXPECT_NEAR(d.Left(), w.Left() + 5330, 15);
        EXPECT_NEAR(d.Top(), w.Top() + 2200, 15);
        d.cmdEND->click();
    });
    w.openDetail();
    EXPECT_EQ(modals.pending(), 0u);
    EXPECT_EQ(w.summaries, 1);
}

TEST_F(SectionDrafterFormTest, EndButtonUnloadsTheWindowAndClosesTheProgramHoldingIt)
{
    TrialDrafter& w = open();
    w.cmdEnd->click();
    // The frame is closed but not destroyed, so it can still be asked for its visibility.
    ASSERT_TRUE(holder_);
    EXPECT_FALSE(holder_->isVisible());
    // Unloading may already have deleted the form; the QPointer is then null and there is nothing
    // left to check.
    if (form_) {
        EXPECT_FALSE(form_->isLoaded());
    }
}

TEST_F(SectionDrafterFormTest, EnterInADetailWindowWalksTheBoxesToOkWhichEnterPresses)
{
    TrialDetail d([] { steps.push_back("cue"); }, nullptr);
    d.showModeless();
    // The list is global and not reset by the fixture, so entries of an earlier test have to be
    // cleared before comparing.
    steps.clear();
    keyboard::clickInto(d.txtA);
    keyboard::enterInto(d.txtA, "12.5");
    ASSERT_TRUE(keyboard::hasFocus(d.txtB));
    keyboard::pressEnter();
    EXPECT_TRUE(keyboard::hasFocus(d.cmdEND));
    EXPECT_TRUE(steps.empty());   // the boxes' Enter only moves on
    EXPECT_TRUE(d.isLoaded());
    // Focus selects the whole text, ready to be typed over.
    d.txtA->setFocus();
    EXPECT_EQ(d.txtA->selectedText(), "12.5");
    // Enter on OK takes the settings and closes the window.
    d.cmdEND->setFocus();
    keyboard::pressEnter();
    EXPECT_EQ(steps, (std::vector<std::string>{"take", "cue", "save"}));
    EXPECT_FALSE(d.isLoaded());
}

TEST_F(SectionDrafterFormTest, DetailOkTakesCuesAndSavesOrOnAnErrorKeepsTheWindowAndSavesNothing)
{
    auto* detail = new TrialDetail([] { steps.push_back("cue"); }, nullptr);
    // The window may delete itself when its OK succeeds; the guard tells whether it still exists
    // afterwards.
    QPointer<TrialDetail> guard(detail);
    detail->load();
    EXPECT_EQ(detail->objectName(), "frmTrialSyousai");
    EXPECT_EQ(detail->cmdEND->text(), "OK");

    steps.clear();
    detail->refuse = true;
    // Just the answer is scripted, so the wording of the error box is left open here.
    dialogs_->expectMessage(Answer::OK);
    detail->cmdEND->click();
    EXPECT_EQ(dialogs_->pending(), 0u);
    EXPECT_EQ(steps, (std::vector<std::string>{"take"}));
    EXPECT_TRUE(detail->isLoaded());
    EXPECT_EQ(site::gs().AbortFlag, 1);

    steps.clear();
    // The same window is used again, which shows that a failed OK leaves it ready for another try.
    detail->refuse = false;
    detail->cmdEND->click();
    EXPECT_EQ(steps, (std::vector<std::string>{"take", "cue", "save"}));
    if (guard) {
        EXPECT_FALSE(guard->isLoaded());
    }
    delete guard;
}

}  // namespace
}  // namespace zv::corridor::forms
