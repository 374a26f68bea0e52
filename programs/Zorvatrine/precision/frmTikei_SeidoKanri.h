#pragma once
// The three spreadsheet-table windows: "地形測量精度管理表", "用地図精度管理表" and
// "品質評価表作成". Each creates the site's copy of its template (asking before it
// replaces one) and opens that copy in the spreadsheet program.
#include "SheetTables.h"
#include "ui/Form.h"

#include <string>

class QPushButton;

namespace zv::ui {
class Panel;
}

namespace zv::zorvatrine::precision {

struct SheetWindowDesign {
    const char* name;           // window name
    const char* caption;
    int left;                   // twips
    const char* createName;     // the create button's name and caption
    const char* createCaption;
    const char* showCaption;
    const char* question;       // before an existing copy is replaced
    const char* questionTitle;  // of the question and of the end box
    SheetTable sheet;
};

class SheetTableWindow : public zv::ui::Form {
    Q_OBJECT
public:
    SheetTableWindow(const SheetWindowDesign& design, QWidget* parent);

    zv::ui::Panel *SSPanel1, *SSPanel2, *SSPanel3;
    QPushButton* cmdCreate;  // `cmdSeido` or `cmdHinsituHyouka`
    QPushButton* cmdHyouzi;
    QPushButton* cmdEnd;     // "終了"

    void cmdCreate_Click();
    void cmdHyouzi_Click();
    void cmdEnd_Click();

    // Copies the template over the site copy and says so; a copy error shows the
    // common error box.
    void CopyTemplate();

protected:
    void Form_Load() override;
    // Opens the site copy in the spreadsheet program.
    virtual void openSheet();

    const SheetWindowDesign& design_;

private:
    void HighlightStep(zv::ui::Panel* panel);
};

class frmTikei_SeidoKanri : public SheetTableWindow {
    Q_OBJECT
public:
    explicit frmTikei_SeidoKanri(QWidget* parent = nullptr);
};

class frmYoutiZu_SeidoKanri : public SheetTableWindow {
    Q_OBJECT
public:
    explicit frmYoutiZu_SeidoKanri(QWidget* parent = nullptr);
};

// Opened from the precision-table list. It needs the spreadsheet program's path file:
// without it the window says so at loading and closes again.
class frmHinsituHyoukaHyo : public SheetTableWindow {
    Q_OBJECT
public:
    explicit frmHinsituHyoukaHyo(QWidget* parent = nullptr);

    // After loading: false when the path file was missing; the caller then unloads the
    // window without showing it.
    bool ready() const { return ready_; }

protected:
    void Form_Load() override;
    void openSheet() override;

private:
    bool ready_ = false;
};

}  // namespace zv::zorvatrine::precision
