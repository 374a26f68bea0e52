#pragma once
// "水準網点検計算": the check-route step panel. データ作成 opens the check-route editor on
// a new Level_TenkenData.dat (after the user agrees to lose the old one), データ修正・出力
// opens the file in the viewer, 点検計算開始 runs the check calculation and shows its
// result list.
#include "frmLevelTenkenData.h"
#include "site/forms/frmKaniGosa.h"
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::heightnet {

struct HeightnetState;

class frmLevelTenken : public ui::Form {
    Q_OBJECT
public:
    frmLevelTenken(HeightnetState& state, ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmLevelTenken() override;

    ui::Panel* SSPanel[5];  // 1 to 4
    QPushButton* cmdDataIn;
    QPushButton* cmdSyusei;
    QPushButton* cmdKeisan;
    QPushButton* cmdEnd;

    void cmdDataIn_Click();
    void cmdSyusei_Click();
    void cmdKeisan_Click();
    void cmdEnd_Click();

    site::forms::frmKaniGosa* resultList() const { return list_; }
    frmLevelTenkenData* editor() const { return editor_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void HighlightStep(int panel);
    void closeWindows();

    HeightnetState& state_;
    ui::MdiFrame* frame_;
    QPointer<site::forms::frmKaniGosa> list_;
    QPointer<frmLevelTenkenData> editor_;
};

}  // namespace zv::heightnet
