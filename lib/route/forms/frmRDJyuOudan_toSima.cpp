/*
 * Converts the longitudinal and cross-section results of the site into a SIMA file, or a SIMA file
 * into those results. Choosing a direction asks at once for the file, choosing a range stores 1, 2
 * or 3 in ConversionRange, and cmdHenkan_Click hands path, range and site folder to the route
 * conversion functions. A finished conversion enables cmdKekka, which starts the viewer on the
 * exported file or, after an import, opens the companion window. A cancelled file dialog unchecks
 * its direction, so the conversion cannot start without a path.
 */
#include "route/forms/frmRDJyuOudan_toSima.h"

#include "corridor/bas_RD_RosenMei.h"
#include "route/RouteSimaConversion.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/sub_FileTyusyutu.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"
#include "ui/Launcher.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::route::forms {

namespace {

constexpr const char* kCaption = "縦・横断データ ←→ SIMAデータ 変換";
constexpr const char* kExportTitle = "縦・横断データ → SIMAデータ 変換";
constexpr const char* kImportTitle = "SIMAデータ → 縦・横断データ 変換";
const std::vector<ui::FileFilter> kSimaFilter = {{"Text (*.sim)", "*.sim"}, {"全てのファイル (*.*)", "*.*"}};

// Qt does not let a checked button of an exclusive group be unchecked by setChecked(false). The
// exclusive mode is therefore switched off for the moment and put back, so that the group works
// normally at the next click.
void clearOption(QRadioButton* o)
{
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
}

// Shows the box and nothing more: the caller has to return by itself to stop the conversion.
void stopBox(const std::string& what)
{
    ui::MsgBox("変換する「" + what + "」がありません。\n\n変換を中止します。", ui::Icon::Critical, ui::Buttons::OK,
               "エラー");
}

}  // namespace

// The two buttons fill the window exactly: 400 + 395 twips give the height of 795 that
// cmdKekka_Click sets, with the same width of 1785. A change of one size needs the other.
frmRDJyuOudan_toSimaKekka::frmRDJyuOudan_toSimaKekka(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmRDJyuOudan_toSimaKekka");
    setFont(ui::designFont("ＭＳ ゴシック", 9));
    cmdJyudan = ui::makeButton(this, "cmdJyudan", "縦断結果ファイル", {0, 0, 1785, 400});
    cmdOudan = ui::makeButton(this, "cmdOudan", "横断結果ファイル", {0, 400, 1785, 395});
    connect(cmdJyudan, &QPushButton::clicked, this, [this] { cmdJyudan_Click(); });
    connect(cmdOudan, &QPushButton::clicked, this, [this] { cmdOudan_Click(); });
    setCaption("CSV計算書の表示");
}

void frmRDJyuOudan_toSimaKekka::cmdJyudan_Click()
{
    // The owner marks this window for deletion on unload, so the lines after unload() should use
    // no member of it; the viewer call needs just a constant file name.
    unload();
    site::bas_GenbaKanri::OpenInViewer("RoadprofileKekka.sav");
}

void frmRDJyuOudan_toSimaKekka::cmdOudan_Click()
{
    unload();
    site::bas_GenbaKanri::OpenInViewer("RoadsectionKekka.sav");
}

// Builds and connects the controls; texts, enabled states and the position come in Form_Load, for
// which the left edge is kept in left_.
frmRDJyuOudan_toSima::frmRDJyuOudan_toSima(QWidget* parent, int left) : ui::Form(parent), left_(left)
{
    setObjectName("frmRDJyuOudan_toSima");
    setFont(ui::designFont("ＭＳ ゴシック", 9));
    Label2 = ui::makeLabel(this, "Label2", "作業名 ：", {120, 180, 1000, 255});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1140, 120, 2800, 330});
    lblRosenMei = ui::makeLabel(this, "lblRosenMei", "路線名 ：", {120, 600, 1000, 255});
    txtRosenMei = ui::makeTextBox(this, "txtRosenMei", {1140, 540, 2800, 330});
    auto* frame1 = ui::makeFrame(this, "Frame1", "変換方法", {120, 1000, 3820, 1575});
    Option1 = ui::makeOption(frame1, "Option1", "縦・横断データ → SIMAデータ", {240, 300, 3400, 255});
    Option2 = ui::makeOption(frame1, "Option2", "SIMAデータ → 縦・横断データ", {240, 620, 3400, 255});
    lblFileMei = ui::makeLabel(frame1, "lblFileMei", "変換ﾌｧｲﾙ名 ：", {240, 1000, 3400, 255});
    txtFileMei = ui::makeTextBox(frame1, "txtFileMei", {240, 1240, 3400, 300});
    auto* frame2 = ui::makeFrame(this, "Frame2", "変換の範囲", {120, 2700, 3820, 1215});
    Option3 = ui::makeOption(frame2, "Option3", "縦断データのみ変換", {240, 300, 3400, 255});
    Option4 = ui::makeOption(frame2, "Option4", "横断データのみ変換", {240, 580, 3400, 255});
    Option5 = ui::makeOption(frame2, "Option5", "両方変換", {240, 860, 3400, 255});
    cmdHenkan = ui::makeButton(this, "cmdHenkan", "変換開始", {120, 4050, 1860, 420});
    cmdKekka = ui::makeButton(this, "cmdKekka", "変換結果の表示", {2080, 4050, 1860, 420});
    cmdCAN = ui::makeButton(this, "cmdCAN", "終了", {2080, 4560, 1860, 420});

    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(Option3, &QRadioButton::clicked, this, [this] { Option3_Click(); });
    connect(Option4, &QRadioButton::clicked, this, [this] { Option4_Click(); });
    connect(Option5, &QRadioButton::clicked, this, [this] { Option5_Click(); });
    connect(cmdHenkan, &QPushButton::clicked, this, [this] { cmdHenkan_Click(); });
    connect(cmdKekka, &QPushButton::clicked, this, [this] { cmdKekka_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
}

// The companion is created without a parent, so Qt does not delete it with this window. If it went
// earlier, its destroyed signal has set kekka_ to null and the delete does nothing.
frmRDJyuOudan_toSima::~frmRDJyuOudan_toSima() { delete kekka_; }

void frmRDJyuOudan_toSima::Form_Load()
{
    Move(left_, 1100, 4180, 5620);
    setCaption(kCaption);
    txtSagyou->setText(ui::qs(text::trimmed(site::gs().WorkName)));
    for (auto* o : {Option1, Option2, Option3, Option4, Option5})
        clearOption(o);
    // 0 means that no range is chosen yet. It agrees with the three cleared range buttons, and
    // cmdHenkan_Click refuses to run until one of them is checked.
    ConversionRange = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{lblRosenMei, txtRosenMei, lblFileMei, txtFileMei})
        w->hide();
    cmdKekka->setEnabled(false);
    txtSagyou->setEnabled(false);
    txtFileMei->setEnabled(false);
}

// Only the file name taken out of the path is shown; the conversion keeps using the whole path in
// TargetPath or SourcePath.
void frmRDJyuOudan_toSima::showFileName(const char* label, const std::string& path)
{
    std::string name;
    site::sub_FileTyusyutu::FileTyusyutu(path, name);
    lblFileMei->setText(label);
    txtFileMei->setText(ui::qs(name));
    lblFileMei->show();
    txtFileMei->show();
}

void frmRDJyuOudan_toSima::Option1_Click()
{
    txtRosenMei->setText(ui::qs(text::trimmed(corridor::bas_RD_RosenMei::ReadProfileRouteName(1))));
    lblRosenMei->show();
    txtRosenMei->show();
    txtRosenMei->setEnabled(false);
    lblFileMei->hide();
    txtFileMei->hide();
    // The old path and the result button are dropped before the dialog opens, so a result shown
    // later belongs to the file chosen now and not to an earlier export.
    TargetPath.clear();
    cmdKekka->setEnabled(false);
    const char* text = "SIMAデータの書き込み場所とファイル名を指定してください。";
    ui::MsgBox(text, ui::Icon::Exclamation, ui::Buttons::OK, kExportTitle);
    TargetPath = ui::DialogService::instance().saveFile(kExportTitle, site::gs().GenbaFolder, kSimaFilter, this);
    if (TargetPath.empty())
        clearOption(Option1);
    showFileName("書き込み File名 ：", TargetPath);
}

void frmRDJyuOudan_toSima::Option2_Click()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblRosenMei, txtRosenMei, lblFileMei, txtFileMei})
        w->hide();
    SourcePath.clear();
    cmdKekka->setEnabled(false);
    ui::MsgBox("SIMAデータのファイル名を指定してください。", ui::Icon::Exclamation, ui::Buttons::OK, kImportTitle);
    SourcePath = ui::DialogService::instance().openFile(kImportTitle, site::gs().GenbaFolder, kSimaFilter, this);
    // An empty path means that the dialog was cancelled. With the option unchecked again,
    // cmdHenkan_Click stops at its first question and never reaches the import with an empty
    // SourcePath.
    if (SourcePath.empty())
        clearOption(Option2);
    showFileName("読み込み File名 ：", SourcePath);
}

// Checks direction, then range, then runs the chosen conversion. The finish message and the result
// button are reached by success alone: missing data, a refused overwrite and a RuntimeError each
// return before them.
void frmRDJyuOudan_toSima::cmdHenkan_Click()
{
    if (!Option1->isChecked() && !Option2->isChecked()) {
        ui::MsgBox("変換方法を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, "エラー");
        return;
    }
    if (!Option3->isChecked() && !Option4->isChecked() && !Option5->isChecked()) {
        ui::MsgBox("変換の範囲を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, "エラー");
        return;
    }
    try {
        if (Option1->isChecked()) {
            const auto plan = route::planRouteSimaExport(site::gs().GenbaFolder, ConversionRange);
            // The plan compares the chosen range with the result files of the site. The three
            // stopping cases return before exportRouteSima runs and leave ConversionRange as the
            // user set it.
            switch (plan.missing) {
            case route::RouteSimaMissing::Both: stopBox("縦・横断データ"); return;
            case route::RouteSimaMissing::Profile: stopBox("縦断データ"); return;
            case route::RouteSimaMissing::Sections: stopBox("横断データ"); return;
            case route::RouteSimaMissing::None: break;
            }
            // "Both" with one file missing stays narrowed until a range is chosen again.
            ConversionRange = plan.range;
            route::exportRouteSima(site::gs().GenbaFolder, TargetPath, site::gs().WorkName, ConversionRange);
        } else if (!importSima()) {
            return;
        }
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    ui::MsgBox("**  変換 終了  **", ui::Icon::Information, ui::Buttons::OK, kCaption);
    cmdKekka->setEnabled(true);
}

bool frmRDJyuOudan_toSima::importSima()
{
    // The question comes only when results are already there. Any answer but OK returns false,
    // which makes cmdHenkan_Click leave quietly without the finish message.
    if (route::routeResultsExist(site::gs().GenbaFolder) &&
        ui::MsgBox("既存の 「 縦・横断結果ファイル 」 が書き換えられます。\n\nよろしいですか ？", ui::Icon::Question,
                   ui::Buttons::OKCancel, kImportTitle) != ui::Answer::OK)
        return false;
    route::importRouteSima(site::gs().GenbaFolder, SourcePath, ConversionRange);
    return true;
}

void frmRDJyuOudan_toSima::cmdKekka_Click()
{
    if (Option1->isChecked()) {
        const auto& viewer = site::gs().ViewerPath;
        if (text::trimmed(viewer).empty()) {
            site::bas_GenbaKanri::ShowViewerMissing();
            return;
        }
        try {
            ui::startProgram(viewer, {TargetPath});
        } catch (const text::RuntimeError& e) {
            site::bas_GenbaKanri::ShowError(e);
        }
        return;
    }
    if (!kekka_) {
        kekka_ = new frmRDJyuOudan_toSimaKekka();
        // Resets the pointer when the companion is deleted on closing, so the next click makes a
        // new window instead of using a dead one.
        connect(kekka_, &QObject::destroyed, this, [this] { kekka_ = nullptr; });
        kekka_->setDeleteOnUnload(true);
    }
    if (showChild)
        showChild(kekka_);
    else
        kekka_->showModeless();
    // The window is 5620 twips high, so the companion stands directly under its lower edge: with
    // left 2000 and top 1100 it goes to 3400, 6720.
    kekka_->Move(Left() + 1400, Top() + 5620, 1785, 795);
}

void frmRDJyuOudan_toSima::cmdCAN_Click()
{
    if (kekka_)
        kekka_->unload();
    unload();
}

}  // namespace zv::route::forms
