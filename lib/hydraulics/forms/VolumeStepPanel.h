#pragma once
// The step panel of the water-level programs (reservoir capacity, dam sediment, section
// characteristics): one window with each program's words and files. A column of large
// buttons: create the water levels, edit them in the viewer, calculate, show the book,
// show the summary (where the program keeps one), show the curve, and the end. Each button
// marks its panel green and first closes the windows of the other steps, so that one
// working window stands beside the panel.
#include "ui/Form.h"

#include <QPointer>

#include <cstdint>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::hydraulics::forms {

class frmGR_K_HA;

struct VolumeStepValues {
    const char* title;           // caption, and title of the calculation and book boxes
    const char* calcCaption;     // the calculate button
    const char* curveCaption;    // the curve button
    const char* levelFile;
    const char* replaceTitle;    // the question before the level data are replaced
    const char* missingLevels;   // the box of the calculate button without level data
    const char* bookFile;
    const char* summaryFile;     // nullptr: the program keeps no summary and has no such step
    const char* curveFile;
    int16_t curveKind;           // the curve window's mode for this program's curve
    const char* resultName;      // named by the box of the curve button without a curve
    // The title of the calculate button's box without level data; nullptr: `title`.
    const char* missingLevelsTitle = nullptr;
    // The box before the book is shown; nullptr: none.
    const char* bookNotice = "計算書「出力」上の注意\n\n(1).プリンタ設定で、印刷の向きを「A4横」にしてください。";
    const char* curveButton = "cmdHV";
    bool endClosesFrame = true;  // the end button also closes the program's frame
};

class VolumeStepPanel : public ui::Form {
public:
    ~VolumeStepPanel() override;

    ui::Panel* SSPanel[8];   // 1 to 7; 1 to 6 without the summary step
    QPushButton* cmdData;
    QPushButton* cmdKyorihyoData;
    QPushButton* cmdKeisan;
    QPushButton* cmdKekka;
    QPushButton* cmdSyukei = nullptr;   // the summary step, where the program has one
    QPushButton* cmdHV;
    QPushButton* cmdEnd;

    void cmdData_Click();
    void cmdKyorihyoData_Click();
    void cmdKeisan_Click();
    void cmdKekka_Click();
    void cmdSyukei_Click();
    void cmdHV_Click();
    void cmdEnd_Click();

    // The curve window while it is open (nullptr otherwise).
    frmGR_K_HA* curveWindow() const;

protected:
    VolumeStepPanel(ui::MdiFrame* frame, const char* objectName, const VolumeStepValues& values,
                    QWidget* parent = nullptr);
    void Form_Load() override;

    // The program's level data and calculation windows, made and shown; they are closed
    // by the next step.
    virtual ui::Form* openDataWindow() = 0;
    virtual ui::Form* openCalculationWindow() = 0;
    // What the data step does before anything else; false stops the step.
    virtual bool prepareDataStep() { return true; }
    // Closes the program's own windows that stand beside the step windows.
    virtual void closeOwnWindows() {}

    ui::MdiFrame* frame() const { return frame_; }
    ui::Form* dataForm() const;
    ui::Form* calculationForm() const;

private:
    void Highlight(int panel);
    void showBook(const char* book);
    // The steps above the end button (6, or 5 without the summary).
    int stepCount() const { return values_.summaryFile ? 6 : 5; }

    ui::MdiFrame* frame_;
    VolumeStepValues values_;
    QPointer<ui::Form> data_;
    QPointer<ui::Form> keisan_;
    QPointer<frmGR_K_HA> curve_;
};

}  // namespace zv::hydraulics::forms
