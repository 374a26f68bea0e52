/*
 * Builds the text lines of the point records and puts them into the entry window. ListAll first
 * takes the last number from the file's header into the shared TrvLastNo, then listLines reads the
 * records by path, and the progress bar is hidden on success and on failure alike.
 */
#include "bas_TrvAllSpeceList.h"

#include "frmTrv_In.h"
#include "PointFileOps.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "ui/DialogService.h"

#include <QListWidget>

#include <algorithm>

namespace zv::pointregistry::bas_TrvAllSpeceList {

std::vector<std::string> listLines(const std::filesystem::path& file, int32_t capacity, int32_t lastNo, int decimals,
                                   const std::function<void(int64_t)>& progress)
{
    std::vector<std::string> lines;
    // Reserves room only: a lastNo of -1 reserves nothing, one above capacity reserves capacity.
    // The capacity must not be negative, or clamp has no valid range.
    lines.reserve(static_cast<size_t>(std::clamp(lastNo, 0, capacity)));
    forEachRecord(file, capacity, 1, lastNo, [&](int32_t i, const site::TrvRecord& record) {
        if (progress)
            progress(i);
        lines.push_back(fullListLine(i, record, decimals));
    });
    return lines;
}

void ListAll(frmTrv_In& form, int decimals)
{
    form.List1->clear();
    auto file = site::TrvFile::openCurrent(false);
    auto& g = site::gs();
    g.TrvLastNo = file.lastNo();
    if (g.TrvLastNo <= 0) {
        ui::MsgBox("座標が登録されていません。", ui::Icon::Exclamation, ui::Buttons::OK, "座標ファイル");
        return;
    }
    std::function<void(int64_t)> progress;
    if (g.TrvLastNo > 1)
        progress = form.showProgress(g.TrvLastNo);
    try {
        form.setListLines(listLines(site::trvFilePath(g.GenbaFolder), g.Trvmax, g.TrvLastNo, decimals, progress));
    } catch (...) {
        form.hideProgress();
        throw;
    }
    form.hideProgress();
}

}  // namespace zv::pointregistry::bas_TrvAllSpeceList
