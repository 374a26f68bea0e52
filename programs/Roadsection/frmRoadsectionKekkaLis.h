#pragma once
// "横断測量": the list of the outputs of the route cross-section program. A click opens
// the entry's output: the point-code table in the PDF viewer, the observation files, the
// field book and the results file in the report viewer, and the results-table dialog.
// Every click first marks the field book read-only.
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

namespace zv::roadsection {

class frmRoadsectionSeika;

class frmRoadsectionKekkaLis : public ui::Form {
    Q_OBJECT
public:
    explicit frmRoadsectionKekkaLis(ui::MdiFrame* frame, QWidget* parent = nullptr);
    ~frmRoadsectionKekkaLis() override;

    static constexpr const char* kCodeDocument = "RoadsectionCode.pdf";

    QLabel* Label1;
    QListWidget* List1;
    QPushButton* cmdEnd;

    // The six entries, exactly as listed.
    static const std::vector<std::string>& entries();

    // Opens entry `index` (0 to 5).
    void List1_Click(int index);
    void cmdEnd_Click();
    // Closes the results-table dialog.
    void CloseSubForms();

    // The results-table dialog while it is open (nullptr otherwise).
    frmRoadsectionSeika* tableDialog() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    ui::MdiFrame* frame_;
    QPointer<frmRoadsectionSeika> seika_;
};

}  // namespace zv::roadsection
