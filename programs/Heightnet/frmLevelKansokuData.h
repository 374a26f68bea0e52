#pragma once
// "水準網 観測データ作成": the observation-data panel. "観測データ作成" opens the levelling data
// editor (after the new/append choice when a data file already holds data);
// "データ修正・出力" opens Level_Data.dat in the report viewer.
#include "ui/Form.h"

#include <QPointer>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::heightnet {

struct HeightnetState;
class frmLevelDataDa;

class frmLevelKansokuData : public ui::Form {
    Q_OBJECT
public:
    frmLevelKansokuData(HeightnetState& state, ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmLevelKansokuData() override;

    ui::Panel* SSPanel[3];
    QPushButton* cmdDataIn;
    QPushButton* cmdSyusei;
    QPushButton* cmdEnd;

    void cmdDataIn_Click();
    void cmdSyusei_Click();
    void cmdEnd_Click();

    // The new/append choice while it is open (nullptr otherwise).
    frmLevelDataDa* choice() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void mark(int index);

    HeightnetState& state_;
    ui::MdiFrame* frame_;
    QPointer<frmLevelDataDa> choice_;
};

}  // namespace zv::heightnet
