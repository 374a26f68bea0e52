// Times the point lists of the largest site (99,998 points) through the real windows,
// each beside a reference that owes nothing to the suite: the point file read whole by
// its record layout, each line formatted with snprintf in CP932 bytes (the name field's
// bytes are its display width), the name-order list sorted by those bytes, every line
// decoded once by Qt's own CP932 codec and put into a bare Qt list in one pass with
// uniform item sizes (for a move, the same rows selected, cut from one bare list and
// added to another). The windows:
//   - the drawing program started until its window is laid out and painted;
//   - "<<<<選択" of all points, of 1000 neighbouring points and of 1000 points spread over
//     the list, and "解除>>>>" of them all;
//   - the preparation calculation's "ファイルリスト" (two lists) and a change of decimals.
// The window's runs and its reference's alternate; each figure is the median of its runs,
// the ratio window / reference. The preparation calculation's lists are set beside bare
// lists that replace the rows they showed, as the window's do, and beside the same bare
// lists filled when empty. Run by hand:
//   QT_QPA_PLATFORM=offscreen build/bench/PointListBench [runs]
#include "bas_PointdrafterRun.h"
#include "frmPointdrafter.h"
#include "frmZ_ZahyoList.h"
#include "InstalledSite.h"
#include "MDIPointdrafter.h"
#include "PrepcalcState.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringDecoder>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <numeric>
#include <string>
#include <unistd.h>
#include <vector>

using namespace zv;

namespace {

using Clock = std::chrono::steady_clock;

// Lets the event loop lay out and paint what the step changed: a list is ready for the
// user only then.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// `prepare` runs untimed before each run, `work` is timed up to a settled event loop.
double timed(int runs, const std::function<void()>& prepare, const std::function<void()>& work)
{
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        prepare();
        settle();
        const auto start = Clock::now();
        work();
        settle();
        seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    return median(seconds);
}

// Steps side by side (each a preparation and the timed work): their runs alternate, so
// that a machine whose speed drifts slows them alike; the median of each.
using Step = std::pair<std::function<void()>, std::function<void()>>;
std::vector<double> alternating(int runs, const std::vector<Step>& steps)
{
    std::vector<std::vector<double>> seconds(steps.size());
    for (int i = 0; i < runs; ++i)
        for (size_t s = 0; s < steps.size(); ++s)
            seconds[s].push_back(timed(1, steps[s].first, steps[s].second));
    std::vector<double> medians;
    for (const auto& s : seconds)
        medians.push_back(median(s));
    return medians;
}

std::pair<double, double> sideBySide(int runs, const std::function<void()>& prepare, const std::function<void()>& work,
                                     const std::function<void()>& prepareBare, const std::function<void()>& workBare)
{
    const std::vector<double> m = alternating(runs, {{prepare, work}, {prepareBare, workBare}});
    return {m[0], m[1]};
}

void report(const char* what, double window, double reference)
{
    std::printf("%-36s %7.3f s   bare Qt %7.3f s   ratio %5.2f\n", what, window, reference, window / reference);
}

// A bare list as the windows show theirs: the same fixed-pitch font, uniform item sizes.
std::unique_ptr<QListWidget> bareList()
{
    auto list = std::make_unique<QListWidget>();
    list->setFont(ui::japaneseFont(9, true));
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->resize(300, 400);
    list->show();
    return list;
}

void fillBare(QListWidget& list, const QStringList& lines)
{
    list.clear();
    list.addItems(lines);
}

// The bare move of rows first .. first + count - 1 to the end of `to`.
void moveBare(QListWidget& from, QListWidget& to, int first, int count)
{
    QStringList moved;
    for (int r = first; r < first + count; ++r)
        moved.push_back(from.item(r)->text());
    from.model()->removeRows(first, count);
    to.addItems(moved);
}

QStringList texts(const QListWidget& list)
{
    QStringList all;
    for (int i = 0; i < list.count(); ++i)
        all.push_back(list.item(i)->text());
    return all;
}

// Selects `count` rows from `first`, each `step` rows apart (1: neighbours).
void select(QListWidget& list, int first, int count, int step)
{
    list.clearSelection();
    if (count == list.count()) {
        list.selectAll();
        return;
    }
    QItemSelection rows;
    for (int i = 0; i < (step == 1 ? 1 : count); ++i) {
        const int top = first + i * step;
        rows.select(list.model()->index(top, 0), list.model()->index(step == 1 ? top + count - 1 : top, 0));
    }
    list.selectionModel()->select(rows, QItemSelectionModel::Select);
}

// The bare move of the same rows, cut one by one from the bottom.
void moveBare(QListWidget& from, QListWidget& to, int first, int count, int step)
{
    if (step == 1) {
        moveBare(from, to, first, count);
        return;
    }
    QStringList moved;
    for (int i = 0; i < count; ++i)
        moved.push_back(from.item(first + i * step)->text());
    for (int i = count - 1; i >= 0; --i)
        from.model()->removeRows(first + i * step, 1);
    to.addItems(moved);
}

// ---- The independent reference lines -------------------------------------------------

struct RawPoint {
    int32_t no = 0;
    std::string name;   // the 15 CP932 bytes of the record, blank-padded
    double X = 0, Y = 0, H = 0;
    int16_t code = 0;
};

// The registered points of the point file, read whole by the record layout: 45-byte
// records (number int32, name 15 bytes, X Y H float64, code int16, little-endian), the
// last record's first four bytes the highest registered number, code 99 an empty slot.
std::vector<RawPoint> readPointFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    constexpr size_t Length = 45;
    const size_t records = bytes.size() / Length;
    int32_t last = 0;
    std::memcpy(&last, bytes.data() + (records - 1) * Length, 4);
    std::vector<RawPoint> points;
    points.reserve(size_t(last));
    for (int32_t n = 1; n <= last; ++n) {
        const char* r = bytes.data() + size_t(n - 1) * Length;
        RawPoint p;
        std::memcpy(&p.code, r + 43, 2);
        if (p.code == 99)
            continue;
        p.no = n;
        p.name.assign(r + 4, 15);
        std::memcpy(&p.X, r + 19, 8);
        std::memcpy(&p.Y, r + 27, 8);
        std::memcpy(&p.H, r + 35, 8);
        points.push_back(std::move(p));
    }
    return points;
}

// A number in `width` columns with `decimals` places, thousands grouped when asked.
void number(std::string& out, double v, int width, int decimals, bool grouped)
{
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, v);
    std::string text = digits;
    if (grouped) {
        const size_t start = text[0] == '-' ? 1 : 0;
        size_t point = text.find('.');
        if (point == std::string::npos)
            point = text.size();
        for (size_t at = point; at > start + 3; at -= 3)
            text.insert(at - 3, ",");
    }
    if (int(text.size()) < width)
        out.append(size_t(width) - text.size(), ' ');
    out += text;
}

QStringDecoder cp932Decoder()
{
    QStringDecoder decoder("windows-31j");
    return decoder.isValid() ? std::move(decoder) : QStringDecoder("Shift_JIS");
}

// Pointdrafter's lines: "number|name|X|Y|H", grouped numbers of 3 decimals.
QStringList drafterReferenceLines(const std::filesystem::path& file)
{
    QStringDecoder decode = cp932Decoder();
    QStringList lines;
    std::string line;
    char head[16];
    for (const RawPoint& p : readPointFile(file)) {
        std::snprintf(head, sizeof head, "%5d|", p.no);
        line = head;
        line += p.name;
        line += '|';
        number(line, p.X, 15, 3, true);
        line += '|';
        number(line, p.Y, 15, 3, true);
        line += '|';
        number(line, p.H, 12, 3, true);
        lines.push_back(decode(QByteArrayView(line.data(), qsizetype(line.size()))));
    }
    return lines;
}

// Prepcalc's two lists: "number|name|X|Y|H|code" and "name|number|X|Y|H|code" in name
// order (the CP932 bytes), numbers of `decimals` places.
std::pair<QStringList, QStringList> prepcalcReferenceLines(const std::filesystem::path& file, int decimals)
{
    QStringDecoder decode = cp932Decoder();
    const std::vector<RawPoint> points = readPointFile(file);
    QStringList first;
    std::vector<std::string> second;
    second.reserve(points.size());
    std::string line, fields;
    char buf[16];
    for (const RawPoint& p : points) {
        fields = "|";
        number(fields, p.X, 15, decimals, false);
        fields += '|';
        number(fields, p.Y, 15, decimals, false);
        fields += '|';
        number(fields, p.H, 12, decimals, false);
        std::snprintf(buf, sizeof buf, "|%2d", p.code);
        fields += buf;
        std::snprintf(buf, sizeof buf, "%5d", p.no);
        line = buf;
        line += '|';
        line += p.name;
        line += fields;
        first.push_back(decode(QByteArrayView(line.data(), qsizetype(line.size()))));
        second.push_back(p.name + '|' + buf + fields);
    }
    std::vector<uint32_t> order(second.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return second[a] < second[b]; });
    QStringList sorted;
    sorted.reserve(qsizetype(order.size()));
    for (const uint32_t i : order)
        sorted.push_back(decode(QByteArrayView(second[i].data(), qsizetype(second[i].size()))));
    return {first, sorted};
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;

    const auto root = std::filesystem::temp_directory_path() / ("zv_pointlist_bench_" + std::to_string(::getpid()));
    testing_support::installSite(root, {"大規模現場", 9, site::TrvmaxLimit, true});
    const int32_t last = site::TrvmaxLimit - 1;
    {
        site::TrvFile trv(testing_support::installedSiteFolder(root) / site::TrvFileName, site::TrvmaxLimit);
        for (int32_t i = 1; i <= last; ++i) {
            site::TrvRecord r;
            r.Name = i % 7 == 0 ? "境界" + std::to_string(i) : "P" + std::to_string(i);
            r.X = -35000.0 + (i % 317) * 3.125;
            r.Y = 12000.0 + (i / 317) * 2.75;
            r.H = 10.0 + (i % 1000) * 0.01;
            r.Code = 1;
            trv.write(i, r);
        }
        trv.setLastNo(last);
        trv.flush();
    }
    const std::string programFolder = site::gs().ProgramFolder;
    std::printf("site of %d points, median of %d runs\n", last, runs);

    // The drawing program: started, then points chosen and given back.
    std::unique_ptr<pointdrafter::MDIPointdrafter> frame;
    const double start = timed(
        runs,
        [&] {
            frame.reset();
            site::resetState();
            site::gs().ProgramFolder = programFolder;
        },
        [&] {
            frame = std::make_unique<pointdrafter::MDIPointdrafter>();
            frame->showFrame();
        });
    pointdrafter::frmPointdrafter& w = *frame->drawingWindow();
    const QStringList drafterLines = texts(*w.List1);
    auto bare1 = bareList();
    auto bare2 = bareList();
    const auto pointFile = testing_support::installedSiteFolder(root) / site::TrvFileName;
    const double startBare = timed(runs, [&] { bare1->clear(); }, [&] {
        bare1->addItems(drafterReferenceLines(pointFile));
    });
    report("drawing program ready", start, startBare);
    const double fillOnly = timed(runs, [&] { bare1->clear(); }, [&] { fillBare(*bare1, drafterLines); });
    std::printf("  (of the reference, the bare list of ready lines alone: %.3f s)\n", fillOnly);

    struct Choice {
        const char* what;
        int first, count, step;
    };
    for (const Choice& c : {Choice{"all points", 0, last, 1}, Choice{"1000 neighbouring points", 40000, 1000, 1},
                            Choice{"1000 points 100 apart", 50, 1000, 100}, Choice{"5000 points 20 apart", 5, 5000, 20}}) {
        const auto [choose, chooseBare] = sideBySide(
            runs,
            [&] {
                w.cmdCAN->click();
                select(*w.List1, c.first, c.count, c.step);
            },
            [&] { w.cmdSentaku[0]->click(); },
            [&] {
                fillBare(*bare1, drafterLines);
                bare2->clear();
                select(*bare1, c.first, c.count, c.step);
            },
            [&] { moveBare(*bare1, *bare2, c.first, c.count, c.step); });
        const auto [giveBack, giveBackBare] = sideBySide(
            runs,
            [&] {
                w.cmdCAN->click();
                select(*w.List1, c.first, c.count, c.step);
                w.cmdSentaku[0]->click();
                w.List2->selectAll();
            },
            [&] { w.cmdSentaku[1]->click(); },
            [&] {
                fillBare(*bare1, drafterLines);
                bare2->clear();
                moveBare(*bare1, *bare2, c.first, c.count, c.step);
                bare2->selectAll();
            },
            [&] { moveBare(*bare2, *bare1, 0, c.count); });
        report((std::string("choose ") + c.what).c_str(), choose, chooseBare);
        report((std::string("give back ") + c.what).c_str(), giveBack, giveBackBare);
    }
    frame.reset();

    // The preparation calculation's point list, loaded once as the menu opens it.
    site::resetState();
    site::gs().ProgramFolder = programFolder;
    site::bas_GenbaKanri::ReadCurrentSite();
    prepcalc::PrepcalcState state;
    prepcalc::frmZ_ZahyoList list(state, [] { return nullptr; });
    list.load();
    list.show();
    settle();
    // The bare lists replace the rows they showed, as the window's lists do; beside them
    // the same bare lists filled when empty (their rows cleared untimed).
    auto bareLists = [&](int decimals) {
        const auto [first, second] = prepcalcReferenceLines(pointFile, decimals);
        bare1->addItems(first);
        bare2->addItems(second);
    };
    auto refill = [&](int decimals) {
        bare1->clear();
        bare2->clear();
        bareLists(decimals);
    };
    auto prepcalcStep = [&](const char* what, QRadioButton* before, QAbstractButton* click, int from, int to) {
        const std::vector<double> m = alternating(
            runs, {{[&] {
                        if (before)
                            before->click();
                    },
                    [&] { click->click(); }},
                   {[&] { refill(from); }, [&] { refill(to); }},
                   {[&] {
                        bare1->clear();
                        bare2->clear();
                    },
                    [&] { bareLists(to); }}});
        report(what, m[0], m[1]);
        std::printf("  (the bare lists filled when empty: %.3f s, ratio %5.2f)\n", m[2], m[0] / m[2]);
    };
    prepcalcStep("point list (two lists)", nullptr, list.cmdList, 3, 3);
    prepcalcStep("6 decimals chosen", list.Option3, list.Option6, 3, 6);
    prepcalcStep("3 decimals chosen", list.Option6, list.Option3, 6, 3);

    list.close();
    std::filesystem::remove_all(root);
    return 0;
}
