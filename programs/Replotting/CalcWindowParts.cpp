#include "CalcWindowParts.h"

#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/LegacyText.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"

#include <QLineEdit>

namespace zv::replotting::calc_window {

calc::PlanePoint readPoint(const std::string& numberText)
{
    site::TrvFile file = site::TrvFile::openCurrent(false);
    const site::TrvRecord r = file.read(text::CLng(text::Val(numberText)));
    return {r.X, r.Y};
}

int32_t lastRegisteredNo()
{
    site::TrvFile file = site::TrvFile::openCurrent(false);
    site::gs().TrvLastNo = file.lastNo();
    return site::gs().TrvLastNo;
}

std::string trimmedText(const QLineEdit* box) { return text::trimmed(box->text().toStdString()); }

bool isEmpty(const QLineEdit* box) { return trimmedText(box).empty(); }

double value(const QLineEdit* box) { return text::Val(box->text().toStdString()); }

void markRegistration(QLineEdit* number, QLineEdit* name, const std::string& numberField, const std::string& nameField)
{
    ui::NumberKind whole;
    whole.decimals = 0;
    ui::numberEntry(number, numberField, whole);
    // The name goes into the point file, whose name field holds 15 columns.
    ui::textEntry(name, nameField, {.refuseComma = true, .maxBytes = site::TrvNameBytes, .blanksDropped = true});
}

void markNumber(QLineEdit* box, const std::string& field, bool angle)
{
    ui::NumberKind kind;
    if (angle) kind.shape = ui::NumberKind::Shape::PackedAngle;
    ui::numberEntry(box, field, kind);
}

void onEnter(QWidget* box, std::function<void()> action)
{
    ui::onKeyPress(box, [action = std::move(action)](int& key) {
        if (key != 13) return;
        key = 0;
        action();
    });
}

}  // namespace zv::replotting::calc_window
