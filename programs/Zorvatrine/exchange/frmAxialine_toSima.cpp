/*
 * Converts the site's computed centreline into an alignment SIMA file through a small form.
 * Choosing Option1 asks for the destination, keeps it in TargetPath and fills in the route name;
 * cmdHenkan_Click then checks that state again, gathers the lines and writes them, and
 * cmdKekka_Click hands the written file to the configured viewer. TargetPath ties the steps
 * together: the start button is first enabled when a path is chosen, and the result button only
 * once a write has succeeded. Option2 just shows a message and leaves TargetPath as it was.
 */
#include "frmAxialine_toSima.h"

#include "corridor/bas_RD_RosenMei.h"
#include "route/AlignmentSima.h"
#include "route/AxialineResults.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_FileTyusyutu.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Launcher.h"
#include "ui/WaitCursor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::zorvatrine::exchange {

namespace zu = zv::ui;
namespace zs = zv::site;

namespace {
constexpr const char* kTitle = "中心線線形データ → SIMAデータ 変換";
const std::vector<zu::FileFilter> kSimaFilter = {{"Text (*.sim)", "*.sim"}, {"全てのファイル (*.*)", "*.*"}};

// Unticks a radio button so that none in its group is chosen. Qt ignores setChecked(false) on the
// ticked button of an exclusive group, so exclusivity is lifted for the call and restored
// afterwards; without the restore, both options could be on at once.
void clearOption(QRadioButton* o)
{
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
}
}  // namespace

frmAxialine_toSima::frmAxialine_toSima(QWidget* parent) : zu::Form(parent)
{
    setObjectName("frmAxialine_toSima");
    setFont(zu::designFont("ＭＳ ゴシック", 9));
    zu::makeLabel(this, "Label2", "作業名 ：", {120, 165, 900, 255});
    txtSagyou = zu::makeTextBox(this, "txtSagyou", {1020, 105, 2880, 300});
    auto* method = zu::makeFrame(this, "Frame1", "変換方法", {120, 540, 3780, 900});
    Option1 = zu::makeOption(method, "Option1", "中心線データ → 線形SIMAデータ", {180, 270, 3480, 255});
    Option2 = zu::makeOption(method, "Option2", "線形SIMAデータ → 中心線データ", {180, 570, 3480, 255});
    fileFrame = zu::makeFrame(this, "Frame2", "", {120, 1500, 3780, 900});
    lblFileMei = zu::makeLabel(fileFrame, "lblFileMei", "変換ﾌｧｲﾙ名 ：", {120, 180, 1500, 255});
    txtFileMei = zu::makeTextBox(fileFrame, "txtFileMei", {1620, 150, 2040, 300});
    lblRosenMei = zu::makeLabel(fileFrame, "lblRosenMei", "路線名 ：", {120, 540, 1500, 255});
    txtRosenMei = zu::makeTextBox(fileFrame, "txtRosenMei", {1620, 510, 2040, 300});
    // The name is an item of the SIMA file's comma-separated route line, unquoted.
    zu::textEntry(txtRosenMei, "路線名", {.refuseComma = true});
    cmdHenkan = zu::makeButton(this, "cmdHenkan", "変換開始", {120, 2520, 3780, 375});
    cmdKekka = zu::makeButton(this, "cmdKekka", "変換結果の表示", {120, 2960, 3780, 375});
    cmdCAN = zu::makeButton(this, "cmdCAN", "終了", {120, 3400, 3780, 375});
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(cmdHenkan, &QPushButton::clicked, this, [this] { cmdHenkan_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
    setCaption("中心線データ ←→ 線形SIMAデータ 変換");
}

void frmAxialine_toSima::Form_Load()
{
    Move(2000, 1100, 4180, 4780);
    txtSagyou->setText(zu::qs(zv::text::trimmed(zs::gs().WorkName)));
    clearOption(Option1);
    clearOption(Option2);
    fileFrame->setVisible(false);
    // txtSagyou and txtFileMei are for display and stay disabled; the two buttons are enabled
    // later by Option1_Click and cmdHenkan_Click. cmdCAN is left out so that the window can be
    // closed before a choice is made.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdHenkan, cmdKekka, txtSagyou, txtFileMei})
        w->setEnabled(false);
}

void frmAxialine_toSima::Option1_Click()
{
    // Dropping the old path first means a cancelled dialog leaves no target behind, and disabling
    // cmdKekka keeps it from opening a file that no longer matches the choice. The clicked signal
    // also fires on an option already ticked, so the user can click Option1 again to pick another
    // file.
    TargetPath.clear();
    cmdKekka->setEnabled(false);
    const char* prompt = "SIMAデータの書き込み場所とファイル名を指定してください。";
    zu::MsgBox(prompt, zu::Icon::Exclamation, zu::Buttons::OK, kTitle);
    const std::string path = zu::DialogService::instance().saveFile(prompt, zs::gs().GenbaFolder, kSimaFilter, this);
    if (path.empty()) {
        clearOption(Option1);
        return;
    }
    TargetPath = path;
    lblFileMei->setText(zu::qs("書き込み File名 ："));
    std::string name;
    zs::sub_FileTyusyutu::FileTyusyutu(TargetPath, name);
    txtFileMei->setText(zu::qs(name));
    std::string route;
    try {
        route = zv::corridor::bas_RD_RosenMei::ReadRouteName(1);
    } catch (const zv::text::RuntimeError&) {
        route.clear();   // the user types the name
    }
    txtRosenMei->setText(zu::qs(zv::text::trimmed(route)));
    fileFrame->setVisible(true);
    cmdHenkan->setEnabled(true);
    txtRosenMei->setFocus();
}

void frmAxialine_toSima::Option2_Click()
{
    zu::MsgBox("     ***　未完成　***", zu::Icon::Exclamation, zu::Buttons::OK, "線形SIMAデータ → 中心線データ 変換");
}

// Runs the export in the order entry check, state check, source check, write. Once enabled,
// cmdHenkan stays so after a cancelled dialog or a click on Option2, so being clickable proves
// neither that Option1 is ticked nor that TargetPath is set.
void frmAxialine_toSima::cmdHenkan_Click()
{
    if (!zu::entriesAccepted(this))
        return;
    auto& g = zs::gs();
    g.AbortFlag = 0;
    // Only the export is available: any other state says what to choose instead of
    // reporting a conversion that never ran.
    if (!Option1->isChecked() || TargetPath.empty()) {
        zu::MsgBox("「中心線データ → 線形SIMAデータ」を選択して、書き込み File を指定してください。", zu::Icon::Exclamation,
                   zu::Buttons::OK, kTitle);
        return;
    }
    if (!zv::text::findFile(g.GenbaFolder, zv::route::kAxialineResultFile)) {
        zu::MsgBox("変換する「中心線結果ファイル」がありません。\n\n「中心線座標計算」からやり直してください。", zu::Icon::Critical,
                   zu::Buttons::OK, "エラー");
        return;
    }
    {
        // The inner block ends the wait cursor's life before the completion message appears.
        zu::WaitCursor busy;
        try {
            // Every point is collected before the user's file is touched.
            const auto lines = zv::route::makeAlignmentSima(g.GenbaFolder, txtRosenMei->text().toStdString(), g.AreaNo);
            zv::route::writeAlignmentSima(TargetPath, lines);
        } catch (const zv::text::RuntimeError& e) {
            zs::bas_GenbaKanri::ShowError(e);
            return;
        }
    }
    zu::MsgBox("**  変換 終了  **", zu::Icon::Information, zu::Buttons::OK, kTitle);
    cmdKekka->setEnabled(true);
}

void frmAxialine_toSima::cmdKekka_Click()
{
    const auto& viewer = zs::gs().ViewerPath;
    // A path of blanks counts as no viewer, and is reported before a program start is tried.
    if (zv::text::trimmed(viewer).empty()) {
        zs::bas_GenbaKanri::ShowViewerMissing();
        return;
    }
    try {
        zu::startProgram(viewer, {TargetPath});
    } catch (const zv::text::RuntimeError& e) {
        zs::bas_GenbaKanri::ShowError(e);
    }
}

void frmAxialine_toSima::cmdCAN_Click() { unload(); }

}  // namespace zv::zorvatrine::exchange
