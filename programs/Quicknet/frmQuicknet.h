#pragma once
// "簡易網平均計算": the step panel of the simple-network program, seven buttons in the
// order of the job: the network data, its text in the viewer, the adjustment, the result
// tables, the registration into the point file, the results list, the end. Each button
// marks its panel green and closes the windows of the previous step.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class Panel;
}
namespace zv::site::forms {
class frmKaniGosa;
}
namespace zv::control::forms {
class frmKaniKeisan;
class frmKani_toTrv;
class frmT_Seika;
}  // namespace zv::control::forms

namespace zv::quicknet {

class MDIQuicknet;
class frmKaniData;
class frmKaniKekkaLis;

class frmQuicknet : public ui::Form {
    Q_OBJECT
public:
    explicit frmQuicknet(MDIQuicknet* frame, QWidget* parent = nullptr);
    ~frmQuicknet() override;

    static constexpr int StepCount = 7;
    ui::Panel* SSPanel[StepCount + 1];   // 1 to 7
    QPushButton* cmdDataSinki;
    QPushButton* cmdDataSyuusei;
    QPushButton* cmdKeisan;
    QPushButton* cmdSeika;
    QPushButton* cmdSeikaToTrv;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    void cmdDataSinki_Click();
    void cmdDataSyuusei_Click();
    void cmdKeisan_Click();
    void cmdSeika_Click();
    void cmdSeikaToTrv_Click();
    void cmdKekka_Click();
    void cmdEND_Click();

    // Marks panel `panel` (1 to 7) and closes the windows of every step.
    void SelectStep(int panel);

    // The step windows while they are open (nullptr otherwise).
    control::forms::frmKaniKeisan* adjustmentWindow() const;
    control::forms::frmT_Seika* resultMenu() const;
    control::forms::frmKani_toTrv* registrationWindow() const;
    frmKaniKekkaLis* resultsList() const;
    site::forms::frmKaniGosa* calculationResults() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    MDIQuicknet* frame_;
    QPointer<site::forms::frmKaniGosa> gosa_;
    QPointer<frmKaniData> editor_;
    QPointer<control::forms::frmKaniKeisan> keisan_;
    QPointer<control::forms::frmT_Seika> seika_;
    QPointer<control::forms::frmKani_toTrv> toTrv_;
    QPointer<frmKaniKekkaLis> kekka_;
};

}  // namespace zv::quicknet
