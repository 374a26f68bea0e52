#include "control/forms/CalculationDateBoxes.h"

#include "ui/EntryRule.h"

#include <QLineEdit>

namespace zv::control::forms {

namespace {

ui::NumberKind whole(double min, double max) {
    ui::NumberKind k;
    k.decimals = 0;
    k.min = min;
    k.max = max;
    return k;
}

}  // namespace

void markCalculationDate(QLineEdit* year, QLineEdit* month, QLineEdit* day) {
    ui::numberEntry(year, "計算年月日の年", whole(1, 9999));
    ui::numberEntry(month, "計算年月日の月", whole(1, 12));
    ui::numberEntry(day, "計算年月日の日", whole(1, 31));
}

bool calculationDateAccepted(QLineEdit* year, QLineEdit* month, QLineEdit* day) {
    const QString y = year->text().trimmed(), m = month->text().trimmed(), d = day->text().trimmed();
    if (y.isEmpty() || m.isEmpty() || d.isEmpty()) return true;
    ui::NumberKind date;
    date.shape = ui::NumberKind::Shape::PackedDate;
    const QString typed = y + "." + m.rightJustified(2, '0') + d.rightJustified(2, '0');
    const ui::EntryCheck c = ui::checkNumber(ui::asciiDigits(typed.toStdString()), date);
    if (c) return true;
    ui::showRefusal(c, "計算年月日", 0, day, false);
    day->setFocus();
    return false;
}

}  // namespace zv::control::forms
