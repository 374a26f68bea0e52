#pragma once
// The parts the route calculators' windows share: the kind menu, the sketch window, the
// element fields with their entry habits and checks.
#include "bas_RD_SuisenKeisan.h"
#include "ui/Form.h"

#include <array>
#include <functional>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zv::ui {
class Panel;
}

namespace zv::zorvatrine::route {

// Entry habits: select on focus, Enter moves on (or runs `enter`), leaving rewrites the
// text as the number read from it.
void enterHabits(QLineEdit* box, std::function<void()> enter);
void reformat(QLineEdit* box);
bool isBlank(const QLineEdit* box);
double number(const QLineEdit* box);

// A calculator's sketch: caption "要図", one picture of the chosen kind, placed at `left`
// (twips) beside its calculator.
class RouteSketch : public zv::ui::Form {
    Q_OBJECT
public:
    RouteSketch(const std::string& name, const std::string& resource, int width, int height, int left = 6000);
    QLabel* picture;

protected:
    void Form_Load() override;

private:
    int width_, height_, left_;
};

// The menu of a calculator family: three kind buttons and "終了", each on its panel. A
// kind button closes the open calculator and sketch and opens them anew for its kind,
// which the windows keep for their lifetime. Closing the calculator closes its sketch.
class RouteKindMenu : public zv::ui::Form {
    Q_OBJECT
public:
    using Make = std::function<zv::ui::Form*(Element)>;
    RouteKindMenu(const std::string& name, const std::string& caption, const std::array<std::string, 3>& captions,
                  Make calculator, Make sketch);
    ~RouteKindMenu() override;

    zv::ui::Panel* SSPanel[5]{};  // 1 to 4
    QPushButton* cmdTyokusen;
    QPushButton* cmdTankyoku;
    QPushButton* cmdKurosoidoH;
    QPushButton* cmdEnd;
    // How a window is shown: in the main frame; on its own without one.
    std::function<void(zv::ui::Form*)> showChild;

    void ChooseKind(Element kind);
    void MarkChoice(int panel);
    void cmdEnd_Click();
    zv::ui::Form* calculator() const { return calc_; }
    zv::ui::Form* sketch() const { return sketch_; }

protected:
    void Form_Load() override;

private:
    void closeWindows();
    Make makeCalculator_, makeSketch_;
    zv::ui::Form* calc_ = nullptr;
    zv::ui::Form* sketch_ = nullptr;
};

// The calculators' panel of decimals, "３位" and "６位": a choice sets `decimals` and the
// site's coordinate decimals; "６位" then moves the focus to `firstField`.
void makeDecimalsPanel(zv::ui::Form* window, QRadioButton*& three, QRadioButton*& six, int& decimals,
                       std::function<QWidget*()> firstField);

// The element part of the foot and point calculators: the decimals panel and the frame
// of the base point, and their checks.
class ElementWindow : public zv::ui::Form {
    Q_OBJECT
public:
    ElementWindow(Element kind, QWidget* parent);

    const Element kind;
    QRadioButton* Option3;
    QRadioButton* Option6;
    QGroupBox* fraBC;
    QLabel* lblBCR;
    QLabel* lblBCMawari;
    QLineEdit* txtR;
    QLineEdit* txtBCTD;
    QLineEdit* txtBCX;
    QLineEdit* txtBCY;
    QLineEdit* txtBCT;
    QPushButton* cmdBCClear;
    QPushButton* cmdEnd;
    int decimals = 3;

    // The first empty element field gets its message and the focus: false. Before that,
    // every field of the window must hold a number of its kind (the entry rule).
    bool CheckElement();
    // The error box of the checks, then the focus to `box`.
    void refuse(QLineEdit* box, const std::string& message);
    // An arc of radius 0 or a clothoid of parameter 0 is no curve: its calculation would
    // divide by zero. The division's box names the field (false), or true. The focus stays
    // where the calculation was started: leaving that field would start it again.
    bool CheckCurveSize();
    void cmdEnd_Click();

protected:
    void loadElement();
    // Marks the element fields as numbers named by their frame and label (the names follow
    // the kind, so a window marks them once its titles are set).
    void markElement();
};

// Marks `box` as a plain number, or a packed angle, named `frame label` (the label without
// its colon).
void markNumber(QLineEdit* box, const QString& frame, const QString& label, bool angle = false);
// The name `markNumber` gives a field: `frame label` without the label's colon.
std::string fieldName(const QString& frame, const QString& label);
// A run-time fault of a calculation that a typed value caused (a radius of 0 divides by
// zero): the common error box with the fault's own text and a line naming the field and
// saying what is wrong with it (`why`, after "「field」": "が 0 です。"), then the focus back on the
// field with its text chosen for retyping (`box` null: the focus stays where it is). The
// box leaves `AbortFlag` at 1, as the common error box does.
void showFieldFault(int error, QLineEdit* box, const std::string& field, const std::string& why);

}  // namespace zv::zorvatrine::route
