#pragma once
// "縦断データ → DXF 変換": the longitudinal drawing program's working window. It makes the
// intermediate file and measures the route when it loads, shows the drawing settings in
// short with their detail windows, runs the drawing and opens it in the CAD program.
#include "corridor/forms/SectionDrafterForm.h"
#include "ProfileSimaFile.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zv::profdrafter {

class frmProfdrafter : public corridor::forms::SectionDrafterForm {
    Q_OBJECT
public:
    explicit frmProfdrafter(QWidget* parent = nullptr);

    QPushButton* cmdJyudanData;
    QLineEdit* txtdH;
    QLineEdit* txtTD;
    QLineEdit* txtYousi;
    QLineEdit* txtDanmen;
    QLineEdit* txtObiKoumoku;
    QLineEdit* txtMozitaka;
    QPushButton* cmdYousiSyousai;
    QPushButton* cmdDanmenSyousai;
    QPushButton* cmdRD_JyuObiSyousai;
    QPushButton* cmdMozitakaSyousai;

    // The route as the intermediate file holds it, measured when the window loads.
    RouteMeasures Measures;

    void cmdJyudanData_Click();
    void cmdYousiSyousai_Click();
    void cmdDanmenSyousai_Click();
    void cmdRD_JyuObiSyousai_Click();
    void cmdMozitakaSyousai_Click();
    void cmdStart_Click();

    void showSummaries() override;

protected:
    void Form_Load() override;
};

}  // namespace zv::profdrafter
