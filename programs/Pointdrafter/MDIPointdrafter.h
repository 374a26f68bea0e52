#pragma once
// "座標ﾃﾞｰﾀ → DXFﾌｧｲﾙ 変換": the point drawing program's frame. It checks the settings and
// the current site, then shows the drawing window; the toolbar button starts the
// point-file program.
#include "ui/MdiFrame.h"

#include <QPointer>

class QAction;

namespace zv::pointdrafter {

class frmPointdrafter;

class MDIPointdrafter : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIPointdrafter(QWidget* parent = nullptr);

    QAction* Toolbar1;   // "座標ファイル"

    void Toolbar1_ButtonClick();

    frmPointdrafter* drawingWindow() const;

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmPointdrafter> window_;
};

}  // namespace zv::pointdrafter
