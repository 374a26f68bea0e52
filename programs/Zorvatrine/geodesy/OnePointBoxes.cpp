/*
 * Gives the number boxes of the one-point calculators their common behaviour: entry rules,
 * selection on focus, Enter handling and error display. Boxes are marked and hooked first;
 * normaliseBox then relies on the marked rule before it rewrites a text.
 */
#include "OnePointBoxes.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"

#include <QLineEdit>

namespace zv::zorvatrine::geodesy {

double boxValue(const QLineEdit* box) { return zv::text::Val(box->text().toStdString()); }

bool normaliseBox(QLineEdit* box)
{
    // A box its rule refuses keeps what was typed; its refusal is shown as it is left.
    if (!zv::ui::entryAccepted(box))
        return false;
    // The value is worked out before setText runs, so a number that raises an error leaves the
    // typed text in place and gives false.
    return calculateShowingErrors([box] { box->setText(zv::ui::qs(zv::text::plainNumber(boxValue(box)))); });
}

void markNumberBoxes(const std::vector<NumberBox>& boxes)
{
    for (const NumberBox& b : boxes)
        zv::ui::numberEntry(b.box, b.field, b.angle ? packedAngle() : zv::ui::NumberKind{});
}

zv::ui::NumberKind packedAngle()
{
    zv::ui::NumberKind kind;
    kind.shape = zv::ui::NumberKind::Shape::PackedAngle;
    return kind;
}

void hookNumberBoxes(const std::vector<QLineEdit*>& boxes, std::function<void(QLineEdit*)> onEnter)
{
    for (QLineEdit* box : boxes) {
        zv::ui::onGotFocus(box, [box] { zv::ui::selectAll(box); });
        // Box and onEnter are captured by value, since the handler runs long after this call and
        // its parameters are gone.
        zv::ui::onKeyPress(box, [box, onEnter](int& key) {
            if (key == 13) {
                key = 0;
                onEnter(box);
            }
        });
    }
}

bool calculateShowingErrors(const std::function<void()>& calculate)
{
    try {
        calculate();
        return true;
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
        zv::site::gs().AbortFlag = 0;
        return false;
    }
}

}  // namespace zv::zorvatrine::geodesy
