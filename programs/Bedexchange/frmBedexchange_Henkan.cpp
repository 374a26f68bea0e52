/*
 * Lets the user convert a site's river data to the JACIC files or back, from one dialog whose
 * fields change with the chosen direction. Picking a direction resets the dialog and shows its own
 * controls; for the import, the two chosen files must also name the same first station before the
 * remaining boxes appear. cmdStart_Click then sends the run to exportRiverBed or importRiverBed,
 * which check the entries and do the conversion on a staged copy of the site. A completed run
 * enables the list button, which opens one of two small chooser windows. The dialog keeps track of
 * that chooser and closes it when it ends itself.
 */
#include "frmBedexchange_Henkan.h"

#include "corridor/ResultHeads.h"
#include "JacicToRiverBed.h"
#include "river/JacicFiles.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekkaFile.h"
#include "RiverBedToJacic.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/ViewerOpen.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/Twips.h"
#include "ui/WaitCursor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::bedexchange {

namespace {

constexpr const char* kWaterSystemPlaceholder = "水系";
constexpr const char* kSectionWork = "河川横断";

// Qt keeps the checked button of an exclusive group checked, so the exclusivity is lifted for the
// moment of unchecking. Without this the dialog could not return to having no direction chosen.
void uncheckOption(QRadioButton* o)
{
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
}

bool jacicSectionResultsExist()
{
    return text::findFile(site::gs().GenbaFolder, river::kSectionResultFile).has_value();
}

}  // namespace

frmBedexchangeKekka::frmBedexchangeKekka(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmBedexchangeKekka");
    setCaption("CSV計算書の表示");
    setFont(ui::designFont("ＭＳ ゴシック", 9));
    // The four buttons are stacked 400 twips apart from the top edge and together fill the 1600
    // twips of height that cmdList_Click gives this window.
    cmdJyudan基礎 = ui::makeButton(this, "cmdJyudan基礎", "JACIC縦断基礎ﾃﾞｰﾀ", {0, 0, 2655, 400});
    cmdJyudan左岸 = ui::makeButton(this, "cmdJyudan左岸", "JACIC縦断構造物左岸ﾃﾞｰﾀ", {0, 400, 2655, 400});
    cmdJyudan右岸 = ui::makeButton(this, "cmdJyudan右岸", "JACIC縦断構造物右岸ﾃﾞｰﾀ", {0, 800, 2655, 400});
    cmdJACIC_Oudan = ui::makeButton(this, "cmdJACIC_Oudan", "JACIC横断ﾃﾞｰﾀ", {0, 1200, 2655, 400});
    connect(cmdJyudan基礎, &QPushButton::clicked, this, [this] { open(river::jacic::kBaseFile); });
    connect(cmdJyudan左岸, &QPushButton::clicked, this, [this] { open(river::jacic::kLeftBankFile); });
    connect(cmdJyudan右岸, &QPushButton::clicked, this, [this] { open(river::jacic::kRightBankFile); });
    connect(cmdJACIC_Oudan, &QPushButton::clicked, this, [this] { open(river::jacic::kSectionFile); });
}

// The chooser serves one choice: it unloads as soon as the file has been handed to the viewer, and
// cmdList_Click makes a new one the next time.
void frmBedexchangeKekka::open(const char* file)
{
    site::bas_GenbaKanri::OpenInViewer(file);
    unload();
}

frmJACIC_toKKekka::frmJACIC_toKKekka(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmJACIC_toKKekka");
    setCaption("変換結果の表示");
    setFont(ui::designFont("ＭＳ ゴシック", 9));
    cmdJyudan = ui::makeButton(this, "cmdJyudan", "河川距離標データ", {0, 0, 2655, 400});
    cmdOudan = ui::makeButton(this, "cmdOudan", "横断結果ﾌｧｲﾙ", {0, 400, 2655, 400});
    connect(cmdJyudan, &QPushButton::clicked, this, [this] { open(river::kMarkerTableFile); });
    connect(cmdOudan, &QPushButton::clicked, this, [this] { open(river::kSectionResultFile); });
}

// Keeps the position and sets only the size; 810 twips hold the two buttons of 400 each.
void frmJACIC_toKKekka::Form_Load() { Move(Left(), Top(), 2655, 810); }

void frmJACIC_toKKekka::open(const char* file)
{
    site::bas_GenbaKanri::OpenInViewer(file);
    unload();
}

frmBedexchange_Henkan::frmBedexchange_Henkan(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmBedexchange_Henkan");
    setCaption("河床ﾃﾞｰﾀ ←→ JACIC_Format 変換");
    setFont(ui::designFont("ＭＳ ゴシック", 9));

    SSPanel2 = ui::makePanel(this, "SSPanel2", {120, 120, 5280, 660});
    Label5 = ui::makeLabel(SSPanel2, "Label5", "作業名 ：", {120, 180, 960, 270});
    txtSagyou = ui::makeMultiLineTextBox(SSPanel2, "txtSagyou", {1140, 90, 4020, 480});
    txtSagyou->setReadOnly(true);

    Frame1 = ui::makeFrame(this, "Frame1", "変換方法", {120, 900, 5280, 1020});
    Option1 = ui::makeOption(Frame1, "Option1", "河床ﾃﾞｰﾀ → JACIC_Format 変換", {240, 300, 4800, 270});
    Option2 = ui::makeOption(Frame1, "Option2", "河床ﾃﾞｰﾀ ← JACIC_Format 変換", {240, 630, 4800, 270});

    Frame2 = ui::makeFrame(this, "Frame2", "＊ 河川横断データをJACIC_Format に変換します。", {120, 2040, 5280, 3900});
    Frame3 = ui::makeFrame(Frame2, "Frame3", "", {120, 300, 5040, 2280});
    lblComent12 = ui::makeLabel(Frame3, "lblComent12", " 変換方法を選択してください。　　　　　　", {120, 960, 4800, 270});
    lblComent12->setAlignment(Qt::AlignCenter);
    // Row 1: the first file field; row 2: the second; then the names, the code and the
    // first marker's distance.
    lblComent1 = ui::makeLabel(Frame3, "lblComent1", "使用File名：", {120, 180, 1560, 270});
    txtFileMei1 = ui::makeTextBox(Frame3, "txtFileMei1", {1680, 150, 2040, 300});
    cmdSansyou1 = ui::makeButton(Frame3, "cmdSansyou1", "参照", {3780, 150, 600, 300});
    cmdHyouzi1 = ui::makeButton(Frame3, "cmdHyouzi1", "表示", {4380, 150, 600, 300});
    lblComent2 = ui::makeLabel(Frame3, "lblComent2", "使用File名：", {120, 540, 1560, 270});
    txtFileMei2 = ui::makeTextBox(Frame3, "txtFileMei2", {1680, 510, 2040, 300});
    cmdSansyou2 = ui::makeButton(Frame3, "cmdSansyou2", "参照", {3780, 510, 600, 300});
    cmdHyouzi2 = ui::makeButton(Frame3, "cmdHyouzi2", "表示", {4380, 510, 600, 300});
    lblComent7 = ui::makeLabel(Frame3, "lblComent7", "水系名：", {120, 900, 1560, 270});
    txtSuikeiMei = ui::makeTextBox(Frame3, "txtSuikeiMei", {1680, 870, 3300, 300}, kWaterSystemPlaceholder);
    lblComent3 = ui::makeLabel(Frame3, "lblComent3", "河川名：", {120, 1260, 1560, 270});
    txtKasenMei = ui::makeTextBox(Frame3, "txtKasenMei", {1680, 1230, 3300, 300});
    lblComent8 = ui::makeLabel(Frame3, "lblComent8", "河川番号：", {120, 1620, 1560, 270});
    txtKasenBangou = ui::makeTextBox(Frame3, "txtKasenBangou", {1680, 1590, 1800, 300});
    txtKasenBangou->setAlignment(Qt::AlignCenter);
    lblComent9 = ui::makeLabel(Frame3, "lblComent9", "(10桁数値)", {3540, 1620, 1380, 270});
    lblComent4 = ui::makeLabel(Frame3, "lblComent4", "距離標名「 1234567890 」の流心追加距離：", {120, 1920, 3480, 270});
    txtTD = ui::makeTextBox(Frame3, "txtTD", {3600, 1890, 1080, 300});
    txtTD->setAlignment(Qt::AlignCenter);
    lblTani = ui::makeLabel(Frame3, "lblTani", "m", {4740, 1920, 240, 270});

    lblComent5 = ui::makeLabel(Frame2, "lblComent5", "", {120, 2700, 5040, 270});
    lblComent6 = ui::makeLabel(Frame2, "lblComent6", "", {120, 2990, 5040, 270});
    lblComent10 = ui::makeLabel(Frame2, "lblComent10", "", {120, 3280, 5040, 270});
    lblComent11 = ui::makeLabel(Frame2, "lblComent11", "", {120, 3570, 5040, 270});

    cmdStart = ui::makeButton(this, "cmdStart", "変換開始", {120, 6060, 1680, 450});
    cmdList = ui::makeButton(this, "cmdList", "変換結果の表示", {1920, 6060, 1920, 450});
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {3960, 6060, 1440, 450});

    // The file boxes only show names.
    txtFileMei1->setEnabled(false);
    txtFileMei2->setEnabled(false);
    // The handlers hang on `clicked`, which Qt emits for a user's click and not for setChecked, so
    // the unchecking in Form_Load does not start them.
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(cmdSansyou1, &QPushButton::clicked, this, [this] { cmdSansyou1_Click(); });
    connect(cmdSansyou2, &QPushButton::clicked, this, [this] { cmdSansyou2_Click(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    connect(cmdHyouzi1, &QPushButton::clicked, this, [this] { cmdHyouzi1_Click(); });
    connect(cmdHyouzi2, &QPushButton::clicked, this, [this] { cmdHyouzi2_Click(); });
    connect(cmdList, &QPushButton::clicked, this, [this] { cmdList_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
    // The names go to the JACIC and river files (their own check refuses a comma or a
    // quote); the thalweg distance of the first marker is a plain number.
    ui::textEntry(txtSuikeiMei, "水系名");
    ui::textEntry(txtKasenMei, "河川名");
    ui::numberEntry(txtTD, "流心追加距離");
    // The river code is the JACIC files' key of ten digits: 変換開始 refuses a code that is
    // not (a letter, a comma, a sign, one digit too many) by its own message naming it.
    ui::freeEntry(txtKasenBangou);
    ui::enterMovesTo(txtSuikeiMei, txtKasenBangou);
    ui::enterMovesTo(txtKasenBangou, cmdStart);
    // In this direction the first-marker distance box is hidden: Enter in the river name
    // goes on to the river code instead.
    ui::enterMovesTo(txtKasenMei, [this]() -> QWidget* { return txtTD->isVisible() ? txtTD : txtKasenBangou; });
    ui::enterMovesTo(txtTD, cmdStart);
    ui::onGotFocus(txtKasenBangou, [this] { txtKasenBangou_GotFocus(); });
}

// The QPointer turns null by itself when the chooser has already been deleted after unloading, so
// nothing is deleted twice. A chooser that still exists has no other owner to rely on and goes
// with the dialog.
frmBedexchange_Henkan::~frmBedexchange_Henkan()
{
    if (kekka_)
        delete kekka_.data();
}

void frmBedexchange_Henkan::Form_Load()
{
    Move(3050, 1100, 5685, 7170);
    uncheckOption(Option1);
    uncheckOption(Option2);
    // Must come before the hint is shown below, because it hides every label, the hint included.
    ResetControls();
    txtSagyou->setPlainText(ui::qs(text::trimmed(site::gs().WorkName)));
    lblComent12->setVisible(true);
}

// The common starting point of both directions: each option handler calls this first and then
// shows only what it needs. The chosen paths and first stations are dropped as well, so files
// picked before a change of direction have to be picked again. The typed names, the river code and
// the distance are left as they are.
void frmBedexchange_Henkan::ResetControls()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             lblComent1, lblComent2, lblComent3, lblComent4, lblComent5, lblComent6, lblComent7, lblComent8,
             lblComent9, lblComent10, lblComent11, lblComent12, lblTani, txtFileMei1, txtFileMei2, txtSuikeiMei,
             txtKasenMei, txtKasenBangou, txtTD, cmdSansyou1, cmdHyouzi1, cmdSansyou2, cmdHyouzi2})
        w->setVisible(false);
    txtFileMei1->clear();
    txtFileMei2->clear();
    basePath_.clear();
    sectionPath_.clear();
    baseFirst_.clear();
    sectionFirst_.clear();
    // Results can be listed only after a run has completed in the direction now chosen.
    cmdList->setEnabled(false);
}

void frmBedexchange_Henkan::Option1_Click()
{
    ResetControls();
    // Sets the narrower captions again, as the other direction may have widened them.
    placeFileRows(1560);
    Frame2->setTitle(QStringLiteral("＊ 河床データをJACIC_Format に変換します。"));
    lblComent2->setText(QStringLiteral("横断結果ﾌｧｲﾙ："));
    txtFileMei2->setText(ui::qs(river::kSectionResultFile));
    for (QWidget* w : std::initializer_list<QWidget*>{lblComent2, txtFileMei2, cmdHyouzi2, lblComent3, lblComent7,
                                                      txtSuikeiMei, txtKasenMei, lblComent8, txtKasenBangou, lblComent9})
        w->setVisible(true);
    // Without section results there is nothing to convert: the fields stay visible but the names
    // are emptied, and the lines naming the output files are not shown. The direction remains
    // chosen, so exportRiverBed makes the same test again.
    if (!jacicSectionResultsExist()) {
        txtSuikeiMei->clear();
        txtKasenMei->clear();
        lblComent3->setText(QString());
        site::bas_K_ErrMsg::K_ErrMsg(kSectionWork);
        return;
    }
    std::string river;
    try {
        // A result file that holds no river name gives an empty box for the user to fill, while a
        // file that cannot be read ends the set-up here with its error.
        river = corridor::readRivsectionRiverName(site::gs().GenbaFolder).value_or("");
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    txtKasenMei->setText(ui::qs(river));
    lblComent5->setText(QStringLiteral("変換File名 ・河川縦断基礎データ：JACIC_Jyudan基礎.csv"));
    lblComent6->setText(QStringLiteral("・河川横断データ：JACIC_Oudan.csv"));
    lblComent10->setText(QStringLiteral("・縦断構造物左岸ﾃﾞｰﾀ：JACIC_Jyudan構造物左岸.csv"));
    lblComent11->setText(QStringLiteral("・縦断構造物右岸ﾃﾞｰﾀ：JACIC_Jyudan構造物右岸.csv"));
    for (QLabel* l : {lblComent5, lblComent6, lblComent10, lblComent11})
        l->setVisible(true);
    txtSuikeiMei->setFocus();
}

void frmBedexchange_Henkan::cmdStart_Click()
{
    // Runs before either direction reads a box, so the number and name rules attached in the
    // constructor have been applied by the time the values are used.
    if (!ui::entriesAccepted(this))
        return;
    if (!Option1->isChecked() && !Option2->isChecked()) {
        ui::MsgBox("変換方法を選択してください。", ui::Icon::Exclamation, ui::Buttons::OK, "JACIC_Format変換");
        return;
    }
    if (Option1->isChecked())
        exportRiverBed();
    else
        importRiverBed();
}

// The boxes begin where the captions end and always stop at 3720, just short of the browse buttons
// at 3780. A caption width of 1560 puts a box at 1680 with a width of 2040; a width of 1860 puts
// it at 1980 with 1740.
void frmBedexchange_Henkan::placeFileRows(int captionWidth)
{
    const int box = 120 + captionWidth;
    ui::placeTwips(lblComent1, {120, 180, captionWidth, 270});
    ui::placeTwips(txtFileMei1, {box, 150, 3720 - box, 300});
    ui::placeTwips(lblComent2, {120, 540, captionWidth, 270});
    ui::placeTwips(txtFileMei2, {box, 510, 3720 - box, 300});
}

// Shows only the two file rows and the output names. The view buttons appear once a file is
// chosen, and the river name and distance once cmdSansyou2_Click has accepted the pair.
void frmBedexchange_Henkan::Option2_Click()
{
    ResetControls();
    // The JACIC captions of the file rows are longer; the hint spans the row until the
    // distance box comes.
    placeFileRows(1860);
    ui::placeTwips(lblComent4, {120, 1920, 4860, 270});
    Frame2->setTitle(QStringLiteral("＊ JACIC_Formatを河床データ に変換します。"));
    lblComent1->setText(QStringLiteral("JACIC_縦断基礎ﾃﾞｰﾀ："));
    lblComent2->setText(QStringLiteral("JACIC_横断ﾃﾞｰﾀ："));
    lblComent4->setText(QStringLiteral("「参照」でファイル名を指定してください。"));
    lblComent5->setText(QStringLiteral("変換File名 ・河川距離標データ：K_KyorihyoData.dat"));
    lblComent6->setText(QStringLiteral("・河川横断結果ﾌｧｲﾙ：RivsectionKekka.sav"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblComent1, txtFileMei1, cmdSansyou1, lblComent2, txtFileMei2,
                                                      cmdSansyou2, lblComent4, lblComent5, lblComent6})
        w->setVisible(true);
    cmdStart->setFocus();
}

namespace {

// Starts in the site folder but accepts a file from any folder. The callers take an empty path as
// no choice made and leave the earlier choice standing.
std::string chooseJacicFile(const char* title)
{
    return ui::DialogService::instance().openFile(
        title, site::gs().GenbaFolder, {{"Text (*.csv)", "*.csv"}, {"全てのファイル (*.*)", "*.*"}});
}

// `word` completes the sentence of the message: cmdSansyou2_Click passes the word for files that
// do not fit together, importRiverBed the one for files that do not correspond.
void jacicMismatch(const char* word)
{
    ui::MsgBox(std::string("JACIC_縦・横断データが") + word + "していません。\n\n参照したファイルを確認してください。",
               ui::Icon::Critical, ui::Buttons::OK, "ファイルの確認");
}

}  // namespace

// Takes the base file, whose first station becomes the key that a cross-section file has to match.
// The path, the name and the view button are set before the file is read, so a file that fails to
// read can still be opened and looked at. The comparison is not made here, so importRiverBed
// repeats it for a base file chosen after the cross-section file.
void frmBedexchange_Henkan::cmdSansyou1_Click()
{
    const std::string path = chooseJacicFile("JACIC_縦断データ(.csv)ファイル名を指定してください。");
    if (path.empty())
        return;
    basePath_ = path;
    txtFileMei1->setText(ui::qs(std::filesystem::path(path).filename().string()));
    cmdHyouzi1->setVisible(true);
    try {
        const river::jacic::BaseFile base = river::jacic::readBaseFile(path);
        // A readable file without rows also leaves the key empty and therefore matches nothing.
        baseFirst_ = base.rows.empty() ? std::string() : base.rows.front().station;
        // Fills a box that may still be hidden; the name is there to be corrected once the pair is
        // accepted.
        txtKasenMei->setText(ui::qs(base.names.river));
    } catch (const text::RuntimeError& e) {
        // A base file that cannot be read names no first station, so no cross-section
        // file matches it until a readable one is chosen.
        baseFirst_.clear();
        site::bas_GenbaKanri::ShowError(e);
    }
}

// Expects the base file to have been chosen first: with no first station to compare, every
// cross-section file is reported as a mismatch. The refused file stays chosen and can be viewed,
// but the boxes for the name and the distance are not brought up.
void frmBedexchange_Henkan::cmdSansyou2_Click()
{
    const std::string path = chooseJacicFile("JACIC_横断データ(.csv)ファイル名を指定してください。");
    if (path.empty())
        return;
    sectionPath_ = path;
    txtFileMei2->setText(ui::qs(std::filesystem::path(path).filename().string()));
    cmdHyouzi2->setVisible(true);
    try {
        sectionFirst_ = river::jacic::firstItem(path);
    } catch (const text::RuntimeError& e) {
        sectionFirst_.clear();
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    // The test for empty is needed on its own, since two empty stations would otherwise count as
    // equal.
    if (baseFirst_.empty() || sectionFirst_ != baseFirst_) {
        jacicMismatch("整合");
        return;
    }
    // The label has spanned the whole row as a hint. At 3480 wide it ends at 3600, exactly where
    // the distance box starts.
    ui::placeTwips(lblComent4, {120, 1920, 3480, 270});
    lblComent4->setText(ui::qs("距離標名「 " + baseFirst_ + " 」の流心追加距離 ："));
    lblComent3->setText(QStringLiteral("河川名 :"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblComent3, txtKasenMei, lblComent4, txtTD, lblTani})
        w->setVisible(true);
    txtKasenMei->setFocus();
}

// Checks in the order in which the user fills the dialog and stops at the first gap: both files,
// their match, the river name, the distance. Only then is the user asked about overwriting, so
// nobody confirms a run that could not start.
void frmBedexchange_Henkan::importRiverBed()
{
    site::gs().AbortFlag = 0;
    auto refuse = [](const char* text, QWidget* focus) {
        ui::MsgBox(text, ui::Icon::Critical, ui::Buttons::OK, "データエラー");
        // A box still hidden (no cross-section file accepted yet) takes no focus.
        if (focus && focus->isVisible())
            focus->setFocus();
    };
    // The file box is set together with its path and is closed to typing, so an empty box means
    // that no file was chosen.
    if (text::trimmed(txtFileMei1->text().toStdString()).empty())
        return refuse("「参照」でJACIC_縦断ﾃﾞｰﾀﾌｧｲﾙ名：を指定してください。", nullptr);
    if (text::trimmed(txtFileMei2->text().toStdString()).empty())
        return refuse("「参照」でJACIC_横断ﾃﾞｰﾀﾌｧｲﾙ名：を指定してください。", nullptr);
    if (baseFirst_.empty() || baseFirst_ != sectionFirst_)
        return jacicMismatch("対応");
    JacicImport in;
    in.baseFile = basePath_;
    in.sectionFile = sectionPath_;
    in.river = text::trimmed(txtKasenMei->text().toStdString());
    if (in.river.empty())
        return refuse("河川名:を入力してください。", txtKasenMei);
    if (text::trimmed(txtTD->text().toStdString()).empty())
        return refuse("流心追加距離：を入力してください。", txtTD);
    in.firstDistance = text::Val(txtTD->text().toStdString());

    // Both river files are replaced together: ask before either goes.
    const std::string site = site::gs().GenbaFolder;
    // The marker table is looked for first, so when both files exist the question names only that
    // one, yet a Yes lets both be replaced.
    const char* existing = text::findFile(site, river::kMarkerTableFile)       ? "河川距離標データ（K_KyorihyoData.dat）"
                           : text::findFile(site, river::kSectionResultFile) ? "河川横断結果ファイル（RivsectionKekka.sav）"
                                                                               : nullptr;
    if (existing && ui::MsgBox(std::string("既存の") + existing + "が存在します。\n\n書き換えますか。", ui::Icon::Exclamation,
                               ui::Buttons::YesNo, "書き込みファイルの確認") != ui::Answer::Yes)
        return;

    // The river files, the station file built anew from them and its arranging run on a
    // copy of the site and reach it together, only when all went through: a stop in the
    // arranging, a damaged file or a full disk leaves every river file as it was.
    std::optional<ExportStop> stop;
    // Three outcomes are told apart below: `through` is true after a full run; `stop` holds a
    // message still to be shown; neither means that the run failed without a stop to report.
    bool through = false;
    {
        ui::WaitCursor wait;
        through = site::bas_GenbaKanri::RunOnStagedSite([&] {
            try {
                // The folder is read inside the staged run and not taken from `site` above, so the
                // conversion gets the folder that is current while the run lasts.
                stop = JacicToRiverBed(site::gs().GenbaFolder, in);
            } catch (const text::RuntimeError& e) {
                site::bas_GenbaKanri::ShowError(e);
                return false;
            }
            // A stop counts as a failure for the staged run, so a partly made result does not
            // reach the site.
            return !stop;
        });
    }
    // Shown after the inner block has ended, so the wait cursor is gone before the box waits for
    // an answer.
    if (stop)
        ui::MsgBox(stop->text, ui::Icon::Critical, ui::Buttons::OK, stop->title);
    if (!through) {
        site::gs().AbortFlag = 0;
        return;
    }
    cmdList->setEnabled(true);
    ui::MsgBox("**  作成 終了  **", ui::Icon::Information, ui::Buttons::OK, kImportTitle);
    site::gs().AbortFlag = 0;
}

// Collects and checks the three names, then runs the conversion the same way as importRiverBed.
// Every refusal comes before the staged run.
void frmBedexchange_Henkan::exportRiverBed()
{
    site::gs().AbortFlag = 0;
    river::jacic::RiverNames names;
    names.code = txtKasenBangou->text().toStdString();
    names.waterSystem = txtSuikeiMei->text().toStdString();
    // A box still holding the constructor's placeholder counts as not filled in, and the export
    // goes on with an empty water-system name.
    if (names.waterSystem == kWaterSystemPlaceholder)
        names.waterSystem.clear();
    names.river = txtKasenMei->text().toStdString();
    // Each name is one item of the JACIC files: a comma or a double quote would split or
    // swallow the items that follow.
    for (const std::string* text : {&names.code, &names.waterSystem, &names.river}) {
        if (!river::jacic::isPlainItem(*text)) {
            ui::MsgBox("河川番号・水系名・河川名に 「,」 「\"」 は使えません。", ui::Icon::Critical, ui::Buttons::OK,
                       "JACIC_Format変換");
            return;
        }
    }
    // The river code is the JACIC files' key to the river: ten digits, as its label says.
    // Full-width digits are taken as their ASCII ones; anything else is refused, as an
    // empty code is, before a file is touched.
    {
        std::string code;
        // Each character gives exactly one in `code`, so the length test below still counts what
        // was typed. A full-width 3 is U+FF13, and 0xFF13 - 0xFF10 = 3 gives '3'. Any other
        // character beyond ASCII becomes '?', which the digit test then refuses.
        for (const QChar c : txtKasenBangou->text().trimmed())
            code += c >= QChar(0xFF10) && c <= QChar(0xFF19) ? static_cast<char>('0' + (c.unicode() - 0xFF10))
                    : c.unicode() < 0x80                     ? static_cast<char>(c.unicode())
                                                             : '?';
        const bool digits = code.size() == 10 && code.find_first_not_of("0123456789") == std::string::npos;
        if (!digits) {
            ui::MsgBox("河川番号：は 10 桁の数値で入力してください。", ui::Icon::Critical, ui::Buttons::OK,
                       "JACIC_Format変換");
            if (txtKasenBangou->isVisible())
                txtKasenBangou->setFocus();
            return;
        }
        // Replaces the text as typed, so the files get the trimmed ASCII form that was checked.
        names.code = code;
    }
    // Asked again because choosing the direction does not require the file, and it may have gone
    // since.
    if (!jacicSectionResultsExist()) {
        site::bas_K_ErrMsg::K_ErrMsg(kSectionWork);
        return;
    }
    // The JACIC files, the mean beds stored into the station records and their arranging
    // run on a copy of the site and reach it together, only when all went through: a stop
    // in the arranging, a damaged file or a full disk leaves every file as it was.
    std::optional<ExportStop> stop;
    bool through = false;
    {
        ui::WaitCursor wait;
        through = site::bas_GenbaKanri::RunOnStagedSite([&] {
            try {
                // As in the import, the folder is looked up during the run. The result is empty on
                // success and otherwise carries the title and text of the message to show.
                stop = RiverBedToJacic(site::gs().GenbaFolder, names);
            } catch (const text::RuntimeError& e) {
                site::bas_GenbaKanri::ShowError(e);
                return false;
            }
            return !stop;
        });
    }
    if (stop)
        ui::MsgBox(stop->text, ui::Icon::Critical, ui::Buttons::OK, stop->title);
    if (!through) {
        // A fault keeps the flag its box raised; a stop lowers it, as the stop's box says all.
        if (stop)
            site::gs().AbortFlag = 0;
        return;
    }
    cmdList->setEnabled(true);
    ui::MsgBox("**  作成 終了  **", ui::Icon::Information, ui::Buttons::OK, "河床データ → JACIC_Format変換");
    site::gs().AbortFlag = 0;
}

// A chosen file may lie outside the site, so it is opened by its full path, while the site's own
// result file is opened by its name.
void frmBedexchange_Henkan::cmdHyouzi1_Click()
{
    if (Option1->isChecked())
        site::bas_GenbaKanri::OpenInViewer(river::kSectionResultFile);
    else if (!basePath_.empty())
        site::OpenPathInViewer(basePath_);
}

void frmBedexchange_Henkan::cmdHyouzi2_Click()
{
    if (Option1->isChecked())
        site::bas_GenbaKanri::OpenInViewer(river::kSectionResultFile);
    else if (!sectionPath_.empty())
        site::OpenPathInViewer(sectionPath_);
}

// Runs each time the box receives the focus. When both names match, surrounding spaces aside, the
// fixed code replaces whatever the box held; with other names the box is left alone.
void frmBedexchange_Henkan::txtKasenBangou_GotFocus()
{
    if (text::trimmed(txtKasenMei->text().toStdString()) == "天竜川" &&
        text::trimmed(txtSuikeiMei->text().toStdString()) == "天竜川水系")
        txtKasenBangou->setText(QStringLiteral("8505050001"));
}

ui::Form* frmBedexchange_Henkan::resultChooser() const
{
    // An unloaded chooser is only waiting to be deleted.
    return kekka_ && kekka_->isLoaded() ? kekka_.data() : nullptr;
}

void frmBedexchange_Henkan::cmdList_Click()
{
    if (!Option1->isChecked() && !Option2->isChecked())
        return;
    ui::Form* chooser = resultChooser();
    // The chooser may still be open from a run in the other direction. It lists the wrong files
    // then, so it is unloaded and one of the right class takes its place; a chooser of the right
    // class is used again.
    const bool wrongKind = chooser && (Option1->isChecked() ? !qobject_cast<frmBedexchangeKekka*>(chooser)
                                                            : !qobject_cast<frmJACIC_toKKekka*>(chooser));
    if (wrongKind) {
        chooser->unload();
        chooser = nullptr;
    }
    if (!chooser) {
        if (Option1->isChecked())
            chooser = new frmBedexchangeKekka();
        else
            chooser = new frmJACIC_toKKekka();
        // The chooser deletes itself after unloading, which is why it is held through a QPointer
        // and looked up through resultChooser.
        chooser->setDeleteOnUnload(true);
        kekka_ = chooser;
    }
    if (showChild) {
        showChild(chooser);
        // The chooser has no border: its buttons are all it shows.
        if (QMdiSubWindow* sub = chooser->subWindow()) {
            // Changing the window flags hides a Qt widget, so the subwindow has to be shown once
            // more.
            sub->setWindowFlags(Qt::FramelessWindowHint);
            sub->show();
        }
    } else {
        chooser->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        chooser->showModeless();
    }
    // Placed after showing, in both ways of opening. The dialog is 7170 twips high, so an offset
    // of 8180 leaves 1010 below its edge. The heights fit four buttons or two.
    chooser->Move(Left() + 2050, Top() + 8180, 2655, Option1->isChecked() ? 1600 : 810);
}

void frmBedexchange_Henkan::cmdEnd_Click()
{
    // The chooser is closed first, since it is a window of its own and would not go with the
    // dialog's unloading.
    if (ui::Form* chooser = resultChooser())
        chooser->unload();
    unload();
}

}  // namespace zv::bedexchange
