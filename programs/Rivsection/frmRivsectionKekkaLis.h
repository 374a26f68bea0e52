#pragma once
// "河川横断測量": the list of the outputs of the river cross-section program. A click opens
// the entry's output: the two reference documents in the PDF viewer, the data files,
// books and tables in the report viewer, the water-edge pile table after it is built,
// the river accuracy-control table panel and the results-table dialog. Entries whose
// writer is not part of the program yet are shown disabled.
#include "RivsectionSteps.h"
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
namespace zv::corridor::forms {
class frmRD_SeidoSakusei;
}

namespace zv::rivsection {

class frmRivsectionSeika;

class frmRivsectionKekkaLis : public ui::Form {
    Q_OBJECT
public:
    frmRivsectionKekkaLis(ui::MdiFrame* frame, RivsectionSteps steps, QWidget* parent = nullptr);
    ~frmRivsectionKekkaLis() override;

    static constexpr const char* kCodeDocument = "RivsectionCode.pdf";
    static constexpr const char* kJacicDocument = "K_JACIC.pdf";

    QLabel* Label1;
    QListWidget* List1;
    QPushButton* cmdEnd;

    // The seventeen entries, exactly as listed.
    static const std::vector<std::string>& entries();

    // Opens entry `index` (0 to 16).
    void List1_Click(int index);
    void cmdEnd_Click();
    // Closes the results-table dialog and the accuracy-control windows.
    void CloseSubWindows();

    // The results-table dialog while it is open (nullptr otherwise).
    frmRivsectionSeika* tableDialog() const;
    // The accuracy-control table panel while it is open (nullptr otherwise).
    corridor::forms::frmRD_SeidoSakusei* accuracyPanel() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void waterEdgeTable();

    ui::MdiFrame* frame_;
    RivsectionSteps steps_;
    QPointer<frmRivsectionSeika> seika_;
    QPointer<corridor::forms::frmRD_SeidoSakusei> accuracy_;
};

}  // namespace zv::rivsection
