// Times the drawing of a full site (99,998 points: sheet, marks, names and heights at
// 1/2000) as the conversion button makes it, from the chosen points to the finished
// DXF file, and reports the peak resident memory before the conversion (the site and the
// window's lists) and after it. Beside it, a bare writer: as many coordinates (formatted
// with std::to_chars, 14 decimals, from the site's points) and texts (the points' names) as
// the drawing holds, with its other lines, in group code and value pairs through fwrite
// into a file of the drawing's size, flushed to disk and renamed into place as the drawing
// is, as a floor of what writing such a file costs. Each
// time is the median of the runs, the two taken in turn. Run by hand:
//   QT_QPA_PLATFORM=offscreen build/bench/DrawingBench [runs] [copy.dxf]
// With a second argument the drawing is kept there, to compare the files of two builds.
#include "bas_PointdrafterRun.h"
#include "dxf/bas_DXFmk1.h"
#include "frmPointdrafter.h"
#include "InstalledSite.h"
#include "MDIPointdrafter.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "ui/Controls.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

using namespace zv;

namespace {

long peakKb()
{
    struct rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What a DXF file holds, pair by pair: all pairs, those of a real value (group codes 10
// to 59) and those of a text (code 1), and its size.
struct Census {
    size_t pairs = 0, reals = 0, texts = 0;
    size_t bytes = 0;
};

Census census(const std::filesystem::path& dxf)
{
    Census c;
    FILE* in = std::fopen(dxf.c_str(), "rb");
    if (!in)
        return c;
    char* line = nullptr;
    size_t room = 0;
    bool code = true;
    int group = 0;
    for (ssize_t n; (n = ::getline(&line, &room, in)) > 0;) {
        c.bytes += size_t(n);
        if (code) {
            group = std::atoi(line);
        } else {
            ++c.pairs;
            c.reals += group >= 10 && group <= 59;
            c.texts += group == 1;
        }
        code = !code;
    }
    std::free(line);
    std::fclose(in);
    return c;
}

struct BarePoint {
    double x, y, h;
    std::string name;
};

// The bare writer: the census's reals (the points' coordinates in turn, 14 decimals by
// std::to_chars) and texts (their names), then its other pairs with values of the length
// that makes up the file's size, each line ended CR LF, gathered in a block of 1 MB that
// goes out by fwrite when full; the file is written under another name, flushed to disk
// (fsync) and renamed over `file`. Returns the bytes written.
size_t writeBare(const std::vector<BarePoint>& points, const Census& c, const std::filesystem::path& file)
{
    const std::string temporary = file.string() + ".part";
    FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out)
        return 0;
    constexpr size_t Block = 1 << 20;
    std::vector<char> buffer(Block + 8192);
    size_t used = 0, bytes = 0;
    const auto put = [&](const char* text, size_t n) {
        if (used + n + 2 > Block) {
            std::fwrite(buffer.data(), 1, used, out);
            used = 0;
        }
        std::memcpy(buffer.data() + used, text, n);
        buffer[used + n] = '\r';
        buffer[used + n + 1] = '\n';
        used += n + 2;
        bytes += n + 2;
    };
    char number[64];
    size_t reals = 0, texts = 0;
    for (size_t k = 0; reals < c.reals || texts < c.texts; ++k) {
        const BarePoint& p = points[k % points.size()];
        for (const double v : {p.x, p.y, p.h}) {
            if (reals == c.reals)
                break;
            put(" 10", 3);
            const auto end = std::to_chars(number, number + sizeof number, v, std::chars_format::fixed, 14).ptr;
            put(number, size_t(end - number));
            ++reals;
        }
        if (texts < c.texts) {
            put("  1", 3);
            put(p.name.data(), p.name.size());
            ++texts;
        }
    }
    // The other pairs: a code line and a value line each, sharing out the bytes left.
    const size_t others = c.pairs - reals - texts;
    if (others > 0 && c.bytes > bytes + others * 7) {
        const size_t left = c.bytes - bytes - others * 7;   // "  0\r\n" and the value's "\r\n"
        static const std::string filler(4096, 'A');
        for (size_t k = 0; k < others; ++k) {
            const size_t length = left / others + (k < left % others ? 1 : 0);
            put("  0", 3);
            put(filler.data(), std::min(length, filler.size()));
        }
    }
    std::fwrite(buffer.data(), 1, used, out);
    std::fflush(out);
    ::fsync(::fileno(out));
    std::fclose(out);
    std::rename(temporary.c_str(), file.c_str());
    return bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const auto root = std::filesystem::temp_directory_path() / ("zv_drawing_bench_" + std::to_string(::getpid()));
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
    auto frame = std::make_unique<pointdrafter::MDIPointdrafter>();
    frame->showFrame();
    pointdrafter::frmPointdrafter& w = *frame->drawingWindow();
    w.Combo1->setCurrentIndex(w.Combo1->findText(QStringLiteral(" 1/2000")));
    w.Combo1_Click();
    std::vector<std::string> chosen;
    for (int i = 0; i < w.List1->count(); ++i)
        chosen.push_back(w.List1->item(i)->text().toStdString());
    pointdrafter::bas_PointdrafterRun::Items items;
    items.sheet = items.marks = items.names = items.heights = true;
    // The header template, as the installer puts it in the program folder.
    const auto programFolder = root / "program";
    std::filesystem::create_directories(programFolder);
    std::filesystem::copy_file(ZV_DXF_TEMPLATE, programFolder / dxf::bas_DXFmk1::TemplateFileName,
                               std::filesystem::copy_options::overwrite_existing);
    site::gs().ProgramFolder = programFolder.string() + "/";
    const long before = peakKb();

    // The bare writer's points: the site's coordinates and names as they were made.
    std::vector<BarePoint> bare;
    for (int32_t i = 1; i <= last; ++i)
        bare.push_back({-35000.0 + (i % 317) * 3.125, 12000.0 + (i / 317) * 2.75, 10.0 + (i % 1000) * 0.01,
                        i % 7 == 0 ? "境界" + std::to_string(i) : "P" + std::to_string(i)});
    const auto file = std::filesystem::path(site::gs().GenbaFolder) / pointdrafter::bas_PointdrafterRun::OutputFile;
    const auto bareFile = root / "bare.dxf";

    std::vector<double> seconds, bareSeconds;
    pointdrafter::bas_PointdrafterRun::Outcome outcome{};
    Census held;
    size_t bareBytes = 0;
    long peakAfter = 0;
    for (int r = 0; r < runs; ++r) {
        dxf::bas_DXFmk1::Progress none;
        const auto start = std::chrono::steady_clock::now();
        outcome = pointdrafter::bas_PointdrafterRun::Convert(chosen, " 1/2000", items, none);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (r == 0) {
            peakAfter = peakKb();
            held = census(file);
        }
        const auto bareStart = std::chrono::steady_clock::now();
        bareBytes = writeBare(bare, held, bareFile);
        bareSeconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - bareStart).count());
    }
    std::sort(seconds.begin(), seconds.end());
    std::sort(bareSeconds.begin(), bareSeconds.end());
    const double drawing = seconds[seconds.size() / 2], floor = bareSeconds[bareSeconds.size() / 2];
    std::printf("%d points: drawing %.3f s (median of %d), %.1f MB file, %s\n", last, drawing, runs,
                held.bytes / 1e6, outcome == pointdrafter::bas_PointdrafterRun::Outcome::Drawn ? "drawn" : "NOT DRAWN");
    std::printf("bare writer (%zu reals, %zu texts, %zu pairs, %.1f MB%s): %.3f s; drawing / bare = %.2f\n",
                held.reals, held.texts, held.pairs, bareBytes / 1e6, bareBytes == held.bytes ? "" : ", SIZE DIFFERS",
                floor, drawing / floor);
    std::printf("peak resident memory: %.0f MB before the conversion, %.0f MB after the first, %.0f MB at the end\n",
                before / 1024.0, peakAfter / 1024.0, peakKb() / 1024.0);
    std::error_code ec;
    if (argc > 2)
        std::filesystem::copy_file(file, argv[2], std::filesystem::copy_options::overwrite_existing, ec);
    frame.reset();
    std::filesystem::remove_all(root);
    return 0;
}
