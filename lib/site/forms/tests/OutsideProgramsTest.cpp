/*
 * Checks how outside programs are started: programs of the suite, the desktop calculator, the text
 * viewer, the PDF viewer, the spreadsheet and the CAD program. Starts are read back from a
 * launcher's recorder, whose succeed flag decides whether a start works. File dialogs and messages
 * are scripted ahead through ScopedDialogs, and modal path windows are driven by callbacks given
 * to ScopedModals, so these must be in place before the opener is called. The chosen paths live in
 * two places, the fields of gs() and small .sav files in the program folder, and several tests
 * compare both.
 */
#include "site/bas_GenbaKanri.h"
#include "site/bas_RunEXE.h"
#include "site/forms/bas_AcrobatFile_Open.h"
#include "site/forms/bas_AutoCADFile_Open.h"
#include "site/forms/bas_ExcelFile_Open.h"
#include "site/forms/frmAcrobat_Path.h"
#include "site/forms/frmAutoCAD_Path.h"
#include "site/forms/frmExcel_Path.h"
#include "site/forms/frmMifes_Path.h"
#include "site/ProgramSettings.h"
#include "SiteFilesFixture.h"
#include "text/RuntimeError.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QByteArray>
#include <QtGlobal>

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::site::forms {
namespace {

using ::testing::StartsWith;
using site::testing::SiteFilesTest;
using ui::Answer;
using ui::Icon;
using ui::testing::Launch;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
using ui::testing::ScopedModals;

// googletest builds a new fixture object for each test, so each one gets its own launcher along
// with the folders of SiteFilesTest.
class OutsideProgramsTest : public SiteFilesTest {
protected:
    // Returns the recorder's own list by reference, so a test can also clear it between rounds.
    std::vector<Launch>& launches() { return launcher.recorder()->launches; }
    ScopedLauncher launcher;
};

TEST_F(OutsideProgramsTest, RunExeStartsTheProgramOfTheProgramFolderWithoutArguments)
{
    // An empty file is enough for the program to count as present. It has no extension: RunEXE is
    // asked for Verazov.exe and must start Verazov.
    writeBytes(programFolder() / "Verazov", "");
    bas_RunEXE::RunEXE("Verazov.exe");
    ASSERT_EQ(launches().size(), 1u);
    EXPECT_EQ(launches()[0].program, (programFolder() / "Verazov").string());
    EXPECT_TRUE(launches()[0].arguments.empty());
    EXPECT_TRUE(bas_RunEXE::programExists("Verazov.exe"));
    EXPECT_FALSE(bas_RunEXE::programExists("Polywalk.exe"));
}

TEST_F(OutsideProgramsTest, RunExeOfAMissingProgramSaysSoAndStartsNothing)
{
    ScopedDialogs dialogs;
    // The message names the program as the caller wrote it, with .exe, although the file looked
    // for has no extension.
    dialogs->expectMessage(Answer::OK, "エラー", "実行File 「 X.exe 」 がありません。\n\nプログラムの起動を中止します。");
    bas_RunEXE::RunEXE("X.exe");
    EXPECT_TRUE(launches().empty());
    EXPECT_EQ(dialogs->records()[0].icon, Icon::Critical);
}

// The search path for the scope of a test.
class ScopedSearchPath {
public:
    // previous_ is initialised before the body runs, so it holds the old search path by the time
    // qputenv replaces it.
    explicit ScopedSearchPath(const std::string& path) : previous_(qgetenv("PATH")) { qputenv("PATH", path.c_str()); }
    // Puts the old path back even when an ASSERT leaves the test early, so the tests that follow
    // in this process are not affected.
    ~ScopedSearchPath() { qputenv("PATH", previous_); }

private:
    QByteArray previous_;
};

void writeProgram(const std::filesystem::path& file, bool executable)
{
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the script is written in full
    // before its permissions are set.
    std::ofstream(file) << "#!/bin/sh\n";
    // Without the execute bit the file is present but not startable, which is the case the
    // calculator search has to skip.
    std::filesystem::permissions(file, executable ? std::filesystem::perms::owner_all : std::filesystem::perms::owner_read |
                                                                                          std::filesystem::perms::owner_write);
}

// The calculator item starts the desktop's calculator from the search path: the first
// of the known ones that is there and executable, whatever folder comes first.
TEST_F(OutsideProgramsTest, SystemCalculatorIsTheFirstKnownCalculatorOnTheSearchPath)
{
    // bin1 comes first on the path but holds only xcalc as an executable, and its gnome-calculator
    // cannot be run. The answer is kcalc from bin2, so a better-ranked name in a later folder wins
    // over xcalc in an earlier one.
    writeProgram(root_ / "bin1" / "xcalc", true);
    writeProgram(root_ / "bin1" / "gnome-calculator", false);
    writeProgram(root_ / "bin2" / "kcalc", true);
    // The path consists of these two folders alone, so a calculator installed on the machine
    // running the test cannot change the result.
    ScopedSearchPath path((root_ / "bin1").string() + ":" + (root_ / "bin2").string());
    EXPECT_EQ(bas_RunEXE::systemCalculator(), (root_ / "bin2" / "kcalc").string());
    bas_RunEXE::RunCalculator();
    ASSERT_EQ(launches().size(), 1u);
    EXPECT_EQ(launches()[0].program, (root_ / "bin2" / "kcalc").string());
    EXPECT_TRUE(launches()[0].arguments.empty());
}

TEST_F(OutsideProgramsTest, WithoutACalculatorTheMissingProgramIsNamedAndNothingStarts)
{
    writeProgram(root_ / "bin" / "gnome-calculator", false);
    writeProgram(programFolder() / "Calc", true);   // not looked for in the program folder
    ScopedSearchPath path((root_ / "bin").string());
    EXPECT_EQ(bas_RunEXE::systemCalculator(), "");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "エラー", "実行File 「 Calc.exe 」 がありません。\n\nプログラムの起動を中止します。");
    bas_RunEXE::RunCalculator();
    EXPECT_TRUE(launches().empty());
    EXPECT_EQ(dialogs->records()[0].icon, Icon::Critical);
}

TEST_F(OutsideProgramsTest, ProgramFolderWithBlanksStaysOneProgramPath)
{
    // Joining an empty last part gives the folder a closing slash, so the plain string
    // concatenation in the last check forms a full path. The blank and the semicolon in the name
    // must not split the program path into several words.
    const auto folder = root_ / "Program Files; x" / "";
    std::filesystem::create_directories(folder);
    gs().ProgramFolder = folder.string();
    writeBytes(folder / "Pointregistry", "");
    bas_RunEXE::RunEXE("Pointregistry.exe");
    ASSERT_EQ(launches().size(), 1u);
    EXPECT_EQ(launches()[0].program, folder.string() + "Pointregistry");
}

TEST_F(OutsideProgramsTest, ViewerWindowStoresTheChosenProgramForAtOnceUse)
{
    ScopedDialogs dialogs;
    dialogs->expectOpenFile("/opt/My Viewer/view", "Miw.exe を指定してください。");
    dialogs->expectMessage(Answer::OK, "表示・出力ソフト", "表示・出力ソフト 「 /opt/My Viewer/view 」 が指定されました。");
    frmMifes_Path window;
    window.showModeless();
    EXPECT_EQ(window.caption(), "表示・出力ソフトの選択");
    window.cmdOK->click();

    EXPECT_FALSE(window.isLoaded());
    EXPECT_EQ(gs().ViewerPath, "/opt/My Viewer/view");
    // The file holds the path as one line ended by CR LF, while the field in gs() holds the bare
    // path.
    EXPECT_EQ(readBytes(programFolder() / "MifesPath.sav"), "/opt/My Viewer/view\r\n");
    EXPECT_EQ(dialogs->dialogs()[0].startFolder, "/");
    ASSERT_EQ(dialogs->records().size(), 1u);
    EXPECT_EQ(dialogs->records()[0].icon, Icon::Information);

    // The new path is used in the same session, without the program being started again.
    bas_GenbaKanri::OpenInViewer("a.txt");
    ASSERT_EQ(launches().size(), 1u);
    EXPECT_EQ(launches()[0].program, "/opt/My Viewer/view");
}

TEST_F(OutsideProgramsTest, ViewerWindowCancelChangesNothing)
{
    writeMifesPath("/old/viewer");
    gs().ViewerPath = "/old/viewer";
    gs().AbortFlag = 0;
    {
        // A file dialog closed without a choice unloads this window. The PDF viewer's window stays
        // open in the same case, as a later test shows.
        ScopedDialogs dialogs;
        dialogs->expectOpenFile("");
        frmMifes_Path window;
        window.showModeless();
        window.cmdOK->click();
        EXPECT_FALSE(window.isLoaded());
    }
    frmMifes_Path window;
    window.showModeless();
    window.cmdCAN->click();
    EXPECT_FALSE(window.isLoaded());
    // Cancelling here leaves the flag alone, whereas cancelling the window that the PDF opener
    // shows ends with AbortFlag at 1.
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_EQ(gs().ViewerPath, "/old/viewer");
    EXPECT_EQ(readMifesPath(), "/old/viewer");
}

TEST_F(OutsideProgramsTest, PathWindowsRefuseAPathTheirFileCannotHoldAndKeepTheOldOne)
{
    struct Case {
        // A factory rather than a window, because the loop below needs a new window for each path
        // it tries.
        std::function<std::unique_ptr<PathWindow>()> make;
        const char* file;
        void (*write)(const std::string&);
        // A pointer to member: gs().*variable reaches the path field that belongs to the window
        // under test.
        std::string ProgramState::*variable;
        const char* caption;
    };
    const Case cases[] = {
        {[] { return std::make_unique<frmMifes_Path>(); }, MifesPathFileName, &writeMifesPath, &ProgramState::ViewerPath,
         "表示・出力ソフトの選択"},
        {[] { return std::make_unique<frmAcrobat_Path>(); }, AcrobatPathFileName, &writeAcrobatPath,
         &ProgramState::AcrobatPath, "Acrobat_Path"},
        {[] { return std::make_unique<frmExcel_Path>(); }, ExcelPathFileName, &writeExcelPath, &ProgramState::ExcelPath,
         "Excel_Path"},
        {[] { return std::make_unique<frmAutoCAD_Path>(); }, AutoCADPathFileName, &writeAutoCADPath,
         &ProgramState::AutoCADPath, "AutoCAD_Path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // File and field start from the same old path, so a refusal that changed either of them
        // would show.
        c.write("/usr/bin/old");
        gs().*c.variable = "/usr/bin/old";
        const std::string before = readBytes(programFolder() / c.file);
        // The first path contains 𠮷, which CP932 lacks, and the second a double quote. Both must
        // be refused, leaving the file byte for byte as it was.
        for (const char* chosen : {"/home/𠮷田 現場/bin/viewer", "/opt/a\"b/cad"}) {
            ScopedDialogs dialogs;
            dialogs->expectOpenFile(chosen);
            dialogs->expectMessage(Answer::OK, c.caption, ::testing::HasSubstr("Shift-JIS にない文字を含むパスは使えません。"));
            auto window = c.make();
            window->showModeless();
            window->cmdOK->click();
            window->unload();
            EXPECT_EQ(readBytes(programFolder() / c.file), before);
            EXPECT_EQ(gs().*c.variable, "/usr/bin/old");
        }
        // A Japanese name that CP932 holds is taken.
        ScopedDialogs dialogs;
        dialogs->expectOpenFile("/home/吉田 現場/bin/ビューア");
        // The viewer window is the one that confirms its choice with a message; the other three
        // store it silently. Wrapping c.file in std::string compares the text, not the pointer.
        if (std::string(c.file) == MifesPathFileName)
            dialogs->expectMessage(Answer::OK, "表示・出力ソフト", ::testing::HasSubstr("吉田"));
        auto window = c.make();
        window->showModeless();
        window->cmdOK->click();
        EXPECT_EQ(gs().*c.variable, "/home/吉田 現場/bin/ビューア");
    }
}

TEST_F(OutsideProgramsTest, PathWindowsKeepTheirDesign)
{
    struct Case {
        std::function<std::unique_ptr<PathWindow>()> make;
        std::string caption, line1;
        int left, width;
    };
    const std::vector<Case> cases = {
        {[] { return std::make_unique<frmMifes_Path>(); }, "表示・出力ソフトの選択",
         "Miw.exe 又は 他の出力ソフト（Wordpad.exe）を", 8280, 3945},
        {[] { return std::make_unique<frmAcrobat_Path>(); }, "Acrobat_Path", "Acrobat.exe が見つかりません。", 5000, 3765},
        {[] { return std::make_unique<frmExcel_Path>(); }, "Excel_Path", "Excel.exe が見つかりません。", 5000, 3765},
        {[] { return std::make_unique<frmAutoCAD_Path>(); }, "AutoCAD_Path", "Acad.exe が見つかりません。", 5000, 3765},
    };
    for (const auto& c : cases) {
        auto window = c.make();
        window->showModeless();
        EXPECT_EQ(window->caption(), c.caption);
        EXPECT_EQ(window->Label1->text().toStdString(), c.line1);
        EXPECT_EQ(window->Label2->text().toStdString(), "ダイアログより指定してください。");
        EXPECT_EQ(window->cmdCAN->text().toStdString(), "キャンセル");
        EXPECT_EQ(window->cmdOK->text().toStdString(), "ＯＫ");
        EXPECT_LT(window->cmdCAN->x(), window->cmdOK->x());
        // At 15 units to the pixel, 5000 falls between two pixels (333 x 15 = 4995), so the left
        // edge gets a tolerance. The widths 3945 and 3765 are multiples of 15 and can be compared
        // exactly.
        EXPECT_NEAR(window->Left(), c.left, 15);   // whole pixels
        EXPECT_EQ(window->Width(), c.width);
        window->unload();
    }
}

TEST_F(OutsideProgramsTest, PdfOpenerAsksForTheViewerFirstAndCancelEndsIt)
{
    ScopedModals modals;
    // No viewer path has been stored in this test, so the opener shows the path window before
    // starting anything.
    modals.expect<frmAcrobat_Path>([](frmAcrobat_Path& w) { w.cmdCAN->click(); });
    // Cleared first, so that the 1 checked below can only come from the cancelled window.
    gs().AbortFlag = 0;
    bas_AcrobatFile_Open::AcrobatFile_Open("Sheet.pdf");
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_TRUE(launches().empty());
}

TEST_F(OutsideProgramsTest, PdfOpenerStartsTheChosenViewerWithTheDocumentOfTheProgramFolder)
{
    ScopedDialogs dialogs;
    ScopedModals modals;
    dialogs->expectOpenFile("", "Acrobat.EXE を指定してください。");   // cancelled: the window stays
    dialogs->expectOpenFile("/usr/bin/pdf viewer", "Acrobat.EXE を指定してください。");
    // The two presses of ＯＫ use up the two scripted file dialogs in order: the first is cancelled
    // and leaves the window up, the second supplies the viewer.
    modals.expect<frmAcrobat_Path>([](frmAcrobat_Path& w) {
        w.cmdOK->click();
        EXPECT_TRUE(w.isVisible());
        w.cmdOK->click();
    });
    gs().AbortFlag = 0;
    bas_AcrobatFile_Open::AcrobatFile_Open("Blank Sheet.pdf");
    EXPECT_EQ(readAcrobatPath(), "/usr/bin/pdf viewer");
    ASSERT_EQ(launches().size(), 1u);
    EXPECT_EQ(launches()[0].program, "/usr/bin/pdf viewer");
    // The document is a single argument with its blank kept and no quotes added, under the program
    // folder rather than the site folder.
    EXPECT_EQ(launches()[0].arguments, (std::vector<std::string>{programFolder().string() + "/Blank Sheet.pdf"}));
}

TEST_F(OutsideProgramsTest, SpreadsheetThatDoesNotStartIsAskedForOnceMore)
{
    writeExcelPath("/gone/excel");
    gs().GenbaFolder = siteFolder().string() + "/";
    // The first start has to fail for the path window to appear; the callback switches starts back
    // on before it presses ＯＫ.
    launcher.recorder()->succeed = false;
    ScopedDialogs dialogs;
    ScopedModals modals;
    dialogs->expectOpenFile("/usr/bin/localc", "EXCEL.EXE を指定してください。");
    modals.expect<frmExcel_Path>([this](frmExcel_Path& w) {
        gs().AbortFlag = 1;    // the window clears it when OK is pressed
        launcher.recorder()->succeed = true;
        w.cmdOK->click();
    });
    bas_ExcelFile_Open::OpenInSpreadsheet("Seido.xls");
    EXPECT_EQ(gs().AbortFlag, 0);
    // The recorder notes failed starts too, so the list holds the old program first and the newly
    // chosen one second.
    ASSERT_EQ(launches().size(), 2u);
    EXPECT_EQ(launches()[0].program, "/gone/excel");
    EXPECT_EQ(launches()[1].program, "/usr/bin/localc");
    EXPECT_EQ(launches()[1].arguments, (std::vector<std::string>{siteFolder().string() + "/Seido.xls"}));
}

// The suite's CSV files are CP932: LibreOffice is told so with its CSV import options
// (Calc would take them for UTF-8); any other program, or any other file, gets the path
// alone.
TEST_F(OutsideProgramsTest, CsvReachesLibreOfficeAsCp932)
{
    gs().GenbaFolder = siteFolder().string() + "/";
    const std::string filter = "--infilter=CSV:44,34,60,1";
    struct Case {
        std::string program, file;
        bool withFilter;
    };
    // The extension matches in any letter case (.CSV, .Csv), and the program is known by its whole
    // file name, whatever its folder: soffice.bin counts, but localcsv does not although it begins
    // with localc.
    const std::vector<Case> cases = {
        {"/usr/bin/localc", "Sedimentvol.csv", true},
        {"/usr/lib/libreoffice/program/soffice", "KASEN_JACIC.CSV", true},
        {"/usr/bin/libreoffice", "川 の 表.csv", true},
        {"/opt/libreoffice7.6/program/soffice.bin", "a.Csv", true},
        {"/usr/bin/localc", "Seido.xls", false},
        {"/usr/bin/gnumeric", "Sedimentvol.csv", false},
        {"/usr/bin/localcsv", "Sedimentvol.csv", false},
    };
    for (const Case& c : cases) {
        writeExcelPath(c.program);
        // The recorder keeps adding to its list, so it is emptied for each case to make the count
        // of one hold.
        launches().clear();
        bas_ExcelFile_Open::OpenInSpreadsheet(c.file);
        ASSERT_EQ(launches().size(), 1u) << c.program;
        const std::string path = siteFolder().string() + "/" + c.file;
        EXPECT_EQ(launches()[0].program, c.program);
        // Order matters in this comparison: the import option comes before the path.
        const std::vector<std::string> expected =
            c.withFilter ? std::vector<std::string>{filter, path} : std::vector<std::string>{path};
        EXPECT_EQ(launches()[0].arguments, expected) << c.program << " " << c.file;
    }
}

TEST_F(OutsideProgramsTest, SecondFailureGoesToTheCaller)
{
    writeExcelPath("/gone/excel");
    // Starts stay switched off throughout, so the newly chosen program fails as well. The user is
    // asked once, and the second failure reaches the caller as an exception instead of another
    // window.
    launcher.recorder()->succeed = false;
    ScopedDialogs dialogs;
    ScopedModals modals;
    dialogs->expectOpenFile("/gone/again");
    modals.expect<frmExcel_Path>([](frmExcel_Path& w) { w.cmdOK->click(); });
    EXPECT_THROW(bas_ExcelFile_Open::OpenInSpreadsheet("a.xls"), text::RuntimeError);
}

TEST_F(OutsideProgramsTest, CadOpenerOffersTheDrawingAndItsDwgTwin)
{
    struct Case {
        std::string defaultName, pattern;
    };
    // The name with .dxf becomes a pattern of two parts joined by a semicolon, the second with
    // .dwg in its place; a wildcard is treated like a plain name.
    const std::vector<Case> cases = {
        {"Verazov.dxf", "Verazov.dxf;Verazov.dwg"},
        {"*.dxf", "*.dxf;*.dwg"},
    };
    writeAutoCADPath("/usr/bin/librecad");
    gs().GenbaFolder = siteFolder().string() + "/";
    for (const auto& c : cases) {
        ScopedDialogs dialogs;
        dialogs->expectOpenFile(siteFolder().string() + "/My Drawing.dxf", "ファイル名を指定してください。");
        bas_AutoCADFile_Open::OpenInCad(nullptr, c.defaultName);
        ASSERT_EQ(dialogs->dialogs().size(), 1u);
        // The dialog opens in the current site's folder, taken from GenbaFolder with its closing
        // slash.
        EXPECT_EQ(dialogs->dialogs()[0].startFolder, siteFolder().string() + "/");
        ASSERT_EQ(dialogs->dialogs()[0].filters.size(), 1u);
        EXPECT_EQ(dialogs->dialogs()[0].filters[0].pattern, c.pattern);
    }
    // The list is not cleared between the two cases, so it holds one start for each and index 1
    // belongs to the second.
    ASSERT_EQ(launches().size(), 2u);
    EXPECT_EQ(launches()[1].program, "/usr/bin/librecad");
    EXPECT_EQ(launches()[1].arguments, (std::vector<std::string>{siteFolder().string() + "/My Drawing.dxf"}));
}

TEST_F(OutsideProgramsTest, CadOpenerWithACancelledChoiceStartsNothing)
{
    writeAutoCADPath("/usr/bin/librecad");
    ScopedDialogs dialogs;
    dialogs->expectOpenFile("");
    bas_AutoCADFile_Open::OpenInCad(nullptr, "*.dxf");
    EXPECT_TRUE(launches().empty());
    // Giving up the choice of a drawing is no error, so no message appears either.
    EXPECT_TRUE(dialogs->records().empty());
}

TEST_F(OutsideProgramsTest, CadOpenerAsksForABlankProgramFirst)
{
    // A line of blanks counts as no stored program, so the path window must come up before the
    // drawing is asked for.
    writeText(programFolder() / "AutoCADPath.sav", "  \r\n");
    ScopedDialogs dialogs;
    ScopedModals modals;
    // The scripted answers follow the order of the questions: the program first, then the drawing.
    dialogs->expectOpenFile("/usr/bin/librecad", "Acad.exe を指定してください。");
    dialogs->expectOpenFile("/s/a.dwg", "ファイル名を指定してください。");
    modals.expect<frmAutoCAD_Path>([](frmAutoCAD_Path& w) { w.cmdOK->click(); });
    gs().AbortFlag = 0;
    bas_AutoCADFile_Open::OpenInCad(nullptr, "*.dxf");
    ASSERT_EQ(launches().size(), 1u);
    EXPECT_EQ(launches()[0].program, "/usr/bin/librecad");
    // The chosen drawing lies outside the site folder and is passed on exactly as picked.
    EXPECT_EQ(launches()[0].arguments, (std::vector<std::string>{"/s/a.dwg"}));
}

}  // namespace
}  // namespace zv::site::forms
