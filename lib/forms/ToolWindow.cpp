#include "forms/ToolWindow.h"

#include <QFrame>
#include <QPalette>
#include <QVBoxLayout>

#include "ui/Form.h"
#include "ui/Twips.h"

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
    rule->setFixedWidth(ui::twipsToPixels(ruleWidthTwips));
    layout->addWidget(rule, 0, Qt::AlignLeft);
    auto* body = new QWidget(form);
    body->setObjectName("body");
    layout->addWidget(body, 1);
    return body;
}

}  // namespace zv::forms
