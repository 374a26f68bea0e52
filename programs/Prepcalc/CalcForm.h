#pragma once
// The common pattern of the calculation windows: the decimals panel (Option3 "３位",
// Option6 "６位", and in most windows Check1), a sketch of the construction, the input
// frame "入力データ" with its frames "Data1", "Data2" (and "Data3"), and the result frame
// "計算結果" with the registration numbers and names and "登録".
//
// A window of a kind derives from CalcForm, lays out its input and result rows with the
// builders below (controls named from the shared vocabulary), wires its Enter keys and
// supplies its emptying and its report entry. The base runs the registration:
//   1. nothing happens while the registration number is below 1 (two points: both);
//   2. the points are registered; a stop (capacity box, run-time fault) ends here;
//   3. the name of the last point stored, counted on by one, is proposed next;
//   4. the report entry is appended and the window empties as its kind says.
// The pick routing and the calculation reach the window through the control names; the
// point list is told of each registration by registered().
#include "CalcReport.h"
#include "CalcWindow.h"
#include "site/KeptSlots.h"
#include "site/TrvFile.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class Panel;
class PictureBox;
}  // namespace zv::ui

namespace zv::prepcalc {

class CalcForm : public CalcWindow {
    Q_OBJECT
public:
    enum class Registers { None, One, Two, List };

    // `checkCaption`: the caption of Check1 ("Data1 固定"), or nullptr for a window
    // without it. `height`: the window's height in twips.
    CalcForm(PrepcalcState& state, const char* name, const char* caption, int height, Registers registers,
             const char* checkCaption, QWidget* parent = nullptr);

    ui::Panel* SSPanel1;
    QLabel* lblKeta;
    QRadioButton* Option3;    // "３位"
    QRadioButton* Option6;    // "６位"
    QCheckBox* Check1 = nullptr;
    QGroupBox* fraSketch;
    ui::PictureBox* picSketch;
    QGroupBox* fraInput;      // "入力データ"
    QGroupBox* fraResult = nullptr;   // "計算結果"
    QLabel* lblToroku = nullptr;
    QPushButton* cmdToroku = nullptr; // "登録"
    QListWidget* List1 = nullptr;     // the list windows' computed points

    void Option3_Click();
    void Option6_Click();
    // "登録". The list windows register their series their own way.
    virtual void cmdToroku_Click();

    // The kind's report: the title line and the entries a page holds.
    virtual CalcReport::PageHead ReportHead() const = 0;
    virtual int EntriesPerPage() const = 0;

protected:
    void Form_Load() override;

    // Layout of the input frame, top to bottom.
    struct Row {
        enum Kind { Slot, Value, Note } kind;
        int slot = 0;              // Slot: 1 to 4
        std::string name;          // Value: the text box's name
        std::string caption;       // the label in front (Note: the note)
    };
    static Row slot(int k, std::string caption) { return {Row::Slot, k, {}, std::move(caption)}; }
    static Row value(std::string name, std::string caption) { return {Row::Value, 0, std::move(name), std::move(caption)}; }
    static Row note(std::string text) { return {Row::Note, 0, {}, std::move(text)}; }
    // `samePlace`: the frame takes the place of the frame added before it (the windows
    // with two modes show one of the two at a time).
    QGroupBox* addDataFrame(const char* name, const char* caption, const std::vector<Row>& rows,
                            bool samePlace = false);
    // A row of option buttons (name, caption) behind `caption`, the first one set; they
    // are exclusive among themselves, not with the decimals options.
    void addOptionRow(const char* name, const char* caption,
                      std::initializer_list<std::pair<const char*, const char*>> options, int captionWidth = 810);
    // A line of the input frame below its data frames (the angle hint).
    QLabel* addInputNote(const char* name, const char* text);
    void addAngleHint();
    // The result frame: the coordinate rows of the kind's result points, then further
    // result fields (name, caption), the registration rows and "登録".
    void addResultFrame(const std::vector<Row>& extraRows = {});

    // The red note of the windows without a report, where Check1 stands in the others.
    void addNoReportNote();
    // A button beside Check1 in the decimals panel.
    QPushButton* addPanelButton(const char* name, const char* caption);

    // Enter in `box` is consumed and runs `handler` (other text boxes only consume it).
    void onEnter(std::string_view box, std::function<void()> handler);
    // The check of an input on Enter: a blank field shows `message` in a critical box
    // titled "エラー" (and puts the focus on it when `focus`); false then.
    bool need(std::string_view field, const char* message, bool focus);
    void Calculate();

    // What the window empties after a registration, and its report entry (lines without
    // the two empty lines that close it). `written` are the points just stored.
    virtual void ClearAfterRegistration() = 0;
    virtual std::vector<std::string> ReportLines(const std::vector<site::TrvRecord>& written) = 0;
    // The sketch of the construction, drawn on picSketch (user scale 224 x 66).
    virtual void DrawSketch() {}

    // Sketch helpers.
    void sketchLine(double x1, double y1, double x2, double y2, uint32_t bgr = 0x000000);
    void sketchPoint(double x, double y, const char* label, uint32_t bgr = 0x000000);
    void sketchText(double x, double y, const char* text, uint32_t bgr = 0x000000);

    // Point cell of the point in slot k, read again from the point file.
    std::string SlotCell(int k) const;
    // Number and name of a slot, for the report.
    int32_t SlotNumber(int k) const;
    // Cell of result point k (1 or 2) read again by its registration number; a point left
    // out of the registration (number blank or 0) shows the coordinates the window
    // computed, with blank number and name.
    std::string ResultCell(int k) const;
    void clearFields(std::initializer_list<const char*> names);

    int height_;
    Registers registers_;

private:
    // Adds the report entry of the points written: whether it went in.
    bool appendReport(const std::vector<site::TrvRecord>& written);
    // The point file's slots a registration of the window's fields writes, and its last
    // number, as they were before it; put back when the registration or its report entry
    // stops, so that no point is registered without its entry.
    site::KeptSlots slotsBefore();
    void putBack(const site::KeptSlots& before);
    QLineEdit* box(std::string_view name) const;
    int inputBottom_ = 210;
    int lastFrameTop_ = 210;
    std::set<std::string> entered_;
};

}  // namespace zv::prepcalc
