#pragma once
// "河川横断データ作成": the observation-data menu of the river cross-section program.
// The field-book path: choose the instrument model, import its raw data, show it,
// convert it into "RivsectionData.dat" and show that; the hand path: start the
// hand-typed file "RivsectionData_T.dat" anew, add to it, or show it. Each button marks
// its panel cyan and first closes the windows an earlier button opened.
#include <QPointer>
#include <functional>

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
class frmRoadsectionDataIn;
class frmRoadsectionDataMak;
}  // namespace zv::forms

namespace zv::rivsection {

class frmRivsectionData : public ui::Form {
    Q_OBJECT
public:
    explicit frmRivsectionData(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmRivsectionData() override;

    static constexpr const char* Caption = "河川横断データ作成";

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

    void SelectStep(int panel);
    // False, after the model warning, while no instrument model is chosen.
    bool CheckModel();

    // Opens the conversion of the raw field book (SurveyKind is 2): the creation dialog,
    // which takes the river name and shows the conversion's list.
    std::function<void()> openConversion;

    forms::frmHT_Tuusin* importWindow() const;
    forms::frmRoadsectionDataIn* entryWindow() const;
    forms::frmRoadsectionDataMak* conversionWindow() const;
    site::frmKaniGosa* resultList() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void closeSteps();
    void openEntry();
    void convertNow();

    ui::MdiFrame* frame_;
    QPointer<forms::frmHT_Tuusin> tuusin_;
    QPointer<forms::frmRoadsectionDataIn> entry_;
    QPointer<ui::Form> conversion_;
    QPointer<site::frmKaniGosa> list_;
};

}  // namespace zv::rivsection
