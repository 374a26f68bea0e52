#pragma once
// "河川縦・横断成果整理表作成": the river summary tables. The office name, the survey
// month and the river name are typed; "作成開始" copies the three blank base sheets into
// the site folder and writes the longitudinal tables (1) and (2) and the cross-section
// table as CSV files (bas_K_JyudanSeirihyo, bas_RivsectionSeirihyo), then says how to
// paste the CSV sheets into the base sheets. "CSV計算書の表示" and "基本シートの表示"
// open a chooser of the three tables or the three base-sheet copies below themselves,
// each opened in the spreadsheet program.
#include "ui/Form.h"

#include <QPointer>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace zv::ui {
class Panel;
}

namespace zv::bedexchange {

// The chooser of the tables (SeirihyoViewMode 1) or of the base-sheet copies (2).
class frmK_CSV_JyuOudan : public ui::Form {
    Q_OBJECT
public:
    explicit frmK_CSV_JyuOudan(QWidget* parent = nullptr);

    QPushButton* cmdJyudan1;
    QPushButton* cmdJyudan2;
    QPushButton* cmdOudan;

    void cmdJyudan1_Click();
    void cmdJyudan2_Click();
    void cmdOudan_Click();

protected:
    void Form_Load() override;

private:
    void open(const char* table, const char* sheet);
};

class frmJ_Seirihyo : public ui::Form {
    Q_OBJECT
public:
    explicit frmJ_Seirihyo(QWidget* parent = nullptr);
    ~frmJ_Seirihyo() override;

    ui::Panel* SSPanel1;
    QLabel* Label1;
    QLineEdit* txtSagyou;
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* txtZimusyo;
    QLineEdit* txtNen;
    QLabel* lblNengetu;
    QTextEdit* txtKasenMei;
    QPushButton* cmdStart;
    QPushButton* cmdCSV;
    QPushButton* cmdXLS;
    QPushButton* cmdEnd;

    // How the chooser is shown: the program's frame sets this; without it the chooser
    // opens on its own.
    std::function<void(ui::Form*)> showChild;

    void txtZimusyo_GotFocus();
    void txtNen_GotFocus();
    void txtKasenMei_GotFocus();
    void txtKasenMei_KeyPress(int& keyAscii);
    void cmdStart_Click();
    void cmdCSV_Click();
    void cmdXLS_Click();
    void cmdEnd_Click();

    // The chooser while it is open.
    frmK_CSV_JyuOudan* chooser() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void showChooser(int16_t mode);
    void closeChooser();

    QPointer<frmK_CSV_JyuOudan> chooser_;
};

}  // namespace zv::bedexchange
