#include "ui/testing/DesignedBorders.h"

#include "ui/FixedWindow.h"
#include "ui/Form.h"

#include <QMdiSubWindow>
#include <QWidget>

#include <set>
#include <string_view>

namespace zv::ui::testing {

namespace {

// Every window the design gives a fixed border, by name.
const std::set<std::string, std::less<>>& fixedByDesign() {
    static const std::set<std::string, std::less<>> names{
        "frmAcrobat_Path",
        "frmAutoCAD_Path",
        "frmAxialine",
        "frmAxialineKeisan",
        "frmAxialine_toSima",
        "frmAxialine_toTrv",
        "frmBLH_XYZData",
        "frmBLH_XYZkeisan2",
        "frmBL_Mesh",
        "frmBL_UTM",
        "frmBL_UTM_Data",
        "frmBedexchange_Henkan",
        "frmCont_toDXF",
        "frmContour",
        "frmContour_1",
        "frmContour_2",
        "frmCoordCnge",
        "frmCoordCnge_toTrv",
        "frmCoord_Data",
        "frmCoord_Te_Data",
        "frmCoord_Za_Data",
        "frmCrustdrift",
        "frmCrustdrift_Keisan",
        "frmDamsediment",
        "frmDamsedimentData",
        "frmDamsedimentKeisan",
        "frmDizi_toTrv",
        "frmEarthvolume",
        "frmEarthvolumeData",
        "frmExcel_Path",
        "frmFreewalk",
        "frmG_Area",
        "frmG_Kyori",
        "frmGenmituData",
        "frmGenmituKekkaLis",
        "frmGeoidPath",
        "frmGeoid_Keisan",
        "frmHT_Data",
        "frmHT_Tuusin",
        "frmHaikeisyoku",
        "frmHeightnet",
        "frmHeron",
        "frmI_HoseiKeisan",
        "frmI_KekkaLis",
        "frmI_NamaDataLis",
        "frmIndiheightData",
        "frmIndiheightDataIn",
        "frmIndiheightKeisan",
        "frmIndiheightKekkaLis",
        "frmIndiheightKititen",
        "frmIndiheightKititenData",
        "frmIndiheightNamaDataLis",
        "frmJyudanKekkaLis",
        "frmK_Kyorihyo",
        "frmK_OuSunSenSyousai",
        "frmK_Sinsen",
        "frmK_SinsenKeisan",
        "frmK_Sinsen_toOudan",
        "frmK_toSima",
        "frmKaniData",
        "frmKaniGosa",
        "frmKaniKekkaLis",
        "frmKitiTrv_Keisan",
        "frmKitiTrv_KekkaLis",
        "frmL_Area",
        "frmL_EnEn",
        "frmL_GaikuKyoku",
        "frmL_KessenDataIn",
        "frmL_SanBun",
        "frmL_TeiBun",
        "frmLatlonplane_Keisan",
        "frmLatlonplane_Keisan2",
        "frmLevelData",
        "frmLevelKansokuSeika",
        "frmLevelKansokuSeikaDa",
        "frmLevelKeisan",
        "frmLevelTenkenData",
        "frmLinefitter",
        "frmLinefitterData",
        "frmMatrix",
        "frmMesh_XY",
        "frmMifes_Path",
        "frmPatch",
        "frmPatch_Keisan",
        "frmPointaudit",
        "frmPolywalk",
        "frmProfdrafter",
        "frmQuicknet",
        "frmRDJyuOudan_toSima",
        "frmRD_CloKouten",
        "frmRD_CloKoutenMenu",
        "frmRD_CloKoutenYouzu",
        "frmRD_HabaData",
        "frmRD_JyuObiSyousai",
        "frmRD_Suisen",
        "frmRD_SuisenMenu",
        "frmRD_SuisenYouzu",
        "frmRD_Tyukan",
        "frmRD_TyukanMenu",
        "frmRD_TyukanYouzu",
        "frmRD_YousoData",
        "frmRD_YousoTan",
        "frmRadialobs",
        "frmRadialobsData",
        "frmRadialobsDataIn",
        "frmRadialobsKeisan",
        "frmRadialobsKekkaLis",
        "frmRadialobsNamaDataLis",
        "frmRadialobs_toTrv",
        "frmRecvForm",
        "frmReservoirvol",
        "frmReservoirvolData",
        "frmReservoirvolKeisan",
        "frmReverseComp",
        "frmRigornet",
        "frmRivdrafter",
        "frmRivsection",
        "frmRivsectionKeisan",
        "frmRivsectionKekkaLis",
        "frmRoadprofilePlan",
        "frmRoadsectionDataIn",
        "frmSA_Data",
        "frmSA_Keisan2",
        "frmST_Keisan2",
        "frmS_GenbaFolder",
        "frmS_Kanrisya",
        "frmS_Wareki",
        "frmSectdrafter",
        "frmSectprops",
        "frmSectpropsData",
        "frmSectpropsKeisan",
        "frmSedimentvol",
        "frmSedimentvolData",
        "frmSedimentvolKeisan",
        "frmSpotprofile",
        "frmSpotprofileZu",
        "frmStakecoords",
        "frmT_TrvLis",
        "frmToueiData",
        "frmTrvKukei",
        "frmTrv_toCsv",
        "frmTrv_toRadialobsData",
        "frmTrv_toSima",
        "frmUniflowcalc",
        "frmUniflowcalcKeisan",
        "frmVectorData",
        "frmVertical_Data",
        "frmZ_PrepcalcMenu",
        "frmZ_ZahyoList",
        "frmZahyoList",
        "frmZoneswitch_Keisan",
        "frmZoneswitch_Keisan2",
        "frmZoneswitch_Kekka",
        "frmZorvatrineVersion",
    };
    return names;
}

}  // namespace

bool designFixesBorder(const std::string& name) {
    const std::string_view first = std::string_view(name).substr(0, name.find(' '));
    return fixedByDesign().find(first) != fixedByDesign().end();
}

bool heldFixed(QWidget* window) {
    QWidget* shown = window;
    if (auto* form = qobject_cast<Form*>(window)) shown = form->container();
    const bool heldAtSize = shown->minimumSize() == shown->maximumSize();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(shown)) {
        const Qt::WindowFlags flags = sub->windowFlags();
        return heldAtSize && (flags & Qt::CustomizeWindowHint) &&
               !(flags & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    }
    return heldAtSize && (hasFixedBorder(shown) || hasFixedBorder(window));
}

std::vector<LayoutFinding> checkDesignedBorder(const std::string& name, QWidget* window) {
    if (!window || !designFixesBorder(name) || heldFixed(window)) return {};
    return {{"window", "has a fixed border by its design but can be resized or maximised"}};
}

}  // namespace zv::ui::testing
