// The rows of the step table for the area, parcel and drawing programs, the contour lines and the coordinate conversions.
#include "RunOrderSteps.h"

namespace zv::testing_support::run_order {
namespace {

// The coordinate area calculation from the Area program's step panel: the report kind
// chosen, the calculation button, then the settings window's calculation at its
// defaults; a stop says so in a box.
bool areaFromStepPanel()
{
    Started<area::MDIArea> started;
    auto& [from, frame] = started;
    if (frame.chooser() == nullptr)
        return false;
    frame.chooser()->cmdAri->click();
    if (frame.stepPanel() == nullptr)
        return false;
    frame.stepPanel()->cmdKeisan->click();
    using W = parcel::forms::frmAreaKeisanPage;
    return walked(frame.settingsWindow(), from, {click(&W::cmdKeisan)}, nullptr);
}

// The contour lines made by the grid or the triangle method: the menu's contour button,
// the method chosen, then the method window's start at its defaults; the end is told in
// its box.
bool generateContours(bool grid)
{
    Started<verazov::MDIContour> started;
    auto& [from, frame] = started;
    frame.menu()->cmdContour->click();
    verazov::frmToukousen* chooser = frame.menu()->methodChooser();
    if (chooser == nullptr || boxShownSince(from, ""))
        return false;
    (grid ? chooser->cmdHougan : chooser->cmdSankaku)->click();
    auto* method = dynamic_cast<verazov::ContourMethodWindow*>(chooser->methodWindow());
    if (method == nullptr)
        return false;
    method->cmdKeisan->click();
    return boxShownSince(from, "**  作成 終了  **");
}

// Spot heights over a slope with a hollow, their range chosen for the contour lines.
void putSpotHeights(const fs::path& site)
{
    registerKnown({{"S1", 0, 0, 10.2}, {"S2", 0, 20, 11.7}, {"S3", 0, 40, 13.1}, {"S4", 20, 0, 10.9},
                   {"S5", 20, 20, 9.4}, {"S6", 20, 40, 12.6}, {"S7", 40, 0, 12.3}, {"S8", 40, 20, 13.8},
                   {"S9", 40, 40, 14.4}});
    contour::writeSpotHeightRanges(site, "造成地", {{"1", "9"}});
}

// The SIMA file of the converted points from Zoneswitch's result display: the step
// panel's 座標値コンバート, then Sima_Format 表示・出力; a stop says so in a box.
bool zoneswitchSima()
{
    const size_t from = answering->shown.size();
    ui::testing::ScopedLauncher viewer;
    zoneswitch::MDI_Zoneswitch frame;
    frame.showFrame();
    forms::ReportStepPanel* panel = frame.frmZoneswitch_Keisan();
    if (panel == nullptr || panel->extraButtons.empty())
        return false;
    panel->extraButtons.front()->click();
    auto* results = dynamic_cast<zoneswitch::frmZoneswitch_Kekka*>(frame.resultDisplay());
    if (results == nullptr)
        return false;
    results->cmdItiran->click();
    return wentThrough(from) && viewer.recorder()->launches.size() == 1;
}

// The batch conversion of Latlonplane from its step panel; its end is told in its box.
bool latlonplaneFromStepPanel()
{
    Started<latlonplane::MDILatlonplane> started;
    auto& [from, frame] = started;
    forms::ReportStepPanel* panel = frame.frmLatlonplane_Keisan();
    if (panel == nullptr)
        return false;
    panel->cmdKeisan->click();
    return boxShownSince(from, "**  計算 終了  **") && site::gs().AbortFlag == 0;
}

// The check comparison table of Pointaudit, picked from its results list as the surveyor
// picks it; a stop says so in a box, and the table's printing hint comes only after it
// was written.
bool pointauditComparisonTable()
{
    const size_t from = answering->shown.size();
    ui::testing::ScopedLauncher viewer;
    pointaudit::MDI_Pointaudit frame;
    frame.showFrame();
    if (frame.stepPanel() == nullptr)
        return false;
    frame.stepPanel()->cmdKekka->click();
    pointaudit::frmKitiTrv_KekkaLis* list = frame.stepPanel()->resultsList();
    if (list == nullptr || list->List1->count() < 6)
        return false;
    QListWidgetItem* item = list->List1->item(5);
    QTest::mouseClick(list->List1->viewport(), Qt::LeftButton, {}, list->List1->visualItemRect(item).center());
    return boxShownSince(from, "点検比較表「出力」上の注意") && !boxShownSince(from, "ｴﾗｰ") &&
           viewer.recorder()->launches.size() == 1;
}

// Pointaudit's check calculation from its step panel: the settings window at its
// tolerances, the mean geoid height typed, then 計算開始; a stop says so in a box.
bool pointauditCheckFromWindow()
{
    Started<pointaudit::MDI_Pointaudit> started;
    auto& [from, frame] = started;
    if (frame.stepPanel() == nullptr)
        return false;
    frame.stepPanel()->cmd_Keisan->click();
    using W = pointaudit::frmKitiTrv_Keisan;
    return walked(frame.stepPanel()->settingsWindow(), from, {typed(&W::txtGeoid, "36.5"), click(&W::cmdKeisan)},
                  nullptr);
}

// Spotpicker's extraction from its menu at the dialog's scale and density; its end, and
// nothing else, is told in its box.
bool spotpickerFromMenu()
{
    Started<spotpicker::MDISpotpicker> started;
    auto& [from, frame] = started;
    if (frame.menu() == nullptr)
        return false;
    frame.menu()->cmdSankaku->click();
    using W = spotpicker::frmHeight;
    return walked(frame.menu()->dialog(), from, {click(&W::cmdKeisan)}, " 点抽出しました。") &&
           answering->shown.size() == from + 1;
}

// A calculation of the land readjustment program's menu that registers what it computes:
// the program started and its plot shown, the menu item `item`, the points `picks` picked
// in the plot by number, then `calculate` types into the window and presses its buttons.
// True when all of it went without a box and the window took the points (it clears its
// boxes for the next ones).
bool replotCalculation(QAction* replotting::frmGR_Kukaku::* item, const std::vector<int>& picks,
                       const std::function<bool(replotting::frmGR_Kukaku&)>& calculate)
{
    namespace keyboard = ui::testing::keyboard;
    Started<replotting::frmGR_Kukaku> started;
    auto& [from, frame] = started;
    if (boxShownSince(from, ""))
        return false;
    frame.cmdHyouzi->click();
    (frame.*item)->trigger();
    if (boxShownSince(from, ""))
        return false;
    for (int no : picks) {
        if (frame.points.size() < static_cast<size_t>(no))
            return false;
        const auto& e = frame.points.at(static_cast<size_t>(no - 1));
        const plot::PicturePoint p = plot::toPicture(frame.map, frame.AxisMode, e.X, e.Y);
        keyboard::clickOn(frame.Picture1);
        frame.Picture1_MouseMove(0, 0, p.x, p.y);
        frame.Picture1_MouseDown(1, 0, p.x, p.y);
        frame.Picture1_MouseUp(1, 0, p.x, p.y);
    }
    return calculate(frame) && !boxShownSince(from, "");
}

// The straight-road corner cut: the two centre points and the centre vertex picked, the
// half widths and the cut length typed along the window's Enter chain, then 登録.
bool registerCornerCut()
{
    namespace keyboard = ui::testing::keyboard;
    return replotCalculation(&replotting::frmGR_Kukaku::K_TyokuSumikiri, {2, 1, 3}, [](replotting::frmGR_Kukaku& frame) {
        replotting::frmL_TSumikiri* window = frame.straightCornerWindow();
        if (window == nullptr)
            return false;
        keyboard::enterInto(window->txtW1, "5");
        keyboard::enterInto(window->txtL, "3");
        keyboard::enterInto(window->txtW2, "4");
        if (window->txtPNo1->text().isEmpty())
            return false;
        window->cmdToroku->click();
        return window->txtNo1->text().isEmpty();
    });
}

// The division at a fixed direction: the five corners picked, the area and the direction
// typed, 計算開始, then 登録 of the two points of the dividing line.
bool registerFixedDirectionDivision()
{
    namespace keyboard = ui::testing::keyboard;
    return replotCalculation(&replotting::frmGR_Kukaku::K_TeiBun, {1, 2, 3, 4, 5}, [](replotting::frmGR_Kukaku& frame) {
        replotting::frmL_TeiBun* window = frame.divisionWindow();
        if (window == nullptr)
            return false;
        keyboard::clickInto(window->txtArea1);
        keyboard::retypeInto(window->txtArea1, "5000");
        keyboard::clickInto(window->txtKaku);
        keyboard::retypeInto(window->txtKaku, "5");
        window->cmdKeisan->click();
        if (window->txtPX1->text().isEmpty())
            return false;
        window->cmdToroku->click();
        return window->txtPX1->text().isEmpty();
    });
}

// The division of a triangle into three: its corners picked, the two areas typed,
// 計算開始, then 登録 of the listed points as a series.
bool registerTriangleDivision()
{
    namespace keyboard = ui::testing::keyboard;
    return replotCalculation(&replotting::frmGR_Kukaku::K_SankakuBun, {1, 2, 3}, [](replotting::frmGR_Kukaku& frame) {
        replotting::frmL_SanBun* window = frame.triangleWindow();
        if (window == nullptr)
            return false;
        keyboard::clickInto(window->txtArea1);
        keyboard::retypeInto(window->txtArea1, "2000");
        keyboard::clickInto(window->txtArea2);
        keyboard::retypeInto(window->txtArea2, "2000");
        window->cmdKeisan->click();
        if (window->List1->count() == 0 || window->txtPNo->text().isEmpty())
            return false;
        window->cmdToroku->click();
        return window->List1->count() == 0;
    });
}

// The corner set of two curved roads: the two centres picked, the radii, widths and cut
// lengths typed into their boxes, 計算開始, then 登録 of the listed corners as a series.
bool registerTwoCurveCorners()
{
    namespace keyboard = ui::testing::keyboard;
    return replotCalculation(&replotting::frmGR_Kukaku::K_EnEn, {1, 2}, [](replotting::frmGR_Kukaku& frame) {
        replotting::frmL_EnEn* window = frame.twoCurveWindow();
        if (window == nullptr)
            return false;
        const char* values[][2] = {{"txtR1", "100"}, {"txtR2", "80"}, {"txtW1", "12"}, {"txtW2", "10"},
                                   {"txtL1", "3"},   {"txtL2", "4"},   {"txtL3", "5"},   {"txtL4", "6"}};
        for (const auto& v : values) {
            QLineEdit* box = window->box(v[0]);
            if (box == nullptr)
                return false;
            keyboard::clickInto(box);
            keyboard::retypeInto(box, v[1]);
        }
        window->cmdKeisan->click();
        if (window->List1->count() == 0 || window->txtPNo->text().isEmpty())
            return false;
        window->cmdToroku->click();
        return window->List1->count() == 0;
    });
}

// The points along a curved road: the tangent points and the intersection picked, the
// radius and the width typed (Enter in the width calculates), then 登録 of the series.
bool registerCurvePitch()
{
    namespace keyboard = ui::testing::keyboard;
    return replotCalculation(&replotting::frmGR_Kukaku::K_Kyoku, {1, 2, 3}, [](replotting::frmGR_Kukaku& frame) {
        replotting::frmL_GaikuKyoku* window = frame.curvePitchWindow();
        if (window == nullptr)
            return false;
        keyboard::enterInto(window->txtR, "100");
        keyboard::enterInto(window->txtW, "6");
        if (window->List1->count() == 0 || window->txtPNo->text().isEmpty())
            return false;
        window->cmdToroku->click();
        return true;
    });
}

// Linefitter's regression line from its step panel; its end, and nothing else, is told in
// its box.
bool linefitterFromStepPanel()
{
    Started<linefitter::MDILinefitter> started;
    auto& [from, frame] = started;
    if (frame.stepPanel() == nullptr)
        return false;
    frame.stepPanel()->cmdKeisan->click();
    return answering->shown.size() == from + 1 && boxShownSince(from, "**  計算 終了  **");
}

}  // namespace

std::vector<Step> parcelAndDrawingSteps()
{
    std::vector<Step> rows{
        // The books and the area records go together: all of the new run or all of the
        // run before, wherever the disk fills up.
        {"Area", "座標面積計算",
         putParcels,
         [](const fs::path&) { return areaFromStepPanel(); },
         "Parcelmaker.dat", "cut in the middle", "Parcelmaker.dat"},
        // Spot heights alone: the contour button finds no break lines to densify.
        [] {
            Step s{"Verazov", "等高線の作成 （方眼方式）", putSpotHeights,
                   [](const fs::path&) { return generateContours(true); }, contour::kSpotHeightRangeFile,
                   "letters for digits", contour::kSpotHeightRangeFile};
            return s;
        }(),
        // With a break line along the diagonal of the slope. The contour button densifies
        // it into its own file before the method is chosen, whatever the generation then
        // does: a stop leaves that file as it was or as the sound run made it.
        [] {
            Step s{"Verazov", "等高線の作成 （三角形分割方式）",
                   [](const fs::path& site) {
                       putSpotHeights(site);
                       contour::appendBreakLine(site, 1, {{"1", "S1"}, {"5", "S5"}, {"9", "S9"}});
                   },
                   [](const fs::path&) { return generateContours(false); }, contour::kBreakLineFile,
                   "cut in the middle", contour::kSpotHeightRangeFile};
            s.rewrittenOnEveryStop = {contour::kDensifiedPointFile};
            return s;
        }(),
        {"Zoneswitch", "Sima_Format 表示・出力",
         [](const fs::path& site) {
             putLines(site / zoneswitch::bas_Zoneswitch_keisan::DataFileName,
                      geodesy::zoneswitchDataBlock("変換試験", 9, 10, {{"Q1", "-12345.678", "23456.789"}, {"Q2", "100.000", "-200.000"}}));
             zoneswitch::bas_Zoneswitch_keisan::ConvertDataFile(site);
         },
         [](const fs::path&) { return zoneswitchSima(); },
         zoneswitch::bas_Zoneswitch_keisan::ResultFileName, "cut in the middle",
         zoneswitch::bas_Zoneswitch_keisan::ResultFileName},
        {"Latlonplane", "ＸＹ → ＢＬ 変換",
         [](const fs::path& site) {
             namespace entry = geodesy::coord_entry;
             putLines(site / latlonplane::bas_latlonplane_keisan::DataFileName,
                      entry::LatlonplaneBlock(entry::Direction::PlaneToLatLon, "変換試験", 9,
                                              {{"P1", "6789.123", "4567.891"}, {"P2", "-100.000", "200.000"}}));
         },
         [](const fs::path&) { return latlonplaneFromStepPanel(); },
         latlonplane::bas_latlonplane_keisan::DataFileName, "cut in the middle",
         latlonplane::bas_latlonplane_keisan::DataFileName},
        {"Pointaudit", "点検比較表",
         [](const fs::path& site) {
             putKnownPointCheck(site);
             std::vector<std::string> list;
             if (pointaudit::bas_KitiTrv_Keisan::CheckCalculation(site, {0, 36.5, 20, -100, 60, -100}, list).abortFlag != 0)
                 ADD_FAILURE() << "the check calculation stopped";
             // The books looked at once already: the results list makes them read-only
             // as it opens any of its entries.
             for (const char* book : {pointaudit::bas_KitiTrv_Keisan::kCheckBookFile,
                                      pointaudit::bas_KitiTrv_Keisan::kComputedBookFile})
                 text::setReadOnly(site / book, true);
         },
         [](const fs::path&) { return pointauditComparisonTable(); },
         pointaudit::bas_KitiTrv_Keisan::kRecordFile, "cut in the middle", pointaudit::bas_KitiTrv_Keisan::kRecordFile},
        // The window removes the books and the comparison table of the run before as the
        // run starts, and the books of a run that stops, so that no book of other data
        // stands beside a run that failed; its box then says so.
        [] {
            namespace K = pointaudit::bas_KitiTrv_Keisan;
            Step s{"Pointaudit", "既知点点検計算 （計算開始）", putKnownPointCheck,
                   [](const fs::path&) { return pointauditCheckFromWindow(); }, control::kKnownPointCheckDataFile,
                   "cut in the middle", site::TrvFileName};
            s.clearedOnBadInput = {{K::kCheckBookFile, nullptr},
                                   {K::kComputedBookFile, nullptr},
                                   {pointaudit::bas_KitiTrv_Hikakuhyo::kTableFile, nullptr}};
            s.clearedOnEveryStop = true;
            return s;
        }(),
        {"Linefitter", "回帰直線の計算 （ステップパネル）",
         putLinePoints,
         [](const fs::path&) { return linefitterFromStepPanel(); },
         control::kLinefitterDataFile, "cut in the middle", site::TrvFileName},
        {"Spotpicker", "抽出開始",
         [](const fs::path& site) {
             registerKnown({{"H1", 0, 0, 10.5}, {"H2", 5, 5, 11.0}, {"H3", 30, 10, 12.25}, {"H4", 50, 50, 13.0},
                            {"H5", 45, 20, 9.75}, {"H6", 10, 40, 10.0}});
             contour::writeSpotHeightRanges(site, "抽出試験", {{"1", "6"}});
         },
         [](const fs::path&) { return spotpickerFromMenu(); },
         contour::kSpotHeightRangeFile, "cut in the middle", contour::kSpotHeightRangeFile},
        // The corner points go into the point file's own records.
        [] {
            Step s{"Replotting", "直線部　隅切計算 （登録）",
                   [](const fs::path&) {
                       registerKnown({{"V", 1000, 1000, 0}, {"A", 1100, 1000, 0}, {"B", 1000, 1100, 0}});
                   },
                   [](const fs::path&) { return registerCornerCut(); }, site::TrvFileName, "cut in the middle",
                   site::TrvFileName};
            s.addsToInput = true;
            s.needsNoRoom = true;
            return s;
        }(),
        [] {
            Step s{"Replotting", "定方向分割 （登録）",
                   [](const fs::path&) {
                       registerKnown({{"A1", 100, 90, 0}, {"A2", 110, 5, 0}, {"A3", 50, -10, 0}, {"A4", 0, 0, 0},
                                      {"A5", -5, 100, 0}});
                   },
                   [](const fs::path&) { return registerFixedDirectionDivision(); }, site::TrvFileName,
                   "cut in the middle", site::TrvFileName};
            s.addsToInput = true;
            s.needsNoRoom = true;
            return s;
        }(),
        [] {
            Step s{"Replotting", "三角形の３分割 （登録）",
                   [](const fs::path&) { registerKnown({{"P1", 100, 50, 0}, {"P2", 0, 0, 0}, {"P3", 0, 120, 0}}); },
                   [](const fs::path&) { return registerTriangleDivision(); }, site::TrvFileName, "cut in the middle",
                   site::TrvFileName};
            s.addsToInput = true;
            s.needsNoRoom = true;
            return s;
        }(),
        [] {
            Step s{"Replotting", "円と円　隅切計算 （登録）",
                   [](const fs::path&) { registerKnown({{"O1", 0, 0, 0}, {"O2", 0, 150, 0}, {"S", -50, -50, 0}, {"N", 200, 200, 0}}); },
                   [](const fs::path&) { return registerTwoCurveCorners(); }, site::TrvFileName, "cut in the middle",
                   site::TrvFileName};
            s.addsToInput = true;
            s.needsNoRoom = true;
            return s;
        }(),
        [] {
            Step s{"Replotting", "曲線部　ﾋﾟｯﾁ計算 （登録）",
                   [](const fs::path&) {
                       registerKnown({{"A", -200, 1, 0}, {"IP", 1, 1, 0}, {"B", 1, 200, 0}});
                   },
                   [](const fs::path&) { return registerCurvePitch(); }, site::TrvFileName, "cut in the middle",
                   site::TrvFileName};
            s.addsToInput = true;
            s.needsNoRoom = true;
            return s;
        }(),
    };
    return rows;
}

}  // namespace zv::testing_support::run_order
