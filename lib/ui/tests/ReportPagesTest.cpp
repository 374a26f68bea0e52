#include "HostileFiles.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"
#include "ui/ReportPages.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPageRanges>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace zv::ui;
using Pages = std::vector<ReportPage>;

TEST(ReportPages, SplitAtFormFeedsIntoLines) {
    struct Case {
        const char* name;
        std::string text;
        Pages pages;
    };
    const Case cases[] = {
        {"two pages", "A\r\nB\r\n\fC\r\n", {{"A", "B"}, {"C"}}},
        {"final form feed", "A\r\n\f", {{"A"}}},
        {"pages ended by form-feed lines", "A\r\n\f\r\nB\r\n\f\r\n", {{"A"}, {"", "B"}}},
        {"only line ends after the final form feed", "A\r\n\f\r\n\r\n", {{"A"}}},
        {"blanks after the final form feed are a page", "A\r\n\f\r\n \r\n", {{"A"}, {"", " "}}},
        {"empty report", "", {{}}},
        {"leading form feed", "\fA\r\n", {{}, {"A"}}},
        {"LF and no last line end", "A\nB", {{"A", "B"}}},
        {"blank lines kept", "A\r\n\r\n  B\r\n", {{"A", "", "  B"}}},
        {"form feed inside a line", "A\fB", {{"A"}, {"B"}}},
        {"form feed line then line end", "A\r\n\f\r\nB\r\n", {{"A"}, {"", "B"}}},
        {"empty page between", "A\r\n\f\fB", {{"A"}, {}, {"B"}}},
        {"Japanese", "測点名　　Ｘ座標\r\n\f㎜～①\r\n", {{"測点名　　Ｘ座標"}, {"㎜～①"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(splitReportPages(zv::text::toCp932(c.text)), c.pages) << c.name;
    }
}

TEST(ReportPages, MissingReportRaisesFileNotFound) {
    QTemporaryDir dir;
    try {
        readReportPages((dir.path() + "/none.txt").toStdString());
        FAIL() << "no error";
    } catch (const zv::text::RuntimeError& e) {
        EXPECT_EQ(e.number(), zv::text::err::FileNotFound);
    }
}

TEST(ReportPages, DocumentShowsASeparatorBeforeEveryPageButTheFirst) {
    const Pages pages{{"                    Page   1", "", "測点  X"}, {"Page 2"}, {"Page 3", "終"}};
    QTextDocument doc;
    buildReportDocument(doc, pages);
    std::vector<std::string> blocks;
    int rules = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        blocks.push_back(b.text().toStdString());
        if (b.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth)) ++rules;
    }
    EXPECT_EQ(rules, 2);
    const std::vector<std::string> expected{"                    Page   1", "", "測点  X",
                                            "", pageSeparatorCaption(2, 3).toStdString(), "Page 2",
                                            "", pageSeparatorCaption(3, 3).toStdString(), "Page 3", "終"};
    EXPECT_EQ(blocks, expected);
    EXPECT_EQ(pageSeparatorCaption(2, 3), QString("― 2 / 3 ページ ―"));
}

TEST(ReportPages, ReportFontIsTheJapaneseMonospaceWithDoubleWidthKanji) {
    EXPECT_EQ(QFontInfo(reportFont()).family(), QString("IPAGothic"));
    const QFontMetrics fm(reportFont());
    EXPECT_EQ(fm.horizontalAdvance(QString("測")), 2 * fm.horizontalAdvance(QString("0")));
    EXPECT_EQ(fm.horizontalAdvance(QString("ｱ")), fm.horizontalAdvance(QString("0")));
}

TEST(ReportPages, PdfHasOneSheetPerReportPage) {
    Pages pages;
    for (int p = 1; p <= 3; ++p) {
        ReportPage page{std::string(100, ' ') + "Page" + std::to_string(p), ""};
        for (int i = 0; i < 60; ++i) page.push_back("  " + std::to_string(i) + "  測点名 ＫＰ．" + std::to_string(i));
        pages.push_back(page);
    }
    QTemporaryDir dir;
    const std::string file = (dir.path() + "/report.pdf").toStdString();
    ASSERT_TRUE(saveReportPdf(pages, file, "TrvList.txt"));
    QFile f(QString::fromStdString(file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    const auto sheets = QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page(?!s)"));
    EXPECT_EQ(sheets, 3);
}

TEST(ReportPages, PageLongerThanASheetGoesOnOverFurtherSheets) {
    // A listing without form feeds: even at the smallest size its lines do not fit one
    // sheet, and none may fall off the bottom.
    ReportPage listing;
    for (int i = 1; i <= 400; ++i) listing.push_back(std::to_string(i) + "  測点" + std::to_string(i));
    QTemporaryDir dir;
    const std::string file = (dir.path() + "/listing.pdf").toStdString();
    ASSERT_TRUE(saveReportPdf({listing, {"next page"}}, file));
    QFile f(QString::fromStdString(file));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto sheets = QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page(?!s)"));
    // At 4 points an A4 sheet holds fewer than 200 lines: at least two sheets for the
    // listing, one more for the next report page.
    EXPECT_GE(sheets, 4);
}

TEST(ReportPages, PdfToAnUnwritablePlaceFails) {
    EXPECT_FALSE(saveReportPdf({{"A"}}, "/nonexistent-folder/x.pdf"));
}

// The print dialog's choice decides the report pages printed: all, one range, or a list
// of pages and ranges as the dialog's page box takes them.
TEST(ReportPages, ThePrintRangeChoosesReportPages) {
    const Pages pages{{"1"}, {"2"}, {"3"}, {"4"}};
    const auto firsts = [](const Pages& chosen) {
        std::string s;
        for (const auto& page : chosen) s += page.at(0);
        return s;
    };
    QPrinter printer;
    EXPECT_EQ(firsts(chosenPages(pages, printer)), "1234");
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    EXPECT_EQ(firsts(chosenPages(pages, printer)), "23");
    QPageRanges list;
    list.addPage(1);
    list.addRange(3, 9);
    printer.setPageRanges(list);
    EXPECT_EQ(firsts(chosenPages(pages, printer)), "134");
    printer.setFromTo(6, 7);
    EXPECT_EQ(firsts(chosenPages(pages, printer)), "");
    // "Print all" after a range chosen before prints all again.
    printer.setPrintRange(QPrinter::AllPages);
    EXPECT_EQ(firsts(chosenPages(pages, printer)), "1234");
}

// A report another tool saved, or one cut short by a full disk, shows what it holds or is
// refused with the common error; its pages read the same whatever its line ends.
TEST(ReportPages, DamagedReportReadsOrRaises) {
    zv::testing_support::TempFolder folder;
    const auto file = folder / "Seika.txt";
    zv::testing_support::expectTextReaderSound(
        file, zv::text::toCp932("  成果表\r\n  No.1    12.345\r\n\f\r\n  No.2    -0.500\r\n"), [&] {
            std::string s;
            for (const ReportPage& page : readReportPages(file)) {
                for (const std::string& line : page)
                    s += line + "\n";
                s += "<page>";
            }
            return s;
        }, false, true);
}
