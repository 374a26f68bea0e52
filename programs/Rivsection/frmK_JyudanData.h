#pragma once
// "河川縦断データ作成": the dialog of the river longitudinal data. Three boxes choose the
// decimals (0 to 3) the section area, the water-surface width and the mean bed height
// are rounded to; the start writes "K_JyudanKekka.sav" and the mean bed heights of the
// station records, says so and closes. After a failure it stays open.
#include "ui/Form.h"

class QComboBox;
class QGroupBox;
class QPushButton;

namespace zv::rivsection {

class frmK_JyudanData : public ui::Form {
    Q_OBJECT
public:
    explicit frmK_JyudanData(QWidget* parent = nullptr);

    static constexpr const char* Caption = "河川縦断データ作成";

    QGroupBox* Frame1;
    QComboBox* ComboA;   // section area
    QComboBox* ComboB;   // water-surface width
    QComboBox* ComboK;   // mean bed height
    QPushButton* cmdKeisan;
    QPushButton* cmdEND;

    void cmdKeisan_Click();
    void cmdEND_Click();

protected:
    void Form_Load() override;
};

}  // namespace zv::rivsection
