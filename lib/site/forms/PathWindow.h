#pragma once
// The small fixed dialog that asks for the full path of an outside program: two lines of
// text, "キャンセル" on the left, "ＯＫ" on the right, and an open-file dialog. The four
// windows (report viewer, PDF viewer, spreadsheet, CAD program) differ only in their
// texts, place and what OK and Cancel do, which their design gives.
#include "site/Globals.h"
#include "ui/DialogService.h"
#include "ui/Form.h"

#include <QLabel>
#include <QPushButton>

#include <string>
#include <vector>


namespace zv::site::forms {

struct PathWindowDesign {
    std::string caption;
    std::string line1, line2;
    ui::Twips place;
    std::string dialogTitle;
    std::string dialogFolder;
    std::vector<ui::FileFilter> filters;
    std::string ProgramState::*variable;           // the program-wide path variable
    void (*writeFile)(const std::string& path);     // rewrites the path file
    bool closeBeforeDialog = false;    // OK closes the window before the file dialog
    bool clearAbortOnOk = false;       // OK first sets AbortFlag to 0
    bool cancelAborts = true;          // Cancel sets AbortFlag to 1
    bool announce = false;             // an information box names the chosen program
};

// The design of a window that asks for an outside program that was not found:
// "`exeName` が見つかりません。" over "ダイアログより指定してください。", at (5000, 5000),
// 3765 × 1950; the file dialog titled `dialogTitle` opens in /usr/bin on all files; a
// cancelled dialog keeps the window open; Cancel sets AbortFlag to 1. `clearAbortOnOk`:
// OK first sets AbortFlag to 0.
PathWindowDesign missingProgramDesign(std::string caption, const std::string& exeName, std::string dialogTitle,
                                      std::string ProgramState::*variable, void (*writeFile)(const std::string&),
                                      bool clearAbortOnOk = false);

// The path files hold their paths in CP932 (and in quotes): a path holding a character
// CP932 lacks, or a quote, would come back as another path ("?" in its place), and every
// program would then miss the file. Such a path is refused as the site-root window
// refuses it: a box titled `title`, and true, so that the window keeps the old setting.
bool refuseUnstorablePath(const std::string& path, const std::string& title);

class PathWindow : public ui::Form {
    Q_OBJECT
public:
    explicit PathWindow(PathWindowDesign design, QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* cmdCAN;
    QPushButton* cmdOK;

    void cmdOK_Click();
    void cmdCAN_Click();

protected:
    void Form_Load() override;

private:
    PathWindowDesign design_;
};

}  // namespace zv::site::forms
