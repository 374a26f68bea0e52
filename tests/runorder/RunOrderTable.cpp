// The rows of the step table for the rest of the programs, and the whole table the test runs.
#include "RunOrderSteps.h"

namespace zv::testing_support::run_order {
namespace {

// A drawing program's conversion at the window's defaults, its main window `drawing`; the
// end is told in its box.
template <class W>
bool drawnAtDefaults(W* drawing, const char* finished)
{
    return walked(drawing, answering->shown.size(), {click(&W::cmdStart)}, finished);
}

// Two flat-bedded sections of a reservoir or a dam, 100 m apart.
void putStorageSections(const fs::path& site, const std::string& bank)
{
    putFlatStations(site, "試験川", {{"No.0", "0", "100", bank}, {"No.1", "100", "101", bank}});
}

// Two rectangular sections with their station records, for the section characteristics.
void putCharacteristicSections(const fs::path& site)
{
    putFlatStations(site, "一級河川", {{"No.1", "0", "100", "105"}, {"No.2", "100", "101", "106"}});
    river::KDataFile records(site);
    int k = 0;
    for (const char* name : {"No.1", "No.2"}) {
        river::KDataRecord r;
        r.StationName = name;
        r.PlanHWL = 103;
        r.MeanBed = 100.5;
        records.put(++k, r);
    }
    records.save();
}

// One station of the longitudinal results and its cross-section shot from the centre
// pile, typed by hand.
void putRouteSection(const fs::path& site)
{
    namespace data = route::bas_RoadsectionDataFile;
    putLines(site / route::kRoadprofileKekkaFile,
             {"  県道１号  ", route::kekkaSavRow("NO.1", 20, route::presentValue(24.85), route::presentValue(25.0))});
    data::HandConditions c;
    c.station = "NO.1";
    c.date = "2026/12/01";
    c.model = "TS-1";
    c.observer = "測量太郎";
    c.weather = "晴";
    c.wind = "弱";
    c.temperature = "12";
    c.pressure = "1013";
    c.unit = "hPa";
    c.ppm = "0";
    std::vector<std::string> lines = data::handHeaderLines(1, "作業", "県道１号");
    lines.push_back(data::handTr1("Tr1", c));
    lines.push_back(data::handTr2(c));
    lines.emplace_back("Tr3,");
    lines.push_back(data::handTr4("C", "1.450", ""));
    const std::string cells[5] = {"1", "1.500", "95.0423", "20.000", "CO"};
    lines.push_back(data::handRow("TrL", cells));
    lines.push_back(data::separator("LeE", 59));
    lines.emplace_back(data::kEndLine);
    putLines(site / data::kRouteHandFile, lines);
}

// A closed levelling route BM1 (10.000) to BM2 (11.003) and back, as the entry window
// writes it.
void putInstrumentLevelling(const fs::path& site)
{
    namespace line = instheight::line;
    using Row = instheight::LevelRow;
    auto lines = line::titles("作業", "幹線");
    int n = 0;
    lines.push_back(line::dashed(n++));
    lines.push_back(line::route(n++, "1", "BM1", 10.0));
    lines.push_back(line::arrival(n++, std::make_pair(std::string("BM2"), 11.003)));
    lines.push_back(line::numberOnly(n++));
    lines.push_back(line::runHeader(n++, 1));
    for (const Row& r : {Row{"BM1", 1.5, 0, ""}, Row{"P", 0, 1.2, ""}, Row{"TP", 1.3, 0.8, ""}, Row{"BM2", 0, 1.0, ""}})
        lines.push_back(line::row(n++, r));
    lines.push_back(line::runEnd(n++));
    lines.push_back(line::runHeader(n++, 2));
    for (const Row& r : {Row{"BM2", 1.0, 0, ""}, Row{"P", 0, 1.7032, ""}, Row{"TP2", 0.9, 1.2, ""}, Row{"BM1", 0, 1.703, ""}})
        lines.push_back(line::row(n++, r));
    lines.push_back(line::runEnd(n++));
    lines.push_back(line::dashed(n++));
    lines.push_back(line::dataEnd(n++));
    putLines(site / instheight::kDataFile, lines);
}

// A (100.000) to C (117.250) through B: 100 m level, then 200 m at +5 degrees.
void putVerticalRoute(const fs::path& site)
{
    control::VerticalRoute r;
    r.number = 1;
    r.start = "A";
    r.startHeight = 100;
    r.end = "C";
    r.endHeight = 117.25;
    r.rows = {{"A", "0", "100", "1.5", "1.5"}, {"B", "5.0000", "200", "1.4", "1.6"}, {"C", "", "", "", ""}};
    auto lines = control::verticalHeading("高低作業", "山道");
    int n = 1;
    for (auto& l : control::verticalRouteLines(n, r))
        lines.push_back(l);
    for (auto& l : control::verticalEndLines(n))
        lines.push_back(l);
    putLines(site / control::kVerticalDataFile, lines);
}

// The indirect levelling route BM1 (10.000) to BM2 (12.522) through P1 and P2, forward
// and back, each target face left then face right, as the entry window numbers them.
void putIndirectLevelling(const fs::path& site)
{
    using namespace indiheight;
    writeKititenFile(site / kKititenFile, "順序試験", {{1, "BM1", "10.000"}, {2, "BM2", "12.522"}});
    struct Pair {
        const char *instrument, *target, *H1, *V1, *f1, *D1, *H2, *V2, *f2, *D2;
    };
    const std::vector<std::vector<Pair>> setups{
        {{"I1", "BM1", "0.0000", "90.0000", "1.500", "50.000", "180.0000", "270.0000", "1.500", "50.000"},
         {"", "P1", "180.0000", "89.0000", "1.500", "80.000", "0.0000", "271.0000", "1.500", "80.002"}},
        {{"I2", "P1", "0.0000", "90.3000", "1.500", "60.000", "180.0000", "269.3000", "1.500", "60.000"},
         {"", "P2", "90.0000", "90.0000", "2.000", "30.000", "270.0000", "270.0000", "2.000", "30.000"},
         {"", "BM2", "180.0000", "89.3000", "1.500", "70.000", "0.0000", "270.3000", "1.500", "70.000"}},
        {{"I3", "BM2", "0.0000", "89.3000", "1.500", "70.000", "180.0000", "270.3000", "1.500", "70.000"},
         {"", "P2", "90.0000", "90.0000", "2.003", "30.000", "270.0000", "270.0000", "2.003", "30.004"},
         {"", "P1", "180.0000", "90.3000", "1.500", "60.000", "0.0000", "269.3000", "1.500", "60.000"}},
        {{"I4", "P1", "0.0000", "89.0000", "1.500", "80.220", "180.0000", "271.0000", "1.500", "80.220"},
         {"", "BM1", "180.0000", "90.0000", "1.500", "50.000", "0.0000", "270.0000", "1.500", "50.000"}}};
    std::vector<std::string> lines{bannerLine(), workNameLine("順序試験")};
    int n = 0;
    lines.push_back(routeStartLine(n++, 7));
    lines.push_back(headerRow(n++, "R1", "2024/05/06", "GTS-700", "123456", "山田"));
    lines.push_back(weatherRow(n++, "晴", "弱", "20℃", "1013 hPa", "0"));
    lines.push_back(columnTitleRow(n++));
    for (const auto& setup : setups) {
        for (const Pair& p : setup) {
            lines.push_back(observationRow(n++, p.instrument, p.target, p.H1, p.V1, p.f1, p.D1));
            lines.push_back(observationRow(n++, "", "", p.H2, p.V2, p.f2, p.D2));
        }
        lines.push_back(blankRowLine(n++));
    }
    lines.push_back(endLine(n));
    putLines(site / kDataFile, lines);
}

// Known A 10 m and B 12 m, junction J; the levelling summary of R1 A -> J and R2 J -> B,
// and a check route through both.
void putLevelCheck(const fs::path& site)
{
    auto data = control::levelBannerLines("順序試験");
    data.insert(data.end(), {control::levelPointLine(1, "A", "10.0000", ""), control::levelPointLine(2, "B", "12.0000", ""),
                             control::levelJunctionHeader(3), control::levelPointLine(4, "J", "11.0000", ""),
                             control::levelObservationHeader(5), control::levelReferenceDateLine(6, ""),
                             control::levelEndLine(7)});
    putLines(site / control::kLevelDataFile, data);
    control::writeLevelSummary(site, {{"R1", "A", "J", 1.0, 1.01, 0, 0, 0}, {"R2", "J", "B", 1.0, 0.98, 0, 0, 0}});
    auto lines = control::levelCheckHeadLines("順序試験", 1);
    lines.push_back(control::levelCheckHeaderLine(1, 1, 1));
    lines.push_back(control::levelCheckRouteLine(2, "R1"));
    lines.push_back(control::levelCheckRouteLine(3, "R2"));
    lines.push_back(control::levelCheckRouteEndLine(4));
    lines.push_back(control::levelCheckDataEndLine(5));
    putLines(site / control::kLevelCheckDataFile, lines);
}

// Two rectangular channel stations and their sedimentation markers.
void putSedimentation(const fs::path& site)
{
    std::vector<std::string> lines = {"一級河川"};
    for (const auto& [name, td, width] : {std::tuple{"No.0", "0", "10"}, std::tuple{"No.1", "50", "12"}}) {
        lines.push_back(std::string(name) + "," + td + ",12.5,12.8,0,2026.04.01");
        for (const std::string& row : {std::string(" 1, 0, 12.5"), std::string("63, 0, 12"), std::string(" 2, 0, 1"),
                                       " 2, " + std::string(width) + ", 1", "63, " + std::string(width) + ", 12",
                                       "18, " + std::string(width) + ", 12.8", std::string("99,          ,")})
            lines.push_back(row);
    }
    lines.push_back(",,,,,,,,,** END **");
    putLines(site / river::kSectionResultFile, lines);
    hydraulics::appendSedimentvolData(site, "堆砂試験", "鬼怒川", 1.05,
                                      {{"No.0", "11.00", "0.80", "1.50", "120.0"}, {"No.1", "11.00", "0.90", "1.60", "130.0"}});
}

// Known heights 10.0, 10.1 and 9.95 m west of the junction J (assumed 10.0 m), level
// routes of 400, 300 and 500 m, and the coordinate file of the horizontal run before.
void putSimpleHeightNetwork(const fs::path& site)
{
    const auto level = [](int number, const std::string& prefix, const std::string& start, int legs) {
        control::NetworkRoute r{number, "B", {}, "F"};
        r.stations.push_back({start, 1.5, 180, 0, 100, 1.5, 100});
        for (int i = 1; i < legs; ++i)
            r.stations.push_back({prefix + std::to_string(i), 1.5, 180, 0, 100, 1.5, 100});
        r.stations.push_back({"J", 0, 180, 0, 0, 0, 0});
        return r;
    };
    control::SimpleNetworkData d;
    d.workNameLine = control::simpleWorkNameLine("簡易網");
    d.knownPoints = {{"K1", "B", 0, 0, 0, 10.0}, {"K2", "B", 0, 0, 0, 10.1}, {"K3", "B", 0, 0, 0, 9.95}};
    d.junctions = {{"J", "F", 0, 0, 0, 10.0}};
    d.routes = {level(1, "P1", "K1", 4), level(2, "P2", "K2", 3), level(3, "P3", "K3", 5)};
    control::writeNetworkLines(site, control::networkDataLines(d));
    control::RouteCoordinates xy{0, 4, 2026, 12, 17, {}};
    for (const control::NetworkRoute& r : d.routes) {
        control::RouteXY route{control::routeLabel(std::to_string(r.number)), {}};
        for (size_t i = 0; i < r.stations.size(); ++i)
            route.points.push_back({r.stations[i].name, 0, 0, i + 1 < r.stations.size() ? 100.0 : 0.0, 0});
        xy.routes.push_back(route);
    }
    control::writeRouteCoordinates(site, xy);
}

// Points near Tsukuba for the coordinate conversions, in latitude and longitude (packed
// degrees, minutes, seconds) with their heights, as the correction entry window writes
// them, and the mesh cell around them of a correction parameter file.
void putCorrectionData(const fs::path& site, geodesy::coord_entry::CorrectionFile file, const char* name)
{
    namespace entry = geodesy::coord_entry;
    putLines(site / name, entry::CorrectionBlock(file, entry::CoordKind::LatLon, "補正試験", "0",
                                                 {{"S1", "35.403000000", "139.453000000", "10.000"},
                                                  {"S2", "35.404000000", "139.454000000", "11.000"}}));
}

geodesy::mesh_parameters::ParameterFile correctionGrid(const std::vector<std::string>& codes)
{
    geodesy::mesh_parameters::ParameterFile p;
    p.headerLines[1] = "試験 パラメータ";
    for (const auto& c : codes)
        p.table.add({c, 0.5, -0.25, 0.125});
    return p;
}

// Two river stations on the marker table, each observed by total station from its
// left-bank pile, as the hand-entry window writes them.
void putRiverSections(const fs::path& site)
{
    namespace data = route::bas_RoadsectionDataFile;
    std::vector<river::MarkerCells> markers;
    std::vector<std::string> lines = data::handHeaderLines(2, "河川横断", "一級河川 試験川");
    for (const auto& [name, td] : {std::pair{"No.1", "1200.000"}, std::pair{"No.2", "1400.000"}}) {
        markers.push_back({name,
                           {td, "25.000", "10.350", "10.400", "50.000", td, td, "13.000", "12.500", "850.0", "0.035", "8.000"},
                           "2"});
        data::HandConditions c;
        c.station = name;
        c.date = "26/11/03";
        lines.push_back(data::handTr1("Tr1", c));
        lines.push_back(data::handTr2(c));
        lines.emplace_back("Tr3,");
        lines.push_back(data::handTr4("LP", "1.500", "0.150"));
        for (const auto& [tag, point, angle, distance, code] :
             {std::tuple{"TrL", "2", "90.0000", "5.000", "16"}, std::tuple{"TrR", "A", "91.0000", "20.000", ""},
              std::tuple{"TrR", "RP", "90.0000", "50.000", "0.200"}}) {
            const std::string cells[5] = {point, "1.500", angle, distance, code};
            lines.push_back(data::handRow(tag, cells));
        }
        lines.push_back(data::separator("TrE", 59));
    }
    lines.emplace_back(data::kEndLine);
    putLines(site / data::kRiverHandFile, lines);
    river::writeMarkerTable(site, "河川横断", "一級河川 試験川", markers);
}

// The longitudinal results of three markers, both JACIC bank files with one bridge, the
// station records of three sections, the era of the survey month and the workbooks.
void putRiverSummary(const fs::path& site)
{
    std::vector<river::RiverProfileValues> rows;
    for (int i = 0; i < 3; ++i) {
        river::RiverProfileValues v;
        v.marker = "No." + std::to_string(i);
        const double values[15] = {i ? 100.0 : 0.0, 100.0 * i, 100.0 * i, 100.0 * i, 10, 10, 15, 15, 5, 6, 5.5, 12, 16, 14, 14};
        std::copy(std::begin(values), std::end(values), v.values);
        rows.push_back(v);
    }
    river::writeRiverProfile(site, "一級河川　天竜川", rows);
    putBytes(site / river::jacic::kLeftBankFile,
             text::toCp932("8505050001,天竜川水系,天竜川,左岸\r\n天竜橋,No.2L,12.500,5.100\r\n"));
    putBytes(site / river::jacic::kRightBankFile,
             text::toCp932("8505050001,天竜川水系,天竜川,右岸\r\n天竜橋,No.2R,7.250,5.200\r\n"));
    std::vector<river::KDataRecord> records(3);
    for (int i = 0; i < 3; ++i) {
        records[static_cast<size_t>(i)].StationName = "No." + std::to_string(i);
        records[static_cast<size_t>(i)].ThalwegTD = 100.0 * i;
    }
    river::writeKDataRecords(site, records);
    site::writeEraFile({"令和", 2018});
    // The base workbooks in the program folder, and the surveyor's edited copies of them
    // in the site, which a run that stops must leave as they are.
    for (const char* sheet : {"K_JyudanSeirihyo1.xls", "K_JyudanSeirihyo2.xls", "RivsectionSeirihyo.xls"})
        fs::copy_file(fs::path(ZV_BEDEXCHANGE_DATA) / sheet, fs::path(site::gs().ProgramFolder) / sheet,
                      fs::copy_options::overwrite_existing);
    for (const char* book : {"河川縦断成果整理表(1).xls", "河川縦断成果整理表(2).xls", "河川横断成果整理表.xls"})
        putBytes(site / book, std::string("edited ") + book);
}

// The centreline of 100 m computed, over spot heights every 10 m on a sloping plane
// around it, chosen for the contour steps.
void putSpotProfile(const fs::path& site)
{
    putCentreline(site);
    route::bas_AxialineKeisan::ComputeCentreline({}, {});
    std::vector<KnownPoint> spots;
    for (int x = -15; x <= 115; x += 10)
        for (int y = -25; y <= 25; y += 10)
            spots.push_back({"S" + std::to_string(spots.size() + 1), double(x), double(y), 100 + 0.01 * x + 0.02 * y});
    registerKnown(spots);
    contour::writeSpotHeightRanges(site, "縦横断試験", {{"1", std::to_string(spots.size())}});
}

// A finished grid-method contour result over four spot heights with one break line,
// contour lines at 10, 11 and 15 m, and the DXF header in the program folder.
void putContourResult(const fs::path& site)
{
    registerKnown({{"KP-1", 100, 200, 12.345}, {"KP-2", 140, 200, 16}, {"KP-3", 140, 260, 9.5}, {"KP-4", 100, 260, 11}});
    contour::writeSpotHeightRanges(site, "造成地", {{"1", "4"}});
    contour::appendBreakLine(site, 1, {{"1", "KP-1"}, {"2", "KP-2"}, {"3", "KP-3"}});
    contour::ContourResult result;
    for (int i = 0; i < 12; ++i)
        result.points.push_back({105.0 + 2 * i, 205.0 + 4 * (i % 3), 0});
    result.lines = {{10, {1, 2, 3}}, {11, {4, 5, 6}}, {15, {7, 8, 9}}, {15, {10, 11, 12}}};
    for (auto& line : result.lines)
        for (int32_t k : line.points)
            result.points[static_cast<size_t>(k - 1)].level = line.level;
    contour::writeContourResult(site, contour::kGridMethod, contour::kDialectNumberFirst, "造成地", 1.0, result);
    fs::copy_file(ZV_DXF_TEMPLATE, fs::path(site::gs().ProgramFolder) / "DXFhed.sav", fs::copy_options::overwrite_existing);
}

// The river section drawing program started as the main menu starts it: its settings at
// their defaults, the intermediate file of the sections made afresh.
std::unique_ptr<corridor::forms::SectionDrafterFrame> startRivdrafter()
{
    rivdrafter::bas_Rivdrafter::settings() = rivdrafter::bas_Rivdrafter::Settings{};
    auto frame = rivdrafter::makeFrame();
    frame->showFrame();
    return frame;
}

// The route cross-section drawing program started so: its intermediate file made afresh.
std::unique_ptr<corridor::forms::SectionDrafterFrame> startSectdrafter()
{
    sectdrafter::bas_Sectdrafter::settings() = sectdrafter::bas_Sectdrafter::Settings{};
    auto frame = sectdrafter::makeFrame();
    frame->showFrame();
    return frame;
}

// Two stations of the route cross-section results, each ground of three points.
void putRoadSections(const fs::path& site)
{
    std::vector<std::string> lines{"国道１号,"};
    for (const char* name : {"No.1", "No.2"}) {
        lines.push_back(route::roadsectionStationLine(name, 0, 11.0, 11.1));
        for (const auto& [offset, ground] : {std::pair{-5.0, 10.5}, std::pair{0.0, 11.0}, std::pair{5.0, 12.5}})
            lines.push_back(route::roadsectionPointLine(offset, ground, 0, ""));
        lines.push_back(route::kRoadsectionStationEnd);
    }
    lines.push_back(route::kRoadsectionEndLine);
    putLines(site / route::kRoadsectionKekkaFile, lines);
    fs::copy_file(ZV_DXF_TEMPLATE, fs::path(site::gs().ProgramFolder) / "DXFhed.sav", fs::copy_options::overwrite_existing);
    startSectdrafter();
}

// The route profile drawing program started so: its intermediate file made afresh.
std::unique_ptr<corridor::forms::SectionDrafterFrame> startProfdrafter()
{
    profdrafter::bas_Profdrafter::settings() = profdrafter::bas_Profdrafter::Settings{};
    auto frame = profdrafter::makeFrame();
    frame->showFrame();
    return frame;
}

// Six stations 20 m apart of the route longitudinal results.
void putRouteProfile(const fs::path& site)
{
    std::vector<std::string> lines{"国道１号,"};
    for (int k = 0; k < 6; ++k)
        lines.push_back(route::kekkaSavRow("NO." + std::to_string(k), 20.0 * k, 123.45 + (k % 3) * 1.5, 0.0));
    putLines(site / route::kRoadprofileKekkaFile, lines);
    fs::copy_file(ZV_DXF_TEMPLATE, fs::path(site::gs().ProgramFolder) / "DXFhed.sav", fs::copy_options::overwrite_existing);
    startProfdrafter();
}

// The simple adjustment of grade 3 as the surveyor runs it: the adjustment step of the
// workflow panel, the simple kind, its run window at its date and work name; a stop says
// so in a box.
bool simpleAdjustment()
{
    cpsuite::MDICpsuite frame;
    cpsuite::frmT_HeikinKeisan* menu = adjustmentMenu(frame, false);
    if (menu == nullptr)
        return false;
    menu->cmdkeisan->click();
    control::forms::frmKaniKeisan* run = menu->simpleRunForm();
    if (run == nullptr)
        return false;
    run->Option4->click();
    const size_t from = answering->shown.size();
    run->cmdStart->click();
    return wentThrough(from);
}

// The accuracy-control tables as the workflow panel makes them; their end is told in a
// box.
bool accuracyTables()
{
    cpsuite::MDICpsuite frame;
    frame.showFrame();
    return walked(frame.panel(), answering->shown.size(), {click(&cpsuite::frmCpsuite::cmdSeido)}, "**  作成 終了  **");
}

// The Parcelmaker program started on the site: its parcel menu's 追加作成, a parcel
// named and made closed along its Enter chain, its corners clicked in the point list as
// listed, then 書き込み. True when the entry window took the parcel (and cleared it); a
// box on the way stops the surveyor there.
bool writeOneMoreParcel()
{
    namespace keyboard = ui::testing::keyboard;
    Started<parcelmaker::MDIKakuti> started;
    auto& [from, frame] = started;
    parcel::forms::frmParcelmaker* menu = frame.parcelMenu();
    if (menu == nullptr || boxShownSince(from, ""))
        return false;
    menu->cmdTuika->click();
    parcel::forms::frmParcelmakerIn* entry = menu->entryWindow();
    if (entry == nullptr || boxShownSince(from, ""))
        return false;
    keyboard::clickInto(entry->txtKakutiMei);
    keyboard::retypeInto(entry->txtKakutiMei, "三番");
    keyboard::pressEnter();
    entry->Option1->click();
    entry->points->cmdList->click();
    QListWidget* list = entry->points->List1;
    if (list->count() < 4 || boxShownSince(from, ""))
        return false;
    for (int row : {0, 1, 2, 3, 0}) {
        QListWidgetItem* item = list->item(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
    entry->cmdWrite->click();
    return !boxShownSince(from, "") && entry->List3->count() == 0;
}

// Three readings of the digitizer handed over to its registration, as its reading
// window's 登録 writes them.
void putHandedOverReadings(const fs::path& site)
{
    registerKnown({{"K1", 10, 20, 0}, {"K2", 30, 40, 0}});
    digitizer::writeDiziKekka(site / digitizer::DiziKekkaFileName,
                              {{"D1", 100.5, 200.25, 0}, {"D2", 101.5, 201.25, 0}, {"D3", 102.5, 202.25, 1.5}});
}

// The registration dialog the reading window's 登録 opens for three readings: the start
// number it proposes taken along its Enter chain to ＯＫ. True when it told the points
// written.
bool registerHandedOverReadings()
{
    namespace keyboard = ui::testing::keyboard;
    digitizer::frmDizi_toTrv dialog(3);
    dialog.showModeless();
    const size_t from = answering->shown.size();
    keyboard::clickInto(dialog.Text1);
    keyboard::pressEnter(2);
    return boxShownSince(from, "番まで書き込まれました。");
}

// The eccentric step's panel as the surveyor reaches it: the calculation menu of the
// workflow panel and its eccentric button.
struct EccentricPanel {
    EccentricPanel()
    {
        frame.showFrame();
        if (frame.panel() == nullptr)
            return;
        frame.panel()->cmdKeisan->click();
        menu = dynamic_cast<cpsuite::frmT_KakusyuKeisan*>(frame.panel()->stepWindow());
        if (menu == nullptr)
            return;
        menu->cmdHen->click();
        panel = menu->eccentricMenu();
    }
    cpsuite::MDICpsuite frame;
    cpsuite::frmT_KakusyuKeisan* menu = nullptr;
    cpsuite::frmT_Hensin* panel = nullptr;
};

// The control survey with the eccentric station C1 through the distance reduction, and its
// eccentric data entered as the surveyor enters them: the data button of the step panel,
// then in the entry window clicks on the observed names (observation point, zero
// direction, main point, the further sighted points), "書き込み" and "終了".
void putEccentricSurvey(const fs::path& site)
{
    const auto block = putControlSurvey(site, true);
    if (!cpsuiteSteps(1, 3)) {
        ADD_FAILURE() << "the steps before the eccentric correction stopped: " << ::testing::PrintToString(answering->shown);
        return;
    }
    EccentricPanel program;
    if (program.panel == nullptr) {
        ADD_FAILURE() << "no eccentric panel: " << ::testing::PrintToString(answering->shown);
        return;
    }
    const auto click = [](QListWidget* list, const std::string& name) {
        const auto items = list->findItems(ui::qs(name), Qt::MatchExactly);
        if (items.isEmpty()) {
            ADD_FAILURE() << name << " is not in the station list";
            return;
        }
        list->setCurrentItem(items.front());
        emit list->itemClicked(items.front());
    };
    ui::testing::ScopedModals modals;
    modals.expect<cpsuite::frmT_HensinData>([&](cpsuite::frmT_HensinData& w) {
        click(w.List2, block->observation);
        click(w.List2, block->zeroDirection);
        click(w.List2, block->main);
        for (size_t k = 1; k < block->sighted.size(); ++k)
            click(w.List2, block->sighted[k]);
        w.cmdKakikomi->click();
        w.Command2->click();
    });
    program.panel->cmdDataIn->click();
    if (modals.pending() != 0)
        ADD_FAILURE() << "the entry window of the eccentric data did not open";
}

// The eccentric correction from its step panel; its end is told in its box, and the height
// check it runs again after it must go through without a box.
bool eccentricCorrection()
{
    EccentricPanel program;
    if (program.panel == nullptr)
        return false;
    ranOnCopy = true;
    const size_t from = answering->shown.size();
    site::gs().AbortFlag = 0;
    program.panel->cmdKeisan->click();
    return site::gs().AbortFlag == 0 && answering->shown.size() == from + 1 && boxShownSince(from, "**  計算 終了  **");
}

}  // namespace

const std::vector<Step>& steps()
{
    namespace rdata = hydraulics::bas_ReservoirvolData;
    static const std::vector<Step> table = [] {
    std::vector<Step> rows{
        {"Reservoirvol", "貯水容量計算",
         [](const fs::path& site) {
             putStorageSections(site, "30");
             rdata::WriteLevelData(site, "貯水池", {104, 103, 102});
         },
         [](const fs::path&) {
             namespace K = hydraulics::bas_ReservoirvolKeisan;
             return onStagedSite([](const fs::path& copy) {
                 const auto out = K::Calculate(copy, K::Method::Simple, 2, 2);
                 raise(out.error);
                 return !out.failed();
             });
         },
         river::kSectionResultFile, "cut in the middle", rdata::kLevelDataFile},
        {"Damsediment", "貯砂量計算",
         [](const fs::path& site) {
             putStorageSections(site, "110");
             rdata::WriteLevelData(rdata::kDamList, site, "ダム", {104, 103, 102});
         },
         [](const fs::path&) {
             return onStagedSite([](const fs::path& copy) {
                 const auto out = hydraulics::bas_DamsedimentKeisan::Calculate(copy, 100, 0.5, 0.1, 2);
                 raise(out.error);
                 return !out.failed();
             });
         },
         river::kSectionResultFile, "cut in the middle", rdata::kDamList.file},
        {"Sectprops", "水位データ作成",
         putCharacteristicSections,
         [](const fs::path& site) {
             const auto out = hydraulics::bas_SectpropsData::CreateLevelData(site, "作業", "一級河川", 1.0);
             raise(out.error);
             return true;
         },
         river::kSectionResultFile, "cut at 60 %", river::kSectionResultFile},
        {"Sectprops", "河川断面特性計算",
         [](const fs::path& site) {
             putCharacteristicSections(site);
             hydraulics::bas_SectpropsData::CreateLevelData(site, "作業", "一級河川", 1.0);
         },
         [](const fs::path&) {
             return onStagedSite([](const fs::path& copy) {
                 const auto out = hydraulics::bas_SectpropsKeisan::Calculate(copy, 3);
                 raise(out.error);
                 return !out.box && !out.abort && !out.missingResults;
             });
         },
         river::kSectionResultFile, "letters for digits", river::kSectionResultFile, river::kStationRecordFile},
        {"Uniflowcalc", "等流計算",
         [](const fs::path& site) { putStorageSections(site, "30"); },
         [](const fs::path& site) {
             namespace uf = hydraulics::bas_UniflowcalcKeisan;
             uf::Conditions c;
             c.SectionKind = uf::Irregular;
             c.Method = uf::PitchTable;
             c.n = 0.03;
             c.I = 0.001;
             c.Pitch = 1;
             return !uf::UniformFlow(site, c) && site::gs().AbortFlag == 0;
         },
         river::kSectionResultFile, "cut in the middle", river::kSectionResultFile},
        {"Varflowcalc", "不等流計算",
         putChannel,
         [](const fs::path& site) {
             namespace vf = hydraulics::bas_VarflowcalcKeisan;
             vf::Conditions c{"試験", 1.0, 9.8, 0.0005, 11.6456};
             vf::Progress p;
             p.clearList = [] {};
             p.addLine = [](const std::string&) {};
             return !vf::VarflowcalcKeisan(site, c, p) && site::gs().AbortFlag == 0;
         },
         hydraulics::VarflowcalcQFile::kFileName, "cut in the middle", river::kSectionResultFile},
        {"Freewalk", "開放トラバース計算",
         putOpenTraverse,
         [](const fs::path& site) {
             return freewalk::bas_FreewalkKeisan::CalculateDataFile(site).stop == freewalk::bas_FreewalkKeisan::Stop::None;
         },
         freewalk::bas_FreewalkKeisan::DataFileName, "cut in the middle", freewalk::bas_FreewalkKeisan::DataFileName,
         nullptr,
         {{freewalk::bas_FreewalkKeisan::ReportFileName, "\r\n"},
          {control::kRouteCoordinateFile, nullptr},
          {control::kRouteHeightFile, nullptr},
          {control::kOpenTraverseKnownFile, nullptr}}},
        {"Pointaudit", "既知点点検計算",
         putKnownPointCheck,
         [](const fs::path& site) {
             std::vector<std::string> list;
             return pointaudit::bas_KitiTrv_Keisan::CheckCalculation(site, {0, 36.5, 20, -100, 60, -100}, list)
                        .abortFlag == 0;
         },
         control::kKnownPointCheckDataFile, "cut in the middle", control::kKnownPointCheckDataFile},
        {"Area", "面積計算",
         putParcels,
         [](const fs::path&) {
             const auto out = parcel::bas_ZArea_Keisan::Calculate(0);
             return !out.dataError && site::gs().AbortFlag == 0;
         },
         "Parcelmaker.dat", "cut in the middle", "Parcelmaker.dat"},
        {"Linefitter", "回帰直線計算",
         putLinePoints,
         [](const fs::path& site) {
             return linefitter::bas_Linefitter_Keisan::CalcRegressionLine(site).stop ==
                    linefitter::bas_Linefitter_Keisan::Stop::None;
         },
         control::kLinefitterDataFile, "cut in the middle", control::kLinefitterDataFile},
        {"Earthvolume", "土量計算",
         putEarthwork,
         [](const fs::path& site) {
             namespace K = earthvolume::bas_EarthvolumeKeisan;
             return !K::EarthworkKeisan(site.string() + "/", K::CentroidMethod).dataError;
         },
         earthvolume::kDataFile, "cut at 60 %", earthvolume::kDataFile},
        {"Roadsection", "横断計算",
         putRouteSection,
         [](const fs::path&) {
             return onStagedSite([](const fs::path& copy) {
                 namespace K = route::bas_RoadsectionKeisan;
                 const auto out = K::ComputeSections(copy, K::CountStations(copy), 1);
                 raise(out.error);
                 return out.abort == 0;
             });
         },
         route::bas_RoadsectionDataFile::kRouteHandFile, "cut in the middle", route::kRoadprofileKekkaFile},
        {"Instheight", "器高式レベル計算",
         putInstrumentLevelling,
         [](const fs::path&) {
             return onStagedSite([](const fs::path& copy) {
                 try {
                     instheight::bas_InstheightKeisan::InstheightCalculation(copy, 5, [](const std::string&) { return true; });
                 } catch (const instheight::bas_InstheightKeisan::CalculationStop&) {
                     return false;
                 }
                 return true;
             });
         },
         instheight::kDataFile, "cut in the middle", instheight::kDataFile},
        {"Radialobs", "放射観測点の計算",
         putRadialObservations,
         [](const fs::path&) {
             namespace K = radialobs::bas_Radialobs_Keisan;
             K::RunResult result;
             K::RunSettings settings;
             settings.title = "標　高　点";
             K::RadialCalculation(settings, {}, result);
             return result.complete;
         },
         fieldbook::kRadialobsDataFile, "cut in the middle", fieldbook::kRadialobsDataFile},
        {"Roadprofile", "縦断計算",
         [](const fs::path& site) { route::testing::directRoute().write(site); },
         [](const fs::path& site) {
             const auto out = route::bas_RoadprofileKeisan::ComputeProfile(
                 site, 5, [](const std::string&, const std::string&) { return true; });
             raise(out.error);
             return out.abort == 0;
         },
         "RoadprofileData.dat", "cut in the middle", "RoadprofileData.dat"},
        {"Axialine", "中心線計算",
         putCentreline,
         [](const fs::path&) {
             const auto out = route::bas_AxialineKeisan::ComputeCentreline({}, {});
             return !out.aborted && !out.error;
         },
         route::kAxialineDataFile, "cut in the middle", route::kAxialineDataFile},
        {"Stakecoords", "縦横断点の座標計算",
         putStakes,
         [](const fs::path& site) {
             namespace K = stakecoords::bas_StakecoordsKeisan;
             K::Options o;
             o.sectionSign = 1;
             if (K::CheckInputs(site, o))
                 return false;
             const auto out = K::Calculate(site, "試験作業", o);
             for (const auto& box : out.boxes)
                 raise(box.error);
             return out.abort == 0 && out.boxes.empty();
         },
         route::kRoadsectionKekkaFile, "cut in the middle", route::kRoadprofileKekkaFile, route::kAxialineResultFile},
        {"Vertical", "高低計算",
         putVerticalRoute,
         [](const fs::path& site) {
             try {
                 vertical::bas_Vertical_Keisan::Calculate(site);
             } catch (const vertical::bas_Vertical_Keisan::DataStop&) {
                 return false;
             }
             return true;
         },
         control::kVerticalDataFile, "cut in the middle", control::kVerticalDataFile},
        {"Indiheight", "間接水準計算",
         putIndirectLevelling,
         [](const fs::path&) {
             return onStagedSite([](const fs::path& copy) {
                 namespace K = indiheight::bas_IndiheightKeisan;
                 bool dataError = false;
                 std::optional<text::RuntimeError> fault;
                 K::Hooks hooks;
                 hooks.askContinue = [](const std::string&) { return true; };
                 hooks.dataError = [&] { dataError = true; };
                 hooks.fault = [&](const text::RuntimeError& e) { fault = e; };
                 const auto out = K::ComputeLevelling(copy, 5, hooks);
                 raise(fault);
                 return !out.stopped && !dataError;
             });
         },
         indiheight::kDataFile, "cut in the middle", indiheight::kKititenFile},
        {"Heightnet", "水準点検計算",
         putLevelCheck,
         [](const fs::path&) {
             return onStagedSite([](const fs::path& copy) {
                 const auto run = heightnet::bas_Level_Tenken::CheckRoutes(copy);
                 raise(run.fault);
                 return run.abortFlag == 0 && !run.dataError;
             });
         },
         control::kLevelCheckDataFile, "cut in the middle", control::kLevelSummaryFile},
        {"Sedimentvol", "堆砂量計算",
         putSedimentation,
         [](const fs::path&) {
             return onStagedSite([](const fs::path& copy) {
                 const auto r = hydraulics::bas_SedimentvolKeisan::Calculate(copy, 1, "利根川", "鬼怒川", 6.10);
                 return !r.missingResults && !r.stop && site::gs().AbortFlag == 0;
             });
         },
         hydraulics::kSedimentvolDataFile, "cut in the middle", river::kSectionResultFile},
        {"Heightnet", "水準網平均計算",
         putLevelNetwork,
         [](const fs::path&) {
             return onStagedSite([](const fs::path& copy) {
                 namespace L = control::level_adjustment;
                 std::optional<text::RuntimeError> fault;
                 L::Hooks hooks;
                 hooks.message = [](const std::string&, const std::string&, L::BoxIcon) {};
                 hooks.askContinue = [](const std::string&) { return true; };
                 hooks.administrator = [](std::string& organisation, std::string& administrator) {
                     organisation = "試験測量株式会社";
                     administrator = "PROGRAM 管理者  測量太郎";
                     return true;
                 };
                 hooks.fault = [&](const text::RuntimeError& e) { fault = e; };
                 L::Settings settings;
                 settings.decimals = 3;
                 settings.grade = 3;
                 settings.calcDate = 2024.0315;
                 settings.workName = "順序試験";
                 const auto run = L::AdjustNetwork(copy, settings, hooks);
                 raise(fault);
                 return !run.stopped;
             });
         },
         control::kLevelDataFile, "cut in the middle", control::kLevelDataFile},
        {"Quicknet", "簡易水平網平均計算",
         putSimpleNetwork,
         [](const fs::path&) {
             return onStagedSite([](const fs::path& copy) {
                 namespace K = control::bas_Kani_XY;
                 K::Hooks hooks;
                 hooks.clearList = [] {};
                 hooks.addLine = [](const std::string&) {};
                 hooks.ask = [](const std::string&, const std::string&) { return true; };
                 hooks.administrator = [](std::string& organisation, std::string& administrator) {
                     organisation = "試験測量株式会社";
                     administrator = "PROGRAM 管理者  測量太郎";
                     return true;
                 };
                 const auto run = K::AdjustHorizontalNetwork(copy, {0, 3, 2026.1217, "簡易網 試験"}, hooks);
                 return run.abortFlag == 0 && !run.box;
             });
         },
         control::kSimpleNetworkFile, "cut in the middle", control::kSimpleNetworkFile},
        {"Quicknet", "簡易高低網平均計算",
         putSimpleHeightNetwork,
         [](const fs::path&) {
             return onStagedSite([](const fs::path& copy) {
                 namespace K = control::bas_Kani_H;
                 K::Hooks hooks;
                 hooks.clearList = [] {};
                 hooks.addLine = [](const std::string&) {};
                 hooks.ask = [](const std::string&, const std::string&) { return true; };
                 hooks.administrator = [](std::string& organisation, std::string& administrator) {
                     organisation = "試験測量株式会社";
                     administrator = "PROGRAM 管理者  測量太郎";
                     return true;
                 };
                 const auto run = K::AdjustHeightNetwork(copy, "高低網 試験", hooks);
                 return run.abortFlag == 0 && !run.box;
             });
         },
         control::kRouteCoordinateFile, "cut in the middle", control::kSimpleNetworkFile, control::kRouteDeviationFile},
        {"Zorvatrine", "中心線→SIMA変換",
         [](const fs::path& site) {
             putCentreline(site);
             route::bas_AxialineKeisan::ComputeCentreline({}, {});
         },
         [](const fs::path& site) {
             route::writeAlignmentSima(site / "Rosen.sim", route::makeAlignmentSima(site, "試験路線", 9));
             return true;
         },
         route::kAxialineResultFile, "cut one byte short", route::kAxialineSettingsFile},
        {"Crustdrift", "セミ・ダイナミック補正計算",
         [](const fs::path& site) {
             putCorrectionData(site, geodesy::coord_entry::CorrectionFile::Crustdrift, "CrustdriftData.dat");
         },
         [](const fs::path& site) {
             geodesy::correction_run::RunResult out;
             geodesy::correction_run::CorrectSemiDynamic(
                 site / "CrustdriftData.dat", site / "Crustdrift.txt",
                 correctionGrid({"53394600", "53394650", "53394655", "53394605"}), 1, 3, out);
             return true;
         },
         "CrustdriftData.dat", "NaN for numbers", "CrustdriftData.dat"},
        {"Gridshift", "成果改正座標補正計算",
         [](const fs::path& site) { putCorrectionData(site, geodesy::coord_entry::CorrectionFile::Patch, "PatchData.dat"); },
         [](const fs::path& site) {
             geodesy::correction_run::RunResult out;
             const auto grid = correctionGrid({"53394610", "53394620", "53394621", "53394611"});
             geodesy::correction_run::CorrectRevision(site / "PatchData.dat", site / "Gridshift.txt", grid, &grid, {},
                                                      out);
             return true;
         },
         "PatchData.dat", "cut in the middle", "PatchData.dat"},
        {"Latlonplane", "ＢＬ → ＸＹ 変換",
         [](const fs::path& site) {
             namespace entry = geodesy::coord_entry;
             putLines(site / latlonplane::bas_latlonplane_keisan::DataFileName,
                      entry::LatlonplaneBlock(entry::Direction::LatLonToPlane, "変換試験", 9,
                                              {{"P1", "36.061456780", "140.051712340"},
                                               {"ORIGIN", "36.000000000", "139.500000000"}}));
         },
         [](const fs::path& site) { return !latlonplane::bas_latlonplane_keisan::ConvertDataFile(site).directionMissing; },
         latlonplane::bas_latlonplane_keisan::DataFileName, "letters for digits",
         latlonplane::bas_latlonplane_keisan::DataFileName},
        {"Zoneswitch", "座標系座標変換",
         [](const fs::path& site) {
             putLines(site / zoneswitch::bas_Zoneswitch_keisan::DataFileName,
                      geodesy::zoneswitchDataBlock("変換試験", 9, 10, {{"Q1", "-12345.678", "23456.789"}, {"Q2", "100.000", "-200.000"}}));
         },
         [](const fs::path& site) {
             zoneswitch::bas_Zoneswitch_keisan::ConvertDataFile(site);
             return true;
         },
         zoneswitch::bas_Zoneswitch_keisan::DataFileName, "cut in the middle",
         zoneswitch::bas_Zoneswitch_keisan::DataFileName, nullptr,
         {{zoneswitch::bas_Zoneswitch_keisan::ResultFileName, nullptr}},
         true},
        {"Spotpicker", "標高点抽出",
         [](const fs::path& site) {
             registerKnown({{"H1", 0, 0, 10.5}, {"H2", 5, 5, 11.0}, {"H3", 30, 10, 12.25}, {"H4", 50, 50, 13.0},
                            {"H5", 45, 20, 9.75}, {"H6", 10, 40, 10.0}});
             contour::writeSpotHeightRanges(site, "抽出試験", {{"1", "6"}});
         },
         [](const fs::path& site) {
             std::vector<contour::SpotHeight> cloud;
             contour::bas_ContRadialobsDataRead::ReadSpotHeights(cloud);
             if (site::gs().AbortFlag == 1)
                 return false;
             return spotpicker::ExtractSpotHeights(site, "抽出試験", cloud, spotpicker::cellSize("4", "500")) > 0;
         },
         contour::kSpotHeightRangeFile, "letters for digits", contour::kSpotHeightRangeFile},
        {"Rivsection", "河川横断測量計算",
         putRiverSections,
         [](const fs::path&) {
             // The calculation window of the program's step panel, started as the surveyor
             // starts it; it runs on a copy of the site.
             ranOnCopy = true;
             rivsection::MDIRivsection frame;
             frame.showFrame();
             frame.panel()->cmdKeisan->click();
             auto* calculation = frame.findChild<rivsection::frmRivsectionKeisan*>();
             if (calculation == nullptr)
                 return false;
             calculation->cmdStart->click();
             return site::gs().AbortFlag == 0;
         },
         route::bas_RoadsectionDataFile::kRiverHandFile, "NaN for numbers", river::kMarkerTableFile},
        {"Indiprofile", "間接縦断計算",
         [](const fs::path& site) {
             route::testing::writeKnown(site);
             route::IndiprofileData d;
             d.workName = "間接の作業";
             d.routes = {route::testing::closingRoute()};
             route::writeIndiprofileData(site, d);
         },
         [](const fs::path& site) {
             const auto out = route::bas_IndiprofileKeisan::ComputeProfile(
                 site, 5, [](const std::string&, const std::string&) { return true; });
             raise(out.error);
             return out.abort == 0;
         },
         route::kIndiprofileDataFile, "cut at 60 %", route::kKnownPointFile},
        {"Rigornet", "厳密網平均計算",
         putRigorousNetwork,
         [](const fs::path&) {
             // The adjustment window of the program's step panel; it runs on a copy of the
             // site.
             ranOnCopy = true;
             Started<rigornet::MDIRigornet> started;
             auto& [from, frame] = started;
             frame.panel()->cmdKeisan->click();
             // A box as the window opens (its data cannot be read) stops the surveyor there.
             auto* adjustment = frame.panel()->adjustmentWindow();
             if (adjustment == nullptr || boxShownSince(from, ""))
                 return false;
             adjustment->cmdStart->click();
             return site::gs().AbortFlag == 0;
         },
         control::bas_T_GenmituData::kDataFile, "cut in the middle", control::bas_T_GenmituData::kDataFile},
        {"Bedexchange", "縦・横断成果整理表 作成開始",
         putRiverSummary,
         [](const fs::path&) {
             // The summary-table window of the program's step panel, its office and survey
             // month typed in, then its start (whose question is answered to go on).
             namespace keyboard = ui::testing::keyboard;
             bedexchange::resetBedexchangeState();
             bedexchange::MDIK_JACIC frame;
             frame.showFrame();
             frame.panel()->cmdSeirihyou->click();
             bedexchange::frmJ_Seirihyo* tables = frame.panel()->summaryTables();
             if (tables == nullptr)
                 return false;
             keyboard::clickInto(tables->txtZimusyo);
             keyboard::retypeInto(tables->txtZimusyo, "浜松河川国道事務所");
             keyboard::clickInto(tables->txtNen);
             keyboard::retypeInto(tables->txtNen, "19.03");
             const size_t from = answering->shown.size();
             tables->cmdStart->click();
             return boxShownSince(from, "作成終了");
         },
         river::kRiverProfileFile, "NaN for numbers", river::kStationRecordFile},
        {"Spotprofile", "縦・横断データ作成",
         putSpotProfile,
         [](const fs::path&) {
             // The creation window of the program's menu, its half width and pitch typed
             // along its Enter chain to the start button; it runs on a copy of the site.
             namespace keyboard = ui::testing::keyboard;
             ranOnCopy = true;
             spotprofile::MDISpotprofile frame;
             frame.showFrame();
             frame.menu()->cmdContour->click();
             spotprofile::frmRD_Pran* creation = frame.menu()->creation();
             if (creation == nullptr)
                 return false;
             keyboard::clickInto(creation->txtHaba);
             keyboard::retypeInto(creation->txtHaba, "10");
             keyboard::pressEnter();
             keyboard::retypeInto(creation->txtPitchi, "5");
             keyboard::pressEnter(2);
             const auto* list = frame.findChild<site::forms::frmKaniGosa*>();
             if (list == nullptr)
                 return false;
             const auto lines = list->lines();
             return std::find(lines.begin(), lines.end(), "    横断データ作成が正常終了しました。") != lines.end();
         },
         route::kAxialineResultFile, "cut one byte short", contour::kSpotHeightRangeFile},
        {"Replotting", "座標面積計算",
         putParcels,
         [](const fs::path&) {
             // The area calculation of the land readjustment plot's menu, started from its
             // settings page; a stop says so in a box.
             replotting::frmGR_Kukaku frame;
             frame.showFrame();
             frame.K_AreaKeisan->trigger();
             parcel::forms::frmAreaKeisanPage* settings = frame.areaSettings();
             using W = parcel::forms::frmAreaKeisanPage;
             return walked(settings, answering->shown.size(), {click(&W::cmdKeisan)}, nullptr);
         },
         "Parcelmaker.dat", "cut in the middle", site::TrvFileName},
        {"Verazov", "等高線 ＤＸＦ 変換",
         putContourResult,
         [](const fs::path&) {
             // The DXF window of the program's menu at its default scale and items; the
             // end of the conversion is told in its box.
             verazov::MDIContour frame;
             frame.showFrame();
             frame.menu()->cmdDXF->click();
             auto* window = dynamic_cast<verazov::frmCont_toDXF*>(frame.menu()->dxfWindow());
             return walked(window, answering->shown.size(), {click(&verazov::frmCont_toDXF::cmdHenkan)},
                           "「 Verazov.dxf 」 が作成されました。");
         },
         "Contour_1.sim", "cut in the middle", "Contour_1.sim", nullptr, {}, false,
         {"ScaleSettei.sav", "MeshSettei.sav", "LineSettei.sav", "ContMarkSettei.sav", "ContMoziSettei.sav"}},
        {"Pointdrafter", "座標ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換",
         [](const fs::path&) {
             registerKnown({{"T1", 1000, 2000, 12.345}, {"T2", 1100, 2050, 0}, {"T3", 1050, 2100, 8.5}});
             fs::copy_file(ZV_DXF_TEMPLATE, fs::path(site::gs().ProgramFolder) / "DXFhed.sav",
                           fs::copy_options::overwrite_existing);
         },
         [](const fs::path&) {
             // Every point of the list chosen over, then the conversion at the window's
             // scale and items; its end is told in its box.
             pointdrafter::MDIPointdrafter frame;
             frame.showFrame();
             pointdrafter::frmPointdrafter* drawing = frame.drawingWindow();
             if (drawing == nullptr)
                 return false;
             drawing->List1->selectAll();
             drawing->cmdSentaku[0]->click();
             const size_t from = answering->shown.size();
             drawing->cmdHenkanKaisi->click();
             return boxShownSince(from, "「 Pointdrafter.dxf 」 が作成されました。");
         },
         site::TrvFileName, "cut in the middle", site::TrvFileName, nullptr, {}, false,
         {"ScaleSettei.sav", "Trv_WakuSettei.sav", "Trv_MeshSettei.sav", "Trv_MarkSettei.sav", "Trv_SokutenSettei.sav",
          "Trv_HyoukouSettei.sav"}},
        {"Rivdrafter", "河川横断ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換",
         [](const fs::path& site) {
             writeRiverSections(site);
             fs::copy_file(ZV_DXF_TEMPLATE, fs::path(site::gs().ProgramFolder) / "DXFhed.sav",
                           fs::copy_options::overwrite_existing);
             // The program started once: it makes its intermediate file of the sections
             // and stores its settings, as every start does.
             startRivdrafter();
         },
         [](const fs::path&) {
             const auto frame = startRivdrafter();
             return drawnAtDefaults(rivdrafter::mainWindowOf(*frame), "「 Rivsection.dxf 」 が作成されました。");
         },
         river::kSectionResultFile, "cut in the middle", river::kMarkerTableFile, nullptr,
         {{rivdrafter::SimaFileName, nullptr}}, true,
         {rivdrafter::bas_Rivdrafter::ScaleFile, rivdrafter::bas_Rivdrafter::FrameFile,
          rivdrafter::bas_Rivdrafter::DimLineFile, rivdrafter::bas_Rivdrafter::LayoutFile,
          rivdrafter::bas_Rivdrafter::TextHeightFile}},
        {"Sectdrafter", "横断ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換",
         putRoadSections,
         [](const fs::path&) {
             const auto frame = startSectdrafter();
             return drawnAtDefaults(sectdrafter::mainWindowOf(*frame), "「 Roadsection.dxf 」 が作成されました。");
         },
         route::kRoadsectionKekkaFile, "cut in the middle", route::kRoadsectionKekkaFile, nullptr,
         {{sectdrafter::SimaFileName, nullptr}}, true,
         {sectdrafter::bas_Sectdrafter::ScaleFile, sectdrafter::bas_Sectdrafter::LayoutFile,
          sectdrafter::bas_Sectdrafter::StationFile, sectdrafter::bas_Sectdrafter::TextHeightFile}},
        {"Profdrafter", "縦断ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換",
         putRouteProfile,
         [](const fs::path&) {
             const auto frame = startProfdrafter();
             return drawnAtDefaults(profdrafter::mainWindowOf(*frame), "「 Roadprofile.dxf 」 が作成されました。");
         },
         route::kRoadprofileKekkaFile, "cut in the middle", route::kRoadprofileKekkaFile, nullptr,
         {{profdrafter::SimaFileName, nullptr}}, true,
         {profdrafter::bas_Profdrafter::ScaleFile, profdrafter::bas_Profdrafter::LayoutFile,
          profdrafter::bas_Profdrafter::BandFile, profdrafter::bas_Profdrafter::TextHeightFile}},
        // The traverse program's calculation panel, its steps from the top down. Each
        // removes the books it makes anew in its copy of the site before it writes them.
        [] {
            Step s{"Polywalk", "観測ﾃﾞｰﾀﾌｧｲﾙ整理", traverseBefore(1), [](const fs::path&) { return polywalkSteps(1, 1); },
                   control::kObservationDataFile, "cut in the middle", control::kKnownPointDataFile};
            s.alsoReadBack = {control::kStepFlagFile};
            s.removedBeforeWriting = {control::kReducedObservationFile, control::bas_T_KititenTenken::kReportFile};
            return s;
        }(),
        // The step's button stores whether heights are to be carried before the panel of
        // the heights opens: a decision from the known points, no result of the run.
        [] {
            Step s{"Polywalk", "概算標高の計算", traverseBefore(2), [](const fs::path&) { return polywalkSteps(2, 2); },
                   polywalk::kHeightRouteFile, "cut in the middle", polywalk::kHeightRouteFile,
                   control::kReducedObservationFile};
            s.windowSettings = {control::kApproxHeightFile};
            s.removedBeforeWriting = {polywalk::bas_I_Koutei::kReportFile};
            return s;
        }(),
        [] {
            Step s{"Polywalk", "距離補正計算", traverseBefore(3), [](const fs::path&) { return polywalkSteps(3, 3); },
                   control::kReducedObservationFile, "cut one byte short", control::kMeanGeoidFile,
                   control::kReducedObservationFile};
            s.removedBeforeWriting = {polywalk::bas_I_Kyori::kReportFile};
            return s;
        }(),
        // The settings window stores the tolerances and the grade of the calculation as
        // its run starts. The calculation starts from the positions in the records, which
        // it writes back.
        [] {
            Step s{"Polywalk", "トラバース計算", traverseBefore(4), [](const fs::path&) { return polywalkSteps(4, 4); },
                   polywalk::kTraverseRouteFile, "cut in the middle", polywalk::kTraverseRouteFile,
                   control::kReducedObservationFile};
            s.windowSettings = {"PolywalkHeigousa.sav", "T_Toukyu.sav"};
            s.readBackAsMade = true;
            s.removedBeforeWriting = {polywalk::bas_PolywalkKeisan::kReportFile, "Kani_Seika.txt"};
            return s;
        }(),
        // The control-point total system's calculation menu, its steps from the top down.
        // The first voids the results of every later step and their flags as it starts,
        // and its boxes say so; the menu opens only on a site with every input.
        [] {
            Step s{"Cpsuite", "高低角の補正計算", controlSurveyBefore(1), [](const fs::path&) { return cpsuiteSteps(1, 1); },
                   control::kObservationDataFile, "cut in the middle", control::kKnownPointDataFile};
            s.voidedAtStart = {{control::kReducedObservationFile, std::nullopt},
                               {control::bas_T_Koudo::kReportFile, std::nullopt},
                               {control::bas_T_KititenTenken::kReportFile, std::nullopt},
                               {control::kStepFlagFile, std::string(10, '\0')},
                               {control::kOldRegulationFile, std::string("0\r\n")}};
            s.alsoReadBack = {control::kStepFlagFile};
            return s;
        }(),
        // The menu's button lists the new points of the records before its sub-menu opens,
        // whether the check then goes through or not; the check writes the grade of its
        // routes at the end of every run.
        [] {
            Step s{"Cpsuite", "標高の点検計算", controlSurveyBefore(2), [](const fs::path&) { return cpsuiteSteps(2, 2); },
                   control::kHeightRouteFile, "cut in the middle", control::kHeightRouteFile,
                   control::kReducedObservationFile};
            s.alsoReadBack = {control::kStepFlagFile};
            s.windowSettings = {control::kNewPointListFile};
            s.rewrittenOnEveryStop = {control::kAdjustmentKindFile};
            s.readBackAsMade = true;   // the heights go into records without any
            return s;
        }(),
        [] {
            Step s{"Cpsuite", "距離補正計算", controlSurveyBefore(3), [](const fs::path&) { return cpsuiteSteps(3, 3); },
                   control::kReducedObservationFile, "cut one byte short", control::kMeanGeoidFile,
                   control::kReducedObservationFile};
            s.alsoReadBack = {control::kStepFlagFile};
            s.removedBeforeWriting = {control::bas_T_Kyori::kReportFile};
            return s;
        }(),
        // The menu's button loads the known points into the records again and lists the
        // new points before its sub-menu opens, whether the check then goes through or not;
        // the check writes the grade of its routes at the end of every run.
        [] {
            Step s{"Cpsuite", "水平位置の点検計算", controlSurveyBefore(4), [](const fs::path&) { return cpsuiteSteps(4, 4); },
                   control::kHorizontalRouteFile, "cut in the middle", control::kHorizontalRouteFile,
                   control::kReducedObservationFile};
            s.windowSettings = {control::kNewPointListFile};
            s.alsoReadBack = {control::kStepFlagFile, control::kAccuracyRecordFile};
            s.rewrittenOnEveryStop = {control::kAdjustmentKindFile};
            return s;
        }(),
        // The kind and the grade are recorded as the kind is chosen and as the creation
        // starts, whether it then goes through or not. The data of the creation before,
        // which the surveyor edits, stay until a creation goes through.
        [] {
            Step s{"Cpsuite", "厳密網平均データ作成", controlSurveyBefore(5), [](const fs::path&) { return rigorousDataCreation(); },
                   control::kReducedObservationFile, "cut one byte short", control::kComputedNewPointFile};
            s.windowSettings = {control::kAdjustmentKindFile};
            return s;
        }(),
        // The kind is recorded as it is chosen. A build refused for its data removes the
        // input of the build before, so that no network of other data is adjusted.
        [] {
            Step s{"Cpsuite", "簡易網平均データ作成",
                   [](const fs::path& site) {
                       controlSurveyBefore(5)(site);
                       putSimpleEntry(site, {"K0", "A", "P1", "P2", "P3", "B", "K1"});
                   },
                   [](const fs::path&) { return simpleDataBuild(); }, control::kReducedObservationFile,
                   "cut one byte short", control::kSimpleEntryFile};
            s.windowSettings = {control::kAdjustmentKindFile};
            s.refusedData = [](const fs::path& site) { putSimpleEntry(site, {"K0", "A", "P1", "P3", "B", "K1"}); };
            s.goneOnRefusal = {control::kSimpleNetworkFile};
            s.refusalSays = "前回の平均データ ( KaniData.dat ) は、別のデータの平均計算に使われないよう削除しました。";
            return s;
        }(),
        // The tables of the adjusted survey, with the administrator the adjustment prints
        // and the era of the tables' dates.
        [] {
            Step s{"Cpsuite", "精度管理表作成",
                   [](const fs::path& site) {
                       controlSurveyBefore(5)(site);
                       putSimpleEntry(site, {"K0", "A", "P1", "P2", "P3", "B", "K1"});
                       putLines(fs::path(site::gs().ProgramFolder) / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
                       site::writeEraFile({"令和", 2018});
                       if (!simpleDataBuild() || !simpleAdjustment())
                           ADD_FAILURE() << "the adjustment stopped: " << ::testing::PrintToString(answering->shown);
                   },
                   [](const fs::path&) { return accuracyTables(); }, control::kAccuracyRecordFile, "cut in the middle",
                   control::kRouteDeviationFile};
            return s;
        }(),

        // Steps that add to their own input.
        {"Parcelmaker", "書き込み",
         putParcels,
         [](const fs::path&) { return writeOneMoreParcel(); },
         site::TrvFileName, "cut in the middle", site::TrvFileName, nullptr, {}, false, {}, true},
        {"Digitizer", "登録",
         putHandedOverReadings,
         [](const fs::path&) { return registerHandedOverReadings(); },
         digitizer::DiziKekkaFileName, "cut at 60 %", digitizer::DiziKekkaFileName, nullptr, {}, false, {}, true, true},
        // The eccentric correction, after the distance reduction, from its step panel. It
        // corrects the observation records where they lie and writes its report and the
        // eccentric distances and heights on a copy of the site; the height check it runs
        // again after it, with the eccentric station out of the new-point list, writes its
        // report and the accuracy-control records, and the step flag is set.
        [] {
            Step s{"Cpsuite", "偏心補正計算", putEccentricSurvey, [](const fs::path&) { return eccentricCorrection(); },
                   control::kReducedObservationFile, "cut one byte short", control::kEccentricDataFile,
                   control::kReducedObservationFile};
            s.alsoReadBack = {control::kStepFlagFile, control::kNewPointListFile};
            return s;
        }(),
    };
    // Each group of programs appends its rows with one line.
    for (auto& s : controlSteps())
        rows.push_back(std::move(s));
    for (auto& s : riverAndRouteSteps())
        rows.push_back(std::move(s));
    for (auto& s : parcelAndDrawingSteps())
        rows.push_back(std::move(s));
    for (auto& s : controlFurtherSteps())
        rows.push_back(std::move(s));
    for (auto& s : zorvatrineMenusSteps())
        rows.push_back(std::move(s));
    for (auto& s : rigornetHeightnetSteps())
        rows.push_back(std::move(s));
    for (auto& s : auditWalkSimxformSteps())
        rows.push_back(std::move(s));
    for (auto& s : cpsuiteSteps())
        rows.push_back(std::move(s));
    for (auto& s : lastStepsSteps())
        rows.push_back(std::move(s));
    return rows;
    }();
    return table;
}

}  // namespace zv::testing_support::run_order
