#pragma once
// "河川横断データ → DXF 変換": the river cross-section drawing program's working window. It
// makes the intermediate file when it loads, takes the scales, drawing title and river
// name, shows the drawing settings in short with their detail windows, runs the conversion
// and opens the drawing in the CAD program.
#include <array>

#include "ui/Form.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace zv::rivdrafter {

class frmRivdrafter : public ui::Form {
    Q_OBJECT
public:
    explicit frmRivdrafter(QWidget* parent = nullptr);

    QPlainTextEdit* txtSagyou;
    QLineEdit* txtFileMei;
    QPushButton* cmdOudanData;
    std::array<QComboBox*, 2> Combo1{};   // vertical, horizontal scale
    QLineEdit* txtDanmenSuu;
    QLineEdit* txtTitle;
    QLineEdit* txtKasenMei;
    QLineEdit* txtYousi;
    QPlainTextEdit* txtSunpou;
    QPlainTextEdit* txtSunSen;
    QLineEdit* txtDanmen;
    QPlainTextEdit* txtMozitaka;
    QPushButton* cmdYousiSyousai;
    QPushButton* cmdSunWakuSyousai;
    QPushButton* cmdSunSenSyousai;
    QPushButton* cmdDanmenSyousai;
    QPushButton* cmdMozitakaSyousai;
    QPushButton* cmdStart;
    QProgressBar* ProgressBar1;
    QPushButton* cmdAutoCAD;
    QPushButton* cmdEnd;

    int SectionCount = 0;

    void cmdOudanData_Click();
    void cmdYousiSyousai_Click();
    void cmdSunWakuSyousai_Click();
    void cmdSunSenSyousai_Click();
    void cmdDanmenSyousai_Click();
    void cmdMozitakaSyousai_Click();
    void cmdStart_Click();
    void cmdAutoCAD_Click();
    void cmdEND_Click();

    // The summaries the settings windows write on OK.
    void showSummaries();

protected:
    void Form_Load() override;

private:
    void placeDetail(ui::Form& detail);
};

}  // namespace zv::rivdrafter
