// The Linefitter program as a surveyor uses it: choosing points in the data editor,
// the calculation, the plot with this program's labels and distance total, the report.
#include "bas_Linefitter_Keisan.h"
#include "control/files/LinefitterFiles.h"
#include "frmLinefitterData.h"
#include "MDILinefitter.h"
#include "plot/frmGR_Kakuti.h"
#include "plot/PlotGeometry.h"
#include "ProgramSiteFixture.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "TestFiles.h"
#include "TypingAtEveryStop.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/PictureBox.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::linefitter {
namespace {

namespace K = bas_Linefitter_Keisan;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
using ui::testing::ScopedModals;
using Kind = ui::PictureBox::Primitive::Kind;

// Gives each test a running program on a site with three registered points. The tests drive the
// step panel's handlers directly, with scripted answers standing ready for the boxes and modal
// forms these open.
class LinefitterProgram : public testing_support::ProgramSiteFixture<MDILinefitter> {
protected:
    // The text is the work name, which comes back in the second line of the written data file.
    LinefitterProgram() : ProgramSiteFixture(9, "回帰") {}
    void SetUp() override
    {
        ProgramSiteFixture::SetUp();
        auto file = site::TrvFile::openCurrent();
        // The points lie on Y = 2X + 5, for instance 2 x 1.0004 + 5 = 7.0008, so the fitted line
        // passes through them. Only A has a height, which gives the label test one distinct text
        // to find.
        const struct {
            const char* name;
            double X, Y, H;
        } points[] = {{"A", 0, 5, 12.5}, {"B", 1.0004, 7.0008, 0}, {"C", 2.0008, 9.0016, 0}};
        int no = 1;
        for (const auto& p : points) {
            site::TrvRecord r;
            r.Name = p.name;
            r.X = p.X;
            r.Y = p.Y;
            r.H = p.H;
            r.Code = 1;
            file.write(no++, r);
        }
        // The last number bounds the point list, and the editor shows it in txtMax after
        // cmdList_Click.
        file.setLastNo(3);
    }
    frmLinefitter& panel() { return *frame->stepPanel(); }
    // "データ 作成": the three points picked from the number-ordered list and written.
    void createData()
    {
        // The form is modal, so its script must be queued before cmdData_Click opens it. The
        // script has to end by closing the form, here through cmdWrite_Click, for that call to
        // return.
        ScopedModals modals;
        modals.expect<frmLinefitterData>([](frmLinefitterData& w) {
            w.cmdList_Click();
            EXPECT_EQ(w.txtMax->text().toStdString(), "3");
            for (int row = 0; row < 3; ++row) {
                // Setting the row in code emits no itemClicked, so the handler is called by hand.
                // It reads the current row, which must therefore be set first.
                w.List1->setCurrentRow(row);
                w.List1_Click();
            }
            EXPECT_EQ(w.List3->count(), 3);
            EXPECT_EQ(w.List3->item(0)->text().toStdString(), "     1|A              ");
            w.cmdWrite_Click();
        });
        panel().cmdData_Click();
    }
    // Returns copies, so a result stays valid when the plot is drawn again. Each call reads what
    // the picture holds at that moment.
    std::vector<ui::PictureBox::Primitive> drawn(plot::frmGR_Kakuti& plot, Kind kind) const
    {
        std::vector<ui::PictureBox::Primitive> out;
        for (const auto& p : plot.Picture1->primitives())
            if (p.kind == kind) out.push_back(p);
        return out;
    }
};

TEST_F(LinefitterProgram, StartsWithTheStepPanel)
{
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), "回帰直線の計算  " + siteFolder().string() + "/");
    ASSERT_EQ(panel().panels.size(), 6u);
    EXPECT_EQ(panel().cmdKeisan->text().toStdString(), "回帰直線の計算");
    EXPECT_EQ(panel().cmdGR->text().toStdString(), "結果グラフィックス");
    EXPECT_EQ(panel().Height(), 4725);
}

TEST_F(LinefitterProgram, DataCalculationPlotAndReport)
{
    createData();
    // After three heading lines, each row holds the running number, the point number and the name.
    // The first two agree here because the points were picked in number order.
    EXPECT_THAT(lines(control::kLinefitterDataFile),
                ElementsAre("            ※※  回帰直線 データ作成  ※※           [ LinefitterData.dat ]", "作業名 ： 回帰",
                            "       登録No  点名", "    1,      1, A              ,", "    2,      2, B              ,",
                            "    3,      3, C              ,"));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "回帰直線", "**  計算 終了  **");
        panel().cmdKeisan_Click();
    }
    EXPECT_EQ(ui::backColor(panel().panels[2]), ui::vbGreen);
    // Index 9 is the first row of the report's point table: the page heading, the title, the
    // section heading and the column heading come before it.
    EXPECT_THAT(lines(K::ReportFileName)[9], HasSubstr("( A "));

    panel().cmdGR_Click();
    plot::frmGR_Kakuti* plot = panel().plotWindow();
    ASSERT_NE(plot, nullptr);
    // Three points and the two ends of the line. Entries are counted from 1, so the ends follow
    // the points as 4 and 5.
    ASSERT_EQ(plot->entryCount(), 5);
    EXPECT_EQ(plot->entry(4).name, "Min");
    EXPECT_EQ(plot->entry(5).name, "Max");
    ASSERT_FALSE(plot->maximised());
    // This program's labels: the name 100 right and 50 up of the mark, the height 90
    // right and 80 down, or 50 up without names.
    plot->Check2->setChecked(true);
    plot->cmdHyouzi_Click();
    // The mark of A is computed with the plot's own map and orientation, so the label offsets can
    // be checked at whatever scale the plot has chosen.
    const plot::PicturePoint a = plot::toPicture(plot->map, plot->orientation, 0, 5);
    // A lambda that returns a value cannot use ASSERT, so a missing label is recorded as a failure
    // and an empty primitive is returned. The text is looked up afresh on each call, which lets
    // the same lambda serve after the redraw below.
    auto labelOf = [&](const std::string& text) {
        for (const auto& p : drawn(*plot, Kind::Text))
            if (p.text == text) return p;
        ADD_FAILURE() << text;
        return ui::PictureBox::Primitive{};
    };
    EXPECT_DOUBLE_EQ(labelOf("A").x1, a.x + 100);
    EXPECT_DOUBLE_EQ(labelOf("A").y1, a.y - 50);
    EXPECT_DOUBLE_EQ(labelOf("12.50").x1, a.x + 90);
    EXPECT_DOUBLE_EQ(labelOf("12.50").y1, a.y + 80);
    // Without names the height label moves up from 80 below the mark to the level the name had.
    plot->Check1->setChecked(false);
    plot->cmdHyouzi_Click();
    EXPECT_DOUBLE_EQ(labelOf("12.50").y1, a.y - 50);

    // Two segments of 1.0004 m: the total keeps the unrounded lengths.
    plot->Toolbar6_ButtonClick();
    plot::frmG_Kyori* kyori = plot->distanceTool();
    ASSERT_TRUE(kyori && kyori->isLoaded());
    EXPECT_FALSE(kyori->txtTS->isEnabled());
    // Three clicks make two segments. Each runs 1.0004 in X and 2.0008 in Y, a length of 1.0004 x
    // √5 = 2.23696, shown as 2.237. The sum 4.47392 is shown as 4.474.
    for (auto [X, Y] : {std::pair{0.0, 5.0}, std::pair{1.0004, 7.0008}, std::pair{2.0008, 9.0016}}) {
        const plot::PicturePoint p = plot::toPicture(plot->map, plot->orientation, X, Y);
        plot->Picture1_MouseDown(1, 0, p.x, p.y);
        plot->Picture1_MouseUp(1, 0, p.x, p.y);
        // The exact comparison holds because both sides are the same literal. At this second click
        // the first segment is complete.
        if (X == 1.0004) {
            EXPECT_EQ(kyori->txtS->text().toStdString(), "      2.237");
        }
    }
    EXPECT_EQ(kyori->txtTS->text().toStdString(), "      4.474");

    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "回帰直線データの「面積測定」は、ここではできません。");
        plot->Toolbar7_ButtonClick();
    }

    ScopedLauncher launcher;
    panel().cmdKekka_Click();
    // Opening the report also closes the plot window.
    EXPECT_EQ(panel().plotWindow(), nullptr);
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments,
              std::vector<std::string>{(siteFolder() / K::ReportFileName).string()});
}

// The running total adds the unrounded segments: 1.0004 twice shows 1.000, then 2.001.
TEST_F(LinefitterProgram, DistanceTotalKeepsTheUnroundedLengths)
{
    createData();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "回帰直線", "**  計算 終了  **");
        panel().cmdKeisan_Click();
    }
    panel().cmdGR_Click();
    plot::frmGR_Kakuti* plot = panel().plotWindow();
    ASSERT_NE(plot, nullptr);
    plot->Toolbar6_ButtonClick();
    plot::frmG_Kyori* kyori = plot->distanceTool();
    kyori->showSegment(1.0004, 0);
    EXPECT_EQ(kyori->txtTS->text().toStdString(), "      1.000");
    // The sum 2.0008 rounds to 2.001, while adding the two displayed values would give 2.000.
    kyori->showSegment(1.0004, 0);
    EXPECT_EQ(kyori->txtTS->text().toStdString(), "      2.001");
    // Clearing must reset the hidden unrounded sum too: if it were kept, the next segment would
    // show 3.001.
    kyori->cmdClear_Click();
    kyori->showSegment(1.0004, 0);
    EXPECT_EQ(kyori->txtTS->text().toStdString(), "      1.000");
}

// The parallel-to-Y and 200-point stops write no line: the plot keeps showing the line of
// the last calculation, and the closing box follows each stop's own box. A calculation that
// ends in the common error box shows no closing box.
TEST_F(LinefitterProgram, StopsKeepTheLastLineAndEndWithTheClosingBox)
{
    createData();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "回帰直線", "**  計算 終了  **");
        panel().cmdKeisan_Click();
    }
    // The bytes of the line file from the good run are the reference that both stops below are
    // compared with.
    const std::string line = testing_support::fileBytes(siteFolder() / control::kLinefitterLineFile);

    // A single point has no spread in X, so Sxx is 0 and the run stops as parallel to the Y axis.
    control::writeLinefitterData(siteFolder(), "回帰", {{1, "A"}});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "Linefitter", HasSubstr("Ｙ軸に平行"));
        dialogs->expectMessage(Answer::OK, "回帰直線", "**  計算 終了  **");
        panel().cmdKeisan_Click();
    }
    // The editor refuses a 201st point, so the file is written directly. All 201 entries are the
    // same point, which has no spread in X either: the expected box shows that the count is tested
    // before the fit.
    std::vector<control::LinefitterPoint> many(201, control::LinefitterPoint{2, "B"});
    control::writeLinefitterData(siteFolder(), "回帰", many);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "計算点 Over Flow Max=200点");
        dialogs->expectMessage(Answer::OK, "回帰直線", "**  計算 終了  **");
        panel().cmdKeisan_Click();
    }
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / control::kLinefitterLineFile), line);

    // The plot takes its points from the data file and the line from the line file, so the three
    // points are put back before it is opened. The two ends still come from the first run.
    control::writeLinefitterData(siteFolder(), "回帰", {{1, "A"}, {2, "B"}, {3, "C"}});
    panel().cmdGR_Click();
    plot::frmGR_Kakuti* plot = panel().plotWindow();
    ASSERT_NE(plot, nullptr);
    ASSERT_EQ(plot->entryCount(), 5);
    EXPECT_EQ(plot->entry(4).name, "Min");
    EXPECT_EQ(plot->entry(5).name, "Max");

    // Without a data file the common error box, and no closing box.
    std::filesystem::remove(siteFolder() / control::kLinefitterDataFile);
    ScopedDialogs dialogs;
    // Only the error box is scripted here, with no closing box after it as in the runs above.
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("53"));
    panel().cmdKeisan_Click();
}

TEST_F(LinefitterProgram, EditorRefusesAnEmptyRecordAndKeepsTheLastFifteenInView)
{
    ScopedModals modals;
    modals.expect<frmLinefitterData>([](frmLinefitterData& w) {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "登録されていません。");
        // Number 4 lies past the three registered points, so its record is empty.
        w.AddPoint(4);
        EXPECT_TRUE(w.chosen().empty());
        // The picks run 1, 2, 3, 1 and so on. After 16 of them the first has scrolled out, and the
        // view starts with the second pick, point 2.
        for (int i = 0; i < 16; ++i) w.AddPoint(1 + i % 3);
        EXPECT_EQ(w.List3->count(), 15);
        EXPECT_EQ(w.List3->item(0)->text().toStdString(), "     2|B              ");
        w.cmdDataList_Click();
        EXPECT_EQ(w.List3->count(), 16);
        w.cmdCAN_Click();
        EXPECT_EQ(w.List3->count(), 0);
        // cmdCAN_Click has emptied the choice, so exactly 200 picks fit. They are all point 1,
        // which also shows that repeats count towards the limit.
        for (int i = 0; i < 200; ++i) w.AddPoint(1);
        dialogs->expectMessage(Answer::OK, "エラー", "計算点 Over Flow Max=200点");
        w.AddPoint(2);
        EXPECT_EQ(w.chosen().size(), 200u);
        w.cmdEND_Click();
    });
    panel().cmdData_Click();
    // Leaving through cmdEND_Click writes nothing, even with 200 points chosen.
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / control::kLinefitterDataFile));
}

// The editor's points come from its lists only: what a surveyor types at each of its
// stops (a number with a comma, full-width digits, a character the file cannot hold) is
// taken by no control, and the file written holds the points picked.
TEST_F(LinefitterProgram, TypingAtTheEditorReachesNothingItWrites)
{
    ScopedModals modals;
    modals.expect<frmLinefitterData>([](frmLinefitterData& w) {
        w.cmdList_Click();
        // The click puts the keyboard focus on a known control before the stops are walked.
        // Pressing this button does no harm, as nothing has been chosen yet.
        ui::testing::keyboard::clickInto(w.cmdCan);
        const std::vector<QWidget*> stops = testing_support::typeAtEveryStop({"12,5", "１２", "𠮷"});
        // The lower bound on the count keeps the loop below from passing merely because no stop
        // was visited.
        EXPECT_GE(stops.size(), 4u);
        for (const QWidget* stop : stops)
            EXPECT_FALSE(testing_support::takesTyping(stop)) << stop->objectName().toStdString();
        EXPECT_EQ(w.txtMax->text().toStdString(), "3");
        EXPECT_TRUE(w.chosen().empty());
        // Picking row 2 before row 0 shows that the file keeps the order of picking: point 3 is
        // written first, with running number 1.
        for (int row : {2, 0}) {
            w.List1->setCurrentRow(row);
            w.List1_Click();
        }
        // A real mouse click, so the connection from the button to its handler is exercised too,
        // unlike the direct calls in the other tests.
        QTest::mouseClick(w.cmdWrite, Qt::LeftButton);
    });
    panel().cmdData_Click();
    EXPECT_THAT(lines(control::kLinefitterDataFile),
                ElementsAre("            ※※  回帰直線 データ作成  ※※           [ LinefitterData.dat ]", "作業名 ： 回帰",
                            "       登録No  点名", "    1,      3, C              ,", "    2,      1, A              ,"));
}

// The program is ended while the plot is still open, so the end must also bring the shared
// PlotMode back to 0.
TEST_F(LinefitterProgram, EndClosesThePlotAndTheProgram)
{
    createData();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "回帰直線", "**  計算 終了  **");
        panel().cmdKeisan_Click();
    }
    panel().cmdGR_Click();
    ASSERT_NE(panel().plotWindow(), nullptr);
    panel().cmdEND_Click();
    EXPECT_FALSE(frame->isLoaded());
    EXPECT_EQ(site::gs().PlotMode, 0);
}

}  // namespace
}  // namespace zv::linefitter
