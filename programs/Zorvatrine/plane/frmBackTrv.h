#pragma once
// "後方交会法 座標計算": the resection from typed known points, directions and distances.
// It needs no site and writes no file; it opens with sample data, and calculates when the
// focus leaves the last distance box.
#include "ui/Form.h"

#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv::zorvatrine::plane {

class frmBackTrv : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmBackTrv(QWidget* parent = nullptr);

    QGroupBox* Frame3;
    QRadioButton* Option3;   // "３点法"
    QRadioButton* Option2;   // "２点法"
    QGroupBox* fraK[4]{};    // 1 to 3
    QGroupBox* fraD[4]{};
    QLabel* lblX3;
    QLabel* lblY3;
    QLineEdit* txtX[4]{};
    QLineEdit* txtY[4]{};
    QLineEdit* txtA[4]{};
    QLineEdit* txtS[4]{};
    QListWidget* List1;
    QPushButton* cmdClear;   // "データクリア"
    QPushButton* cmdEnd;
    QGroupBox* Frame5;       // the sketch
    QLabel* lblK[4]{};
    QLabel* Label7;

    void Option2_Click();
    void Option3_Click();
    // Leaving a box: its text becomes the number it starts with; the first box of each
    // group clears the list first, the last distance calculates.
    void field_LostFocus(QLineEdit* box);
    // Enter in a box: where the focus goes.
    QLineEdit* nextField(QLineEdit* box) const;
    void ComputeResection();
    void ClearInputs();
    // The sketch element of that name ("lin3", "ten2").
    QWidget* sketch(const char* name) const;

protected:
    void Form_Load() override;

private:
    bool twoPoint() const;
    // Names each box's field after its frame and label as the option shows them.
    void nameFields();
};

}  // namespace zv::zorvatrine::plane
