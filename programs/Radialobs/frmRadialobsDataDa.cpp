#include "frmRadialobsDataDa.h"

#include "fieldbook/RadialobsData.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Fonts.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::radialobs {

frmRadialobsDataDa::frmRadialobsDataDa(std::function<void()> openEntry, QWidget* parent)
    : ui::Form(parent), openEntry_(std::move(openEntry))
{
    setObjectName("frmRadialobsDataDa");
    setCaption("放射観測点 データ作成");
    setFont(ui::japaneseFont(9));
    ui::makeLabel(this, "Label1", "既存のデータファイル", {240, 240, 1800, 255});
    txtFileName = ui::makeTextBox(this, "txtFileName", {2040, 180, 2400, 315}, fieldbook::kRadialobsDataFile);
    txtFileName->setEnabled(false);
    ui::makeLabel(this, "Label2", "が存在しています。", {4560, 240, 1500, 255});
    Frame1 = ui::makeFrame(this, "Frame1", "データの作成方法", {240, 720, 5655, 1335});
    Option1 = ui::makeOption(Frame1, "Option1", "新規作成", {240, 360, 1500, 255});
    ui::makeLabel(Frame1, "Label3", "既存のデータは書き換えられます。", {1920, 360, 3600, 255});
    Option2 = ui::makeOption(Frame1, "Option2", "追加作成", {240, 840, 1500, 255});
    ui::makeLabel(Frame1, "Label4", "既存のデータに追加されます。", {1920, 840, 3600, 255});
    cmdEnd = ui::makeButton(this, "cmdEnd", "キャンセル", {4440, 2160, 1455, 375});
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void frmRadialobsDataDa::Form_Load() { Move(6080, 1100, 6285, 3165); }

void frmRadialobsDataDa::Option1_Click()
{
    auto& g = site::gs();
    g.DataAppendFlag = 0;
    if (ui::MsgBox("今までの観測データが失われます。", ui::Icon::Exclamation, ui::Buttons::OKCancel,
                   "放射観測点 観測データ作成") != ui::Answer::OK) {
        unload();
        return;
    }
    try {
        if (auto f = text::findFile(g.GenbaFolder, fieldbook::kRadialobsDataFile))
            text::removeFile(*f);
    } catch (const text::RuntimeError&) {
    }
    // The dialog goes while the entry is open: the entry is opened from a copy.
    const auto open = openEntry_;
    unload();
    if (open)
        open();
}

void frmRadialobsDataDa::Option2_Click()
{
    auto& g = site::gs();
    g.DataAppendFlag = 1;
    try {
        // Rewritten whole so that it ends with a line break before anything is added; every
        // line checked as text first, so that a byte that is not CP932 is refused naming its
        // line instead of being written back as "?".
        if (auto f = text::findFile(g.GenbaFolder, fieldbook::kRadialobsDataFile))
            text::atomicWriteLines(*f, text::readTextLines(*f));
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        unload();
        return;
    }
    // The dialog goes while the entry is open: the entry is opened from a copy.
    const auto open = openEntry_;
    unload();
    if (open)
        open();
}

void frmRadialobsDataDa::cmdEnd_Click() { unload(); }

}  // namespace zv::radialobs
