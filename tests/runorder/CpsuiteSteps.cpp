// The rows of the step table for the control-point total system.
#include "RunOrderSteps.h"

namespace zv::testing_support::run_order {
namespace {

// The record-book window of the workflow panel (none: nullptr).
cpsuite::frmT_Kibo* recordBookWindow(cpsuite::MDICpsuite& frame)
{
    frame.showFrame();
    if (frame.panel() == nullptr)
        return nullptr;
    frame.panel()->cmdKibo->click();
    return dynamic_cast<cpsuite::frmT_Kibo*>(frame.panel()->stepWindow());
}

// The order of the record book picked as the surveyor picks it: the record-book step, the
// specified order, its data button, the stations of `picks` clicked in the list of
// observed stations ("~": the range button between two picks), and 書き込み.
void enterRecordBookOrder(const std::vector<const char*>& picks)
{
    cpsuite::MDICpsuite frame;
    cpsuite::frmT_Kibo* book = recordBookWindow(frame);
    if (book == nullptr) {
        ADD_FAILURE() << "no record-book window";
        return;
    }
    book->Option1->click();
    cpsuite::frmT_KiboData* menu = book->orderMenu();
    if (menu == nullptr) {
        ADD_FAILURE() << "no order menu";
        return;
    }
    menu->cmdData->click();
    cpsuite::frmT_KiboDataIn* entry = menu->entryWindow();
    if (entry == nullptr) {
        ADD_FAILURE() << "no order entry window";
        return;
    }
    for (const char* name : picks) {
        if (std::string(name) == "~") {
            entry->cmdSpace->click();
            continue;
        }
        clickListItem(entry->List2, name);
    }
    entry->cmdWrite->click();
}

// The control survey through its calculation menu, and the order of its record book picked:
// the known points A and B, then P1, the range button and P3.
void putRecordBookOrder(const fs::path& site)
{
    controlSurveyBefore(5)(site);
    enterRecordBookOrder({"A", "B", "P1", "~", "P3"});
    if (control::readOrderData(site) != std::vector<std::string>{"A", "B", "P1", "P2", "P3"})
        ADD_FAILURE() << "the order was not written as picked";
}

// The record book in the picked order from the order menu; its end is told in its box.
bool recordBookInPickedOrder()
{
    cpsuite::MDICpsuite frame;
    cpsuite::frmT_Kibo* book = recordBookWindow(frame);
    if (book == nullptr)
        return false;
    book->Option1->click();
    cpsuite::frmT_KiboData* menu = book->orderMenu();
    return walked(menu, answering->shown.size(), {click(&cpsuite::frmT_KiboData::cmdKeisan)}, "**  作成 終了  **");
}

// The rigorous adjustment's data made at `grade` as rigorousDataCreation makes them.
bool rigorousDataCreationAt(const char* grade)
{
    cpsuite::MDICpsuite frame;
    cpsuite::frmT_HeikinKeisan* menu = adjustmentMenu(frame, true);
    if (menu == nullptr)
        return false;
    menu->cmdData->click();
    cpsuite::frmT_GenmituData* form = menu->rigorousDataForm();
    if (form == nullptr)
        return false;
    form->Combo1->setCurrentIndex(form->Combo1->findText(ui::qs(grade)));
    emit form->Combo1->activated(form->Combo1->currentIndex());
    const size_t from = answering->shown.size();
    form->cmdSakusei->click();
    return boxShownSince(from, "厳密網平均データ作成 終了");
}

// The attribute data written as listed and the comments of the result tables kept as
// shown, from the result-table menu of the workflow panel.
void putAttributesAndComments()
{
    cpsuite::MDICpsuite frame;
    control::forms::frmT_Seika* menu = cpsuiteResultMenu(frame);
    keepAttributesAndComments(menu);
}

// The control survey through its calculation menu, adjusted rigorously at `grade` from the
// workflow panel, with the administrator the adjustment prints, the geoid model it loads
// and the era of the tables' dates; then its attribute data and comments.
std::function<void(const fs::path&)> rigorousAdjustedSurvey(const char* grade)
{
    return [grade](const fs::path& site) {
        controlSurveyBefore(5)(site);
        putLines(fs::path(site::gs().ProgramFolder) / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
        site::writeEraFile({"令和", 2018});
        usePlaneGeoidModel();
        if (!rigorousDataCreationAt(grade)) {
            ADD_FAILURE() << "the data creation stopped: " << ::testing::PrintToString(answering->shown);
            return;
        }
        if (!rigorousRun()) {
            ADD_FAILURE() << "the adjustment stopped: " << ::testing::PrintToString(answering->shown);
            return;
        }
        putAttributesAndComments();
    };
}

// The result tables from the result-table menu of the workflow panel, without the S・T
// calculation where the grade asks; the end is told in its box.
bool cpsuiteResultTables()
{
    cpsuite::MDICpsuite frame;
    control::forms::frmT_Seika* menu = cpsuiteResultMenu(frame);
    if (menu == nullptr)
        return false;
    answering->declined = "Ｓ・Ｔ計算付き";
    const size_t from = answering->shown.size();
    menu->cmdSeika->click();
    return boxShownSince(from, "**  成果表作成 終了  **");
}

// A site of `made` with its result tables made.
std::function<void(const fs::path&)> withResultTables(std::function<void(const fs::path&)> made)
{
    return [made](const fs::path& site) {
        made(site);
        const bool through = cpsuiteResultTables();
        answering->declined = nullptr;
        if (!through)
            ADD_FAILURE() << "the result tables stopped: " << ::testing::PrintToString(answering->shown);
    };
}

// The result numeric data from the result-table menu of the workflow panel: the geoid
// heights and the known points taken, the business name typed and Enter pressed to the
// creation button; the end is told in its box.
bool cpsuiteNumericData()
{
    cpsuite::MDICpsuite frame;
    control::forms::frmT_Seika* menu = cpsuiteResultMenu(frame);
    if (menu == nullptr)
        return false;
    return numericDataFrom(*menu);
}

// A field book's conversion from the observation menu (`check`: the check-survey menu) of
// the workflow panel: the APA model chosen, the handbook button, a new run started from its
// first page (`added`: an added run from the page the window offers). Whether it went
// through: no abort, no box.
bool convertFieldBook(bool check, bool added = false)
{
    cpsuite::MDICpsuite frame;
    frame.showFrame();
    if (frame.panel() == nullptr)
        return false;
    (check ? frame.panel()->cmdTenken : frame.panel()->cmdKansoku)->click();
    QComboBox* model = nullptr;
    std::function<control::forms::frmT_Syubo*()> open;
    if (check) {
        auto* menu = dynamic_cast<cpsuite::frmT_TenkenData*>(frame.panel()->stepWindow());
        if (menu == nullptr)
            return false;
        model = menu->Combo1;
        open = [menu] {
            menu->cmdSyubo->click();
            return menu->syuboWindow();
        };
    } else {
        auto* menu = dynamic_cast<control::forms::frmT_Data*>(frame.panel()->stepWindow());
        if (menu == nullptr)
            return false;
        model = menu->Combo1;
        open = [menu] {
            menu->cmdSyubo->click();
            return menu->syuboWindow();
        };
    }
    model->setCurrentIndex(model->findText(ui::qs(kApaModel)));
    emit model->activated(model->currentIndex());
    const size_t from = answering->shown.size();
    control::forms::frmT_Syubo* w = open();
    if (w == nullptr || boxShownSince(from, ""))
        return false;
    (added ? w->Option2 : w->Option1)->click();
    w->cmdKaisi->click();
    return wentThrough(from);
}

// The small network of tests/support/ApaFieldBooks.h as the total system takes it in: the
// main observation's field book converted from the observation menu, the known points K1
// and K2 with the mean scale factor and geoid height, the vertical-angle correction run from
// the calculation menu, and the field book of the check survey imported beside it.
void putCheckSurveyFieldBook(const fs::path& site)
{
    putBytes(site / "Zv_TrvData.dat", triangleMainBook());
    if (!convertFieldBook(false)) {
        ADD_FAILURE() << "the main observation was not converted: " << ::testing::PrintToString(answering->shown);
        return;
    }
    putLines(site / control::kKnownPointDataFile,
             {"", "作業名 ： 順序試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900", "    0,", "    0, 測点名",
              control::knownPointDataRow(1, {"1", "K1", 1000, 2000, 10, 0}),
              control::knownPointDataRow(2, {"2", "K2", 1000, 2500, 10, 0})});
    control::writeMeanScaleFactor(site, 0.9999);
    putLines(site / control::kMeanGeoidFile, {" 40.000,1"});
    if (!cpsuiteSteps(1, 1))
        ADD_FAILURE() << "the vertical-angle correction stopped: " << ::testing::PrintToString(answering->shown);
    putBytes(site / "Zv_TrvTenkenData.dat", triangleCheckBook());
}

// The known points K1 and K2 of the small network of ApaFieldBooks.h in plane system 9 with
// their typed geoid heights, as the known-point entry window writes them, in a site the
// program has been started on (its start makes the step-flag file).
void putCpsuiteKnownPointEntries(const fs::path& site)
{
    {
        cpsuite::MDICpsuite frame;
        frame.showFrame();
    }
    auto lines = control::knownPointEntryHeader("順序試験", 9);
    lines.push_back(control::knownPointEntryRow(1, "K1", "1000", "2000", "10", "40.1"));
    lines.push_back(control::knownPointEntryRow(2, "K2", "1000", "2500", "10", "40.3"));
    putLines(site / control::kKnownPointEntryFile, lines);
}

bool knownPointSt()
{
    return knownPointCalculation<control::forms::frmT_KititenST>(
        [](control::forms::frmT_KititenKeisan& m) {
            m.cmdKititenST->click();
            return m.stWindow();
        },
        [](control::forms::frmT_KititenST& w) { w.cmdST_Keisan->click(); });
}

bool knownPointScaleFactor()
{
    return knownPointCalculation<control::forms::frmT_KititenM>(
        [](control::forms::frmT_KititenKeisan& m) {
            m.cmdKititenM->click();
            return m.scaleWindow();
        },
        [](control::forms::frmT_KititenM& w) { w.cmdKeisan->click(); });
}

// The mean geoid height of the heights typed with the known points.
bool knownPointGeoid()
{
    return knownPointCalculation<control::forms::frmT_KititenGeoid>(
        [](control::forms::frmT_KititenKeisan& m) {
            m.cmdKititenGeoid->click();
            if (m.geoidWindow() != nullptr)
                m.geoidWindow()->Option1->click();
            return m.geoidWindow();
        },
        [](control::forms::frmT_KititenGeoid& w) { w.cmdST_Keisan->click(); });
}

// The known points entered and their mean scale factor and geoid height calculated.
void putKnownPointMeans(const fs::path& site)
{
    putCpsuiteKnownPointEntries(site);
    if (!knownPointScaleFactor() || !knownPointGeoid())
        ADD_FAILURE() << "the known-point calculations stopped: " << ::testing::PrintToString(answering->shown);
}

// The known-point data file from the known-point step of the workflow panel; its end is
// told in its box.
bool cpsuiteKnownPointDataFile()
{
    cpsuite::MDICpsuite frame;
    frame.showFrame();
    if (frame.panel() == nullptr)
        return false;
    frame.panel()->cmdKititen->click();
    auto* menu = dynamic_cast<control::forms::frmT_Kititen*>(frame.panel()->stepWindow());
    if (menu == nullptr)
        return false;
    menu->cmdKititenDataFile->click();
    control::forms::frmT_KititenDataFile* w = menu->dataFileWindow();
    return walked(w, answering->shown.size(), {click(&control::forms::frmT_KititenDataFile::cmdKitiData)},
                  "**  既知点データファイル作成 終了  **");
}

// A table of contents from the results list of the workflow panel (`row` its entry), made
// anew; its end is told in its box.
bool cpsuiteContents(int row)
{
    cpsuite::MDICpsuite frame;
    frame.showFrame();
    if (frame.panel() == nullptr)
        return false;
    frame.panel()->cmdKekka->click();
    auto* list = dynamic_cast<cpsuite::frmT_KekkaLis*>(frame.panel()->stepWindow());
    if (list == nullptr)
        return false;
    const size_t from = answering->shown.size();
    list->List1_Click(row);
    auto* w = dynamic_cast<cpsuite::frmT_Mokuzi*>(list->openedWindow());
    using W = cpsuite::frmT_Mokuzi;
    return walked(w, from, {click(&W::Option1)}, "目次が作成されました。");
}

// An entry of the results list of the workflow panel clicked once (the contents form's
// window, closed unused), which marks the books read-only.
void lookAtResultsList()
{
    cpsuite::MDICpsuite frame;
    frame.showFrame();
    if (frame.panel() == nullptr)
        return;
    frame.panel()->cmdKekka->click();
    if (auto* list = dynamic_cast<cpsuite::frmT_KekkaLis*>(frame.panel()->stepWindow()))
        list->List1_Click(1);
}

// The small network's main observation converted from its field book, its known points
// and the vertical-angle correction, then the order of the record book picked: K2, P, K1;
// the results list looked at.
void putTriangleWithOrder(const fs::path& site)
{
    putCheckSurveyFieldBook(site);
    fs::remove(site / "Zv_TrvTenkenData.dat");
    enterRecordBookOrder({"K2", "P", "K1"});
    lookAtResultsList();
}

// An entry of the results list of the workflow panel clicked (`row` its entry): whether
// what it made went through (no box, no abort).
bool cpsuiteListEntry(int row)
{
    cpsuite::MDICpsuite frame;
    frame.showFrame();
    if (frame.panel() == nullptr)
        return false;
    frame.panel()->cmdKekka->click();
    auto* list = dynamic_cast<cpsuite::frmT_KekkaLis*>(frame.panel()->stepWindow());
    if (list == nullptr)
        return false;
    ui::testing::ScopedLauncher viewer;
    const size_t from = answering->shown.size();
    list->List1_Click(row);
    return wentThrough(from);
}

// The network diagram from the results list of the workflow panel, started at the scale
// and items its window shows; its end is told in its box.
bool cpsuiteNetworkDiagram()
{
    cpsuite::MDICpsuite frame;
    frame.showFrame();
    if (frame.panel() == nullptr)
        return false;
    frame.panel()->cmdKekka->click();
    auto* list = dynamic_cast<cpsuite::frmT_KekkaLis*>(frame.panel()->stepWindow());
    if (list == nullptr)
        return false;
    const size_t from = answering->shown.size();
    list->List1_Click(43);
    auto* diagram = frame.findChild<control::forms::frmTrvNet_toDXF*>();
    if (diagram == nullptr || !diagram->isLoaded() || boxShownSince(from, ""))
        return false;
    diagram->cmdStart->click();
    return boxShownSince(from, "「 TrvNet_toDXF.dxf 」 が作成されました。");
}

// A site of `made` with the results list looked at once.
std::function<void(const fs::path&)> lookedAt(std::function<void(const fs::path&)> made)
{
    return [made](const fs::path& site) {
        made(site);
        lookAtResultsList();
    };
}

// The S・T menu of the result-table menu, reached as the surveyor reaches it: the result
// tables asked with S・T (none: nullptr).
control::forms::frmGenmituSeika* stResultMenu(cpsuite::MDICpsuite& frame)
{
    control::forms::frmT_Seika* menu = cpsuiteResultMenu(frame);
    if (menu == nullptr)
        return nullptr;
    menu->cmdSeika->click();
    return menu->stMenu();
}

// The rigorous adjustment of grade 3 with its attribute data and comments, and the S・T data
// of its route entered from the S・T menu: A, P1, P2, P3 and B clicked in the list of the
// adjusted points, 書き込み and 終了.
void putStData(const fs::path& site)
{
    rigorousAdjustedSurvey("３級基準点測量")(site);
    cpsuite::MDICpsuite frame;
    control::forms::frmGenmituSeika* st = stResultMenu(frame);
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
    for (const char* name : {"A", "P1", "P2", "P3", "B"})
        clickListItem(entry->List2, name);
    entry->cmdWrite->click();
    entry->cmdEND->click();
    if (!text::findFile(site, control::kStDataFile))
        ADD_FAILURE() << "no S・T data written";
}

// The result tables with S・T from the S・T menu's 成果表 作成開始; their end is told in a box.
bool stResultTables()
{
    cpsuite::MDICpsuite frame;
    control::forms::frmGenmituSeika* st = stResultMenu(frame);
    return walked(st, answering->shown.size(), {click(&control::forms::frmGenmituSeika::cmdEnd)}, "**  成果表作成 終了  **");
}

// The attribute data written as their window lists them, from the result-table menu, the
// question that the edited data are replaced answered OK (writeAttributeWindow).
bool cpsuiteAttributeData()
{
    cpsuite::MDICpsuite frame;
    control::forms::frmT_Seika* menu = cpsuiteResultMenu(frame);
    if (menu == nullptr)
        return false;
    return writeAttributeWindow<control::forms::frmTrv_属性Data>([&] { menu->cmdZokuseiData->click(); });
}

}  // namespace

std::vector<Step> cpsuiteSteps()
{
    std::vector<Step> rows;
    // The record book in the order of the order data the surveyor picked.
    rows.push_back({"Cpsuite", "指定順 観測記簿作成", putRecordBookOrder, [](const fs::path&) { return recordBookInPickedOrder(); },
                    control::kOrderDataFile, "cut in the middle", control::kOrderDataFile});
    // The result tables of a rigorous adjustment: of grade 3 ruled, without S・T (the
    // tables of the S・T menu are the S・T entry's), of grade 2 the table the surveyor
    // edits, replaced only after the question that edits will be lost.
    rows.push_back({"Cpsuite", "成果表の作成 (厳密網 ３級)", rigorousAdjustedSurvey("３級基準点測量"),
                    [](const fs::path&) { return cpsuiteResultTables(); }, control::kAdjustedPointFile, "cut in the middle",
                    control::bas_T_SeikaComment::kCommentFile});
    rows.push_back({"Cpsuite", "成果表の作成 (厳密網 ２級)", rigorousAdjustedSurvey("２級基準点測量"),
                    [](const fs::path&) { return cpsuiteResultTables(); }, control::kAdjustedPointFile, "cut in the middle",
                    control::kAttributeFile});
    // The result numeric data of either adjustment read the result formats and the
    // attribute data.
    rows.push_back({"Cpsuite", "成果数値データ作成 (厳密網)", withResultTables(rigorousAdjustedSurvey("３級基準点測量")),
                    [](const fs::path&) { return cpsuiteNumericData(); }, control::kControlPointFormatFile,
                    "cut in the middle", control::kAttributeFile});
    rows.push_back({"Cpsuite", "成果数値データ作成 (簡易網)", withResultTables(putSimpleAdjustedSurvey),
                    [](const fs::path&) { return cpsuiteNumericData(); }, control::kControlPointFormatFile,
                    "cut in the middle", control::kAttributeFile});
    // The main observation's handbook and data file from its field book, imported into a
    // site the program has been started on (its start makes the step-flag file).
    rows.push_back({"Cpsuite", "観測手簿の作成",
                    [](const fs::path& site) {
                        cpsuite::MDICpsuite frame;
                        frame.showFrame();
                        putBytes(site / "Zv_TrvData.dat", triangleMainBook());
                    },
                    [](const fs::path&) { return convertFieldBook(false); }, "Zv_TrvData.dat", "cut in the middle",
                    "Zv_TrvData.dat"});
    // An added run of the main observation: the stations of a further field book added to
    // the data file, the handbook and the small files of the run before, which it reads.
    {
        Step s{"Cpsuite", "観測手簿の作成 (追加作成)",
               [](const fs::path& site) {
                   putBytes(site / "Zv_TrvData.dat", triangleMainBook());
                   if (!convertFieldBook(false))
                       ADD_FAILURE() << "the main observation was not converted: " << ::testing::PrintToString(answering->shown);
                   putBytes(site / "Zv_TrvData.dat", triangleCheckBook());
               },
               [](const fs::path&) { return convertFieldBook(false, true); }, "Zv_TrvData.dat", "cut in the middle",
               "Zv_TrvData.dat"};
        s.addsToInput = true;
        rows.push_back(s);
    }
    // The check survey's handbook from its field book: it keeps the main observation's
    // entries of the contents file and writes its own section after them.
    {
        Step s{"Cpsuite", "点検測量簿の作成", putCheckSurveyFieldBook, [](const fs::path&) { return convertFieldBook(true); },
               "Zv_TrvTenkenData.dat", "cut in the middle", "Zv_TrvTenkenData.dat"};
        s.readBack = control::bas_T_Syubo::kContentsFile;
        rows.push_back(s);
    }
    {
        Step s{"Cpsuite", "点検測量簿の作成 (目次)", putCheckSurveyFieldBook, [](const fs::path&) { return convertFieldBook(true); },
               control::bas_T_Syubo::kContentsFile, "letters for digits", control::kObservationDataFile};
        s.readBack = control::bas_T_Syubo::kContentsFile;
        rows.push_back(s);
    }
    // The result tables of grade 3 with S・T, from the S・T data the surveyor entered; the
    // result formats go with them.
    rows.push_back({"Cpsuite", "成果表の作成 (厳密網 ３級 Ｓ・Ｔ計算付き)", putStData,
                    [](const fs::path&) { return stResultTables(); }, control::kStDataFile, "cut in the middle",
                    control::kAdjustedPointFile});
    // The attribute data of the simple adjustment, over those the surveyor edited in the
    // viewer: these stay until the new ones replace them whole.
    rows.push_back({"Cpsuite", "基準点属性データ作成",
                    [](const fs::path& site) {
                        putSimpleAdjustedSurvey(site);
                        putLines(site / control::kAttributeFile, {"edited by the surveyor"});
                    },
                    [](const fs::path&) { return cpsuiteAttributeData(); }, control::kSimpleNetworkFile, "cut in the middle",
                    control::kSimpleNetworkFile});
    // The known-point calculations and the known-point data file, from the known-point
    // step: each replaces its report and its result together.
    rows.push_back({"Cpsuite", "既知点 S・T計算", putCpsuiteKnownPointEntries, [](const fs::path&) { return knownPointSt(); },
                    control::kKnownPointEntryFile, "cut in the middle", control::kKnownPointEntryFile});
    rows.push_back({"Cpsuite", "平均縮尺係数の計算", putCpsuiteKnownPointEntries, [](const fs::path&) { return knownPointScaleFactor(); },
                    control::kKnownPointEntryFile, "cut in the middle", control::kKnownPointEntryFile});
    rows.push_back({"Cpsuite", "平均ジオイド高の計算", putCpsuiteKnownPointEntries, [](const fs::path&) { return knownPointGeoid(); },
                    control::kKnownPointEntryFile, "cut in the middle", control::kKnownPointEntryFile});
    rows.push_back({"Cpsuite", "既知点ﾃﾞｰﾀﾌｧｲﾙ作成", putKnownPointMeans, [](const fs::path&) { return cpsuiteKnownPointDataFile(); },
                    control::kKnownPointEntryFile, "letters for digits", control::kMeanGeoidFile});
    // The registration of the rigorous adjustment's points: it adds them to the point
    // file, in the room the file holds.
    {
        Step s{"Cpsuite", "座標ファイルへ登録 (厳密網)", rigorousAdjustedSurvey("３級基準点測量"),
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
               control::kAdjustedPointFile, "cut in the middle", control::kAdjustedPointFile};
        s.addsToInput = true;
        s.needsNoRoom = true;
        rows.push_back(s);
    }
    // The tables of contents of the handbook and of the record book, in the picked order,
    // with the pages the books' page lists hold.
    rows.push_back({"Cpsuite", "観測手簿の目次", putTriangleWithOrder, [](const fs::path&) { return cpsuiteContents(6); },
                    control::bas_T_Syubo::kContentsFile, "letters for digits", control::kOrderDataFile});
    rows.push_back({"Cpsuite", "観測記簿の目次",
                    [](const fs::path& site) {
                        putRecordBookOrder(site);
                        if (!recordBookInPickedOrder())
                            ADD_FAILURE() << "the record book stopped: " << ::testing::PrintToString(answering->shown);
                        lookAtResultsList();
                    },
                    [](const fs::path&) { return cpsuiteContents(12); }, control::kRecordBookPageList, "letters for digits",
                    control::kOrderDataFile});
    // The listings the results list writes afresh as it shows them: of the known-point data,
    // the observation data and the data of either adjustment.
    rows.push_back({"Cpsuite", "既知点データリスト", lookedAt(controlSurveyBefore(1)),
                    [](const fs::path&) { return cpsuiteListEntry(4); }, control::kKnownPointDataFile, "cut in the middle",
                    control::kKnownPointDataFile});
    rows.push_back({"Cpsuite", "観測データリスト", lookedAt(controlSurveyBefore(2)),
                    [](const fs::path&) { return cpsuiteListEntry(10); }, control::kReducedObservationFile,
                    "cut one byte short", control::kReducedObservationFile});
    rows.push_back({"Cpsuite", "簡易網平均計算データリスト", lookedAt(putSimpleAdjustmentData),
                    [](const fs::path&) { return cpsuiteListEntry(26); }, control::kSimpleNetworkFile, "cut in the middle",
                    control::kSimpleNetworkFile});
    rows.push_back({"Cpsuite", "厳密網平均計算データリスト", lookedAt(putRigorousAdjustmentData),
                    [](const fs::path&) { return cpsuiteListEntry(30); }, control::bas_T_GenmituData::kDataFile,
                    "cut in the middle", control::bas_T_GenmituData::kDataFile});
    // The network diagram of the results list, with the DXF header it starts from and the
    // era of its title block's date.
    {
        Step s{"Cpsuite", "基準点網図",
               lookedAt([](const fs::path& site) {
                   controlSurveyBefore(5)(site);
                   site::writeEraFile({"令和", 2018});
                   fs::copy_file(ZV_DXF_TEMPLATE, fs::path(site::gs().ProgramFolder) / "DXFhed.sav",
                                 fs::copy_options::overwrite_existing);
               }),
               [](const fs::path&) { return cpsuiteNetworkDiagram(); }, control::kReducedObservationFile,
               "cut one byte short", control::kKnownPointDataFile};
        // The window stores its scale and its items' settings as the conversion starts.
        s.windowSettings = {"ScaleSettei.sav",    "Trv_WakuSettei.sav",    "Trv_MeshSettei.sav",
                            "Trv_MarkSettei.sav", "Trv_SokutenSettei.sav", "Trv_KessenSettei.sav"};
        rows.push_back(s);
    }
    return rows;
}

}  // namespace zv::testing_support::run_order
