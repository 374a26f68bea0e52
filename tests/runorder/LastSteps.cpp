// The rows of the step table for the programs added last.
#include "RunOrderSteps.h"

namespace zv::testing_support::run_order {
namespace {

// The rigorous network program's results list from its step panel, entry `entry` clicked
// as the surveyor clicks it: whether it went to the viewer with no box.
bool rigorousListEntry(int entry)
{
    const size_t from = answering->shown.size();
    ui::testing::ScopedLauncher viewer;
    rigornet::MDIRigornet frame;
    frame.showFrame();
    if (frame.panel() == nullptr)
        return false;
    frame.panel()->cmdKekka->click();
    rigornet::frmGenmituKekkaLis* list = frame.panel()->resultList();
    if (list == nullptr || boxShownSince(from, ""))
        return false;
    clickItem(list->List1, rigornet::frmGenmituKekkaLis::entries().at(static_cast<size_t>(entry - 1)));
    return !boxShownSince(from, "") && site::gs().AbortFlag == 0 && viewer.recorder()->launches.size() == 1;
}

// The traverse program's raw field book taken in from its observation menu: the model
// chosen in the menu's list, 観測生データ の取込, 「ファイル指定」, the file chosen in the
// import's file window, then 取込; its end is told in its box.
bool traverseRawImport(const fs::path& site)
{
    Started<polywalk::MDI_Polywalk> started;
    auto& [from, frame] = started;
    if (frame.panel() == nullptr)
        return false;
    frame.panel()->cmdKansoku->click();
    control::forms::frmT_Data* menu = frame.panel()->observationMenu();
    if (menu == nullptr)
        return false;
    menu->Combo1->setCurrentIndex(menu->Combo1->findText(ui::qs("標準ﾌｫｰﾏｯﾄ(APA)")));
    emit menu->Combo1->activated(menu->Combo1->currentIndex());
    menu->cmdFcDatain->click();
    fieldbook::forms::frmHT_Tuusin* import = menu->importWindow();
    if (import == nullptr || boxShownSince(from, ""))
        return false;
    import->cmdFileSitei->click();
    fieldbook::forms::frmHT_Data* data = import->dataWindow();
    if (data == nullptr || !data->isLoaded())
        return false;
    answering->expectOpenFile((site / "apa.txt").string());
    data->cmdTorikomi->click();
    return boxShownSince(from, "**  取込 終了  **");
}

}  // namespace

// The rigorous network program's results list: its data listing; the traverse program's
// observation menu: the raw field book taken in.
std::vector<Step> lastStepsSteps()
{
    std::vector<Step> rows;
    // The raw field book of the model, chosen in the site where the data collector's file
    // was put, taken in under the model's raw-data name: a file that cannot be read or
    // written leaves the raw data before. A copy takes the bytes as they are (the
    // conversion reads them): no damage of its input is its to refuse.
    rows.push_back({"Polywalk", "観測生データ の取込",
                    [](const fs::path& site) {
                        putGeoidPaths();
                        putBytes(site / "apa.txt", fieldbook::testing::apaOneSet());
                    },
                    traverseRawImport, nullptr, nullptr, "apa.txt"});
    // The data listing, written afresh from the rigorous data at every look, over its
    // read-only mark: a listing that cannot be written leaves the one before, read-only as
    // the look before left it. The site is the adjusted network with its results list
    // looked at once, which marks the finished books read-only.
    rows.push_back({"Rigornet", "厳密網平均計算データリスト",
                    [](const fs::path& site) {
                        putRigorousNetwork(site);
                        if (!rigorousAdjustment())
                            ADD_FAILURE() << "the adjustment stopped: " << ::testing::PrintToString(answering->shown);
                        if (!rigorousListEntry(2))
                            ADD_FAILURE() << "the XY book was not shown: " << ::testing::PrintToString(answering->shown);
                    },
                    [](const fs::path&) { return rigorousListEntry(1); }, control::bas_T_GenmituData::kDataFile,
                    "cut in the middle", control::bas_T_GenmituData::kDataFile});
    return rows;
}

}  // namespace zv::testing_support::run_order
