#pragma once
// The step panel of the point-to-point surveys, one kind at a time (TenkanKind 1 to 5,
// set by the menu before it shows the panel): the blank field sheet, the data entry,
// editing the data, the calculation, the two lists and the precision table. Each step
// closes the windows an earlier step opened.
#include "ui/Form.h"

#include <QPointer>

#include <string>

class QPushButton;

namespace zv::site::forms {
class frmKaniGosa;
}
namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::zorvatrine::precision {

class frmKyoukaiTenkan : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmKyoukaiTenkan(zv::ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmKyoukaiTenkan() override;

    zv::ui::Panel *SSPanel1, *SSPanel2, *SSPanel3, *SSPanel4, *SSPanel5, *SSPanel6, *SSPanel7, *SSPanel8;
    QPushButton* TenkanYousi;     // "点間測量用紙 出力"
    QPushButton* cmdData;         // "点間 データ 作成"
    QPushButton* cmdDataSyuusei;  // "データ 修正・出力"
    QPushButton* cmdKeisan;       // "点間測量 計算"
    QPushButton* cmdST;           // "Ｓ・Ｔ計算簿表示・出力"
    QPushButton* cmdKyori;        // "距離計算簿表示・出力"
    QPushButton* cmdSeido;        // "精度管理表表示・出力"
    QPushButton* cmdEnd;          // "終了"

    void TenkanYousi_Click();
    void cmdData_Click();
    void cmdDataSyuusei_Click();
    void cmdKeisan_Click();
    void cmdST_Click();
    void cmdKyori_Click();
    void cmdSeido_Click();
    void cmdEnd_Click();

    // The kind's data file, kept from loading.
    const std::string& dataFile() const { return dataFile_; }
    // The sub-windows while they are open (nullptr otherwise).
    zv::ui::Form* choiceWindow() const;
    zv::ui::Form* entryWindow() const;
    zv::ui::Form* keisanWindow() const;
    zv::site::forms::frmKaniGosa* resultList() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void HighlightStep(zv::ui::Panel* panel);
    void showEntry();
    void showList(const char* file);

    zv::ui::MdiFrame* frame_;
    std::string dataFile_;
    QPointer<zv::ui::Form> choice_, entry_, keisan_;
    QPointer<zv::site::forms::frmKaniGosa> result_;
};

}  // namespace zv::zorvatrine::precision
