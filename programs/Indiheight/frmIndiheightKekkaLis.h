#pragma once
// "間接水準測量" results list: the data files, books and result CSV of the indirect
// levelling of the site, one click each. The raw field-book data opens in the raw-data
// list, everything else in the report viewer. A click first marks the three books
// read-only.
#include "forms/ResultsListWindow.h"

#include <string>
#include <vector>

namespace zv::indiheight {

class frmIndiheightKekkaLis : public forms::ResultsListWindow {
    Q_OBJECT
public:
    explicit frmIndiheightKekkaLis(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);

    // `index` 0 to 6, in list order.
    void List1_Click(int index) override;

    static const std::vector<std::string>& entries();

protected:
    const std::vector<std::string>& listEntries() const override { return entries(); }
};

}  // namespace zv::indiheight
