#include "CalcWindowParts.h"

#include <QLineEdit>

#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/LegacyText.h"
#include "ui/Controls.h"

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

void onEnter(QWidget* box, std::function<void()> action)
{
    ui::onKeyPress(box, [action = std::move(action)](int& key) {
        if (key != 13) return;
        key = 0;
        action();
    });
}

}  // namespace zv::replotting::calc_window
