#pragma once
// "間接水準データ作成": the observation-data menu of the indirect levelling program. The
// field-book path: choose the instrument model, import its raw data, show it, convert it
// into "IndiheightData.dat" and show that; the hand path: start the observation file anew
// in the entry window, add routes to it, or show it. Each button marks its panel cyan and
// first closes the import windows and the result list an earlier button opened (never a
// hand-entry window: it keeps its typed rows).
#include <QPointer>

#include "ui/Form.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace zv::site {
class frmKaniGosa;
}

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::forms {
class frmHT_Tuusin;
}

namespace zv::indiheight {

class frmIndiheightDataIn;

class frmIndiheightData : public ui::Form {
    Q_OBJECT
public:
    explicit frmIndiheightData(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmIndiheightData() override;

    static constexpr const char* Caption = "間接水準データ作成";

    QLabel* Label1;
    QLabel* Label2;
    QComboBox* Combo1;
    ui::Panel* SSPanel[9];   // 1 to 8
    QPushButton* cmdFcDatain;
    QPushButton* cmdDataMi;
    QPushButton* cmdSyubo;
    QPushButton* cmdDataFileMi;
    QPushButton* cmdDataFileIn;
    QPushButton* cmdDataAppend;
    QPushButton* cmdDataFileMi2;
    QPushButton* cmdEnd;

    void Combo1_Click();
    void cmdFcDatain_Click();
    void cmdDataMi_Click();
    void cmdSyubo_Click();
    void cmdDataFileMi_Click();
    void cmdDataFileIn_Click();
    void cmdDataAppend_Click();
    void cmdDataFileMi2_Click();
    void cmdEnd_Click();

    void MarkPanel(int panel);
    // False, after the model warning, while no instrument model is chosen.
    bool CheckModel();

    forms::frmHT_Tuusin* importWindow() const;
    frmIndiheightDataIn* entryWindow() const;
    site::frmKaniGosa* resultList() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void closeSteps();

    ui::MdiFrame* frame_;
    QPointer<forms::frmHT_Tuusin> tuusin_;
    QPointer<frmIndiheightDataIn> entry_;
    QPointer<site::frmKaniGosa> list_;
};

}  // namespace zv::indiheight
