/*
 * Reads the header of the rigorous adjustment's result for the point counts, and on OK reads the
 * whole result, converts it to point-file records and registers them. Form_Load keeps only the
 * counts, so the result file must still be in the site folder when cmdOK_Click reads the points.
 * The start number, the count display and the closing report go through RegistrationForm. The
 * result file is removed last, once the records have been written and flushed.
 */
#include "control/forms/frmGenmitu_toTrv.h"

#include "calc/sub_Marume.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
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

frmGenmitu_toTrv::frmGenmitu_toTrv(QWidget* parent) : RegistrationForm("frmGenmitu_toTrv", Title, parent) {}

std::vector<site::TrvRecord> frmGenmitu_toTrv::records(const control::AdjustedPoints& points, bool includeKnown, int32_t first) {
    std::vector<site::TrvRecord> out;
    int32_t no = first;
    auto add = [&](const control::AdjustedPointRecord& p) {
        site::TrvRecord r;
        // The number advances only for points that are added, so leaving out the known points
        // leaves no gap. With first = 101, two known and three new points, the new ones get 103 to
        // 105, or 101 to 103 without the known points.
        r.No = no++;
        r.Name = text::fun_Str_Format::Str_Format(p.SecondName, 15, 0);
        r.X = calc::sub_Marume::Marume(p.X, 3);
        r.Y = calc::sub_Marume::Marume(p.Y, 3);
        // A height that was not computed carries the marker kNotComputed; it is compared with a
        // tolerance because it is a floating-point value, and becomes 0 before any rounding.
        r.H = std::fabs(p.Height - control::kNotComputed) < 0.000001 ? 0 : calc::sub_Marume::Marume(p.Height, 3);
        r.Code = 1;
        out.push_back(r);
    };
    if (includeKnown)
        for (const auto& p : points.known) add(p);
    for (const auto& p : points.fresh) add(p);
    return out;
}

void frmGenmitu_toTrv::Form_Load() {
    Move(3050, 1100, 3570, 3570);
    auto& g = site::gs();
    try {
        readLastNumber();
        // A registered adjustment has no result file any more.
        if (text::findFile(g.GenbaFolder, control::kAdjustedPointFile)) {
            const control::AdjustedPointHeader head = control::readAdjustedPointHeader(g.GenbaFolder);
            g.AreaNo = static_cast<int16_t>(head.zone());
            g.GradeCode = static_cast<int16_t>(head.gradeCode());
            known_ = head.knownCount();
            total_ = known_ + head.newCount();
        }
    } catch (const text::RuntimeError&) {
        total_ = 0;
    }
    // Catches a site without a result file (total_ is still 0), a read that failed (the handler
    // sets 0) and a header that counts no points.
    if (total_ < 1) {
        ui::MsgBox("* 登録する点がありません。\n\n* 計算結果のファイルがありません。\n\n\n[ 平均計算 ] からやり直してください。",
                   ui::Icon::Critical, ui::Buttons::OK, "エラー");
        unload();
        return;
    }
    Label1->setText(ui::qs("計 算 点 は " + std::to_string(total_) + " 点"));
    showKnownAndNew(known_, total_ - known_);
    showFilled();
    proposeStart();
    Check1->setChecked(true);
}

void frmGenmitu_toTrv::cmdOK_Click() {
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    const int64_t start = typedStart();
    // The range counts every calculated point, also the known ones left out.
    if (static_cast<int64_t>(total_) + start > g.Trvmax) {
        // The form stays open here, so the user can type another start number.
        refuseStartOutOfRange("");
        return;
    }
    try {
        // Thrown into the handler below, so a start below 1 shows its message and then closes the
        // form, and no file has been opened by then.
        if (start < 1) throw text::RuntimeError::of(site::BadRecordNumber);
        const control::AdjustedPoints points = control::readAdjustedPoints(g.GenbaFolder);
        const auto list = records(points, Check1->isChecked(), static_cast<int32_t>(start));
        if (list.empty()) {
            // Nothing left to register: the result stays for a registration with the known points.
            ui::MsgBox("* 登録する新点がありません。", ui::Icon::Information, ui::Buttons::OK, "座標ファイル");
            unload();
            return;
        }
        auto file = site::TrvFile::openCurrent();
        g.TrvLastNo = site::registerPoints(file, static_cast<int32_t>(start), list);
        file.flush();
        const int64_t last = start + static_cast<int64_t>(list.size()) - 1;
        reportWritten(last);
        // An error in any step above skips this removal, and the result stays for another attempt.
        text::removeFile(text::sitePath(g.GenbaFolder, control::kAdjustedPointFile));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    unload();
}

}  // namespace zv::control::forms
