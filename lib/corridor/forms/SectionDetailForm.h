#pragma once
// A detail window of the section drawing programs' settings: a fixed dialog whose OK takes
// its values back into the settings and, when they are taken, closes; the working window
// is handed its cue to show the new summary.
#include "ui/Form.h"
#include "ui/Twips.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QFrame;
class QLineEdit;
class QPushButton;

namespace zv::corridor::forms {

class SectionDetailForm : public ui::Form {
    Q_OBJECT
public:
    QPushButton* cmdEND = nullptr;   // "OK"

    void cmdEND_Click();
    // Takes the values back; false (the window stays) when one is refused.
    virtual bool DataKakutei() = 0;

protected:
    SectionDetailForm(const char* name, const char* caption, std::function<void()> confirmed, QWidget* parent);

    // The OK button at `at`.
    QPushButton* makeOk(const ui::Twips& at);
    // Focus selects a box's whole text; Enter moves on along the boxes, from the last to
    // the OK button (made before).
    void enterChain(const std::vector<QLineEdit*>& boxes);
    // The working window's cue to show the new summary.
    void confirmed() const;
    // `take` reads the boxes into the settings, the cue follows, then `save` writes the
    // file; a RuntimeError on the way shows the common error box and gives false. With
    // `restore` (which puts the settings back as they were before `take`), a file that
    // could not be written (a full disk) leaves the settings and the summary as they were
    // too, so that no conversion draws with settings the site does not hold.
    bool takeAndSave(const std::function<void()>& take, void (*save)(), const std::function<void()>& restore = {});

private:
    std::function<void()> confirmed_;
};

// The box of a detail window's sketch ("Picture1").
QFrame* sketchBox(QWidget* parent, const ui::Twips& at);
// A line of a sketch, drawn two pixels wide in `colour`.
QFrame* sketchLine(QWidget* parent, const std::string& name, const ui::Twips& at, bool vertical, uint32_t colour);

}  // namespace zv::corridor::forms
