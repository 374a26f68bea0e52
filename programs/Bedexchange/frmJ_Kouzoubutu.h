#pragma once
// "構造物属性データ作成": the steps of the river structure data. A new file (after a
// question when one exists: the old structures go), additions to the file (its river name
// read back from it), the file shown in the viewer for printing, and the end. Each step
// first closes the entry window of the previous one, which asks before it goes.
#include "ui/Form.h"

#include <QPointer>

#include <functional>

class QPushButton;

namespace zv::ui {
class Panel;
}

namespace zv::bedexchange {

class frmJ_KouzoubutuData;

class frmJ_Kouzoubutu : public ui::Form {
    Q_OBJECT
public:
    explicit frmJ_Kouzoubutu(QWidget* parent = nullptr);
    ~frmJ_Kouzoubutu() override;

    ui::Panel* SSPanel[5];   // 1 to 4
    QPushButton* cmdSinki;
    QPushButton* cmdTuika;
    QPushButton* cmdData;
    QPushButton* cmdEnd;

    // How the entry window is shown: the program's frame sets this to open it as a fixed
    // child; without it the window opens on its own.
    std::function<void(ui::Form*)> showChild;

    void MarkStep(int panel);
    void cmdSinki_Click();
    void cmdTuika_Click();
    void cmdData_Click();
    void cmdEnd_Click();

    // The entry window while it is open.
    frmJ_KouzoubutuData* entryWindow() const;

protected:
    void Form_Load() override;

private:
    frmJ_KouzoubutuData* showEntry();

    QPointer<frmJ_KouzoubutuData> entry_;
};

}  // namespace zv::bedexchange
