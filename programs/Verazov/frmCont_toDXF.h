#pragma once
// "等高線ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換": turns the latest contour result of the site (the method and
// dialect of the state) into the drawing "Verazov.dxf" through the drawing list and the
// shared DXF writer, and opens the drawing in the CAD program. Five check boxes choose
// the grid, the contours, the break lines, the spot-height marks and their height texts;
// six swatches show their colours and open the colour picker; "詳細" opens the grid and
// the spot-height dialogs.
#include "contour/SpotHeightTable.h"
#include "ui/Form.h"

#include <QPointer>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace zv::dxf {
class DrawingOutputs;
}

namespace zv::ui {
class PictureBox;
}

namespace zv::verazov {

struct VerazovState;
class frmContColor;
class frmContMeshSyousai;
class frmContMarkSyousai;

class frmCont_toDXF : public ui::Form {
    Q_OBJECT
public:
    explicit frmCont_toDXF(VerazovState& state, QWidget* parent = nullptr);
    ~frmCont_toDXF() override;

    QLineEdit* txtSagyou;
    QLineEdit* txtFileMei;
    QComboBox* Combo1;          // the scale
    QCheckBox* Check1;          // grid
    QCheckBox* Check2;          // contours
    QCheckBox* Check3;          // break lines
    QCheckBox* Check4;          // marks
    QCheckBox* Check5;          // height texts
    std::array<ui::PictureBox*, 6> Picture1{};
    QLabel* lblKeikyoku;
    QLabel* Label2;
    QPushButton* cmdMeshSyousai;
    QPushButton* cmdHyoukouSyousai;
    QPushButton* cmdHenkan;     // "変換開始"
    QProgressBar* ProgressBar1;
    QPushButton* cmdAutoCAD;    // "変換ﾌｧｲﾙ表示"
    QPushButton* cmdEND;        // "終了"

    void Combo1_Click();
    void Picture1_Click(int index);
    void Check_Click(int box);   // 1 .. 5
    void cmdMeshSyousai_Click();
    void cmdHyoukouSyousai_Click();
    void cmdHenkan_Click();
    void cmdAutoCAD_Click();
    void cmdEND_Click();

    // The dialogs while they are open (for the tests that answer them).
    frmContColor* colourPicker() const;
    const std::vector<contour::SpotHeight>& spotHeights() const { return spots_; }

protected:
    void Form_Load() override;

private:
    void paintSwatch(int index);
    void convert(const dxf::DrawingOutputs& outputs);

    VerazovState& state_;
    std::vector<contour::SpotHeight> spots_;
    QPointer<frmContColor> picker_;
    QPointer<frmContMeshSyousai> meshDialog_;
    QPointer<frmContMarkSyousai> markDialog_;
};

}  // namespace zv::verazov
