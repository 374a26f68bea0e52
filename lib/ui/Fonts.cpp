#include "ui/Fonts.h"

#include <QString>
#include <QStringList>

namespace zv::ui {

QFont japaneseFont(double points, bool fixedPitch, bool bold) {
    QFont f;
    if (fixedPitch) {
        f.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("Noto Sans Mono CJK SC"),
                       QStringLiteral("Noto Sans Mono"), QStringLiteral("DejaVu Sans Mono"),
                       QStringLiteral("monospace")});
        f.setStyleHint(QFont::Monospace);
        f.setFixedPitch(true);
    } else {
        f.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK SC"),
                       QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
        f.setStyleHint(QFont::SansSerif);
    }
    if (points > 0) f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QFont designFont(std::string_view name, double points, bool bold) {
    const QString n = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    const bool proportional = n.contains(QStringLiteral("Ｐ")) || n.contains(QStringLiteral("P"));
    const bool fixed = !proportional && (n.contains(QStringLiteral("ゴシック")) || n.contains(QStringLiteral("明朝")) ||
                                         n.contains(QStringLiteral("Gothic"), Qt::CaseInsensitive) ||
                                         n.contains(QStringLiteral("Mincho"), Qt::CaseInsensitive) ||
                                         n.contains(QStringLiteral("Courier"), Qt::CaseInsensitive));
    return japaneseFont(points, fixed, bold);
}

}  // namespace zv::ui
