#pragma once
// The window that creates a list of water levels (hydraulics/bas_ReservoirvolData.h) for the
// reservoir capacity and dam sediment programs: the work name, the list's file, a start
// and an end level and a pitch. Its start button writes the levels from the start down to
// the end at the pitch and closes the window. Each program gives its list and what its
// window shows besides: the notes, the level search, the pitch it starts with.
#include "hydraulics/bas_ReservoirvolData.h"
#include "ui/Form.h"

#include <vector>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace zv::ui {
class Panel;
}

namespace zv::hydraulics::forms {

struct LevelRangeLayout {
    const hydraulics::bas_ReservoirvolData::ListKind& list;
    int frameHeight;                 // the frame of the levels and the pitch
    const char* maxCaption;          // beside the two levels: the most levels of the list
    int maxTop;
    bool levelSearch;                // the button that proposes the two levels
    std::vector<const char*> notes;  // in blue under the pitch
    int buttonTop;                   // the start and cancel buttons
    int height;
    const char* startPitch;          // nullptr: the pitch starts blank
    bool selectLevelsOnEntry;        // the two levels are selected on entry, as the pitch is
    bool negativePitchKept;          // on leaving, only a pitch under 0.01 in size becomes 0.01
};

class LevelRangeWindow : public ui::Form {
public:
    ui::Panel* SSPanel1;
    QLineEdit* txtSagyou;
    QLineEdit* txtFileName;
    QGroupBox* Frame1;
    QLineEdit* txtBP;
    QLineEdit* txtEP;
    QPushButton* cmdSuiiSansyo = nullptr;   // where the layout has the level search
    QLineEdit* txtPitch;
    QPushButton* cmdWrite;
    QPushButton* cmdEnd;

    void cmdWrite_Click();
    void cmdEnd_Click();
    void txtPitch_LostFocus();
    // The level search; the program with the button gives it.
    virtual void cmdSuiiSansyo_Click() {}

protected:
    LevelRangeWindow(const char* objectName, const LevelRangeLayout& layout, QWidget* parent = nullptr);
    void Form_Load() override;

private:
    LevelRangeLayout layout_;
};

}  // namespace zv::hydraulics::forms
