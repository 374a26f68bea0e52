#pragma once
// "ジオイド高の計算": the calculate step of the geoid-height calculator. Shows the work name,
// the model files and version of the program's settings, asks for the decimals, then runs
// the geoid-height calculation on "Geoid_Data.dat" into "Geoid_Keisan.txt" and shows the
// results in the result list. The main program's run writes only its own report, never
// the known-point files of the site.
#include "site/forms/frmKaniGosa.h"
#include "ui/Form.h"

#include <QPointer>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
}

namespace zv::zorvatrine::geodesy {

class frmGeoid_Keisan : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmGeoid_Keisan(zv::ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmGeoid_Keisan() override;

    static constexpr const char* DataFileName = "Geoid_Data.dat";
    static constexpr const char* Title = "ジオイド高の計算";

    QLineEdit* txtSagyou;
    QLineEdit* txtGeoid_1;
    QLineEdit* txtGeoid_2;
    QLineEdit* txtGeoidVersion;
    QRadioButton* Option3;  // "３位"
    QRadioButton* Option4;  // "４位"
    QPushButton* cmdKeisan;
    QPushButton* cmdEnd;

    void Option3_Click();
    void Option4_Click();
    void cmdKeisan_Click();
    void cmdEnd_Click();

    // The result list while it is open.
    zv::site::forms::frmKaniGosa* resultList() const { return list_; }

protected:
    void Form_Load() override;
    // The result list goes with the dialog.
    void Form_Unload(bool& cancel) override;

private:
    zv::ui::MdiFrame* frame_;
    QPointer<zv::site::forms::frmKaniGosa> list_;
};

}  // namespace zv::zorvatrine::geodesy
