// The point drawing program as a surveyor uses it: started on a site, points chosen,
// items and settings set, the drawing run and its refusals, and the drawing read back
// by the audit's outside DXF reader.
#include "bas_PointdrafterRun.h"
#include "calc/fun_Dbl_Format.h"
#include "dxf/bas_Pointdrafter.h"
#include "DxfAudit.h"
#include "FaultInjection.h"
#include "forms/bas_TrvAllList.h"
#include "frmPointdrafter.h"
#include "InstalledSite.h"
#include "MDIPointdrafter.h"
#include "PointdrafterWindows.h"
#include "site/Globals.h"
#include "site/ProgramSettings.h"
#include "site/TrvFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/FileMoves.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "ui/Controls.h"
#include "ui/PictureBox.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/LayoutCheck.h"
#include "ui/testing/ScriptedDialogs.h"
#include "ui/testing/TypedSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <cmath>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string_view>
#include <thread>

namespace zv::pointdrafter {
namespace {

namespace run = bas_PointdrafterRun;
namespace fs = std::filesystem;
using ui::Answer;
using Lines = std::vector<std::string>;

const char* const kSettingsFiles[] = {"ScaleSettei.sav", "Trv_WakuSettei.sav", "Trv_MeshSettei.sav",
                                      "Trv_MarkSettei.sav", "Trv_SokutenSettei.sav", "Trv_HyoukouSettei.sav"};

struct Point {
    std::string name;
    double X, Y, H;
};

// A site whose point file holds the points given (an empty name: an empty record),
// with the DXF header in the program folder; the program is started on it.
class PointdrafterTest : public ::testing::Test {
protected:
    void SetUp() override { install({{"T1", 1000, 2000, 12.345}, {"", 0, 0, 0}, {"測点ＡＢ", 1100, 2050, 0}}); }
    void TearDown() override
    {
        frame_.reset();
        site::resetState();
    }

    void install(const std::vector<Point>& points, int capacity = 1000)
    {
        testing_support::installSite(temp_.path(), {"北町地区", 9, capacity, true});
        fs::copy_file(ZV_DXF_TEMPLATE, temp_.path() / "program" / "DXFhed.sav", fs::copy_options::overwrite_existing);
        site::TrvFile file(site() / site::TrvFileName, capacity);
        int32_t n = 0;
        for (const auto& p : points) {
            ++n;
            if (p.name.empty())
                continue;
            site::TrvRecord r;
            r.Name = p.name;
            r.X = p.X;
            r.Y = p.Y;
            r.H = p.H;
            r.Code = 1;
            file.write(n, r);
        }
        file.setLastNo(n);
    }
    frmPointdrafter& start()
    {
        const std::string programFolder = site::gs().ProgramFolder;
        site::resetState();
        site::gs().ProgramFolder = programFolder;
        frame_ = std::make_unique<MDIPointdrafter>();
        frame_->showFrame();
        EXPECT_NE(frame_->drawingWindow(), nullptr);
        return *frame_->drawingWindow();
    }
    fs::path site() const { return testing_support::installedSiteFolder(temp_.path()); }
    bool exists(const std::string& name) const { return text::findFile(site(), name).has_value(); }
    // The entities of the drawing (the header's layer table names every layer).
    std::string dxfText() const
    {
        const std::string all = text::fromCp932(testing_support::fileBytes(site() / run::OutputFile));
        const auto entities = all.find("ENTITIES");
        EXPECT_NE(entities, std::string::npos);
        return entities == std::string::npos ? all : all.substr(entities);
    }

    // Selects the lines of the first list at the rows given and moves them over.
    static void choose(frmPointdrafter& w, std::initializer_list<int> rows)
    {
        w.List1->clearSelection();
        for (int r : rows)
            w.List1->item(r)->setSelected(true);
        w.cmdSentaku[0]->click();
    }
    static void pickScale(frmPointdrafter& w, const char* entry)
    {
        w.Combo1->setCurrentIndex(w.Combo1->findText(ui::qs(entry)));
        w.Combo1_Click();
    }

    // Picks the scale and starts the conversion, which ends with its success box.
    void convertAt(frmPointdrafter& w, const char* scale)
    {
        pickScale(w, scale);
        dialogs_->expectMessage(Answer::OK, run::Title,
                                "**  変換 終了  **\r\n\r\n「 Pointdrafter.dxf 」 が作成されました。");
        w.cmdHenkanKaisi->click();
        dialogs_->verifyAllUsed();
    }

    ui::testing::ScopedDialogs dialogs_;
    std::unique_ptr<MDIPointdrafter> frame_;

private:
    testing_support::TempFolder temp_;
};

TEST(ChosenLineTest, FieldsAreReadByDisplayColumns)
{
    using calc::fun_Dbl_Format::Dbl_Format;
    site::TrvRecord p;
    p.Name = "測点ＡＢ12";
    p.X = 3812345.678;
    p.Y = -12345.5;
    p.H = 1234.25;
    p.Code = 3;
    const std::string grouped = text::fun_Str_Format::Str_Format("12", 5, 1) + "|" + text::fun_Str_Format::Str_Format(p.Name, 15, 0) + "|" +
                                Dbl_Format(p.X, 15, 3) + "|" + Dbl_Format(p.Y, 15, 3) + "|" + Dbl_Format(p.H, 12, 3);
    site::TrvRecord ascii = p;
    ascii.Name = "K-7 b";
    struct Case {
        std::string line;
        bool isPoint;
        std::string name;
    };
    // Lines of double-width names and of ASCII alone (read without conversion), the
    // numbers with and without their digit-group blanks.
    const std::vector<Case> cases = {
        {grouped, true, p.Name},
        {forms::bas_TrvAllList::List1Line(12, p, 3), true, p.Name},
        {run::pointFileLine(12, ascii), true, ascii.Name},
        {"   12|K-7 b          |    3812345.678|     -12345.500|    1234.250", true, ascii.Name},
        {"    2|               |          0.000|          0.000|       0.000", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto read = run::readChosenLine(c.line);
        ASSERT_EQ(read.isPoint, c.isPoint);
        if (!c.isPoint)
            continue;
        EXPECT_EQ(read.point.name, c.name);
        EXPECT_EQ(read.point.kind, "*");
        EXPECT_DOUBLE_EQ(read.point.X, 3812345.678);
        EXPECT_DOUBLE_EQ(read.point.Y, -12345.5);
        EXPECT_DOUBLE_EQ(read.point.H, 1234.25);
    }
}

TEST(ChosenLineTest, TheSheetIsCentredOnTheTrueExtent)
{
    site::resetState();
    auto& d = site::gs().Drawing;
    d.ScaleDenominator = 1000;
    const Lines lines = {"    1|A              | 3 812 000.000|    -20 000.000|       0.000",
                         "    2|B              | 3 812 100.000|    -19 900.000|       0.000"};
    const auto chosen = run::readChosenLines(lines);
    const auto r = run::sheetRectangles(chosen);
    // A4縦 297 x 210 mm at 1/1000, margins 20 left and 10 elsewhere.
    EXPECT_DOUBLE_EQ(r.X1, 3812050 - 148.5);
    EXPECT_DOUBLE_EQ(r.X2, 3812050 + 148.5);
    EXPECT_DOUBLE_EQ(r.Y1, -19950 - 105);
    EXPECT_DOUBLE_EQ(r.iY1, -19950 - 105 + 20);
    EXPECT_DOUBLE_EQ(r.iX2, 3812050 + 148.5 - 10);
    d.Paper.InnerFrame = 0;
    EXPECT_DOUBLE_EQ(run::sheetRectangles(chosen).iY1, r.Y1);

    site::resetState();
}

TEST_F(PointdrafterTest, RefusedRunsStoreNothing)
{
    auto& w = start();
    // The empty record is listed too; the window opens with the defaults and no file.
    ASSERT_EQ(w.List1->count(), 3);
    EXPECT_EQ(w.Combo1->currentText().toStdString(), " 1/2000");
    for (const char* f : kSettingsFiles)
        EXPECT_FALSE(exists(f)) << f;

    dialogs_->expectMessage(Answer::OK, run::Title, run::NoPoint);
    w.cmdHenkanKaisi->click();
    // Only the empty record chosen: still no point.
    choose(w, {1});
    ASSERT_EQ(w.List2->count(), 1);
    dialogs_->expectMessage(Answer::OK, run::Title, run::NoPoint);
    w.cmdHenkanKaisi->click();

    choose(w, {0});
    for (QCheckBox* box : w.Check)
        if (box->isChecked())
            box->click();
    EXPECT_EQ(w.Check[4]->text().toStdString(), "      標　高 ： 変換しない");
    dialogs_->expectMessage(Answer::OK, run::Title, run::NoItem);
    w.cmdHenkanKaisi->click();

    w.Check[2]->click();
    w.Combo1->setEditText("");
    dialogs_->expectMessage(Answer::OK, run::Title, run::NoScale);
    w.cmdHenkanKaisi->click();

    dialogs_->verifyAllUsed();
    EXPECT_EQ(site::gs().AbortFlag, 1);
    for (const char* f : kSettingsFiles)
        EXPECT_FALSE(exists(f)) << f;
    EXPECT_FALSE(exists(run::OutputFile));
    EXPECT_FALSE(w.cmdAutoCAD->isEnabled());
}

TEST_F(PointdrafterTest, OnePointBecomesADrawingWithMarkNameAndHeight)
{
    auto& w = start();
    choose(w, {0});
    convertAt(w, " 1/2000");
    ASSERT_TRUE(exists(run::OutputFile));
    EXPECT_TRUE(w.cmdAutoCAD->isEnabled());
    EXPECT_FALSE(exists("dxfmk1.csv"));
    for (const char* f : kSettingsFiles)
        EXPECT_TRUE(exists(f)) << f;
    EXPECT_EQ(text::readLines(site() / "Trv_HyoukouSettei.sav"), (Lines{" 1 ", " 1.5 ", " .5 ", " 2 ", " 4227264 "}));
    const std::string dxf = dxfText();
    for (const char* layer : {"S-SUV-SRVR マーク１", "S-SUV-HTXT 測点名", "S-SUV-HTXT 標高", "S-SUV-TTL 用紙枠",
                              "S-SUV-TTL 方位"})
        EXPECT_NE(dxf.find(layer), std::string::npos) << layer;
    EXPECT_NE(dxf.find("\nT1\r\n"), std::string::npos);
    EXPECT_NE(dxf.find("\n12.35\r\n"), std::string::npos);
    // The header declares the sheet the frame stands for as the page, at 1/2000, its
    // corner taken to the page's: a CAD program plots the sheet on its paper.
    const Lines all = text::readLines(site() / run::OutputFile);
    auto value = [&](const char* name, int k) {
        const auto at = std::find(all.begin(), all.end(), name);
        return at == all.end() ? std::nan("") : text::Val(*(at + 2 + 2 * k));
    };
    const auto& paper = site::gs().Drawing.Paper;
    EXPECT_DOUBLE_EQ(value("$PSVPSCALE", 0), 0.0005);
    EXPECT_DOUBLE_EQ(value("$PLIMMAX", 0), paper.Width / 1000.0);
    EXPECT_DOUBLE_EQ(value("$PLIMMAX", 1), paper.Height / 1000.0);
    // The point (X 1000, Y 2000) is the sheet's centre: its corner lies half a sheet west and south.
    EXPECT_NEAR(value("$PINSBASE", 0), -(2000 - paper.Width) / 2000.0, 1e-12);
    EXPECT_NEAR(value("$PINSBASE", 1), -(1000 - paper.Height) / 2000.0, 1e-12);
    testing_support::keepForAudit(site() / run::OutputFile);
    // The side file of the points holds the point as it is.
    EXPECT_EQ(text::readLines(site() / "DXF_Zahyouti.sim").at(3), "A01,1,1,1000,2000,12.345,");
}

// 30 000 points with marks, names and heights take 240 000 lines of the drawing list, more
// than a fixed list of 150 000 would hold: every one of them is drawn.
TEST_F(PointdrafterTest, ThirtyThousandChosenPointsAreDrawnWhole)
{
    std::vector<Point> points;
    for (int k = 1; k <= 30000; ++k)
        points.push_back({"P" + std::to_string(k), 1000.0 + (k / 200) * 5, 2000.0 + (k % 200) * 5, 10.0 + k % 9});
    install(points, 40000);
    auto& w = start();
    ASSERT_EQ(w.List1->count(), 30000);
    w.List1->selectAll();
    w.cmdSentaku[0]->click();
    convertAt(w, " 1/2000");
    ASSERT_TRUE(exists(run::OutputFile));
    const std::string dxf = dxfText();
    size_t circles = 0;
    for (size_t at = dxf.find("\nCIRCLE\r\n"); at != std::string::npos; at = dxf.find("\nCIRCLE\r\n", at + 1))
        ++circles;
    EXPECT_EQ(circles, 60000u);   // two circles of the known-point mark per point
    EXPECT_NE(dxf.find("\nP30000\r\n"), std::string::npos);
}

TEST_F(PointdrafterTest, SheetOffAndGridOnDrawsCrossesOverThePoints)
{
    auto& w = start();
    choose(w, {0, 2});
    w.Check[0]->click();   // no sheet
    w.Check[1]->click();   // grid
    pickScale(w, " 1/1000");
    dialogs_->expectMessage(Answer::OK, run::Title);
    w.cmdHenkanKaisi->click();
    dialogs_->verifyAllUsed();
    const std::string dxf = dxfText();
    EXPECT_EQ(dxf.find("S-SUV-TTL 用紙枠"), std::string::npos);
    EXPECT_NE(dxf.find("S-SUV-TTL メッシュ"), std::string::npos);
    // The point of height 0 has no height text; the other has one.
    EXPECT_NE(dxf.find("\n12.35\r\n"), std::string::npos);
    EXPECT_NE(dxf.find("測点ＡＢ"), std::string::npos);
    testing_support::keepForAudit(site() / run::OutputFile);
    EXPECT_EQ(text::readLines(site() / "ScaleSettei.sav"), (Lines{" 1000 "}));
}

TEST_F(PointdrafterTest, AFailedDrawingStepLeavesNoDrawing)
{
    auto& w = start();
    choose(w, {0});
    // The points' side file cannot be written: the point step fails after the list.
    fs::create_directories(site() / "DXF_Zahyouti.sim");
    dialogs_->expectMessage(Answer::OK, ::testing::_, ::testing::HasSubstr("ｴﾗｰ"));
    w.cmdHenkanKaisi->click();
    dialogs_->verifyAllUsed();
    EXPECT_FALSE(exists(run::OutputFile));
    EXPECT_FALSE(exists("dxfmk1.csv"));
    EXPECT_FALSE(w.cmdAutoCAD->isEnabled());
}

// A disk that fills up at any step of the drawing: one error box, the earlier drawing
// kept byte for byte, no list left behind.
TEST_F(PointdrafterTest, AFullDiskShowsOneBoxAndKeepsTheEarlierDrawing)
{
    auto& w = start();
    choose(w, {0});
    convertAt(w, " 1/2000");
    const std::string earlier = testing_support::fileBytes(site() / run::OutputFile);
    for (rlim_t limit : {rlim_t{0}, rlim_t{40}, rlim_t{400}, rlim_t{earlier.size() / 2}, rlim_t{earlier.size() - 1}}) {
        SCOPED_TRACE(limit);
        ui::testing::ScopedDialogs boxes;
        boxes->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ｴﾗｰ番号  61"));
        {
            testing_support::FileSizeLimit full(limit);
            w.cmdHenkanKaisi->click();
        }
        EXPECT_EQ(boxes->records().size(), 1u);
        EXPECT_EQ(testing_support::fileBytes(site() / run::OutputFile), earlier);
        EXPECT_FALSE(exists("dxfmk1.csv"));
    }
}

// The same site on a real disk that fills up, at nothing free, a little free and room for
// the drawing but not for its list: one box 61 each time, and every file of the site (the
// drawing, the frame's and the points' SIMA files, the grid files) as the sound conversion
// left it, with the sheet and with the grid over the points alone.
TEST_F(PointdrafterTest, ASmallDiskShowsOneBoxAndLeavesTheSiteAsTheConversionBefore)
{
    auto& w = start();
    choose(w, {0, 2});
    if (!w.Check[1]->isChecked())
        w.Check[1]->click();   // the grid
    for (const bool sheetOff : {false, true}) {
        SCOPED_TRACE(sheetOff);
        if (sheetOff)
            w.Check[0]->click();   // no sheet: the grid comes from the grid-node file
        convertAt(w, "  1/500");
        EXPECT_EQ(exists("Mesh.sav"), sheetOff);
        const auto before = testing_support::treeState(site());
        const size_t drawing = testing_support::fileBytes(site() / run::OutputFile).size();
        for (const std::uintmax_t free : {std::uintmax_t(0), std::uintmax_t(4096), std::uintmax_t(drawing)}) {
            SCOPED_TRACE(free);
            testing_support::SmallDisk disk(site(), free);
            if (!disk.available())
                GTEST_SKIP() << "this machine does not let a test mount a small disk";
            ui::testing::ScopedDialogs boxes;
            boxes->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ｴﾗｰ番号  61"));
            w.cmdHenkanKaisi->click();
            EXPECT_EQ(boxes->records().size(), 1u);
            EXPECT_EQ(testing_support::treeState(site()), before);
        }
    }
}

// A conversion that stops (the DXF template missing from the program folder, a folder in
// the place of the points' SIMA file) says so in one box and leaves every file of the site
// as the conversion before left it.
TEST_F(PointdrafterTest, AStoppedConversionLeavesTheSiteAsTheConversionBefore)
{
    auto& w = start();
    choose(w, {0, 2});
    convertAt(w, "  1/500");
    const fs::path templ = fs::path(site::gs().ProgramFolder) / "DXFhed.sav";
    const fs::path aside = templ.string() + ".aside";
    fs::rename(templ, aside);
    auto before = testing_support::treeState(site());
    dialogs_->expectMessage(Answer::OK, "エラー", ::testing::HasSubstr("DXFhed.sav 」が見つかりません。"));
    w.cmdHenkanKaisi->click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(testing_support::treeState(site()), before);
    fs::rename(aside, templ);

    fs::remove(site() / "DXF_Zahyouti.sim");
    fs::create_directories(site() / "DXF_Zahyouti.sim");
    before = testing_support::treeState(site());
    dialogs_->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ｴﾗｰ番号  75"));
    w.cmdHenkanKaisi->click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(testing_support::treeState(site()), before);
    // The drawing before is still there to be opened.
    EXPECT_TRUE(w.cmdAutoCAD->isEnabled());
}

// A DXF template cut short (inside its header section) is refused by the common error box
// naming the template and the line where it ends; the drawing before stays as it was.
TEST_F(PointdrafterTest, ACutTemplateIsRefusedNamingItsLineAndKeepsTheDrawingBefore)
{
    auto& w = start();
    choose(w, {0, 2});
    convertAt(w, "  1/500");
    const fs::path templ = fs::path(site::gs().ProgramFolder) / "DXFhed.sav";
    std::vector<std::string> lines = text::readLines(templ);
    lines.resize(lines.size() / 3);
    text::atomicWriteLines(templ, lines);
    const auto before = testing_support::treeState(site());
    dialogs_->expectMessage(Answer::OK, "ｴﾗｰ",
                            ::testing::HasSubstr("DXFhed.sav の " + std::to_string(lines.size()) + " 行目を読めません。"));
    w.cmdHenkanKaisi->click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(testing_support::treeState(site()), before);
    EXPECT_TRUE(w.cmdAutoCAD->isEnabled());
}

// A conversion into a site that may not be written, for root too (a disk mounted
// read-only): one box names the folder as write-protected, and every file of the site
// stays as the conversion before left it.
TEST_F(PointdrafterTest, ASiteThatMayNotBeWrittenIsNamedAndKeepsTheConversionBefore)
{
    auto& w = start();
    choose(w, {0, 2});
    convertAt(w, "  1/500");
    const auto before = testing_support::treeState(site());
    testing_support::ReadOnlyFolder locked(site());
    if (!locked.available())
        GTEST_SKIP() << "this machine does not let a test mount a folder read-only";
    ui::testing::ScopedDialogs boxes;
    boxes->expectMessage(Answer::OK, "ｴﾗｰ",
                         ::testing::HasSubstr("「" + site().string() + "」に書き込めません。フォルダーが書き込み禁止です。"));
    w.cmdHenkanKaisi->click();
    EXPECT_EQ(boxes->records().size(), 1u);
    EXPECT_EQ(testing_support::treeState(site()), before);
}

// A conversion killed while its finished files move into the site, after the first of
// them went: the site holds the new frame beside the old drawing only until the program
// next starts on the site, which finishes the move; the site is then the one a whole
// conversion at that scale leaves.
TEST_F(PointdrafterTest, AConversionKilledWhileItsFilesMoveInIsFinishedByTheNextStart)
{
    auto& w = start();
    choose(w, {0, 2});
    if (!w.Check[1]->isChecked())
        w.Check[1]->click();   // the grid: the conversion leaves several files
    convertAt(w, "  1/500");
    const auto earlier = testing_support::treeState(site());
    pickScale(w, " 1/2000");
    const auto setting = [](const std::string& name) {
        return std::find(std::begin(kSettingsFiles), std::end(kSettingsFiles), name) != std::end(kSettingsFiles);
    };
    // The files of the site the conversion has replaced so far (read one by one: the
    // conversion writes beside them meanwhile).
    const auto drawingsChanged = [&] {
        size_t changed = 0;
        for (const auto& [name, what] : earlier)
            if (!setting(name) && name.find('/') == std::string::npos &&
                what.substr(what.find(' ') + 1) != testing_support::fileBytes(site() / name))
                ++changed;
        return changed;
    };
    const bool killed = testing_support::killedPartWay(
        [&] {
            // Of the moves from the run's hidden folder into the site, the grid-node file
            // and the frame go in; the points and the drawing wait.
            static int moves = 0;
            text::detail::renameFile = +[](const char* from, const char* to) {
                const bool intoSite = std::string_view(from).find("/.run.") != std::string_view::npos &&
                                      std::string_view(to).find("/.run.") == std::string_view::npos;
                if (intoSite && moves++ == 2)
                    std::this_thread::sleep_for(std::chrono::seconds(30));
                return ::rename(from, to);
            };
            w.cmdHenkanKaisi->click();
        },
        std::chrono::seconds(20), [&] { return drawingsChanged() == 1; });
    ASSERT_TRUE(killed);
    ASSERT_EQ(drawingsChanged(), 1u);

    auto& next = start();
    const auto finished = testing_support::treeState(site());
    EXPECT_GT(drawingsChanged(), 1u);
    choose(next, {0, 2});
    if (!next.Check[1]->isChecked())
        next.Check[1]->click();
    convertAt(next, " 1/2000");
    // The window's settings are the surveyor's choices, stored as each run starts.
    const auto whole = testing_support::treeState(site());
    std::vector<std::string> differing;
    for (const auto& [name, what] : whole)
        if (!setting(name) && (!finished.contains(name) || finished.at(name) != what))
            differing.push_back(name);
    for (const auto& [name, what] : finished)
        if (!setting(name) && !whole.contains(name))
            differing.push_back(name);
    EXPECT_THAT(differing, ::testing::IsEmpty());
}

// The height and mark windows' OK on a disk too full for their file: one box 61 each, the
// window stays, and the files and the settings stay as they were.
TEST_F(PointdrafterTest, DetailSettingsThatCannotBeSavedAreNotKeptEither)
{
    auto& w = start();
    const auto before = testing_support::treeState(site());
    const auto height = site::gs().Drawing.Height;
    const auto mark = site::gs().Drawing.Mark;
    testing_support::SmallDisk disk(site(), 0);
    if (!disk.available())
        GTEST_SKIP() << "this machine does not let a test mount a small disk";
    ui::testing::ScopedModals modals;
    modals.expect<frmTrvHyoukouSyousai>([this](frmTrvHyoukouSyousai& h) {
        h.txtMoziSize->setText("2.5");
        dialogs_->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ｴﾗｰ番号  61"));
        h.cmdEND->click();
        EXPECT_TRUE(h.isLoaded());
        h.close();
    });
    w.cmdHyoukouSyousai->click();
    modals.expect<frmTrvMarkSyousai_1>([this](frmTrvMarkSyousai_1& m) {
        m.txtGaikei->setText("7.5");
        dialogs_->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("ｴﾗｰ番号  61"));
        m.cmdEND->click();
        EXPECT_TRUE(m.isLoaded());
        m.close();
    });
    w.cmdPointSyousai->click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(testing_support::treeState(site()), before);
    EXPECT_EQ(site::gs().Drawing.Height.TextHeight, height.TextHeight);
    EXPECT_EQ(site::gs().Drawing.Mark.KnownOuter, mark.KnownOuter);
}

TEST_F(PointdrafterTest, ColourMarkAndHeightWindowsEditTheSettings)
{
    auto& w = start();
    ui::testing::ScopedModals modals;
    modals.expect<frmTrvColor>([](frmTrvColor& c) {
        EXPECT_EQ(c.lblColor[9]->text().toStdString(), "茶 ：");
        c.Picture1[9]->onClick();
    });
    w.Picture1[2]->onClick();
    EXPECT_EQ(site::gs().Drawing.Mark.KnownColor, 0x4080C0);
    EXPECT_EQ(w.Picture1[2]->BackColor(), 0x4080C0u);

    modals.expect<frmTrvMarkSyousai_1>([](frmTrvMarkSyousai_1& m) {
        m.Combo1->setCurrentIndex(1);
        m.Combo1_Click();
        EXPECT_FALSE(m.txtNaikei->isVisibleTo(&m));
        m.Combo1->setCurrentIndex(0);
        m.Combo1_Click();
        m.txtNaikei->setText("0.5");
        m.txtGaikei->setText("3");
        m.cmdEND->click();
    });
    w.cmdPointSyousai->click();
    modals.expect<frmTrvHyoukouSyousai>([](frmTrvHyoukouSyousai& h) {
        EXPECT_EQ(h.txtMoziSize->text().toStdString(), "1.5");
        h.txtMoziSize->setText("2.5");
        h.Combo1->setEditText("0");
        h.cmdEND->click();
    });
    w.cmdHyoukouSyousai->click();
    EXPECT_EQ(modals.pending(), 0u);
    EXPECT_EQ(text::readLines(site() / "Trv_MarkSettei.sav"),
              (Lines{" 1 ", " ◎", " 4227264 ", " .5 ", " 3 ", " ◎", " 0 ", " .1 ", " 1.5 "}));
    EXPECT_EQ(text::readLines(site() / "Trv_HyoukouSettei.sav"), (Lines{" 1 ", " 2.5 ", " .5 ", " 0 ", " 4227264 "}));

    // Heights with no decimals end with the point.
    choose(w, {0});
    dialogs_->expectMessage(Answer::OK, run::Title);
    w.cmdHenkanKaisi->click();
    EXPECT_NE(dxfText().find("\n12.\r\n"), std::string::npos);
}

// A value typed as a surveyor types it into the mark and height windows, then OK: what is
// no number of the box (a comma, a unit, an exponent) is refused naming the box and nothing
// is saved; full-width digits are taken as ASCII.
TEST_F(PointdrafterTest, ATypedSettingThatIsNoNumberIsRefusedNamingTheBox)
{
    namespace keyboard = ui::testing::keyboard;
    auto& w = start();
    ui::testing::ScopedModals modals;
    modals.expect<frmTrvMarkSyousai_1>([&](frmTrvMarkSyousai_1& m) {
        ui::testing::expectSettingsRefused(*dialogs_, m.cmdEND, site() / "Trv_MarkSettei.sav",
                                           {{m.txtGaikei, "3,5", "外径", "３．５"}, {m.txtNaikei, "1mm", "内径", "１"}});
        QTest::mouseClick(m.cmdEND, Qt::LeftButton);
    });
    w.cmdPointSyousai->click();
    modals.expect<frmTrvHyoukouSyousai>([&](frmTrvHyoukouSyousai& h) {
        ui::testing::expectSettingsRefused(*dialogs_, h.cmdEND, site() / "Trv_HyoukouSettei.sav",
                                           {{h.txtMoziSize, "2,5", "文字高", "２．５"}, {h.txtMoziSpace, "1e1", "ﾏｰｸとの離れ", "．５"}});
        QTest::mouseClick(h.cmdEND, Qt::LeftButton);
    });
    w.cmdHyoukouSyousai->click();
    EXPECT_EQ(modals.pending(), 0u);
    EXPECT_EQ(site::gs().Drawing.Mark.KnownOuter, 3.5);
    EXPECT_EQ(site::gs().Drawing.Mark.KnownInner, 1);
    EXPECT_EQ(site::gs().Drawing.Height.TextHeight, 2.5);
    EXPECT_EQ(site::gs().Drawing.Height.Distance, 0.5);
}

// A scale typed into the list is drawn as shown, or refused naming 縮尺 as the list is
// left or the conversion started, with no drawing and no settings written: "1/5a0" would
// otherwise be drawn at another scale, or the box show a scale the drawing is not at.
TEST_F(PointdrafterTest, ATypedScaleIsDrawnAsShownOrRefusedNamingIt)
{
    namespace keyboard = ui::testing::keyboard;
    auto& w = start();
    choose(w, {0});
    for (const char* typed : {"1/5a0", "1/50,0", "1/0", "2000", "1/40000"}) {
        SCOPED_TRACE(typed);
        keyboard::clickInto(w.Combo1);
        keyboard::retypeInto(w.Combo1->lineEdit(), typed);
        const auto named = ::testing::HasSubstr(std::string("「縮尺」の 「") + typed + "」");
        dialogs_->expectMessage(Answer::OK, "入力エラー", named);
        keyboard::press(Qt::Key_Tab);
        EXPECT_TRUE(keyboard::hasFocus(w.Combo1->lineEdit()));
        dialogs_->expectMessage(Answer::OK, "入力エラー", named);
        QTest::mouseClick(w.cmdHenkanKaisi, Qt::LeftButton);
        dialogs_->verifyAllUsed();
        EXPECT_FALSE(exists(run::OutputFile));
        EXPECT_FALSE(exists("ScaleSettei.sav"));
    }
    keyboard::retypeInto(w.Combo1->lineEdit(), "１／３００");
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "1/300");
    dialogs_->expectMessage(Answer::OK, run::Title, "**  変換 終了  **\r\n\r\n「 Pointdrafter.dxf 」 が作成されました。");
    QTest::mouseClick(w.cmdHenkanKaisi, Qt::LeftButton);
    dialogs_->verifyAllUsed();
    EXPECT_TRUE(exists(run::OutputFile));
    EXPECT_EQ(text::readLines(site() / "ScaleSettei.sav"), (Lines{" 300 "}));
}

// A mark file of the first entry only: the second entry, which this program carries
// through for the network diagram, keeps the point drawing's default double circle.
TEST_F(PointdrafterTest, AMarkFileOfOneEntryIsWrittenWholeWithTheDefaultSecond)
{
    text::atomicWriteLines(site() / "Trv_MarkSettei.sav", {" 1 ", " ○", " 255 ", " 0 ", " 2.5 "});
    auto& w = start();
    ui::testing::ScopedModals modals;
    modals.expect<frmTrvMarkSyousai_1>([](frmTrvMarkSyousai_1& m) {
        EXPECT_EQ(m.txtGaikei->text().toStdString(), "2.5");
        m.cmdEND->click();
    });
    w.cmdPointSyousai->click();
    EXPECT_EQ(modals.pending(), 0u);
    EXPECT_EQ(text::readLines(site() / "Trv_MarkSettei.sav"),
              (Lines{" 1 ", " ○", " 255 ", " 0 ", " 2.5 ", " ◎", " 0 ", " .1 ", " 1.5 "}));
}

TEST_F(PointdrafterTest, TheDrawingOpensInTheCadProgramAndTheToolbarStartsThePointFileProgram)
{
    ui::testing::ScopedLauncher launcher;
    site::writeAutoCADPath("/usr/bin/librecad");
    auto& w = start();
    EXPECT_FALSE(w.cmdAutoCAD->isEnabled());
    choose(w, {2});
    dialogs_->expectMessage(Answer::OK, run::Title);
    w.cmdHenkanKaisi->click();
    ASSERT_TRUE(w.cmdAutoCAD->isEnabled());
    const std::string drawing = (site() / run::OutputFile).string();
    dialogs_->expectOpenFile(drawing);
    w.cmdAutoCAD->click();
    testing_support::putBytes(fs::path(site::gs().ProgramFolder) / "Pointregistry", "#!/bin/sh\n");
    frame_->Toolbar1->trigger();
    dialogs_->verifyAllUsed();
    const auto& launches = launcher.recorder()->launches;
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0].program, "/usr/bin/librecad");
    EXPECT_EQ(launches[0].arguments, Lines{drawing});
    EXPECT_EQ(fs::path(launches[1].program).filename(), "Pointregistry");
}

TEST_F(PointdrafterTest, ResetListsTheRegisteredPointsOnly)
{
    auto& w = start();
    choose(w, {0});
    w.cmdCAN->click();
    EXPECT_EQ(w.List2->count(), 0);
    ASSERT_EQ(w.List1->count(), 2);
    EXPECT_EQ(run::readChosenLine(w.List1->item(1)->text().toStdString()).point.name, "測点ＡＢ");
}

TEST_F(PointdrafterTest, AnEmptyPointFileShowsItsMessageLine)
{
    install({});
    auto& w = start();
    ASSERT_EQ(w.List1->count(), 1);
    EXPECT_EQ(w.List1->item(0)->text().toStdString(), "座標が登録されていません。");
    w.List1->selectAll();
    w.cmdSentaku[0]->click();
    EXPECT_EQ(w.List2->count(), 0);
}

// The numbers of a list's lines, in their order.
std::vector<int> listedNumbers(const QListWidget& list)
{
    std::vector<int> numbers;
    for (int i = 0; i < list.count(); ++i)
        numbers.push_back(std::stoi(list.item(i)->text().toStdString().substr(0, 5)));
    return numbers;
}

std::vector<Point> numberedPoints(int count)
{
    std::vector<Point> points;
    for (int i = 1; i <= count; ++i)
        points.push_back({"P" + std::to_string(i), 1000.0 + i, 2000.0, 0});
    return points;
}

TEST_F(PointdrafterTest, ChosenLinesMoveTopToBottomToTheEndOfTheOtherList)
{
    install(numberedPoints(6));
    auto& w = start();
    choose(w, {4, 1});
    EXPECT_EQ(listedNumbers(*w.List2), (std::vector<int>{2, 5}));
    EXPECT_EQ(listedNumbers(*w.List1), (std::vector<int>{1, 3, 4, 6}));
    choose(w, {3, 0});
    EXPECT_EQ(listedNumbers(*w.List2), (std::vector<int>{2, 5, 1, 6}));
    // Given back, a line goes to the end of the first list, not to its old place.
    w.List2->clearSelection();
    w.List2->item(0)->setSelected(true);
    w.List2->item(3)->setSelected(true);
    w.cmdSentaku[1]->click();
    EXPECT_EQ(listedNumbers(*w.List1), (std::vector<int>{3, 4, 2, 6}));
    EXPECT_EQ(listedNumbers(*w.List2), (std::vector<int>{5, 1}));
    // The line text travels unchanged.
    EXPECT_EQ(w.List2->item(1)->text().toStdString(),
              run::pointFileLine(1, [] {
                  site::TrvRecord r;
                  r.Name = "P1";
                  r.X = 1001;
                  r.Y = 2000;
                  return r;
              }()));
}

// Points chosen one by one all over a long list, and all given back at once.
TEST_F(PointdrafterTest, ManyScatteredLinesMoveInTheirOrder)
{
    install(numberedPoints(600));
    auto& w = start();
    ASSERT_EQ(w.List1->count(), 600);
    w.List1->clearSelection();
    std::vector<int> chosen, kept;
    for (int n = 1; n <= 600; ++n) {
        (n % 3 == 0 ? chosen : kept).push_back(n);
        if (n % 3 == 0)
            w.List1->item(n - 1)->setSelected(true);
    }
    w.cmdSentaku[0]->click();
    EXPECT_EQ(listedNumbers(*w.List2), chosen);
    EXPECT_EQ(listedNumbers(*w.List1), kept);
    w.List2->selectAll();
    w.cmdSentaku[1]->click();
    EXPECT_EQ(w.List2->count(), 0);
    kept.insert(kept.end(), chosen.begin(), chosen.end());
    EXPECT_EQ(listedNumbers(*w.List1), kept);
}

// A header that claims more points than the file holds: the error box, and the window
// keeps the records read before the damage.
TEST_F(PointdrafterTest, ADamagedHeaderKeepsTheRecordsReadBeforeIt)
{
    install(numberedPoints(3));
    {
        std::fstream f(site() / site::TrvFileName, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(999 * 45);
        const int32_t claimed = 1200;
        f.write(reinterpret_cast<const char*>(&claimed), 4);
    }
    dialogs_->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("63"));
    auto& w = start();
    ASSERT_EQ(w.List1->count(), 999);
    EXPECT_EQ(listedNumbers(*w.List1).back(), 999);
    EXPECT_EQ(run::readChosenLine(w.List1->item(2)->text().toStdString()).point.name, "P3");
}

// Every window of the program reads whole.
const std::vector<ui::testing::WindowEntry>& pointdrafterWindows()
{
    using ui::testing::WindowHost;
    static const std::vector<ui::testing::WindowEntry> windows{
        {"frmPointdrafter",
         [](WindowHost& host) -> QWidget* {
             auto* frame = host.own(new MDIPointdrafter());
             frame->showFrame();
             return frame->drawingWindow();
         }},
        {"frmTrvColor", [](WindowHost& host) -> QWidget* { return host.show(new frmTrvColor({})); }},
        // The drawing window opens its settings as dialogs of its own.
        {"frmTrvHyoukouSyousai",
         [](WindowHost& host) -> QWidget* {
             auto* frame = host.own(new MDIPointdrafter());
             frame->showFrame();
             return host.show(new frmTrvHyoukouSyousai(frame->drawingWindow()));
         }},
        {"frmTrvMarkSyousai_1",
         [](WindowHost& host) -> QWidget* {
             auto* frame = host.own(new MDIPointdrafter());
             frame->showFrame();
             return host.show(new frmTrvMarkSyousai_1(frame->drawingWindow()));
         }},
    };
    return windows;
}

class PointdrafterWindowLayout : public PointdrafterTest, public ::testing::WithParamInterface<ui::testing::WindowEntry> {
};

TEST_P(PointdrafterWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Pointdrafter, PointdrafterWindowLayout, ::testing::ValuesIn(pointdrafterWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::pointdrafter
