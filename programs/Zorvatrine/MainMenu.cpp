/*
 * Supplies the main frame's menu and toolbar as two constant tables, so that adding, moving or
 * retargeting an entry is a change of data here and not of frame code. Short builder functions
 * turn each menu row into a record of one of three kinds, filling just the fields that kind uses
 * and leaving the others at their defaults; a wrapper can add a separator to the finished record.
 * Each table is built on the first call of its accessor and handed out by const reference from
 * then on. Rows are linked to submenus, programs, windows and procedures by text alone, so a
 * misspelt name still compiles.
 */
#include "MainMenu.h"

#include <utility>

namespace zv::zorvatrine {

namespace {

// Builds a row that starts a program file. The window and command fields keep their defaults: no
// argument, kind number 0, nothing to close. The parameters are positional with two bools among
// them, so swapping `site` and `disableWhenMissing` compiles without a word. The texts arrive as C
// strings and become std::string, which rules out a null pointer for either of them.
MenuItem P(std::vector<std::string> path, const char* handler, bool site, const char* program, bool disableWhenMissing)
{
    MenuItem item;
    item.path = std::move(path);
    item.handler = handler;
    // With true the site gate runs before the program starts. I_Tabletarea_Click is the one
    // program row that passes false, so it can be started with no site chosen.
    item.site = site;
    // Has to be set here, since a fresh MenuItem is a Command: without this line "Vertical.exe"
    // would be taken for the name of a frame procedure.
    item.kind = ItemKind::Program;
    item.target = program;
    // True lets the frame grey the item out at load when the program file is absent.
    // Bedexchange_Click is the only row with false, so its item stays enabled whether or not the
    // file is there.
    item.disableWhenMissing = disableWhenMissing;
    return item;
}

// Builds a row that shows a window of the main program. Several rows may name the same window and
// differ only in `tenkanKind`, so a window name does not identify a row; the handler does.
// Example: Y_KyoukaiTenkan_Click and R_IPTenkan_Click both show frmKyoukaiTenkan, the first with
// kind 1, the second with kind 4.
MenuItem W(std::vector<std::string> path, const char* handler, bool site, const char* window, int tenkanKind,
           std::vector<std::string> closeFirst)
{
    MenuItem item;
    item.path = std::move(path);
    item.handler = handler;
    item.site = site;
    item.kind = ItemKind::Window;
    // Must match the name under which the frame knows the window, character for character. A name
    // it does not know leaves the item visible but disabled, with no error at build time.
    item.target = window;
    // 0 means that the kind is not touched, so it cannot serve as a kind of its own. The rows for
    // frmKyoukaiTenkan use 1 to 5, one each, and those for frmRD_toGrand use 1 for the road data
    // and 2 for the river data.
    item.tenkanKind = tenkanKind;
    // The list may name the target itself. The frmKyoukaiTenkan rows do so, which means that a
    // window still open under one kind is closed before it is shown under another. They also close
    // frmRD_SeidoKanri, and the row for that window closes frmKyoukaiTenkan in turn, so the pair
    // is kept from standing open together. An empty list closes nothing.
    item.closeFirst = std::move(closeFirst);
    return item;
}

// Builds a row that runs a procedure of the frame. `procedure` should come from the cmd constants:
// a misspelt constant fails to compile, a misspelt literal does not. A procedure may appear in
// several rows, as ConfirmViewer does under the result menu and the settings menu, each time with
// a handler name of its own.
MenuItem C(std::vector<std::string> path, const char* handler, bool site, const char* procedure, const char* argument)
{
    MenuItem item;
    item.path = std::move(path);
    item.handler = handler;
    item.site = site;
    item.kind = ItemKind::Command;
    item.target = procedure;
    // Its meaning depends on the procedure. OpenFileInViewer gets a dialog filter, label and
    // pattern in turn with bars between them: "Text (*.dat)", "*.dat;", then the label and pattern
    // for all files. OpenInCad gets a default name. The other procedures are given "", never a
    // null pointer, which std::string cannot be assigned from.
    item.argument = argument;
    return item;
}

// A separator line above the item.
MenuItem S(MenuItem item)
{
    // The separator is a flag on the item and not a row of its own, so it moves or disappears with
    // its item. Working on a finished MenuItem, this wraps the result of any of the three builders
    // and leaves the other fields as they are.
    item.separatorBefore = true;
    return item;
}

}  // namespace

// The reference stays the same on every call and the vector is never changed after it is built, so
// pointers to its items may be kept while the program runs. Each path needs at least one element,
// because caption() reads the last one.
const std::vector<MenuItem>& menuItems()
{
    // Row order is menu order, and rows of one submenu stand together. A submenu exists only as
    // the shared leading texts of its rows, so these must be spelled alike, including marks such
    // as "(&Z)". Compare whole paths, not single captions: "厳密網平均計算" is an item under "網平均計算" and
    // also a submenu of "オプション(&O)". The version entry has a one-element path and stands last,
    // since the last top-level entry is the one pushed to the right.
    static const std::vector<MenuItem> items = {
        P({"座標ファイル(&Z)", "座標データの登録・リスト・削除・検索"}, "Pointregistry_Click", true, "Pointregistry.exe", true),
        S(W({"座標ファイル(&Z)", "座標データの転送"}, "TrvTen_Click", false, "frmTrv_toTrv", 0, {})),
        W({"座標ファイル(&Z)", "座標データ ←→ SIMAデータ 変換"}, "TrvSima_Click", true, "frmTrv_toSima", 0, {}),
        W({"座標ファイル(&Z)", "基準点成果数値データ → 座標データ 変換"}, "SeikaSuuti_Click", true, "frm成果数値_toTrv", 0, {}),
        W({"座標ファイル(&Z)", "座標データ ←→ CSV形式（カンマ区切り） 変換"}, "TrvCsv_Click", true, "frmTrv_toCsv", 0, {}),
        S(P({"座標ファイル(&Z)", "座標データの展開"}, "TrvTenkai_Click", true, "Pointplotter.exe", true)),
        P({"座標ファイル(&Z)", "座標データ → DXF 変換"}, "TrvtoDxf_Click", true, "Pointdrafter.exe", true),
        S(C({"座標ファイル(&Z)", "座標ファイルの初期化"}, "TrvSyoki_Click", true, cmd::InitPointFile, "")),
        S(C({"座標ファイル(&Z)", "Zorvatrine の終了"}, "SokuryouEnd_Click", false, cmd::Exit, "")),
        C({"結果表示(&V)", "表示・出力ソフトの確認"}, "KekkaSoftKakunin_Click", false, cmd::ConfirmViewer, ""),
        C({"結果表示(&V)", "表示・出力ソフトの変更"}, "KekkaSoftHenkou_Click", false, cmd::ChooseViewer, ""),
        S(C({"結果表示(&V)", "データ ファイル"}, "KekkaData_Click", true, cmd::OpenFileInViewer, "Text (*.dat)|*.dat;|全てのファイル (*.*)|*.*")),
        C({"結果表示(&V)", "結果出力 ファイル"}, "KekkaText_Click", true, cmd::OpenFileInViewer, "Text (*.txt)|*.txt;|全てのファイル (*.*)|*.*"),
        C({"結果表示(&V)", "SIMA ファイル"}, "KekkaSima_Click", true, cmd::OpenFileInViewer, "Text (*.sim)|*.sim;|全てのファイル (*.*)|*.*"),
        C({"結果表示(&V)", "CSV ファイル"}, "KekkaCSV_Click", true, cmd::OpenFileInViewer, "CSV(カンマ区切り) (*.csv)|*.csv;|全てのファイル (*.*)|*.*"),
        S(C({"結果表示(&V)", "DXF/DWG ファイル"}, "KekkaDXF_Click", false, cmd::OpenInCad, "*.dxf")),
        S(W({"結果表示(&V)", "精度管理表"}, "SeidoKanri_Click", true, "frmSeidoKanri_Lis", 0, {})),
        P({"一般測量(&I)", "放射観測点の計算"}, "I_Radialobs_Click", true, "Radialobs.exe", true),
        P({"一般測量(&I)", "等高線の作成"}, "I_Contour_Click", true, "Verazov.exe", true),
        P({"一般測量(&I)", "標高点の抽出"}, "Spotpicker_Click", true, "Spotpicker.exe", true),
        W({"一般測量(&I)", "地形測量精度管理表作成"}, "I_TikeiSeido_Click", true, "frmTikei_SeidoKanri", 0, {}),
        S(P({"一般測量(&I)", "ディジタイザによる２・３次元データの作成"}, "I_Digitis_Click", true, "Digitizer.exe", true)),
        P({"一般測量(&I)", "ディジタイザによる面積測定"}, "I_Tabletarea_Click", false, "Tabletarea.exe", true),
        S(P({"一般測量(&I)", "オープントラバース座標計算"}, "I_Freewalk_Click", true, "Freewalk.exe", true)),
        P({"一般測量(&I)", "高低計算"}, "I_Vertical_Click", true, "Vertical.exe", true),
        P({"一般測量(&I)", "器高式レベル計算"}, "I_LevelKeisan_Click", true, "Instheight.exe", true),
        S(W({"一般測量(&I)", "４点交点計算"}, "I_Kouten4_Click", true, "frm4Ten_Kouten", 0, {})),
        W({"一般測量(&I)", "逆座標（S・T）計算", "座標手入力"}, "I_GyakuTrvST2_Click", false, "frmGyakuTrvST2", 0, {}),
        W({"一般測量(&I)", "逆座標（S・T）計算", "座標ファイル使用"}, "I_GyakuTrvST_Click", true, "frmGyakuTrvST", 0, {}),
        W({"一般測量(&I)", "逆座標（S・A）計算"}, "I_GyakuTrvSA_Click", true, "frmGyakuTrvSA", 0, {}),
        P({"一般測量(&I)", "ヘルマート座標変換"}, "I_SimxformHenkan_Click", true, "Simxform.exe", true),
        P({"一般測量(&I)", "準備計算"}, "I_Prepcalc_Click", true, "Prepcalc.exe", true),
        W({"一般測量(&I)", "多元一次方程式"}, "I_TagenItizi_Click", true, "frmMatrix", 0, {}),
        P({"一般測量(&I)", "回帰直線の計算"}, "I_Linefitter_Click", true, "Linefitter.exe", true),
        W({"一般測量(&I)", "多角形の矩形計算"}, "PolywalkKukei_Click", true, "frmTrvKukei", 0, {}),
        W({"一般測量(&I)", "ヘロン面積計算"}, "I_Heron_Click", true, "frmHeron", 0, {}),
        S(W({"一般測量(&I)", "簡易計算", "三角形の解法"}, "I_Sankaku_Click", false, "frmSankaku", 0, {})),
        W({"一般測量(&I)", "簡易計算", "合成勾配の計算"}, "CompSlope_Click", false, "frmCompSlope", 0, {}),
        W({"一般測量(&I)", "簡易計算", "後方交会法 座標計算"}, "I_BackTrv_Click", false, "frmBackTrv", 0, {}),
        C({"一般測量(&I)", "簡易計算", "電卓（Windows）"}, "I_Dentaku_Click", false, cmd::SystemCalculator, ""),
        W({"基準点測量(&T)", "測地関係の計算", "厳密傾斜投影計算"}, "Z_KeisyaTouei_Click", true, "frmTouei", 0, {}),
        W({"基準点測量(&T)", "測地関係の計算", "高低角補正計算"}, "Z_KoudoHosei_Click", true, "frmKoutei_Hosei", 0, {}),
        W({"基準点測量(&T)", "測地関係の計算", "座標による距離・方向角の計算（Ｓ・Ｔ 計算）", "計算書無し"}, "Z_STkeisan2_Click", false, "frmST_Keisan2", 0, {}),
        W({"基準点測量(&T)", "測地関係の計算", "座標による距離・方向角の計算（Ｓ・Ｔ 計算）", "計算書有り"}, "Z_STkeisan1_Click", true, "frmST_Keisan", 0, {}),
        W({"基準点測量(&T)", "測地関係の計算", "経緯度による距離・方位角の計算（Ｓ・A 計算）", "計算書無し"}, "Z_SAkeisan2_Click", false, "frmSA_Keisan2", 0, {}),
        W({"基準点測量(&T)", "測地関係の計算", "経緯度による距離・方位角の計算（Ｓ・A 計算）", "計算書有り"}, "Z_SAkeisan1_Click", true, "frmSA_Keisan", 0, {}),
        P({"基準点測量(&T)", "測地関係の計算", "ＢＬ ←→ ＸＹ 変換"}, "Z_BLXY_Click", true, "Latlonplane.exe", true),
        W({"基準点測量(&T)", "測地関係の計算", "ＢＬ ←→ UTM 変換"}, "Z_BLUTM_Click", true, "frmBL_UTM", 0, {}),
        W({"基準点測量(&T)", "測地関係の計算", "ＢＬ ←→ メッシュコード 変換"}, "Z_BLMesh_Click", false, "frmBL_Mesh", 0, {}),
        W({"基準点測量(&T)", "測地関係の計算", "メッシュコード → ＸＹ 変換"}, "Z_MeshXY_Click", true, "frmMesh_XY", 0, {}),
        P({"基準点測量(&T)", "測地関係の計算", "座標系座標変換（ＸＹ→ＢＬ→ＸＹ)"}, "Z_Zoneswitch_Click", true, "Zoneswitch.exe", true),
        S(P({"基準点測量(&T)", "測地関係の計算", "ＧＰＳ測量", "セミ・ダイナミック補正計算"}, "Z_Crustdrift_Click", true, "Crustdrift.exe", true)),
        W({"基準点測量(&T)", "測地関係の計算", "ＧＰＳ測量", "ＢＬＨ ←→ ＸＹＺ 変換", "計算書無し"}, "Z_BLH_XYZkeisan2_Click", false, "frmBLH_XYZkeisan2", 0, {}),
        W({"基準点測量(&T)", "測地関係の計算", "ＧＰＳ測量", "ＢＬＨ ←→ ＸＹＺ 変換", "計算書有り"}, "Z_BLH_XYZkeisan1_Click", true, "frmBLH_XYZKeisan", 0, {}),
        W({"基準点測量(&T)", "測地関係の計算", "ＧＰＳ測量", "基線ベクトルの各成分変換"}, "Z_XYZ_NEU_Click", true, "frmBaseLineVector", 0, {}),
        S(W({"基準点測量(&T)", "測地関係の計算", "ジオイド高の計算"}, "Z_Geoid_Click", true, "frmGeoid", 0, {})),
        P({"基準点測量(&T)", "測地関係の計算", "成果改正座標補正"}, "Z_Patch_Click", true, "Gridshift.exe", true),
        W({"基準点測量(&T)", "測地関係の計算", "日本測地系 → 世界測地系 座標変換"}, "Z_CoordCnge_Click", true, "frmCoordCnge", 0, {}),
        S(P({"基準点測量(&T)", "既設基準点の点検観測"}, "Z_Pointaudit_Click", true, "Pointaudit.exe", true)),
        S(P({"基準点測量(&T)", "網平均計算", "簡易網平均計算"}, "Z_Quicknet_Click", true, "Quicknet.exe", true)),
        P({"基準点測量(&T)", "網平均計算", "厳密網平均計算"}, "Z_Rigornet_Click", true, "Rigornet.exe", true),
        P({"基準点測量(&T)", "網平均計算", "水準網平均計算"}, "Z_SuizyunMou_Click", true, "Heightnet.exe", true),
        P({"基準点測量(&T)", "基準点測量トータルシステム"}, "Z_KizyunTotal_Click", true, "Cpsuite.exe", true),
        P({"基準点測量(&T)", "トラバース測量"}, "Z_Trv_Click", true, "Polywalk.exe", true),
        P({"基準点測量(&T)", "間接水準測量"}, "Z_Indiheight_Click", true, "Indiheight.exe", true),
        S(W({"基準点測量(&T)", "基準点成果数値データ → 座標データ 変換"}, "Z_SeikaSuuti_Click", true, "frm成果数値_toTrv", 0, {})),
        W({"基準点測量(&T)", "対回ﾃﾞｰﾀ → 放射観測点ﾃﾞｰﾀ 変換"}, "Z_Trv_toRadialobsData_Click", true, "frmTrv_toRadialobsData", 0, {}),
        W({"路線測量(&R)", "中心線測量", "中心線の要素"}, "R_Youso_Click", false, "frmRD_YousoData", 0, {}),
        P({"路線測量(&R)", "中心線測量", "中心線（幅杭）座標計算"}, "R_Tyuusin_Click", true, "Axialine.exe", true),
        W({"路線測量(&R)", "中心線測量", "中心線等測設計算"}, "R_Sokusetu_Click", true, "frmAxialineSetti", 0, {}),
        W({"路線測量(&R)", "中心線測量", "逆投影補正量計算"}, "R_ReverseComp_Click", true, "frmReverseComp", 0, {}),
        W({"路線測量(&R)", "中心線測量", "中心線 中間点の計算"}, "R_Tyukan_Click", false, "frmRD_TyukanMenu", 0, {}),
        W({"路線測量(&R)", "中心線測量", "任意点より中心線へ垂線を下ろす"}, "R_Suisen_Click", false, "frmRD_SuisenMenu", 0, {}),
        W({"路線測量(&R)", "中心線測量", "クロソイド曲線の交点計算"}, "R_CloKouten_Click", false, "frmRD_CloKoutenMenu", 0, {}),
        S(P({"路線測量(&R)", "縦断測量", "直接縦断測量"}, "Roadprofile_Click", true, "Roadprofile.exe", true)),
        P({"路線測量(&R)", "縦断測量", "間接縦断測量"}, "Indiprofile_Click", true, "Indiprofile.exe", true),
        P({"路線測量(&R)", "横断測量"}, "Roadsection_Click", true, "Roadsection.exe", true),
        P({"路線測量(&R)", "縦・横断点座標計算"}, "Stakecoords_Click", true, "Stakecoords.exe", true),
        S(W({"路線測量(&R)", "精度管理表", "条件点間測量"}, "R_ZyoukenTenkan_Click", true, "frmKyoukaiTenkan", 3, {"frmKyoukaiTenkan", "frmRD_SeidoKanri"})),
        W({"路線測量(&R)", "精度管理表", "ＩＰ点間測量"}, "R_IPTenkan_Click", true, "frmKyoukaiTenkan", 4, {"frmKyoukaiTenkan", "frmRD_SeidoKanri"}),
        W({"路線測量(&R)", "精度管理表", "中心点間測量"}, "R_CentTenkan_Click", true, "frmKyoukaiTenkan", 5, {"frmKyoukaiTenkan", "frmRD_SeidoKanri"}),
        W({"路線測量(&R)", "精度管理表", "用地幅杭点間測量"}, "R_HabakuiTenkan_Click", true, "frmKyoukaiTenkan", 2, {"frmKyoukaiTenkan", "frmRD_SeidoKanri"}),
        W({"路線測量(&R)", "精度管理表", "縦・横断測量精度管理表"}, "R_ZyuOudan_Seido_Click", true, "frmRD_SeidoKanri", 0, {"frmKyoukaiTenkan"}),
        S(W({"路線測量(&R)", "中心線データ → 線形SIMAデータ 変換"}, "Axialine_toSima_Click", true, "frmAxialine_toSima", 0, {})),
        W({"路線測量(&R)", "縦・横断データ → SEIKO(GRAND) 変換"}, "RD_toGrand_Click", true, "frmRD_toGrand", 1, {}),
        W({"路線測量(&R)", "縦・横断データ ←→ SIMAデータ 変換"}, "RD_toSima_Click", true, "frmRDJyuOudan_toSima", 0, {}),
        W({"路線測量(&R)", "横断データ → 河床データ 変換"}, "RD_toKdata_Click", true, "frmRD_toKdata", 0, {}),
        S(P({"路線測量(&R)", "縦・横断図作成", "縦断データ → DXFファイル 変換"}, "Profdrafter_Click", true, "Profdrafter.exe", true)),
        P({"路線測量(&R)", "縦・横断図作成", "横断データ → DXFファイル 変換"}, "Sectdrafter_Click", true, "Sectdrafter.exe", true),
        S(P({"路線測量(&R)", "路線設計", "標高点 → 縦・横断図作成"}, "R_P_JyuOudan_Click", true, "Spotprofile.exe", true)),
        W({"路線測量(&R)", "路線設計", "縦断測量 計画高の計算"}, "R_JyudanPlan_Click", true, "frmRoadprofilePlan", 0, {}),
        P({"路線測量(&R)", "路線設計", "土量計算"}, "R_Doryou_Click", true, "Earthvolume.exe", true),
        P({"河川測量(&K)", "河川横断測量"}, "Rivsection_Click", true, "Rivsection.exe", true),
        S(W({"河川測量(&K)", "河床データ → SEIKO(GRAND) 変換"}, "K_toGrand_Click", true, "frmRD_toGrand", 2, {})),
        W({"河川測量(&K)", "河床データ → SIMAデータ 変換"}, "K_toSima_Click", true, "frmK_toSima", 0, {}),
        P({"河川測量(&K)", "河床データ ←→ JACIC_Format 変換"}, "Bedexchange_Click", true, "Bedexchange.exe", false),
        S(P({"河川測量(&K)", "断面特性計算等．．．", "断面特性計算"}, "K_DanmenTokusei_Click", true, "Sectprops.exe", true)),
        W({"河川測量(&K)", "断面特性計算等．．．", "河床年報作成"}, "K_Nenpo_Click", true, "frmK_Nenpo", 0, {}),
        S(P({"河川測量(&K)", "堆砂量計算"}, "Sedimentvol_Click", true, "Sedimentvol.exe", true)),
        P({"河川測量(&K)", "貯水容量計算"}, "Reservoirvol_Click", true, "Reservoirvol.exe", true),
        P({"河川測量(&K)", "砂防ダム貯砂量計算"}, "Damsediment_Click", true, "Damsediment.exe", true),
        S(P({"河川測量(&K)", "等流計算"}, "Uniflowcalc_Click", true, "Uniflowcalc.exe", true)),
        P({"河川測量(&K)", "不等流計算"}, "Varflowcalc_Click", true, "Varflowcalc.exe", true),
        S(P({"河川測量(&K)", "河川横断データ → DXFファイル 変換"}, "Rivdrafter_Click", true, "Rivdrafter.exe", true)),
        P({"区画整理(&L)", "区画整理"}, "Replottingseiri_Click", true, "Replotting.exe", true),
        P({"用地測量(&Y)", "境界測量"}, "Y_Kyoukai_Click", true, "Radialobs.exe", true),
        W({"用地測量(&Y)", "境界点間測量"}, "Y_KyoukaiTenkan_Click", true, "frmKyoukaiTenkan", 1, {"frmKyoukaiTenkan", "frmRD_SeidoKanri"}),
        W({"用地測量(&Y)", "用地図精度管理表"}, "I_YoutiZuSeido_Click", true, "frmYoutiZu_SeidoKanri", 0, {}),
        S(P({"用地測量(&Y)", "画地データ作成"}, "Y_Parcelmaker_Click", true, "Parcelmaker.exe", true)),
        P({"用地測量(&Y)", "座標面積計算"}, "Y_Zmenseki_Click", true, "Area.exe", true),
        P({"オプション(&O)", "座標系座標変換２"}, "O_Zonehopper_Click", true, "Zonehopper.exe", true),
        S(P({"オプション(&O)", "厳密網平均計算", "厳密網平均データコンバート"}, "O_Netconverter_Click", true, "Netconverter.exe", true)),
        P({"オプション(&O)", "厳密網平均計算", "厳密網結果フォーマット作成"}, "O_Netreporter_Click", true, "Netreporter.exe", true),
        S(P({"オプション(&O)", "水準網平均計算 「正標高」"}, "Level_4_Click", true, "Orthonet.exe", true)),
        P({"オプション(&O)", "水準網平均計算 「Velmor」"}, "Level_Velmor_Click", true, "Benchnet.exe", true),
        S(P({"オプション(&O)", "CSV河床データ → 河床計算書作成"}, "O_Bedsheeter_Click", true, "Bedsheeter.exe", true)),
        P({"オプション(&O)", "距離標杭対辺計算"}, "O_Stakepair_Click", true, "Stakepair.exe", true),
        P({"オプション(&O)", "断面の展開計算"}, "O_Section_Click", true, "Unroller", true),
        S(P({"オプション(&O)", "点検測量", "地形点検測量"}, "O_TikeiTenken_Click", true, "Terraincheck.exe", true)),
        P({"オプション(&O)", "点検測量", "横断点検測量"}, "O_OudanTenken_Click", true, "Crosscheck.exe", true),
        W({"設定(&S)", "背景色"}, "S_Haikeisyoku_Click", false, "frmHaikeisyoku", 0, {}),
        W({"設定(&S)", "現場フォルダの設定"}, "S_Genba_Click", false, "frmS_GenbaFolder", 0, {"frmGenbaKanri"}),
        W({"設定(&S)", "西暦 → 和暦（元号）換算"}, "S_Wareki_Click", false, "frmS_Wareki", 0, {}),
        W({"設定(&S)", "ジオイド・モデルの設定"}, "S_GeoidPath_Click", false, "frmGeoidPath", 0, {}),
        S(C({"設定(&S)", "表示・出力ソフトの確認"}, "S_KekkaSoftKakunin_Click", false, cmd::ConfirmViewer, "")),
        C({"設定(&S)", "表示・出力ソフトの設定"}, "S_KekkaSoftHenkou_Click", false, cmd::ChooseViewer, ""),
        S(W({"設定(&S)", "Program管理者 登録"}, "S_Kanrisya_Click", false, "frmS_Kanrisya", 0, {})),
        W({"バージョン情報(&?)"}, "Version_Click", false, "frmZorvatrineVersion", 0, {}),
    };
    return items;
}

// Works like menuItems(): built once, then shared by const reference. A button has no argument, no
// windows to close and no flag for a missing program, so an action that needs one of these cannot
// be expressed here.
const std::vector<ToolButton>& toolButtons()
{
    // The values fill ToolButton by position, so a change in the order of its fields changes what
    // these rows mean; key and tooltip are both strings, and a swap would go unnoticed. Numbers
    // run from 1 in row order, which puts button n at index n - 1. Buttons 1 and 4 to 7 repeat
    // targets of the menu with the same site flag, so a renamed program or window has to be
    // changed in both tables. Buttons 2 and 3 run procedures that no menu row names.
    static const std::vector<ToolButton> buttons = {
        {1, "Haikei", "背景色", "Toolbar1_ButtonClick", false, ItemKind::Window, "frmHaikeisyoku"},
        {2, "GenbaSentaku", "現場管理", "Toolbar2_ButtonClick", false, ItemKind::Command, cmd::OpenSiteManager},
        {3, "", "電子野帳ﾃﾞｰﾀ取込", "Toolbar3_ButtonClick", false, ItemKind::Command, cmd::FieldBookImport},
        {4, "", "準備計算", "Toolbar4_ButtonClick", true, ItemKind::Program, "Prepcalc.exe"},
        {5, "", "座標ファイル", "Toolbar5_ButtonClick", true, ItemKind::Program, "Pointregistry.exe"},
        {6, "", "座標点の展開", "Toolbar6_ButtonClick", true, ItemKind::Program, "Pointplotter.exe"},
        {7, "", "座標ﾃﾞｰﾀ_DXF変換", "Toolbar7_ButtonClick", true, ItemKind::Program, "Pointdrafter.exe"},
    };
    return buttons;
}

}  // namespace zv::zorvatrine
