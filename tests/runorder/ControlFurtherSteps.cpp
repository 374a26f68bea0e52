// The rows of the step table for the further control-point steps.
#include "RunOrderSteps.h"

namespace zv::testing_support::run_order {
namespace {

// The surveyor goes on only where the button `member` can be clicked.
template <class W, class B>
Act<W> enabled(B* W::*member)
{
    return [member](W& w, size_t) { return (w.*member)->isEnabled(); };
}

// The main program's export of the computed centreline into the SIMA file named in its
// save dialog after the window's instruction; the end is told in its box.
bool centrelineToSima(const fs::path& site)
{
    using W = zorvatrine::exchange::frmAxialine_toSima;
    return walkedIn<W>(Opened::byLoad, {savedAs("SIMAデータの書き込み場所とファイル名を指定してください。", site / "Rosen.sim"),
                              click(&W::Option1), noBox, click(&W::cmdHenkan)},
                             "**  変換 終了  **");
}

// The main program's SIMA file of the river bed, its sections in section form; the end is
// told in its box.
bool riverBedToSima()
{
    using W = zorvatrine::exchange::frmK_toSima;
    return walkedIn<W>(Opened::byLoad, {click(&W::Option1), click(&W::cmdKaisi)}, "**  変換 終了  **");
}

// The main program's conversion of the route's cross-sections into the river bed's files,
// the river named after the route as the window offers it; the end is told in its box. A
// box as the window opens (the route's sections are not there) stops the surveyor there.
bool routeSectionsToRiverBed()
{
    using W = zorvatrine::exchange::frmRD_toKdata;
    return walkedIn<W>(Opened::byLoad, {click(&W::cmdStart)}, "横断データ → 河床データ変換 終了");
}

// The main program's geoid heights: the four-step window's calculation button opens the
// calculator, whose digits are chosen before its own button runs; the results are listed
// in a window of their own and no box is shown when the run went through.
bool geoidHeights()
{
    namespace geodesy = zorvatrine::geodesy;
    const geodesy::FourStepMember* member = geodesy::findFourStepMember("frmGeoid");
    if (member == nullptr)
        return false;
    geodesy::frmFourStep w(*member, nullptr);
    w.showModeless();
    const size_t from = answering->shown.size();
    w.cmdKeisan->click();
    auto* calculator = dynamic_cast<geodesy::frmGeoid_Keisan*>(w.keisanWindow());
    if (calculator == nullptr || boxShownSince(from, ""))
        return false;
    calculator->Option4->click();
    calculator->cmdKeisan->click();
    return wentThrough(from) && calculator->resultList() != nullptr;
}

// The river sample's station records with the section characteristics of its first
// station, the river's name and the era the river programs leave, the annual report's base
// sheet in the program folder and the surveyor's edited copy of it in the site.
void putRiverBedYear(const fs::path& site)
{
    putRiverResults(site);
    putLines(site / hydraulics::bas_SectpropsKeisan::kNenpoFile,
             {"\"NO.1      \"", "100.3,2,6,.33,\"\"", "101.2,10,9,1.125,\"H.W.L\"", ",,,,"});
    corridor::bas_RD_RosenMei::WriteRouteName(2, "多摩川");
    site::writeEraFile({"令和", 2018});
    fs::copy_file(fs::path(ZV_EXCHANGE_DATA) / zorvatrine::exchange::bas_K_Nenpo::kTemplateBook,
                  fs::path(site::gs().ProgramFolder) / zorvatrine::exchange::bas_K_Nenpo::kTemplateBook,
                  fs::copy_options::overwrite_existing);
    putBytes(site / zorvatrine::exchange::bas_K_Nenpo::kSiteBook, "edited book");
}

// The main program's river-bed annual report: the survey year and month typed, then the
// start, its warning that the edited workbook is replaced answered OK; the end is told in
// its box.
bool riverBedYearReport()
{
    using W = zorvatrine::exchange::frmK_Nenpo;
    return walkedIn<W>(Opened::shown, {typed(&W::txtNen, "3.1"), click(&W::cmdStart)}, "ﾍﾟｰｼﾞ分作成されました。");
}

// The main program's river-bed export to SEIKO (GRAND) text, its sections alone; the kind
// is the window's as it opens, the river's unless the route's menu item opened it; the end
// is told in its box.
bool riverBedToGrand()
{
    using W = zorvatrine::exchange::frmRD_toGrand;
    return walkedIn<W>(Opened::shown, {click(&W::Option2), click(&W::cmdStart)},
                       "河川横断データ→SEIKO(GRAND)形式　変換終了");
}

// The main program's registration of result numeric data: the file chosen with 参照,
// registered from the next free number offered; the end is told in its box. A box as the
// window opens or as the file is chosen stops the surveyor there.
bool numericDataToPoints(const fs::path& site)
{
    using W = zorvatrine::exchange::frm成果数値_toTrv;
    return walkedIn<W>(Opened::shown,
                       {opened(site / "seika.txt"), click(&W::cmdSansyou), noBox, enabled(&W::cmdKaisi),
                        click(&W::cmdKaisi)},
                       "番まで書き込まれました。");
}

// A plane calculator of the main program that works through the four-step window, its
// calculation started as the surveyor starts it; the end is told in its box.
bool planeStepCalculation(const char* window, const char* finished)
{
    const auto& members = zorvatrine::plane::stepMembers();
    const auto member = std::find_if(members.begin(), members.end(), [&](const zorvatrine::geodesy::FourStepMember& m) {
        return std::string(m.window) == window;
    });
    if (member == members.end())
        return false;
    zorvatrine::geodesy::frmFourStep w(*member, nullptr);
    w.showModeless();
    const size_t from = answering->shown.size();
    w.cmdKeisan->click();
    return boxShownSince(from, finished);
}

// The main program's Heron areas: the four-step window's calculation button opens the
// options, whose decimals are chosen before their own button runs; the end is told in its
// box. A box as the options open (no data file) stops the surveyor there.
bool heronAreas()
{
    const auto& members = zorvatrine::plane::stepMembers();
    const auto member = std::find_if(members.begin(), members.end(),
                                     [](const zorvatrine::geodesy::FourStepMember& m) { return std::string(m.window) == "frmHeron"; });
    if (member == members.end())
        return false;
    zorvatrine::geodesy::frmFourStep w(*member, nullptr);
    w.showModeless();
    const size_t from = answering->shown.size();
    w.cmdKeisan->click();
    auto* options = dynamic_cast<zorvatrine::plane::frmHeronKeisan*>(w.keisanWindow());
    using W = zorvatrine::plane::frmHeronKeisan;
    return walked(options, from, {click(&W::Option3), click(&W::cmdKeisan)}, "**  計算 終了  **");
}

// The main program's conversion of the observation sets into radial observation data, as
// a new file under the title offered; the end is told in its box.
bool observationsToRadialData()
{
    using W = zorvatrine::plane::frmTrv_toRadialobsData;
    return walkedIn<W>(Opened::shown, {click(&W::Option1), click(&W::cmdStart)}, "対回データ → 放射観測点データ変換 終了");
}

}  // namespace

std::vector<Step> controlFurtherSteps()
{
    std::vector<Step> rows;
    // The slope distances reduced to the ellipsoid, with the geoid model of the settings.
    {
        namespace K = zorvatrine::geodesy::bas_Touei_Keisan;
        rows.push_back({"Zorvatrine", "厳密傾斜投影計算",
                        [](const fs::path& site) {
                            usePlaneGeoidModel();
                            K::Texts t{{"T1", "35", "135", "10", "1.5", "", ""}, {"R1", "35.003", "135", "20", "1.5", "", ""},
                                       "1000"};
                            std::vector<std::string> lines = K::headerLines("投影試験");
                            for (auto& l : K::recordLines(t))
                                lines.push_back(l);
                            lines.push_back(K::endLine());
                            putLines(site / K::DataFileName, lines);
                        },
                        [](const fs::path&) { return fourStepCalculation("frmTouei", "**  計算 終了  **"); },
                        K::DataFileName, "letters for digits", K::DataFileName});
    }
    // The plane distances and direction angles between the points of the S・T data.
    rows.push_back({"Zorvatrine", "Ｓ・Ｔ 計算",
                    [](const fs::path& site) {
                        putLines(site / site::entry::kStDataFile,
                                 site::entry::stBlock("計算試験", 9,
                                                      {{"A", "1000", "2000"}, {"B", "1100", "2050"}, {"C", "950", "2100"}}));
                    },
                    [](const fs::path&) { return fourStepCalculation("frmST_Keisan", "**  計算 終了  **"); },
                    site::entry::kStDataFile, "letters for digits", site::entry::kStDataFile});
    // The geoid heights of the points of the geoid data, from the model of the settings.
    rows.push_back({"Zorvatrine", "ジオイド高の計算",
                    [](const fs::path& site) {
                        namespace entry = geodesy::coord_entry;
                        usePlaneGeoidModel();
                        putLines(site / zorvatrine::geodesy::frmGeoid_Keisan::DataFileName,
                                 entry::GeoidBlock(entry::CoordKind::LatLon, "ジオイド試験", "0",
                                                   {{"G1", "35.403000000", "139.453000000"},
                                                    {"G2", "35.404000000", "139.454000000"}}));
                    },
                    [](const fs::path&) { return geoidHeights(); }, zorvatrine::geodesy::frmGeoid_Keisan::DataFileName,
                    "letters for digits", zorvatrine::geodesy::frmGeoid_Keisan::DataFileName});
    // The least-squares solution of the linear equations of the data file.
    {
        namespace K = zorvatrine::plane::bas_MatrixKeisan;
        rows.push_back({"Zorvatrine", "多元一次方程式",
                        [](const fs::path& site) {
                            putLines(site / K::DataFileName,
                                     K::DataFileLines("方程式試験", 2, {{1, 1, 3}, {1, -1, 1}, {2, 1, 5.5}}));
                        },
                        [](const fs::path&) { return planeStepCalculation("frmMatrix", "**  計算 終了  **"); },
                        K::DataFileName, "letters for digits", K::DataFileName});
    }
    // The areas of the triangles of the Heron data, with their book and summary table.
    {
        namespace K = zorvatrine::plane::HeronKeisan;
        rows.push_back({"Zorvatrine", "ヘロン面積計算",
                        [](const fs::path& site) {
                            std::vector<std::string> lines{K::BannerLine(), site::entry::workNameLine("ヘロン試験")};
                            int k = 0;
                            for (auto& l : K::GroupLines("G1", {{"1", "30", "40", "50"}, {"2", "10", "10", "10"}}, k))
                                lines.push_back(l);
                            lines.push_back(K::DataEndLine(k));
                            putLines(site / K::DataFileName, lines);
                        },
                        [](const fs::path&) { return heronAreas(); }, K::DataFileName, "letters for digits", K::DataFileName});
    }
    rows.push_back({"Zorvatrine", "対回データ → 放射観測点データ 変換", controlSurveyBefore(1),
                    [](const fs::path&) { return observationsToRadialData(); }, control::kObservationDataFile,
                    "cut in the middle", control::kObservationDataFile});
    // The route and river exchanges of the main program's menus. The centreline's results
    // are records of one length with no count: a cut that falls between two records is a
    // shorter sound file, so the damage cuts into a record.
    rows.push_back({"Zorvatrine", "中心線データ → 線形SIMAデータ 変換", putStakes, centrelineToSima, route::kAxialineResultFile,
                    "cut one byte short", route::kAxialineResultFile});
    rows.push_back({"Zorvatrine", "河床データ → SIMAデータ 変換", putRiverResults, [](const fs::path&) { return riverBedToSima(); },
                    river::kSectionResultFile, "cut in the middle", river::kSectionResultFile});
    // The sections, the marker table and the station records it makes describe one river
    // bed: they are replaced together.
    rows.push_back({"Zorvatrine", "横断データ → 河床データ 変換", putStakes,
                    [](const fs::path&) { return routeSectionsToRiverBed(); }, route::kRoadsectionKekkaFile,
                    "cut in the middle", route::kRoadsectionKekkaFile});
    rows.push_back({"Zorvatrine", "河床データ → SEIKO(GRAND) 変換", putRiverResults,
                    [](const fs::path&) { return riverBedToGrand(); }, river::kSectionResultFile, "cut in the middle",
                    river::kSectionResultFile});
    // The registration adds the points of the site's system to the point file, in the room
    // it holds.
    {
        Step s{"Zorvatrine", "成果数値データ → 座標データ 変換",
               [](const fs::path& site) {
                   putRegisteredPoints(site);
                   putBytes(site / "seika.txt", text::toCp932("A01,1,S1,36,139.5,10,20,9,1.5,\r\nA01,2,S2,36,139.5,10,20,10,1.5,\r\n"
                                                              "A01,3,S3,36,139.5,30,40,9,2.5,\r\n"));
               },
               numericDataToPoints, "seika.txt", "NaN for numbers", "seika.txt"};
        s.addsToInput = true;
        s.needsNoRoom = true;
        rows.push_back(s);
    }
    // The annual report and the fresh copy of its base sheet belong together; the copy
    // replaces the surveyor's edited workbook only with a report beside it.
    rows.push_back({"Zorvatrine", "河床年報作成", putRiverBedYear, [](const fs::path&) { return riverBedYearReport(); },
                    hydraulics::bas_SectpropsKeisan::kNenpoFile, "cut in the middle",
                    hydraulics::bas_SectpropsKeisan::kNenpoFile});
    return rows;
}

}  // namespace zv::testing_support::run_order
