#pragma once
// "概算標高の計算": the step panel of the approximate heights: the route data (the editor
// in its approximate-height mode), the data file in the viewer, the calculation with its
// result list, the end.
#include <QPointer>

#include "ui/Form.h"

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui
namespace zv::site {
class frmKaniGosa;
}

namespace zv::polywalk {

struct PolywalkState;
class frmI_KouteiData;

class frmI_Koutei : public ui::Form {
    Q_OBJECT
public:
    frmI_Koutei(PolywalkState& state, ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmI_Koutei() override;

    ui::Panel* SSPanel[5];   // 1 to 4
    QPushButton* cmdDataIn;
    QPushButton* cmdSyusei;
    QPushButton* cmdKeisan;
    QPushButton* cmdEnd;

    void cmdDataIn_Click();
    void cmdSyusei_Click();
    void cmdKeisan_Click();
    void cmdEnd_Click();
    void HighlightStep(int panel);

    frmI_KouteiData* routeEditor() const;
    site::frmKaniGosa* resultList() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void closeSteps();

    PolywalkState& state_;
    ui::MdiFrame* frame_;
    QPointer<frmI_KouteiData> editor_;
    QPointer<site::frmKaniGosa> list_;
};

}  // namespace zv::polywalk
