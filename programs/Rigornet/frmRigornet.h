#pragma once
// "厳密網平均計算": the step panel of the rigorous network-adjustment program, seven buttons
// in the order of the job: the network data (new, then corrected and printed in the
// viewer), the adjustment, the result tables, the registration into the point file, the
// books, the end. Each button marks its panel green and closes every window another step
// opened, so that one step's windows are open at a time.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui
namespace zv::site::forms {
class frmKaniGosa;
}
namespace zv::control::forms {
class frmGenmituKeisan;
class frmGenmitu_toTrv;
class frmT_Seika;
}  // namespace zv::control::forms

namespace zv::rigornet {

class frmGenmituData;
class frmGenmituKekkaLis;

class frmRigornet : public ui::Form {
    Q_OBJECT
public:
    explicit frmRigornet(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmRigornet() override;

    static constexpr const char* Title = "厳密網平均計算";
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
    void cmdEnd_Click();

    // Marks panel `panel` (1 to 7; panels 1 to 6 go back to the button face first) and
    // closes the windows of every step.
    void SelectStep(int panel);
    // Closes the windows of every step.
    void closeStepWindows();

    // The step windows while they are open (nullptr otherwise).
    frmGenmituData* dataEditor() const;
    control::forms::frmGenmituKeisan* adjustmentWindow() const;
    control::forms::frmT_Seika* resultMenu() const;
    control::forms::frmGenmitu_toTrv* registrationWindow() const;
    frmGenmituKekkaLis* resultList() const;
    site::forms::frmKaniGosa* calculationList() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    template <class W>
    void showStepWindow(QPointer<W>& window, W* made);

    ui::MdiFrame* frame_;
    QPointer<frmGenmituData> editor_;
    QPointer<control::forms::frmGenmituKeisan> keisan_;
    QPointer<control::forms::frmT_Seika> seika_;
    QPointer<control::forms::frmGenmitu_toTrv> toTrv_;
    QPointer<frmGenmituKekkaLis> kekka_;
    QPointer<site::forms::frmKaniGosa> gosa_;
};

}  // namespace zv::rigornet
