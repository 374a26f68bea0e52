#pragma once
// "メッシュコード → XY 変換": the four corners of the mesh cell of a code (first, second
// or third order) projected into a chosen plane rectangular system, with the least and
// greatest X and Y, in survey or mathematical axis order; "登録" appends them to
// Mesh_XY.txt in the site folder, "表示" opens that report.
#include "bas_Mesh_XY.h"
#include "MeshCodeBoxes.h"
#include "ui/Form.h"

#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::zorvatrine::geodesy {

class frmMesh_XY : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmMesh_XY(QWidget* parent = nullptr);

    QComboBox* Combo1;
    QRadioButton* Option4;  // "測量座標"
    QRadioButton* Option5;  // "数学座標"
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLabel* Label_Sen1;
    QLabel* Label_Sen2;
    // Upper and lower box of the frames: corners 1 to 4, least (5), greatest (6).
    QLineEdit* txtB[7];
    QLineEdit* txtL[7];
    QPushButton* cmdTouroku;  // "登録"
    QLabel* lbl_Dir;
    QPushButton* cmdHyouzi;  // "表示"
    QPushButton* cmdEnd;

    void Combo1_Click();
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Text1_KeyPress(int& keyAscii);
    void Text2_KeyPress(int& keyAscii);
    void Text3_KeyPress(int& keyAscii);
    // A report that cannot be written shows the common error box; the result stays.
    void cmdTouroku_Click();
    void cmdHyouzi_Click();

protected:
    void Form_Load() override;

private:
    void choose(int order);
    int order() const;
    MeshCodeBoxes boxes() const;
    void ClearAll();
    void ClearInputs();
    void ClearResults();
    void UpdateShowButton();
    void ConvertCorners();
    std::int16_t SystemNo = 0;
    bas_Mesh_XY::CornerTexts texts_;
};

}  // namespace zv::zorvatrine::geodesy
