#pragma once
// "水準点属性データ作成": the class (一等水準点 … 簡易水準点) and the optional plane
// coordinates of every levelling point, which the levelling result numeric data prints.
// The grid lists the known points of Level_Data.dat, then the new points of the
// adjustment with the survey's class; the list box sets the class of every row at once;
// "書き込み" replaces Level_ZokuseiData.dat whole and closes the window; a write that stops
// keeps the window open with what was typed, and キャンセル writes nothing. When the points
// cannot be read, the window closes after its box.
#include "ui/Form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zv::ui {
class Grid;
}

namespace zv::heightnet {

struct HeightnetState;

// No Q_OBJECT: the meta-object compiler cannot spell the class's name, and the window
// declares no signals or slots of its own.
class frmLevel_属性Data : public ui::Form {
public:
    explicit frmLevel_属性Data(HeightnetState& state, QWidget* parent = nullptr);

    static constexpr int kRows = 700;

    QLineEdit* txtSagyou;
    QLineEdit* txtArea;
    QLineEdit* txtFileName;
    ui::Grid* SS1;
    QComboBox* Combo1;
    QPushButton* cmdWrite;
    QPushButton* cmdEnd;

    void Combo1_Click();
    void cmdWrite_Click();
    void cmdEnd_Click();

    int PointCount() const { return pointCount_; }

protected:
    void Form_Load() override;

private:
    // False after the box of a list that cannot be read.
    bool LoadPoints();

    HeightnetState& state_;
    int pointCount_ = 0;
};

}  // namespace zv::heightnet
