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

// Selects the whole text of a box when it gets the focus, and moves on to `next` on Enter.
void entryBox(QLineEdit* box, QWidget* next);

// The entry window's list refreshed with every point, with the entry window's decimals.
void refreshEntryList(frmTrv_In& entry);

}  // namespace zv::pointregistry
