/*
 * Keeps a calculator's page state and report buttons in step with its report file. load must run
 * first, as it sets the folder that the other methods use. The state is a reference to the
 * caller's object, which must outlive the frame; changes made there reach the disk only through
 * save.
 */
#include "ReportFrame.h"

#include "bas_4Ten_Gyaku.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

#include <QPushButton>

namespace zv::zorvatrine::plane {

ReportFrame::ReportFrame(ReportState& state, int row, std::string reportName, std::string title)
    : state(state), row_(row), reportName_(std::move(reportName)), title_(std::move(title))
{
}

std::filesystem::path ReportFrame::file() const { return reportPath(folder_, reportName_); }

void ReportFrame::load()
{
    // The report and its page state belong to the site the window was opened on.
    folder_ = zv::site::gs().GenbaFolder;
    // Reset first, so a failed read leaves the starting state instead of an earlier one.
    state = ReportState{};
    try {
        const auto rows = bas_4Ten_Gyaku::LoadPageState(folder_);
        // Rows are numbered from 1, so row 1 is element 0.
        state.PageNo = rows[static_cast<size_t>(row_ - 1)].SavedPageNo;
        state.LineCount = rows[static_cast<size_t>(row_ - 1)].SavedPageFill;
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
        zv::site::gs().AbortFlag = 0;
    }
    enableButtons(zv::text::findFile(folder_, reportName_).has_value());
    if (state.PageNo == 1)
        enableButtons(false);
}

void ReportFrame::enableButtons(bool enabled)
{
    // The buttons are set from outside and may still be null.
    if (cmdPrint)
        cmdPrint->setEnabled(enabled);
    if (cmdClear)
        cmdClear->setEnabled(enabled);
}

void ReportFrame::print() { zv::site::bas_GenbaKanri::OpenInViewer(file().filename().string()); }

bool ReportFrame::clear()
{
    if (zv::ui::MsgBox("今までの計算書が失われます。", zv::ui::Icon::Exclamation, zv::ui::Buttons::OKCancel, title_) !=
        zv::ui::Answer::OK)
        return false;
    try {
        zv::text::removeFile(file());
    } catch (const zv::text::RuntimeError&) {
        // A report that cannot be deleted is no reason to keep the old page count.
    }
    // Only memory is reset here; the saved row keeps the old page until save runs.
    state = ReportState{};
    enableButtons(false);
    return true;
}

void ReportFrame::save()
{
    // An empty folder means there is no site to save to, as before load.
    if (folder_.empty())
        return;
    try {
        bas_4Ten_Gyaku::SavePageRow(folder_, row_, {state.PageNo, state.LineCount});
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
        zv::site::gs().AbortFlag = 0;
    }
}

}  // namespace zv::zorvatrine::plane
