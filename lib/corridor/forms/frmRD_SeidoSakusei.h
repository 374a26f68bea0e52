#pragma once
// The table panel of the route and river accuracy-control tables: creates the blank
// table of its kind (TenkanKind at loading: 1 longitudinal, 2 cross-section, 6 river
// cross-section) through the name window, or opens it in the report viewer.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::corridor::forms {

class frmRD_SeidoRosenMei;

class frmRD_SeidoSakusei : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmRD_SeidoSakusei(zv::ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmRD_SeidoSakusei() override;

    zv::ui::Panel *SSPanel1, *SSPanel2, *SSPanel3;
    QPushButton* cmdSakusei;  // "精度管理表作成"
    QPushButton* cmdHyouzi;   // "精度管理表編集・出力"
    QPushButton* cmdEnd;      // "終了"

    void cmdSakusei_Click();
    void cmdHyouzi_Click();
    void cmdEnd_Click();

    int kind() const { return kind_; }
    // The name window while it is open.
    frmRD_SeidoRosenMei* nameWindow() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void HighlightStep(zv::ui::Panel* panel);
    void ShowNameEntry();

    zv::ui::MdiFrame* frame_;
    int kind_ = 0;
    QPointer<frmRD_SeidoRosenMei> name_;
};

}  // namespace zv::corridor::forms
