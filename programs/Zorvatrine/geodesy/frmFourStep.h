#pragma once
// The four-step calculator window of the main program: "データ 作成", "データ 修正・出力",
// the calculation and "計算結果表示・出力", with "終了" below them. The window holds no data:
// every step goes through the member's entry data file and report in the site folder.
// One class serves every member; a member is one row of fourStepMembers(). A member with
// a second report (a summary table) gets a fifth step that shows it.
#include "GeodesyData.h"
#include "ui/Form.h"

#include <QPointer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::zorvatrine::geodesy {

struct FourStepMember {
    const char* window;         // "frmBL_UTM"
    const char* caption;        // of the window
    const char* warningTitle;   // of the "今までのデータが失われます。" box
    const char* keisanCaption;  // of cmdKeisan
    const char* calcTitle;      // of the missing-file box and the finish box
    const char* dataFile;
    const char* reportFile;
    const char* kekkaCaption;   // of cmdKekka
    const char* finishText;     // "**  計算 終了  **"
    int height;                 // twips
    // The entry window, and whether it is a modal dialog (else a modeless child).
    std::function<zv::ui::Form*()> makeEntry;
    bool modalEntry;
    // The calculation over the site folder: nothing when it ran, else its box. A
    // RuntimeError it raises is shown as the common error box.
    std::function<CalcOutcome(const std::filesystem::path&)> calculate;
    // A member whose calculate step opens a window of its own (a modeless child of the
    // frame that asks its options and runs the calculation) instead of calculating.
    // Null when the calculate step found nothing to calculate (it has shown why).
    std::function<zv::ui::Form*(zv::ui::MdiFrame*)> makeKeisanWindow;
    // The fifth step of a member with a summary table: its caption and its report; null
    // for a four-step member.
    const char* summaryCaption = nullptr;
    const char* summaryFile = nullptr;
    // Whether "終了" marks its own panel and closes the calculate step's window first.
    bool endClosesKeisanWindow = false;
};

// The members built so far, by window name.
const std::vector<FourStepMember>& fourStepMembers();
const FourStepMember* findFourStepMember(const std::string& window);

class frmFourStep : public zv::ui::Form {
    Q_OBJECT
public:
    frmFourStep(const FourStepMember& member, zv::ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmFourStep() override;

    zv::ui::Panel* SSPanel1;
    zv::ui::Panel* SSPanel2;
    zv::ui::Panel* SSPanel3;
    zv::ui::Panel* SSPanel4;
    zv::ui::Panel* SSPanel5;
    zv::ui::Panel* SSPanel6 = nullptr;   // "終了" of a five-step member
    QPushButton* cmdDataSinki;    // "データ 作成"
    QPushButton* cmdDataSyuusei;  // "データ 修正・出力"
    QPushButton* cmdKeisan;       // per member
    QPushButton* cmdKekka;        // "計算結果表示・出力"
    QPushButton* cmdSyukei = nullptr;  // the summary table, five-step members only
    QPushButton* cmdEnd;          // "終了"

    void cmdDataSinki_Click();
    void cmdDataSyuusei_Click();
    void cmdKeisan_Click();
    void cmdKekka_Click();
    void cmdSyukei_Click();
    void cmdEnd_Click();

    const FourStepMember& member() const { return member_; }
    // The entry window and the calculate step's own window while they are open.
    zv::ui::Form* entryWindow() const;
    zv::ui::Form* keisanWindow() const;

protected:
    void Form_Load() override;

private:
    // Marks the step's panel green, the others button-face; closes an open modeless
    // entry window and the calculate step's window, so that a step never works beside an
    // earlier step's window.
    void HighlightStep(zv::ui::Panel* panel);
    // Sets `file` read-only (a missing file is passed over) and opens it in the viewer.
    void showReport(const char* file);

    const FourStepMember& member_;
    zv::ui::MdiFrame* frame_;
    QPointer<zv::ui::Form> entry_;
    QPointer<zv::ui::Form> keisan_;
};

}  // namespace zv::zorvatrine::geodesy
