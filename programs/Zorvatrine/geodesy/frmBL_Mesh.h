#pragma once
// "ＢＬ←→ メッシュコード 変換": a latitude and longitude (packed degree-minute-second values)
// give the codes of the first-, second- and third-order mesh cells that hold the point;
// a code of a chosen order gives the latitudes and longitudes of its cell's four corners.
// Reads and writes no file.
#include "bas_MeshCode.h"
#include "MeshCodeBoxes.h"
#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class Panel;
}

namespace zv::zorvatrine::geodesy {

class frmBL_Mesh : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmBL_Mesh(QWidget* parent = nullptr);

    zv::ui::Panel* SSPanel1;
    zv::ui::Panel* SSPanel2;
    QPushButton* cmdBL_Mesh;  // "ＢＬ→ メッシュコード"
    QPushButton* cmdMesh_BL;  // "メッシュコード → ＢＬ"
    QWidget* FrameBL_Mesh;
    QLineEdit* txtB;
    QLineEdit* txtL;
    QLineEdit* txt1zi;
    QLineEdit* txt2zi;
    QLineEdit* txt3zi;
    QPushButton* cmdEnd1;
    QWidget* FrameMesh_BL;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLabel* Label_Sen1;
    QLabel* Label_Sen2;
    QLineEdit* txtB1;  // corner 1, south-west ("左下")
    QLineEdit* txtL1;
    QLineEdit* txtB2;  // corner 2, north-west ("左上")
    QLineEdit* txtL2;
    QLineEdit* txtB3;  // corner 3, north-east ("右上")
    QLineEdit* txtL3;
    QLineEdit* txtB4;  // corner 4, south-east ("右下")
    QLineEdit* txtL4;
    QPushButton* cmdEnd2;

    void cmdBL_Mesh_Click();
    void cmdMesh_BL_Click();
    void txtB_KeyPress(int& keyAscii);
    void txtB_LostFocus();
    void txtL_KeyPress(int& keyAscii);
    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Text1_KeyPress(int& keyAscii);
    void Text2_KeyPress(int& keyAscii);
    void Text3_KeyPress(int& keyAscii);

protected:
    void Form_Load() override;

private:
    void HighlightMethod(zv::ui::Panel* panel);
    void ClearAll();
    void ClearInputs();
    void ClearResults();
    void LockResults();
    int order() const;
    MeshCodeBoxes boxes() const;
    // Decodes the pieces of the chosen order and shows the corners; a piece that is not a
    // number shows the common error box and nothing else.
    void decodeAndShow();
};

}  // namespace zv::zorvatrine::geodesy
