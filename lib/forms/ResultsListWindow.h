#pragma once
// The results list of a survey program: a blue heading, one list entry per data file,
// book or result file of the site and an end button. Entry 0 opens the raw field-book
// data in the raw-data list of the survey's kind (one list window, kept while this one is
// open); what the other entries open the program's window says.
#include "fieldbook/forms/frmT_NamaDataLis.h"
#include "ui/Form.h"

#include <QPointer>

#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace zv::ui {
class MdiFrame;
}

namespace zv::forms {

class ResultsListWindow : public ui::Form {
    Q_OBJECT
public:
    ~ResultsListWindow() override;

    QLabel* Label1;
    QListWidget* List1;
    QPushButton* cmdEnd;

    // `index` in list order.
    virtual void List1_Click(int index) = 0;
    void cmdEnd_Click();

    fieldbook::forms::frmT_NamaDataLis* rawDataList() const;

protected:
    ResultsListWindow(const char* objectName, const char* caption, fieldbook::forms::frmT_NamaDataLis::Kind rawKind,
                      ui::MdiFrame* frame, QWidget* parent);

    // The list's entries, in order.
    virtual const std::vector<std::string>& listEntries() const = 0;
    // Shows the raw-data list, opening it on the first call.
    void showRawList();

    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void closeRawList();

    ui::MdiFrame* frame_;
    fieldbook::forms::frmT_NamaDataLis::Kind rawKind_;
    QPointer<fieldbook::forms::frmT_NamaDataLis> raw_;
};

}  // namespace zv::forms
