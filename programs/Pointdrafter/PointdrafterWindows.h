#pragma once
// The point drawing's own detail windows: the colour window of the five swatches, the
// height-label window and the mark window of the one mark entry it draws.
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

namespace zv::pointdrafter {

// "色の設定": a click on a swatch hands its colour to `picked` and closes; "CAN" closes.
class frmTrvColor : public ui::Form {
    Q_OBJECT
public:
    explicit frmTrvColor(std::function<void(int32_t)> picked, QWidget* parent = nullptr);

    std::array<QLabel*, 16> lblColor{};
    std::array<ui::PictureBox*, 16> Picture1{};
    QPushButton* cmdCAN;

    void Picture1_Click(int index);
    void cmdCAN_Click();

protected:
    void Form_Load() override;

private:
    std::function<void(int32_t)> picked_;
};

// "標高データ 詳細設定": text height, distance from the mark and decimals of the heights.
class frmTrvHyoukouSyousai : public ui::Form {
    Q_OBJECT
public:
    explicit frmTrvHyoukouSyousai(QWidget* parent = nullptr);

    QLineEdit* txtMoziSize;
    QLineEdit* txtMoziSpace;
    QComboBox* Combo1;   // decimals 0 .. 3
    QPushButton* cmdEND;

    void cmdEND_Click();

protected:
    void Form_Load() override;
};

// " マーク 詳細設定": shape and diameters of the point mark.
class frmTrvMarkSyousai_1 : public ui::Form {
    Q_OBJECT
public:
    explicit frmTrvMarkSyousai_1(QWidget* parent = nullptr);

    QComboBox* Combo1;   // " ◎", " ○"
    QLabel* lblNaikei;
    QLineEdit* txtNaikei;
    QLabel* lblNaikeiUnit;
    QLineEdit* txtGaikei;
    QPushButton* cmdEND;

    void Combo1_Click();
    void cmdEND_Click();

protected:
    void Form_Load() override;

private:
    bool doubleCircle() const;
    void showInner(bool on);
};

}  // namespace zv::pointdrafter
