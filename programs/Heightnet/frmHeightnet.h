#pragma once
// "水準網平均計算": the step panel of the levelling program, a column of large buttons that
// lead through the job. Each button marks its step green and closes the windows of the
// other steps, then tests what its step needs and, when that is missing, names the step
// to do first.
#include "HeightnetSteps.h"
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::heightnet {

struct HeightnetState;
class frmLevelKansokuSeika;
class frmLevelKansokuData;
class frmLevelKekkaLis;

class frmHeightnet : public ui::Form {
    Q_OBJECT
public:
    frmHeightnet(HeightnetState& state, ui::MdiFrame* frame, HeightnetSteps steps = {}, QWidget* parent = nullptr);
    ~frmHeightnet() override;

    static constexpr int StepCount = 9;
    ui::Panel* SSPanel[StepCount];
    QPushButton* cmdKansokuSyubo;
    QPushButton* cmdKansokuSeika;
    QPushButton* cmdKansokuData;
    QPushButton* cmdDataCheck;
    QPushButton* cmdTenken;
    QPushButton* cmdKeisan;
    QPushButton* cmdSeika;
    QPushButton* cmdSeido;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    void cmdKansokuSyubo_Click();
    void cmdKansokuSeika_Click();
    void cmdKansokuData_Click();
    void cmdDataCheck_Click();
    void cmdTenken_Click();
    void cmdKeisan_Click();
    void cmdSeika_Click();
    void cmdSeido_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();

    // Marks step `index` (0 to 8) green, the others button face, and closes the windows
    // of every step.
    void HighlightStep(int index);

    // The step windows while they are open (nullptr otherwise).
    frmLevelKansokuSeika* sheetPanel() const;
    frmLevelKansokuData* dataPanel() const;
    frmLevelKekkaLis* resultList() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    template <class W>
    void showStepWindow(QPointer<W>& window, W* made);

    HeightnetState& state_;
    ui::MdiFrame* frame_;
    HeightnetSteps steps_;
    QPointer<frmLevelKansokuSeika> sheets_;
    QPointer<frmLevelKansokuData> data_;
    QPointer<frmLevelKekkaLis> results_;
};

}  // namespace zv::heightnet
