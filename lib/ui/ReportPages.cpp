#include "ui/ReportPages.h"

#include "text/Cp932.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "ui/Fonts.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace zv::ui {

std::vector<ReportPage> splitReportPages(std::string_view cp932) {
    // A UTF-8 file of another tool shows as what it says, not as CP932 mojibake.
    const std::string text = zv::text::fromCp932OrUtf8(cp932);
    std::vector<ReportPage> pages(1);
    std::string line;
    bool lineOpen = false;  // characters since the last line end
    auto endLine = [&] {
        pages.back().push_back(line);
        line.clear();
        lineOpen = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            endLine();
        } else if (c == '\f') {
            if (lineOpen) endLine();
            pages.emplace_back();
        } else {
            line += c;
            lineOpen = true;
        }
    }
    if (lineOpen) endLine();
    // A report that ends its last page with a line holding only a form feed leaves
    // nothing but a line end after it: that is the end of the last page, not a page.
    if (pages.size() > 1 &&
        std::all_of(pages.back().begin(), pages.back().end(), [](const std::string& l) { return l.empty(); }))
        pages.pop_back();
    return pages;
}

std::vector<ReportPage> readReportPages(const std::filesystem::path& file) {
    return splitReportPages(zv::text::readBytes(file));
}

QFont reportFont(double points) { return japaneseFont(points, true); }

QString pageSeparatorCaption(int page, int pages) {
    return QStringLiteral("― %1 / %2 ページ ―").arg(page).arg(pages);
}

void buildReportDocument(QTextDocument& document, const std::vector<ReportPage>& pages) {
    document.clear();
    document.setDefaultFont(reportFont());
    appendReportPages(document, pages, 0, pages.size());
}

void appendReportPages(QTextDocument& document, const std::vector<ReportPage>& pages, size_t first, size_t last) {
    last = std::min(last, pages.size());
    if (first >= last) return;
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    // One edit: the layout and the views hear of the new blocks once, not once a line.
    cursor.beginEditBlock();
    bool firstBlock = first == 0;
    auto addBlock = [&](const QTextBlockFormat& block, const QTextCharFormat& chars, const QString& text) {
        if (firstBlock) {
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(chars);
            firstBlock = false;
        } else {
            cursor.insertBlock(block, chars);
        }
        if (!text.isEmpty()) cursor.insertText(text, chars);
    };
    const QTextBlockFormat plain;
    QTextCharFormat text;
    text.setFont(reportFont());
    QTextCharFormat separatorText;
    separatorText.setForeground(QColor(0x80, 0x80, 0x80));
    separatorText.setFont(japaneseFont(9));
    QTextBlockFormat rule;
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    QTextBlockFormat caption;
    caption.setAlignment(Qt::AlignHCenter);
    caption.setBackground(QColor(0xEE, 0xEE, 0xEE));
    const int count = static_cast<int>(pages.size());
    std::string page;
    for (size_t p = first; p < last; ++p) {
        if (p > 0) {
            addBlock(rule, separatorText, QString());
            addBlock(caption, separatorText, pageSeparatorCaption(static_cast<int>(p) + 1, count));
        }
        if (pages[p].empty()) continue;
        // A page goes in as one text, its lines parted by line ends (each of which the
        // document makes a block of the same formats): a book of a hundred thousand lines
        // takes a fraction of the time that a block added line by line would.
        page.clear();
        for (const auto& line : pages[p]) {
            if (&line != &pages[p].front()) page += '\n';
            page += line;
        }
        addBlock(plain, text, QString::fromStdString(page));
    }
    cursor.endEditBlock();
}

namespace {

int widestLine(const std::vector<ReportPage>& pages) {
    int widest = 1;
    for (const auto& page : pages)
        for (const auto& line : page) widest = std::max(widest, zv::text::fun_Str_Length::Str_Length(line));
    return widest;
}

int longestPage(const std::vector<ReportPage>& pages) {
    size_t longest = 1;
    for (const auto& page : pages) longest = std::max(longest, page.size());
    return static_cast<int>(longest);
}

}  // namespace

bool paintReport(QPagedPaintDevice& device, const std::vector<ReportPage>& pages) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QRectF area(0, 0, device.width(), device.height());  // the printable area, in device pixels
    // Measure one half-width column and one line at 10 points on this device, then scale.
    QFont font = reportFont(10);
    QFontMetricsF fm(font, &device);
    const double column = fm.horizontalAdvance(QChar('0'));
    const double line = fm.lineSpacing();
    const double byWidth = 10.0 * area.width() / (column * widestLine(pages));
    const double byHeight = 10.0 * area.height() / (line * longestPage(pages));
    const double points = std::max(4.0, std::min({10.5, byWidth, byHeight}));
    font.setPointSizeF(points);
    painter.setFont(font);
    const QFontMetricsF used(font, &device);
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) device.newPage();
        double y = used.ascent();
        bool sheetUsed = false;
        for (const auto& text : pages[p]) {
            // A page longer than the sheet even at the smallest size goes on over the
            // next sheet rather than losing its last lines below the edge.
            if (sheetUsed && y + used.descent() > area.height()) {
                device.newPage();
                y = used.ascent();
            }
            painter.drawText(QPointF(0, y), QString::fromStdString(text));
            sheetUsed = true;
            y += used.lineSpacing();
        }
    }
    return painter.end();
}

std::vector<ReportPage> chosenPages(const std::vector<ReportPage>& pages, const QPrinter& printer) {
    const QPageRanges ranges = printer.pageRanges();
    if (printer.printRange() != QPrinter::PageRange || ranges.isEmpty()) return pages;
    std::vector<ReportPage> chosen;
    for (size_t p = 0; p < pages.size(); ++p)
        if (ranges.contains(static_cast<int>(p) + 1)) chosen.push_back(pages[p]);
    return chosen;
}

bool saveReportPdf(const std::vector<ReportPage>& pages, const std::string& path, const std::string& title) {
    QPdfWriter writer(QString::fromStdString(path));
    writer.setTitle(QString::fromStdString(title));
    writer.setCreator(QStringLiteral("Reportviewer"));
    writer.setResolution(300);
    // Portrait A4 takes about 110 columns at 9 points; wider reports go landscape.
    const bool landscape = widestLine(pages) > 120;
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    return paintReport(writer, pages);
}

}  // namespace zv::ui
