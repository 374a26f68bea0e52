#pragma once
// "生データリスト": opens the raw field-book file of the main observation or of the
// check survey in the report viewer, as it was received (for the Topcon models the
// block file, not the unpacked one). A model must be chosen in this window first.
// Its radial-observation form ("frmRadialobsNamaDataLis") has no choice of observation:
// choosing a model opens that model's raw radial data at once.
#include "ui/Form.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace zv::forms {

class frmT_NamaDataLis : public ui::Form {
    Q_OBJECT
public:
    enum class Kind { Traverse, Radial };
    explicit frmT_NamaDataLis(QWidget* parent = nullptr);
    explicit frmT_NamaDataLis(Kind kind, QWidget* parent = nullptr);

    QComboBox* Combo1;
    QGroupBox* Frame1;
    QRadioButton* Option1;   // 本観測
    QRadioButton* Option2;   // 点検測量
    QPushButton* cmdCAN;

    void Combo1_Click();
    void Option1_Click();
    void Option2_Click();
    void cmdCAN_Click();

    int ListKind() const { return ListKind_; }

protected:
    void Form_Load() override;

private:
    void ShowRawFile();
    void CheckModel();
    void clearOptions();

    Kind kind_ = Kind::Traverse;
    int ListKind_ = 0;
};

}  // namespace zv::forms
