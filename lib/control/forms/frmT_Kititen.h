#pragma once
// "既知点データ作成" (known-point menu): the data menu (entering the known points), the
// known-point calculations (once the entry file exists) and the data-file builder.
// Each button closes every known-point window an earlier button opened, the end
// button too, so at most one window of each kind is open.
#include "control/forms/frmT_KititenData.h"
#include "control/forms/frmT_KititenDataFile.h"
#include "control/forms/frmT_KititenKeisan.h"
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::control::forms {

class frmT_Kititen : public ui::Form {
    Q_OBJECT
public:
    // `frame`: the program's frame the known-point windows open in (null: their own).
    explicit frmT_Kititen(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmT_Kititen() override;

    ui::Panel* SSPanel[5];   // 1 to 4
    QPushButton* cmdKitiData;
    QPushButton* cmdKitiMi;
    QPushButton* cmdKititenDataFile;
    QPushButton* cmdEnd;

    void cmdKitiData_Click();
    void cmdKitiMi_Click();
    void cmdKititenDataFile_Click();
    void cmdEnd_Click();

    frmT_KititenData* dataMenu() const { return data_; }
    frmT_KititenKeisan* calculationMenu() const { return keisan_; }
    frmT_KititenDataFile* dataFileWindow() const { return dataFile_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void MarkButton(int panel);
    void closeWindows();

    ui::MdiFrame* frame_;
    QPointer<frmT_KititenData> data_;
    QPointer<frmT_KititenKeisan> keisan_;
    QPointer<frmT_KititenDataFile> dataFile_;
};

}  // namespace zv::control::forms
