#pragma once
// "３・４級成果データ作成" (S・T menu): from the S・T data of a rigorous adjustment of
// grade 3 or 4 (or a cadastral traverse grade) to the ruled result table with S and T and
// the S・T page. "データ作成" starts a new "GenmituSeika_Data.dat" in the entry window,
// "データ修正・出力" opens it in the viewer, "成果表 作成開始" writes both tables (and the
// result formats, through the hook the opener gives) and closes the menu; when a writer
// fails, the menu stays open so that the data can be corrected.
#include "control/forms/frmGenmituSeika_Data.h"
#include "ui/Form.h"

#include <QPointer>

#include <functional>

class QPushButton;

namespace zv::ui {
class MdiFrame;
class Panel;
}  // namespace zv::ui

namespace zv::control::forms {

class frmGenmituSeika : public ui::Form {
    Q_OBJECT
public:
    explicit frmGenmituSeika(ui::MdiFrame* frame = nullptr, QWidget* parent = nullptr);
    ~frmGenmituSeika() override;

    ui::Panel* SSPanel[4];   // 1 to 3
    QPushButton* cmdDataIn;
    QPushButton* cmdSyusei;
    QPushButton* cmdEnd;
    QPushButton* cmdCAN;

    void cmdDataIn_Click();
    void cmdSyusei_Click();
    void cmdEnd_Click();
    void cmdCAN_Click();

    // The result formats of the rigorous adjustment, written after the tables; they set
    // gs().AbortFlag on failure. None: the tables alone.
    void setResultFormatWriter(std::function<void()> writer) { formats_ = std::move(writer); }

    // Handed on to the S・T data window's "基準点網図" (none: the control-point plot).
    void setPlotOpener(std::function<void()> opener) { plotOpener_ = std::move(opener); }

    frmGenmituSeika_Data* entryWindow() const { return entry_; }

protected:
    void Form_Load() override;
    void Form_Unload(bool& cancel) override;

private:
    void HighlightPanel(int panel);
    void closeEntry();

    ui::MdiFrame* frame_;
    QPointer<frmGenmituSeika_Data> entry_;
    std::function<void()> formats_;
    std::function<void()> plotOpener_;
};

}  // namespace zv::control::forms
