/*
 * Writes computed points from a result file of the site into the point file, under consecutive
 * numbers from a start number. Loading checks that the result file exists and counts its lines to
 * propose and test a range; confirming reads the points again, turns them into records and
 * registers them. The result file is deleted last, after the point file is flushed, so an error
 * raised before that leaves the results in place. The mode picks the result file, the texts and
 * the width of the names.
 */
#include "fieldbook/forms/frmRadialobs_toTrv.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace zv::fieldbook::forms {

std::vector<site::TrvRecord> registrationRecords(const std::vector<fieldbook::RadialPoint>& points, int toTrvMode,
                                                 int32_t first, int32_t capacity)
{
    std::vector<site::TrvRecord> records;
    const int width = toTrvMode == 2 ? 15 : 10;
    // The sum is made in 64 bits so that it cannot overflow near the top of the range. With first
    // 98 and capacity 100 the last usable number is 99, so three points give two records, 98 and
    // 99. The bound also keeps the narrowing cast below within range.
    for (size_t n = 0; n < points.size() && first + static_cast<int64_t>(n) <= capacity - 1; ++n) {
        const auto& p = points[n];
        site::TrvRecord r;
        r.No = first + static_cast<int32_t>(n);
        r.Name = text::fun_Str_Format::Str_Format(p.name, width, 0);
        r.X = p.X;
        r.Y = p.Y;
        // Compared with a small tolerance, because a decimal value such as this has no exact
        // binary form.
        const bool noHeight = std::abs(p.H - fieldbook::kRadialobsNoHeight) < 0.000001;
        r.H = noHeight ? 0 : p.H;
        r.Code = noHeight ? 10 : 17;
        records.push_back(r);
    }
    return records;
}

frmRadialobs_toTrv::frmRadialobs_toTrv(int toTrvMode, QWidget* parent)
    : site::forms::RegistrationWindow("frmRadialobs_toTrv", parent), mode_(toTrvMode)
{
    setFont(ui::designFont("ＭＳ ゴシック", 9));
    makeCountLabels(this, {240, 180, 3000, 255}, {240, 540, 3000, 255});
    makeStartRow({.in = this, .label = {240, 1020, 660, 255}, .box = {960, 960, 960, 315}, .after = {2040, 1020, 1200, 255}});
    makeButtons({480, 1560, 1095, 435}, {1920, 1560, 1095, 435});
}

std::string frmRadialobs_toTrv::sourceFile() const
{
    // Any mode other than 2 is treated as the radial results.
    return mode_ == 2 ? fieldbook::kSimxformResultFile : fieldbook::kRadialobsResultFile;
}

void frmRadialobs_toTrv::Form_Load()
{
    Move(3050, 1100, 3675, 2820);
    setCaption(mode_ == 2 ? "ヘルマート変換 座標ファイル登録" : "放射観測点 座標ファイル登録");
    auto& g = site::gs();
    const auto source = text::findFile(g.GenbaFolder, sourceFile());
    if (!source) {
        ui::MsgBox(std::string("登録する点がありません。\n\n計算結果のファイルがありません。\n\n\n") +
                       (mode_ == 2 ? "[ ヘルマート座標変換 ] からやり直してください。"
                                   : "[ 放射観測点の計算 ] からやり直してください。"),
                   ui::Icon::Critical, ui::Buttons::OK, "エラー");
        unload();
        return;
    }
    try {
        readLastNumber();
        // Each line of the result file counts as one point. The number is kept for cmdOK_Click,
        // which uses it to test whether the points fit from the chosen start.
        lines_ = static_cast<int>(text::readLines(*source).size());
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        unload();
        return;
    }
    Label1->setText(ui::qs("計 算 点 は " + std::to_string(lines_) + " 点"));
    showFilled();
    proposeStart();
}

void frmRadialobs_toTrv::cmdOK_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    auto& g = site::gs();
    // Held in 64 bits, so a large entry is compared before it is narrowed; the casts below are
    // reached only with a value from 1 to Trvmax - 1.
    const int64_t a = typedStart();
    if (a > g.Trvmax - 1) {
        refuseStartBeyondFile();
        return;
    }
    try {
        auto file = site::TrvFile::openCurrent();
        // If the user declines, the window stays open for another start number and nothing has
        // been written.
        if (!fitOrAccepted(a, lines_, ""))
            return;
        // A start below 1 is refused here, before any record is written.
        if (a < 1)
            throw text::RuntimeError::of(site::BadRecordNumber);
        const auto source = text::sitePath(g.GenbaFolder, sourceFile());
        const auto records = registrationRecords(fieldbook::readPointRecords(source), mode_, static_cast<int32_t>(a), g.Trvmax);
        g.TrvLastNo = site::registerPoints(file, static_cast<int32_t>(a), records);
        file.flush();
        // back() may not be called on an empty vector, so without records the last number of the
        // point file is reported instead.
        reportWritten(records.empty() ? g.TrvLastNo : records.back().No);
        text::removeFile(source);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    // Reached after success and after a reported error alike; the early returns above leave the
    // window open instead.
    unload();
}

}  // namespace zv::fieldbook::forms
