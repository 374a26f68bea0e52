#pragma once
// "測地系 変換データ作成": the two ways of making the conversion input file: from a range of
// the point file (frmCoord_Za_Data) or typed (frmCoord_Te_Data).
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::zorvatrine::geodesy {

class frmCoord_Data : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmCoord_Data(QWidget* parent = nullptr);
    ~frmCoord_Data() override;

    zv::ui::Panel* SSPanel1;
    zv::ui::Panel* SSPanel2;
    zv::ui::Panel* SSPanel3;
    QPushButton* cmdZahyou;  // "座標ファイルより作成"
    QPushButton* cmdTenyu;   // "手入力　作成"
    QPushButton* cmdEnd;

    void cmdZahyou_Click();
    void cmdTenyu_Click();
    void cmdEnd_Click();
    zv::ui::Form* pointFileWindow() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void HighlightStep(zv::ui::Panel* panel);
    QPointer<zv::ui::Form> za_;
};

}  // namespace zv::zorvatrine::geodesy
