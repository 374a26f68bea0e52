#pragma once
// What the conversion programs with the menu "計算の種類" share: the frame that offers
// "計算書無し" (a single-point window, no data file, no report) and "計算書有り" (the step
// panel over a data file and its report; marked at start), each closing the other's
// window, with "終了" and a toolbar button that starts the point-file program; and that
// step panel: "データ 作成", "データ 修正・出力", the calculation, "計算結果表示・出力",
// any further steps of the program, and "終了".
#include "ui/Form.h"
#include "ui/MdiFrame.h"

#include <QPointer>

#include <functional>
#include <string>
#include <vector>

class QAction;
class QPushButton;

namespace zv::ui {
class Panel;
}
namespace zv::site::forms {
class frmKaniGosa;
}

namespace zv::forms {

struct ReportStepTexts {
    const char* caption;      // of the step panel
    const char* dataTitle;    // of the box that asks before the data file is discarded
    const char* calcTitle;    // of the missing-data box and the "**  計算 終了  **" box
    const char* calcCaption;  // of the calculation button
    const char* dataFile;     // in the site folder
    const char* reportFile;   // in the site folder
};

class ReportStepPanel : public ui::Form {
    Q_OBJECT
public:
    using WindowMaker = std::function<ui::Form*(ui::MdiFrame*)>;
    // The calculation: true when it ran to the end; it shows its own boxes otherwise.
    using Calculation = std::function<bool()>;
    struct ExtraStep {
        const char* name;
        const char* caption;
        std::function<void(class ReportStepPanel&)> click;  // after the step is marked
    };

    ReportStepPanel(const ReportStepTexts& texts, ui::MdiFrame* frame, WindowMaker entryWindow,
                    Calculation calculation, std::vector<ExtraStep> extraSteps = {}, QWidget* parent = nullptr);
    ~ReportStepPanel() override;

    // SSPanel1 ... SSPanel<n>, the last holding "終了".
    std::vector<ui::Panel*> panels;
    QPushButton* cmdDataSinki;    // "データ 作成"
    QPushButton* cmdDataSyuusei;  // "データ 修正・出力"
    QPushButton* cmdKeisan;       // the calculation
    QPushButton* cmdKekka;        // "計算結果表示・出力"
    QPushButton* cmdEnd;          // "終了"
    std::vector<QPushButton*> extraButtons;
    // Whether a calculation that ran to the end says "**  計算 終了  **" (a program whose
    // calculation shows its own result list says it there).
    bool finishedBox = true;
    // What "計算結果表示・出力" does after the step is marked, in place of opening the report
    // in the viewer (a program with a result window of its own).
    std::function<void(ReportStepPanel&)> resultsStep;

    void cmdDataSinki_Click();
    void cmdDataSyuusei_Click();
    void cmdKeisan_Click();
    void cmdKekka_Click();
    void cmdEnd_Click();
    void extraStep_Click(int index);
    // Paints the panels but the last in the button face and `panel` green, and closes
    // every other window of the program, so that each step starts from a fresh window.
    void MarkStep(ui::Panel* panel);

    // Shows a window of a step as a fixed child of the frame, held until it closes.
    void showStepWindow(ui::Form* made);
    // Shows a calculation's lines in a fresh result list beside the panel (at 3050, 2100
    // twips, under `caption`); the next step closes it.
    site::forms::frmKaniGosa* showResultList(const std::string& caption, const std::vector<std::string>& lines);
    site::forms::frmKaniGosa* resultList() const;
    ui::Form* entryWindow() const;
    ui::MdiFrame* frame() const { return frame_; }

private:
    ReportStepTexts texts_;
    ui::MdiFrame* frame_;
    WindowMaker makeEntry_;
    Calculation calculation_;
    std::vector<ExtraStep> extra_;
    QPointer<ui::Form> entry_;
    std::vector<QPointer<ui::Form>> stepWindows_;
    QPointer<site::forms::frmKaniGosa> resultList_;
};

struct CalcModeTexts {
    const char* frameTitle;   // caption at start: "<frameTitle>  <site folder>"
    const char* designCaption;
    const char* withoutName;  // object names of the two menu items
    const char* withName;
};

class CalcModeFrame : public ui::MdiFrame {
    Q_OBJECT
public:
    // closeAllForSinglePoint: choosing "計算書無し" also closes the step windows that are
    // open (entry window, point list); otherwise they stay beside the single-point window.
    CalcModeFrame(const CalcModeTexts& texts, bool closeAllForSinglePoint, QWidget* parent = nullptr);
    ~CalcModeFrame() override;

    QAction* Nasi;      // "計算書無し"
    QAction* Ari;       // "計算書有り"
    QAction* Toolbar1;
    void Nasi_Click();
    void Ari_Click();
    void end_Click();
    void Toolbar1_ButtonClick();

    ReportStepPanel* stepPanel() const;
    ui::Form* singlePointWindow() const;
    // The step panel's result list, while it is open.
    site::forms::frmKaniGosa* resultList() const;
    // The open child window of class W, if any.
    template <class W>
    W* childWindow() const
    {
        for (ui::Form* f : childForms())
            if (auto* w = dynamic_cast<W*>(f); w && f->isLoaded())
                return w;
        return nullptr;
    }

protected:
    virtual ReportStepPanel* makeStepPanel() = 0;
    virtual ui::Form* makeSinglePointWindow() = 0;
    // After the site is read, before the step panel is shown.
    virtual void siteRead() {}
    void MDIForm_Load() override;

private:
    void showStepPanel();
    CalcModeTexts texts_;
    bool closeAll_;
    QPointer<ReportStepPanel> panel_;
    QPointer<ui::Form> single_;
};

}  // namespace zv::forms
