// The rows of the step table for the rigorous network and levelling network programs.
#include "RunOrderSteps.h"

namespace zv::testing_support::run_order {
namespace {

// The small rigorous network typed into the program's data editor, grade 3, in plane
// system 9 of the installed site, with the geoid model its result tables load and the
// administrator its adjustment prints; then adjusted from the step panel.
void putPlaneRigorousNetworkRun(const fs::path&)
{
    usePlaneGeoidModel();
    putLines(fs::path(site::gs().ProgramFolder) / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
    {
        rigornet::MDIRigornet frame;
        frame.showFrame();
        if (frame.panel() == nullptr) {
            ADD_FAILURE() << "no step panel of the rigorous network";
            return;
        }
        ui::testing::ScopedModals modals;
        modals.expect<rigornet::frmGenmituData>([](rigornet::frmGenmituData& e) {
            e.Combo1->setCurrentIndex(e.Combo1->findText("３級基準点測量"));
            e.Combo1_Click();
            if (!typeSmallRigorousNetwork(e))
                ADD_FAILURE() << "the editor refused a cell of the network";
            e.cmdEnd_Click();
        });
        frame.panel()->cmdDataSinki->click();
        if (modals.pending() != 0)
            ADD_FAILURE() << "the data editor did not open";
    }
    if (!rigorousAdjustment())
        ADD_FAILURE() << "the adjustment stopped: " << ::testing::PrintToString(answering->shown);
}

// The plane network of putPlaneRigorousNetworkRun with its attribute data written as
// listed and the comments of the result tables kept as shown, from the result-table menu.
void putPlaneRigorousNetworkAdjusted(const fs::path& site)
{
    putPlaneRigorousNetworkRun(site);
    rigornet::MDIRigornet frame;
    frame.showFrame();
    control::forms::frmT_Seika* menu = resultMenuOf(frame);
    keepAttributesAndComments(menu);
}

// The plane network of putPlaneRigorousNetworkAdjusted and its S・T data: the result
// tables asked with S・T, the data made anew in the S・T menu's entry window, the route
// K1 - P1 - K2 clicked in the list of adjusted points, written, and the window closed.
void putPlaneRigorousStData(const fs::path& site)
{
    putPlaneRigorousNetworkAdjusted(site);
    rigornet::MDIRigornet frame;
    frame.showFrame();
    control::forms::frmT_Seika* menu = resultMenuOf(frame);
    if (menu == nullptr) {
        ADD_FAILURE() << "no result-table menu";
        return;
    }
    menu->cmdSeika->click();
    control::forms::frmGenmituSeika* st = menu->stMenu();
    if (st == nullptr) {
        ADD_FAILURE() << "no S・T menu: " << ::testing::PrintToString(answering->shown);
        return;
    }
    st->cmdDataIn->click();
    control::forms::frmGenmituSeika_Data* entry = st->entryWindow();
    if (entry == nullptr) {
        ADD_FAILURE() << "no S・T entry window";
        return;
    }
    for (const char* name : {"K1", "P1", "K2"})
        clickItem(entry->List2, name);
    entry->cmdSpace->click();
    entry->cmdWrite->click();
    entry->cmdEND->click();
    if (boxShownSince(0, "ｴﾗｰ番号"))
        ADD_FAILURE() << "the S・T data stopped: " << ::testing::PrintToString(answering->shown);
}

// The result tables with S・T from the rigorous network program's result-table menu: the
// question of S・T answered Yes, then the S・T menu's start of the tables; the end is told
// in its box.
bool rigorousStTables()
{
    rigornet::MDIRigornet frame;
    frame.showFrame();
    control::forms::frmT_Seika* menu = resultMenuOf(frame);
    if (menu == nullptr)
        return false;
    const size_t from = answering->shown.size();
    menu->cmdSeika->click();
    control::forms::frmGenmituSeika* st = menu->stMenu();
    if (st == nullptr)
        return false;
    st->cmdEnd->click();
    return boxShownSince(from, "**  成果表作成 終了  **");
}

// The plane network of putPlaneRigorousNetworkAdjusted with its ruled result table made
// without S・T from the result-table menu.
void putPlaneRigorousTables(const fs::path& site)
{
    putPlaneRigorousNetworkAdjusted(site);
    if (!rigorousResultTables())
        ADD_FAILURE() << "the result tables stopped: " << ::testing::PrintToString(answering->shown);
}

// The result numeric data from the rigorous network program's result-table menu: the
// geoid heights and the known points taken, the business name typed and Enter pressed to
// the creation button; the end is told in its box.
bool rigorousNumericData()
{
    rigornet::MDIRigornet frame;
    frame.showFrame();
    control::forms::frmT_Seika* menu = resultMenuOf(frame);
    if (menu == nullptr)
        return false;
    return numericDataFrom(*menu);
}

// The levelling network of putLevelNetworkAdjusted with its mean-result tables made from
// the session's result panel.
void putLevelMeanTables(const fs::path& site)
{
    putLevelNetworkAdjusted(site);
    if (!levelMeanResultTables())
        ADD_FAILURE() << "the mean-result tables stopped: " << ::testing::PrintToString(answering->shown);
}

// The levelling attribute data from the session's result panel.
bool levelAttributeData()
{
    heightnet::frmHeightnet* panel = heightnetSession ? heightnetSession->panel() : nullptr;
    if (panel == nullptr)
        return false;
    panel->cmdSeika->click();
    auto* tables = heightnetSession->findChild<heightnet::frmLevelHeikinSeika*>();
    if (tables == nullptr || !tables->isLoaded())
        return false;
    return writeAttributeWindow<heightnet::frmLevel_属性Data>([&] { tables->cmdZokuseiData->click(); });
}

// The attribute data of the rigorous network from the program's result-table menu.
bool rigorousAttributeData()
{
    rigornet::MDIRigornet frame;
    frame.showFrame();
    control::forms::frmT_Seika* menu = resultMenuOf(frame);
    if (menu == nullptr)
        return false;
    return writeAttributeWindow<control::forms::frmTrv_属性Data>([&] { menu->cmdZokuseiData->click(); });
}

// One row of the observation result workbook saved as CSV: 16 cells, the given ones filled.
std::string resultSheetRow(const std::map<int, std::string>& cells)
{
    std::string row;
    for (int c = 1; c <= 16; ++c) {
        if (c > 1)
            row += ",";
        if (const auto it = cells.find(c); it != cells.end())
            row += it->second;
    }
    return row;
}

// Levelling data of the known points A and B and the junction J closed by the editor, and
// the observation result workbook of the routes A - J and J - B saved as CSV in the site.
void putLevelDataAndResultSheet(const fs::path& site)
{
    std::vector<std::string> data = control::levelBannerLines("順序試験");
    data.insert(data.end(), {control::levelPointLine(2, "A", "10.0000", ""), control::levelPointLine(3, "B", "12.0000", ""),
                             control::levelJunctionHeader(4), control::levelPointLine(5, "J", "11.0000", ""),
                             control::levelObservationHeader(6), control::levelReferenceDateLine(7, ""),
                             control::levelEndLine(8)});
    putLines(site / control::kLevelDataFile, data);
    std::vector<std::string> sheet = {"水準測量観測成果表", "", "観測者,,,月日,測点,距離", "", ""};
    const auto route = [&](const char* cell, const char* from, const char* to, const char* dh) {
        sheet.push_back(resultSheetRow({{4, "2019"}, {5, cell}, {16, "0"}}));
        sheet.push_back(resultSheetRow({{5, from}, {16, "1"}}));
        sheet.push_back(resultSheetRow({{1, "山田"}, {4, "8.06"}, {6, "1.000"}, {8, dh}, {9, std::string("-") + dh}}));
        sheet.push_back(resultSheetRow({{5, to}, {16, "2"}}));
        sheet.push_back(resultSheetRow({}));
    };
    route("(1)", "A", "J", "1.0100");
    route("(2)", "J", "B", "0.9800");
    putLines(site / "観測成果表.csv", sheet);
}

// The routes of the workbook's CSV added to the closed levelling data from the step
// panel: 観測 データ 作成, 観測データ作成, 追加作成, then in the editor the tab of the
// first data kind, 観測成果表より作成 with the CSV chosen in its file dialog, and 終了
// answered Yes. Whether the import told its routes made.
bool levelCsvImport(const fs::path& site)
{
    heightnet::MDIHeightnet frame;
    frame.showFrame();
    heightnet::frmHeightnet* panel = frame.panel();
    if (panel == nullptr)
        return false;
    panel->cmdKansokuData->click();
    heightnet::frmLevelKansokuData* data = panel->dataPanel();
    if (data == nullptr)
        return false;
    const size_t from = answering->shown.size();
    bool imported = false;
    ui::testing::ScopedModals modals;
    modals.expect<heightnet::frmLevelData>([&](heightnet::frmLevelData& e) {
        e.SSTab->setCurrentIndex(2);
        answering->expectOpenFile((site / "観測成果表.csv").string());
        e.cmdCSVData_1->click();
        imported = boxShownSince(from, "ＣＳＶデータより観測データが作成されました。");
        e.cmdEnd->click();
    });
    data->cmdDataIn->click();
    if (data->choice() == nullptr)
        return false;
    data->choice()->Option2->click();
    return imported;
}

}  // namespace

std::vector<Step> rigornetHeightnetSteps()
{
    std::vector<Step> rows;
    // The ruled result tables with S・T and the result formats, from the S・T menu: they
    // read the S・T data and the adjusted points.
    rows.push_back({"Rigornet", "成果表の作成 Ｓ・Ｔ計算付き", putPlaneRigorousStData,
                    [](const fs::path&) { return rigorousStTables(); }, control::kStDataFile, "cut in the middle",
                    control::kAdjustedPointFile});
    // The result numeric data read the rigorous data, the result formats of the tables and
    // the attribute data.
    rows.push_back({"Rigornet", "成果数値データ作成", putPlaneRigorousTables,
                    [](const fs::path&) { return rigorousNumericData(); }, control::bas_T_GenmituData::kDataFile,
                    "cut in the middle", control::kControlPointFormatFile});
    // The attribute data of the rigorous network list the points of its data.
    rows.push_back({"Rigornet", "基準点属性データ作成", putPlaneRigorousNetworkRun,
                    [](const fs::path&) { return rigorousAttributeData(); }, control::bas_T_GenmituData::kDataFile,
                    "cut in the middle", control::bas_T_GenmituData::kDataFile});
    // The levelling attribute data list the known points of the data and the new points
    // of the adjustment's results.
    rows.push_back({"Heightnet", "水準点属性データ作成", putLevelMeanTables,
                    [](const fs::path&) { return levelAttributeData(); }, control::kLevelResultFile, "cut in the middle",
                    control::kLevelDataFile});
    // The CSV import of the levelling data editor adds the workbook's routes to the data
    // it reads: each failing run starts from the data as made and leaves them so.
    {
        Step s{"Heightnet", "観測成果表より作成", putLevelDataAndResultSheet, levelCsvImport, "観測成果表.csv",
               "NaN for numbers", "観測成果表.csv", control::kLevelDataFile};
        s.readBackAsMade = true;
        rows.push_back(s);
    }
    return rows;
}

}  // namespace zv::testing_support::run_order
