#pragma once
// "座標ファイル登録" of a route calculation: the points of the simple adjustment, a
// traverse or an open traverse (the program's adjustment kind) go into the point file
// under consecutive numbers from a start number the user chooses, each distinct point
// once; the known points may be left out.
#include <string>
#include <vector>

#include "control/RouteRegistration.h"
#include "ui/Form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv::controlforms {

class frmKani_toTrv : public ui::Form {
    Q_OBJECT
public:
    explicit frmKani_toTrv(QWidget* parent = nullptr);

    QLabel* Label1;   // calculated points
    QLabel* Label2;   // registered so far
    QLabel* Label3;   // known points
    QLabel* Label4;   // new points
    QLineEdit* Text1; // start number
    QCheckBox* Check1;
    QGroupBox* Frame1;
    QPushButton* cmdOK;
    QPushButton* cmdCAN;

    void cmdOK_Click();
    void cmdCAN_Click();

    // The caption and the calculation to do again of an adjustment kind.
    static std::string captionOf(int kind);
    static std::string calculationOf(int kind);

protected:
    void Form_Load() override;

private:
    control::RouteRegistration points_;
    std::vector<std::string> known_;
};

}  // namespace zv::controlforms
