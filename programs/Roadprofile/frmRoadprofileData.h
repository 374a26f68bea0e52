#pragma once
// "縦断データ作成": the data menu of the route longitudinal program. From the field book:
// type a new levelling field book (the old one goes, when the user agrees) or open it in
// the viewer; from a results table: type a new one, open it in the viewer, or copy it
// onto the longitudinal results file "RoadprofileKekka.sav", whose layout it shares.
// Each button marks its panel cyan first. The entry windows are modal.
#include "ui/Form.h"

class QLabel;
class QPushButton;

namespace zv::ui {
class Panel;
}

namespace zv::roadprofile {

class frmRoadprofileData : public ui::Form {
    Q_OBJECT
public:
    explicit frmRoadprofileData(QWidget* parent = nullptr);

    static constexpr const char* Caption = "縦断データ作成";

    QLabel* Label1;
    QLabel* Label2;
    ui::Panel* SSPanel[7];   // 1 to 6
    QPushButton* cmdData;
    QPushButton* cmdDataSyuusei;
    QPushButton* cmdSeika;
    QPushButton* cmdSeikaSyuusei;
    QPushButton* cmdCopy;
    QPushButton* cmdEnd;

    void cmdData_Click();
    void cmdDataSyuusei_Click();
    void cmdSeika_Click();
    void cmdSeikaSyuusei_Click();
    void cmdCopy_Click();
    void cmdEnd_Click();

    void MarkPanel(int panel);

protected:
    void Form_Load() override;
};

}  // namespace zv::roadprofile
