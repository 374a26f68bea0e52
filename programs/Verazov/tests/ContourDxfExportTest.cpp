// The DXF export of contours: the window with its settings and dialogs, the conversion
// through the drawing list and the shared writer into "Verazov.dxf", its refusals, and
// the hand-over of the drawing to the CAD program.
#include "ContourDxfDialogs.h"
#include "ContourResultFixture.h"
#include "DxfAudit.h"
#include "FaultInjection.h"
#include "frmCont_toDXF.h"
#include "MDIContour.h"
#include "site/ProgramSettings.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/PictureBox.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "ui/testing/TypedSettings.h"
#include "VerazovState.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace zv::verazov {
namespace {

using ::testing::HasSubstr;
using testing_support::fileBytes;
using testing_support::putBytes;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
using ui::testing::ScopedModals;

constexpr const char* kTitle = "等高線ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換";
constexpr const char* kDone = "**  変換 終了  **\n\n「 Verazov.dxf 」 が作成されました。";

// The entities of a DXF file: kind, layer, colour and the values of the group codes asked.
struct Entity {
    std::string kind, layer;
    int colour = -1;
    std::map<int, std::string> values;
};

std::vector<Entity> entitiesOf(const std::filesystem::path& dxf)
{
    const auto lines = text::readLines(dxf);
    std::vector<Entity> out;
    bool inEntities = false;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        const int code = std::stoi(text::trimmed(lines[i]));
        const std::string value = text::trimmed(lines[i + 1]);
        if (code == 2 && value == "ENTITIES")
            inEntities = true;
        if (!inEntities)
            continue;
        if (code == 0) {
            if (value == "ENDSEC")
                break;
            out.push_back({value, "", -1, {}});
        } else if (!out.empty()) {
            if (code == 8)
                out.back().layer = value;
            else if (code == 62)
                out.back().colour = std::stoi(value);
            else
                out.back().values.emplace(code, value);
        }
    }
    return out;
}

class ContourDxfExportTest : public testing::ContourResultTest {
protected:
    frmCont_toDXF& open()
    {
        frmContour& menu = start();
        menu.cmdDXF_Click();
        auto* window = dynamic_cast<frmCont_toDXF*>(menu.dxfWindow());
        if (!window)
            throw std::runtime_error("the DXF window did not open");
        return *window;
    }
    static void chooseScale(frmCont_toDXF& w, const char* item)
    {
        w.Combo1->setCurrentIndex(w.Combo1->findText(QString::fromUtf8(item)));
        w.Combo1_Click();
    }
    void convert(frmCont_toDXF& w)
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, kTitle, kDone);
        w.cmdHenkan_Click();
    }
    std::filesystem::path drawing() const { return sitePath("Verazov.dxf"); }
};

TEST_F(ContourDxfExportTest, ANewSiteOpensWithTheDefaults)
{
    frmCont_toDXF& w = open();
    EXPECT_EQ(w.caption(), kTitle);
    EXPECT_EQ(w.Combo1->currentText().toStdString(), " 1/2000");
    EXPECT_EQ(w.txtSagyou->text().toStdString(), "造成地");
    EXPECT_FALSE(w.txtSagyou->isEnabled());
    EXPECT_EQ(w.txtFileMei->text().toStdString(), "Verazov.dxf");
    const uint32_t swatches[6] = {0xFFFFFF, 0xFF0000, 0x0000FF, 0x00FF00, 0x000000, 0x4080C0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w.Picture1[i]->BackColor(), swatches[i]) << i;
    for (QCheckBox* c : {w.Check1, w.Check2, w.Check3, w.Check4, w.Check5})
        EXPECT_TRUE(c->isChecked());
    EXPECT_FALSE(w.cmdAutoCAD->isEnabled());
    EXPECT_FALSE(w.ProgressBar1->isVisibleTo(&w));
    EXPECT_EQ(w.spotHeights().size(), 4u);
}

TEST_F(ContourDxfExportTest, TheConversionWritesTheSettingsAndTheDrawing)
{
    frmCont_toDXF& w = open();
    chooseScale(w, " 1/500");
    convert(w);
    EXPECT_EQ(fileBytes(sitePath("MeshSettei.sav")), " 50 \r\n 1.5 \r\n 16777215 \r\n");
    EXPECT_EQ(fileBytes(sitePath("ContMoziSettei.sav")), " 0 \r\n .7 \r\n .5 \r\n 16711680 \r\n 4227264 \r\n 2 \r\n");
    EXPECT_EQ(fileBytes(sitePath("ScaleSettei.sav")), " 500 \r\n");
    EXPECT_FALSE(text::findFile(siteFolder(), "dxfmk1.csv"));
    EXPECT_TRUE(w.cmdAutoCAD->isEnabled());
    EXPECT_TRUE(w.cmdAutoCAD->isVisibleTo(&w));
    ASSERT_TRUE(std::filesystem::exists(drawing()));
    testing_support::keepForAudit(drawing());
    // Without a sheet of its own the drawing declares its extent at 1/500 (with a margin
    // of 10 mm) as its page, and that extent as its extents.
    {
        const auto all = text::readLines(drawing());
        auto value = [&](const char* name, int k) {
            const auto at = std::find(all.begin(), all.end(), name);
            return at == all.end() ? -1.0 : text::Val(*(at + 2 + 2 * k));
        };
        EXPECT_DOUBLE_EQ(value("$PSVPSCALE", 0), 0.002);
        const double width = value("$EXTMAX", 0) - value("$EXTMIN", 0);
        const double height = value("$EXTMAX", 1) - value("$EXTMIN", 1);
        EXPECT_GT(width, 0);
        EXPECT_NEAR(value("$PLIMMAX", 0), width / 500 + 0.02, 1e-9);
        EXPECT_NEAR(value("$PLIMMAX", 1), height / 500 + 0.02, 1e-9);
        EXPECT_NEAR(value("$PINSBASE", 0), -(value("$EXTMIN", 0) - 5) / 500, 1e-9);
    }

    const auto entities = entitiesOf(drawing());
    // The spot height at X 100, Y 200, H 12.345: a circle of radius 0.075 and a text 0.35 high.
    const auto circle = std::find_if(entities.begin(), entities.end(), [](const Entity& e) { return e.kind == "CIRCLE"; });
    ASSERT_NE(circle, entities.end());
    EXPECT_EQ(circle->layer, "S-SUV-SRVR マーク");
    EXPECT_DOUBLE_EQ(std::stod(circle->values.at(40)), 0.075);
    EXPECT_DOUBLE_EQ(std::stod(circle->values.at(10)), 200);
    EXPECT_DOUBLE_EQ(std::stod(circle->values.at(20)), 100);
    const auto text = std::find_if(entities.begin(), entities.end(), [](const Entity& e) {
        return e.kind == "TEXT" && e.values.count(1) && e.values.at(1) == "12.35";
    });
    ASSERT_NE(text, entities.end());
    EXPECT_DOUBLE_EQ(std::stod(text->values.at(40)), 0.35);
    EXPECT_EQ(text->colour, 242);

    // Levels 10 and 15 are index contours (interval 5), 11 an intermediate one; the two
    // lines at 15 share one label.
    std::map<std::string, int> polylines;
    std::vector<std::string> labels;
    for (const Entity& e : entities) {
        if (e.kind == "POLYLINE" && e.layer.rfind("S-SUV-", 0) == 0 && e.layer != "S-SUV 地物") {
            ++polylines[e.layer + " " + std::to_string(e.colour) + " " + e.values.at(30)];
        }
        if (e.kind == "TEXT" && e.layer == "S-SUV-HTXT 計曲線数値")
            labels.push_back(e.values.at(1));
    }
    EXPECT_EQ(polylines, (std::map<std::string, int>{{"S-SUV-HICN 計曲線 1 10.00000000000000", 1},
                                                     {"S-SUV-HICN 計曲線 1 15.00000000000000", 2},
                                                     {"S-SUV-LWCN 主曲線 5 11.00000000000000", 1}}));
    EXPECT_EQ(labels, (std::vector<std::string>{"10", "15"}));
}

// What the scale box shows is what is drawn: a scale typed into it is taken as a chosen
// one, and one that is no scale is refused naming 縮尺 as the list is left or the
// conversion started, with nothing written ("1/5a0" would otherwise be drawn at 1/5).
TEST_F(ContourDxfExportTest, ATypedScaleIsDrawnAsShownOrRefusedNamingIt)
{
    namespace keyboard = ui::testing::keyboard;
    putBytes(sitePath("ScaleSettei.sav"), " 300 \r\n");
    frmCont_toDXF& w = open();
    EXPECT_EQ(w.Combo1->currentText().toStdString(), " 1/300");
    w.activateWindow();
    for (const char* typed : {"1/5a0", "1/50,0", "1/0", "250", "1/40000"}) {
        SCOPED_TRACE(typed);
        keyboard::clickInto(w.Combo1);
        keyboard::retypeInto(w.Combo1->lineEdit(), typed);
        const auto named = HasSubstr(std::string("「縮尺」の 「") + typed + "」");
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", named);
        keyboard::press(Qt::Key_Tab);
        EXPECT_TRUE(keyboard::hasFocus(w.Combo1->lineEdit()));
        dialogs->expectMessage(Answer::OK, "入力エラー", named);
        QTest::mouseClick(w.cmdHenkan, Qt::LeftButton);
        dialogs->verifyAllUsed();
        EXPECT_FALSE(std::filesystem::exists(drawing()));
        EXPECT_EQ(fileBytes(sitePath("ScaleSettei.sav")), " 300 \r\n");
    }
    keyboard::retypeInto(w.Combo1->lineEdit(), "１／２５０");
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "1/250");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, kTitle, kDone);
        QTest::mouseClick(w.cmdHenkan, Qt::LeftButton);
    }
    EXPECT_EQ(fileBytes(sitePath("ScaleSettei.sav")), " 250 \r\n");
    chooseScale(w, "1/1000");
    convert(w);
    EXPECT_EQ(fileBytes(sitePath("ScaleSettei.sav")), " 1000 \r\n");
}

TEST_F(ContourDxfExportTest, WithoutTheTemplateNothingIsWrittenAndNoSuccessIsShown)
{
    std::filesystem::remove(programFolder() / "DXFhed.sav");
    frmCont_toDXF& w = open();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー",
                               "「 " + programFolder().string() + "/DXFhed.sav 」が見つかりません。");
        w.cmdHenkan_Click();
        EXPECT_EQ(dialogs->records().at(0).icon, ui::Icon::Critical);
    }
    EXPECT_FALSE(std::filesystem::exists(drawing()));
    EXPECT_FALSE(w.cmdAutoCAD->isVisibleTo(&w));
    EXPECT_FALSE(w.cmdAutoCAD->isEnabled());
    // The settings were saved before the conversion began.
    EXPECT_TRUE(std::filesystem::exists(sitePath("MeshSettei.sav")));
}

TEST_F(ContourDxfExportTest, AnEmptyScaleOrNoItemIsRefused)
{
    frmCont_toDXF& w = open();
    w.Combo1->setEditText("");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, kTitle, "変換する縮尺を入力してください。");
        w.cmdHenkan_Click();
    }
    w.Combo1->setEditText(" 1/2000");
    for (QCheckBox* c : {w.Check1, w.Check2, w.Check3, w.Check4, w.Check5}) {
        c->click();
        EXPECT_THAT(c->text().toStdString(), HasSubstr("変換しない"));
    }
    EXPECT_FALSE(w.cmdHyoukouSyousai->isVisibleTo(&w));
    EXPECT_FALSE(w.Picture1[2]->isVisibleTo(&w));
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, kTitle, "変換するデータがありませんでした。");
        w.cmdHenkan_Click();
    }
    EXPECT_FALSE(std::filesystem::exists(sitePath("MeshSettei.sav")));
    EXPECT_FALSE(std::filesystem::exists(drawing()));
}

TEST_F(ContourDxfExportTest, OnlyTheGridWhenTheOtherItemsAreCleared)
{
    frmCont_toDXF& w = open();
    for (QCheckBox* c : {w.Check2, w.Check3, w.Check4, w.Check5})
        c->click();
    convert(w);
    const auto entities = entitiesOf(drawing());
    ASSERT_FALSE(entities.empty());
    for (const Entity& e : entities)
        EXPECT_TRUE(e.layer == "S-SUV-TTL メッシュ" || e.layer == "S-SUV-HTXT メッシュ値") << e.kind << " " << e.layer;
    testing_support::keepForAudit(drawing());
}

TEST_F(ContourDxfExportTest, TheGridDialogStoresAWholeInterval)
{
    frmCont_toDXF& w = open();
    ScopedModals modals;
    modals.expect<frmContMeshSyousai>([](frmContMeshSyousai& d) {
        EXPECT_EQ(d.Combo6->currentText().toStdString(), "50");
        EXPECT_EQ(d.txtMeshHen->text().toStdString(), "1.5");
        d.Combo6->setEditText("12.5");
        d.txtMeshHen->setText("2");
        d.cmdEND->click();
    });
    w.cmdMeshSyousai_Click();
    EXPECT_EQ(fileBytes(sitePath("MeshSettei.sav")), " 12 \r\n 2 \r\n 16777215 \r\n");
    EXPECT_EQ(frame->state().Dxf.MeshPitch, 12);
}

TEST_F(ContourDxfExportTest, TheSpotHeightDialogKeepsTheMarkColour)
{
    frmCont_toDXF& w = open();
    ScopedModals modals;
    modals.expect<frmContColor>([](frmContColor& d) { d.Picture1_Click(1); });   // "赤 ："
    w.Picture1_Click(4);
    modals.expect<frmContMarkSyousai>([](frmContMarkSyousai& d) {
        EXPECT_EQ(d.txtMarkSize->text().toStdString(), "0.3");
        EXPECT_EQ(d.txtMoziSize->text().toStdString(), "0.7");
        EXPECT_EQ(d.txtMoziSpace->text().toStdString(), "0.5");
        EXPECT_EQ(d.Combo1->currentText().toStdString(), "2");
        d.txtMarkSize->setText("1.2");
        d.cmdEND->click();
    });
    w.cmdHyoukouSyousai_Click();
    EXPECT_EQ(w.Picture1[4]->BackColor(), 0x0000FFu);
    EXPECT_EQ(fileBytes(sitePath("ContMarkSettei.sav")), " 1.2 \r\n 0 \r\n 255 \r\n");
}

// The grid and spot-height dialogs' OK on a disk too full for their files: one box 61
// each, the dialog stays, and the files and the settings stay as they were (the mark and
// the text file alike).
TEST_F(ContourDxfExportTest, DrawingSettingsThatCannotBeSavedAreNotKeptEither)
{
    frmCont_toDXF& w = open();
    const auto before = testing_support::treeState(siteFolder());
    const contour::ContourDxfSettings settings = frame->state().Dxf;
    testing_support::SmallDisk disk(siteFolder(), 0);
    if (!disk.available())
        GTEST_SKIP() << "this machine does not let a test mount a small disk";
    ScopedDialogs dialogs;
    ScopedModals modals;
    modals.expect<frmContMeshSyousai>([&](frmContMeshSyousai& d) {
        d.Combo6->setEditText("25");
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰ番号  61"));
        d.cmdEND->click();
        EXPECT_TRUE(d.isLoaded());
        d.close();
    });
    w.cmdMeshSyousai_Click();
    modals.expect<frmContMarkSyousai>([&](frmContMarkSyousai& d) {
        d.txtMarkSize->setText("1.2");
        d.txtMoziSize->setText("2.5");
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰ番号  61"));
        d.cmdEND->click();
        EXPECT_TRUE(d.isLoaded());
        d.close();
    });
    w.cmdHyoukouSyousai_Click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(testing_support::treeState(siteFolder()), before);
    EXPECT_EQ(frame->state().Dxf.MeshPitch, settings.MeshPitch);
    EXPECT_EQ(frame->state().Dxf.MarkSize, settings.MarkSize);
    EXPECT_EQ(frame->state().Dxf.HeightTextSize, settings.HeightTextSize);
}

// The drawing settings as typed: a length or size with a comma or a letter is refused
// naming the box as OK is clicked, the dialog stays and its settings file is not written;
// full-width digits are their ASCII reading.
TEST_F(ContourDxfExportTest, DrawingSettingsTypedAsNoNumberAreRefusedNamingTheBox)
{
    namespace keyboard = ui::testing::keyboard;
    frmCont_toDXF& w = open();
    ScopedModals modals;
    // Each window is closed by its OK once the sound value stands in the box.
    const auto refuse = [this](QPushButton* ok, const char* file, ui::testing::RefusedSetting row) {
        {
            ScopedDialogs dialogs;
            ui::testing::expectSettingsRefused(*dialogs, ok, sitePath(file), {row});
        }
        QTest::mouseClick(ok, Qt::LeftButton);
        QApplication::processEvents();
    };
    modals.expect<frmContMeshSyousai>([&](frmContMeshSyousai& d) {
        refuse(d.cmdEND, "MeshSettei.sav", {d.txtMeshHen, "1,5", "メッシュの L", "２"});
    });
    w.cmdMeshSyousai_Click();
    EXPECT_EQ(fileBytes(sitePath("MeshSettei.sav")), " 50 \r\n 2 \r\n 16777215 \r\n");
    modals.expect<frmContMarkSyousai>([&](frmContMarkSyousai& d) {
        refuse(d.cmdEND, "ContMarkSettei.sav", {d.txtMoziSpace, "0.5mm", "ﾏｰｸとの離れ", "０．５"});
    });
    w.cmdHyoukouSyousai_Click();
    EXPECT_EQ(frame->state().Dxf.HeightTextGap, 0.5);

    // The lists take one key and move on: a letter is no interval (never 0, the mesh off)
    // and no count of decimals; OK refuses it naming the list and writes nothing.
    std::filesystem::remove(sitePath("MeshSettei.sav"));
    std::filesystem::remove(sitePath("ContMarkSettei.sav"));
    const auto refuseList = [](ui::Form& d, QComboBox* list, QPushButton* ok, const char* named, const char* file,
                               const std::filesystem::path& path) {
        SCOPED_TRACE(named);
        d.activateWindow();
        keyboard::clickInto(list);
        keyboard::type("a");
        // The key reaches the list as the focus moves on: "50a", say.
        const std::string held = list->currentText().toStdString();
        EXPECT_THAT(held, ::testing::EndsWith("a"));
        {
            ScopedDialogs dialogs;
            dialogs->expectMessage(Answer::OK, "入力エラー",
                                   ::testing::HasSubstr(std::string("「") + named + "」の 「" + held + "」"));
            QTest::mouseClick(ok, Qt::LeftButton);
            QApplication::processEvents();
        }
        EXPECT_TRUE(d.isLoaded());
        EXPECT_FALSE(std::filesystem::exists(path)) << file;
        list->setEditText("２");
        QTest::mouseClick(ok, Qt::LeftButton);
        QApplication::processEvents();
    };
    modals.expect<frmContMeshSyousai>([&](frmContMeshSyousai& d) {
        refuseList(d, d.Combo6, d.cmdEND, "メッシュ間隔", "MeshSettei.sav", sitePath("MeshSettei.sav"));
    });
    w.cmdMeshSyousai_Click();
    EXPECT_EQ(frame->state().Dxf.MeshPitch, 2);
    modals.expect<frmContMarkSyousai>([&](frmContMarkSyousai& d) {
        refuseList(d, d.Combo1, d.cmdEND, "表示桁", "ContMarkSettei.sav", sitePath("ContMarkSettei.sav"));
    });
    w.cmdHyoukouSyousai_Click();
    EXPECT_EQ(frame->state().Dxf.HeightDecimals, 2);
}

TEST_F(ContourDxfExportTest, ThePickedColourGoesToItsSettingAndSwatch)
{
    frmCont_toDXF& w = open();
    ScopedModals modals;
    modals.expect<frmContColor>([](frmContColor& d) {
        EXPECT_EQ(d.lblColor[12]->text().toStdString(), "明青 ：");
        d.Picture1_Click(12);
    });
    w.Picture1_Click(3);
    EXPECT_EQ(frame->state().Dxf.BreakLineColor, 0xFF8000);
    EXPECT_EQ(w.Picture1[3]->BackColor(), 0xFF8000u);
    convert(w);
    const auto entities = entitiesOf(drawing());
    const auto line = std::find_if(entities.begin(), entities.end(),
                                   [](const Entity& e) { return e.kind == "POLYLINE" && e.layer == "S-SUV 地物"; });
    ASSERT_NE(line, entities.end());
    EXPECT_EQ(line->colour, 161);
    EXPECT_EQ(fileBytes(sitePath("LineSettei.sav")), " 16711680 \r\n 255 \r\n 16744448 \r\n");
}

TEST_F(ContourDxfExportTest, ADeletedBreakLinePointIsNotDrawnAtTheOrigin)
{
    {
        auto file = site::TrvFile::openCurrent();
        file.clear(2);
        file.flush();
    }
    frmCont_toDXF& w = open();
    convert(w);
    for (const Entity& e : entitiesOf(drawing())) {
        if (e.kind == "VERTEX") {
            EXPECT_FALSE(std::stod(e.values.at(10)) == 0 && std::stod(e.values.at(20)) == 0);
        }
    }
    testing_support::keepForAudit(drawing());
}

TEST_F(ContourDxfExportTest, TheDrawingIsHandedToTheCadProgram)
{
    site::writeAutoCADPath("/usr/bin/librecad");
    frmCont_toDXF& w = open();
    convert(w);
    ScopedLauncher launcher;
    ScopedDialogs dialogs;
    dialogs->expectOpenFile(drawing().string(), "ファイル名を指定してください。");
    w.cmdAutoCAD->click();
    ASSERT_EQ(dialogs->dialogs().size(), 1u);
    EXPECT_EQ(dialogs->dialogs()[0].filters.at(0).pattern, "Verazov.dxf;Verazov.dwg");
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].program, "/usr/bin/librecad");
    EXPECT_EQ(launcher.recorder()->launches[0].arguments, std::vector<std::string>{drawing().string()});
}

// A disk that fills while the drawing is written: one error box (61), no success, and
// the drawing of the conversion before, byte for byte.
TEST_F(ContourDxfExportTest, AFullDiskShowsOneBoxAndKeepsTheDrawingBefore)
{
    frmCont_toDXF& w = open();
    convert(w);
    const std::string before = fileBytes(drawing());
    chooseScale(w, " 1/500");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰ番号  61"));
        {
            testing_support::FileSizeLimit full(before.size() / 2);
            w.cmdHenkan_Click();
        }
        EXPECT_EQ(dialogs->records().size(), 1u);
    }
    EXPECT_EQ(fileBytes(drawing()), before);
    EXPECT_FALSE(text::findFile(siteFolder(), "dxfmk1.csv"));
}

// The same site on a real disk that fills up, at nothing free, a little free and room for
// the drawing but not for its list: one box 61 each time, and every file of the site (the
// drawing, the grid-node file it was drawn from) as the sound conversion left it.
TEST_F(ContourDxfExportTest, ASmallDiskShowsOneBoxAndLeavesTheSiteAsTheConversionBefore)
{
    frmCont_toDXF& w = open();
    chooseScale(w, " 1/500");
    convert(w);
    ASSERT_TRUE(std::filesystem::exists(sitePath("Mesh.sav")));
    // The grid the view left for its own window since: a run that stops keeps it.
    putBytes(sitePath("Mesh.sav"), "0,0\r\n100,0\r\n");
    const auto before = testing_support::treeState(siteFolder());
    const std::uintmax_t size = fileBytes(drawing()).size();
    for (const std::uintmax_t free : {std::uintmax_t(0), std::uintmax_t(4096), size}) {
        SCOPED_TRACE(free);
        testing_support::SmallDisk disk(siteFolder(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰ番号  61"));
        w.cmdHenkan_Click();
        EXPECT_EQ(dialogs->records().size(), 1u);
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
    }
}

// An export that stops on its input (the contour result cut short, or gone) says so in
// one box and leaves every file of the site, the grid-node file among them, as the export
// before left it.
TEST_F(ContourDxfExportTest, AnExportStoppedByItsInputLeavesTheSiteAsTheExportBefore)
{
    frmCont_toDXF& w = open();
    convert(w);
    putBytes(sitePath("Mesh.sav"), "0,0\r\n100,0\r\n");
    const std::string result = fileBytes(sitePath("Contour_1.sim"));
    putBytes(sitePath("Contour_1.sim"), result.substr(0, result.size() / 2));
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone);
        if (gone)
            std::filesystem::remove(sitePath("Contour_1.sim"));
        const auto before = testing_support::treeState(siteFolder());
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ");
        w.cmdHenkan_Click();
        EXPECT_EQ(dialogs->records().size(), 1u);
        EXPECT_EQ(testing_support::treeState(siteFolder()), before);
        EXPECT_FALSE(w.cmdAutoCAD->isEnabled());
    }
}

TEST_F(ContourDxfExportTest, AMissingResultShowsTheCommonErrorBox)
{
    std::filesystem::remove(sitePath("Contour_1.sim"));
    frmCont_toDXF& w = open();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ");
        w.cmdHenkan_Click();
    }
    EXPECT_FALSE(std::filesystem::exists(drawing()));
    EXPECT_FALSE(w.cmdAutoCAD->isEnabled());
}

}  // namespace
}  // namespace zv::verazov
