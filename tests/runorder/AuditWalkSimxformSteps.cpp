// The rows of the step table for the known-point check, the open traverse and the similarity transformation.
#include "RunOrderSteps.h"

namespace zv::testing_support::run_order {
namespace {

// Pointaudit's check handbook from its step panel: the model chosen in the panel's list,
// 点検手簿の作成, then a new run of the handbook window from page 1. A run that goes through
// shows no box; a stop says so in one.
bool pointauditHandbook()
{
    Started<pointaudit::MDI_Pointaudit> started;
    auto& [from, frame] = started;
    pointaudit::frmPointaudit* panel = frame.stepPanel();
    if (panel == nullptr)
        return false;
    panel->Combo1->setCurrentIndex(panel->Combo1->findText(ui::qs("標準ﾌｫｰﾏｯﾄ(APA)")));
    emit panel->Combo1->activated(panel->Combo1->currentIndex());
    panel->cmdSyubo->click();
    control::forms::frmT_Syubo* handbook = panel->handbookWindow();
    using W = control::forms::frmT_Syubo;
    return walked(handbook, from, {click(&W::Option1), click(&W::cmdKaisi)}, nullptr);
}

// The traverse's books list clicked at the row of a listing, which is written afresh
// from its data file and shown: whether it went to the viewer with no box.
bool traverseListing(int row)
{
    const size_t from = answering->shown.size();
    ui::testing::ScopedLauncher viewer;
    polywalk::MDI_Polywalk frame;
    if (clickTraverseBook(frame, row) == nullptr)
        return false;
    return !boxShownSince(from, "") && site::gs().AbortFlag == 0 && viewer.recorder()->launches.size() == 1;
}

// A point typed into the similarity transformation's window of the session, transformed
// with the session's fit and registered under the number the window proposes, as the
// surveyor types it: source name, x, y and h along the Enter chain, the new name, then
// Enter on 登録. A registration that goes through shows no box.
bool simxformHandRegistration()
{
    namespace keyboard = ui::testing::keyboard;
    simxform::frmSimxformHenkan* main = simxformSession ? simxformSession->mainWindow() : nullptr;
    if (main == nullptr)
        return false;
    const size_t from = answering->shown.size();
    keyboard::clickInto(main->txtName);
    for (const auto& [box, typed] : {std::pair{main->txtName, "Q1"}, {main->txt_xn, "1800.5"}, {main->txt_yn, "3100.25"},
                                     {main->txt_hn, "7.5"}}) {
        if (!keyboard::hasFocus(box))
            return false;
        keyboard::retypeInto(box, typed);
        keyboard::pressEnter();
    }
    if (!keyboard::hasFocus(main->txtPName) || boxShownSince(from, ""))
        return false;
    keyboard::retypeInto(main->txtPName, "N1");
    keyboard::pressEnter();
    if (!keyboard::hasFocus(main->cmdToroku))
        return false;
    keyboard::pressEnter();
    return wentThrough(from);
}

// The traverse program's observation menu from its step panel: the model chosen in the
// menu's list, 観測手簿作成, then a new run of the handbook window from page 1. A run
// that goes through shows no box; a stop says so in one.
bool traverseHandbook()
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
    menu->cmdSyubo->click();
    control::forms::frmT_Syubo* handbook = menu->syuboWindow();
    using W = control::forms::frmT_Syubo;
    return walked(handbook, from, {click(&W::Option1), click(&W::cmdKaisi)}, nullptr);
}

// Three known points of system 9 in the entry file, as the known-point entry window
// writes them.
void putKnownPointEntries(const fs::path& site)
{
    putGeoidPaths();
    auto lines = control::knownPointEntryHeader("順序試験", 9);
    lines.push_back(control::knownPointEntryRow(1, "A", "1000.000", "2000.000", "10.000", "36.500"));
    lines.push_back(control::knownPointEntryRow(2, "B", "-31311.430", "42223.560", "12.500", "36.800"));
    lines.push_back(control::knownPointEntryRow(3, "C", "-30800.000", "41900.250", "8.250", ""));
    putLines(site / control::kKnownPointEntryFile, lines);
}

// The known-point data file built from the traverse program's known-point menu; its end
// is told in its box.
bool knownPointDataFile()
{
    Started<polywalk::MDI_Polywalk> started;
    auto& [from, frame] = started;
    if (frame.panel() == nullptr)
        return false;
    frame.panel()->cmdKititen->click();
    control::forms::frmT_Kititen* menu = frame.panel()->knownPointMenu();
    if (menu == nullptr)
        return false;
    menu->cmdKititenDataFile->click();
    control::forms::frmT_KititenDataFile* build = menu->dataFileWindow();
    using W = control::forms::frmT_KititenDataFile;
    return walked(build, from, {click(&W::cmdKitiData)}, "**  既知点データファイル作成 終了  **");
}

}  // namespace

// The steps of Pointaudit's handbook, the traverse program's handbook, known-point
// calculations and fresh listings, and the similarity transformation's hand registration.
std::vector<Step> auditWalkSimxformSteps()
{
    std::vector<Step> rows;
    // The check handbook and its observation file from the raw field book of the model:
    // a run that stops writes none of them.
    rows.push_back({"Pointaudit", "点検手簿の作成",
                    [](const fs::path& site) { putBytes(site / "Zv_KitiTrvData.dat", fieldbook::testing::apaOneSet()); },
                    [](const fs::path&) { return pointauditHandbook(); }, "Zv_KitiTrvData.dat", "cut in the middle",
                    "Zv_KitiTrvData.dat"});
    // The listings of the traverse's books list, written afresh at every look from the known
    // points and from the observation records; a listing that cannot be written leaves the
    // one before, read-only as its look left it.
    const auto booksLookedAt = [](int step) {
        return [step](const fs::path& site) {
            traverseBefore(step)(site);
            // The books list opened once, which marks the finished books read-only.
            polywalk::MDI_Polywalk frame;
            clickTraverseBook(frame, 6);
        };
    };
    rows.push_back({"Polywalk", "既知点データリスト", booksLookedAt(1), [](const fs::path&) { return traverseListing(1); },
                    control::kKnownPointDataFile, "cut in the middle", control::kKnownPointDataFile});
    rows.push_back({"Polywalk", "観測データリスト", booksLookedAt(2), [](const fs::path&) { return traverseListing(5); },
                    control::kReducedObservationFile, "cut one byte short", control::kReducedObservationFile});
    // The traverse program's observation handbook from the raw field book of the model, and
    // its known-point calculations from the known points typed in: a run that stops
    // writes none of its files.
    rows.push_back({"Polywalk", "観測手簿作成",
                    [](const fs::path& site) {
                        putGeoidPaths();
                        putBytes(site / "Zv_TrvData.dat", fieldbook::testing::apaOneSet());
                    },
                    [](const fs::path&) { return traverseHandbook(); }, "Zv_TrvData.dat", "cut in the middle",
                    "Zv_TrvData.dat"});
    rows.push_back({"Polywalk", "既知点 S・T計算", putKnownPointEntries,
                    [](const fs::path&) { return knownPointCalculation(1, {"A", "B"}); }, control::kKnownPointEntryFile,
                    "cut in the middle", control::kKnownPointEntryFile});
    rows.push_back({"Polywalk", "平均縮尺係数の計算", putKnownPointEntries,
                    [](const fs::path&) { return knownPointCalculation(2, {"A", "B"}); }, control::kKnownPointEntryFile,
                    "cut in the middle", control::kKnownPointEntryFile});
    rows.push_back({"Polywalk", "平均ジオイド高の計算", putKnownPointEntries,
                    [](const fs::path&) { return knownPointCalculation(3, {"A", "B"}); }, control::kKnownPointEntryFile,
                    "cut in the middle", control::kKnownPointEntryFile});
    // The known-point data file from the entries, the mean scale factor and the mean geoid
    // height of the calculations before.
    rows.push_back({"Polywalk", "既知点ﾃﾞｰﾀﾌｧｲﾙ作成",
                    [](const fs::path& site) {
                        putKnownPointEntries(site);
                        control::writeMeanScaleFactor(site, 0.99995);
                        putLines(site / control::kMeanGeoidFile, {" 36.500,1"});
                    },
                    [](const fs::path&) { return knownPointDataFile(); }, control::kKnownPointEntryFile, "cut in the middle",
                    control::kMeanScaleFactorFile});
    // A point registered by hand after the fit, beside the points already there, with its
    // entry in the report under the heading the session's first point printed: the point
    // goes into the room the point file holds, its entry needs room of its own, and the two
    // reach the site together. Its one input is the point file.
    {
        Step s{"Simxform", "座標ファイルへ登録 （手入力）",
               [](const fs::path& site) {
                   registerKnown({{"T1", 1000, 2000, 12.345}, {"T2", 1100, 2050, 0}});
                   putSimxformFit(site);
                   if (!simxformHandRegistration())
                       ADD_FAILURE() << "the first point stopped: " << ::testing::PrintToString(answering->shown);
               },
               [](const fs::path&) { return simxformHandRegistration(); }, nullptr, nullptr, site::TrvFileName};
        s.addsToInput = true;
        s.writtenInPlace = {site::TrvFileName};
        rows.push_back(s);
    }
    return rows;
}

}  // namespace zv::testing_support::run_order
