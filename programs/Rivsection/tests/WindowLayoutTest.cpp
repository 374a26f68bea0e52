// Every window of the river cross-section program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in rivsectionWindows().
#include <gtest/gtest.h>

#include "InstalledSite.h"
#include "MDIRivsection.h"
#include "TempFolder.h"
#include "forms/FixedChild.h"
#include "frmK_Kyorihyo.h"
#include "frmK_KyorihyoData.h"
#include "frmRivsection.h"
#include "frmRivsectionData.h"
#include "frmRivsectionKekkaLis.h"
#include "frmRivsectionKeisan.h"
#include "frmRivsectionPitch.h"
#include "section/KyorihyoFile.h"
#include "site/frmKaniGosa.h"
#include "frmRivsectionSeika.h"
#include "site/Globals.h"
#include "site/bas_GenbaKanri.h"
#include "ui/testing/LayoutCheck.h"

namespace zv::rivsection {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

MDIRivsection* start(WindowHost& host)
{
    auto* frame = host.own(new MDIRivsection());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& rivsectionWindows()
{
    static const std::vector<WindowEntry> windows{
        {"frmRivsectionData", [](WindowHost& host) -> QWidget* { return host.show(new frmRivsectionData(nullptr)); }},
        {"MDIRivsection", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmRivsection", [](WindowHost& host) -> QWidget* { return start(host)->panel(); }},
        {"frmK_Kyorihyo",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return host.showChild(frame, new frmK_Kyorihyo());
         }},
        {"frmK_KyorihyoData", [](WindowHost& host) -> QWidget* { return host.show(new frmK_KyorihyoData()); }},
        {"frmRivsectionKekkaLis",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return host.showChild(frame, new frmRivsectionKekkaLis(frame, RivsectionSteps{}));
         }},
        {"frmRivsectionSeika",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return host.showChild(frame, new frmRivsectionSeika({}));
         }},
        {"frmRivsectionKeisan",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             // The step panel opens it only over a marker table, as a fixed child like the program.
             section::writeMarkerTable(site::gs().GenbaFolder, "河川横断測量の作業名", "一級河川 多摩川", {});
             static QPointer<site::frmKaniGosa> list;
             return host.open(new frmRivsectionKeisan(list, frame), [frame](ui::Form* w) { forms::showFixedChild(frame, w); });
         }},
        {"frmRivsectionPitch",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             return host.open(new frmRivsectionPitch(), [frame](ui::Form* w) { forms::showFixedChild(frame, w); });
         }},
    };
    return windows;
}

class RivsectionWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override
    {
        testing_support::installSite(temp_.path(), {"河川横断測量の作業名", 9, 1000, true});
        site::bas_GenbaKanri::ReadCurrentSite();
    }
    void TearDown() override { site::resetState(); }

private:
    testing_support::TempFolder temp_;
};

TEST_P(RivsectionWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Rivsection, RivsectionWindowLayout, ::testing::ValuesIn(rivsectionWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::rivsection
