// Every window of the Instheight program reads whole (ui/testing/LayoutCheck.h). A new
// window of the program joins with one line in instheightWindows().
#include "frmInstheightData.h"
#include "frmInstheightKeisan.h"
#include "InstalledSite.h"
#include "MDIInstheight.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "ui/testing/LayoutCheck.h"

#include <gtest/gtest.h>

namespace zv::instheight {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

MDIInstheight* start(WindowHost& host)
{
    const std::string programFolder = site::gs().ProgramFolder;
    site::resetState();
    site::gs().ProgramFolder = programFolder;
    auto* frame = host.own(new MDIInstheight());
    frame->showFrame();
    return frame;
}

const std::vector<WindowEntry>& instheightWindows()
{
    static const std::vector<WindowEntry> windows{
        {"MDIInstheight", [](WindowHost& host) -> QWidget* { return start(host); }},
        {"frmInstheight", [](WindowHost& host) -> QWidget* { return start(host)->frmInstheight(); }},
        {"frmInstheightData",
         [](WindowHost& host) -> QWidget* {
             // 新規作成 of the step panel opens the entry window inside the frame.
             auto* frame = start(host);
             frame->stepPanel()->cmdDataSinki_Click();
             return frame->childWindow<frmInstheightData>();
         }},
        {"frmInstheightKeisan",
         [](WindowHost& host) -> QWidget* {
             testing_support::putBytes(std::filesystem::path(site::gs().GenbaFolder) / "InstheightData.dat",
                                       text::toCp932("banner\r\n作業名 ： 作業\r\n路線名 ： 幹線\r\n"));
             auto* frame = start(host);
             return host.open(new frmInstheightKeisan([](const std::vector<std::string>&) {}, [] {}, frame),
                              [frame](ui::Form* w) { frame->stepPanel()->showStepWindow(w); });
         }},
        {"frmInstheightKeisan2",
         [](WindowHost& host) -> QWidget* {
             auto* frame = start(host);
             frame->Nasi_Click();
             return frame->singlePointWindow();
         }},
    };
    return windows;
}

class InstheightWindowLayout : public ::testing::TestWithParam<WindowEntry> {
protected:
    void SetUp() override { testing_support::installSite(temp_.path(), {"作業", 9, 1000, true}); }
    void TearDown() override { site::resetState(); }

private:
    testing_support::TempFolder temp_;
};

TEST_P(InstheightWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Instheight, InstheightWindowLayout, ::testing::ValuesIn(instheightWindows()),
                         ui::testing::entryName);

}  // namespace
}  // namespace zv::instheight
