#pragma once
// "縦・横断データ ←→ SIMAデータ 変換": the route longitudinal and cross-section results of
// the site to a SIMA file the user chooses, or such a file into the results. The main
// program and the spot-height profile program show it; after an import the companion
// window frmRDJyuOudan_toSimaKekka opens either result file in the report viewer.
#include "ui/Form.h"

#include <functional>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::route::forms {

class frmRDJyuOudan_toSimaKekka : public ui::Form {
    Q_OBJECT
public:
    explicit frmRDJyuOudan_toSimaKekka(QWidget* parent = nullptr);
    QPushButton *cmdJyudan, *cmdOudan;
    void cmdJyudan_Click();
    void cmdOudan_Click();
};

class frmRDJyuOudan_toSima : public ui::Form {
    Q_OBJECT
public:
    // `left` is the window's left edge in twips (the spot-height program places it further right).
    explicit frmRDJyuOudan_toSima(QWidget* parent = nullptr, int left = 2000);
    ~frmRDJyuOudan_toSima() override;

    QLineEdit *txtSagyou, *txtRosenMei, *txtFileMei;
    QLabel *Label2, *lblRosenMei, *lblFileMei;
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5;
    QPushButton *cmdHenkan, *cmdKekka, *cmdCAN;

    // Shows the companion window inside the caller's frame; unset: shown on its own.
    std::function<void(ui::Form*)> showChild;

    void Option1_Click();
    void Option2_Click();
    void Option3_Click() { ConversionRange = 1; }
    void Option4_Click() { ConversionRange = 2; }
    void Option5_Click() { ConversionRange = 3; }
    void cmdHenkan_Click();
    void cmdKekka_Click();
    void cmdCAN_Click();

    int conversionRange() const { return ConversionRange; }
    frmRDJyuOudan_toSimaKekka* kekkaWindow() const { return kekka_; }

protected:
    void Form_Load() override;

private:
    void exportSima();
    bool importSima();
    void showFileName(const char* label, const std::string& path);

    int left_;
    std::string TargetPath, SourcePath;
    int ConversionRange = 0;
    frmRDJyuOudan_toSimaKekka* kekka_ = nullptr;
};

}  // namespace zv::route::forms
