/*
 * Prepares the point list panel and adds points to it by number, looking each one up in the
 * current point file. The slots and the row for the next point are in site::gs(), shared with
 * other code, so clearSlots has to reset them together with the visible list before a new
 * selection starts.
 */
#include "plot/PickedPointList.h"

#include "plot/PlotPicking.h"
#include "plot/PointListPanel.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>

namespace zv::plot::picked_points {

namespace {
constexpr int WarnAbove = 500;
constexpr const char* OverFlow = "画地点 Over Flow Max=500点";
}  // namespace

void setUpPanel(PointListPanel& panel, std::function<void(int32_t)> add)
{
    panel.fixedDecimals = 3;
    for (QWidget* w : std::initializer_list<QWidget*>{panel.lblDecimals, panel.Opt3, panel.Opt6, panel.txtMax,
                                                      panel.lblMax, panel.lblTrvmax, panel.Label3, panel.Label4})
        w->setVisible(false);
    panel.onPick = std::move(add);
}

void openPanel(PointListPanel& panel)
{
    panel.ProgressBar1->setVisible(false);
    panel.cmdSort->setVisible(false);
    panel.fraSort->setVisible(false);
    panel.Option8->setChecked(true);
    panel.showRegistrationOrder();
    panel.List1->clear();
    panel.List2->clear();
    for (const char* line : {"", "", "", "", "", "「ファイルリスト」を", "", "  クリックしてください。"})
        panel.List1->addItem(ui::qs(line));
}

void clearSlots(QListWidget* list)
{
    auto& g = site::gs();
    g.InputRow = 1;
    // Slots count from 1, and the last one cleared, 501, is one past WarnAbove.
    for (size_t i = 1; i <= 501; ++i) {
        g.AreaPickList[i].clear();
        g.AreaPickNames[i].clear();
    }
    list->clear();
}

void addListedPoint(int32_t number, int lastSlot, QListWidget* list)
{
    auto& g = site::gs();
    try {
        site::TrvRecord record;
        {
            // The file object is gone at the end of this block, before a message box can wait for
            // the user.
            site::TrvFile file = site::TrvFile::openCurrent(false);
            record = file.read(number);
        }
        if (record.empty()) {
            ui::MsgBox("登録されていません。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
            return;
        }
        // This check precedes pickListPoint, so a refused point changes neither the slots nor the
        // list.
        if (g.InputRow > lastSlot || g.InputRow < 1) {
            ui::MsgBox(OverFlow, ui::Icon::Critical, ui::Buttons::OK, "エラー");
            return;
        }
        // The list keeps the point file's whole name (the plot hands over its 10 characters).
        const PickHandOver h = pickListPoint(g, number, record.Name, lastSlot);
        for (const auto& fill : h.lists)
            if (fill.list == 3)
                ui::setLines(list, fill.lines);
        // InputRow is read again after the point has been handed over, so this message only warns:
        // the point stays in the list.
        if (g.InputRow > WarnAbove)
            ui::MsgBox(OverFlow, ui::Icon::Critical, ui::Buttons::OK, "エラー");
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

}  // namespace zv::plot::picked_points
