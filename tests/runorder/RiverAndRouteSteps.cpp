// The rows of the step table for the river, hydraulic and route programs.
#include "RunOrderSteps.h"

namespace zv::testing_support::run_order {
namespace {

// The river cross-section program started as the surveyor starts it, its step panel shown.
struct RivsectionAtPanel {
    RivsectionAtPanel() { frame.showFrame(); }
    template <class Form>
    Form* window() const
    {
        return frame.findChild<Form*>();
    }
    rivsection::MDIRivsection frame;
};

// An entry of the river program's results list: whether what it made went through (no
// box, no abort).
bool rivsectionListEntry(int index, const std::function<bool(rivsection::frmRivsectionKekkaLis&)>& then = {})
{
    RivsectionAtPanel program;
    program.frame.panel()->cmdKekka->click();
    auto* list = program.window<rivsection::frmRivsectionKekkaLis>();
    if (list == nullptr)
        return false;
    ui::testing::ScopedLauncher viewer;
    const size_t from = answering->shown.size();
    list->List1_Click(index);
    if (then)
        return then(*list);
    return wentThrough(from);
}

// The JACIC files of the sample sections, as the conversion to JACIC writes them.
void putJacicFiles(const fs::path& site)
{
    putRiverResults(site);
    const river::jacic::RiverNames names{"8505050001", "多摩川水系", "多摩川"};
    if (const auto stop = bedexchange::RiverBedToJacic(site, names))
        ADD_FAILURE() << "the JACIC files were not made: " << stop->text;
    for (const char* file : {river::kSectionResultFile, river::kMarkerTableFile, river::kStationRecordFile})
        fs::remove(site / file);
}

// The longitudinal results of the flow channel computed, and its marker table.
void putFlowResults(const fs::path& site)
{
    putChannel(site);
    namespace vf = hydraulics::bas_VarflowcalcKeisan;
    vf::Conditions c{"試験", 1.0, 9.8, 0.0005, 11.6456};
    vf::Progress p;
    p.clearList = [] {};
    p.addLine = [](const std::string&) {};
    if (vf::VarflowcalcKeisan(site, c, p))
        ADD_FAILURE() << "the flow calculation stopped";
    std::vector<river::MarkerCells> markers;
    for (int i = 0; i < 4; ++i) {
        river::MarkerCells m;
        m.name = "No." + std::to_string(i);
        for (auto& n : m.numbers)
            n = "0";
        m.numbers[0] = std::to_string(100 * i);
        m.flag = "0";
        markers.push_back(m);
    }
    river::writeMarkerTable(site, "不等流", "一級河川　試験川", markers);
}

// The soundings of one pair of water-edge piles of NO.1, observed from the left pile, as
// the sounding entry window writes them.
void putSoundings(const fs::path& site)
{
    river::SoundingBlock b;
    b.station = "NO.1";
    b.date = "2026/04/01";
    b.model = "AT-G2";
    b.instrument = "123456";
    b.observer = "山田";
    b.weather = "晴";
    b.wind = "軟風";
    b.leftDistance = "20.000";
    b.leftElevation = "10.500";
    b.rightDistance = "45.000";
    b.rightElevation = "10.600";
    b.rows = {{"L1WP", "0.000", "1.200", "", ""},  {"P", "2.000", "", "1.500", "16"},
              {"W", "6.000", "", "-1.800", ""},    {"H", "8.000", "1.100", "1.300", ""},
              {"W", "10.000", "", "-2.000", ""},   {"P", "23.000", "", "1.350", "16"},
              {"R1WP", "25.020", "", "0.940", ""}};
    std::vector<std::string> lines = river::soundingDataHeader("河川の作業", "一級河川 多摩川");
    for (const auto& l : river::formatSoundingBlock(b))
        lines.push_back(l);
    lines.push_back(river::soundingSeparator());
    lines.push_back(river::soundingEndLine());
    putLines(site / river::kSoundingDataFile, lines);
}

void putSectionFieldBook(const fs::path& site, int surveyKind)
{
    namespace data = route::bas_RoadsectionDataFile;
    putBytes(site / data::rawFileName(surveyKind, kApaModel),
             text::toCp932("B,No.1,GF,1,OBS,2026/04/01,\r\nD,K1,,1.5,\r\nE,\r\n"
                           "F,A1,,1.5,,45.0000,90.0000,10.0,\r\nF,A2,,1.5,,90.0000,90.0000,12.5,\r\n"
                           "F,A3,,1.5,,270.0000,90.0000,8.0,\r\n"));
}

}  // namespace

std::vector<Step> riverAndRouteSteps()
{
    std::vector<Step> rows;
    // The pitch division of the section results, from the step panel.
    rows.push_back({"Rivsection", "横断面ピッチ割", putRiverSample,
                    [](const fs::path&) {
                        using W = rivsection::frmRivsectionPitch;
                        RivsectionAtPanel program;
                        program.frame.panel()->cmdOudanPitch->click();
                        return walked(program.window<W>(), answering->shown.size(), {click(&W::cmdStart)},
                                      "ピッチ割計算が正常に終了しました。");
                    },
                    river::kSectionResultFile, "cut in the middle", river::kSectionResultFile});
    // The results table of the results list, in its plain form.
    rows.push_back({"Rivsection", "成果表",
                    putRiverSample,
                    [](const fs::path&) {
                        return rivsectionListEntry(16, [](rivsection::frmRivsectionKekkaLis& list) {
                            rivsection::frmRivsectionSeika* table = list.tableDialog();
                            using W = rivsection::frmRivsectionSeika;
                            return walked(table, answering->shown.size(), {click(&W::cmdStart)}, nullptr);
                        });
                    },
                    river::kSectionResultFile, "letters for digits", river::kSectionResultFile});
    // The water-edge pile table of the results list.
    rows.push_back({"Rivsection", "水際杭成果表", putRiverSample,
                    [](const fs::path&) { return rivsectionListEntry(7); }, river::kSectionResultFile,
                    "cut in the middle", river::kSectionResultFile});
    // The arranging of the station records and the mean bed heights, from the
    // longitudinal menu.
    rows.push_back({"Rivsection", "横断データの整理", putRiverSample,
                    [](const fs::path&) {
                        using W = rivsection::frmK_Jyudan;
                        RivsectionAtPanel program;
                        program.frame.panel()->cmdJyudan->click();
                        return walked(program.window<W>(), answering->shown.size(), {click(&W::cmdSeiri)},
                                      "横断データの整理が正常に終了しました。");
                    },
                    river::kSectionResultFile, "cut in the middle", river::kMarkerTableFile,
                    river::kStationRecordFile});
    // The river longitudinal data, from the longitudinal menu's dialog at its decimals; it
    // stores the mean bed heights into the station records it reads.
    rows.push_back({"Rivsection", "河川縦断データ作成", putRiverResults,
                    [](const fs::path&) {
                        RivsectionAtPanel program;
                        program.frame.panel()->cmdJyudan->click();
                        auto* menu = program.window<rivsection::frmK_Jyudan>();
                        if (menu == nullptr)
                            return false;
                        menu->cmdJyudan->click();
                        using W = rivsection::frmK_JyudanData;
                        return walked(menu->dialog(), answering->shown.size(), {click(&W::cmdKeisan)},
                                      "**  作成 終了  **");
                    },
                    river::kSectionResultFile, "cut in the middle", river::kStationRecordFile,
                    river::kStationRecordFile});
    // The merge of the soundings into the section results after a fresh calculation, from
    // the sounding menu. It rewrites the sections it reads and empties the marker of the
    // fresh calculation, which only then lets it run: every run starts from both as made.
    rows.push_back({"Rivsection", "横断＋深浅データ合体",
                    [](const fs::path& site) {
                        putRiverSample(site);
                        writeSoundingFile(site, {{"NO.1",
                                                  "2024.05.12",
                                                  {{"12", 20.0, 10.2, 10.5},
                                                   {"16", 20.5, 10.0, 0},
                                                   {"0", 30.0, 6.9, 0},
                                                   {"16", 44.0, 10.0, 0},
                                                   {"52", 45.0, 10.3, 10.6}}}});
                        putLines(site / rivsection::frmRivsectionKeisan::MergeMarkerFile, {"\"123\""});
                    },
                    [](const fs::path&) {
                        RivsectionAtPanel program;
                        program.frame.panel()->cmdSeido->click();
                        auto* menu = program.window<rivsection::frmK_Sinsen>();
                        if (menu == nullptr)
                            return false;
                        const size_t from = answering->shown.size();
                        menu->cmdGattai->click();
                        auto* merge = program.window<rivsection::frmK_Sinsen_toOudan>();
                        using W = rivsection::frmK_Sinsen_toOudan;
                        return walked(merge, from, {click(&W::cmdStart)}, "河床データの合体作業が終了しました。");
                    },
                    "K_SinsenKekka.sav", "cut in the middle", "K_SinsenKekka.sav", river::kSectionResultFile});
    rows.back().alsoReadBack = {rivsection::frmRivsectionKeisan::MergeMarkerFile};
    rows.back().readBackAsMade = true;
    // The blank accuracy-control tables of the river cross-sections, the route
    // cross-sections and the route longitudinal survey, headed by the site's title block.
    for (const auto& [program, kind] : {std::pair{"Rivsection", 6}, std::pair{"Roadsection", 2}, std::pair{"Roadprofile", 1}})
        rows.push_back({program, "精度管理表作成", [](const fs::path&) { site::writeEraFile({"令和", 2018}); },
                        [kind](const fs::path&) {
                            corridor::forms::bas_RD_SeidoKanri::writeSeidoTable(kind, "一級河川 多摩川");
                            return true;
                        },
                        site::GenbaKanriFileName, "cut in the middle", site::GenbaKanriFileName});
    // The sounding calculation of the sounding menu, at its first page.
    rows.push_back({"Rivsection", "深浅測量計算", putSoundings,
                    [](const fs::path&) {
                        RivsectionAtPanel program;
                        program.frame.panel()->cmdSeido->click();
                        auto* menu = program.window<rivsection::frmK_Sinsen>();
                        if (menu == nullptr)
                            return false;
                        const size_t from = answering->shown.size();
                        menu->cmdSyuusei->click();
                        auto* calculation = program.window<rivsection::frmK_SinsenKeisan>();
                        if (calculation == nullptr)
                            return false;
                        calculation->cmdStart->click();
                        return wentThrough(from);
                    },
                    river::kSoundingDataFile, "cut in the middle", river::kSoundingDataFile});
    // The conversion of a cross-section field book into the observation file, river and
    // route.
    static const std::string riverBook = route::bas_RoadsectionDataFile::rawFileName(2, kApaModel),
                             routeBook = route::bas_RoadsectionDataFile::rawFileName(1, kApaModel);
    for (const int kind : {2, 1}) {
        const char* book = (kind == 2 ? riverBook : routeBook).c_str();
        rows.push_back({kind == 2 ? "Rivsection" : "Roadsection", "観測データファイルの作成",
                        [kind](const fs::path& site) { putSectionFieldBook(site, kind); },
                        [kind](const fs::path& site) {
                            const auto out = route::bas_RoadsectionDataFile::ConvertFieldBook(site, kind, kApaModel,
                                                                                              "作業", "一級河川");
                            return out.ok;
                        },
                        book, "letters for digits", book});
    }
    // The conversions of longitudinal field books of the APA standard format: a route of
    // two sights from its known point, for the indirect longitudinal survey and for the
    // indirect levelling.
    static const std::string profileBook = route::bas_IndiprofileDataFile::rawFileName(kApaModel),
                             levelBook = indiheight::bas_IndiheightDataFile::rawFileName(kApaModel);
    const auto putProfileBook = [](const std::string& file) {
        return [file](const fs::path& site) {
            putBytes(site / file, text::toCp932("B,R1,GF,1,OBS,2024/1/5,\r\nC,1,2,20,1013,10,1,\r\nD,BM1,\r\nE,\r\n"
                                                "F,No.0,,1.5,,10.0,90.0,25.0,\r\nF,No.1,,1.5,,20.0,91.0,30.0,\r\n"));
        };
    };
    rows.push_back({"Indiprofile", "観測データファイルの作成", putProfileBook(profileBook),
                    [](const fs::path& site) {
                        return route::bas_IndiprofileDataFile::ConvertFieldBook(site, kApaModel, "作業").ok;
                    },
                    profileBook.c_str(), "letters for digits", profileBook.c_str()});
    rows.push_back({"Indiheight", "観測データファイルの作成", putProfileBook(levelBook),
                    [](const fs::path& site) {
                        return indiheight::bas_IndiheightDataFile::ConvertFieldBook(site, kApaModel, "作業").ok;
                    },
                    levelBook.c_str(), "letters for digits", levelBook.c_str()});
    // Both directions of the JACIC conversion, as the conversion dialog runs them: on a
    // copy of the site.
    rows.push_back({"Bedexchange", "河床データ → JACIC_Format変換", putRiverResults,
                    [](const fs::path&) {
                        return onStagedSite([](const fs::path& copy) {
                            const river::jacic::RiverNames names{"8505050001", "多摩川水系", "多摩川"};
                            const auto stop = bedexchange::RiverBedToJacic(copy, names);
                            return !stop;
                        });
                    },
                    river::kSectionResultFile, "cut in the middle", river::kSectionResultFile,
                    river::kStationRecordFile});
    rows.push_back({"Bedexchange", "JACIC_Format → 河床データ変換", putJacicFiles,
                    [](const fs::path&) {
                        return onStagedSite([](const fs::path& copy) {
                            bedexchange::JacicImport in;
                            in.baseFile = copy / river::jacic::kBaseFile;
                            in.sectionFile = copy / river::jacic::kSectionFile;
                            in.river = "一級河川 多摩川";
                            in.firstDistance = 0;
                            return !bedexchange::JacicToRiverBed(copy, in);
                        });
                    },
                    river::jacic::kSectionFile, "cut in the middle", river::jacic::kBaseFile});
    // The levels of the non-uniform flow into the marker table, from the menu's transfer
    // window; the result file goes once transferred, so every run starts from the site as
    // made.
    {
        Step s{"Varflowcalc", "計算結果を距離標データへ", putFlowResults,
               [](const fs::path&) {
                   varflowcalc::MDIVarflowcalc frame;
                   frame.showFrame();
                   if (frame.menu() == nullptr)
                       return false;
                   const size_t from = answering->shown.size();
                   frame.menu()->cmdKyorihyou->click();
                   auto* transfer = frame.menu()->transferWindow();
                   if (transfer == nullptr)
                       return false;
                   transfer->cmdKeisan->click();
                   return boxShownSince(from, "計算結果の転送が終了しました。");
               },
               hydraulics::bas_VarflowcalcKeisan::kResultFile, "cut in the middle", river::kMarkerTableFile};
        s.addsToInput = true;
        rows.push_back(s);
    }
    // The route cross-section results table.
    rows.push_back({"Roadsection", "横断成果表",
                    [](const fs::path& site) {
                        std::vector<std::string> lines{"国道１号,"};
                        for (const char* name : {"No.1", "No.2"}) {
                            lines.push_back(route::roadsectionStationLine(name, 0, 11.0, 11.1));
                            for (const auto& [offset, ground] :
                                 {std::pair{-5.0, 10.5}, std::pair{0.0, 11.0}, std::pair{5.0, 12.5}})
                                lines.push_back(route::roadsectionPointLine(offset, ground, 0, ""));
                            lines.push_back(route::kRoadsectionStationEnd);
                        }
                        lines.push_back(route::kRoadsectionEndLine);
                        putLines(site / route::kRoadsectionKekkaFile, lines);
                    },
                    [](const fs::path& site) { return roadsection::bas_RoadsectionSeika::MakeSeikaTable(site); },
                    route::kRoadsectionKekkaFile, "cut in the middle", route::kRoadsectionKekkaFile});
    // The longitudinal and cross-section results to a SIMA file and back, as the conversion
    // window of the spot-height profile program's panel runs them: the cross-sections out
    // (with both kinds asked for, a missing file narrows the range and is no stop), both
    // kinds in.
    const auto putRouteResults = [](const fs::path& site) {
        putLines(site / route::kRoadprofileKekkaFile,
                 {"国道１号,", route::kekkaSavRow("No.1", 0, 11.0, 0.0), route::kekkaSavRow("No.2", 20, 11.5, 0.0)});
        std::vector<std::string> lines{"国道１号,"};
        for (const char* name : {"No.1", "No.2"}) {
            lines.push_back(route::roadsectionStationLine(name, 0, 11.0, 11.1));
            for (const auto& [offset, ground] : {std::pair{-5.0, 10.5}, std::pair{0.0, 11.0}, std::pair{5.0, 12.5}})
                lines.push_back(route::roadsectionPointLine(offset, ground, 0, ""));
            lines.push_back(route::kRoadsectionStationEnd);
        }
        lines.push_back(route::kRoadsectionEndLine);
        putLines(site / route::kRoadsectionKekkaFile, lines);
    };
    rows.push_back({"Spotprofile", "縦・横断 → SIMA変換", putRouteResults,
                    [](const fs::path& site) {
                        const auto plan = route::planRouteSimaExport(site, route::kSimaSectionsOnly);
                        if (plan.missing != route::RouteSimaMissing::None)
                            return false;
                        route::exportRouteSima(site, site / "Rosen.sim", "試験作業", plan.range);
                        return true;
                    },
                    route::kRoadsectionKekkaFile, "cut in the middle", route::kRoadsectionKekkaFile});
    rows.push_back({"Spotprofile", "SIMA → 縦・横断変換",
                    [putRouteResults](const fs::path& site) {
                        putRouteResults(site);
                        route::exportRouteSima(site, site / "Rosen.sim", "試験作業", route::kSimaBoth);
                        fs::remove(site / route::kRoadprofileKekkaFile);
                        fs::remove(site / route::kRoadsectionKekkaFile);
                    },
                    [](const fs::path& site) {
                        route::importRouteSima(site, site / "Rosen.sim", route::kSimaBoth);
                        return true;
                    },
                    "Rosen.sim", "cut in the middle", "Rosen.sim"});
    // The earthwork computation by the plain method, whose book is laid out from its work
    // files.
    rows.push_back({"Earthvolume", "土量計算（簡便法）", putEarthwork,
                    [](const fs::path& site) {
                        namespace K = earthvolume::bas_EarthvolumeKeisan;
                        return !K::EarthworkKeisan(site.string() + "/", K::SimpleMethod).dataError;
                    },
                    earthvolume::kDataFile, "cut at 60 %", earthvolume::kDataFile});
    // The conversion of a radial field book (one station of the APA standard format) into
    // the data file and the two printed field books, as its window runs it: on a copy of
    // the site, the books of the run before removed there first.
    rows.push_back({"Radialobs", "観測データファイルの作成",
                    [](const fs::path& site) {
                        putBytes(site / "Zv_RadialobsData.dat",
                                 text::toCp932("B,x,GF-300,12345,YAMADA,2026.04.01,\r\nC,1,2,15.5,1013,12,1,\r\n"
                                               "D,A,,1.500,0,x,09:00,10:00,\r\nE,0,\r\n"
                                               "F,B,,1.600,x,0.0000,90.3000,100.000,100.002,\r\n"
                                               "F,P,,1.600,x,90.0000,90.3000,50.000,50.001,\r\nZ\r\n"));
                    },
                    [](const fs::path&) {
                        namespace bs = radialobs::bas_Radialobs_Syubo;
                        ranOnCopy = true;
                        bs::ConversionResult r;
                        int lineNo = 1;
                        const bool committed = site::bas_GenbaKanri::RunOnStagedSite([&] {
                            bs::DeleteBooks(site::gs().GenbaFolder);
                            bs::ConversionOptions o;
                            o.siteFolder = site::gs().GenbaFolder;
                            o.model = kApaModel;
                            o.workName = "作業";
                            o.title = "標　高　点";
                            r = bs::ConvertFieldBook(o, lineNo);
                            return r.ok;
                        });
                        raise(r.fault);
                        return committed;
                    },
                    "Zv_RadialobsData.dat", "letters for digits", "Zv_RadialobsData.dat"});
    // The registrations of computed points into the point file from the step panels, at
    // the first free number: they write into the records the point file holds, so a full
    // disk does not stop them, and a second run adds the points again; every run starts
    // from the site as made.
    {
        Step s{"Axialine", "座標ﾌｧｲﾙへ登録",
               [](const fs::path& site) {
                   putCentreline(site);
                   route::bas_AxialineKeisan::ComputeCentreline({}, {});
               },
               [](const fs::path&) {
                   Started<axialine::MDIAxialine> started;
                   auto& [from, frame] = started;
                   frame.panel()->cmdSeikaToTrv->click();
                   using W = axialine::frmAxialine_toTrv;
                   return walked(frame.panel()->registrationWindow(), from, {click(&W::cmdOK)}, "番まで書き込まれました。");
               },
               route::kAxialineResultFile, "cut one byte short", route::kAxialineResultFile};
        s.addsToInput = true;
        s.needsNoRoom = true;
        rows.push_back(s);
    }
    {
        Step s{"Radialobs", "座標ﾌｧｲﾙへ登録",
               [](const fs::path& site) {
                   putRadialObservations(site);
                   namespace K = radialobs::bas_Radialobs_Keisan;
                   K::RunResult result;
                   K::RunSettings settings;
                   settings.title = "標　高　点";
                   K::RadialCalculation(settings, {}, result);
                   if (!result.complete)
                       ADD_FAILURE() << "the radial calculation stopped";
               },
               [](const fs::path&) {
                   Started<radialobs::MDIRadialobs> started;
                   auto& [from, frame] = started;
                   frame.menu()->cmdTrv->click();
                   using W = fieldbook::forms::frmRadialobs_toTrv;
                   return walked(frame.menu()->registrationWindow(), from, {click(&W::cmdOK)}, "番まで書き込まれました。");
               },
               fieldbook::kRadialobsResultFile, "letters for digits", fieldbook::kRadialobsResultFile};
        s.addsToInput = true;
        s.needsNoRoom = true;
        rows.push_back(s);
    }
    return rows;
}

}  // namespace zv::testing_support::run_order
