// Every window of the indirect levelling program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in indiheightWindows().
#include "fieldbook/forms/frmT_NamaDataLis.h"
#include "frmIndiheight.h"
#include "frmIndiheightData.h"
#include "frmIndiheightDataIn.h"
#include "frmIndiheightKeisan.h"
#include "frmIndiheightKekkaLis.h"
#include "frmIndiheightKititen.h"
#include "frmIndiheightKititenData.h"
#include "IndiheightFixture.h"
#include "site/forms/frmKaniGosa.h"
#include "ui/FixedChild.h"
#include "ui/testing/LayoutCheck.h"

#include <QPointer>

#include <gtest/gtest.h>

namespace zv::indiheight::testing {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

QPointer<site::forms::frmKaniGosa> resultList;

// A step window as the program opens it without a frame: a fixed window of its own.
ui::Form* alone(WindowHost& host, ui::Form* window)
{
    return host.open(window, [](ui::Form* w) { ui::showFixedChild(nullptr, w); });
}

const std::vector<WindowEntry>& indiheightWindows()
{
    static const std::vector<WindowEntry> windows{
        {"frmIndiheightKeisan",
         [](WindowHost& host) -> QWidget* { return host.show(new frmIndiheightKeisan(nullptr, resultList)); }},
        {"frmIndiheightKititen", [](WindowHost& host) -> QWidget* { return host.show(new frmIndiheightKititen); }},
        {"frmIndiheightKititenData",
         [](WindowHost& host) -> QWidget* { return host.show(new frmIndiheightKititenData); }},
        {"frmIndiheight", [](WindowHost& host) -> QWidget* { return alone(host, new frmIndiheight(nullptr)); }},
        // The program always shows its data menu as a child of its frame, where the frame
        // draws the caption, not the window manager.
        {"frmIndiheightData",
         [](WindowHost& host) -> QWidget* {
             ui::MdiFrame* frame = host.frame();
             return host.open(new frmIndiheightData(frame), [frame](ui::Form* w) { ui::showFixedChild(frame, w); });
         }},
        {"frmIndiheightDataIn", [](WindowHost& host) -> QWidget* { return host.show(new frmIndiheightDataIn()); }},
        {"frmIndiheightKekkaLis", [](WindowHost& host) -> QWidget* { return alone(host, new frmIndiheightKekkaLis()); }},
        {"frmIndiheightNamaDataLis", [](WindowHost& host) -> QWidget* {
             return alone(host, new fieldbook::forms::frmT_NamaDataLis(fieldbook::forms::frmT_NamaDataLis::Kind::Indiheight));
         }},
    };
    return windows;
}

class IndiheightWindowLayout : public IndiheightTest, public ::testing::WithParamInterface<WindowEntry> {
protected:
    void SetUp() override
    {
        IndiheightTest::SetUp();
        putWorkedExample();
    }
};

TEST_P(IndiheightWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Indiheight, IndiheightWindowLayout, ::testing::ValuesIn(indiheightWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::indiheight::testing
