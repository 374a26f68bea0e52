#include "control/forms/frmT_SeikaComment.h"

#include "control/files/bas_T_SeikaComment.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <string>

namespace zv::control::forms {

namespace {
namespace comment = control::bas_T_SeikaComment;

std::string withoutPadding(std::string text)
{
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}
}

frmT_SeikaComment::frmT_SeikaComment(QWidget* parent) : ui::Form(parent)
{
    setObjectName("frmT_SeikaComment");
    setCaption("成果表　コメント文の作成");
    setFont(ui::japaneseFont(9));
    ui::makeLabel(this, "Label1", "作業名", {240, 150, 900, 255});
    txtSagyou = ui::makeTextBox(this, "txtSagyou", {1140, 90, 5400, 315});
    auto* frame = ui::makeFrame(this, "Frame1", "成果表 コメント文", {120, 540, 8340, 2940});
    Check1 = ui::makeCheck(frame, "Check1", "", {90, 330, 315, 255});
    Text1 = ui::makeTextBox(frame, "Text1", {420, 300, 7800, 315});
    Check2 = ui::makeCheck(frame, "Check2", "", {90, 810, 315, 255});
    Text2 = ui::makeTextBox(frame, "Text2", {420, 780, 7800, 315});
    Check3 = ui::makeCheck(frame, "Check3", "", {90, 1290, 315, 255});
    Text3[0] = ui::makeTextBox(frame, ui::arrayName("Text3", 0), {420, 1260, 7800, 315});
    Text3[1] = ui::makeTextBox(frame, ui::arrayName("Text3", 1), {420, 1590, 7800, 315});
    Check4 = ui::makeCheck(frame, "Check4", "", {90, 2100, 315, 255});
    Text4 = ui::makeTextBox(frame, "Text4", {420, 2070, 7800, 315});
    // Each comment is a line of the comment file printed under the result table, which
    // prints 86 columns of it (a full-width character takes two): a box holds no more, so
    // that the table prints the comment the surveyor saw.
    const std::pair<QLineEdit*, const char*> comments[] = {
        {Text1, "コメント１"}, {Text2, "コメント２"}, {Text3[0], "コメント３"}, {Text3[1], "コメント３の続き"}, {Text4, "コメント４"}};
    for (const auto& [box, field] : comments) {
        box->setMaxLength(comment::kCommentColumns);
        ui::textEntry(box, field, {.maxBytes = comment::kCommentColumns});
    }
    ui::makeLabel(frame, "Label2", "出力するコメント文にチェックを入れてください。", {420, 2550, 4800, 255});
    ui::makeLabel(frame, "Label3", "最大文字数＝全角43文字", {5400, 2550, 2820, 255});
    cmdKaisi = ui::makeButton(this, "cmdKaisi", "コメント文作成", {240, 3660, 1860, 495});
    cmdComment = ui::makeButton(this, "cmdComment", "標準コメント文", {2280, 3660, 1860, 495});
    cmdCheck = ui::makeButton(this, "cmdCheck", "コメントしない", {4320, 3660, 1860, 495});
    cmdCAN = ui::makeButton(this, "cmdCAN", "キャンセル", {6360, 3660, 1860, 495});
    connect(cmdKaisi, &QPushButton::clicked, this, [this] { cmdKaisi_Click(); });
    connect(cmdComment, &QPushButton::clicked, this, [this] { cmdComment_Click(); });
    connect(cmdCheck, &QPushButton::clicked, this, [this] { cmdCheck_Click(); });
    connect(cmdCAN, &QPushButton::clicked, this, [this] { cmdCAN_Click(); });
    // Comments 2 and 3 exclude each other.
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            Check3->setChecked(false);
    });
    connect(Check3, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            Check2->setChecked(false);
    });
}

void frmT_SeikaComment::Form_Load()
{
    Move(6070, 1100, 8700, 5205);
    txtSagyou->setText(ui::qs(text::trimmed(site::gs().WorkName)));
    txtSagyou->setEnabled(false);
    try {
        const auto file = comment::readCommentFile(site::gs().GenbaFolder);
        texts_ = file ? *file : comment::standardComments();
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        texts_ = comment::standardComments();
    }
    ShowComments();
    Check1->setChecked(!texts_[0].empty());
    Check2->setChecked(!texts_[1].empty());
    Check3->setChecked(!texts_[2].empty());
    Check4->setChecked(!texts_[4].empty());
}

void frmT_SeikaComment::ShowComments()
{
    for (QCheckBox* c : {Check1, Check2, Check3, Check4})
        c->setChecked(false);
    QLineEdit* boxes[] = {Text1, Text2, Text3[0], Text3[1], Text4};
    // A text is cut to the 86 columns the table prints; the blanks that pad it to them are
    // left out, so that a short comment can still be lengthened within the 86 columns.
    for (size_t i = 0; i < texts_.size(); ++i)
        boxes[i]->setText(ui::qs(withoutPadding(text::fun_Str_Format::Str_Format(texts_[i], comment::kCommentColumns, 0))));
}

void frmT_SeikaComment::SetStandardComments() { texts_ = comment::standardComments(); }

void frmT_SeikaComment::ClearChecks()
{
    for (QCheckBox* c : {Check1, Check2, Check3, Check4})
        c->setChecked(false);
}

void frmT_SeikaComment::SaveComments()
{
    auto take = [](QCheckBox* check, QLineEdit* box) {
        return check->isChecked() ? box->text().toStdString() : std::string();
    };
    const comment::CommentFile lines{take(Check1, Text1), take(Check2, Text2), take(Check3, Text3[0]),
                                     take(Check3, Text3[1]), take(Check4, Text4)};
    try {
        comment::writeCommentFile(site::gs().GenbaFolder, lines);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return;
    }
    unload();
}

void frmT_SeikaComment::cmdKaisi_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    SaveComments();
}

void frmT_SeikaComment::cmdComment_Click()
{
    SetStandardComments();
    ShowComments();
}

void frmT_SeikaComment::cmdCheck_Click()
{
    ClearChecks();
    SaveComments();
}

void frmT_SeikaComment::cmdCAN_Click() { unload(); }

}  // namespace zv::control::forms
