#pragma once
// "河床ﾃﾞｰﾀ ←→ JACIC_Format 変換": the conversion between a site's river-bed data and the
// JACIC exchange files. Two option buttons choose the direction; the river-bed data to
// JACIC direction names the section results it reads, takes the water-system name, the
// river name and the river code, and writes the four JACIC files (RiverBedToJacic).
// After a completed run "変換結果の表示" offers the written files in the viewer.
#include <QPointer>
#include <functional>

#include "ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class Panel;
}

namespace zv::bedexchange {

// "CSV計算書の表示": the chooser of the four written JACIC files, each opened in the viewer.
class frmBedexchangeKekka : public ui::Form {
    Q_OBJECT
public:
    explicit frmBedexchangeKekka(QWidget* parent = nullptr);

    QPushButton* cmdJyudan基礎;
    QPushButton* cmdJyudan左岸;
    QPushButton* cmdJyudan右岸;
    QPushButton* cmdJACIC_Oudan;

private:
    void open(const char* file);
};

class frmBedexchange_Henkan : public ui::Form {
    Q_OBJECT
public:
    explicit frmBedexchange_Henkan(QWidget* parent = nullptr);
    ~frmBedexchange_Henkan() override;

    ui::Panel* SSPanel2;
    QLabel* Label5;
    QPlainTextEdit* txtSagyou;
    QGroupBox* Frame1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QLabel *lblComent1, *lblComent2, *lblComent3, *lblComent4, *lblComent5, *lblComent6;
    QLabel *lblComent7, *lblComent8, *lblComent9, *lblComent10, *lblComent11, *lblComent12;
    QLabel* lblTani;
    QLineEdit* txtFileMei1;
    QLineEdit* txtFileMei2;
    QPushButton *cmdSansyou1, *cmdHyouzi1, *cmdSansyou2, *cmdHyouzi2;
    QLineEdit* txtSuikeiMei;
    QLineEdit* txtKasenMei;
    QLineEdit* txtKasenBangou;
    QLineEdit* txtTD;
    QPushButton* cmdStart;
    QPushButton* cmdList;
    QPushButton* cmdEnd;

    // How the result chooser is shown: the program's frame sets this; without it the
    // chooser opens on its own.
    std::function<void(ui::Form*)> showChild;

    void Option1_Click();
    void cmdStart_Click();
    void cmdHyouzi1_Click();
    void cmdHyouzi2_Click();
    void txtKasenBangou_GotFocus();
    void cmdList_Click();
    void cmdEnd_Click();
    void ResetControls();

    // The chooser while it is open.
    frmBedexchangeKekka* resultChooser() const;

protected:
    void Form_Load() override;

private:
    void exportRiverBed();

    QPointer<frmBedexchangeKekka> kekka_;
};

}  // namespace zv::bedexchange
