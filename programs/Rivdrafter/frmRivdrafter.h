#pragma once
// "河川横断データ → DXF 変換": the river cross-section drawing program's working window. It
// makes the intermediate file when it loads, takes the scales, drawing title and river
// name, shows the drawing settings in short with their detail windows, runs the conversion
// and opens the drawing in the CAD program.
#include "corridor/forms/SectionDrafterForm.h"
#include "text/LegacyText.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zv::rivdrafter {

class frmRivdrafter : public corridor::forms::SectionDrafterForm {
    Q_OBJECT
public:
    explicit frmRivdrafter(QWidget* parent = nullptr);

    QPushButton* cmdOudanData;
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

    int SectionCount = 0;

    void cmdOudanData_Click();
    void cmdYousiSyousai_Click();
    void cmdSunWakuSyousai_Click();
    void cmdSunSenSyousai_Click();
    void cmdDanmenSyousai_Click();
    void cmdMozitakaSyousai_Click();
    void cmdStart_Click();

    void showSummaries() override;

protected:
    void Form_Load() override;
};

}  // namespace zv::rivdrafter
