#pragma once
// "基準点成果数値データ → 座標データ 変換": the control points of a result numeric data
// file that lie in the site's coordinate system are registered into the point file from
// a chosen start number.
#include "site/forms/RegistrationWindow.h"

#include <cstdint>
#include <string>

class QGroupBox;
class QLabel;
class QPushButton;

namespace zv::zorvatrine::exchange {

// No Q_OBJECT: the meta-object compiler cannot spell the class's name, and the window
// needs no signals of its own.
class frm成果数値_toTrv : public zv::site::forms::RegistrationWindow {
public:
    explicit frm成果数値_toTrv(QWidget* parent = nullptr);

    QPushButton *cmdSansyou, *cmdHyouzi;
    QPushButton* cmdKaisi;  // "変換開始": this window's register button
    QLabel* lblDir;
    QGroupBox* StartFrame;

    void cmdSansyou_Click();
    void cmdHyouzi_Click();
    void cmdKaisi_Click();
    void cmdOK_Click() override { cmdKaisi_Click(); }

    int NumericPointCount() const { return count_; }

protected:
    void Form_Load() override;

private:
    void ResetWindow();

    std::string NumericDataPath;
    int count_ = 0;
};

}  // namespace zv::zorvatrine::exchange
