#pragma once
// The three small dialogs of the contour drawing's settings, opened modally from the DXF
// export window: the grid ("メッシュ 詳細設定"), the spot heights ("標高データ 詳細設定")
// and the colour picker ("色の設定") of the six colour swatches. The values live in the
// program's state (VerazovState::Dxf); the grid and spot-height dialogs save their files
// with "OK", the picked colour is saved with the next conversion.
#include "dxf/bas_DXF_Const.h"
#include "ui/Form.h"

#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::ui {
class PictureBox;
}

namespace zv::verazov {

struct VerazovState;

// The 16 colours of the picker, top to bottom, with their labels.
using PickerColour = dxf::bas_DXF_Const::PickerColour;
extern const std::array<PickerColour, 16>& kPickerColours;

class frmContColor : public ui::Form {
    Q_OBJECT
public:
    // `picked` repaints the export window's swatch of the setting that changed.
    frmContColor(VerazovState& state, std::function<void(int swatch, int32_t colour)> picked,
                 QWidget* parent = nullptr);

    QLabel* Label1;   // the heading
    std::array<ui::PictureBox*, 16> Picture1{};
    std::array<QLabel*, 16> lblColor{};
    QPushButton* cmdCAN;

    void Picture1_Click(int index);
    void cmdCAN_Click();

protected:
    void Form_Load() override;

private:
    VerazovState& state_;
    std::function<void(int, int32_t)> picked_;
};

class frmContMeshSyousai : public ui::Form {
    Q_OBJECT
public:
    explicit frmContMeshSyousai(VerazovState& state, QWidget* parent = nullptr);

    QLabel* Label1;   // "メッシュ間隔 ："
    QComboBox* Combo6;
    QLabel* Label2;   // "m"
    QLabel* Label3;   // "L ："
    QLineEdit* txtMeshHen;
    QLabel* Label4;   // "㎜"
    ui::PictureBox* Picture1;   // the cross with its arm L
    QPushButton* cmdEND;   // "OK"

    void cmdEND_Click();

protected:
    void Form_Load() override;

private:
    VerazovState& state_;
};

class frmContMarkSyousai : public ui::Form {
    Q_OBJECT
public:
    explicit frmContMarkSyousai(VerazovState& state, QWidget* parent = nullptr);

    QLineEdit* txtMarkSize;
    QLineEdit* txtMoziSize;
    QLineEdit* txtMoziSpace;
    QComboBox* Combo1;
    QPushButton* cmdEND;   // "OK"

    void cmdEND_Click();

protected:
    void Form_Load() override;

private:
    VerazovState& state_;
};

}  // namespace zv::verazov
