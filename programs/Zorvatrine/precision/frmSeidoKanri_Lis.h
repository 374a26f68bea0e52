#pragma once
// "精度管理表": the list of the accuracy-control and quality tables of the site. A click
// on an entry shows its table: a text table in the report viewer, a spreadsheet table in
// the spreadsheet program, or the quality-evaluation window.
#include "ui/Form.h"

#include <QPointer>

class QLabel;
class QListWidget;
class QPushButton;

namespace zv::ui {
class MdiFrame;
}

namespace zv::zorvatrine::precision {

class frmHinsituHyoukaHyo;

class frmSeidoKanri_Lis : public zv::ui::Form {
    Q_OBJECT
public:
    explicit frmSeidoKanri_Lis(zv::ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmSeidoKanri_Lis() override;

    QLabel* Label1;        // "表示・出力"
    QListWidget* List1;    // the 17 tables
    QPushButton* cmdEnd;   // "終了"

    // Runs the entry's action (0 to 16).
    void List1_Click(int index);
    void cmdEnd_Click();

    // The quality-evaluation window while it is open.
    frmHinsituHyoukaHyo* qualityWindow() const;

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void showQualityWindow();

    zv::ui::MdiFrame* frame_;
    QPointer<frmHinsituHyoukaHyo> quality_;
};

}  // namespace zv::zorvatrine::precision
