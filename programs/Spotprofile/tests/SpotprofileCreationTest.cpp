// The creation dialog over an installed site: spot heights registered in the point file
// and selected in the range file, the computed centreline, the surveyor's widths.
#include "contour/SpotHeightRanges.h"
#include "CurrentSiteFixture.h"
#include "FaultInjection.h"
#include "frmRD_Pran.h"
#include "route/RoadsectionResults.h"
#include "site/forms/frmKaniGosa.h"
#include "SpotprofileFixture.h"
#include "ui/ProgressWindow.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace zv::spotprofile {
namespace {

using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;

// Each test starts on a site whose point file and range file already hold the spot heights of the
// plane. The centreline is left to the test, because one of them needs it missing.
class SpotprofileCreation : public testing_support::CurrentSiteTest {
protected:
    SpotprofileCreation() : CurrentSiteTest("標高作業", 9) {}

    void SetUp() override
    {
        CurrentSiteTest::SetUp();
        std::vector<testing_support::KnownPoint> points;
        // Names count up with the vector: the first point is S1 and the last S228, from 19 values
        // of X times 12 of Y.
        for (const contour::HeightPoint& p : testing::planeLattice())
            points.push_back({"S" + std::to_string(points.size() + 1), p.X, p.Y, p.H});
        registerKnown(points);
        // A single range from the first point number to the last, "1" to "228", selects the whole
        // lattice.
        contour::writeSpotHeightRanges(siteFolder(), "標高作業", {{"1", std::to_string(points.size())}});
    }
    void TearDown() override
    {
        // Both windows go before the base class runs its own TearDown. A window that has already
        // deleted itself leaves its QPointer null, and deleting null does nothing.
        delete dialog;
        delete list;
        CurrentSiteTest::TearDown();
    }

    frmRD_Pran* open()
    {
        // Nothing in the fixture assigns list: the dialog is handed the pointer and fills it in
        // when a calculation shows its result list.
        dialog = new frmRD_Pran(list);
        dialog->showModeless();
        return dialog;
    }
    // Sets the boxes from code, without focus or key events, and clicks. The click runs the whole
    // calculation before it returns, so files and list can be read straight after start().
    void start(const char* halfWidth, const char* pitch)
    {
        dialog->txtHaba->setText(halfWidth);
        dialog->txtPitchi->setText(pitch);
        dialog->cmdKeisan->click();
    }
    std::vector<std::string> listed() const
    {
        std::vector<std::string> lines;
        auto* box = list->findChild<QListWidget*>();
        for (int i = 0; box && i < box->count(); ++i)
            lines.push_back(box->item(i)->text().toStdString());
        return lines;
    }

    // QPointers, since either window can be closed and deleted by the program while a test still
    // holds it.
    QPointer<site::forms::frmKaniGosa> list;
    QPointer<frmRD_Pran> dialog;
};

TEST_F(SpotprofileCreation, WithoutTheCentrelineTheDialogClosesAtOnce)
{
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "縦・横データの作成",
                           "中心線計算の結果ファイルが見つかりません。\n\n「中心線計算」 からやり直してください。");
    open();
    // A closed dialog may be deleted already or only unloaded; either counts as closed.
    EXPECT_FALSE(dialog && dialog->isLoaded());
}

TEST_F(SpotprofileCreation, MakesBothResultFilesAndListsEveryStation)
{
    route::writeAxialineRecords(siteFolder(), testing::northLine());
    open();
    EXPECT_EQ(dialog->txtSagyou->text().toStdString(), "標高作業");
    start("20", "4");

    const std::vector<std::string> profile = siteLines("RoadprofileKekka.sav");
    ASSERT_EQ(profile.size(), 10u);
    EXPECT_EQ(profile[0], "標高作業");
    // NO.3 lies at X = 20, Y = 0 on the plane, so its height is 100 + 0.01 * 20 = 100.20.
    EXPECT_EQ(profile[2], "NO.3           ,      20.000,      100.20,           ,");
    const auto sections = route::readRoadsectionResults(siteFolder());
    ASSERT_TRUE(sections.has_value());
    // Seven of the eleven records get a section: the IP record, the width stake and the two
    // unnamed calculation points get none. That puts the stake +7.5 at index 4, named after the
    // last station before it, NO.3.
    ASSERT_EQ(sections->stations.size(), 7u);
    EXPECT_EQ(sections->stations[4].name, "NO.3+7.5");
    EXPECT_EQ(sections->stations[4].points.front().offset, -20);
    // The plane gives 100 + 0.275 - 0.4 = 99.875 here, half way between two centimetres. The
    // tolerance is that half centimetre, with 1e-9 on top for floating-point error.
    EXPECT_NEAR(sections->stations[4].points.front().ground, testing::plane(27.5, -20), 0.005 + 1e-9);

    ASSERT_TRUE(list && list->isVisible());
    const std::vector<std::string> lines = listed();
    EXPECT_THAT(lines, ::testing::Contains("標高データ      使用点数 = 228 点"));
    EXPECT_THAT(lines, ::testing::Contains("    縦断データ作成が正常終了しました。"));
    EXPECT_THAT(lines, ::testing::Contains("    横断データ作成が正常終了しました。"));
    // Once in the part of the list for the profile and once in the part for the sections.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "    NO.4           ○"), 2);
}

// The width and the pitch as typed: "20,5", "2O", "1e2" or "0,5" is refused naming the box
// as 作成開始 is clicked and no data is made; full-width digits are their ASCII reading.
TEST_F(SpotprofileCreation, AWidthOrPitchThatIsNoNumberIsRefusedNamingTheBox)
{
    namespace keyboard = ui::testing::keyboard;
    route::writeAxialineRecords(siteFolder(), testing::northLine());
    open();
    // The keyboard steps and the focus check below depend on the dialog being the active window.
    dialog->activateWindow();
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* named;
    };
    for (const Case& c : {Case{dialog->txtHaba, "20,5", "「計算幅（片側）」の 「20,5」"},
                          Case{dialog->txtHaba, "2O", "「計算幅（片側）」の 「2O」"},
                          Case{dialog->txtHaba, "1e2", "「計算幅（片側）」の 「1e2」"},
                          Case{dialog->txtPitchi, "0,5", "「計算ピッチ」の 「0,5」"}}) {
        SCOPED_TRACE(c.typed);
        // Both boxes get good values first, so that the box of the case is the only one that can
        // be refused.
        keyboard::clickInto(dialog->txtHaba);
        keyboard::retypeInto(dialog->txtHaba, "20");
        keyboard::clickInto(dialog->txtPitchi);
        keyboard::retypeInto(dialog->txtPitchi, "4");
        keyboard::clickInto(c.box);
        keyboard::retypeInto(c.box, c.typed);
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
            // A real mouse click, not click(), so that the press goes through the window as a
            // user's does; the pending events are then run before the focus is checked.
            QTest::mouseClick(dialog->cmdKeisan, Qt::LeftButton);
            QApplication::processEvents();
        }
        // The refusal has to bring the user back to the box it named.
        EXPECT_TRUE(keyboard::hasFocus(c.box));
        EXPECT_FALSE(siteHas("RoadprofileKekka.sav"));
        EXPECT_FALSE(siteHas("RoadsectionKekka.sav"));
        // The box is put right before the next case moves the focus out of it.
        keyboard::retypeInto(c.box, c.box == dialog->txtHaba ? "20" : "4");
    }
    keyboard::clickInto(dialog->txtHaba);
    keyboard::retypeInto(dialog->txtHaba, "２０");
    keyboard::clickInto(dialog->txtPitchi);
    keyboard::retypeInto(dialog->txtPitchi, "４");
    QTest::mouseClick(dialog->cmdKeisan, Qt::LeftButton);
    QApplication::processEvents();
    const auto sections = route::readRoadsectionResults(siteFolder());
    ASSERT_TRUE(sections.has_value());
    ASSERT_EQ(sections->stations.size(), 7u);
    EXPECT_EQ(sections->stations[4].points.front().offset, -20);
    // From -20 to 20 in steps of 4 there are eleven points, which shows that the full-width pitch
    // was read as 4 as well.
    EXPECT_EQ(sections->stations[4].points.size(), 11u);
}

// Watches the progress windows shown while a step runs: caption, range, place.
class ShownProgress : public QObject {
public:
    // A filter on the application sees the events of every widget, so windows that the calculation
    // creates and closes by itself are caught without access to them. The watch lasts as long as
    // this object.
    ShownProgress() { qApp->installEventFilter(this); }
    ~ShownProgress() override { qApp->removeEventFilter(this); }
    struct Seen {
        std::string caption;
        int min, max, left, top;
        // Null once the window is deleted, so a test can ask about it after the step has ended.
        QPointer<ui::ProgressWindow> window;
    };
    std::vector<Seen> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The values are copied at the moment of showing, because the window may be gone when the
        // test reads them. Returning false lets the event go on to the window.
        if (event->type() == QEvent::Show)
            if (auto* w = qobject_cast<ui::ProgressWindow*>(watched))
                seen.push_back({w->caption(), w->Min(), w->Max(), w->Left(), w->Top(), w});
        return false;
    }
};

TEST_F(SpotprofileCreation, EachDataStepShowsItsProgressOverTheCentrelineRecords)
{
    route::writeAxialineRecords(siteFolder(), testing::northLine());
    open();
    ShownProgress progress;
    start("20", "4");
    std::vector<std::string> captions;
    for (const ShownProgress::Seen& s : progress.seen) {
        // Progress windows of other steps are left out; only the two that make data are compared.
        if (s.caption.find("データ作成中") == std::string::npos)
            continue;
        captions.push_back(s.caption);
        EXPECT_EQ(s.min, 1);
        // The range covers all eleven records, also those that get no section.
        EXPECT_EQ(s.max, int(testing::northLine().size())) << s.caption;
        EXPECT_NEAR(s.left, 3050, 15);   // to the pixel
        EXPECT_NEAR(s.top, 1060, 15);
        // The window must be gone or hidden when its step is over.
        EXPECT_FALSE(s.window && s.window->isVisible()) << s.caption;
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"縦断データ作成中", "横断データ作成中"}));
}

// The limit is tested from both sides: 200 / 0.5 gives 400 steps a side and is refused, 199.5 /
// 0.5 gives 399 and goes through.
TEST_F(SpotprofileCreation, SidesOfMoreThanFourHundredPointsAreRefused)
{
    route::writeAxialineRecords(siteFolder(), testing::northLine());
    open();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("横断データ 点数オーバー !!  [ 片側 = 400 点 ]"));
        start("200", "0.5");
    }
    EXPECT_FALSE(siteHas("RoadsectionKekka.sav"));
    start("199.5", "0.5");
    EXPECT_TRUE(siteHas("RoadsectionKekka.sav"));
    // An empty pitch is taken as the smallest pitch.
    ScopedDialogs dialogs;
    // With the pitch taken as 0.01, a side of 20 m has 2000 steps, so the same refusal comes, and
    // the box then shows the value that was used.
    dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("点数オーバー"));
    start("20", "");
    EXPECT_EQ(dialog->txtPitchi->text().toStdString(), "0.01");
}

// The profile and the sections belong together: a run that stops at either file, on a full
// disk at any free size, or on a damaged centreline, leaves both of the run before and
// says why in one box; a run that fits replaces both.
TEST_F(SpotprofileCreation, BothDataFilesAreReplacedTogetherOrNotAtAll)
{
    using testing_support::treeState;
    // The run before had a shorter centreline and narrow sections; this one makes another
    // profile and the largest file of the site, its sections.
    const std::vector<route::AxialineRecord> longer = testing::northLine();
    // Without the last three records the line ends at the stake +7.5; NO.4, the EP and the record
    // after it are missing.
    const std::vector<route::AxialineRecord> shorter(longer.begin(), longer.end() - 3);
    // Leaves the results of the old run beside the centreline of the new one, which is the state a
    // user starts the next calculation from.
    auto runBefore = [&] {
        route::writeAxialineRecords(siteFolder(), shorter);
        start("20", "4");
        route::writeAxialineRecords(siteFolder(), longer);
    };
    route::writeAxialineRecords(siteFolder(), longer);
    open();
    start("50", "0.5");
    // The reference for a run that went through: every file of the site with its content.
    const std::map<std::string, std::string> sound = treeState(siteFolder());
    const size_t made = testing_support::fileBytes(sitePath("RoadsectionKekka.sav")).size();
    size_t others = 0;
    for (const auto& entry : std::filesystem::directory_iterator(siteFolder()))
        if (entry.path().filename() != "RoadsectionKekka.sav")
            others = std::max<size_t>(others, entry.file_size());
    // The limits below are built from both sizes. The margin keeps others + 10 under made - 1, so
    // that each limit stops the run at a different place.
    ASSERT_LT(others + 100, made) << "the new sections are to be the largest file";
    runBefore();
    const std::map<std::string, std::string> before = treeState(siteFolder());
    // If old and new files were equal, the comparison in the loop could not tell a replaced file
    // from a kept one.
    ASSERT_NE(before.at("RoadprofileKekka.sav"), sound.at("RoadprofileKekka.sav"));
    ASSERT_NE(before.at("RoadsectionKekka.sav"), sound.at("RoadsectionKekka.sav"));

    // The copy of the site does not fit; the copy fits, the profile too, the sections not;
    // just too small for the sections; enough.
    for (const size_t limit : {others - 1, others + 10, made - 1, made}) {
        SCOPED_TRACE(limit);
        const bool fits = limit >= made;
        {
            ScopedDialogs dialogs;
            if (!fits)
                dialogs->expectMessage(Answer::OK, ::testing::_, HasSubstr("ディスクの空き容量が不足しています。"));
            {
                // The limit covers the run alone; it ends with this block, before the site is read
                // again.
                testing_support::FileSizeLimit full(limit);
                start("50", "0.5");
            }
            dialogs->verifyAllUsed();
        }
        // The whole tree is compared, so a leftover working file in the site folder fails the test
        // as well as a changed result.
        EXPECT_TRUE(treeState(siteFolder()) == (fits ? sound : before)) << (fits ? "all new" : "all old");
        const std::vector<std::string> lines = listed();
        // The run before had listed this line too, so a count of 0 also shows that the list does
        // not keep the lines of an earlier run.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "    横断データ作成が正常終了しました。"), fits ? 1 : 0);
        runBefore();
    }

    // A centreline cut short in its last record: one box, nothing changed.
    std::string cut = testing_support::fileBytes(sitePath(route::kAxialineResultFile));
    cut.pop_back();
    testing_support::putBytes(sitePath(route::kAxialineResultFile), cut);
    // Taken after the cut, so that the damaged centreline itself belongs to the state that must
    // stay unchanged.
    const std::map<std::string, std::string> damaged = treeState(siteFolder());
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ::testing::_, HasSubstr("ファイルにこれ以上データがありません。"));
        start("50", "0.5");
        dialogs->verifyAllUsed();
    }
    EXPECT_TRUE(treeState(siteFolder()) == damaged);
}

}  // namespace
}  // namespace zv::spotprofile
