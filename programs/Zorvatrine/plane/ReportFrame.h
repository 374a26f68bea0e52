#pragma once
// What the point-file calculators with an appended report share: loading their row of
// the page-state file, the report buttons "計算書の出力" and "計算書のクリア", and saving
// the row when the window closes, however it is closed.
#include "AppendedReport.h"

#include <filesystem>
#include <string>

class QPushButton;

namespace zv::zorvatrine::plane {

class ReportFrame {
public:
    // `row`: the window's row of "4Ten_Gyaku.sav"; `reportName`: its report file;
    // `title`: the title of its boxes.
    ReportFrame(ReportState& state, int row, std::string reportName, std::string title);

    QPushButton* cmdPrint = nullptr;   // "計算書の出力"
    QPushButton* cmdClear = nullptr;   // "計算書のクリア"

    // Opening: the site folder is taken from the program state; the page and fill come
    // from the window's row (a damaged file gives the common error box and page 1); the
    // report buttons are enabled when the report exists and the page is not 1.
    void load();
    // Opens the report in the report viewer.
    void print();
    // After "今までの計算書が失われます。" is confirmed: deletes the report and starts
    // again from page 1. False when the user cancelled.
    bool clear();
    // Writes the window's row; errors give the common error box.
    void save();
    void enableButtons(bool enabled);

    std::filesystem::path file() const;
    const std::filesystem::path& folder() const { return folder_; }

private:
    ReportState& state;
    int row_;
    std::string reportName_;
    std::string title_;
    std::filesystem::path folder_;
};

}  // namespace zv::zorvatrine::plane
