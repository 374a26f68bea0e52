#pragma once
// The result list of the calculations: a small window in which a calculation shows its
// summary lines. The calling window places it, may change its caption, empties the
// list, adds the lines the calculation returned and shows it modeless beside itself; it
// stays until the user presses ＯＫ or the calling window unloads it. It has a fixed
// border, no minimise or maximise button and no task-bar entry.
#include "ui/Form.h"

#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace zv::site::forms {

class frmKaniGosa : public ui::Form {
    Q_OBJECT
public:
    explicit frmKaniGosa(QWidget* parent = nullptr);

    static constexpr const char* DesignCaption = "計　算　結　果";

    QLabel* Label1;
    QListWidget* List1;  // fixed pitch: lines aligned by blanks keep their columns
    QPushButton* cmdOK;

    void cmdOK_Click();

    // List1 one item per line.
    void clearList();
    void addLine(std::string_view line);
    void addLines(const std::vector<std::string>& lines);
    std::vector<std::string> lines() const;

protected:
    void Form_Load() override;
    // An unloaded window comes back as designed: its caption and an empty list.
    void Form_Unload(bool& cancel) override;
};

}  // namespace zv::site::forms
