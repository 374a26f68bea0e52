#pragma once
// "縦・横断データ→GRAND 変換" / "河川縦・横断データ→GRAND 変換": writes the road-CAD text
// file Road.txt of the site from the route or the river results. The kind is that of the
// menu item that opened the window, fixed when it loads.
#include "corridor/RoadTextFile.h"
#include "ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::zorvatrine::exchange {

class frmRD_toGrand : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmRD_toGrand(QWidget* parent = nullptr);

    QLineEdit* txtSagyou;
    QRadioButton *Option1, *Option2, *Option3;
    QLabel* lblCome;
    QPushButton *cmdStart, *cmdList, *cmdEnd;

    void cmdStart_Click();
    void cmdList_Click();
    void cmdEnd_Click();

    zv::corridor::RoadTextData kind() const { return kind_; }

protected:
    void Form_Load() override;

private:
    zv::corridor::RoadTextData kind_ = zv::corridor::RoadTextData::Route;
};

}  // namespace zv::zorvatrine::exchange
