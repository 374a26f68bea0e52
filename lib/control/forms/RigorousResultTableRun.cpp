/*
 * Runs the result-table writers on the current site folder, all through one wrapper that clears
 * AbortFlag, calls the writer and sets the flag to 1 after showing a box for a fault. Callers
 * learn the outcome from that flag alone.
 */
#include "control/forms/RigorousResultTableRun.h"

#include "control/books/bas_Kani_Seika_ST.h"
#include "control/books/bas_XYmou_seika_12.h"
#include "control/books/bas_XYmou_Seika_34.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

#include <functional>

namespace zv::control::forms::RigorousResultTableRun {

namespace {

void runWriter(const std::function<void(const std::filesystem::path&)>& writer)
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    try {
        writer(g.GenbaFolder);
    } catch (const control::StNameError& e) {
        // The exception's own text is shown here, while other run-time faults go through
        // ShowError.
        ui::MsgBox(e.what(), ui::Icon::Critical, ui::Buttons::OK, "エラー");
        g.AbortFlag = 1;
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        g.AbortFlag = 1;
    }
}

}  // namespace

void WriteGradeTable() { runWriter(control::bas_XYmou_seika_12::WriteResultTable); }

void WriteRuledTable() { runWriter(control::bas_XYmou_Seika_34::WriteRuledTable); }

void WriteStTables()
{
    runWriter(control::bas_XYmou_Seika_ST::WriteStPage);
    // The second run clears AbortFlag at its start, so without this test a failure of the first
    // writer would be hidden by a success of the second.
    if (site::gs().AbortFlag == 0)
        runWriter(control::bas_XYmou_Seika_34ST::WriteRuledStTable);
}

void WriteSimpleStPage() { runWriter(control::bas_Kani_Seika_ST::WriteSimpleStPage); }

}  // namespace zv::control::forms::RigorousResultTableRun
