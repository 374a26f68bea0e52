// The precision windows that the main frame does not register read whole
// (ui/testing/LayoutCheck.h): the data choice and calculation windows of each kind, the
// quality-evaluation window and the result list as a calculation fills it. A new window joins with one line.
// The route and river table panels are shared windows and read whole with them.
#include "PrecisionSite.h"
#include "site/ProgramSettings.h"
#include "ui/testing/LayoutCheck.h"
#include "Zorvatrine/precision/frmKyoukaiTenkanDa.h"
#include "Zorvatrine/precision/frmKyoukaiTenkanKeisan.h"
#include "Zorvatrine/precision/frmTikei_SeidoKanri.h"

#include <QRadioButton>

#include <gtest/gtest.h>

namespace zv::zorvatrine::precision::testing {
namespace {

using zv::ui::testing::WindowEntry;
using zv::ui::testing::WindowHost;

template <class Window>
WindowEntry ofKind(const std::string& name, int kind)
{
    return {name + "_" + std::to_string(kind), [kind](WindowHost& host) -> QWidget* {
                zs::gs().TenkanKind = static_cast<int16_t>(kind);
                return host.show(new Window());
            }};
}

std::vector<WindowEntry> precisionWindows()
{
    std::vector<WindowEntry> windows;
    for (int kind = 1; kind <= 5; ++kind) {
        windows.push_back(ofKind<frmKyoukaiTenkanDa>("frmKyoukaiTenkanDa", kind));
        windows.push_back(ofKind<frmKyoukaiTenkanKeisan>("frmKyoukaiTenkanKeisan", kind));
    }
    windows.push_back({"frmHinsituHyoukaHyo", [](WindowHost& host) -> QWidget* {
                           zv::site::writeExcelPath("/usr/bin/localc");
                           return host.show(new frmHinsituHyoukaHyo());
                       }});
    windows.push_back({"frmKaniGosa_tenkan", [](WindowHost& host) -> QWidget* {
                           zs::gs().TenkanKind = 1;
                           auto* w = host.own(new frmKyoukaiTenkanKeisan());
                           w->showModeless();
                           w->Option1->setChecked(true);
                           w->cmdStart_Click();
                           return w->results();
                       }});
    return windows;
}

class PrecisionWindowLayout : public PrecisionSiteTest, public ::testing::WithParamInterface<WindowEntry> {
protected:
    void SetUp() override
    {
        PrecisionSiteTest::SetUp();
        points({{"A", 0, 0}, {"B", 20.0, 0}, {"C", 45.0, 0}});
        data(1, {{{{"A", "20.009"}, {"B", "25.013"}, {"C", ""}}, "平地"}});
    }
};

TEST_P(PrecisionWindowLayout, ReadsWhole) { zv::ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Precision, PrecisionWindowLayout, ::testing::ValuesIn(precisionWindows()),
                         zv::ui::testing::entryName);

}  // namespace
}  // namespace zv::zorvatrine::precision::testing
