// The rows of the step table for the control-point programs.
#include "RunOrderSteps.h"

namespace zv::testing_support::run_order {
namespace {

// `text` typed over what the box `member` holds, which has the focus already (an Enter
// chain led there).
template <class W, class B>
Act<W> retyped(B* W::*member, const char* text)
{
    return [member, text](W& w, size_t) {
        ui::testing::keyboard::retypeInto(w.*member, text);
        return true;
    };
}

// The levelling network of putLevelNetwork taken along the levelling program's steps up
// to its accuracy-control tables: the data check, the check route A to B through R1 and
// R2 and its calculation, the adjustment of grade 3, and the era of the tables' dates.
void putLevelAdjusted(const fs::path& site)
{
    putLevelNetwork(site);
    if (control::bas_Level_DataCheck::CheckData(site).outcome != 0)
        ADD_FAILURE() << "the data check of the levelling network found errors";
    auto lines = control::levelCheckHeadLines("順序試験", 1);
    lines.push_back(control::levelCheckHeaderLine(1, 1, 1));
    lines.push_back(control::levelCheckRouteLine(2, "R1"));
    lines.push_back(control::levelCheckRouteLine(3, "R2"));
    lines.push_back(control::levelCheckRouteEndLine(4));
    lines.push_back(control::levelCheckDataEndLine(5));
    putLines(site / control::kLevelCheckDataFile, lines);
    const auto check = heightnet::bas_Level_Tenken::CheckRoutes(site);
    if (check.fault || check.abortFlag != 0 || check.dataError)
        ADD_FAILURE() << "the check calculation of the levelling network stopped";
    namespace L = control::level_adjustment;
    L::Hooks hooks;
    hooks.message = [](const std::string&, const std::string&, L::BoxIcon) {};
    hooks.askContinue = [](const std::string&) { return true; };
    hooks.administrator = [](std::string& organisation, std::string& administrator) {
        organisation = "試験測量株式会社";
        administrator = "PROGRAM 管理者  測量太郎";
        return true;
    };
    hooks.fault = [](const text::RuntimeError& e) { ADD_FAILURE() << "the adjustment failed: " << e.number(); };
    L::Settings settings;
    settings.decimals = 3;
    settings.grade = 3;
    settings.calcDate = 2024.0315;
    settings.workName = "順序試験";
    if (L::AdjustNetwork(site, settings, hooks).stopped)
        ADD_FAILURE() << "the adjustment of the levelling network stopped";
    site::writeEraFile({"令和", 2018});
}

// The accuracy-control tables from the levelling program's step panel; the question to
// replace the tables before is answered to go on, and the end is told in a box.
bool levelAccuracyTables()
{
    heightnet::MDIHeightnet frame;
    frame.showFrame();
    return walked(frame.panel(), answering->shown.size(), {click(&heightnet::frmHeightnet::cmdSeido)}, "**  作成 終了  **");
}

// The same network with its mean-result tables made and its attribute data written as
// listed, from the session's result panel.
void putLevelResultTables(const fs::path& site)
{
    putLevelNetworkAdjusted(site);
    if (!levelMeanResultTables()) {
        ADD_FAILURE() << "the mean-result tables stopped: " << ::testing::PrintToString(answering->shown);
        return;
    }
    auto* tables = heightnetSession->findChild<heightnet::frmLevelHeikinSeika*>();
    ui::testing::ScopedModals modals;
    modals.expect<heightnet::frmLevel_属性Data>([](heightnet::frmLevel_属性Data& w) { w.cmdWrite->click(); });
    tables->cmdZokuseiData->click();
    if (modals.pending() != 0)
        ADD_FAILURE() << "the attribute data window did not open";
}

// The levelling numeric data from the session's result panel: the business name and the
// year typed along the window's Enter chain to its button; the end is told in its box.
bool levelNumericData()
{
    heightnet::frmHeightnet* panel = heightnetSession ? heightnetSession->panel() : nullptr;
    if (panel == nullptr)
        return false;
    const size_t from = answering->shown.size();
    panel->cmdSeika->click();
    auto* tables = heightnetSession->findChild<heightnet::frmLevelHeikinSeika*>();
    if (tables == nullptr || !tables->isLoaded())
        return false;
    tables->cmdSeikaSuuti->click();
    using W = control::forms::frmTrv_成果数値;
    return walked(tables->numericData(), from,
                  {typed(&W::txtTitol, "令和７年度　水準測量"), enter, retyped(&W::txtNen, "2025"), enter,
                   focusOn(&W::cmdSakusei), click(&W::cmdSakusei)},
                  "**  作成 終了  **");
}

// The open traverse of putOpenTraverse computed from the program's step panel.
void putOpenTraverseComputed(const fs::path& site)
{
    putOpenTraverse(site);
    freewalk::MDIFreewalk frame;
    frame.showFrame();
    if (frame.frmFreewalk() == nullptr) {
        ADD_FAILURE() << "no step panel of the open traverse";
        return;
    }
    frame.frmFreewalk()->cmdKeisan->click();
    if (!boxShownSince(0, "**  計算 終了  **"))
        ADD_FAILURE() << "the open traverse stopped: " << ::testing::PrintToString(answering->shown);
}

void traversedWithGeoidModel(const fs::path& site)
{
    traverseBefore(5)(site);
    usePlaneGeoidModel();
}

// The batch window of the session, the SIMA file chosen in its file dialog, then its
// start; the end is told in its box.
bool simxformBatch(const fs::path& site)
{
    simxform::frmSimxformHenkan* main = simxformSession ? simxformSession->mainWindow() : nullptr;
    if (main == nullptr || !main->cmd_Ikkatu->isEnabled())
        return false;
    main->cmd_Ikkatu->click();
    simxform::frmIkkatuHenkan* batch = main->batchWindow();
    if (batch == nullptr)
        return false;
    answering->expectOpenFile((site / "genba.sim").string());
    batch->cmdSansyou->click();
    const size_t from = answering->shown.size();
    batch->cmdKaisi->click();
    return boxShownSince(from, "**  変換 終了  **");
}

// The point file's output list as the point-file program makes it: its list window from
// the toolbar, every kind of point chosen over the numbers the window proposes, then its
// start; the end is told in its box.
bool pointFileList()
{
    // A box as the program starts (its point file cannot be read) stops the surveyor there.
    Started<pointregistry::MDI_Pointregistry> started;
    auto& [from, frame] = started;
    if (boxShownSince(from, ""))
        return false;
    frame.Toolbar3->trigger();
    if (!frame.listOpen() || boxShownSince(from, ""))
        return false;
    pointregistry::frmTrvList* list = frame.listWindow();
    for (QCheckBox* kind : list->chk)
        if (!kind->isChecked())
            kind->click();
    list->cmdKaisi->click();
    return boxShownSince(from, "出力リスト作成終了");
}

// The simple network program started as the surveyor starts it.
struct QuicknetProgram {
    QuicknetProgram() { frame.showFrame(); }
    quicknet::frmQuicknet* panel() const { return frame.panel(); }
    quicknet::MDIQuicknet frame;
};

// The simple network of putSimpleNetwork adjusted from the program's step panel at its
// date, then the attribute data written as listed and the comments of the result tables
// kept as shown, from the result-table menu.
void adjustSimpleNetworkForTables();

void putSimpleNetworkAdjusted(const fs::path& site)
{
    site::writeGeoidPathFile({"/g/1.asc", "/g/2.asc", "/g/3.asc", "2011"});
    putLines(fs::path(site::gs().ProgramFolder) / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
    putSimpleNetwork(site);
    adjustSimpleNetworkForTables();
}

// The simple network of the site adjusted, its attribute data and comments made, as
// putSimpleNetworkAdjusted.
void adjustSimpleNetworkForTables()
{
    QuicknetProgram program;
    if (program.panel() == nullptr) {
        ADD_FAILURE() << "no step panel of the simple network";
        return;
    }
    program.panel()->cmdKeisan->click();
    control::forms::frmKaniKeisan* run = program.panel()->adjustmentWindow();
    if (run == nullptr) {
        ADD_FAILURE() << "no adjustment window: " << ::testing::PrintToString(answering->shown);
        return;
    }
    run->Option4->click();
    // Its questions to go on are answered Yes; a stop is told in a box.
    const size_t told = answering->told.size();
    run->cmdStart->click();
    if (site::gs().AbortFlag != 0 || answering->told.size() != told) {
        ADD_FAILURE() << "the adjustment stopped: " << ::testing::PrintToString(answering->shown);
        return;
    }
    control::forms::frmT_Seika* menu = resultMenuOf(program);
    keepAttributesAndComments(menu);
}

// The network diagram of the traverse's books list, converted at the window's defaults;
// its end is told in its box. A box as the window opens (its points cannot be read)
// stops the surveyor there.
bool traverseNetworkDiagram()
{
    polywalk::MDI_Polywalk frame;
    const size_t from = answering->shown.size();
    polywalk::frmI_KekkaLis* books = clickTraverseBook(frame, 17);
    if (books == nullptr)
        return false;
    control::forms::frmTrvNet_toDXF* diagram = books->networkDiagram();
    using W = control::forms::frmTrvNet_toDXF;
    return walked(diagram, from, {click(&W::cmdStart)}, "「 TrvNet_toDXF.dxf 」 が作成されました。");
}

// The traverse through its calculation panel and its books looked at, the DXF header the
// drawing starts from and the era of the dates its title block prints.
void traversedWithDxfHeader(const fs::path& site)
{
    traverseBefore(5)(site);
    site::writeEraFile({"令和", 2018});
    // The books list opened once, which marks the books read-only.
    polywalk::MDI_Polywalk frame;
    clickTraverseBook(frame, 6);
    fs::copy_file(ZV_DXF_TEMPLATE, fs::path(site::gs().ProgramFolder) / "DXFhed.sav", fs::copy_options::overwrite_existing);
}

// The main program's SIMA export of the point file's points into Trv.sim of the site, the
// file named in its save dialog after the window's instruction; the end is told in its
// box. A box as the window opens (the point file cannot be read) stops the surveyor there.
bool pointsToSima(const fs::path& site)
{
    using W = zorvatrine::exchange::frmTrv_toSima;
    return walkedIn<W>(Opened::byLoad, {savedAs("SIMAデータの書き込み場所とファイル名を指定してください。", site / "Trv.sim"),
                              click(&W::Option1), click(&W::Option4), click(&W::cmdKaisi)},
                             "点書き込まれました。");
}

// The main program's SIMA import of in.sim of the site into the point file from the next
// free number, the file chosen in its open dialog after the window's instruction; the end
// is told in its box. A file the window refuses as it is chosen stops the surveyor there.
bool simaToPoints(const fs::path& site)
{
    using W = zorvatrine::exchange::frmTrv_toSima;
    return walkedIn<W>(Opened::byLoad, {openedAs("SIMAデータの読み込みファイル名を指定してください。", site / "in.sim"),
                              click(&W::Option2), noBox, click(&W::Option4), click(&W::cmdKaisi)},
                             "番まで書き込まれました。");
}

// The main program's CSV import of Trv.csv of the site into the point file, as
// simaToPoints.
bool csvToPoints(const fs::path& site)
{
    using W = zorvatrine::exchange::frmTrv_toCsv;
    return walkedIn<W>(Opened::byLoad, {openedAs("ＣＳＶ形式の読み込みファイル名を指定してください。", site / "Trv.csv"),
                              click(&W::Option5), noBox, click(&W::cmdKaisi)},
                             "点 座標データに変換されました。");
}

// The main program's CSV export of the point file's points, as pointsToSima.
bool pointsToCsv(const fs::path& site)
{
    using W = zorvatrine::exchange::frmTrv_toCsv;
    return walkedIn<W>(Opened::byLoad, {savedAs("ＣＳＶ形式の書き込み場所とファイル名を指定してください。", site / "Trv.csv"),
                              click(&W::Option4), click(&W::cmdKaisi)},
                             "データに変換されました。");
}

// A simple network in plane system 9 adjusted from the program's step panel and its result
// tables made, with the geoid model they load.
void putPlaneNetworkTables(const fs::path& site)
{
    usePlaneGeoidModel();
    putLines(fs::path(site::gs().ProgramFolder) / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
    control::writeNetworkLines(site, control::networkDataLines(planeSimpleNetwork("簡易網試験")));
    adjustSimpleNetworkForTables();
    QuicknetProgram program;
    control::forms::frmT_Seika* menu = resultMenuOf(program);
    const size_t from = answering->shown.size();
    if (menu != nullptr)
        menu->cmdSeika->click();
    if (!boxShownSince(from, "**  成果表作成 終了  **"))
        ADD_FAILURE() << "the result tables stopped: " << ::testing::PrintToString(answering->shown);
}

// The result numeric data from the simple network program's result-table menu: the geoid
// heights and the known points taken, the business name typed and Enter pressed to the
// creation button; the end is told in its box.
bool simpleNumericData()
{
    QuicknetProgram program;
    control::forms::frmT_Seika* menu = resultMenuOf(program);
    if (menu == nullptr)
        return false;
    return numericDataFrom(*menu);
}

// The four-point intersection of the plane-calculation program: the kind chosen in its
// menu, the point list filled, the lines C3-D4 and A1-B2 picked there, the new point's
// name typed, then 登録, which registers the point and adds its entry to the kind's
// report. A box on the way stops the surveyor there.
bool fourPointIntersection()
{
    namespace keyboard = ui::testing::keyboard;
    Started<prepcalc::MDIPrepcalc> started;
    auto& [from, frame] = started;
    prepcalc::frmZ_PrepcalcMenu* menu = frame.menu();
    if (menu == nullptr || boxShownSince(from, ""))
        return false;
    menu->List1->setCurrentRow(6);
    menu->List1_Click();
    if (menu->pointList() == nullptr || boxShownSince(from, ""))
        return false;
    menu->pointList()->cmdList_Click();
    auto* w = dynamic_cast<prepcalc::frmZ_4Ten*>(menu->calcWindow());
    if (w == nullptr || boxShownSince(from, ""))
        return false;
    for (int32_t n : {3, 4, 1, 2}) {
        keyboard::clickOn(menu->pointList());
        menu->pointList()->HandPick(n);
    }
    auto* name = w->findChild<QLineEdit*>("txtPName");
    if (name == nullptr || boxShownSince(from, ""))
        return false;
    keyboard::clickInto(name);
    keyboard::retypeInto(name, "K1");
    w->cmdToroku->click();
    return wentThrough(from) && text::findFile(site::gs().GenbaFolder, "Z_4Ten.txt").has_value();
}

// The rigorous network of putRigorousNetwork adjusted from the program's step panel, then
// its attribute data written as listed and the comments of the result tables kept as
// shown, from the result-table menu.
void putRigorousNetworkAdjusted(const fs::path& site)
{
    putRigorousNetwork(site);
    if (!rigorousAdjustment()) {
        ADD_FAILURE() << "the adjustment stopped: " << ::testing::PrintToString(answering->shown);
        return;
    }
    rigornet::MDIRigornet frame;
    frame.showFrame();
    control::forms::frmT_Seika* menu = resultMenuOf(frame);
    keepAttributesAndComments(menu);
}

}  // namespace

std::vector<Step> controlSteps()
{
    std::vector<Step> rows;
    // The accuracy-control tables read the check results and the adjustment's records.
    rows.push_back({"Heightnet", "精度管理表の作成", putLevelAdjusted, [](const fs::path&) { return levelAccuracyTables(); },
                    control::kLevelHensaFile, "cut in the middle", control::kLevelCheckResultFile});
    // The mean-result tables read the adjustment's results.
    rows.push_back({"Heightnet", "平均成果表の作成", putLevelNetworkAdjusted,
                    [](const fs::path&) { return levelMeanResultTables(); }, control::kLevelResultFile, "cut in the middle",
                    control::kLevelResultFile});
    // The levelling numeric data read the data, the adjustment's results and the
    // attribute data.
    rows.push_back({"Heightnet", "成果数値データ作成", putLevelResultTables, [](const fs::path&) { return levelNumericData(); },
                    control::kLevelResultFile, "cut in the middle", control::kLevelAttributeFile});
    // The registration of the open traverse's points from its step panel: it adds them to
    // the point file, in the room the file holds.
    {
        Step s{"Freewalk", "座標ファイルへ登録", putOpenTraverseComputed,
               [](const fs::path&) {
                   freewalk::MDIFreewalk frame;
                   frame.showFrame();
                   if (frame.frmFreewalk() == nullptr || frame.frmFreewalk()->extraButtons.empty())
                       return false;
                   return registerRoutePoints([&] {
                       frame.frmFreewalk()->extraButtons.front()->click();
                       return frame.childWindow<control::forms::frmKani_toTrv>();
                   });
               },
               control::kRouteCoordinateFile, "cut in the middle", control::kOpenTraverseKnownFile};
        s.addsToInput = true;
        s.needsNoRoom = true;
        rows.push_back(s);
    }
    // The traverse program's result tables and registration, after its calculation panel.
    {
        Step s{"Polywalk", "成果表の作成", traversedWithGeoidModel,
               [](const fs::path&) {
                   polywalk::MDI_Polywalk frame;
                   frame.showFrame();
                   return walked(frame.panel(), answering->shown.size(), {click(&polywalk::frmPolywalk::cmdSeika)},
                                 "**  作成 終了  **");
               },
               control::kRouteCoordinateFile, "cut in the middle", control::kRouteCoordinateFile};
        rows.push_back(s);
    }
    {
        Step s{"Polywalk", "網図 ＤＸＦ 変換", traversedWithDxfHeader, [](const fs::path&) { return traverseNetworkDiagram(); },
               control::kReducedObservationFile, "cut one byte short", control::kKnownPointDataFile};
        // The window stores its scale and its items' settings as the conversion starts.
        s.windowSettings = {"ScaleSettei.sav",    "Trv_WakuSettei.sav",    "Trv_MeshSettei.sav",
                            "Trv_MarkSettei.sav", "Trv_SokutenSettei.sav", "Trv_KessenSettei.sav"};
        rows.push_back(s);
    }
    {
        Step s{"Polywalk", "座標ファイルへ登録", traverseBefore(5),
               [](const fs::path&) {
                   polywalk::MDI_Polywalk frame;
                   frame.showFrame();
                   if (frame.panel() == nullptr)
                       return false;
                   return registerRoutePoints([&]() -> control::forms::frmKani_toTrv* {
                       frame.panel()->cmdZahyou->click();
                       for (ui::Form* f : frame.childForms())
                           if (auto* w = dynamic_cast<control::forms::frmKani_toTrv*>(f); w && f->isLoaded())
                               return w;
                       return nullptr;
                   });
               },
               control::kRouteCoordinateFile, "cut in the middle", control::kRouteCoordinateFile};
        s.addsToInput = true;
        s.needsNoRoom = true;
        rows.push_back(s);
    }
    // The simple network program's result tables and registration, after its adjustment.
    rows.push_back({"Quicknet", "成果表の作成", putSimpleNetworkAdjusted,
                    [](const fs::path&) {
                        QuicknetProgram program;
                        control::forms::frmT_Seika* menu = resultMenuOf(program);
                        return walked(menu, answering->shown.size(), {click(&control::forms::frmT_Seika::cmdSeika)},
                                      "**  成果表作成 終了  **");
                    },
                    control::kRouteCoordinateFile, "cut in the middle", control::bas_T_SeikaComment::kCommentFile});
    // The result numeric data read the result formats of the tables and the attribute data.
    rows.push_back({"Quicknet", "成果数値データ作成", putPlaneNetworkTables, [](const fs::path&) { return simpleNumericData(); },
                    "XYmouKizyunFormat.sav", "cut in the middle", control::kAttributeFile});
    {
        Step s{"Quicknet", "座標ファイルへ登録", putSimpleNetworkAdjusted,
               [](const fs::path&) {
                   QuicknetProgram program;
                   if (program.panel() == nullptr)
                       return false;
                   return registerRoutePoints([&]() -> control::forms::frmKani_toTrv* {
                       program.panel()->cmdSeikaToTrv->click();
                       for (ui::Form* f : program.frame.childForms())
                           if (auto* w = dynamic_cast<control::forms::frmKani_toTrv*>(f); w && f->isLoaded())
                               return w;
                       return nullptr;
                   });
               },
               control::kRouteCoordinateFile, "cut in the middle", control::kRouteCoordinateFile};
        s.addsToInput = true;
        s.needsNoRoom = true;
        rows.push_back(s);
    }
    // The rigorous network program's result tables, after its adjustment.
    rows.push_back({"Rigornet", "成果表の作成", putRigorousNetworkAdjusted, [](const fs::path&) { return rigorousResultTables(); },
                    control::kAdjustedPointFile, "cut in the middle", control::bas_T_SeikaComment::kCommentFile});
    // The rigorous network program's registration of the adjusted points, after its
    // adjustment.
    {
        Step s{"Rigornet", "座標ファイルへ登録",
               [](const fs::path& site) {
                   putRigorousNetwork(site);
                   if (!rigorousAdjustment())
                       ADD_FAILURE() << "the adjustment stopped: " << ::testing::PrintToString(answering->shown);
               },
               [](const fs::path&) {
                   rigornet::MDIRigornet frame;
                   frame.showFrame();
                   if (frame.panel() == nullptr)
                       return false;
                   return registerRoutePoints([&]() -> control::forms::RegistrationForm* {
                       frame.panel()->cmdSeikaToTrv->click();
                       return frame.panel()->registrationWindow();
                   });
               },
               control::kAdjustedPointFile, "cut in the middle", control::kAdjustedPointFile};
        s.addsToInput = true;
        s.needsNoRoom = true;
        rows.push_back(s);
    }
    // The batch conversion of a SIMA file with the coefficients of the session's fit: it
    // carries its report on from the page the fit left and rewrites its results whole.
    {
        Step s{"Simxform", "Simaデータ　一括変換", putSimxformFit, simxformBatch, "genba.sim", "NaN for numbers",
               "genba.sim", simxform::ReportFileName};
        s.readBackAsMade = true;
        rows.push_back(s);
    }
    // The point file's output list, started from the toolbar as a new report.
    rows.push_back({"Pointregistry", "座標ファイルリストの作成",
                    [](const fs::path&) {
                        registerKnown({{"T1", 1000, 2000, 12.345}, {"T2", 1100, 2050, 0}, {"T3", 1050, 2100, 8.5}});
                    },
                    [](const fs::path&) { return pointFileList(); }, site::TrvFileName, "empty", site::TrvFileName});
    // The observation record book of the control-point total system's workflow panel, in
    // the order of the handbook; its end is told in its box. Records that are not there
    // give a book without stations: the known-point data are the input to take away.
    rows.push_back({"Cpsuite", "観測記簿の作成", controlSurveyBefore(5),
                    [](const fs::path&) {
                        cpsuite::MDICpsuite frame;
                        frame.showFrame();
                        if (frame.panel() == nullptr)
                            return false;
                        frame.panel()->cmdKibo->click();
                        auto* book = dynamic_cast<cpsuite::frmT_Kibo*>(frame.panel()->stepWindow());
                        if (book == nullptr)
                            return false;
                        book->Option2->click();
                        const size_t from = answering->shown.size();
                        book->cmdKaisi->click();
                        return boxShownSince(from, "**  作成 終了  **");
                    },
                    control::kReducedObservationFile, "cut one byte short", control::kKnownPointDataFile});
    // The control-point total system's simple adjustment, its result tables and the
    // registration of its points, from the workflow panel.
    // The adjustments write the adjusted positions back into the observation records.
    rows.push_back({"Cpsuite", "厳密網平均計算", putRigorousAdjustmentData, [](const fs::path&) { return rigorousRun(); },
                    control::bas_T_GenmituData::kDataFile, "cut in the middle", control::bas_T_GenmituData::kDataFile,
                    control::kReducedObservationFile});
    rows.push_back({"Cpsuite", "簡易網平均計算", putSimpleAdjustmentData, [](const fs::path&) { return simpleRun(); },
                    control::kSimpleNetworkFile, "cut in the middle", control::kSimpleNetworkFile,
                    control::kReducedObservationFile});
    rows.push_back({"Cpsuite", "成果表の作成", putSimpleAdjustedSurvey,
                    [](const fs::path&) {
                        cpsuite::MDICpsuite frame;
                        control::forms::frmT_Seika* menu = cpsuiteResultMenu(frame);
                        return walked(menu, answering->shown.size(), {click(&control::forms::frmT_Seika::cmdSeika)},
                                      "**  成果表作成 終了  **");
                    },
                    control::kRouteCoordinateFile, "cut in the middle", control::bas_T_SeikaComment::kCommentFile});
    {
        Step s{"Cpsuite", "座標ファイルへ登録", putSimpleAdjustedSurvey,
               [](const fs::path&) {
                   cpsuite::MDICpsuite frame;
                   frame.showFrame();
                   if (frame.panel() == nullptr)
                       return false;
                   return registerRoutePoints([&]() -> control::forms::RegistrationForm* {
                       frame.panel()->cmdZahyou->click();
                       return dynamic_cast<control::forms::RegistrationForm*>(frame.panel()->stepWindow());
                   });
               },
               control::kRouteCoordinateFile, "cut in the middle", control::kRouteCoordinateFile};
        s.addsToInput = true;
        s.needsNoRoom = true;
        rows.push_back(s);
    }
    // The plane-calculation program's registration of a computed point with its report
    // entry: the point and its entry go into the site together.
    {
        Step s{"Prepcalc", "４点交点 登録",
               [](const fs::path&) {
                   registerKnown({{"A1", 100, 0, 0}, {"B2", 0, 100, 0}, {"C3", 0, 0, 0}, {"D4", 100, 100, 0}});
               },
               [](const fs::path&) { return fourPointIntersection(); }, site::TrvFileName, "cut in the middle",
               site::TrvFileName};
        s.addsToInput = true;
        s.writtenInPlace = {site::TrvFileName};
        rows.push_back(s);
    }
    // The main program's geodetic conversions of its four-step windows.
    {
        namespace K = zorvatrine::geodesy::bas_BLH_XYZKeisan;
        rows.push_back({"Zorvatrine", "ＢＬＨ ←→ ＸＹＺ変換",
                        [](const fs::path& site) {
                            putLines(site / K::DataFileName,
                                     K::dataLines(0, "変換試験", {{"P1", "北緯", "35.04231846", "東経", "135", "12.5"},
                                                               {"P2", "北緯", "36.1", "東経", "139.3", "20"}}));
                        },
                        [](const fs::path&) { return fourStepCalculation("frmBLH_XYZKeisan", "**  計算 終了  **"); },
                        K::DataFileName, "letters for digits", K::DataFileName});
    }
    {
        namespace K = zorvatrine::geodesy::bas_SA_Keisan;
        rows.push_back({"Zorvatrine", "Ｓ・A 計算",
                        [](const fs::path& site) {
                            putLines(site / K::DataFileName,
                                     K::dataLines("計算試験", {{"A", "35.403", "139.453"}, {"B", "35.404", "139.454"}}));
                        },
                        [](const fs::path&) { return fourStepCalculation("frmSA_Keisan", "**  計算 終了  **"); },
                        K::DataFileName, "letters for digits", K::DataFileName});
    }
    {
        namespace K = zorvatrine::geodesy::bas_bl_Utm_keisan;
        rows.push_back({"Zorvatrine", "BL←→UTM変換",
                        [](const fs::path& site) {
                            putLines(site / K::DataFileName,
                                     K::dataLines(1, "変換試験", 53, {{1, "P1", "35", "135"}, {2, "P2", "36", "136"}}));
                        },
                        [](const fs::path&) { return fourStepCalculation("frmBL_UTM", "**  計算 終了  **"); },
                        K::DataFileName, "letters for digits", K::DataFileName});
    }
    {
        namespace K = zorvatrine::geodesy::bas_LineVector;
        rows.push_back({"Zorvatrine", "基線ベクトル各成分変換",
                        [](const fs::path& site) {
                            putLines(site / K::DataFileName,
                                     K::dataLines(0, "変換試験", {"K", "35", "135"},
                                                  {{"A", "B", "0.001", "0.002", "0.003"}, {"B", "C", "10.5", "-3.25", "2"}}));
                        },
                        [](const fs::path&) { return fourStepCalculation("frmBaseLineVector", "**  変換 終了  **"); },
                        K::DataFileName, "letters for digits", K::DataFileName});
    }
    // The main program's exports of the point file.
    rows.push_back({"Zorvatrine", "座標データ → SIMAデータ 変換", putRegisteredPoints, pointsToSima, site::TrvFileName,
                    "empty", site::TrvFileName});
    rows.push_back({"Zorvatrine", "座標データ → CSV形式 変換", putRegisteredPoints, pointsToCsv, site::TrvFileName, "empty",
                    site::TrvFileName});
    // The imports add the file's points to the point file, in the room it holds.
    {
        Step s{"Zorvatrine", "CSV形式 → 座標データ 変換",
               [](const fs::path& site) {
                   putRegisteredPoints(site);
                   if (!pointsToCsv(site))
                       ADD_FAILURE() << "the export stopped: " << ::testing::PrintToString(answering->shown);
               },
               csvToPoints, "Trv.csv", "NaN for numbers", "Trv.csv"};
        s.addsToInput = true;
        s.needsNoRoom = true;
        rows.push_back(s);
    }
    {
        Step s{"Zorvatrine", "SIMAデータ → 座標データ 変換",
               [](const fs::path& site) {
                   putRegisteredPoints(site);
                   putBytes(site / "in.sim", text::toCp932("G00,01,取込試験,\r\nA00,\r\nA01,    7, P7             ,1.5,2.5,3.5,\r\n"
                                                           "A01,    3, P3             ,4.5,5.5,6.5,\r\nA99,\r\n"));
               },
               simaToPoints, "in.sim", "NaN for numbers", "in.sim"};
        s.addsToInput = true;
        s.needsNoRoom = true;
        rows.push_back(s);
    }
    return rows;
}

}  // namespace zv::testing_support::run_order
