/*
 * Reads, selects and cuts the route name in a text box; fitRouteName goes through routeNameOf, so
 * line breaks are gone before the width is applied.
 */
#include "RouteNameBox.h"

#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "ui/Controls.h"

#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace zv::roadprofile {

namespace {

constexpr int kRouteNameWidth = 34;

}  // namespace

std::string routeNameOf(const QTextEdit& box)
{
    std::string s = box.toPlainText().toStdString();
    std::erase_if(s, [](char c) { return c == '\r' || c == '\n'; });
    return text::trimmed(s);
}

void selectPaddingAfterCursor(QTextEdit& box)
{
    QTextCursor cursor = box.textCursor();
    const QString t = box.toPlainText();
    // With the cursor at 4 in "ABCD" plus three blanks, end moves to 7 and those blanks become the
    // selection. Only the ASCII blank extends it.
    int end = cursor.position();
    while (end < t.size() && t.at(end) == QLatin1Char(' '))
        ++end;
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

void fitRouteName(QTextEdit& box)
{
    box.setPlainText(ui::qs(text::trimmed(text::fun_Str_Format::Str_Format(routeNameOf(box), kRouteNameWidth, 0))));
}

}  // namespace zv::roadprofile
