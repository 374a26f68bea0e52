// The rows of the step table for the main program's menus.
#include "RunOrderSteps.h"

namespace zv::testing_support::run_order {
namespace {

// The main program's frame as the surveyor finds it once a site is chosen: its menu items
// open their windows inside it, a kind item setting the kind its window reads as it opens.
struct ZorvatrineAtMenu {
    ZorvatrineAtMenu()
    {
        frame.show();
        frame.activateWindow();
    }
    ::frmZorvatrine frame;
    bool click(const char* handler)
    {
        QAction* action = frame.menuAction(handler);
        if (action == nullptr || !action->isEnabled())
            return false;
        action->trigger();
        return true;
    }
    template <class W>
    W* window(const char* name)
    {
        return dynamic_cast<W*>(frame.openWindow(name));
    }
};

// The point-to-point survey of a kind from its menu item: the calculation of the step
// panel, its distances rounded, started; the result list says whether the lists and the
// precision table were made. A box as the calculation starts stops the surveyor there.
bool pointToPointCalculation(const char* handler)
{
    namespace pr = zorvatrine::precision;
    ZorvatrineAtMenu program;
    const size_t from = answering->shown.size();
    if (!program.click(handler))
        return false;
    auto* panel = program.window<pr::frmKyoukaiTenkan>("frmKyoukaiTenkan");
    if (panel == nullptr)
        return false;
    panel->cmdKeisan->click();
    auto* calculation = dynamic_cast<pr::frmKyoukaiTenkanKeisan*>(panel->keisanWindow());
    if (calculation == nullptr || boxShownSince(from, ""))
        return false;
    calculation->Option1->click();
    calculation->cmdStart->click();
    const auto* results = panel->resultList();
    if (results == nullptr || boxShownSince(from, ""))
        return false;
    const auto lines = results->lines();
    return std::find(lines.begin(), lines.end(), "   正常に作成されました。") != lines.end() && site::gs().AbortFlag == 0;
}

// Three stakes of a route and the kind's data file of their two legs, as the entry window
// writes it, and the era of the table's dates.
void putPointToPointSurvey(const fs::path& site, int kind)
{
    site::writeEraFile({"令和", 2018});
    registerKnown({{"A", -1000.0, 2000.0, 0}, {"B", -1000.0, 2020.0, 0}, {"C", -975.0, 2020.0, 0}});
    namespace data = geodesy::tenkan_data;
    std::vector<std::string> lines = data::HeaderLines(kind, "順序試験", "第１路線", 50.0, 36.5);
    int number = 1;
    for (auto& l : data::RowLines({{"A", "20.002"}, {"B", "25.002"}, {"C", ""}}, "平地", number))
        lines.push_back(l);
    lines.push_back(data::EndLine(number));
    putLines(site / zorvatrine::precision::tenkanKind(kind)->dataFile, lines);
}

// The blank accuracy-control table of the route's longitudinal (kind 1) or cross-section
// (kind 2) survey from the route precision panel: the kind's button, 作成 with the question
// to replace the table before answered OK, then 作成開始 in the name window under the
// route name it offers; the end is told in its box.
bool routePrecisionTable(int kind)
{
    ZorvatrineAtMenu program;
    const size_t from = answering->shown.size();
    if (!program.click("R_ZyuOudan_Seido_Click"))
        return false;
    auto* panel = program.window<corridor::forms::frmRD_SeidoKanri>("frmRD_SeidoKanri");
    if (panel == nullptr)
        return false;
    (kind == 1 ? panel->cmdZyuudan : panel->cmdOudan)->click();
    auto* table = panel->tablePanel();
    if (table == nullptr)
        return false;
    table->cmdSakusei->click();
    auto* name = table->nameWindow();
    if (name == nullptr || boxShownSince(from, "ｴﾗｰ番号"))
        return false;
    name->cmdStart->click();
    return boxShownSince(from, "精度管理表作成 終了");
}

// A spreadsheet table of the precision menus made afresh from its template over the
// surveyor's filled-in copy, the question to replace it answered OK; the end is told in
// its box. The quality evaluation table is reached through the precision-table list.
bool sheetTableCopy(const char* handler)
{
    namespace pr = zorvatrine::precision;
    ZorvatrineAtMenu program;
    const size_t from = answering->shown.size();
    if (!program.click(handler))
        return false;
    pr::SheetTableWindow* sheet = nullptr;
    if (std::string(handler) == "SeidoKanri_Click") {
        auto* list = program.window<pr::frmSeidoKanri_Lis>("frmSeidoKanri_Lis");
        if (list == nullptr)
            return false;
        list->List1_Click(0);
        sheet = list->qualityWindow();
    } else {
        sheet = program.window<pr::SheetTableWindow>(std::string(handler) == "I_TikeiSeido_Click" ? "frmTikei_SeidoKanri"
                                                                                                 : "frmYoutiZu_SeidoKanri");
    }
    using W = pr::SheetTableWindow;
    return walked(sheet, from, {click(&W::cmdCreate)}, "**  作成 終了  **");
}

// Three registered points of plane system 9 with heights, the geoid model of the
// settings.
void putSettingOutPoints(const fs::path&)
{
    usePlaneGeoidModel();
    registerKnown({{"B1", -12000.0, 34000.0, 25.0}, {"B2", -11990.0, 34000.0, 25.5}, {"S1", -11995.0, 34004.0, 0}});
}

// The radial setting-out of the route menu: the point list filled, the bases 1 to 2 and
// the setting-out points 1 to 3 picked in it, the radius typed, then 計算開始; the end is
// told in its box. A box on the way stops the surveyor there.
bool radialSettingOut()
{
    namespace keyboard = ui::testing::keyboard;
    ZorvatrineAtMenu program;
    const size_t from = answering->shown.size();
    if (!program.click("R_Sokusetu_Click"))
        return false;
    auto* w = program.window<zorvatrine::plane::frmAxialineSetti>("frmAxialineSetti");
    if (w == nullptr || boxShownSince(from, ""))
        return false;
    w->cmdList->click();
    if (boxShownSince(from, ""))
        return false;
    for (const int32_t number : {1, 2, 1, 3}) {
        int row = -1;
        for (int i = 0; i < w->List1->count() && row < 0; ++i)
            if (text::Val(w->List1->item(i)->text().toStdString()) == number)
                row = i;
        if (row < 0)
            return false;
        w->List1_Click(row);
        if (boxShownSince(from, ""))
            return false;
    }
    keyboard::clickInto(w->txtR);
    keyboard::retypeInto(w->txtR, "20");
    w->cmdHosyaKeisan->click();
    return boxShownSince(from, "**  計算 終了  **");
}

// The route's longitudinal and cross-section results to SEIKO (GRAND) text, both kinds,
// from the route menu's item, which makes the window the route's; the end is told in its
// box.
bool routeToGrand()
{
    using W = zorvatrine::exchange::frmRD_toGrand;
    ZorvatrineAtMenu program;
    const size_t from = answering->shown.size();
    if (!program.click("RD_toGrand_Click"))
        return false;
    return walked(program.window<W>("frmRD_toGrand"), from, {click(&W::Option3), click(&W::cmdStart)},
                  "縦・横断データ→SEIKO(GRAND)形式　変換終了");
}

// The route menu's conversion of the longitudinal and cross-section results to a SIMA file
// (`toSima`: the cross-sections into Rosen.sim of the site, named in its save dialog) or
// back (both kinds from Rosen.sim, the question to replace the results before answered
// OK); the end is told in its box. A box as a file is chosen stops the surveyor there.
bool routeResultsSima(const fs::path& site, bool toSima)
{
    using W = route::forms::frmRDJyuOudan_toSima;
    ZorvatrineAtMenu program;
    const size_t from = answering->shown.size();
    if (!program.click("RD_toSima_Click"))
        return false;
    W* w = program.window<W>("frmRDJyuOudan_toSima");
    if (toSima)
        return walked(w, from,
                      {savedAs("SIMAデータの書き込み場所とファイル名を指定してください。", site / "Rosen.sim"),
                       click(&W::Option1), click(&W::Option4), noBox, click(&W::cmdHenkan)},
                      "**  変換 終了  **");
    return walked(w, from,
                  {openedAs("SIMAデータのファイル名を指定してください。", site / "Rosen.sim"), click(&W::Option2),
                   click(&W::Option5), noBox, click(&W::cmdHenkan)},
                  "**  変換 終了  **");
}

// The route's results written to Rosen.sim, then results of an earlier survey of the route
// in their place, which the import replaces.
void putRouteSimaBeforeImport(const fs::path& site)
{
    putStakes(site);
    route::exportRouteSima(site, site / "Rosen.sim", "試験作業", route::kSimaBoth);
    putLines(site / route::kRoadprofileKekkaFile,
             {"試験路線", route::kekkaSavRow("NO.0", 0, route::presentValue(9.5), route::presentValue(9.5))});
    putLines(site / route::kRoadsectionKekkaFile,
             {"試験路線", route::roadsectionStationLine("NO.0", 0, 0, 0), route::roadsectionPointLine(0, 9.5, 0, ""),
              route::kRoadsectionStationEnd, route::kRoadsectionEndLine});
}

}  // namespace

// The steps of the main program's route and precision menus.
std::vector<Step> zorvatrineMenusSteps()
{
    std::vector<Step> rows;
    // The point-to-point surveys of the five kinds: the S-T list, the distance list and
    // the precision table are replaced together.
    for (const auto& [handler, kind] : {std::pair{"Y_KyoukaiTenkan_Click", 1}, std::pair{"R_HabakuiTenkan_Click", 2},
                                        std::pair{"R_ZyoukenTenkan_Click", 3}, std::pair{"R_IPTenkan_Click", 4},
                                        std::pair{"R_CentTenkan_Click", 5}}) {
        const char* data = zorvatrine::precision::tenkanKind(kind)->dataFile;
        rows.push_back({"Zorvatrine", "点間測量 計算", [kind](const fs::path& site) { putPointToPointSurvey(site, kind); },
                        [handler](const fs::path&) { return pointToPointCalculation(handler); }, data, "cut in the middle",
                        data});
    }
    // The route precision panel's blank tables over the tables before.
    for (const int kind : {1, 2})
        rows.push_back({"Zorvatrine", "縦・横断測量精度管理表作成",
                        [](const fs::path& site) {
                            site::writeEraFile({"令和", 2018});
                            corridor::bas_RD_RosenMei::WriteRouteName(1, "県道１号");
                            putBytes(site / corridor::forms::bas_RD_SeidoKanri::seidoFileName(1), "filled in\r\n");
                            putBytes(site / corridor::forms::bas_RD_SeidoKanri::seidoFileName(2), "filled in\r\n");
                        },
                        [kind](const fs::path&) { return routePrecisionTable(kind); }, site::GenbaKanriFileName,
                        "cut in the middle", site::GenbaKanriFileName});
    // The spreadsheet tables copied from the program folder's templates over the copies the
    // surveyor filled in: a template cut to nothing or missing leaves the copy as it was.
    {
        namespace pr = zorvatrine::precision;
        // The templates lie in the program folder beside the sites' root.
        const struct {
            const char* handler;
            const pr::SheetTable* sheet;
            const char* templateFromSite;
        } sheets[] = {{"I_TikeiSeido_Click", &pr::TikeiSheet, "../../program/Tikei_SeidoKanri.xls"},
                      {"I_YoutiZuSeido_Click", &pr::YoutiZuSheet, "../../program/YoutiZu_SeidoKanri.xls"},
                      {"SeidoKanri_Click", &pr::HinsituSheet, "../../program/HinsituHyoukaHyo.xls"}};
        for (const auto& s : sheets) {
            const pr::SheetTable* sheet = s.sheet;
            rows.push_back({"Zorvatrine", "精度管理表（表計算）作成",
                            [sheet](const fs::path& site) {
                                fs::copy_file(fs::path(ZV_PRECISION_DATA) / sheet->templateFile,
                                              fs::path(site::gs().ProgramFolder) / sheet->templateFile,
                                              fs::copy_options::overwrite_existing);
                                site::writeExcelPath("/usr/bin/true");
                                putBytes(site / sheet->siteCopy, "filled in");
                            },
                            [handler = s.handler](const fs::path&) { return sheetTableCopy(handler); }, s.templateFromSite,
                            "empty", s.templateFromSite});
        }
    }
    // The radial setting-out appends its run to the report of the runs before.
    {
        Step s{"Zorvatrine", "中心線等測設計算", putSettingOutPoints, [](const fs::path&) { return radialSettingOut(); },
               site::TrvFileName, "cut in the middle", site::TrvFileName};
        s.addsToInput = true;
        rows.push_back(s);
    }
    rows.push_back({"Zorvatrine", "縦・横断データ → SEIKO(GRAND) 変換", putStakes, [](const fs::path&) { return routeToGrand(); },
                    route::kRoadsectionKekkaFile, "cut in the middle", route::kRoadprofileKekkaFile});
    // The route results to SIMA and back through the route menu's window: both result files
    // are replaced together or not at all.
    rows.push_back({"Zorvatrine", "縦・横断データ → SIMAデータ 変換", putStakes,
                    [](const fs::path& site) { return routeResultsSima(site, true); }, route::kRoadsectionKekkaFile,
                    "cut in the middle", route::kRoadsectionKekkaFile});
    // A file cut between its blocks is a sound file without the later kind (its results
    // are then written empty, as for any file without them): the damage cuts into the
    // cross-section block.
    rows.push_back({"Zorvatrine", "SIMAデータ → 縦・横断データ 変換", putRouteSimaBeforeImport,
                    [](const fs::path& site) { return routeResultsSima(site, false); }, "Rosen.sim", "cut at 60 %",
                    "Rosen.sim"});
    return rows;
}

}  // namespace zv::testing_support::run_order
