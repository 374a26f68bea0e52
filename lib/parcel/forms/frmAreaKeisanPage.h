#pragma once
// "座標面積計算": the settings of the coordinate area calculation (side lengths truncated
// or rounded at the fourth decimal, book pages numbered from a page or not at all) and
// its start, "計算開始", which replaces the books and shows the result list beside the
// window.
#include "ui/Form.h"

#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
}
namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::parcel::forms {

// frmL_AreaKeisanPage of the land readjustment plot is this window too.
class frmAreaKeisanPage : public ui::Form {
    Q_OBJECT
public:
    // `resultList` is the program's result window, made here on first use.
    frmAreaKeisanPage(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame, QWidget* parent = nullptr);

    QGroupBox* Frame1;        // "辺　長"
    QLabel* Label1;           // "少数点以下第４位を"
    QRadioButton* Option3;    // "切り捨て （作業規程）"
    QRadioButton* Option4;    // "四捨五入"
    QGroupBox* Frame2;        // "計算書"
    QRadioButton* Option1;    // pages numbered from txtPage
    QLineEdit* txtPage;
    QLabel* Label2;           // "ページからページを付す", after txtPage
    QRadioButton* Option2;    // "ページを付さない"
    QPushButton* cmdKeisan;   // "計算開始"
    QPushButton* cmdEnd;      // "終了"

    // A setting of the window: where it opens and where its result list opens (twips);
    // by default at (3050, 1100) with the list at (7580, 2100).
    struct Placement {
        int left = 3050, top = 1100;
    };
    void setPlacement(Placement window, Placement resultList)
    {
        place_ = window;
        resultPlace_ = resultList;
    }

    void Option1_Click();
    void Option2_Click();
    void Option4_Click();
    void cmdKeisan_Click();
    void cmdEnd_Click();

protected:
    void Form_Load() override;

private:
    QPointer<site::forms::frmKaniGosa>& resultList_;
    ui::MdiFrame* frame_;
    Placement place_;
    Placement resultPlace_{7580, 2100};
};

}  // namespace zv::parcel::forms
