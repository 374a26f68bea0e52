#pragma once
// "観測データ作成": the step menu of the main observation. The field-book path: choose
// the instrument model, import the raw data, show it, make the handbook and the data
// file and show them; the manual path: type the data file and show it. Each step
// marks its panel and closes the windows an earlier step opened.
#include "control/forms/frmT_KansokuData.h"
#include "control/forms/frmT_Syubo.h"
#include "fieldbook/forms/frmHT_Tuusin.h"
#include "ui/Form.h"

#include <QPointer>

class QComboBox;
class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::control::forms {

class frmT_Data : public ui::Form {
    Q_OBJECT
public:
    // `frame`: the program's frame the import windows open in (null: windows of their own).
    explicit frmT_Data(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmT_Data() override;

    QComboBox* Combo1;
    ui::Panel* SSPanel[9];   // 1 to 8
    QPushButton* cmdFcDatain;
    QPushButton* cmdDataMi;
    QPushButton* cmdSyubo;
    QPushButton* cmdSyuboMi;
    QPushButton* cmdDataFileMi;
    QPushButton* cmdDataFileIn;
    QPushButton* cmdDataFileMi2;
    QPushButton* cmdEnd;

    void Combo1_Click();
    void cmdFcDatain_Click();
    void cmdDataMi_Click();
    void cmdSyubo_Click();
    void cmdSyuboMi_Click();
    void cmdDataFileMi_Click();
    void cmdDataFileIn_Click();
    void cmdDataFileMi2_Click();
    void cmdEnd_Click();

    void HighlightPanel(int panel);

    frmT_Syubo* syuboWindow() const { return syubo_; }
    frmT_KansokuData* entryWindow() const { return entry_; }
    fieldbook::forms::frmHT_Tuusin* importWindow() const { return tuusin_; }

protected:
    void Form_Load() override;

private:
    void closeSteps();
    bool modelChosen();

    ui::MdiFrame* frame_;
    QPointer<frmT_Syubo> syubo_;
    QPointer<frmT_KansokuData> entry_;
    QPointer<fieldbook::forms::frmHT_Tuusin> tuusin_;
};

}  // namespace zv::control::forms
