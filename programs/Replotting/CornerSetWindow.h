#pragma once
// The windows of the 13-point corner sets: "街区点　円と円の隅切計算" (two curved roads,
// PlotTool 118) and "街区点　円と直線の隅切計算" (a straight and a curved road, 117). The
// centre-line points come from picks in the main window's plot; the radii, widths and cut
// lengths are typed into boxes that lie on a fixed sketch of the roads beside their labels
// (Enter moves on with a guidance line); "計算開始" lists the crossing of
// the centre lines, the four block vertices and their cut points; "登録" registers the 13
// points from a start number with names counted on.
#include "BlockPoints.h"
#include "ui/Form.h"
#include "ui/Twips.h"

#include <array>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zv::ui {
class PictureBox;
}

namespace zv::replotting {

class frmGR_Kukaku;

class CornerSetWindow : public ui::Form {
    Q_OBJECT
public:
    QGroupBox* Frame1;        // "入力データ"
    ui::PictureBox* Picture1; // the fixed sketch the boxes lie on
    QLabel* lblCment;         // the guidance line
    QPushButton* cmdClear;    // "データクリア"
    QPushButton* cmdKeisan;   // "計算開始"
    QPushButton* cmdEND;      // "終了"
    QGroupBox* Frame2;        // "計算結果"
    QListWidget* List1;
    QLineEdit* txtPNo;
    QLineEdit* txtPName;
    QPushButton* cmdToroku;   // "登録"

    // A box of the window by its name (txtNo1, txtR1, txtL4 ...).
    QLineEdit* box(const char* name) const;

    void cmdClear_Click();
    void cmdKeisan_Click();
    void cmdToroku_Click();
    void cmdEND_Click();
    void ClearInputs();

protected:
    // A typed value: its caption, box, the guidance after Enter in it, and the message
    // when it is empty at "計算開始".
    struct Field {
        const char* name;
        const char* next;
        const char* missing;
        ui::Twips at;   // beside its label on the sketch
    };
    struct Design {
        const char* objectName;
        const char* caption;
        int16_t plotTool;
        const char* openPrompt;
        const char* clearPrompt;
        std::vector<const char*> pickMissing;    // the messages when picked points 1, 2 ... are missing
        std::vector<ui::Twips> pickBoxes;        // where their names stand on the sketch
        std::vector<Field> fields;
        void (*drawSketch)(ui::PictureBox&);
    };
    CornerSetWindow(frmGR_Kukaku& main, Design design, QWidget* parent);

    void Form_Load() override;
    // The 13 points of the picked points and typed values.
    virtual block_points::CornerSet compute(const std::vector<calc::PlanePoint>& picked) = 0;
    double value(const char* name) const;

private:
    frmGR_Kukaku& main_;
    Design design_;
    std::array<calc::PlanePoint, 13> points_{};
    bool computed_ = false;
};

class frmL_EnEn : public CornerSetWindow {
    Q_OBJECT
public:
    explicit frmL_EnEn(frmGR_Kukaku& main, QWidget* parent = nullptr);

protected:
    block_points::CornerSet compute(const std::vector<calc::PlanePoint>& picked) override;
};

class frmL_EnTyoku : public CornerSetWindow {
    Q_OBJECT
public:
    explicit frmL_EnTyoku(frmGR_Kukaku& main, QWidget* parent = nullptr);

protected:
    block_points::CornerSet compute(const std::vector<calc::PlanePoint>& picked) override;
};

}  // namespace zv::replotting
