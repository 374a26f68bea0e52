// Every window of the traverse program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in polywalkWindows().
#include "frmI_HoseiKeisan.h"
#include "frmI_KekkaLis.h"
#include "frmI_Koutei.h"
#include "frmI_KouteiData.h"
#include "frmI_Traverse.h"
#include "frmPolywalk.h"
#include "frmPolywalkKeisan.h"
#include "InstalledSite.h"
#include "MDI_Polywalk.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "ui/FixedChild.h"
#include "ui/testing/LayoutCheck.h"

#include <QRadioButton>

#include <gtest/gtest.h>

namespace zv::polywalk::tests {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// A step window opened inside the frame with a fixed border, as the step panel opens it.
ui::Form* fixedChild(WindowHost& host, ui::MdiFrame* frame, ui::Form* form)
{
    // The host receives the form together with the way to show it, so the form appears as a fixed
    // child of this frame instead of as a window of its own.
    return host.open(form, [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
}

// The host takes ownership of the frame, so callers use the pointer without deleting it.
MDI_Polywalk* start(WindowHost& host)
{
    auto* frame = host.own(new MDI_Polywalk());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& polywalkWindows()
{
    // The entries only hold functions. A frame is created when a test calls its entry, after SetUp
    // has installed the site, which is why an entry may use the site folder.
    static const std::vector<WindowEntry> windows{
        {"MDI_Polywalk", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmPolywalk", [](WindowHost& host) -> QWidget* { return start(host)->panel(); }},
        {"frmI_HoseiKeisan",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return fixedChild(host, frame, new frmI_HoseiKeisan(frame->state(), frame));
         }},
        {"frmI_Koutei",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return fixedChild(host, frame, new frmI_Koutei(frame->state(), frame));
         }},
        {"frmI_Traverse",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return fixedChild(host, frame, new frmI_Traverse(frame->state(), frame));
         }},
        {"frmPolywalkKeisan",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // The file is written before the form is constructed, so that the work name, system 9
             // and the scale factor are there when the window opens.
             text::atomicWriteLines(std::filesystem::path(site::gs().GenbaFolder) / "T_KititenData.dat",
                                    {"", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900",
                                     "    0,", "    0, 測点名"});
             // The form keeps using this pointer after the lambda has returned, so it must not be
             // a local of the call. As a QPointer it turns null when the list is destroyed.
             static QPointer<site::forms::frmKaniGosa> list;
             auto* form = new frmPolywalkKeisan(list, frame);
             fixedChild(host, frame, form);
             // The tolerance group is hidden until Option2 is chosen; without the click its fields
             // would not be on view for the check.
             form->Option2->click();
             return form;
         }},
        {"frmI_KekkaLis",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return fixedChild(host, frame, new frmI_KekkaLis(frame));
         }},
        {"frmI_KouteiData",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // The mode is set before the editor is constructed, because the editor is built on
             // this same state.
             frame->state().RouteEditorMode = 102;
             return host.show(new frmI_KouteiData(frame->state(), frame));
         }},
    };
    return windows;
}

class PolywalkWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override
    {
        testing_support::installSite(temp_.path(), {"トラバース試験", 9, 1000, true});
        site::writeGeoidPathFile({"/g/1.asc", "/g/2.asc", "/g/3.asc", "2011"});
    }
    // The site state is global, so it is reset after each window; otherwise the next one would
    // start with a folder that has been removed.
    void TearDown() override { site::resetState(); }
    testing_support::TempFolder temp_;
};

TEST_P(PolywalkWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Polywalk, PolywalkWindowLayout, ::testing::ValuesIn(polywalkWindows()), ui::testing::entryName);

}  // namespace
}  // namespace zv::polywalk::tests
