#pragma once
// "座標ファイル登録" of computed points: the radial observation results ("RadialobsKekka.sav",
// mode 1) or the similarity-transformation results ("SimxformKekka.sav", mode 2) are
// written into the point file under consecutive numbers from a start number the user
// chooses, and the result file is deleted. Registration re-reads the point file's last
// number and never lowers it; a start number below 1 is refused before anything is
// written.
#include "fieldbook/RadialobsResults.h"
#include "site/forms/RegistrationWindow.h"
#include "site/TrvFile.h"

#include <string>
#include <vector>

namespace zv::fieldbook::forms {

// The point-file records of `points` for numbers first, first + 1, ... up to the last
// usable number (capacity - 1): the name cut or padded to 10 display columns (mode 1) or
// 15 (mode 2); a height of 8888.888 becomes 0 with code 10, any other keeps its value
// with code 17.
std::vector<site::TrvRecord> registrationRecords(const std::vector<fieldbook::RadialPoint>& points, int toTrvMode,
                                                 int32_t first, int32_t capacity);

class frmRadialobs_toTrv : public site::forms::RegistrationWindow {
    Q_OBJECT
public:
    // `toTrvMode`: 1 radial results, 2 similarity-transformation results.
    explicit frmRadialobs_toTrv(int toTrvMode, QWidget* parent = nullptr);

    void cmdOK_Click() override;

    int ToTrvMode() const { return mode_; }
    std::string sourceFile() const;

protected:
    void Form_Load() override;

private:
    int mode_;
    int lines_ = 0;
};

}  // namespace zv::fieldbook::forms
