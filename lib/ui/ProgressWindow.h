#pragma once
// A small progress window: a caption, an optional line of text and one bar, above every
// ordinary window and shown without taking the focus. A long calculation reports its
// steps through the window's setValue (or a callback that calls it); each change is
// painted at once, since the calculation keeps the event loop busy.
#include "ui/Form.h"

class QLabel;
class QProgressBar;

namespace zv::ui {

class ProgressWindow : public Form {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget* parent = nullptr);

    QProgressBar* ProgressBar1;
    QLabel* lblText;

    void setText(std::string_view text);
    std::string text() const;
    void setBarVisible(bool visible);
    void setMin(int value);
    void setMax(int value);
    void setValue(int value);
    int Min() const;
    int Max() const;
    int Value() const;
};

}  // namespace zv::ui
