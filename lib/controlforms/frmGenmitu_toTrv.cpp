#include "controlforms/frmGenmitu_toTrv.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "calc/fun_Str_Format.h"
#include "calc/sub_Marume.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "site/bas_GenbaKanri.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/sub_TextSentaku.h"

namespace zv::controlforms {

frmGenmitu_toTrv::frmGenmitu_toTrv(QWidget* parent) : ui::Form(parent) {
    setObjectName("frmGenmitu_toTrv");
    setCaption(Title);
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Frame1 = ui::makeFrame(this, "Frame1", "", {120, 60, 3210, 2160});
    Label1 = ui::makeLabel(Frame1, "Label1", "", {180, 180, 2880, 255});
    Label3 = ui::makeLabel(Frame1, "Label3", "", {420, 480, 2400, 255});
    Label4 = ui::makeLabel(Frame1, "Label4", "", {420, 780, 2400, 255});
    Label2 = ui::makeLabel(Frame1, "Label2", "", {180, 1110, 2880, 255});
    ui::makeLabel(Frame1, "Label5", "登録は", {180, 1530, 660, 255});
    Text1 = ui::makeTextBox(Frame1, "Text1", {900, 1470, 900, 315});
    Text1->setAlignment(Qt::AlignCenter);
    ui::makeLabel(Frame1, "Label6", "番から行う", {1920, 1530, 1200, 255});
    Check1 = ui::makeCheck(Frame1, "Check1", "既知点も登録する。", {180, 1830, 2880, 255});
    cmdOK = ui::makeButton(this, "cmdOK", "ＯＫ", {240, 2400, 1320, 435});
    cmdCAN = ui::makeButton(this, "cmdCAN", "ＣＡＮ", {1890, 2400, 1320, 435});
    ui::onGotFocus(Text1, [this] { ui::sub_TextSentaku::TextSentaku(Text1); });
    ui::onKeyPress(Text1, [this](int& key) {
        if (key == 13) {
            key = 0;
            cmdOK->setFocus();
        }
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

std::vector<site::TrvRecord> frmGenmitu_toTrv::records(const control::AdjustedPoints& points, bool includeKnown, int32_t first) {
    std::vector<site::TrvRecord> out;
    int32_t no = first;
    auto add = [&](const control::AdjustedPointRecord& p) {
        site::TrvRecord r;
        r.No = no++;
        r.Name = calc::fun_Str_Format::Str_Format(p.SecondName, 15, 0);
        r.X = calc::sub_Marume::Marume(p.X, 3);
        r.Y = calc::sub_Marume::Marume(p.Y, 3);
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
        g.TrvLastNo = site::TrvFile::openCurrent(false).lastNo();
        // A registered adjustment has no result file any more.
        if (text::findFile(g.GenbaFolder, control::kAdjustedPointFile)) {
            const control::AdjustedPointHeader head = control::readAdjustedPointHeader(g.GenbaFolder);
            g.AreaNo = static_cast<int16_t>(head.zone());
            g.GradeCode = static_cast<int16_t>(head.gradeCode());
            known_ = head.knownCount();
            total_ = known_ + head.newCount();
        }
    } catch (const RuntimeError&) {
        total_ = 0;
    }
    if (total_ < 1) {
        ui::MsgBox("* 登録する点がありません。\n\n* 計算結果のファイルがありません。\n\n\n[ 平均計算 ] からやり直してください。",
                   ui::Icon::Critical, ui::Buttons::OK, "エラー");
        unload();
        return;
    }
    Label1->setText(ui::qs("計 算 点 は " + std::to_string(total_) + " 点"));
    Label3->setText(ui::qs("既知点：" + text::padLeft(std::to_string(known_), 3) + "点"));
    Label4->setText(ui::qs("新  点：" + text::padLeft(std::to_string(total_ - known_), 3) + "点"));
    Label2->setText(ui::qs("座標ファイルは " + std::to_string(g.TrvLastNo) + " 番まで登録済み"));
    Text1->setText(QString::number(g.TrvLastNo + 1));
    Check1->setChecked(true);
}

void frmGenmitu_toTrv::cmdOK_Click() {
    auto& g = site::gs();
    const double typed = text::Val(Text1->text().toStdString());
    const int64_t start = static_cast<int64_t>(std::nearbyint(std::clamp(typed, -1e12, 1e12)));
    // The range counts every calculated point, also the known ones left out.
    if (static_cast<int64_t>(total_) + start > g.Trvmax) {
        ui::MsgBox("登録範囲を超えています。 Max = " + std::to_string(g.Trvmax - 1) + "番まで\n\n登録開始番号を変えてください。",
                   ui::Icon::Critical, ui::Buttons::OK, "エラー");
        Text1->setText(QString::number(g.TrvLastNo + 1));
        Text1->setFocus();
        return;
    }
    try {
        if (start < 1) throw RuntimeError::of(site::BadRecordNumber);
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
        ui::MsgBox(std::to_string(last) + " 番まで書き込まれました。", ui::Icon::Information, ui::Buttons::OK, "座標ファイル");
        text::removeFile(text::sitePath(g.GenbaFolder, control::kAdjustedPointFile));
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
    unload();
}

void frmGenmitu_toTrv::cmdCAN_Click() { unload(); }

}  // namespace zv::controlforms
