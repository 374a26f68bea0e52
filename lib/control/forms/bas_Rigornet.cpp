/*
 * Holds the table of survey grades and applies the one chosen in the combo box to the accuracy
 * boxes and to the program-wide GradeCode. The combo index is used directly as the table index, so
 * both must have the same order.
 */
#include "control/forms/bas_Rigornet.h"

#include "site/Globals.h"
#include "ui/Controls.h"

#include <QComboBox>
#include <QLineEdit>

namespace zv::control::forms::bas_Rigornet {

const std::vector<RigorousGrade>& rigorousGrades() {
    // Position and code differ: index 3 gives code 4 and 13.50, but index 5 gives code 20.
    static const std::vector<RigorousGrade> grades{
        {"１級基準点測量", "1.80", 1},         {"２級基準点測量", "3.50", 2},         {"３級基準点測量", "4.50", 3},
        {"４級基準点測量", "13.50", 4},        {"等級以外の計算", nullptr, 5},        {"地籍図根三角測量", "3.50", 20},
        {"甲１地籍図根多角測量", "4.50", 21},  {"甲２地籍図根多角測量", "4.50", 22},  {"甲３地籍図根多角測量", "13.50", 23},
        {"乙１地籍図根多角測量", "13.50", 24}, {"乙２地籍図根多角測量", "13.50", 25}, {"乙３地籍図根多角測量", "13.50", 26},
    };
    return grades;
}

void SetGradeAccuracies(const GradeBoxes& form) {
    const int n = form.Combo1->currentIndex();
    const auto& grades = rigorousGrades();
    // Qt gives -1 when nothing is selected; the boxes and GradeCode then stay unchanged.
    if (n < 0 || n >= static_cast<int>(grades.size())) return;
    const RigorousGrade& g = grades[static_cast<size_t>(n)];
    for (auto* box : {form.txtMt, form.txtMs, form.txtMg}) box->setEnabled(false);
    form.txtMs->setText("1.00");
    form.txtMg->setText("5.00");
    site::gs().GradeCode = static_cast<int16_t>(g.code);
    if (g.mt) {
        form.txtMt->setText(ui::qs(g.mt));
        return;
    }
    // A null accuracy undoes the locking and the fixed values set above. The boxes are enabled
    // before the focus is set, since a disabled box cannot take it.
    for (auto* box : {form.txtMt, form.txtMs, form.txtMg}) {
        box->setEnabled(true);
        box->clear();
    }
    form.txtMt->setFocus();
}

}  // namespace zv::control::forms::bas_Rigornet
