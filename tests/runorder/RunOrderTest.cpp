// Every calculation, conversion and export step in one table: a step that stops, on a
// damaged input, a missing one or a disk that fills up, says so and leaves every output of
// the run before it byte for byte, never a cut file, never the books of one run beside
// the records of another.
//
// A row makes a sound site with the programs' own writers, runs its step once to learn
// which files the step makes, and puts a mark of "the run before" into each of them; from
// there every failing run must leave the site as it was, and a last sound run must give
// the files of the first again (so the marks are no input of the step, and the failures
// were the faults', not the marks').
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

namespace zv::testing_support {
namespace {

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
bool ranOnCopy = false;
bool onStagedSite(const std::function<bool(const fs::path&)>& step)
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
void raise(const std::optional<text::RuntimeError>& fault)
{
    if (fault)
        throw *fault;
}

void PrintTo(const Step& s, std::ostream* os) { *os << s.program << " " << s.step; }

// The names whose entry differs between two states of a tree, for the failure message.
std::string differences(const std::map<std::string, std::string>& a, const std::map<std::string, std::string>& b)
{
    std::string names;
    for (const auto& [name, what] : a)
        if (!b.contains(name) || b.at(name) != what)
            names += " " + name + (b.contains(name) ? " (changed)" : " (gone)");
    for (const auto& [name, what] : b)
        if (!a.contains(name))
            names += " " + name + " (made)";
    return names;
}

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
AnsweringDialogs* answering = nullptr;

bool boxShownSince(size_t from, const std::string& text)
{
    for (size_t i = from; i < answering->shown.size(); ++i)
        if (answering->shown[i].find(text) != std::string::npos)
            return true;
    return false;
}

// Whether a run started after box `from` went through: no abort, and no box since.
bool wentThrough(size_t from)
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

// `text` typed over what the box `member` holds, which has the focus already (an Enter
// chain led there).
template <class W, class B>
Act<W> retyped(B* W::*member, const char* text)
{
    return [member, text](W& w, size_t) {
        ui::testing::keyboard::retypeInto(w.*member, text);
        return true;
    };
}

// Enter, on whatever has the focus.
const auto enter = [](auto&, size_t) {
    ui::testing::keyboard::pressEnter();
    return true;
};

// The surveyor goes on only where the focus is on `member` (the end of an Enter chain).
template <class W, class B>
Act<W> focusOn(B* W::*member)
{
    return [member](W& w, size_t) { return ui::testing::keyboard::hasFocus(w.*member); };
}

// The surveyor goes on only where the button `member` can be clicked.
template <class W, class B>
Act<W> enabled(B* W::*member)
{
    return [member](W& w, size_t) { return (w.*member)->isEnabled(); };
}

// A box shown since the window opened stops the surveyor here.
const auto noBox = [](auto&, size_t from) { return !boxShownSince(from, ""); };

// The file the dialog of the next click is answered with, once the window has shown the
// instruction it shows before that dialog (which tells nothing of how the run ends).
auto savedAs(const char* instruction, const fs::path& file)
{
    return [instruction, file](auto&, size_t) {
        answering->instruction = instruction;
        answering->expectSaveFile(file.string());
        return true;
    };
}
// The file the open dialog of the next click is answered with, no instruction before it.
auto opened(const fs::path& file)
{
    return [file](auto&, size_t) {
        answering->expectOpenFile(file.string());
        return true;
    };
}
auto openedAs(const char* instruction, const fs::path& file)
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
void keepAttributesAndComments(control::forms::frmT_Seika* menu)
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

// A drawing program's conversion at the window's defaults, its main window `drawing`; the
// end is told in its box.
template <class W>
bool drawnAtDefaults(W* drawing, const char* finished)
{
    return walked(drawing, answering->shown.size(), {click(&W::cmdStart)}, finished);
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

void putLines(const fs::path& file, const std::vector<std::string>& lines) { text::atomicWriteLines(file, lines); }

void registerKnown(const std::vector<KnownPoint>& points)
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

// A rectangular channel 10 m wide rising 0.1 m in every 100 m, and its discharges.
void putChannel(const fs::path& site)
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
void putOpenTraverse(const fs::path& site)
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
void putKnownPointCheck(const fs::path& site)
{
    registerKnown({{"S", 0, 0, 35}, {"P", 522.9077, 0, 57}, {"Q", 0, 300, 40}});
    auto lines = control::observationHeader(control::ObservationBanner::KnownPointCheck, "点検試験");
    lines.push_back(control::observationRow(1, "S", "1.450", "P", "0.0000", "2.3015", "1.600", "523.456"));
    lines.push_back(control::observationRow(2, "", "", "Q", "90.0010", "0.0000", "1.450", "300.0335"));
    lines.push_back(control::observationClosingRow(3));
    putLines(site / control::kKnownPointCheckDataFile, lines);
}

// Two square parcels on registered corners.
void putParcels(const fs::path& site)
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
void putLinePoints(const fs::path& site)
{
    registerKnown({{"P1", 0, 5, 0}, {"P2", 10, 25.1, 0}, {"P3", -120, -235, 0}});
    control::writeLinefitterData(site, "回帰", {{1, "P1"}, {2, "P2"}, {3, "P3"}});
}

// Two stations of cut areas, as the earthwork entry window appends them.
void putEarthwork(const fs::path& site)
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

// A radial observation from A with its backsight B and two new points.
void putRadialObservations(const fs::path& site)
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
void putCentreline(const fs::path& site)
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
void putStakes(const fs::path& site)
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

// The levelling network of known A 10 m and B 12 m, junction J assumed 11 m; A -> J
// rises 1.0100 m and J -> B 0.9800 m, each over 1 km.
void putLevelNetwork(const fs::path& site)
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
void putSimpleNetwork(const fs::path& site)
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

// A rigorous network of known K1 and K2 and the new point P1 with its distances, angles
// and height differences, as the data editor writes it, on a site of a local system (no
// geoid model to load), with the grade and the administrator a run asks for.
void putRigorousNetwork(const fs::path& site)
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

// The traverse program's four calculation steps, as its calculation panel runs them from
// the top down.

// The connecting traverse K0 - A - P1 - P2 - P3 - B - K1 of the generator as the surveyor
// brings it to the calculation: the observation file of the entry grid, the known-point
// data file and the mean scale factor and geoid height of the known-point steps, the
// height route A to B and the traverse route as the route editor writes them, and the
// geoid model paths the program starts with.
void putTraverse(const fs::path& site)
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
bool polywalkSteps(int first, int last)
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
std::function<void(const fs::path&)> traverseBefore(int step)
{
    return [step](const fs::path& site) {
        putTraverse(site);
        if (step > 1 && !polywalkSteps(1, step - 1))
            ADD_FAILURE() << "the steps before step " << step << " of the traverse stopped: "
                          << ::testing::PrintToString(answering->shown);
    };
}

// The control-point total system's calculation menu, its steps from the top down.

// The same traverse brought to the control-point total system: its observation file, the
// known-point data file and the two mean values, the height-check route A to B and the
// horizontal-check route K0 to K1, of grade 3, as the entry windows write them. With
// `eccentric`, P2 is observed from the eccentric station C1 too, and a second height-check
// route A to B runs over C1.
// The block of the eccentric data that the eccentric station calls for, if any.
std::optional<control::EccentricBlock> putControlSurvey(const fs::path& site, bool eccentric = false)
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
bool cpsuiteSteps(int first, int last)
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
cpsuite::frmT_HeikinKeisan* adjustmentMenu(cpsuite::MDICpsuite& frame, bool rigorous)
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
bool rigorousDataCreation()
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
bool simpleDataBuild()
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
void putSimpleEntry(const fs::path& site, const std::vector<std::string>& route)
{
    control::SimpleEntryData d;
    d.workNameLine = control::simpleWorkNameLine("順序試験");
    d.knownPoints = {{"A", "K0"}, {"B", "K1"}};
    d.routes = {{1, route}};
    control::writeEntryData(site, d);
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

// A site of the control survey with the steps before `step` run.
std::function<void(const fs::path&)> controlSurveyBefore(int step)
{
    return [step](const fs::path& site) {
        putControlSurvey(site);
        if (step > 1 && !cpsuiteSteps(1, step - 1))
            ADD_FAILURE() << "the steps before step " << step << " of the control survey stopped: "
                          << ::testing::PrintToString(answering->shown);
    };
}

// The Parcelmaker program started on the site: its parcel menu's 追加作成, a parcel
// named and made closed along its Enter chain, its corners clicked in the point list as
// listed, then 書き込み. True when the entry window took the parcel (and cleared it); a
// box on the way stops the surveyor there.
bool writeOneMoreParcel()
{
    namespace keyboard = ui::testing::keyboard;
    const size_t from = answering->shown.size();
    parcelmaker::MDIKakuti frame;
    frame.showFrame();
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

// The river and route programs' further steps.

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

// The river sections of the sample with their marker table in the order of the sections.
void putRiverSample(const fs::path& site)
{
    writeSectionFile(site, river::kSectionResultFile, sampleRiverStations());
    writeMarkers(site, {{"NO.1", "11.2"}, {"NO.2", "9.0"}});
}

// The sample with the station records that the sections and the marker table fill, and
// no river structure.
void putRiverResults(const fs::path& site)
{
    putRiverSample(site);
    putLines(site / river::kRiverStructureFile, river::riverStructureBanner("河川の作業", "一級河川 多摩川"));
    if (const auto stop = river::bas_K_DataSeiri::K_DataSeiri(site))
        ADD_FAILURE() << "the station records were not made: " << stop->text;
}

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

// A cross-section field book of the APA standard format: one station, its instrument
// point and three shots.
const std::string kApaModel = "標準ﾌｫｰﾏｯﾄ(APA)";
void putSectionFieldBook(const fs::path& site, int surveyKind)
{
    namespace data = route::bas_RoadsectionDataFile;
    putBytes(site / data::rawFileName(surveyKind, kApaModel),
             text::toCp932("B,No.1,GF,1,OBS,2026/04/01,\r\nD,K1,,1.5,\r\nE,\r\n"
                           "F,A1,,1.5,,45.0000,90.0000,10.0,\r\nF,A2,,1.5,,90.0000,90.0000,12.5,\r\n"
                           "F,A3,,1.5,,270.0000,90.0000,8.0,\r\n"));
}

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
                   const size_t from = answering->shown.size();
                   axialine::MDIAxialine frame;
                   frame.showFrame();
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
                   const size_t from = answering->shown.size();
                   radialobs::MDIRadialobs frame;
                   frame.showFrame();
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

// The area programs, the parcel and point drawings, the contour lines and the coordinate
// conversions: their steps as the surveyor reaches them from the programs' own windows.

// The coordinate area calculation from the Area program's step panel: the report kind
// chosen, the calculation button, then the settings window's calculation at its
// defaults; a stop says so in a box.
bool areaFromStepPanel()
{
    const size_t from = answering->shown.size();
    area::MDIArea frame;
    frame.showFrame();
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
    const size_t from = answering->shown.size();
    verazov::MDIContour frame;
    frame.showFrame();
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
    const size_t from = answering->shown.size();
    latlonplane::MDILatlonplane frame;
    frame.showFrame();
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
    const size_t from = answering->shown.size();
    pointaudit::MDI_Pointaudit frame;
    frame.showFrame();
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
    const size_t from = answering->shown.size();
    spotpicker::MDISpotpicker frame;
    frame.showFrame();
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
    const size_t from = answering->shown.size();
    replotting::frmGR_Kukaku frame;
    frame.showFrame();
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
    const size_t from = answering->shown.size();
    linefitter::MDILinefitter frame;
    frame.showFrame();
    if (frame.stepPanel() == nullptr)
        return false;
    frame.stepPanel()->cmdKeisan->click();
    return answering->shown.size() == from + 1 && boxShownSince(from, "**  計算 終了  **");
}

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

// The control-point programs' steps after their calculations.

// The levelling network of putLevelNetwork taken along the levelling program's steps up
// to its accuracy-control tables: the data check, the check route A to B through R1 and
// R2 and its calculation, the adjustment of grade 3, and the era of the tables' dates.
void putLevelAdjusted(const fs::path& site)
{
    putLevelNetwork(site);
    if (control::bas_Level_DataCheck::CheckData(site).outcome != 0)
        ADD_FAILURE() << "the data check of the levelling network found errors";
    auto lines = control::levelCheckHeadLines("順序試験", 1);
    lines.push_back(control::levelCheckHeaderLine(1, 1, 1));
    lines.push_back(control::levelCheckRouteLine(2, "R1"));
    lines.push_back(control::levelCheckRouteLine(3, "R2"));
    lines.push_back(control::levelCheckRouteEndLine(4));
    lines.push_back(control::levelCheckDataEndLine(5));
    putLines(site / control::kLevelCheckDataFile, lines);
    const auto check = heightnet::bas_Level_Tenken::CheckRoutes(site);
    if (check.fault || check.abortFlag != 0 || check.dataError)
        ADD_FAILURE() << "the check calculation of the levelling network stopped";
    namespace L = control::level_adjustment;
    L::Hooks hooks;
    hooks.message = [](const std::string&, const std::string&, L::BoxIcon) {};
    hooks.askContinue = [](const std::string&) { return true; };
    hooks.administrator = [](std::string& organisation, std::string& administrator) {
        organisation = "試験測量株式会社";
        administrator = "PROGRAM 管理者  測量太郎";
        return true;
    };
    hooks.fault = [](const text::RuntimeError& e) { ADD_FAILURE() << "the adjustment failed: " << e.number(); };
    L::Settings settings;
    settings.decimals = 3;
    settings.grade = 3;
    settings.calcDate = 2024.0315;
    settings.workName = "順序試験";
    if (L::AdjustNetwork(site, settings, hooks).stopped)
        ADD_FAILURE() << "the adjustment of the levelling network stopped";
    site::writeEraFile({"令和", 2018});
}

// The accuracy-control tables from the levelling program's step panel; the question to
// replace the tables before is answered to go on, and the end is told in a box.
bool levelAccuracyTables()
{
    heightnet::MDIHeightnet frame;
    frame.showFrame();
    return walked(frame.panel(), answering->shown.size(), {click(&heightnet::frmHeightnet::cmdSeido)}, "**  作成 終了  **");
}

// The levelling program, started once for a row: its mean-result tables take the date
// of the adjustment of the same session. Let go when the test ends.
std::unique_ptr<heightnet::MDIHeightnet> heightnetSession;

// The levelling network of putLevelNetwork taken along the program's step panel in one
// session: the data check, then the adjustment of grade 3 at the date its window
// proposes, its questions answered Yes; the administrator it prints and the era of the
// tables' dates set as the main program's settings set them.
void putLevelNetworkAdjusted(const fs::path& site)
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
bool levelMeanResultTables()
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

// The same network with its mean-result tables made and its attribute data written as
// listed, from the session's result panel.
void putLevelResultTables(const fs::path& site)
{
    putLevelNetworkAdjusted(site);
    if (!levelMeanResultTables()) {
        ADD_FAILURE() << "the mean-result tables stopped: " << ::testing::PrintToString(answering->shown);
        return;
    }
    auto* tables = heightnetSession->findChild<heightnet::frmLevelHeikinSeika*>();
    ui::testing::ScopedModals modals;
    modals.expect<heightnet::frmLevel_属性Data>([](heightnet::frmLevel_属性Data& w) { w.cmdWrite->click(); });
    tables->cmdZokuseiData->click();
    if (modals.pending() != 0)
        ADD_FAILURE() << "the attribute data window did not open";
}

// The levelling numeric data from the session's result panel: the business name and the
// year typed along the window's Enter chain to its button; the end is told in its box.
bool levelNumericData()
{
    heightnet::frmHeightnet* panel = heightnetSession ? heightnetSession->panel() : nullptr;
    if (panel == nullptr)
        return false;
    const size_t from = answering->shown.size();
    panel->cmdSeika->click();
    auto* tables = heightnetSession->findChild<heightnet::frmLevelHeikinSeika*>();
    if (tables == nullptr || !tables->isLoaded())
        return false;
    tables->cmdSeikaSuuti->click();
    using W = control::forms::frmTrv_成果数値;
    return walked(tables->numericData(), from,
                  {typed(&W::txtTitol, "令和７年度　水準測量"), enter, retyped(&W::txtNen, "2025"), enter,
                   focusOn(&W::cmdSakusei), click(&W::cmdSakusei)},
                  "**  作成 終了  **");
}

// The registration window `open` shows, its start number as proposed, then ＯＫ:
// whether it told the points written. A box as it opens (its results cannot be read)
// stops the surveyor there.
bool registerRoutePoints(const std::function<control::forms::RegistrationForm*()>& open)
{
    const size_t from = answering->shown.size();
    control::forms::RegistrationForm* registration = open();
    if (registration == nullptr || !registration->isLoaded() || boxShownSince(from, ""))
        return false;
    registration->cmdOK->click();
    return boxShownSince(from, "番まで書き込まれました。");
}

// The open traverse of putOpenTraverse computed from the program's step panel.
void putOpenTraverseComputed(const fs::path& site)
{
    putOpenTraverse(site);
    freewalk::MDIFreewalk frame;
    frame.showFrame();
    if (frame.frmFreewalk() == nullptr) {
        ADD_FAILURE() << "no step panel of the open traverse";
        return;
    }
    frame.frmFreewalk()->cmdKeisan->click();
    if (!boxShownSince(0, "**  計算 終了  **"))
        ADD_FAILURE() << "the open traverse stopped: " << ::testing::PrintToString(answering->shown);
}

// The traverse through its calculation panel, and the geoid model of a plane system that
// its result tables load, set as the main program's settings set it.
void usePlaneGeoidModel()
{
    const std::string model = site::gs().ProgramFolder + "geoid.asc";
    writeUniformGeoidModel(model, 40.0);
    site::writeGeoidPathFile({model, model, model, "2011"});
}
void traversedWithGeoidModel(const fs::path& site)
{
    traverseBefore(5)(site);
    usePlaneGeoidModel();
}

// The similarity transformation's program, started once for a row: its batch takes the
// coefficients of the fit of the same session, as the surveyor fits once and then
// converts. Let go when the test ends.
std::unique_ptr<simxform::MDISimxformHenkan> simxformSession;

// The sample pairs of the transformation's window fitted, and a SIMA file of two points
// on the site to convert.
void putSimxformFit(const fs::path& site)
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

// The batch window of the session, the SIMA file chosen in its file dialog, then its
// start; the end is told in its box.
bool simxformBatch(const fs::path& site)
{
    simxform::frmSimxformHenkan* main = simxformSession ? simxformSession->mainWindow() : nullptr;
    if (main == nullptr || !main->cmd_Ikkatu->isEnabled())
        return false;
    main->cmd_Ikkatu->click();
    simxform::frmIkkatuHenkan* batch = main->batchWindow();
    if (batch == nullptr)
        return false;
    answering->expectOpenFile((site / "genba.sim").string());
    batch->cmdSansyou->click();
    const size_t from = answering->shown.size();
    batch->cmdKaisi->click();
    return boxShownSince(from, "**  変換 終了  **");
}

// The point file's output list as the point-file program makes it: its list window from
// the toolbar, every kind of point chosen over the numbers the window proposes, then its
// start; the end is told in its box.
bool pointFileList()
{
    // A box as the program starts (its point file cannot be read) stops the surveyor there.
    const size_t from = answering->shown.size();
    pointregistry::MDI_Pointregistry frame;
    frame.showFrame();
    if (boxShownSince(from, ""))
        return false;
    frame.Toolbar3->trigger();
    if (!frame.listOpen() || boxShownSince(from, ""))
        return false;
    pointregistry::frmTrvList* list = frame.listWindow();
    for (QCheckBox* kind : list->chk)
        if (!kind->isChecked())
            kind->click();
    list->cmdKaisi->click();
    return boxShownSince(from, "出力リスト作成終了");
}

// The rigorous network adjusted from the program's step panel: whether it went through.
bool rigorousAdjustment()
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

// The simple network program started as the surveyor starts it.
struct QuicknetProgram {
    QuicknetProgram() { frame.showFrame(); }
    quicknet::frmQuicknet* panel() const { return frame.panel(); }
    quicknet::MDIQuicknet frame;
};

// The simple network of putSimpleNetwork adjusted from the program's step panel at its
// date, then the attribute data written as listed and the comments of the result tables
// kept as shown, from the result-table menu.
void adjustSimpleNetworkForTables();
void putSimpleNetworkAdjusted(const fs::path& site)
{
    site::writeGeoidPathFile({"/g/1.asc", "/g/2.asc", "/g/3.asc", "2011"});
    putLines(fs::path(site::gs().ProgramFolder) / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
    putSimpleNetwork(site);
    adjustSimpleNetworkForTables();
}

// The simple network of the site adjusted, its attribute data and comments made, as
// putSimpleNetworkAdjusted.
void adjustSimpleNetworkForTables()
{
    QuicknetProgram program;
    if (program.panel() == nullptr) {
        ADD_FAILURE() << "no step panel of the simple network";
        return;
    }
    program.panel()->cmdKeisan->click();
    control::forms::frmKaniKeisan* run = program.panel()->adjustmentWindow();
    if (run == nullptr) {
        ADD_FAILURE() << "no adjustment window: " << ::testing::PrintToString(answering->shown);
        return;
    }
    run->Option4->click();
    // Its questions to go on are answered Yes; a stop is told in a box.
    const size_t told = answering->told.size();
    run->cmdStart->click();
    if (site::gs().AbortFlag != 0 || answering->told.size() != told) {
        ADD_FAILURE() << "the adjustment stopped: " << ::testing::PrintToString(answering->shown);
        return;
    }
    control::forms::frmT_Seika* menu = resultMenuOf(program);
    keepAttributesAndComments(menu);
}

// The traverse's books list clicked at `row` (1 the first), as the surveyor clicks it: the
// list, which marks the books read-only as it opens them.
polywalk::frmI_KekkaLis* clickTraverseBook(polywalk::MDI_Polywalk& frame, int row)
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

// The network diagram of the traverse's books list, converted at the window's defaults;
// its end is told in its box. A box as the window opens (its points cannot be read)
// stops the surveyor there.
bool traverseNetworkDiagram()
{
    polywalk::MDI_Polywalk frame;
    const size_t from = answering->shown.size();
    polywalk::frmI_KekkaLis* books = clickTraverseBook(frame, 17);
    if (books == nullptr)
        return false;
    control::forms::frmTrvNet_toDXF* diagram = books->networkDiagram();
    using W = control::forms::frmTrvNet_toDXF;
    return walked(diagram, from, {click(&W::cmdStart)}, "「 TrvNet_toDXF.dxf 」 が作成されました。");
}

// The simple adjustment of grade 3 from the workflow panel, as simpleAdjustment runs it,
// but stopped where a box shows as its run window opens (its data cannot be read). Its
// questions to go on are answered Yes; a stop is told in a box.
bool simpleRun()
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
control::forms::frmT_Seika* cpsuiteResultMenu(cpsuite::MDICpsuite& frame)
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

// The traverse through its calculation panel and its books looked at, the DXF header the
// drawing starts from and the era of the dates its title block prints.
void traversedWithDxfHeader(const fs::path& site)
{
    traverseBefore(5)(site);
    site::writeEraFile({"令和", 2018});
    // The books list opened once, which marks the books read-only.
    polywalk::MDI_Polywalk frame;
    clickTraverseBook(frame, 6);
    fs::copy_file(ZV_DXF_TEMPLATE, fs::path(site::gs().ProgramFolder) / "DXFhed.sav", fs::copy_options::overwrite_existing);
}

// The control survey through its calculation menu, its simple adjustment's data built
// from the entry data, with the administrator the adjustment prints and the era of the
// tables' dates.
void putSimpleAdjustmentData(const fs::path& site)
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
void putSimpleAdjustedSurvey(const fs::path& site)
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
void putRegisteredPoints(const fs::path&)
{
    registerKnown({{"T1", 1000, 2000, 12.345}, {"T2", 1100, 2050, 0}, {"T3", 1050, 2100, 8.5}});
}

// The main program's SIMA export of the point file's points into Trv.sim of the site, the
// file named in its save dialog after the window's instruction; the end is told in its
// box. A box as the window opens (the point file cannot be read) stops the surveyor there.
bool pointsToSima(const fs::path& site)
{
    using W = zorvatrine::exchange::frmTrv_toSima;
    return walkedIn<W>(Opened::byLoad, {savedAs("SIMAデータの書き込み場所とファイル名を指定してください。", site / "Trv.sim"),
                              click(&W::Option1), click(&W::Option4), click(&W::cmdKaisi)},
                             "点書き込まれました。");
}

// The main program's SIMA import of in.sim of the site into the point file from the next
// free number, the file chosen in its open dialog after the window's instruction; the end
// is told in its box. A file the window refuses as it is chosen stops the surveyor there.
bool simaToPoints(const fs::path& site)
{
    using W = zorvatrine::exchange::frmTrv_toSima;
    return walkedIn<W>(Opened::byLoad, {openedAs("SIMAデータの読み込みファイル名を指定してください。", site / "in.sim"),
                              click(&W::Option2), noBox, click(&W::Option4), click(&W::cmdKaisi)},
                             "番まで書き込まれました。");
}

// The main program's CSV import of Trv.csv of the site into the point file, as
// simaToPoints.
bool csvToPoints(const fs::path& site)
{
    using W = zorvatrine::exchange::frmTrv_toCsv;
    return walkedIn<W>(Opened::byLoad, {openedAs("ＣＳＶ形式の読み込みファイル名を指定してください。", site / "Trv.csv"),
                              click(&W::Option5), noBox, click(&W::cmdKaisi)},
                             "点 座標データに変換されました。");
}

// The main program's CSV export of the point file's points, as pointsToSima.
bool pointsToCsv(const fs::path& site)
{
    using W = zorvatrine::exchange::frmTrv_toCsv;
    return walkedIn<W>(Opened::byLoad, {savedAs("ＣＳＶ形式の書き込み場所とファイル名を指定してください。", site / "Trv.csv"),
                              click(&W::Option4), click(&W::cmdKaisi)},
                             "データに変換されました。");
}

// A simple network in plane system 9 adjusted from the program's step panel and its result
// tables made, with the geoid model they load.
void putPlaneNetworkTables(const fs::path& site)
{
    usePlaneGeoidModel();
    putLines(fs::path(site::gs().ProgramFolder) / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
    control::writeNetworkLines(site, control::networkDataLines(planeSimpleNetwork("簡易網試験")));
    adjustSimpleNetworkForTables();
    QuicknetProgram program;
    control::forms::frmT_Seika* menu = resultMenuOf(program);
    const size_t from = answering->shown.size();
    if (menu != nullptr)
        menu->cmdSeika->click();
    if (!boxShownSince(from, "**  成果表作成 終了  **"))
        ADD_FAILURE() << "the result tables stopped: " << ::testing::PrintToString(answering->shown);
}

// The result numeric data from a result-table menu: the geoid heights and the known
// points taken, the business name typed and Enter pressed to the creation button; the end
// is told in its box.
bool numericDataFrom(control::forms::frmT_Seika& menu)
{
    using W = control::forms::frmTrv_成果数値;
    const size_t from = answering->shown.size();
    menu.cmdSeikaSuuti->click();
    return walked(menu.numericWindow(), from,
                  {click(&W::Option1), click(&W::Check1), typed(&W::txtTitol, "令和６年度　基準点測量"), enter,
                   focusOn(&W::cmdSakusei), click(&W::cmdSakusei)},
                  "**  作成 終了  **");
}

// The result numeric data from the simple network program's result-table menu: the geoid
// heights and the known points taken, the business name typed and Enter pressed to the
// creation button; the end is told in its box.
bool simpleNumericData()
{
    QuicknetProgram program;
    control::forms::frmT_Seika* menu = resultMenuOf(program);
    if (menu == nullptr)
        return false;
    return numericDataFrom(*menu);
}

// The main program's four-step window of the member `window` (its name), its calculation
// started as the surveyor starts it; the end is told in its box.
bool fourStepCalculation(const char* window, const char* finished)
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

// The four-point intersection of the plane-calculation program: the kind chosen in its
// menu, the point list filled, the lines C3-D4 and A1-B2 picked there, the new point's
// name typed, then 登録, which registers the point and adds its entry to the kind's
// report. A box on the way stops the surveyor there.
bool fourPointIntersection()
{
    namespace keyboard = ui::testing::keyboard;
    const size_t from = answering->shown.size();
    prepcalc::MDIPrepcalc frame;
    frame.showFrame();
    prepcalc::frmZ_PrepcalcMenu* menu = frame.menu();
    if (menu == nullptr || boxShownSince(from, ""))
        return false;
    menu->List1->setCurrentRow(6);
    menu->List1_Click();
    if (menu->pointList() == nullptr || boxShownSince(from, ""))
        return false;
    menu->pointList()->cmdList_Click();
    auto* w = dynamic_cast<prepcalc::frmZ_4Ten*>(menu->calcWindow());
    if (w == nullptr || boxShownSince(from, ""))
        return false;
    for (int32_t n : {3, 4, 1, 2}) {
        keyboard::clickOn(menu->pointList());
        menu->pointList()->HandPick(n);
    }
    auto* name = w->findChild<QLineEdit*>("txtPName");
    if (name == nullptr || boxShownSince(from, ""))
        return false;
    keyboard::clickInto(name);
    keyboard::retypeInto(name, "K1");
    w->cmdToroku->click();
    return wentThrough(from) && text::findFile(site::gs().GenbaFolder, "Z_4Ten.txt").has_value();
}

// The rigorous network of putRigorousNetwork adjusted from the program's step panel, then
// its attribute data written as listed and the comments of the result tables kept as
// shown, from the result-table menu.
void putRigorousNetworkAdjusted(const fs::path& site)
{
    putRigorousNetwork(site);
    if (!rigorousAdjustment()) {
        ADD_FAILURE() << "the adjustment stopped: " << ::testing::PrintToString(answering->shown);
        return;
    }
    rigornet::MDIRigornet frame;
    frame.showFrame();
    control::forms::frmT_Seika* menu = resultMenuOf(frame);
    keepAttributesAndComments(menu);
}

// The rigorous network's result tables from the program's result-table menu, without the
// S・T calculation; the end is told in its box.
bool rigorousResultTables()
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
void putRigorousAdjustmentData(const fs::path& site)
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
bool rigorousRun()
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

std::vector<Step> controlSteps()
{
    std::vector<Step> rows;
    // The accuracy-control tables read the check results and the adjustment's records.
    rows.push_back({"Heightnet", "精度管理表の作成", putLevelAdjusted, [](const fs::path&) { return levelAccuracyTables(); },
                    control::kLevelHensaFile, "cut in the middle", control::kLevelCheckResultFile});
    // The mean-result tables read the adjustment's results.
    rows.push_back({"Heightnet", "平均成果表の作成", putLevelNetworkAdjusted,
                    [](const fs::path&) { return levelMeanResultTables(); }, control::kLevelResultFile, "cut in the middle",
                    control::kLevelResultFile});
    // The levelling numeric data read the data, the adjustment's results and the
    // attribute data.
    rows.push_back({"Heightnet", "成果数値データ作成", putLevelResultTables, [](const fs::path&) { return levelNumericData(); },
                    control::kLevelResultFile, "cut in the middle", control::kLevelAttributeFile});
    // The registration of the open traverse's points from its step panel: it adds them to
    // the point file, in the room the file holds.
    {
        Step s{"Freewalk", "座標ファイルへ登録", putOpenTraverseComputed,
               [](const fs::path&) {
                   freewalk::MDIFreewalk frame;
                   frame.showFrame();
                   if (frame.frmFreewalk() == nullptr || frame.frmFreewalk()->extraButtons.empty())
                       return false;
                   return registerRoutePoints([&] {
                       frame.frmFreewalk()->extraButtons.front()->click();
                       return frame.childWindow<control::forms::frmKani_toTrv>();
                   });
               },
               control::kRouteCoordinateFile, "cut in the middle", control::kOpenTraverseKnownFile};
        s.addsToInput = true;
        s.needsNoRoom = true;
        rows.push_back(s);
    }
    // The traverse program's result tables and registration, after its calculation panel.
    {
        Step s{"Polywalk", "成果表の作成", traversedWithGeoidModel,
               [](const fs::path&) {
                   polywalk::MDI_Polywalk frame;
                   frame.showFrame();
                   return walked(frame.panel(), answering->shown.size(), {click(&polywalk::frmPolywalk::cmdSeika)},
                                 "**  作成 終了  **");
               },
               control::kRouteCoordinateFile, "cut in the middle", control::kRouteCoordinateFile};
        rows.push_back(s);
    }
    {
        Step s{"Polywalk", "網図 ＤＸＦ 変換", traversedWithDxfHeader, [](const fs::path&) { return traverseNetworkDiagram(); },
               control::kReducedObservationFile, "cut one byte short", control::kKnownPointDataFile};
        // The window stores its scale and its items' settings as the conversion starts.
        s.windowSettings = {"ScaleSettei.sav",    "Trv_WakuSettei.sav",    "Trv_MeshSettei.sav",
                            "Trv_MarkSettei.sav", "Trv_SokutenSettei.sav", "Trv_KessenSettei.sav"};
        rows.push_back(s);
    }
    {
        Step s{"Polywalk", "座標ファイルへ登録", traverseBefore(5),
               [](const fs::path&) {
                   polywalk::MDI_Polywalk frame;
                   frame.showFrame();
                   if (frame.panel() == nullptr)
                       return false;
                   return registerRoutePoints([&]() -> control::forms::frmKani_toTrv* {
                       frame.panel()->cmdZahyou->click();
                       for (ui::Form* f : frame.childForms())
                           if (auto* w = dynamic_cast<control::forms::frmKani_toTrv*>(f); w && f->isLoaded())
                               return w;
                       return nullptr;
                   });
               },
               control::kRouteCoordinateFile, "cut in the middle", control::kRouteCoordinateFile};
        s.addsToInput = true;
        s.needsNoRoom = true;
        rows.push_back(s);
    }
    // The simple network program's result tables and registration, after its adjustment.
    rows.push_back({"Quicknet", "成果表の作成", putSimpleNetworkAdjusted,
                    [](const fs::path&) {
                        QuicknetProgram program;
                        control::forms::frmT_Seika* menu = resultMenuOf(program);
                        return walked(menu, answering->shown.size(), {click(&control::forms::frmT_Seika::cmdSeika)},
                                      "**  成果表作成 終了  **");
                    },
                    control::kRouteCoordinateFile, "cut in the middle", control::bas_T_SeikaComment::kCommentFile});
    // The result numeric data read the result formats of the tables and the attribute data.
    rows.push_back({"Quicknet", "成果数値データ作成", putPlaneNetworkTables, [](const fs::path&) { return simpleNumericData(); },
                    "XYmouKizyunFormat.sav", "cut in the middle", control::kAttributeFile});
    {
        Step s{"Quicknet", "座標ファイルへ登録", putSimpleNetworkAdjusted,
               [](const fs::path&) {
                   QuicknetProgram program;
                   if (program.panel() == nullptr)
                       return false;
                   return registerRoutePoints([&]() -> control::forms::frmKani_toTrv* {
                       program.panel()->cmdSeikaToTrv->click();
                       for (ui::Form* f : program.frame.childForms())
                           if (auto* w = dynamic_cast<control::forms::frmKani_toTrv*>(f); w && f->isLoaded())
                               return w;
                       return nullptr;
                   });
               },
               control::kRouteCoordinateFile, "cut in the middle", control::kRouteCoordinateFile};
        s.addsToInput = true;
        s.needsNoRoom = true;
        rows.push_back(s);
    }
    // The rigorous network program's result tables, after its adjustment.
    rows.push_back({"Rigornet", "成果表の作成", putRigorousNetworkAdjusted, [](const fs::path&) { return rigorousResultTables(); },
                    control::kAdjustedPointFile, "cut in the middle", control::bas_T_SeikaComment::kCommentFile});
    // The rigorous network program's registration of the adjusted points, after its
    // adjustment.
    {
        Step s{"Rigornet", "座標ファイルへ登録",
               [](const fs::path& site) {
                   putRigorousNetwork(site);
                   if (!rigorousAdjustment())
                       ADD_FAILURE() << "the adjustment stopped: " << ::testing::PrintToString(answering->shown);
               },
               [](const fs::path&) {
                   rigornet::MDIRigornet frame;
                   frame.showFrame();
                   if (frame.panel() == nullptr)
                       return false;
                   return registerRoutePoints([&]() -> control::forms::RegistrationForm* {
                       frame.panel()->cmdSeikaToTrv->click();
                       return frame.panel()->registrationWindow();
                   });
               },
               control::kAdjustedPointFile, "cut in the middle", control::kAdjustedPointFile};
        s.addsToInput = true;
        s.needsNoRoom = true;
        rows.push_back(s);
    }
    // The batch conversion of a SIMA file with the coefficients of the session's fit: it
    // carries its report on from the page the fit left and rewrites its results whole.
    {
        Step s{"Simxform", "Simaデータ　一括変換", putSimxformFit, simxformBatch, "genba.sim", "NaN for numbers",
               "genba.sim", simxform::ReportFileName};
        s.readBackAsMade = true;
        rows.push_back(s);
    }
    // The point file's output list, started from the toolbar as a new report.
    rows.push_back({"Pointregistry", "座標ファイルリストの作成",
                    [](const fs::path&) {
                        registerKnown({{"T1", 1000, 2000, 12.345}, {"T2", 1100, 2050, 0}, {"T3", 1050, 2100, 8.5}});
                    },
                    [](const fs::path&) { return pointFileList(); }, site::TrvFileName, "empty", site::TrvFileName});
    // The observation record book of the control-point total system's workflow panel, in
    // the order of the handbook; its end is told in its box. Records that are not there
    // give a book without stations: the known-point data are the input to take away.
    rows.push_back({"Cpsuite", "観測記簿の作成", controlSurveyBefore(5),
                    [](const fs::path&) {
                        cpsuite::MDICpsuite frame;
                        frame.showFrame();
                        if (frame.panel() == nullptr)
                            return false;
                        frame.panel()->cmdKibo->click();
                        auto* book = dynamic_cast<cpsuite::frmT_Kibo*>(frame.panel()->stepWindow());
                        if (book == nullptr)
                            return false;
                        book->Option2->click();
                        const size_t from = answering->shown.size();
                        book->cmdKaisi->click();
                        return boxShownSince(from, "**  作成 終了  **");
                    },
                    control::kReducedObservationFile, "cut one byte short", control::kKnownPointDataFile});
    // The control-point total system's simple adjustment, its result tables and the
    // registration of its points, from the workflow panel.
    // The adjustments write the adjusted positions back into the observation records.
    rows.push_back({"Cpsuite", "厳密網平均計算", putRigorousAdjustmentData, [](const fs::path&) { return rigorousRun(); },
                    control::bas_T_GenmituData::kDataFile, "cut in the middle", control::bas_T_GenmituData::kDataFile,
                    control::kReducedObservationFile});
    rows.push_back({"Cpsuite", "簡易網平均計算", putSimpleAdjustmentData, [](const fs::path&) { return simpleRun(); },
                    control::kSimpleNetworkFile, "cut in the middle", control::kSimpleNetworkFile,
                    control::kReducedObservationFile});
    rows.push_back({"Cpsuite", "成果表の作成", putSimpleAdjustedSurvey,
                    [](const fs::path&) {
                        cpsuite::MDICpsuite frame;
                        control::forms::frmT_Seika* menu = cpsuiteResultMenu(frame);
                        return walked(menu, answering->shown.size(), {click(&control::forms::frmT_Seika::cmdSeika)},
                                      "**  成果表作成 終了  **");
                    },
                    control::kRouteCoordinateFile, "cut in the middle", control::bas_T_SeikaComment::kCommentFile});
    {
        Step s{"Cpsuite", "座標ファイルへ登録", putSimpleAdjustedSurvey,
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
               control::kRouteCoordinateFile, "cut in the middle", control::kRouteCoordinateFile};
        s.addsToInput = true;
        s.needsNoRoom = true;
        rows.push_back(s);
    }
    // The plane-calculation program's registration of a computed point with its report
    // entry: the point and its entry go into the site together.
    {
        Step s{"Prepcalc", "４点交点 登録",
               [](const fs::path&) {
                   registerKnown({{"A1", 100, 0, 0}, {"B2", 0, 100, 0}, {"C3", 0, 0, 0}, {"D4", 100, 100, 0}});
               },
               [](const fs::path&) { return fourPointIntersection(); }, site::TrvFileName, "cut in the middle",
               site::TrvFileName};
        s.addsToInput = true;
        s.writtenInPlace = {site::TrvFileName};
        rows.push_back(s);
    }
    // The main program's geodetic conversions of its four-step windows.
    {
        namespace K = zorvatrine::geodesy::bas_BLH_XYZKeisan;
        rows.push_back({"Zorvatrine", "ＢＬＨ ←→ ＸＹＺ変換",
                        [](const fs::path& site) {
                            putLines(site / K::DataFileName,
                                     K::dataLines(0, "変換試験", {{"P1", "北緯", "35.04231846", "東経", "135", "12.5"},
                                                               {"P2", "北緯", "36.1", "東経", "139.3", "20"}}));
                        },
                        [](const fs::path&) { return fourStepCalculation("frmBLH_XYZKeisan", "**  計算 終了  **"); },
                        K::DataFileName, "letters for digits", K::DataFileName});
    }
    {
        namespace K = zorvatrine::geodesy::bas_SA_Keisan;
        rows.push_back({"Zorvatrine", "Ｓ・A 計算",
                        [](const fs::path& site) {
                            putLines(site / K::DataFileName,
                                     K::dataLines("計算試験", {{"A", "35.403", "139.453"}, {"B", "35.404", "139.454"}}));
                        },
                        [](const fs::path&) { return fourStepCalculation("frmSA_Keisan", "**  計算 終了  **"); },
                        K::DataFileName, "letters for digits", K::DataFileName});
    }
    {
        namespace K = zorvatrine::geodesy::bas_bl_Utm_keisan;
        rows.push_back({"Zorvatrine", "BL←→UTM変換",
                        [](const fs::path& site) {
                            putLines(site / K::DataFileName,
                                     K::dataLines(1, "変換試験", 53, {{1, "P1", "35", "135"}, {2, "P2", "36", "136"}}));
                        },
                        [](const fs::path&) { return fourStepCalculation("frmBL_UTM", "**  計算 終了  **"); },
                        K::DataFileName, "letters for digits", K::DataFileName});
    }
    {
        namespace K = zorvatrine::geodesy::bas_LineVector;
        rows.push_back({"Zorvatrine", "基線ベクトル各成分変換",
                        [](const fs::path& site) {
                            putLines(site / K::DataFileName,
                                     K::dataLines(0, "変換試験", {"K", "35", "135"},
                                                  {{"A", "B", "0.001", "0.002", "0.003"}, {"B", "C", "10.5", "-3.25", "2"}}));
                        },
                        [](const fs::path&) { return fourStepCalculation("frmBaseLineVector", "**  変換 終了  **"); },
                        K::DataFileName, "letters for digits", K::DataFileName});
    }
    // The main program's exports of the point file.
    rows.push_back({"Zorvatrine", "座標データ → SIMAデータ 変換", putRegisteredPoints, pointsToSima, site::TrvFileName,
                    "empty", site::TrvFileName});
    rows.push_back({"Zorvatrine", "座標データ → CSV形式 変換", putRegisteredPoints, pointsToCsv, site::TrvFileName, "empty",
                    site::TrvFileName});
    // The imports add the file's points to the point file, in the room it holds.
    {
        Step s{"Zorvatrine", "CSV形式 → 座標データ 変換",
               [](const fs::path& site) {
                   putRegisteredPoints(site);
                   if (!pointsToCsv(site))
                       ADD_FAILURE() << "the export stopped: " << ::testing::PrintToString(answering->shown);
               },
               csvToPoints, "Trv.csv", "NaN for numbers", "Trv.csv"};
        s.addsToInput = true;
        s.needsNoRoom = true;
        rows.push_back(s);
    }
    {
        Step s{"Zorvatrine", "SIMAデータ → 座標データ 変換",
               [](const fs::path& site) {
                   putRegisteredPoints(site);
                   putBytes(site / "in.sim", text::toCp932("G00,01,取込試験,\r\nA00,\r\nA01,    7, P7             ,1.5,2.5,3.5,\r\n"
                                                           "A01,    3, P3             ,4.5,5.5,6.5,\r\nA99,\r\n"));
               },
               simaToPoints, "in.sim", "NaN for numbers", "in.sim"};
        s.addsToInput = true;
        s.needsNoRoom = true;
        rows.push_back(s);
    }
    return rows;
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

// The main program's frame as the surveyor finds it once a site is chosen: its menu items
// open their windows inside it, a kind item setting the kind its window reads as it opens.
struct ZorvatrineAtMenu {
    ZorvatrineAtMenu()
    {
        frame.show();
        frame.activateWindow();
    }
    ::frmZorvatrine frame;
    bool click(const char* handler)
    {
        QAction* action = frame.menuAction(handler);
        if (action == nullptr || !action->isEnabled())
            return false;
        action->trigger();
        return true;
    }
    template <class W>
    W* window(const char* name)
    {
        return dynamic_cast<W*>(frame.openWindow(name));
    }
};

// The point-to-point survey of a kind from its menu item: the calculation of the step
// panel, its distances rounded, started; the result list says whether the lists and the
// precision table were made. A box as the calculation starts stops the surveyor there.
bool pointToPointCalculation(const char* handler)
{
    namespace pr = zorvatrine::precision;
    ZorvatrineAtMenu program;
    const size_t from = answering->shown.size();
    if (!program.click(handler))
        return false;
    auto* panel = program.window<pr::frmKyoukaiTenkan>("frmKyoukaiTenkan");
    if (panel == nullptr)
        return false;
    panel->cmdKeisan->click();
    auto* calculation = dynamic_cast<pr::frmKyoukaiTenkanKeisan*>(panel->keisanWindow());
    if (calculation == nullptr || boxShownSince(from, ""))
        return false;
    calculation->Option1->click();
    calculation->cmdStart->click();
    const auto* results = panel->resultList();
    if (results == nullptr || boxShownSince(from, ""))
        return false;
    const auto lines = results->lines();
    return std::find(lines.begin(), lines.end(), "   正常に作成されました。") != lines.end() && site::gs().AbortFlag == 0;
}

// Three stakes of a route and the kind's data file of their two legs, as the entry window
// writes it, and the era of the table's dates.
void putPointToPointSurvey(const fs::path& site, int kind)
{
    site::writeEraFile({"令和", 2018});
    registerKnown({{"A", -1000.0, 2000.0, 0}, {"B", -1000.0, 2020.0, 0}, {"C", -975.0, 2020.0, 0}});
    namespace data = geodesy::tenkan_data;
    std::vector<std::string> lines = data::HeaderLines(kind, "順序試験", "第１路線", 50.0, 36.5);
    int number = 1;
    for (auto& l : data::RowLines({{"A", "20.002"}, {"B", "25.002"}, {"C", ""}}, "平地", number))
        lines.push_back(l);
    lines.push_back(data::EndLine(number));
    putLines(site / zorvatrine::precision::tenkanKind(kind)->dataFile, lines);
}

// The blank accuracy-control table of the route's longitudinal (kind 1) or cross-section
// (kind 2) survey from the route precision panel: the kind's button, 作成 with the question
// to replace the table before answered OK, then 作成開始 in the name window under the
// route name it offers; the end is told in its box.
bool routePrecisionTable(int kind)
{
    ZorvatrineAtMenu program;
    const size_t from = answering->shown.size();
    if (!program.click("R_ZyuOudan_Seido_Click"))
        return false;
    auto* panel = program.window<corridor::forms::frmRD_SeidoKanri>("frmRD_SeidoKanri");
    if (panel == nullptr)
        return false;
    (kind == 1 ? panel->cmdZyuudan : panel->cmdOudan)->click();
    auto* table = panel->tablePanel();
    if (table == nullptr)
        return false;
    table->cmdSakusei->click();
    auto* name = table->nameWindow();
    if (name == nullptr || boxShownSince(from, "ｴﾗｰ番号"))
        return false;
    name->cmdStart->click();
    return boxShownSince(from, "精度管理表作成 終了");
}

// A spreadsheet table of the precision menus made afresh from its template over the
// surveyor's filled-in copy, the question to replace it answered OK; the end is told in
// its box. The quality evaluation table is reached through the precision-table list.
bool sheetTableCopy(const char* handler)
{
    namespace pr = zorvatrine::precision;
    ZorvatrineAtMenu program;
    const size_t from = answering->shown.size();
    if (!program.click(handler))
        return false;
    pr::SheetTableWindow* sheet = nullptr;
    if (std::string(handler) == "SeidoKanri_Click") {
        auto* list = program.window<pr::frmSeidoKanri_Lis>("frmSeidoKanri_Lis");
        if (list == nullptr)
            return false;
        list->List1_Click(0);
        sheet = list->qualityWindow();
    } else {
        sheet = program.window<pr::SheetTableWindow>(std::string(handler) == "I_TikeiSeido_Click" ? "frmTikei_SeidoKanri"
                                                                                                 : "frmYoutiZu_SeidoKanri");
    }
    using W = pr::SheetTableWindow;
    return walked(sheet, from, {click(&W::cmdCreate)}, "**  作成 終了  **");
}

// Three registered points of plane system 9 with heights, the geoid model of the
// settings.
void putSettingOutPoints(const fs::path&)
{
    usePlaneGeoidModel();
    registerKnown({{"B1", -12000.0, 34000.0, 25.0}, {"B2", -11990.0, 34000.0, 25.5}, {"S1", -11995.0, 34004.0, 0}});
}

// The radial setting-out of the route menu: the point list filled, the bases 1 to 2 and
// the setting-out points 1 to 3 picked in it, the radius typed, then 計算開始; the end is
// told in its box. A box on the way stops the surveyor there.
bool radialSettingOut()
{
    namespace keyboard = ui::testing::keyboard;
    ZorvatrineAtMenu program;
    const size_t from = answering->shown.size();
    if (!program.click("R_Sokusetu_Click"))
        return false;
    auto* w = program.window<zorvatrine::plane::frmAxialineSetti>("frmAxialineSetti");
    if (w == nullptr || boxShownSince(from, ""))
        return false;
    w->cmdList->click();
    if (boxShownSince(from, ""))
        return false;
    for (const int32_t number : {1, 2, 1, 3}) {
        int row = -1;
        for (int i = 0; i < w->List1->count() && row < 0; ++i)
            if (text::Val(w->List1->item(i)->text().toStdString()) == number)
                row = i;
        if (row < 0)
            return false;
        w->List1_Click(row);
        if (boxShownSince(from, ""))
            return false;
    }
    keyboard::clickInto(w->txtR);
    keyboard::retypeInto(w->txtR, "20");
    w->cmdHosyaKeisan->click();
    return boxShownSince(from, "**  計算 終了  **");
}

// The route's longitudinal and cross-section results to SEIKO (GRAND) text, both kinds,
// from the route menu's item, which makes the window the route's; the end is told in its
// box.
bool routeToGrand()
{
    using W = zorvatrine::exchange::frmRD_toGrand;
    ZorvatrineAtMenu program;
    const size_t from = answering->shown.size();
    if (!program.click("RD_toGrand_Click"))
        return false;
    return walked(program.window<W>("frmRD_toGrand"), from, {click(&W::Option3), click(&W::cmdStart)},
                  "縦・横断データ→SEIKO(GRAND)形式　変換終了");
}

// The route menu's conversion of the longitudinal and cross-section results to a SIMA file
// (`toSima`: the cross-sections into Rosen.sim of the site, named in its save dialog) or
// back (both kinds from Rosen.sim, the question to replace the results before answered
// OK); the end is told in its box. A box as a file is chosen stops the surveyor there.
bool routeResultsSima(const fs::path& site, bool toSima)
{
    using W = route::forms::frmRDJyuOudan_toSima;
    ZorvatrineAtMenu program;
    const size_t from = answering->shown.size();
    if (!program.click("RD_toSima_Click"))
        return false;
    W* w = program.window<W>("frmRDJyuOudan_toSima");
    if (toSima)
        return walked(w, from,
                      {savedAs("SIMAデータの書き込み場所とファイル名を指定してください。", site / "Rosen.sim"),
                       click(&W::Option1), click(&W::Option4), noBox, click(&W::cmdHenkan)},
                      "**  変換 終了  **");
    return walked(w, from,
                  {openedAs("SIMAデータのファイル名を指定してください。", site / "Rosen.sim"), click(&W::Option2),
                   click(&W::Option5), noBox, click(&W::cmdHenkan)},
                  "**  変換 終了  **");
}

// The route's results written to Rosen.sim, then results of an earlier survey of the route
// in their place, which the import replaces.
void putRouteSimaBeforeImport(const fs::path& site)
{
    putStakes(site);
    route::exportRouteSima(site, site / "Rosen.sim", "試験作業", route::kSimaBoth);
    putLines(site / route::kRoadprofileKekkaFile,
             {"試験路線", route::kekkaSavRow("NO.0", 0, route::presentValue(9.5), route::presentValue(9.5))});
    putLines(site / route::kRoadsectionKekkaFile,
             {"試験路線", route::roadsectionStationLine("NO.0", 0, 0, 0), route::roadsectionPointLine(0, 9.5, 0, ""),
              route::kRoadsectionStationEnd, route::kRoadsectionEndLine});
}

// The steps of the main program's route and precision menus.
std::vector<Step> zorvatrineMenusSteps()
{
    std::vector<Step> rows;
    // The point-to-point surveys of the five kinds: the S-T list, the distance list and
    // the precision table are replaced together.
    for (const auto& [handler, kind] : {std::pair{"Y_KyoukaiTenkan_Click", 1}, std::pair{"R_HabakuiTenkan_Click", 2},
                                        std::pair{"R_ZyoukenTenkan_Click", 3}, std::pair{"R_IPTenkan_Click", 4},
                                        std::pair{"R_CentTenkan_Click", 5}}) {
        const char* data = zorvatrine::precision::tenkanKind(kind)->dataFile;
        rows.push_back({"Zorvatrine", "点間測量 計算", [kind](const fs::path& site) { putPointToPointSurvey(site, kind); },
                        [handler](const fs::path&) { return pointToPointCalculation(handler); }, data, "cut in the middle",
                        data});
    }
    // The route precision panel's blank tables over the tables before.
    for (const int kind : {1, 2})
        rows.push_back({"Zorvatrine", "縦・横断測量精度管理表作成",
                        [](const fs::path& site) {
                            site::writeEraFile({"令和", 2018});
                            corridor::bas_RD_RosenMei::WriteRouteName(1, "県道１号");
                            putBytes(site / corridor::forms::bas_RD_SeidoKanri::seidoFileName(1), "filled in\r\n");
                            putBytes(site / corridor::forms::bas_RD_SeidoKanri::seidoFileName(2), "filled in\r\n");
                        },
                        [kind](const fs::path&) { return routePrecisionTable(kind); }, site::GenbaKanriFileName,
                        "cut in the middle", site::GenbaKanriFileName});
    // The spreadsheet tables copied from the program folder's templates over the copies the
    // surveyor filled in: a template cut to nothing or missing leaves the copy as it was.
    {
        namespace pr = zorvatrine::precision;
        // The templates lie in the program folder beside the sites' root.
        const struct {
            const char* handler;
            const pr::SheetTable* sheet;
            const char* templateFromSite;
        } sheets[] = {{"I_TikeiSeido_Click", &pr::TikeiSheet, "../../program/Tikei_SeidoKanri.xls"},
                      {"I_YoutiZuSeido_Click", &pr::YoutiZuSheet, "../../program/YoutiZu_SeidoKanri.xls"},
                      {"SeidoKanri_Click", &pr::HinsituSheet, "../../program/HinsituHyoukaHyo.xls"}};
        for (const auto& s : sheets) {
            const pr::SheetTable* sheet = s.sheet;
            rows.push_back({"Zorvatrine", "精度管理表（表計算）作成",
                            [sheet](const fs::path& site) {
                                fs::copy_file(fs::path(ZV_PRECISION_DATA) / sheet->templateFile,
                                              fs::path(site::gs().ProgramFolder) / sheet->templateFile,
                                              fs::copy_options::overwrite_existing);
                                site::writeExcelPath("/usr/bin/true");
                                putBytes(site / sheet->siteCopy, "filled in");
                            },
                            [handler = s.handler](const fs::path&) { return sheetTableCopy(handler); }, s.templateFromSite,
                            "empty", s.templateFromSite});
        }
    }
    // The radial setting-out appends its run to the report of the runs before.
    {
        Step s{"Zorvatrine", "中心線等測設計算", putSettingOutPoints, [](const fs::path&) { return radialSettingOut(); },
               site::TrvFileName, "cut in the middle", site::TrvFileName};
        s.addsToInput = true;
        rows.push_back(s);
    }
    rows.push_back({"Zorvatrine", "縦・横断データ → SEIKO(GRAND) 変換", putStakes, [](const fs::path&) { return routeToGrand(); },
                    route::kRoadsectionKekkaFile, "cut in the middle", route::kRoadprofileKekkaFile});
    // The route results to SIMA and back through the route menu's window: both result files
    // are replaced together or not at all.
    rows.push_back({"Zorvatrine", "縦・横断データ → SIMAデータ 変換", putStakes,
                    [](const fs::path& site) { return routeResultsSima(site, true); }, route::kRoadsectionKekkaFile,
                    "cut in the middle", route::kRoadsectionKekkaFile});
    // A file cut between its blocks is a sound file without the later kind (its results
    // are then written empty, as for any file without them): the damage cuts into the
    // cross-section block.
    rows.push_back({"Zorvatrine", "SIMAデータ → 縦・横断データ 変換", putRouteSimaBeforeImport,
                    [](const fs::path& site) { return routeResultsSima(site, false); }, "Rosen.sim", "cut at 60 %",
                    "Rosen.sim"});
    return rows;
}

// The rigorous and levelling network programs' result steps.

// The small rigorous network typed into the program's data editor, grade 3, in plane
// system 9 of the installed site, with the geoid model its result tables load and the
// administrator its adjustment prints; then adjusted from the step panel.
void putPlaneRigorousNetworkRun(const fs::path&)
{
    usePlaneGeoidModel();
    putLines(fs::path(site::gs().ProgramFolder) / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
    {
        rigornet::MDIRigornet frame;
        frame.showFrame();
        if (frame.panel() == nullptr) {
            ADD_FAILURE() << "no step panel of the rigorous network";
            return;
        }
        ui::testing::ScopedModals modals;
        modals.expect<rigornet::frmGenmituData>([](rigornet::frmGenmituData& e) {
            e.Combo1->setCurrentIndex(e.Combo1->findText("３級基準点測量"));
            e.Combo1_Click();
            if (!typeSmallRigorousNetwork(e))
                ADD_FAILURE() << "the editor refused a cell of the network";
            e.cmdEnd_Click();
        });
        frame.panel()->cmdDataSinki->click();
        if (modals.pending() != 0)
            ADD_FAILURE() << "the data editor did not open";
    }
    if (!rigorousAdjustment())
        ADD_FAILURE() << "the adjustment stopped: " << ::testing::PrintToString(answering->shown);
}

// The plane network of putPlaneRigorousNetworkRun with its attribute data written as
// listed and the comments of the result tables kept as shown, from the result-table menu.
void putPlaneRigorousNetworkAdjusted(const fs::path& site)
{
    putPlaneRigorousNetworkRun(site);
    rigornet::MDIRigornet frame;
    frame.showFrame();
    control::forms::frmT_Seika* menu = resultMenuOf(frame);
    keepAttributesAndComments(menu);
}

// A list item clicked as the surveyor clicks it.
void clickItem(QListWidget* list, const std::string& text)
{
    const auto found = list->findItems(ui::qs(text), Qt::MatchExactly);
    if (found.isEmpty()) {
        ADD_FAILURE() << "no item " << text;
        return;
    }
    list->scrollToItem(found.front());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
}

// The plane network of putPlaneRigorousNetworkAdjusted and its S・T data: the result
// tables asked with S・T, the data made anew in the S・T menu's entry window, the route
// K1 - P1 - K2 clicked in the list of adjusted points, written, and the window closed.
void putPlaneRigorousStData(const fs::path& site)
{
    putPlaneRigorousNetworkAdjusted(site);
    rigornet::MDIRigornet frame;
    frame.showFrame();
    control::forms::frmT_Seika* menu = resultMenuOf(frame);
    if (menu == nullptr) {
        ADD_FAILURE() << "no result-table menu";
        return;
    }
    menu->cmdSeika->click();
    control::forms::frmGenmituSeika* st = menu->stMenu();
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
    for (const char* name : {"K1", "P1", "K2"})
        clickItem(entry->List2, name);
    entry->cmdSpace->click();
    entry->cmdWrite->click();
    entry->cmdEND->click();
    if (boxShownSince(0, "ｴﾗｰ番号"))
        ADD_FAILURE() << "the S・T data stopped: " << ::testing::PrintToString(answering->shown);
}

// The result tables with S・T from the rigorous network program's result-table menu: the
// question of S・T answered Yes, then the S・T menu's start of the tables; the end is told
// in its box.
bool rigorousStTables()
{
    rigornet::MDIRigornet frame;
    frame.showFrame();
    control::forms::frmT_Seika* menu = resultMenuOf(frame);
    if (menu == nullptr)
        return false;
    const size_t from = answering->shown.size();
    menu->cmdSeika->click();
    control::forms::frmGenmituSeika* st = menu->stMenu();
    if (st == nullptr)
        return false;
    st->cmdEnd->click();
    return boxShownSince(from, "**  成果表作成 終了  **");
}

// The plane network of putPlaneRigorousNetworkAdjusted with its ruled result table made
// without S・T from the result-table menu.
void putPlaneRigorousTables(const fs::path& site)
{
    putPlaneRigorousNetworkAdjusted(site);
    if (!rigorousResultTables())
        ADD_FAILURE() << "the result tables stopped: " << ::testing::PrintToString(answering->shown);
}

// The result numeric data from the rigorous network program's result-table menu: the
// geoid heights and the known points taken, the business name typed and Enter pressed to
// the creation button; the end is told in its box.
bool rigorousNumericData()
{
    rigornet::MDIRigornet frame;
    frame.showFrame();
    control::forms::frmT_Seika* menu = resultMenuOf(frame);
    if (menu == nullptr)
        return false;
    return numericDataFrom(*menu);
}

// The levelling network of putLevelNetworkAdjusted with its mean-result tables made from
// the session's result panel.
void putLevelMeanTables(const fs::path& site)
{
    putLevelNetworkAdjusted(site);
    if (!levelMeanResultTables())
        ADD_FAILURE() << "the mean-result tables stopped: " << ::testing::PrintToString(answering->shown);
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

// The levelling attribute data from the session's result panel.
bool levelAttributeData()
{
    heightnet::frmHeightnet* panel = heightnetSession ? heightnetSession->panel() : nullptr;
    if (panel == nullptr)
        return false;
    panel->cmdSeika->click();
    auto* tables = heightnetSession->findChild<heightnet::frmLevelHeikinSeika*>();
    if (tables == nullptr || !tables->isLoaded())
        return false;
    return writeAttributeWindow<heightnet::frmLevel_属性Data>([&] { tables->cmdZokuseiData->click(); });
}

// The attribute data of the rigorous network from the program's result-table menu.
bool rigorousAttributeData()
{
    rigornet::MDIRigornet frame;
    frame.showFrame();
    control::forms::frmT_Seika* menu = resultMenuOf(frame);
    if (menu == nullptr)
        return false;
    return writeAttributeWindow<control::forms::frmTrv_属性Data>([&] { menu->cmdZokuseiData->click(); });
}

// One row of the observation result workbook saved as CSV: 16 cells, the given ones filled.
std::string resultSheetRow(const std::map<int, std::string>& cells)
{
    std::string row;
    for (int c = 1; c <= 16; ++c) {
        if (c > 1)
            row += ",";
        if (const auto it = cells.find(c); it != cells.end())
            row += it->second;
    }
    return row;
}

// Levelling data of the known points A and B and the junction J closed by the editor, and
// the observation result workbook of the routes A - J and J - B saved as CSV in the site.
void putLevelDataAndResultSheet(const fs::path& site)
{
    std::vector<std::string> data = control::levelBannerLines("順序試験");
    data.insert(data.end(), {control::levelPointLine(2, "A", "10.0000", ""), control::levelPointLine(3, "B", "12.0000", ""),
                             control::levelJunctionHeader(4), control::levelPointLine(5, "J", "11.0000", ""),
                             control::levelObservationHeader(6), control::levelReferenceDateLine(7, ""),
                             control::levelEndLine(8)});
    putLines(site / control::kLevelDataFile, data);
    std::vector<std::string> sheet = {"水準測量観測成果表", "", "観測者,,,月日,測点,距離", "", ""};
    const auto route = [&](const char* cell, const char* from, const char* to, const char* dh) {
        sheet.push_back(resultSheetRow({{4, "2019"}, {5, cell}, {16, "0"}}));
        sheet.push_back(resultSheetRow({{5, from}, {16, "1"}}));
        sheet.push_back(resultSheetRow({{1, "山田"}, {4, "8.06"}, {6, "1.000"}, {8, dh}, {9, std::string("-") + dh}}));
        sheet.push_back(resultSheetRow({{5, to}, {16, "2"}}));
        sheet.push_back(resultSheetRow({}));
    };
    route("(1)", "A", "J", "1.0100");
    route("(2)", "J", "B", "0.9800");
    putLines(site / "観測成果表.csv", sheet);
}

// The routes of the workbook's CSV added to the closed levelling data from the step
// panel: 観測 データ 作成, 観測データ作成, 追加作成, then in the editor the tab of the
// first data kind, 観測成果表より作成 with the CSV chosen in its file dialog, and 終了
// answered Yes. Whether the import told its routes made.
bool levelCsvImport(const fs::path& site)
{
    heightnet::MDIHeightnet frame;
    frame.showFrame();
    heightnet::frmHeightnet* panel = frame.panel();
    if (panel == nullptr)
        return false;
    panel->cmdKansokuData->click();
    heightnet::frmLevelKansokuData* data = panel->dataPanel();
    if (data == nullptr)
        return false;
    const size_t from = answering->shown.size();
    bool imported = false;
    ui::testing::ScopedModals modals;
    modals.expect<heightnet::frmLevelData>([&](heightnet::frmLevelData& e) {
        e.SSTab->setCurrentIndex(2);
        answering->expectOpenFile((site / "観測成果表.csv").string());
        e.cmdCSVData_1->click();
        imported = boxShownSince(from, "ＣＳＶデータより観測データが作成されました。");
        e.cmdEnd->click();
    });
    data->cmdDataIn->click();
    if (data->choice() == nullptr)
        return false;
    data->choice()->Option2->click();
    return imported;
}

std::vector<Step> rigornetHeightnetSteps()
{
    std::vector<Step> rows;
    // The ruled result tables with S・T and the result formats, from the S・T menu: they
    // read the S・T data and the adjusted points.
    rows.push_back({"Rigornet", "成果表の作成 Ｓ・Ｔ計算付き", putPlaneRigorousStData,
                    [](const fs::path&) { return rigorousStTables(); }, control::kStDataFile, "cut in the middle",
                    control::kAdjustedPointFile});
    // The result numeric data read the rigorous data, the result formats of the tables and
    // the attribute data.
    rows.push_back({"Rigornet", "成果数値データ作成", putPlaneRigorousTables,
                    [](const fs::path&) { return rigorousNumericData(); }, control::bas_T_GenmituData::kDataFile,
                    "cut in the middle", control::kControlPointFormatFile});
    // The attribute data of the rigorous network list the points of its data.
    rows.push_back({"Rigornet", "基準点属性データ作成", putPlaneRigorousNetworkRun,
                    [](const fs::path&) { return rigorousAttributeData(); }, control::bas_T_GenmituData::kDataFile,
                    "cut in the middle", control::bas_T_GenmituData::kDataFile});
    // The levelling attribute data list the known points of the data and the new points
    // of the adjustment's results.
    rows.push_back({"Heightnet", "水準点属性データ作成", putLevelMeanTables,
                    [](const fs::path&) { return levelAttributeData(); }, control::kLevelResultFile, "cut in the middle",
                    control::kLevelDataFile});
    // The CSV import of the levelling data editor adds the workbook's routes to the data
    // it reads: each failing run starts from the data as made and leaves them so.
    {
        Step s{"Heightnet", "観測成果表より作成", putLevelDataAndResultSheet, levelCsvImport, "観測成果表.csv",
               "NaN for numbers", "観測成果表.csv", control::kLevelDataFile};
        s.readBackAsMade = true;
        rows.push_back(s);
    }
    return rows;
}

// Pointaudit's check handbook from its step panel: the model chosen in the panel's list,
// 点検手簿の作成, then a new run of the handbook window from page 1. A run that goes through
// shows no box; a stop says so in one.
bool pointauditHandbook()
{
    const size_t from = answering->shown.size();
    pointaudit::MDI_Pointaudit frame;
    frame.showFrame();
    pointaudit::frmPointaudit* panel = frame.stepPanel();
    if (panel == nullptr)
        return false;
    panel->Combo1->setCurrentIndex(panel->Combo1->findText(ui::qs("標準ﾌｫｰﾏｯﾄ(APA)")));
    emit panel->Combo1->activated(panel->Combo1->currentIndex());
    panel->cmdSyubo->click();
    control::forms::frmT_Syubo* handbook = panel->handbookWindow();
    using W = control::forms::frmT_Syubo;
    return walked(handbook, from, {click(&W::Option1), click(&W::cmdKaisi)}, nullptr);
}

// The traverse's books list clicked at the row of a listing, which is written afresh
// from its data file and shown: whether it went to the viewer with no box.
bool traverseListing(int row)
{
    const size_t from = answering->shown.size();
    ui::testing::ScopedLauncher viewer;
    polywalk::MDI_Polywalk frame;
    if (clickTraverseBook(frame, row) == nullptr)
        return false;
    return !boxShownSince(from, "") && site::gs().AbortFlag == 0 && viewer.recorder()->launches.size() == 1;
}

// A point typed into the similarity transformation's window of the session, transformed
// with the session's fit and registered under the number the window proposes, as the
// surveyor types it: source name, x, y and h along the Enter chain, the new name, then
// Enter on 登録. A registration that goes through shows no box.
bool simxformHandRegistration()
{
    namespace keyboard = ui::testing::keyboard;
    simxform::frmSimxformHenkan* main = simxformSession ? simxformSession->mainWindow() : nullptr;
    if (main == nullptr)
        return false;
    const size_t from = answering->shown.size();
    keyboard::clickInto(main->txtName);
    for (const auto& [box, typed] : {std::pair{main->txtName, "Q1"}, {main->txt_xn, "1800.5"}, {main->txt_yn, "3100.25"},
                                     {main->txt_hn, "7.5"}}) {
        if (!keyboard::hasFocus(box))
            return false;
        keyboard::retypeInto(box, typed);
        keyboard::pressEnter();
    }
    if (!keyboard::hasFocus(main->txtPName) || boxShownSince(from, ""))
        return false;
    keyboard::retypeInto(main->txtPName, "N1");
    keyboard::pressEnter();
    if (!keyboard::hasFocus(main->cmdToroku))
        return false;
    keyboard::pressEnter();
    return wentThrough(from);
}

// The geoid model paths of the settings, which the traverse program reads as it starts.
void putGeoidPaths() { site::writeGeoidPathFile({"/g/1.asc", "/g/2.asc", "/g/3.asc", "2011"}); }

// The traverse program's observation menu from its step panel: the model chosen in the
// menu's list, 観測手簿作成, then a new run of the handbook window from page 1. A run
// that goes through shows no box; a stop says so in one.
bool traverseHandbook()
{
    const size_t from = answering->shown.size();
    polywalk::MDI_Polywalk frame;
    frame.showFrame();
    if (frame.panel() == nullptr)
        return false;
    frame.panel()->cmdKansoku->click();
    control::forms::frmT_Data* menu = frame.panel()->observationMenu();
    if (menu == nullptr)
        return false;
    menu->Combo1->setCurrentIndex(menu->Combo1->findText(ui::qs("標準ﾌｫｰﾏｯﾄ(APA)")));
    emit menu->Combo1->activated(menu->Combo1->currentIndex());
    menu->cmdSyubo->click();
    control::forms::frmT_Syubo* handbook = menu->syuboWindow();
    using W = control::forms::frmT_Syubo;
    return walked(handbook, from, {click(&W::Option1), click(&W::cmdKaisi)}, nullptr);
}

// Three known points of system 9 in the entry file, as the known-point entry window
// writes them.
void putKnownPointEntries(const fs::path& site)
{
    putGeoidPaths();
    auto lines = control::knownPointEntryHeader("順序試験", 9);
    lines.push_back(control::knownPointEntryRow(1, "A", "1000.000", "2000.000", "10.000", "36.500"));
    lines.push_back(control::knownPointEntryRow(2, "B", "-31311.430", "42223.560", "12.500", "36.800"));
    lines.push_back(control::knownPointEntryRow(3, "C", "-30800.000", "41900.250", "8.250", ""));
    putLines(site / control::kKnownPointEntryFile, lines);
}

// A known-point calculation of the traverse program's known-point menu: S・T (1), the
// mean scale factor (2) or the mean geoid height of the heights typed with the points (3)
// opened from the calculation menu, the points picked from "全既知点" in order with the
// mouse, then 計算開始. Its end is told in the window's list, with no box; a box as a
// window opens (the entry file cannot be read) stops the surveyor there.
bool knownPointCalculation(int which, const std::vector<std::string>& picks)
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

// The known-point data file built from the traverse program's known-point menu; its end
// is told in its box.
bool knownPointDataFile()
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
    menu->cmdKititenDataFile->click();
    control::forms::frmT_KititenDataFile* build = menu->dataFileWindow();
    using W = control::forms::frmT_KititenDataFile;
    return walked(build, from, {click(&W::cmdKitiData)}, "**  既知点データファイル作成 終了  **");
}

// The steps of Pointaudit's handbook, the traverse program's handbook, known-point
// calculations and fresh listings, and the similarity transformation's hand registration.
std::vector<Step> auditWalkSimxformSteps()
{
    std::vector<Step> rows;
    // The check handbook and its observation file from the raw field book of the model:
    // a run that stops writes none of them.
    rows.push_back({"Pointaudit", "点検手簿の作成",
                    [](const fs::path& site) { putBytes(site / "Zv_KitiTrvData.dat", fieldbook::testing::apaOneSet()); },
                    [](const fs::path&) { return pointauditHandbook(); }, "Zv_KitiTrvData.dat", "cut in the middle",
                    "Zv_KitiTrvData.dat"});
    // The listings of the traverse's books list, written afresh at every look from the known
    // points and from the observation records; a listing that cannot be written leaves the
    // one before, read-only as its look left it.
    const auto booksLookedAt = [](int step) {
        return [step](const fs::path& site) {
            traverseBefore(step)(site);
            // The books list opened once, which marks the finished books read-only.
            polywalk::MDI_Polywalk frame;
            clickTraverseBook(frame, 6);
        };
    };
    rows.push_back({"Polywalk", "既知点データリスト", booksLookedAt(1), [](const fs::path&) { return traverseListing(1); },
                    control::kKnownPointDataFile, "cut in the middle", control::kKnownPointDataFile});
    rows.push_back({"Polywalk", "観測データリスト", booksLookedAt(2), [](const fs::path&) { return traverseListing(5); },
                    control::kReducedObservationFile, "cut one byte short", control::kReducedObservationFile});
    // The traverse program's observation handbook from the raw field book of the model, and
    // its known-point calculations from the known points typed in: a run that stops
    // writes none of its files.
    rows.push_back({"Polywalk", "観測手簿作成",
                    [](const fs::path& site) {
                        putGeoidPaths();
                        putBytes(site / "Zv_TrvData.dat", fieldbook::testing::apaOneSet());
                    },
                    [](const fs::path&) { return traverseHandbook(); }, "Zv_TrvData.dat", "cut in the middle",
                    "Zv_TrvData.dat"});
    rows.push_back({"Polywalk", "既知点 S・T計算", putKnownPointEntries,
                    [](const fs::path&) { return knownPointCalculation(1, {"A", "B"}); }, control::kKnownPointEntryFile,
                    "cut in the middle", control::kKnownPointEntryFile});
    rows.push_back({"Polywalk", "平均縮尺係数の計算", putKnownPointEntries,
                    [](const fs::path&) { return knownPointCalculation(2, {"A", "B"}); }, control::kKnownPointEntryFile,
                    "cut in the middle", control::kKnownPointEntryFile});
    rows.push_back({"Polywalk", "平均ジオイド高の計算", putKnownPointEntries,
                    [](const fs::path&) { return knownPointCalculation(3, {"A", "B"}); }, control::kKnownPointEntryFile,
                    "cut in the middle", control::kKnownPointEntryFile});
    // The known-point data file from the entries, the mean scale factor and the mean geoid
    // height of the calculations before.
    rows.push_back({"Polywalk", "既知点ﾃﾞｰﾀﾌｧｲﾙ作成",
                    [](const fs::path& site) {
                        putKnownPointEntries(site);
                        control::writeMeanScaleFactor(site, 0.99995);
                        putLines(site / control::kMeanGeoidFile, {" 36.500,1"});
                    },
                    [](const fs::path&) { return knownPointDataFile(); }, control::kKnownPointEntryFile, "cut in the middle",
                    control::kMeanScaleFactorFile});
    // A point registered by hand after the fit, beside the points already there, with its
    // entry in the report under the heading the session's first point printed: the point
    // goes into the room the point file holds, its entry needs room of its own, and the two
    // reach the site together. Its one input is the point file.
    {
        Step s{"Simxform", "座標ファイルへ登録 （手入力）",
               [](const fs::path& site) {
                   registerKnown({{"T1", 1000, 2000, 12.345}, {"T2", 1100, 2050, 0}});
                   putSimxformFit(site);
                   if (!simxformHandRegistration())
                       ADD_FAILURE() << "the first point stopped: " << ::testing::PrintToString(answering->shown);
               },
               [](const fs::path&) { return simxformHandRegistration(); }, nullptr, nullptr, site::TrvFileName};
        s.addsToInput = true;
        s.writtenInPlace = {site::TrvFileName};
        rows.push_back(s);
    }
    return rows;
}

// The control-point total system's steps after its adjustment and beside it: the record
// book in the order the surveyor picks, the result tables of the rigorous adjustment, the
// result numeric data, and the observation handbooks converted from field books.

// The item of `list` whose text, trimmed, is `name`, clicked as the mouse clicks it.
void clickListItem(QListWidget* list, const std::string& name)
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

// The calculation menu of the known-point step of the workflow panel (none: nullptr).
control::forms::frmT_KititenKeisan* knownPointCalculations(cpsuite::MDICpsuite& frame)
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

// The rigorous network program's results list from its step panel, entry `entry` clicked
// as the surveyor clicks it: whether it went to the viewer with no box.
bool rigorousListEntry(int entry)
{
    const size_t from = answering->shown.size();
    ui::testing::ScopedLauncher viewer;
    rigornet::MDIRigornet frame;
    frame.showFrame();
    if (frame.panel() == nullptr)
        return false;
    frame.panel()->cmdKekka->click();
    rigornet::frmGenmituKekkaLis* list = frame.panel()->resultList();
    if (list == nullptr || boxShownSince(from, ""))
        return false;
    clickItem(list->List1, rigornet::frmGenmituKekkaLis::entries().at(static_cast<size_t>(entry - 1)));
    return !boxShownSince(from, "") && site::gs().AbortFlag == 0 && viewer.recorder()->launches.size() == 1;
}

// The traverse program's raw field book taken in from its observation menu: the model
// chosen in the menu's list, 観測生データ の取込, 「ファイル指定」, the file chosen in the
// import's file window, then 取込; its end is told in its box.
bool traverseRawImport(const fs::path& site)
{
    const size_t from = answering->shown.size();
    polywalk::MDI_Polywalk frame;
    frame.showFrame();
    if (frame.panel() == nullptr)
        return false;
    frame.panel()->cmdKansoku->click();
    control::forms::frmT_Data* menu = frame.panel()->observationMenu();
    if (menu == nullptr)
        return false;
    menu->Combo1->setCurrentIndex(menu->Combo1->findText(ui::qs("標準ﾌｫｰﾏｯﾄ(APA)")));
    emit menu->Combo1->activated(menu->Combo1->currentIndex());
    menu->cmdFcDatain->click();
    fieldbook::forms::frmHT_Tuusin* import = menu->importWindow();
    if (import == nullptr || boxShownSince(from, ""))
        return false;
    import->cmdFileSitei->click();
    fieldbook::forms::frmHT_Data* data = import->dataWindow();
    if (data == nullptr || !data->isLoaded())
        return false;
    answering->expectOpenFile((site / "apa.txt").string());
    data->cmdTorikomi->click();
    return boxShownSince(from, "**  取込 終了  **");
}

// The rigorous network program's results list: its data listing; the traverse program's
// observation menu: the raw field book taken in.
std::vector<Step> lastStepsSteps()
{
    std::vector<Step> rows;
    // The raw field book of the model, chosen in the site where the data collector's file
    // was put, taken in under the model's raw-data name: a file that cannot be read or
    // written leaves the raw data before. A copy takes the bytes as they are (the
    // conversion reads them): no damage of its input is its to refuse.
    rows.push_back({"Polywalk", "観測生データ の取込",
                    [](const fs::path& site) {
                        putGeoidPaths();
                        putBytes(site / "apa.txt", fieldbook::testing::apaOneSet());
                    },
                    traverseRawImport, nullptr, nullptr, "apa.txt"});
    // The data listing, written afresh from the rigorous data at every look, over its
    // read-only mark: a listing that cannot be written leaves the one before, read-only as
    // the look before left it. The site is the adjusted network with its results list
    // looked at once, which marks the finished books read-only.
    rows.push_back({"Rigornet", "厳密網平均計算データリスト",
                    [](const fs::path& site) {
                        putRigorousNetwork(site);
                        if (!rigorousAdjustment())
                            ADD_FAILURE() << "the adjustment stopped: " << ::testing::PrintToString(answering->shown);
                        if (!rigorousListEntry(2))
                            ADD_FAILURE() << "the XY book was not shown: " << ::testing::PrintToString(answering->shown);
                    },
                    [](const fs::path&) { return rigorousListEntry(1); }, control::bas_T_GenmituData::kDataFile,
                    "cut in the middle", control::bas_T_GenmituData::kDataFile});
    return rows;
}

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
             const size_t from = answering->shown.size();
             rigornet::MDIRigornet frame;
             frame.showFrame();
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

class RunOrder : public ::testing::TestWithParam<Step> {
protected:
    void SetUp() override
    {
        installSite(temp_.path(), {"順序試験", 9, 1000, true});
        site::bas_GenbaKanri::ReadCurrentSite();
        site::gs().ViewerPath = "/usr/bin/true";
        answering = dialogs_.get();
        previous_ = ui::DialogService::instance().backend();
        ui::DialogService::instance().setBackend(dialogs_);
    }
    void TearDown() override
    {
        ui::DialogService::instance().setBackend(previous_);
        answering = nullptr;
        bedexchange::resetBedexchangeState();
        simxformSession.reset();
        heightnetSession.reset();
        site::resetState();
    }
    fs::path site() const { return installedSiteFolder(temp_.path()); }

    // Runs the step: whether it went through. A RuntimeError is its report of a stop.
    bool run()
    {
        site::gs().AbortFlag = 0;
        site::gs().PageNo = 1;
        fault_ = 0;
        dialogs_->declined = nullptr;
        dialogs_->instruction = nullptr;
        try {
            return GetParam().run(site());
        } catch (const text::RuntimeError& e) {
            fault_ = e.number();
            return false;
        }
    }
    // Whether the stop was told as a full disk in one box and no other: the fault raised for
    // the common error box with no box before it, or the one box the run showed.
    // The questions the run asked before it started are no report of its end.
    bool toldDiskFullOnce() const
    {
        const std::string full = text::RuntimeError::describe(text::err::DiskFull);
        if (fault_ != 0)
            return fault_ == text::err::DiskFull && dialogs_->told.empty();
        return dialogs_->told.size() == 1 && dialogs_->told.front().find(full) != std::string::npos;
    }
    // The site's files but the window's settings, which every run that starts stores anew.
    std::map<std::string, std::string> siteState() const
    {
        auto state = treeState(site());
        for (const char* file : GetParam().windowSettings)
            state.erase(file);
        return state;
    }
    // Runs the step where it must stop: it says so and changes nothing of `before`.
    void expectStopKeeping(std::map<std::string, std::string> before, const std::string& what,
                           bool mayClear = false)
    {
        dialogs_->shown.clear();
        dialogs_->told.clear();
        EXPECT_FALSE(run()) << what << ": the step went through";
        const auto after = siteState();
        for (const char* file : GetParam().rewrittenOnEveryStop)
            if (after.contains(file) && sound_.contains(file) && after.at(file) == sound_.at(file))
                before[file] = after.at(file);
        if (mayClear)
            for (const auto& [file, bytes] : GetParam().clearedOnBadInput)
                if (!bytes && !after.contains(file))
                    before.erase(file);
        EXPECT_TRUE(after == before) << what << ": the step changed the site:" << differences(before, after);
        expectOneBox(what);
    }
    // A stop told once: never two error boxes (nor a box beside the fault the step hands
    // back for the common box); a step that adds to its input shows no other box either.
    void expectOneBox(const std::string& what) const
    {
        const size_t errors = std::count_if(dialogs_->shown.begin(), dialogs_->shown.end(),
                                            [](const std::string& box) { return box.find("ｴﾗｰ番号") != std::string::npos; });
        EXPECT_LE(errors + (fault_ != 0 ? 1 : 0), 1u) << what << ": boxes " << ::testing::PrintToString(dialogs_->shown);
        if (GetParam().addsToInput) {
            EXPECT_EQ(dialogs_->shown.size() + (fault_ != 0 ? 1 : 0), 1u)
                << what << ": boxes " << ::testing::PrintToString(dialogs_->shown);
        }
    }

    TempFolder temp_;
    std::map<std::string, std::string> sound_;   // the site as the first sound run left it
    int fault_ = 0;   // the number of the RuntimeError of the last run, 0 for none
    std::shared_ptr<AnsweringDialogs> dialogs_ = std::make_shared<AnsweringDialogs>();
    std::shared_ptr<ui::DialogBackend> previous_;
};

TEST_P(RunOrder, AStepThatStopsLeavesEveryEarlierOutput)
{
    const Step& step = GetParam();
    step.make(site());
    ranOnCopy = false;
    const auto made = siteState();
    std::map<std::string, std::string> madeBytes;
    for (const auto& [name, what] : made)
        if (step.readsBack(name))
            madeBytes[name] = fileBytes(site() / name);
    // A step that adds to its input starts each run from the site as made.
    TempFolder asMade;
    fs::copy(site(), asMade.path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    const auto putBackAsMade = [&] {
        for (const auto& e : fs::directory_iterator(site()))
            fs::remove_all(e.path());
        fs::copy(asMade.path(), site(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    };
    ASSERT_TRUE(run()) << "the sound run stopped";
    const auto sound = siteState();
    sound_ = sound;
    std::vector<std::string> outputs;
    std::vector<std::uintmax_t> sizes;
    for (const auto& [name, what] : sound) {
        const auto was = made.find(name);
        if ((was == made.end() || was->second != what) && fs::is_regular_file(site() / name)) {
            outputs.push_back(name);
            // A further output read back is updated where it lies, in no room of its own; one
            // rewritten at the end of every run is written in the room the others left.
            const auto among = [&](const std::vector<const char*>& names) {
                return std::find(names.begin(), names.end(), name) != names.end();
            };
            if (!among(step.alsoReadBack) && !among(step.rewrittenOnEveryStop) && !among(step.writtenInPlace))
                sizes.push_back(fs::file_size(site() / name));
        }
    }
    ASSERT_FALSE(outputs.empty()) << "the sound run made nothing";
    // A step on a copy of the site needs room for the copy and for its outputs twice, in
    // the copy and on their way into the site.
    if (ranOnCopy)
        for (const auto& e : fs::directory_iterator(site()))
            if (e.is_regular_file() && std::find(outputs.begin(), outputs.end(), e.path().filename().string()) == outputs.end())
                sizes.push_back(e.file_size());
    if (ranOnCopy)
        for (const auto& name : outputs)
            if (!step.readsBack(name))
                sizes.push_back(fs::file_size(site() / name));
    const auto soundOutputs = [&] {
        std::map<std::string, std::string> m;
        for (const auto& name : outputs)
            m[name] = fileBytes(site() / name);
        return m;
    }();
    const auto soundSite = siteState();
    const auto markOutputs = [&] {
        if (step.addsToInput) {
            putBackAsMade();
            return;
        }
        for (const auto& name : outputs)
            putBytes(site() / name, step.readsBack(name) ? (step.readBackAsMade && madeBytes.contains(name) ? madeBytes.at(name)
                                                                                                     : soundOutputs.at(name))
                                                                            : "the run before: " + name + "\r\n");
    };
    markOutputs();
    // What the step clears that no run of it makes (an intermediate file of the program's
    // start): put back with the marks after each stop.
    std::map<std::string, std::string> clearedInputs;
    for (const auto& [file, bytes] : step.clearedOnBadInput)
        if (std::find(outputs.begin(), outputs.end(), file) == outputs.end() && fs::exists(site() / file))
            clearedInputs[file] = fileBytes(site() / file);
    const auto restore = [&] {
        markOutputs();
        for (const auto& [file, bytes] : clearedInputs)
            putBytes(site() / file, bytes);
    };
    const auto before = siteState();
    // What a stop on an input that cannot be read leaves: the site as before, but for
    // what the step clears deliberately.
    auto badInput = [&](std::map<std::string, std::string> expected) {
        for (const auto& [file, bytes] : step.clearedOnBadInput) {
            if (!bytes) {
                expected.erase(file);
                continue;
            }
            const std::string was = expected.count(file) ? expected.at(file) : std::string("420 ");
            expected[file] = was.substr(0, was.find(' ') + 1) + bytes;
        }
        return expected;
    };

    // What a stop of a run that started leaves of what the step voids at its start.
    auto voided = [&](std::map<std::string, std::string> expected) {
        for (const auto& [file, bytes] : step.voidedAtStart) {
            if (!bytes) {
                expected.erase(file);
                continue;
            }
            const std::string was = expected.count(file) ? expected.at(file) : std::string("420 ");
            expected[file] = was.substr(0, was.find(' ') + 1) + *bytes;
        }
        return expected;
    };

    // A damaged input.
    if (step.damaged != nullptr) {
        const fs::path damaged = site() / step.damaged;
        const std::string good = fileBytes(damaged);
        bool found = false;
        for (const HostileCase& c : hostileCases(good))
            if (c.name == step.damage) {
                putBytes(damaged, c.bytes);
                found = true;
            }
        ASSERT_TRUE(found) << step.damage;
        expectStopKeeping(voided(step.clearedOnEveryStop ? siteState() : badInput(siteState())),
                          std::string(step.damaged) + " " + step.damage, step.clearedOnEveryStop);
        putBytes(damaged, good);
        restore();
        ASSERT_TRUE(siteState() == before) << differences(before, siteState());
    }

    // A missing input.
    const fs::path missing = site() / step.missing;
    const std::string kept = fileBytes(missing);
    fs::remove(missing);
    expectStopKeeping(step.clearedOnEveryStop ? siteState() : badInput(siteState()),
                      std::string(step.missing) + " missing", step.clearedOnEveryStop);
    putBytes(missing, kept);
    restore();
    ASSERT_TRUE(siteState() == before) << differences(before, siteState());

    // Data the step refuses.
    if (step.refusedData) {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::directory_iterator(site()))
            if (e.is_regular_file())
                files[e.path().filename().string()] = fileBytes(e.path());
        step.refusedData(site());
        auto expected = siteState();
        for (const char* file : step.goneOnRefusal)
            expected.erase(file);
        expectStopKeeping(expected, "data the step refuses");
        EXPECT_TRUE(boxShownSince(0, step.refusalSays)) << ::testing::PrintToString(dialogs_->shown);
        for (const auto& [name, bytes] : files)
            putBytes(site() / name, bytes);
        restore();
        ASSERT_TRUE(siteState() == before) << differences(before, siteState());
    }

    // A disk that fills up wherever the room ends. A step that removes files before it
    // writes has their room as well: only where the outputs still do not fit must it stop.
    const std::uintmax_t page = static_cast<std::uintmax_t>(::sysconf(_SC_PAGESIZE));
    std::uintmax_t all = 0, freed = 0;
    for (const std::uintmax_t s : sizes)
        all += (s + page - 1) / page * page;
    if (step.clearedOnEveryStop)
        for (const auto& [file, bytes] : step.clearedOnBadInput)
            if (!bytes && fs::exists(site() / file))
                freed += (fs::file_size(site() / file) + page - 1) / page * page;
    for (const auto& [file, bytes] : step.voidedAtStart)
        if (!bytes && fs::exists(site() / file))
            freed += (fs::file_size(site() / file) + page - 1) / page * page;
    for (const char* file : step.removedBeforeWriting)
        if (fs::exists(site() / file))
            freed += (fs::file_size(site() / file) + page - 1) / page * page;
    for (const std::uintmax_t free : fillingFreeSizes(sizes)) {
        if (free + freed >= all)
            continue;
        {
            SmallDisk disk(site(), free);
            if (!disk.available()) {
                std::cout << "this machine does not let a test mount a small disk\n";
                break;
            }
            const std::string what = "a full disk with " + std::to_string(free) + " bytes free";
            if (step.needsNoRoom) {
                EXPECT_TRUE(run()) << what << ": the step stopped, boxes:" << ::testing::PrintToString(dialogs_->shown);
                const auto after = siteState();
                EXPECT_TRUE(after == soundSite) << what << ":" << differences(soundSite, after);
            } else {
                expectStopKeeping(voided(before), what, step.clearedOnEveryStop);
                EXPECT_TRUE(toldDiskFullOnce()) << what << ": not told as a full disk in one box (fault " << fault_
                                                << "), boxes: " << ::testing::PrintToString(dialogs_->told);
            }
        }
        restore();
    }

    // The marks are no input of the step: a sound run gives the files of the first. A
    // step that adds to its input runs again on the site as made and gives the site of
    // the first.
    if (step.addsToInput)
        putBackAsMade();
    ASSERT_TRUE(run()) << "the sound run after the stops, boxes:" << ::testing::PrintToString(dialogs_->shown);
    for (const auto& [name, bytes] : soundOutputs)
        EXPECT_EQ(fileBytes(site() / name), bytes) << name;
    if (step.addsToInput) {
        const auto again = siteState();
        EXPECT_TRUE(again == soundSite) << differences(soundSite, again);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, RunOrder, ::testing::ValuesIn(steps()), [](const auto& info) {
    std::string n = std::string(info.param.program) + "_" + std::to_string(info.index);
    return n;
});

}  // namespace
}  // namespace zv::testing_support
