#pragma once
// "座標データの転送": a range of registered points of one site's point file copied into
// another site's, renumbered without gaps from a chosen number. Neither site needs to be
// the current one.
#include "exchange/PointTransfer.h"
#include "ui/Form.h"

#include <cstdint>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace zv::zorvatrine::exchange {

class frmTrv_toTrv : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmTrv_toTrv(QWidget* parent = nullptr);

    QListWidget *lstOkuri, *lstUketori;
    QProgressBar *ProgressBar1, *ProgressBar2, *ProgressBar3;
    QListWidget *List1, *List2, *List3, *List4, *List5, *List6, *List7;
    QLineEdit *Text1, *Text2, *Text3;
    QPushButton *cmdTensou, *cmdEND;

    void lstOkuri_Click();
    void lstUketori_Click();
    void Text2_LostFocus();
    void cmdTensou_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    void GenbaHyouzi();
    bool TrvNaiyou(const std::string& site, bool sending);
    void TextClear();
    std::string folderOf(const std::string& site) const;

    std::vector<std::string> folders_;   // the site folder behind each list line
    std::string SendSite, ReceiveSite;
    zv::exchange::SiteFigures send_, receive_;
};

}  // namespace zv::zorvatrine::exchange
