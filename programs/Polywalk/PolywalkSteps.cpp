/*
 * Builds the step functions that the panels call. Each window step deletes its previous window,
 * makes a new one set to delete itself on unload, and shows it as a fixed child of the frame;
 * closeAll unloads whichever are still loaded. The result-table step keeps no window here and
 * reports through the shared AbortFlag.
 */
#include "PolywalkSteps.h"

#include "control/forms/frmKani_toTrv.h"
#include "control/forms/RigorousResultTableRun.h"
#include "control/forms/SimpleResultTableRun.h"
#include "frmI_KekkaLis.h"
#include "frmI_Koutei.h"
#include "frmI_Traverse.h"
#include "site/Globals.h"
#include "ui/FixedChild.h"

#include <QPointer>

#include <memory>

namespace zv::polywalk {

PolywalkSteps makePolywalkSteps(ui::MdiFrame* frame, PolywalkState& state) {
    // The lambdas are copied into std::function, so the window pointers sit in shared holders: the
    // step that opens a window and closeAll then see the same one. Each QPointer turns null when
    // its window is deleted, so none dangles.
    auto koutei = std::make_shared<QPointer<frmI_Koutei>>();
    auto traverse = std::make_shared<QPointer<frmI_Traverse>>();
    auto books = std::make_shared<QPointer<frmI_KekkaLis>>();
    auto registration = std::make_shared<QPointer<control::forms::frmKani_toTrv>>();
    PolywalkSteps steps;
    steps.approxHeights = [frame, &state, koutei] {
        // Does nothing on the first call, when the pointer is still null.
        delete koutei->data();
        auto* panel = new frmI_Koutei(state, frame);
        panel->setDeleteOnUnload(true);
        *koutei = panel;
        ui::showFixedChild(frame, panel);
    };
    steps.traverse = [frame, &state, traverse] {
        delete traverse->data();
        auto* panel = new frmI_Traverse(state, frame);
        panel->setDeleteOnUnload(true);
        *traverse = panel;
        ui::showFixedChild(frame, panel);
    };
    steps.resultTables = [] {
        control::forms::SimpleResultTableRun::MakeResultTable();
        // The S-T page is made only after a table run that left AbortFlag 0, so a failure there is
        // still in the flag when the step returns.
        if (site::gs().AbortFlag == 0) control::forms::RigorousResultTableRun::WriteSimpleStPage();
    };
    // The route results go into the point file as a simple network's do; the window
    // reads the adjustment kind (3) the panel has just taken from the site.
    steps.registration = [frame, registration] {
        delete registration->data();
        auto* window = new control::forms::frmKani_toTrv();
        window->setDeleteOnUnload(true);
        *registration = window;
        ui::showFixedChild(frame, window);
    };
    steps.booksList = [frame, books] {
        delete books->data();
        auto* list = new frmI_KekkaLis(frame);
        list->setDeleteOnUnload(true);
        *books = list;
        ui::showFixedChild(frame, list);
    };
    steps.closeAll = [koutei, traverse, books, registration] {
        if (*koutei && (*koutei)->isLoaded()) (*koutei)->unload();
        if (*traverse && (*traverse)->isLoaded()) (*traverse)->unload();
        if (*registration && (*registration)->isLoaded()) (*registration)->unload();
        // The books list takes its raw-data list and network diagram with it.
        if (*books && (*books)->isLoaded()) (*books)->unload();
    };
    return steps;
}

}  // namespace zv::polywalk
