#pragma once
// "座標点の展開": the point plotter, a frame around the shared plot window in its
// point-file mode. The plot's "ＣＡＮ" ends the program; the toolbar button starts the
// point-file program, so that a point seen in the plot can be corrected there.
#include "ui/MdiFrame.h"

#include <QPointer>

class QAction;

namespace zv::plot {
class frmGR_Kakuti;
}

namespace zv::pointplotter {

class MDIPointplotter : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIPointplotter(QWidget* parent = nullptr);

    QAction* Toolbar1;   // "座標ファイル"

    void Toolbar1_ButtonClick();

    // The plot window once shown (it may have refused to open).
    plot::frmGR_Kakuti* plotWindow() const;

protected:
    void MDIForm_Load() override;
    void MDIForm_Unload(bool& cancel) override;

private:
    QPointer<plot::frmGR_Kakuti> plot_;
};

}  // namespace zv::pointplotter
