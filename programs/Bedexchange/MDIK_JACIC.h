#pragma once
// The frame of the JACIC exchange program: it checks the settings, reads the current site
// and shows the step panel at its left edge; its toolbar strip carries nothing.
#include "ui/MdiFrame.h"

#include <QPointer>

namespace zv::bedexchange {

class frmK_JACIC;

class MDIK_JACIC : public ui::MdiFrame {
    Q_OBJECT
public:
    explicit MDIK_JACIC(QWidget* parent = nullptr);
    ~MDIK_JACIC() override;

    // The step panel (nullptr before the frame has loaded it or after it closed).
    frmK_JACIC* panel() const;

protected:
    void MDIForm_Load() override;

private:
    QPointer<frmK_JACIC> panel_;
};

}  // namespace zv::bedexchange
