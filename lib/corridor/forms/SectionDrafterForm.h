#pragma once
// The working window the section drawing programs (route cross-sections, river
// cross-sections, longitudinal profiles) have in common: the work name and drawing file at
// the top, the two scale lists, the progress bar with the start, view and end buttons at
// the foot, and the run of the start button. Each program adds its own items between
// them and names its files.
#include "ui/Form.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace zv::dxf::bas_DXFmk1 {
class Progress;
}

namespace zv::corridor::forms {

struct SectionDrafterFiles {
    const char* simaFile;     // the intermediate file its data button opens
    const char* outputFile;   // the drawing
    const char* doneTitle;    // the title of the box that says the drawing is made
};

class SectionDrafterForm : public ui::Form {
    Q_OBJECT
public:
    QPlainTextEdit* txtSagyou = nullptr;
    QLineEdit* txtFileMei = nullptr;
    std::array<QComboBox*, 2> Combo1{};   // vertical, horizontal scale
    QPushButton* cmdStart = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* cmdAutoCAD = nullptr;
    QPushButton* cmdEnd = nullptr;

    void cmdAutoCAD_Click();
    void cmdEND_Click();
    // The summaries the settings windows write on OK.
    virtual void showSummaries() = 0;

protected:
    SectionDrafterForm(const SectionDrafterFiles& files, QWidget* parent);

    // The panel of the work name and the drawing's file name.
    void makeHeader(bool centredFileName);
    // The row of the two scale lists in the items frame.
    void makeScaleRow(QWidget* items);
    // The progress bar at `top` and the three buttons under it.
    void makeFooter(int top);

    // The first steps of loading, the same in every program: the window's place, the
    // names, the boxes only shown, the view button while the drawing exists.
    void loadNames(int height, std::initializer_list<QWidget*> shownOnly);
    void fillScales(const std::vector<std::string>& entries, int16_t vertical, int16_t horizontal);
    // A detail window loaded beside this one, `down` below its top.
    void placeDetail(ui::Form& detail, int down = 3100);
    // A settings window shown modally beside this one; its OK cues the summaries.
    template <class Detail>
    void showDetail(int down = 3100)
    {
        Detail w([this] { showSummaries(); }, this);
        placeDetail(w, down);
        w.showModal();
    }
    // The sheet window, `name` and `caption` as the program calls it; its OK writes the
    // sheet summary into `summary`.
    void showSheetDetail(const char* name, const char* caption, QLineEdit* summary);
    void openSimaFile();
    // The start button's run: `convert` draws with the bar showing its writing; a drawing
    // made shows the view button again and says so.
    void runConversion(const std::function<bool(dxf::bas_DXFmk1::Progress&)>& convert);

private:
    SectionDrafterFiles files_;
};

}  // namespace zv::corridor::forms
