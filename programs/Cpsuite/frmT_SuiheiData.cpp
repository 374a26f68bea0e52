/*
 * Presets the horizontal route window with the grade read from the adjustment-kind file of the
 * site. A missing or unreadable file is reported, and the window then opens without a preset.
 */
#include "frmT_SuiheiData.h"

#include "control/files/AdjustmentKindFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QComboBox>
#include <QRadioButton>

namespace zv::cpsuite {

frmT_SuiheiData::frmT_SuiheiData(ui::MdiFrame* frame, QWidget* parent)
    : RouteEntryWindow(control::RouteFileKind::Horizontal, frame, parent, 5500, 8430, {5, 6, 7, 8, 9}, {10, 11}) {
    setObjectName("frmT_SuiheiData");
    setCaption("水平位置の点検データ作成");
}

void frmT_SuiheiData::loadGrades() {
    auto& g = site::gs();
    // Stays 0 when reading fails, which leads to Option1 below.
    int grade = 0;
    try {
        const auto kind = control::readAdjustmentKind(g.GenbaFolder);
        if (!kind) throw text::fileNotFound(control::kAdjustmentKindFile);
        grade = kind->grade;
    } catch (const text::RuntimeError& e) {
        // The box tells the user; the window still opens whole, with no grade preset.
        site::bas_GenbaKanri::ShowError(e);
    }
    const std::string name = control::routeGradeName(grade);
    // Grades above 9 belong to Combo2 and Option2: 9 is shown in Combo1, 10 in Combo2.
    if (!name.empty()) (grade > 9 ? Combo2 : Combo1)->setEditText(ui::qs(name));
    if (grade > 9) {
        Option2->setChecked(true);
        Option2_Click();
    } else {
        Option1->setChecked(true);
        Option1_Click();
    }
    // Cleared after the option handler has run, so this method ends with code 0 whatever grade the
    // box shows.
    g.GradeCode = 0;
}

void frmT_SuiheiData::reportMissingGrade() {
    ui::MsgBox("点検路線の等級を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, "エラー");
}

}  // namespace zv::cpsuite
