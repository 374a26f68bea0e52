// Every window of the Digitizer program reads whole (ui/testing/LayoutCheck.h). A new
// window of the program joins with one line in digitizerWindows().
#include "DigitizerReadings.h"
#include "frmDizi_toTrv.h"
#include "frmTabletComm.h"
#include "MDITablet.h"
#include "site/Globals.h"
#include "TabletSite.h"
#include "ui/testing/LayoutCheck.h"

#include <QLineEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace zv::digitizer {
namespace {

using zv::ui::testing::WindowEntry;
using zv::ui::testing::WindowHost;

MDITablet* start(WindowHost& host)
{
    const std::string programFolder = zv::site::gs().ProgramFolder;
    zv::site::resetState();
    zv::site::gs().ProgramFolder = programFolder;
    auto* frame = host.own(new MDITablet());
    frame->showFrame();
    return frame;
}

// The reading window on one of its tabs, the scale and corners entered (the drawing size
// and the hint shown); on the frame and measuring tabs the frame has been read twice and
// confirmed, and three points read.
QWidget* onTab(WindowHost& host, int tab)
{
    frmTabletComm* w = start(host)->readingWindow();
    w->txtScale->setText("500");
    w->txtScale_LostFocus();
    for (auto [box, text] : {std::pair{w->txtX1, "-12000"}, {w->txtY1, "23500"}, {w->txtX3, "-11700"}, {w->txtY3, "23900"}})
        box->setText(text);
    w->txtY3_LostFocus();
    if (tab > 0) {
        w->cmdZahyouKakutei_Click();
        w->SSTab1->setCurrentIndex(1);
        const double pass[8][2] = {{1000, 1000}, {1003, 7000}, {8000, 7002}, {7998, 1001},
                                   {1001, 1000}, {1003, 7001}, {8002, 7002}, {7998, 1000}};
        for (const auto& p : pass)
            w->HandleReading(p[0], p[1], 0);
        w->cmdZukakuKakutei_Click();
    }
    if (tab > 1) {
        w->SSTab1->setCurrentIndex(2);
        w->txtName->setText("境界杭1");
        w->txtH->setText("12.5");
        for (double x : {1500.0, 4321.0, 7777.0})
            w->HandleReading(x, 2345, 0);
    }
    w->SSTab1->setCurrentIndex(tab);
    return w;
}

const std::vector<WindowEntry>& digitizerWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDITablet", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmTabletComm", [](WindowHost& host) { return onTab(host, 0); }},
        {"frmTabletComm frame tab", [](WindowHost& host) { return onTab(host, 1); }},
        {"frmTabletComm measuring tab", [](WindowHost& host) { return onTab(host, 2); }},
        {"frmDizi_toTrv",
         [](WindowHost& host) -> QWidget* {
             MDITablet* frame = start(host);
             writeDiziKekka(std::filesystem::path(zv::site::gs().GenbaFolder) / DiziKekkaFileName,
                            {storedReading("A", 1, 2, 3)});
             auto* dialog = new frmDizi_toTrv(1);
             frame->showFixedChild(dialog);   // as the reading window shows it
             return dialog;
         }},
    };
    return windows;
}

class DigitizerWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    testing::TabletSite site;
};

TEST_P(DigitizerWindowLayout, ReadsWhole) { zv::ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Digitizer, DigitizerWindowLayout, ::testing::ValuesIn(digitizerWindows()),
                         zv::ui::testing::entryName);

}  // namespace
}  // namespace zv::digitizer
