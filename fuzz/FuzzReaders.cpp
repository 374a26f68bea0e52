// Every reader of an outside or legacy file, one line each. A fuzz target writes its
// input to `file` in the program or site folder and calls `read`, which may return or
// raise RuntimeError and nothing else; it must not crash, hang or leak.
//
// A new reader joins with one line here: a name of letters, digits and "_" (the build
// makes the target fuzz_<name> from it) and, beside it, a seed file in fuzz/seeds/<name>/.
#include "FuzzReaders.h"

#include "bas_EarthvolumeKeisan.h"
#include "bas_FreewalkKeisan.h"
#include "bas_IndiheightDataFile.h"
#include "bas_IndiheightKeisan.h"
#include "bas_KitiTrv_Hikakuhyo.h"
#include "bas_KitiTrv_Keisan.h"
#include "bas_Level_CSVData.h"
#include "bas_Profdrafter.h"
#include "bas_Radialobs_Syubo.h"
#include "bas_RivsectionKeisan.h"
#include "bas_SimAllList.h"
#include "Bas_Z_Prepcalc.h"
#include "bas_Zoneswitch_keisan.h"
#include "contour/BreakLineDensify.h"
#include "contour/BreakLineFile.h"
#include "contour/ContourDxfSettings.h"
#include "contour/ContourResultFiles.h"
#include "contour/ContourRunFile.h"
#include "contour/SpotHeightRanges.h"
#include "control/adjust/bas_Geoid_Keisan.h"
#include "control/adjust/bas_ST_Keisan.h"
#include "control/adjust/GeoidModel.h"
#include "control/books/bas_Kani_Seika_Keisen.h"
#include "control/books/bas_T_Seika.h"
#include "control/files/AccuracyRecords.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/ApproxHeightFile.h"
#include "control/files/AttributeDataFiles.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/files/bas_T_SeikaComment.h"
#include "control/files/EccentricFiles.h"
#include "control/files/HorizontalCheckFiles.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/LevelCheckFiles.h"
#include "control/files/LevelDataFile.h"
#include "control/files/LevelResultFiles.h"
#include "control/files/LinefitterFiles.h"
#include "control/files/ObservationData.h"
#include "control/files/RecordBookFiles.h"
#include "control/files/ReducedObservations.h"
#include "control/files/ResultFormatFiles.h"
#include "control/files/RigorousResultFiles.h"
#include "control/files/RouteFiles.h"
#include "control/files/RouteRegistration.h"
#include "control/files/RouteResultFiles.h"
#include "control/files/SimpleNetworkFiles.h"
#include "control/files/StDataFile.h"
#include "control/files/StepFlags.h"
#include "control/files/VerticalDataFile.h"
#include "control/forms/bas_TrvNet_toDXF.h"
#include "control/observations/bas_T_KansokuTen.h"
#include "control/observations/bas_T_Syubo.h"
#include "corridor/bas_RD_RosenMei.h"
#include "corridor/ResultHeads.h"
#include "corridor/SectionGraphicsData.h"
#include "DigitizerReadings.h"
#include "dxf/bas_DXF_Const.h"
#include "dxf/bas_DXFmk1.h"
#include "dxf/bas_Pointdrafter.h"
#include "dxf/bas_Yousi_DXF_Const.h"
#include "EarthvolumeData.h"
#include "EditedText.h"
#include "exchange/CsvPointFile.h"
#include "exchange/ResultNumericData.h"
#include "exchange/SimaFile.h"
#include "fieldbook/FieldBookReaders.h"
#include "fieldbook/forms/FieldBookRaw.h"
#include "fieldbook/ProfileFieldBook.h"
#include "fieldbook/RadialFieldBook.h"
#include "fieldbook/RadialobsData.h"
#include "fieldbook/RadialobsResults.h"
#include "fieldbook/SectionFieldBook.h"
#include "forms/bas_TrvAllList.h"
#include "geodesy/CorrectionRun.h"
#include "geodesy/LatlonplaneDataFile.h"
#include "geodesy/MeshParameterFile.h"
#include "geodesy/TenkanDataFile.h"
#include "geodesy/ZoneswitchDataFile.h"
#include "hydraulics/bas_ReservoirvolData.h"
#include "hydraulics/bas_SectpropsData.h"
#include "hydraulics/HeightCurve.h"
#include "hydraulics/SectpropsNenpoFile.h"
#include "hydraulics/SedimentvolDataFile.h"
#include "hydraulics/VarflowcalcQFile.h"
#include "hydraulics/VarflowcalcTransfer.h"
#include "IndiheightKititenFile.h"
#include "InstheightDataFile.h"
#include "parcel/AreaRecords.h"
#include "parcel/bas_KakutiKensaku.h"
#include "parcel/LineFiles.h"
#include "parcel/ParcelFile.h"
#include "plot/PlotData.h"
#include "plot/PlotLinks.h"
#include "PointFileOps.h"
#include "PointListReport.h"
#include "PolywalkHeigousa.h"
#include "Profile.h"
#include "ProfileDrawing.h"
#include "ProfileSimaFile.h"
#include "river/bas_K_DataRead.h"
#include "river/bas_K_JyudanData.h"
#include "river/bas_K_Sinsen_toOudan.h"
#include "river/bas_K_SinsenKeisan.h"
#include "river/JacicFiles.h"
#include "river/KDataFile.h"
#include "river/KyorihyoFile.h"
#include "river/RiverProfileResults.h"
#include "river/RiverStructureFile.h"
#include "river/SoundingDataFile.h"
#include "RiverDrawing.h"
#include "RiverSimaFile.h"
#include "route/AxialineDataFile.h"
#include "route/AxialineResults.h"
#include "route/AxialineSettingsFile.h"
#include "route/AxialineStakeBlock.h"
#include "route/bas_IndiprofileDataFile.h"
#include "route/bas_RoadsectionDataFile.h"
#include "route/CurveBandFile.h"
#include "route/ProfileFiles.h"
#include "route/RoadsectionResults.h"
#include "route/RouteSimaConversion.h"
#include "route/SectionObservationFile.h"
#include "route/StakecoordsFile.h"
#include "SectionDrawing.h"
#include "SectionSimaFile.h"
#include "SimxformReport.h"
#include "site/bas_Mesh_Sakusei.h"
#include "site/bas_TrvAllList3.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/ProgramSettings.h"
#include "site/sub_GenbaDir.h"
#include "site/TrvFile.h"
#include "tablet/basComm.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/Profile.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"
#include "TraverseRouteFile.h"
#include "ui/ReportPages.h"
#include "Zorvatrine/geodesy/bas_bl_Utm_keisan.h"
#include "Zorvatrine/geodesy/bas_BLH_XYZKeisan.h"
#include "Zorvatrine/geodesy/bas_CoordCnge.h"
#include "Zorvatrine/geodesy/bas_LineVector.h"
#include "Zorvatrine/geodesy/bas_SA_Keisan.h"
#include "Zorvatrine/geodesy/bas_Touei_Keisan.h"
#include "Zorvatrine/plane/bas_4Ten_Gyaku.h"
#include "Zorvatrine/plane/bas_MatrixKeisan.h"
#include "Zorvatrine/plane/HeronKeisan.h"
#include "Zorvatrine/precision/bas_KyoukaiTenkan_Seido.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace zv::fuzz {

namespace {

using P = Place;
using F = const Folders&;

// The capacity the point-file readers are given (the site's Trvmax).
constexpr int32_t PointCapacity = 8;

// A settings file of the contour drawing read over the defaults.
void readContourDxfSettings(const std::filesystem::path& file, contour::DxfSettingsFile kind)
{
    // A fresh object for each call, so values read from one input cannot show up in the next run.
    // What the file does not set keeps the default given by the constructor.
    contour::ContourDxfSettings s;
    // The kind tells the one reading routine which of the settings files it has before it: the
    // rows for Mesh, Line, Mark and Text differ in this argument and the file name alone. The
    // settings read are dropped, since a return without a crash is the result wanted.
    contour::readSettingsFile(file, kind, s);
}

// Walks a parcel-style file to its end and takes each item both as text and as a number, so that
// the conversions run as well as the splitting into records. The reader comes by value because the
// callers hand over a temporary: the Parcel row one over the parcel file, the BreakLines row one
// over the break-line file.
void readParcelRecords(parcel::ParcelReader reader)
{
    // One record serves the whole walk and is filled again by each call of next, so nothing taken
    // from it may be kept across the loop.
    parcel::ParcelRecord record;
    while (reader.next(record))
        for (size_t i = 1; i <= record.items.size(); ++i) {
            // Items are counted from 1, hence the loop from 1 up to and including size(): a record
            // of three items asks for 1, 2 and 3. A loop from 0 to size() - 1 would miss the last
            // one.
            record.text(i);
            // The number is asked for whatever the text looks like. If the conversion raises
            // RuntimeError, the walk ends there and runReaderOnce takes it as the answer for this
            // input, so the records behind it are not visited.
            record.number(i);
        }
}

// A raw field-book file through the reader of its model.
void readFieldBook(const char* model, const std::filesystem::path& file)
{
    // The callback takes each station and drops it. It has to be there because the reader hands
    // its results over this way and returns nothing that is used here.
    fieldbook::readRawFile(model, file, [](fieldbook::StationObservations&) {});
}

// A raw file of the radial program through the grammar of its model.
void readRadialFieldBook(const char* model, const std::filesystem::path& file)
{
    // Works as readFieldBook does, but through the radial reader and its own station type. The
    // model text selects the grammar, so it must be spelled as the field-book code knows it.
    fieldbook::readRadialRawFile(model, file, [](fieldbook::RadialFieldStation&) {});
}

// A raw cross-section field book through the grammar of its model.
void readSectionFieldBook(const char* model, const std::filesystem::path& file)
{
    // The values that the grammar fills while it reads. They start from their defaults on every
    // call, so no heading value of an earlier input is carried into this one.
    fieldbook::SectionFieldValues v;
    // Two callbacks, one for the heading values and one for a shot. Both are given although they
    // do nothing, so that the grammar has something to call at either point.
    const fieldbook::SectionFieldSink sink{[](const fieldbook::SectionFieldValues&) {},
                                           [](const fieldbook::SectionShot&) {}};
    // The lookup gives back a callable for the model, which is called at once with the whole file
    // as bytes. The last argument is the bare file name without its folder, so a path ending in
    // Site1/Sk_KOdnData.dat is passed on as Sk_KOdnData.dat.
    fieldbook::sectionReaderFor(model)(text::readBytes(file), v, sink, file.filename().string());
}

// A raw indirect longitudinal field book through the grammar of its model.
void readProfileFieldBook(const char* model, const std::filesystem::path& file)
{
    // Same pattern as for the cross sections, with the value type of the longitudinal book. Here
    // both callbacks of the sink take that one type, as there is no separate type for a shot.
    fieldbook::ProfileFieldValues v;
    const fieldbook::ProfileFieldSink sink{[](const fieldbook::ProfileFieldValues&) {},
                                           [](const fieldbook::ProfileFieldValues&) {}};
    // Looked up in the table of the longitudinal grammars. A model text used here need not be the
    // one used for the traverse or radial books: the rows below pass the texts that belong to each
    // kind of book.
    fieldbook::profileReaderFor(model)(text::readBytes(file), v, sink, file.filename().string());
}

// A raw indirect levelling field book through the grammar of its model.
void readLevelFieldBook(const char* model, const std::filesystem::path& file)
{
    // The levelling books share the value and sink types of the longitudinal books. The difference
    // between this function and readProfileFieldBook is the lookup that follows, so a change to
    // these types touches both families of rows.
    fieldbook::ProfileFieldValues v;
    const fieldbook::ProfileFieldSink sink{[](const fieldbook::ProfileFieldValues&) {},
                                           [](const fieldbook::ProfileFieldValues&) {}};
    // levellingReaderFor in place of profileReaderFor: with the wrong lookup the rows would still
    // compile, since the argument types are the same, but the levelling grammars would no longer
    // be exercised.
    fieldbook::levellingReaderFor(model)(text::readBytes(file), v, sink, file.filename().string());
}

// The monitor's settings file as the monitor reads it at its start, then one update as
// its closing writes it: the value written is read back whatever else the file holds.
void readMonitorSettings(const std::filesystem::path& file)
{
    // Bound to the path of the input file. The reads come first and the write last, so that the
    // reads meet the input just as it was given and not a file already rewritten.
    const sernavisor::Profile profile(file.string());
    // The default of 100 is what a missing key gives, so an empty input still passes through all
    // four calls.
    for (const char* key : {"x", "y", "width", "height"})
        profile.getInt("WinPos", key, 100);
    // Whole-number settings of the window, each with the default 0. The values are dropped: what
    // matters is that damaged text behind a key is turned into some number or into the default
    // without a crash.
    for (const char* key : {"FGcolor", "BGcolor", "CodeCheck", "Clipboard", "FilterInv", "BufLines", "FilterMax"})
        profile.getInt("WindowSetting", key, 0);
    // The one text value of this section, read with an empty default. It goes through getString,
    // so it covers a different path from the numbers around it.
    profile.getString("WindowSetting", "FilterString", "");
    // The keys are built as COM1 to COM8, counted from 1 and including 8.
    for (int i = 1; i <= 8; ++i)
        profile.getString("ComPort", "COM" + std::to_string(i), "");
    // These keys stand in the same ComPort section as the port names above but are read as
    // numbers, so the section is searched for both kinds of value.
    for (const char* key : {"BaudRate", "BitRate", "Parity", "StopBit"})
        profile.getInt("ComPort", key, 0);
    // The default 0 differs from the 321 written, so a value that was not stored or is not found
    // again shows up as 0 and fails the test. When writeInt reports false the second half is not
    // evaluated, and a refused write counts as a valid outcome. The exception is a
    // std::logic_error on purpose of the check: runReaderOnce catches text::RuntimeError, so this
    // one passes through it and ends the run as a finding.
    if (profile.writeInt("WinPos", "width", 321) && profile.getInt("WinPos", "width", 0) != 321)
        throw std::logic_error("the monitor's settings file does not give back the width written");
}

}  // namespace

// Gives the table of all readers. The reference points to a static object, so it stays valid to
// the end of the program and callers may keep a reference or pointer to an entry.
const std::vector<FuzzReader>& fuzzReaders()
{
    // Built once, on the first call. Each row gives the name, the file the input is written to,
    // the folder that file lies in and the call itself. Names must differ, as a build target is
    // made from each, but files may repeat: Trvxyz.sav serves several rows that read it through
    // different code. Rows whose function leaves its argument unnamed pass no folder on, so they
    // depend on the folders that runReaderOnce puts into the shared site state beforehand.
    static const std::vector<FuzzReader> readers = {
        {"DrivePath", "DrivePath.sav", P::Program, [](F) { site::readDrivePath(); }},
        {"Color", "Color.sav", P::Program, [](F) { site::readColor(); }},
        {"MifesPath", "MifesPath.sav", P::Program, [](F) { site::readMifesPath(); }},
        {"AcrobatPath", "AcrobatPath.sav", P::Program, [](F) { site::readAcrobatPath(); }},
        {"ExcelPath", "ExcelPath.sav", P::Program, [](F) { site::readExcelPath(); }},
        {"AutoCADPath", "AutoCADPath.sav", P::Program, [](F) { site::readAutoCADPath(); }},
        {"Area", "Area.sav", P::Program, [](F) { site::readArea(); }},
        {"S_Wareki", "S_Wareki.sav", P::Program, [](F) { site::readEraFile(); }},
        {"S_Kanrisya", "S_Kanrisya.sav", P::Program, [](F) { site::readAdministratorFile(); }},
        {"GeoidPath", "GeoidPath.sav", P::Program, [](F) { site::readGeoidPathFile(); }},
        {"GenbaKanri", "GenbaKanri.sav", P::Site, [](F f) { site::readGenbaInfo(f.site); }},
        {"SiteScan", "GenbaKanri.sav", P::Site, [](F f) { site::sub_GenbaDir::scanSiteRoot(f.site.parent_path().string() + "/"); }},
        {"KakutiParcel", "Parcelmaker.dat", P::Site, [](F) { parcel::bas_KakutiKensaku::scanParcelFile(); }},
        {"SimaPoints", "data.sim", P::Site, [](F f) {
             // The scan and the record walk are two separate passes, each opening the file for
             // itself. If the scan raises, the record reader is not reached for that input.
             exchange::scanSimaFile(f.site / "data.sim");
             // A new reader starts again at the beginning of the file, whatever the scan above has
             // consumed.
             auto reader = exchange::SimaReader::fromFile(f.site / "data.sim");
             exchange::SimaRecord r;
             // The record r is filled anew by each call. Its fields are counted from 1 like the
             // parcel items, and each is converted to a number even where the record holds a name
             // there, so that text in a numeric place is covered too.
             while (reader.next(r))
                 for (size_t i = 1; i <= r.fields.size(); ++i)
                     r.number(i);
         }},
        {"CsvPoints", "points.csv", P::Site, [](F f) {
             // Both forms of the window: the height read (or taken as 0), and no height field.
             const auto lines = exchange::readCsvLines(f.site / "points.csv");
             // The first form may refuse the input, for example because of its heights. Its
             // RuntimeError is swallowed here so that the second form still runs over the same
             // lines; without the inner try, an input refused by the first would never reach the
             // second.
             try {
                 exchange::csvRecords(lines, 1, PointCapacity, true, 6);
             } catch (const text::RuntimeError&) {
             }
             // Not wrapped in a try of its own: it is the last step, so an error from it can go
             // straight to runReaderOnce.
             exchange::csvRecords(lines, 1, PointCapacity, false, 3);
         }},
        {"TabletIni", "Tablet.ini", P::Program, [](F f) {
             // Port and format are filled by the call and start from known values, so an input
             // that sets neither leaves nothing undefined behind.
             int16_t port = 0;
             tablet::clsTabletFormat format;
             tablet::basComm::LoadTabletIni(f.program, port, format);
         }},
        {"TabletPorts", "win.ini", P::Program, [](F f) {
             // Output arguments again. The folder passed is the program folder, which is where
             // this row's place has the input written.
             std::string settings;
             int handshake = 0;
             tablet::basComm::ReadPortSettings(f.program, 1, settings, handshake);
         }},
        {"DiziKekka", "DiziKekka.sav", P::Site, [](F f) { zv::digitizer::readDiziKekka(f.site / "DiziKekka.sav", 2); }},
        {"ResultNumericData", "seika.txt", P::Site, [](F f) {
             // The 9 is given to the reading and to the formatting alike and has to stay the same
             // in both. Each point that the reader accepts goes on to be written as a record, so
             // odd values that survive the reading must also survive the formatting.
             for (const auto& p : exchange::readNumericPoints(f.site / "seika.txt", 9))
                 exchange::numericPointRecord(p, 9);
         }},
        {"TrvFile", "Trvxyz.sav", P::Site, [](F f) {
             // Opened with the same capacity that the shared state holds as Trvmax, so the direct
             // reader and the readers that take the capacity from the state work to one limit.
             site::TrvFile file(site::trvFilePath(f.site), PointCapacity, false);
             // The result is not used to bound the loop below; the call is made for its own sake,
             // as it has to search a file of any length and content.
             file.lastNo();
             // Asks for records 1 to 7, as the capacity is 8 and the end is excluded. The loop
             // goes by the capacity and not by the file, so an input long enough for two records
             // is still asked for records 3 to 7, and reading past the end of a short file is
             // covered.
             for (int32_t no = 1; no < PointCapacity; ++no)
                 file.read(no);
         }},
        {"TrvAllList3", "Trvxyz.sav", P::Site, [](F) { site::bas_TrvAllList3::readTrvList(); }},
        {"TrvAllList", "Trvxyz.sav", P::Site, [](F) { forms::bas_TrvAllList::readPointLists(true, 3); }},
        {"PlotPoints", "Trvxyz.sav", P::Site, [](F f) { plot::loadPlotData(0, f.site, PointCapacity); }},
        {"Mesh", "Mesh.sav", P::Site, [](F f) { site::bas_Mesh_Sakusei::readMesh(f.site); }},
        {"GeoidModel", "geoid.isg", P::Site, [](F f) {
             // The grid gets its size of 3 by 4 before the file is opened, so a huge size stated
             // in the input has no influence on this allocation. The seed has to fit these
             // dimensions to get past the first checks.
             control::geoid::GeoidGrid grid(3, 4);
             control::geoid::ReadModel(f.site / "geoid.isg", grid);
         }},
        {"TenkanHeader", "TenkanData.dat", P::Site, [](F f) { geodesy::tenkan_data::ReadHeader(f.site / "TenkanData.dat"); }},
        {"TenkanRows", "TenkanRows.dat", P::Site, [](F f) { geodesy::tenkan_data::ReadData(f.site / "TenkanRows.dat"); }},
        {"KititenGeoid", "T_KititenGeoid.sav", P::Site, [](F f) { control::ReadKnownPointGeoid(f.site / "T_KititenGeoid.sav"); }},
        {"TopconBlocks", "Topcon.txt", P::Site, [](F f) { fieldbook::FcData_Bun(f.site / "Topcon.txt", f.output / "out.txt"); }},
        {"RawImport", "chosen.txt", P::Site, [](F f) { fieldbook::forms::importRawFile(f.site / "chosen.txt", f.output, "RawData.txt"); }},
        {"PlotLinks", "Parcelmaker.dat", P::Site, [](F f) {
             // The same file as in the Parcel row, but walked by the plotting code, which builds
             // routes from the records. The reader is a named variable because readLinkRoutes
             // works on it in place.
             auto reader = parcel::ParcelReader::fromFile(f.site / "Parcelmaker.dat");
             plot::readLinkRoutes(reader);
         }},
        {"Parcel", "Parcelmaker.dat", P::Site, [](F f) { readParcelRecords(parcel::ParcelReader::fromFile(parcel::parcelFilePath(f.site.string() + "/"))); }},
        {"RouteName", "RD_RosenMei.sav", P::Site, [](F) { corridor::bas_RD_RosenMei::ReadRouteName(1); }},
        {"SectionHead", "RivsectionKekka.sav", P::Site, [](F) { corridor::bas_RD_RosenMei::ReadSectionRouteName(2); }},
        {"ProfileHead", "RoadprofileKekka.sav", P::Site, [](F) { corridor::bas_RD_RosenMei::ReadProfileRouteName(1); }},
        {"Stakecoords", "Stakecoords.sim", P::Site, [](F f) { route::readStakePoints(f.site.string() + "/"); }},
        {"Axialine", "Axialine.sav", P::Site, [](F f) { route::readAxialinePoints(f.site.string() + "/"); }},
        {"AxialineSettings", "AxialineYouso.sav", P::Site, [](F f) { route::readAxialineSettings(f.site); }},
        {"CurveBand", "RoadprofileYouso.sav", P::Site, [](F f) { route::readCurveBand(f.site); }},
        {"AxialineStakePart", "AxialineData.dat", P::Site, [](F f) { route::readAxialineCentrelinePart(f.site.string() + "/"); }},
        {"AxialineStakeChainages", "AxialineData.dat", P::Site, [](F f) { route::readAxialineStakeChainages(f.site); }},
        {"IndiprofileData", "IndiprofileData.dat", P::Site, [](F f) { route::readIndiprofileDataStrict(f.site); }},
        {"IndiprofileKnownPoints", "TS_JyuKititenData.dat", P::Site, [](F f) { route::readKnownPoints(f.site); }},
        {"RoadprofileData", "RoadprofileData.dat", P::Site, [](F f) { route::readRoadprofileDataStrict(f.site); }},
        {"RoadprofileDataHead", "RoadprofileData.dat", P::Site, [](F f) { route::readDataHead(f.site / "RoadprofileData.dat", true); }},
        {"JyudanKekka", "JyudanKekka.sav", P::Site, [](F f) { route::readJyudanKekka(f.site); }},
        {"IndiprofileKekka", "IndiprofileKekka.sav", P::Site, [](F f) { route::readProfileResults(f.site, "IndiprofileKekka.sav"); }},
        {"RoadprofileKekka", "RoadprofileKekka.sav", P::Site, [](F f) { route::readProfileResults(f.site, "RoadprofileKekka.sav"); }},
        {"RadialobsResults", "RadialobsKekka.sav", P::Site, [](F f) { fieldbook::readRadialobsResults(f.site.string() + "/"); }},
        {"RadialobsStations", "RadialobsTrv.sav", P::Site, [](F f) { fieldbook::readRadialobsStations(f.site.string() + "/"); }},
        {"RadialobsData", "Radialobs_Data.dat", P::Site, [](F f) { fieldbook::readRadialobsData(f.site); }},
        {"RadialobsDataHead", "Radialobs_Data.dat", P::Site, [](F f) { fieldbook::readRadialobsDataHead(f.site); }},
        {"FieldBookApa", "Zv_TrvData.dat", P::Site, [](F f) { readFieldBook("標準ﾌｫｰﾏｯﾄ(APA)", f.site / "Zv_TrvData.dat"); }},
        {"FieldBookTopcon", "Fc_TrvData.dat", P::Site, [](F f) { readFieldBook("ﾄﾌﾟｺﾝ GTS-6", f.site / "Fc_TrvData.dat"); }},
        {"FieldBookSdr7", "Sk_TrvData.dat", P::Site, [](F f) { readFieldBook("ｿｷｱ SDR7(SDR3P)", f.site / "Sk_TrvData.dat"); }},
        {"FieldBookPowerSet", "Sd_TrvData.dat", P::Site, [](F f) { readFieldBook("ｿｷｱ POWER SET(SD_format)", f.site / "Sd_TrvData.dat"); }},
        {"FieldBookGeodimeter", "Gd_TrvData.dat", P::Site, [](F f) { readFieldBook("ｼﾞｵｼﾞﾒｰﾀｰ 600", f.site / "Gd_TrvData.dat"); }},
        {"RadialBookApa", "Zv_RadialobsData.dat", P::Site, [](F f) { readRadialFieldBook("標準ﾌｫｰﾏｯﾄ(APA)", f.site / "Zv_RadialobsData.dat"); }},
        {"RadialBookTopcon", "Fc_RadialobsData.dat", P::Site, [](F f) { readRadialFieldBook("ﾄﾌﾟｺﾝ GTS-700", f.site / "Fc_RadialobsData.dat"); }},
        {"RadialBookSdr7", "Sk_RadialobsData.dat", P::Site, [](F f) { readRadialFieldBook("ｿｷｱ SDR7(SDR3P)", f.site / "Sk_RadialobsData.dat"); }},
        {"RadialBookSdFormat", "Sd_RadialobsData.dat", P::Site, [](F f) { readRadialFieldBook("ｿｷｱ POWER SET(SD_format)", f.site / "Sd_RadialobsData.dat"); }},
        {"RadialBookPages", "Radialobs_SyuboPage.sav", P::Site, [](F f) { radialobs::bas_Radialobs_Syubo::readPageFile(f.site); }},
        {"RadialBookGeodimeter", "Gd_RadialobsData.dat", P::Site, [](F f) { readRadialFieldBook("ｼﾞｵｼﾞﾒｰﾀｰ 600", f.site / "Gd_RadialobsData.dat"); }},
        {"SectionBookApa", "Zv_KOdnData.dat", P::Site, [](F f) { readSectionFieldBook("標準ﾌｫｰﾏｯﾄ(APA)", f.site / "Zv_KOdnData.dat"); }},
        {"SectionBookTopcon", "Fc_KOdnData.dat", P::Site, [](F f) { readSectionFieldBook("ﾄﾌﾟｺﾝ Fc-5", f.site / "Fc_KOdnData.dat"); }},
        {"SectionBookSdr7", "Sk_KOdnData.dat", P::Site, [](F f) { readSectionFieldBook("ｿｷｱ SDR7(SDR3P)", f.site / "Sk_KOdnData.dat"); }},
        {"SectionBookSdFormat", "Sd_KOdnData.dat", P::Site, [](F f) { readSectionFieldBook("ｿｷｱ POWER SET(SD_format)", f.site / "Sd_KOdnData.dat"); }},
        {"SectionHandFile", "RivsectionData_T.dat", P::Site, [](F f) { route::bas_RoadsectionDataFile::readHandHeader(f.site / "RivsectionData_T.dat"); }},
        {"SectionResultStations", "RivsectionKekka.sav", P::Site, [](F f) {
             // One reader is shared by the loop and by K_DataRead. The loop takes a header,
             // K_DataRead takes the rows behind it from the same position, and the next header is
             // then looked for from where it stopped. A second reader inside the loop would start
             // at the top again.
             river::SectionResultReader file(f.site);
             while (const auto h = file.nextHeader())
                 river::bas_K_DataRead::K_DataRead(h->name, file);
         }},
        {"MarkerTable", "K_KyorihyoData.dat", P::Site, [](F f) { river::readMarkerTable(f.site); }},
        {"StationRecords", "K_Data.sav", P::Site, [](F f) { river::KDataFile records(f.site); }},
        {"SectionBookGeodimeter", "Gd_KOdnData.dat", P::Site, [](F f) { readSectionFieldBook("ｼﾞｵｼﾞﾒｰﾀｰ 600", f.site / "Gd_KOdnData.dat"); }},
        {"SpotHeights", "ContHyoukou.dat", P::Site, [](F f) { contour::readSpotHeightRanges(f.site); }},
        {"BreakLines", "ContKessenData.dat", P::Site, [](F f) { readParcelRecords(contour::openBreakLineFile(f.site)); }},
        {"AreaRecords", "Area.sav", P::Site, [](F f) { parcel::readAreaRecords(f.site / parcel::AreaRecordFileName); }},
        {"ContourRun", "Verazov.sav", P::Site, [](F f) { contour::readContourRun(f.site); }},
        {"IndexInterval", "Keikyoku_1.dat", P::Site, [](F f) { contour::readIndexInterval(f.site, 1); }},
        {"ContourSima", "Contour_1.sim", P::Site, [](F f) { contour::readContourSima(f.site, 1, contour::kDialectNumberFirst); }},
        {"ContourLinks", "GR_Contour_1.txt", P::Site, [](F f) { contour::readContourLinks(f.site, 1, contour::kDialectLabelFirst, 100); }},
        {"ContourMeshSettings", "MeshSettei.sav", P::Site, [](F f) { readContourDxfSettings(f.site / "MeshSettei.sav", contour::DxfSettingsFile::Mesh); }},
        {"ContourLineSettings", "LineSettei.sav", P::Site, [](F f) { readContourDxfSettings(f.site / "LineSettei.sav", contour::DxfSettingsFile::Line); }},
        {"ContourMarkSettings", "ContMarkSettei.sav", P::Site, [](F f) { readContourDxfSettings(f.site / "ContMarkSettei.sav", contour::DxfSettingsFile::Mark); }},
        {"ContourTextSettings", "ContMoziSettei.sav", P::Site, [](F f) { readContourDxfSettings(f.site / "ContMoziSettei.sav", contour::DxfSettingsFile::Text); }},
        {"KnownPoints", "T_KititenData.dat", P::Site, [](F f) { control::readKnownPointRows(f.site); }},
        {"KnownPointList", "T_KititenData.dat", P::Site, [](F f) { control::readKnownPointDataFile(f.site); }},
        {"KnownPointEntries", "T_Kititen.dat", P::Site, [](F f) {
             // Two different walks over the same file, one after the other. An input refused by
             // the first does not come to the second, so the seed must be a file that the first
             // accepts.
             control::loadKnownPointList(f.site);
             control::knownPointEntriesOverflow(f.site);
         }},
        {"MeanScaleFactor", "T_KititenM.sav", P::Site, [](F f) { control::readMeanScaleFactor(f.site); }},
        {"PointGeoids", "T_KititenGeoidKekka.sav", P::Site, [](F f) { control::readPointGeoids(f.site); }},
        {"GeoidPoints", "T_KititenGeoid_Data.dat", P::Site, [](F f) {
             // Takes the full path, while most of the neighbouring readers take the site folder
             // and add the name themselves.
             control::bas_Geoid_Keisan::readGeoidPointFile(f.site / "T_KititenGeoid_Data.dat");
         }},
        {"LinefitterData", "LinefitterData.dat", P::Site, [](F f) { control::readLinefitterRows(f.site); }},
        {"LinefitterLine", "Linefitter.sav", P::Site, [](F f) { control::readFittedLine(f.site); }},
        {"ReducedObservations", "T_Ho_Kek.sav", P::Site, [](F f) { control::readReducedObservations(f.site); }},
        {"ObservedStations", "T_Ho_Kek.sav", P::Site, [](F f) { control::bas_T_KansokuTen::ListObservedStations(f.site); }},
        {"NetworkDiagram", "T_Ho_Kek.sav", P::Site, [](F f) {
             // The network pairs the observations with the known points of the site.
             text::atomicWriteLines(f.site / "T_KititenData.dat", {"", "", "", "", "", "", "", "1,A,0,0,0,0,", "2,B,1,1,0,0,"});
             // By now the folder holds two files: the input as T_Ho_Kek.sav and the known points
             // just written, with A and B on the eighth and ninth lines behind seven empty ones.
             // The input can reach the pairing with known points when it names A or B.
             control::forms::bas_TrvNet_toDXF::readNetwork(f.site);
         }},
        {"StepFlags", "T_Kakusyu.sav", P::Site, [](F f) { control::readStepFlags(f.site); }},
        {"EccentricData", "T_HensinData.dat", P::Site, [](F f) { control::readEccentricData(f.site); }},
        {"EccentricDistances", "T_HensinKyori.sav", P::Site, [](F f) { control::readEccentricDistances(f.site); }},
        {"EccentricHeights", "T_HensinHyoko.sav", P::Site, [](F f) { control::readEccentricHeights(f.site); }},
        {"AccuracyRecords", "T_SeidoKanri.sav", P::Site, [](F f) {
             // Reads the whole list first, then a single record below, since the two calls are
             // separate ways into the same file.
             control::readAccuracyRecords(f.site);
             // Record 2 rather than 1, so the reader has to find its way past something before it.
             // An input with a single record covers the case of a record that is not there.
             control::readAccuracyRecord(f.site, 2);
         }},
        {"SimpleEntryData", "T_KaniData.dat", P::Site, [](F f) { control::readEntryData(f.site); }},
        {"SimpleNetworkData", "KaniData.dat", P::Site, [](F f) { control::readNetworkData(f.site); }},
        {"RouteCoordinates", "Kani_XY.sav", P::Site, [](F f) { control::readRouteCoordinates(f.site); }},
        {"RouteHeights", "Kani_H.sav", P::Site, [](F f) { control::readRouteHeights(f.site); }},
        {"RouteWork", "Kani_Ten.sav", P::Site, [](F f) { control::readRouteWork(f.site); }},
        {"RouteDeviations", "T_KaniHensa.sav", P::Site, [](F f) { control::readRouteDeviations(f.site); }},
        {"AdjustedPoints", "XYmou_Kekka.sav", P::Site, [](F f) { control::readAdjustedPoints(f.site); }},
        {"RigorousDeviations", "T_GenmituHensa.sav", P::Site, [](F f) { control::readRigorousDeviations(f.site); }},
        {"OpenTraverseKnown", "OpenKititen.sav", P::Site, [](F f) { control::readOpenTraverseKnownNames(f.site); }},
        {"AdjustmentKind", "T_Toukyu.sav", P::Site, [](F f) { control::readAdjustmentKind(f.site); }},
        {"ApproxHeightState", "I_Kyori.sav", P::Site, [](F f) { control::readApproxHeightState(f.site); }},
        {"VerticalData", "VerticalData.dat", P::Site, [](F f) { control::readVerticalData(f.site); }},
        {"TraverseRoutes", "PolywalkData.dat", P::Site, [](F f) { polywalk::readTraverseRoutes(f.site / "PolywalkData.dat"); }},
        {"TraverseTolerances", "PolywalkHeigousa.sav", P::Site, [](F f) { polywalk::readTolerances(f.site); }},
        {"ComputedNewPoints", "T_SintenData.sav", P::Site, [](F f) { control::readComputedNewPoints(f.site); }},
        {"NewPointList", "T_SintenFile.sav", P::Site, [](F f) { control::readNewPointList(f.site); }},
        {"OldRegulationFlag", "T_KakuHeigou.sav", P::Site, [](F f) { control::readOldRegulationFlag(f.site); }},
        {"RigorousData", "GenmituData.dat", P::Site, [](F f) { control::bas_T_GenmituData::readRigorousData(f.site); }},
        {"ControlPointFormat", "XYmouKizyunFormat.sav", P::Site, [](F f) { control::readControlPointFormat(f.site); }},
        {"SightingFormat", "XYmouSizyunFormat.sav", P::Site, [](F f) { control::readSightingFormat(f.site); }},
        {"AttributeData", "Trv_ZokuseiData.dat", P::Site, [](F f) { control::readAttributeFile(f.site); }},
        {"StData", "GenmituSeika_Data.dat", P::Site, [](F f) { control::readStNames(f.site); }},
        {"LevelAttributeData", "Level_ZokuseiData.dat", P::Site, [](F f) { control::readLevelAttributeFile(f.site); }},
        {"ResultComments", "Seika_Comment.dat", P::Site, [](F f) { control::bas_T_SeikaComment::readCommentFile(f.site); }},
        {"SimpleResults", "Kani_Seika.sav", P::Site, [](F f) { control::bas_Kani_Seika_Keisen::readSimpleResults(f.site); }},
        {"ObservationDates", "T_SyuboDay.sav", P::Site, [](F f) { control::bas_T_Syubo::readObservationDates(f.site); }},
        {"CheckRoutes", "T_KouteiData.dat", P::Site, [](F f) { control::readRouteFile(f.site / "T_KouteiData.dat"); }},
        {"LevelSummary", "Level_Syukei.sav", P::Site, [](F f) { control::readLevelSummary(f.site); }},
        {"LevelResults", "Level_Seika_New.dat", P::Site, [](F f) { control::readLevelResults(f.site / "Level_Seika_New.dat"); }},
        {"LevelHensa", "LevelHensa.sav", P::Site, [](F f) { control::readLevelHensa(f.site); }},
        {"LevelCheckData", "Level_TenkenData.dat", P::Site, [](F f) { control::readLevelCheckData(f.site); }},
        {"LevelCheckResults", "LevelTenken.sav", P::Site, [](F f) { control::readLevelCheckResults(f.site); }},
        {"ListPage", "TrvListPage.sav", P::Site, [](F f) { pointregistry::readListPage(f.site.string() + "/"); }},
        {"ReportPages", "Seika.txt", P::Site, [](F f) { ui::readReportPages(f.site / "Seika.txt"); }},
        {"EditedText", "SectpropsData.dat", P::Site, [](F f) {
             // A file the viewer lets the user edit gives back only characters it can write.
             const auto edited = reportviewer::decodeForEditing(text::readBytes(f.site / "SectpropsData.dat"));
             // A text marked as not faithful makes no promise and is let through. For a faithful
             // one, badLine must be 0, which stands for no line that failed to encode. The breach
             // is answered with std::abort and not with an exception, because a RuntimeError would
             // be caught in runReaderOnce and taken as a normal answer.
             if (edited.faithful && reportviewer::encodeEdited(edited.text, edited).badLine != 0) std::abort();
         }},
        {"Profile", "Setting.ini", P::Site, [](F f) {
             // Looks up one key as text with an empty default. The seed needs a section Main
             // holding Key and Count, or both calls would merely show the path of a missing
             // section.
             text::profileString(f.site / "Setting.ini", "Main", "Key", "");
             // The number goes through its own conversion, so text that the first call gives back
             // as it stands is here forced into an integer.
             text::profileInt(f.site / "Setting.ini", "Main", "Count", 0);
         }},
        {"ObservationData", "T_KansokuData.dat", P::Site, [](F f) { control::readObservationData(f.site / control::kObservationDataFile); }},
        {"BookPage", "T_SyuboPage.sav", P::Site, [](F f) { control::bas_T_Syubo::readNextPage(f.site); }},
        {"RecordBookOrder", "T_KiboData.dat", P::Site, [](F f) { control::readOrderData(f.site); }},
        {"HandbookContents", "T_SyuboMokuzi.sav", P::Site, [](F f) { control::bas_T_Syubo::readContentsBeforeCheck(f.site); }},
        {"RecordBookPageList", "T_KiboMokuzi.sav", P::Site, [](F f) { control::readPageList(f.site / control::kRecordBookPageList); }},
        {"Instruments", "T_KisyuKikai.sav", P::Site, [](F f) { control::bas_T_Syubo::readInstrumentList(f.site); }},
        {"CheckComparisons", "T_Tenken.sav", P::Site, [](F f) { control::bas_T_Syubo::readCheckComparisons(f.site); }},
        {"LevelData", "Level_Data.dat", P::Site, [](F f) { control::readLevelData(f.site); }},
        {"LevelCsv", "obs.csv", P::Site, [](F f) { heightnet::bas_Level_CSVData::readCsvRoutes((f.site / "obs.csv").string(), 3, 1); }},
        {"DensifiedPoints", "ContKessenRadialobs.dat", P::Site, [](F f) {
             // Starts empty and is filled by the reader. The last argument, 100, is passed on with
             // it, so table and limit belong to one call and are not carried to the next input.
             std::vector<contour::HeightPoint> table;
             contour::readDensifiedPoints(f.site, table, 100);
         }},
        {"MeshParameters", "grid.par", P::Site, [](F f) {
             // The parameter object is filled in place. It is created here, inside the call, so
             // the nodes read from one input are released before the next run.
             geodesy::mesh_parameters::ParameterFile p;
             // The column layout is fixed at SemiDynamic. Files of the other layouts are therefore
             // read by these columns too, which counts as damaged input.
             geodesy::mesh_parameters::Read(f.site / "grid.par", geodesy::mesh_parameters::Columns::SemiDynamic, 300000, p);
         }},
        {"PatchData", "PatchData.dat", P::Site, [](F f) {
             // Left as constructed, so the run has no parameters to apply. The input is the file
             // to be corrected, not the parameter file, and a damaged revision file is what this
             // row is about; the parameter file itself belongs to the MeshParameters row.
             geodesy::mesh_parameters::ParameterFile none;
             geodesy::correction_run::RunResult r;
             // The result file goes to the output folder, so the run does not write over the input
             // in the site folder. The null pointer and the empty braces leave the optional
             // arguments unset.
             geodesy::correction_run::CorrectRevision(f.site / "PatchData.dat", f.output / "Gridshift.txt", none, nullptr, {}, r);
         }},
        {"DrawingList", "dxfmk1.csv", P::Site, [](F f) {
             // The rows are kept, unlike in the rows that stop after reading, because the entities
             // are built from them next.
             const auto rows = dxf::bas_DXFmk1::readList(f.site / "dxfmk1.csv");
             // A default progress object, as there is no window here to show the progress.
             dxf::bas_DXFmk1::Progress none;
             // Turns the rows into drawing lines and drops them. This carries the check past the
             // reader: a row that was read without complaint may still hold a value that the
             // drawing code cannot cope with.
             dxf::bas_DXFmk1::entityLines(rows, none);
         }},
        {"DrawingTemplate", "DXFhed.sav", P::Program, [](F f) { dxf::bas_DXFmk1::readTemplate(f.program / "DXFhed.sav"); }},
        {"DrawingScale", "ScaleSettei.sav", P::Site, [](F f) { dxf::bas_DXF_Const::readScaleFile(f.site / "ScaleSettei.sav"); }},
        {"DrawingPaper", "Trv_WakuSettei.sav", P::Site, [](F f) {
             // Settings with their defaults, which the file is read over. The drawing rows that
             // follow use the same pattern, each with its own settings type.
             site::PaperSettings s;
             // The input is written under the name in the row, but opened under the constant. The
             // two must name the same file: if the constant changed and the row did not, the
             // reader would look for a file that was never written and the input would go unread.
             dxf::bas_Pointdrafter::readPaper(f.site / dxf::bas_Pointdrafter::PaperFileName, s);
         }},
        {"DrawingMesh", "Trv_MeshSettei.sav", P::Site, [](F f) {
             site::MeshSettings s;
             // Path from the constant and settings by reference, as for the paper. The mesh reader
             // has its own function because its file is laid out for another settings type.
             dxf::bas_Pointdrafter::readMesh(f.site / dxf::bas_Pointdrafter::MeshFileName, s);
         }},
        {"DrawingMarks", "Trv_MarkSettei.sav", P::Site, [](F f) {
             site::MarkSettings s;
             // Mark settings; the same tie between the row's file name and MarkFileName holds.
             dxf::bas_Pointdrafter::readMark(f.site / dxf::bas_Pointdrafter::MarkFileName, s);
         }},
        {"DrawingNames", "Trv_SokutenSettei.sav", P::Site, [](F f) {
             site::NameSettings s;
             // Name settings, read from the file of the point names in the drawing; NameFileName
             // must match the row.
             dxf::bas_Pointdrafter::readName(f.site / dxf::bas_Pointdrafter::NameFileName, s);
         }},
        {"DrawingLines", "Trv_KessenSettei.sav", P::Site, [](F f) {
             site::LineSettings s;
             // Line settings; LineFileName must match the row.
             dxf::bas_Pointdrafter::readLine(f.site / dxf::bas_Pointdrafter::LineFileName, s);
         }},
        {"DrawingHeights", "Trv_HyoukouSettei.sav", P::Site, [](F f) {
             site::HeightSettings s;
             // Height settings; HeightFileName must match the row.
             dxf::bas_Pointdrafter::readHeight(f.site / dxf::bas_Pointdrafter::HeightFileName, s);
         }},
        {"DrawingSheet", "RD_WakuSettei.sav", P::Site, [](F f) {
             site::SheetSettings s;
             // The sheet settings come from another class than the point drawing settings above,
             // and so have a constant of their own to keep in step with the row.
             dxf::bas_Yousi_DXF_Const::readSheet(f.site / dxf::bas_Yousi_DXF_Const::SheetFileName, s);
         }},
        {"SectionDrawingSima", "Roadsection_Sima.sav", P::Site, [](F f) {
             // The file is read as bytes and decoded first, as it may be in CP932 or UTF-8. The
             // settings and the sheet are the defaults, so whatever goes wrong in the drawing
             // comes from the input alone. The drawing lines are built and dropped.
             sectdrafter::drawingLines(text::fromCp932OrUtf8(text::readBytes(f.site / sectdrafter::SimaFileName)), 50,
                                       sectdrafter::bas_Sectdrafter::Settings{}, site::SheetSettings{});
         }},
        {"PageState", "4Ten_Gyaku.sav", P::Site, [](F f) { ::zv::zorvatrine::plane::bas_4Ten_Gyaku::LoadPageState(f.site); }},
        {"MatrixData", "MatrixData.dat", P::Site, [](F f) { ::zv::zorvatrine::plane::bas_MatrixKeisan::ReadDataFile(f.site); }},
        {"HeronData", "HeronData.dat", P::Site, [](F f) {
             namespace hk = ::zv::zorvatrine::plane::HeronKeisan;
             // Reading and calculating in one expression: the rows read go straight into the
             // calculation, so values that are well formed but impossible as a triangle are
             // covered as well as malformed text.
             hk::Calculate(hk::ReadDataFile(f.site / hk::DataFileName), 3);
         }},
        {"BlUtmData", "BL_UTM.dat", P::Site, [](F f) { ::zv::zorvatrine::geodesy::bas_bl_Utm_keisan::readDataFile(f.site / "BL_UTM.dat"); }},
        {"BlhXyzData", "BLH_XYZ.dat", P::Site, [](F f) { ::zv::zorvatrine::geodesy::bas_BLH_XYZKeisan::readDataFile(f.site / "BLH_XYZ.dat"); }},
        {"VectorData", "VectorData.dat", P::Site, [](F f) { ::zv::zorvatrine::geodesy::bas_LineVector::readDataFile(f.site / "VectorData.dat"); }},
        {"SaData", "SA_Data.dat", P::Site, [](F f) { ::zv::zorvatrine::geodesy::bas_SA_Keisan::readDataFile(f.site / "SA_Data.dat"); }},
        {"ToueiData", "Touei_Data.dat", P::Site, [](F f) { ::zv::zorvatrine::geodesy::bas_Touei_Keisan::readDataFile(f.site / "Touei_Data.dat"); }},
        {"TenkanHandOver", "Tenkan.sav", P::Site,
         [](F f) { ::zv::zorvatrine::precision::bas_KyoukaiTenkan_Seido::readHandOver(f.site / "Tenkan.sav"); }},
        {"PrepcalcCounters", "Prepcalc.sav", P::Site, [](F f) { prepcalc::Bas_Z_Prepcalc::readCounters(f.site); }},
        {"ConverterResult", "CoordData.out", P::Site, [](F f) {
             namespace cc = ::zv::zorvatrine::geodesy::bas_CoordCnge;
             // Keeps the lines together with the file name and the number of the first one, which
             // the parsing below needs to say where a bad line stands.
             const cc::ResultLines result = cc::readResultLines(f.site / "CoordData.out");
             // Counted from 0, since lines is a plain vector, unlike the items and fields counted
             // from 1 above. Blank lines are passed over but still count for the position: with
             // firstLine 5, the line at k = 2 is reported as 7 even if the one at k = 1 was blank.
             for (size_t k = 0; k < result.lines.size(); ++k)
                 if (!text::trimmed(result.lines[k]).empty())
                     cc::parseResultLine(result.lines[k], "A", 3, result.fileName, result.firstLine + k);
         }},
        {"LatlonplaneData", "Latlonplane.dat", P::Site, [](F f) { geodesy::readLatlonplaneData(f.site / "Latlonplane.dat"); }},
        {"ZoneswitchData", "Zoneswitch.dat", P::Site, [](F f) { geodesy::readZoneswitchData(f.site / "Zoneswitch.dat"); }},
        {"IndiheightKititen", "IndiheightKititenData.dat", P::Site,
         [](F f) { indiheight::readKititenFile(f.site / indiheight::kKititenFile); }},
        {"IndiheightData", "IndiheightData.dat", P::Site, [](F f) {
             // The whole calculation over the observations, with two benchmarks known.
             indiheight::writeKititenFile(f.site / indiheight::kKititenFile, "",
                                          {{1, "BM1", "10.000"}, {2, "BM2", "12.522"}});
             // The calculation asks its questions through these hooks, so it can run without a
             // window.
             indiheight::bas_IndiheightKeisan::Hooks hooks;
             // Answers yes to every question, so the calculation goes on instead of stopping at
             // the first doubtful value, and the code behind the question is reached.
             hooks.askContinue = [](const std::string&) { return true; };
             // Works on the folder, which now holds the input as the observations and the known
             // heights of BM1 and BM2 just written. Observations that name other benchmarks have
             // no height to start from, which is one of the cases to be met.
             indiheight::bas_IndiheightKeisan::ComputeLevelling(f.site, 10, hooks);
         }},
        {"ZoneswitchResults", "Zoneswitch.csv", P::Site, [](F f) { zoneswitch::bas_Zoneswitch_keisan::readResults(f.site / "Zoneswitch.csv"); }},
        {"SimxformKeisu", "SimxformKeisu.sav", P::Site, [](F f) { simxform::readCoefficientFile(f.site); }},
        {"SimxformSima", "data.sim", P::Site, [](F f) {
             // Two readers of the same file follow each other; the first builds the lists for
             // display and the second takes the points for a calculation.
             simxform::bas_SimAllList::readSimaLists(f.site / "data.sim", true, 3);
             // Read in the Batch scope. An input refused by the list reader does not get here, so
             // the seed has to satisfy both.
             simxform::readSimaPoints(f.site / "data.sim", simxform::SimaScope::Batch);
         }},
        {"EarthvolumeData", "EarthvolumeData.dat", P::Site, [](F f) { earthvolume::readEntryData(f.site / "EarthvolumeData.dat"); }},
        {"EarthvolumeWork", "Earthvolume1.txt", P::Site,
         [](F f) { earthvolume::bas_EarthvolumeKeisan::readWorkFile(f.site / "Earthvolume1.txt"); }},
        {"InstheightData", "InstheightData.dat", P::Site,
         [](F f) {
             // One reader for routes and runs alike; it keeps the position in the file between the
             // calls.
             instheight::LevelDataReader reader(f.site / "InstheightData.dat");
             // A route number of 0 marks the end. For each route at most two runs are taken. A run
             // with kind 0 or without rows leaves the inner loop, so the second run is not asked
             // for, and the outer loop goes on with the next route.
             while (reader.nextRoute().number != 0)
                 for (int run = 0; run < 2; ++run)
                     if (const auto r = reader.nextRun(); r.kind == 0 || r.rows.empty())
                         break;
         }},
        // The whole open traverse run over the routes the reader gives.
        {"FreewalkData", "FreewalkData.dat", P::Site, [](F f) { freewalk::bas_FreewalkKeisan::CalculateDataFile(f.site); }},
        {"AreaParcels", "Parcelmaker.dat", P::Site, [](F f) {
             // The same file as in the Parcel and PlotLinks rows, here grouped into whole parcels
             // for the area calculation.
             auto reader = parcel::ParcelReader::fromFile(f.site / "Parcelmaker.dat");
             // Filled again for each parcel; the loop condition looks at its fault mark straight
             // after each call.
             parcel::AreaParcel p;
             // The body is empty because the work is done in the condition. The call stands first,
             // so the mark is read once a parcel has been delivered. The loop ends at the end of
             // the file or at the first parcel with a fault, and what follows such a parcel is not
             // read.
             while (parcel::nextAreaParcel(reader, p) && p.fault == parcel::AreaParcel::Fault::None) {
             }
         }},
        {"CheckRecords", "KitiTrv.sav", P::Site, [](F f) {
             // The records read are passed directly into the building of the table, so a record
             // with missing or overlong parts must also be survivable in the layout of the
             // columns.
             pointaudit::bas_KitiTrv_Hikakuhyo::ComparisonTableLines(
                 pointaudit::bas_KitiTrv_Hikakuhyo::readCheckRecords(f.site / "KitiTrv.sav"));
         }},
        {"KnownPointCheckRun", "KitiTrv_Data.dat", P::Site, [](F f) {
             // The whole check over the observations, with three points registered.
             site::initialiseTrvFile(site::trvFilePath(f.site), PointCapacity);
             // Takes no path, so it finds the file through the shared site state. It therefore has
             // to come after the initialisation above, which creates the file under the path of
             // this same site.
             auto trv = site::TrvFile::openCurrent();
             // The three points take the numbers 1 to 3, within the 1 to 7 that a capacity of 8
             // allows. S, P and Q are the names that the observations of the seed can refer to.
             site::registerPoints(trv, 1, {{1, "S", 0, 0, 35, 1}, {2, "P", 522.9077, 0, 57, 1}, {3, "Q", 0, 300, 40, 1}});
             // Brings the points to the file before the check starts. CheckCalculation is given
             // the folder and not this object, so points still held back in it would be missing
             // from the check.
             trv.flush();
             std::vector<std::string> list;
             // The limits are fixed numbers and the report lines go into list, which is dropped.
             // The input thus decides alone which branches of the check are taken.
             pointaudit::bas_KitiTrv_Keisan::CheckCalculation(f.site, {0, 36.5, -100, 5000, 60, 100}, list);
         }},
        {"RoadsectionKekka", "RoadsectionKekka.sav", P::Site, [](F f) { route::readRoadsectionResults(f.site); }},
        {"RoadsectionData", "RoadsectionData.dat", P::Site, [](F f) {
             // Without a result there is nothing to check and the row ends quietly. Otherwise the
             // lines are walked as the calculations would do it, since the reader itself keeps the
             // items as text.
             if (const auto o = route::readObservationFile(f.site, "RoadsectionData.dat"))
                 for (const auto& l : o->lines) {
                     // For a TrL line the items 1 to 3 must all be convertible to numbers. An item
                     // that is not raises an error, which leaves both loops and ends the run for
                     // this input.
                     if (l.kind == "TrL")
                         for (size_t i = 1; i <= 3; ++i)
                             o->number(l, i);
                     // A shot's angles as the section calculations check them.
                     if (l.kind == "TrL" || l.kind == "TrR" || l.kind == "TrS")
                         o->packedAngle(l, 2, o->number(l, 2));
                     // A TrS line holds a second angle in item 5. Its value is taken with
                     // text::Val from the item's text and not with number, so the check of the
                     // packed angle is reached by another way than for item 2.
                     if (l.kind == "TrS")
                         o->packedAngle(l, 5, text::Val(l.item(5)));
                 }
         }},
        {"ProfileBookApa", "Zv_TSJData.dat", P::Site, [](F f) { readProfileFieldBook("標準ﾌｫｰﾏｯﾄ(APA)", f.site / "Zv_TSJData.dat"); }},
        {"ProfileBookTopcon", "Fc_TSJData.dat", P::Site, [](F f) { readProfileFieldBook("ﾄﾌﾟｺﾝ Fc-5", f.site / "Fc_TSJData.dat"); }},
        {"ProfileBookSdr7", "Sk_TSJData.dat", P::Site, [](F f) { readProfileFieldBook("ｿｷｱ SDR7(SDR3P)", f.site / "Sk_TSJData.dat"); }},
        {"ProfileBookSdFormat", "Sd_TSJData.dat", P::Site, [](F f) { readProfileFieldBook("ｿｷｱ POWER SET(SD_format)", f.site / "Sd_TSJData.dat"); }},
        {"ProfileConversion", "Fc_TSJData.dat", P::Site, [](F f) {
             // The conversion is not told a file name, only the folder and the model. The row's
             // file must therefore be the one that the conversion opens for this model; with
             // another model text the file name in the row has to change too. Beyond the
             // ProfileBookTopcon row, this also covers the writing of the converted data.
             route::bas_IndiprofileDataFile::ConvertFieldBook(f.site, "ﾄﾌﾟｺﾝ Fc-5", "作業");
         }},
        {"LevelBookApa", "Zv_TSLData.dat", P::Site, [](F f) { readLevelFieldBook("標準ﾌｫｰﾏｯﾄ(APA)", f.site / "Zv_TSLData.dat"); }},
        {"LevelBookTopcon", "Fc_TSLData.dat", P::Site, [](F f) { readLevelFieldBook("ﾄﾌﾟｺﾝ Fc-5", f.site / "Fc_TSLData.dat"); }},
        {"LevelBookSdr7", "Sk_TSLData.dat", P::Site, [](F f) { readLevelFieldBook("ｿｷｱ SDR7(SDR3P)", f.site / "Sk_TSLData.dat"); }},
        {"LevelBookSdFormat", "Sd_TSLData.dat", P::Site, [](F f) { readLevelFieldBook("ｿｷｱ POWER SET(SD_format)", f.site / "Sd_TSLData.dat"); }},
        {"LevelConversion", "Fc_TSLData.dat", P::Site, [](F f) {
             // The levelling counterpart, with the same tie between the model text and the file
             // name in the row.
             indiheight::bas_IndiheightDataFile::ConvertFieldBook(f.site, "ﾄﾌﾟｺﾝ Fc-5", "作業");
         }},
        // The land readjustment line files: routes as the main window draws them.
        {"LineFiles", "L_TikukaiKessenData.dat", P::Site, [](F f) {
             // Opens the file by folder and number and gives back a parcel reader, so the route
             // walk below is the same code as in the PlotLinks row, fed from another kind of file.
             auto reader = parcel::openLineFile(f.site, 11);
             plot::readLinkRoutes(reader);
         }},
        {"RiverProfileRows", "K_JyudanKekka.sav", P::Site, [](F f) { river::readRiverProfileRows(f.site); }},
        {"RouteSimaImport", "route.sim", P::Site, [](F f) {
             // The import also writes its results into the site folder, beside the input. With
             // kSimaBoth one input drives both parts of the import.
             route::importRouteSima(f.site, f.site / "route.sim", route::kSimaBoth);
         }},
        {"SectionCalculation", "RivsectionData_T.dat", P::Site, [](F f) {
             // The request carries what a window would otherwise supply, so the calculation can
             // run from the data file alone.
             rivsection::bas_RivsectionKeisan::Request r;
             r.riverName = "川";
             // The sections of the input are matched to markers by name. Three markers with
             // different names let an input hit some of them, and a name that is in the file but
             // not here covers the section without a marker.
             for (const char* name : {"No.1", "No.2", "X1"}) {
                 // Created inside the loop, so each marker starts from the defaults and fields not
                 // set below do not carry over from the one before.
                 rivsection::bas_RivsectionKeisan::Marker m;
                 m.name = name;
                 // All three markers get the same figures. They are plausible values, not zeros,
                 // so that the calculation gets as far as the data of the section instead of
                 // stopping at an empty marker.
                 m.LeftCrossDist = 25;
                 m.LeftPileHeight = 10.35;
                 m.PileSpacing = 50;
                 r.markers.push_back(m);
             }
             // Reads the hand file and computes all sections in one go. The last argument is left
             // empty, so no callbacks or options from a window take part.
             rivsection::bas_RivsectionKeisan::ComputeSections(f.site, r, {});
         }},
        {"SectpropsLevels", "SectpropsData.dat", P::Site, [](F f) {
             // Stations and levels come from one reader, so the order of the calls matters: after
             // a station name, its levels must be taken before the next name is asked for, or rows
             // of levels would be read as names.
             hydraulics::bas_SectpropsData::LevelDataReader data(f.site);
             // A blank name ends the loop, and trimmed makes a name of nothing but spaces count as
             // blank. nextStation is called once before the loop and once after each block of
             // levels.
             for (std::string s = data.nextStation(); !text::trimmed(s).empty(); s = data.nextStation())
                 data.readLevels();
         }},
        {"SectpropsCurve", "Sectprops_HA.dat", P::Site, [](F f) {
             // Each step opens the file again by folder and station name; there is no reader that
             // remembers a position. An empty first name skips the loop altogether.
             std::string s = hydraulics::curve::FirstStation(f.site);
             // The bound of ten steps is needed because the next station comes from the file. If a
             // name occurs twice, the search by name can lead back to an earlier station: with A
             // followed by B and then A again, the walk could go round without end.
             for (int press = 0; press < 10 && !text::trimmed(s).empty(); ++press) {
                 const auto c = hydraulics::curve::FindStationCurve(f.site, s);
                 // No curve for the name ends the walk, and c must not be used after that.
                 if (!c)
                     break;
                 // Scales the table for display and drops the result. This is where a table with
                 // one row or with equal values would matter.
                 hydraulics::curve::ScaleCurve(c->table);
                 // Copied out before c goes out of scope at the end of the step.
                 s = c->nextStation;
             }
         }},
        {"DamCurve", "Damsediment_HV.dat", P::Site, [](F f) {
             // The first table is read and also scaled.
             hydraulics::curve::ScaleCurve(hydraulics::curve::ReadCurve(f.site, hydraulics::curve::kDamCurveFile, 1));
             // The second table of the same file is read on its own; the number chooses between
             // the two. It is reached if the first was read and scaled without an error.
             hydraulics::curve::ReadCurve(f.site, hydraulics::curve::kDamCurveFile, 2);
         }},
        // The river longitudinal data over damaged section results, with station records
        // of the seed's names.
        {"RiverLongitudinalData", "RivsectionKekka.sav", P::Site, [](F f) {
             // The input of this row is the section results. The station records are made here, so
             // that the run has stations to look up in the damaged file.
             river::KDataFile records(f.site);
             for (int n = 1; n <= 2; ++n) {
                 river::KDataRecord r;
                 // The name runs one behind the number: record 1 is No.0 and record 2 is No.1.
                 // Sections under other names in the input find no station record.
                 r.StationName = "No." + std::to_string(n - 1);
                 // Gives 100 for the first record and 200 for the second, so the two stations do
                 // not fall on the same place and the distance between them is not zero.
                 r.ThalwegTD = 100.0 * n;
                 r.PlanHWL = 9.6;
                 records.put(n, r);
             }
             // Must come before the calculation, which gets the folder and not this object and so
             // can see the records only once they are in the file.
             records.save();
             // Joins the saved records with the section results of the input. The second argument
             // is left at its default.
             river::bas_K_JyudanData::K_JyudanData(f.site, {});
         }},
        // The section graphics: every sounding section of a name, stepped as the window steps.
        {"SoundingGraphics", "K_SinsenKekka.sav", P::Site, [](F f) {
             namespace sg = corridor::section_graphics;
             // The name stays the same for the whole loop; what changes from step to step is seq.
             const std::string first = sg::firstStation(f.site, sg::kSounding);
             // Zero stands for no section shown yet, so the first search starts at the beginning.
             int seq = 0;
             for (int shown = 0; shown < 3; ++shown) {
                 // Looks for the section of this name that follows seq. The result has to be
                 // tested before its tables are used.
                 const sg::StationHit hit = sg::findStation(f.site, sg::kSounding, first, seq);
                 if (!hit.found)
                     break;
                 // The water lines are computed from the tables of the section, as for display,
                 // and dropped.
                 sg::waterLines(hit.tables);
                 // Carried into the next search, so that a name with several soundings gives one
                 // after the other. Without it, the three steps would repeat the same call and
                 // show the first section each time.
                 seq = hit.tables.seq;
             }
         }},
        {"SedimentvolData", "SedimentvolData.dat", P::Site, [](F f) {
             // The reader keeps its position, so each call of next goes on from the one before.
             hydraulics::SedimentvolDataReader data(f.site);
             // There is no way out of this loop in the code here: it ends when next raises an
             // error, which runReaderOnce then catches. It relies on next raising at the end of
             // the data too; if that were changed to return an empty result, this loop would run
             // for ever and would need a condition.
             for (;;)
                 data.next(true);
         }},
        {"RiverStructures", "J_KouzoubutuData.dat", P::Site, [](F f) {
             // The head of the file is read alone first and then again as part of the whole, since
             // the two functions open the file independently.
             river::readRiverStructureRiverName(f.site);
             river::readRiverStructures(f.site);
         }},
        {"VarflowDischarge", "Varflowcalc_Q.dat", P::Site, [](F f) {
             // Counting and reading use the same reader, so the row also covers that rows can
             // still be read after they have been counted.
             hydraulics::VarflowcalcQFile::Reader r(f.site);
             r.countRows();
             // The loop ends at the first row without a station, and its body is empty because the
             // rows themselves are not needed. A row whose station is blank in the middle of the
             // input ends it early.
             while (!r.next().station.empty()) {
             }
         }},
        {"JacicBase", "JACIC_Jyudan基礎.csv", P::Site, [](F f) {
             // The file is opened by its constant, which must agree with the Japanese file name in
             // the row. The first call is the short look at the head of the file, the second reads
             // it in full.
             river::jacic::baseFirstStation(f.site / river::jacic::kBaseFile);
             river::jacic::readBaseFile(f.site / river::jacic::kBaseFile);
         }},
        {"JacicSections", "JACIC_Oudan.csv", P::Site, [](F f) {
             river::jacic::firstItem(f.site / river::jacic::kSectionFile);
             // Follows the same two steps as the base file, the first item and then the whole. An
             // error in the first item means that the full reading is not tried.
             river::jacic::readSectionFile(f.site / river::jacic::kSectionFile);
         }},
        {"JacicBankRows", "JACIC_Jyudan構造物左岸.csv", P::Site, [](F f) {
             // The left bank file stands for both banks here: the function takes the path, so the
             // side lies in the name of the file and not in the code that reads it.
             river::jacic::readBankFile(f.site / river::jacic::kLeftBankFile);
         }},
        {"SoundingData", "K_SinsenData.dat", P::Site, [](F f) { river::readSoundingRiverName(f.site); }},
        {"SoundingMerge", "K_SinsenKekka.sav", P::Site, [](F f) {
             const auto sounding = text::readTextLines(f.site / "K_SinsenKekka.sav");
             // The lines are read once and then given to both functions, so count and merge see
             // exactly the same input.
             river::bas_K_Sinsen_toOudan::countSoundingBlocks(sounding);
             // The section results are four fixed lines with the one station No.1, and the input
             // supplies the soundings. A sounding named No.1 meets its section, any other name
             // finds none. The opposite case, damaged section results with good soundings, is the
             // row SoundingSectionMerge.
             river::bas_K_Sinsen_toOudan::mergeSoundings({"river", "No.1,1,1,1,0,d", " 2, 4.000, 9.300", "99,,"}, sounding);
         }},
        {"ReservoirvolLevels", "ReservoirvolData.dat", P::Site, [](F f) {
             hydraulics::bas_ReservoirvolData::ReadLevelData(f.site / "ReservoirvolData.dat");
         }},
        // The sounding calculation walks the observation file block by block.
        {"SoundingCalculation", "K_SinsenData.dat", P::Site, [](F f) {
             // The reader is first run to the end of the data alone, so that trouble in cutting
             // the blocks shows before any calculation takes part.
             river::SoundingDataReader data(f.site);
             while (data.next()) {
             }
             // Opens the file for itself again by the folder. An input on which the walk above
             // raised does not reach it.
             river::bas_K_SinsenKeisan::K_SinsenKeisan(f.site);
         }},
        {"ProfileDrawingSima", "Roadprofile_Sima.sav", P::Site, [](F f) {
             const auto rows = profdrafter::readProfileRows(
                 text::fromCp932OrUtf8(text::readBytes(f.site / profdrafter::SimaFileName)));
             // Starts from the defaults; just the two values that depend on the rows are set.
             profdrafter::DrawingInput in;
             // front() on an empty vector is undefined, hence the test, here and for the range
             // below. An input without a usable row gives 0 and 0.
             in.smallestChainage = rows.empty() ? 0 : rows.front().td;
             // The last chainage less the first: rows from 20 to 120 give a range of 100. The
             // value is taken from the ends of the list and not from a search for the extremes, so
             // rows out of order can make it zero or negative, and the drawing has to put up with
             // that.
             in.totalRange = rows.empty() ? 0 : rows.back().td - in.smallestChainage;
             // Called even when rows is empty, so the drawing of nothing is covered as well.
             profdrafter::drawingLines(rows, in);
         }},
        {"ProfileBandSettings", "RoadprofileObiSettei.sav", P::Site, [](F) { profdrafter::bas_Profdrafter::LoadBandSettings(); }},
        {"SectpropsNenpo", "Sectprops_Nenpo.dat", P::Site, [](F f) { hydraulics::readSectpropsNenpo(f.site); }},
        {"RiverDrawingSima", "Rivsection_Sima.sav", P::Site, [](F f) {
             // Fifty distances of 100 are supplied, the same number as the 50 given before them;
             // the two have to be changed together. Settings and sheet are the defaults, so the
             // text of the input is the one thing that varies.
             rivdrafter::drawingLines(text::fromCp932OrUtf8(text::readBytes(f.site / rivdrafter::SimaFileName)), 50,
                                      std::vector<double>(50, 100.0), rivdrafter::bas_Rivdrafter::Settings{},
                                      site::SheetSettings{});
         }},
        // The S・T calculation reads its whole data file before it writes its report.
        {"StCalculation", "T_KititenST_Data.dat", P::Site, [](F f) {
             // The report goes to the output folder and so cannot be mistaken for an input file of
             // the site. The data file is passed by its constant, which must agree with the name
             // in the row.
             control::bas_ST_Keisan::StCalculation(f.site, control::bas_ST_Keisan::kKnownPointStDataFile,
                                                   (f.output / control::bas_ST_Keisan::kKnownPointStReport).string());
         }},
        // The flow results carried into a marker table of three markers.
        {"FlowTransfer", "VarflowcalcKekka.sav", P::Site, [](F f) {
             // The table that the flow results are carried into. It is built from good values,
             // since the damaged file in this row is the one with the results.
             std::vector<river::MarkerCells> rows;
             for (const char* name : {"No.0", "No.1", "No.2"}) {
                 river::MarkerCells c;
                 c.name = name;
                 // Twelve cells as text, in the fixed order of the table's columns. Adding or
                 // leaving out one shifts the meaning of those after it.
                 c.numbers = {"100.000", "0.000", "12.000", "12.500", "80.000", "100.000", "100.000", "13.50",
                              "11.000",  "500.000", "0.030", "8.000"};
                 c.flag = "0";
                 rows.push_back(c);
             }
             // The table must be written before the transfer starts, as the transfer finds it in
             // the site folder and is not given the rows.
             river::writeMarkerTable(f.site, "作業", "試験川", rows);
             // The 3 is the number of markers written above and has to follow the list of names if
             // that grows. The names No.0 to No.2 are those a result of the input can be matched
             // with.
             hydraulics::VarflowcalcTransfer::TransferToMarkerTable(f.site, 3);
         }},
        {"KnownPointDataBuild", "T_Kititen.dat", P::Site, [](F f) { control::buildKnownPointDataFile(f.site, 0); }},
        // The head row of the route coordinates, as the result tables take their area from it.
        {"RouteCoordinateHead", "Kani_XY.sav", P::Site, [](F f) {
             // Two functions that read the head row for different ends, one for a yes or no and
             // one for a factor. Both results are dropped, and an error in the first leaves the
             // second uncalled.
             control::bas_Kani_Seika_Keisen::usesGeoidModel(f.site);
             control::bas_T_Seika::ResultScaleFactor(f.site);
         }},
        {"RiverProfileName", "K_JyudanKekka.sav", P::Site, [](F f) { river::readRiverProfileName(f.site); }},
        // The traverse field-book conversion of a main observation run, the book read by the
        // reader of its model.
        {"TraverseConversion", "Zv_TrvData.dat", P::Site, [](F f) {
             // Mode is left at its default here, while the row CheckSurveyContents sets it to 2 to
             // get the other kind of run.
             control::bas_T_Syubo::ConversionOptions o;
             o.siteFolder = f.site;
             o.workName = "作業";
             o.model = "標準ﾌｫｰﾏｯﾄ(APA)";
             // The loop is looked up with the model held in the options, so the grammar and the
             // options cannot disagree. The file is not named: the folder and the model lead the
             // conversion to the row's file.
             control::bas_T_Syubo::ConvertFieldBook(o, control::bas_T_Syubo::recordLoopFor(o.model));
         }},
        {"SectionConversion", "Zv_KOdnData.dat", P::Site, [](F f) {
             // The conversion gets the folder and the model and finds the field book by them, so
             // the model text and the row's file name must be changed together.
             route::bas_RoadsectionDataFile::ConvertFieldBook(f.site, 2, "標準ﾌｫｰﾏｯﾄ(APA)", "作業", "川");
         }},
        // The entry windows cut a data file at its end line before they add to it.
        {"LevelDataEndCut", "Level_Data.dat", P::Site, [](F f) { control::stripLevelEndLine(f.site); }},
        {"SoundingDataEndCut", "K_SinsenData.dat", P::Site, [](F f) { river::stripSoundingEndLine(f.site); }},
        {"SectionHandFileEndCut", "RivsectionData_T.dat", P::Site,
         [](F f) { route::bas_RoadsectionDataFile::CutAtEndLine(f.site / "RivsectionData_T.dat"); }},
        {"TenkanDataEndCut", "TenkanData.dat", P::Site, [](F f) { geodesy::tenkan_data::CutAtEndRow(f.site / "TenkanData.dat"); }},
        // The list, its report and the search read the point file in blocks of records.
        {"PointRecordBlocks", "Trvxyz.sav", P::Site, [](F f) {
             // Passes 1 and 7, as the capacity is 8, so the blocks cover the same records as the
             // loop in the TrvFile row. The callback does nothing; the point is the reading in
             // blocks, where an input may end in the middle of a record.
             pointregistry::forEachRecord(site::trvFilePath(f.site), PointCapacity, 1, PointCapacity - 1,
                                          [](int32_t, const site::TrvRecord&) {});
         }},
        // The merge of the soundings into damaged section results.
        {"SoundingSectionMerge", "RivsectionKekka.sav", P::Site, [](F f) {
             // Here the soundings are the fixed part and are well formed, with one station No.1,
             // while the input is the file of section results. The file written must not be the
             // row's own file, or it would replace the input before it is read.
             text::atomicWriteLines(f.site / river::bas_K_SinsenKeisan::kResultFile,
                                    {"一級河川", "No.1,100,0,0,0,2026.05.10", " 2, 4.000, 9.300", " 0, 8.000, 7.100",
                                     " 2, 20.000, 9.350", "99,          ,", ",,,,,,,,,** END **"});
             // Takes both files from the folder, so the soundings have to be in place before the
             // call.
             river::bas_K_Sinsen_toOudan::K_Sinsen_toOudan(f.site);
         }},
        // A new check survey takes the contents of the main observation from the contents file.
        {"CheckSurveyContents", "T_SyuboMokuzi.sav", P::Site, [](F f) {
             // A small but complete field book of a check survey, with one station S1 and the two
             // shots to P1. It is valid so that the conversion runs through and comes to the
             // contents file, which is the input of this row. If the grammar changes, these lines
             // must be kept in step, or the conversion would stop before it looks at the input.
             text::atomicWriteLines(f.site / "Zv_TrvTenkenData.dat",
                                    {"A,header", "B,x,GF-300,12345,YAMADA,2026.04.01", "C,1,2,15.5,1013,12,1",
                                     "D,S1,,1.500,0,2   002,09:00,10:00,", "E,0,",
                                     "F,P1,,1.600,r1,0.0000,85.3000,123.456,123.457,x",
                                     "F,P1,,1.600,l1,180.0005,274.3000,123.458,123.459,x", "Z"});
             control::bas_T_Syubo::ConversionOptions o;
             o.siteFolder = f.site;
             // The one option that differs from the TraverseConversion row. The mode leads the
             // conversion to the check survey's field book written above and to the contents of
             // the main observation.
             o.syuboMode = 2;
             o.workName = "作業";
             o.model = "標準ﾌｫｰﾏｯﾄ(APA)";
             // The loop is chosen from the same model text as in the options, since the lines
             // above are written in that format.
             control::bas_T_Syubo::ConvertFieldBook(o, control::bas_T_Syubo::recordLoopFor(o.model));
         }},
        {"SernavisorIni", "Sernavisor.INI", P::Program, [](F f) { readMonitorSettings(f.program / "Sernavisor.INI"); }},
    };
    // Gives the table itself and not a copy, so the address of an entry is the same on every call.
    return readers;
}

// Runs one reader over one input: puts the shared state into a known condition, writes the bytes
// to the file that the reader expects and calls it. A text::RuntimeError is a normal end. Other
// exceptions go on to the caller, which is how a broken rule shows itself. The folders must
// already exist, as none is created here.
void runReaderOnce(const FuzzReader& reader, const Folders& folders, const std::string& bytes)
{
    auto& g = site::gs();
    // Must come before the assignments, since a reset after them could undo the folders. It keeps
    // one input from changing the outcome of the next, so that a finding can be repeated from its
    // input alone.
    site::resetState();
    // The folders in the state are text with a slash at the end, because file names are appended
    // to them directly. Without it, a folder ending in Site1 and a name like Area.sav would run
    // together into Site1Area.sav.
    g.ProgramFolder = folders.program.string() + "/";
    // The root is the folder above the site, so root, name and folder describe one place: a root
    // of work/ and the name Site1 lead to work/Site1/.
    g.GenbaRoot = folders.site.parent_path().string() + "/";
    // A fixed name, while the folder below comes from the caller. The two agree when the caller's
    // site folder is itself called Site1.
    g.GenbaName = "Site1";
    g.GenbaFolder = folders.site.string() + "/";
    // The same constant that the rows pass to the point-file readers directly, so both ways of
    // learning the capacity give 8.
    g.Trvmax = PointCapacity;
    // The row's place decides the folder; the rest of the path is the plain file name. Both
    // folders are passed to the reader in any case, as some readers also need the output folder.
    const auto file = (reader.place == Place::Program ? folders.program : folders.site) / reader.file;
    // Binary, so that line ends and zero bytes arrive in the file unchanged, and truncated, so
    // that no tail of a longer earlier input remains. The stream is a temporary and is closed at
    // the end of this statement, which means that the bytes are in the file before the reader
    // opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    try {
        // The reader gets the folders and not the bytes: it finds the input as the program would,
        // by folder and name. Some rows write further files first, and these stay in the folders
        // after the call.
        reader.read(folders);
    } catch (const text::RuntimeError&) {
        // A damaged file is reported as a run-time error: that is the reader's answer.
    }
}

}  // namespace zv::fuzz
