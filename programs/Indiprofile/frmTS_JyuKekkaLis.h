#pragma once
// "間接縦断測量" results list: every data file, book and result file of the indirect
// longitudinal survey of the site, one click each. The raw field-book data opens in the
// raw-data list, everything else in the report viewer. A click first marks the four
// books of the computation read-only.
#include "forms/ResultsListWindow.h"

#include <string>
#include <vector>

namespace zv::indiprofile {

class frmTS_JyuKekkaLis : public forms::ResultsListWindow {
    Q_OBJECT
public:
    explicit frmTS_JyuKekkaLis(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);

    // `index` 0 to 9, in list order.
    void List1_Click(int index) override;

    static const std::vector<std::string>& entries();
    // The books a click marks read-only.
    static const std::vector<std::string>& readOnlyBooks();

protected:
    const std::vector<std::string>& listEntries() const override { return entries(); }
};

}  // namespace zv::indiprofile
