#include "MainWindows.h"

#include "forms/frmHT_Tuusin.h"
#include "frmZorvatrine.h"
#include "frmZorvatrineVersion.h"
#include "geodesy/frmFourStep.h"
#include "plane/frmGyakuTrvSA.h"
#include "plane/frmGyakuTrvST.h"
#include "plane/frmGyakuTrvST2.h"
#include "route/frmRD_Suisen.h"
#include "route/frmRD_Tyukan.h"
#include "route/frmRD_YousoData.h"
#include "route/frmRoadprofilePlan.h"
#include "site/frmGenbaKanri.h"
#include "site/frmGeoidPath.h"
#include "site/frmHaikeisyoku.h"
#include "site/frmS_GenbaFolder.h"
#include "site/frmS_Kanrisya.h"
#include "site/frmS_Wareki.h"

void registerMainWindows(frmZorvatrine& frame)
{
    using zv::ui::Form;
    frame.registerWindow("frmGenbaKanri", [](frmZorvatrine& f) -> Form* { return new zv::site::frmGenbaKanri(&f); });
    frame.registerWindow("frmHaikeisyoku", [](frmZorvatrine& f) -> Form* { return new zv::site::frmHaikeisyoku(&f); });
    frame.registerWindow("frmS_GenbaFolder", [](frmZorvatrine& f) -> Form* {
        auto* window = new zv::site::frmS_GenbaFolder(&f);
        // The manager lists the sites of the new root: a fresh one replaces an open one.
        window->showSiteManager = [&f] {
            f.closeWindow("frmGenbaKanri");
            f.showWindow("frmGenbaKanri");
        };
        return window;
    });
    frame.registerWindow("frmS_Wareki", [](frmZorvatrine&) -> Form* { return new zv::site::frmS_Wareki(); });
    frame.registerWindow("frmGeoidPath", [](frmZorvatrine&) -> Form* { return new zv::site::frmGeoidPath(); });
    frame.registerWindow("frmS_Kanrisya", [](frmZorvatrine&) -> Form* { return new zv::site::frmS_Kanrisya(); });
    frame.registerWindow("frmHT_Tuusin", [](frmZorvatrine& f) -> Form* { return new zv::forms::frmHT_Tuusin(&f); });
    frame.registerWindow("frmGyakuTrvST", [](frmZorvatrine&) -> Form* { return new zorvatrine::plane::frmGyakuTrvST(); });
    frame.registerWindow("frmGyakuTrvST2", [](frmZorvatrine&) -> Form* { return new zorvatrine::plane::frmGyakuTrvST2(); });
    frame.registerWindow("frmGyakuTrvSA", [](frmZorvatrine&) -> Form* { return new zorvatrine::plane::frmGyakuTrvSA(); });
    for (auto [name, make] : {std::pair{"frmRD_SuisenMenu", &zorvatrine::route::makeSuisenMenu},
                              std::pair{"frmRD_TyukanMenu", &zorvatrine::route::makeTyukanMenu}})
        frame.registerWindow(name, [make](frmZorvatrine& f) -> Form* {
            auto* menu = make();
            menu->showChild = [&f](Form* w) { f.showChild(w); };
            return menu;
        });
    frame.registerWindow("frmRD_YousoData", [](frmZorvatrine& f) -> Form* {
        auto* window = new zorvatrine::route::frmRD_YousoData();
        window->showChild = [&f](Form* table) { f.showChild(table); };
        return window;
    });
    frame.registerWindow("frmRoadprofilePlan", [](frmZorvatrine&) -> Form* { return new zorvatrine::route::frmRoadprofilePlan(); });
    for (const auto& member : zorvatrine::geodesy::fourStepMembers())
        frame.registerWindow(member.window, [&member](frmZorvatrine& f) -> Form* {
            return new zorvatrine::geodesy::frmFourStep(member, &f);
        });
    frame.registerWindow(
        "frmZorvatrineVersion", [](frmZorvatrine& f) -> Form* { return new frmZorvatrineVersion(&f); }, false);
}
