#pragma once
// "中心線の要素": the curve element calculator. The user picks the curve type, types the
// intersection angle and the curve's parameters, and "計算開始" shows the elements in
// a small table beside it: "中心線 単曲線要素" for a circular curve, "中心線 クロソイド曲線
// 要素" for the clothoid types. Each computation is numbered as the next IP. No report.
#include "ui/Form.h"

#include <QPointer>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::zorvatrine::route {

namespace bas_RD_YousoKeisan {
struct CurveElements;
}

// The table of a circular curve.
class frmRD_YousoTan : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmRD_YousoTan(QWidget* parent = nullptr);
    QLineEdit *txtIPNo, *txtIA, *txtR, *txtTL, *txtCL, *txtSL;
    QPushButton* cmdCAN;
    std::function<void()> onCancel;   // the entry window takes the focus back
    void fill(int ipNo, const bas_RD_YousoKeisan::CurveElements& e);

protected:
    void Form_Load() override;
};

// The table of a clothoid curve.
class frmRD_YousoKuro : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmRD_YousoKuro(QWidget* parent = nullptr);
    QLineEdit *txtIPNo, *txtKNo1, *txtKNo2, *txtIA, *txtR, *txtA1, *txtA2, *txtL1, *txtL2, *txtdR1, *txtdR2,
        *txtXm1, *txtXm2, *txtX1, *txtX2, *txtY1, *txtY2, *txtTc1, *txtTc2, *txtS01, *txtS02, *txtW, *txtLc,
        *txtCL;
    QPushButton* cmdCAN;
    std::function<void()> onCancel;
    void fill(int ipNo, const bas_RD_YousoKeisan::CurveElements& e);

protected:
    void Form_Load() override;
};

class frmRD_YousoData : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmRD_YousoData(QWidget* parent = nullptr);
    ~frmRD_YousoData() override;

    QGroupBox* Frame1;   // "曲線の型"
    QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5;
    QGroupBox* Frame2;   // "入力データ"
    QLineEdit *txtIA, *txtA1, *txtR, *txtA2;
    QLabel *lblA1, *lblR, *lblA2;
    QPushButton *cmdClear, *cmdStart, *cmdEnd;

    void Option_Click(int type);
    void cmdStart_Click();
    void cmdClear_Click();
    void cmdEnd_Click();
    void CloseTables();
    void ClearInputs();

    int CurveType() const { return CurveType_; }
    int NextIPNo() const { return NextIPNo_; }
    frmRD_YousoTan* circleTable() const;
    frmRD_YousoKuro* clothoidTable() const;

    // How a table is shown: in the main frame; on its own without one.
    std::function<void(zv::ui::Form*)> showChild;

protected:
    void Form_Load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showTable(zv::ui::Form* table);

    int CurveType_ = 1;
    int NextIPNo_ = 1;
    QPointer<frmRD_YousoTan> tan_;
    QPointer<frmRD_YousoKuro> kuro_;
};

}  // namespace zv::zorvatrine::route
