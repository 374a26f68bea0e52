#include "forms/CalculationDialog.h"

#include "route/ProfileRun.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zv::forms {

CalculationDialog::CalculationDialog(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame, QWidget* parent,
                                     const char* name, const char* caption)
    : ui::Form(parent), list_(resultList), frame_(frame)
{
    setObjectName(name);
    setCaption(caption);
    setFont(ui::japaneseFont(9));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

int16_t CalculationDialog::wholeNumber(const QString& text)
{
    try {
        return text::CInt(text::Val(text.toStdString()));
    } catch (const text::RuntimeError&) {
        return 0;
    }
}

void CalculationDialog::quietly(const std::function<void()>& step)
{
    try {
        step();
    } catch (const text::RuntimeError&) {
    }
}

void CalculationDialog::removeHeaderOnlyFile(const char* fileName)
{
    const auto file = text::findFile(site::gs().GenbaFolder, fileName);
    if (file && text::readLines(*file).size() <= 5)
        text::removeFile(*file);
}

void CalculationDialog::showOutcome(const route::ProfileOutcome& out)
{
    if (out.notice)
        ui::MsgBox(out.notice->text, ui::Icon::Critical, ui::Buttons::OK, out.notice->title);
    if (out.error)
        site::bas_GenbaKanri::ShowError(*out.error);
}

QPlainTextEdit* CalculationDialog::makeNamePanel(ui::Panel*& panel, std::string_view label, int labelWidth,
                                                 std::string_view boxName, int boxLeft)
{
    constexpr int boxRight = 3360;
    panel = ui::makePanel(this, "SSPanel1", {120, 120, 3480, 780});
    QLabel* name = ui::makeLabel(panel, "Label1", label, {120, 120, labelWidth, 255});
    ui::setBackColor(name, 0xC0FFC0);
    return ui::makeMultiLineTextBox(panel, boxName, {boxLeft, 105, boxRight - boxLeft, 570});
}

QLineEdit* CalculationDialog::makePageRow(int top)
{
    ui::makeLabel(this, "Label2", "観測手簿は、", {120, top + 60, 1080, 255});
    QLineEdit* page = ui::makeTextBox(this, "txtPage", {1200, top, 540, 330});
    page->setAlignment(Qt::AlignCenter);
    // The page is a whole number of the 16 bits the books number their pages in: "1,5"
    // was page 1 and one beyond them page 0, each without a word.
    ui::NumberKind whole;
    whole.decimals = 0;
    whole.min = -32768;
    whole.max = 32767;
    ui::numberEntry(page, "観測手簿のページ", whole);
    ui::makeLabel(this, "Label3", "ページ　から付けます。 ", {1800, top + 60, 1860, 255});
    return page;
}

void CalculationDialog::onEnter(QWidget* box, std::function<void()> action)
{
    enterActions_.emplace_back(box, std::move(action));
    box->installEventFilter(this);
}

bool CalculationDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            for (const auto& [box, action] : enterActions_)
                if (watched == box) {
                    action();
                    return true;
                }
    }
    return ui::Form::eventFilter(watched, event);
}

site::forms::frmKaniGosa* CalculationDialog::resultList()
{
    if (!list_)
        list_ = new site::forms::frmKaniGosa(frame_ ? nullptr : parentWidget());
    return list_;
}

void CalculationDialog::showResultList(int left, int top)
{
    list_->setLeft(left);
    list_->setTop(top);
    showFixedChild(frame_, list_);
}

void CalculationDialog::closeWithResultList()
{
    if (list_ && list_->isLoaded())
        list_->unload();
    unload();
}

}  // namespace zv::forms
