#pragma once
// "標高の点検計算": the height-check menu of the reductions. Its buttons make the check
// routes (frmT_KouteiData), show the route file, run the height check with its result
// list, and close the menu; the step is recorded done only after a clean check. And
// frmT_KouteiLis, the results list's chooser between the two layouts of its report.
#include "frmT_KouteiData.h"
#include "site/forms/frmKaniGosa.h"
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::cpsuite {


class frmT_Koutei : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_Koutei(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmT_Koutei() override;

    ui::Panel* SSPanel[5];  // 1 to 4
    QPushButton* cmdDataIn;
    QPushButton* cmdSyusei;
    QPushButton* cmdKeisan;
    QPushButton* cmdEnd;

    void cmdDataIn_Click();
    void cmdSyusei_Click();
    void cmdKeisan_Click();
    void cmdEnd_Click();
    // Colours the panel of the pressed button and closes the windows of the check.
    void SelectPanel(int panel);

    frmT_KouteiData* entryWindow() const { return data_; }
    site::forms::frmKaniGosa* resultList() const { return list_; }

protected:
    void Form_Load() override;

private:
    void closeWindows();

    ui::MdiFrame* frame_;
    QPointer<frmT_KouteiData> data_;
    QPointer<site::forms::frmKaniGosa> list_;
};

class frmT_KouteiLis : public ui::Form {
    Q_OBJECT
public:
    explicit frmT_KouteiLis(QWidget* parent = nullptr);

    ui::Panel* SSPanel[4];  // 1 to 3
    QPushButton* cmdTegaki;
    QPushButton* cmdYokogaki;
    QPushButton* cmdEnd;

    void cmdTegaki_Click();
    void cmdYokogaki_Click();
    void cmdEnd_Click();
    void SelectPanel(int panel);

protected:
    void Form_Load() override;
};

}  // namespace zv::cpsuite
