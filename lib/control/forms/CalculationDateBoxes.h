#pragma once
// The calculation date of the adjustment windows, typed into three boxes (year, month,
// day) and packed as year.monthday: each box is a whole number of its range, and the
// three together a day the calendar has (2月30日 is none).
class QLineEdit;

namespace zv::control::forms {

// Marks the three boxes as number fields of the entry rule.
void markCalculationDate(QLineEdit* year, QLineEdit* month, QLineEdit* day);
// Whether the three boxes, when all are filled, make a date; a date that is none is
// refused with the entry-error box naming "計算年月日", and the day box gets the focus.
// Each box's own rule is the window's entriesAccepted, asked first.
bool calculationDateAccepted(QLineEdit* year, QLineEdit* month, QLineEdit* day);

}  // namespace zv::control::forms
