// The route calculators' windows that are not registered in the main frame read whole
// (ui/testing/LayoutCheck.h): each calculator and sketch of a kind menu as its kind shows
// it, and the result list as a calculation fills it. A new window joins with one line.
#include "site/forms/frmKaniGosa.h"
#include "ui/FixedChild.h"
#include "ui/MdiFrame.h"
#include "ui/testing/LayoutCheck.h"
#include "Zorvatrine/route/frmRD_CloKouten.h"

#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace zv::zorvatrine::route {
namespace {

using zv::ui::testing::WindowEntry;
using zv::ui::testing::WindowHost;

// The menu inside the program's frame, as the main program opens it: the menu and the
// windows it opens are fixed children of the frame.
RouteKindMenu* openMenu(WindowHost& host)
{
    zv::ui::MdiFrame* frame = host.frame();
    auto fixedChild = [frame](zv::ui::Form* w) { zv::ui::showFixedChild(frame, w); };
    RouteKindMenu* menu = makeCloKoutenMenu(frame);
    menu->showChild = fixedChild;
    host.open(menu, fixedChild);
    return menu;
}

// The menu's window of a kind: the calculator or the sketch, kept by the host with the
// menu that made it.
WindowEntry kindWindow(const char* name, Element kind, bool sketch)
{
    return {name, [kind, sketch](WindowHost& host) -> QWidget* {
                RouteKindMenu* menu = openMenu(host);
                menu->ChooseKind(kind);
                return sketch ? menu->sketch() : menu->calculator();
            }};
}

const std::vector<WindowEntry>& routeWindows()
{
    static const std::vector<WindowEntry> windows{
        {"frmRD_CloKoutenMenu", [](WindowHost& host) -> QWidget* { return openMenu(host); }},
        kindWindow("frmRD_CloKouten_line", Element::Straight, false),
        kindWindow("frmRD_CloKouten_circle", Element::Arc, false),
        kindWindow("frmRD_CloKouten_clothoid", Element::Clothoid, false),
        kindWindow("frmRD_CloKoutenYouzu_line", Element::Straight, true),
        kindWindow("frmRD_CloKoutenYouzu_circle", Element::Arc, true),
        kindWindow("frmRD_CloKoutenYouzu_clothoid", Element::Clothoid, true),
        {"frmKaniGosa_clothoids",
         [](WindowHost& host) -> QWidget* {
             auto* w = dynamic_cast<frmRD_CloKouten*>(kindWindow("", Element::Clothoid, false).show(host));
             if (!w)
                 return nullptr;
             for (auto [box, text] : {std::pair{w->txtKA1A, "100"}, {w->txtKA1X, "1000"}, {w->txtKA1Y, "2000"},
                                      {w->txtKA1T, "30"}, {w->txtKA1R, "200"}, {w->txtKA2A, "80"},
                                      {w->txtKA2X, "1030"}, {w->txtKA2Y, "2040"}, {w->txtKA2T, "250"},
                                      {w->txtKA2R, "-150"}})
                 box->setText(QString::fromUtf8(text));
             w->Option6->click();
             w->cmdKeisan_Click();
             return w->results();
         }},
    };
    return windows;
}

class RouteWindowLayout : public ::testing::TestWithParam<WindowEntry> {};

TEST_P(RouteWindowLayout, ReadsWhole) { zv::ui::testing::expectReadsWhole(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Route, RouteWindowLayout, ::testing::ValuesIn(routeWindows()),
                         zv::ui::testing::entryName);

}  // namespace
}  // namespace zv::zorvatrine::route
