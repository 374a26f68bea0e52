#pragma once
// "Simaデータ　一括変換": the batch transformation of a SIMA file chosen by the user with the
// coefficients of the last fit (read from the coefficient file). The transformed points
// go to the report and to SimxformKekka.sav, which "座標ファイルへ登録" hands to the shared
// registration window (fieldbook::forms::frmRadialobs_toTrv in its similarity mode).
#include "fieldbook/forms/frmRadialobs_toTrv.h"
#include "ui/Form.h"

#include <QPointer>

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
}

namespace zv::simxform {

class frmIkkatuHenkan : public ui::Form {
    Q_OBJECT
public:
    // `mainWindow`: the window it is placed under.
    frmIkkatuHenkan(ui::MdiFrame* frame, ui::Form* mainWindow, QWidget* parent = nullptr);
    ~frmIkkatuHenkan() override;

    QLabel* lblXYDir;
    QPushButton* cmdSansyou;
    QPushButton* cmdHyouzi;
    QCheckBox* Check1;
    QLineEdit* txtTuika;
    QLabel* lblWo;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QLabel* lblSite;
    QCheckBox* Check2;
    QPushButton* cmdKaisi;
    QPushButton* cmdtoTrv;
    QPushButton* cmdEND;

    void Check1_Click();
    void cmdSansyou_Click();
    void cmdHyouzi_Click();
    void cmdKaisi_Click();
    void cmdtoTrv_Click();
    void cmdEND_Click();

    const std::string& simaPath() const { return simaPath_; }
    fieldbook::forms::frmRadialobs_toTrv* registrationWindow() const { return toTrv_.data(); }

protected:
    void Form_Load() override;

private:
    void ConvertSimaFile();

    ui::MdiFrame* frame_;
    ui::Form* main_;
    std::string simaPath_;
    QPointer<fieldbook::forms::frmRadialobs_toTrv> toTrv_;
};

}  // namespace zv::simxform
