#pragma once
// "土量計算": the computation window. The method is chosen ("図心位置を考慮する" or
// "単純断面平均法"), "計算開始" rewrites the book Earthvolume.txt and shows the result list.
#include "ui/Form.h"

#include <QPointer>

class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class MdiFrame;
}

namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::earthvolume {

class frmEarthvolumeKeisan : public ui::Form {
    Q_OBJECT
public:
    explicit frmEarthvolumeKeisan(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmEarthvolumeKeisan() override;

    QLineEdit* txtSagyou;
    QGroupBox* Frame1;
    QRadioButton* Option1;  // centroid method
    QRadioButton* Option2;  // simple method
    QProgressBar* ProgressBar1;
    QPushButton* cmdKeisan;
    QPushButton* cmdEnd;

    void cmdKeisan_Click();
    void cmdEnd_Click();

    // The result list while it is open.
    site::forms::frmKaniGosa* resultList() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    ui::MdiFrame* frame_;
    QPointer<site::forms::frmKaniGosa> list_;
};

}  // namespace zv::earthvolume
