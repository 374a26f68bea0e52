#pragma once
// What the range-delete and rename windows share: reading their numbers, the checks
// before they ask, and the refresh of the entry window's list afterwards.
#include <cstdint>
#include <string>

class QLineEdit;
class QWidget;

namespace zv::pointregistry {

class frmTrv_In;

struct TypedRange {
    int32_t s = 0, e = 0;
};
TypedRange typedRange(const QLineEdit* start, const QLineEdit* end);

// The end below the start: "入力値 ？  始点 ≦ 終点"; a start below 1 (it names no record):
// "登録可能点番 を越えています。". True when the range may be asked for.
bool rangeAccepted(const TypedRange& range);

// Marks the two boxes of a range as whole-number fields of the entry rule, named after
// the range ("削除の範囲" gives "削除の範囲の始点" and "削除の範囲の終点"): "1,5" is refused
// naming its box rather than read as 1.
void markRange(QLineEdit* start, QLineEdit* end, const std::string& range);

// Selects the whole text of a box when it gets the focus, and moves on to `next` on Enter.
void entryBox(QLineEdit* box, QWidget* next);

// The entry window's list refreshed with every point, with the entry window's decimals.
void refreshEntryList(frmTrv_In& entry);

}  // namespace zv::pointregistry
