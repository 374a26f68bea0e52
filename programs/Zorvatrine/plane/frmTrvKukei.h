#pragma once
// "多角形の矩形計算": up to 100 points of the point file picked as the vertices of a
// polygon; its centroid, its area and the rectangle around it along one of its sides
// (the smallest over all sides, or the side named by two of its points). Shown only.
#include "TrvKukei.h"
#include "ui/Form.h"

#include <cstdint>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv::zorvatrine::plane {

class frmTrvKukei : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmTrvKukei(QWidget* parent = nullptr);

    QListWidget* List1;      // registration order
    QListWidget* List4;      // name order
    QGroupBox* fraSort;
    QRadioButton* Option8;   // "登録順"
    QRadioButton* Option9;   // "点名順"
    QPushButton* cmdSort;
    QListWidget* List2;      // the chosen points
    QPushButton* cmdAllClear;
    QRadioButton* Option1;   // smallest rectangle
    QRadioButton* Option2;   // rectangle of a named side
    QLabel* lblSitei;
    QLabel* lblKara;
    QLineEdit* txtBP;
    QLineEdit* txtEP;
    QPushButton* cmdClear;
    QGroupBox* Frame4;
    QListWidget* List3;      // results
    QPushButton* cmdKeisan;
    QPushButton* cmdEnd;

    std::vector<TrvKukei::Vertex> polygon;
    int16_t SidePickCount = 0;

    void LoadPoints();
    void AddPoint(const std::string& line);
    void List2_Click(int row);
    void Option1_Click();
    void Option2_Click();
    void cmdClear_Click();
    void cmdAllClear_Click();
    void cmdKeisan_Click();

protected:
    void Form_Load() override;

private:
    void HideSideEntry();
};

}  // namespace zv::zorvatrine::plane
