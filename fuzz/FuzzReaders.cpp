// Every reader of an outside or legacy file, one line each. A fuzz target writes its
// input to `file` in the program or site folder and calls `read`, which may return or
// raise RuntimeError and nothing else; it must not crash, hang or leak.
//
// A new reader joins with one line here: a name of letters, digits and "_" (the build
// makes the target fuzz_<name> from it) and, beside it, a seed file in fuzz/seeds/<name>/.
#include "FuzzReaders.h"

#include "contour/BreakLineFile.h"
#include "contour/SpotHeightRanges.h"
#include "control/KnownPointData.h"
#include "control/KnownPointFiles.h"
#include "control/LinefitterFiles.h"
#include "control/ReducedObservations.h"
#include "fieldbook/FieldBookReaders.h"
#include "fieldbook/RadialobsResults.h"
#include "forms/FieldBookRaw.h"
#include "control/GeoidModel.h"
#include "forms/PlotData.h"
#include "forms/PlotLinks.h"
#include "forms/TenkanDataFile.h"
#include "forms/bas_Mesh_Sakusei.h"
#include "forms/bas_TrvAllList.h"
#include "PointListReport.h"
#include "parcel/ParcelFile.h"
#include "section/AxialineResults.h"
#include "section/StakecoordsFile.h"
#include "section/bas_RD_RosenMei.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/ProgramSettings.h"
#include "site/TrvFile.h"
#include "site/bas_KakutiKensaku.h"
#include "site/bas_TrvAllList3.h"
#include "site/sub_GenbaDir.h"
#include "text/Profile.h"
#include "ui/ReportPages.h"

namespace zv::fuzz {

namespace {

using P = Place;
using F = const Folders&;

// The capacity the point-file readers are given (the site's Trvmax).
constexpr int32_t PointCapacity = 8;

void readParcelRecords(parcel::ParcelReader reader)
{
    parcel::ParcelRecord record;
    while (reader.next(record))
        for (size_t i = 1; i <= record.items.size(); ++i) {
            record.text(i);
            record.number(i);
        }
}

// A raw field-book file through the reader of its model.
void readFieldBook(const char* model, const std::filesystem::path& file)
{
    fieldbook::readRawFile(model, file, [](fieldbook::StationObservations&) {});
}

}  // namespace

const std::vector<FuzzReader>& fuzzReaders()
{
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
        {"KakutiParcel", "Parcelmaker.dat", P::Site, [](F) { site::bas_KakutiKensaku::scanParcelFile(); }},
        {"TrvFile", "Trvxyz.sav", P::Site, [](F f) {
             site::TrvFile file(site::trvFilePath(f.site), PointCapacity, false);
             file.lastNo();
             for (int32_t no = 1; no < PointCapacity; ++no)
                 file.read(no);
         }},
        {"TrvAllList3", "Trvxyz.sav", P::Site, [](F) { site::bas_TrvAllList3::readTrvList(); }},
        {"TrvAllList", "Trvxyz.sav", P::Site, [](F) { forms::bas_TrvAllList::readPointLists(true, 3); }},
        {"PlotPoints", "Trvxyz.sav", P::Site, [](F f) { forms::loadPlotData(0, f.site, PointCapacity); }},
        {"Mesh", "Mesh.sav", P::Site, [](F f) { forms::bas_Mesh_Sakusei::readMesh(f.site); }},
        {"GeoidModel", "geoid.isg", P::Site, [](F f) {
             control::geoid::GeoidGrid grid(3, 4);
             control::geoid::ReadModel(f.site / "geoid.isg", grid);
         }},
        {"TenkanHeader", "TenkanData.dat", P::Site, [](F f) { forms::tenkan_data::ReadHeader(f.site / "TenkanData.dat"); }},
        {"KititenGeoid", "T_KititenGeoid.sav", P::Site, [](F f) { control::ReadKnownPointGeoid(f.site / "T_KititenGeoid.sav"); }},
        {"TopconBlocks", "Topcon.txt", P::Site, [](F f) { forms::FcData_Bun(f.site / "Topcon.txt", f.output / "out.txt"); }},
        {"RawImport", "chosen.txt", P::Site, [](F f) { forms::importRawFile(f.site / "chosen.txt", f.output, "RawData.txt"); }},
        {"PlotLinks", "Parcelmaker.dat", P::Site, [](F f) {
             auto reader = parcel::ParcelReader::fromFile(f.site / "Parcelmaker.dat");
             forms::readLinkRoutes(reader);
         }},
        {"Parcel", "Parcelmaker.dat", P::Site, [](F f) { readParcelRecords(parcel::ParcelReader::fromFile(parcel::parcelFilePath(f.site.string() + "/"))); }},
        {"RouteName", "RD_RosenMei.sav", P::Site, [](F) { section::bas_RD_RosenMei::ReadRouteName(1); }},
        {"SectionHead", "RivsectionKekka.sav", P::Site, [](F) { section::bas_RD_RosenMei::ReadSectionRouteName(2); }},
        {"ProfileHead", "RoadprofileKekka.sav", P::Site, [](F) { section::bas_RD_RosenMei::ReadProfileRouteName(1); }},
        {"Stakecoords", "Stakecoords.sim", P::Site, [](F f) { section::readStakePoints(f.site.string() + "/"); }},
        {"Axialine", "Axialine.sav", P::Site, [](F f) { section::readAxialinePoints(f.site.string() + "/"); }},
        {"RadialobsResults", "RadialobsKekka.sav", P::Site, [](F f) { fieldbook::readRadialobsResults(f.site.string() + "/"); }},
        {"RadialobsStations", "RadialobsTrv.sav", P::Site, [](F f) { fieldbook::readRadialobsStations(f.site.string() + "/"); }},
        {"FieldBookApa", "Zv_TrvData.dat", P::Site, [](F f) { readFieldBook("標準ﾌｫｰﾏｯﾄ(APA)", f.site / "Zv_TrvData.dat"); }},
        {"FieldBookTopcon", "Fc_TrvData.dat", P::Site, [](F f) { readFieldBook("ﾄﾌﾟｺﾝ GTS-6", f.site / "Fc_TrvData.dat"); }},
        {"FieldBookSdr7", "Sk_TrvData.dat", P::Site, [](F f) { readFieldBook("ｿｷｱ SDR7(SDR3P)", f.site / "Sk_TrvData.dat"); }},
        {"FieldBookPowerSet", "Sd_TrvData.dat", P::Site, [](F f) { readFieldBook("ｿｷｱ POWER SET(SD_format)", f.site / "Sd_TrvData.dat"); }},
        {"FieldBookGeodimeter", "Gd_TrvData.dat", P::Site, [](F f) { readFieldBook("ｼﾞｵｼﾞﾒｰﾀｰ 600", f.site / "Gd_TrvData.dat"); }},
        {"SpotHeights", "ContHyoukou.dat", P::Site, [](F f) { contour::readSpotHeightRanges(f.site); }},
        {"BreakLines", "ContKessenData.dat", P::Site, [](F f) { readParcelRecords(contour::openBreakLineFile(f.site)); }},
        {"KnownPoints", "T_KititenData.dat", P::Site, [](F f) { control::readKnownPointRows(f.site); }},
        {"LinefitterData", "LinefitterData.dat", P::Site, [](F f) { control::readLinefitterRows(f.site); }},
        {"LinefitterLine", "Linefitter.sav", P::Site, [](F f) { control::readFittedLine(f.site); }},
        {"ReducedObservations", "T_Ho_Kek.sav", P::Site, [](F f) { control::readReducedObservations(f.site); }},
        {"ListPage", "TrvListPage.sav", P::Site, [](F f) { pointregistry::readListPage(f.site.string() + "/"); }},
        {"ReportPages", "Seika.txt", P::Site, [](F f) { ui::readReportPages(f.site / "Seika.txt"); }},
        {"Profile", "Setting.ini", P::Site, [](F f) {
             text::profileString(f.site / "Setting.ini", "Main", "Key", "");
             text::profileInt(f.site / "Setting.ini", "Main", "Count", 0);
         }},
    };
    return readers;
}

}  // namespace zv::fuzz
