// Every window of the earthwork program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in earthvolumeWindows().
#include "EarthvolumeFixture.h"
#include "frmEarthvolume.h"
#include "frmEarthvolumeData.h"
#include "frmEarthvolumeKeisan.h"
#include "InstalledSite.h"
#include "MDIEarthvolume.h"
#include "site/bas_GenbaKanri.h"
#include "ui/FixedChild.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::earthvolume::tests {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// A step window opened inside the frame with a fixed border, as the step panel opens it.
ui::Form* fixedChild(WindowHost& host, ui::MdiFrame* frame, ui::Form* form)
{
    return host.open(form, [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
}

MDIEarthvolume* start(WindowHost& host)
{
    auto* frame = host.own(new MDIEarthvolume());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& earthvolumeWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDIEarthvolume", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmEarthvolume", [](WindowHost& host) -> QWidget* { return start(host)->panel(); }},
        {"frmEarthvolumeKeisan",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return fixedChild(host, frame, new frmEarthvolumeKeisan(frame));
         }},
        {"frmEarthvolumeData", [](WindowHost& host) -> QWidget* { return host.show(new frmEarthvolumeData()); }},
    };
    return windows;
}

class EarthvolumeWindowLayout : public testing_support::TempFolderTest,
                                public ::testing::WithParamInterface<WindowEntry> {
protected:
    void SetUp() override
    {
        testing_support::installSite(folder() / "inst", {"土量試験", 9, 1000, true});
        site::bas_GenbaKanri::ReadCurrentSite();
    }
    void TearDown() override { site::resetState(); }
};

TEST_P(EarthvolumeWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Earthvolume, EarthvolumeWindowLayout, ::testing::ValuesIn(earthvolumeWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::earthvolume::tests
