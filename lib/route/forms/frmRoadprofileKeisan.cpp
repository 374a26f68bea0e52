#include "route/forms/frmRoadprofileKeisan.h"

#include "route/bas_IndiprofileKeisan.h"
#include "route/bas_JyudanWakuSeika.h"
#include "route/bas_RoadprofileKeisan.h"
#include "route/ProfileFiles.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/MdiFrame.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace zv::route::forms {

frmRoadprofileKeisan::frmRoadprofileKeisan(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame,
                                           QWidget* parent)
    : CalculationDialog(resultList, frame, parent, "frmRoadprofileKeisan", DesignCaption)
{
    SSPanel1 = ui::makePanel(this, "SSPanel1", {120, 120, 4665, 900});
    Label9 = ui::makeLabel(SSPanel1, "Label9", "作業名 ：", {120, 120, 1080, 300});
    lblRosen = ui::makeLabel(SSPanel1, "lblRosen", "路線名 ：", {120, 480, 1080, 300});
    for (QLabel* l : {Label9, lblRosen}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::setBackColor(l, 0xC0FFC0);
    }
    txtSagyou = ui::makeTextBox(SSPanel1, "txtSagyou", {1260, 105, 3285, 330});
    txtRosenMei = ui::makeTextBox(SSPanel1, "txtRosenMei", {1260, 465, 3285, 330});
    Frame3 = ui::makeFrame(this, "Frame3", "", {120, 1140, 4665, 720});
    Label8 = ui::makeLabel(Frame3, "Label8", "往復較差の制限 ：", {240, 330, 1860, 255});
    txtSeigen = ui::makeTextBox(Frame3, "txtSeigen", {2160, 270, 900, 330});
    txtSeigen->setAlignment(Qt::AlignCenter);
    Label1 = ui::makeLabel(Frame3, "Label1", "mm", {3180, 330, 480, 255});
    cmdKeisan = ui::makeButton(this, "cmdKeisan", "計算開始", {480, 2040, 1800, 480});
    cmdCAN = ui::makeButton(this, "cmdCAN", "キャンセル", {2640, 2040, 1800, 480});
    onEnter(txtSeigen, [this] { txtSeigen_Enter(); });
    // The limit is a number of millimetres within a 16-bit whole number once rounded: "abc"
    // or "7mm" is refused naming it, not read as its leading digits.
    {
        ui::NumberKind limit;
        limit.min = -32768;
        limit.max = 32767;
        ui::numberEntry(txtSeigen, "往復較差の制限", limit);
    }
    ui::textEntry(txtSagyou, "作業名");
    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

void frmRoadprofileKeisan::Form_Load()
{
    Move(3050, 1100, 5025, 3390);
    auto& g = site::gs();
    const bool direct = g.ViewKind == 1;
    if (!direct && g.ViewKind != 3)
        return;
    setCaption(direct ? "直接縦断測量 計算" : "間接縦断測量 計算");
    lblRosen->setVisible(direct);
    txtRosenMei->setVisible(direct);
    txtSeigen->setText(direct ? "5" : "10");
    try {
        const route::DataHead head = route::readDataHead(
            text::sitePath(g.GenbaFolder, direct ? route::kRoadprofileDataFile : route::kIndiprofileDataFile), direct);
        g.WorkName = head.workName;
        txtSagyou->setText(ui::qs(head.workName));
        txtRosenMei->setText(ui::qs(head.routeName));
    } catch (const text::RuntimeError& e) {
        // The menu shows the dialog only when the file exists; a file that cannot be
        // read leaves the boxes empty after the common error box.
        site::bas_GenbaKanri::ShowError(e);
    }
    txtSagyou->setEnabled(!direct);
    txtRosenMei->setEnabled(!direct);
}

void frmRoadprofileKeisan::txtSeigen_Enter()
{
    if (!ui::entriesAccepted(this))
        return;
    txtSeigen->setText(QString::number(wholeNumber(txtSeigen->text())));
    cmdKeisan->setFocus();
}

void frmRoadprofileKeisan::cmdKeisan_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    const bool direct = g.ViewKind == 1;
    if (!direct && g.ViewKind != 3)
        return;
    const int16_t tolerance = wholeNumber(txtSeigen->text());
    const route::ProfileConfirm confirm = [](const std::string& title, const std::string& text) {
        return ui::MsgBox(text, ui::Icon::Question, ui::Buttons::YesNo, title) == ui::Answer::Yes;
    };
    // The computation replaces its books and results whole, and the ruled table made from
    // the earlier ones goes before it is made again from the new: the run goes on a copy of
    // the site, so that the books, the results and the ruled table reach the site together
    // only when all were made. A run that stops, or a full disk at any of them, leaves
    // those of the run before, which still belong together.
    route::ProfileOutcome out;
    std::optional<text::RuntimeError> tableFault;
    const bool through = site::bas_GenbaKanri::RunOnStagedSite([&] {
        const std::filesystem::path site = g.GenbaFolder;
        out = direct ? route::bas_RoadprofileKeisan::ComputeProfile(site, tolerance, confirm)
                     : route::bas_IndiprofileKeisan::ComputeProfile(site, tolerance, confirm);
        if (out.abort)
            return false;
        quietly([&] { text::removeFile(text::sitePath(site, route::bas_JyudanWakuSeika::kTableFile)); });
        tableFault = route::bas_JyudanWakuSeika::MakeRuledTable(site);
        return !tableFault;
    });
    g.AbortFlag = out.abort;
    showOutcome(out);
    g.AbortFlag = out.abort;
    if (tableFault)
        site::bas_GenbaKanri::ShowError(*tableFault);
    // A copy that could not be made, or outputs that could not be replaced, has shown its
    // box already.
    if (!through) {
        g.AbortFlag = 1;
        return;
    }
    if (!list_)
        list_ = new site::forms::frmKaniGosa(frame_);
    list_->load();
    list_->setCaption(direct ? "縦断計算" : "間接縦断計算");
    list_->clearList();
    list_->addLines(out.list);
    list_->setLeft(8180);
    list_->setTop(2100);
    list_->showModeless();
}

void frmRoadprofileKeisan::cmdCAN_Click() { closeWithResultList(); }

}  // namespace zv::route::forms
