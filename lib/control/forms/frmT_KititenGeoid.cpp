#include "control/forms/frmT_KititenGeoid.h"

#include "control/adjust/bas_Geoid_Keisan.h"
#include "control/adjust/sub_Geoid.h"
#include "control/files/KnownPointFiles.h"
#include "control/forms/bas_T_KititenKeisan.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Twips.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>

namespace zv::control::forms {

namespace K = bas_T_KititenKeisan;
namespace G = control::bas_Geoid_Keisan;

namespace {

constexpr const char* kGeoidTitle = "平均ジオイド高の計算";

void exclamation(const char* text) { ui::MsgBox(text, ui::Icon::Exclamation, ui::Buttons::OK, kGeoidTitle); }

}  // namespace

frmT_KititenGeoid::frmT_KititenGeoid(QWidget* parent)
    : KnownPointPickWindow("frmT_KititenGeoid", "既知点 平均ジオイド高の計算", "＊ 作業地域全体の形を把握して選択してください。",
                           "cmdST_Keisan", G::kMeanReportFile, parent),
      cmdST_Keisan(start_) {
    Frame1 = ui::makeFrame(this, "Frame1", "平均ジオイド高の求め方", {120, 3960, 4035, 1080});
    Option1 = ui::makeOption(Frame1, "Option1", "入力した既知点データの中から平均する。", {120, 300, 3795, 300});
    Option2 = ui::makeOption(Frame1, "Option2", "新規にジオイド高の計算をして求める。", {120, 660, 3795, 300});
    // The choice sits between the lists and the hint, so the hint and the buttons move down.
    if (auto* hint = findChild<QLabel*>("Label5")) ui::placeTwips(hint, {120, 5100, 4035, 420});
    int left = 120;
    for (QPushButton* b : {cmdAllClear, start_, cmdKekka, cmdEnd}) {
        const ui::Twips at = ui::twipsOf(b);
        ui::placeTwips(b, {left, 5580, at.width, at.height});
        left += 1020;
    }
}

void frmT_KititenGeoid::Form_Load() {
    KnownPointPickWindow::Form_Load();
    Move(9100, 1100, 4425, 6600);
    // Neither way is chosen when the window opens.
    Option1->setAutoExclusive(false);
    Option1->setChecked(false);
    Option2->setChecked(false);
    Option1->setAutoExclusive(true);
}

void frmT_KititenGeoid::List2_Click() { storePick(13); }

void frmT_KititenGeoid::cmdST_Keisan_Click() {
    auto& g = site::gs();
    // The choices are checked before anything is deleted, so that a refused press
    // changes nothing.
    if (!Option1->isChecked() && !Option2->isChecked()) {
        exclamation("「平均ジオイド高の求め方」を選択してください。");
        return;
    }
    if (g.InputRow == 1) {
        exclamation("「既知点名」を選択してください。");
        return;
    }
    const int areaNo = static_cast<int>(text::CInt(text::Val(txtArea->text().toStdString())));
    if (Option2->isChecked() && areaNo == 0) {
        exclamation("座標系 0 では、ジオイド・モデルによる計算はできません。\n\n"
                    "「入力した既知点データの中から平均する。」を選択してください。");
        return;
    }
    g.AbortFlag = 0;
    g.CoordDecimals = 3;
    // The reports and the mean geoid height of the run before are replaced, or removed
    // where this way of calculating makes none, only by a calculation that went through.
    const bool done = site::bas_GenbaKanri::RunOnStagedSite([&] {
        K::removeReportQuietly(G::kReportFile);
        K::removeReportQuietly(report_);
        if (Option1->isChecked()) {
            try {
                G::MeanOfTypedGeoidHeights(g.GenbaFolder, table_, K::picks());
            } catch (const text::RuntimeError& e) {
                site::bas_GenbaKanri::ShowError(e);
                return false;
            }
        } else if (!CalculateFromModel()) {
            return false;
        }
        return g.AbortFlag == 0;
    });
    if (done) showFinished();
}

bool frmT_KititenGeoid::CalculateFromModel() {
    auto& g = site::gs();
    g.WorkName = txtSagyou->text().toStdString();
    g.AreaNo = static_cast<int16_t>(text::CInt(text::Val(txtArea->text().toStdString())));
    const std::filesystem::path folder(g.GenbaFolder);
    try {
        std::vector<control::KnownPointRow> points;
        for (const auto& pick : K::picks()) {
            const control::KnownPointRow* p = control::findKnownPoint(table_, pick);
            if (!p) throw text::RuntimeError::of(text::err::Subscript);
            points.push_back(*p);
        }
        // The calculation reads this file: a failed write must not let an older one be used.
        text::atomicWriteLines(folder / G::kKnownPointGeoidDataFile,
                               G::knownPointGeoidDataLines(g.WorkName, g.AreaNo, points));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }

    ui::WaitCursor wait;
    site::GeoidSetting setting;
    try {
        site::readGeoidPathFileInto(setting);
    } catch (const text::RuntimeError&) {
        // What could be read is kept; a model left unnamed fails to load below.
    }
    control::geoid::GeoidGrid geoid(ModelRows, ModelColumns);
    control::geoid::GeoidGrid correction(ModelRows, ModelColumns);
    // Both models are loaded before a file is written, so a missing one changes nothing.
    if (!control::sub_Geoid::LoadModel(setting.GeoidFile1, geoid)) return false;
    if (!control::sub_Geoid::LoadModel(setting.GeoidFile2, correction)) return false;

    std::vector<std::string> list;
    G::Result result;
    try {
        result = G::GeoidCalculation(folder / G::kKnownPointGeoidDataFile,
                                     {folder / G::kReportFile, folder / control::kPointGeoidFile, folder / G::kMeanReportFile,
                                      folder / control::kMeanGeoidFile},
                                     {&geoid, &correction, setting.GeoidVersion}, g.CoordDecimals, list);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
    if (!result.outside.empty()) {
        std::string names;
        for (const auto& n : result.outside) names += "  " + n + "\n";
        const std::string tail = result.meanWritten
                                     ? "これらの点は平均ジオイド高から除きました。"
                                     : "平均ジオイド高を求めることができませんでした。";
        ui::MsgBox("ジオイド・モデルの範囲外の既知点があります。\n\n" + names + "\n" + tail, ui::Icon::Exclamation,
                   ui::Buttons::OK, kGeoidTitle);
        if (!result.meanWritten) return false;
    }
    return true;
}

}  // namespace zv::control::forms
