// Times the point list report and the searches over the largest point file a site can
// hold (99,999 records, 99,998 points) in a temporary site folder. Run by hand:
//   build/bench/Pointregistry_bench
#include "bas_TrvAllSpeceList.h"
#include "PointListReport.h"
#include "PointSearch.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "text/LegacyText.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

using namespace zv;
using namespace zv::pointregistry;

namespace {

// Runs the work once and returns the elapsed seconds. The steady clock is used because a change of
// the system time does not move it; an exception from the work passes straight through.
double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main()
{
    // The process number in the name keeps two runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("zv_pointregistry_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    auto& g = site::gs();
    g.GenbaFolder = folder.string() + "/";
    g.Trvmax = site::TrvmaxLimit;
    g.AreaNo = 9;
    const int32_t last = g.Trvmax - 1;

    // Points on a grid, every 100th on top of its predecessor; names "P<n>", every 50th
    // shared by a group of twenty.
    const auto file = site::trvFilePath(folder);
    site::initialiseTrvFile(file, g.Trvmax);
    {
        site::TrvFile trv(file, g.Trvmax);
        for (int32_t i = 1; i <= last; ++i) {
            site::TrvRecord r;
            // Record 50 becomes DUP1, and so does record 5050 (101 % 100 = 1): a shared name comes
            // back every 5,000 records, which gives the equal-name search its groups.
            r.Name = i % 50 == 0 ? "DUP" + std::to_string(i / 50 % 100) : "P" + std::to_string(i);
            // Record 100 gets k = 99 and with it the X and Y of record 99. H still follows i
            // (10.99 and 11.00), so such a pair is equal in plane coordinates only.
            const int32_t k = i % 100 == 0 ? i - 1 : i;
            r.X = -35000.0 + (k % 317) * 3.1;
            r.Y = 12000.0 + (k / 317) * 2.7;
            r.H = 10.0 + (i % 1000) * 0.01;
            r.Code = static_cast<int16_t>(i % 3 == 0 ? 10 : 1);
            trv.write(i, r);
        }
        // The header's last number is set once the records stand, and the block ends trv before
        // the timed calls read the file by path.
        trv.setLastNo(last);
        trv.flush();
    }
    g.TrvLastNo = last;
    std::printf("point file: %d records, %d points\n", g.Trvmax, last);

    int rows = 0;
    const double list = seconds([&] {
        text::TextWriter out(folder / TrvListFileName, text::TextWriter::Mode::Append);
        ListRequest request;
        request.first = 1;
        request.last = last;
        request.kinds[0] = true;
        ListReportState state;
        g.PageNo = 1;
        rows = printList(file, g.Trvmax, out, request, last, g.AreaNo, state);
        // Closing belongs to the timed work, so its cost is counted, and the report is closed
        // before its size is taken below.
        out.close();
    });
    std::printf("list report (%d rows, %ju bytes): %.3f s\n", rows,
                static_cast<uintmax_t>(std::filesystem::file_size(folder / TrvListFileName)), list);

    size_t fullLines = 0;
    const double full = seconds([&] {
        fullLines = bas_TrvAllSpeceList::listLines(file, g.Trvmax, last, 3).size();
    });
    std::printf("full list lines (%zu): %.3f s\n", fullLines, full);

    std::vector<SearchPoint> table;
    const double read = seconds([&] {
        table = readSearchTable(file, g.Trvmax, last);
    });
    std::printf("search table (%zu points): %.3f s\n", table.size(), read);

    const struct {
        const char* name;
        SearchMode mode;
        const char* text;
    } searches[] = {{"name prefix \"P1\"", SearchMode::NamePrefix, "P1"},
                    {"equal names", SearchMode::EqualNames, ""},
                    {"equal coordinates", SearchMode::EqualCoordinates, ""}};
    // The searches share the table read above, so its reading time is not in their figures. Each
    // starts again at page 1 and writes its report under the same name.
    for (const auto& s : searches) {
        int found = 0;
        const double t = seconds([&] {
            g.PageNo = 1;
            text::TextWriter out(folder / TrvKensakuListFileName);
            found = runSearch(table, s.mode, s.text, 3, out).found;
            out.close();
        });
        std::printf("search, %s (%d found): %.3f s\n", s.name, found, t);
    }

    std::filesystem::remove_all(folder);
    return 0;
}
