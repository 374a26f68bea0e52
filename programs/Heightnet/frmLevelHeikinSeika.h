#pragma once
// "成果表の作成": the result-table step panel of the levelling program: the point
// attributes (a new Level_ZokuseiData.dat through the attribute window, or the file in
// the viewer), the mean-result table with the variation table when old results lie in
// the site, and the levelling result numeric data of the shared numeric-data window.
#include "control/forms/frmTrv_SeikaSuuti.h"
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::heightnet {

struct HeightnetState;

class frmLevelHeikinSeika : public ui::Form {
    Q_OBJECT
public:
    frmLevelHeikinSeika(HeightnetState& state, ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmLevelHeikinSeika() override;

    ui::Panel* SSPanel[6];  // 1 to 5
    QPushButton* cmdZokuseiData;
    QPushButton* cmdZokuseiSyusei;
    QPushButton* cmdHeikinSeika;
    QPushButton* cmdSeikaSuuti;
    QPushButton* cmdEnd;

    void cmdZokuseiData_Click();
    void cmdZokuseiSyusei_Click();
    void cmdHeikinSeika_Click();
    void cmdSeikaSuuti_Click();
    void cmdEnd_Click();

    control::forms::frmTrv_成果数値* numericData() const { return numeric_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void HighlightStep(int panel);
    void closeWindows();

    HeightnetState& state_;
    ui::MdiFrame* frame_;
    QPointer<control::forms::frmTrv_成果数値> numeric_;
};

}  // namespace zv::heightnet
