#pragma once
// The step panel shared by the two route calculations of the traverse program (the
// approximate heights and the traverse calculation): "データ作成" opens the route data
// editor (after asking whether the old route file may go), "データ修正・出力" shows the
// route file in the viewer, the third button runs the calculation, "終了" closes the panel.
// Each pressed step colours its own panel and closes the windows the other steps opened.
#include "ui/Form.h"

#include <QPointer>

#include <string>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui
namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::polywalk {

struct PolywalkState;
class frmI_KouteiData;

class RouteStepPanel : public ui::Form {
    Q_OBJECT
public:
    ~RouteStepPanel() override;

    ui::Panel* SSPanel[5];   // 1 to 4
    QPushButton* cmdDataIn;
    QPushButton* cmdSyusei;
    QPushButton* cmdKeisan;
    QPushButton* cmdEnd;

    void cmdDataIn_Click();
    void cmdSyusei_Click();
    virtual void cmdKeisan_Click() = 0;
    void cmdEnd_Click();
    void HighlightStep(int panel);

    frmI_KouteiData* routeEditor() const;
    site::forms::frmKaniGosa* resultList() const;

protected:
    struct Texts {
        const char* objectName;
        const char* caption;        // also the third button's
        const char* routeFile;
        const char* lossPrompt;     // the question before the old route file goes
        const char* lossTitle;
    };
    RouteStepPanel(PolywalkState& state, ui::MdiFrame* frame, QWidget* parent, const Texts& texts);

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;
    // Closes the windows of the steps; a panel with windows of its own closes them too.
    virtual void closeSteps();

    PolywalkState& state_;
    ui::MdiFrame* frame_;
    QPointer<frmI_KouteiData> editor_;
    QPointer<site::forms::frmKaniGosa> list_;

private:
    Texts texts_;
};

}  // namespace zv::polywalk
