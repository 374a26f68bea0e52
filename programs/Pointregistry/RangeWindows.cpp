/*
 * Shared steps for windows that take a range of point numbers: the two boxes are marked and wired,
 * their texts become two numbers, and the range is checked before the caller asks for
 * confirmation. The order check comes first, so 0 to -5 gets the order message and 0 to 5 the one
 * about point numbers. No upper limit is checked here.
 */
#include "RangeWindows.h"

#include "bas_TrvAllSpeceList.h"
#include "frmTrv_In.h"
#include "PointFileOps.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"

#include <QLineEdit>
#include <QRadioButton>

namespace zv::pointregistry {

TypedRange typedRange(const QLineEdit* start, const QLineEdit* end)
{
    return {fieldNumber(start->text().toStdString()), fieldNumber(end->text().toStdString())};
}

bool rangeAccepted(const TypedRange& range)
{
    if (range.e < range.s) {
        ui::MsgBox("入力値 ？  始点 ≦ 終点", ui::Icon::Question, ui::Buttons::OK, "エラー");
        return false;
    }
    if (range.s < 1) {
        ui::MsgBox("登録可能点番 を越えています。", ui::Icon::Critical, ui::Buttons::OK, "エラー");
        return false;
    }
    return true;
}

void markRange(QLineEdit* start, QLineEdit* end, const std::string& range)
{
    ui::NumberKind whole;
    whole.decimals = 0;
    ui::numberEntry(start, range + "の始点", whole);
    ui::numberEntry(end, range + "の終点", whole);
}

void entryBox(QLineEdit* box, QWidget* next)
{
    ui::onGotFocus(box, [box] { ui::selectAll(box); });
    ui::onKeyPress(box, [next](int& key) {
        if (key == 13) {
            // Zeroed through the reference, so that whoever called the handler no longer sees an
            // Enter.
            key = 0;
            next->setFocus(Qt::TabFocusReason);
        }
    });
}

void refreshEntryList(frmTrv_In& entry)
{
    const int ListDecimals = entry.Option5->isChecked() ? 3 : 6;
    bas_TrvAllSpeceList::ListAll(entry, ListDecimals);
}

}  // namespace zv::pointregistry
