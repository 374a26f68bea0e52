#pragma once
// The frame of the plot's small tool windows: the menu bar on top (set by the window),
// a rule below it and the body that holds the controls at their places in twips.
#include "ui/Form.h"
#include "ui/Twips.h"

class QAction;
class QMenuBar;
class QPushButton;
class QWidget;

namespace zv::forms {

// Lays the form out and returns the body. `etched` draws a shadow line above a
// highlight line (the distance window); otherwise the highlight line alone.
QWidget* toolWindowBody(ui::Form* form, int ruleWidthTwips, bool etched);

// The measuring tools of the plot (area, distance): the tool frame, a menu of the
// decimals the results show ("少数第３位", "少数第６位"), "クリア" and "終了".
class MeasureToolWindow : public ui::Form {
    Q_OBJECT
public:
    QMenuBar* menuBar;
    QAction* Keta_3;
    QAction* Keta_6;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdEND = nullptr;

    // Three or six decimals: the item checked, the other not, CoordDecimals set.
    void Keta_3_Click();
    void Keta_6_Click();
    virtual void cmdClear_Click() = 0;
    virtual void cmdEnd_Click() = 0;

protected:
    // The frame with its menu `menuTitle`; the controls go into body().
    MeasureToolWindow(const char* objectName, const char* caption, const char* menuTitle, int ruleWidthTwips,
                      bool etched, QWidget* parent);
    QWidget* body() const { return body_; }
    // The two buttons at their places, connected to their handlers.
    void makeButtons(const ui::Twips& clearAt, const ui::Twips& endAt);
    // Placed at (left, top, width, height) and kept on top of the plot.
    void placeTool(int left, int top, int width, int height);

private:
    QWidget* body_;
};

}  // namespace zv::forms
