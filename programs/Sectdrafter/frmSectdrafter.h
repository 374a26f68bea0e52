#pragma once
// "横断データ → DXF 変換": the route cross-section drawing program's working window. It makes
// the intermediate file when it loads, shows the drawing settings in short with their
// detail windows, runs the conversion and opens the drawing in the CAD program.
#include <array>

#include "ui/Form.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace zv::sectdrafter {

class frmSectdrafter : public ui::Form {
    Q_OBJECT
public:
    explicit frmSectdrafter(QWidget* parent = nullptr);

    QPlainTextEdit* txtSagyou;
    QLineEdit* txtFileMei;
    QPushButton* cmdOudanData;
    std::array<QComboBox*, 2> Combo1{};   // vertical, horizontal scale
    QLineEdit* txtDanmenSuu;
    QLineEdit* txtYousi;
    QLineEdit* txtDanmen;
    QPlainTextEdit* txtSokuten;
    QLineEdit* txtMozitaka;
    QPushButton* cmdYousiSyousai;
    QPushButton* cmdDanmenSyousai;
    QPushButton* cmdSokutenSyousai;
    QPushButton* cmdMozitakaSyousai;
    QPushButton* cmdStart;
    QProgressBar* ProgressBar1;
    QPushButton* cmdAutoCAD;
    QPushButton* cmdEnd;

    int SectionCount = 0;

    void cmdOudanData_Click();
    void cmdYousiSyousai_Click();
    void cmdDanmenSyousai_Click();
    void cmdSokutenSyousai_Click();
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

}  // namespace zv::sectdrafter
