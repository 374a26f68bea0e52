// Every window of the spot-height profile program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in spotprofileWindows().
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include "InstalledSite.h"
#include "SpotprofileFixture.h"
#include "TempFolder.h"
#include "MDISpotprofile.h"
#include "frmRD_Pran.h"
#include "frmSpotprofile.h"
#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "site/frmKaniGosa.h"
#include "ui/testing/LayoutCheck.h"

namespace zv::spotprofile {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

MDISpotprofile* start(WindowHost& host)
{
    auto* frame = host.own(new MDISpotprofile());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& spotprofileWindows()
{
    static QPointer<site::frmKaniGosa> list;
    static const std::vector<WindowEntry> windows{
        {"MDISpotprofile", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmSpotprofile", [](WindowHost& host) -> QWidget* { return start(host)->menu(); }},
        {"frmSpotprofileZu",
         [](WindowHost& host) -> QWidget* {
             frmSpotprofile* menu = start(host)->menu();
             menu->cmdJyuOudan->click();
             return menu->drawingMenu();
         }},
        {"frmRD_Pran",
         [](WindowHost& host) -> QWidget* {
             section::writeAxialineRecords(site::gs().GenbaFolder, testing::northLine());
             return host.show(new frmRD_Pran(list));
         }},
    };
    return windows;
}

class SpotprofileWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override
    {
        testing_support::installSite(temp_.path(), {"標高点の作業名", 9, 1000, true});
        site::bas_GenbaKanri::ReadCurrentSite();
    }
    void TearDown() override { site::resetState(); }

private:
    testing_support::TempFolder temp_;
};

TEST_P(SpotprofileWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Spotprofile, SpotprofileWindowLayout, ::testing::ValuesIn(spotprofileWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::spotprofile
