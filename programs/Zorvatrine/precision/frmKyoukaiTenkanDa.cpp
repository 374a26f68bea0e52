/*
 * Lets the user restart or extend a data file that already exists, then hands over to the entry
 * window through the showEntry callback. Loading fixes the survey kind, and both option handlers
 * look up the file name from it. Each option sets DataAppendFlag before showEntry runs. The window
 * then unloads, whether or not the entry window was opened.
 */
#include "frmKyoukaiTenkanDa.h"

#include "geodesy/TenkanDataFile.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "TenkanKinds.h"
#include "text/Files.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zv::zorvatrine::precision {

namespace {
namespace zs = zv::site;
}

frmKyoukaiTenkanDa::frmKyoukaiTenkanDa(QWidget* parent) : zv::ui::Form(parent)
{
    setObjectName("frmKyoukaiTenkanDa");
    setCaption("境界点間データ作成");
    Label1 = zv::ui::makeLabel(this, "Label1", "既存のデータファイル", {240, 120, 2400, 255});
    Text1 = zv::ui::makeTextBox(this, "Text1", {240, 420, 5655, 315});
    Text1->setReadOnly(true);
    Text1->setAlignment(Qt::AlignCenter);
    Label2 = zv::ui::makeLabel(this, "Label2", "が存在しています。", {3900, 810, 2000, 255});
    Frame1 = zv::ui::makeFrame(this, "Frame1", "データの作成方法", {240, 1140, 4215, 1215});
    Option1 = zv::ui::makeOption(Frame1, "Option1", "新規作成", {240, 300, 1215, 315});
    Label3 = zv::ui::makeLabel(Frame1, "Label3", "既存のデータは書き換えられます。", {1380, 330, 2760, 255});
    Option2 = zv::ui::makeOption(Frame1, "Option2", "追加作成", {240, 780, 1215, 315});
    Label4 = zv::ui::makeLabel(Frame1, "Label4", "既存のデータに追加されます。", {1380, 810, 2760, 255});
    cmdEND = zv::ui::makeButton(this, "cmdEND", "キャンセル", {4560, 1800, 1335, 495});
    connect(Option1, &QRadioButton::clicked, this, [this] { Option1_Click(); });
    connect(Option2, &QRadioButton::clicked, this, [this] { Option2_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
}

// The kind is copied once, so a later change of TenkanKind cannot make this open window act on
// another kind's file. An unknown kind keeps the constructor's caption and leaves the file name
// empty.
void frmKyoukaiTenkanDa::Form_Load()
{
    Move(3050, 1100, 6285, 3165);
    kind_ = zs::gs().TenkanKind;
    if (const TenkanKindInfo* info = tenkanKind(kind_)) {
        setCaption(info->choiceCaption);
        Text1->setText(zv::ui::qs(info->dataFile));
    }
}

void frmKyoukaiTenkanDa::Option1_Click()
{
    const TenkanKindInfo* info = tenkanKind(kind_);
    if (!info)
        return;
    zs::gs().DataAppendFlag = 0;
    bool show = true;
    // If the file is no longer there, nothing can be lost: the question is skipped and the entry
    // window opens at once.
    if (const auto found = zv::text::findFile(zs::gs().GenbaFolder, info->dataFile)) {
        if (zv::ui::MsgBox("今までの点間データが失われます。", zv::ui::Icon::Exclamation, zv::ui::Buttons::OKCancel,
                           info->caption) == zv::ui::Answer::OK) {
            try {
                zv::text::removeFile(*found);
            } catch (const zv::text::RuntimeError& e) {
                // The entry window would add to the old data: say so instead.
                zs::bas_GenbaKanri::ShowError(e);
                zs::gs().AbortFlag = 0;
                show = false;
            }
        } else {
            show = false;
        }
    }
    // showEntry is tested because calling an empty std::function throws.
    if (show && showEntry)
        showEntry();
    unload();
}

// This only ever lowers DataAppendFlag, so the caller must have set it to 1 beforehand. A result
// of 0 from CutAtEndRow means no routes are left to append to, and the entry then starts as for a
// new file. An unknown kind returns false without touching the flag.
bool frmKyoukaiTenkanDa::PrepareAppend()
{
    const TenkanKindInfo* info = tenkanKind(kind_);
    if (!info)
        return false;
    try {
        if (zv::geodesy::tenkan_data::CutAtEndRow(zs::siteFolder() / info->dataFile) == 0)
            zs::gs().DataAppendFlag = 0;
        return true;
    } catch (const zv::text::RuntimeError& e) {
        zs::bas_GenbaKanri::ShowError(e);
        return false;
    }
}

void frmKyoukaiTenkanDa::Option2_Click()
{
    // Must come before PrepareAppend: set afterwards, it would overwrite the 0 that marks a file
    // without routes.
    zs::gs().DataAppendFlag = 1;
    if (PrepareAppend() && showEntry)
        showEntry();
    unload();
}

void frmKyoukaiTenkanDa::cmdEND_Click() { unload(); }

}  // namespace zv::zorvatrine::precision
