// Opens generated read-only books in the viewer window as a finished run shows them: a
// coordinate book of 2381 pages (99 998 points, 42 lines a page), one of 20 pages, and
// the big one left writable, which opens for editing.
// Prints the time from the open to the first page painted and to the book ready for
// paging and search (every page in the view, and its last line shown on Ctrl+End), the
// median of the runs beside the goal of one second, and the resident memory before and
// after 300 reopenings of the short book in one window.
//
//   QT_QPA_PLATFORM=offscreen ReportViewerBench [runs]
#include "ReportViewerWindow.h"
#include "text/Cp932.h"
#include "text/Files.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Watches the view's viewport for its first paint.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

std::string book(int pages)
{
    std::string text;
    int point = 1;
    for (int p = 1; p <= pages; ++p) {
        if (p > 1)
            text += "\f";
        char head[160];
        std::snprintf(head, sizeof head, "                         座 標 一 覧 表                              Page %5d\r\n\r\n", p);
        text += head;
        text += "   点番号  点名               Ｘ座標          Ｙ座標        標  高\r\n";
        for (int i = 0; i < 39 && point <= 99998; ++i, ++point) {
            char line[160];
            std::snprintf(line, sizeof line, "  %7d  ＫＰ．%-8d  %14.3f  %14.3f  %10.3f\r\n", point, point,
                          -12345.678 + point * 0.731, 23456.789 - point * 0.417, 10 + (point % 977) * 0.01);
            text += line;
        }
    }
    return zv::text::toCp932(text);
}

std::string writeBook(const fs::path& folder, const std::string& name, int pages, bool finished = true)
{
    const fs::path file = folder / name;
    std::ofstream(file, std::ios::binary) << book(pages);
    if (finished)
        zv::text::setReadOnly(file, true);
    return file.string();
}

long rssKb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Opens the book in a fresh window: seconds to the first paint and to the end of the book
// shown once every page is in view.
std::pair<double, double> openOnce(const std::string& file, int pages)
{
    ReportViewerWindow window;
    PaintWatch watch;
    window.view()->viewport()->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    window.openReport(file);
    window.show();
    while (!watch.painted)
        QApplication::processEvents();
    const double first = clock.nsecsElapsed() / 1e9;
    while (!window.bookReady())
        QApplication::processEvents();
    // Then the surveyor goes to the end of the book (Ctrl+End): the book is ready when the
    // view shows its last line.
    watch.painted = false;
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(window.view(), &end);
    while (!watch.painted)
        QApplication::processEvents();
    const double ready = clock.nsecsElapsed() / 1e9;
    if (static_cast<int>(window.pages().size()) != pages)
        std::fprintf(stderr, "%zu pages instead of %d\n", window.pages().size(), pages);
    if (window.view()->textCursor().blockNumber() != window.view()->document()->blockCount() - 1)
        std::fprintf(stderr, "the end of the book is not shown\n");
    return {first, ready};
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::string pattern = (fs::temp_directory_path() / "viewer_bench_XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        return 1;
    const fs::path folder = pattern;
    const std::string big = writeBook(folder, "TrvList.txt", 2381);
    const std::string small = writeBook(folder, "Short.txt", 20);
    // The same book left writable opens for editing.
    const std::string editable = writeBook(folder, "TrvList.dat", 2381, false);

    for (const auto& [file, pages] : {std::pair{big, 2381}, std::pair{small, 20}, std::pair{editable, 2381}}) {
        std::vector<double> first, ready;
        for (int r = 0; r < runs; ++r) {
            const auto [f, d] = openOnce(file, pages);
            first.push_back(f);
            ready.push_back(d);
        }
        // The anchor: whatever its size, a book answers every action within a second.
        std::printf("%5d pages%s: first page %.3f s, ready %.3f s (medians of %d)   goal 1.000 s   ratio %4.2f\n", pages,
                    file == editable ? " for editing" : "", median(first), median(ready), runs, median(ready) / 1.0);
    }

    ReportViewerWindow window;
    window.show();
    window.openReport(small);
    while (!window.bookReady())
        QApplication::processEvents();
    const long before = rssKb();
    QElapsedTimer clock;
    std::vector<double> opens;
    for (int i = 0; i < 300; ++i) {
        clock.start();
        window.openReport(small);
        while (!window.bookReady())
            QApplication::processEvents();
        QApplication::processEvents();
        opens.push_back(clock.nsecsElapsed() / 1e9);
    }
    std::printf("300 reopenings of 20 pages: RSS %ld -> %ld KB, open %.4f s first ten, %.4f s last ten (medians)\n",
                before, rssKb(), median({opens.begin(), opens.begin() + 10}), median({opens.end() - 10, opens.end()}));
    for (const auto& f : {big, small})
        zv::text::setReadOnly(f, false);
    fs::remove_all(folder);
    return 0;
}
