/*
 * Runs the entry of a mesh code in up to three boxes, from the checked order to the finished code.
 * order gives the number of pieces wanted, showPieces shows that many, and pieceEntered checks
 * what was typed and moves the focus on. The checks of pieceEntered rest on the number rules that
 * markPieces gives the boxes.
 */
#include "MeshCodeBoxes.h"

#include "bas_MeshCode.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/DialogService.h"
#include "ui/EntryRule.h"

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
    // Cleared before the checks, so Enter is swallowed on the refusing paths too.
    key = 0;
    if (!zv::ui::entriesAccepted(piece1->window()))
        return false;
    if (box == 2) {
        try {
            if (!bas_MeshCode::secondOrderExists(piece2->text().toStdString())) {
                zv::ui::MsgBox(bas_MeshCode::SecondOrderProblem, zv::ui::Icon::Critical, zv::ui::Buttons::OK,
                               "エラー");
                return false;
            }
        } catch (const zv::text::RuntimeError& e) {
            zv::site::bas_GenbaKanri::ShowError(e);
            // The error has been shown and the window stays in use, so the program's abort flag is
            // reset.
            zv::site::gs().AbortFlag = 0;
            return false;
        }
    }
    const int wanted = order();
    // With order 2, Enter in box 1 moves to piece 2 and Enter in box 2 completes the code. With no
    // order checked, wanted is 0 and nothing moves.
    if (box == wanted)
        return true;
    if (box < wanted)
        (box == 1 ? piece2 : piece3)->setFocus();
    return false;
}

void MeshCodeBoxes::markPieces() const
{
    // A piece is read digit by digit: "53,3" or "5a39" would give another cell without a
    // word, and a fifth digit would be cut.
    auto piece = [](int digits) {
        zv::ui::NumberKind kind;
        kind.decimals = 0;
        kind.min = 0;
        kind.max = digits == 4 ? 9999 : 99;
        kind.maxChars = digits;
        return kind;
    };
    zv::ui::numberEntry(piece1, "１次メッシュコード", piece(4));
    zv::ui::numberEntry(piece2, "２次メッシュコード", piece(2));
    zv::ui::numberEntry(piece3, "３次メッシュコード", piece(2));
}

}  // namespace zv::zorvatrine::geodesy
