#pragma once
// What the calculation dialogs of the survey programs share: the fixed dialog frame in the
// standard font, the result list they fill (made on first use in the program's frame and
// closed with the dialog), the boxes that take Enter as a step to the next control, the
// name panel and the page row of the field book, and the clean-up of old outputs before a
// run. Each dialog keeps its own controls, its inputs and the computation it starts.
#include "ui/Form.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

class QLineEdit;
class QPlainTextEdit;

namespace zv::route {
struct ProfileOutcome;
}
namespace zv::site::forms {
class frmKaniGosa;
}
namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::forms {

class CalculationDialog : public ui::Form {
    Q_OBJECT
protected:
    // `resultList`: the program's result list window, made on first use in `frame`.
    CalculationDialog(QPointer<site::forms::frmKaniGosa>& resultList, ui::MdiFrame* frame, QWidget* parent,
                      const char* name, const char* caption);

    // The whole number a box holds, halves to even; 0 for a text that is no number or
    // does not fit.
    static int16_t wholeNumber(const QString& text);
    // One step of the clean-up before a run: a file that will not go is rewritten whole by
    // the calculation, or the calculation says why.
    static void quietly(const std::function<void()>& step);
    // Deletes a site file of five lines or fewer (an observation file with its header only).
    static void removeHeaderOnlyFile(const char* fileName);
    // Shows the computation's data stop and its fault, each in its own box.
    static void showOutcome(const route::ProfileOutcome& out);

    // The panel "SSPanel1" at the top: the caption `label` ("Label1", `labelWidth` twips
    // wide, on green) and the multi-line box `boxName` from `boxLeft` to the panel's right
    // edge.
    QPlainTextEdit* makeNamePanel(ui::Panel*& panel, std::string_view label, int labelWidth,
                                  std::string_view boxName, int boxLeft);
    // The row "観測手簿は、" [txtPage] "ページ　から付けます。 " with the box's top at `top`
    // twips; returns the centred box.
    QLineEdit* makePageRow(int top);

    // Enter in `box` runs `action` and goes no further.
    void onEnter(QWidget* box, std::function<void()> action);

    // The result list, made on first use (in the frame, or on the dialog's parent without one).
    site::forms::frmKaniGosa* resultList();
    // Places the result list at (`left`, `top`) twips and shows it as a fixed child of the frame.
    void showResultList(int left, int top);
    // Closes the result list, if it is open, and the dialog.
    void closeWithResultList();

    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointer<site::forms::frmKaniGosa>& list_;
    ui::MdiFrame* frame_;

private:
    std::vector<std::pair<QWidget*, std::function<void()>>> enterActions_;
};

}  // namespace zv::forms
