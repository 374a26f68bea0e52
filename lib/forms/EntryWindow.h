#pragma once
// The base of the entry windows: small child windows in which the user types or picks
// the input of one calculation into a grid and writes it, as one block, to the data file
// that the calculation reads in the site folder (S・T, latitude/longitude, geoid height,
// centreline, point-to-point, plane-system conversion, open traverse, semi-dynamic and
// revision correction).
//
// What the family does alike lives here; a member derives, makes its controls in its
// constructor and overrides what its own rules change. The defaults are the rules of the
// S・T window (frmST_Data).
//
// Making a member
//   class frmGeoid_Data : public EntryWindow {
//   public:
//       frmGeoid_Data(QWidget* parent = nullptr) : EntryWindow(15, "Geoid_Data.dat", parent) {
//           setCaption("ジオイド高の計算 データ作成");
//           // make the controls, assigning the members below that the window has:
//           makeEntryPanel(...);    // SSPanel2: txtSagyou, txtArea, txtFileName
//           SS1 = makePointGrid(...); cmdTrvLis = ui::makeButton(...); ...
//           makeEntryButtons(...);  // the five row buttons; all six to the handlers below
//       }
//   protected:
//       void Form_Load() override {
//           Move(3050, 1100, 5565, 6690);
//           loadEntryFields();      // panel, TrvLisCaller, InputRow, registration
//           txtSagyou->setEnabled(false);
//       }
//       void cmdWrite_Click() override { ... build lines ...; if (appendToDataFile(lines)) closeWithPicker(); }
//       ui::Grid* rowGrid() override { return mode == "SS1" ? SS1 : SS2; }
//   };
//
// The picker (frmT_TrvLis) finds the window by its caller code while it is loaded:
// loadEntryFields() registers it under callerCode() in trvLisCallers(), unloading and
// destruction remove it. What the picker writes for each code (grid SS1 or SS2, which
// columns) is the picker's caller table; the window only hands out SS1, SS2 and cmdTuika
// (and, for the open traverse, overrides trvLisKnownPoints()).
//
// InputRow (program-wide) is the grid row that the next picked point fills. It starts
// at 1 when the window loads and when the grid is cleared, and it never goes below 1
// (lowerInputRow()).
#include "forms/CallerWindows.h"
#include "ui/Form.h"
#include "ui/Twips.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace zv::ui {
class Grid;
class Panel;
}

namespace zv::forms {

class EntryWindow : public ui::Form, public TrvLisCallerWindow {
    Q_OBJECT
public:
    // `callerCode`: the window's TrvLisCaller code (its entry in the picker's caller
    // table gives the picker's place); `dataFileName`: the data file in the site folder.
    EntryWindow(int callerCode, std::string dataFileName, QWidget* parent = nullptr);
    ~EntryWindow() override;

    int callerCode() const { return callerCode_; }
    const std::string& dataFileName() const { return dataFileName_; }
    // GenbaFolder & the data file name.
    std::filesystem::path dataFilePath() const;

    // Controls shared by the family; a member sets those it has (the rest stay null).
    QPlainTextEdit* txtSagyou = nullptr;   // work name (several lines allowed)
    QLineEdit* txtArea = nullptr;          // coordinate system number, disabled
    QLineEdit* txtFileName = nullptr;      // data file name, disabled
    ui::Grid* SS1 = nullptr;
    ui::Grid* SS2 = nullptr;
    QPushButton* cmdTrvLis = nullptr;      // "座標ファイルより入力"
    QPushButton* cmdWrite = nullptr;       // "書き込み"
    QPushButton* cmdTuika = nullptr;       // "１行追加"
    QPushButton* cmdOneClear = nullptr;    // "１行削除"
    QPushButton* cmdAllClear = nullptr;    // "全行削除"
    QPushButton* cmdEnd = nullptr;         // "ＣＡＮ"

    // Event handlers of the buttons. The defaults:
    //  cmdTrvLis_Click   the picker beside the window (openPicker(false))
    //  cmdWrite_Click    pure: each member writes its own file
    //  cmdTuika_Click    empty row at the active row of rowGrid(); InputRow + 1;
    //                    cell (InputRow, 1) active
    //  cmdOneClear_Click delete the active row of rowGrid(); lowerInputRow();
    //                    cell (active row, 1) active
    //  cmdAllClear_Click ClearAllRows()
    //  cmdEnd_Click      closeWithPicker(), nothing written, no question
    virtual void cmdTrvLis_Click();
    virtual void cmdWrite_Click() = 0;
    virtual void cmdTuika_Click();
    virtual void cmdOneClear_Click();
    virtual void cmdAllClear_Click();
    virtual void cmdEnd_Click();

    // The picker's access to the window.
    ui::Grid* trvLisGrid(int number) override;
    QWidget* trvLisAddButton() override;

protected:
    // The colours the family paints with: the green of the field labels, the blue of the
    // input hints.
    static constexpr uint32_t kFieldLabelGreen = 0x00C0FFC0;
    static constexpr uint32_t kHintBlue = 0x00FF0000;

    // A field label: green background, its caption centred (or left, `centred` false).
    static QLabel* makeFieldLabel(QWidget* parent, const char* name, const char* caption, const ui::Twips& at,
                                  bool centred = true);
    // A hint: small "ＭＳ Ｐゴシック" 8.25 text in `colour`.
    static QLabel* makeHintLabel(QWidget* parent, const char* name, const char* text, const ui::Twips& at,
                                 uint32_t colour = kHintBlue);

    // One field of the common panel: its label (name, caption, place) and its box's place.
    struct PanelField {
        const char* labelName;
        const char* caption;
        ui::Twips labelAt;
        ui::Twips boxAt;
    };
    struct EntryPanel {
        ui::Panel* panel;
        QLabel* workLabel;
        QLabel* areaLabel;
        QLabel* fileLabel;
    };
    // The common panel "SSPanel2" at `at`: the work name (txtSagyou, several lines), the
    // coordinate system (txtArea, centred) and the data file name (txtFileName), each
    // under its field label, made in that order.
    EntryPanel makeEntryPanel(const ui::Twips& at, const PanelField& work, const PanelField& area, const PanelField& file,
                         bool centredLabels = true);

    // The five row buttons on one line at `top` ("書き込み", "１行追加", "１行削除",
    // "全行削除" and the closing button's caption), each `width` wide and 375 high at
    // its left edge, connected to their handlers together with cmdTrvLis
    // (connectButtons()).
    void makeEntryButtons(int top, int width, const std::array<int, 5>& lefts, const char* endCaption = "ＣＡＮ");

    // A grid of `rows` rows for a point name and two numbers: headers "測点名", `head2`,
    // `head3`; widths 4.12 (row heads), 11, 13, 13; the name a text of 10 characters
    // without a comma.
    // The number columns' types are the caller's.
    static ui::Grid* makePointGrid(QWidget* parent, const char* name, const ui::Twips& at, int cols, int rows,
                                   const char* head2, const char* head3);

    // Connects the buttons that exist to the handlers above (call once, after making them).
    void connectButtons();

    // The data file, for a member that learns it only when it loads (before
    // loadEntryFields(), which shows it).
    void setDataFileName(std::string name) { dataFileName_ = std::move(name); }

    // The loading steps every member shares, in this order: txtSagyou := WorkName
    // trimmed; txtArea := AreaNo; txtFileName := the data file name; TrvLisCaller :=
    // callerCode(); InputRow := 1; txtArea and txtFileName disabled; the window
    // registered for the picker. The member places itself before (Move) and adds its own
    // steps after. The grids are not touched. Unloading, by any way, ends the registration.
    void loadEntryFields();
    // Nothing of its own (the registration ends with the unloading); a member that asks
    // before closing overrides it and may still call it.
    void Form_Unload(bool& cancel) override;

    // The grid the row buttons act on (SS1; a member with two grids answers by its tab
    // or mode) and the last of its data columns that ClearAllRows clears (3).
    virtual ui::Grid* rowGrid();
    virtual int lastDataColumn() const;

    // Clears columns 1 .. lastDataColumn() of every row of rowGrid() (types and formats
    // stay), GoToFirstCell, InputRow := 1 (when clearResetsInputRow), focus to the grid.
    // No question.
    virtual void ClearAllRows();
    // Whether clearing `grid` starts the picker's InputRow again (yes by default).
    virtual bool clearResetsInputRow(const ui::Grid* grid) const;
    // Row 1, column 1 of rowGrid() becomes the active cell.
    void GoToFirstCell();

    // InputRow − 1, but never below 1 (row 0 is the column header).
    static void lowerInputRow();

    // An empty row inserted at the active row of rowGrid(); InputRow and the active cell
    // stay.
    void insertActiveRow();
    // The active row of rowGrid() deleted; InputRow stays.
    void deleteActiveRow();

    // Opens the picker at the place of the window's caller code (top 1100 twips),
    // modeless, with the hourglass while it loads; `disableAdd` disables cmdTuika until
    // the picker is cancelled.
    void openPicker(bool disableAdd);
    // Closes the picker, if open, then this window.
    void closeWithPicker();

    // Whether the work name, when the user can type it, is text the data file can hold;
    // otherwise the entry-error box names it and it gets the focus (false).
    bool workNameAccepted();
    // WorkName := the text of txtSagyou as typed, less any line break (a break would split
    // the work-name line of the file); returns it.
    std::string takeWorkName();
    // The display text of a cell; "" for a row or column outside the grid.
    static std::string cellText(const ui::Grid* grid, int col, int row);
    // Rows 1 .. `rows` of the grid, each a `Row` made of the texts of its columns
    // 1 .. Cols in order (the fields after them stay empty).
    template <class Row, int Cols>
    static std::vector<Row> gridRows(const ui::Grid* grid, int rows) {
        std::vector<Row> out;
        out.reserve(static_cast<size_t>(std::max(rows, 0)));
        const auto one = [&]<std::size_t... I>(int r, std::index_sequence<I...>) {
            out.push_back(Row{cellText(grid, static_cast<int>(I) + 1, r)...});
        };
        for (int r = 1; r <= rows; ++r) one(r, std::make_index_sequence<Cols>{});
        return out;
    }
    // Appends the lines to the data file. A failure shows the common error box and
    // returns false: the window then stays open with its data.
    bool appendToDataFile(const std::vector<std::string>& lines);
    // Replaces the data file with the lines (written whole under a temporary name, then
    // renamed); a failure as appendToDataFile.
    bool replaceDataFile(const std::vector<std::string>& lines);

private:
    int callerCode_;
    std::string dataFileName_;
    CallerRegistration<TrvLisCallerWindow> registration_;
};

}  // namespace zv::forms
