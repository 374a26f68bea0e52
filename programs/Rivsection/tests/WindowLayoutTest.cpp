// Every window of the river cross-section program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in rivsectionWindows().
#include "corridor/forms/frmGR_Oudan.h"
#include "corridor/forms/frmRD_SeidoRosenMei.h"
#include "corridor/forms/frmRD_SeidoSakusei.h"
#include "forms/StepPanels.h"
#include "frmK_Jyudan.h"
#include "frmK_JyudanData.h"
#include "frmK_Kyorihyo.h"
#include "frmK_KyorihyoData.h"
#include "frmK_Sinsen.h"
#include "frmK_Sinsen_toOudan.h"
#include "frmK_SinsenDataIn.h"
#include "frmK_SinsenKeisan.h"
#include "frmRivsection.h"
#include "frmRivsectionData.h"
#include "frmRivsectionKeisan.h"
#include "frmRivsectionKekkaLis.h"
#include "frmRivsectionPitch.h"
#include "frmRivsectionSeika.h"
#include "MDIRivsection.h"
#include "river/forms/frmK_JyudanGR.h"
#include "river/KyorihyoFile.h"
#include "river/SoundingDataFile.h"
#include "route/forms/frmRoadsectionDataIn.h"
#include "route/forms/frmRoadsectionDataMak.h"
#include "SectionResultSamples.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "SiteWindowLayout.h"
#include "text/Files.h"
#include "ui/FixedChild.h"

#include <gtest/gtest.h>

namespace zv::rivsection {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// Entries that need the main frame get it here, so each opener runs against a frame made through
// its own host rather than one shared between tests.
MDIRivsection* start(WindowHost& host) { return testing_support::startFrame<MDIRivsection>(host); }

// Reaches the data menu through the step panel's button. dataMenu() is read only after the click,
// because the click is what is meant to bring the menu up.
frmRivsectionData* dataMenu(WindowHost& host)
{
    auto* frame = start(host);
    frame->panel()->cmdData->click();
    return frame->panel()->dataMenu();
}

// Both accuracy-control entries share this path: step panel, results list, then the table panel.
// The name-window entry goes one click further from the panel returned here.
corridor::forms::frmRD_SeidoSakusei* riverTablePanel(WindowHost& host)
{
    auto* frame = start(host);
    frame->panel()->cmdKekka->click();
    frmRivsectionKekkaLis* list = frame->panel()->resultsList();
    // The handler is called directly with its index, so no list selection is needed first.
    // accuracyPanel() has to be read after this call, from the same list object.
    list->List1_Click(12);
    return list->accuracyPanel();
}

// Each entry pairs a test name with an opener that takes the host and returns the widget to check.
// Building the table only stores the openers; no window or file is created until a test runs one.
const std::vector<WindowEntry>& rivsectionWindows()
{
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so the returned reference stays valid.
    static const std::vector<WindowEntry> windows{
        {"frmRivsectionData", [](WindowHost& host) -> QWidget* { return host.show(new frmRivsectionData(nullptr)); }},
        {"MDIRivsection", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmRivsection", [](WindowHost& host) -> QWidget* { return start(host)->panel(); }},
        {"frmK_Kyorihyo",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // The frame pointer is captured by value, because the local variable is gone once the
             // opener returns. The second argument tells the host how to show the form, here as a
             // sub-window of that frame.
             return host.open(new frmK_Kyorihyo(), [frame](ui::Form* w) { forms::showSubWindow(frame, w); });
         }},
        {"frmK_KyorihyoData", [](WindowHost& host) -> QWidget* { return host.show(new frmK_KyorihyoData()); }},
        {"frmRivsectionKekkaLis",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // The list is built with default steps, so it is checked without any step state from
             // a real job.
             return host.open(new frmRivsectionKekkaLis(frame, RivsectionSteps{}), [frame](ui::Form* w) { forms::showSubWindow(frame, w); });
         }},
        {"frmRivsectionSeika",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return host.showChild(frame, new frmRivsectionSeika({}));
         }},
        // The river kinds of the cross-section hand entry and creation dialog, opened from
        // the data menu as the surveyor opens them.
        {"frmRoadsectionDataIn",
         [](WindowHost& host) -> QWidget* {
             frmRivsectionData* menu = dataMenu(host);
             menu->cmdDataFileIn->click();
             return menu->entryWindow();
         }},
        {"frmRoadsectionDataMak",
         [](WindowHost& host) -> QWidget* {
             frmRivsectionData* menu = dataMenu(host);
             // findText matches the whole label exactly, including its half-width kana. If the
             // label in the combo changes, it gives -1 and setCurrentIndex clears the selection
             // instead of choosing this format.
             menu->Combo1->setCurrentIndex(menu->Combo1->findText(QString::fromUtf8("標準ﾌｫｰﾏｯﾄ(APA)")));
             // Changing the index from code does not emit the signal Qt sends for a user's choice,
             // so the handler is run by hand. It comes before the button click so that the click
             // acts on the chosen format.
             menu->Combo1_Click();
             menu->cmdSyubo->click();
             return menu->conversionWindow();
         }},
        // The river accuracy-control table panel and its name window, opened from the
        // results list as the surveyor opens them.
        {"frmRD_SeidoSakusei_6", [](WindowHost& host) -> QWidget* { return riverTablePanel(host); }},
        {"frmRD_SeidoRosenMei_6",
         [](WindowHost& host) -> QWidget* {
             corridor::forms::frmRD_SeidoSakusei* table = riverTablePanel(host);
             // The name window is fetched from the table panel after this click, so the panel must
             // already be open.
             table->cmdSakusei->click();
             return table->nameWindow();
         }},
        {"frmRivsectionKeisan",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // The step panel opens it only over a marker table, as a fixed child like the program.
             river::writeMarkerTable(site::gs().GenbaFolder, "河川横断測量の作業名", "一級河川 多摩川", {});
             // Nothing here assigns this pointer, so the form is given a null list. Being static,
             // it outlives the opener, as the returned form does.
             static QPointer<site::forms::frmKaniGosa> list;
             return host.open(new frmRivsectionKeisan(list, frame), [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
         }},
        {"frmRivsectionPitch",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return host.open(new frmRivsectionPitch(), [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
         }},
        // The longitudinal step panel and its dialog, fixed children of the frame as the
        // steps open them; the line-choice panel a tool window of the frame's.
        {"frmK_Jyudan",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return host.open(new frmK_Jyudan(frame), [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
         }},
        {"frmK_JyudanData",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return host.open(new frmK_JyudanData(), [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
         }},
        {"frmK_JyudanGR",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // This form receives the frame through its constructor, so the show step needs no
             // capture.
             return host.open(new river::forms::frmK_JyudanGR(frame), [](ui::Form* w) { w->showModeless(); });
         }},
        // The section graphics from the step panel, showing the first river section.
        {"frmGR_Oudan",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // The sections go into the site folder before the button is clicked, so the graphics
             // window has data to find when it opens.
             testing_support::writeRiverSections(site::siteFolder());
             frame->panel()->cmdOudanGR->click();
             // The panel offers no accessor used here, so the window is found by type among the
             // frame's children. The first match is used; qobject_cast gives null for forms of
             // other types, which are skipped.
             for (ui::Form* f : frame->childForms())
                 if (auto* w = qobject_cast<corridor::forms::frmGR_Oudan*>(f)) {
                     w->cmdHyouzi->click();
                     return w;
                 }
             // Reached when the click opened no such window. The explicit QWidget* return type
             // lets this null and the typed pointer above share one lambda; deduction would fail
             // on the two different types.
             return nullptr;
         }},
        // The sounding menus and the entry window, fixed children of the frame.
        {"frmK_Sinsen",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return host.open(new frmK_Sinsen(frame, {}), [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
         }},
        {"frmK_SinsenData",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return host.open(new frmK_SinsenData(frame), [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
         }},
        {"frmK_SinsenDataIn",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return host.open(new frmK_SinsenDataIn(), [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
         }},
        {"frmK_Sinsen_toOudan",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return host.open(new frmK_Sinsen_toOudan(), [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
         }},
        // The sounding calculation dialog over an observation file, as the menu opens it.
        {"frmK_SinsenKeisan",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             auto lines = river::soundingDataHeader("河川横断測量の作業名", "一級河川 多摩川");
             lines.push_back(river::soundingEndLine());
             // The file holds the header followed directly by the end line, with no observations
             // between them. It must be on disk before the dialog below is constructed.
             text::atomicWriteLines(site::siteFolder() / river::kSoundingDataFile, lines);
             static QPointer<site::forms::frmKaniGosa> list;
             return host.open(new frmK_SinsenKeisan(list, frame), [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
         }},
    };
    return windows;
}

class RivsectionWindowLayout : public testing_support::SiteWindowLayout {
protected:
    // The same work name is passed to the marker table and the sounding header above, so keep the
    // three texts in step when changing it.
    RivsectionWindowLayout() : SiteWindowLayout("河川横断測量の作業名") {}
};

// One body serves the whole table: GetParam() yields one entry per test, so a failure points to a
// single window.
TEST_P(RivsectionWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

// GoogleTest needs the generated names to be unique and made of letters, digits and underscores,
// so a new entry's name should keep to that.
INSTANTIATE_TEST_SUITE_P(Rivsection, RivsectionWindowLayout, ::testing::ValuesIn(rivsectionWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::rivsection
