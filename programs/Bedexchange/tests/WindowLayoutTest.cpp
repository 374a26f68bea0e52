// Every window of the JACIC exchange program reads whole (ui/testing/LayoutCheck.h),
// opened inside a frame as the program opens them. A new window of the program joins with
// one line in bedexchangeWindows().
#include "BedexchangeState.h"
#include "corridor/ResultHeads.h"
#include "frmBedexchange_Henkan.h"
#include "frmJ_KekkaLis.h"
#include "frmJ_Kouzoubutu.h"
#include "frmJ_KouzoubutuData.h"
#include "frmJ_Seirihyo.h"
#include "frmK_JACIC.h"
#include "InstalledSite.h"
#include "MDIK_JACIC.h"
#include "river/KyorihyoFile.h"
#include "river/RiverStructureFile.h"
#include "river/RivsectionKekkaFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "ui/MdiFrame.h"
#include "ui/testing/LayoutCheck.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace zv::bedexchange {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// Wires the panel before opening it: showChild is set first, so that a later click on cmdSinki can
// place the entry window in the same frame as the panel. The entries for frmJ_KouzoubutuData all
// start from here.
frmJ_Kouzoubutu* structurePanel(WindowHost& host)
{
    ui::MdiFrame* frame = host.frame();
    auto* panel = new frmJ_Kouzoubutu();
    // The frame pointer is captured by value because the lambda stays in the panel after this
    // function has returned.
    panel->showChild = [frame](ui::Form* f) { frame->showFixedChild(f); };
    host.open(panel, [frame](ui::Form* f) { frame->showFixedChild(f); });
    return panel;
}

// The dialog itself opens as a fixed child, but the windows it opens go through the frame's
// showChild, unlike those of structurePanel and summaryTables.
frmBedexchange_Henkan* conversionDialog(WindowHost& host)
{
    ui::MdiFrame* frame = host.frame();
    auto* dialog = new frmBedexchange_Henkan();
    dialog->showChild = [frame](ui::Form* f) { frame->showChild(f); };
    host.open(dialog, [frame](ui::Form* f) { frame->showFixedChild(f); });
    return dialog;
}

// The dialog in the river-bed data to JACIC direction, over a site with section results.
frmBedexchange_Henkan* exportDialog(WindowHost& host)
{
    const std::string site = site::gs().GenbaFolder;
    // Written before the dialog exists, so the section results are in place however early the
    // dialog looks for them. The file holds the river line and the end row with no sections
    // between.
    testing_support::putBytes(site + river::kSectionResultFile,
                              text::toCp932("一級河川　天竜川\r\n,,,,,,,,,** END **\r\n"));
    frmBedexchange_Henkan* dialog = conversionDialog(host);
    // click() emits the clicked signal as a user's press does; setChecked() would change the
    // button without it.
    dialog->Option1->click();
    return dialog;
}

// The showChild hook set here is the route by which cmdCSV can bring up its chooser inside the
// frame.
frmJ_Seirihyo* summaryTables(WindowHost& host)
{
    ui::MdiFrame* frame = host.frame();
    auto* tables = new frmJ_Seirihyo();
    tables->showChild = [frame](ui::Form* f) { frame->showFixedChild(f); };
    host.open(tables, [frame](ui::Form* f) { frame->showFixedChild(f); });
    return tables;
}

// Building the list opens no window. An entry pairs a name with a lambda that captures nothing, so
// the list can be made before SetUp has installed a site; the lambdas rely on that site once they
// run.
const std::vector<WindowEntry>& bedexchangeWindows()
{
    static const std::vector<WindowEntry> windows{
        {"frmJ_Kouzoubutu", [](WindowHost& host) -> QWidget* { return structurePanel(host); }},
        {"frmJ_KouzoubutuData",
         [](WindowHost& host) -> QWidget* {
             frmJ_Kouzoubutu* panel = structurePanel(host);
             // The click has to come before entryWindow() is used, since it is what brings the
             // entry window up.
             panel->cmdSinki->click();
             return panel->entryWindow();
         }},
        {"frmJ_KouzoubutuData_weir",
         [](WindowHost& host) -> QWidget* {
             frmJ_Kouzoubutu* panel = structurePanel(host);
             panel->cmdSinki->click();
             // Tab indexes count from zero, so 1 selects the second tab.
             panel->entryWindow()->SSTab1->setCurrentIndex(1);
             return panel->entryWindow();
         }},
        {"frmJ_KouzoubutuData_submersible",
         [](WindowHost& host) -> QWidget* {
             frmJ_Kouzoubutu* panel = structurePanel(host);
             panel->cmdSinki->click();
             // Index 3 is the fourth tab.
             panel->entryWindow()->SSTab1->setCurrentIndex(3);
             return panel->entryWindow();
         }},
        {"frmBedexchange_Henkan", [](WindowHost& host) -> QWidget* { return conversionDialog(host); }},
        {"frmBedexchange_Henkan_export", [](WindowHost& host) -> QWidget* { return exportDialog(host); }},
        {"frmBedexchangeKekka",
         [](WindowHost& host) -> QWidget* {
             const std::string site = site::gs().GenbaFolder;
             // The marker table and the structure file carry the same work name and river as each
             // other, and the river matches the one exportDialog writes into the section results.
             // All three files exist before the run starts.
             river::writeMarkerTable(site, "作業", "天竜川", {});
             river::appendRiverStructure(site, river::riverStructureBanner("作業", "天竜川"), 0, {});
             frmBedexchange_Henkan* dialog = exportDialog(host);
             dialog->txtKasenBangou->setText(QStringLiteral("8505050001"));
             {
                 ui::testing::ScopedDialogs dialogs;
                 // The answer is scripted before the click because click() runs the conversion
                 // synchronously, and the closing message appears before it returns.
                 dialogs->expectMessage(ui::Answer::OK, "河床データ → JACIC_Format変換", "**  作成 終了  **");
                 dialog->cmdStart->click();
             }
             // The chooser lists what the run produced, so it is asked for only after cmdStart has
             // finished, and resultChooser() is read only after this click.
             dialog->cmdList->click();
             return dialog->resultChooser();
         }},
        {"frmBedexchange_Henkan_import",
         [](WindowHost& host) -> QWidget* {
             frmBedexchange_Henkan* dialog = conversionDialog(host);
             dialog->Option2->click();
             return dialog;
         }},
        {"frmJACIC_toKKekka",
         [](WindowHost& host) -> QWidget* {
             // A run of the JACIC to river-bed direction, then its chooser as the dialog shows it.
             const std::string site = site::gs().GenbaFolder;
             // The folder and the file name are joined without a separator, so GenbaFolder must
             // end in one. Both input files describe the same station, No.0, with the same date,
             // 20181202.
             testing_support::putBytes(site + "基礎.csv", text::toCp932("1,水系,川\r\nNo.0,0,1,1,0,0,0,0,20181202,0,0,0\r\n"));
             testing_support::putBytes(site + "横断.csv", text::toCp932("No.0,0,1,1,0,0,1,0,0,0,0,0,20181202,1,水系,川\r\n2,1,1\r\n"));
             frmBedexchange_Henkan* dialog = conversionDialog(host);
             dialog->Option2->click();
             {
                 ui::testing::ScopedDialogs dialogs;
                 // The expectations stand in the order of the clicks below: cmdSansyou1 is
                 // answered with 基礎.csv, cmdSansyou2 with 横断.csv, and the message closes the run.
                 // Reordering the clicks alone would pair the wrong file with a button.
                 dialogs->expectOpenFile(site + "基礎.csv");
                 dialogs->expectOpenFile(site + "横断.csv");
                 dialogs->expectMessage(ui::Answer::OK, "JACIC_Format → 河床データ変換", "**  作成 終了  **");
                 dialog->cmdSansyou1->click();
                 dialog->cmdSansyou2->click();
                 dialog->txtTD->setText("0");
                 dialog->cmdStart->click();
             }
             dialog->cmdList->click();
             return dialog->resultChooser();
         }},
        {"frmK_JACIC",
         [](WindowHost& host) -> QWidget* {
             ui::MdiFrame* frame = host.frame();
             // This panel receives the frame through its constructor, so no showChild hook is set.
             auto* panel = new frmK_JACIC(frame);
             host.open(panel, [frame](ui::Form* f) { frame->showFixedChild(f); });
             return panel;
         }},
        {"MDIK_JACIC",
         [](WindowHost& host) -> QWidget* {
             // The frame as the program starts: maximised, the step panel at its left edge.
             auto* frame = host.own(new MDIK_JACIC());
             // The window under test is itself a frame, so it shows itself instead of being opened
             // inside host.frame().
             frame->showFrame();
             return frame;
         }},
        {"MDIK_JACIC_summaryTables",
         [](WindowHost& host) -> QWidget* {
             // The summary-table step with its base-sheet chooser below the window.
             auto* frame = host.own(new MDIK_JACIC());
             frame->showFrame();
             // This step opens the summary tables, which the next line reaches through the panel.
             frame->panel()->cmdSeirihyou->click();
             frame->panel()->summaryTables()->cmdXLS->click();
             // Returning the frame, not the tables window, puts the panel, the tables and the
             // chooser under one check.
             return frame;
         }},
        {"frmJ_Seirihyo", [](WindowHost& host) -> QWidget* { return summaryTables(host); }},
        {"frmK_CSV_JyuOudan",
         [](WindowHost& host) -> QWidget* {
             frmJ_Seirihyo* tables = summaryTables(host);
             tables->cmdCSV->click();
             return tables->chooser();
         }},
        {"frmJ_KekkaLis",
         [](WindowHost& host) -> QWidget* {
             ui::MdiFrame* frame = host.frame();
             auto* list = new frmJ_KekkaLis();
             host.open(list, [frame](ui::Form* f) { frame->showFixedChild(f); });
             return list;
         }},
    };
    return windows;
}

// Gives each window a newly installed site in its own temporary folder, since the forms read
// process-wide state that would otherwise carry over from one test to the next.
class BedexchangeWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override
    {
        // The site is installed first, then read, because the profile file below is written to the
        // GenbaFolder of the current site.
        testing_support::installSite(temp_.path(), {"河床データ変換の作業名", 8, 1000, true});
        site::bas_GenbaKanri::ReadCurrentSite();
        resetBedexchangeState();
        // The summary tables' month hint names the era.
        site::writeEraFile({"令和", 2018});
        // The longitudinal results name the river the structure entry starts with.
        testing_support::putBytes(site::gs().GenbaFolder + river::kRiverProfileFile,
                                  text::toCp932("一級河川　天竜川,\r\n" + std::string(river::kRiverProfileHeading) + "\r\n"));
    }
    // Runs before the fixture's members are destroyed, so the global state is reset while the
    // temporary folder still exists.
    void TearDown() override
    {
        resetBedexchangeState();
        site::resetState();
    }

private:
    testing_support::TempFolder temp_;
};

// Runs once per entry, so a failure names the window concerned and the others are still checked.
TEST_P(BedexchangeWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

// GoogleTest requires the names from entryName to be unique and made of letters, digits and
// underscores, which is why variants of one form carry a suffix such as _weir.
INSTANTIATE_TEST_SUITE_P(Bedexchange, BedexchangeWindowLayout, ::testing::ValuesIn(bedexchangeWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::bedexchange
