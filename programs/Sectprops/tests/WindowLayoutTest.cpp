// Every window of the section characteristics program reads whole (ui/testing/LayoutCheck.h).
// A new window of the program joins with one line in sectpropsWindows().
#include "frmSectprops.h"
#include "frmSectpropsData.h"
#include "frmSectpropsKeisan.h"
#include "hydraulics/forms/frmGR_K_HA.h"
#include "MDISectprops.h"
#include "river/KyorihyoFile.h"
#include "site/Globals.h"
#include "SiteWindowLayout.h"
#include "TestFiles.h"
#include "text/Files.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace zv::sectprops {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

MDISectprops* start(WindowHost& host) { return testing_support::startFrame<MDISectprops>(host); }

// A site with the water levels and results of one section, as the calculation left them.
void putCalculated()
{
    const std::string site = site::gs().GenbaFolder;
    text::atomicWriteLines(text::sitePath(site, "SectpropsData.dat"),
                           {"         ※※  河川断面特性計算データ作成  ※※     [ SectpropsData.dat ]", "作業名 ： 作業",
                            "河川名 ： 一級河川 多摩川", "     0,", "     1, No.1      ,    水  位  摘  要",
                            "     2,           ,    11.000,           ,", "     3,           ,          ,           ,",
                            "     4,,,,*** DATA END ***"});
    text::atomicWriteLines(text::sitePath(site, "Sectprops_HA.dat"),
                           {"\"No.1      \"", "10.23,0,\"\"", "11,7.7,\"\"", "12,17.7,\"\"", "12.5,22.7,\"H.W.L\"",
                            "13,27.7,\"\"", "14,37.7,\"\"", "15,47.7,\"\"", ",,", ",,"});
}

const std::vector<WindowEntry>& sectpropsWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDISectprops", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmSectprops", [](WindowHost& host) -> QWidget* { return start(host)->panel(); }},
        {"frmSectpropsData",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             text::atomicWriteLines(text::sitePath(site::gs().GenbaFolder, "RivsectionKekka.sav"),
                                    {"一級河川", ",,,,,,,,,** END **"});
             river::writeMarkerTable(site::gs().GenbaFolder, "断面特性の作業名", "一級河川 多摩川", {});
             frame->panel()->cmdData->click();
             return frame->panel()->dataWindow();
         }},
        {"frmSectpropsKeisan",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             putCalculated();
             frame->panel()->cmdKeisan->click();
             return frame->panel()->calculationWindow();
         }},
        // The H-A curve of a section, drawn as the surveyor first sees it.
        {"frmGR_K_HA",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             putCalculated();
             frame->panel()->cmdHA->click();
             hydraulics::forms::frmGR_K_HA* curve = frame->panel()->curveWindow();
             curve->cmdHyouzi->click();
             return curve;
         }},
    };
    return windows;
}

class SectpropsWindowLayout : public testing_support::SiteWindowLayout {
protected:
    SectpropsWindowLayout() : SiteWindowLayout("断面特性の作業名") {}
};

TEST_P(SectpropsWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Sectprops, SectpropsWindowLayout, ::testing::ValuesIn(sectpropsWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::sectprops
