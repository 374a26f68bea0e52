#pragma once
// "横断データ → 河床データ 変換": the route cross-section results of the site made into the
// river section results, marker table and station records that the river tools read. The
// companion frmRD_toKdataKekka opens the two written text files in the report viewer.
#include "ui/Form.h"

#include <functional>

class QLineEdit;
class QPushButton;

namespace zv::zorvatrine::exchange {

class frmRD_toKdataKekka : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmRD_toKdataKekka(QWidget* parent = nullptr);
    QPushButton *cmdKyorihyo, *cmdOudan;
    void cmdKyorihyo_Click();
    void cmdOudan_Click();
};

class frmRD_toKdata : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmRD_toKdata(QWidget* parent = nullptr);
    ~frmRD_toKdata() override;

    QLineEdit *txtSagyou, *Text1, *txtKasenMei, *Text3, *Text2;
    QPushButton *Roadsection, *cmdStart, *cmdList, *cmdEnd;

    // Shows the companion window inside the caller's frame; unset: shown on its own.
    std::function<void(zv::ui::Form*)> showChild;

    void Roadsection_Click();
    void cmdStart_Click();
    void cmdList_Click();
    void cmdEnd_Click();

    frmRD_toKdataKekka* kekkaWindow() const { return kekka_; }

protected:
    void Form_Load() override;

private:
    frmRD_toKdataKekka* kekka_ = nullptr;
};

}  // namespace zv::zorvatrine::exchange
