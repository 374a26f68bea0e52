#pragma once
// "横断データ → DXF 変換": the route cross-section drawing program's working window. It makes
// the intermediate file when it loads, shows the drawing settings in short with their
// detail windows, runs the conversion and opens the drawing in the CAD program.
#include "corridor/forms/SectionDrafterForm.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zv::sectdrafter {

class frmSectdrafter : public corridor::forms::SectionDrafterForm {
    Q_OBJECT
public:
    explicit frmSectdrafter(QWidget* parent = nullptr);

    QPushButton* cmdOudanData;
    QLineEdit* txtDanmenSuu;
    QLineEdit* txtYousi;
    QLineEdit* txtDanmen;
    QPlainTextEdit* txtSokuten;
    QLineEdit* txtMozitaka;
    QPushButton* cmdYousiSyousai;
    QPushButton* cmdDanmenSyousai;
    QPushButton* cmdSokutenSyousai;
    QPushButton* cmdMozitakaSyousai;

    int SectionCount = 0;

    void cmdOudanData_Click();
    void cmdYousiSyousai_Click();
    void cmdDanmenSyousai_Click();
    void cmdSokutenSyousai_Click();
    void cmdMozitakaSyousai_Click();
    void cmdStart_Click();

    void showSummaries() override;

protected:
    void Form_Load() override;
};

}  // namespace zv::sectdrafter
