#include "forms/SectionDetailForm.h"

#include <QPushButton>

#include "site/bas_GenbaKanri.h"
#include "text/RuntimeError.h"
#include "ui/Fonts.h"

namespace zv::forms {

SectionDetailForm::SectionDetailForm(const char* name, const char* caption, std::function<void()> confirmed,
                                     QWidget* parent)
    : ui::Form(parent), confirmed_(std::move(confirmed))
{
    setObjectName(name);
    setCaption(caption);
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

QPushButton* SectionDetailForm::makeOk(const ui::Twips& at)
{
    cmdEND = ui::makeButton(this, "cmdEND", "OK", at);
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEND_Click(); });
    return cmdEND;
}

void SectionDetailForm::cmdEND_Click()
{
    if (DataKakutei())
        unload();
}

void SectionDetailForm::confirmed() const
{
    if (confirmed_)
        confirmed_();
}

bool SectionDetailForm::takeAndSave(const std::function<void()>& take, void (*save)())
{
    try {
        take();
        confirmed();
        save();
        return true;
    } catch (const RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
}

}  // namespace zv::forms
