#include "MeshCodeBoxes.h"

#include "bas_MeshCode.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace zv::zorvatrine::geodesy {

int MeshCodeBoxes::order() const
{
    return order1->isChecked() ? 1 : order2->isChecked() ? 2 : order3->isChecked() ? 3 : 0;
}

void MeshCodeBoxes::showPieces(int order) const
{
    piece1->setVisible(order >= 1);
    piece2->setVisible(order >= 2);
    dash1->setVisible(order >= 2);
    piece3->setVisible(order >= 3);
    dash2->setVisible(order >= 3);
}

bool MeshCodeBoxes::pieceEntered(int box, int& key) const
{
    if (key != 13)
        return false;
    key = 0;
    if (box == 2) {
        try {
            if (!bas_MeshCode::secondOrderExists(piece2->text().toStdString())) {
                zv::ui::MsgBox(bas_MeshCode::SecondOrderProblem, zv::ui::Icon::Critical, zv::ui::Buttons::OK,
                               "エラー");
                return false;
            }
        } catch (const zv::text::RuntimeError& e) {
            zv::site::bas_GenbaKanri::ShowError(e);
            zv::site::gs().AbortFlag = 0;
            return false;
        }
    }
    const int wanted = order();
    if (box == wanted)
        return true;
    if (box < wanted)
        (box == 1 ? piece2 : piece3)->setFocus();
    return false;
}

}  // namespace zv::zorvatrine::geodesy
