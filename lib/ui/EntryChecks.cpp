#include "ui/EntryChecks.h"

#include "text/Cp932.h"
#include "ui/DialogService.h"
#include "ui/QtString.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace zv::ui {

namespace {

const char* const kTitle = "入力エラー";

QString asciiOf(const QString& typed) {
    QString out = typed;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        if (u >= 0xFF10 && u <= 0xFF19) c = QChar(char16_t(u'0' + (u - 0xFF10)));
        else if (u == 0xFF0E) c = QChar(u'.');
        else if (u == 0xFF0D || u == 0x2212) c = QChar(u'-');
        else if (u == 0xFF0B) c = QChar(u'+');
        else if (u == 0xFF0F) c = QChar(u'/');
        else if (u == 0x3000) c = QChar(u' ');
    }
    return out;
}

int decimalsOf(const QString& number) {
    QString mantissa = number;
    const int e = mantissa.indexOf(QRegularExpression(QStringLiteral("[eE]")));
    if (e >= 0) mantissa.truncate(e);
    const int point = mantissa.indexOf('.');
    return point < 0 ? 0 : static_cast<int>(mantissa.size() - point - 1);
}

QString limitText(double v, int decimals) {
    if (std::fabs(v) >= 1e15) return QString::number(v, 'g', 6);
    return QString::number(v, 'f', std::max(0, decimals));
}


}  // namespace

std::string asciiDigits(std::string_view typed) { return asciiOf(qs(typed)).toStdString(); }

EntryCheck checkNumber(std::string_view typed, const NumberKind& kind) {
    EntryCheck c;
    c.typed = std::string(typed);
    c.decimals = kind.decimals;
    c.min = kind.min;
    c.max = kind.max;
    const QString t = asciiOf(qs(typed)).trimmed();
    c.value = t.toStdString();
    if (t.isEmpty()) return c;
    if (kind.shape == NumberKind::Shape::Scale) {
        // The drawing reads the digits after "1/" up to the first that is not one: "1/5a0"
        // would be drawn at 1/5, so only "1/" and digits are a scale.
        static const QRegularExpression scale(QStringLiteral("^1/(\\d+)$"));
        const auto m = scale.match(t);
        bool ok = false;
        const double n = m.hasMatch() ? m.captured(1).toDouble(&ok) : 0;
        if (!ok || n < kind.min || n > kind.max) {
            c.why = Refusal::NotScale;
            return c;
        }
        c.value = QString::number(static_cast<long>(n)).toStdString();
        return c;
    }
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    static const QRegularExpression withExponent(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!(kind.exponent ? withExponent : plain).match(t).hasMatch()) {
        c.why = Refusal::NotNumber;
        return c;
    }
    if (kind.decimals >= 0 && decimalsOf(t) > kind.decimals) {
        c.why = Refusal::Decimals;
        return c;
    }
    // The writer keeps the box's text as it stands, blanks and all, and cuts it at the
    // field's width: a longer number would be stored as another one.
    if (kind.maxChars > 0 && asciiOf(qs(typed)).size() > kind.maxChars) {
        c.why = Refusal::TooLong;
        c.maxChars = kind.maxChars;
        return c;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < kind.min || v > kind.max) {
        c.why = Refusal::Range;
        return c;
    }
    // The digits after the point of a packed value: minutes and seconds, or month and day.
    const int point = t.indexOf('.');
    const QString after = point < 0 ? QString() : t.mid(point + 1);
    auto two = [&after](int at) { return after.size() > at ? after.mid(at, 2).leftJustified(2, '0').toInt() : 0; };
    if (kind.shape == NumberKind::Shape::PackedAngle) {
        if (two(0) >= 60 || two(2) >= 60) c.why = Refusal::NotAngle;
    } else if (kind.shape == NumberKind::Shape::DegreesMinutes) {
        // The two digits before the point are the minutes.
        if (std::fmod(std::fabs(std::trunc(v)), 100.0) >= 60.0) c.why = Refusal::NotDegreesMinutes;
    } else if (kind.shape == NumberKind::Shape::PackedDate) {
        static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const int month = two(0), day = two(2);
        if (after.size() != 4 || month < 1 || month > 12 || day < 1 || day > days[month - 1]) c.why = Refusal::NotDate;
    } else if (kind.shape == NumberKind::Shape::YearMonth) {
        if (const int month = two(0); month < 1 || month > 12) c.why = Refusal::NotYearMonth;
    }
    return c;
}

EntryCheck checkText(std::string_view typed, const TextKind& kind) {
    EntryCheck c;
    c.typed = std::string(typed);
    c.value = c.typed;
    if (kind.refuseComma && c.typed.find(',') != std::string::npos) {
        c.why = Refusal::Comma;
        c.bad = ",";
        return c;
    }
    if (kind.refuseQuote && c.typed.find('"') != std::string::npos) {
        c.why = Refusal::Quote;
        c.bad = "\"";
        return c;
    }
    if (!kind.severalLines && c.typed.find_first_of("\r\n") != std::string::npos) {
        c.why = Refusal::LineBreak;
        return c;
    }
    // A tab or another control character pasted into a name would reach its file as a raw
    // byte, where the readers refuse it and the report columns after it shift. Line breaks
    // belong to a box of several lines alone and are refused above for every other field.
    for (const char ch : c.typed) {
        const auto u = static_cast<unsigned char>(ch);
        if ((u < 0x20 && ch != '\r' && ch != '\n') || u == 0x7F) {
            c.why = Refusal::ControlChar;
            c.bad = ch == '\t' ? "タブ" : "制御文字";
            return c;
        }
    }
    if (zv::text::fitsCp932(typed)) {
        std::string_view kept = typed;
        if (kind.blanksDropped) {
            const auto first = kept.find_first_not_of(' ');
            kept = first == std::string_view::npos ? std::string_view() : kept.substr(first, kept.find_last_not_of(' ') - first + 1);
        }
        if (kind.maxBytes > 0 && zv::text::toCp932(kept).size() > static_cast<size_t>(kind.maxBytes)) {
            c.why = Refusal::TooLong;
            c.maxBytes = kind.maxBytes;
        } else if (kind.maxChars > 0 && qs(kept).toUcs4().size() > kind.maxChars) {
            c.why = Refusal::TooLong;
            c.maxChars = kind.maxChars;
        }
        return c;
    }
    const QString t = qs(typed);
    for (int i = 0; i < t.size();) {
        const int n = t.at(i).isHighSurrogate() && i + 1 < t.size() ? 2 : 1;
        const std::string one = t.mid(i, n).toStdString();
        if (!zv::text::fitsCp932(one)) {
            c.why = Refusal::NotCp932;
            c.bad = one;
            break;
        }
        i += n;
    }
    return c;
}

std::string refusalMessage(const EntryCheck& check, std::string_view field, int row) {
    std::string where = row > 0 ? std::to_string(row) + " 行目の「" : "「";
    where += std::string(field) + "」";
    const std::string typed = "「" + check.typed + "」";
    switch (check.why) {
    case Refusal::None: return {};
    case Refusal::NotNumber:
        return where + "の " + typed + " は数値として読めません。\n\n数字と小数点、先頭の符号だけで入力してください。";
    case Refusal::Decimals:
        return where + "の " + typed + " は小数以下 " + std::to_string(std::max(0, check.decimals)) +
               " 桁までで入力してください。";
    case Refusal::Range:
        return where + "の " + typed + " は入力できる範囲を外れています。\n\n" +
               limitText(check.min, check.decimals).toStdString() + " ～ " +
               limitText(check.max, check.decimals).toStdString() + " で入力してください。";
    case Refusal::NotAngle:
        return where + "の " + typed + " は角度として読めません。\n\n度.分秒 の形（分、秒は 60 未満）で入力してください。";
    case Refusal::NotDegreesMinutes:
        return where + "の " + typed + " は度分として読めません。\n\n度分.分 の形（35°4.6′ → 3504.6、分は 60 未満）で入力してください。";
    case Refusal::NotDate:
        return where + "の " + typed + " は日付として読めません。\n\n年.月日 の形（1997年8月6日 → 1997.0806）で入力してください。";
    case Refusal::NotYearMonth:
        return where + "の " + typed + " は年月として読めません。\n\n年.月 の形（3年10月 → 3.10、月は 1 ～ 12）で入力してください。";
    case Refusal::NotScale:
        return where + "の " + typed + " は縮尺として読めません。\n\n一覧から選ぶか、「1/500」のように 1/" +
               limitText(check.min, 0).toStdString() + " ～ 1/" + limitText(check.max, 0).toStdString() +
               " で入力してください。";
    case Refusal::LineBreak:
        return where + "に改行があります。\n\n" + where + "は１行で入力してください。";
    case Refusal::NotCp932:
        return where + "の「" + check.bad + "」は Shift-JIS にない文字のため、ファイルに書けません。\n\n別の文字で入力してください。";
    case Refusal::ControlChar:
        return where + "に" + check.bad + "は使えません（ファイルの項目や帳票の桁がずれます）。\n\n" + where +
               "は文字だけで入力してください。";
    case Refusal::Comma:
        return where + "に「,」は使えません（カンマ区切りのファイルの項目がずれます）。";
    case Refusal::Quote:
        return where + "に「\"」は使えません（ファイルには「'」として書かれます）。\n\n別の文字で入力してください。";
    case Refusal::TooLong:
        if (check.maxChars > 0)
            return where + "の " + typed + " は長すぎて、ファイルの項目に入りきりません。\n\n" +
                   std::to_string(check.maxChars) + " 文字以内で入力してください。";
        return where + "の " + typed + " は長すぎて、ファイルの項目に入りきりません。\n\n半角 " +
               std::to_string(check.maxBytes) + " 文字（全角 " + std::to_string(check.maxBytes / 2) +
               " 文字）以内で入力してください。";
    }
    return {};
}

void showRefusal(const EntryCheck& check, std::string_view field, int row, QWidget*, bool) {
    MsgBox(refusalMessage(check, field, row), Icon::Exclamation, Buttons::OK, kTitle);
}


}  // namespace zv::ui
