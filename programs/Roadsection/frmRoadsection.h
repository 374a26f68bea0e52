#pragma once
// "横断測量": the step panel of the route cross-section program, a column of large buttons
// that leads through the job: observation data, the cross-section calculation, section
// graphics, the results list, and the end. Each button marks its panel green and first
// closes the windows of the other steps.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::corridor::forms {
class frmGR_Oudan;
}
namespace zv::site::forms {
class frmKaniGosa;
}
namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::roadsection {

class frmRoadsectionData;
class frmRoadsectionKeisan;
class frmRoadsectionKekkaLis;

class frmRoadsection : public ui::Form {
    Q_OBJECT
public:
    explicit frmRoadsection(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmRoadsection() override;

    static constexpr const char* Caption = "横断測量";

    ui::Panel* SSPanel[6];   // 1 to 5
    QPushButton* cmdData;
    QPushButton* cmdKeisan;
    QPushButton* cmdGKS;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    void cmdData_Click();
    void cmdKeisan_Click();
    void cmdGKS_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();

    // Panels 1 to 4 get the button face, `panel` turns green, and the windows of every
    // step close.
    void MarkPanel(int panel);

    // The step windows while they are open (nullptr otherwise).
    frmRoadsectionData* dataMenu() const;
    frmRoadsectionKeisan* computeDialog() const;
    frmRoadsectionKekkaLis* resultsList() const;
    site::forms::frmKaniGosa* resultList() const;
    corridor::forms::frmGR_Oudan* graphicsWindow() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    ui::MdiFrame* frame_;
    QPointer<frmRoadsectionData> data_;
    QPointer<frmRoadsectionKeisan> keisan_;
    QPointer<frmRoadsectionKekkaLis> kekka_;
    QPointer<site::forms::frmKaniGosa> list_;
    QPointer<corridor::forms::frmGR_Oudan> graphics_;
    bool ending_ = false;
};

}  // namespace zv::roadsection
