#pragma once
// Reports are CP932 text files whose pages are separated by form feeds. This is the
// model of the report viewer: reading a report into pages of lines, showing the pages
// one after another with a visible separator, and printing or saving them as PDF with
// one report page on each sheet.
#include <QFont>
#include <QString>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class QPagedPaintDevice;
class QPrinter;
class QTextDocument;

namespace zv::ui {

using ReportPage = std::vector<std::string>;  // the lines of a page, UTF-8

// Splits CP932 report bytes into pages at every form feed and each page into lines
// (CR LF, LF or a lone CR end a line; the line end before a form feed does not start
// an empty line). The rest after a final form feed is no page when it holds nothing but
// line ends; an empty report is one empty page.
std::vector<ReportPage> splitReportPages(std::string_view cp932);
// Reads and splits a report file; a missing file raises RuntimeError FileNotFound.
std::vector<ReportPage> readReportPages(const std::filesystem::path& file);

// The fixed-pitch Japanese font of reports.
QFont reportFont(double points = 10.5);

// Fills a document with the pages in the report font, a horizontal rule and the
// caption "― n / N ページ ―" (centred, grey) before every page but the first.
void buildReportDocument(QTextDocument& document, const std::vector<ReportPage>& pages);
// Adds pages [first, last) of the report to the end of a document that holds the pages
// before `first` as buildReportDocument builds them (none for first = 0): a long book is
// shown page by page while the rest is still being added.
void appendReportPages(QTextDocument& document, const std::vector<ReportPage>& pages, size_t first, size_t last);
// The separator caption before page n of N.
QString pageSeparatorCaption(int page, int pages);

// Paints the pages on a printer or PDF writer, one report page per sheet, in the report
// font at the largest size (up to 10.5 points, at least 4) at which the widest line and
// the longest page fit the sheet; a page that does not fit even at 4 points goes on over
// further sheets. False when the device cannot be painted on.
bool paintReport(QPagedPaintDevice& device, const std::vector<ReportPage>& pages);
// The pages the user chose in the print dialog: all of them, or those whose numbers the
// chosen range holds (report pages, as the viewer numbers them).
std::vector<ReportPage> chosenPages(const std::vector<ReportPage>& pages, const QPrinter& printer);
// Writes the pages as an A4 PDF file (portrait, or landscape when lines are too wide);
// false when the file cannot be written.
bool saveReportPdf(const std::vector<ReportPage>& pages, const std::string& path, const std::string& title = {});

}  // namespace zv::ui
