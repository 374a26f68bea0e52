#include "ui/ProgressWindow.h"

#include "ui/Controls.h"

#include <QLabel>
#include <QProgressBar>

namespace zv::ui {

ProgressWindow::ProgressWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("ProgressWindow"));
    makeTopmostToolWindow(this);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    lblText = makeLabel(this, "lblText", "", {120, 0, 4995, 180});
    lblText->hide();
    ProgressBar1 = makeProgressBar(this, "ProgressBar1", {120, 180, 4995, 255});
    placeTwips(this, {0, 0, 5340, 1000});
    setFixedSize(size());  // a fixed border: the user does not resize it
}

void ProgressWindow::setText(std::string_view text) {
    lblText->setText(qs(text));
    lblText->setVisible(!text.empty());
}

std::string ProgressWindow::text() const { return lblText->text().toStdString(); }

void ProgressWindow::setBarVisible(bool visible) { ProgressBar1->setVisible(visible); }

void ProgressWindow::setMin(int value) { ProgressBar1->setMinimum(value); }

void ProgressWindow::setMax(int value) { ProgressBar1->setMaximum(value); }

void ProgressWindow::setValue(int value) {
    ProgressBar1->setValue(value);
    if (ProgressBar1->isVisible()) ProgressBar1->repaint();
}

int ProgressWindow::Min() const { return ProgressBar1->minimum(); }
int ProgressWindow::Max() const { return ProgressBar1->maximum(); }
int ProgressWindow::Value() const { return ProgressBar1->value(); }

}  // namespace zv::ui
