#pragma once
// "放射観測点 データ作成": the observation data window. The field-book path: choose the
// instrument model, import its raw data, show it, make and show the field books and the
// data file; the manual path: type the data file (new or added to) and show it. Each
// button marks its panel cyan and closes the windows an earlier button opened.
#include "fieldbook/forms/frmHT_Tuusin.h"
#include "frmRadialobs_Syubo.h"
#include "frmRadialobs_SyuboLis.h"
#include "frmRadialobsDataDa.h"
#include "ui/Form.h"

#include <QPointer>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::radialobs {

struct RadialobsState;

class frmRadialobsData : public ui::Form {
    Q_OBJECT
public:
    frmRadialobsData(RadialobsState& state, ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmRadialobsData() override;

    QLabel* Label1;
    QLabel* Label2;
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

    void MarkStep(int panel);
    // False, after the model warning, while no instrument model is chosen.
    bool CheckModel();
    // Opens the manual entry (modal).
    void openEntry();

    // The field-book settings window and the field-book list (replaceable in tests).
    std::function<void()> openFieldBookSettings;
    std::function<void()> openFieldBookList;
    frmRadialobs_Syubo* settingsWindow() const { return syubo_ && syubo_->isLoaded() ? syubo_.data() : nullptr; }
    frmRadialobs_SyuboLis* bookList() const { return syuboLis_ && syuboLis_->isLoaded() ? syuboLis_.data() : nullptr; }

    fieldbook::forms::frmHT_Tuusin* importWindow() const { return tuusin_ && tuusin_->isLoaded() ? tuusin_.data() : nullptr; }
    frmRadialobsDataDa* choiceDialog() const { return choice_ && choice_->isLoaded() ? choice_.data() : nullptr; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void closeSteps();

    RadialobsState& state_;
    ui::MdiFrame* frame_;
    QPointer<fieldbook::forms::frmHT_Tuusin> tuusin_;
    QPointer<frmRadialobsDataDa> choice_;
    QPointer<frmRadialobs_Syubo> syubo_;
    QPointer<frmRadialobs_SyuboLis> syuboLis_;
};

}  // namespace zv::radialobs
