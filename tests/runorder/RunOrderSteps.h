#pragma once
// The table of every calculation, conversion and export step (RunOrderTest.cpp says what a
// row must do): the row type, and the drivers and site makers the groups of rows share.
// Each group of rows is a file of its own; a driver only its group uses stands there.
#include "ApaFieldBooks.h"
#include "bas_EarthvolumeKeisan.h"
#include "bas_FreewalkKeisan.h"
#include "bas_I_Koutei.h"
#include "bas_I_Kyori.h"
#include "bas_IndiheightDataFile.h"
#include "bas_IndiheightKeisan.h"
#include "bas_InstheightKeisan.h"
#include "bas_KitiTrv_Hikakuhyo.h"
#include "bas_KitiTrv_Keisan.h"
#include "bas_latlonplane_keisan.h"
#include "bas_Level_Tenken.h"
#include "bas_Linefitter_Keisan.h"
#include "bas_PolywalkKeisan.h"
#include "bas_Profdrafter.h"
#include "bas_Radialobs_Keisan.h"
#include "bas_Radialobs_Syubo.h"
#include "bas_Rivdrafter.h"
#include "bas_RoadsectionSeika.h"
#include "bas_Sectdrafter.h"
#include "bas_StakecoordsKeisan.h"
#include "bas_Vertical_Keisan.h"
#include "bas_Zoneswitch_keisan.h"
#include "BedexchangeState.h"
#include "contour/bas_ContRadialobsDataRead.h"
#include "contour/BreakLineDensify.h"
#include "contour/BreakLineFile.h"
#include "contour/ContourResultFiles.h"
#include "contour/SpotHeightRanges.h"
#include "ContourMethodWindow.h"
#include "control/adjust/bas_Kani_H.h"
#include "control/adjust/bas_Kani_XY.h"
#include "control/adjust/LevelAdjustment.h"
#include "control/checks/bas_Level_DataCheck.h"
#include "control/checks/bas_T_KititenTenken.h"
#include "control/files/AccuracyRecords.h"
#include "control/files/AdjustmentKindFile.h"
#include "control/files/ApproxHeightFile.h"
#include "control/files/AttributeDataFiles.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/files/bas_T_SeikaComment.h"
#include "control/files/EccentricFiles.h"
#include "control/files/FreewalkDataFile.h"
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
#include "control/forms/frmGenmitu_toTrv.h"
#include "control/forms/frmGenmituKeisan.h"
#include "control/forms/frmGenmituSeika.h"
#include "control/forms/frmGenmituSeika_Data.h"
#include "control/forms/frmKani_toTrv.h"
#include "control/forms/frmKaniKeisan.h"
#include "control/forms/frmT_Data.h"
#include "control/forms/frmT_Kititen.h"
#include "control/forms/frmT_KititenDataFile.h"
#include "control/forms/frmT_KititenGeoid.h"
#include "control/forms/frmT_KititenKeisan.h"
#include "control/forms/frmT_KititenM.h"
#include "control/forms/frmT_KititenST.h"
#include "control/forms/frmT_Seika.h"
#include "control/forms/frmT_SeikaComment.h"
#include "control/forms/frmT_Syubo.h"
#include "control/forms/frmTrv_SeikaSuuti.h"
#include "control/forms/frmTrv_ZokuseiData.h"
#include "control/forms/frmTrvNet_toDXF.h"
#include "control/observations/bas_T_Koudo.h"
#include "control/observations/bas_T_Kyori.h"
#include "control/observations/bas_T_Syubo.h"
#include "CornerSetWindow.h"
#include "corridor/bas_RD_RosenMei.h"
#include "corridor/forms/bas_RD_SeidoKanri.h"
#include "corridor/forms/frmRD_SeidoKanri.h"
#include "corridor/forms/frmRD_SeidoRosenMei.h"
#include "corridor/forms/frmRD_SeidoSakusei.h"
#include "CpsuiteSteps.h"
#include "DigitizerReadings.h"
#include "EarthvolumeData.h"
#include "FaultInjection.h"
#include "fieldbook/forms/frmHT_Data.h"
#include "fieldbook/forms/frmRadialobs_toTrv.h"
#include "fieldbook/RadialobsData.h"
#include "fieldbook/RadialobsResults.h"
#include "fieldbook/tests/ReaderFixtures.h"
#include "frmAreaKeisan.h"
#include "frmArea計算.h"
#include "frmAxialine.h"
#include "frmAxialine_toTrv.h"
#include "frmCont_toDXF.h"
#include "frmContour.h"
#include "frmCpsuite.h"
#include "frmDizi_toTrv.h"
#include "frmGenmituData.h"
#include "frmGenmituKekkaLis.h"
#include "frmGR_Kukaku.h"
#include "frmHeight.h"
#include "frmHeightnet.h"
#include "frmI_HoseiKeisan.h"
#include "frmI_KekkaLis.h"
#include "frmI_Koutei.h"
#include "frmI_Traverse.h"
#include "frmIkkatuHenkan.h"
#include "frmJ_Seirihyo.h"
#include "frmK_JACIC.h"
#include "frmK_Jyudan.h"
#include "frmK_JyudanData.h"
#include "frmK_Sinsen.h"
#include "frmK_Sinsen_toOudan.h"
#include "frmK_SinsenKeisan.h"
#include "frmKitiTrv_Keisan.h"
#include "frmKitiTrv_KekkaLis.h"
#include "frmL_GaikuKyoku.h"
#include "frmL_SanBun.h"
#include "frmL_TeiBun.h"
#include "frmL_TSumikiri.h"
#include "frmLevel_ZokuseiData.h"
#include "frmLevelData.h"
#include "frmLevelDataDa.h"
#include "frmLevelHeikinSeika.h"
#include "frmLevelKansokuData.h"
#include "frmLevelKeisan.h"
#include "frmPointaudit.h"
#include "frmPointdrafter.h"
#include "frmPolywalk.h"
#include "frmPolywalkKeisan.h"
#include "frmProfdrafter.h"
#include "frmQuicknet.h"
#include "frmRadialobs.h"
#include "frmRD_Pran.h"
#include "frmRigornet.h"
#include "frmRivdrafter.h"
#include "frmRivsection.h"
#include "frmRivsectionKeisan.h"
#include "frmRivsectionKekkaLis.h"
#include "frmRivsectionPitch.h"
#include "frmRivsectionSeika.h"
#include "frmSectdrafter.h"
#include "frmSimxformHenkan.h"
#include "frmSpotpicker.h"
#include "frmSpotprofile.h"
#include "frmT_DataKekka.h"
#include "frmT_GenmituData.h"
#include "frmT_Heikin.h"
#include "frmT_Hensin.h"
#include "frmT_HensinData.h"
#include "frmT_KakusyuKeisan.h"
#include "frmT_KekkaLis.h"
#include "frmT_Kibo.h"
#include "frmT_KiboData.h"
#include "frmT_KiboDataIn.h"
#include "frmT_Koutei.h"
#include "frmT_Mokuzi.h"
#include "frmT_Suihei.h"
#include "frmT_TenkenData.h"
#include "frmToukousen.h"
#include "frmTrvList.h"
#include "frmVarflowcalc.h"
#include "frmVarflowcalc_toKyorihyo.h"
#include "frmZ_PrepcalcMenu.h"
#include "frmZ_ZahyoList.h"
#include "frmZahyoList.h"
#include "frmZoneswitch_Kekka.h"
#include "geodesy/CoordEntryFiles.h"
#include "geodesy/CorrectionRun.h"
#include "geodesy/TenkanDataFile.h"
#include "geodesy/ZoneswitchDataBlock.h"
#include "GeoidModelFile.h"
#include "HostileFiles.h"
#include "hydraulics/bas_DamsedimentKeisan.h"
#include "hydraulics/bas_ReservoirvolData.h"
#include "hydraulics/bas_ReservoirvolKeisan.h"
#include "hydraulics/bas_SectpropsData.h"
#include "hydraulics/bas_SectpropsKeisan.h"
#include "hydraulics/bas_SedimentvolKeisan.h"
#include "hydraulics/bas_UniflowcalcKeisan.h"
#include "hydraulics/bas_VarflowcalcKeisan.h"
#include "hydraulics/SedimentvolDataFile.h"
#include "hydraulics/VarflowcalcQFile.h"
#include "IndiheightDataFile.h"
#include "IndiheightKititenFile.h"
#include "InstalledSite.h"
#include "InstheightDataFile.h"
#include "JacicToRiverBed.h"
#include "LineIntersectionWindows.h"
#include "LongitudinalSurveys.h"
#include "MDI_Pointaudit.h"
#include "MDI_Pointregistry.h"
#include "MDI_Polywalk.h"
#include "MDI_Zoneswitch.h"
#include "MDIArea.h"
#include "MDIAxialine.h"
#include "MDIContour.h"
#include "MDICpsuite.h"
#include "MDIFreewalk.h"
#include "MDIHeightnet.h"
#include "MDIK_JACIC.h"
#include "MDIKakuti.h"
#include "MDILatlonplane.h"
#include "MDILinefitter.h"
#include "MDIPointdrafter.h"
#include "MDIPrepcalc.h"
#include "MDIQuicknet.h"
#include "MDIRadialobs.h"
#include "MDIRigornet.h"
#include "MDIRivsection.h"
#include "MDISimxformHenkan.h"
#include "MDISpotpicker.h"
#include "MDISpotprofile.h"
#include "MDIVarflowcalc.h"
#include "parcel/AreaRecords.h"
#include "parcel/bas_ZArea_Keisan.h"
#include "parcel/forms/frmAreaKeisanPage.h"
#include "parcel/forms/frmParcelmaker.h"
#include "parcel/forms/frmParcelmakerIn.h"
#include "plot/PlotGeometry.h"
#include "plot/PointListPanel.h"
#include "ProfdrafterFrame.h"
#include "ProfileSimaFile.h"
#include "RigorousNetworkSample.h"
#include "RivdrafterFrame.h"
#include "river/bas_K_DataSeiri.h"
#include "river/JacicFiles.h"
#include "river/KDataFile.h"
#include "river/KyorihyoFile.h"
#include "river/RiverProfileResults.h"
#include "river/RiverStructureFile.h"
#include "river/RivsectionKekkaFile.h"
#include "river/SoundingDataFile.h"
#include "RiverBedToJacic.h"
#include "RiverSimaFile.h"
#include "route/AlignmentSima.h"
#include "route/AxialineDataBlock.h"
#include "route/AxialineDataFile.h"
#include "route/AxialineResults.h"
#include "route/AxialineSettingsFile.h"
#include "route/bas_AxialineKeisan.h"
#include "route/bas_IndiprofileDataFile.h"
#include "route/bas_IndiprofileKeisan.h"
#include "route/bas_RoadprofileKeisan.h"
#include "route/bas_RoadsectionDataFile.h"
#include "route/bas_RoadsectionKeisan.h"
#include "route/forms/frmRDJyuOudan_toSima.h"
#include "route/ProfileFiles.h"
#include "route/ProfileRun.h"
#include "route/RoadsectionResults.h"
#include "route/RouteSimaConversion.h"
#include "SectdrafterFrame.h"
#include "SectionResultSamples.h"
#include "SectionSimaFile.h"
#include "SimpleNetworkSample.h"
#include "SimxformReport.h"
#include "site/bas_GenbaKanri.h"
#include "site/EntryData.h"
#include "site/forms/frmKaniGosa.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "site/ProgramSettings.h"
#include "site/TrvFile.h"
#include "SpotExtraction.h"
#include "StorageSiteFixture.h"
#include "SyntheticTraverse.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "TraverseRouteFile.h"
#include "ui/DialogService.h"
#include "ui/Grid.h"
#include "ui/PictureBox.h"
#include "ui/QtString.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/exchange/bas_K_Nenpo.h"
#include "Zorvatrine/exchange/frmAxialine_toSima.h"
#include "Zorvatrine/exchange/frmK_Nenpo.h"
#include "Zorvatrine/exchange/frmK_toSima.h"
#include "Zorvatrine/exchange/frmRD_toGrand.h"
#include "Zorvatrine/exchange/frmRD_toKdata.h"
#include "Zorvatrine/exchange/frmSeikaSuuti_toTrv.h"
#include "Zorvatrine/exchange/frmTrv_toCsv.h"
#include "Zorvatrine/exchange/frmTrv_toSima.h"
#include "Zorvatrine/frmZorvatrine.h"
#include "Zorvatrine/geodesy/bas_bl_Utm_keisan.h"
#include "Zorvatrine/geodesy/bas_BLH_XYZKeisan.h"
#include "Zorvatrine/geodesy/bas_LineVector.h"
#include "Zorvatrine/geodesy/bas_SA_Keisan.h"
#include "Zorvatrine/geodesy/bas_Touei_Keisan.h"
#include "Zorvatrine/geodesy/frmFourStep.h"
#include "Zorvatrine/geodesy/frmGeoid_Keisan.h"
#include "Zorvatrine/plane/bas_MatrixKeisan.h"
#include "Zorvatrine/plane/frmAxialineSetti.h"
#include "Zorvatrine/plane/frmHeronKeisan.h"
#include "Zorvatrine/plane/frmTrv_toRadialobsData.h"
#include "Zorvatrine/plane/HeronKeisan.h"
#include "Zorvatrine/plane/StepMembers.h"
#include "Zorvatrine/precision/frmKyoukaiTenkan.h"
#include "Zorvatrine/precision/frmKyoukaiTenkanKeisan.h"
#include "Zorvatrine/precision/frmSeidoKanri_Lis.h"
#include "Zorvatrine/precision/frmTikei_SeidoKanri.h"
#include "Zorvatrine/precision/SheetTables.h"
#include "Zorvatrine/precision/TenkanKinds.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace zv::testing_support::run_order {

namespace fs = std::filesystem;

// One step of one program: how to make a site it runs on, how to run it (true when it
// says it went through; a stop it reports returns false or throws RuntimeError), the
// input to damage with a case of the damaged-file table, and the input to take away.
// A step whose one input is the point file has no input to damage (nullptr): the file
// reads a cut or an emptied file as one not grown that far, and registers into it.
struct Step {
    const char* program;
    const char* step;
    std::function<void(const fs::path& site)> make;
    std::function<bool(const fs::path& site)> run;
    const char* damaged;
    const char* damage;   // the name of a case of hostileCases
    const char* missing;
    // An output the step reads as well and rewrites: it keeps the sound run's bytes
    // instead of a mark, and a stopped run leaves those.
    const char* readBack = nullptr;
    // What a step deliberately clears when its input cannot be read, so that results of
    // other data are never registered afterwards: each file gone whole (no bytes) or
    // holding exactly these bytes.
    std::vector<std::pair<const char*, const char*>> clearedOnBadInput = {};
    // Whether the step may clear those on any stop, a full disk too: each then either
    // stays as it was or is gone whole (and the room of a file removed is the run's).
    bool clearedOnEveryStop = false;
    // The settings a window stores from its boxes as its run starts, kept whether the
    // run then goes through or not: the surveyor's choices, no result of the run, and
    // no part of the site the table compares.
    std::vector<const char*> windowSettings = {};
    // Whether the step adds to its own input (a block appended to the file it reads, points
    // registered into the point file): no mark can stand in its outputs, so every stop is
    // held to the site as it was made, and the last check puts that site back and runs
    // again. Its stops are told in one box each, and no other box.
    bool addsToInput = false;
    // Whether the step writes only into room its files already hold (the point file's own
    // records): a full disk does not stop it, and it gives there what it gives elsewhere.
    bool needsNoRoom = false;
    // What a step voids as its run starts, so that no later step takes the results of the
    // run before for the new data's: after any stop of the run (a damaged input, a full
    // disk) each file gone whole (no bytes) or holding exactly these bytes. A missing input
    // that the step's window refuses before the run starts leaves them.
    std::vector<std::pair<const char*, std::optional<std::string>>> voidedAtStart = {};
    // Further outputs the step reads and rewrites, as readBack, that it updates where they
    // lie (record files of step flags and of accuracy-control records).
    std::vector<const char*> alsoReadBack = {};
    // Whether the outputs read back hold, for the failing runs and the last sound run, the
    // bytes the site was made with rather than the sound run's: a step that starts from
    // what it wrote back would give the last digits of its results otherwise.
    bool readBackAsMade = false;
    // Outputs the step removes in its copy before it writes them anew: their room is the
    // run's.
    std::vector<const char*> removedBeforeWriting = {};
    // Files the step rewrites at the end of every run, a stopped one too, by its design
    // (the grade of the checked routes): a stop leaves each as it was or as the sound run
    // wrote it, never cut.
    std::vector<const char*> rewrittenOnEveryStop = {};
    // Sound files of other data that the step refuses, written over the site's: the
    // refusal removes these results of the run before whole, so that no later step takes
    // them for the new data's, and its box says so.
    std::function<void(const fs::path& site)> refusedData = {};
    std::vector<const char*> goneOnRefusal = {};
    const char* refusalSays = nullptr;
    // Outputs the step writes only in the room they hold (the point file's slots) beside
    // outputs that need room of their own: no part of the room a full disk must lack.
    std::vector<const char*> writtenInPlace = {};
    bool readsBack(const std::string& name) const
    {
        return (readBack && name == readBack) ||
               std::find(alsoReadBack.begin(), alsoReadBack.end(), name) != alsoReadBack.end();
    }
};

// Runs a step as its window does: on a copy of the site (GenbaFolder names it meanwhile)
// that reaches the site only when the step went through.
inline bool ranOnCopy = false;

inline bool onStagedSite(const std::function<bool(const fs::path&)>& step)
{
    ranOnCopy = true;
    bool through = false;
    const bool committed = site::bas_GenbaKanri::RunOnStagedSite([&] {
        through = step(site::gs().GenbaFolder);
        return through;
    });
    return through && committed;
}

// A fault a step hands back for the common error box, raised as the fault it is.
inline void raise(const std::optional<text::RuntimeError>& fault)
{
    if (fault)
        throw *fault;
}

inline void PrintTo(const Step& s, std::ostream* os) { *os << s.program << " " << s.step; }

// Answers every box with its first button and keeps what it showed: every box, and apart
// the boxes that only tell something (no question the surveyor answers).
class AnsweringDialogs : public ui::testing::ScriptedDialogs {
public:
    ui::Answer message(QWidget*, const std::string& title, const std::string& text, ui::Icon, ui::Buttons buttons) override
    {
        if (instruction && text == instruction)
            return ui::Answer::OK;
        shown.push_back(title + " / " + text);
        if (buttons == ui::Buttons::OK)
            told.push_back(shown.back());
        const bool question = buttons == ui::Buttons::YesNo || buttons == ui::Buttons::YesNoCancel;
        if (question && declined && text.find(declined) != std::string::npos)
            return ui::Answer::No;
        return question ? ui::Answer::Yes : ui::Answer::OK;
    }
    std::vector<std::string> shown, told;
    // A question a row's run answers No (a choice of the surveyor's, not a stop): its
    // text holds this. Every run starts without one.
    const char* declined = nullptr;
    // The instruction a row's window shows before its file dialog: it tells nothing of
    // how the run ended, and is kept apart from the boxes of the run.
    const char* instruction = nullptr;
};

// The boxes of the current test, for a step whose window says only in a box that it
// went through.
inline AnsweringDialogs* answering = nullptr;

inline bool boxShownSince(size_t from, const std::string& text)
{
    for (size_t i = from; i < answering->shown.size(); ++i)
        if (answering->shown[i].find(text) != std::string::npos)
            return true;
    return false;
}

// A program started as the surveyor starts it: its frame shown, and the count of the boxes
// shown before it, which a driver judges its run by (boxShownSince, walked).
template <class Frame>
struct Started {
    size_t from = answering->shown.size();
    Frame frame;
    Started() { frame.showFrame(); }
};

// Whether a run started after box `from` went through: no abort, and no box since.
inline bool wentThrough(size_t from)
{
    return site::gs().AbortFlag == 0 && !boxShownSince(from, "");
}

// What the surveyor does in an open window, one act after the other: a click on one of its
// buttons or options, the file named for the dialog the next click opens, or a look at
// the boxes shown since the window opened, one of which stops him there. An act says
// false where the surveyor stops.
template <class W>
using Act = std::function<bool(W& window, size_t from)>;

// A click on the button or option `member` of the window.
template <class W, class B>
Act<W> click(B* W::*member)
{
    return [member](W& w, size_t) {
        (w.*member)->click();
        return true;
    };
}

// `text` typed over what the box `member` of the window holds, after a click into it.
template <class W, class B>
Act<W> typed(B* W::*member, const char* text)
{
    return [member, text](W& w, size_t) {
        ui::testing::keyboard::clickInto(w.*member);
        ui::testing::keyboard::retypeInto(w.*member, text);
        return true;
    };
}

// Enter, on whatever has the focus.
inline const auto enter = [](auto&, size_t) {
    ui::testing::keyboard::pressEnter();
    return true;
};

// The surveyor goes on only where the focus is on `member` (the end of an Enter chain).
template <class W, class B>
Act<W> focusOn(B* W::*member)
{
    return [member](W& w, size_t) { return ui::testing::keyboard::hasFocus(w.*member); };
}

// A box shown since the window opened stops the surveyor here.
inline const auto noBox = [](auto&, size_t from) { return !boxShownSince(from, ""); };

// The file the dialog of the next click is answered with, once the window has shown the
// instruction it shows before that dialog (which tells nothing of how the run ends).
inline auto savedAs(const char* instruction, const fs::path& file)
{
    return [instruction, file](auto&, size_t) {
        answering->instruction = instruction;
        answering->expectSaveFile(file.string());
        return true;
    };
}

// The file the open dialog of the next click is answered with, no instruction before it.
inline auto opened(const fs::path& file)
{
    return [file](auto&, size_t) {
        answering->expectOpenFile(file.string());
        return true;
    };
}

inline auto openedAs(const char* instruction, const fs::path& file)
{
    return [instruction, file](auto&, size_t) {
        answering->instruction = instruction;
        answering->expectOpenFile(file.string());
        return true;
    };
}

// The acts walked in the window `w`, opened after box `from`: a window that did not open,
// or a box as it opened, stops the surveyor at once. The run went through when its end is
// told in a box holding `finished`, or, with none (nullptr), when it ended without a box
// and without an abort.
template <class W>
bool walked(W* w, size_t from, std::initializer_list<std::type_identity_t<Act<W>>> acts, const char* finished)
{
    if (w == nullptr || boxShownSince(from, ""))
        return false;
    for (const Act<W>& act : acts)
        if (!act(*w, from))
            return false;
    return finished ? boxShownSince(from, finished) : wentThrough(from);
}

// The result-table menu of a program's step panel, opened by its 成果表 button (none:
// nullptr).
template <class Program>
control::forms::frmT_Seika* resultMenuOf(Program& program)
{
    if (program.panel() == nullptr)
        return nullptr;
    program.panel()->cmdSeika->click();
    return program.panel()->resultMenu();
}

// From the result-table menu `menu` (none: nullptr), the attribute data written as their
// window lists them and the comments of the result tables kept as shown: what a site holds
// before the result tables and the steps after them.
inline void keepAttributesAndComments(control::forms::frmT_Seika* menu)
{
    if (menu == nullptr) {
        ADD_FAILURE() << "no result-table menu: " << ::testing::PrintToString(answering->shown);
        return;
    }
    ui::testing::ScopedModals modals;
    modals.expect<control::forms::frmTrv_属性Data>([](control::forms::frmTrv_属性Data& w) { w.cmdWrite->click(); });
    menu->cmdZokuseiData->click();
    if (modals.pending() != 0)
        ADD_FAILURE() << "the attribute data window did not open";
    menu->cmdComment->click();
    if (menu->commentWindow() == nullptr) {
        ADD_FAILURE() << "no comment window";
        return;
    }
    menu->commentWindow()->cmdKaisi->click();
}

// How a window of the main program that opens on its own is opened: loaded (as its menu
// item loads it), or shown as a window of its own.
enum class Opened { byLoad, shown };

// The same in such a window, opened as `opened` says (a box as it opens, its input not
// read, stops the surveyor there).
template <class W>
bool walkedIn(Opened opened, std::initializer_list<Act<W>> acts, const char* finished)
{
    const size_t from = answering->shown.size();
    W w;
    if (opened == Opened::byLoad)
        w.load();
    else
        w.showModeless();
    return walked(&w, from, acts, finished);
}

struct KnownPoint {
    std::string name;
    double X = 0, Y = 0, H = 0;
};

inline void putLines(const fs::path& file, const std::vector<std::string>& lines) { text::atomicWriteLines(file, lines); }

inline void registerKnown(const std::vector<KnownPoint>& points)
{
    auto file = site::TrvFile::openCurrent();
    std::vector<site::TrvRecord> records;
    for (const auto& p : points) {
        site::TrvRecord r;
        r.Name = p.name;
        r.X = p.X;
        r.Y = p.Y;
        r.H = p.H;
        r.Code = 1;
        records.push_back(r);
    }
    site::registerPoints(file, 1, records);
}

// A rectangular channel 10 m wide rising 0.1 m in every 100 m, and its discharges.
inline void putChannel(const fs::path& site)
{
    std::vector<std::string> lines = {"一級河川　試験川"};
    for (int i = 0; i < 4; ++i) {
        const std::string bed = text::plainNumber(10 + 0.1 * i), top = text::plainNumber(30 + 0.1 * i);
        lines.push_back("No." + std::to_string(i) + "," + std::to_string(100 * i) + ",0,0,0,");
        for (const std::string& row : {"63,0.000," + top, " ,0.000," + top, " ,0.000," + bed, " ,10," + bed,
                                       " ,10," + top, "63,10," + top})
            lines.push_back(row);
        lines.push_back("99,          ,");
    }
    lines.push_back(",,,,,,,,,*** DATA END ***");
    putLines(site / river::kSectionResultFile, lines);
    hydraulics::VarflowcalcQFile::Writer w(site, "試験作業");
    for (int i = 0; i < 4; ++i)
        w.row("No." + std::to_string(i), 100.0 * i, 20, 0.03);
    w.end();
}

// An open traverse from (100, 200) with its backsight by direction, as the entry window
// writes it.
inline void putOpenTraverse(const fs::path& site)
{
    namespace fd = control::freewalk_data;
    std::vector<std::string> lines = fd::HeaderLines("作業", 0);
    int number = 1;
    const fd::KnownPoints known{true, "B0", "270.0000", "", "K1", "100", "200"};
    for (auto& l : fd::RouteBlock(1, known, {{"K1", "135.0000", "10"}, {"P1", "90.0000", "10"}, {"P2", "", ""}}, number))
        lines.push_back(l);
    lines.push_back(fd::EndLine(number));
    putLines(site / freewalk::bas_FreewalkKeisan::DataFileName, lines);
}

// A known-point check from S to P and Q, the points registered.
inline void putKnownPointCheck(const fs::path& site)
{
    registerKnown({{"S", 0, 0, 35}, {"P", 522.9077, 0, 57}, {"Q", 0, 300, 40}});
    auto lines = control::observationHeader(control::ObservationBanner::KnownPointCheck, "点検試験");
    lines.push_back(control::observationRow(1, "S", "1.450", "P", "0.0000", "2.3015", "1.600", "523.456"));
    lines.push_back(control::observationRow(2, "", "", "Q", "90.0010", "0.0000", "1.450", "300.0335"));
    lines.push_back(control::observationClosingRow(3));
    putLines(site / control::kKnownPointCheckDataFile, lines);
}

// Two square parcels on registered corners.
inline void putParcels(const fs::path& site)
{
    registerKnown({{"P1", 0, 0, 0}, {"P2", 0, 10, 0}, {"P3", 10, 10, 0}, {"P4", 10, 0, 0}, {"P5", 20, 0, 0},
                   {"P6", 20, 10, 0}});
    const std::string sp(9, ' ');
    putLines(site / "Parcelmaker.dat",
             {sp + "※※  画地データ作成  ※※       [ Parcelmaker.dat ]", "作業名 ： 試験", "D00,    1,一番           ,1,宅地",
              "B01,    1,P1             ,", "B01,    2,P2             ,", "B01,    3,P3             ,",
              "B01,    4,P4             ,", "D99,", "D00,    2,二番           ,1,宅地", "B01,    4,P4             ,",
              "B01,    3,P3             ,", "B01,    6,P6             ,", "B01,    5,P5             ,", "D99,"});
}

// Three points near a line, chosen for the regression line.
inline void putLinePoints(const fs::path& site)
{
    registerKnown({{"P1", 0, 5, 0}, {"P2", 10, 25.1, 0}, {"P3", -120, -235, 0}});
    control::writeLinefitterData(site, "回帰", {{1, "P1"}, {2, "P2"}, {3, "P3"}});
}

// Two stations of cut areas, as the earthwork entry window appends them.
inline void putEarthwork(const fs::path& site)
{
    namespace lines = earthvolume::lines;
    std::vector<std::string> out{lines::banner(), lines::workName("試験工事")};
    for (const auto& [name, td, cut] : {std::tuple{"NO.0", "0", "10"}, std::tuple{"NO.1", "20", "14"}}) {
        if (out.size() > 2)
            out.push_back(lines::stationEnd());
        out.push_back(lines::separator());
        out.push_back(lines::station(name, td, "0.00", "0.00", "0.00"));
        out.push_back(lines::blockHead(earthvolume::EntryKind::Area, "C  機械掘削"));
        out.push_back(lines::numbersLine(cut, "0"));
    }
    for (const std::string& l : lines::dataEnd())
        out.push_back(l);
    putLines(site / earthvolume::kDataFile, out);
}

// A radial observation from A with its backsight B and two new points.
inline void putRadialObservations(const fs::path& site)
{
    registerKnown({{"A", 0, 0, 10}, {"B", 100, 0, 12.6}});
    auto lines = fieldbook::radialobsTitleLines("順序試験", "標　高　点");
    int n = 1;
    lines.push_back(fieldbook::radialobsStationLine(n++, "A", 1.5, 2));
    lines.push_back(fieldbook::radialobsColumnLine(n++));
    lines.push_back(fieldbook::radialobsSightLine(n++, "B", "0.0000", "0.0000", "1.500", "100.000", ""));
    lines.push_back(fieldbook::radialobsSightLine(n++, "P", "90.0000", "0.0000", "1.500", "50.000", ""));
    lines.push_back(fieldbook::radialobsSightLine(n++, "Q", "45.0000", "0.0000", "1.500", "500.000", ""));
    lines.push_back(fieldbook::radialobsEndLine(n++));
    putLines(site / fieldbook::kRadialobsDataFile, lines);
}

// A straight centreline of 100 m from its start to its end point, with the stake rows'
// end as the stake window writes it.
inline void putCentreline(const fs::path& site)
{
    std::vector<std::string> lines = route::axialineDataBlock(
        "試験路線", "0", "1", {{"0.000000", "0.000000", "0,起点", "", "", ""}, {"100.000000", "0.000000", "7,終点", "", "", ""}});
    int n = 0;
    while (!lines.empty()) {
        const std::string last = lines.back();
        lines.pop_back();
        if (route::stakeHeaderTitle(last) == "L2") {
            n = static_cast<int>(text::Val(last.substr(0, 5))) + 1;
            lines.push_back(last);
            break;
        }
    }
    lines.push_back(text::padLeft(std::to_string(n++), 5) + ",          ,          ,  -9999.0000,          ,          ,");
    lines.push_back(text::padLeft(std::to_string(n++), 5) + ",,,** DATA END **,");
    putLines(site / route::kAxialineDataFile, lines);
    route::AxialineRunSettings s;
    s.stationPitch = 20;
    s.calcPitch = 20;
    route::writeAxialineSettings(site, s);
}

// The centreline computed, its longitudinal results and one cross-section.
inline void putStakes(const fs::path& site)
{
    putCentreline(site);
    route::bas_AxialineKeisan::ComputeCentreline({}, {});
    putLines(site / route::kRoadprofileKekkaFile,
             {"試験路線", route::kekkaSavRow("NO.0", 0, route::presentValue(9.7), route::presentValue(9.7)),
              route::kekkaSavRow("NO.1", 25, route::presentValue(12.2), route::presentValue(12.2))});
    putLines(site / route::kRoadsectionKekkaFile,
             {"試験路線", route::roadsectionStationLine("NO.1", 0, 0, 0), route::roadsectionPointLine(-5, 10.5, 0, ""),
              route::roadsectionPointLine(0, 11.0, 0, ""), route::roadsectionPointLine(5, 12.5, 0, ""),
              route::kRoadsectionStationEnd, route::kRoadsectionEndLine});
}

// The levelling network of known A 10 m and B 12 m, junction J assumed 11 m; A -> J
// rises 1.0100 m and J -> B 0.9800 m, each over 1 km.
inline void putLevelNetwork(const fs::path& site)
{
    std::vector<std::string> l = control::levelBannerLines("順序試験");
    l.push_back(control::levelPointLine(2, "A", "10.0000", ""));
    l.push_back(control::levelPointLine(3, "B", "12.0000", ""));
    l.push_back(control::levelJunctionHeader(4));
    l.push_back(control::levelPointLine(5, "J", "11.0000", ""));
    l.push_back(control::levelObservationHeader(6));
    l.push_back(control::levelReferenceDateLine(7, ""));
    l.push_back(control::levelRouteLine(8, "R1"));
    l.push_back(control::levelColumnTitleLine(9));
    l.push_back(control::levelSectionLine(10, {"", "A", "1.000", "1.0100", "1.0100", "", "", "", "", "観測A"}));
    l.push_back(control::levelEndPointLine(11, "J"));
    l.push_back(control::levelRouteLine(12, "R2"));
    l.push_back(control::levelColumnTitleLine(13));
    l.push_back(control::levelSectionLine(14, {"", "J", "1.000", "0.9800", "0.9800", "", "", "", "", "観測A"}));
    l.push_back(control::levelEndPointLine(15, "B"));
    l.push_back(control::levelEndLine(16));
    putLines(site / control::kLevelDataFile, l);
}

// Three known points west of the junction J, with straight routes of 100 m legs heading
// east and closing on J's assumed direction with +10, -5 and +20 seconds.
inline void putSimpleNetwork(const fs::path& site)
{
    const auto eastward = [](int number, const std::string& prefix, const std::string& start, const std::string& back,
                             int legs, double endAngle) {
        control::NetworkRoute r{number, back, {}, "S"};
        r.stations.push_back({start, 1.5, 180, 0, 100, 1.5, 0});
        for (int i = 1; i < legs; ++i)
            r.stations.push_back({prefix + std::to_string(i), 1.5, 180, 0, 100, 1.5, 0});
        r.stations.push_back({"J", 0, endAngle, 0, 0, 0, 0});
        return r;
    };
    control::SimpleNetworkData d;
    d.workNameLine = control::simpleWorkNameLine("簡易網");
    d.areaNo = 0;
    d.knownPoints = {{"K1", "B1", 270, 0, -400, 0}, {"K2", "B2", 270, 0, -300, 0}, {"K3", "B3", 270, 0, -500, 0}};
    d.junctions = {{"J", "S", 90, 0, 0, 0}};
    d.routes = {eastward(1, "P1", "K1", "B1", 4, 180.0010), eastward(2, "P2", "K2", "B2", 3, 179.5955),
                eastward(3, "P3", "K3", "B3", 5, 180.0020)};
    control::writeNetworkLines(site, control::networkDataLines(d));
}

// A rigorous network of known K1 and K2 and the new point P1 with its distances, angles
// and height differences, as the data editor writes it, on a site of a local system (no
// geoid model to load), with the grade and the administrator a run asks for.
inline void putRigorousNetwork(const fs::path& site)
{
    auto info = site::readGenbaInfo(site);
    info.AreaNo = 0;
    site::writeGenbaInfo(site, info);
    site::bas_GenbaKanri::ReadCurrentSite();
    site::writeGeoidPathFile({"/g/1.asc", "/g/2.asc", "/g/3.asc", "2011"});
    putLines(fs::path(site::gs().ProgramFolder) / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
    const auto data = testing_support::smallRigorousNetworkFile();
    putLines(site / control::bas_T_GenmituData::kDataFile, data);
    putLines(site / "T_Toukyu.sav", {"1,3"});
}

// The connecting traverse K0 - A - P1 - P2 - P3 - B - K1 of the generator as the surveyor
// brings it to the calculation: the observation file of the entry grid, the known-point
// data file and the mean scale factor and geoid height of the known-point steps, the
// height route A to B and the traverse route as the route editor writes them, and the
// geoid model paths the program starts with.
inline void putTraverse(const fs::path& site)
{
    Synthetic s;
    northClosingTraverse(s);
    const std::vector<std::string> names{"K0", "A", "P1", "P2", "P3", "B", "K1"};
    s.observeRoute(names);
    putLines(site / control::kObservationDataFile, s.observationFileLines("順序試験"));
    putLines(site / control::kKnownPointDataFile, s.knownPointFileLines("順序試験", 9));
    control::writeMeanScaleFactor(site, 0.9999);
    putLines(site / control::kMeanGeoidFile, {" 40.000,1"});
    const auto routeFile = [&](int mode, int kind, const std::vector<std::string>& stations) {
        std::vector<std::string> lines = {polywalk::routeBanner(mode), "作業名 ： 順序試験"};
        int n = 1;
        for (auto& row : polywalk::routeRows(n, 1, kind, stations))
            lines.push_back(row);
        lines.push_back(polywalk::routeFileEndRow(n));
        return lines;
    };
    putLines(site / polywalk::kHeightRouteFile, routeFile(polywalk::kHeightRouteMode, 1, {"A", "P1", "P2", "P3", "B"}));
    putLines(site / polywalk::kTraverseRouteFile, routeFile(polywalk::kTraverseRouteMode, 1, names));
    site::writeGeoidPathFile({"/g/1.asc", "/g/2.asc", "/g/3.asc", "2011"});
}

// The traverse program started as the surveyor starts it, its calculation panel opened
// from the step panel.
struct PolywalkAtCalculation {
    PolywalkAtCalculation()
    {
        frame.showFrame();
        if (frame.panel() == nullptr)
            return;
        frame.panel()->cmdKeisan->click();
        panel = frame.panel()->calculationPanel();
    }
    template <class Form>
    Form* child(const char* name) const
    {
        for (ui::Form* f : frame.childForms())
            if (f->objectName() == name && f->isLoaded())
                return dynamic_cast<Form*>(f);
        return nullptr;
    }
    polywalk::MDI_Polywalk frame;
    polywalk::frmI_HoseiKeisan* panel = nullptr;
};

// The steps of the panel from the top down to `last` (1 the tidying, 2 the approximate
// heights, 3 the distance reduction, 4 the traverse calculation): whether the last one
// went through. Every step runs on a copy of the site.
inline bool polywalkSteps(int first, int last)
{
    ranOnCopy = true;
    PolywalkAtCalculation program;
    if (program.panel == nullptr)
        return false;
    bool through = true;
    for (int step = first; step <= last && through; ++step) {
        const size_t from = answering->shown.size();
        site::gs().AbortFlag = 0;
        switch (step) {
        case 1:
            program.panel->cmdKoudo->click();
            through = boxShownSince(from, "観測ﾃﾞｰﾀﾌｧｲﾙの整理が正常終了しました。");
            break;
        case 2: {
            program.panel->cmdKoutei->click();
            auto* heights = program.child<polywalk::frmI_Koutei>("frmI_Koutei");
            if (heights == nullptr)
                return false;
            heights->cmdKeisan->click();
            through = wentThrough(from);
            break;
        }
        case 3:
            program.panel->cmdKyori->click();
            through = boxShownSince(from, "**  計算 終了  **");
            break;
        case 4: {
            program.panel->cmdHeikin->click();
            auto* traverse = program.child<polywalk::frmI_Traverse>("frmI_Traverse");
            if (traverse == nullptr)
                return false;
            traverse->cmdKeisan->click();
            polywalk::frmPolywalkKeisan* settings = traverse->settingsWindow();
            if (settings == nullptr)
                return false;
            settings->cmdStart->click();
            through = wentThrough(from);
            break;
        }
        }
    }
    return through;
}

// A site of the traverse with the steps before `step` run.
inline std::function<void(const fs::path&)> traverseBefore(int step)
{
    return [step](const fs::path& site) {
        putTraverse(site);
        if (step > 1 && !polywalkSteps(1, step - 1))
            ADD_FAILURE() << "the steps before step " << step << " of the traverse stopped: "
                          << ::testing::PrintToString(answering->shown);
    };
}

// The same traverse brought to the control-point total system: its observation file, the
// known-point data file and the two mean values, the height-check route A to B and the
// horizontal-check route K0 to K1, of grade 3, as the entry windows write them. With
// `eccentric`, P2 is observed from the eccentric station C1 too, and a second height-check
// route A to B runs over C1.
// The block of the eccentric data that the eccentric station calls for, if any.
inline std::optional<control::EccentricBlock> putControlSurvey(const fs::path& site, bool eccentric = false)
{
    Synthetic s;
    northClosingTraverse(s);
    s.observeRoute({"K0", "A", "P1", "P2", "P3", "B", "K1"});
    std::optional<control::EccentricBlock> block;
    if (eccentric)
        block = eccentricAtP2(s);
    putLines(site / control::kObservationDataFile, s.observationFileLines("順序試験"));
    putLines(site / control::kKnownPointDataFile, s.knownPointFileLines("順序試験", 9));
    control::writeMeanScaleFactor(site, 0.9999);
    putLines(site / control::kMeanGeoidFile, {" 40.000,1"});
    auto routes = control::routeFileHeader(control::RouteFileKind::Height, "順序試験", 3);
    int n = 1;
    for (auto& row : control::routeRows(n, 1, "1, 結合路線", {"A", "P1", "P2", "P3", "B"}))
        routes.push_back(row);
    if (eccentric)
        for (auto& row : control::routeRows(n, 2, "1, 結合路線", {"A", "P1", "C1", "P3", "B"}))
            routes.push_back(row);
    routes.push_back(control::routeFileEndLine(n));
    putLines(site / control::kHeightRouteFile, routes);
    auto horizontal = control::routeFileHeader(control::RouteFileKind::Horizontal, "順序試験", 3);
    n = 1;
    for (auto& row : control::routeRows(n, 1, "1, 結合路線", {"K0", "A", "P1", "P2", "P3", "B", "K1"}))
        horizontal.push_back(row);
    horizontal.push_back(control::routeFileEndLine(n));
    putLines(site / control::kHorizontalRouteFile, horizontal);
    return block;
}

// The steps of the calculation menu from `first` to `last` (1 the vertical-angle
// correction, 2 the height check, 3 the distance reduction, 4 the horizontal position
// check), the menu opened from the
// workflow panel of the program as the surveyor opens it: whether the last one went
// through.
inline bool cpsuiteSteps(int first, int last)
{
    cpsuite::MDICpsuite frame;
    frame.showFrame();
    if (frame.panel() == nullptr)
        return false;
    frame.panel()->cmdKeisan->click();
    auto* menu = dynamic_cast<cpsuite::frmT_KakusyuKeisan*>(frame.panel()->stepWindow());
    if (menu == nullptr)
        return false;
    bool through = true;
    for (int step = first; step <= last && through; ++step) {
        const size_t from = answering->shown.size();
        site::gs().AbortFlag = 0;
        switch (step) {
        case 1:
            ranOnCopy = true;
            menu->cmdKoudo->click();
            through = wentThrough(from);
            break;
        case 2:
            menu->cmdKotei->click();
            // The menu writes the new-point list as it opens: a box there stops the surveyor.
            if (menu->heightCheckMenu() == nullptr || boxShownSince(from, ""))
                return false;
            menu->heightCheckMenu()->cmdKeisan->click();
            through = wentThrough(from);
            break;
        case 3:
            ranOnCopy = true;
            menu->cmdKyori->click();
            through = boxShownSince(from, "**  計算 終了  **");
            break;
        case 4:
            menu->cmdZahyou->click();
            if (menu->horizontalCheckMenu() == nullptr)
                return false;
            menu->horizontalCheckMenu()->cmdKeisan->click();
            through = wentThrough(from);
            break;
        }
    }
    return through;
}

// The menu of the adjustment's rigorous or simple kind, as the surveyor opens it from the
// adjustment step of the program's workflow panel (none: nullptr).
inline cpsuite::frmT_HeikinKeisan* adjustmentMenu(cpsuite::MDICpsuite& frame, bool rigorous)
{
    frame.showFrame();
    if (frame.panel() == nullptr)
        return nullptr;
    frame.panel()->cmdHeikin->click();
    auto* chooser = dynamic_cast<cpsuite::frmT_Heikin*>(frame.panel()->stepWindow());
    if (chooser == nullptr)
        return nullptr;
    (rigorous ? chooser->cmdGenmitu : chooser->cmdKani)->click();
    return chooser->subMenu();
}

// The rigorous adjustment's data creation as the surveyor reaches it: the adjustment
// step of the workflow panel, the rigorous kind, its data button and the creation at the
// grade of the checks, picked from its list; its end is told in its box.
inline bool rigorousDataCreation()
{
    cpsuite::MDICpsuite frame;
    cpsuite::frmT_HeikinKeisan* menu = adjustmentMenu(frame, true);
    if (menu == nullptr)
        return false;
    menu->cmdData->click();
    cpsuite::frmT_GenmituData* form = menu->rigorousDataForm();
    if (form == nullptr)
        return false;
    form->Combo1->setCurrentIndex(form->Combo1->findText(ui::qs("３級基準点測量")));
    emit form->Combo1->activated(form->Combo1->currentIndex());
    const size_t from = answering->shown.size();
    form->cmdSakusei->click();
    return boxShownSince(from, "厳密網平均データ作成 終了");
}

// The simple adjustment's data build as the surveyor reaches it: the adjustment step of
// the workflow panel, the simple kind, its data menu and the build from the entry data;
// its end is told in its box.
inline bool simpleDataBuild()
{
    cpsuite::MDICpsuite frame;
    cpsuite::frmT_HeikinKeisan* menu = adjustmentMenu(frame, false);
    if (menu == nullptr)
        return false;
    menu->cmdData->click();
    cpsuite::frmT_DataKekka* data = menu->simpleDataMenu();
    return walked(data, answering->shown.size(), {click(&cpsuite::frmT_DataKekka::cmdKibo)}, "**  作成 終了  **");
}

// The entry data of the simple adjustment over the traverse: the known points A and B with
// their reference points, and the route from K0 to K1 through the `route` points.
inline void putSimpleEntry(const fs::path& site, const std::vector<std::string>& route)
{
    control::SimpleEntryData d;
    d.workNameLine = control::simpleWorkNameLine("順序試験");
    d.knownPoints = {{"A", "K0"}, {"B", "K1"}};
    d.routes = {{1, route}};
    control::writeEntryData(site, d);
}

// A site of the control survey with the steps before `step` run.
inline std::function<void(const fs::path&)> controlSurveyBefore(int step)
{
    return [step](const fs::path& site) {
        putControlSurvey(site);
        if (step > 1 && !cpsuiteSteps(1, step - 1))
            ADD_FAILURE() << "the steps before step " << step << " of the control survey stopped: "
                          << ::testing::PrintToString(answering->shown);
    };
}

// The river sections of the sample with their marker table in the order of the sections.
inline void putRiverSample(const fs::path& site)
{
    writeSectionFile(site, river::kSectionResultFile, sampleRiverStations());
    writeMarkers(site, {{"NO.1", "11.2"}, {"NO.2", "9.0"}});
}

// The sample with the station records that the sections and the marker table fill, and
// no river structure.
inline void putRiverResults(const fs::path& site)
{
    putRiverSample(site);
    putLines(site / river::kRiverStructureFile, river::riverStructureBanner("河川の作業", "一級河川 多摩川"));
    if (const auto stop = river::bas_K_DataSeiri::K_DataSeiri(site))
        ADD_FAILURE() << "the station records were not made: " << stop->text;
}

// A cross-section field book of the APA standard format: one station, its instrument
// point and three shots.
inline const std::string kApaModel = "標準ﾌｫｰﾏｯﾄ(APA)";

// The levelling program, started once for a row: its mean-result tables take the date
// of the adjustment of the same session. Let go when the test ends.
inline std::unique_ptr<heightnet::MDIHeightnet> heightnetSession;

// The levelling network of putLevelNetwork taken along the program's step panel in one
// session: the data check, then the adjustment of grade 3 at the date its window
// proposes, its questions answered Yes; the administrator it prints and the era of the
// tables' dates set as the main program's settings set them.
inline void putLevelNetworkAdjusted(const fs::path& site)
{
    putLevelNetwork(site);
    putLines(fs::path(site::gs().ProgramFolder) / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
    site::writeEraFile({"令和", 2018});
    heightnetSession = std::make_unique<heightnet::MDIHeightnet>();
    heightnetSession->showFrame();
    heightnet::frmHeightnet* panel = heightnetSession->panel();
    if (panel == nullptr) {
        ADD_FAILURE() << "no step panel of the levelling program";
        return;
    }
    panel->cmdDataCheck->click();
    panel->cmdKeisan->click();
    auto* adjustment = heightnetSession->findChild<heightnet::frmLevelKeisan*>();
    if (adjustment == nullptr || !adjustment->isLoaded()) {
        ADD_FAILURE() << "no adjustment window: " << ::testing::PrintToString(answering->shown);
        return;
    }
    adjustment->Option3->click();
    const size_t told = answering->told.size();
    adjustment->cmdStart->click();
    if (site::gs().AbortFlag != 0 || answering->told.size() != told)
        ADD_FAILURE() << "the adjustment stopped: " << ::testing::PrintToString(answering->shown);
}

// The mean-result tables of the session's step panel; the question to replace the tables
// before is answered to go on, and the end is told in a box.
inline bool levelMeanResultTables()
{
    heightnet::frmHeightnet* panel = heightnetSession ? heightnetSession->panel() : nullptr;
    if (panel == nullptr)
        return false;
    const size_t from = answering->shown.size();
    panel->cmdSeika->click();
    auto* tables = heightnetSession->findChild<heightnet::frmLevelHeikinSeika*>();
    if (tables == nullptr || !tables->isLoaded() || boxShownSince(from, ""))
        return false;
    tables->cmdHeikinSeika->click();
    return boxShownSince(from, "**  作成 終了  **");
}

// The registration window `open` shows, its start number as proposed, then ＯＫ:
// whether it told the points written. A box as it opens (its results cannot be read)
// stops the surveyor there.
inline bool registerRoutePoints(const std::function<control::forms::RegistrationForm*()>& open)
{
    const size_t from = answering->shown.size();
    control::forms::RegistrationForm* registration = open();
    if (registration == nullptr || !registration->isLoaded() || boxShownSince(from, ""))
        return false;
    registration->cmdOK->click();
    return boxShownSince(from, "番まで書き込まれました。");
}

// The traverse through its calculation panel, and the geoid model of a plane system that
// its result tables load, set as the main program's settings set it.
inline void usePlaneGeoidModel()
{
    const std::string model = site::gs().ProgramFolder + "geoid.asc";
    writeUniformGeoidModel(model, 40.0);
    site::writeGeoidPathFile({model, model, model, "2011"});
}

// The similarity transformation's program, started once for a row: its batch takes the
// coefficients of the fit of the same session, as the surveyor fits once and then
// converts. Let go when the test ends.
inline std::unique_ptr<simxform::MDISimxformHenkan> simxformSession;

// The sample pairs of the transformation's window fitted, and a SIMA file of two points
// on the site to convert.
inline void putSimxformFit(const fs::path& site)
{
    putBytes(site / "genba.sim",
             text::toCp932("G00,01,変換試験,\r\nZ00,座標データ,\r\nA00,\r\n"
                           "A01,    1,W8             ,    1751.750,    3016.004,     12.345,\r\n"
                           "A01,    2,W9             ,    1841.468,    3308.378,      5.000,\r\nA99,\r\n"));
    simxformSession = std::make_unique<simxform::MDISimxformHenkan>();
    simxformSession->showFrame();
    simxform::frmSimxformHenkan* main = simxformSession->mainWindow();
    if (main == nullptr) {
        ADD_FAILURE() << "no window of the similarity transformation";
        return;
    }
    const size_t from = answering->shown.size();
    main->cmdKeisuKeisan->click();
    if (boxShownSince(from, ""))
        ADD_FAILURE() << "the fit stopped: " << ::testing::PrintToString(answering->shown);
}

// The rigorous network adjusted from the program's step panel: whether it went through.
inline bool rigorousAdjustment()
{
    rigornet::MDIRigornet frame;
    frame.showFrame();
    if (frame.panel() == nullptr)
        return false;
    frame.panel()->cmdKeisan->click();
    auto* adjustment = frame.panel()->adjustmentWindow();
    if (adjustment == nullptr)
        return false;
    const size_t told = answering->told.size();
    adjustment->cmdStart->click();
    return site::gs().AbortFlag == 0 && answering->told.size() == told;
}

// The traverse's books list clicked at `row` (1 the first), as the surveyor clicks it: the
// list, which marks the books read-only as it opens them.
inline polywalk::frmI_KekkaLis* clickTraverseBook(polywalk::MDI_Polywalk& frame, int row)
{
    frame.showFrame();
    if (frame.panel() == nullptr)
        return nullptr;
    frame.panel()->cmdKekka->click();
    polywalk::frmI_KekkaLis* books = nullptr;
    for (ui::Form* f : frame.childForms())
        if (auto* w = dynamic_cast<polywalk::frmI_KekkaLis*>(f); w && f->isLoaded())
            books = w;
    if (books == nullptr || books->List1->count() < row)
        return nullptr;
    QListWidgetItem* item = books->List1->item(row - 1);
    books->List1->setCurrentItem(item);
    emit books->List1->itemClicked(item);
    return books;
}

// The simple adjustment of grade 3 from the workflow panel, as simpleAdjustment runs it,
// but stopped where a box shows as its run window opens (its data cannot be read). Its
// questions to go on are answered Yes; a stop is told in a box.
inline bool simpleRun()
{
    cpsuite::MDICpsuite frame;
    const size_t from = answering->shown.size();
    cpsuite::frmT_HeikinKeisan* menu = adjustmentMenu(frame, false);
    if (menu == nullptr || boxShownSince(from, ""))
        return false;
    menu->cmdkeisan->click();
    control::forms::frmKaniKeisan* run = menu->simpleRunForm();
    if (run == nullptr || boxShownSince(from, ""))
        return false;
    run->Option4->click();
    const size_t told = answering->told.size();
    run->cmdStart->click();
    return site::gs().AbortFlag == 0 && answering->told.size() == told;
}

// The result-table menu of the control-point total system's workflow panel (none: nullptr).
inline control::forms::frmT_Seika* cpsuiteResultMenu(cpsuite::MDICpsuite& frame)
{
    // The program started as its main starts it, with the result-table menu among its
    // steps.
    frame.setSteps(cpsuite::makeCpsuiteSteps(&frame));
    frame.showFrame();
    if (frame.panel() == nullptr)
        return nullptr;
    frame.panel()->cmdSeika->click();
    auto* menu = frame.findChild<control::forms::frmT_Seika*>();
    return menu != nullptr && menu->isLoaded() ? menu : nullptr;
}

// The control survey through its calculation menu, its simple adjustment's data built
// from the entry data, with the administrator the adjustment prints and the era of the
// tables' dates.
inline void putSimpleAdjustmentData(const fs::path& site)
{
    controlSurveyBefore(5)(site);
    putSimpleEntry(site, {"K0", "A", "P1", "P2", "P3", "B", "K1"});
    putLines(fs::path(site::gs().ProgramFolder) / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
    site::writeEraFile({"令和", 2018});
    if (!simpleDataBuild())
        ADD_FAILURE() << "the data build stopped: " << ::testing::PrintToString(answering->shown);
}

// The same survey adjusted, then its attribute data written as listed and the comments of
// the result tables kept as shown, from the result-table menu of the workflow panel, with
// the geoid model the tables load.
inline void putSimpleAdjustedSurvey(const fs::path& site)
{
    putSimpleAdjustmentData(site);
    usePlaneGeoidModel();
    if (!simpleRun()) {
        ADD_FAILURE() << "the adjustment stopped: " << ::testing::PrintToString(answering->shown);
        return;
    }
    cpsuite::MDICpsuite frame;
    control::forms::frmT_Seika* menu = cpsuiteResultMenu(frame);
    keepAttributesAndComments(menu);
}

// Three registered points, for the point file's exports.
inline void putRegisteredPoints(const fs::path&)
{
    registerKnown({{"T1", 1000, 2000, 12.345}, {"T2", 1100, 2050, 0}, {"T3", 1050, 2100, 8.5}});
}

// The result numeric data from a result-table menu: the geoid heights and the known
// points taken, the business name typed and Enter pressed to the creation button; the end
// is told in its box.
inline bool numericDataFrom(control::forms::frmT_Seika& menu)
{
    using W = control::forms::frmTrv_成果数値;
    const size_t from = answering->shown.size();
    menu.cmdSeikaSuuti->click();
    return walked(menu.numericWindow(), from,
                  {click(&W::Option1), click(&W::Check1), typed(&W::txtTitol, "令和６年度　基準点測量"), enter,
                   focusOn(&W::cmdSakusei), click(&W::cmdSakusei)},
                  "**  作成 終了  **");
}

// The main program's four-step window of the member `window` (its name), its calculation
// started as the surveyor starts it; the end is told in its box.
inline bool fourStepCalculation(const char* window, const char* finished)
{
    namespace geodesy = zorvatrine::geodesy;
    const auto& members = geodesy::fourStepMembers();
    const auto member = std::find_if(members.begin(), members.end(),
                                     [&](const geodesy::FourStepMember& m) { return std::string(m.window) == window; });
    if (member == members.end())
        return false;
    geodesy::frmFourStep w(*member, nullptr);
    w.showModeless();
    const size_t from = answering->shown.size();
    w.cmdKeisan->click();
    return boxShownSince(from, finished);
}

// The rigorous network's result tables from the program's result-table menu, without the
// S・T calculation; the end is told in its box.
inline bool rigorousResultTables()
{
    rigornet::MDIRigornet frame;
    frame.showFrame();
    control::forms::frmT_Seika* menu = resultMenuOf(frame);
    if (menu == nullptr)
        return false;
    answering->declined = "Ｓ・Ｔ計算付き";
    const size_t from = answering->shown.size();
    menu->cmdSeika->click();
    return boxShownSince(from, "**  成果表作成 終了  **");
}

// The control survey through its calculation menu and its rigorous adjustment's data
// made, with the administrator the adjustment prints and the geoid model it loads.
inline void putRigorousAdjustmentData(const fs::path& site)
{
    controlSurveyBefore(5)(site);
    putLines(fs::path(site::gs().ProgramFolder) / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
    usePlaneGeoidModel();
    if (!rigorousDataCreation())
        ADD_FAILURE() << "the data creation stopped: " << ::testing::PrintToString(answering->shown);
}

// The rigorous adjustment from the workflow panel: the adjustment step, the rigorous kind,
// its run window and its start, its questions to go on answered Yes; a stop is told in a
// box, and a box as the run window opens (its data cannot be read) stops the surveyor.
inline bool rigorousRun()
{
    cpsuite::MDICpsuite frame;
    const size_t from = answering->shown.size();
    cpsuite::frmT_HeikinKeisan* menu = adjustmentMenu(frame, true);
    if (menu == nullptr || boxShownSince(from, ""))
        return false;
    menu->cmdkeisan->click();
    control::forms::frmGenmituKeisan* run = menu->rigorousRunForm();
    if (run == nullptr || boxShownSince(from, ""))
        return false;
    const size_t told = answering->told.size();
    run->cmdStart->click();
    return site::gs().AbortFlag == 0 && answering->told.size() == told;
}

// A list item clicked as the surveyor clicks it.
inline void clickItem(QListWidget* list, const std::string& text)
{
    const auto found = list->findItems(ui::qs(text), Qt::MatchExactly);
    if (found.isEmpty()) {
        ADD_FAILURE() << "no item " << text;
        return;
    }
    list->scrollToItem(found.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
}

// An attribute data window W that `open` shows modally, the question to drop the attribute
// data before answered to go on, then 書き込み as the window lists the points. A window
// that closes after its box as it opens (the points cannot be read) stops the surveyor
// there, and a write that stops leaves the window to its キャンセル. Whether the window
// closed after its write with no box.
template <class W>
bool writeAttributeWindow(const std::function<void()>& open)
{
    const size_t told = answering->told.size();
    bool written = false;
    const auto previous = ui::Form::setModalHandler([&](ui::Form& form) {
        auto* w = dynamic_cast<W*>(&form);
        if (w == nullptr) {
            ADD_FAILURE() << "unexpected modal window " << form.caption();
            form.unload();
            return;
        }
        w->cmdWrite->click();
        written = !w->isLoaded() && answering->told.size() == told;
        if (w->isLoaded())
            w->cmdEnd->click();
    });
    open();
    ui::Form::setModalHandler(previous);
    return written;
}

// The geoid model paths of the settings, which the traverse program reads as it starts.
inline void putGeoidPaths() { site::writeGeoidPathFile({"/g/1.asc", "/g/2.asc", "/g/3.asc", "2011"}); }

// A known-point calculation of the traverse program's known-point menu: S・T (1), the
// mean scale factor (2) or the mean geoid height of the heights typed with the points (3)
// opened from the calculation menu, the points picked from "全既知点" in order with the
// mouse, then 計算開始. Its end is told in the window's list, with no box; a box as a
// window opens (the entry file cannot be read) stops the surveyor there.
inline bool knownPointCalculation(int which, const std::vector<std::string>& picks)
{
    const size_t from = answering->shown.size();
    polywalk::MDI_Polywalk frame;
    frame.showFrame();
    if (frame.panel() == nullptr)
        return false;
    frame.panel()->cmdKititen->click();
    control::forms::frmT_Kititen* menu = frame.panel()->knownPointMenu();
    if (menu == nullptr)
        return false;
    menu->cmdKitiMi->click();
    control::forms::frmT_KititenKeisan* calculations = menu->calculationMenu();
    if (calculations == nullptr || boxShownSince(from, ""))
        return false;
    QPushButton* const buttons[] = {calculations->cmdKititenST, calculations->cmdKititenM, calculations->cmdKititenGeoid};
    buttons[which - 1]->click();
    control::forms::KnownPointPickWindow* const windows[] = {calculations->stWindow(), calculations->scaleWindow(),
                                                              calculations->geoidWindow()};
    control::forms::KnownPointPickWindow* window = windows[which - 1];
    if (window == nullptr || !window->isLoaded() || boxShownSince(from, ""))
        return false;
    for (const std::string& name : picks) {
        const auto found = window->List2->findItems(ui::qs(name), Qt::MatchStartsWith);
        if (found.isEmpty())
            return false;
        QTest::mouseClick(window->List2->viewport(), Qt::LeftButton, {}, window->List2->visualItemRect(found.front()).center());
    }
    if (which == 1)
        calculations->stWindow()->cmdST_Keisan->click();
    else if (which == 2)
        calculations->scaleWindow()->cmdKeisan->click();
    else {
        calculations->geoidWindow()->Option1->click();
        calculations->geoidWindow()->cmdST_Keisan->click();
    }
    return wentThrough(from);
}

// The item of `list` whose text, trimmed, is `name`, clicked as the mouse clicks it.
inline void clickListItem(QListWidget* list, const std::string& name)
{
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        if (text::trimmed(item->text().toStdString()) != name)
            continue;
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        return;
    }
    ADD_FAILURE() << name << " is not in the list " << list->objectName().toStdString();
}

// The calculation menu of the known-point step of the workflow panel (none: nullptr).
inline control::forms::frmT_KititenKeisan* knownPointCalculations(cpsuite::MDICpsuite& frame)
{
    frame.showFrame();
    if (frame.panel() == nullptr)
        return nullptr;
    frame.panel()->cmdKititen->click();
    auto* menu = dynamic_cast<control::forms::frmT_Kititen*>(frame.panel()->stepWindow());
    if (menu == nullptr)
        return nullptr;
    menu->cmdKitiMi->click();
    return menu->calculationMenu();
}

// One calculation of the known-point calculation menu: `open` presses its button and gives
// its window, in which K1 and K2 are clicked in the list of every known point before its
// start button. Whether it went through: no box, and the window says so.
template <class Window>
bool knownPointCalculation(const std::function<Window*(control::forms::frmT_KititenKeisan&)>& open,
                           const std::function<void(Window&)>& start)
{
    cpsuite::MDICpsuite frame;
    const size_t from = answering->shown.size();
    control::forms::frmT_KititenKeisan* menu = knownPointCalculations(frame);
    if (menu == nullptr || boxShownSince(from, ""))
        return false;
    Window* w = open(*menu);
    if (w == nullptr || boxShownSince(from, ""))
        return false;
    clickListItem(w->List2, "K1");
    clickListItem(w->List2, "K2");
    start(*w);
    return wentThrough(from) && !w->List1->findItems(ui::qs("     正常終了"), Qt::MatchExactly).isEmpty();
}

// The groups of rows, each in its own file, and the whole table.
std::vector<Step> riverAndRouteSteps();
std::vector<Step> parcelAndDrawingSteps();
std::vector<Step> controlSteps();
std::vector<Step> controlFurtherSteps();
std::vector<Step> zorvatrineMenusSteps();
std::vector<Step> rigornetHeightnetSteps();
std::vector<Step> auditWalkSimxformSteps();
std::vector<Step> cpsuiteSteps();
std::vector<Step> lastStepsSteps();
const std::vector<Step>& steps();

}  // namespace zv::testing_support::run_order
