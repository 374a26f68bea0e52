#include "frmK_JyudanData.h"

#include "river/bas_K_JyudanData.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"
#include "ui/WaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace zv::rivsection {

namespace {

// The decimals a box asks for: its text read as a whole number and held to the
// choices 0 to 3; a box whose text asked for more or less (or was no number) then
// shows the held choice, so the box reads what was used.
int heldDecimals(QComboBox* box)
{
    int n = 0;
    try {
        const double typed = text::Val(box->currentText().toStdString());
        n = typed <= 0 ? 0 : typed >= 3 ? 3 : text::CInt(typed);
    } catch (const text::RuntimeError&) {
        n = 3;   // a number past the double range
    }
    if (box->currentText() != box->itemText(n)) {
        box->setCurrentIndex(n);
        box->setEditText(box->itemText(n));
    }
    return n;
}

}  // namespace

frmK_JyudanData::frmK_JyudanData(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmK_JyudanData");
    setCaption(Caption);
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Frame1 = ui::makeFrame(this, "Frame1", "計算桁指定 小数点以下", {120, 60, 3300, 1620});
    struct Row {
        QComboBox** box;
        const char* name;
        const char* label;
    };
    const Row rows[] = {{&ComboA, "ComboA", "断面積 ："}, {&ComboB, "ComboB", "水面幅 ："}, {&ComboK, "ComboK", "平均河床高 ："}};
    int top = 330;
    int i = 1;
    for (const Row& r : rows) {
        QLabel* label = ui::makeLabel(Frame1, "Label" + std::to_string(i), r.label, {180, top + 45, 1380, 255});
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *r.box = ui::makeCombo(Frame1, r.name, {1620, top, 900, 330}, false);
        for (const char* item : {" 0", " 1", " 2", " 3"})
            (*r.box)->addItem(ui::qs(item));
        // A typed count is held to 0 .. 3 as the calculation starts; what is no whole
        // number is refused naming the box.
        if (QLineEdit* typed = (*r.box)->lineEdit()) {
            ui::NumberKind count;
            count.decimals = 0;
            std::string field = r.label;
            field = field.substr(0, field.find(" ："));
            ui::numberEntry(typed, field, count);
        }
        ui::makeLabel(Frame1, "Label" + std::to_string(i + 3), "位", {2640, top + 45, 360, 255});
        top += 420;
        ++i;
    }
    QLabel* note = ui::makeLabel(this, "Label7", "＊ 河床年報、堆砂量計算成果表等      に合わせてください。",
                                 {300, 1770, 2850, 510});
    note->setWordWrap(true);
    ui::setForeColor(note, ui::vbBlue);
    cmdKeisan = ui::makeButton(this, "cmdKeisan", "作成開始", {240, 2400, 1440, 390});
    cmdEND = ui::makeButton(this, "cmdEND", "終了", {1920, 2400, 1440, 390});

    connect(cmdKeisan, &QPushButton::clicked, this, [this] { cmdKeisan_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

void frmK_JyudanData::Form_Load()
{
    Move(6070, 1100, 3660, 3345);
    for (QComboBox* box : {ComboA, ComboB, ComboK})
        box->setCurrentIndex(2);
}

void frmK_JyudanData::cmdKeisan_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    river::bas_K_JyudanData::Decimals d;
    d.area = heldDecimals(ComboA);
    d.width = heldDecimals(ComboB);
    d.bed = heldDecimals(ComboK);
    // The longitudinal data and the mean bed heights of the station records are written
    // station by station: the run goes on a copy of the site, which reaches the site only
    // when every station went through. A stop, a damaged input or a full disk leaves both
    // files as the run before left them, and is told in one box.
    std::optional<river::bas_K_JyudanData::Message> stop;
    bool through = false;
    {
        ui::WaitCursor wait;
        through = site::bas_GenbaKanri::RunOnStagedSite([&] {
            stop = river::bas_K_JyudanData::K_JyudanData(site::gs().GenbaFolder, d);
            return !stop;
        });
    }
    if (!through && !stop)
        return;   // the copy or the replacement failed: its common error box said so
    if (stop) {
        ui::MsgBox(stop->text, ui::Icon::Critical, ui::Buttons::OK, stop->title);
        return;
    }
    ui::MsgBox("**  作成 終了  **", ui::Icon::Information, ui::Buttons::OK, Caption);
    unload();
}

void frmK_JyudanData::cmdEND_Click() { unload(); }

}  // namespace zv::rivsection
