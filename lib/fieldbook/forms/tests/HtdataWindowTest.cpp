// The field-book import windows and the raw data list, driven as the user does.
#include "fieldbook/forms/frmHT_Data.h"
#include "fieldbook/forms/frmHT_Tuusin.h"
#include "fieldbook/forms/frmT_NamaDataLis.h"
#include "fieldbook_fixture.h"
#include "site/Globals.h"
#include "ui/Colors.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zv::fieldbook::forms::frmHT_Data;
using zv::fieldbook::forms::frmHT_Tuusin;
using zv::fieldbook::forms::frmT_NamaDataLis;
using zv::site::gs;
using zv::ui::Answer;
using zv::ui::Icon;
using zv::ui::testing::ScopedDialogs;
using zv::ui::testing::ScopedLauncher;

namespace {

// Title of the boxes that report on an import under way: the completion and the notice of a file
// that was kept.
constexpr const char* ImportTitle = "電子野帳データ取り込み";
// Title of the boxes that ask for a missing choice (model, kind or site) before anything is
// imported or shown.
constexpr const char* CheckTitle = "電子野帳 データ取込";
constexpr const char* Done = "**  取込 終了  **";

// Drives the import window through the shared globals that its callers set. The fixture supplies
// the site, the outside folder and the program folder.
class HTDataWindow : public zv::fieldbook::forms::testing::FieldBookTest {
protected:
    // The import window as a calling window opens it: model and kind preset.
    std::unique_ptr<frmHT_Data> open(int source, int kind, const std::string& model)
    {
        // The presets go into the globals before the window is built, because the window takes
        // source, kind and model from there. Kind 0 stands for no kind chosen yet.
        gs().HTSource = static_cast<int16_t>(source);
        gs().HTDataKind = static_cast<int16_t>(kind);
        gs().HTModel = model;
        auto window = std::make_unique<frmHT_Data>();
        window->showModeless();
        return window;
    }
    static void chooseModel(frmHT_Data& w, const std::string& model)
    {
        // findText gives -1 for a model that is not in the list, which clears the selection, so
        // the spelling must match the list entry exactly. The click handler is then called
        // directly, as the user's choice would do.
        w.Combo1->setCurrentIndex(w.Combo1->findText(QString::fromStdString(model)));
        w.Combo1_Click();
    }
    // The content does not matter: the tests that press the start button put a recording launcher
    // in place, so a file of the right name is enough for the program to be found.
    void makeProgram(const std::string& name) { writeBytes(programs() / name, "#!/bin/sh\n"); }
};

TEST_F(HTDataWindow, PresetKindAndModelAreShownAndLocked)
{
    auto w = open(1, 4, "ﾄﾌﾟｺﾝ GTS-700");
    for (int kind = 1; kind <= 8; ++kind)
        EXPECT_EQ(w->Option[kind]->isChecked(), kind == 4) << kind;
    EXPECT_EQ(w->Combo1Text(), "ﾄﾌﾟｺﾝ GTS-700");
    // With both presets given the user can change neither; the frame is disabled as a whole, which
    // also blocks the radio buttons inside it.
    EXPECT_FALSE(w->Combo1->isEnabled());
    EXPECT_FALSE(w->Frame1->isEnabled());
    EXPECT_EQ(w->Combo1->count(), 9);
    EXPECT_EQ(w->Option[1]->text().toStdString(), "対回データ （既知点点検観測）");
}

TEST_F(HTDataWindow, TopconImportWritesTheBlockFileAndClosingUnpacksIt)
{
    // Block layout: one leading character, then records that each end in an underscore. Unpacking
    // drops the leading x and writes P1,10.000 and P2,20.000 as lines; the tail "rest" has no
    // closing underscore and is left out.
    writeBytes(outside() / "gts.txt", "xP1,10.000_P2,20.000_rest");
    auto w = open(1, 4, "ﾄﾌﾟｺﾝ GTS-700");
    {
        // The scope ends before the window is closed, so the dialogs scripted here belong to the
        // import alone.
        ScopedDialogs dialogs;
        dialogs->expectOpenFile((outside() / "gts.txt").string(), "ファイル名 を指定してください。");
        dialogs->expectMessage(Answer::OK, ImportTitle, Done);
        w->cmdTorikomi->click();
        EXPECT_EQ(dialogs->dialogs().at(0).startFolder, gs().GenbaFolder);
        EXPECT_EQ(dialogs->records().at(0).icon, Icon::Information);
    }
    // The two names differ in the place of the underscore: FcRadialobs_Data.dat is the block file
    // as received, Fc_RadialobsData.dat the unpacked one. The second must not exist until the
    // window closes.
    EXPECT_EQ(readBytes(site() / "FcRadialobs_Data.dat"), "xP1,10.000_P2,20.000_rest");
    EXPECT_FALSE(exists(site() / "Fc_RadialobsData.dat"));
    // Closing is what triggers the unpacking, so the result is read after this click.
    w->cmdEnd->click();
    EXPECT_FALSE(w->isLoaded());
    EXPECT_EQ(readBytes(site() / "Fc_RadialobsData.dat"), "P1,10.000\r\nP2,20.000\r\n");
}

TEST_F(HTDataWindow, SokkiaImportKeepsTheFileUnderBothNames)
{
    writeBytes(outside() / "job.txt", "00NMSDR33\r\n08KI  1\r\n");
    // An older import is in place, so the comparison below also shows that it was replaced.
    writeBytes(site() / "Sk_TrvData.dat", "earlier");
    auto w = open(1, 2, "ｿｷｱ SDR7(SDR3P)");
    ScopedDialogs dialogs;
    dialogs->expectOpenFile((outside() / "job.txt").string());
    dialogs->expectMessage(Answer::OK, ImportTitle, Done);
    w->cmdTorikomi->click();
    EXPECT_EQ(readBytes(site() / "job.txt"), "00NMSDR33\r\n08KI  1\r\n");
    EXPECT_EQ(readBytes(site() / "Sk_TrvData.dat"), readBytes(site() / "job.txt"));
}

TEST_F(HTDataWindow, ChoosingAFileNamedAsThePointFileLeavesThePointFile)
{
    writeBytes(site() / "Trvxyz.sav", "points");
    // The chosen file bears the name of the site's point file. Its text may reach the raw file,
    // but not the point file.
    writeBytes(outside() / "Trvxyz.sav", "raw text");
    auto w = open(1, 2, "ｿｷｱ SDR7(SDR3P)");
    ScopedDialogs dialogs;
    dialogs->expectOpenFile((outside() / "Trvxyz.sav").string());
    // The notice about the kept file comes before the completion message; the import goes on after
    // it, since the raw copy has been made.
    dialogs->expectMessage(Answer::OK, ImportTitle, HasSubstr("「 Trvxyz.sav 」 は上書きしません"));
    dialogs->expectMessage(Answer::OK, ImportTitle, Done);
    w->cmdTorikomi->click();
    EXPECT_EQ(readBytes(site() / "Trvxyz.sav"), "points");
    EXPECT_EQ(readBytes(site() / "Sk_TrvData.dat"), "raw text");
}

TEST_F(HTDataWindow, FailedCopyGetsTheErrorBoxAndNoCompletion)
{
    // The folder does not exist, so the copy fails after the file has been chosen. The slash at
    // the end is needed because file names are appended directly to GenbaFolder.
    gs().GenbaFolder = (site() / "gone").string() + "/";
    writeBytes(outside() / "job.txt", "raw");
    auto w = open(1, 2, "ｿｷｱ SDR7(SDR3P)");
    ScopedDialogs dialogs;
    dialogs->expectOpenFile((outside() / "job.txt").string());
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ");
    w->cmdTorikomi->click();
    // One record means that the error box was the last word: no completion message may follow a
    // failed copy.
    EXPECT_EQ(dialogs->records().size(), 1u);
    EXPECT_EQ(dialogs->records().at(0).icon, Icon::Critical);
    // The error is dealt with inside the window and leaves the global abort flag unset for the
    // calling program.
    EXPECT_EQ(gs().AbortFlag, 0);
}

TEST_F(HTDataWindow, CancelledDialogChangesNothingAndSaysNothing)
{
    auto w = open(1, 2, "ｿｷｱ SDR7(SDR3P)");
    ScopedDialogs dialogs;
    // An empty path plays the part of the cancelled dialog.
    dialogs->expectOpenFile("");
    w->cmdTorikomi->click();
    EXPECT_TRUE(dialogs->records().empty());
    EXPECT_TRUE(std::filesystem::is_empty(site()));
}

TEST_F(HTDataWindow, ModelAndKindMustBeChosen)
{
    // The model text here is the list's prompt, not a model. It is shown in the box but counts as
    // no choice, so the box stays enabled.
    auto w = open(1, 0, "電子野帳の機種");
    EXPECT_TRUE(w->Combo1->isEnabled());
    EXPECT_EQ(w->Combo1Text(), "電子野帳の機種");
    {
        ScopedDialogs dialogs;
        // Both model and kind are missing at this point; the model is asked for first.
        dialogs->expectMessage(Answer::OK, CheckTitle, "電子野帳の機種を選択してください。");
        w->cmdTorikomi->click();
        EXPECT_EQ(dialogs->records().at(0).icon, Icon::Exclamation);
    }
    EXPECT_EQ(gs().AbortFlag, 0);
    // Choosing from the list stores the model in the globals, so the next attempt gets past the
    // first check and stops at the kind.
    chooseModel(*w, "ﾆｺﾝ GF-300");
    EXPECT_EQ(gs().HTModel, "ﾆｺﾝ GF-300");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, CheckTitle, "取込データの種類を選択してください。");
        w->cmdTorikomi->click();
    }
    // Clicking a radio button stores its index as the kind, here 6.
    w->Option[6]->click();
    EXPECT_EQ(gs().HTDataKind, 6);
    writeBytes(outside() / "odn.txt", "section");
    {
        ScopedDialogs dialogs;
        dialogs->expectOpenFile((outside() / "odn.txt").string());
        dialogs->expectMessage(Answer::OK, ImportTitle, Done);
        w->cmdTorikomi->click();
    }
    // The target name follows from kind and model together: kind 6 with this model gives
    // Zv_OdnData.dat.
    EXPECT_EQ(readBytes(site() / "Zv_OdnData.dat"), "section");
}

TEST_F(HTDataWindow, SerialMonitorIsStartedThenTheImportEnds)
{
    // The label names the program with .exe, but the file looked up and started is plain
    // Sernavisor in the program folder.
    makeProgram("Sernavisor");
    auto w = open(2, 2, "ﾄﾌﾟｺﾝ Fc-5");
    EXPECT_THAT(w->Label1->text().toStdString(), HasSubstr("「Sernavisor.exe」を実行します。"));
    ScopedLauncher launcher;
    ScopedDialogs dialogs;
    // No file dialog is scripted: with source 2 the import consists of starting the program, and
    // the completion message follows at once.
    dialogs->expectMessage(Answer::OK, ImportTitle, Done);
    w->cmdTorikomi->click();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].program, (programs() / "Sernavisor").string());
    EXPECT_TRUE(launcher.recorder()->launches[0].arguments.empty());
}

TEST_F(HTDataWindow, MissingTerminalProgramGetsTheLauncherMessageAndNoCompletion)
{
    // No program file is made for source 3, so the search for the terminal program fails before a
    // launch is recorded, and the completion message is left out.
    auto w = open(3, 2, "ﾄﾌﾟｺﾝ Fc-5");
    EXPECT_THAT(w->Label1->text().toStdString(), HasSubstr("「ハイパーターミナル」を実行します。"));
    ScopedLauncher launcher;
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("実行File 「 Hypertrm.exe 」 がありません。"));
    w->cmdTorikomi->click();
    EXPECT_TRUE(launcher.recorder()->launches.empty());
}

TEST_F(HTDataWindow, ShowOpensTheRawFileOfKindAndModelInTheViewer)
{
    gs().ViewerPath = "/usr/bin/viewer";
    auto w = open(1, 3, "ﾄﾌﾟｺﾝ GTS-6");
    ScopedLauncher launcher;
    // Showing needs no import first; the file name is worked out from kind 3 and the model,
    // whether or not the file exists.
    w->cmdHyouzi->click();
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].program, "/usr/bin/viewer");
    // The viewer gets the file as received, not the unpacked one, as a single argument with the
    // full path.
    EXPECT_THAT(launcher.recorder()->launches[0].arguments, ElementsAre(gs().GenbaFolder + "FcTrv_TenkenData.dat"));
}

TEST_F(HTDataWindow, ClosingWithoutABlockFileLeavesTheUnpackedFile)
{
    // Just the unpacked file is there. Closing must not replace it with an empty one when it finds
    // no block file to unpack.
    writeBytes(site() / "Fc_TrvData.dat", "converted before");
    auto w = open(1, 2, "ﾄﾌﾟｺﾝ Fc-7");
    w->cmdEnd->click();
    EXPECT_EQ(readBytes(site() / "Fc_TrvData.dat"), "converted before");
}

TEST_F(HTDataWindow, ClosingWithATopconModelButNoKindWritesNothing)
{
    // A block file for kind 2 lies ready, but without a kind closing cannot tell which file to
    // unpack, so it must leave this one alone and raise no error.
    writeBytes(site() / "FcTrv_Data.dat", "xA_");
    auto w = open(1, 0, "電子野帳の機種");
    chooseModel(*w, "ﾄﾌﾟｺﾝ Fc-7");
    ScopedDialogs dialogs;   // nothing may be asked
    w->unload();
    EXPECT_FALSE(exists(site() / "Fc_TrvData.dat"));
}

TEST_F(HTDataWindow, ClosingAgainUnpacksTheBlockFileAgain)
{
    // The block name of kind 8 has no underscore before Data, unlike those of the other kinds
    // tested here.
    writeBytes(site() / "FcTSLData.dat", "xL1_L2_");
    writeBytes(site() / "Fc_TSLData.dat", "stale");
    // The stale result is also write-protected, so closing must replace it in spite of the
    // read-only mark.
    zv::text::setReadOnly(site() / "Fc_TSLData.dat", true);
    auto w = open(1, 8, "ﾄﾌﾟｺﾝ Fc-5");
    w->unload();
    EXPECT_EQ(readBytes(site() / "Fc_TSLData.dat"), "L1\r\nL2\r\n");
}

// The working folder for the scope of a test.
class ScopedWorkingFolder {
public:
    // The old folder is stored in the initialiser, before the body changes it; the other way round
    // there would be nothing to go back to.
    explicit ScopedWorkingFolder(const std::filesystem::path& folder) : previous_(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    // The working folder belongs to the whole process, so without this step later tests would run
    // in the folder of this one.
    ~ScopedWorkingFolder() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_;
};

// Names of files and subfolders directly in the folder. They are sorted because directory_iterator
// promises no order, while the tests compare exact lists.
std::vector<std::string> fileNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// With no current site - the main program's fresh start, or its site manager left
// without a choice - the import and the show ask for a site and do nothing else;
// closing unpacks nothing. No file lands in the working folder or the site root.
TEST_F(HTDataWindow, WithoutACurrentSiteNothingIsImportedShownOrUnpacked)
{
    const auto root = outside() / "root";
    std::filesystem::create_directories(root);
    // Decoys: block files lie in the working folder and in the site root. If an empty site folder
    // were joined to a file name, closing would find one of them and unpack it there.
    writeBytes(outside() / "job.txt", "xA_B_");
    writeBytes(outside() / "FcTrv_Data.dat", "xA_B_");
    writeBytes(root / "FcTrv_Data.dat", "xA_B_");
    ScopedWorkingFolder working(outside());
    gs().ViewerPath = "/usr/bin/viewer";
    gs().GenbaRoot = root.string() + "/";
    // Two ways in which no site is current: the folder is empty, or it is the root plus an empty
    // site name, which leaves a double slash at the end.
    for (const std::string& folder : {std::string(), root.string() + "//"}) {
        gs().GenbaFolder = folder;
        auto w = open(1, 2, "ﾄﾌﾟｺﾝ Fc-7");
        ScopedLauncher launcher;
        ScopedDialogs dialogs;
        // Two requests for the site are expected, one from the import button and one from the show
        // button; closing adds none.
        dialogs->expectMessage(Answer::OK, CheckTitle, "現場名を選択してください。");
        dialogs->expectMessage(Answer::OK, CheckTitle, "現場名を選択してください。");
        w->cmdTorikomi->click();
        w->cmdHyouzi->click();
        w->cmdEnd->click();
        EXPECT_EQ(dialogs->records().at(0).icon, Icon::Exclamation);
        EXPECT_TRUE(launcher.recorder()->launches.empty()) << "site folder \"" << folder << "\"";
        // The folder listing is the same as before, so neither a raw copy nor an unpacked file has
        // appeared; "root" is the subfolder made above.
        EXPECT_THAT(fileNames(outside()), ElementsAre("FcTrv_Data.dat", "job.txt", "root")) << folder;
        EXPECT_THAT(fileNames(root), ElementsAre("FcTrv_Data.dat")) << folder;
    }
}

// ---- the source window

class HTTuusinWindow : public zv::fieldbook::forms::testing::FieldBookTest {};

TEST_F(HTTuusinWindow, EachSourceOpensAFreshDataWindowBesideIt)
{
    // Kind and model are preset once and hold for both data windows opened below; the source is
    // what the buttons change.
    gs().HTDataKind = 4;
    gs().HTModel = "ﾄﾌﾟｺﾝ GTS-700";
    zv::ui::MdiFrame frame;
    frame.resize(1200, 800);
    frame.show();
    auto* tuusin = new frmHT_Tuusin(&frame);
    // The window was made with new and is to be disposed of when it unloads, so the test does not
    // delete it.
    tuusin->setDeleteOnUnload(true);
    tuusin->setLeft(3020);
    zv::ui::showFixedChild(&frame, tuusin);
    // Places are kept in whole pixels (15 twips).
    EXPECT_NEAR(tuusin->Top(), 1100, 15);

    tuusin->cmdFileSitei->click();
    // A QPointer turns null when its object is destroyed. The later check can therefore be asked
    // safely whether the window was deleted at once or merely unloaded.
    QPointer<frmHT_Data> first = tuusin->dataWindow();
    ASSERT_TRUE(first);
    EXPECT_EQ(gs().HTSource, 1);
    // Positions are in twips and rounded to whole pixels, hence the tolerance of 15. With the left
    // edge at 3020 the data window starts near 6040.
    EXPECT_NEAR(first->Left(), tuusin->Left() + 3020, 15);
    EXPECT_NE(first->subWindow(), nullptr);
    // The panel colour marks the source in use; after the second choice it must have moved from
    // the first panel to the second.
    EXPECT_EQ(zv::ui::backColor(tuusin->SSPanel1), 0xFF80FFu);

    // The block file appears while the first data window is open; choosing another
    // source closes it, which unpacks.
    writeBytes(site() / "FcRadialobs_Data.dat", "xR1_");
    tuusin->cmdSernavisor->click();
    EXPECT_FALSE(first && first->isLoaded());
    EXPECT_EQ(readBytes(site() / "Fc_RadialobsData.dat"), "R1\r\n");
    ASSERT_TRUE(tuusin->dataWindow());
    EXPECT_EQ(gs().HTSource, 2);
    EXPECT_NE(zv::ui::backColor(tuusin->SSPanel1), 0xFF80FFu);
    EXPECT_EQ(zv::ui::backColor(tuusin->SSPanel2), 0xFF80FFu);

    QPointer<frmHT_Data> second = tuusin->dataWindow();
    // Ending the source window must also close the data window it opened.
    tuusin->cmdEnd->click();
    EXPECT_FALSE(second && second->isLoaded());
    EXPECT_FALSE(tuusin->isLoaded());
}

// ---- the raw data list

class RawDataList : public zv::fieldbook::forms::testing::FieldBookTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then the globals are filled, and the window is shown
        // last, so that it meets a model left by another window.
        FieldBookTest::SetUp();
        gs().ViewerPath = "/usr/bin/viewer";
        gs().HTModel = "left over";
        w.showModeless();
    }
    void choose(const std::string& model)
    {
        w.Combo1->setCurrentIndex(w.Combo1->findText(QString::fromStdString(model)));
        w.Combo1_Click();
    }
    // Built before SetUp runs, so the model put into the globals there can be cleared just by the
    // showing of the window, not by its constructor.
    frmT_NamaDataLis w;
};

TEST_F(RawDataList, AKindBeforeAModelIsRefused)
{
    EXPECT_EQ(gs().HTModel, "");
    ScopedLauncher launcher;
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "電子野帳の機種を選択してください。");
    // The click itself checks the radio button. The refusal has to take that back, or the button
    // would look chosen though no file was opened.
    w.Option1->click();
    EXPECT_FALSE(w.Option1->isChecked());
    EXPECT_FALSE(w.Option2->isChecked());
    EXPECT_TRUE(launcher.recorder()->launches.empty());
    EXPECT_EQ(gs().AbortFlag, 0);
}

TEST_F(RawDataList, OpensTheRawFileAsReceived)
{
    struct Case {
        const char* model;
        // A pointer to member lets the table say which of the window's radio buttons to click; it
        // is applied to w in the loop.
        QRadioButton* frmT_NamaDataLis::*option;
        const char* file;
    };
    // In these rows Option2 leads to the Tenken files and Option1 to the plain ones, with the
    // prefix set by the model.
    const Case cases[] = {
        {"ﾄﾌﾟｺﾝ GTS-6", &frmT_NamaDataLis::Option2, "FcTrv_TenkenData.dat"},
        {"標準ﾌｫｰﾏｯﾄ(APA)", &frmT_NamaDataLis::Option1, "Zv_TrvData.dat"},
        {"ｿｷｱ POWER SET(SD_format)", &frmT_NamaDataLis::Option1, "Sd_TrvData.dat"},
        {"ｼﾞｵｼﾞﾒｰﾀｰ 600", &frmT_NamaDataLis::Option2, "Gd_TrvTenkenData.dat"},
    };
    for (const auto& c : cases) {
        // A new recorder for each row, so the launch count starts from zero again.
        ScopedLauncher launcher;
        choose(c.model);
        EXPECT_TRUE(launcher.recorder()->launches.empty()) << "choosing a model opens nothing";
        (w.*c.option)->click();
        ASSERT_EQ(launcher.recorder()->launches.size(), 1u) << c.model;
        EXPECT_THAT(launcher.recorder()->launches[0].arguments, ElementsAre(gs().GenbaFolder + c.file));
    }
}

// ---- the traverse program's raw data list

class TraverseRawDataList : public zv::fieldbook::forms::testing::FieldBookTest {
protected:
    void SetUp() override
    {
        FieldBookTest::SetUp();
        gs().ViewerPath = "/usr/bin/viewer";
        // The traverse list keeps its choice in NamaModel. Both globals are filled so that the
        // test can tell which is cleared on showing and which is left alone.
        gs().NamaModel = "left over";
        gs().HTModel = "ｿｷｱ SDR7(SDR3P)";
        w.showModeless();
    }
    frmT_NamaDataLis w{frmT_NamaDataLis::Kind::TraverseProgram};
};

// The kind frame is hidden in this variant, so choosing a model is enough to open the file.
TEST_F(TraverseRawDataList, EachOfTheEightModelsOpensItsRawTraverseFileAtOnce)
{
    EXPECT_EQ(gs().NamaModel, "");
    EXPECT_EQ(gs().HTModel, "ｿｷｱ SDR7(SDR3P)") << "the import's model is not the list's";
    EXPECT_FALSE(w.Frame1->isVisible());
    const std::pair<const char*, const char*> cases[] = {
        {"ﾄﾌﾟｺﾝ Fc-5", "FcTrv_Data.dat"},        {"ﾄﾌﾟｺﾝ Fc-7", "FcTrv_Data.dat"},
        {"ﾄﾌﾟｺﾝ GTS-6", "FcTrv_Data.dat"},       {"ﾄﾌﾟｺﾝ GTS-700", "FcTrv_Data.dat"},
        {"ｿｷｱ SDR7(SDR3P)", "Sk_TrvData.dat"},   {"ｿｷｱ POWER SET(SD_format)", "Sd_TrvData.dat"},
        {"ﾆｺﾝ GF-300", "Zv_TrvData.dat"},        {"標準ﾌｫｰﾏｯﾄ(APA)", "Zv_TrvData.dat"}};
    // The loop below relies on this count, as it uses one index for both the list and the table.
    ASSERT_EQ(w.Combo1->count(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(cases[i].first);
        EXPECT_EQ(w.Combo1->itemText(i).toStdString(), cases[i].first) << "list order";
        ScopedLauncher launcher;
        w.Combo1->setCurrentIndex(i);
        w.Combo1_Click();
        EXPECT_EQ(gs().NamaModel, cases[i].first);
        ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
        EXPECT_THAT(launcher.recorder()->launches[0].arguments, ElementsAre(gs().GenbaFolder + cases[i].second));
    }
}

TEST_F(TraverseRawDataList, WithoutAModelTheCriticalBoxAndNothingOpened)
{
    ScopedLauncher launcher;
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "電子野帳の機種を選択してください。");
    // Called directly because no model has been chosen since the window cleared NamaModel, and the
    // normal way in is the choice of a model.
    w.ShowRawFile();
    ASSERT_EQ(dialogs->records().size(), 1u);
    EXPECT_EQ(dialogs->records()[0].icon, Icon::Critical);
    EXPECT_TRUE(launcher.recorder()->launches.empty());
    EXPECT_EQ(gs().AbortFlag, 0);
    // A model the traverse list does not offer opens nothing.
    gs().NamaModel = "ｼﾞｵｼﾞﾒｰﾀｰ 600";
    // This model belongs to the other list. The scripted message is already used up, so this call
    // is expected to pass in silence.
    w.ShowRawFile();
    EXPECT_TRUE(launcher.recorder()->launches.empty());
}

}  // namespace
