/*
 * Loads the points of the last route calculation together with the names of its known points, and
 * on OK writes them to the point file. The global AdjustKind selects the caption, the known names
 * and the calculation named in the error message. Form_Load fills points_ and known_, and
 * cmdOK_Click works from these two without reading the results again. The start number and the
 * messages go through RegistrationForm.
 */
#include "control/forms/frmKani_toTrv.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace zv::control::forms {

std::string frmKani_toTrv::captionOf(int kind) {
    if (kind == control::kTraverseKind) return "トラバース測量 座標ﾌｧｲﾙ登録";
    if (kind == control::kOpenTraverseKind) return "ｵｰﾌﾟﾝﾄﾗﾊﾞｰｽ 座標ﾌｧｲﾙ登録";
    // Any kind that is neither of the two traverses counts as the simple network; calculationOf
    // falls back in the same way.
    return "簡易網 座標ﾌｧｲﾙ登録";
}

std::string frmKani_toTrv::calculationOf(int kind) {
    if (kind == control::kTraverseKind) return "トラバース計算";
    if (kind == control::kOpenTraverseKind) return "ｵｰﾌﾟﾝﾄﾗﾊﾞｰｽ座標計算";
    return "平均計算";
}

// The adjustment kind is read only in Form_Load, which replaces this caption.
frmKani_toTrv::frmKani_toTrv(QWidget* parent) : RegistrationForm("frmKani_toTrv", captionOf(0), parent) {}

void frmKani_toTrv::Form_Load() {
    Move(3050, 1100, 3570, 3570);
    auto& g = site::gs();
    const int kind = g.AdjustKind;
    setCaption(captionOf(kind));
    try {
        readLastNumber();
        points_ = control::readRouteRegistration(g.GenbaFolder);
        // Both reads must succeed: without the known names the points could not be split into
        // known and new, so either failure closes the form.
        known_ = control::routeKnownNames(g.GenbaFolder, kind);
    } catch (const text::RuntimeError&) {
        ui::MsgBox("* 登録する点がありません。\n\n* 計算結果のファイルがありません。\n\n\n[ " + calculationOf(kind) +
                       " ] からやり直してください。",
                   ui::Icon::Critical, ui::Buttons::OK, "エラー");
        unload();
        return;
    }
    g.AreaNo = static_cast<int16_t>(points_.areaNo);
    g.GradeCode = static_cast<int16_t>(points_.gradeCode);
    // The known points among the calculated ones: the known-point data may list more
    // points than the routes use.
    const int all = static_cast<int>(points_.points.size());
    // Calculated names are trimmed before the comparison because known_ is searched for an exact
    // match. With known names A, B, C and calculated points A, 1, 2, B the form shows 2 known and
    // 2 new; C is not counted.
    const int known = static_cast<int>(std::count_if(points_.points.begin(), points_.points.end(), [this](const auto& p) {
        return std::find(known_.begin(), known_.end(), text::trimmed(p.name)) != known_.end();
    }));
    Label1->setText(ui::qs("計 算 点 は " + std::to_string(all) + " 点"));
    showKnownAndNew(known, all - known);
    showFilled();
    proposeStart();
    Check1->setChecked(true);
}

void frmKani_toTrv::cmdOK_Click() {
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    const int64_t start = typedStart();
    // The range counts every calculated point, also the known ones left out.
    if (static_cast<int64_t>(points_.points.size()) + start > g.Trvmax) {
        refuseStartOutOfRange(" ");
        return;
    }
    // Set again from points_, so the registration goes with the zone and grade of these points
    // even if the globals changed while the form was open.
    g.AreaNo = static_cast<int16_t>(points_.areaNo);
    g.GradeCode = static_cast<int16_t>(points_.gradeCode);
    try {
        // Uses the common handler: the error is shown and the form closes before the point file is
        // opened.
        if (start < 1) throw text::RuntimeError::of(site::BadRecordNumber);
        const auto records =
            control::routeRegistrationRecords(points_.points, known_, Check1->isChecked(), static_cast<int32_t>(start));
        auto file = site::TrvFile::openCurrent();
        g.TrvLastNo = site::registerPoints(file, static_cast<int32_t>(start), records);
        file.flush();
        // Counted from the records made, not from the calculated points, since known points may
        // have been left out: start 101 with 3 records ends at 103.
        const int64_t last = start + static_cast<int64_t>(records.size()) - 1;
        reportWritten(last);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    unload();
}

}  // namespace zv::control::forms
