#pragma once
// The route precision panel "縦・横断測量 精度管理表": chooses the longitudinal or the
// cross-section table (TenkanKind 1 or 2) and opens the table panel of that kind.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::corridor::forms {

class frmRD_SeidoSakusei;

class frmRD_SeidoKanri : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmRD_SeidoKanri(zv::ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmRD_SeidoKanri() override;

    zv::ui::Panel *SSPanel1, *SSPanel2, *SSPanel3;
    QPushButton* cmdZyuudan;  // "縦断測量"
    QPushButton* cmdOudan;    // "横断測量"
    QPushButton* cmdEnd;      // "終了"

    void cmdZyuudan_Click();
    void cmdOudan_Click();
    void cmdEnd_Click();

    // The table panel while it is open.
    frmRD_SeidoSakusei* tablePanel() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void HighlightStep(zv::ui::Panel* panel);
    void showTablePanel(int kind);

    zv::ui::MdiFrame* frame_;
    QPointer<frmRD_SeidoSakusei> table_;
};

}  // namespace zv::corridor::forms
