#pragma once
// "既知点データ作成": the known-point menu of the indirect longitudinal program. Its first
// button starts the known-point file anew in the entry window (after a warning when
// there is one to lose), its second opens the file in the report viewer.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class Panel;
}

namespace zv::indiprofile {

class frmTS_JyuKititenData;

class frmTS_JyuKititen : public ui::Form {
    Q_OBJECT
public:
    explicit frmTS_JyuKititen(QWidget* parent = nullptr);
    ~frmTS_JyuKititen() override;

    static constexpr const char* Caption = "既知点データ作成";

    ui::Panel* SSPanel[4];   // 1 to 3
    QPushButton* cmdKitiData;
    QPushButton* cmdKitiMi;
    QPushButton* cmdEnd;

    void cmdKitiData_Click();
    void cmdKitiMi_Click();
    void cmdEnd_Click();

    // Marks `panel` cyan and the other upper one the button face; closes the entry window.
    void HighlightPanel(int panel);
    frmTS_JyuKititenData* entryWindow() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void closeEntry();
    QPointer<frmTS_JyuKititenData> entry_;
};

}  // namespace zv::indiprofile
