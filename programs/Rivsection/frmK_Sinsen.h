#pragma once
// "深浅測量": the sounding step panel, in the order of the work: the observation data
// (its own menu), the sounding calculation, the sounding sections in the section graphics,
// the calculation book and the sounding results in the viewer, and the merge of the
// soundings into the section results. Each button marks its panel cyan and closes the
// windows the others opened, so one of them is open at a time and each opens afresh.
// "深浅データ作成" ("観測データ作成"): frmK_SinsenData is the data menu of the same shape.
#include "ui/Form.h"

#include <QPointer>

#include <functional>

class QPushButton;

namespace zv::ui {
class Form;
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::rivsection {

class frmK_SinsenDataIn;

// "深浅測量データ作成": a new observation file, additions to it, or the file in the viewer.
class frmK_SinsenData : public ui::Form {
    Q_OBJECT
public:
    explicit frmK_SinsenData(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmK_SinsenData() override;

    static constexpr const char* Caption = "深浅測量データ作成";

    ui::Panel* SSPanel[5];   // 1 to 4
    QPushButton* cmdDataFileIn;
    QPushButton* cmdDataAppend;
    QPushButton* cmdDataFile;
    QPushButton* cmdEnd;

    void cmdDataFileIn_Click();
    void cmdDataAppend_Click();
    void cmdDataFile_Click();
    void cmdEnd_Click();

    void HighlightPanel(int panel);

    // The entry window while it is open (nullptr otherwise).
    frmK_SinsenDataIn* entry() const;
    // Closes the entry window (its closing question first); false when the user kept it.
    bool closeEntry();

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void openEntry();

    ui::MdiFrame* frame_;
    QPointer<frmK_SinsenDataIn> entry_;
};

// The windows the sounding menu opens besides its own data menu; an empty one leaves
// its button disabled.
struct SoundingWindows {
    std::function<ui::Form*()> calculation;     // the sounding calculation dialog
    std::function<ui::Form*()> merge;           // the merge into the section results
    std::function<void()> closeResultList;      // the result list the calculation fills
};

class frmK_Sinsen : public ui::Form {
    Q_OBJECT
public:
    frmK_Sinsen(ui::MdiFrame* frame, SoundingWindows windows, QWidget* parent = nullptr);
    ~frmK_Sinsen() override;

    static constexpr const char* Caption = "深浅測量";

    ui::Panel* SSPanel[8];   // 1 to 7
    QPushButton* cmdData;
    QPushButton* cmdSyuusei;
    QPushButton* cmdSinsenGR;
    QPushButton* cmdkeisan;
    QPushButton* cmdDataFile;
    QPushButton* cmdGattai;
    QPushButton* cmdEnd;

    void cmdData_Click();
    void cmdSyuusei_Click();
    void cmdSinsenGR_Click();
    void cmdkeisan_Click();
    void cmdDataFile_Click();
    void cmdGattai_Click();
    void cmdEnd_Click();

    void HighlightPanel(int panel);

    frmK_SinsenData* dataMenu() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void closeOpened();

    ui::MdiFrame* frame_;
    SoundingWindows windows_;
    QPointer<frmK_SinsenData> data_;
    QPointer<ui::Form> calculation_;
    QPointer<ui::Form> merge_;
    QPointer<ui::Form> graphics_;
};

}  // namespace zv::rivsection
