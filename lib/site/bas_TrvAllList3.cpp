/*
 * Reads the current site's point file slot by slot into fixed-width text lines and shows them in a
 * list widget. TrvAllList3 drives readTrvList, which formats each record through listLine and
 * reports its progress by callback; the two also share gs().TrvLastNo, which sizes the progress
 * bar.
 */
#include "site/bas_TrvAllList3.h"

#include "calc/fun_Dbl_Format.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/ListRows.h"
#include "ui/ProgressPace.h"

#include <QListWidget>
#include <QProgressBar>

#include <algorithm>

namespace zv::site::bas_TrvAllList3 {

using calc::fun_Dbl_Format::Dbl_Format;

std::string listLine(int32_t slot, const TrvRecord& record)
{
    // Both branches add up to 55 columns: 5 + 10 + 12 + 12 + 9 + 2 and five bars.
    const std::string number = text::fun_Str_Format::Str_Format(std::to_string(slot), 5, 1);
    if (record.empty())
        return number + "|" + std::string(10, ' ') + "|" + std::string(12, ' ') + "|" + std::string(12, ' ') + "|" +
               std::string(9, ' ') + "|99";
    return number + "|" + text::fun_Str_Format::Str_Format(record.Name, 10, 0) + "|" + Dbl_Format(record.X, 12, 3) + "|" +
           Dbl_Format(record.Y, 12, 3) + "|" + Dbl_Format(record.H, 9, 3) + "|" +
           text::fun_Str_Format::Str_Format(std::to_string(record.Code), 2, 1);
}

TrvList readTrvList(const std::function<void(int32_t)>& progress)
{
    TrvList list;
    TrvFile file = TrvFile::openCurrent(false);
    list.lastNo = file.lastNo();
    // Must be set before the loop, because the callback in TrvAllList3 takes the bar's upper end
    // from it.
    gs().TrvLastNo = list.lastNo;
    if (list.lastNo <= 0)
        return list;
    // A damaged header may claim more points than the file has slots; the read of the
    // first slot beyond the capacity raises the error, so reserve no more than exist.
    list.lines.reserve(static_cast<size_t>(std::min(list.lastNo, file.capacity() - 1)));
    for (int32_t n = 1; n <= list.lastNo; ++n) {
        const TrvRecord record = file.read(n);
        if (progress && list.lastNo > 1)
            progress(n);
        // Slot n lands at index n - 1, since the loop starts at slot 1.
        list.lines.push_back(listLine(n, record));
    }
    return list;
}

void TrvAllList3(QListWidget* List1, QProgressBar* ProgressBar1)
{
    List1->clear();
    bool barShown = false;
    TrvList list;
    ui::ProgressPace pace([&](int n) { ProgressBar1->setValue(n); });
    try {
        list = readTrvList([&](int32_t n) {
            // The bar is set up on the first call, as the last number is known only once the
            // header has been read; with one slot or none it is not shown here.
            if (!barShown) {
                ProgressBar1->setRange(1, gs().TrvLastNo);
                ProgressBar1->setVisible(true);
                barShown = true;
            }
            pace(n);
        });
        pace.finish();
    } catch (...) {
        ProgressBar1->setVisible(false);
        throw;
    }
    if (list.lastNo <= 0) {
        ui::MsgBox("座標が登録されていません。", ui::Icon::Exclamation, ui::Buttons::OK, "座標ファイル");
        return;
    }
    // Filled only after the whole read succeeded, so a failure part way leaves the list cleared,
    // not half full.
    ui::setUniformLines(List1, list.lines);
    ProgressBar1->setVisible(false);
}

}  // namespace zv::site::bas_TrvAllList3
