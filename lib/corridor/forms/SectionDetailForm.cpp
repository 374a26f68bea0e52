/*
 * Gives the settings dialogs their common frame, OK button, Enter key order and save sequence, and
 * draws the parts of their sketches. OK first checks the entry rules, then calls the derived
 * DataKakutei, which can use takeAndSave, and unloads the form only on true. A derived form calls
 * makeOk before enterChain.
 */
#include "corridor/forms/SectionDetailForm.h"

#include "site/bas_GenbaKanri.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Fonts.h"

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

namespace zv::corridor::forms {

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

void SectionDetailForm::enterChain(const std::vector<QLineEdit*>& boxes)
{
    for (size_t i = 0; i < boxes.size(); ++i) {
        QLineEdit* box = boxes[i];
        // The target is fixed here, not at the key press, so cmdEND must already exist for the
        // last box.
        QWidget* next = i + 1 < boxes.size() ? static_cast<QWidget*>(boxes[i + 1]) : cmdEND;
        ui::onGotFocus(box, [box] { ui::selectAll(box); });
        ui::onKeyPress(box, [next](int& key) {
            if (key == 13) {
                key = 0;
                next->setFocus();
            }
        });
    }
}

void SectionDetailForm::cmdEND_Click()
{
    if (!ui::entriesAccepted(this))
        return;
    if (DataKakutei())
        unload();
}

void SectionDetailForm::confirmed() const
{
    if (confirmed_)
        confirmed_();
}

bool SectionDetailForm::takeAndSave(const std::function<void()>& take, void (*save)(), const std::function<void()>& restore)
{
    bool taken = false;
    try {
        take();
        taken = true;
        // The cue goes out before the file is written, so a failing save needs the second cue
        // below to bring the old summary back.
        confirmed();
        save();
        return true;
    } catch (const text::RuntimeError& e) {
        // If take itself throws, taken is still false and restore is not called.
        if (taken && restore) {
            restore();
            confirmed();
        }
        site::bas_GenbaKanri::ShowError(e);
        return false;
    }
}

QFrame* sketchBox(QWidget* parent, const ui::Twips& at)
{
    auto* f = new QFrame(parent);
    f->setObjectName("Picture1");
    f->setFrameShape(QFrame::Box);
    ui::placeTwips(f, at);
    return f;
}

QFrame* sketchLine(QWidget* parent, const std::string& name, const ui::Twips& at, bool vertical, uint32_t colour)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromStdString(name));
    // The flag picks only the direction of the stroke; the caller's rectangle has to be tall or
    // wide to match.
    f->setFrameShape(vertical ? QFrame::VLine : QFrame::HLine);
    f->setLineWidth(2);
    ui::setForeColor(f, colour);
    ui::placeTwips(f, at);
    return f;
}

}  // namespace zv::corridor::forms
