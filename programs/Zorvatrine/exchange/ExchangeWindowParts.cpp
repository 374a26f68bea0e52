/*
 * Gives the exchange windows their common controls and file helpers. A number list is a disabled
 * list used as a display: setNumber keeps one item in it and numberOf reads that item back. Entry
 * boxes are marked, read and coloured here, and showInViewer hands a file to the configured
 * viewer.
 */
#include "ExchangeWindowParts.h"

#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/EntryRule.h"
#include "ui/Launcher.h"
#include "ui/sub_TextSentaku.h"

#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace zv::zorvatrine::exchange {

namespace zu = zv::ui;

QListWidget* makeNumberList(QWidget* parent, std::string_view name, const zu::Twips& at)
{
    auto* list = zu::makeList(parent, name, at);
    list->setEnabled(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

void setNumber(QListWidget* list, int64_t value)
{
    // Clearing first keeps the list at one item, the one numberOf reads.
    list->clear();
    list->addItem(QString::number(value));
}

void clearNumber(QListWidget* list) { list->clear(); }

int32_t numberOf(const QListWidget* list)
{
    if (list->count() == 0)
        return 0;
    return zv::text::CLng(zv::text::Val(list->item(0)->text().toStdString()));
}

int32_t typedWhole(const QLineEdit* box)
{
    // Clamping comes before the conversion, so 3000000000 becomes 2147483647 instead of
    // overflowing.
    const double v = std::clamp(zv::text::Val(box->text().toStdString()), -2147483648.0, 2147483647.0);
    return zv::text::CLng(v);
}

void markWhole(QLineEdit* box, std::string field)
{
    zu::NumberKind whole;
    whole.decimals = 0;
    zu::numberEntry(box, std::move(field), whole);
}

void setYellow(QLineEdit* box, bool yellow)
{
    zu::setBackColor(box, yellow ? zu::RGB(255, 255, 0) : zu::RGB(255, 255, 255));
}

void yellowWhileFocused(QLineEdit* box)
{
    zu::onGotFocus(box, [box] {
        setYellow(box, true);
        zu::sub_TextSentaku::TextSentaku(box);
    });
}

void showInViewer(const std::string& path)
{
    const auto& viewer = zv::site::gs().ViewerPath;
    // A path of blanks counts as not set.
    if (zv::text::trimmed(viewer).empty()) {
        zv::site::bas_GenbaKanri::ShowViewerMissing();
        return;
    }
    try {
        zu::startProgram(viewer, {path});
    } catch (const zv::text::RuntimeError& e) {
        zv::site::bas_GenbaKanri::ShowError(e);
        // Cleared after the error is shown, so a failed viewer start leaves no abort request
        // behind.
        zv::site::gs().AbortFlag = 0;
    }
}

std::string fileNameOf(const std::string& path)
{
    // "a/b.csv" gives "b.csv"; a path ending in "/" gives an empty name.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace zv::zorvatrine::exchange
