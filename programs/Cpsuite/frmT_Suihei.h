#pragma once
// "水平位置の点検計算": the horizontal-check menu of the calculation menu. It makes the
// check routes (frmT_SuiheiData), shows the route file for mending and printing, and
// starts the check.
#include "frmT_SuiheiData.h"
#include "site/forms/frmKaniGosa.h"
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::cpsuite {

class frmT_Suihei : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_Suihei(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmT_Suihei() override;

    ui::Panel* SSPanel[5];   // 1 to 4
    QPushButton* cmdDataIn;
    QPushButton* cmdSyusei;
    QPushButton* cmdKeisan;
    QPushButton* cmdEnd;

    void cmdDataIn_Click();
    void cmdSyusei_Click();
    void cmdKeisan_Click();
    void cmdEnd_Click();
    // Colours the pressed step's panel pink and closes the windows of the other steps.
    void HighlightPanel(int panel);

    frmT_SuiheiData* dataWindow() const { return data_; }
    site::forms::frmKaniGosa* resultList() const { return list_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void closeSteps();

    ui::MdiFrame* frame_;
    QPointer<frmT_SuiheiData> data_;
    QPointer<site::forms::frmKaniGosa> list_;
};

}  // namespace zv::cpsuite
