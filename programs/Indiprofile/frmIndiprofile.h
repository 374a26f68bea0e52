#pragma once
// "間接縦断測量": the step panel of the indirect longitudinal program, a column of large
// buttons that opens one line of work at a time: observation data, known points, the
// computation, the longitudinal graphics, the results list, and the end. Each button
// marks its panel green and closes every step window first (a hand-entry window stays:
// it holds typed rows). While the panel is loaded the section windows work on the
// route survey (SurveyKind 1) in the indirect longitudinal view (ViewKind 3).
#include "ui/Form.h"

#include <QPointer>

#include <functional>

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

namespace zv::indiprofile {

class frmIndiprofileData;
class frmTS_JyuKititen;
class frmTS_JyuKekkaLis;

class frmIndiprofile : public ui::Form {
    Q_OBJECT
public:
    explicit frmIndiprofile(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmIndiprofile() override;

    static constexpr const char* Caption = "間接縦断測量";

    ui::Panel* SSPanel[7];   // 1 to 6
    QPushButton* cmdData;
    QPushButton* cmdKititenData;
    QPushButton* cmdKeisan;
    QPushButton* cmdGKS;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    void cmdData_Click();
    void cmdKititenData_Click();
    void cmdKeisan_Click();
    void cmdGKS_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();

    // Marks `panel` green, the others the button face, and closes every step window.
    void HighlightPanel(int panel);

    // Shows the longitudinal graphics of the indirect results in the frame.
    std::function<void()> openGraphics;

    // The step windows while they are open (nullptr otherwise).
    frmIndiprofileData* dataMenu() const;
    frmTS_JyuKititen* knownPointMenu() const;
    route::forms::frmRoadprofileKeisan* computation() const;
    site::forms::frmKaniGosa* resultList() const;
    frmTS_JyuKekkaLis* resultsList() const;
    corridor::forms::frmGR_Oudan* graphics() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    template <class W>
    void showStep(QPointer<W>& slot, W* made);
    void closeSteps();

    ui::MdiFrame* frame_;
    QPointer<frmIndiprofileData> data_;
    QPointer<frmTS_JyuKititen> kititen_;
    QPointer<route::forms::frmRoadprofileKeisan> keisan_;
    QPointer<site::forms::frmKaniGosa> list_;
    QPointer<frmTS_JyuKekkaLis> kekka_;
    QPointer<corridor::forms::frmGR_Oudan> graphics_;
    bool ending_ = false;
};

}  // namespace zv::indiprofile
