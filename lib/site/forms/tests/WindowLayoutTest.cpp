// Every window of the site library reads whole (ui/testing/LayoutCheck.h). A new window
// of this library joins with one line in siteWindows().
#include "site/forms/frmAcrobat_Path.h"
#include "site/forms/frmAutoCAD_Path.h"
#include "site/forms/frmExcel_Path.h"
#include "site/forms/frmGenbaHukusya.h"
#include "site/forms/frmGenbaKanri.h"
#include "site/forms/frmGenbaSakuzyo.h"
#include "site/forms/frmGenbaSentaku.h"
#include "site/forms/frmGenbaSettei.h"
#include "site/forms/frmGenbaSyousai.h"
#include "site/forms/frmGeoidPath.h"
#include "site/forms/frmHaikeisyoku.h"
#include "site/forms/frmKaniGosa.h"
#include "site/forms/frmMifes_Path.h"
#include "site/forms/frmS_GenbaFolder.h"
#include "site/forms/frmS_Kanrisya.h"
#include "site/forms/frmS_Wareki.h"
#include "site/forms/SiteEditing.h"
#include "site/GenbaKanriFile.h"
#include "site/ProgramSettings.h"
#include "site/TrvFile.h"
#include "SiteFilesFixture.h"
#include "ui/MdiFrame.h"
#include "ui/ProgressWindow.h"
#include "ui/testing/LayoutCheck.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace zv::site::forms {
namespace {

using ui::testing::WindowEntry;
using ui::testing::WindowHost;

// The manager of the site the windows show (it holds the site being edited).
frmGenbaKanri* manager(WindowHost& host) { return host.own(new frmGenbaKanri()); }

// The settings windows open as the main program opens them: fixed children of its frame.
ui::Form* inMainFrame(WindowHost& host, ui::Form* window) {
    ui::MdiFrame* frame = host.frame();
    return host.open(window, [frame](ui::Form* w) { frame->showFixedChild(w); });
}

const std::vector<WindowEntry>& siteWindows()
{
    static const std::vector<WindowEntry> windows{
        {"frmGenbaKanri",
         [](WindowHost& host) {
             auto* frame = host.own(new ui::MdiFrame());
             frame->showFrame();
             return host.showChild(frame, new frmGenbaKanri(frame));
         }},
        {"frmGenbaSettei",
         [](WindowHost& host) {
             auto* m = manager(host);
             m->siteEdit() = changeSiteEdit("Site1");
             auto* w = new frmGenbaSettei(m, m->siteEdit());
             w->showSite("Site1");
             return host.show(w);
         }},
        {"frmGenbaSyousai",
         [](WindowHost& host) {
             auto* m = manager(host);
             m->siteEdit() = changeSiteEdit("Site1");
             return host.show(new frmGenbaSyousai(m->siteEdit()));
         }},
        {"frmGenbaSentaku", [](WindowHost& host) { return host.show(new frmGenbaSentaku(manager(host))); }},
        {"frmGenbaHukusya", [](WindowHost& host) { return host.show(new frmGenbaHukusya(manager(host))); }},
        {"frmGenbaSakuzyo", [](WindowHost& host) { return host.show(new frmGenbaSakuzyo(manager(host))); }},
        {"frmS_GenbaFolder", [](WindowHost& host) { return inMainFrame(host, new frmS_GenbaFolder()); }},
        {"frmHaikeisyoku", [](WindowHost& host) { return inMainFrame(host, new frmHaikeisyoku()); }},
        {"frmS_Wareki", [](WindowHost& host) { return inMainFrame(host, new frmS_Wareki()); }},
        {"frmS_Kanrisya", [](WindowHost& host) { return inMainFrame(host, new frmS_Kanrisya()); }},
        {"frmGeoidPath", [](WindowHost& host) { return inMainFrame(host, new frmGeoidPath()); }},
        // A calculation's result list opens beside the step panel inside the program's frame.
        {"frmKaniGosa",
         [](WindowHost& host) {
             ui::MdiFrame* frame = host.frame();
             return host.open(new frmKaniGosa(), [frame](ui::Form* w) { frame->showFixedChild(w); });
         }},
        {"frmMifes_Path", [](WindowHost& host) { return host.show(new frmMifes_Path()); }},
        {"frmExcel_Path", [](WindowHost& host) { return host.show(new frmExcel_Path()); }},
        {"frmAutoCAD_Path", [](WindowHost& host) { return host.show(new frmAutoCAD_Path()); }},
        {"frmAcrobat_Path", [](WindowHost& host) { return host.show(new frmAcrobat_Path()); }},
        {"ProgressWindow",
         [](WindowHost& host) {
             auto* w = new ui::ProgressWindow();
             w->setCaption("座標ファイル 初期化中");
             w->setText("処理中です");
             return host.show(w);
         }},
    };
    return windows;
}

// A site with its identity and point file, chosen, and the installation's settings.
class SiteWindowLayout : public site::testing::SiteFilesTest, public ::testing::WithParamInterface<WindowEntry> {
protected:
    void SetUp() override
    {
        SiteFilesTest::SetUp();
        writeDrivePath(gs().GenbaRoot);
        writeMifesPath("/usr/bin/true");
        GenbaInfo info;
        info.CreationDate = "2024/05/06";
        info.Trvmax = 1000;
        info.AreaNo = 9;
        info.WorkName = "基準点測量";
        info.Administrator = "山田";
        info.Remarks = "備考";
        info.PeriodFromYear = info.PeriodToYear = "    ";
        info.PeriodFromMonth = info.PeriodFromDay = info.PeriodToMonth = info.PeriodToDay = "  ";
        writeGenbaInfo(siteFolder(), info);
        initialiseTrvFile(trvFilePath(siteFolder()), 1000);
        gs().Trvmax = 1000;
        gs().AreaNo = 9;
    }
};

TEST_P(SiteWindowLayout, ReadsWhole) { ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Site, SiteWindowLayout, ::testing::ValuesIn(siteWindows()), ui::testing::entryName);

}  // namespace
}  // namespace zv::site::forms
