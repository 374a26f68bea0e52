/*
 * Fills the main frame's list of windows by pairing each window name with a factory that builds
 * that window on the heap and returns it as a Form. No window is built while this code runs: it
 * only hands over the lambdas. Simple windows need nothing beyond construction, while others first
 * get a callback through which they open a companion, a child or the site manager on the frame.
 * Two loops cover families that share their wiring, one over menu makers and one over tables of
 * calculation members. Callbacks and factories refer to the frame and to those tables without
 * owning them, so both must outlive the windows.
 */
#include "MainWindows.h"

#include "corridor/forms/frmRD_SeidoKanri.h"
#include "fieldbook/forms/frmHT_Tuusin.h"
#include "frmZorvatrine.h"
#include "frmZorvatrineVersion.h"
#include "route/forms/frmRDJyuOudan_toSima.h"
#include "site/forms/frmGenbaKanri.h"
#include "site/forms/frmGeoidPath.h"
#include "site/forms/frmHaikeisyoku.h"
#include "site/forms/frmS_GenbaFolder.h"
#include "site/forms/frmS_Kanrisya.h"
#include "site/forms/frmS_Wareki.h"
#include "ui/FixedChild.h"
#include "Zorvatrine/exchange/frmAxialine_toSima.h"
#include "Zorvatrine/exchange/frmK_Nenpo.h"
#include "Zorvatrine/exchange/frmK_toSima.h"
#include "Zorvatrine/exchange/frmRD_toGrand.h"
#include "Zorvatrine/exchange/frmRD_toKdata.h"
#include "Zorvatrine/exchange/frmSeikaSuuti_toTrv.h"
#include "Zorvatrine/exchange/frmTrv_toCsv.h"
#include "Zorvatrine/exchange/frmTrv_toSima.h"
#include "Zorvatrine/exchange/frmTrv_toTrv.h"
#include "Zorvatrine/geodesy/frmBL_Mesh.h"
#include "Zorvatrine/geodesy/frmBLH_XYZkeisan2.h"
#include "Zorvatrine/geodesy/frmCoordCnge.h"
#include "Zorvatrine/geodesy/frmFourStep.h"
#include "Zorvatrine/geodesy/frmKoutei_Hosei.h"
#include "Zorvatrine/geodesy/frmMesh_XY.h"
#include "Zorvatrine/geodesy/frmReverseComp.h"
#include "Zorvatrine/geodesy/frmSA_Keisan2.h"
#include "Zorvatrine/geodesy/frmST_Keisan2.h"
#include "Zorvatrine/plane/frm4Ten_Kouten.h"
#include "Zorvatrine/plane/frmAxialineSetti.h"
#include "Zorvatrine/plane/frmBackTrv.h"
#include "Zorvatrine/plane/frmCompSlope.h"
#include "Zorvatrine/plane/frmGyakuTrvSA.h"
#include "Zorvatrine/plane/frmGyakuTrvST.h"
#include "Zorvatrine/plane/frmGyakuTrvST2.h"
#include "Zorvatrine/plane/frmSankaku.h"
#include "Zorvatrine/plane/frmTrv_toRadialobsData.h"
#include "Zorvatrine/plane/frmTrvKukei.h"
#include "Zorvatrine/plane/StepMembers.h"
#include "Zorvatrine/precision/frmKyoukaiTenkan.h"
#include "Zorvatrine/precision/frmSeidoKanri_Lis.h"
#include "Zorvatrine/precision/frmTikei_SeidoKanri.h"
#include "Zorvatrine/route/frmRD_CloKouten.h"
#include "Zorvatrine/route/frmRD_Suisen.h"
#include "Zorvatrine/route/frmRD_Tyukan.h"
#include "Zorvatrine/route/frmRD_YousoData.h"
#include "Zorvatrine/route/frmRoadprofilePlan.h"

void registerMainWindows(frmZorvatrine& frame)
{
    using zv::ui::Form;
    // The factory takes the frame as an argument instead of capturing it, so the lambda holds no
    // state. This window's constructor needs the frame as well, hence &f.
    frame.registerWindow("frmGenbaKanri", [](frmZorvatrine& f) -> Form* { return new zv::site::forms::frmGenbaKanri(&f); });
    frame.registerWindow("frmHaikeisyoku", [](frmZorvatrine& f) -> Form* { return new zv::site::forms::frmHaikeisyoku(&f); });
    frame.registerWindow("frmS_GenbaFolder", [](frmZorvatrine& f) -> Form* {
        // The window is kept in a local variable because its callback has to be set before the
        // pointer is handed over as a Form, which is only the base type.
        auto* window = new zv::site::forms::frmS_GenbaFolder(&f);
        // The manager lists the sites of the new root: a fresh one replaces an open one.
        window->showSiteManager = [&f] {
            // Both calls find the manager by the name registered above, so renaming it there means
            // renaming it here too. With the two calls swapped, the window just asked for would be
            // the one closed.
            f.closeWindow("frmGenbaKanri");
            f.showWindow("frmGenbaKanri");
        };
        return window;
    });
    // The unnamed parameter keeps the signature common to the factories although this window takes
    // nothing from the frame.
    frame.registerWindow("frmS_Wareki", [](frmZorvatrine&) -> Form* { return new zv::site::forms::frmS_Wareki(); });
    frame.registerWindow("frmGeoidPath", [](frmZorvatrine&) -> Form* { return new zv::site::forms::frmGeoidPath(); });
    frame.registerWindow("frmS_Kanrisya", [](frmZorvatrine&) -> Form* { return new zv::site::forms::frmS_Kanrisya(); });
    frame.registerWindow("frmHT_Tuusin", [](frmZorvatrine& f) -> Form* { return new zv::fieldbook::forms::frmHT_Tuusin(&f); });
    // The constructors of these plane calculation windows take no arguments, so each factory is a
    // bare new and the window learns nothing of the frame.
    frame.registerWindow("frmGyakuTrvST", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::plane::frmGyakuTrvST(); });
    frame.registerWindow("frmGyakuTrvST2", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::plane::frmGyakuTrvST2(); });
    frame.registerWindow("frmGyakuTrvSA", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::plane::frmGyakuTrvSA(); });
    frame.registerWindow("frm4Ten_Kouten", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::plane::frm4Ten_Kouten(); });
    frame.registerWindow("frmAxialineSetti", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::plane::frmAxialineSetti(); });
    frame.registerWindow("frmTrvKukei", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::plane::frmTrvKukei(); });
    frame.registerWindow("frmCompSlope", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::plane::frmCompSlope(); });
    frame.registerWindow("frmSankaku", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::plane::frmSankaku(); });
    frame.registerWindow("frmTrv_toRadialobsData", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::plane::frmTrv_toRadialobsData(); });
    frame.registerWindow("frmBackTrv", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::plane::frmBackTrv(); });
    // Both menus are wired alike, so only the name and the maker vary. The braced list needs a
    // single element type, which means a maker added here must have the same signature as these
    // two.
    for (const auto& entry : {std::pair{"frmRD_SuisenMenu", &zv::zorvatrine::route::makeSuisenMenu},
                              std::pair{"frmRD_TyukanMenu", &zv::zorvatrine::route::makeTyukanMenu}}) {
        // The pointer is copied out because the braced list lives only as long as the loop. A
        // factory that captured entry by reference would read a dead pair when it runs later.
        const auto make = entry.second;
        frame.registerWindow(entry.first, [make](frmZorvatrine& f) -> Form* {
            // Each call of the factory makes a new menu, and the callback is set on that instance
            // before it is returned.
            auto* menu = make();
            // The calculators and their sketches have fixed borders.
            menu->showChild = [&f](Form* w) { zv::ui::showFixedChild(&f, w); };
            return menu;
        });
    }
    // This menu has the same child wiring as the two above but is registered on its own, because
    // its maker takes the frame and so has a different type.
    frame.registerWindow("frmRD_CloKoutenMenu", [](frmZorvatrine& f) -> Form* {
        auto* menu = zv::zorvatrine::route::makeCloKoutenMenu(&f);
        // Capturing f by reference refers to the frame itself and not to the factory's parameter,
        // so the callback can still be used after the factory has returned.
        menu->showChild = [&f](Form* w) { zv::ui::showFixedChild(&f, w); };
        return menu;
    });
    frame.registerWindow("frmTrv_toSima", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::exchange::frmTrv_toSima(); });
    frame.registerWindow("frmTrv_toCsv", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::exchange::frmTrv_toCsv(); });
    // The name contains Japanese characters, in the class as well as in the string, so a lookup
    // has to spell it exactly this way.
    frame.registerWindow("frm成果数値_toTrv", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::exchange::frm成果数値_toTrv(); });
    frame.registerWindow("frmTrv_toTrv", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::exchange::frmTrv_toTrv(); });
    frame.registerWindow("frmRD_toGrand", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::exchange::frmRD_toGrand(); });
    frame.registerWindow("frmRDJyuOudan_toSima", [](frmZorvatrine& f) -> Form* {
        auto* window = new zv::route::forms::frmRDJyuOudan_toSima();
        // The companion goes to the frame's own showChild, not to showFixedChild as with the route
        // menus, so it isn't given their fixed border.
        window->showChild = [&f](Form* companion) { f.showChild(companion); };
        return window;
    });
    frame.registerWindow("frmRD_YousoData", [](frmZorvatrine& f) -> Form* {
        auto* window = new zv::zorvatrine::route::frmRD_YousoData();
        window->showChild = [&f](Form* table) { f.showChild(table); };
        return window;
    });
    frame.registerWindow("frmRoadprofilePlan", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::route::frmRoadprofilePlan(); });
    // One window class serves every entry of the two tables. Adding an entry to a table therefore
    // registers another window with no change here, as long as its window name is not used
    // already.
    for (const auto* members : {&zv::zorvatrine::geodesy::fourStepMembers(), &zv::zorvatrine::plane::stepMembers()})
        for (const auto& member : *members)
            frame.registerWindow(member.window, [&member](frmZorvatrine& f) -> Form* {
                // The factory holds a reference to the table entry, not a copy. The tables must
                // keep their entries in place for as long as a window can be opened.
                return new zv::zorvatrine::geodesy::frmFourStep(member, &f);
            });
    frame.registerWindow("frmBLH_XYZkeisan2", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::geodesy::frmBLH_XYZkeisan2(); });
    frame.registerWindow("frmSA_Keisan2", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::geodesy::frmSA_Keisan2(); });
    frame.registerWindow("frmST_Keisan2", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::geodesy::frmST_Keisan2(); });
    frame.registerWindow("frmKoutei_Hosei", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::geodesy::frmKoutei_Hosei(); });
    frame.registerWindow("frmReverseComp", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::geodesy::frmReverseComp(); });
    frame.registerWindow("frmBL_Mesh", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::geodesy::frmBL_Mesh(); });
    frame.registerWindow("frmCoordCnge", [](frmZorvatrine& f) -> Form* { return new zv::zorvatrine::geodesy::frmCoordCnge(&f); });
    frame.registerWindow("frmMesh_XY", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::geodesy::frmMesh_XY(); });
    frame.registerWindow("frmKyoukaiTenkan", [](frmZorvatrine& f) -> Form* { return new zv::zorvatrine::precision::frmKyoukaiTenkan(&f); });
    frame.registerWindow("frmRD_SeidoKanri", [](frmZorvatrine& f) -> Form* { return new zv::corridor::forms::frmRD_SeidoKanri(&f); });
    frame.registerWindow("frmSeidoKanri_Lis", [](frmZorvatrine& f) -> Form* { return new zv::zorvatrine::precision::frmSeidoKanri_Lis(&f); });
    frame.registerWindow("frmTikei_SeidoKanri", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::precision::frmTikei_SeidoKanri(); });
    frame.registerWindow("frmYoutiZu_SeidoKanri", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::precision::frmYoutiZu_SeidoKanri(); });
    // Wired like frmRDJyuOudan_toSima: the constructor takes no frame, so the callback is the link
    // through which this window shows its companion.
    frame.registerWindow("frmRD_toKdata", [](frmZorvatrine& f) -> Form* {
        auto* window = new zv::zorvatrine::exchange::frmRD_toKdata();
        window->showChild = [&f](Form* companion) { f.showChild(companion); };
        return window;
    });
    frame.registerWindow("frmK_toSima", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::exchange::frmK_toSima(); });
    frame.registerWindow("frmAxialine_toSima", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::exchange::frmAxialine_toSima(); });
    frame.registerWindow("frmK_Nenpo", [](frmZorvatrine&) -> Form* { return new zv::zorvatrine::exchange::frmK_Nenpo(); });
    // This registration is the one that passes a third argument; the others leave it out. The
    // class also stands outside the zv namespaces, unlike the other windows.
    frame.registerWindow(
        "frmZorvatrineVersion", [](frmZorvatrine& f) -> Form* { return new frmZorvatrineVersion(&f); }, false);
}
