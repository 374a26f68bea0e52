#pragma once
// "縦断測量": the step panel of the route longitudinal program, a column of large buttons
// that opens one line of work at a time: the data menu, the longitudinal computation,
// the longitudinal section graphics, the results list, and the end. Each button marks its
// panel green and first closes the data menu, the computation with its result list and
// the graphics (the results list stays open). While the panel is loaded the section
// windows work on the route survey (SurveyKind 1) in the longitudinal view (ViewKind 1),
// which also makes the computation the direct levelling one.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::site::forms {
class frmKaniGosa;
}
namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui
namespace zv::corridor::forms {
class frmGR_Oudan;
}
namespace zv::route::forms {
class frmRoadprofileKeisan;
}

namespace zv::roadprofile {

class frmRoadprofileData;
class frmJyudanKekkaLis;

class frmRoadprofile : public ui::Form {
    Q_OBJECT
public:
    explicit frmRoadprofile(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmRoadprofile() override;

    static constexpr const char* Caption = "縦断測量";

    ui::Panel* SSPanel[6];   // 1 to 5
    QPushButton* cmdData;
    QPushButton* cmdKeisan;
    QPushButton* cmdGKS;
    QPushButton* cmdSyubo;
    QPushButton* cmdEnd;

    void cmdData_Click();
    void cmdKeisan_Click();
    void cmdGKS_Click();
    void cmdSyubo_Click();
    void cmdEnd_Click();

    // Marks `panel` green, the others the button face, and closes the step windows.
    void MarkPanel(int panel);

    // The step windows while they are open (nullptr otherwise).
    frmRoadprofileData* dataMenu() const;
    route::forms::frmRoadprofileKeisan* computation() const;
    site::forms::frmKaniGosa* resultList() const;
    frmJyudanKekkaLis* resultsList() const;
    corridor::forms::frmGR_Oudan* graphics() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    template <class W>
    void showStep(QPointer<W>& slot, W* made);
    void closeSteps();

    ui::MdiFrame* frame_;
    QPointer<frmRoadprofileData> data_;
    QPointer<route::forms::frmRoadprofileKeisan> keisan_;
    QPointer<site::forms::frmKaniGosa> list_;
    QPointer<frmJyudanKekkaLis> kekka_;
    QPointer<corridor::forms::frmGR_Oudan> graphics_;
    bool ending_ = false;
};

}  // namespace zv::roadprofile
