#pragma once
// Controls of the windows, made at a place given in twips and named as the window
// design names them (the name is the widget's objectName, so tests find a control by
// it). Control arrays (`Option1[2]`) are ControlArray members whose widgets are named
// "Option1[2]".
#include "text/RuntimeError.h"
#include "ui/EventHooks.h"
#include "ui/QtString.h"
#include "ui/Twips.h"

#include <QFrame>
#include <QString>

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTextEdit;

namespace zv::ui {

class Grid;
class PictureBox;

// A framed panel (the 3-D panel of the window designs) with an optional caption shown
// centred behind the controls it holds.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);
    void setCaption(std::string_view caption);
    std::string caption() const;
    QLabel* captionLabel() const { return caption_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* caption_;
};

// A command button. Enter on it, when it has the focus, presses it as Space does (in
// every window, not only in dialogs), so that an Enter chain ending on a button presses
// it; a key handler on the button that swallows Enter keeps Enter for itself.
QPushButton* makeButton(QWidget* parent, std::string_view name, std::string_view caption, const Twips& at);
// Keeps every read-only text box (one-line, multi-line or rich) free of input-method text,
// as a read-only box on Windows is: Qt 6.4 tells the input method that such a box takes
// its text and then inserts what it commits. Installed once at the program's start.
void keepReadOnlyBoxesReadOnly();

// A one-line text box.
QLineEdit* makeTextBox(QWidget* parent, std::string_view name, const Twips& at, std::string_view text = {});
// A text box of several lines.
QPlainTextEdit* makeMultiLineTextBox(QWidget* parent, std::string_view name, const Twips& at,
                                     std::string_view text = {});
QLabel* makeLabel(QWidget* parent, std::string_view name, std::string_view caption, const Twips& at);
QRadioButton* makeOption(QWidget* parent, std::string_view name, std::string_view caption, const Twips& at);
QCheckBox* makeCheck(QWidget* parent, std::string_view name, std::string_view caption, const Twips& at);
// A list box. Its Click (itemClicked) comes from the keyboard too: the arrows move the
// highlight and Enter chooses the highlighted item, as a click on it does; filling the list
// or setting its row by program clicks nothing.
QListWidget* makeList(QWidget* parent, std::string_view name, const Twips& at);
// A list whose Click only shows what the chosen item holds clicks on every row the keys
// move to (arrows, Page keys, Home, End), as the mouse would have picked it; Enter then
// adds no second click.
void clickFollowsKeys(QListWidget* list);
// Whether the keyboard reaches the list's Click (a list made by makeList).
bool clicksFromTheKeyboard(const QListWidget* list);
// Replaces the items of `list` with `lines`, one item each.
void setLines(QListWidget* list, const std::vector<std::string>& lines);
// A combo box; dropDownList makes it a pure list (no typing).
QComboBox* makeCombo(QWidget* parent, std::string_view name, const Twips& at, bool dropDownList = true);
Panel* makePanel(QWidget* parent, std::string_view name, const Twips& at, std::string_view caption = {});
// The step buttons of a menu window, each in a panel of its own that turns colour when
// its step is chosen: panel i (from 1) is "SSPanel<i>" at (left, top of its step) of
// width x height, its button fills it less `inset` on every side. panels[i] receives
// panel i; panels[0] is set to nullptr.
struct PanelButton {
    QPushButton** button;
    const char* name;
    const char* caption;
    int top;
};
void makePanelButtons(QWidget* parent, Panel** panels, std::initializer_list<PanelButton> steps, int left, int width,
                      int height, int inset);
// A frame with a caption in its border, grouping controls (option buttons in one frame
// exclude each other).
QGroupBox* makeFrame(QWidget* parent, std::string_view name, std::string_view caption, const Twips& at);
// A tab control with one page per caption; place controls on tabPage(tabs, i).
QTabWidget* makeTabs(QWidget* parent, std::string_view name, const Twips& at,
                     std::initializer_list<std::string_view> captions);
QWidget* tabPage(QTabWidget* tabs, int index);
// A box of formatted text; read-only unless told.
QTextEdit* makeRichTextBox(QWidget* parent, std::string_view name, const Twips& at, bool readOnly = true);
QProgressBar* makeProgressBar(QWidget* parent, std::string_view name, const Twips& at);
Grid* makeGrid(QWidget* parent, std::string_view name, const Twips& at, int maxCols, int maxRows);
PictureBox* makePicture(QWidget* parent, std::string_view name, const Twips& at);

// How a label's text lies in its box in a font, as the label draws it: wrapped at the
// box's width when the label wraps. A box tall enough for several lines is meant to
// wrap; a text padded with blanks (or broken) onto the next line then means each phrase
// on a line of its own.
struct LabelLayout {
    int lines = 0;             // lines the text takes
    int boxLines = 0;          // lines the box holds (at least 1)
    int oneLineWidth = 0;      // pixels the widest line needs unwrapped
    int boxWidth = 0, boxHeight = 0, textHeight = 0;
    QString brokenPhrase;      // a padded phrase the wrap breaks across two lines
    bool fits() const {
        return boxLines == 1 ? lines == 1 && oneLineWidth <= boxWidth && textHeight <= boxHeight + 1
                             : textHeight <= boxHeight && brokenPhrase.isEmpty();
    }
};
LabelLayout layoutLabel(const QLabel* label, const QFont& font, const QString& text);

// Lowers a label's font size in half points, as little as needed for its text to fit
// its box on one line (a note the window design gives more text than its place holds in
// the suite's font); in a box of several lines, a text padded with blanks onto the next
// line needs each of its phrases to fit a line, and the lines the box. Returns the size
// in points it settled on.
double shrinkFontToFit(QLabel* label, double smallestPoints = 6);

// The pixels a combo box's field gives the text of the item it shows, and the widest
// text it can be made to show (its items, its current text, its stand-in text).
int comboTextRoom(const QComboBox* combo);
int comboTextNeed(const QComboBox* combo, QString* widest = nullptr);
// Lowers a combo box's font size in half points, as little as needed for each of its
// items to read whole in its field once chosen. Returns the size in points it settled on.
double shrinkFontToFit(QComboBox* combo, double smallestPoints = 6);

// A combo box that is a table to choose from (a code put into a grid cell): after each
// choice it shows its title again rather than the chosen item, so its items need only fit
// its list, which is as wide as they are.
void keepTitleAfterChoice(QComboBox* combo);
bool keepsTitleAfterChoice(const QComboBox* combo);

// Selects the whole text of a text box, so that typing replaces it (what a text box of
// the entry windows does when it gets the focus).
void selectAll(QLineEdit* box);
void selectAll(QPlainTextEdit* box);

// The focus and key handlers of every control (onGotFocus, onLostFocus, onKeyPress,
// enterMovesTo) and focusAndActivate come with this header from ui/EventHooks.h.

// The name of element `index` of a control array: "Option1[2]".
std::string arrayName(std::string_view name, int index);

// A control array: elements by their index, which need not start at 0 or be
// contiguous. An index without an element raises RuntimeError Subscript.
template <class T>
class ControlArray {
public:
    void add(int index, T* control) { items_[index] = control; }
    T* operator[](int index) const {
        auto it = items_.find(index);
        if (it == items_.end()) throw text::RuntimeError::of(text::err::Subscript);
        return it->second;
    }
    bool has(int index) const { return items_.count(index) != 0; }
    int count() const { return static_cast<int>(items_.size()); }
    int lbound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int ubound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
    // The index of a control of the array, or -1.
    int indexOf(const void* control) const {
        for (const auto& [i, c] : items_)
            if (c == control) return i;
        return -1;
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::map<int, T*> items_;
};

}  // namespace zv::ui
