// One table over the programs' entry windows, each opened as its program opens it (from
// its step panel or menu, over the files earlier steps leave) and filled with sound
// values: a number typed with a comma or with an exponent, and a character CP932 cannot
// hold typed into a text field, are refused when the window's write (or compute) button
// is pressed, with a message naming the field and the file (or the result shown) left as
// it was; full-width digits typed with the input method on are stored as their ASCII
// reading. A window that ends its fields by Enter is typed along its chain to the field or
// button that writes. A name longer than its file field is held to what the file keeps.
// Every box of a row's window that the surveyor can type into, once it is open, is marked
// by the entry rule or declared free by the window (ui::unmarkedEntries).
#include "CalcForm.h"
#include "contour/forms/frmHyoukouDataIn.h"
#include "contour/SpotHeightRanges.h"
#include "control/books/bas_Level_SeikaSuuti.h"
#include "control/books/bas_Trv_SeikaSuuti.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/files/HorizontalCheckFiles.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/LevelDataFile.h"
#include "control/files/ObservationData.h"
#include "control/files/RouteFiles.h"
#include "control/files/SimpleNetworkFiles.h"
#include "control/files/StepFlags.h"
#include "control/files/VerticalDataFile.h"
#include "control/forms/frmFreewalk_Data.h"
#include "control/forms/frmGenmitu_toTrv.h"
#include "control/forms/frmGenmituKeisan.h"
#include "control/forms/frmKani_toTrv.h"
#include "control/forms/frmKaniKeisan.h"
#include "control/forms/frmT_Data.h"
#include "control/forms/frmT_KansokuData.h"
#include "control/forms/frmT_Kititen.h"
#include "control/forms/frmT_KititenData.h"
#include "control/forms/frmT_KititenDataIn.h"
#include "control/forms/frmT_KititenGeoid.h"
#include "control/forms/frmT_KititenKeisan.h"
#include "control/forms/frmT_KititenM.h"
#include "control/forms/frmT_KititenST.h"
#include "control/forms/frmT_Seika.h"
#include "control/forms/frmT_SeikaComment.h"
#include "control/forms/frmT_Syubo.h"
#include "control/forms/frmTrv_SeikaSuuti.h"
#include "control/forms/frmTrv_ZokuseiData.h"
#include "control/forms/frmVertical_Data.h"
#include "control/observations/bas_T_Syubo.h"
#include "CornerSetWindow.h"
#include "corridor/bas_RD_RosenMei.h"
#include "DigitizerReadings.h"
#include "EarthvolumeData.h"
#include "FaultInjection.h"
#include "forms/frmT_TrvLis.h"
#include "frmAreaKeisan2.h"
#include "frmArea計算.h"
#include "frmAxialine.h"
#include "frmCpsuite.h"
#include "frmDamsediment.h"
#include "frmDamsedimentData.h"
#include "frmDizi_toTrv.h"
#include "frmEarthvolume.h"
#include "frmEarthvolumeData.h"
#include "frmGenmituData.h"
#include "frmGR_Kukaku.h"
#include "frmHeightnet.h"
#include "frmIkkatuHenkan.h"
#include "frmIndiheight.h"
#include "frmIndiheightData.h"
#include "frmIndiheightDataIn.h"
#include "frmIndiprofile.h"
#include "frmIndiprofileData.h"
#include "frmIndiprofileDataIn.h"
#include "frmInstheightData.h"
#include "frmJ_KouzoubutuData.h"
#include "frmKaniData.h"
#include "frmL_AreaData.h"
#include "frmL_GaikuKyoku.h"
#include "frmL_SanBun.h"
#include "frmL_TeiBun.h"
#include "frmL_TSumikiri.h"
#include "frmLevel_ZokuseiData.h"
#include "frmLevelData.h"
#include "frmLevelHeikinSeika.h"
#include "frmLevelKansokuData.h"
#include "frmLevelKeisan.h"
#include "frmPolywalk.h"
#include "frmQuicknet.h"
#include "frmRadialobs.h"
#include "frmRadialobsData.h"
#include "frmRadialobsDataIn.h"
#include "frmRD_Pran.h"
#include "frmReservoirvol.h"
#include "frmReservoirvolData.h"
#include "frmRigornet.h"
#include "frmRoadprofile.h"
#include "frmRoadprofileData.h"
#include "frmRoadprofileSyuboData.h"
#include "frmRoadsection.h"
#include "frmRoadsectionData.h"
#include "frmSectprops.h"
#include "frmSectpropsData.h"
#include "frmSedimentvol.h"
#include "frmSedimentvolData.h"
#include "frmSimxformHenkan.h"
#include "frmSpotprofile.h"
#include "frmT_DataKekka.h"
#include "frmT_GenmituData.h"
#include "frmT_Heikin.h"
#include "frmT_KakusyuKeisan.h"
#include "frmT_KaniData.h"
#include "frmT_Koutei.h"
#include "frmT_KouteiData.h"
#include "frmT_Suihei.h"
#include "frmT_SuiheiData.h"
#include "frmT_TenkenData.h"
#include "frmTabletComm.h"
#include "frmTrv_In.h"
#include "frmUniflowcalc.h"
#include "frmVarflowcalc.h"
#include "frmVarflowcalc_Q_Data.h"
#include "frmVarflowcalcData.h"
#include "frmZ_PrepcalcMenu.h"
#include "frmZ_ZahyoList.h"
#include "frmZahyoList.h"
#include "geodesy/CoordEntryFiles.h"
#include "geodesy/forms/frmCrustdrift_Data.h"
#include "geodesy/forms/frmLatlonplane_Data.h"
#include "geodesy/forms/frmPatch_Data.h"
#include "geodesy/forms/frmST_Data.h"
#include "geodesy/forms/frmZoneswitch_Data.h"
#include "GeoidModelFile.h"
#include "hydraulics/bas_ReservoirvolData.h"
#include "hydraulics/forms/frmUniflowcalcData.h"
#include "hydraulics/SedimentvolDataFile.h"
#include "hydraulics/VarflowcalcQFile.h"
#include "IndiheightDataFile.h"
#include "InstalledSite.h"
#include "InstheightDataFile.h"
#include "MDI_Pointregistry.h"
#include "MDI_Polywalk.h"
#include "MDIArea.h"
#include "MDIAxialine.h"
#include "MDICpsuite.h"
#include "MDIDamsediment.h"
#include "MDIEarthvolume.h"
#include "MDIHeightnet.h"
#include "MDIIndiheight.h"
#include "MDIIndiprofile.h"
#include "MDIInstheight.h"
#include "MDIKakuti.h"
#include "MDIPrepcalc.h"
#include "MDIQuicknet.h"
#include "MDIRadialobs.h"
#include "MDIReservoirvol.h"
#include "MDIRigornet.h"
#include "MDIRoadprofile.h"
#include "MDIRoadsection.h"
#include "MDISectprops.h"
#include "MDISedimentvol.h"
#include "MDISimxformHenkan.h"
#include "MDISpotprofile.h"
#include "MDITablet.h"
#include "MDIUniflowcalc.h"
#include "MDIVarflowcalc.h"
#include "parcel/AreaRecords.h"
#include "parcel/bas_ZArea_Keisan.h"
#include "parcel/forms/frmAreaKeisanPage.h"
#include "parcel/forms/frmParcelmaker.h"
#include "parcel/forms/frmParcelmakerIn.h"
#include "plot/frmGR_Kakuti.h"
#include "plot/PlotGeometry.h"
#include "plot/PointListPanel.h"
#include "PointEditWindows.h"
#include "ResultNumericDataSteps.h"
#include "RigorousNetworkSample.h"
#include "river/KyorihyoFile.h"
#include "river/RiverStructureFile.h"
#include "river/RivsectionKekkaFile.h"
#include "route/AxialineResults.h"
#include "route/bas_RoadsectionDataFile.h"
#include "route/forms/frmAxialineData.h"
#include "route/forms/frmRoadsectionDataIn.h"
#include "route/ProfileFiles.h"
#include "SimpleNetworkSample.h"
#include "SimxformReport.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/TrvFile.h"
#include "SitePoints.h"
#include "tablet/basComm.h"
#include "tablet/frmRecvForm.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/Profile.h"
#include "ui/EntryRule.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Launcher.h"
#include "ui/PictureBox.h"
#include "ui/QtString.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/geodesy/frmBL_UTM_Data.h"
#include "Zorvatrine/geodesy/frmSA_Data.h"
#include "Zorvatrine/geodesy/frmVectorData.h"
#include "Zorvatrine/plane/frmHeron_Data.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <pty.h>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace zv::testing_support {
namespace {

namespace keyboard = zv::ui::testing::keyboard;

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedModals;

enum class Field { Number, Text };

// A window of a row while it is open: the field the case types into, focused and empty,
// with the name its refusal gives; the write (or compute) button; for a window that writes
// no file, the result it shows, and for one that writes a binary file (the point file),
// what the row reads back of the record written.
struct OpenWindow {
    std::function<std::pair<QWidget*, std::string>(Field)> focus;
    std::function<void()> write;
    std::function<std::string()> shown = {};
    // For a window that confirms a write with a box: expects it.
    std::function<void()> confirmed = {};
};

// The file a window writes, read as it stands ("" when there is none).
std::string fileState(const std::filesystem::path& file)
{
    return std::filesystem::exists(file) ? "file:" + fileBytes(file) : std::string();
}

struct Row {
    const char* window;
    const char* file;      // the data file it writes, in the site folder; nullptr: none
    const char* stored;    // the text of "１０．５" typed into the number field, in that file
                           // (or in the result the window shows); nullptr: a field of
                           // whole numbers, which refuses it
    // Opens the window on the installed site `site`, fills it with sound values and runs
    // `body` while it is open; closes it after.
    std::function<void(const std::filesystem::path& site, ScopedDialogs& dialogs,
                       const std::function<void(OpenWindow&)>& body)>
        open;
    // What the text case types, where the window's own name shows the fault better than
    // the one character ("𠮷田測点" stored as "?田測点"); nullptr: "𠮷".
    const char* text = nullptr;
};

// A focused grid cell, emptied.
std::pair<QWidget*, std::string> cell(QWidget* window, ui::Grid* grid, int col, int row)
{
    QApplication::setActiveWindow(window);
    grid->SetFocus();
    grid->SetActiveCell(col, row);
    grid->SetText(col, row, "");
    return {grid, std::to_string(row) + " 行目の「" + grid->colHeader(col) + "」"};
}

// A focused box, emptied.
std::pair<QWidget*, std::string> box(QWidget* edit, const char* name)
{
    keyboard::clickInto(edit);
    keyboard::retypeInto(edit, "");
    return {edit, std::string("「") + name + "」"};
}

// The case of a kind the window has no field for: nothing to type.
std::pair<QWidget*, std::string> noField()
{
    return {nullptr, {}};
}

// A window whose one typed field is the box `edit`, of kind `kind`: focused and emptied
// when that case types; the case of the other kind has nothing to type.
OpenWindow oneBox(Field kind, QWidget* edit, const char* name, std::function<void()> write,
                  std::function<std::string()> shown = {}, std::function<void()> confirmed = {})
{
    return {[=](Field k) { return k == kind ? box(edit, name) : noField(); }, std::move(write), std::move(shown),
            std::move(confirmed)};
}

// Enter pressed from the focused field along the window's chain, as a surveyor ends each
// field, until Enter in `end` (the last field, or the button) does what the window does
// there; it stops where a refusal keeps the focus in its field.
void enterAlongTheChain(const QWidget* end)
{
    for (int field = 0; field < 20; ++field) {
        const bool atEnd = keyboard::hasFocus(end);
        QWidget* before = keyboard::focused();
        keyboard::pressEnter();
        if (atEnd || keyboard::focused() == before)
            return;
    }
    ADD_FAILURE() << "the Enter chain does not reach its end";
}

// The site the programs start on: installed with its point file, the current one.
void startOn(const std::filesystem::path& temp, const char* work)
{
    installSite(temp, {work, 9, 1000, true});
    // What every program reads of its site as it starts.
    site::bas_GenbaKanri::ReadCurrentSite();
}

// The traverse program's frame over the site, with the geoid models it checks as it opens.
std::unique_ptr<polywalk::MDI_Polywalk> polywalkFrame()
{
    site::writeGeoidPathFile({"/g/1.asc", "/g/2.asc", "/g/3.asc", "2011"});
    auto frame = std::make_unique<polywalk::MDI_Polywalk>();
    frame->showFrame();
    EXPECT_NE(frame->panel(), nullptr);
    return frame;
}

// A point grid's entry window of the site, opened modeless as its menu opens it, with
// sound points; `column` names the number field, `text` the text field; closed (dropping a
// refused cell's typing, as Escape does) after `body`. `grid` is the grid the points go in
// (the one `prepare` shows).
template <class W>
void pointGridWindow(const std::vector<std::vector<const char*>>& points, int column,
                     const std::function<void(W&)>& prepare, const std::function<void(OpenWindow&)>& body,
                     ui::Grid* (*gridOf)(W&) = [](W& w) { return w.SS1; })
{
    QPointer<W> w = new W();
    w->setDeleteOnUnload(false);
    w->showModeless();
    if (prepare)
        prepare(*w);
    ui::Grid* grid = gridOf(*w);
    for (size_t r = 0; r < points.size(); ++r)
        for (size_t c = 0; c < points[r].size(); ++c)
            ASSERT_TRUE(grid->enterText(static_cast<int>(c) + 1, static_cast<int>(r) + 1, points[r][c]));
    OpenWindow open{[&](Field f) { return cell(w, grid, f == Field::Number ? column : 1, 1); },
                    [&] { w->cmdWrite->click(); }};
    body(open);
    if (w && keyboard::hasFocus(grid))
        keyboard::press(Qt::Key_Escape);
    if (w && w->isLoaded())
        w->unload();
    delete w.data();
}

// The simple-network program after its adjustment, run by its own steps over a network in
// a plane system whose site has a geoid model; `use` runs on its step panel.
void onQuicknetAdjusted(const std::filesystem::path& site, ScopedDialogs& dialogs,
                        const std::function<void(quicknet::frmQuicknet&)>& use)
{
    const std::string model = site::gs().ProgramFolder + "geoid.asc";
    writeUniformGeoidModel(model, 40.0);
    site::writeGeoidPathFile({model, model, model, "2011"});
    site::writeAdministratorFile({"測量社", "山田"});
    control::writeNetworkLines(site, control::networkDataLines(planeSimpleNetwork("入力試験")));
    auto frame = std::make_unique<quicknet::MDIQuicknet>();
    frame->showFrame();
    quicknet::frmQuicknet* panel = frame->panel();
    ASSERT_NE(panel, nullptr);
    panel->cmdKeisan->click();
    control::forms::frmKaniKeisan* run = panel->adjustmentWindow();
    ASSERT_NE(run, nullptr);
    run->Option4->click();
    dialogs->expectMessage(Answer::Yes, "簡易水平網平均計算", HasSubstr("計算を続ける ？"));
    dialogs->expectMessage(Answer::Yes, "簡易水平網 計算結果", HasSubstr("計算を続ける ？"));
    dialogs->expectMessage(Answer::Yes, "簡易高低網平均計算", HasSubstr("計算を続ける ？"));
    run->cmdStart->click();
    dialogs->verifyAllUsed();
    use(*panel);
}

// The result menu of the simple-network program after its adjustment; `use` runs while it
// is open.
void onQuicknetResultMenu(const std::filesystem::path& site, ScopedDialogs& dialogs,
                          const std::function<void(control::forms::frmT_Seika&)>& use)
{
    onQuicknetAdjusted(site, dialogs, [&](quicknet::frmQuicknet& panel) {
        panel.cmdSeika->click();
        control::forms::frmT_Seika* menu = panel.resultMenu();
        ASSERT_NE(menu, nullptr);
        use(*menu);
    });
}

// The result numeric data window of a network program's result menu, opened after the
// attribute data were written as offered, the comments started and the result tables made
// with the boxes `tablesAsk` expects; `use` runs while it is open.
void onNumericDataAfterTables(control::forms::frmT_Seika& menu, ScopedDialogs& dialogs,
                              const std::function<void()>& tablesAsk,
                              const std::function<void(control::forms::frmTrv_成果数値&)>& use)
{
    ASSERT_NO_FATAL_FAILURE(openNumericDataAfterTables(menu, dialogs, tablesAsk));
    control::forms::frmTrv_成果数値* w = menu.numericWindow();
    ASSERT_NE(w, nullptr);
    use(*w);
}

// The result numeric data window of the simple-network program, reached by its own steps
// over a network in a plane system: the adjustment, the attribute data, the comments and
// the result tables (which take the geoid heights of the site's model), then the table
// menu's numeric-data button; `use` runs while it is open.
void onQuicknetNumericData(const std::filesystem::path& site, ScopedDialogs& dialogs,
                           const std::function<void(control::forms::frmTrv_成果数値&)>& use)
{
    onQuicknetResultMenu(site, dialogs, [&](control::forms::frmT_Seika& menu) {
        onNumericDataAfterTables(menu, dialogs, [&] {
            dialogs->expectMessage(Answer::OK, "簡易網 成果表作成", "**  成果表作成 終了  **");
        }, use);
    });
}

// The rigorous-network program after its adjustment, run by its own steps over a network
// entered in its editor in a plane system whose site has a geoid model; `use` runs on its
// step panel.
void onRigornetAdjusted(ScopedDialogs& dialogs, const std::function<void(rigornet::frmRigornet&)>& use)
{
    const std::string model = site::gs().ProgramFolder + "geoid.asc";
    writeUniformGeoidModel(model, 40.0);
    site::writeGeoidPathFile({model, model, model, "2011"});
    site::writeAdministratorFile({"測量社", "山田"});
    auto frame = std::make_unique<rigornet::MDIRigornet>();
    frame->showFrame();
    rigornet::frmRigornet* panel = frame->panel();
    ASSERT_NE(panel, nullptr);
    {
        ScopedModals modals;
        modals.expect<rigornet::frmGenmituData>([&](rigornet::frmGenmituData& e) {
            e.Combo1->setCurrentIndex(e.Combo1->findText("３級基準点測量"));
            e.Combo1_Click();
            ASSERT_TRUE(testing_support::typeSmallRigorousNetwork(e));
            dialogs->expectMessage(Answer::Yes, "厳密網データ作成");
            e.cmdEnd_Click();
        });
        panel->cmdDataSinki->click();
        ASSERT_EQ(modals.pending(), 0u);
    }
    panel->cmdKeisan->click();
    control::forms::frmGenmituKeisan* run = panel->adjustmentWindow();
    ASSERT_NE(run, nullptr);
    dialogs->expectMessage(Answer::Yes, "ＸＹ網平均計算", HasSubstr("計算を続ける ？"));
    dialogs->expectMessage(Answer::Yes, "高低網平均計算", HasSubstr("計算を続ける ？"));
    run->cmdStart->click();
    dialogs->verifyAllUsed();
    use(*panel);
}

// The result numeric data window of the rigorous-network program, reached by its own
// steps after the adjustment: the attribute data, the comments and the ruled result
// table, then the table menu's numeric-data button; `use` runs while it is open.
void onRigornetNumericData(ScopedDialogs& dialogs, const std::function<void(control::forms::frmTrv_成果数値&)>& use)
{
    onRigornetAdjusted(dialogs, [&](rigornet::frmRigornet& panel) {
        panel.cmdSeika->click();
        control::forms::frmT_Seika* menu = panel.resultMenu();
        ASSERT_NE(menu, nullptr);
        onNumericDataAfterTables(*menu, dialogs, [&] {
            dialogs->expectMessage(Answer::No, "成果表の作成", "成果表はＳ・Ｔ計算付きにする。？");
            dialogs->expectMessage(Answer::OK, "成果表の作成", "**  成果表作成 終了  **");
        }, use);
    });
}

// The numeric data window of a network program once its data of a sound entry are made:
// the business name is its only typed field.
void numericDataEntry(control::forms::frmTrv_成果数値& w, ScopedDialogs& dialogs,
                      const std::function<void(OpenWindow&)>& body)
{
    w.Option1->click();
    dialogs->expectMessage(Answer::OK, "成果数値ﾃﾞｰﾀﾌｧｲﾙ作成", "**  作成 終了  **");
    w.cmdSakusei->click();
    dialogs->verifyAllUsed();
    OpenWindow open = oneBox(Field::Text, w.txtTitol, "業務名", [&] { w.cmdSakusei->click(); });
    body(open);
}

// The shown window of class W inside `frame` (none: nullptr). By its C++ class: a window
// class that declares no meta-object of its own is not told from its base by Qt's cast.
template <class W>
W* shownIn(QWidget* frame)
{
    for (QWidget* child : frame->findChildren<QWidget*>())
        if (auto* w = dynamic_cast<W*>(child); w && w->isVisible())
            return w;
    return nullptr;
}

// The mean result window of the levelling-network program, reached by its own steps over
// the site's levelling data (two routes from A and B to the junction J): the data check
// and the adjustment, then 平均成果表; `use` runs while it is open.
void onHeightnetResults(const std::filesystem::path& site, ScopedDialogs& dialogs,
                        const std::function<void(heightnet::frmLevelHeikinSeika&)>& use)
{
    std::vector<std::string> data = control::levelBannerLines("入力試験");
    data.insert(data.end(), {control::levelPointLine(2, "A", "10.0000", ""), control::levelPointLine(3, "B", "12.0000", ""),
                             control::levelJunctionHeader(4), control::levelPointLine(5, "J", "11.0000", ""),
                             control::levelObservationHeader(6), control::levelReferenceDateLine(7, ""),
                             control::levelRouteLine(8, "R1"), control::levelColumnTitleLine(9),
                             control::levelSectionLine(10, {"", "A", "1.000", "1.0100", "1.0100", "", "", "", "", "観測A"}),
                             control::levelEndPointLine(11, "J"), control::levelRouteLine(12, "R2"),
                             control::levelColumnTitleLine(13),
                             control::levelSectionLine(14, {"", "J", "1.000", "0.9800", "0.9800", "", "", "", "", "観測A"}),
                             control::levelEndPointLine(15, "B"), control::levelEndLine(16)});
    text::atomicWriteLines(site / "Level_Data.dat", data);
    site::writeAdministratorFile({"測量社", "山田"});
    auto frame = std::make_unique<heightnet::MDIHeightnet>();
    frame->showFrame();
    heightnet::frmHeightnet* panel = frame->panel();
    ASSERT_NE(panel, nullptr);
    panel->cmdDataCheck->click();
    panel->cmdKeisan->click();
    auto* run = shownIn<heightnet::frmLevelKeisan>(frame.get());
    ASSERT_NE(run, nullptr);
    run->Option2->click();
    dialogs->expectMessage(Answer::Yes, "水準網平均計算", HasSubstr("計算を続ける ？"));
    run->cmdStart->click();
    dialogs->verifyAllUsed();
    panel->cmdSeika->click();
    auto* results = shownIn<heightnet::frmLevelHeikinSeika>(frame.get());
    ASSERT_NE(results, nullptr);
    use(*results);
}

// The levelling numeric data window of the levelling-network program, reached by its own
// steps after the adjustment: the levelling attribute data and the mean result table,
// then the numeric-data button; `use` runs while it is open.
void onHeightnetNumericData(const std::filesystem::path& site, ScopedDialogs& dialogs,
                            const std::function<void(control::forms::frmTrv_成果数値&)>& use)
{
    onHeightnetResults(site, dialogs, [&](heightnet::frmLevelHeikinSeika& shown) {
        heightnet::frmLevelHeikinSeika* results = &shown;
        ScopedModals modals;
        modals.expect<heightnet::frmLevel_属性Data>([](heightnet::frmLevel_属性Data& w) { w.cmdWrite->click(); });
        results->cmdZokuseiData->click();
        ASSERT_EQ(modals.pending(), 0u);
        dialogs->expectMessage(Answer::OK, "平均成果表の作成", "**  作成 終了  **");
        results->cmdHeikinSeika->click();
        results->cmdSeikaSuuti->click();
        dialogs->verifyAllUsed();
        control::forms::frmTrv_成果数値* w = results->numericData();
        ASSERT_NE(w, nullptr);
        use(*w);
    });
}

// ---- programs whose entry windows take picks first ------------------------------------

// The records of the site's point file as text, one "number name X Y H code" a point: what
// a registering window leaves in it.
std::string pointFileText()
{
    site::TrvFile file = site::TrvFile::openCurrent(false);
    std::string out;
    for (int no = 1; no <= file.lastNo(); ++no) {
        const site::TrvRecord r = file.read(no);
        if (!r.empty())
            out += std::to_string(no) + " " + text::trimmed(r.Name) + " " + text::plainNumber(r.X) + " " +
                   text::plainNumber(r.Y) + " " + text::plainNumber(r.H) + " " + std::to_string(r.Code) + "\n";
    }
    return out;
}

// The texts of boxes and lists a window shows its results in, then the point file.
std::string resultsAndPoints(const std::vector<const QWidget*>& shown)
{
    std::string out;
    for (const QWidget* w : shown) {
        if (const auto* box = qobject_cast<const QLineEdit*>(w))
            out += box->text().toStdString() + "\n";
        else if (const auto* list = qobject_cast<const QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                out += list->item(i)->text().toStdString() + "\n";
    }
    return out + pointFileText();
}

// The land readjustment program started on the site with `points` in its point file and
// shown in its plot; `pick` clicks a point in the plot as the surveyor does.
struct ReplottingPlot {
    explicit ReplottingPlot(const std::vector<SitePoint>& points)
    {
        main->showFrame();
        putSitePoints(points);
        main->cmdHyouzi_Click();
    }
    void pick(int no)
    {
        const auto& e = main->points.at(static_cast<size_t>(no - 1));
        const plot::PicturePoint p = plot::toPicture(main->map, main->AxisMode, e.X, e.Y);
        keyboard::clickOn(main->Picture1);
        main->Picture1_MouseMove(0, 0, p.x, p.y);
        main->Picture1_MouseDown(1, 0, p.x, p.y);
        main->Picture1_MouseUp(1, 0, p.x, p.y);
    }
    std::unique_ptr<replotting::frmGR_Kukaku> main = std::make_unique<replotting::frmGR_Kukaku>();
};

// A button clicked with the mouse, as the surveyor leaves a box for it.
void clickButton(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
}

// A calculating window of the land readjustment program: the number case types into
// `number` and calculates, the text case types a point name into `name` and registers the
// calculated points with `registers`; what it shows is the results in `shown` and the
// point file.
OpenWindow calculateAndRegister(QWidget* number, const char* numberName, QWidget* name, const char* nameName,
                                std::function<void()> calculate, QPushButton* registers,
                                std::vector<const QWidget*> shown)
{
    auto typed = std::make_shared<Field>(Field::Number);
    return {[=](Field k) {
                *typed = k;
                return k == Field::Number ? box(number, numberName) : box(name, nameName);
            },
            [=] { *typed == Field::Number ? calculate() : clickButton(registers); },
            [shown = std::move(shown)] { return resultsAndPoints(shown); }};
}

// The rows of the land readjustment program's typing windows: each opened from its menu
// item, its points picked in the plot, sound values typed along its Enter chain.
std::vector<Row> replottingRows()
{
    using replotting::frmGR_Kukaku;
    return {
        // A width of 10.5 puts the second point 10.5 off the vertex.
        {"Replotting 直線隅切り", nullptr, "1 010.500000",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             ReplottingPlot plot({{1, "V", 1000, 1000}, {2, "A", 1100, 1000}, {3, "B", 1000, 1100}, {30, "Z", 1200, 1200}});
             plot.main->K_TyokuSumikiri->trigger();
             replotting::frmL_TSumikiri* w = plot.main->straightCornerWindow();
             ASSERT_NE(w, nullptr);
             for (int no : {2, 1, 3})
                 plot.pick(no);
             keyboard::enterInto(w->txtW1, "5");
             keyboard::enterInto(w->txtL, "3");
             keyboard::enterInto(w->txtW2, "4");
             OpenWindow open = calculateAndRegister(w->txtW2, "中心点 2 の幅員", w->txtPName1, "点名 1",
                                                    // Enter in the last width calculates.
                                                    [] { keyboard::pressEnter(); }, w->cmdToroku,
                                                    {w->txtPX1, w->txtPY1, w->txtPX2, w->txtPY2});
             body(open);
         }},
        // A road of 10.5 m: the inner radius is R - 10.5 / 2.
        {"Replotting 街区の曲線", nullptr, "内側半径     =   94.750000",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             ReplottingPlot plot({{1, "A", -200, 1}, {2, "IP", 1, 1}, {3, "B", 1, 200}, {5, "S", -300, -100}});
             plot.main->K_Kyoku->trigger();
             replotting::frmL_GaikuKyoku* w = plot.main->curvePitchWindow();
             ASSERT_NE(w, nullptr);
             for (int no : {1, 2, 3})
                 plot.pick(no);
             keyboard::enterInto(w->txtR, "100");
             keyboard::enterInto(w->txtW, "6");
             OpenWindow open = calculateAndRegister(w->txtW, "道路幅(W)", w->txtPName, "点名",
                                                    [] { keyboard::pressEnter(); }, w->cmdToroku, {w->List1});
             body(open);
         }},
        // The chord of the fourth corner's cut is 10.5 long.
        {"Replotting 円と円の隅切り", nullptr, " 4-1      43.803323      96.526001",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             ReplottingPlot plot({{1, "O1", 0, 0}, {2, "O2", 0, 150}, {3, "S", -50, -50}, {4, "N", 200, 200}});
             plot.main->K_EnEn->trigger();
             replotting::frmL_EnEn* w = plot.main->twoCurveWindow();
             ASSERT_NE(w, nullptr);
             plot.pick(1);
             plot.pick(2);
             keyboard::clickInto(w->box("txtR1"));
             for (const char* v : {"100", "80", "12", "10", "3", "4", "5", "6"})
                 keyboard::enterInto(keyboard::focused(), v);
             keyboard::pressEnter();
             OpenWindow open = calculateAndRegister(w->box("txtL4"), "隅切長（Ｌ４）", w->txtPName, "点名",
                                                    [w] { clickButton(w->cmdKeisan); }, w->cmdToroku, {w->List1});
             body(open);
         }},
        // The third corner's cut as a cut length of 10.5 gives it.
        {"Replotting 円と直線の隅切り", nullptr, " 3-1      -4.000000     146.804680",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             ReplottingPlot plot(
                 {{1, "P1", 0, 0}, {2, "P2", 0, 200}, {3, "P3", 90, 100}, {4, "N", 200, 300}, {5, "S", -50, -50}});
             plot.main->K_EnTyoku->trigger();
             replotting::frmL_EnTyoku* w = plot.main->straightCurveWindow();
             ASSERT_NE(w, nullptr);
             for (int no : {1, 2, 3})
                 plot.pick(no);
             keyboard::clickInto(w->box("txtR"));
             for (const char* v : {"120", "8", "10", "3", "4", "5", "6"})
                 keyboard::enterInto(keyboard::focused(), v);
             keyboard::pressEnter();
             OpenWindow open = calculateAndRegister(w->box("txtL3"), "隅切長（Ｌ３）", w->txtPName, "点名",
                                                    [w] { clickButton(w->cmdKeisan); }, w->cmdToroku, {w->List1});
             body(open);
         }},
        // The division line that cuts 10.5 ㎡ off the polygon.
        {"Replotting 面積分割 定方向分割", nullptr, "10.933181",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             ReplottingPlot plot({{1, "A1", 10, 9}, {2, "A2", 11, 0.5}, {3, "A3", 5, -1}, {4, "A4", 0, 0},
                                  {5, "A5", -0.5, 10}, {120, "Z", 30, 30}});
             plot.main->K_TeiBun->trigger();
             replotting::frmL_TeiBun* w = plot.main->divisionWindow();
             ASSERT_NE(w, nullptr);
             for (int no = 1; no <= 5; ++no)
                 plot.pick(no);
             keyboard::clickInto(w->txtArea1);
             keyboard::enterInto(w->txtArea1, "50");
             keyboard::enterInto(w->txtKaku, "5");
             clickButton(w->cmdKeisan);
             OpenWindow open = calculateAndRegister(w->txtArea1, "分割面積", w->txtPName1, "点名 1",
                                                    [w] { clickButton(w->cmdKeisan); }, w->cmdToroku,
                                                    {w->txtPX1, w->txtPY1, w->txtPX2, w->txtPY2});
             body(open);
         }},
        // The inner point of a triangle of 60 ㎡ parted into 20, 10.5 and 29.5 ㎡.
        {"Replotting 三角形の分割", nullptr, "   1       4.310788       2.155394",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             ReplottingPlot plot({{1, "P1", 10, 5}, {2, "P2", 0, 0}, {3, "P3", 0, 12}, {300, "Z", 50, 50}});
             plot.main->K_SankakuBun->trigger();
             replotting::frmL_SanBun* w = plot.main->triangleWindow();
             ASSERT_NE(w, nullptr);
             for (int no : {1, 2, 3})
                 plot.pick(no);
             keyboard::clickInto(w->txtArea1);
             keyboard::enterInto(w->txtArea1, "20");
             keyboard::enterInto(w->txtArea2, "20");
             clickButton(w->cmdKeisan);
             OpenWindow open = calculateAndRegister(w->txtArea2, "分割面積 ２", w->txtPName, "点名",
                                                    [w] { clickButton(w->cmdKeisan); }, w->cmdToroku, {w->List1});
             body(open);
         }},
        // Text only: the block and parcel numbers go unquoted into the parcel file.
        {"Replotting 座標面積データ作成", "Parcelmaker.dat", nullptr,
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             ReplottingPlot plot({{1, "K1", 0, 0}, {2, "K2", 0, 20}, {3, "K3", 20, 20}, {4, "K4", 20, 0}});
             plot.main->K_AreaData->trigger();
             replotting::frmL_AreaData* w = plot.main->areaDataWindow();
             ASSERT_NE(w, nullptr);
             for (int no : {1, 2, 3})
                 plot.pick(no);
             w->activateWindow();
             OpenWindow open = oneBox(Field::Text, w->txtTiban, "街区No", [&] { clickButton(w->cmdWrite); });
             body(open);
         }},
        // The first page of the area book is a whole number; the parcel is the one the area
        // data window wrote.
        {"Replotting 面積計算", "Area.txt", nullptr,
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             ReplottingPlot plot({{1, "K1", 0, 0}, {2, "K2", 0, 20}, {3, "K3", 20, 20}, {4, "K4", 20, 0}});
             plot.main->K_AreaData->trigger();
             replotting::frmL_AreaData* data = plot.main->areaDataWindow();
             ASSERT_NE(data, nullptr);
             for (int no : {1, 2, 3, 4})
                 plot.pick(no);
             data->activateWindow();
             keyboard::clickInto(data->txtTiban);
             keyboard::retypeInto(data->txtTiban, "1");
             clickButton(data->cmdWrite);
             plot.main->K_AreaKeisan->trigger();
             parcel::forms::frmAreaKeisanPage* w = plot.main->areaSettings();
             ASSERT_NE(w, nullptr);
             w->activateWindow();
             OpenWindow open = oneBox(Field::Number, w->txtPage, "計算書のページ", [&] { clickButton(w->cmdKeisan); });
             body(open);
         }},
        // The mesh pitch typed into the plot's list is one of its pitches.
        {"Replotting 方眼ピッチ", "Mesh.sav", nullptr,
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             ReplottingPlot plot({{1, "V", 1000, 1000}, {2, "A", 1100, 1000}});
             QLineEdit* typed = plot.main->Combo1->lineEdit();
             ASSERT_NE(typed, nullptr);
             OpenWindow open = oneBox(Field::Number, typed, "方眼ピッチ", [] { keyboard::pressEnter(); });
             body(open);
         }},
        {"Replotting 点名変更", nullptr, nullptr,
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             ReplottingPlot plot({{1, "A", 10, 10}, {2, "B", 50, 50}});
             plot.main->E_TenHeiko->trigger();
             replotting::frmL_TenHenkou* w = plot.main->renameWindow();
             ASSERT_NE(w, nullptr);
             plot.pick(2);
             OpenWindow open = oneBox(Field::Text, w->txtName1, "点名", [&] { clickButton(w->cmdDel); },
                                      [] { return pointFileText(); });
             body(open);
         }},
    };
}


// A station clicked in a window's list of observed stations.
void clickStation(QListWidget* list, const char* name)
{
    const auto items = list->findItems(ui::qs(name), Qt::MatchExactly);
    ASSERT_FALSE(items.empty()) << name;
    list->scrollToItem(items.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.front()).center());
    QApplication::processEvents();
}

// The control-point total system over a site whose observations and known points were
// entered: two known points that do not see each other, joined through the new point P.
// Started as its main starts it, the calculation menu opened and its first step (the
// vertical-angle correction) run, so that the checks have reduced observations.
struct CpsuiteRun {
    explicit CpsuiteRun(const std::filesystem::path& site)
    {
        using control::observationRow;
        auto observed = control::observationHeader(control::ObservationBanner::Manual, "入力試験");
        for (const std::string& row :
             {observationRow(1, "K1", "1.500", "P", "0.0000", "0.0000", "1.500", "500.000"), control::observationClosingRow(2),
              observationRow(3, "P", "1.500", "K1", "0.0000", "0.0000", "1.500", "500.000"),
              observationRow(4, "", "", "K2", "300.0000", "0.0000", "1.500", "500.000"), control::observationClosingRow(5),
              observationRow(6, "K2", "1.500", "P", "0.0000", "0.0000", "1.500", "500.000"), control::observationClosingRow(7)})
            observed.push_back(row);
        text::atomicWriteLines(site / control::kObservationDataFile, observed);
        text::atomicWriteLines(site / control::kKnownPointDataFile,
                               {"", "作業名 ： 入力試験", "    0,", "    0, Area =,  0", "    0,    m =,  1.000000", "    0,",
                                "    0, 測点名", control::knownPointDataRow(1, {"1", "K1", 1000, 2000, 10, 0}),
                                control::knownPointDataRow(2, {"2", "K2", 1000, 2500, 10, 0})});
        text::atomicWriteLines(site / control::kMeanScaleFactorFile, {"  1.000000"});
        text::atomicWriteLines(site / control::kMeanGeoidFile, {"  0.000,1"});
        frame->showFrame();
        frame->panel()->cmdKeisan->click();
        menu = dynamic_cast<cpsuite::frmT_KakusyuKeisan*>(frame->panel()->stepWindow());
        EXPECT_NE(menu, nullptr);
        if (menu)
            menu->cmdKoudo->click();
    }
    // The height check and the distance reduction as they leave the site: their flags, and
    // the grade the height check records.
    void checkedHeights(const std::filesystem::path& site)
    {
        control::setStepFlag(site, control::HeightCheckStep);
        control::setStepFlag(site, control::DistanceStep);
        control::writeAdjustmentKind(site, {0, 3});
    }
    // The horizontal check's menu, after the known points were read.
    cpsuite::frmT_Suihei* horizontalMenu(const std::filesystem::path& site)
    {
        checkedHeights(site);
        menu->cmdZahyou->click();
        return menu->horizontalCheckMenu();
    }
    // The adjustment's kind chooser, once every check before it was done.
    cpsuite::frmT_Heikin* adjustment(const std::filesystem::path& site)
    {
        horizontalMenu(site);
        control::setStepFlag(site, control::HorizontalCheckStep);
        control::writeComputedNewPoints(site, {"P"});
        frame->panel()->cmdHeikin->click();
        return dynamic_cast<cpsuite::frmT_Heikin*>(frame->panel()->stepWindow());
    }
    // The menu of the adjustment's chosen kind (rigorous or simple), kept in `kindMenu`.
    cpsuite::frmT_HeikinKeisan* adjustmentMenu(const std::filesystem::path& site, bool rigorous)
    {
        EXPECT_NE(menu, nullptr);
        if (!menu)
            return nullptr;
        cpsuite::frmT_Heikin* chooser = adjustment(site);
        EXPECT_NE(chooser, nullptr);
        if (!chooser)
            return nullptr;
        (rigorous ? chooser->cmdGenmitu : chooser->cmdKani)->click();
        kindMenu = chooser->subMenu();
        EXPECT_NE(kindMenu, nullptr);
        return kindMenu;
    }
    // The rigorous adjustment's data window, the calculation other than by grade chosen and
    // mt, ms and mg typed along its Enter chain.
    cpsuite::frmT_GenmituData* rigorousData(const std::filesystem::path& site)
    {
        if (!adjustmentMenu(site, true))
            return nullptr;
        kindMenu->cmdData->click();
        cpsuite::frmT_GenmituData* w = kindMenu->rigorousDataForm();
        EXPECT_NE(w, nullptr);
        if (!w)
            return nullptr;
        w->Combo1->setCurrentIndex(w->Combo1->findText("等級以外の計算"));
        emit w->Combo1->activated(w->Combo1->currentIndex());
        keyboard::clickInto(w->txtMt);
        for (const char* v : {"4.5", "1", "5"})
            keyboard::enterInto(keyboard::focused(), v);
        return w;
    }
    // The simple adjustment's entry window, opened from its data menu (kept in `dataMenu`).
    cpsuite::frmT_KaniData* simpleEntry(const std::filesystem::path& site)
    {
        if (!adjustmentMenu(site, false))
            return nullptr;
        kindMenu->cmdData->click();
        dataMenu = kindMenu->simpleDataMenu();
        EXPECT_NE(dataMenu, nullptr);
        if (!dataMenu)
            return nullptr;
        dataMenu->cmdDataIn->click();
        return dataMenu->entryWindow();
    }
    std::unique_ptr<cpsuite::MDICpsuite> frame = std::make_unique<cpsuite::MDICpsuite>();
    cpsuite::frmT_KakusyuKeisan* menu = nullptr;
    cpsuite::frmT_HeikinKeisan* kindMenu = nullptr;
    cpsuite::frmT_DataKekka* dataMenu = nullptr;
};

// An adjustment's run window (rigorous or simple: both ask the month of the calculation
// date and the work name); what it shows is the whole site, which must not change while a
// refusal stands.
template <class RunForm>
OpenWindow adjustmentRun(RunForm* w, const std::filesystem::path& site)
{
    return {[w](Field k) { return k == Field::Number ? box(w->txtTuki, "計算年月日の月") : box(w->txtSagyou, "作業名"); },
            [w] { clickButton(w->cmdStart); },
            [site] {
                std::string state;
                for (const auto& [name, bytes] : treeState(site))
                    state += name + "\n" + bytes + "\n";
                return state;
            }};
}

// A check route from K1 through P to K2, picked from the list of observed stations in the
// route entry window, its grade and type chosen.
void pickCheckRoute(cpsuite::RouteEntryWindow& w, QRadioButton* type)
{
    w.Combo1->setEditText("３級 基準点測量");
    type->click();
    for (const char* station : {"K1", "P", "K2"})
        clickStation(w.List2, station);
}

// The rows of the control-point total system's typing windows, each reached through the
// steps before it.
std::vector<Row> cpsuiteRows()
{
    return {
        // The check survey's handbook, made once the main observation is reduced: its first
        // page is a whole number, its work name heads the check handbook and the check
        // observation data.
        {"Cpsuite 点検測量簿の作成", control::bas_T_Syubo::kCheckHandbookFile, nullptr,
         [](const std::filesystem::path& site, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             CpsuiteRun run(site);
             ASSERT_NE(run.menu, nullptr);
             run.frame->panel()->cmdTenken->click();
             auto* menu = dynamic_cast<cpsuite::frmT_TenkenData*>(run.frame->panel()->stepWindow());
             ASSERT_NE(menu, nullptr);
             menu->Combo1->setCurrentIndex(menu->Combo1->findText("標準ﾌｫｰﾏｯﾄ(APA)"));
             emit menu->Combo1->activated(menu->Combo1->currentIndex());
             menu->cmdSyubo->click();
             control::forms::frmT_Syubo* w = menu->syuboWindow();
             ASSERT_NE(w, nullptr);
             w->Option1->click();
             OpenWindow open{[&](Field k) { return k == Field::Number ? box(w->txtPage, "手簿のページ") : box(w->txtSagyou, "作業名"); },
                             [&] { clickButton(w->cmdKaisi); }};
             body(open);
         }},
        // Route numbers are whole numbers.
        {"Cpsuite 標高の点検データ作成", control::kHeightRouteFile, nullptr,
         [](const std::filesystem::path& site, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             CpsuiteRun run(site);
             ASSERT_NE(run.menu, nullptr);
             run.menu->cmdKotei->click();
             ASSERT_NE(run.menu->heightCheckMenu(), nullptr);
             run.menu->heightCheckMenu()->cmdDataIn->click();
             cpsuite::frmT_KouteiData* w = run.menu->heightCheckMenu()->entryWindow();
             ASSERT_NE(w, nullptr);
             pickCheckRoute(*w, w->Option[5]);
             OpenWindow open{[&](Field k) { return k == Field::Number ? box(w->txtRosen, "点検路線") : box(w->txtSagyou, "作業名"); },
                             [&] { clickButton(w->cmdWrite); }};
             body(open);
         }},
        {"Cpsuite 水平位置の点検データ作成", control::kHorizontalRouteFile, nullptr,
         [](const std::filesystem::path& site, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             CpsuiteRun run(site);
             ASSERT_NE(run.menu, nullptr);
             cpsuite::frmT_Suihei* menu = run.horizontalMenu(site);
             ASSERT_NE(menu, nullptr);
             menu->cmdDataIn->click();
             cpsuite::frmT_SuiheiData* w = menu->dataWindow();
             ASSERT_NE(w, nullptr);
             w->Option[8]->click();
             for (const char* station : {"K1", "P", "K2"})
                 clickStation(w->List2, station);
             OpenWindow open{[&](Field k) { return k == Field::Number ? box(w->txtRosen, "点検路線") : box(w->txtSagyou, "作業名"); },
                             [&] { clickButton(w->cmdWrite); }};
             body(open);
         }},
        {"Cpsuite 簡易網平均データ作成 路線", control::kSimpleEntryFile, nullptr,
         [](const std::filesystem::path& site, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             CpsuiteRun run(site);
             cpsuite::frmT_KaniData* w = run.simpleEntry(site);
             ASSERT_NE(w, nullptr);
             // The route tab: the route number is typed beside its picked stations.
             w->SSTab->setCurrentIndex(2);
             for (const char* station : {"K1", "P", "K2"})
                 clickStation(w->List2, station);
             OpenWindow open{[&](Field k) { return k == Field::Number ? box(w->txtRosen, "路線") : box(w->txtSagyou, "作業名"); },
                             [&] { clickButton(w->Command1); }};
             body(open);
         }},
        // mt in its column of 6 with 2 decimals.
        {"Cpsuite 厳密網平均データ作成", control::bas_T_GenmituData::kDataFile, "    2,     0, 10.50,  1.00,  5.00,",
         [](const std::filesystem::path& site, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             CpsuiteRun run(site);
             cpsuite::frmT_GenmituData* w = run.rigorousData(site);
             ASSERT_NE(w, nullptr);
             OpenWindow open{[&](Field k) { return k == Field::Number ? box(w->txtMt, "mt") : box(w->txtSagyou, "作業名"); },
                             [&] { clickButton(w->cmdSakusei); }, {},
                             [&] { dialogs->expectMessage(Answer::OK, "厳密網平均データ作成", HasSubstr("終了")); }};
             body(open);
         }},
        // The fixed direction K1 → P among the fixed data.
        {"Cpsuite 厳密網平均データ作成 固定方向角", control::bas_T_GenmituData::kDataFile,
         "   12, K1        , P         ,     10.500000,",
         [](const std::filesystem::path& site, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             CpsuiteRun run(site);
             cpsuite::frmT_GenmituData* w = run.rigorousData(site);
             ASSERT_NE(w, nullptr);
             w->Command3->click();
             cpsuite::frmT_1tenData* fixed = w->fixedWindow();
             ASSERT_NE(fixed, nullptr);
             keyboard::clickInto(fixed->Text1);
             for (const char* v : {"K1", "P", "30.1234"})
                 keyboard::enterInto(keyboard::focused(), v);
             OpenWindow open{[&](Field k) {
                                 return k == Field::Number ? box(fixed->Text3, "固定方向角") : box(fixed->Text2, "視準点名");
                             },
                             [&] { clickButton(w->cmdSakusei); }, {},
                             [&] { dialogs->expectMessage(Answer::OK, "厳密網平均データ作成", HasSubstr("終了")); }};
             body(open);
         }},
        // The run of the rigorous adjustment over the data just made: its calculation date
        // is whole numbers, its work name heads every report; nothing of the site changes
        // while a refusal stands.
        {"Cpsuite 厳密網平均計算", nullptr, nullptr,
         [](const std::filesystem::path& site, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             CpsuiteRun run(site);
             cpsuite::frmT_GenmituData* data = run.rigorousData(site);
             ASSERT_NE(data, nullptr);
             dialogs->expectMessage(Answer::OK, "厳密網平均データ作成", HasSubstr("終了"));
             clickButton(data->cmdSakusei);
             dialogs->verifyAllUsed();
             run.kindMenu->cmdkeisan->click();
             control::forms::frmGenmituKeisan* w = run.kindMenu->rigorousRunForm();
             ASSERT_NE(w, nullptr);
             OpenWindow open = adjustmentRun(w, site);
             body(open);
         }},
        // The run of the simple adjustment over the input built from the entry: the known
        // points with the points they sight, no junctions, the route K1, P, K2.
        {"Cpsuite 簡易網平均計算", nullptr, nullptr,
         [](const std::filesystem::path& site, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             CpsuiteRun run(site);
             cpsuite::frmT_KaniData* entry = run.simpleEntry(site);
             ASSERT_NE(entry, nullptr);
             const std::vector<std::vector<const char*>> tabs = {{"K1", "P", "K2", "P"}, {}, {"K1", "P", "K2"}};
             for (int tab = 0; tab < 3; ++tab) {
                 entry->SSTab->setCurrentIndex(tab);
                 for (const char* station : tabs[static_cast<size_t>(tab)])
                     clickStation(entry->List2, station);
                 clickButton(entry->Command1);
             }
             clickButton(entry->cmdEnd);
             dialogs->expectMessage(Answer::OK, "簡易網平均データ作成", "**  作成 終了  **");
             run.dataMenu->cmdKibo->click();
             dialogs->verifyAllUsed();
             run.kindMenu->cmdkeisan->click();
             control::forms::frmKaniKeisan* w = run.kindMenu->simpleRunForm();
             ASSERT_NE(w, nullptr);
             OpenWindow open = adjustmentRun(w, site);
             body(open);
         }},
    };
}

// A tablet on port 1 of the program folder's settings, led to one end of a pseudo-terminal
// pair whose other end plays the tablet.
class TabletLine {
public:
    TabletLine()
    {
        oldFolder_ = ui::setProgramFolder(site::gs().ProgramFolder);
        char name[256] = {};
        if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
            ADD_FAILURE() << "no pseudo-terminal pair";
        const auto ini = std::filesystem::path(site::gs().ProgramFolder) / tablet::PortsIniName;
        text::writeProfileString(ini, "Devices", "COM1", name);
        text::writeProfileString(ini, "Ports", "COM1:", "9600,n,8,1");
    }
    ~TabletLine()
    {
        ::close(master_);
        ::close(slave_);
        ui::setProgramFolder(oldFolder_);
    }
    TabletLine(const TabletLine&) = delete;
    TabletLine& operator=(const TabletLine&) = delete;

    // The puck's button 1 pressed at (x, y) in the tablet's default format; the window
    // thread runs until `done` holds, or for ten seconds (a loaded machine reads a line late).
    void read(int x, int y, const std::function<bool()>& done)
    {
        char record[32];
        std::snprintf(record, sizeof record, "%04d,%04d,1\r\n", x, y);
        const auto length = static_cast<ssize_t>(std::strlen(record));
        ASSERT_EQ(::write(master_, record, static_cast<size_t>(length)), length);
        EXPECT_TRUE(QTest::qWaitFor(done, 10000));
    }

private:
    std::string oldFolder_;
    int master_ = -1, slave_ = -1;
};

// The digitizer program started on the site with its tablet on the line; its reading
// window shows the first tab.
struct DigitizerRun {
    DigitizerRun()
    {
        frame->showFrame();
        w = frame->readingWindow();
        EXPECT_NE(w, nullptr);
    }
    // The drawing scale and the ground coordinates of corners 1 and 3 typed along the
    // tab's Enter chain, which ends on 確定.
    void typeCorners()
    {
        keyboard::clickInto(w->txtScale);
        for (const char* v : {"500", "1000", "2000", "1100", "2150"})
            keyboard::enterInto(keyboard::focused(), v);
    }
    // The four frame corners read twice on the second tab, confirmed, and the third tab
    // taken for the readings.
    void readFrame()
    {
        w->SSTab1->setCurrentIndex(1);
        const int pass[4][2] = {{1000, 1000}, {1000, 3000}, {4000, 3000}, {4000, 1000}};
        for (int k = 0; k < 8; ++k)
            tablet.read(pass[k % 4][0], pass[k % 4][1], [&] { return w->cornerReadings().CornerCount == k + 1; });
        clickButton(w->cmdZukakuKakutei);
        w->SSTab1->setCurrentIndex(2);
    }
    // Corner 1 read on the third tab: the ground point (X1, Y1), stored under the name and
    // height in the boxes (unless they are refused, which `refused` tells).
    void readPoint(const std::function<bool()>& refused)
    {
        const int next = w->store().NextReadNo();
        tablet.read(1000, 1000, [&] { return w->store().NextReadNo() > next || refused(); });
    }
    TabletLine tablet;
    std::unique_ptr<digitizer::MDITablet> frame = std::make_unique<digitizer::MDITablet>();
    digitizer::frmTabletComm* w = nullptr;
};

// The rows of the digitizer's typing windows: the corner coordinates, the name and height
// of the readings, the start number of their registration.
std::vector<Row> digitizerRows()
{
    return {
        // Corner 1's X typed: the reading at corner 1 is handed over at X 10.5.
        {"Digitizer 図郭の座標入力", digitizer::DiziKekkaFileName, "\"1              \",10.5,2000,0",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             DigitizerRun run;
             ASSERT_NE(run.w, nullptr);
             run.typeCorners();
             digitizer::frmTabletComm* w = run.w;
             OpenWindow open = oneBox(Field::Number, w->txtX1, "１ 座標 X", [&] {
                 clickButton(w->cmdZahyouKakutei);
                 if (w->CornersSet() != 1)
                     return;
                 run.readFrame();
                 run.readPoint([] { return false; });
                 clickButton(w->cmdTouroku);
             });
             body(open);
         }},
        // The height typed: the reading is handed over at H 10.5.
        {"Digitizer 計測", digitizer::DiziKekkaFileName, "\"P1             \",1000,2000,10.5",
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             DigitizerRun run;
             ASSERT_NE(run.w, nullptr);
             run.typeCorners();
             keyboard::pressEnter();
             run.readFrame();
             digitizer::frmTabletComm* w = run.w;
             // The name and height are typed before the point is read; 登録 hands the
             // readings over.
             keyboard::clickInto(w->txtName);
             keyboard::retypeInto(w->txtName, "P1");
             keyboard::clickInto(w->txtH);
             keyboard::retypeInto(w->txtH, "3");
             OpenWindow open{[&](Field k) { return k == Field::Number ? box(w->txtH, "Ｈ") : box(w->txtName, "点名"); },
                             [&] {
                                 const size_t shown = dialogs->records().size();
                                 run.readPoint([&] { return dialogs->records().size() > shown; });
                                 if (w->store().NextReadNo() > 1)
                                     clickButton(w->cmdTouroku);
                             }};
             body(open);
         }},
        // The record layout of the tablet, opened by 設定 of the reading window and saved
        // beside the program: whole numbers of two digits.
        {"Digitizer 受信データフォーマット設定", nullptr, nullptr,
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             DigitizerRun run;
             ASSERT_NE(run.w, nullptr);
             const std::filesystem::path ini = std::filesystem::path(site::gs().ProgramFolder) / tablet::TabletIniName;
             ScopedModals modals;
             modals.expect<tablet::frmRecvForm>([&](tablet::frmRecvForm& f) {
                 OpenWindow open = oneBox(Field::Number, f.txtRecLen, "レコード長", [&] { clickButton(f.cmdOK); },
                                          [&] { return fileState(ini); });
                 body(open);
                 if (f.isLoaded())
                     f.cmdCancel->click();
             });
             clickButton(run.w->cmdSet);
             EXPECT_EQ(modals.pending(), 0u);
         }},
        // The plot of the site's points, opened from the toolbar: the mesh pitch typed into
        // its list is one of its pitches.
        {"Digitizer 座標展開図 方眼ピッチ", "Mesh.sav", nullptr,
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             putSitePoints({{1, "V", 1000, 1000}, {2, "A", 1100, 1000}, {3, "B", 1000, 1100}});
             DigitizerRun run;
             ASSERT_NE(run.w, nullptr);
             run.frame->Toolbar2->trigger();
             plot::frmGR_Kakuti* p = run.frame->plotWindow();
             ASSERT_NE(p, nullptr);
             QLineEdit* typed = p->Combo1->lineEdit();
             ASSERT_NE(typed, nullptr);
             OpenWindow open = oneBox(Field::Number, typed, "方眼ピッチ", [] { keyboard::pressEnter(); });
             body(open);
         }},
        // A start number is a whole number.
        {"Digitizer 座標ファイル登録", nullptr, nullptr,
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             DigitizerRun run;
             ASSERT_NE(run.w, nullptr);
             run.typeCorners();
             keyboard::pressEnter();
             run.readFrame();
             run.readPoint([] { return false; });
             clickButton(run.w->cmdTouroku);
             digitizer::frmDizi_toTrv* d = run.w->registrationDialog();
             ASSERT_NE(d, nullptr);
             OpenWindow open = oneBox(Field::Number, d->Text1, "登録開始番号", [&] { clickButton(d->cmdOK); },
                                      [] { return pointFileText(); });
             body(open);
         }},
    };
}

// ---- the control-point windows the network and traverse programs share ----------------

// The known-point entry window of the traverse program, opened from its step panel through
// its known-point menu and that menu's data menu; `use` runs while it is open.
void onPolywalkKnownPointEntry(
    const std::function<void(control::forms::frmT_Kititen&, control::forms::frmT_KititenDataIn&)>& use)
{
    const auto frame = polywalkFrame();
    frame->panel()->cmdKititen->click();
    control::forms::frmT_Kititen* menu = frame->panel()->knownPointMenu();
    ASSERT_NE(menu, nullptr);
    menu->cmdKitiData->click();
    ASSERT_NE(menu->dataMenu(), nullptr);
    menu->dataMenu()->cmdKitiData->click();
    control::forms::frmT_KititenDataIn* entry = menu->dataMenu()->entryWindow();
    ASSERT_NE(entry, nullptr);
    use(*menu, *entry);
}

// The known-point calculation menu of the traverse program, over the known points K1 and K2
// entered in its known-point entry window: `button` opens the calculation window that
// `window` returns, and both known points are picked in it before `use` runs.
template <class W>
void onPolywalkKnownPointCalculation(ScopedDialogs& dialogs, QPushButton* control::forms::frmT_KititenKeisan::*button,
                                     W* (control::forms::frmT_KititenKeisan::*window)() const,
                                     const std::function<void(W&)>& use)
{
    onPolywalkKnownPointEntry([&](control::forms::frmT_Kititen& menu, control::forms::frmT_KititenDataIn& entry) {
        const char* known[][4] = {{"K1", "1000", "2000", "50"}, {"K2", "1500", "2500", "60"}};
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 4; ++c)
                ASSERT_TRUE(entry.SS1->enterText(c, r, known[r - 1][c - 1]));
        dialogs->expectMessage(Answer::OK, "既知点データ作成", "2点 書き込まれました。");
        entry.cmdWrite->click();
        dialogs->verifyAllUsed();
        entry.unload();
        menu.cmdKitiMi->click();
        control::forms::frmT_KititenKeisan* calculations = menu.calculationMenu();
        ASSERT_NE(calculations, nullptr);
        (calculations->*button)->click();
        W* w = (calculations->*window)();
        ASSERT_NE(w, nullptr);
        // The list shows each name in the 10 columns of the known-point data.
        for (const char* name : {"K1        ", "K2        "})
            clickStation(w->List2, name);
        use(*w);
    });
}

// A known-point calculation window whose only typed field is the work name heading its
// data file and report; the system is shown, not typed.
void knownPointCalculationEntry(control::forms::KnownPointPickWindow& w, QPushButton* start,
                                const std::function<void(OpenWindow&)>& body)
{
    OpenWindow open = oneBox(Field::Text, w.txtSagyou, "作業名", [start] { clickButton(start); });
    body(open);
}

// An attribute data window, modal over its result menu: the number case types into the
// third column of its first row, the text case into `textColumn`; closed after `body`, a
// refused cell's typing dropped as Escape drops it.
template <class W>
void attributeDataEntry(W& w, int textColumn, const std::function<void(OpenWindow&)>& body)
{
    // A write that goes through may close the window, which may delete itself.
    const QPointer<W> alive(&w);
    OpenWindow open{[&](Field k) { return cell(&w, w.SS1, k == Field::Number ? 3 : textColumn, 1); },
                    [&] { clickButton(w.cmdWrite); }};
    body(open);
    if (alive && keyboard::hasFocus(w.SS1))
        keyboard::press(Qt::Key_Escape);
    if (alive && w.isLoaded())
        w.cmdEnd->click();
}

// The rows of the windows the network and traverse programs share for their known points,
// their result tables and the registration of their results, each reached along its
// program's own steps.
std::vector<Row> controlPointRows()
{
    using control::forms::frmT_KititenKeisan;
    return {
        {"Polywalk 既知点 S・T計算", "T_KititenST_Data.dat", nullptr,
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             onPolywalkKnownPointCalculation<control::forms::frmT_KititenST>(
                 dialogs, &frmT_KititenKeisan::cmdKititenST, &frmT_KititenKeisan::stWindow,
                 [&](control::forms::frmT_KititenST& w) { knownPointCalculationEntry(w, w.cmdST_Keisan, body); });
         }},
        {"Polywalk 既知点 平均縮尺係数の計算", control::kMeanScaleFactorFile, nullptr,
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             onPolywalkKnownPointCalculation<control::forms::frmT_KititenM>(
                 dialogs, &frmT_KititenKeisan::cmdKititenM, &frmT_KititenKeisan::scaleWindow,
                 [&](control::forms::frmT_KititenM& w) { knownPointCalculationEntry(w, w.cmdKeisan, body); });
         }},
        {"Polywalk 既知点 平均ジオイド高の計算", "T_KititenGeoid_Data.dat", nullptr,
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             onPolywalkKnownPointCalculation<control::forms::frmT_KititenGeoid>(
                 dialogs, &frmT_KititenKeisan::cmdKititenGeoid, &frmT_KititenKeisan::geoidWindow,
                 [&](control::forms::frmT_KititenGeoid& w) {
                     w.Option1->click();
                     knownPointCalculationEntry(w, w.cmdST_Keisan, body);
                 });
         }},
        // The pillar length in its column of 7.
        {"Quicknet 成果表 属性データ作成", "Trv_ZokuseiData.dat", "  10.50,",
         [](const std::filesystem::path& site, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             onQuicknetResultMenu(site, dialogs, [&](control::forms::frmT_Seika& menu) {
                 ScopedModals modals;
                 modals.expect<control::forms::frmTrv_属性Data>(
                     [&](control::forms::frmTrv_属性Data& w) { attributeDataEntry(w, 6, body); });
                 menu.cmdZokuseiData->click();
                 EXPECT_EQ(modals.pending(), 0u);
             });
         }},
        {"Rigornet 成果表 属性データ作成", "Trv_ZokuseiData.dat", "  10.50,",
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             onRigornetAdjusted(dialogs, [&](rigornet::frmRigornet& panel) {
                 panel.cmdSeika->click();
                 control::forms::frmT_Seika* menu = panel.resultMenu();
                 ASSERT_NE(menu, nullptr);
                 ScopedModals modals;
                 modals.expect<control::forms::frmTrv_属性Data>(
                     [&](control::forms::frmTrv_属性Data& w) { attributeDataEntry(w, 6, body); });
                 menu->cmdZokuseiData->click();
                 EXPECT_EQ(modals.pending(), 0u);
             });
         }},
        // The comments are text only, each a line of the comment file.
        {"Quicknet 成果表 コメント文の作成", "Seika_Comment.dat", nullptr,
         [](const std::filesystem::path& site, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             onQuicknetResultMenu(site, dialogs, [&](control::forms::frmT_Seika& menu) {
                 menu.cmdComment->click();
                 control::forms::frmT_SeikaComment* w = menu.commentWindow();
                 ASSERT_NE(w, nullptr);
                 OpenWindow open = oneBox(Field::Text, w->Text1, "コメント１", [&] { clickButton(w->cmdKaisi); });
                 body(open);
             });
         }},
        // The start number of the registration is a whole number of the point file.
        {"Quicknet 座標ﾌｧｲﾙへ登録", site::TrvFileName, nullptr,
         [](const std::filesystem::path& site, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             onQuicknetAdjusted(site, dialogs, [&](quicknet::frmQuicknet& panel) {
                 panel.cmdSeikaToTrv->click();
                 control::forms::frmKani_toTrv* w = panel.registrationWindow();
                 ASSERT_NE(w, nullptr);
                 OpenWindow open = oneBox(Field::Number, w->Text1, "登録開始番号", [&] { clickButton(w->cmdOK); });
                 body(open);
             });
         }},
        {"Rigornet 座標ﾌｧｲﾙへ登録", site::TrvFileName, nullptr,
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             onRigornetAdjusted(dialogs, [&](rigornet::frmRigornet& panel) {
                 panel.cmdSeikaToTrv->click();
                 control::forms::frmGenmitu_toTrv* w = panel.registrationWindow();
                 ASSERT_NE(w, nullptr);
                 OpenWindow open = oneBox(Field::Number, w->Text1, "登録開始番号", [&] { clickButton(w->cmdOK); });
                 body(open);
             });
         }},
        // The X of a levelling point in its column of 13 with 3 decimals.
        {"Heightnet 水準 属性データ作成", "Level_ZokuseiData.dat", "       10.500,",
         [](const std::filesystem::path& site, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             onHeightnetResults(site, dialogs, [&](heightnet::frmLevelHeikinSeika& results) {
                 ScopedModals modals;
                 modals.expect<heightnet::frmLevel_属性Data>(
                     [&](heightnet::frmLevel_属性Data& w) { attributeDataEntry(w, 1, body); });
                 results.cmdZokuseiData->click();
                 EXPECT_EQ(modals.pending(), 0u);
             });
         }},
    };
}

const std::vector<Row>& rows()
{
    static const std::vector<Row> table = [] {
        std::vector<Row> all = {
        {"Area 計算書無し", nullptr, "102.5000000 ㎡",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             auto frame = std::make_unique<area::MDIArea>();
             frame->showFrame();
             frame->chooser()->cmdNasi_Click();
             area::frmAreaKeisan2* g = frame->quickGrid();
             ASSERT_NE(g, nullptr);
             // A 10 m square whose third corner's X is the field.
             const char* corners[][3] = {{"1", "0", "0"}, {"2", "0", "10"}, {"3", "10", "10"}, {"4", "10", "0"}};
             for (int r = 0; r < 4; ++r)
                 for (int c = 0; c < 3; ++c)
                     g->SS1->SetText(c + 1, r + 1, corners[r][c]);
             OpenWindow open{[&](Field f) { return cell(g->window(), g->SS1, f == Field::Number ? 2 : 1, 3); },
                             [&] { g->cmdAreaKeisan->click(); },
                             [&] { return g->txtArea->isVisible() ? g->txtArea->text().toStdString() : std::string(); }};
             body(open);
         }},
        {"Simxform 参照点", simxform::ReportFileName, "      10.500",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             auto frame = std::make_unique<simxform::MDISimxformHenkan>();
             frame->showFrame();
             simxform::frmSimxformHenkan* w = frame->mainWindow();
             ASSERT_NE(w, nullptr);
             OpenWindow open{[&](Field f) { return cell(w->window(), w->SS1, f == Field::Number ? 2 : 1, 1); },
                             [&] { w->cmdKeisuKeisan->click(); }};
             body(open);
         }},
        {"Heightnet 水準網 観測データ作成 既知点", "Level_Data.dat", "   10.5000,",
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             auto frame = std::make_unique<heightnet::MDIHeightnet>();
             frame->showFrame();
             frame->panel()->cmdKansokuData->click();
             heightnet::frmLevelKansokuData* steps = frame->panel()->dataPanel();
             ASSERT_NE(steps, nullptr);
             ScopedModals modals;
             modals.expect<heightnet::frmLevelData>([&](heightnet::frmLevelData& e) {
                 for (int c = 1; c <= 3; ++c)
                     ASSERT_TRUE(e.SS1->enterText(c, 1, std::vector<const char*>{"BM1", "10.1234", "3504.6"}[c - 1]));
                 OpenWindow open{[&](Field f) { return cell(&e, e.SS1, f == Field::Number ? 2 : 1, 1); },
                                 [&] { e.cmdWrite->click(); }};
                 body(open);
                 dialogs->expectMessage(Answer::Yes, "水準網データ作成");
                 e.unload();
             });
             steps->cmdDataIn->click();
             EXPECT_EQ(modals.pending(), 0u);
         }},
        {"Axialine 中心線データ作成 IP", "AxialineData.dat", ",      10.500000,",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             auto frame = std::make_unique<axialine::MDIAxialine>();
             frame->showFrame();
             ScopedModals modals;
             modals.expect<route::forms::frmAxialineData>([&](route::forms::frmAxialineData& f) {
                 f.txtRosenMei->setPlainText("国道");
                 f.txtTD->setText("100");
                 f.txtIPNo->setText("1");
                 const char* ips[][2] = {{"-1234.56789", "2345.5"}, {"-1000", "2600"}};
                 for (int r = 1; r <= 2; ++r)
                     for (int c = 1; c <= 2; ++c)
                         ASSERT_TRUE(f.SS1->enterText(c, r, ips[r - 1][c - 1]));
                 ASSERT_TRUE(f.SS1->enterText(3, 2, "7,終点"));
                 OpenWindow open{[&](Field k) { return k == Field::Number ? cell(&f, f.SS1, 1, 1) : box(f.txtRosenMei, "路線名"); },
                                 [&] { f.cmdWrite->click(); }};
                 body(open);
                 if (f.isLoaded())
                     f.unload();
             });
             frame->panel()->cmdCentData->click();
             EXPECT_EQ(modals.pending(), 0u);
         }},
        {"Radialobs 放射観測点 データ作成", "Radialobs_Data.dat", ",    10.500,",
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             auto frame = std::make_unique<radialobs::MDIRadialobs>();
             frame->showFrame();
             frame->menu()->cmdFcData->click();
             radialobs::frmRadialobsData* steps = frame->menu()->dataWindow();
             ASSERT_NE(steps, nullptr);
             ScopedModals modals;
             modals.expect<radialobs::frmRadialobsDataIn>([&](radialobs::frmRadialobsDataIn& e) {
                 e.txtKiten->setText("A");
                 e.txtIh->setText("1.5");
                 for (int c = 1; c <= 5; ++c)
                     ASSERT_TRUE(e.SS1->enterText(c, 1, std::vector<const char*>{"B", "0", "0", "1.5", "100"}[c - 1]));
                 OpenWindow open{[&](Field k) { return k == Field::Number ? box(e.txtIh, "器械高") : box(e.txtKiten, "器械点"); },
                                 [&] { e.cmdWrite->click(); }};
                 body(open);
                 dialogs->expectMessage(Answer::Yes, "放射観測点 データ作成");
                 e.unload();
             });
             steps->cmdDataFileIn->click();
             EXPECT_EQ(modals.pending(), 0u);
         }},
        // The discharge of every section at once, over the sections the entry grid wrote.
        {"Varflowcalc 流量・粗度係数データ作成", hydraulics::VarflowcalcQFile::kFileName, ",    10.500,",
         [](const std::filesystem::path& site, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             text::atomicWriteLines(site / river::kSectionResultFile,
                                    {"試験川", "No.0         ,     0.000,         ,         ,         ,", "63,         0,         5",
                                     "  ,         0,         5", "  ,         4,       1.5", "  ,        10,         5",
                                     "63,        10,         5", "99,          ,", ",,,,,,,,,*** DATA END ***"});
             auto frame = std::make_unique<varflowcalc::MDIVarflowcalc>();
             frame->showFrame();
             frame->menu()->cmdData->click();
             varflowcalc::frmVarflowcalcData* steps = frame->menu()->dataMenu();
             ASSERT_NE(steps, nullptr);
             ScopedModals modals;
             modals.expect<varflowcalc::frmVarflowcalc_Q_Data>([&](varflowcalc::frmVarflowcalc_Q_Data& q) {
                 q.txt_Q->setText("20");
                 q.txt_N->setText("0.03");
                 OpenWindow open = oneBox(Field::Number, q.txt_Q, "流量", [&] { q.cmdAllData->click(); });
                 body(open);
                 if (q.isLoaded()) {
                     q.txt_Q->setText("20");
                     q.cmdEnd->click();
                 }
             });
             steps->cmdQ_Data->click();
             EXPECT_EQ(modals.pending(), 0u);
         }},
        {"Roadsection 横断データ作成（追加）", route::bas_RoadsectionDataFile::kRouteHandFile, ",    10.500,",
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             auto frame = std::make_unique<roadsection::MDIRoadsection>();
             frame->showFrame();
             frame->panel()->cmdData->click();
             roadsection::frmRoadsectionData* menu = frame->panel()->dataMenu();
             ASSERT_NE(menu, nullptr);
             menu->cmdDataAppend->click();
             route::forms::frmRoadsectionDataIn* w = menu->entryWindow();
             ASSERT_NE(w, nullptr);
             w->txtRosenMei->setPlainText("国道一号");
             w->txtSTA->setText("NO.3");
             w->OptionL->setChecked(true);
             w->txtKiten->setText("C");
             for (int c = 1; c <= 4; ++c)
                 ASSERT_TRUE(w->SS1->SetText(c, 1, std::vector<const char*>{"L1", "1.500", "91.0000", "4.000"}[c - 1]));
             OpenWindow open{[&](Field k) { return k == Field::Number ? cell(w, w->SS1, 4, 1) : box(w->txtSTA, "測点名"); },
                             [&] { w->cmdWrite->click(); }};
             body(open);
             // A refused cell's typing is dropped, as Escape drops it, before the window closes.
             if (keyboard::hasFocus(w->SS1))
                 keyboard::press(Qt::Key_Escape);
             w->txtSTA->setText("NO.3");
             dialogs->expectMessage(Answer::Yes, "横断データ作成");
             w->unload();
         }},
        {"Indiheight 間接水準データ作成（追加）", indiheight::kDataFile, ",    10.500,",
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             auto frame = std::make_unique<indiheight::MDIIndiheight>();
             frame->showFrame();
             frame->menu()->cmdData->click();
             indiheight::frmIndiheightData* menu = frame->menu()->dataMenu();
             ASSERT_NE(menu, nullptr);
             menu->cmdDataAppend->click();
             indiheight::frmIndiheightDataIn* w = menu->entryWindow();
             ASSERT_NE(w, nullptr);
             w->txtRosen->setText("R1");
             for (int c = 1; c <= 6; ++c)
                 ASSERT_TRUE(w->SS1->enterText(c, 1, std::vector<const char*>{"P1", "BM1", "35.0423", "90", "1.5", "25.25"}[c - 1]));
             OpenWindow open{[&](Field k) { return cell(w, w->SS1, k == Field::Number ? 6 : 1, 1); },
                             [&] { w->cmdWrite->click(); }};
             body(open);
             if (keyboard::hasFocus(w->SS1))
                 keyboard::press(Qt::Key_Escape);
             dialogs->expectMessage(Answer::Yes, "間接水準データ作成", "間接水準データ作成 を終了しますか ？");
             w->cmdEnd->click();
         }},
        {"Indiprofile 間接縦断データ作成（追加）", route::kIndiprofileDataFile, ",    10.500,",
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             auto frame = std::make_unique<indiprofile::MDIIndiprofile>();
             frame->showFrame();
             frame->menu()->cmdData->click();
             indiprofile::frmIndiprofileData* menu = frame->menu()->dataMenu();
             ASSERT_NE(menu, nullptr);
             menu->cmdDataAppend->click();
             indiprofile::frmIndiprofileDataIn* w = menu->entryWindow();
             ASSERT_NE(w, nullptr);
             w->txtRosen->setText("No.1");
             for (int c = 1; c <= 8; ++c)
                 ASSERT_TRUE(w->SS1->enterText(
                     c, 1, std::vector<const char*>{"BM1", "No.0", "0", "35.0423", "90.1", "1.5", "25.25", "1.25"}[c - 1]));
             OpenWindow open{[&](Field k) { return cell(w, w->SS1, k == Field::Number ? 7 : 2, 1); },
                             [&] { w->cmdWrite->click(); }};
             body(open);
             if (keyboard::hasFocus(w->SS1))
                 keyboard::press(Qt::Key_Escape);
             dialogs->expectMessage(Answer::Yes, "間接縦断データ作成", "間接縦断データ作成 を終了しますか ？");
             w->cmdEnd->click();
         }},
        {"Roadprofile 縦断測量 観測データ作成", "RoadprofileData.dat", ", BM2       ,  10.500,",
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             auto frame = std::make_unique<roadprofile::MDIRoadprofile>();
             frame->showFrame();
             frame->menu()->cmdData->click();
             roadprofile::frmRoadprofileData* menu = frame->menu()->dataMenu();
             ASSERT_NE(menu, nullptr);
             ScopedModals modals;
             modals.expect<roadprofile::frmRoadprofileSyuboData>([&](roadprofile::frmRoadprofileSyuboData& w) {
                 // The known points, then a backsight on BM1 and a foresight on BM2, each
                 // ended by Enter along the window's own chain.
                 const auto enterIn = [](const QWidget* b, const char* t) {
                     keyboard::retypeInto(b, t);
                     keyboard::pressEnter();
                 };
                 keyboard::clickInto(w.txtRosenMei);
                 enterIn(w.txtRosenMei, "県道１号");
                 enterIn(w.txtRoban, "1");
                 enterIn(w.txtBpTen, "BM1");
                 enterIn(w.txtBpH, "12");
                 enterIn(w.txtEpTen, "BM2");
                 enterIn(w.txtEpH, "12.5");
                 const auto reading = [&](const char* point, const char* back, const char* fore) {
                     if (keyboard::hasFocus(w.txtSTA)) {
                         if (*point)
                             keyboard::retypeInto(w.txtSTA, point);
                         keyboard::pressEnter();
                     }
                     if (keyboard::hasFocus(w.txtTD))
                         keyboard::pressEnter();
                     enterIn(w.txtBs, back);
                     enterIn(w.txtFs, fore);
                     enterIn(w.Combo1, "");
                 };
                 reading("", "1.5", "");
                 reading("BM2", "", "0.903");
                 OpenWindow open{[&](Field k) {
                                     return k == Field::Number ? box(w.txtEpH, "往路到着の標高") : box(w.txtBpTen, "往路出発の点名");
                                 },
                                 [&] { w.cmdWrite->click(); }};
                 body(open);
                 w.txtEpH->setText("12.5");
                 w.txtBpTen->setText("BM1");
                 dialogs->expectMessage(Answer::Yes, "縦断データ作成", "縦断データ作成 を終了しますか ？");
                 w.cmdEnd->click();
             });
             menu->cmdData->click();
             EXPECT_EQ(modals.pending(), 0u);
         }},
        // The markers of the previous survey, over the sections and the river name the river
        // program left.
        {"Sedimentvol 前回データの作成", hydraulics::kSedimentvolDataFile, ", No.0      ,     10.50,",
         [](const std::filesystem::path& site, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             corridor::bas_RD_RosenMei::WriteRouteName(2, "鬼怒川");
             text::atomicWriteLines(site / river::kSectionResultFile,
                                    {"鬼怒川", "No.0,0,12.5,12.8,0,2026.04.01", " 1, 0, 12.5", "63, 0, 12", " 2, 0, 1",
                                     " 2, 10, 1", "63, 10, 12", "18, 10, 12.8", "99,          ,", ",,,,,,,,,** END **"});
             auto frame = std::make_unique<sedimentvol::MDISedimentvol>();
             frame->showFrame();
             ScopedModals modals;
             modals.expect<sedimentvol::frmSedimentvolData>([&](sedimentvol::frmSedimentvolData& f) {
                 f.txtDate->setText("1.05");
                 for (int c : {1, 2, 5})
                     ASSERT_TRUE(f.SS1->enterText(c, 1, c == 1 ? "No.0" : c == 2 ? "11" : "100"));
                 OpenWindow open{[&](Field k) { return k == Field::Number ? cell(&f, f.SS1, 2, 1) : box(f.txtKasenMei, "河川名"); },
                                 [&] { f.cmdWrite->click(); }};
                 body(open);
                 if (keyboard::hasFocus(f.SS1))
                     keyboard::press(Qt::Key_Escape);
                 if (f.isLoaded())
                     f.cmdEnd->click();
             });
             frame->panel()->cmdData->click();
             EXPECT_EQ(modals.pending(), 0u);
         }},
        // The levels from the start level down to the end level, over the sections the river
        // program left.
        {"Damsediment 砂防ダム貯砂量データ作成", "DamsedimentData.dat", "     1,    10.500,",
         [](const std::filesystem::path& site, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             std::vector<std::string> sections = {"砂防川"};
             for (const auto& [name, td, bed] : {std::tuple{"No.0", "0", "92"}, std::tuple{"No.1", "100", "93"}})
                 sections.insert(sections.end(), {std::string(name) + "," + td + ",110,110,0,2026.04.01", "63, 0, 110",
                                                  std::string(" 2, 0, ") + bed, std::string(" 2, 10, ") + bed,
                                                  "63, 10, 110", "99,          ,"});
             sections.push_back(",,,,,,,,,** END **");
             text::atomicWriteLines(site / river::kSectionResultFile, sections);
             auto frame = std::make_unique<damsediment::MDIDamsediment>();
             frame->showFrame();
             frame->panel()->cmdData->click();
             damsediment::frmDamsedimentData* d = frame->panel()->dataWindow();
             ASSERT_NE(d, nullptr);
             d->txtBP->setText("100");
             d->txtEP->setText("0.5");
             d->txtPitch->setText("1");
             OpenWindow open = oneBox(Field::Number, d->txtBP, "計算開始水位", [&] { d->cmdWrite->click(); }, {}, [&] {
                 dialogs->expectMessage(Answer::OK, "砂防ダム貯砂量データ作成", "**  作成 終了  **");
             });
             body(open);
         }},
        {"Quicknet 簡易網データ作成 既知点", "KaniData.dat", "      10.500,",
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             QPointer<quicknet::frmKaniData> w = new quicknet::frmKaniData();
             w->setDeleteOnUnload(false);
             w->showModeless();
             for (int c = 1; c <= 6; ++c)
                 ASSERT_TRUE(w->SS1->enterText(c, 1, std::vector<const char*>{"K1", "R1", "30.102", "1000", "2000", "50"}[c - 1]));
             OpenWindow open{[&](Field f) { return cell(w, w->SS1, f == Field::Number ? 4 : 1, 1); },
                             [&] { w->cmdKakikomi->click(); }};
             body(open);
             dialogs->expectMessage(Answer::Yes, "簡易網データ作成");
             w->unload();
             delete w.data();
         }},
        {"Rigornet 厳密網データ作成 既知点", control::bas_T_GenmituData::kDataFile, "        10.500,",
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             QPointer<rigornet::frmGenmituData> w = new rigornet::frmGenmituData();
             w->setDeleteOnUnload(false);
             w->showModeless();
             w->Combo1->setCurrentIndex(w->Combo1->findText("等級以外の計算"));
             w->Combo1_Click();
             w->txtMt->setText("4.5");
             w->txtMs->setText("1");
             w->txtMg->setText("5");
             for (int c = 1; c <= 5; ++c)
                 ASSERT_TRUE(w->SS1->enterText(c, 1, std::vector<const char*>{"K1", "基準点１", "1000", "-2000.5", "100"}[c - 1]));
             OpenWindow open{[&](Field f) { return cell(w, w->SS1, f == Field::Number ? 3 : 1, 1); },
                             [&] { w->cmdWrite_Click(); }};
             body(open);
             dialogs->expectMessage(Answer::Yes, "厳密網データ作成");
             w->unload();
             delete w.data();
         }},
        {"Instheight 観測データ作成", instheight::kDataFile, "  10.500,",
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             auto frame = std::make_unique<instheight::MDIInstheight>();
             frame->showFrame();
             frame->frmInstheight()->cmdDataSinki_Click();
             auto* w = frame->childWindow<instheight::frmInstheightData>();
             ASSERT_NE(w, nullptr);
             w->txtRosenMei->setText("幹線");
             w->txtBpTen->setText("BM1");
             w->txtBpH->setText("10");
             w->txtEpTen->setText("BM2");
             w->txtEpH->setText("11.003");
             emit w->txtEpH->returnPressed();
             auto row = [w](const char* station, const char* bs, const char* fs) {
                 w->txtSTA->setText(ui::qs(station));
                 w->txtBs->setText(ui::qs(bs));
                 w->txtFs->setText(ui::qs(fs));
                 w->txtBikou->setText("");
                 emit w->txtBikou->returnPressed();
             };
             row("BM1", "1.5", "");
             row("BM2", "", "0.497");
             OpenWindow open{[&](Field f) {
                                 return f == Field::Number ? box(w->txtEpH, "往路到着の標高")
                                                           : box(w->txtBpTen, "往路出発の点名");
                             },
                             [&] { w->cmdWrite_Click(); }};
             body(open);
             // A refused value is typed again before the window closes.
             w->txtEpH->setText("11.003");
             w->txtBpTen->setText("BM1");
             dialogs->expectMessage(Answer::Yes, "観測データ作成");
             w->cmdEnd_Click();
         }},
        {"Earthvolume 土量データ作成", earthvolume::kDataFile, "10.50",
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             auto frame = std::make_unique<earthvolume::MDIEarthvolume>();
             frame->showFrame();
             ScopedModals modals;
             modals.expect<earthvolume::frmEarthvolumeData>([&](earthvolume::frmEarthvolumeData& f) {
                 f.txtSTA->setText("NO.0");
                 f.txtTD->setText("0");
                 f.Option1->click();
                 const int item = f.Combo1->findText("C  機械掘削");
                 ASSERT_GE(item, 0);
                 f.Combo1->setCurrentIndex(item);
                 emit f.Combo1->activated(item);
                 f.txt_A->setText("3");
                 OpenWindow open{[&](Field k) { return k == Field::Number ? box(f.txt_A, "断面積") : box(f.txtSTA, "測点"); },
                                 [&] { f.cmdWrite->click(); }};
                 body(open);
                 f.txt_A->setText("3");
                 f.txtSTA->setText("NO.0");
                 dialogs->expectMessage(Answer::Yes, "土量データ作成", "土量データ作成 を終了しますか ？");
                 f.cmdEnd->click();
             });
             frame->panel()->cmdData->click();
             EXPECT_EQ(modals.pending(), 0u);
         }},
        {"Uniflowcalc 河川横断データ作成", river::kSectionResultFile, ",      10.5",
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             auto frame = std::make_unique<uniflowcalc::MDIUniflowcalc>();
             frame->showFrame();
             ScopedModals modals;
             modals.expect<hydraulics::forms::frmUniflowcalcData>([&](hydraulics::forms::frmUniflowcalcData& g) {
                 g.txtKasenMei->setText("新しい川");
                 g.txtSTA->setText("No.0");
                 g.txt_TD->setText("0");
                 const char* points[][2] = {{"0", "5"}, {"4", "1.5"}, {"10", "5"}};
                 for (int r = 1; r <= 3; ++r) {
                     g.SS1->SetText(1, r, points[r - 1][0]);
                     g.SS1->SetText(2, r, points[r - 1][1]);
                 }
                 OpenWindow open{[&](Field k) { return k == Field::Number ? cell(&g, g.SS1, 2, 2) : box(g.txtSTA, "測点"); },
                                 [&] { g.cmdWrite->click(); }};
                 body(open);
                 dialogs->expectMessage(Answer::Yes, "河川横断データ作成", HasSubstr("河川横断データ作成 を終了しますか"));
                 g.cmdEnd->click();
             });
             frame->panel()->cmdData->click();
             EXPECT_EQ(modals.pending(), 0u);
         }},
        {"Polywalk 既知点データ作成", control::kKnownPointEntryFile, ",       10.500,",
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             onPolywalkKnownPointEntry([&](control::forms::frmT_Kititen&, control::forms::frmT_KititenDataIn& w) {
                 for (int c = 1; c <= 4; ++c)
                     ASSERT_TRUE(w.SS1->enterText(c, 1, std::vector<const char*>{"K1", "1000", "2000", "50"}[c - 1]));
                 OpenWindow open{[&](Field f) { return cell(&w, w.SS1, f == Field::Number ? 2 : 1, 1); },
                                 [&] { w.cmdWrite->click(); }, {},
                                 [&] { dialogs->expectMessage(Answer::OK, "既知点データ作成", "1点 書き込まれました。"); }};
                 body(open);
                 if (keyboard::hasFocus(w.SS1))
                     keyboard::press(Qt::Key_Escape);
                 w.unload();
             });
         }},
        {"Polywalk 観測データ作成", control::kObservationDataFile, "    1.60,      10.5,",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             const auto frame = polywalkFrame();
             frame->panel()->cmdKansoku->click();
             control::forms::frmT_Data* menu = frame->panel()->observationMenu();
             ASSERT_NE(menu, nullptr);
             ScopedModals modals;
             modals.expect<control::forms::frmT_KansokuData>([&](control::forms::frmT_KansokuData& w) {
                 const char* shots[][7] = {{"A1", "1.45", "B1", "35.3020", "1.0000", "1.60", "100.123"},
                                           {"", "", "B2", "40.0000", "1.0000", "1.60", "90"}};
                 for (int r = 1; r <= 2; ++r)
                     for (int c = 1; c <= 7; ++c)
                         ASSERT_TRUE(w.SS1->enterText(c, r, shots[r - 1][c - 1]));
                 OpenWindow open{[&](Field f) { return cell(&w, w.SS1, f == Field::Number ? 7 : 3, 2); },
                                 [&] { w.cmdWrite->click(); }};
                 body(open);
                 if (keyboard::hasFocus(w.SS1))
                     keyboard::press(Qt::Key_Escape);
                 w.cmdEnd->click();
             });
             menu->cmdDataFileIn->click();
             EXPECT_EQ(modals.pending(), 0u);
         }},
        {"Latlonplane BL←→XY 変換 データ作成 ＸＹ→ＢＬ", geodesy::coord_entry::kLatlonplaneFile, "10.5000",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             pointGridWindow<geodesy::forms::frmLatlonplane_Data>(
                 {{"P1", "-1000.5", "2000.25"}}, 2,
                 [](geodesy::forms::frmLatlonplane_Data& w) { w.SSTab->setCurrentIndex(1); }, body,
                 [](geodesy::forms::frmLatlonplane_Data& w) { return w.SS2; });
         }},
        {"Latlonplane BL←→XY 変換 データ作成 ＢＬ→ＸＹ", geodesy::coord_entry::kLatlonplaneFile, "10.500000000",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             pointGridWindow<geodesy::forms::frmLatlonplane_Data>({{"P1", "35.04231846", "139.5"}}, 3, {}, body);
         }},
        {"Zoneswitch 座標系座標変換 データ作成", "Zoneswitch.dat", "10.500",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             pointGridWindow<geodesy::forms::frmZoneswitch_Data>(
                 {{"P1", "-123.456", "456.789"}}, 3,
                 [](geodesy::forms::frmZoneswitch_Data& w) {
                     w.Combo2->setCurrentIndex(9);
                     emit w.Combo2->activated(9);
                 },
                 body);
         }},
        {"Ｓ・Ｔ 計算 データ作成", "ST_Data.dat", "         10.500,",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             pointGridWindow<geodesy::forms::frmST_Data>({{"A", "100", "200"}, {"B", "150.5", "250.25"}}, 2, {}, body);
         }},
        {"オープントラバース データ作成", "FreewalkData.dat", "         10.500,",
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             QPointer<control::forms::frmFreewalk_Data> w = new control::forms::frmFreewalk_Data();
             w->setDeleteOnUnload(false);
             w->showModeless();
             w->txtName0->setText("K1");
             w->txtX0->setText("100");
             w->txtY0->setText("200");
             w->txtName1->setText("K2");
             w->txtX1->setText("150.5");
             w->txtY1->setText("250.25");
             w->SS1_GotFocus();
             const char* stations[][3] = {{nullptr, "123.4530", "45.678"}, {"P1", nullptr, nullptr}};
             for (int r = 0; r < 2; ++r)
                 for (int c = 0; c < 3; ++c)
                     if (stations[r][c]) {
                         ASSERT_TRUE(w->SS1->enterText(c + 1, r + 1, stations[r][c]));
                     }
             OpenWindow open{[&](Field k) { return k == Field::Number ? box(w->txtX1, "出発点のＸ") : box(w->txtName1, "出発点の測点名"); },
                             [&] { w->cmdWrite->click(); }};
             body(open);
             if (w->runningNumber() > 1)
                 dialogs->expectMessage(Answer::Yes, "オープントラバース データ作成", "オープントラバースデータ作成 を終了しますか ？");
             w->txtX1->setText("150.5");
             w->txtName1->setText("K2");
             w->cmdEnd->click();
             delete w.data();
         }},
        {"高低計算データ作成", control::kVerticalDataFile, ",    10.500,",
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             QPointer<control::forms::frmVertical_Data> w = new control::forms::frmVertical_Data();
             w->setDeleteOnUnload(false);
             w->showModeless();
             w->txtRosenMei->setText("路線Ａ");
             w->txtBpTen->setText("A");
             w->txtBpH->setText("10");
             w->txtEpTen->setText("B");
             w->txtEpH->setText("12.5");
             const char* stations[][5] = {{"A", "1.0000", "100", "1.5", "1.6"}, {"B", "", "", "", ""}};
             for (int r = 0; r < 2; ++r)
                 for (int c = 0; c < 5; ++c)
                     w->SS1->SetText(c + 1, r + 1, stations[r][c]);
             OpenWindow open{[&](Field k) { return k == Field::Number ? box(w->txtEpH, "到着点の標高") : box(w->txtBpTen, "出発点"); },
                             [&] { w->cmdWrite->click(); }};
             body(open);
             if (w->LineNo > 1)
                 dialogs->expectMessage(Answer::Yes, "高低計算データ作成", "高低計算データ作成 を終了しますか ？");
             w->txtEpH->setText("12.5");
             w->txtBpTen->setText("A");
             w->cmdEnd_Click();
             delete w.data();
         }},
        {"セミ・ダイナミック補正 データ作成 ＸＹ座標", geodesy::coord_entry::kCrustdriftFile, "10.5000",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             pointGridWindow<geodesy::forms::frmCrustdrift_Data>(
                 {{"P1", "-1000.5", "2000.25", "12.3"}}, 2,
                 [](geodesy::forms::frmCrustdrift_Data& w) { w.Option2->click(); }, body,
                 [](geodesy::forms::frmCrustdrift_Data& w) { return w.SS2; });
         }},
        {"成果改正座標変換 データ作成 経緯度の標高", geodesy::coord_entry::kPatchFile, "10.500",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             pointGridWindow<geodesy::forms::frmPatch_Data>({{"P1", "35.04231846", "139.3", "12.3"}}, 4, {}, body);
         }},
        // Ranges of point numbers: a decimal is no point number, refused like the others.
        {"標高点データ選択", contour::kSpotHeightRangeFile, nullptr,
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             QPointer<contour::forms::frmHyoukouDataIn> w = new contour::forms::frmHyoukouDataIn();
             w->setDeleteOnUnload(false);
             w->showModeless();
             ASSERT_TRUE(w->SS1->enterText(1, 1, "1"));
             ASSERT_TRUE(w->SS1->enterText(2, 1, "5"));
             OpenWindow open{[&](Field k) {
                                 return k == Field::Number ? cell(w, w->SS1, 2, 1) : noField();
                             },
                             [&] { w->cmdWrite->click(); }};
             body(open);
             if (w && keyboard::hasFocus(w->SS1))
                 keyboard::press(Qt::Key_Escape);
             if (w && w->isLoaded())
                 w->unload();
             delete w.data();
         }},
        {"基線ベクトル各成分変換 データ作成", "VectorData.dat", "10.50000000",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             QPointer<zorvatrine::geodesy::frmVectorData> w = new zorvatrine::geodesy::frmVectorData();
             w->setDeleteOnUnload(false);
             w->showModeless();
             w->txtName->setText("K1");
             w->txtB->setText("35.0423");
             w->txtL->setText("139.5");
             for (int c = 1; c <= 5; ++c)
                 ASSERT_TRUE(w->SS1->enterText(c, 1, std::vector<const char*>{"A", "B", "0.012", "-0.005", "0.003"}[c - 1]));
             OpenWindow open{[&](Field k) { return k == Field::Number ? box(w->txtB, "緯度（Ｂ）") : box(w->txtName, "既知点名"); },
                             [&] { w->cmdWrite->click(); }};
             body(open);
             if (w && w->isLoaded())
                 w->unload();
             delete w.data();
         }},
        {"BL←→UTM変換 データ作成 BL→UTM", "BL_UTM.dat", "10.50000000",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             pointGridWindow<zorvatrine::geodesy::frmBL_UTM_Data>(
                 {{"P1", "35.0423", "139.5"}}, 2, [](zorvatrine::geodesy::frmBL_UTM_Data& w) { w.txtZone->setText("54"); },
                 body);
         }},
        {"Ｓ・A 計算 データ作成", "SA_Data.dat", "10.50000000",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             pointGridWindow<zorvatrine::geodesy::frmSA_Data>({{"A", "35.0423", "139.5"}, {"B", "35.05", "139.51"}}, 3, {},
                                                             body);
         }},
        {"ヘロン面積計算データ作成", "HeronData.dat", "10.500",
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             QPointer<zorvatrine::plane::frmHeron_Data> w = new zorvatrine::plane::frmHeron_Data();
             w->setDeleteOnUnload(false);
             w->showModeless();
             w->txtGurup->setText("G1");
             for (int c = 1; c <= 4; ++c)
                 ASSERT_TRUE(w->SS1->enterText(c, 1, std::vector<const char*>{"1", "3", "4", "5"}[c - 1]));
             OpenWindow open{[&](Field k) { return k == Field::Number ? cell(w, w->SS1, 2, 1) : box(w->txtGurup, "グループ名"); },
                             [&] { w->cmdWrite->click(); }};
             body(open);
             if (keyboard::hasFocus(w->SS1))
                 keyboard::press(Qt::Key_Escape);
             w->txtGurup->setText("");
             dialogs->expectMessage(Answer::Yes, "ヘロンデータ作成", "ヘロンデータ作成 を終了しますか ？");
             w->unload();
             delete w.data();
         }},
        // The water levels of the sections, over the results and the marker table the
        // river program left.
        {"Sectprops 河川断面特性データ作成", "SectpropsData.dat", "     2,           ,    10.500,",
         [](const std::filesystem::path& site, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             text::atomicWriteLines(site / river::kSectionResultFile,
                                    {"一級河川", "No.1,0,13,13,0,2026.04.01", "63, 0, 13", " 2, 0, 10.23", " 2, 10, 10.23",
                                     "63, 10, 13", "99,          ,", ",,,,,,,,,** END **"});
             river::MarkerCells marker{"No.1", {}, ""};
             marker.numbers[8] = "12.5";
             river::writeMarkerTable(site, "入力試験", "一級河川", {marker});
             text::atomicWriteLines(site / "K_RosenMei.sav", {"\"一級河川\""});
             auto frame = std::make_unique<sectprops::MDISectprops>();
             frame->showFrame();
             frame->panel()->cmdData->click();
             sectprops::frmSectpropsData* d = frame->panel()->dataWindow();
             ASSERT_NE(d, nullptr);
             OpenWindow open{[&](Field k) { return k == Field::Number ? box(d->txtPitch, "作成水位のピッチ") : box(d->txtSagyou, "作業名"); },
                             [&] { d->cmdWrite->click(); }};
             body(open);
         }},
        {"Bedexchange 構造物データ作成 橋梁", river::kRiverStructureFile, ",  12.000,  10.500,   1.200,",
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             QPointer<bedexchange::frmJ_KouzoubutuData> w = new bedexchange::frmJ_KouzoubutuData();
             w->setDeleteOnUnload(false);
             w->showModeless();
             w->txtKasenMei->setText("一級河川");
             const auto& bridge = w->tabs[0];
             bridge.Namae->setText("第一橋");
             for (QLineEdit* marker : {bridge.Lkyorihyo, bridge.Rkyorihyo})
                 marker->setText("No.1");
             for (QLineEdit* distance : {bridge.Lkyori, bridge.Rkyori})
                 distance->setText("5");
             w->txt1_LH->setText("12");
             w->txt1_RH->setText("12.5");
             w->txt1_PW->setText("1.2");
             w->txt1_PN->setText("2");
             OpenWindow open{[&](Field k) { return k == Field::Number ? box(w->txt1_RH, "右岸敷高") : box(bridge.Lkyorihyo, "左岸距離標"); },
                             [&] { w->cmdWrite->click(); }};
             body(open);
             dialogs->expectMessage(Answer::Yes, "河川構造物データの作成", "河川構造物データの作成 を終了しますか ？");
             w->txt1_RH->setText("12.5");
             bridge.Lkyorihyo->setText("No.1");
             w->unload();
             delete w.data();
         }},
        // The levels of the reservoir from the start level down to the end level, over the
        // sections the river program left.
        {"Reservoirvol 貯水容量データ作成", hydraulics::bas_ReservoirvolData::kLevelDataFile, "     1,    10.500,",
         [](const std::filesystem::path& site, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             std::vector<std::string> sections = {"ダム湖"};
             for (const auto& [name, td, bed] : {std::tuple{"No.1", "0", "10.3"}, std::tuple{"No.2", "100", "12"}})
                 sections.insert(sections.end(), {std::string(name) + "," + td + ",13.2,13.2,0,2026.04.01", "63, 0, 13.2",
                                                  std::string(" 2, 0, ") + bed, std::string(" 2, 10, ") + bed,
                                                  "63, 10, 13.2", "99,          ,"});
             sections.push_back(",,,,,,,,,** END **");
             text::atomicWriteLines(site / river::kSectionResultFile, sections);
             auto frame = std::make_unique<reservoirvol::MDIReservoirvol>();
             frame->showFrame();
             frame->panel()->cmdData->click();
             reservoirvol::frmReservoirvolData* d = frame->panel()->dataWindow();
             ASSERT_NE(d, nullptr);
             d->txtBP->setText("14");
             d->txtEP->setText("0.5");
             d->txtPitch->setText("1");
             OpenWindow open = oneBox(Field::Number, d->txtBP, "計算開始水位", [&] { d->cmdWrite->click(); }, {}, [&] {
                 dialogs->expectMessage(Answer::OK, hydraulics::bas_ReservoirvolData::kTitle, "**  作成 終了  **");
             });
             body(open);
         }},
        // The point file's entry, typed as the point-file program is typed: Enter from field
        // to field, and Enter in the code field registers the point.
        {"Pointregistry 座標ファイル登録", site::TrvFileName, "X=10.500",
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             auto frame = std::make_unique<pointregistry::MDI_Pointregistry>();
             frame->showFrame();
             pointregistry::frmTrv_In* w = frame->entryWindow();
             ASSERT_NE(w, nullptr);
             ASSERT_EQ(w->txtNo->text().toStdString(), "1");
             keyboard::clickInto(w->txtNo);
             keyboard::pressEnter();
             for (const auto& [field, typed] : {std::pair{w->txtName, "K1"}, {w->txtX, "100"}, {w->txtY, "200"},
                                                {w->txtH, "3"}, {w->txtCode, "1"}}) {
                 ASSERT_TRUE(keyboard::hasFocus(field));
                 keyboard::retypeInto(field, typed);
                 if (field != w->txtCode)
                     keyboard::pressEnter();
             }
             OpenWindow open{[&](Field k) { return k == Field::Number ? box(w->txtX, "Ｘ") : box(w->txtName, "点名"); },
                             [&] { enterAlongTheChain(w->txtCode); },
                             [] {
                                 const site::TrvRecord r = site::TrvFile::openCurrent(false).read(1);
                                 char x[32];
                                 std::snprintf(x, sizeof x, "X=%.3f", r.X);
                                 return text::trimmed(r.Name) + " " + x;
                             }};
             body(open);
             // A refused value is typed again before the program ends.
             w->txtX->setText("100");
             w->txtName->setText("K1");
         },
         "𠮷田測点"},
        // A point on a line through two picked points, at the distance typed; 登録 stores it
        // at the number and under the name typed.
        {"Prepcalc 直線の線上点 登録", site::TrvFileName, nullptr,
         [](const std::filesystem::path&, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             putSitePoints({{1, "A", 0, 0}, {2, "B", 0, 100}});
             auto frame = std::make_unique<prepcalc::MDIPrepcalc>();
             frame->showFrame();
             prepcalc::frmZ_PrepcalcMenu* menu = frame->menu();
             ASSERT_NE(menu, nullptr);
             menu->List1->setCurrentRow(13 - 1);
             menu->List1_Click();
             menu->pointList()->cmdList_Click();
             auto* w = dynamic_cast<prepcalc::CalcForm*>(menu->calcWindow());
             ASSERT_NE(w, nullptr);
             for (int32_t point : {1, 2}) {
                 keyboard::clickOn(menu->pointList());
                 menu->pointList()->HandPick(point);
             }
             auto* distance = w->findChild<QLineEdit*>("txtS");
             auto* number = w->findChild<QLineEdit*>("txtPNo");
             auto* name = w->findChild<QLineEdit*>("txtPName");
             ASSERT_TRUE(distance && number && name);
             ASSERT_TRUE(keyboard::hasFocus(distance));
             keyboard::enterInto(distance, "5");
             ASSERT_EQ(w->findChild<QLineEdit*>("txtPY")->text().trimmed().toStdString(), "5.000");
             keyboard::clickInto(number);
             keyboard::retypeInto(number, "3");
             keyboard::clickInto(name);
             keyboard::retypeInto(name, "P3");
             OpenWindow open{[&](Field k) { return k == Field::Number ? box(number, "登録No") : box(name, "点名"); },
                             [&] { w->cmdToroku->click(); }};
             body(open);
             number->setText("3");
             name->setText("P3");
         },
         "𠮷田測点"},
        // The cross-sections every pitch out to the half width, over the spot heights and the
        // centreline the earlier steps left; typed along the dialog's Enter chain to 作成開始.
        {"Spotprofile 標高点 → 縦・横断データ作成", "RoadsectionKekka.sav", "    -10.50,",
         [](const std::filesystem::path& site, ScopedDialogs&, const std::function<void(OpenWindow&)>& body) {
             {
                 // Spot heights every 10 m on a plane around the centreline, none on it.
                 auto file = site::TrvFile::openCurrent();
                 int32_t n = 0;
                 for (int x = -25; x <= 35; x += 10)
                     for (int y = -35; y <= 35; y += 10) {
                         ++n;
                         file.write(n, {n, "S" + std::to_string(n), double(x), double(y), 100 + 0.01 * x + 0.02 * y, 1});
                     }
                 file.setLastNo(n);
                 file.flush();
                 contour::writeSpotHeightRanges(site, "入力試験", {{"1", std::to_string(n)}});
             }
             route::AxialineRecord bp, ep;
             bp.Code = 5;
             bp.STA = "BP";
             ep.Code = 9;
             ep.STA = "EP";
             ep.TD = ep.Dist = ep.X = 10;
             route::writeAxialineRecords(site, {bp, ep});
             auto frame = std::make_unique<spotprofile::MDISpotprofile>();
             frame->showFrame();
             ASSERT_NE(frame->menu(), nullptr);
             frame->menu()->cmdContour->click();
             spotprofile::frmRD_Pran* d = frame->menu()->creation();
             ASSERT_NE(d, nullptr);
             keyboard::clickInto(d->txtHaba);
             keyboard::enterInto(d->txtHaba, "21");
             ASSERT_TRUE(keyboard::hasFocus(d->txtPitchi));
             keyboard::retypeInto(d->txtPitchi, "5");
             OpenWindow open =
                 oneBox(Field::Number, d->txtPitchi, "計算ピッチ", [&] { enterAlongTheChain(d->cmdKeisan); });
             body(open);
             d->txtPitchi->setText("5");
         }},
        // The result numeric data of a simple and of a rigorous network, the business name
        // their only typed field: a data file of a sound entry is made first, which a
        // refusal leaves as it was.
        {"Quicknet 成果数値データ作成", control::bas_Trv_成果数値::kControlPointNumericFile, nullptr,
         [](const std::filesystem::path& site, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             onQuicknetNumericData(site, dialogs, [&](control::forms::frmTrv_成果数値& w) { numericDataEntry(w, dialogs, body); });
         }},
        {"Rigornet 成果数値データ作成", control::bas_Trv_成果数値::kControlPointNumericFile, nullptr,
         [](const std::filesystem::path&, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             onRigornetNumericData(dialogs, [&](control::forms::frmTrv_成果数値& w) { numericDataEntry(w, dialogs, body); });
         }},
        // The levelling numeric data: the year of the mean results a whole year, which
        // refuses a decimal.
        {"Heightnet 水準成果数値データ作成", control::bas_Level_成果数値::kLevelNumericFile, nullptr,
         [](const std::filesystem::path& site, ScopedDialogs& dialogs, const std::function<void(OpenWindow&)>& body) {
             onHeightnetNumericData(site, dialogs, [&](control::forms::frmTrv_成果数値& w) {
                 w.txtNen->setText("2024");
                 dialogs->expectMessage(Answer::OK, "成果数値ﾃﾞｰﾀﾌｧｲﾙ作成", "**  作成 終了  **");
                 w.cmdSakusei->click();
                 dialogs->verifyAllUsed();
                 OpenWindow open{[&](Field k) { return k == Field::Number ? box(w.txtNen, "作成年度") : box(w.txtTitol, "業務名"); },
                                 [&] { w.cmdSakusei->click(); }};
                 body(open);
             });
         }},
    };
        for (auto more : {replottingRows, cpsuiteRows, digitizerRows, controlPointRows})
            for (Row& row : more())
                all.push_back(std::move(row));
        return all;
    }();
    return table;
}

// The window a field is a box of: the outermost form holding it (a tool window a form owns
// is its child, and its boxes are checked with it).
QWidget* windowOf(QWidget* field)
{
    QWidget* window = nullptr;
    for (QWidget* w = field; w; w = w->parentWidget())
        if (qobject_cast<ui::Form*>(w))
            window = w;
    return window;
}

// The names of boxes, as the window names its controls (an editable list's box by its list).
std::string boxNames(const std::vector<QLineEdit*>& boxes)
{
    std::string out;
    for (const QLineEdit* b : boxes) {
        const QWidget* named = b->objectName().isEmpty() && b->parentWidget() ? b->parentWidget() : b;
        out += " " + named->objectName().toStdString();
    }
    return out;
}

struct Typed {
    const char* text;
    Field field;
    bool stored;  // full-width digits: stored as their ASCII reading; else refused
};

TEST(EntryWindowsTable, ATypedValueIsStoredAsItsAsciiReadingOrRefusedNamingTheField)
{
    const Typed typed[] = {
        {"12,5", Field::Number, false},
        {"１０．５", Field::Number, true},
        {"1e3", Field::Number, false},
        {"𠮷", Field::Text, false},
    };
    for (const Row& row : rows()) {
        bool boxesChecked = false;
        for (const Typed& t : typed) {
            SCOPED_TRACE(std::string(row.window) + ": " + t.text);
            TempFolder temp;
            startOn(temp.path(), "入力試験");
            const std::filesystem::path file = installedSiteFolder(temp.path()) / (row.file ? row.file : "");
            ScopedDialogs dialogs;
            row.open(installedSiteFolder(temp.path()), dialogs, [&](OpenWindow& w) {
                const auto state = [&] { return row.file ? fileState(file) : w.shown(); };
                const auto [widget, name] = w.focus(t.field);
                if (!widget)
                    return;  // the window has no field of this kind
                // Every box the surveyor can type into follows the rule, or is declared free.
                if (!boxesChecked) {
                    boxesChecked = true;
                    const std::vector<QLineEdit*> unmarked = ui::unmarkedEntries(windowOf(widget));
                    EXPECT_TRUE(unmarked.empty()) << "boxes no rule holds:" << boxNames(unmarked);
                }
                const std::string before = state();
                keyboard::typeInto(widget, t.field == Field::Text && row.text ? row.text : t.text);
                if (t.stored && row.stored) {
                    if (w.confirmed)
                        w.confirmed();
                    w.write();
                    // A binary file is read back as the row shows it.
                    EXPECT_THAT(w.shown ? w.shown() : text::fromCp932(fileBytes(file)), HasSubstr(row.stored));
                } else {
                    dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(name));
                    w.write();
                    EXPECT_EQ(state(), before);
                    EXPECT_TRUE(keyboard::hasFocus(widget));
                    dialogs->verifyAllUsed();
                }
            });
            site::resetState();
        }
    }
}


// A name the file keeps in 10 columns: the box takes no more than 10 characters, and the
// file holds exactly what it shows; a full-width name wider than the 10 columns is refused
// naming the box, rather than stored cut to what the surveyor never saw.
TEST(EntryWindowsTable, OpenTraverseNamesAreHeldToTheTenColumnsOfTheFile)
{
    TempFolder temp;
    startOn(temp.path(), "入力試験");
    const std::filesystem::path file = installedSiteFolder(temp.path()) / "FreewalkData.dat";
    ScopedDialogs dialogs;
    QPointer<control::forms::frmFreewalk_Data> w = new control::forms::frmFreewalk_Data();
    w->setDeleteOnUnload(false);
    w->showModeless();
    // A backsight picked from the point file, whose name is wider: the box shows it cut as
    // the file keeps it.
    putSitePoints({{1, "境界点１２３４", 100, 200}});
    w->cmdTrvLis->click();
    ::zv::forms::frmT_TrvLis* picker = ::zv::forms::frmT_TrvLis::current();
    ASSERT_NE(picker, nullptr);
    picker->List1->setCurrentRow(0);
    picker->List1_Click();
    EXPECT_EQ(w->txtName0->text().toStdString(), "境界点１２");
    picker->cmdEnd_Click();
    w->txtX1->setText("150.5");
    w->txtY1->setText("250.25");
    keyboard::clickInto(w->txtName1);
    keyboard::typeInto(w->txtName1, "出発点ＡＢＣＤＥ");
    dialogs->expectMessage(Answer::OK, "入力エラー",
                           AllOf(HasSubstr("「出発点の測点名」の 「出発点ＡＢＣＤＥ」 は長すぎて"),
                                 HasSubstr("半角 10 文字（全角 5 文字）以内")));
    w->cmdWrite->click();
    dialogs->verifyAllUsed();
    EXPECT_TRUE(keyboard::hasFocus(w->txtName1));
    EXPECT_FALSE(std::filesystem::exists(file));

    keyboard::retypeInto(w->txtName1, "STARTPOINT12");
    EXPECT_EQ(w->txtName1->text().toStdString(), "STARTPOINT");
    w->SS1_GotFocus();
    ASSERT_TRUE(w->SS1->enterText(2, 1, "123.4530"));
    ASSERT_TRUE(w->SS1->enterText(3, 1, "45.678"));
    ASSERT_TRUE(w->SS1->enterText(1, 2, "P1"));
    w->cmdWrite->click();
    const std::vector<std::string> lines = text::readLines(file);
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[4], "    2, 境界点１２,        100.000,        200.000,");
    EXPECT_EQ(lines[5], "    3, STARTPOINT,        150.500,        250.250,");
    EXPECT_EQ(lines[7], "    5, STARTPOINT,       123.4530,         45.678,");
    dialogs->expectMessage(Answer::Yes, "オープントラバース データ作成", "オープントラバースデータ作成 を終了しますか ？");
    w->cmdEnd->click();
    delete w.data();
    site::resetState();
}

// The land category goes into the area records in 15 bytes: the box takes no more than
// 15 characters, and a full-width category wider than 15 bytes is refused naming the box;
// what the parcel file and the area records hold is the category the surveyor saw.
TEST(EntryWindowsTable, ALandCategoryIsHeldToTheFifteenBytesOfTheAreaRecords)
{
    TempFolder temp;
    startOn(temp.path(), "入力試験");
    const std::filesystem::path site = installedSiteFolder(temp.path());
    putSitePoints({{1, "T1", 0, 0}, {2, "T2", 0, 10}, {3, "T3", 10, 0}});
    ScopedDialogs dialogs;
    auto frame = std::make_unique<parcelmaker::MDIKakuti>();
    frame->showFrame();
    ASSERT_NE(frame->parcelMenu(), nullptr);
    frame->parcelMenu()->cmdSinki_Click();
    parcel::forms::frmParcelmakerIn* e = frame->parcelMenu()->entryWindow();
    ASSERT_NE(e, nullptr);
    keyboard::clickInto(e->txtKakutiMei);
    keyboard::enterInto(e->txtKakutiMei, "一番");
    ASSERT_TRUE(keyboard::hasFocus(e->Combo1));
    keyboard::retypeInto(e->Combo1, "公衆用道路予定地等");
    e->Option1->click();
    e->points->cmdList_Click();
    for (int row = 0; row < 3; ++row) {
        e->points->List1->setCurrentRow(row);
        e->points->List1_Click();
    }
    dialogs->expectMessage(Answer::OK, "入力エラー",
                           AllOf(HasSubstr("「地目」の 「公衆用道路予定地等」 は長すぎて"),
                                 HasSubstr("半角 15 文字（全角 7 文字）以内")));
    QTest::mouseClick(e->cmdWrite, Qt::LeftButton);
    dialogs->verifyAllUsed();
    EXPECT_FALSE(std::filesystem::exists(site / "Parcelmaker.dat"));

    keyboard::clickInto(e->Combo1);
    keyboard::retypeInto(e->Combo1, "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(e->Combo1->currentText().toStdString(), "ABCDEFGHIJKLMNO");
    QTest::mouseClick(e->cmdWrite, Qt::LeftButton);
    dialogs->verifyAllUsed();
    EXPECT_THAT(text::readLines(site / "Parcelmaker.dat"), Contains(EndsWith(",1,ABCDEFGHIJKLMNO")));
    site::gs().PageNo = 1;
    parcel::bas_ZArea_Keisan::Calculate(1);
    const std::vector<parcel::AreaRecord> records = parcel::readAreaRecords(site / parcel::AreaRecordFileName);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].category, "ABCDEFGHIJKLMNO");
    e->cmdEnd_Click();
    frame.reset();
    site::resetState();
}

}  // namespace
}  // namespace zv::testing_support
