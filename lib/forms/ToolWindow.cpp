#include "forms/ToolWindow.h"

#include "site/Globals.h"
#include "ui/Controls.h"
#include "ui/FixedWindow.h"

#include <QAction>
#include <QFrame>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace zv::forms {

QWidget* toolWindowBody(ui::Form* form, int ruleWidthTwips, bool etched) {
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* rule = new QFrame(form);
    rule->setObjectName("rule");
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(etched ? QFrame::Sunken : QFrame::Plain);
    if (!etched) {
        QPalette p = rule->palette();
        p.setColor(QPalette::WindowText, p.color(QPalette::Light));
        rule->setPalette(p);
    }
    // The rule runs its design's length, or the window's inside where that is shorter: a
    // window held at its size is not widened by its rule.
    rule->setMaximumWidth(ui::twipsToPixels(ruleWidthTwips));
    layout->addWidget(rule);
    auto* body = new QWidget(form);
    body->setObjectName("body");
    layout->addWidget(body, 1);
    return body;
}

MeasureToolWindow::MeasureToolWindow(const char* objectName, const char* caption, const char* menuTitle,
                                     int ruleWidthTwips, bool etched, QWidget* parent)
    : ui::Form(parent) {
    setObjectName(objectName);
    setCaption(caption);
    ui::setFixedBorder(this);
    body_ = toolWindowBody(this, ruleWidthTwips, etched);
    menuBar = new QMenuBar(this);
    QMenu* menu = menuBar->addMenu(ui::qs(menuTitle));
    Keta_3 = menu->addAction(ui::qs("少数第３位"));
    Keta_6 = menu->addAction(ui::qs("少数第６位"));
    for (QAction* a : {Keta_3, Keta_6}) a->setCheckable(true);
    Keta_3->setObjectName("Keta_3");
    Keta_6->setObjectName("Keta_6");
    layout()->setMenuBar(menuBar);
    connect(Keta_3, &QAction::triggered, this, [this] { Keta_3_Click(); });
    connect(Keta_6, &QAction::triggered, this, [this] { Keta_6_Click(); });
}

void MeasureToolWindow::makeButtons(const ui::Twips& clearAt, const ui::Twips& endAt) {
    cmdClear = ui::makeButton(body_, "cmdClear", "クリア", clearAt);
    cmdEND = ui::makeButton(body_, "cmdEND", "終了", endAt);
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    connect(cmdEND, &QPushButton::clicked, this, [this] { cmdEnd_Click(); });
}

void MeasureToolWindow::placeTool(int left, int top, int width, int height) {
    Move(left, top, width, height);
    ui::SetWinPos(this, Left(), Top(), Width(), Height());
}

void MeasureToolWindow::Keta_3_Click() {
    Keta_3->setChecked(true);
    Keta_6->setChecked(false);
    site::gs().CoordDecimals = 3;
}

void MeasureToolWindow::Keta_6_Click() {
    Keta_6->setChecked(true);
    Keta_3->setChecked(false);
    site::gs().CoordDecimals = 6;
}

}  // namespace zv::forms
