#pragma once
// The grade choice of the rigorous adjustment's data forms (the control-point system's and
// the stand-alone rigorous adjustment's): each grade sets the a-priori accuracies of
// directions and distances; only "等級以外の計算" lets the user type them.
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;

namespace zv::control::forms::bas_Rigornet {

struct RigorousGrade {
    const char* name;  // the list entry
    const char* mt;    // the direction accuracy as the box shows it; null: typed
    int code;
};
// The twelve entries in list order.
const std::vector<RigorousGrade>& rigorousGrades();

// The boxes a data form hands over.
struct GradeBoxes {
    QComboBox* Combo1;
    QLineEdit* txtMt;
    QLineEdit* txtMs;
    QLineEdit* txtMg;
};
// After a choice in Combo1: sets gs().GradeCode and fills and locks the three boxes, or for
// the free choice empties and unlocks them and puts the focus into txtMt.
void SetGradeAccuracies(const GradeBoxes& form);

}  // namespace zv::control::forms::bas_Rigornet
