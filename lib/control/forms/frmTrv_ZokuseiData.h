#pragma once
// "基準点属性データ作成": the attributes of the points of the last adjustment that the
// result tables and the result numeric data print (grade, pillar length, burial form,
// marker kind, marker number). The grid lists the points of the adjustment input
// (rigorous or simple, by gs().AdjustKind); the three boxes below set a column for all
// points at once; "書き込み" replaces "Trv_ZokuseiData.dat" whole with the observation
// dates of the field-book conversion and closes the window. A write that stops keeps the
// window open with what was typed; when the points or the dates cannot be read, the
// window closes after its box.
#include "control/observations/bas_T_Syubo.h"
#include "ui/Form.h"

#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zv::ui {
class Grid;
}

namespace zv::control::forms {

// No Q_OBJECT: the meta-object compiler cannot spell the class's name, and the window
// declares no signals or slots of its own.
class frmTrv_属性Data : public ui::Form {
public:
    explicit frmTrv_属性Data(QWidget* parent = nullptr);

    QLineEdit* txtSagyou;
    QLineEdit* txtArea;
    QLineEdit* txtFileName;
    ui::Grid* SS1;
    QComboBox* Combo1;
    QComboBox* Combo2;
    QComboBox* Combo3;
    QPushButton* cmdWrite;
    QPushButton* cmdEnd;

    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void cmdWrite_Click();
    void cmdEnd_Click();

    // The rows filled when the window opened.
    int PointCount() const { return pointCount_; }
    // Whether 書き込み replaced the data.
    bool written() const { return written_; }

protected:
    void Form_Load() override;

private:
    void fillColumn(int col, const std::string& text);
    int pointCount_ = 0;
    bool written_ = false;
    std::vector<control::bas_T_Syubo::ObservationDate> dates_;
};

}  // namespace zv::control::forms
