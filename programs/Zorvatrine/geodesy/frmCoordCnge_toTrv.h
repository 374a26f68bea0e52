#pragma once
// "測地系座標変換　座標ファイル登録": registers the points of the converter's result file
// chosen last into the point file, at consecutive numbers from a start number, with
// point code 31 and height 0, X and Y rounded to 3 or 4 decimals, the name optionally
// prefixed by one character. The result file is deleted after a registration that wrote
// every point, and kept when anything failed.
#include "bas_CoordCnge.h"
#include "site/forms/RegistrationWindow.h"

#include <string>
#include <vector>

class QLineEdit;
class QRadioButton;

namespace zv::zorvatrine::geodesy {

class frmCoordCnge_toTrv : public zv::site::forms::RegistrationWindow {
    Q_OBJECT
public:
    explicit frmCoordCnge_toTrv(QWidget* parent = nullptr);

    QRadioButton* Option3;
    QRadioButton* Option4;
    QLineEdit* txtReName;

    // The registration. A start number below 1 or above the last usable number, or a
    // result line that gives no point, is refused before anything is written.
    void cmdOK_Click() override;
    int resultLineCount() const { return static_cast<int>(lines_.lines.size()); }

protected:
    void Form_Load() override;

private:
    void showMissingResult();
    bas_CoordCnge::ResultLines lines_;
    int decimals_ = 3;
};

}  // namespace zv::zorvatrine::geodesy
