#include "forms/ResultsListWindow.h"

#include "ui/Controls.h"
#include "ui/FixedChild.h"
#include "ui/Fonts.h"
#include "ui/MdiFrame.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zv::forms {

ResultsListWindow::ResultsListWindow(const char* objectName, const char* caption, fieldbook::forms::frmT_NamaDataLis::Kind rawKind,
                                     ui::MdiFrame* frame, QWidget* parent)
    : ui::Form(parent), frame_(frame), rawKind_(rawKind)
{
    setObjectName(objectName);
    setCaption(caption);
    Label1 = ui::makeLabel(this, "Label1", "結果表示・出力", {120, 60, 4200, 255});
    Label1->setStyleSheet("color: blue;");
    List1 = ui::makeList(this, "List1", {120, 360, 4230, 3150});
    List1->setFont(ui::designFont("ＭＳ ゴシック", 11.25));
    cmdEnd = ui::makeButton(this, "cmdEnd", "終了", {120, 3600, 4230, 420});
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { List1_Click(List1->row(item)); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

ResultsListWindow::~ResultsListWindow() { closeRawList(); }

fieldbook::forms::frmT_NamaDataLis* ResultsListWindow::rawDataList() const { return raw_ && raw_->isLoaded() ? raw_.data() : nullptr; }

void ResultsListWindow::Form_Load()
{
    Move(3050, 1100, 4590, 4575);
    List1->clear();
    for (const auto& e : listEntries())
        List1->addItem(ui::qs(e));
}

void ResultsListWindow::Form_Unload(bool&) { closeRawList(); }

void ResultsListWindow::closeRawList()
{
    if (raw_ && raw_->isLoaded())
        raw_->unload();
}

void ResultsListWindow::showRawList()
{
    if (!raw_) {
        auto* w = new fieldbook::forms::frmT_NamaDataLis(rawKind_, frame_ ? nullptr : this);
        w->setDeleteOnUnload(true);
        raw_ = w;
    }
    showFixedChild(frame_, raw_);
}

void ResultsListWindow::cmdEnd_Click()
{
    closeRawList();
    unload();
}

}  // namespace zv::forms
