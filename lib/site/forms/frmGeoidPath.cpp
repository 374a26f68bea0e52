/*
 * Keeps three model paths and a version name in step between the window, the shared state behind
 * gs() and the settings file. Loading runs from the file through gs() to the controls; a file
 * choice runs the other way at once, for one path. The version name waits longer: it leaves its
 * text box when 了解 is accepted, and until then a write carries the name still held in gs().
 * Form_Load has to run before the buttons are used, since the constructor leaves the path labels
 * empty.
 */
#include "site/forms/frmGeoidPath.h"

#include "site/bas_GenbaKanri.h"
#include "site/forms/PathWindow.h"
#include "site/Globals.h"
#include "site/InstallationSettings.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zv::site::forms {

namespace {

// Indexed by model - 1, so the order must match modelPath: entry 0 belongs to model 1, the geoid
// height.
const char* const DialogTitles[3] = {
    "ジオイド・モデル（ジオイド高）のファイル名を指定してください。",
    "ジオイド・モデル（基準面補正量）のファイル名を指定してください。",
    "ジオイド・モデル（ジオイド高＋基準面補正量）のファイル名を指定してください。",
};

constexpr const char* kNotSet = "ジオイド・モデルが設定されていません。";

// Gives a reference into gs(), so assigning through it changes the shared state at once. A number
// other than 1 or 2 falls to the third path; keeping to 1..3 is up to the caller.
std::string& modelPath(int model)
{
    auto& s = gs();
    return model == 1 ? s.GeoidFile1 : model == 2 ? s.GeoidFile2 : s.GeoidFile3;
}

QLabel* pathLabel(QWidget* parent, const char* name, const ui::Twips& at)
{
    QLabel* label = ui::makeLabel(parent, name, "", at);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

}  // namespace

frmGeoidPath::frmGeoidPath(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmGeoidPath");
    setCaption("ジオイド・モデルの設定");
    ui::makeLabel(this, "Label1", "ジオイド・モデルを設定します。", {240, 120, 5280, 255});
    ui::makeLabel(this, "Label2", "ジオイド・モデル ファイルは、国土地理院HPより入手できます。", {240, 420, 5280, 255});
    auto* current = ui::makeFrame(this, "Frame1", "現在設定中のジオイド・モデル", {120, 780, 5520, 4560});

    auto* f1 = ui::makeFrame(current, "Frame2", "ジオイド・モデル （ジオイド高）ファイル名", {120, 300, 5280, 960});
    lblGeoid_1 = pathLabel(f1, "lblGeoid_1", {120, 360, 4080, 330});
    cmdGeoid_1 = ui::makeButton(f1, "cmdGeoid_1", "参照", {4320, 330, 840, 375});
    auto* f2 = ui::makeFrame(current, "Frame3", "ジオイド・モデル （基準面補正量）ファイル名", {120, 1380, 5280, 960});
    lblGeoid_2 = pathLabel(f2, "lblGeoid_2", {120, 360, 4080, 330});
    cmdGeoid_2 = ui::makeButton(f2, "cmdGeoid_2", "参照", {4320, 330, 840, 375});
    auto* f3 = ui::makeFrame(current, "Frame4", "ジオイド・モデル （ジオイド高＋基準面補正量）ファイル名",
                             {120, 2460, 5280, 960});
    lblGeoid_3 = pathLabel(f3, "lblGeoid_3", {120, 360, 4080, 330});
    cmdGeoid_3 = ui::makeButton(f3, "cmdGeoid_3", "参照", {4320, 330, 840, 375});
    auto* f4 = ui::makeFrame(current, "Frame5", "ジオイド・モデル バージョン名", {120, 3540, 5280, 900});
    txtGeoidVersion = ui::makeTextBox(f4, "txtGeoidVersion", {120, 360, 4080, 330});
    // The name is kept in the CP932 settings file, quoted where it holds a comma.
    ui::textEntry(txtGeoidVersion, "ジオイド・モデルのバージョン名", {.refuseQuote = true});
    cmdHyouzyun = ui::makeButton(f4, "cmdHyouzyun", "標準名", {4320, 330, 840, 375});

    lblKekka = ui::makeLabel(this, "lblKekka", "が設定されています。", {240, 5520, 3600, 255});
    cmdEnd = ui::makeButton(this, "cmdEnd", "了解", {4185, 5460, 1335, 375});

    // The number bound here selects the dialog title, the label and the stored path alike, so
    // button, label and number must stay matched.
    connect(cmdGeoid_1, &QPushButton::clicked, this, [this] { cmdGeoid_Click(1); });
    connect(cmdGeoid_2, &QPushButton::clicked, this, [this] { cmdGeoid_Click(2); });
    connect(cmdGeoid_3, &QPushButton::clicked, this, [this] { cmdGeoid_Click(3); });
    connect(cmdHyouzyun, &QPushButton::clicked, this, [this] { cmdHyouzyun_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmGeoidPath::Form_Load()
{
    Move(9880, 0, 5865, 6705);
    auto& s = gs();
    // A damaged file does not keep the window from opening, and the lines read before
    // the damage are kept: a choice made here rewrites the whole file from them.
    GeoidSetting geoid{s.GeoidFile1, s.GeoidFile2, s.GeoidFile3, s.GeoidVersion};
    // geoid starts from the values in gs(), so a field that the reading does not reach before it
    // fails keeps its earlier value.
    try {
        // A false result leads to a file written from a default-made setting. If that write fails,
        // the error is swallowed like one of the reading, and the window still opens.
        if (!readGeoidPathFileInto(geoid))
            writeGeoidPathFile({});
    } catch (...) {
    }
    // Reached after a failure too, so gs() and the controls below show the same values whatever
    // became of the file.
    s.GeoidFile1 = geoid.GeoidFile1;
    s.GeoidFile2 = geoid.GeoidFile2;
    s.GeoidFile3 = geoid.GeoidFile3;
    s.GeoidVersion = geoid.GeoidVersion;
    lblGeoid_1->setText(ui::qs(s.GeoidFile1));
    lblGeoid_2->setText(ui::qs(s.GeoidFile2));
    lblGeoid_3->setText(ui::qs(s.GeoidFile3));
    txtGeoidVersion->setText(ui::qs(s.GeoidVersion));
    // The design's "が設定されています。" reads on from the paths above; with the two
    // models the programs need not both set, the window says so instead.
    lblKekka->setText(ui::qs(s.GeoidFile1.empty() || s.GeoidFile2.empty() ? kNotSet : "が設定されています。"));
}

// Writes all four values from gs(), not from the controls, so a caller must bring gs() up to date
// first. A failure leaves as an exception, which both callers catch and show.
void frmGeoidPath::writeSettings()
{
    const auto& s = gs();
    writeGeoidPathFile({s.GeoidFile1, s.GeoidFile2, s.GeoidFile3, s.GeoidVersion});
}

// Model 2, for example, uses DialogTitles[1], lblGeoid_2 and GeoidFile2. The title is looked up
// without a range check, so the number must be 1, 2 or 3.
void frmGeoidPath::cmdGeoid_Click(int model)
{
    QLabel* label = model == 1 ? lblGeoid_1 : model == 2 ? lblGeoid_2 : lblGeoid_3;
    try {
        const std::string path =
            ui::DialogService::instance().openFile(DialogTitles[model - 1], gs().ProgramFolder,
                                                  {{"(*.isg)", "*.isg"}, {"全てのファイル (*.*)", "*"}}, this);
        // A cancelled dialog chose nothing: the model set before stays, in the window and
        // in the file, and nothing is reported as set.
        if (path.empty() || refuseUnstorablePath(path, "ジオイド・モデルの設定"))
            return;
        // The path goes into gs() before the write because writeSettings takes it from there.
        modelPath(model) = path;
        label->setText(ui::qs(path));
        lblKekka->setText(ui::qs("が設定されました。"));
        writeSettings();
        cmdEnd->setFocus();
    } catch (...) {
        bas_GenbaKanri::ShowError();
    }
}

// Fills the box without touching gs() or the file; the name is kept when 了解 is pressed.
void frmGeoidPath::cmdHyouzyun_Click() { txtGeoidVersion->setText(ui::qs("ジオイド2024 日本とその周辺")); }

void frmGeoidPath::cmdEnd_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    struct Check {
        bool missing;
        const char* text;
    };
    // The order of the table is the order of the messages. With the second model and the version
    // name both missing, the user is told of the model, and of the name at the next press. The
    // combined model has no entry, so it may stay empty.
    const Check checks[] = {
        {lblGeoid_1->text().isEmpty(),
         "ジオイド・モデル（ジオイド高）が設定されていません。\n\n"
         "「参照」でジオイド・モデル（ジオイド高）のファイル名を指定してください。"},
        {lblGeoid_2->text().isEmpty(),
         "ジオイド・モデル（基準面補正量）が設定されていません。\n\n"
         "「参照」でジオイド・モデル（基準面補正量）のファイル名を指定してください。"},
        {txtGeoidVersion->text().isEmpty(),
         "ジオイド・モデルのバージョン名が入力されていません。\n\n"
         "ジオイド・モデルのバージョン名を入力してください。"},
    };
    for (const auto& check : checks) {
        if (check.missing) {
            ui::MsgBox(check.text, ui::Icon::Exclamation, ui::Buttons::OK, "ジオイド・モデルの設定");
            // The line that reports the models as set would contradict the message just shown.
            lblKekka->clear();
            return;
        }
    }
    // The version name enters gs() here. GeoidFile3 is not copied from its label and is written as
    // gs() holds it.
    auto& s = gs();
    s.GeoidFile1 = lblGeoid_1->text().toStdString();
    s.GeoidFile2 = lblGeoid_2->text().toStdString();
    s.GeoidVersion = txtGeoidVersion->text().toStdString();
    try {
        writeSettings();
    } catch (...) {
        bas_GenbaKanri::ShowError();
        // The window stays open with its entries, so 了解 can be pressed again after a failed write.
        return;
    }
    unload();
}

}  // namespace zv::site::forms
