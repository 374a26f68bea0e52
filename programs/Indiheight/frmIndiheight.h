#pragma once
// "間接水準測量": the step panel of the indirect levelling program, a column of large
// buttons that opens one line of work at a time: observation data, known points, the
// computation, the results list, and the end. Each button marks its panel green and
// closes every step window first (a hand-entry window stays: it holds typed rows).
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

namespace zv::indiheight {

class frmIndiheightData;
class frmIndiheightKititen;
class frmIndiheightKeisan;
class frmIndiheightKekkaLis;

class frmIndiheight : public ui::Form {
    Q_OBJECT
public:
    explicit frmIndiheight(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmIndiheight() override;

    static constexpr const char* Caption = "間接水準測量";

    ui::Panel* SSPanel[6];   // 1 to 5
    QPushButton* cmdData;
    QPushButton* cmdKititenData;
    QPushButton* cmdKeisan;
    QPushButton* cmdKekka;
    QPushButton* cmdEnd;

    void cmdData_Click();
    void cmdKititenData_Click();
    void cmdKeisan_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();

    // Marks `panel` green, the others the button face, and closes every step window.
    void MarkPanel(int panel);

    // The step windows while they are open (nullptr otherwise).
    frmIndiheightData* dataMenu() const;
    frmIndiheightKititen* knownPointMenu() const;
    frmIndiheightKeisan* computation() const;
    site::forms::frmKaniGosa* resultList() const;
    frmIndiheightKekkaLis* resultsList() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    template <class W>
    void showStep(QPointer<W>& slot, W* made);
    void closeSteps();

    ui::MdiFrame* frame_;
    QPointer<frmIndiheightData> data_;
    QPointer<frmIndiheightKititen> kititen_;
    QPointer<frmIndiheightKeisan> keisan_;
    QPointer<site::forms::frmKaniGosa> list_;
    QPointer<frmIndiheightKekkaLis> kekka_;
    bool ending_ = false;
};

}  // namespace zv::indiheight
