#pragma once
// "座標ファイル登録" of a route calculation: the points of the simple adjustment, a
// traverse or an open traverse (the program's adjustment kind) go into the point file
// under consecutive numbers from a start number the user chooses, each distinct point
// once; the known points may be left out.
#include "control/files/RouteRegistration.h"
#include "control/forms/RegistrationForm.h"

#include <string>
#include <vector>

namespace zv::control::forms {

class frmKani_toTrv : public RegistrationForm {
    Q_OBJECT
public:
    explicit frmKani_toTrv(QWidget* parent = nullptr);

    void cmdOK_Click() override;

    // The caption and the calculation to do again of an adjustment kind.
    static std::string captionOf(int kind);
    static std::string calculationOf(int kind);

protected:
    void Form_Load() override;

private:
    control::RouteRegistration points_;
    std::vector<std::string> known_;
};

}  // namespace zv::control::forms
