#pragma once
// "河床ﾃﾞｰﾀ ←→ JACIC_Format 変換": the conversion between a site's river-bed data and the
// JACIC exchange files. Two option buttons choose the direction; the river-bed data to
// JACIC direction names the section results it reads, takes the water-system name, the
// river name and the river code, and writes the four JACIC files (RiverBedToJacic); the
// JACIC to river-bed direction takes a base and a cross-section file from anywhere, the
// river name and the first marker's thalweg distance, and writes the marker table and
// the section results of the site (JacicToRiverBed).
// After a completed run "変換結果の表示" offers the written files in the viewer.
#include "ui/Form.h"

#include <QPointer>

#include <functional>
#include <string>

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

// The chooser of the two river-bed files written from JACIC files, each opened in the viewer.
class frmJACIC_toKKekka : public ui::Form {
    Q_OBJECT
public:
    explicit frmJACIC_toKKekka(QWidget* parent = nullptr);

    QPushButton* cmdJyudan;
    QPushButton* cmdOudan;

protected:
    // Its two buttons are all it shows; the dialog places it below itself.
    void Form_Load() override;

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
    void Option2_Click();
    void cmdSansyou1_Click();
    void cmdSansyou2_Click();
    void cmdStart_Click();
    void cmdHyouzi1_Click();
    void cmdHyouzi2_Click();
    void txtKasenBangou_GotFocus();
    void cmdList_Click();
    void cmdEnd_Click();
    void ResetControls();

    // The chooser of the mode while it is open.
    ui::Form* resultChooser() const;

protected:
    void Form_Load() override;

private:
    void exportRiverBed();
    void importRiverBed();
    // The captions of the two file rows `captionWidth` twips wide, their boxes after them.
    void placeFileRows(int captionWidth);

    QPointer<ui::Form> kekka_;
    // The JACIC to river-bed direction: the chosen files by their full paths and the
    // first station each names.
    std::string basePath_, sectionPath_;
    std::string baseFirst_, sectionFirst_;
};

}  // namespace zv::bedexchange
